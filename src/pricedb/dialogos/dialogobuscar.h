#pragma once

#include "platform/db/sqlstatement.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace kuvo::db {
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::pricedb {

// "Buscar": the rows a search found, code, unit, description and price, of which the user picks
// one with a double click or "Aceptar". The searches of the price trees are made of it, each
// with its query and its texts; made and freed per search.
class DialogoBuscar : public QDialog {
    Q_OBJECT

public:
    ~DialogoBuscar() override;

    QLabel *Lbl_Ayuda = nullptr;
    ui::DataGrid *DetalleView = nullptr;
    QPushButton *AcceptarBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    db::QueryDataset *qrBuscar = nullptr;

protected:
    // The code column shows `campoCodigo`; the price column only `conPrecio`.
    DialogoBuscar(const QString &nombre, const QString &campoCodigo, bool conPrecio, QWidget *parent);

    // The texts of the kind of search: the help line and the description column's caption.
    void Textos(const QString &ayuda, const QString &descripcion);
    // Runs the query: no row tells the user `sinFilas` and gives nothing; otherwise the dialog
    // is shown and gives the CODIGO of the row accepted, nothing when cancelled.
    QString Elegir(const db::SqlStatement &consulta, const QString &sinFilas);
};

} // namespace kuvo::pricedb
