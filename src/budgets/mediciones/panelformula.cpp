/*
 * Evaluates the formula of a measurement line and provides two widgets that line up with a grid's
 * columns: the calculator panel and the footer's caption. Neither widget follows the grid by
 * itself. The window must call colocarLetras() and colocar() again whenever the columns move, the
 * window changes size or the caption's text changes.
 */
#include "budgets/mediciones/panelformula.h"

#include "core/lib/funciones.h"
#include "platform/ui/datagrid.h"
#include "pricedb/calculo/tcalcparser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::budgets {
namespace {
const char *const kLetras[4] = {"a", "b", "c", "d"};
}

double Calcular_Formula_Medicion(const QString &formula, double a, double b, double c, double d)
{
    // The formula is upper-cased below, so "a*b" becomes "A*B" and its letters match these names.
    // Names and values are paired by position.
    const QStringList nombres{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const QStringList valores{pricedb::NumeroATexto(a), pricedb::NumeroATexto(b), pricedb::NumeroATexto(c),
                              pricedb::NumeroATexto(d)};
    return core::VarianteAReal(pricedb::CalcularFormula(pricedb::NormalizarDecimal(formula).toUpper(), nombres, valores));
}

PanelFormula::PanelFormula(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlFormula"));
    lbFormula = new QLabel(this);
    lbFormula->setObjectName(QStringLiteral("lbFormula"));
    // This strip has no layout on purpose: colocarLetras() sets the geometry of each letter by
    // hand, and a layout would undo it.
    auto *letras = new QWidget(this);
    letras->setObjectName(QStringLiteral("pnlLetras"));
    letras->setFixedHeight(fontMetrics().height() + 4);
    QFont negrita = font();
    negrita.setBold(true);
    for (int i = 0; i < 4; ++i) {
        lbLetras[i] = new QLabel(QLatin1String(kLetras[i]), letras);
        lbLetras[i]->setObjectName(QStringLiteral("lbLetra") + QString::fromLatin1(kLetras[i]).toUpper());
        lbLetras[i]->setAlignment(Qt::AlignCenter);
        lbLetras[i]->setFont(negrita);
    }
    edFormula = new QLineEdit(this);
    edFormula->setObjectName(QStringLiteral("edFormula"));
    btnCalcular = new QPushButton(this);
    btnCalcular->setObjectName(QStringLiteral("btnCalcular"));
    // Otherwise Enter pressed elsewhere in the dialog could press this button.
    btnCalcular->setAutoDefault(false);
    auto *linea = new QHBoxLayout;
    linea->addWidget(edFormula, 1);
    linea->addWidget(btnCalcular);
    auto *formula = new QVBoxLayout(this);
    formula->setContentsMargins(0, 0, 0, 0);
    formula->setSpacing(2);
    formula->addWidget(letras);
    formula->addWidget(lbFormula);
    formula->addLayout(linea);
    setVisible(false);
}

void PanelFormula::retraducir()
{
    btnCalcular->setText(tr("Calcular"));
    lbFormula->setText(tr("Introduzca la fórmula en la línea de la medición"));
}

void PanelFormula::colocarLetras(const ui::DataGrid &grid, const QString (&columnas)[4])
{
    QWidget *fila = lbLetras[0]->parentWidget();
    for (int i = 0; i < 4; ++i) {
        // The header's rectangle is in the grid's coordinates. It goes up to the window and down
        // into the strip, so grid and panel must share one window; only its x is used.
        const QRect r = grid.columnHeaderRect(columnas[i]);
        lbLetras[i]->setVisible(!r.isEmpty());
        if (!r.isEmpty())
            lbLetras[i]->setGeometry(fila->mapFrom(window(), grid.mapTo(window(), r.topLeft())).x(), 0, r.width(),
                                     fila->height());
    }
}

// The parent is the grid's footer when there is one, else the grid itself; either way the label is
// destroyed with the grid.
RotuloPie::RotuloPie(ui::DataGrid &grid, const QString &columna)
    : QLabel(grid.findChild<QWidget *>(QStringLiteral("gridFooter")) ? grid.findChild<QWidget *>(QStringLiteral("gridFooter"))
                                                                      : &grid),
      m_grid(grid),
      m_columna(columna)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = font();
    negrita.setBold(true);
    setFont(negrita);
    // Clicks on the caption reach the footer under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RotuloPie::colocar()
{
    QWidget *pie = parentWidget();
    const QRect columna = m_grid.columnHeaderRect(m_columna);
    // With the column starting at x 600 and a caption 100 wide, the label runs from 495 to 595.
    const int derecha = pie->mapFrom(&m_grid, columna.topLeft()).x() - 5;
    const int ancho = sizeHint().width();
    setGeometry(derecha - ancho, 0, ancho, pie->height());
    raise();
}

} // namespace kuvo::budgets
