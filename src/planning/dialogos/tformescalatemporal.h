#pragma once

#include "platform/gantt/timescale.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kuvo::gantt {
class TimeBar;
}

namespace kuvo::planning {

// "Escala temporal": the chart's main and sub scale and the width of a sub unit, tried on a
// sample time bar that follows every change. Created per use and freed by the caller.
class TFormEscalaTemporal : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEscalaTemporal(QWidget *parent = nullptr);
    ~TFormEscalaTemporal() override;

    // Shows the scale given (indexes of the two boxes: main years 0, months 1, weeks 2, days 3;
    // sub months 0, weeks 1, days 2, hours 3), and hands it back changed when OK is pressed;
    // on Cancel everything stays as it was and aceptado is false.
    void Elegir_Escala(int &indiceMayor, int &indiceMenor, int &anchura, QString &formatoMayor,
                       QString &formatoMenor, bool &aceptado);

    // The scale as the dialog holds it now.
    const gantt::TimeScale &escala() const { return m_escala; }
    // The format of years on the main scale, in the language in use.
    static QString formatoAnios();

    QLabel *lbTitulo = nullptr;
    QLabel *lbMayor = nullptr;
    QComboBox *cbEscalaMayor = nullptr;
    QLabel *lbMenor = nullptr;
    QComboBox *cbEscalaMenor = nullptr;
    QLabel *lbAnchura = nullptr;
    QSpinBox *seAnchura = nullptr;
    QLabel *lbEjemplo = nullptr;
    gantt::TimeBar *tbEjemplo = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
    void cbEscalaMayorChange();
    void cbEscalaMenorChange();
    void seAnchuraChange();
    // The boxes, the width and the sample show m_escala.
    void mostrar();

    gantt::TimeScale m_escala;
    bool m_mostrando = false;
};

} // namespace kuvo::planning
