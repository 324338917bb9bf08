#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"

#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"

#include <QScopeGuard>


namespace kuvo::budgets_quick_fiebdc {

using budgets::ImprimirCifras;
using Columna = ImprimirCifras::Columna;
using Cuando = ImprimirCifras::Cuando;
using Total = ImprimirCifras::Total;

namespace {

const char *const kContexto = "kuvo::budgets_quick_fiebdc::ImprimirPresupRapido";
const char *const kDosDecimales = "#,##0.00";

// The quick kinds caption the unit price and the blind budget's taxed total their own way and
// quote the project's shares, or (the FIEBDC kind) the shares the listing works out.
constexpr ImprimirCifras::Variante kRapido{QT_TRANSLATE_NOOP("kuvo::budgets::ImprimirCifras", "Precio/Ud."),
                                           QT_TRANSLATE_NOOP("kuvo::budgets::ImprimirCifras", "T. Presupuesto"),
                                           Total::Rotulo::PcGg, Total::Rotulo::PcBfo};
constexpr ImprimirCifras::Variante kListado{kRapido.precioUd, kRapido.presupuestoCiego, Total::Rotulo::SumaGg,
                                            Total::Rotulo::SumaBfo};

} // namespace

ImprimirPresupRapido::ImprimirPresupRapido(TVistaPresupRapidDm &datos, QWidget *vista, int paginaInfo)
    : m_datos(datos), m_vista(vista), m_pagina(paginaInfo)
{
}

// ------------------------------------------------------------------------- chooser

int ImprimirPresupRapido::Elegir_Tipo_Listado(int nivel, int paginaInfo, Casillas &casillas)
{
    const QStringList opciones = {tr("Imprimir Presupuesto Cliente"),
                                  tr("Imprimir Presupuesto Cliente sin Medición"),
                                  tr("Imprimir Presupuesto Interno"),
                                  tr("Imprimir Presupuesto Ciego"),
                                  tr("Imprimir Tabla de Descuentos"),
                                  tr("Imprimir Coste M.Obra / Mat."),
                                  tr("Imprimir Coste Mano de Obra"),
                                  QStringLiteral("-")};
    const int inicial = paginaInfo == 1 ? CosteMOMat - 1 : paginaInfo == 2 ? CosteMO - 1 : 0;
    return ImprimirCifras::Elegir_Listado(opciones, {SinMedicion, Ciego}, nivel == 5, inicial, casillas);
}

void ImprimirPresupRapido::PrintBtnClick()
{
    Casillas c;
    const int elegido = Elegir_Tipo_Listado(m_datos.Nivel_Actual, m_pagina, c);
    if (elegido == Ninguno)
        return;
    if (elegido == TablaDescuentos)
        Imprimir_Tabla_Descuentos();
    else
        Imprimir_Presupuesto(elegido, c);
}

// ------------------------------------------------------------------------- column lists

void ImprimirPresupRapido::Campos_Presupuesto(int tipo, int nivel, const Proyecto &p, core::TRptFieldList &campos)
{
    if (ImprimirCifras::Columnas_Comunes(tipo, nivel, kRapido, p, campos))
        return;
    // The three percentages are each share of the regulated cost.
    static const Columna costesMOMat[] = {
        {0, nullptr, QT_TR_NOOP("Presup."), "T_COSTE_REG", "sum(T_COSTE_REG)", kDosDecimales, 11},
        {0, nullptr, "%", "CoefMoEstimat * 100",
         "IF(sum(T_COSTE_REG)<>0, sum(CostMO) * 100/ sum(T_COSTE_REG), 0)", kDosDecimales, 5},
        {0, nullptr, QT_TR_NOOP("T.M.Obra"), "CostMO", "sum(CostMO)", kDosDecimales, 11},
        {0, nullptr, "%", "CoefMatEstimat * 100",
         "IF(sum(T_COSTE_REG)<>0, sum(CostMat) * 100/ sum(T_COSTE_REG), 0)", kDosDecimales, 5},
        {0, nullptr, QT_TR_NOOP("T.Material"), "CostMat", "sum(CostMat)", kDosDecimales, 11},
        {0, nullptr, "%", "(1 - CoefMoEstimat - CoefMatEstimat) * 100",
         "IF(sum(T_COSTE_REG)<>0,sum(CostGastosGeneral) * 100/ sum(T_COSTE_REG), 0)", kDosDecimales, 5},
        {0, nullptr, QT_TR_NOOP("T.Gtos.Gral."), "CostGastosGeneral", "sum(CostGastosGeneral)", kDosDecimales, 11},
    };
    static const char *const kCosteMO = QT_TR_NOOP("Coste Mano de Obra");
    static const char *const kHoras = QT_TR_NOOP("Horas Estimadas");
    static const Columna costeMO[] = {
        {3, kCosteMO, QT_TR_NOOP("OP"), "CostOP", "sum(CostOP)", kDosDecimales, 10},
        {3, kCosteMO, QT_TR_NOOP("AY"), "CostAY", "sum(CostAY)", kDosDecimales, 10},
        {3, kCosteMO, QT_TR_NOOP("PE"), "CostPE", "sum(CostPE)", kDosDecimales, 10},
        {3, kCosteMO, QT_TR_NOOP("Total"), "CostMO", "sum(CostMO)", kDosDecimales, 10},
        {3, kCosteMO, QT_TR_NOOP("M2"), "CostMoM2", "sum(CostMoM2)", kDosDecimales, 8},
        {2, kHoras, QT_TR_NOOP("OP"), "REND_OP * MEDICION", "sum(REND_OP * MEDICION)", kDosDecimales, 8},
        {2, kHoras, QT_TR_NOOP("AY"), "REND_AY * MEDICION", "sum(REND_AY * MEDICION)", kDosDecimales, 8},
        {2, kHoras, QT_TR_NOOP("PE"), "REND_PE * MEDICION", "sum(REND_PE * MEDICION)", kDosDecimales, 8},
        {2, kHoras, QT_TR_NOOP("%R"), "RepMO", "sum(RepMO)", kDosDecimales, 6},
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
    ImprimirCifras::Anadir_Columnas(tabla, kContexto, p, campos);
}

void ImprimirPresupRapido::Totales_Presupuesto(int tipo, const Proyecto &p, core::TRptFieldList &totales,
                                               bool tasasDelListado)
{
    ImprimirCifras::Totales_Comunes(tipo, tasasDelListado ? kListado : kRapido, p, {}, totales);
}

// ------------------------------------------------------------------------- printouts

std::shared_ptr<report::Document> ImprimirPresupRapido::presupuesto(int tipo, const Casillas &c, bool mostrar)
{
    using Forma = ImprimirCifras::Forma;
    static const Forma formas[] = {
        {Cliente, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9},
        {SinMedicion, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, false, true},
        {Ciego, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, true},
        {Interno, QT_TR_NOOP("Presupuesto Interno"), 17, 320, 337, 393, 7, true},
        {CosteMOMat, QT_TR_NOOP("Costes M.Obra/Mat."), 17, 320, 337, 393, 7, true},
        {CosteMO, QT_TR_NOOP("Costes Mano de Obra"), 17, 300, 317, 413, 7, true},
    };
    const Forma *forma = ImprimirCifras::Forma_De(formas, tipo);
    if (!forma)
        return nullptr;

    budgets::TDadesProyMedicioBaseRpt rpt;
    const auto cerrar = qScopeGuard([this] { m_datos.RenProyBaseRptQu().close(); });
    return ImprimirCifras::Presupuesto_Cifras(
        m_datos, rpt, *forma, kContexto, c, [](budgets::TDadesProyMedicioBaseRpt &) {},
        [tipo](int nivel, const Proyecto &p, core::TRptFieldList &campos, core::TRptFieldList &totales) {
            Campos_Presupuesto(tipo, nivel, p, campos);
            Totales_Presupuesto(tipo, p, totales);
        },
        mostrar, true);
}

void ImprimirPresupRapido::Imprimir_Presupuesto(int tipo, const Casillas &c)
{
    presupuesto(tipo, c, true);
}

std::shared_ptr<report::Document> ImprimirPresupRapido::Documento_Presupuesto(int tipo, const Casillas &c)
{
    return presupuesto(tipo, c, false);
}

ImprimirPresupRapido::BasesDescuentos ImprimirPresupRapido::Bases_Descuentos()
{
    BasesDescuentos b = ImprimirCifras::Horas_Descuentos(m_datos.Filtro_Actual);
    // The footers of the costs page sum the level copies of the figures, at two decimals.
    ImprimirCifras::Leer_Cifras(m_datos, [&b](db::Dataset &d) {
        const auto pie = [&d](const char *copia) { return ImprimirCifras::Pie_Columna(d, copia); };
        b.costeMo = pie("clcCostMO");
        b.costeMat = pie("clcCostMAT");
        // The general costs are the rest of the view's "Total Valor": the parts, each shown at
        // two decimals, add up to it to the cent.
        b.Variables_Hasta(pie("clcSUMOFT_COSTE_REG"));
    });
    return b;
}

std::shared_ptr<report::Document> ImprimirPresupRapido::tablaDescuentos(const BasesDescuentos &b, bool mostrar)
{
    return ImprimirCifras::Tabla_Descuentos(
        m_datos.ContradicTb(),
        [&] { m_datos.Generar_Tabla_Descuentos(0, 40, 1.0, b.costeMo, b.costeMat, b.vbles, b.dias()); }, 705, 5,
        mostrar);
}

void ImprimirPresupRapido::Imprimir_Tabla_Descuentos()
{
    tablaDescuentos(Bases_Descuentos(), true);
}

std::shared_ptr<report::Document> ImprimirPresupRapido::Documento_Tabla_Descuentos(const BasesDescuentos &b)
{
    return tablaDescuentos(b, false);
}

} // namespace kuvo::budgets_quick_fiebdc
