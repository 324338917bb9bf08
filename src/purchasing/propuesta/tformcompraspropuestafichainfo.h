#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Modo de Utilización de la Propuesta de Compras": what the detail lists show and what
// "Generar Pedidos..." writes.
class TFormComprasPropuestaFichaInfo : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasPropuestaFichaInfo(QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Mostrar(QWidget *parent = nullptr);

    QPlainTextEdit *meDescripcion = nullptr;
    QPushButton *bbAceptar = nullptr;

private:
    void retraducir();
};

} // namespace kuvo::purchasing
