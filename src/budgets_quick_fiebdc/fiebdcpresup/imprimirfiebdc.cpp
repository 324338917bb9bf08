/*
 * Chooses and prints the listings of a FIEBDC budget from the figures data of its view.
 * PrintBtnClick asks for a listing and its check boxes, then sends the choice down one of three
 * paths: budget, decomposed budget or discount table. Each path has one private builder taking a
 * `mostrar` flag, so the Imprimir_ methods preview and the Documento_ methods return the generated
 * document through the same code. The builders share the queries of the one data module, and the
 * budget and decomposed builders close the ones they use on leaving. Most of the layout and
 * running is delegated to ImprimirCifras and the quick budget's printing.
 */
#include "budgets_quick_fiebdc/fiebdcpresup/imprimirfiebdc.h"

#include "budgets/informes/tdadesproymedmatrpt.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "budgets_quick_fiebdc/informes/tdadesfiebdcproymedmatrpt.h"
#include "budgets_quick_fiebdc/informes/tdadesproymediciobasefiebdcrpt.h"
#include "budgets_quick_fiebdc/informes/tfiebdcsimplerpt.h"
#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"

#include <QScopeGuard>

namespace kuvo::budgets_quick_fiebdc {

using budgets::ImprimirCifras;
using Columna = ImprimirCifras::Columna;
using Cuando = ImprimirCifras::Cuando;

namespace {

// Translation context handed over with the texts marked by QT_TR_NOOP. It must stay equal to the
// qualified class name, since those texts are extracted under that name and a different string
// would leave them untranslated.
const char *const kContexto = "kuvo::budgets_quick_fiebdc::ImprimirPresupFIEBDC";
const char *const kDosDecimales = "#,##0.00";

} // namespace

// Keeps a reference to the data module, so `datos` has to outlive this object. The page number
// only serves to preselect an entry in the chooser.
ImprimirPresupFIEBDC::ImprimirPresupFIEBDC(TPresupFIEBDCPresupDm &datos, QWidget *vista, int paginaInfo)
    : m_datos(datos), m_vista(vista), m_pagina(paginaInfo)
{
}

// ------------------------------------------------------------------------- chooser

int ImprimirPresupFIEBDC::Elegir_Tipo_Listado(int nivel, int paginaInfo, Casillas &casillas)
{
    // The order matters: an entry's position, counted from one, has to agree with the value of its
    // listing type, as the `Costes - 1` below relies on. A new entry in the middle shifts all
    // those after it.
    const QStringList opciones = {tr("Imprimir Presupuesto Cliente"),
                                  tr("Imprimir Presupuesto Cliente sin Medición"),
                                  tr("Imprimir Presupuesto Interno"),
                                  tr("Imprimir Presupuesto Ciego"),
                                  tr("Imprimir Presupuesto Descompuesto"),
                                  tr("Imprimir Tabla de Descuentos"),
                                  tr("Imprimir Coste M.Obra, Maq. y Materiales"),
                                  QStringLiteral("-")};
    // Opened from page 1 of the view, the chooser starts on the costs listing; from any other
    // page, on the first entry.
    const int inicial = paginaInfo == 1 ? Costes - 1 : 0;
    return ImprimirCifras::Elegir_Listado(opciones, {SinMedicion, Ciego}, nivel == 5, inicial, casillas, true);
}

void ImprimirPresupFIEBDC::PrintBtnClick()
{
    // Filled in by the chooser through its reference parameter, so it is only meaningful once a
    // listing has been chosen.
    Casillas c;
    const int elegido = Elegir_Tipo_Listado(m_datos.Nivel_Actual, m_pagina, c);
    if (elegido == Ninguno)
        return;
    // The discount table takes no check boxes; the other two paths receive them.
    if (elegido == Descompuesto)
        Imprimir_Descompuesto(c);
    else if (elegido == TablaDescuentos)
        Imprimir_Tabla_Descuentos();
    else
        Imprimir_Presupuesto(elegido, c);
}

// ------------------------------------------------------------------------- column lists

void ImprimirPresupFIEBDC::Campos_Presupuesto(int tipo, int nivel, const Proyecto &p, core::TRptFieldList &campos)
{
    static const char *const kMO = QT_TR_NOOP("Coste M. Obra");
    static const char *const kMaq = QT_TR_NOOP("Coste Maquinaria");
    static const char *const kMat = QT_TR_NOOP("Coste Materiales");
    // One blank only: the band is a single narrow column.
    static const char *const kTotal = QT_TR_NOOP("Total Coste");
    // The aggregate of a %CR column is worked out from the summed costs, because percentages of
    // single lines can't be added or averaged. Lines of 100 raised to 110 and 300 raised to 390
    // give 100 * (500 / 400 - 1) = 25, not 40 or 20. The test for a zero sum avoids a division by
    // zero and gives 0.
    static const Columna costes[] = {
        {2, kMO, QT_TR_NOOP("M.Obra"), "CosteMO", "sum(CosteMO)", kDosDecimales, 10},
        {2, kMO, QT_TR_NOOP("%CR"), "CRMO", "if(sum(CosteMo)=0, 0, 100 * (sum(T_COSTE_MO) / sum(CosteMo) - 1))",
         kDosDecimales, 5},
        {2, kMO, QT_TR_NOOP("T.M.Obra"), "T_COSTE_MO", "sum(T_COSTE_MO)", kDosDecimales, 11},
        {5, kMaq, QT_TR_NOOP("Maq."), "CosteMaq", "sum(CosteMaq)", kDosDecimales, 10},
        {5, kMaq, QT_TR_NOOP("%CR"), "CRMAQ", "if(sum(CosteMaq)=0, 0, 100 * (sum(T_COSTE_MAQ) / sum(CosteMaq) - 1))",
         kDosDecimales, 5},
        {5, kMaq, QT_TR_NOOP("T.Maq."), "T_COSTE_MAQ", "sum(T_COSTE_MAQ)", kDosDecimales, 10},
        {5, kMat, QT_TR_NOOP("Mat."), "CosteMat", "sum(CosteMat)", kDosDecimales, 10},
        {5, kMat, QT_TR_NOOP("%CR"), "CRMAT", "if(sum(CosteMat)=0, 0, 100 * (sum(T_COSTE_MAT) / sum(CosteMat) - 1))",
         kDosDecimales, 5},
        {5, kMat, QT_TR_NOOP("T.Mat."), "T_COSTE_MAT", "sum(T_COSTE_MAT)", kDosDecimales, 10},
        {1, kTotal, QT_TR_NOOP("C.+Vbles"), "TotalCosteAmbVbles", "sum(TotalCosteAmbVbles)", kDosDecimales, 10},
    };

    // The customer, blind and internal columns are the quick budget's; the figures data name
    // their fields alike.
    static_assert(int(ImprimirPresupRapido::Cliente) == Cliente && int(ImprimirPresupRapido::SinMedicion) == SinMedicion &&
                  int(ImprimirPresupRapido::Interno) == Interno && int(ImprimirPresupRapido::Ciego) == Ciego);
    // The type goes on as a plain number, which is why the assertion above ties the values of both
    // enumerations together.
    if (tipo != Costes) {
        ImprimirPresupRapido::Campos_Presupuesto(tipo, nivel, p, campos);
        return;
    }
    const std::span<const Columna> tabla = costes;
    ImprimirCifras::Anadir_Columnas(tabla, kContexto, p, campos);
}

void ImprimirPresupFIEBDC::Totales_Presupuesto(int tipo, const Proyecto &p, core::TRptFieldList &totales)
{
    // The quick budget's, with the general-expenses and profit shares the listing's own.
    ImprimirPresupRapido::Totales_Presupuesto(tipo, p, totales, true);
}

// ------------------------------------------------------------------------- printouts

std::shared_ptr<report::Document> ImprimirPresupFIEBDC::presupuesto(int tipo, const Casillas &c, bool mostrar)
{
    using Forma = ImprimirCifras::Forma;
    // One row for each type that this path prints. The decomposed budget and the discount table
    // have none, as they are built elsewhere.
    static const Forma formas[] = {
        {Cliente, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9},
        {SinMedicion, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, false, true},
        {Ciego, QT_TR_NOOP("Presupuesto"), 17, 445, 470, 260, 9, false, true},
        {Interno, QT_TR_NOOP("Presupuesto Interno"), 17, 320, 337, 393, 7, true},
        {Costes, QT_TR_NOOP("Costes M.Obra/Maq./Mat."), 17, 280, 297, 433, 6, true},
    };
    // A type without a row ends here with a null document, before any query is touched.
    const Forma *forma = ImprimirCifras::Forma_De(formas, tipo);
    if (!forma)
        return nullptr;

    TDadesProyMedicioBaseFIEBDCRpt rpt;
    // Runs on every way out, exceptions included. Being declared after the report, it closes the
    // queries before the report is destroyed.
    const auto cerrar = qScopeGuard([this] {
        m_datos.RenProyMediRptQu().close();
        m_datos.RenProyBaseRptQu().close();
    });
    // The preview keeps its own pages: the view goes on while it is open.
    return ImprimirCifras::Presupuesto_Cifras(
        m_datos, rpt, *forma, kContexto, c,
        [&c](TDadesProyMedicioBaseFIEBDCRpt &r) { r.Mostrar_Codigo_FIEBDC(c.CodigosAsociados); },
        [tipo](int nivel, const Proyecto &p, core::TRptFieldList &campos, core::TRptFieldList &totales) {
            Campos_Presupuesto(tipo, nivel, p, campos);
            Totales_Presupuesto(tipo, p, totales);
        },
        mostrar, false);
}

void ImprimirPresupFIEBDC::Imprimir_Presupuesto(int tipo, const Casillas &c)
{
    presupuesto(tipo, c, true);
}

// Gives the document without a preview; null when the type has no row among the budget's shapes.
std::shared_ptr<report::Document> ImprimirPresupFIEBDC::Documento_Presupuesto(int tipo, const Casillas &c)
{
    return presupuesto(tipo, c, false);
}

// Builds the decomposed budget by hand instead of through Presupuesto_Cifras, since it feeds three
// nested datasets: base rows, their measurements and the materials of each. With `mostrar` it
// previews and returns null.
std::shared_ptr<report::Document> ImprimirPresupFIEBDC::descompuesto(const Casillas &c, bool mostrar)
{
    const Proyecto p = ImprimirCifras::Proyecto_Actual();
    auto rpt = std::make_unique<TDadesFIEBDCProyMedMatRpt>();
    const auto cerrar = qScopeGuard([this] {
        m_datos.RenProyMatRptQu().close();
        m_datos.RenProyMediRptQu().close();
        m_datos.RenProyBaseRptQu().close();
    });
    const int modo = core::Campo_Proyecto_Actual(*core::DBKUVO(), QStringLiteral("ModoNumeraPartida")).toInt();
    // Always line by line, whatever level the view shows.
    budgets::Preparar_Presupuesto_Descompuesto(*rpt, modo,
                                               {.medicionDescompuesta = c.MedicionDescompuesta,
                                                .textoAbreviado = c.TextoAbreviado,
                                                .capitulosPorPagina = c.CapitulosPorPagina,
                                                .totalesConLetras = c.TotalesConLetras,
                                                .totalesCapituloConLetras = m_datos.Nivel_Actual == 5},
                                               m_datos.Nivel_Actual == 5);
    rpt->Mostrar_Codigo_FIEBDC(c.CodigosAsociados);
    // Set before Abrir_Informe so that the opening already finds it on.
    m_datos.Abrir_Mediciones = true;
    // The column list is left empty; only the totals are loaded, from the project's percentages
    // and its m2 value.
    ImprimirCifras::Cargar_Columnas(*rpt, {},
                                    budgets::Totales_Presupuesto_Descompuesto(p.pcGg, p.pcBfo, p.pcIva, p.m2));
    m_datos.Abrir_Informe();
    // Opened here, apart from Abrir_Informe, yet closed with the other two by the guard above.
    m_datos.RenProyMatRptQu().open();
    rpt->setDataset(&m_datos.RenProyBaseRptQu());
    rpt->setSubDetalle(&m_datos.RenProyMediRptQu());
    rpt->setDescompuesto(&m_datos.RenProyMatRptQu());
    rpt->Firmas(!core::SinLogos);
    // The document is generated before the guard closes the queries, because the return value is
    // evaluated before the locals are destroyed.
    if (!mostrar)
        return rpt->Generar();
    rpt->PreviewSinEsperar();
    return nullptr;
}

void ImprimirPresupFIEBDC::Imprimir_Descompuesto(const Casillas &c)
{
    descompuesto(c, true);
}

std::shared_ptr<report::Document> ImprimirPresupFIEBDC::Documento_Descompuesto(const Casillas &c)
{
    return descompuesto(c, false);
}

// Starts from the hours for the current filter and adds the amounts read from the column footers
// of the figures.
ImprimirPresupFIEBDC::BasesDescuentos ImprimirPresupFIEBDC::Bases_Descuentos()
{
    BasesDescuentos b = ImprimirCifras::Horas_Descuentos(m_datos.Filtro_Actual);
    // As the quick budget's, the table starts from the view's "Total Valor": materials take the
    // machinery and the auxiliary means, the variable part is what the regulated value adds.
    ImprimirCifras::Leer_Cifras(m_datos, [&b](db::Dataset &d) {
        const auto pie = [&d](const char *copia) { return ImprimirCifras::Pie_Columna(d, copia); };
        b.costeMo = pie("clcSUMOFT_COSTE_MO");
        b.costeMat = pie("clcSUMOFT_COSTE_MAT") + pie("clcSUMOFT_COSTE_MAQ") + pie("clcSUMOFT_COSTE_MEDAUX");
        // Comes last because it measures against the two costs just set: with labour 400 and
        // materials 300 + 150 + 50 = 500, a regulated value of 1000 leaves 100 as the variable
        // part.
        b.Variables_Hasta(pie("clcSUMOFT_COSTE_REG"));
    });
    return b;
}

// The bases come in as a parameter, so the table can be built from given amounts without reading
// the view's figures. The rows are produced by the callback, which Tabla_Descuentos receives
// together with the table to print.
std::shared_ptr<report::Document> ImprimirPresupFIEBDC::tablaDescuentos(const BasesDescuentos &b, bool mostrar)
{
    TFIEBDCSimpleRpt rpt;
    return ImprimirCifras::Tabla_Descuentos(
        m_datos.ContradicTb(),
        [&] { m_datos.Generar_Tabla_Descuentos(0, 40, 1.0, b.costeMo, b.costeMat, b.vbles, b.dias()); }, 719, 4,
        mostrar, &rpt);
}

void ImprimirPresupFIEBDC::Imprimir_Tabla_Descuentos()
{
    // The bases are read again at each printing, so the table follows the figures and filter of
    // that moment.
    tablaDescuentos(Bases_Descuentos(), true);
}

std::shared_ptr<report::Document> ImprimirPresupFIEBDC::Documento_Tabla_Descuentos(const BasesDescuentos &b)
{
    return tablaDescuentos(b, false);
}

} // namespace kuvo::budgets_quick_fiebdc
