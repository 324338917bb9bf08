#pragma once

#include "platform/ui/treeview.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

class TFrm_ArbolGeneralMateriales;

// The materials tree's menu "Opciones" (also on a right click on the tree or the grid): the
// families of the users' materials made, renamed and deleted, materials made, edited, deleted
// and viewed in "Ficha de Material", and delivered or FIEBDC materials copied into the users'
// materials. Which entries it offers follows the source and the node chosen (Configurar_Menu).
class MenuMateriales : public QObject {
    Q_OBJECT

public:
    explicit MenuMateriales(TFrm_ArbolGeneralMateriales &arbol);

    // The entries for the source, the node and the rows now; without a node the menu is
    // taken away and "Contraer todo el árbol" is shown in place of "Opciones".
    void Configurar_Menu();
    // Whether the menu is offered now.
    bool Disponible() const { return m_adjunto; }

    void VerMaterial1Click();
    void NuevoMaterial1Click();
    void ModificarMaterial1Click();
    void EliminarMaterial1Click();
    void NuevaFamilia1Click();
    void ModificarFamilia1Click();
    void EliminarFamilia1Click();
    void GuardarMaterialUsuario1Click();
    // "Imprimir": the materials listings of the source, on the family or chapter chosen.
    void Imprimir1Click();
    // A double click on a row: "Modificar Material" where it is offered, else "Ver Material".
    void FilaDobleClick();
    // A family's name is edited in place only among the users' families.
    bool TreeView1Editing(ui::TreeView::NodeId nodo) const;
    bool TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto);

    QMenu *PopupMenuMaterial = nullptr;
    QAction *ContraerTodo1 = nullptr;
    QAction *VerMaterial1 = nullptr;
    QAction *NuevoMaterial1 = nullptr;
    QAction *ModificarMaterial1 = nullptr;
    QAction *EliminarMaterial1 = nullptr;
    QAction *NuevaFamilia1 = nullptr;
    QAction *ModificarFamilia1 = nullptr;
    QAction *EliminarFamilia1 = nullptr;
    QAction *GuardarMaterialUsuario1 = nullptr;
    QAction *Imprimir1 = nullptr;

private:
    db::Connection &conexion() const;
    // The rows the grid lists, when it lists any.
    db::Dataset *filas() const;
    // The user root and a family under it, in "Materiales de Usuario".
    ui::TreeView::NodeId raizUsuario() const;
    bool esFamiliaUsuario(ui::TreeView::NodeId nodo) const;
    // The grid's rows read again, the row of `numMaterial` current when it is still there.
    void releer(const QVariant &numMaterial = {});
    // The grid lists the materials (not the lines of a decomposition).
    bool deFilas(const ui::DataGrid *grid) const;
    void adjuntar(bool adjuntar);
    void retraducir();

    TFrm_ArbolGeneralMateriales &m_arbol;
    bool m_adjunto = false;
    // The grids the menu is on.
    QList<QPointer<ui::DataGrid>> m_rejillas;
};

} // namespace kuvo::pricedb
