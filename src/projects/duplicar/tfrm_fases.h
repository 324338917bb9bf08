#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::projects {

// "Duplicar Proyecto/Fases": the current project duplicated as a new phase under a new code
// and name. Resident: created once at start and shown modally by the project record window.
class TFrm_Fases : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Fases(QWidget *parent = nullptr);
    ~TFrm_Fases() override;

    static TFrm_Fases *instance() { return s_instance; }

    // The resident dialog (a passing one when none was created) shown modally; true when it
    // made the duplicate, which is then the current project.
    static bool Duplicar();
    // The id of the last duplicate made (0 before any).
    int Proyecto_Nuevo() const { return m_nuevo; }

    QLabel *Lbl_Ayuda = nullptr;
    QLabel *Lbl_Codigo = nullptr;
    QLabel *Lbl_Nombre = nullptr;
    QLineEdit *edt_NEWPROYECT = nullptr;
    QLineEdit *EDT_NEWNOMPROYECT = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    void FormShow();

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();

    static TFrm_Fases *s_instance;
    int m_nuevo = 0;
};

inline TFrm_Fases *Frm_Fases() { return TFrm_Fases::instance(); }

// A code box that keeps its text in upper case as the user types.
void MayusculasAlTeclear(QLineEdit *edit);

} // namespace kuvo::projects
