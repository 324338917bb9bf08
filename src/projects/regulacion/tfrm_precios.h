#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace kuvo::db {
class KeylessDataset;
class TableDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

// "Regular Mano de Obra y Materiales": the rows a regulation changes, with their preview
// columns; "Convertir" multiplies their prices by the factor and saves them in one transaction.
// Resident: created once at start; the caller sets the mode and the factor, then shows it.
class TFrm_Precios : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Precios(QWidget *parent = nullptr);
    ~TFrm_Precios() override;

    static TFrm_Precios *instance() { return s_instance; }

    // "MOBRA" (labour) or "MATER" (materials).
    void setModo(const QString &modo) { m_modo = modo; }
    const QString &modo() const { return m_modo; }
    void setFactor(double factor) { m_factor = factor; }
    double factor() const { return m_factor; }

    // Shown modally with the mode and the factor; the resident window, or a passing one.
    static void Regular(const QString &modo, double factor);
    // Activates (caption, grid, rows) and shows it modally.
    void Mostrar();

    ui::DataGrid *Grid_MObra = nullptr;
    ui::DataGrid *Grid_Materiales = nullptr;
    QLabel *Lbl_Nota = nullptr;
    QPushButton *Btn_Calcular = nullptr;
    QLabel *Pnl_Status = nullptr;
    db::KeylessDataset *tbZonas = nullptr;
    db::TableDataset *tbMateriales = nullptr;

    void FormActivate();
    void Btn_CalcularClick();
    // False after a database error (told to the user): then nothing was changed.
    bool Convertir_MObra();
    bool Convertir_Materiales();

private:
    void retraducir();
    void estado(const QString &texto);
    void cerrarTablas();

    QString m_modo = QStringLiteral("MOBRA");
    double m_factor = 1.0;
    static TFrm_Precios *s_instance;
};

inline TFrm_Precios *Frm_Precios() { return TFrm_Precios::instance(); }

// The main country of the running configuration (the setting "Pais" before it is loaded).
QString PaisConfigurado();

} // namespace kuvo::projects
