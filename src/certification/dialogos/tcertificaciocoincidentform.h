#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kuvo::certification {

// "Operación Existente": what to do with an operation the certification holds already.
class TCertificacioCoincidentForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertificacioCoincidentForm(QWidget *parent = nullptr);

    void Mostrar_Datos(const QString &numPartida, const QString &texto, double certificada, double nueva);
    // 1 add, 2 replace, 3 leave as it is.
    int Accion_Elegida() const;
    // Shown modally: the action, 3 when the window was closed without OK; `aTodas` tells
    // whether it stands for every later operation of the run.
    int Preguntar(bool &aTodas);

    QLabel *NumPartidaLbl = nullptr;
    QLabel *TextLbl = nullptr;
    QLineEdit *MedicioAntEdt = nullptr;  // "Medición Actual"
    QLineEdit *MedicioActEdt = nullptr;  // "Nueva Medición"
    QLineEdit *MedicioResEdt = nullptr;  // "Medición Resultante"
    QRadioButton *addRb = nullptr;
    QRadioButton *replaceRb = nullptr;
    QRadioButton *leaveRb = nullptr;
    QCheckBox *AplicarTotsCb = nullptr;
    QPushButton *OkBtn = nullptr;

private:
    void replaceRbClick();
    double m_certificada = 0;
    double m_nueva = 0;
};

} // namespace kuvo::certification
