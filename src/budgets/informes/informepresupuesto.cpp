/*
 * Builds the fixed frame of a budget printout once, in the constructor, and fills its labels from
 * the current project and configuration rows each time it prints. Building and filling meet
 * through element names: a value label is called "Lbl_" plus its field, and the print hooks look
 * it up by that name. Generar lays out the pages, during which the report calls back into the
 * virtual hooks, and then adds the recipient lines to the finished document. The derived
 * constructor has to call construirTotalesExt before anything prints, since the hooks use that
 * band without checking it.
 */
#include "budgets/informes/informepresupuesto.h"

#include "core/ajustes/configuracion.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/ui/displaymask.h"


#include <algorithm>
#include <cmath>

namespace kuvo::budgets {

namespace {

// The rows of the works-and-owner band stand 14 apart (22, 36, 50...), so labels of this height
// touch without overlapping.
constexpr double kAltoLinea8 = 14;

report::Element &rotulo(report::Band &banda, const QString &texto, double left, double top, double width, int puntos,
                        bool negrita, const QString &nombre = {})
{
    report::Element &e = banda.addLabel(texto, left, top, width, kAltoLinea8, nombre);
    e.font = QFont(QStringLiteral("Liberation Sans"), puntos);
    e.font.setBold(negrita);
    return e;
}

} // namespace

InformePresupuesto::InformePresupuesto(bool conPrefijos, const QString &rotuloPropiedad, double xNif, double altoTitulos3,
                                       double altoTotales)
    : m_conPrefijos(conPrefijos)
{
    m_informe.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    core::AjustarMargenesInforme(m_informe);
    m_informe.printIfEmpty = true;
    m_informe.font = fuente(10);
    // The callbacks set here capture this, which is why the object must stay where it was built;
    // copying is disabled in the class. They run at print time, so the virtual calls inside them
    // reach the derived listing's overrides.
    m_informe.beforePrint = [this](report::Report &r) { QREPORTBeforePrint(r); };

    construirCabecera();
    construirObraPropiedad(rotuloPropiedad, xNif);

    m_cabecera = &m_informe.band(report::BandKind::ColumnHeader, QStringLiteral("TituloBandedBnd"));
    m_cabecera->height = 17;
    // The second title row is a child of the first, so it follows it wherever the column header is
    // printed.
    m_cabecera3 = &m_cabecera->addChild(QStringLiteral("Band_Titulo3"), altoTitulos3);
    report::Element &raya = m_cabecera3->add(report::ElementKind::Line, QStringLiteral("QRShape1"));
    raya.left = kIzquierdaLinea;
    raya.top = 21;
    raya.width = kAnchoLinea;
    raya.height = 2;
    m_lineaTitulo = &raya;

    m_proyecto = &m_informe.addGroup(QStringLiteral("Proyect"), {}, QStringLiteral("ProyectHeaderBnd"),
                                     QStringLiteral("ProyectFooterBnd"));
    // The dataset is looked up at each evaluation because a listing attaches it after this
    // constructor. With no dataset, or none with idProyect, the key is a constant null value and
    // so never marks a change of project.
    m_proyecto->key = [this] {
        return m_informe.dataset && m_informe.dataset->hasField("idProyect") ? m_informe.dataset->field("idProyect").value()
                                                                            : QVariant();
    };
    m_proyecto->header().height = 0;
    report::Band &pie = m_proyecto->footer();
    pie.height = 27;
    pie.font = fuente(10, true);
    m_lineaProyecto = &pie.add(report::ElementKind::Line);
    m_lineaProyecto->top = 2;
    m_lineaProyecto->height = 2;

    m_totales = &m_informe.band(report::BandKind::Summary, QStringLiteral("Band_Totales"));
    m_totales->height = altoTotales;
    m_totales->font = fuente(10, true);
    m_totales->keepWithLastLine = true;
    // The hook may veto the block, but it cannot force it on: the switch has the last word. This
    // matters when the band is enabled only for the sake of its children.
    m_totales->beforePrint = [this](report::Band &b, bool &imprimir) {
        Band_TotalesBeforePrint(b, imprimir);
        imprimir = imprimir && m_totalesEncendidos;
    };
    m_lineaTotales = &m_totales->add(report::ElementKind::Line);
    m_lineaTotales->top = 41;
    m_lineaTotales->height = 2;
    m_lineaTotales->left = kIzquierdaLinea;
    m_lineaTotales->width = kAnchoLinea;
    // Called from a constructor, this runs the version of this class even if a derived listing
    // overrides it. It needs m_proyecto and m_totales, so it comes after both are made.
    Establecer_Totales(false);

    m_paginas = &m_informe.band(report::BandKind::PageFooter, QStringLiteral("Band_Paginas"));
    m_paginas->height = kAltoPaginas;
    core::AnadirPieInforme(*m_paginas);
}

InformePresupuesto::~InformePresupuesto() = default;

QFont InformePresupuesto::fuente(int puntos, bool negrita)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

// Returns a null value when there is no data module, the project table is closed or empty, or the
// field does not exist, so a printout without a current project shows blanks instead of failing.
QVariant InformePresupuesto::valorProyecto(const char *campo)
{
    core::TDBKUVO *dm = core::TDBKUVO::instance();
    if (!dm)
        return {};
    db::TableDataset &p = dm->perfilTb();
    if (!p.isActive() || p.isEmpty() || !p.hasField(QLatin1String(campo)))
        return {};
    return p.field(QLatin1String(campo)).value();
}

// Trimming makes a field of blanks count as empty in the isEmpty tests that choose captions,
// separators and the reference.
QString InformePresupuesto::proyecto(const char *campo)
{
    return db::values::toString(valorProyecto(campo)).trimmed();
}

// Same guards as valorProyecto, on the configuration row.
QString InformePresupuesto::configuracion(const char *campo)
{
    db::MemDataset &cfg = core::tb_config();
    if (!cfg.isActive() || cfg.isEmpty() || !cfg.hasField(QLatin1String(campo)))
        return {};
    return cfg.field(QLatin1String(campo)).asString().trimmed();
}

void InformePresupuesto::construirCabecera()
{
    m_titulo = &m_informe.band(report::BandKind::PageHeader, QStringLiteral("Band_Titulo"));
    m_titulo->height = kAltoCabecera;
    // The logo is optional: a null result leaves the header without one.
    if (report::Element *logo = core::AnadirLogoInforme(*m_titulo))
        logo->left = 25;
    // Right-aligned against x 727.
    auto derecha = [&](const QString &nombre, double top, double alto, int puntos, bool negrita) {
        // Left 227 plus width 500 gives the common right edge of 727.
        report::Element &e = m_titulo->addLabel({}, 227, top, 500, alto, nombre);
        e.font = fuente(puntos, negrita);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
        return &e;
    };
    m_lblTitulo = derecha(QStringLiteral("Lbl_Titulo"), 10, 30, 18, true);
    m_lblTitulo->text = tr("Presupuesto");
    m_lblProyecto = derecha(QStringLiteral("ProyectoLbl"), 48, 20, 12, false);
    m_lblFecha = derecha(QStringLiteral("FechaLbl"), 72, 18, 11, false);
    m_lblRef = derecha(QStringLiteral("RefLbl"), 92, 18, 11, false);
}

void InformePresupuesto::construirObraPropiedad(const QString &rotuloPropiedad, double xNif)
{
    m_obraProp = &m_informe.band(report::BandKind::Title, QStringLiteral("ObraPropBnd"));
    m_obraProp->height = kAltoObraPropiedad;
    report::Band &b = *m_obraProp;
    rotulo(b, tr("OBRA"), 17, 4, 200, 10, true, QStringLiteral("ObraLbl"));
    rotulo(b, rotuloPropiedad, 441, 4, 200, 10, true, QStringLiteral("PropiedadTituloLbl"));
    // The owner's full-width rows run from 441 to 727 (441 + 286). PROPIEDAD and PROP_TELEF stop
    // at 629 (441 + 188) because their rows also hold the NIF and the fax, which start at xNif.
    struct Valor {
        const char *nombre;
        double left, top, width;
    };
    // The value labels, named after what they show; filled at each print.
    for (const Valor &v : {Valor{"OBRA", 17, 22, 410}, Valor{"OBRA_DIR", 17, 36, 410}, Valor{"OBRA_POB", 17, 50, 410},
                           Valor{"OBRA_PRV", 17, 64, 410}, Valor{"PROPIEDAD", 441, 22, 188}, Valor{"PROP_DIR", 441, 36, 286},
                           Valor{"PROP_POB", 441, 50, 286}, Valor{"PROP_PRV", 441, 64, 286},
                           Valor{"PROP_TELEF", 441, 78, 188}, Valor{"PROP_FAX", xNif, 78, 727 - xNif},
                           Valor{"Mail", 441, 92, 286}})
        rotulo(b, {}, v.left, v.top, v.width, 8, false, QStringLiteral("Lbl_") + QLatin1String(v.nombre));
    // The label as wide as its text in the language printed ("Tax ID:"), the number after it.
    report::Element &nif = rotulo(b, tr("NIF:"), xNif, 22, 26, 8, false, QStringLiteral("Lbl_DatosNif"));
    // The caption is at least 26 wide, else its text rounded up plus a gap of 3: a text of 30.2
    // gives 34. The number then starts 34 right of xNif and takes what is left up to 727.
    nif.width = std::max(26.0, std::ceil(report::textWidth(nif.text, nif.font)) + 3);
    rotulo(b, {}, xNif + nif.width, 22, 727 - xNif - nif.width, 8, false, QStringLiteral("Lbl_PROP_NIF"));
}

// The names and the signature captions share the row at top 40 and overlap, so only one pair may
// be on at a time; Firmas keeps to that, and the band starts with the names.
void InformePresupuesto::construirTotalesExt(double alto)
{
    m_totalesExt = &m_totales->addChild(QStringLiteral("Band_TotalesExt"), alto);
    report::Band &b = *m_totalesExt;
    rotulo(b, tr("Forma de Pago:"), 17, 4, 100, 8, true, QStringLiteral("FormaPagoLbl"));
    rotulo(b, {}, 120, 4, 600, 8, false, QStringLiteral("Lbl_PRES_FPAGO"));
    rotulo(b, tr("Doc. de Pago:"), 17, 18, 100, 8, true, QStringLiteral("DocPagoLbl"));
    rotulo(b, {}, 120, 18, 600, 8, false, QStringLiteral("Lbl_PRES_DOCPAGO"));
    report::Element &empresa = rotulo(b, {}, 24, 40, 345, 10, true, QStringLiteral("EmpresaLbl"));
    empresa.alignment = Qt::AlignHCenter | Qt::AlignTop;
    report::Element &propiedad = rotulo(b, {}, 380, 40, 345, 10, true, QStringLiteral("PropiedadLbl"));
    propiedad.alignment = Qt::AlignHCenter | Qt::AlignTop;
    rotulo(b, tr("Firma Contratada"), 154, 40, 150, 10, true, QStringLiteral("FirmaContratadaLbl"));
    rotulo(b, tr("Firma Contratante"), 434, 40, 150, 10, true, QStringLiteral("FirmaContratanteLbl"));
    Firmas(true);
}

void InformePresupuesto::Lbl_Titulo(const QString &titulo) { m_lblTitulo->text = titulo; }
QString InformePresupuesto::Titulo() const { return m_lblTitulo->text; }

// Only stores the range. Elements already placed do not move; the values take effect when a
// listing reads them through rango() and fits its columns.
void InformePresupuesto::Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho)
{
    m_fijaIzq = fijaIzquierda;
    m_fijaAncho = fijaAncho;
    m_valIzq = valoresIzquierda;
    m_valAncho = valoresAncho;
}

