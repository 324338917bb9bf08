#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kuvo::core {

// The printers installed, in the order the print dialog lists them.
QStringList ImpresorasInstaladas();
// The program's printer (ImpresoraActual) as an index into ImpresorasInstaladas(): the
// system's default printer until one is chosen; -1 when there is none.
int IndiceImpresoraActual();
// Makes the printer at that index the program's printer; an index outside the list leaves it.
void SeleccionarImpresora(int indice);

// A page range as the print dialog reads it: "n" (both n) or "a-b" with 1 <= a < b. False for
// anything else ('3-3', '0', '-4', 'x', '2-').
bool AnalizarRangoPaginas(const QString &texto, int &primera, int &ultima);

// The print dialog: printer, pages (all or a range) and copies.
class TFormImpresionConfig : public QDialog {
    Q_OBJECT
public:
    explicit TFormImpresionConfig(QWidget *parent = nullptr);

    // Prefills the dialog: a range when primera is not 0 ("a" or "a-b"), else every page.
    void Preparar(int indiceImpresora, int copias, int primera, int ultima);
    // The printer "&Propiedades" sets up; without one a printer of the choice is made.
    void setImpresora(QPrinter *impresora) { m_impresora = impresora; }

    // The choice once accepted: first and last page 0 for every page.
    int indiceImpresora() const;
    int copias() const;
    int primera() const { return m_primera; }
    int ultima() const { return m_ultima; }

    // Refuses an invalid range with a message and stays open.
    void accept() override;

private:
    void propiedades();

    QComboBox *cbImpresoras = nullptr;
    QPushButton *btnPropiedades = nullptr;
    QRadioButton *rbTodas = nullptr;
    QRadioButton *rbPaginas = nullptr;
    QLineEdit *edPaginas = nullptr;
    QSpinBox *spCopias = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPrinter *m_impresora = nullptr;
    int m_primera = 0;
    int m_ultima = 0;
};

// Shows the print dialog modally, prefilled from the arguments, and writes the choice back;
// aceptado tells whether the user chose to print.
void Pedir_Opciones_Impresion(int &indiceImpresora, int &copias, int &primera, int &ultima, bool &aceptado,
                              QPrinter *impresora = nullptr);

} // namespace kuvo::core
