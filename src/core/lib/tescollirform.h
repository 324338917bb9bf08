#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kuvo::core {

// The frame of the listing chooser (ElegirListado): client area 342 × 232, fixed border,
// centred on the screen. The buttons keep their distance to the bottom edge and the frame
// grows with the height, so the chooser only sets the height.
class TEscollirForm : public QDialog
{
    Q_OBJECT

public:
    explicit TEscollirForm(QWidget *parent = nullptr);

    // Widens the form, its rows (radio buttons and check boxes), lines and buttons so that every
    // text shows whole; a form whose texts fit keeps its designed geometry.
    void Ajustar_A_Contenido();

    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *TexteLbl = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void anclar();

    int m_anchoBotones = 75;
};

} // namespace kuvo::core