// Elements carry their own font, so changing the band's alone would not reach them. Only those
// present at the time of the call are changed; later ones need their size from elsewhere.
void InformePresupuesto::tamanoFuente(report::Band &banda, int puntos)
{
    banda.font.setPointSize(puntos);
    for (const auto &e : banda.elements())
        e->font.setPointSize(puntos);
}

void InformePresupuesto::Establecer_Fuente_Titulo(int puntos)
{
    m_fTitulo = puntos;
    tamanoFuente(*m_cabecera, puntos);
    tamanoFuente(*m_cabecera3, puntos);
}

// Only remembered: none of the bands built in this class holds the detail lines, so a listing has
// to apply m_fDetalle to its own.
void InformePresupuesto::Establecer_Fuente_Detalle(int puntos) { m_fDetalle = puntos; }

void InformePresupuesto::Establecer_Fuente_Totales(int puntos)
{
    m_fTotales = puntos;
    tamanoFuente(*m_totales, puntos);
}

// Needs the band from construirTotalesExt, as does Firmas; before that the pointer is null.
void InformePresupuesto::Mostrar_Totales_Ext(bool mostrar) { m_totalesExt->enabled = mostrar; }

// The project footer and the totals block exclude each other, so that a printout closes with one
// of them.
void InformePresupuesto::Establecer_Totales(bool totales)
{
    encenderTotales(totales);
    m_proyecto->footer().enabled = !totales;
}

