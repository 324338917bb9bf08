#pragma once

#include "certification/certificar/certificarlineas.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Certificar Presupuesto": the budget at a level with what is certified and pending, and the
// selected rows certified into the current certification in one of five ways.
class TCertificacioPendentForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertificacioPendentForm(TCertificacioDm &dm, QWidget *parent = nullptr);
    ~TCertificacioPendentForm() override;

    // The project's certification system: 1 with measurement, 2 unit price.
    void Establecer_Sistema(int sistema);
    int Nivel() const { return m_nivel; }
    void Certificar_Seleccion(int modo);

    // The decomposed-measurement dialogs (one per system): they write the operation's
    // measurement rows and give its measured total; false when cancelled. Unset: the way
    // cannot be used.
    using MedicionDescompuesta =
        std::function<bool(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total)>;
    static void Fijar_Medicion_Descompuesta(int sistema, MedicionDescompuesta dialogo);

    QComboBox *cbVer = nullptr;
    std::array<QComboBox *, 4> cxImageComboBox{};
    QStackedWidget *Notebook1 = nullptr;
    QLineEdit *UdMedicioEdt = nullptr;
    QPushButton *btnMedicionOk = nullptr;
    QPushButton *btnMedicionCancel = nullptr;
    QPushButton *btnDescompuesto = nullptr;
    QLineEdit *ImportEdt = nullptr;
    QPushButton *btnImporteOk = nullptr;
    QPushButton *btnImporteCancel = nullptr;
    QLineEdit *TpcMedicioEdt = nullptr;
    QPushButton *BtnPorcenOk = nullptr;
    QPushButton *BtnPorcenCancel = nullptr;
    QPushButton *btnPendiente = nullptr;
    ui::DataGrid *LineesTv = nullptr;
    QCheckBox *VeurePendentsRb = nullptr;
    QToolButton *SpeedButtonHelp = nullptr;
    QToolBar *Barra = nullptr;
    QAction *BuscarAct = nullptr;
    QAction *HistorialAct = nullptr;
    QAction *PrintAct = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    std::array<QLabel *, 3> PnlStatus{};

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void cbVerPropertiesEditValueChanged();
    void Elegir_Lista();
    void Aplicar_Filtro();
    void Actualizar_Botones();
    void Actualizar_Estado();
    void Calcular_Pies();
    void Boton(int modo, QLineEdit *edit);
    void Certificar_Descompuesto();
    void BuscarActExecute();
    void HistorialActExecute();
    void PrintActExecute();
    void Exportar(int tipo, const char *extension);
    std::vector<FilaPendiente> filasSeleccionadas() const;
    QString Estilo_Fila(int fila) const;

    TCertificacioDm &m_dm;
    int m_sistema = 1;
    int m_nivel = 5;
    int m_ocupado = 0;
    bool m_mostrado = false;
    double m_descompuesta = 0;
    int m_pieTpcCert = -1;
    int m_pieTpcPendent = -1;
};

} // namespace kuvo::certification
