#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kuvo::projects {

// "Cambio de Monedas": the current project duplicated into another currency, its amounts
// converted by exchange value × (1 + insurance % / 100). Resident: created once at start and
// shown modally by the project record window.
class TFrm_Monedas : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Monedas(QWidget *parent = nullptr);
    ~TFrm_Monedas() override;

    static TFrm_Monedas *instance() { return s_instance; }

    // The resident dialog (a passing one when none was created) shown modally; true when it
    // made the converted duplicate, which is then the current project.
    static bool Cambiar_Moneda();
    int Proyecto_Nuevo() const { return m_nuevo; }

    static inline const QString FormatoCambio = QStringLiteral("#,##0.000000;-#,##0.000000;#");
    static inline const QString FormatoSeguro = QStringLiteral("#,##0.00;-#,##0.00;#");

    QLabel *Lbl_Ayuda = nullptr;
    QLabel *Lbl_Codigo = nullptr;
    QLabel *Lbl_Nombre = nullptr;
    QLabel *Lbl_Moneda = nullptr;
    QLabel *Lbl_Cambio = nullptr;
    QLabel *Lbl_Seguro = nullptr;
    QLabel *Lbl_Mensaje = nullptr;
    QLineEdit *edt_NEWPROYECT = nullptr;
    QLineEdit *EDT_NEWNOMPROYECT = nullptr;
    QLineEdit *edt_NEWMONEDA = nullptr;
    QPushButton *Btn_Divisas = nullptr;
    QLineEdit *edt_NEWCAMBIO = nullptr;
    QLineEdit *edt_NEWSEGURO = nullptr;
    QProgressBar *Barrita = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    double Cambio() const { return m_cambio; }
    double Seguro() const { return m_seguro; }

    void FormShow();
    void Btn_DivisasClick();
    // Stores the entered numbers (empty is 0), shows them and rewrites the equivalence line.
    void Validar_Cambio();
    void Validar_Seguro();

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    void mostrarCambio();
    void mostrarSeguro();
    void actualizarEquivalencia();

    static TFrm_Monedas *s_instance;
    double m_cambio = 0;
    double m_seguro = 0;
    int m_nuevo = 0;
};

inline TFrm_Monedas *Frm_Monedas() { return TFrm_Monedas::instance(); }

} // namespace kuvo::projects
