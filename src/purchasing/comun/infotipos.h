#pragma once

#include <QDialog>
#include <QVector>

class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kuvo::purchasing {

// The help on a record's document types: a choice of type and its short description, the
// first type chosen at first. A derived dialog gives the texts and calls Traducir() once built.
class InfoTipos : public QDialog {
    Q_OBJECT

public:
    QLabel *lbInstrucciones = nullptr;
    QVector<QRadioButton *> rbTipo;
    QGroupBox *gbDescripcion = nullptr;
    QPlainTextEdit *meDescripcion = nullptr;
    QPushButton *bbAceptar = nullptr;

    ~InfoTipos() override;

protected:
    InfoTipos(const char *nombre, int tipos, QWidget *parent);
    // Caption, instructions, group title and the types' names.
    virtual void rotular() = 0;
    virtual QString descripcion(int posicion) const = 0;
    // The texts now and on every change of language.
    void Traducir();

private:
    void retraducir();
    void mostrarTipo();
};

} // namespace kuvo::purchasing
