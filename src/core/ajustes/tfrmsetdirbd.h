#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kuvo::core {

// "Configurar Multiusuario": shows where the data is (the "ADS.INI" value: the SQLite path or
// the PostgreSQL address); the folder button picks another database file, and "Aceptar"
// writes it to "ADS.INI" for the next start.
class TFrmSetDirBD : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmSetDirBD(QWidget *parent = nullptr);

    // What the first line of section "Databases" holds after its "=", up to its first ";".
    static QString origenActual();

    QLabel *lblTexto = nullptr;
    QLabel *lblOrigen = nullptr;
    QLineEdit *deDatos = nullptr;
    QToolButton *sbDatos = nullptr;
    QPushButton *btnAceptar = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void elegirOrigen();
    void aceptar();

    QString m_mostrado;
};

// The menu's tool: the dialog, shown modally and freed.
void ConfigurarMultiusuario();

} // namespace kuvo::core
