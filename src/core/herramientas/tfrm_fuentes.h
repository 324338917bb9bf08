#pragma once

#include "core/menu/registromodulos.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kuvo::core {

// "Configurar Pie de Página, Logo de Empresa y  Logo de Recibo": the two footer lines of every
// listing, the company and receipt logos ("LogoEmpresa.jpg", "LogoRecibo.jpg" in the program
// folder, replaced at once when the user picks another picture), logos and footers off for the
// session (SinLogos), and the margins added when budgets and certifications are printed (the
// registry strings "Margen Cert Sup" and "Margen Cert Inf"). Resident: created once at start,
// hidden between uses. Whatever button closes it, SinLogos and the margins are taken from it;
// the caller stores the footer lines only on "Aceptar".
class TFrm_Fuentes : public QDialog
{
    Q_OBJECT

public:
    explicit TFrm_Fuentes(QWidget *parent = nullptr);
    ~TFrm_Fuentes() override;

    static TFrm_Fuentes *instance() { return s_instance; }

    // What an empty footer line shows in its edit.
    static QString Marcador_Linea1();
    static QString Marcador_Linea2();
    // The range of the margin spin edits, in millimetres.
    static constexpr int MargenMinimo = 0;
    static constexpr int MargenMaximo = 100;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabLogoEmpresa = nullptr;
    QWidget *TabLogoRecibo = nullptr;
    QWidget *TabMargenes = nullptr;

    QFrame *ShapeLogoEmpresa = nullptr;
    QLabel *ImLogoEmpresa = nullptr;
    QLabel *lblPiePagina = nullptr;
    QLabel *lblLinea1 = nullptr;
    QLabel *lblLinea2 = nullptr;
    QLineEdit *edt_Pagina1 = nullptr;
    QLineEdit *edt_Pagina2 = nullptr;
    QCheckBox *DesactivarLogo = nullptr;
    QLabel *lblAyudaEmpresa = nullptr;

    QFrame *ShapeLogoRecibo = nullptr;
    QLabel *ImLogoRecibo = nullptr;
    QLabel *lblAyudaRecibo = nullptr;

    QLabel *lblMargenes = nullptr;
    QFrame *ShapePagina = nullptr;
    QLabel *ImagePagina = nullptr;
    QLabel *lblMargenSup = nullptr;
    QLabel *lblMargenInf = nullptr;
    QSpinBox *EditMargenSup = nullptr;
    QSpinBox *EditMargenInf = nullptr;

    QPushButton *btnAceptar = nullptr;
    QPushButton *btnCancelar = nullptr;

public slots:
    void ImLogoEmpresaDblClick();
    void ImLogoReciboDblClick();
    void DesactivarLogoClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void retraducir();
    void cargarLogos();
    // Picks a JPG file and makes it the logo file at once; false when nothing was picked or
    // the picture could not be used (the user was told).
    bool elegirLogo(const QString &destino);
    void aplicarSinLogos(bool sinLogos);

    static TFrm_Fuentes *s_instance;
    QString m_rutaLogoEmpresa;
    QString m_rutaLogoRecibo;
};

// The one instance, created at start-up, named after its class.
inline TFrm_Fuentes *Frm_Fuentes() { return TFrm_Fuentes::instance(); }

// The menu's footer and logo settings: the resident dialog shown modally (a passing one when
// none was created); its footer lines and SinLogos on "Aceptar", no value on "Cancelar".
std::optional<PieYLogos> Configurar_Pie_Y_Logos();

} // namespace kuvo::core
