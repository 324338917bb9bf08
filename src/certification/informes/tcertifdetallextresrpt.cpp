/*
 * Lays out and fills the two simple certification printouts, which share one base class. Preparar
 * has to come first: it stores the figures that Componer later uses to read the payment. Componer
 * binds the rows, builds the columns through the virtual ajustar and switches the totals on. The
 * constructors hang the bands with their captions, and the hooks fill in the variable texts from
 * m_cifras and m_pago when a band is about to print. Those hooks capture the report itself, so it
 * must stay alive and in place until printing ends.
 */
#include "certification/informes/tcertifdetallextresrpt.h"

#include "platform/db/dataset.h"

namespace kuvo::certification {

namespace {

// Switches the labels off instead of removing them, so a lookup by name still finds them. The
// lookups are dereferenced unchecked: the band must already hold all four names.
void sinFirmasBase(report::Band &ext)
{
    for (const char *n : {"FirmaContratadaLbl", "FirmaContratanteLbl", "PropiedadLbl", "EmpresaLbl"})
        ext.element(QLatin1String(n))->enabled = false;
}

} // namespace

TCertifSimpleRpt::TCertifSimpleRpt() = default;

void TCertifSimpleRpt::Preparar(const CifrasCertificacion &c)
{
    // Stored before anything else because Componer passes m_cifras, not a parameter, to Leer_Pago.
    Certificacion(c);
    RefLbl(PiezasCertificacion::Fecha(c));
    Establecer_Columnas(17, 0, 17, 719);
    Establecer_Interno(true);
    Establecer_Fuente_Titulo(10);
    Establecer_Fuente_Detalle(9);
    Establecer_Fuente_Totales(9);
}

void TCertifSimpleRpt::Componer(db::Dataset &filas, const core::TRptFieldList &campos,
                                const core::TRptFieldList &totales, db::Connection &conexion)
{
    setDataset(&filas);
    CamposDetalle = campos;
    CamposTotales = totales;
    // A virtual call, so the printout without budget applies its own column rules here.
    // Texto_Abreviado and Desactivar_Totales therefore have to be called before Componer if they
    // are to affect the columns.
    ajustar();
    Mostrar_Datos_Obra(true);
    Mostrar_Totales_Ext(true);
    Pago(PiezasCertificacion::Leer_Pago(conexion, m_cifras));
    Establecer_Totales(true);
    // The lists are emptied once the layout is done; another Componer assigns them afresh.
    CamposDetalle.clear();
    CamposTotales.clear();
    // Leaves the cursor on the first row, wherever the steps above or the caller had put it.
    filas.first();
}

void TCertifSimpleRpt::QREPORTBeforePrint(report::Report &informe)
{
    // The base goes first so that the two texts written below are the ones that remain in the
    // title.
    TKuvoSimpleRpt::QREPORTBeforePrint(informe);
    m_titulo->element(QStringLiteral("FechaLbl"))->text = m_fecha;
    m_titulo->element(QStringLiteral("RefLbl"))->text = m_ref;
}

// ------------------------------------------------------------------ advances and retentions

TCertifDetallExtresRpt::TCertifDetallExtresRpt()
{
    PiezasCertificacion::Anadir_Pago(*m_totalesExt, 4);
    sinFirmasBase(*m_totalesExt);
    report::Element &rotulo = m_totalesExt->addLabel(tr("Observaciones:"), 17, 74, 100, 14, QStringLiteral("ObservacionLbl"));
    rotulo.font = fuente(8, true);
    report::Element &obs = m_totalesExt->addLabel({}, 120, 74, 600, 14, QStringLiteral("ObservacionDb"));
    obs.font = fuente(8);
    obs.wordWrap = true;
    obs.autoStretch = true;
}

void TCertifDetallExtresRpt::Band_TotalesBeforePrint(report::Band &banda, bool &imprimir)
{
    // The base fills its totals before the payment is written. The false keeps the due dates,
    // since this printout has no reduced form. Without observations the caption is hidden and the
    // text is set to empty.
    TCertifSimpleRpt::Band_TotalesBeforePrint(banda, imprimir);
    PiezasCertificacion::Mostrar_Pago(*m_totalesExt, m_pago, false);
    m_totalesExt->element(QStringLiteral("ObservacionLbl"))->enabled = !m_cifras.obs.isEmpty();
    m_totalesExt->element(QStringLiteral("ObservacionDb"))->text = m_cifras.obs;
}

// ------------------------------------------------------------------ without budget

TCertifDetallExtresSinPtoRpt::TCertifDetallExtresSinPtoRpt()
{
    sinFirmasBase(*m_totalesExt);
    // The base's payment band gives way to one hung after the words and the observations.
    m_totalesExt->beforePrint = [](report::Band &, bool &imprimir) { imprimir = false; };

    // The bands are added in the order they should follow the totals: words, observations,
    // payment, signatures, clause. Moving one of these blocks moves it on the page.
    m_letrasBnd = &m_totales->addChild(QStringLiteral("QRCBTotalLetras"), 24);
    report::Element &letras = m_letrasBnd->addLabel({}, 17, 4, 719, 16, QStringLiteral("QRLblTotalLetrasCertif"));
    letras.font = fuente(8);
    letras.wordWrap = true;
    // m_letras is read at print time, so the switch may be set at any moment before printing. The
    // amount is put into words only when the band will show it.
    m_letrasBnd->beforePrint = [this](report::Band &b, bool &imprimir) {
        imprimir = m_letras;
        if (imprimir)
            b.element(QStringLiteral("QRLblTotalLetrasCertif"))->text =
                PiezasCertificacion::En_Letras(m_cifras.TotalCertificacion);
    };

    m_obs = &m_totales->addChild(QStringLiteral("QRCBObservaciones"), 22);
    report::Element &rotulo = m_obs->addLabel(tr("Observaciones: "), 17, 4, 90, 14, QStringLiteral("ObservacionLbl"));
    rotulo.font = fuente(8, true);
    report::Element &obs = m_obs->addLabel({}, 107, 4, 629, 14, QStringLiteral("ObservacionDb"));
    obs.font = fuente(8);
    obs.wordWrap = true;
    obs.autoStretch = true;
    m_obs->beforePrint = [this](report::Band &b, bool &imprimir) {
        // Without observations the whole band is dropped, caption included, so no gap is left
        // above the payment.
        imprimir = !m_cifras.obs.isEmpty();
        b.element(QStringLiteral("ObservacionDb"))->text = m_cifras.obs;
    };

    m_pagoBnd = &m_totales->addChild(QStringLiteral("Band_TotalesExtCertif"), 78);
    PiezasCertificacion::Anadir_Pago(*m_pagoBnd, 4);
    m_pagoBnd->beforePrint = [this](report::Band &b, bool &imprimir) {
        // The base's band refuses to print here, but its enabled flag still tells whether the
        // totals block is wanted, and this replacement follows it.
        imprimir = m_totalesExt->enabled;
        PiezasCertificacion::Mostrar_Pago(b, m_pago, m_desactivar);
    };

    m_firmas = &PiezasCertificacion::Anadir_Firmas(*m_totales, QStringLiteral("QRCBFirmaPartes"),
                                                   QStringLiteral("EmpresaLbl2"), QStringLiteral("PropiedadLbl2"));
    m_facultativos = &PiezasCertificacion::Anadir_Firmas(*m_totales, QStringLiteral("QRCBFirmaFacultativos"),
                                                         QStringLiteral("ArquitectoLbl"), QStringLiteral("AparejadorLbl"));
    m_leyBnd = &PiezasCertificacion::Anadir_Ley(*m_totales, QStringLiteral("QRCBLeyLOPD"), QStringLiteral("QRMemoLeyLOPD"));
    m_leyBnd->beforePrint = [this](report::Band &b, bool &imprimir) {
        imprimir = m_ley;
        if (imprimir)
            PiezasCertificacion::Rellenar_Ley(*b.element(QStringLiteral("QRMemoLeyLOPD")));
    };
}

void TCertifDetallExtresSinPtoRpt::Firmas_Partes(bool firmar)
{
    // The names are copied when this is called, not at print time, so a later change of project
    // needs another call. With firmar false the labels are hidden while the band itself is left as
    // it was.
    m_firmas->element(QStringLiteral("EmpresaLbl2"))->text = configuracion("EMPRESA");
    m_firmas->element(QStringLiteral("PropiedadLbl2"))->text = proyecto("PROPIEDAD");
    for (const char *n : {"EmpresaLbl2", "PropiedadLbl2"})
        m_firmas->element(QLatin1String(n))->enabled = firmar;
}

void TCertifDetallExtresSinPtoRpt::Firmas_Facultativos(bool firmar)
{
    m_facultativos->element(QStringLiteral("ArquitectoLbl"))->text = proyecto("NOM_ARQUIT");
    m_facultativos->element(QStringLiteral("AparejadorLbl"))->text = proyecto("NOM_ARQTEC");
    for (const char *n : {"ArquitectoLbl", "AparejadorLbl"})
        m_facultativos->element(QLatin1String(n))->enabled = firmar;
}

void TCertifDetallExtresSinPtoRpt::Ajustar_Columnas_Totales()
{
    // The base lays out the columns first; the frame and the captions are then corrected on its
    // result.
    TKuvoSimpleRpt::Ajustar_Columnas_Totales();
    if (m_desactivar)
        PiezasCertificacion::Marco_Estrecho(*m_lineaTotales);
    // Abbreviated: the captions over the texts keep one line.
    for (report::Band *b : {m_cabecera, m_cabecera3})
        for (const auto &e : b->elements())
            if (e->kind() == report::ElementKind::Label)
                e->autoStretch = e->autoStretch && !m_abreviado;
}

} // namespace kuvo::certification
