/*
 * Asks for printer, pages and number of copies before printing. Pedir_Opciones_Impresion creates
 * the dialog, loads the caller's values through Preparar and copies the answers back only if the
 * user accepts. The page range is kept as a first and a last page, with 0 and 0 for all pages, and
 * is set in accept once the text has been parsed. The printer travels as an index into the list of
 * installed printers, and picking one in the list also changes the program's current printer
 * straight away.
 */
#include "core/informes/tformimpresionconfig.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/mensajes.h"
#include "platform/ui/dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kuvo::core {

namespace {
// A whole number, or -1.
int entero(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // -1 can serve as the error value because the callers accept only pages from 1 upwards.
    return ok ? n : -1;
}
} // namespace

QStringList ImpresorasInstaladas()
{
    return QPrinterInfo::availablePrinterNames();
}

// Tries the program's current printer, then the system default, then the first in the list. The
// result is -1 only when no printer is installed.
int IndiceImpresoraActual()
{
    const QStringList nombres = ImpresorasInstaladas();
    qsizetype indice = ImpresoraActual().isEmpty() ? -1 : nombres.indexOf(ImpresoraActual());
    if (indice < 0)
        indice = nombres.indexOf(QPrinterInfo::defaultPrinterName());
    return indice >= 0 ? static_cast<int>(indice) : (nombres.isEmpty() ? -1 : 0);
}

void SeleccionarImpresora(int indice)
{
    // An index that yields no name leaves the current printer as it was.
    const QString nombre = ImpresoraDeIndice(indice, ImpresorasInstaladas());
    if (!nombre.isEmpty())
        FijarImpresoraActual(nombre);
}

// Reads one page or a range split at the first hyphen. "5" gives 5 and 5, " 3 - 10 " gives 3 and
// 10. "5-5" and "10-3" are refused because the last page must be greater, "-4" because its first
// half is empty, and "3-10-12" because "10-12" is not a number. The outputs are written even on
// failure and may then hold -1, so use them only when the result is true.
bool AnalizarRangoPaginas(const QString &texto, int &primera, int &ultima)
{
    const qsizetype guion = texto.indexOf(u'-');
    if (guion >= 0) {
        primera = entero(texto.left(guion));
        ultima = entero(texto.mid(guion + 1));
        return primera >= 1 && ultima >= 1 && ultima > primera;
    }
    primera = entero(texto);
    ultima = primera;
    return primera >= 1;
}

