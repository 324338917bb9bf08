#pragma once

#include <QHash>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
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

// "Certificar": the module window of the current project's certifications. It lists them,
// shows the current one in one of five views with its totals, creates certifications of the
// four kinds, deletes lines or whole certifications, registers a certification as a customer
// invoice and undoes the latest registration.
class TCertificacioForm : public QWidget {
    Q_OBJECT
public:
    enum Vista { Actual = 0, Comparativa = 1, Anterior = 2, Acumulada = 3, AOrigen = 4 };

    explicit TCertificacioForm(TCertificacioDm &dm, QWidget *parent = nullptr);
    ~TCertificacioForm() override;

    // "Recibos" prints through bookkeeping, above this library: the program sets it.
    using Recibos = std::function<void(int idFactura, QWidget *parent)>;
    static void Fijar_Recibos(Recibos recibos);

    void Cargar_Proyecto();
    void Actualizar_Estado();
    void Nueva_Certificacion(int tipus);
    void Eliminar();
    void Registrar();
    void Anular_Registro();
    void Certificar();
    // The logical view shown (0 to 4) and the list position of a view.
    int Vista_Actual() const;
    void Elegir_Vista(int vista);
    int Sistema() const { return m_sistema; }
    int Tipo() const { return m_tipus; }

    QLineEdit *edProyecto = nullptr;
    QToolButton *sbProyecto = nullptr;
    QToolBar *Barra = nullptr;
    QToolButton *NewCertBtn = nullptr;
    QAction *NuevaCertificacionAct = nullptr;
    QAction *NuevoAnticipoAct = nullptr;
    QAction *NuevaRetencionAct = nullptr;
    QAction *NuevoLibreAct = nullptr;
    QAction *AddLineesAct = nullptr;
    QAction *DeleteAct = nullptr;
    QAction *HistorialAct = nullptr;
    QAction *BuscarAct = nullptr;
    QAction *PrintAct = nullptr;
    QAction *RebutsAct = nullptr;
    QAction *ResumAct = nullptr;
    QAction *VerFacturaAct = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    QWidget *DadesMasterPnl = nullptr;
    QComboBox *llistaCertificacionsCb = nullptr;
    QLineEdit *NumCertificacioEdt = nullptr;
    QLineEdit *NumFacturaEdt = nullptr;
    QLineEdit *FechaEdt = nullptr;
    QLineEdit *FPagoEdt = nullptr;
    QLineEdit *DocPagoEdt = nullptr;
    QLineEdit *ObsEdt = nullptr;
    // % and amount of the advance, the retention and the discount.
    std::array<QLineEdit *, 6> PorcentajesEdt{};
    QPushButton *sbRegistro = nullptr;
    QLabel *TituloLbl = nullptr;
    QLabel *VeureInfoLbl = nullptr;
    QComboBox *VeureInfoCb = nullptr;
    QCheckBox *VeureTotCb = nullptr;
    QStackedWidget *Detalle = nullptr;
    ui::DataGrid *LineesTv = nullptr;
    ui::DataGrid *ExtrasTv = nullptr;
    ui::DataGrid *LibresTv = nullptr;
    QWidget *TotalsOperPnl = nullptr;
    QWidget *TotalsExtresPnl = nullptr;
    QToolButton *OpcionBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The single places printing and the summary will call into; until they exist their
    // buttons stay disabled.
    void imprimirCertificacion();
    void resumenCertificaciones();

    void construirLineas();
    void anadirRejilla(ui::DataGrid *g);
    void construirExtras();
    void construirLibres();
    QWidget *panelTotales(bool extras);
    void Establecer_Sistema_Certif();
    void Llenar_Vistas();
    void Restaurar_Vista();
    void Aplicar_Vista();
    void Mostrar_Bandas_Vista(int vista);
    void VeureTotCbClick();
    void Establecer_Tipo_Certif();
    void Llenar_Lista();
    void llistaCertificacionsCbClick();
    void Mostrar_Cabecera();
    void Guardar_Campo(const char *campo, const QVariant &valor);
    void Calcular_Pies();
    void Actualizar_Historial();
    void Reabrir_Lineas();
    void Exportar(int tipo, const char *extension);
    void Ver_Mediciones(int fila);
    void Calculadora_Extras();
    void Opcion_Retencion();
    void Cambiar_Proyecto();
    void Buscar();
    void Historial();
    void Ver_Factura();
    bool registrada() const;
    bool hayCertificaciones() const;
    int proyecto() const;
    int certificacion() const;
    bool lineaConMediciones(int fila) const;

    TCertificacioDm &m_dm;
    int m_sistema = 1;
    int m_tipus = 0;
    int m_vistaGuardada = -1;
    bool m_cargado = false;
    bool m_cerrado = false;
    int m_pieTpc[3] = {-1, -1, -1};
    std::array<QLabel *, 24> m_totales{};
    // Whether each line of the current certification has measurement rows worth showing.
    mutable QHash<int, bool> m_conMediciones;
};

} // namespace kuvo::certification
