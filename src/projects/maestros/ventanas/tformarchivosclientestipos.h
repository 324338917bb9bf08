#pragma once

#include <QDialog>

#include <exception>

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
// never stored twice, and a type that customers carry is never deleted. Closing stores what was
// typed; a row that cannot be stored keeps the dialog open.
class TFormArchivosClientesTipos : public QDialog {
    Q_OBJECT

public:
    // Creates the dialog, shows it modally and frees it.
    static void Mostrar_Tipos();

    explicit TFormArchivosClientesTipos(QWidget *parent = nullptr);
    ~TFormArchivosClientesTipos() override;

    // Opens the table and shows the dialog modally.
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
    // The row being typed is stored (a row "Nuevo" started and nobody filled is dropped);
    // false when it could not be, and the user has been told why.
    bool guardarPendiente();
    void avisar(const std::exception_ptr &error, const QString &accion = {});
    void bbNuevoClick();
    void bbEliminarClick();
    void tbSectorBeforePost(db::Dataset &tipos);
};

} // namespace kuvo::projects
