#pragma once

#include <QDialog>

#include <QList>

#include <initializer_list>
#include <memory>

class QPushButton;
class QRadioButton;

namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing {

// What the purchasing lists' listing choosers share: one option per listing, the first chosen;
// "Aceptar" disables both buttons, makes the chosen listing, hides the chooser, previews the
// listing modally and closes.
class ElegirListadoCompras : public QDialog {
    Q_OBJECT

public:
    void bbAceptarClick();

    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

protected:
    // One option per objectName, in this order.
    ElegirListadoCompras(const char *nombre, std::initializer_list<const char *> opciones, const QSize &tamano,
                         QWidget *parent);
    QRadioButton *opcion(int i) const { return m_opciones.at(i); }
    // The chosen listing's pages.
    virtual std::shared_ptr<report::Document> documento() = 0;

private:
    void retraducirBotones();

    QList<QRadioButton *> m_opciones;
};

} // namespace kuvo::purchasing
