#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::core {

// "Desactivar partes del programa": locks and unlocks five parts of the program with a
// password kept in "Tools.db" (the part's box unchecked means locked). Each part's accept
// button acts on that part only; after it the dialog shows what is stored and the main menu
// follows at once. The budgets' lock has no box here.
class TFormHerramientasDesactivar : public QDialog
{
    Q_OBJECT

public:
    explicit TFormHerramientasDesactivar(QWidget *parent = nullptr);

    // The boxes from the stored locks, every password edit empty and off, the accept buttons
    // hidden, and the main menu's actions again.
    void Refrescar();

    // When no master password is stored yet, asks for a new one, typed twice ("FormClaveMaestra"),
    // until the two agree and are not empty, and stores its hash. False when the user cancels
    // or nothing could be stored.
    bool Crear_Clave_Maestra();

    QLabel *lblTexto = nullptr;
    QLabel *lblContrasena = nullptr;
    QLabel *lblRepita = nullptr;
    QCheckBox *cbCertificaciones = nullptr;
    QCheckBox *cbCompras = nullptr;
    QCheckBox *cbAlmacenes = nullptr;
    QCheckBox *cbSegObra = nullptr;
    QCheckBox *cbSegEconomico = nullptr;
    QLineEdit *edCertificacionesPsw1 = nullptr;
    QLineEdit *edCertificacionesPsw2 = nullptr;
    QLineEdit *edComprasPsw1 = nullptr;
    QLineEdit *edComprasPsw2 = nullptr;
    QLineEdit *edAlmacenesPsw1 = nullptr;
    QLineEdit *edAlmacenesPsw2 = nullptr;
    QLineEdit *edSegObraPsw1 = nullptr;
    QLineEdit *edSegObraPsw2 = nullptr;
    QLineEdit *edSegEconomicoPsw1 = nullptr;
    QLineEdit *edSegEconomicoPsw2 = nullptr;
    QPushButton *btnCertificacionesAut = nullptr;
    QPushButton *btnComprasAut = nullptr;
    QPushButton *btnAlmacenesAut = nullptr;
    QPushButton *btnSegObraAut = nullptr;
    QPushButton *btnSegEconomicoAut = nullptr;
    QPushButton *btnAceptar = nullptr;

public slots:
    void cbCertificacionesClick() { cbClick(0); }
    void cbComprasClick() { cbClick(1); }
    void cbAlmacenesClick() { cbClick(2); }
    void cbSegObraClick() { cbClick(3); }
    void cbSegEconomicoClick() { cbClick(4); }
    void btnCertificacionesAutClick() { btnAutClick(0); }
    void btnComprasAutClick() { btnAutClick(1); }
    void btnAlmacenesAutClick() { btnAutClick(2); }
    void btnSegObraAutClick() { btnAutClick(3); }
    void btnSegEconomicoAutClick() { btnAutClick(4); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Parte {
        const char *campo;
        QCheckBox *cb;
        QLineEdit *psw1;
        QLineEdit *psw2;
        QPushButton *btn;
    };

    void cbClick(int parte);
    void btnAutClick(int parte);
    static bool abierta(const char *campo);
    void retraducir();
    void colocar();

    Parte m_partes[5] = {};
    // Set while the dialog itself sets the boxes: their click handlers do nothing then.
    bool m_ocupado = false;
};

// The menu's tool: the master password first when there is none, then the dialog, shown
// modally and freed.
void Desactivar_Partes_Programa();

} // namespace kuvo::core
