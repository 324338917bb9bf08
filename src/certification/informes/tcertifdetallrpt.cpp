/*
 * Turns the budget printout into that of a certification. The constructor hangs the extra bands,
 * setters store figures, payment and switches, and the before-print hooks turn that state into
 * text when each band comes up. Where the base has its own band for the words, the observations or
 * the clause, that one is refused and a certification band prints instead. Measurement rows can be
 * loaded by one query into a map by line number, from which a memory dataset is refilled for each
 * budget line. The data module is held by reference and must outlive the report.
 */
#include "certification/informes/tcertifdetallrpt.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/lineas/camposlineas.h"
#include "platform/db/memdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/layout.h"

#include <string_view>
#include "platform/ui/displaymask.h"

namespace kuvo::certification {

TCertifDetallRpt::TCertifDetallRpt(TCertificacioDm &dm) : m_dm(dm)
{
    // The reference goes under the certification's date.
    report::Element &ref = m_titulo->addLabel({}, 227, 112, 500, 18, QStringLiteral("PsQRLabel2"));
    ref.font = fuente(11);
    ref.alignment = Qt::AlignRight | Qt::AlignTop;

    // The payment band carries the certification's payment and due dates; its signatures are
    // the two bands below.
    m_totalesExt->height = 78;
    PiezasCertificacion::Anadir_Pago(*m_totalesExt, 4);
    for (const char *n : {"FirmaContratadaLbl", "FirmaContratanteLbl", "PropiedadLbl", "EmpresaLbl"})
        m_totalesExt->element(QLatin1String(n))->enabled = false;

    // Under the project footer: every certification up to this one.
    report::Band &pie = m_proyecto->footer();
    // The footer band stays enabled for the sake of its child, so this hook is what hides the
    // footer itself. Combining with the incoming value keeps a refusal already made elsewhere.
    pie.beforePrint = [this](report::Band &, bool &imprimir) { imprimir = imprimir && m_pieProyecto; };
    m_origen = &pie.addChild(QStringLiteral("ChildBand1"), 40);
    struct Memo {
        const char *nombre;
        double top;
        bool importe;
    };
    // Two pairs of description and amount: the N pair holds the earlier certifications and the O
    // pair the total. For example MmImportCertifO starts at left 600, 130 wide and right-aligned.
    // The tops are only initial values, as ChildBand1BeforePrint moves the O pair below the list.
    for (const Memo &m : {Memo{"MmDescCertifN", 4, false}, Memo{"MmImportCertifN", 4, true},
                          Memo{"MmDescCertifO", 20, false}, Memo{"MmImportCertifO", 20, true}}) {
        report::Element &e = m_origen->addLabel({}, m.importe ? 600 : 17, m.top, m.importe ? 130 : 400, 14,
                                                QLatin1String(m.nombre));
        e.font = fuente(9, m.top > 4);
        e.alignment = (m.importe ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    }
    m_origen->beforePrint = [this](report::Band &b, bool &p) { ChildBand1BeforePrint(b, p); };

    m_firmas = &PiezasCertificacion::Anadir_Firmas(*m_totales, QStringLiteral("QRChildBand1"),
                                                   QStringLiteral("EmpresaLbl2"), QStringLiteral("PropiedadLbl2"));
    m_facultativos = &PiezasCertificacion::Anadir_Firmas(*m_totales, QStringLiteral("QRChildBand2"),
                                                         QStringLiteral("ArquitectoLbl"), QStringLiteral("AparejadorLbl"));
    m_ley = &PiezasCertificacion::Anadir_Ley(*m_totales, QStringLiteral("CBLeyLOPDCertif"),
                                             QStringLiteral("QRMemoLeyLOPDCertif"));
    m_ley->beforePrint = [this](report::Band &b, bool &imprimir) {
        imprimir = leyLOPD();
        if (imprimir)
            PiezasCertificacion::Rellenar_Ley(*b.element(QStringLiteral("QRMemoLeyLOPDCertif")));
    };
}

TCertifDetallRpt::~TCertifDetallRpt() = default;

void TCertifDetallRpt::Establecer_Totales(bool totales)
{
    TDadesProyMedicioBaseRpt::Establecer_Totales(totales);
    // The footer stays on so that its child, the A Origen summary, can print without it.
    m_pieProyecto = totales;
    // Has to follow the base's call, so that whatever the base decided about the footer does not
    // also silence the summary.
    m_proyecto->footer().enabled = true;
}

void TCertifDetallRpt::Lbl_Fecha(const QString &texto, bool activa)
{
    // Only kept here; QREPORTBeforePrint writes it to the title, so a call made after that comes
    // too late.
    m_fecha = texto;
    m_fechaActiva = activa;
}

void TCertifDetallRpt::RefLbl(const QString &texto) { m_ref = texto; }

void TCertifDetallRpt::Firmas_Partes(bool firmar)
{
    // Decides visibility alone. The names are written in QREPORTBeforePrint, so hidden labels
    // receive their text too.
    for (const char *n : {"EmpresaLbl2", "PropiedadLbl2"})
        m_firmas->element(QLatin1String(n))->enabled = firmar;
}

void TCertifDetallRpt::Firmas_Facultativos(bool firmar)
{
    for (const char *n : {"ArquitectoLbl", "AparejadorLbl"})
        m_facultativos->element(QLatin1String(n))->enabled = firmar;
}

void TCertifDetallRpt::Ajustar_Columnas_Totales()
{
    TDadesProyMedicioBaseRpt::Ajustar_Columnas_Totales();
    // The measurement captions share a narrow text area: all one size, the largest at which
    // each fits.
    const char *const medidas[] = {"PlLbl", "LargoLbl", "AnchoLbl", "AltoLbl", "ParcialLbl"};
    // The size starts at that of the first caption and only goes down, carried from one caption to
    // the next. If it starts at 9 and the third caption needs 7, the fourth is tried at 7 and the
    // last loop gives 7 to all of them.
    int puntos = m_cabecera3->element(QLatin1String(medidas[0]))->font.pointSize();
    for (const char *n : medidas) {
        const report::Element *e = m_cabecera3->element(QLatin1String(n));
        QFont f = e->font;
        f.setPointSize(puntos);
        // Two units of the width are kept free, so a caption 40 wide may take up to 38. Six points
        // is the floor: a text still too wide at that size keeps it.
        while (puntos > 6 && report::textWidth(e->text, f) > e->width - 2)
            f.setPointSize(--puntos);
    }
    for (const char *n : medidas)
        m_cabecera3->element(QLatin1String(n))->font.setPointSize(puntos);
    if (m_sinVencimientos)
        PiezasCertificacion::Marco_Estrecho(*m_lineaTotales);
}

void TCertifDetallRpt::Mediciones_En_Memoria(db::Connection &conexion, int idProyect, int idCertificacio)
{
    // The columns of the per-line statement, in its order after NUMREG.
    const std::pair<const char *, db::FieldType> campos[] = {
        {"DESCRIP", db::FieldType::String}, {"PIGUAL", db::FieldType::Float}, {"LARGO", db::FieldType::Float},
        {"ALTO", db::FieldType::Float},     {"ANCHO", db::FieldType::Float},  {"TOTAL", db::FieldType::Float},
        {"esMedicio", db::FieldType::Boolean}};
    // The report owns this dataset, while the subdetail below works on a bare pointer to it.
    m_filasMedicion = std::make_unique<db::MemDataset>();
    for (const auto &[nombre, tipo] : campos)
        m_filasMedicion->addField(QLatin1String(nombre), tipo, tipo == db::FieldType::String ? 40 : 0);
    // The calculated field is declared before the dataset is opened, and the handler set next
    // fills it for each row.
    campos::declararMedicionesInforme(*m_filasMedicion);
    m_filasMedicion->onCalcFields = [](db::Dataset &d) { campos::calcularMedicionInforme(d); };

    // A row whose FANTASMA is null counts as false and is kept. Ordering by IdMedi within NUMREG
    // fixes the order in which the rows of a line are stored and printed.
    db::SqlStatement s("SELECT NUMREG, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, ESMEDICIO FROM CERTMEDI "
                       "WHERE IdProyect = :p AND IDCERTIFICACIO = :c AND COALESCE(FANTASMA, FALSE) = FALSE "
                       "ORDER BY NUMREG, IdMedi");
    db::QueryDataset q(conexion, s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("c"), idCertificacio));
    q.open();
    m_porLinea.clear();
    for (q.first(); !q.eof(); q.next()) {
        QVariantList fila;
        // Values are appended in the order of campos, the same in which the memory fields were
        // added, so position alone matches them. The memory field keeps the spelling esMedicio,
        // which calcularMedicionInforme reads, while the query's column is ESMEDICIO.
        for (const auto &c : campos)
            fila << q.field(c.first == std::string_view("esMedicio") ? "ESMEDICIO" : c.first).value();
        m_porLinea[q.field("NUMREG").asInt()].push_back(std::move(fila));
    }
    q.close();
    // Opened without rows so that the subdetail has an active dataset before the first line
    // arrives.
    m_filasMedicion->openRows({});
    setSubDetalle(m_filasMedicion.get());
    m_mediciones->onMasterRow = [this] {
        const db::Dataset *lineas = m_informe.dataset.data();
        const int numReg = lineas ? lineas->field("idOperacio").asInt() : 0;
        const auto it = m_porLinea.constFind(numReg);
        static const std::vector<QVariantList> vacia{QVariantList()};
        m_filasMedicion->close();
        m_filasMedicion->openRows(it != m_porLinea.constEnd() ? *it : vacia);
    };
}

void TCertifDetallRpt::QREPORTBeforePrint(report::Report &informe)
{
    // Run before the texts below so that the certification's values are the last written to the
    // title.
    TDadesProyMedicioBaseRpt::QREPORTBeforePrint(informe);
    report::Element *fecha = m_titulo->element(QStringLiteral("FechaLbl"));
    fecha->text = m_fecha;
    fecha->enabled = m_fechaActiva;
    m_titulo->element(QStringLiteral("RefLbl"))->text = m_ref;
    m_titulo->element(QStringLiteral("PsQRLabel2"))->text = referencia();
    m_firmas->element(QStringLiteral("EmpresaLbl2"))->text = configuracion("EMPRESA");
    m_firmas->element(QStringLiteral("PropiedadLbl2"))->text = proyecto("PROPIEDAD");
    m_facultativos->element(QStringLiteral("ArquitectoLbl"))->text = proyecto("NOM_ARQUIT");
    m_facultativos->element(QStringLiteral("AparejadorLbl"))->text = proyecto("NOM_ARQTEC");
}

void TCertifDetallRpt::Band_TotalesBeforePrint(report::Band &banda, bool &imprimir)
{
    TDadesProyMedicioBaseRpt::Band_TotalesBeforePrint(banda, imprimir);
    PiezasCertificacion::Mostrar_Pago(*m_totalesExt, m_pago, m_sinVencimientos);
}

void TCertifDetallRpt::SubDetailBndBeforePrint(report::Band &banda, bool &imprimir)
{
    // The base decides first, and a refusal stands. With no dataset, or none left to read, its
    // answer is kept as it is.
    TDadesProyMedicioBaseRpt::SubDetailBndBeforePrint(banda, imprimir);
    db::Dataset *m = m_mediciones->dataset.data();
    if (!imprimir || !m || !m->isActive() || m->eof())
        return;
    // A single row without dimensions is the bare quantity: nothing to show of it.
    if (m->recordCount() == 1 && m->field("LARGO").asDouble() == 0.0 && m->field("ANCHO").asDouble() == 0.0
        && m->field("ALTO").asDouble() == 0.0)
        imprimir = false;
}

// Refused so that the words appear once, in the band handled just below, which takes the
// certification's total.
void TCertifDetallRpt::QRCBTotalLetrasBeforePrint(report::Band &, bool &imprimir) { imprimir = false; }

void TCertifDetallRpt::QRCBTotalLetrasCertifBeforePrint(report::Band &banda, bool &imprimir)
{
    imprimir = totalesConLetras();
    if (imprimir)
        banda.element(QStringLiteral("TotalLetrasCertifLbl"))->text =
            PiezasCertificacion::En_Letras(m_cifras.TotalCertificacion);
}

// The stored observations of the certification print in QRCBObsCertif instead.
void TCertifDetallRpt::QRCBObservacionesBeforePrint(report::Band &, bool &imprimir) { imprimir = false; }

void TCertifDetallRpt::QRCBObsCertifBeforePrint(report::Band &banda, bool &imprimir)
{
    imprimir = !m_cifras.obs.isEmpty();
    banda.element(QStringLiteral("QRCBObsCertifTxt"))->text = m_cifras.obs;
}

// The clause prints in CBLeyLOPDCertif, hung in the constructor, which asks leyLOPD by itself.
void TCertifDetallRpt::CBLeyLOPDBeforePrint(report::Band &, bool &imprimir) { imprimir = false; }

void TCertifDetallRpt::ChildBand1BeforePrint(report::Band &banda, bool &imprimir)
{
    // Both conditions are needed: the caller has not switched the summary off and the data module
    // is in its A Origen mode.
    imprimir = m_resumenOrigen && m_dm.A_Origen();
    if (!imprimir)
        return;
    // The query belongs to the data module and is left open with its cursor at the end, so other
    // users must position it themselves.
    db::QueryDataset &q = m_dm.QryTotalsAOrigen();
    if (!q.isActive())
        q.open();
    QStringList desc, importes;
    double total = 0;
    int n = 0;
    // The ordinal is the row's position, not a stored number, so the order of the query decides
    // it. With amounts of 100, 250 and 50 the total reaches 400, and the first two remain as lines
    // once the last is removed.
    for (q.first(); !q.eof(); q.next()) {
        const double importe = q.field("TotCertif").asDouble();
        total += importe;
        ++n;
        desc << QString::number(n) + QStringLiteral("ª ") + tr("Certificación", "IDS_001");
        importes << ui::formatWithMask(importe, u"#,##0.00");
    }
    // The current certification has no line of its own: it is what the total adds.
    if (n > 0) {
        // Relies on the current certification being the last row. The guard matters because
        // removeLast must not be called on an empty list.
        desc.removeLast();
        importes.removeLast();
    }
    // One line each, the whole up to this one under them.
    const double alto = 14.0 * desc.size();
    // At 14 per line, two earlier certifications make this pair 28 high. With a single
    // certification the list is empty and the pair is switched off.
    for (const char *nombre : {"MmDescCertifN", "MmImportCertifN"}) {
        report::Element *e = banda.element(QLatin1String(nombre));
        e->height = alto;
        e->enabled = !desc.isEmpty();
    }
    banda.element(QStringLiteral("MmDescCertifN"))->text = desc.join(u'\n');
    banda.element(QStringLiteral("MmImportCertifN"))->text = importes.join(u'\n');
    // Placed under the list with a gap of 2: two lines give 4 + 28 + 2 = 34, and an empty list
    // leaves it at 4.
    for (const char *nombre : {"MmDescCertifO", "MmImportCertifO"})
        banda.element(QLatin1String(nombre))->top = 4 + alto + (desc.isEmpty() ? 0 : 2);
    banda.element(QStringLiteral("MmDescCertifO"))->text = tr("Certificación a Origen", "IDS_002");
    banda.element(QStringLiteral("MmImportCertifO"))->text = ui::formatWithMask(total, u"#,##0.00");
    // Sized afresh at each print, since the number of lines varies: 54 for two lines, 26 for none.
    banda.height = 4 + alto + 22;
}

} // namespace kuvo::certification
