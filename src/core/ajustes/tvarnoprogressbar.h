#pragma once

#include <QFrame>

namespace kuvo::core {

// The bar of the progress dialog, drawn by the program: a sunken panel filled in dark blue
// up to the percentage, with the percentage written on it.
// The setters keep Min <= Position <= Max and take negative values as their absolute value;
// they repaint only when the percentage changes.
class TVARNOProgressBar : public QFrame
{
    Q_OBJECT

public:
    explicit TVARNOProgressBar(QWidget *parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    int Step() const { return m_step; }
    int Percent() const { return m_percent; }
    bool Fijar99() const { return m_fijar99; }

    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);
    void setStep(int value) { m_step = value; }
    // While set, a full bar is drawn as 99 % (the loop has ended, the work after it has not).
    void setFijar99(bool value);

    // Position + Step, stopping at Max.
    void Avanzar_Paso();
    // (Position - Min) / (Max - Min) as a whole percentage, halves to even; 0 when Max = Min.
    void Calcular_Porcentaje();
    // Shows the full bar before the caller goes on.
    void Completar();

    // The percentage drawn: Percent, or 99 for a full bar while Fijar99 is set.
    int percentDrawn() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void repaintNow();

    int m_min = 0;
    int m_max = 0;
    int m_position = 0;
    int m_step = 1;
    int m_percent = 0;
    bool m_fijar99 = false;
};

} // namespace kuvo::core
