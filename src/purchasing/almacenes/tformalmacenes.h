#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The warehouse file ("Archivo de Almacenes"): every warehouse by code in a read-only grid,
// with the record form to create, view and modify one and the guarded deletion. The window
// frees itself when closed.
class TFormAlmacenes : public QWidget {
    Q_OBJECT

public:
    explicit TFormAlmacenes(QWidget *parent = nullptr);
    ~TFormAlmacenes() override;

    // The focused warehouse's code; empty on an empty list.
    QString Almacen_Actual() const;

    QToolButton *sbNuevo = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    ui::DataGrid *grAlmacenes = nullptr;
    // F5: the list read again, as it is when the window is active again.
    QAction *opActualizar = nullptr;
    db::QueryDataset *qrAlmacenes = nullptr;
    db::QueryDataset *qrUsoGeneral = nullptr;

    void sbNuevoClick();
    void sbVerClick();
    void sbModificarClick();
    void sbEliminarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    bool vacia() const;
    // Tells the user when another workstation holds the warehouse.
    bool bloqueado(const QString &codigo);
    // The reason the warehouse may not be deleted, empty when it may.
    QString motivoNoEliminar(const QString &codigo);
    // Opens the list again on the warehouse of that code, or on the first row when it is gone.
    void reabrir(const QString &codigo);

    bool m_mostrado = false;
};

} // namespace kuvo::purchasing