// Two states are kept apart: whether the block itself prints, and whether its band is enabled.
// With the block off and HijosSinTotales in force, the band stays enabled so that its children are
// reached, while the beforePrint callback suppresses the block itself.
void InformePresupuesto::encenderTotales(bool encendido)
{
    m_totalesEncendidos = encendido;
    m_totales->enabled = encendido || m_hijosSinTotales;
}

// The current switch is applied again because the constructor already set the band's state without
// this flag.
void InformePresupuesto::HijosSinTotales()
{
    m_hijosSinTotales = true;
    encenderTotales(m_totalesEncendidos);
}

void InformePresupuesto::Firmas(bool nombres)
{
    for (const char *n : {"EmpresaLbl", "PropiedadLbl"})
        m_totalesExt->element(QLatin1String(n))->enabled = nombres;
    for (const char *n : {"FirmaContratadaLbl", "FirmaContratanteLbl"})
        m_totalesExt->element(QLatin1String(n))->enabled = !nombres;
}

QString InformePresupuesto::referencia() const
{
    if (!m_conPrefijos)
        return referenciaPrincipal();
    // "12" and "A7" give "Ref: 12 / A7".
    const QString nref = proyecto("PRES_NREF"), sref = proyecto("PRES_SREF");
    if (!nref.isEmpty() && !sref.isEmpty())
        return tr("Ref: ") + nref + QStringLiteral(" / ") + sref;
    // Here at least one of the two is empty, so joining them yields just the one that is set:
    // "Ref: A7" when there is only a secondary reference.
    if (!nref.isEmpty() || !sref.isEmpty())
        return tr("Ref: ") + nref + sref;
    return {};
}

