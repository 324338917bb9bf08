#include "budgets_quick_fiebdc/informes/tptofiebdccostesrpt.h"

#include "budgets_quick_fiebdc/informes/tdadesproymediciobasefiebdcrpt.h"

#include <tuple>
#include <utility>

namespace kuvo::budgets_quick_fiebdc {

namespace {

const QString kMascara = QStringLiteral("#,##0.00");

} // namespace

TPtoFIEBDCCostesRpt::TPtoFIEBDCCostesRpt()
{
    // The page's own margins: the certificates' offsets do not move this listing.
    const report::Report limpio;
    m_informe.topMargin = limpio.topMargin;
    m_informe.bottomMargin = limpio.bottomMargin;
    // The payment and signatures print (when not internal) even with the totals block off,
    // under the signature captions.
    HijosSinTotales();
    Firmas(false);
    m_obraProp->element(QStringLiteral("PropiedadTituloLbl"))->text = tr("PROPIEDAD");
    m_obraProp->height = 125;
    m_totalesExt->height = 89;
    for (auto [nombre, left] : {std::pair{"FormaPagoLbl", 50}, std::pair{"DocPagoLbl", 50}, std::pair{"Lbl_PRES_FPAGO", 140},
                                std::pair{"Lbl_PRES_DOCPAGO", 140}, std::pair{"FirmaContratadaLbl", 155},
                                std::pair{"FirmaContratanteLbl", 505}})
        m_totalesExt->element(QLatin1String(nombre))->left = left;

    m_campoMaterial = QStringLiteral("CODIGOFIEBDC");
    report::Band &mat = m_material->footer();
    report::Element &codigo = mat.addField(nullptr, QStringLiteral("CODIGOFIEBDC"), 0, 3, 50, 14, QStringLiteral("MatCodigoTxt"));
    codigo.font = QFont(QStringLiteral("Liberation Sans Narrow"), 7);
    codigo.alignment = Qt::AlignLeft | Qt::AlignTop;
    m_lineaTitulo->top = 22;
    m_lineaProyecto->top = 3;
    nivelAplicado();
}

TPtoFIEBDCCostesRpt::~TPtoFIEBDCCostesRpt() = default;

core::TRptFieldList TPtoFIEBDCCostesRpt::Columnas_Costes()
{
    using report::ExpressionText;
    core::TRptFieldList lista;
    for (auto [titulo, detalle, grupo, ancho] :
         {std::tuple{tr("Cant"), "CantidTeorica", "sum(CantidTeorica)", 10},
          std::tuple{tr("Precio Ud."), "PreuUnitari", "if(sum(CantidTeorica)=0,0,Sum(CostEstimat)/sum(CantidTeorica))", 10}}) {
        const ExpressionText g = ExpressionText::code(QLatin1String(grupo));
        core::AnadirCampoInformeNiveles(lista, {}, titulo, ExpressionText::code(QLatin1String(detalle)), g, g, g, {},
                                        kMascara, ancho);
    }
    for (auto [titulo, detalle, grupo, ancho] :
         {std::tuple{tr("Total"), "CostEstimat", "Sum(CostEstimat)", 10}, std::tuple{tr("M2"), "PreuM2", "Sum(PreuM2)", 7},
          std::tuple{tr("%R"), "TpcM2", "sum(TpcM2)", 6}})
        core::AnadirCampoResumen(lista, titulo, ExpressionText::code(QLatin1String(detalle)),
                                 ExpressionText::code(QLatin1String(grupo)), kMascara, ancho);
    return lista;
}

budgets::OpcionesColumnas TPtoFIEBDCCostesRpt::opcionesColumnas() const
{
    budgets::OpcionesColumnas o = TDadesProyMedicioBaseFIEBDCRpt::OpcionesFIEBDC();
    o.inicioTotales = budgets::InicioTotales::FijaIzquierda;
    return o;
}

QString TPtoFIEBDCCostesRpt::referencia() const { return referenciaPrincipal(); }

void TPtoFIEBDCCostesRpt::QREPORTBeforePrint(report::Report &informe)
{
    TDadesProyMaterialsRpt::QREPORTBeforePrint(informe);
    for (const char *n : {"Lbl_PROP_TELEF", "Lbl_PROP_FAX", "Lbl_Mail"})
        m_obraProp->element(QLatin1String(n))->enabled = false;
}

void TPtoFIEBDCCostesRpt::QRCBObservacionesBeforePrint(report::Band &, bool &imprimir) { imprimir = false; }

void TPtoFIEBDCCostesRpt::nivelAplicado()
{
    // Every component line prints its code under "Nº ", at the whole work too.
    if (report::Element *num = m_cabecera3->element(QStringLiteral("NumLbl")))
        num->enabled = true;
}

void TPtoFIEBDCCostesRpt::columnasAjustadas()
{
    if (report::Element *codigo = m_material->footer().element(QStringLiteral("MatCodigoTxt")))
        bajo(*m_cabecera3->element(QStringLiteral("NumLbl")), *codigo);
    // The work-unit header as large as the other two.
    tamanoFuente(m_uobra->header(), m_capitulo->header().font.pointSize());
}

std::shared_ptr<report::Document> Componer_Costes_FIEBDC(const InformeCostesFIEBDC &informe)
{
    TPtoFIEBDCCostesRpt r;
    r.Preparar_Como_Costes(informe.titulo, informe.nivel, informe.modoNumeracion, TPtoFIEBDCCostesRpt::Columnas_Costes());
    r.setDataset(informe.datos);
    // The pages are the preview's own: the listing may go as soon as they are laid out.
    return r.Generar();
}

} // namespace kuvo::budgets_quick_fiebdc
