#pragma once

#include <QDialog>

class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kuvo::purchasing {

// "Tipos de Albaranes": what each of the four note types records.
class TFormComprasRecepcionesFichaInfo : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasRecepcionesFichaInfo(QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Mostrar(QWidget *parent = nullptr);
    // The description of the type at list position `posicion` (0 to 3).
    static QString Descripcion(int posicion);

    QLabel *lbInstrucciones = nullptr;
    QRadioButton *rbTipo[4] = {};
    QGroupBox *gbDescripcion = nullptr;
    QPlainTextEdit *meDescripcion = nullptr;
    QPushButton *bbAceptar = nullptr;

private:
    void retraducir();
    void mostrarTipo();
};

} // namespace kuvo::purchasing
