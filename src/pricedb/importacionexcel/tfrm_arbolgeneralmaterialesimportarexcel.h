#pragma once

#include "platform/office/workbook.h"
#include "pricedb/importacionexcel/importadorexcel.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kuvo::db {
class MemDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
} // namespace kuvo::ui

namespace kuvo::pricedb {

// "Importar Fichero Excel (.xls)": the name of the new base, the worksheet column of each of the
// six fields and a read-only preview of the first sheet; OK imports the workbook as a new base.
class TFrm_ArbolGeneralMaterialesImportarExcel : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_ArbolGeneralMaterialesImportarExcel(QWidget *parent = nullptr);
    ~TFrm_ArbolGeneralMaterialesImportarExcel() override;

    // The workbook to import: its name without folder and extension proposed for the base,
    // its first sheet in the preview. Throws office::WorkbookError.
    void Abrir(const QString &ruta);

    // The OK button: the name and the map checked, then the import behind the progress window.
    void Importar();
    // The first mandatory field without a column is named to the user; false then.
    bool Validar_Columnas();
    // The map as the import reads it.
    ColumnasExcel Columnas() const;
    // An import ran to its end.
    bool Resultado() const { return m_resultado; }

    // The map's text of a field without a column.
    static QString SinColumna();
    // What the map stores of a typed column: the letter in upper case, or SinColumna().
    static QString Normalizar_Columna(const QString &texto);

    QTabWidget *PageControl1 = nullptr;
    QWidget *tsColumnas = nullptr;
    QWidget *tsVistaPrevia = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *NombreEdit = nullptr;
    QLabel *Label2 = nullptr;
    ui::DataGrid *ColumnasGrd = nullptr;
    ui::DataGrid *VistaPreviaGrd = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    db::MemDataset &taColumnas() { return *m_columnas; }
    db::MemDataset &taVistaPrevia() { return *m_vista; }

private:
    void retraducir();
    void crearMapa();
    void mostrarHoja();
    void error(const QString &texto, QWidget *foco);

    std::unique_ptr<db::MemDataset> m_columnas;
    std::unique_ptr<db::MemDataset> m_vista;
    office::Workbook m_libro;
    bool m_resultado = false;
};

// The failure text, with the support telephone number when the installation sets one.
QString TextoFalloImportacionExcel();

// The materials tree's import: the dialog for the workbook at `ruta`, shown modally; true when
// an import ran to its end. A workbook that cannot be read is named to the user (false).
bool ImportarExcelMateriales(const QString &ruta);

} // namespace kuvo::pricedb
