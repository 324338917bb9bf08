#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kuvo::core {

// "Acerca de ": the product's name and version in the active language, the release month, the
// description, the maker's support e-mail addresses and web address (installation values: the
// registry values "CorreoSoporte", "CorreoSoporte2" and "PaginaWeb"), and the legal notice.
// A click on an address opens it with the desktop's mail program or browser.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

    // The support address; a default when the installation sets none.
    static QString CorreoSoporte();
    // A second support address; empty when the installation sets none (its label is hidden).
    static QString CorreoSoporte2();
    // The support telephone number (the registry value "TelefonoSoporte"); empty when the
    // installation sets none.
    static QString TelefonoSoporte();

    QFrame *Panel1 = nullptr;
    QLabel *lbVersion = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblDescripcion = nullptr;
    QLabel *lblMailSupport = nullptr;
    QLabel *lblMailSupport2 = nullptr;
    QLabel *lblWeb = nullptr;
    QLabel *lblAviso = nullptr;
    QPushButton *OKButton = nullptr;

public slots:
    void lblMailSupportClick(QLabel *label);
    void lblWebClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
};

// The menu's tool: the about box, shown modally and freed.
void Mostrar_Acerca_De();

} // namespace kuvo::core
