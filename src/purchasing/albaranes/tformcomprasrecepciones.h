#pragma once

#include "purchasing/albaranes/criteriosalbaranes.h"

#include "purchasing/comun/listacompras.h"

class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// "Albaranes de Proveedor": the delivery notes and returns of the week (or of the last search),
// to create, view, modify and delete, with stock and orders put back. The window frees itself
// when closed.
class TFormComprasRecepciones : public ListaCompras {
    Q_OBJECT

public:
    explicit TFormComprasRecepciones(QWidget *parent = nullptr);

    // The type and both places of each note described, and its order or free order code.
    static void Anadir_Campos_Calculados(db::QueryDataset &q);
    // Reverses and deletes the focused note in one transaction; asks and shows nothing.
    // StockInsuficiente when a place would be left below zero; nothing changes then.
    void Borrar_Albaran();
    const albaranes::CriteriosAlbaranes &criterios() const { return m_criterios; }
    // The focused note's number; 0 on an empty list.
    int Albaran_Actual() const;
    // The list of the week of `hoy` (the window uses today's when shown).
    void Mostrar_Semana(const QDate &hoy);
    // The list of the criteria, with their caption.
    void Mostrar_Criterios(const albaranes::CriteriosAlbaranes &criterios);

    QToolButton *sbNuevo = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    QToolButton *sbInfo = nullptr;
    ui::DataGrid *grRecepciones = nullptr;
    db::QueryDataset *qrRecepciones = nullptr;

    void sbNuevoClick();
    void sbVerClick();
    void sbModificarClick();
    void sbEliminarClick();
    void sbBuscarClick();
    void sbImprimirClick();

private:
    db::SqlStatement sentencia() const override;
    void primeraVista() override;
    void retraducir();
    bool eliminado() const;

    albaranes::CriteriosAlbaranes m_criterios;
    bool m_semana = true;
};

} // namespace kuvo::purchasing