QString InformePresupuesto::referenciaPrincipal()
{
    // The main reference leads; a secondary one alone is not printed.
    const QString nref = proyecto("PRES_NREF");
    return nref.isEmpty() ? QString() : tr("Ref:") + nref + QStringLiteral(" / ") + proyecto("PRES_SREF");
}

void InformePresupuesto::QREPORTBeforePrint(report::Report &)
{
    // The header.
    const QVariant dia = valorProyecto("PRES_FECHA");
    // A project without a date prints an empty text; a null value is not passed on to the
    // conversion.
    const QString fecha = dia.isNull() ? QString() : ui::formatDate(db::values::toDate(dia));
    m_lblProyecto->text = (m_conPrefijos ? tr("Proyecto: ") : QString()) + proyecto("DESCRIP");
    m_lblFecha->text = (m_conPrefijos ? tr("Fecha: ") : QString()) + fecha;
    m_lblRef->text = referencia();

    // The works and the owner.
    report::Band &b = *m_obraProp;
    // Asked once per print, so all the works and owner labels agree. poner sets the text even when
    // the label is hidden, and sets enabled every time, which undoes the state left by an earlier
    // print.
    const bool valores = !ocultarValoresPropiedad();
    auto poner = [&](const char *nombre, const QString &texto) {
        report::Element *e = b.element(QStringLiteral("Lbl_") + QLatin1String(nombre));
        e->text = texto;
        e->enabled = valores;
    };
    // Joins postcode and town with one space, and returns the other part alone when one is empty,
    // so no stray space shifts the text.
    auto unir = [](const QString &a, const QString &c) { return a.isEmpty() ? c : c.isEmpty() ? a : a + u' ' + c; };
    for (const char *n : {"OBRA", "OBRA_DIR", "OBRA_PRV", "PROPIEDAD", "PROP_DIR", "PROP_PRV", "PROP_NIF"})
        poner(n, proyecto(n));
    poner("OBRA_POB", unir(proyecto("OBRA_CP"), proyecto("OBRA_POB")));
    poner("PROP_POB", unir(proyecto("PROP_CP"), proyecto("PROP_POB")));
    const QString telefono = proyecto("PROP_TELEF"), movil = proyecto("PROP_MOVIL");
    const QString fax = proyecto("PROP_FAX"), mail = proyecto("Mail");
    // poner has just switched these labels by the owner's visibility, so they must be switched on
    // after it, not before.
    if (contactoTalCual()) {
        for (const char *n : {"PROP_TELEF", "PROP_FAX", "Mail"}) {
            poner(n, proyecto(n));
            b.element(QStringLiteral("Lbl_") + QLatin1String(n))->enabled = true;
        }
    } else {
        // With captions, telephone 911 and mobile 600 print as "Tel. 911 / 600", and a mobile
        // alone as "Tel. 600". With neither, the line stays empty and shows no caption.
        QString linea;
        if (!telefono.isEmpty())
            linea = tr("Tel. ") + telefono + (movil.isEmpty() ? QString() : QStringLiteral(" / ") + movil);
        else if (!movil.isEmpty())
            linea = tr("Tel. ") + movil;
        poner("PROP_TELEF", linea);
        poner("PROP_FAX", fax.isEmpty() ? QString() : tr("Fax. ") + fax);
        poner("Mail", mail.isEmpty() ? QString() : tr("E-mail: ") + mail);
    }
    // No caption without a number to follow it (blanks are none).
    b.element(QStringLiteral("Lbl_DatosNif"))->enabled = !proyecto("PROP_NIF").trimmed().isEmpty();

    // Payment and signatures.
    report::Band &t = *m_totalesExt;
    // Only the texts are set here; whether the payment labels show is settled later, in
    // Band_TotalesBeforePrint.
    t.element(QStringLiteral("Lbl_PRES_FPAGO"))->text = proyecto("PRES_FPAGO");
    t.element(QStringLiteral("Lbl_PRES_DOCPAGO"))->text = proyecto("PRES_DOCPAGO");
    t.element(QStringLiteral("EmpresaLbl"))->text = configuracion("EMPRESA");
    t.element(QStringLiteral("PropiedadLbl"))->text = proyecto("PROPIEDAD");
}

