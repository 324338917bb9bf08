#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

// The customer types ("Tipos de Cliente"): the rows of BD_SECTOR edited in a grid. A code is
// never stored twice, and a type that customers carry is never deleted.
class TFormArchivosClientesTipos : public QDialog {
    Q_OBJECT

public:
    // Creates the dialog, shows it modally and frees it.
    static void Mostrar_Tipos();

    explicit TFormArchivosClientesTipos(QWidget *parent = nullptr);
    ~TFormArchivosClientesTipos() override;

    // Opens the table, shows the dialog modally; a pending change is cancelled on closing.
    void Mostrar();

    QLabel *lbAyuda = nullptr;
    ui::DataGrid *grTipos = nullptr;
    QPushButton *bbNuevo = nullptr;
    QPushButton *bbEliminar = nullptr;
    QPushButton *bbCerrar = nullptr;
    db::TableDataset *tbSector = nullptr;

public slots:
    void reject() override;

private:
    void retraducir();
    void bbNuevoClick();
    void bbEliminarClick();
    void tbSectorBeforePost(db::Dataset &tipos);
};

} // namespace kuvo::projects
