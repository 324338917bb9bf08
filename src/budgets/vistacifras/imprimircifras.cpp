/*
 * Lets the user choose a printout of the budget figures from a dialog and produces it from the
 * data module and the view's current filter. Columns and summary figures are described as tables
 * of rows; each row carries a condition on the project, and the rows that hold become report
 * fields. For the budget listings the order matters: the report is configured first, which decides
 * whether measurements are opened, then the lines are opened, then their sums are taken for the
 * captions, and then the preview runs. A guard closes the lines afterwards. The discount table
 * follows a separate path, filled from the footers of the view's grid and the theoretical hours
 * read from the database.
 */
#include "budgets/vistacifras/imprimircifras.h"

#include "budgets/cifras/tpresupdm.h"
#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "budgets/informes/tdadesproymedmatrpt.h"
#include "budgets/informes/tkuvosimplerpt.h"
#include "budgets/vistacifras/tprestoform.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/expression.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"

#include <QScopeGuard>
#include <QTabBar>

#include <cmath>
#include <span>

namespace kuvo::budgets {

using report::ExpressionText;

namespace {

const char *const kDosDecimales = "#,##0.00";
const char *const kCuatroDecimales = "#,##0.0000";
const char *const kSuperficie = "#,##0.##";

using Columna = ImprimirCifras::Columna;
using Total = ImprimirCifras::Total;
using Cuando = ImprimirCifras::Cuando;

// Decides whether a table row takes part for this project. The switch has no default, so a
// compiler that checks enum switches can report a new condition left out here; a value outside the
// enum counts as not met.
bool seCumple(Cuando c, const ImprimirCifras::Proyecto &p)
{
    switch (c) {
    case Cuando::Siempre:
        return true;
    case Cuando::ConSuperficie:
        return p.conSuperficie();
    case Cuando::ConBfoOGg:
        return p.conBfo() || p.conGg();
    case Cuando::ConGg:
        return p.conGg();
    case Cuando::ConBfo:
        return p.conBfo();
    }
    return false;
}

// A null expression in a table row means a column or total with a caption and no figure, and it
// becomes an empty expression here.
ExpressionText codigo(const char *expr)
{
    return expr ? ExpressionText::code(QString::fromLatin1(expr)) : ExpressionText();
}

// Null again stands for "none", as in the rows that carry no figure to format.
QString mascara(const char *m)
{
    return m ? QString::fromLatin1(m) : QString();
}

// Has to match the context under which the QT_TR_NOOP texts of this class are extracted, namespace
// included. With another context the lookup fails and the caption prints in its source language.
const char *const kContexto = "kuvo::budgets::ImprimirCifras";

// A caption of the tables in the user's language; blanks stay blanks.
QString rotulo(const char *texto, const char *contexto = kContexto)
{
    // Tables leave a caption null when there is nothing to print, so null is accepted and gives an
    // empty string.
    if (!texto)
        return QString();
    const QString fuente = QString::fromUtf8(texto);
    // A caption of blanks is a spacer column's heading; it is returned with its blanks untouched
    // and is not looked up.
    if (fuente.trimmed().isEmpty())
        return fuente;
    return QCoreApplication::translate(contexto, texto);
}

// Percentage that a part is of a total: 130 of 1000 gives 13. A zero total gives 0, so a listing
// without amounts still gets a caption.
double tasa(double parte, double total)
{
    return total != 0.0 ? parte * 100.0 / total : 0.0;
}

} // namespace

// Appends one report field for each row whose condition holds, in table order, so the order of the
// rows is the order of the columns on paper. Fields already in the list stay in front.
void ImprimirCifras::Anadir_Columnas(std::span<const Columna> tabla, const char *contexto, const Proyecto &p,
                                     core::TRptFieldList &lista)
{
    for (const Columna &c : tabla) {
        if (!seCumple(c.cuando, p))
            continue;
        // The upper heading is pushed right by a number of blanks, so an indent of 2 puts two
        // spaces before the translated text. Without an upper heading the indent is ignored.
        const QString superior = c.superior ? QString(c.sangria, u' ') + rotulo(c.superior, contexto) : QString();
        core::AnadirCampoInformeSuma(lista, superior, rotulo(c.titulo, contexto), codigo(c.detalle), codigo(c.pie),
                                     mascara(c.mascara), c.ancho);
    }
}

// Turns the rows of a totals table into summary fields. Most captions are finished here and handed
// over as literal text; the SumaGg and SumaBfo ones become an expression that the report evaluates
// itself. The sums must therefore be taken before this call when a row uses TasaGg or TasaBfo.
void ImprimirCifras::Anadir_Totales(std::span<const Total> tabla, const char *contexto, bool sinValores,
                                    const Proyecto &p, const Sumas &s, core::TRptFieldList &lista)
{
    // Shares worked out from sums can have many decimals, so they are cut to two at most.
    const auto porcentaje = [](double v) { return ui::formatWithMask(v, u"#,##0.##"); };
    // The project's percentages print as the report prints numbers.
    const auto numero = [](double v) { return report::Value::ofNumber(v).toText(); };
    for (const Total &t : tabla) {
        if (!seCumple(t.cuando, p))
            continue;
        // Captions from translations and project figures go in as values, never as expressions.
        if (sinValores) {
            // Without values, a row prints its alternative caption with an empty value expression.
            // The switch below is skipped, so no percentage is put in front and the project's
            // rates are not revealed.
            core::AnadirCampoResumen(lista, QString(), ExpressionText::literal(rotulo(t.textoSinValores, contexto)),
                                     {}, mascara(t.mascara), t.ancho);
            continue;
        }
        // The percentage goes directly in front of the caption, which is why those captions start
        // with a % sign: a rate of 13 and "%Gtos.Grles." read "13%Gtos.Grles.".
        QString texto = rotulo(t.texto, contexto);
        switch (t.rotulo) {
        case Total::Rotulo::Constante:
            break;
        // TasaGg and TasaBfo quote the share that the printed sums really give, while PcGg and
        // PcBfo below quote the rate stored in the project. The two can differ when lines have
        // rates of their own.
        case Total::Rotulo::TasaGg:
            texto.prepend(porcentaje(tasa(s.valorGg, s.costeReg)));
            break;
        case Total::Rotulo::TasaBfo:
            texto.prepend(porcentaje(tasa(s.valorBfo, s.costeReg)));
            break;
        case Total::Rotulo::PcGg:
            texto.prepend(numero(p.pcGg));
            break;
        case Total::Rotulo::PcBfo:
            texto.prepend(numero(p.pcBfo));
            break;
        case Total::Rotulo::Iva:
            texto.prepend(numero(p.pcIva));
            break;
        case Total::Rotulo::SumaGg:
        case Total::Rotulo::SumaBfo: {
            // The share is the listing's own sum; only the caption goes in as a value.
            const QString valor = t.rotulo == Total::Rotulo::SumaGg ? QStringLiteral("T_VALOR_GG")
                                                                   : QStringLiteral("T_VALOR_BFO");
            // The caption ends up between single quotes inside an expression, so each quote in it
            // is doubled. A translation such as "d'obra" would otherwise end the string early and
            // break the expression.
            texto.replace(u'\'', QStringLiteral("''"));
            // Both texts go in through a single arg call, which replaces the two places in one
            // pass. Two chained calls would search the inserted field name for place markers as
            // well. The IF keeps a listing whose T_COSTE_REG adds up to 0 from dividing by it.
            const QString rotuloCodigo = QStringLiteral("FORMATNUMERIC('#,##0.##',IF(Sum(T_COSTE_REG)<>0,Sum(%1) * 100 "
                                                        "/ Sum(T_COSTE_REG), 0)) + '%2'")
                                             .arg(valor, texto);
            core::AnadirCampoResumen(lista, QString(), ExpressionText::code(rotuloCodigo), codigo(t.valor),
                                     mascara(t.mascara), t.ancho);
            // Goes on with the next row of the table; leaving the switch instead would add this
            // total a second time as a literal caption.
            continue;
        }
        }
        core::AnadirCampoResumen(lista, QString(), ExpressionText::literal(texto), codigo(t.valor), mascara(t.mascara),
                                 t.ancho);
    }
}

// A rate counts as present above a small tolerance, so rounding residue does not bring up an extra
// total. The absolute value lets a negative rate count too.
bool ImprimirCifras::Proyecto::conBfo() const
{
    return std::abs(pcBfo) > 0.0001;
}

// Same tolerance as for pcBfo, so that the combined condition ConBfoOGg treats both rates alike.
bool ImprimirCifras::Proyecto::conGg() const
{
    return std::abs(pcGg) > 0.0001;
}

// Converts hours to working days: 400 hours at 8 a day are 50. With no hours per day set the
// result is 0 instead of a division by zero.
double ImprimirCifras::BasesDescuentos::dias() const
{
    return horasDia != 0.0 ? horasTeoricas / horasDia : 0.0;
}

// Makes the variable costs the remainder, so that labour, materials and variables add up to the
// given value at two decimals. With 600 and 300 already assigned, 1000.004 is first rounded to
// 1000.00 and leaves 100.00. The outer rounding removes the residue of the subtractions. The
// result is negative when both costs together exceed the value.
void ImprimirCifras::BasesDescuentos::Variables_Hasta(double valor)
{
    vbles = core::RedondearValor(core::RedondearValor(valor, 100) - costeMo - costeMat, 100);
}

ImprimirCifras::ImprimirCifras(TPrestoForm &vista, TPresupDm &datos) : m_vista(vista), m_datos(datos) {}

// ------------------------------------------------------------------------- chooser

int ImprimirCifras::Elegir_Listado(const QStringList &opciones, const QList<int> &soloEnLineas, bool enLineas,
                                   int inicial, Casillas &casillas, bool codigos)
{
    // Printouts are numbered from 1 and the list from 0, hence the n - 1 below. The numbers in
    // soloEnLineas stay selectable at the lines level alone, and a number outside the list is
    // ignored.
    QList<bool> activas(opciones.size(), true);
    for (int n : soloEnLineas)
        if (n >= 1 && n <= activas.size())
            activas[n - 1] = enLineas;
    // Captions, enabled flags and destinations are three lists matched by position. A new checkbox
    // needs an entry at the same index in each of them, or a tick ends up in the wrong option.
    QStringList rotulos = {tr("Medición Descompuesta"), tr("Texto Abreviado"), tr("Desactivar Totales"),
                           tr("Capítulos por Página"),  tr("Totales con Letras"), tr("Imprimir Ley LOPD")};
    QList<bool> casillasActivas = {enLineas, enLineas, enLineas, enLineas, true, true};
    // Clears what the caller passed in, so CodigosAsociados has its default when that box is not
    // offered.
    casillas = Casillas{};
    QList<bool *> destino = {&casillas.MedicionDescompuesta, &casillas.TextoAbreviado,    &casillas.DesactivarTotales,
                             &casillas.CapitulosPorPagina,   &casillas.TotalesConLetras, &casillas.LeyLOPD};
    if (codigos) {
        // Inserted at index 3 in the three lists alike, which places it before the chapters per
        // page box and keeps the later entries aligned.
        rotulos.insert(3, tr("Códigos Asociados"));
        casillasActivas.insert(3, enLineas);
        destino.insert(3, &casillas.CodigosAsociados);
    }
    QList<bool> estados(rotulos.size(), false);
    // The dialog writes the ticks into estados and gives back the chosen position. A result
    // outside 1 to the number of options, or one that falls on a separator, is turned into 0
    // below, which callers treat as nothing chosen.
    const int elegido = core::ElegirListado(QStringLiteral("IMPRIMIR"), opciones, activas, inicial, rotulos,
                                            casillasActivas, estados);
    // Runs whatever was chosen, so the options are filled even when the result is 0. Reading with
    // value() gives false for an index that is not in the list.
    for (int i = 0; i < destino.size(); ++i)
        *destino[i] = estados.value(i);
    // A separator line is no printout.
    return elegido >= 1 && elegido <= opciones.size() && opciones[elegido - 1] != QLatin1String("-") ? elegido : 0;
}

int ImprimirCifras::Elegir_Listado(int nivelVista, int paginaInfo, Casillas &casillas)
{
    // The chosen position is compared with the printout enumerators in PrintBtnClick, so the order
    // of these captions and the enumerators' values have to change together.
    const QStringList opciones = {tr("Imprimir Presupuesto Cliente"),
                                  tr("Imprimir Presupuesto Cliente sin Medición"),
                                  tr("Imprimir Presupuesto Interno"),
                                  tr("Imprimir Presupuesto Ciego"),
                                  tr("Imprimir Presupuesto Descompuesto"),
                                  tr("Imprimir Pliego de Condiciones Técnicas"),
                                  tr("Imprimir Tabla de Descuentos"),
                                  tr("Imprimir Coste M.Obra / Mat."),
                                  tr("Imprimir Coste Mano de Obra"),
                                  QStringLiteral("-")};
    // The dialog's initial position counts from 0, one less than the enumerator. The information
    // page open in the view selects its matching cost printout: page 1 the labour and materials
    // one, page 2 the labour one, and others the first entry.
    const int inicial = paginaInfo == 1 ? CosteMOMat - 1 : paginaInfo == 2 ? CosteMO - 1 : 0;
    // Printing without measurement and the blind budget are offered only at level 5, the one where
    // single lines are shown.
    return Elegir_Listado(opciones, {SinMedicion, Ciego}, nivelVista == 5, inicial, casillas);
}

// Entry point of the print button. The technical conditions, the discount table and the
// broken-down budget have routines of their own; the six remaining kinds share
// Imprimir_Presupuesto and differ there by their tables.
void ImprimirCifras::PrintBtnClick()
{
    Casillas c;
    const int elegido = Elegir_Listado(m_datos.NivelVista, m_vista.TipusInfoTs->currentIndex(), c);
    switch (elegido) {
    case Ninguno:
        return;
    case Descompuesto:
        Imprimir_Descompuesto(c);
        return;
    case Pliego:
        Imprimir_Pliego();
        return;
    case TablaDescuentos:
        Imprimir_Tabla_Descuentos();
        return;
    // Listed one by one instead of under a default, so that the kinds served by the shared routine
    // are explicit.
    case Cliente:
    case SinMedicion:
    case Interno:
    case Ciego:
    case CosteMOMat:
    case CosteMO:
        break;
    }
    Imprimir_Presupuesto(elegido, c);
}

// ------------------------------------------------------------------------- column lists

bool ImprimirCifras::Columnas_Comunes(int tipo, int nivel, const Variante &v, const Proyecto &p,
                                      core::TRptFieldList &campos)
{
    // Above the lines level there is no single unit or measurement to show, so groups print their
    // amount, price per square metre and share. The division tests M2_CONSTR in the expression
    // too, since the report evaluates it row by row.
    static const Columna clienteGrupos[] = {
        {0, nullptr, QT_TR_NOOP("Total"), "T_COSTE_REG", "Sum(T_COSTE_REG)", kDosDecimales, 10},
        {0, nullptr, QT_TR_NOOP("Precio M2"), "IF(M2_CONSTR<>0,T_COSTE_REG / M2_CONSTR, 0)",
         "IF(M2_CONSTR<>0,Sum(T_COSTE_REG / M2_CONSTR), 0)", kDosDecimales, 10, Cuando::ConSuperficie},
        {0, nullptr, QT_TR_NOOP("%Rep."), "TpcM2", "Sum(TpcM2)", kDosDecimales, 10},
    };
    // Built at each call because the unit price heading comes from the variant, unlike the static
    // tables around it. Measurement and unit price have no footer: sums of unlike units or of
    // prices would mean nothing.
    const Columna clienteLineas[] = {
        {0, nullptr, QT_TR_NOOP("Medición"), "MEDICION", nullptr, kDosDecimales, 10},
        {0, nullptr, v.precioUd, "PrecioUdImpreso", nullptr, kCuatroDecimales, 10},
        {0, nullptr, QT_TR_NOOP("Total"), "T_COSTE_REG", "Sum(T_COSTE_REG)", kDosDecimales, 10},
    };
    // The two blank columns have the same width as the amount and keep it in the middle of the
    // value area.
    static const Columna sinMedicion[] = {
        {0, nullptr, "       ", nullptr, nullptr, nullptr, 10},
        {0, nullptr, QT_TR_NOOP("Total"), "T_COSTE_REG", "Sum(T_COSTE_REG)", kDosDecimales, 10},
        {0, nullptr, "       ", nullptr, nullptr, nullptr, 10},
    };
    // Prints the measurement and leaves price and total as headed, empty columns, so no amount of
    // the project reaches the paper.
    const Columna ciego[] = {
        {0, nullptr, QT_TR_NOOP("Medición"), "MEDICION", nullptr, kDosDecimales, 10},
        {0, nullptr, v.precioUd, nullptr, nullptr, nullptr, 10},
        {0, nullptr, QT_TR_NOOP("Total"), nullptr, nullptr, nullptr, 10},
    };
    // The %CR footer is worked out again from the sums and does not add up the percentages of the
    // rows: a value of 60 over a cost of 300 gives 20, however the rows divide it.
    static const Columna interno[] = {
        {0, nullptr, QT_TR_NOOP("Coste+Vbles"), "T_COSTE_OPE", "Sum(T_COSTE_OPE)", kDosDecimales, 11},
        {0, nullptr, QT_TR_NOOP("%CR"), "CRBfo", "IF(Sum(T_COSTE_OPE)<>0,Sum(T_Valor_REG) * 100 / Sum(T_COSTE_OPE), 0)",
         kDosDecimales, 5},
        {0, nullptr, QT_TR_NOOP("T.Valor"), "T_COSTE_REG", "Sum(T_COSTE_REG)", kDosDecimales, 9},
        // General expenses before profit, as the figures view shows them.
        {0, nullptr, QT_TR_NOOP("G.Grles."), "T_VALOR_GG", "Sum(T_VALOR_GG)", kDosDecimales, 9},
        {0, nullptr, QT_TR_NOOP("Bfo.Ind"), "T_VALOR_BFO", "Sum(T_VALOR_BFO)", kDosDecimales, 9},
        {0, nullptr, QT_TR_NOOP("Presup."), "T_PRESUPTO", "Sum(T_PRESUPTO)", kDosDecimales, 11},
        {0, nullptr, QT_TR_NOOP("M2"), "PreuM2", "Sum(PreuM2)", kDosDecimales, 6},
        {0, nullptr, QT_TR_NOOP("%R"), "TpcM2", "Sum(TpcM2)", kDosDecimales, 6},
    };
    std::span<const Columna> tabla;
    switch (tipo) {
    case Cliente:
        tabla = nivel == 5 ? std::span<const Columna>(clienteLineas) : std::span<const Columna>(clienteGrupos);
        break;
    case SinMedicion:
        tabla = sinMedicion;
        break;
    case Ciego:
        tabla = ciego;
        break;
    case Interno:
        tabla = interno;
        break;
    default:
        // Tells the caller that this kind has no shared columns; the field list has not been
        // touched and can be filled from another table.
        return false;
    }
    Anadir_Columnas(tabla, kContexto, p, campos);
    return true;
}

// Adds the closing figures from net value to tax-inclusive total. With a T_PRESUPTO of 1000 and a
// PC_IVA of 21 the tax row gives 210 and the total 1210. The net value row appears only if
// expenses or profit follow it, as otherwise it would have nothing to be told apart from. Price
// per square metre divides without a test of its own and relies on its ConSuperficie condition.
void ImprimirCifras::Totales_Comunes(int tipo, const Variante &v, const Proyecto &p, const Sumas &s,
                                     core::TRptFieldList &totales)
{
    using R = Total::Rotulo;
    // The blind budget prints the captions of the second column and no figures.
    const Total tabla[] = {
        {Cuando::ConBfoOGg, R::Constante, QT_TR_NOOP("T.Valor"), QT_TR_NOOP("T.Valor"), "Sum(T_COSTE_REG)",
         kDosDecimales, 10},
        {Cuando::ConGg, v.gg, QT_TR_NOOP("%Gtos.Grles."), QT_TR_NOOP("%Gtos. Grles."), "Sum(T_VALOR_GG)",
         kDosDecimales, 8},
        {Cuando::ConBfo, v.bfo, QT_TR_NOOP("%Bfo.Ind"), QT_TR_NOOP("%Bfo.Ind"), "Sum(T_VALOR_BFO)", kDosDecimales, 8},
        {Cuando::Siempre, R::Constante, QT_TR_NOOP("Total Importe"), QT_TR_NOOP("Total Importe"), "Sum(T_PRESUPTO)",
         kDosDecimales, 10},
        {Cuando::Siempre, R::Iva, QT_TR_NOOP("% IVA/IGIC"), QT_TR_NOOP("% IVA/IGIC"), "Sum(T_PRESUPTO) * PC_IVA / 100",
         kDosDecimales, 10},
        {Cuando::Siempre, R::Constante, QT_TR_NOOP("T.Presupuesto"), v.presupuestoCiego,
         "Sum(T_PRESUPTO) * (1 + PC_IVA / 100)", kDosDecimales, 10},
        {Cuando::ConSuperficie, R::Constante, QT_TR_NOOP("M2"), QT_TR_NOOP("M2"), "M2_CONSTR", kSuperficie, 8},
        {Cuando::ConSuperficie, R::Constante, QT_TR_NOOP("Precio/M2"), QT_TR_NOOP("Precio/M2"),
         "Sum(T_PRESUPTO) / M2_CONSTR", kDosDecimales, 8},
    };
    // Other kinds get no totals and the list stays as it was. The blind budget passes through the
    // same rows with the values switched off.
    if (tipo == Cliente || tipo == SinMedicion || tipo == Ciego)
        Anadir_Totales(tabla, kContexto, tipo == Ciego, p, s, totales);
}

namespace {

// The own kind's printouts: the project's shares quoted as the printed sums give them.
constexpr ImprimirCifras::Variante kPropio{QT_TRANSLATE_NOOP("kuvo::budgets::ImprimirCifras", "Precio/Ud"),
                                           QT_TRANSLATE_NOOP("kuvo::budgets::ImprimirCifras", "T.Presupuesto"),
                                           ImprimirCifras::Total::Rotulo::TasaGg,
                                           ImprimirCifras::Total::Rotulo::TasaBfo};

} // namespace

// Tries the shared columns first and goes on to the two cost listings when the kind is not among
// them. An unknown kind leaves the list empty.
void ImprimirCifras::Campos_Presupuesto(int tipo, int nivelVista, const Proyecto &p, core::TRptFieldList &campos)
{
    if (Columnas_Comunes(tipo, nivelVista, kPropio, p, campos))
        return;
    static const char *const kMO = QT_TR_NOOP("Coste M. Obra");
    static const char *const kMat = QT_TR_NOOP("Coste Materiales");
    static const char *const kVbles = QT_TR_NOOP("Total Coste + Variables");
    // As in the internal budget, the %CR footers come from the sums: a cost of 1000 that becomes
    // 1200 gives 100 * (1.2 - 1) = 20. They test for a zero cost before dividing.
    static const Columna costesMOMat[] = {
        {2, kMO, QT_TR_NOOP("M.Obra"), "CosteMO", "sum(CosteMO)", kDosDecimales, 10},
        {2, kMO, QT_TR_NOOP("%CR"), "CRMO", "if(sum(CosteMo)=0, 0, 100 * (sum(T_COSTE_MO) / sum(CosteMo) - 1))",
         kDosDecimales, 5},
        {2, kMO, QT_TR_NOOP("T.M.Obra"), "T_COSTE_MO", "sum(T_COSTE_MO)", kDosDecimales, 11},
        {5, kMat, QT_TR_NOOP("Mat."), "CosteMat", "sum(CosteMat)", kDosDecimales, 10},
        {5, kMat, QT_TR_NOOP("%CR"), "CRMAT", "if(sum(CosteMat)=0, 0, 100 * (sum(T_COSTE_MAT) / sum(CosteMat) - 1))",
         kDosDecimales, 5},
        {5, kMat, QT_TR_NOOP("T.Mat."), "T_COSTE_MAT", "sum(T_COSTE_MAT)", kDosDecimales, 10},
        {5, kVbles, QT_TR_NOOP("Coste"), "TotalCoste", "sum(TotalCoste)", kDosDecimales, 10},
        {5, kVbles, QT_TR_NOOP("%R"), "RepVbles", "sum(RepVbles)", kDosDecimales, 7},
        {5, kVbles, QT_TR_NOOP("P.P Var"), "PPVbles", "sum(PPVbles)", kDosDecimales, 10},
        {5, kVbles, QT_TR_NOOP("C.+Var"), "TotalCosteAmbVbles", "sum(TotalCosteAmbVbles)", kDosDecimales, 10},
    };
    static const char *const kRend = QT_TR_NOOP("Rend. Mano de Obra");
    static const char *const kCosteMO = QT_TR_NOOP("Coste Mano de Obra");
    // The first three columns multiply the yield per unit by the measurement, and the next three
    // multiply that by the hourly price as well: 0.5 per unit over 10 units is 5, and at 20 an
    // hour it costs 100. Footers add the products of the rows, since a product of sums would be a
    // different figure.
    static const Columna costeMO[] = {
        {5, kRend, QT_TR_NOOP("OP"), "REND_OP * MEDICION", "sum(REND_OP * MEDICION)", kDosDecimales, 9},
        {5, kRend, QT_TR_NOOP("AY"), "REND_AY * MEDICION", "sum(REND_AY * MEDICION)", kDosDecimales, 9},
        {5, kRend, QT_TR_NOOP("PE"), "REND_PE * MEDICION", "sum(REND_PE * MEDICION)", kDosDecimales, 9},
        {16, kCosteMO, QT_TR_NOOP("OP"), "REND_OP * PHORA_OP * MEDICION", "sum(REND_OP * PHORA_OP * MEDICION)",
         kDosDecimales, 10},
        {16, kCosteMO, QT_TR_NOOP("AY"), "REND_AY * PHORA_AY * MEDICION", "sum(REND_AY * PHORA_AY * MEDICION)",
         kDosDecimales, 10},
        {16, kCosteMO, QT_TR_NOOP("PE"), "REND_PE * PHORA_PE * MEDICION", "sum(REND_PE * PHORA_PE * MEDICION)",
         kDosDecimales, 10},
        {16, kCosteMO, QT_TR_NOOP("Total"), "CosteMO", "sum(CosteMO)", kDosDecimales, 11},
        {16, kCosteMO, QT_TR_NOOP("M2"), "CostMoM2", "sum(CostMoM2)", kDosDecimales, 8},
        {0, " ", QT_TR_NOOP("%R"), "RepMO", "sum(RepMO)", kDosDecimales, 7},
    };

    std::span<const Columna> tabla;
    switch (tipo) {
    case CosteMOMat:
        tabla = costesMOMat;
        break;
    case CosteMO:
        tabla = costeMO;
        break;
    default:
        return;
    }
    Anadir_Columnas(tabla, kContexto, p, campos);
}

// Supplies the own kind's captions, whose expenses and profit shares are taken from the sums in s
// and not from the project's rates.
void ImprimirCifras::Totales_Presupuesto(int tipo, const Proyecto &p, const Sumas &s, core::TRptFieldList &totales)
{
    Totales_Comunes(tipo, kPropio, p, s, totales);
}

void ImprimirCifras::Campos_Tabla_Descuentos(core::TRptFieldList &campos, int anchoDescuento)
{
    static const char *const kDtos = QT_TR_NOOP("Descuentos y Precios");
    static const char *const kComp = QT_TR_NOOP("Tabla de Compensaciones");
    // No column has a footer: each row is an alternative discount level for the same budget, so
    // adding them up has no meaning. The days column shows what is left after taking DiasComp off
    // the total.
    static const Columna tabla[] = {
        {9, kDtos, QT_TR_NOOP("%"), "TpcDto", nullptr, kDosDecimales, 0},
        {9, kDtos, QT_TR_NOOP("Descuento"), "Compensacion", nullptr, kDosDecimales, 10},
        {9, kDtos, QT_TR_NOOP("Presupuesto"), "CosteAmbVblesComp", nullptr, kDosDecimales, 11},
        {9, kDtos, QT_TR_NOOP("Precio/M2"), "PreuM2", nullptr, kDosDecimales, 10},
        {2, kComp, QT_TR_NOOP("%"), "dtoMo", nullptr, kDosDecimales, 6},
        {2, kComp, QT_TR_NOOP("Mano Obra"), "CosteMoComp", nullptr, kDosDecimales, 10},
        {2, kComp, QT_TR_NOOP("Días"), "TDias - DiasComp", nullptr, kDosDecimales, 6},
        {2, kComp, QT_TR_NOOP("%"), "dtoMat", nullptr, kDosDecimales, 6},
        {2, kComp, QT_TR_NOOP("Materiales"), "CosteMatComp", nullptr, kDosDecimales, 10},
        {2, kComp, QT_TR_NOOP("%"), "dtoVbles", nullptr, kDosDecimales, 6},
        {2, kComp, QT_TR_NOOP("Gtos.Vbles."), "VblesComp", nullptr, kDosDecimales, 10},
        {2, kComp, QT_TR_NOOP("Compensación"), "Compensacion", nullptr, kDosDecimales, 12},
    };
    // Remembers where this table starts, as the list may already hold fields. The first column is
    // declared with width 0 and gets the caller's width once it has been added. The empty project
    // is enough because no row here sets a condition.
    const qsizetype primera = campos.size();
    Anadir_Columnas(tabla, kContexto, Proyecto{}, campos);
    campos[primera].Ancho = anchoDescuento;
}

// ------------------------------------------------------------------------- what the view holds

ImprimirCifras::Proyecto ImprimirCifras::Proyecto_Actual()
{
    core::TDBKUVO &dm = *core::DBKUVO();
    const auto campo = [&dm](const char *nombre) {
        return core::Campo_Proyecto_Actual(dm, QLatin1String(nombre)).toDouble();
    };
    // The values are passed by position, so their order has to follow the members of Proyecto. A
    // field that cannot be converted to a number reads as 0.
    return Proyecto{campo("PC_BFO"), campo("PC_GG"), campo("PC_IVA"), campo("M2_CONSTR")};
}

ImprimirCifras::Sumas ImprimirCifras::sumas() const
{
    // Over the lines the report prints, as its summary sums them.
    Sumas s;
    db::QueryDataset &l = m_datos.RenProyBaseRptQu();
    // Needs the report's lines already open, so it has to come after Abrir_Informe. It moves the
    // dataset's cursor even though the method is const.
    for (l.first(); !l.eof(); l.next()) {
        s.costeReg += l.field("T_COSTE_REG").asDouble();
        s.valorGg += l.field("T_VALOR_GG").asDouble();
        s.valorBfo += l.field("T_VALOR_BFO").asDouble();
    }
    // Leaves the cursor on the first line again, since the report reads this same dataset next.
    l.first();
    return s;
}

const SeleccionEstructurada &ImprimirCifras::filtro() const
{
    return m_vista.Filtro();
}

bool ImprimirCifras::lineas() const
{
    return m_datos.NivelVista == 5;
}

// Depends on the level the view is at and not on a checkbox of the dialog.
bool ImprimirCifras::totalesCapituloEnLetras() const
{
    return m_vista.Nivel_Actual() == TPrestoForm::Operaciones;
}

// ------------------------------------------------------------------------- printouts

const ImprimirCifras::Forma *ImprimirCifras::Forma_De(std::span<const Forma> formas, int tipo)
{
    // Returns a pointer into the caller's table, or null for a kind that it does not contain, so
    // the table has to outlive the use of the result.
    for (const Forma &f : formas)
        if (f.tipo == tipo)
            return &f;
    return nullptr;
}

// Passes the layout and the user's choices to the report and returns whether the measurement lines
// have to be opened. It does not open data itself; the caller stores the result before doing so.
bool ImprimirCifras::Configurar_Informe(TDadesProyMedicioBaseRpt &rpt, const Forma &f, const char *contexto,
                                        const Casillas &c, int nivel, bool totalesCapituloEnLetras)
{
    const bool enLineas = nivel == 5;
    rpt.Lbl_Titulo(rotulo(f.titulo, contexto));
    rpt.Establecer_Columnas(f.fijaIzq, f.fijaAncho, f.valoresIzq, f.valoresAncho);
    if (!f.interno) {
        rpt.Mostrar_Pie_Medicion(c.MedicionDescompuesta);
    } else {
        // Internal printouts ignore the measurement checkbox here: at the lines level the footer
        // is shown in any case, with the sum of MEDICION in place of the default expression.
        rpt.Mostrar_Pie_Medicion(enLineas);
        rpt.Expresion_Pie_Medicion(ExpressionText::code(QStringLiteral("FORMATNUMERIC('#,##0.00',Sum(MEDICION))")),
                                   tr("Medición: "));
    }
    // Title and headings are one point larger than the body, so a form states a single size: 9
    // gives 10 for both.
    rpt.Establecer_Fuente_Titulo(f.fuente + 1);
    rpt.Establecer_Fuente_Detalle(f.fuente);
    rpt.Establecer_Fuente_Totales(f.fuente);
    rpt.Establecer_Fuente_Cabeceras(f.fuente + 1);
    rpt.Establecer_Fuente_Pies(f.fuente);
    rpt.Establecer_Interno(f.interno);
    rpt.Mostrar_Totales(!f.interno);
    rpt.Ocultar_Datos_Propiedad(f.ciego);
    rpt.Establecer_Sin_Medicion(f.sinMedicion);
    rpt.ModoNumeracion = core::Campo_Proyecto_Actual(*core::DBKUVO(), QStringLiteral("ModoNumeraPartida")).toInt();
    rpt.Mostrar_Mediciones(c.MedicionDescompuesta);
    // This option and chapters per page have their boxes disabled above the lines level, so they
    // are passed on only where the user could set them.
    if (enLineas)
        rpt.Desactivar_Totales(c.DesactivarTotales);
    rpt.Texto_Abreviado(c.TextoAbreviado);
    rpt.Establecer_Nivel(nivel);
    if (enLineas)
        rpt.Capitulos_Por_Pagina(c.CapitulosPorPagina);
    rpt.Totales_Con_Letras(c.TotalesConLetras);
    rpt.Imprimir_Ley_LOPD(c.LeyLOPD);
    rpt.Totales_Capitulo_Con_Letras(totalesCapituloEnLetras);
    // The blind budget, or no company decoration, signs with the captions instead of the names.
    rpt.Firmas(!(f.ciego || core::SinLogos));
    // The internal printouts' measurement footer needs the measurement lines at the lines level.
    return f.interno && enLineas ? true : c.MedicionDescompuesta;
}

void ImprimirCifras::Imprimir_Presupuesto(int tipo, const Casillas &c)
{
    // The numbers are left edge and width of the fixed part, left edge and width of the values,
    // and font size; the flags are internal, blind and without measurement. In each row the values
    // end at the same right edge: 470 + 260, 337 + 393, 297 + 433 and 317 + 413 are all 730.
    // Widening one part means taking the space from the other.
    static const Forma formas[] = {
        {Cliente, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9},
        {SinMedicion, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, false, true},
        {Ciego, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, true},
        {Interno, QT_TR_NOOP("Presupuesto Interno"), 17, 320, 337, 393, 7, true},
        {CosteMOMat, QT_TR_NOOP("Costes M.Obra/Mat."), 17, 280, 297, 433, 6, true},
        {CosteMO, QT_TR_NOOP("Costes Mano de Obra"), 17, 300, 317, 413, 7, true},
    };
    // A kind without a form returns before anything has been opened or changed.
    const Forma *forma = Forma_De(formas, tipo);
    if (!forma)
        return;

    const Proyecto p = Proyecto_Actual();
    auto rpt = std::make_unique<TDadesProyMedicioBaseRpt>();
    // Runs on each way out from here, exceptions included, so the lines do not stay open and the
    // flag does not carry over to the next printout. Being declared after the report, it runs
    // before the report is destroyed.
    const auto cerrar = qScopeGuard([this] {
        m_datos.RenProyBaseRptQu().close();
        m_datos.AbrirMediciones = false;
    });
    // Has to be set before the data is opened below, so that the opening can take the measurement
    // lines into account.
    m_datos.AbrirMediciones =
        Configurar_Informe(*rpt, *forma, kContexto, c, m_datos.NivelVista, totalesCapituloEnLetras());

    // The lines first: the profit and expenses captions quote their sums.
    m_datos.Abrir_Informe(filtro());
    core::TRptFieldList campos, totales;
    Campos_Presupuesto(tipo, m_datos.NivelVista, p, campos);
    // Calls sumas() on the lines just opened, with the same filter as the report, so the
    // percentages in the captions agree with the amounts printed beside them.
    Totales_Presupuesto(tipo, p, sumas(), totales);
    Cargar_Columnas(*rpt, campos, totales);
    // Budget lines drive the report and measurements go in as its subdetail. Both belong to the
    // data module, and the lines are closed by the guard once Preview has returned.
    rpt->setDataset(&m_datos.RenProyBaseRptQu());
    rpt->setSubDetalle(&m_datos.RenProyMediRptQu());
    rpt->Preview();
}

void ImprimirCifras::Imprimir_Descompuesto(const Casillas &c)
{
    // Hands the choices over by name to a separate printout, which works on the same data module
    // and filter.
    Imprimir_Presupuesto_Descompuesto(m_datos, filtro(),
                                      {.medicionDescompuesta = c.MedicionDescompuesta,
                                       .textoAbreviado = c.TextoAbreviado,
                                       .capitulosPorPagina = c.CapitulosPorPagina,
                                       .totalesConLetras = c.TotalesConLetras,
                                       .totalesCapituloConLetras = totalesCapituloEnLetras()});
}

// Fills in the hours and leaves the cost figures at their defaults for the caller to complete.
// Being given the filter as an argument, it does not depend on a view.
ImprimirCifras::BasesDescuentos ImprimirCifras::Horas_Descuentos(const SeleccionEstructurada &filtro)
{
    core::TDBKUVO &dm = *core::DBKUVO();
    BasesDescuentos b;
    // Adds up hours per unit times measurement: 0.5 over 100 units and 2 over 25 give 100 hours.
    // The filter's condition is appended straight after the WHERE clause, so nothing may be placed
    // between the two.
    db::SqlStatement horas(QStringLiteral("SELECT SUM(REN_PROY.RendReqTML * REN_PROY.MEDICION) AS HoresTeorTML FROM "
                                          "REN_PROY WHERE REN_PROY.IDPROYECT = :idProyect"));
    horas.append(filtro.Condicion(dm.dbKuvoConst2()));
    horas.bind(QStringLiteral("idProyect"), core::Campo_Proyecto_Actual(dm, QStringLiteral("idProyect")));
    b.horasTeoricas = dm.Real_SQL(horas);
    b.horasDia = core::Campo_Proyecto_Actual(dm, QStringLiteral("HoresConvDia")).toDouble();
    return b;
}

ImprimirCifras::BasesDescuentos ImprimirCifras::Bases_Descuentos() const
{
    BasesDescuentos b = Horas_Descuentos(filtro());
    // The figures the view's footers show, as shown (two decimals).
    ui::DataGrid &grid = *m_vista.PresuptoGd;
    // Finds a footer by the exact name of its column and rounds it to two decimals. A column
    // without a footer, or a footer without a value, gives 0, so renaming a column in the grid
    // silently empties the matching base.
    const auto pie = [&grid](const char *columna) {
        for (int i = 0; i < grid.footerCount(); ++i)
            if (grid.footerColumn(i) == QLatin1String(columna))
                return core::RedondearValor(grid.footerValue(i).value_or(0.0), 100);
        return 0.0;
    };
    b.costeMo = pie("SumT_COSTE_MO");
    b.costeMat = pie("SumT_COSTE_MAT");
    b.vbles = pie("PPVbles");
    return b;
}

// Builds the discount table in the caller's report, or in a temporary one when none is given. The
// caller provides the routine that fills the dataset, so different sources can share the layout.
// With mostrar the table is previewed and the result is null; otherwise the generated document is
// returned.
std::shared_ptr<report::Document> ImprimirCifras::Tabla_Descuentos(db::MemDataset &tabla,
                                                                  const std::function<void()> &llenar,
                                                                  int anchoValores, int anchoDescuento, bool mostrar,
                                                                  TKuvoSimpleRpt *informe)
{
    std::unique_ptr<TKuvoSimpleRpt> propio;
    if (!informe)
        propio = std::make_unique<TKuvoSimpleRpt>();
    TKuvoSimpleRpt *rpt = informe ? informe : propio.get();
    // Closes the table on both exits. The returned document is generated first, while the table is
    // still open.
    const auto cerrar = qScopeGuard([&tabla] { tabla.close(); });
    rpt->Lbl_Titulo(tr("Tabla de Descuentos"));
    // The fixed part has width 0, so the values start at the left margin and take up the full
    // line.
    rpt->Establecer_Columnas(17, 0, 17, anchoValores);
    rpt->Establecer_Interno(true);
    rpt->Establecer_Totales(false);
    rpt->Establecer_Fuente_Titulo(8);
    rpt->Establecer_Fuente_Detalle(7);
    rpt->Establecer_Fuente_Totales(7);
    // The rows have to exist before the table is given to the report.
    llenar();
    rpt->setDataset(&tabla);
    core::TRptFieldList campos;
    Campos_Tabla_Descuentos(campos, anchoDescuento);
    Cargar_Columnas(*rpt, campos, {});
    rpt->Firmas(!core::SinLogos);
    if (!mostrar)
        return rpt->Generar();
    rpt->Preview();
    return nullptr;
}

// Adds the unrounded values and rounds once at the end: three rows of 0.333 give 0.999 and so
// 1.00, whereas rounding each row first would give 0.99. Rows are read by index, with no first or
// next calls, and an empty dataset gives 0.
double ImprimirCifras::Pie_Columna(db::Dataset &d, const char *campo)
{
    const int columna = d.fieldIndex(QLatin1String(campo));
    double suma = 0.0;
    for (int fila = 0; fila < d.rowCount(); ++fila)
        suma += core::VarianteAReal(d.valueAt(fila, columna));
    return core::RedondearValor(suma, 100);
}

std::shared_ptr<report::Document> ImprimirCifras::tablaDescuentos(const BasesDescuentos &b, bool mostrar)
{
    // The bases are captured by reference, which is enough because the filling routine runs before
    // this call returns. The last two numbers are the width of the value area and of the first
    // percentage column.
    return Tabla_Descuentos(
        m_datos.ContradicTb(),
        [&] { m_datos.Generar_Tabla_Descuentos(0, 40, 1.0, b.costeMo, b.costeMat, b.vbles, b.dias()); }, 719, 4,
        mostrar);
}

// Gives the document for bases chosen by the caller, without opening a preview or reading the
// grid.
std::shared_ptr<report::Document> ImprimirCifras::Documento_Tabla_Descuentos(const BasesDescuentos &b)
{
    return tablaDescuentos(b, false);
}

// Takes the bases from the footers on screen, so the table starts from the same figures the user
// is looking at. The null result of the preview is dropped.
void ImprimirCifras::Imprimir_Tabla_Descuentos()
{
    tablaDescuentos(Bases_Descuentos(), true);
}

void ImprimirCifras::Imprimir_Pliego()
{
    // The filter is applied by the marking step alone; the print call receives no filter, so the
    // marking has to come first.
    m_datos.Marcar_Pliego_Condiciones(filtro());
    m_datos.Imprimir_Pliego_Condiciones();
}

} // namespace kuvo::budgets