TFormImpresionConfig::TFormImpresionConfig(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormImpresionConfig"));
    setWindowTitle(tr("Imprimir"));

    auto *grupoImpresora = new QGroupBox(tr("Impresora"), this);
    cbImpresoras = new QComboBox(grupoImpresora);
    cbImpresoras->setObjectName(QStringLiteral("cbImpresoras"));
    // The list is read once, at construction; the indices taken and returned by the dialog refer
    // to it.
    cbImpresoras->addItems(ImpresorasInstaladas());
    cbImpresoras->setMinimumWidth(260);
    btnPropiedades = new QPushButton(tr("&Propiedades"), grupoImpresora);
    btnPropiedades->setObjectName(QStringLiteral("btnPropiedades"));
    btnPropiedades->setAutoDefault(false);
    auto *filaImpresora = new QHBoxLayout(grupoImpresora);
    filaImpresora->addWidget(cbImpresoras, 1);
    filaImpresora->addWidget(btnPropiedades);

    auto *grupoPaginas = new QGroupBox(tr("Páginas"), this);
    rbTodas = new QRadioButton(tr("Todas"), grupoPaginas);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbTodas->setChecked(true);
    rbPaginas = new QRadioButton(tr("Páginas:"), grupoPaginas);
    rbPaginas->setObjectName(QStringLiteral("rbPaginas"));
    edPaginas = new QLineEdit(grupoPaginas);
    edPaginas->setObjectName(QStringLiteral("edPaginas"));
    auto *nota = new QLabel(tr("Introduzca nº de página o un rango de páginas (i.e 3-10)"), grupoPaginas);
    nota->setWordWrap(true);
    auto *rejillaPaginas = new QGridLayout(grupoPaginas);
    rejillaPaginas->addWidget(rbTodas, 0, 0, 1, 2);
    rejillaPaginas->addWidget(rbPaginas, 1, 0);
    rejillaPaginas->addWidget(edPaginas, 1, 1);
    rejillaPaginas->addWidget(nota, 2, 0, 1, 2);

    auto *grupoCopias = new QGroupBox(tr("Copias"), this);
    spCopias = new QSpinBox(grupoCopias);
    spCopias->setObjectName(QStringLiteral("spCopias"));
    spCopias->setRange(1, 999);
    spCopias->setValue(1);
    auto *filaCopias = new QHBoxLayout(grupoCopias);
    filaCopias->addWidget(new QLabel(tr("Nº de copias:"), grupoCopias));
    filaCopias->addWidget(spCopias);
    filaCopias->addStretch();

    btnImprimir = new QPushButton(tr("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setDefault(true);
    btnCancelar = new QPushButton(tr("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnImprimir);
    botones->addWidget(btnCancelar);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(grupoImpresora);
    principal->addWidget(grupoPaginas);
    principal->addWidget(grupoCopias);
    principal->addLayout(botones);
    // The dialog follows the size its layout asks for, and the user cannot resize it.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // The system printer follows the list at once, even when the dialog is then cancelled.
    connect(cbImpresoras, &QComboBox::activated, this, [](int indice) { SeleccionarImpresora(indice); });
    // textEdited is emitted for the user's typing but not for setText, so Preparar can fill or
    // clear the box and choose the radio button itself.
    connect(edPaginas, &QLineEdit::textEdited, this, [this] { rbPaginas->setChecked(true); });
    connect(btnPropiedades, &QPushButton::clicked, this, &TFormImpresionConfig::propiedades);
    connect(btnImprimir, &QPushButton::clicked, this, &TFormImpresionConfig::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormImpresionConfig::reject);
}

void TFormImpresionConfig::Preparar(int indiceImpresora, int copias, int primera, int ultima)
{
    // An index outside the list leaves nothing selected. Setting it from code does not emit
    // activated, so preparing the dialog does not change the current printer.
    cbImpresoras->setCurrentIndex(indiceImpresora >= 0 && indiceImpresora < cbImpresoras->count() ? indiceImpresora
                                                                                                 : -1);
    // 0 or a negative number becomes 1; above 999 the spin box's own range limits the value.
    spCopias->setValue(std::max(1, copias));
    // Writes the range in the form AnalizarRangoPaginas reads back: 3 and 10 give "3-10", 3 and 3
    // give "3". A first page of 0 stands for the whole document.
    if (primera != 0) {
        QString rango = QString::number(primera);
        if (ultima > primera)
            rango += u'-' + QString::number(ultima);
        edPaginas->setText(rango);
        rbPaginas->setChecked(true);
    } else {
        edPaginas->clear();
        rbTodas->setChecked(true);
    }
}

int TFormImpresionConfig::indiceImpresora() const
{
    return cbImpresoras->currentIndex();
}

int TFormImpresionConfig::copias() const
{
    return spCopias->value();
}

void TFormImpresionConfig::accept()
{
    if (rbPaginas->isChecked()) {
        // Parsed into locals, so a refused text does not reach the stored range. Returning without
        // the base accept keeps the dialog open, with the focus on the box to correct.
        int primera = 0, ultima = 0;
        if (!AnalizarRangoPaginas(edPaginas->text(), primera, ultima)) {
            MostrarMensajeInfo(tr("El rango de páginas introducido no es correcto. "));
            edPaginas->setFocus();
            return;
        }
        m_primera = primera;
        m_ultima = ultima;
    } else {
        // Reset explicitly, since 0 and 0 is how the caller learns that all pages are wanted.
        m_primera = 0;
        m_ultima = 0;
    }
    QDialog::accept();
}

void TFormImpresionConfig::propiedades()
{
    const QString nombre = cbImpresoras->currentText();
    // Stands in when no printer was given. Its settings end with this function, whereas changes to
    // the caller's printer stay in that object even if the dialog is cancelled later.
    QPrinter propia(QPrinter::HighResolution);
    QPrinter *impresora = m_impresora ? m_impresora : &propia;
    // With no printer selected the name is empty, and the printer keeps the one it has.
    if (!nombre.isEmpty() && impresora->printerName() != nombre)
        impresora->setPrinterName(nombre);
    ui::dialogs().printerSetup(impresora, tr("Propiedades"));
}

void Pedir_Opciones_Impresion(int &indiceImpresora, int &copias, int &primera, int &ultima, bool &aceptado,
                              QPrinter *impresora)
{
    TFormImpresionConfig dialogo;
    dialogo.setImpresora(impresora);
    dialogo.Preparar(indiceImpresora, copias, primera, ultima);
    // On cancel only aceptado is written; the other four references keep the values the caller
    // passed in.
    aceptado = ui::dialogs().execDialog(&dialogo) == QDialog::Accepted;
    if (!aceptado)
        return;
    indiceImpresora = dialogo.indiceImpresora();
    copias = dialogo.copias();
    primera = dialogo.primera();
    ultima = dialogo.ultima();
}

} // namespace kuvo::core
