#pragma once

#include "pricedb/fiebdc/importadorbc3.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace kuvo::db {
class MemDataset;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::ui {
class DataGrid;
} // namespace kuvo::ui

namespace kuvo::pricedb {

// The FIEBDC bases other than the user's own, by number: importing a further one from a .bc3
// file and removing a listed one with everything it holds.
class TFrmImportarFIEBDC : public QDialog {
    Q_OBJECT

public:
    explicit TFrmImportarFIEBDC(QWidget *parent = nullptr);
    ~TFrmImportarFIEBDC() override;

    // The main menu's tool: the dialog shown modally.
    static void Ejecutar();

    QLabel *Lbl_Ayuda2 = nullptr;
    ui::DataGrid *MaterialGrd = nullptr;
    QPushButton *Importar = nullptr;
    QPushButton *Eliminar = nullptr;
    QPushButton *Btn_Aceptar = nullptr;

    db::QueryDataset &qrDB() { return *m_qrDB; }

    void ImportarClick();
    void EliminarClick();
    void Btn_AceptarClick();
    // The import of one file with its progress and incidents; the new base is selected.
    void Importar_Fichero(const QString &ruta);

private:
    void retraducir();
    void refrescar(int seleccionar);

    std::unique_ptr<db::QueryDataset> m_qrDB;
};

// The incidents of an import with their lines, exportable as a grid.
class TFrmIncidenciasBc3 : public QDialog {
    Q_OBJECT

public:
    TFrmIncidenciasBc3(const ResultadoImportacionBc3 &resultado, QWidget *parent = nullptr);
    ~TFrmIncidenciasBc3() override;

    QLabel *Lbl_Resumen = nullptr;
    ui::DataGrid *IncidenciasGrd = nullptr;
    QPushButton *Exportar = nullptr;
    QPushButton *Btn_Cerrar = nullptr;

    db::MemDataset &taIncidencias() { return *m_incidencias; }
    void ExportarClick();

private:
    std::unique_ptr<db::MemDataset> m_incidencias;
};

} // namespace kuvo::pricedb
