/*
 * Turns the current certification into the texts and bands its printouts have in common. Leer
 * copies the dataset row into a CifrasCertificacion, and the totals, the titles, the invoice line
 * and the payment lookup all work from that copy, so they no longer depend on where the dataset
 * stands. Bands are handled in two phases: the Anadir_ methods create named labels while the
 * report is laid out, and Mostrar_Pago and Rellenar_Ley put values in them afterwards. Element
 * names are therefore the link between both phases.
 */
#include "certification/informes/piezascertificacion.h"

#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "core/ajustes/configuracion.h"
#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdmconversornumeros.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/report.h"
#include "platform/ui/displaymask.h"

#include <cmath>

namespace kuvo::certification {

namespace {

using report::ExpressionText;

// The third section is the one for zero: its lone # has no digit to show, so a zero amount prints
// blank. Rows that must show 0.00 use the mask without it.
const QString kMascaraTotales = QStringLiteral("#,##0.00;-#,##0.00;#");

// Rates are doubles, so anything within 0.0001 of zero, on either side, counts as not set.
bool noCero(double v) { return std::abs(v) > 0.0001; }

// A field the dataset lacks reads as 0, which lets the totals block treat it like a rate that is
// not set.
double numero(const db::Dataset &d, const char *campo)
{
    return d.hasField(QLatin1String(campo)) ? d.field(QLatin1String(campo)).asDouble() : 0.0;
}

QFont fuente(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

report::Element &rotulo(report::Band &b, const QString &texto, double left, double top, double width,
                        const QString &nombre, bool negrita = false)
{
    report::Element &e = b.addLabel(texto, left, top, width, 14, nombre);
    e.font = fuente(8, negrita);
    return e;
}

// Anadir_Pago creates these labels and Mostrar_Pago finds them again by name. Their number has to
// match the size of PagoCertificacion::vencimientos and the loop bound in Anadir_Pago.
const char *const kVencimientos[] = {"Lbl_Vencto1", "Lbl_Vencto2", "Lbl_Vencto3"};

} // namespace

// Reads the row the dataset is on and does not move it. Identifiers, texts and the date are read
// directly, while amounts and rates go through numero and may be absent.
CifrasCertificacion CifrasCertificacion::Leer(const db::Dataset &m)
{
    CifrasCertificacion c;
    auto texto = [&m](const char *f) { return m.field(QLatin1String(f)).asString().trimmed(); };
    c.idProyect = m.field("IDPROYECT").asInt();
    c.idCertificacio = m.field("IDCERTIFICACIO").asInt();
    c.tipus = m.field("TIPUSCERTIF").asInt();
    c.documentId = m.field("DocumentId").asInt();
    c.numCertificacio = texto("NUMCERTIFICACIO");
    c.numFactura = texto("NUMFACTURA");
    c.fpago = texto("FPAGO");
    c.docPago = texto("DOCPAGO");
    c.obs = texto("OBS");
    c.fecha = m.field("FECHA").asDate();
    c.TotalValor = numero(m, "TotalValor");
    c.TotalGG = numero(m, "TotalGG");
    c.TotalBfoInd = numero(m, "TotalBfoInd");
    c.TotalImporte = numero(m, "TotalImporte");
    c.TotalAnt = numero(m, "TotalAnt");
    c.TotalRet = numero(m, "TotalRet");
    c.TotalCertificado = numero(m, "TotalCertificado");
    c.TotalDto = numero(m, "TotalDto");
    c.TotalBaseImp = numero(m, "TotalBaseImp");
    c.TotalIva = numero(m, "TotalIva");
    c.TotalCertificacion = numero(m, "TotalCertificacion");
    c.clcTpcAnt = numero(m, "clcTpcAnt");
    c.clcTpcRet = numero(m, "clcTpcRet");
    c.clcTpcDto = numero(m, "clcTpcDto");
    c.pcIva = numero(m, "PC_IVA");
    if (core::TDBKUVO *dm = core::TDBKUVO::instance()) {
        db::TableDataset &p = dm->perfilTb();
        // The percentages come from whichever project row is current, so the project must be
        // positioned beforehand. With the table closed or empty both stay 0, and the G.G. and
        // B.Ind. rows drop out of the totals.
        if (p.isActive() && !p.isEmpty()) {
            c.pcGg = numero(p, "PC_GG");
            c.pcBfo = numero(p, "PC_BFO");
        }
    }
    return c;
}

bool PagoCertificacion::hayVencimientos() const
{
    for (const QString &v : vencimientos)
        if (!v.isEmpty())
            return true;
    return false;
}

// Rows are added in the order of the calculation, and a rate that is zero loses its row. With G.G.
// 13, B.Ind. 6, retention 5 and IVA 21 the rows are Valor, 13% G.G., 6% B.Ind., T.Certificación,
// 5% Reten, T.Importe, 21% IVA/IGIC and T. Factura. With IVA alone only the last three remain, as
// they do not depend on any rate.
void PiezasCertificacion::Anadir_Totales(core::TRptFieldList &lista, const CifrasCertificacion &c, bool desactivar,
                                         bool sinNumero, bool espaciador)
{
    const auto porcentaje = [](double v) { return ui::formatWithMask(v, u"#,##0.##"); };
    const auto fila = [&lista](const QString &texto, double valor, QStringView mascara, int ancho) {
        core::AnadirCampoResumen(lista, QString(), ExpressionText::literal(texto),
                                 ExpressionText::literal(ui::formatWithMask(valor, mascara)), kMascaraTotales, ancho);
    };
    const QString conCeros = QStringLiteral("#,##0.00");
    if (desactivar) {
        if (espaciador)
            core::AnadirCampoResumen(lista, QString(), ExpressionText::literal(QStringLiteral("       ")),
                                     ExpressionText::literal(QString()), kMascaraTotales, 40);
        fila(tr("Valor", "IDS_153"), c.TotalValor, conCeros, 10);
        return;
    }
    // Without G.G. and B.Ind. nothing is added to the value, so this starting row is left out.
    if (noCero(c.pcBfo) || noCero(c.pcGg))
        fila(tr("Valor", "IDS_153"), c.TotalValor, conCeros, 10);
    if (noCero(c.pcGg))
        fila(porcentaje(c.pcGg) + tr("% G.G.", "IDS_161"), c.TotalGG, kMascaraTotales, 8);
    if (noCero(c.pcBfo))
        fila(porcentaje(c.pcBfo) + tr("% B.Ind.", "IDS_160"), c.TotalBfoInd, kMascaraTotales, 8);
    if (noCero(c.clcTpcAnt) || noCero(c.clcTpcRet)) {
        // Counts the rates in use, IVA aside, to choose the caption: up to three keep the long
        // "T.Certificación", four or five take the short "T.Certif.". Retention and discount on
        // top of G.G. and B.Ind. make four, hence the short one.
        int conTasa = 0;
        for (double v : {c.pcGg, c.clcTpcAnt, c.clcTpcRet, c.pcBfo, c.clcTpcDto})
            conTasa += noCero(v) ? 1 : 0;
        const QString texto = sinNumero  ? tr("T. Valor", "IDS_98")
                              : conTasa < 4 ? tr("T.Certificación", "IDS_166")
                                            : tr("T.Certif.", "IDS_167");
        fila(texto, c.TotalImporte, conCeros, 10);
    }
    if (noCero(c.clcTpcAnt))
        fila(porcentaje(c.clcTpcAnt) + tr("% Antici.", "IDS_173"), c.TotalAnt, kMascaraTotales, 10);
    if (noCero(c.clcTpcRet))
        fila(porcentaje(c.clcTpcRet) + tr("% Reten", "IDS_180"), c.TotalRet, kMascaraTotales, 10);
    // The subtotal before the discount is shown only when there is a discount to take from it.
    if (noCero(c.clcTpcDto)) {
        fila(tr("Importe", "IDS_185"), c.TotalCertificado, conCeros, 10);
        fila(porcentaje(c.clcTpcDto) + tr("% Dto.", "IDS_192"), c.TotalDto, kMascaraTotales, 8);
    }
    fila(tr("T.Importe", "IDS_196"), c.TotalBaseImp, conCeros, 10);
    fila(porcentaje(c.pcIva) + tr("% IVA/IGIC", "IDS_202"), c.TotalIva, kMascaraTotales, 12);
    fila(tr("T. Factura", "IDS_206"), c.TotalCertificacion, kMascaraTotales, 10);
}

// `linea` is emptied before anything else, so a certification without an invoice leaves no old
// text there, while `titulo` keeps what the caller gave it. A negative taxable base makes it a
// credit note, and that takes precedence over `rectificativa`.
void PiezasCertificacion::Linea_Factura(const CifrasCertificacion &c, bool rectificativa, bool sinNumero,
                                        const QString &sinFactura, QString &titulo, QString &linea)
{
    linea.clear();
    if (c.numFactura == sinFactura)
        return;
    QString texto;
    if (c.abono())
        texto = tr("Nº Abono: ", "IDS_557");
    else
        texto = rectificativa ? tr("Nº Factura Rectificativa: ", "IDS_543") : tr("Nº Factura: ", "IDS_556");
    texto += c.numFactura;
    if (sinNumero)
        titulo = texto;
    else
        linea = texto;
}

// Call it after Linea_Factura, which clears `linea` and would wipe the text set here. With neither
// flag set both strings stay as they were; otherwise the invoice number text is replaced.
void PiezasCertificacion::Tipo_Factura(bool repaso, bool proforma, bool sinNumero, QString &titulo, QString &linea)
{
    const auto poner = [&](const QString &texto) {
        if (sinNumero) {
            titulo = texto;
            linea.clear();
        } else {
            linea = texto;
        }
    };
    if (repaso)
        poner(tr("Factura Repaso", "IDS_534"));
    if (proforma)
        poner(tr("Factura Proforma", "IDS_540"));
}

QString PiezasCertificacion::Titulo(const CifrasCertificacion &c)
{
    return tr("Certificación: ", "IDS_550") + c.numCertificacio;
}

QString PiezasCertificacion::Fecha(const CifrasCertificacion &c)
{
    return tr("Fecha: ", "IDS_558") + (c.fecha.isValid() ? ui::formatDate(c.fecha) : QString());
}

PagoCertificacion PiezasCertificacion::Leer_Pago(db::Connection &conexion, const CifrasCertificacion &c)
{
    PagoCertificacion p;
    p.fpago = c.fpago;
    p.docPago = c.docPago;
    // Without an invoice there are no due dates to look for.
    if (c.documentId == 0)
        return p;
    // The CASE puts undated rows ahead of the dated ones, so they take the first of the three
    // places. IdVencimiento settles equal dates, which keeps the order the same from one print to
    // the next.
    db::SqlStatement s("SELECT FechaVencimiento, ImporteACobrar, ImporteAPagar FROM BD_VTOS "
                       "WHERE IdTipo = 'C' AND IdFactura = :f "
                       "ORDER BY CASE WHEN FechaVencimiento IS NULL THEN 0 ELSE 1 END, FechaVencimiento, IdVencimiento");
    db::QueryDataset q(conexion, s.bind(QStringLiteral("f"), c.documentId));
    q.open();
    std::size_t i = 0;
    for (q.first(); !q.eof() && i < p.vencimientos.size(); q.next(), ++i) {
        const double cobrar = q.field("ImporteACobrar").asDouble();
        // An amount to collect prints as it is; failing that, the amount to pay prints negated.
        // Nothing to collect and 150 to pay gives -150.00.
        const double importe = cobrar > 0 ? cobrar : -q.field("ImporteAPagar").asDouble();
        const QDate dia = q.field("FechaVencimiento").asDate();
        p.vencimientos[i] = (dia.isValid() ? ui::formatDate(dia) : QString()) + QStringLiteral("    ")
                            + ui::formatWithMask(importe, kMascaraTotales);
    }
    return p;
}

// Lines are 14 apart, and the first due date shares its line with the caption: with `top` 100 the
// captions sit at 100, 114 and 128, and the due dates at 128, 142 and 156.
void PiezasCertificacion::Anadir_Pago(report::Band &b, double top)
{
    if (!b.element(QStringLiteral("FormaPagoLbl")))
        rotulo(b, tr("Forma de Pago:"), 17, top, 100, QStringLiteral("FormaPagoLbl"), true);
    if (!b.element(QStringLiteral("DocPagoLbl")))
        rotulo(b, tr("Doc. de Pago:"), 17, top + 14, 100, QStringLiteral("DocPagoLbl"), true);
    rotulo(b, {}, 120, top, 600, QStringLiteral("Lbl_FPago"));
    rotulo(b, {}, 120, top + 14, 600, QStringLiteral("Lbl_DocPago"));
    rotulo(b, tr("Vencimientos:"), 17, top + 28, 100, QStringLiteral("Lbl_Venctos"), true);
    for (int i = 0; i < 3; ++i)
        rotulo(b, {}, 120, top + 28 + 14 * i, 300, QLatin1String(kVencimientos[i]));
}

// The band must have been through Anadir_Pago first, because its labels are used here without
// checking that they exist. The PRES labels are optional and are checked.
void PiezasCertificacion::Mostrar_Pago(report::Band &b, const PagoCertificacion &pago, bool blanquear)
{
    // The project's own payment values are not the certification's.
    for (const char *n : {"Lbl_PRES_FPAGO", "Lbl_PRES_DOCPAGO"})
        if (report::Element *e = b.element(QLatin1String(n)))
            e->enabled = false;
    b.element(QStringLiteral("Lbl_FPago"))->text = pago.fpago;
    b.element(QStringLiteral("Lbl_DocPago"))->text = pago.docPago;
    b.element(QStringLiteral("FormaPagoLbl"))->enabled = !pago.fpago.isEmpty();
    b.element(QStringLiteral("DocPagoLbl"))->enabled = !pago.docPago.isEmpty();
    b.element(QStringLiteral("Lbl_Venctos"))->enabled = pago.hayVencimientos() && !blanquear;
    for (std::size_t i = 0; i < pago.vencimientos.size(); ++i)
        b.element(QLatin1String(kVencimientos[i]))->text = blanquear ? QString() : pago.vencimientos[i];
}

void PiezasCertificacion::Marco_Estrecho(report::Element &marco)
{
    marco.left = 630;
    marco.width = 100;
}

// Both labels start empty and disabled, so the caller has to set the text and enable each
// signature it wants printed.
report::Band &PiezasCertificacion::Anadir_Firmas(report::Band &padre, const QString &nombre, const QString &izquierda,
                                                 const QString &derecha)
{
    report::Band &b = padre.addChild(nombre, 90);
    for (auto [n, left] : {std::pair{izquierda, 24.0}, std::pair{derecha, 380.0}}) {
        report::Element &e = b.addLabel({}, left, 12, 345, 16, n);
        e.font = fuente(10, true);
        e.alignment = Qt::AlignHCenter | Qt::AlignTop;
        e.enabled = false;
    }
    // The names are captured by value because the handler runs at print time, after this call has
    // returned. It looks at the labels then, so enabling one later still counts.
    b.beforePrint = [izquierda, derecha](report::Band &banda, bool &imprimir) {
        imprimir = banda.element(izquierda)->enabled || banda.element(derecha)->enabled;
    };
    return b;
}

// The text still carries its placeholders here; Rellenar_Ley replaces them on the memo. The label
// stretches because the filled-in text may need more height.
report::Band &PiezasCertificacion::Anadir_Ley(report::Band &padre, const QString &nombre, const QString &memo)
{
    report::Band &b = padre.addChild(nombre, 68);
    report::Element &ley = b.addLabel(budgets::TDadesProyMedicioBaseRpt::TextoLeyLOPD(), 17, 4, 719, 60, memo);
    ley.font = fuente(8);
    ley.alignment = Qt::AlignJustify | Qt::AlignTop;
    ley.wordWrap = true;
    ley.autoStretch = true;
    return b;
}

void PiezasCertificacion::Rellenar_Ley(report::Element &memo)
{
    const core::DatosEmpresa empresa = core::LeerDatosEmpresa();
    memo.setPlaceholder(QStringLiteral("_$$EMPRESA$$_"), empresa.Empresa);
    memo.setPlaceholder(QStringLiteral("_$$CALLE$$_"), empresa.UserDir);
    memo.setPlaceholder(QStringLiteral("_$$CP$$_"), empresa.UserCP);
    memo.setPlaceholder(QStringLiteral("_$$POBLACION$$_"), empresa.UserPob);
    memo.setPlaceholder(QStringLiteral("_$$PROVINCIA$$_"), empresa.UserPrv);
}

QString PiezasCertificacion::En_Letras(double importe)
{
    core::TDMConversorNumeros *conversor = core::DMConversorNumeros();
    // The amount is rounded through the printed format first, so that the words agree with the
    // figures: 1234.567 is spelled out as 1234.57.
    const std::optional<Money> impreso = Money::parse(ui::formatWithMask(importe, u"0.00"));
    if (!conversor || !impreso)
        return {};
    QString texto;
    try {
        conversor->Importe_En_Letras(core::TDMConversorNumeros::Masculino, texto, *impreso);
    } catch (const db::Abort &) {
        // A negative amount has no words; the figures still print.
        return {};
    }
    return texto;
}

} // namespace kuvo::certification