// Runs just before the totals block and adjusts its child band in time for it to print, also when
// the block itself is switched off. The captions depend on the stored data, the values on what the
// listing hides. This version leaves the print flag alone; an override may clear it.
void InformePresupuesto::Band_TotalesBeforePrint(report::Band &, bool &)
{
    report::Band &t = *m_totalesExt;
    const bool pago = !proyecto("PRES_FPAGO").isEmpty();
    t.element(QStringLiteral("FormaPagoLbl"))->enabled = pago;
    t.element(QStringLiteral("DocPagoLbl"))->enabled = pago;
    for (const char *n : {"Lbl_PRES_FPAGO", "Lbl_PRES_DOCPAGO"})
        t.element(QLatin1String(n))->enabled = !ocultarValoresPago();
}

void InformePresupuesto::QREPORTPreview(report::Document &documento)
{
    // A line break inside a value would start another recipient line ("EMAIL=", "FAX=").
    const auto linea = [](const char *clave, QString valor) {
        // All five keys are written in the same order even when their value is empty, so a reader
        // finds "FAX=" with nothing after it rather than no line.
        valor.remove(u'\r').remove(u'\n');
        return QLatin1String(clave) + valor;
    };
    documento.description << linea("EMAIL=", proyecto("Mail")) << linea("NOM=", proyecto("PROPIEDAD"))
                          << linea("TEL=", proyecto("PROP_TELEF")) << linea("FAX=", proyecto("PROP_FAX"))
                          << linea("DE=", configuracion("EMPRESA"));
}

// The recipient lines can only be added once the layout has produced a document. If the layout
// throws, the call ends there and nothing is returned.
std::shared_ptr<report::Document> InformePresupuesto::Generar()
{
    std::shared_ptr<report::Document> documento = report::layOut(m_informe);
    QREPORTPreview(*documento);
    return documento;
}

void InformePresupuesto::Preview()
{
    core::MostrarPreview(Generar(), true);
}

// Differs from Preview only in the flag, which here means not waiting for the window to close.
core::TFrm_Preview *InformePresupuesto::PreviewSinEsperar()
{
    return core::MostrarPreview(Generar(), false);
}

} // namespace kuvo::budgets
