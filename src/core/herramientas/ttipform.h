#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace kuvo::db {
class MemDataset;
}

namespace kuvo::core {

// "Sabia que ...": one tip about the program at a time, from the tips file
// ("Archivos/SabiaQue.xml" in the program folder, an XML data packet with the fields id,
// Texto, Tipo and visto), starting at a random one and walking them in id order. The caller
// reads cbNoMore once the dialog has closed.
class TTipForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTipForm(QWidget *parent = nullptr);
    ~TTipForm() override;

    // The tips file in the program folder.
    static QString RutaSabiaQue();

    // The tips, open while the dialog is shown; ordered by id.
    db::MemDataset &SabiaQueTB() { return *m_tabla; }
    // The tip shown.
    QString TextoActual() const;

    QFrame *pnlMarco = nullptr;
    QLabel *imgBombilla = nullptr;
    QLabel *lblTitulo = nullptr;
    QLabel *lblTexto = nullptr;
    QPushButton *NextBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QCheckBox *cbNoMore = nullptr;

public slots:
    void NextBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void SabiaQueTBAfterOpen();
    void mostrarTip();

    db::MemDataset *m_tabla = nullptr;
    QString m_ruta;
};

// The menu's tips: the dialog shown modally and freed, its box "No mostrar más ayudas al
// iniciar el programa" ticked as given; whether the box was ticked when it closed.
bool Mostrar_Sabia_Que(bool noMostrarMas);

} // namespace kuvo::core
