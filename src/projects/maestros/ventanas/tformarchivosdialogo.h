#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;

namespace kuvo::projects {

// The frame of the master files' small dialogs (searches and listing choosers): a help line in
// italics, the dialog's own controls, and accept (the default button) and cancel at the foot.
class TFormArchivosDialogo : public QDialog {
    Q_OBJECT

public:
    QLabel *lbAyuda = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

protected:
    explicit TFormArchivosDialogo(const char *nombreObjeto, QWidget *parent);

    // Lays out the help line (with a rule under it when asked), the controls and the buttons,
    // at a fixed size.
    void montar(QLayout *controles, bool regla, int ancho, int alto);
    // A text of the subclass's own, in the language shown.
    QString traducir(const char *texto) const;
    void traducirBotones();
};

} // namespace kuvo::projects
