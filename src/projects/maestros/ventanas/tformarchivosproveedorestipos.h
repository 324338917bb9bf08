#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QToolButton;
class QPushButton;

namespace kuvo::db {
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

// An editor of one family of PARAMDETALL, configured by its caller; the supplier types are group
// 2, family 1. A row that the deletion-control statement finds in use is not deleted.
class TFormArchivosProveedoresTipos : public QDialog {
    Q_OBJECT

public:
    // The supplier types as the suppliers window shows them: created, configured, shown
    // modally and freed.
    static void Mostrar_Tipos_Proveedor();

    explicit TFormArchivosProveedoresTipos(QWidget *parent = nullptr);
    ~TFormArchivosProveedoresTipos() override;

    // Opens the family's rows; the caption, the help line and the value columns' titles come from
    // the family's PARAMFAMILIA row; each value column is shown or hidden as asked.
    void Configurar_Familia(int grupo, int familia, bool valor1, bool valor2, bool valor3);
    // A statement of the code's own that lists what uses the current row, through :idDetall.
    void Establecer_Control_Borrado(const QString &sql);
    void Mostrar();

    QLabel *lbAyuda = nullptr;
    ui::DataGrid *grDetalle = nullptr;
    QToolButton *sbNuevo = nullptr;
    QToolButton *sbBorrar = nullptr;
    QPushButton *bbAceptar = nullptr;
    db::QueryDataset *qrDetalle = nullptr;
    db::QueryDataset *qrControlBorrado = nullptr;

public slots:
    void reject() override;
    void accept() override;

private:
    void sbNuevoClick();
    void sbBorrarClick();
    bool cerrando();
    void qrDetalleNewRecord(db::Dataset &d);
    void qrDetalleBeforePost(db::Dataset &d);

    int m_grupo = 0;
    int m_familia = 0;
};

} // namespace kuvo::projects
