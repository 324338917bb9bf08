/*
 * Builds the printable documents for certifications: Presupuesto for those with budget lines,
 * Extras and SinPresupuesto for the others. Each method reads the figures of the current
 * CertMaster record, collects detail and total columns in field lists, sets titles and options on
 * a report object and returns what its Generar produces. Options arrive as arrays of booleans read
 * by position, so the order of the check boxes and the indexes used here must change together.
 * Modes switched on the shared data module or core for a print are set again by scope guards when
 * the method ends.
 */
#include "certification/informes/informescertificacion.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/informes/tcertifdetallextresrpt.h"
#include "certification/informes/tcertifdetallrpt.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"

#include <QScopeGuard>

namespace kuvo::certification {

namespace {

using report::ExpressionText;

// The sections follow the usual positive;negative;zero convention, in which a lone # leaves a zero
// blank. kMascaraCon has no third section, so it is the mask for columns where a zero amount
// should still be printed.
const QString kMascara = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kMascaraCon = QStringLiteral("#,##0.00;-#,##0.00");
const QString kMascaraUd = QStringLiteral("#,##0.0000;-#,##0.0000;#");
const QString kEspacio = QStringLiteral("       ");

// Reads an integer setting of the current project. A missing core module, a closed or empty table
// and an unknown field all give 0, so a caller cannot tell these from a stored 0.
int campoProyecto(const char *campo)
{
    core::TDBKUVO *dm = core::TDBKUVO::instance();
    if (!dm)
        return 0;
    db::TableDataset &p = dm->perfilTb();
    return p.isActive() && !p.isEmpty() && p.hasField(QLatin1String(campo)) ? p.field(QLatin1String(campo)).asInt() : 0;
}

// Turns a null pointer into an empty expression, which lets the column table use nullptr where a
// column has no group total.
ExpressionText expr(const char *texto) { return texto ? ExpressionText(texto) : ExpressionText(); }

// Adds a column with a blank title and no expressions. It only takes up width, so that a lone
// total column keeps its place between two of them.
void espaciador(core::TRptFieldList &l, int ancho = 10)
{
    core::AnadirCampoResumen(l, kEspacio, {}, {}, kMascara, ancho);
}

// A column of the comparative, previous or accumulated sets.
struct Columna {
    // A column is used when its bit for the print kind is set and, if soloS1 is true, the project
    // also has SistemaCertif 1. The mask and group expression come in two versions; the "Todas"
    // ones apply when the data module is showing all budget items.
    int conjuntos;     // bit n: print kind n
    bool soloS1;
    int superior, titulo; // Rotulo
    const char *campo;
    const char *mascaraNormal; // null: the default
    const char *mascaraTodas;
    int ancho;
    const char *grupoNormal, *grupoTodas;
};

// These values index the rotulos array in Presupuesto, so both must keep the same order. The first
// five are headings that span several columns, the last four are titles of single columns.
enum Rotulo { Presup, Acum, Pend, Ant, Cert, Med, PUd, Tot, Tpc };
// One bit per print kind: Comparativa, Anterior and Acumulada. K1 | K2 is 2 + 4 = 6, which kind 3
// (bit value 8) does not match.
constexpr int K1 = 1 << 1, K2 = 1 << 2, K3 = 1 << 3;

// Row order is the printing order. Each of the three kinds gets seven columns, or nine when
// SistemaCertif is 1. Group percentages are worked out from the sums rather than by adding row
// percentages: budgets of 100 and 300 with 50 and 30 certified give 80 * 100 / 400 = 20, not 50 +
// 10. The if(...) gives 0 when the budget sum is 0, which avoids dividing by it.
const Columna kColumnas[] = {
    {K1 | K2, false, Presup, Med, "MedicioPresupost", nullptr, nullptr, 9, nullptr, nullptr},
    {K1 | K2, false, Presup, PUd, "CosteOpeUd", "#,##0.0000;-#,##0.0000;#", "#,##0.0000;-#,##0.0000;#", 10,
     nullptr, nullptr},
    {K1 | K2, false, Presup, Tot, "TotalPresup", nullptr, nullptr, 10, nullptr, "Sum(TotalPresup)"},
    {K3, false, Acum, Med, "MedicioCertAcum", "0.00;-0.00", nullptr, 9, nullptr, nullptr},
    {K3, false, Acum, PUd, "CosteOpeUd", "#,##0.0000;-#,##0.0000;#", "#,##0.0000;-#,##0.0000;#", 10, nullptr,
     nullptr},
    {K3, false, Acum, Tot, "TotalCertAcum", nullptr, nullptr, 10, nullptr, "Sum(TotalCertAcum)"},
    {K1, false, Pend, Med, "MedicioPendent", nullptr, nullptr, 9, nullptr, nullptr},
    {K1, false, Pend, Tot, "TotalCertPendent", nullptr, nullptr, 10, nullptr, "Sum(TotalCertPendent)"},
    {K1, true, Pend, Tpc, "TpcCertPendent", nullptr, nullptr, 7, nullptr,
     "if(Sum(TotalPresup)=0,0,Sum(TotalCertPendent) * 100 / Sum(TotalPresup))"},
    {K2 | K3, false, Ant, Med, "MedicioCertAnt", nullptr, nullptr, 9, nullptr, nullptr},
    {K2 | K3, false, Ant, Tot, "TotalCertAnt", nullptr, nullptr, 10, nullptr, "Sum(TotalCertAnt)"},
    {K2 | K3, true, Ant, Tpc, "TpcCertAnt", nullptr, nullptr, 7, nullptr,
     "if(Sum(TotalPresup)=0,0,Sum(TotalCertAnt) * 100 / Sum(TotalPresup))"},
    {K1 | K2 | K3, false, Cert, Med, "MedicioCertAct", nullptr, nullptr, 9, nullptr, nullptr},
    {K1 | K2 | K3, false, Cert, Tot, "TotalCertAct", nullptr, nullptr, 10, "Sum(TotalCertAct)",
     "Sum(TotalCertAct)"},
    {K1 | K2 | K3, true, Cert, Tpc, "TpcCertAct", nullptr, nullptr, 7, nullptr,
     "if(Sum(TotalPresup)=0,0,Sum(TotalCertAct) * 100 / Sum(TotalPresup))"},
};

} // namespace

// The position of each entry is its print kind, since the caller subtracts one from the chooser's
// answer. Moving an entry would print a different kind, and would also shift the list of enabled
// entries kept by the caller.
QStringList InformesCertificacion::Entradas()
{
    return {tr("Imprimir Certificación Actual", "IDS_527"),     tr("Imprimir Certificación Comparativa", "IDS_528"),
            tr("Imprimir Certificación Anterior", "IDS_529"),   tr("Imprimir Certificación Acumulada", "IDS_530"),
            tr("Imprimir Certificación A Origen", "IDS_535"),   tr("Imprimir Estado Comparativo", "IDS_531"),
            QStringLiteral("-")};
}

// Box n becomes o[n] in Presupuesto, from 0 (measurement breakdown) to 11 (signatures of the
// technicians). A box added in the middle shifts every later index there.
QStringList InformesCertificacion::Casillas()
{
    return {tr("Medición Descompuesta", "IDS_532"),
            tr("Texto Abreviado", "IDS_533"),
            tr("Factura Repaso", "IDS_534"),
            tr("Factura Proforma", "IDS_540"),
            tr("Factura Rectificativa", "IDS_542"),
            tr("Desactivar Totales", "IDS_536"),
            tr("Desactivar Nº de Certificación", "IDS_539"),
            tr("Totales con Letras", "IDS_541"),
            tr("Sin Medición (sólo Certificación Actual)", "IDS_99"),
            tr("Imprimir Ley LOPD", "IDS_100"),
            tr("Firma de las Partes", "IDS_537"),
            tr("Firma de los Facultativos", "IDS_538")};
}

// Takes the options by value because the comparative statement clears some of them. The order
// matters: report settings first, then columns, then the dataset is opened under the right modes,
// and Generar last.
std::shared_ptr<report::Document> InformesCertificacion::Presupuesto(TCertificacioDm &dm, int tipo,
                                                                     OpcionesPresupuesto o)
{
    const bool s1 = campoProyecto("SistemaCertif") == 1;
    const int modo = campoProyecto("ModoNumeraPartida");
    const bool todas = dm.Todas_Partidas();
    const bool estado = tipo == EstadoComparativo;
    const CifrasCertificacion c = CifrasCertificacion::Leer(dm.CertMaster());

    TCertifDetallRpt r(dm);
    r.Certificacion(c);
    QString titulo, linea;
    if (estado) {
        titulo = tr("Estado Comparativo", "IDS_552");
        // The comparative statement has no measurement breakdown, short text, review or proforma
        // variant, so these four are switched off whatever the user ticked. Later code can then
        // test them without asking for the kind again.
        for (int i = 0; i < 4; ++i)
            o[i] = false;
    } else {
        titulo = PiezasCertificacion::Titulo(c);
    }
    // Kinds 1 to 3 carry up to nine columns and use size 7; the others use 9. Titles and headings
    // are one size larger, so 8 or 10.
    const int f = tipo >= Comparativa && tipo <= Acumulada ? 7 : 9;
    if (tipo == Actual)
        r.Establecer_Columnas(17, 375, 400, 330);
    else
        r.Establecer_Columnas(17, 320, 337, 393);
    r.Mostrar_Pie_Medicion(o[0]);
    r.Establecer_Fuente_Titulo(f + 1);
    r.Establecer_Fuente_Detalle(f);
    r.Establecer_Fuente_Totales(9);
    r.Establecer_Fuente_Cabeceras(f + 1);
    r.Establecer_Fuente_Pies(f);
    r.Imprimir_Ley_LOPD(o[9]);
    r.Totales_Con_Letras(o[7]);
    if (!estado)
        PiezasCertificacion::Linea_Factura(c, o[4], o[6], QString(), titulo, linea);
    r.RefLbl(PiezasCertificacion::Fecha(c));
    r.Ocultar_Datos_Obra(true);
    r.Mostrar_Totales_Ext(!estado);
    r.Mostrar_Totales(estado || todas);
    r.Bloque_Totales(!estado);
    r.Ocultar_Datos_Propiedad(false);
    r.Pago(PiezasCertificacion::Leer_Pago(dm.conexion(), c));
    r.ModoNumeracion = modo;
    if (estado) {
        r.Mostrar_Mediciones(false);
        r.Texto_Abreviado(false);
        r.Establecer_Nivel(modo == 2 ? 3 : 2);
    } else {
        r.Mostrar_Mediciones(o[0]);
        r.Texto_Abreviado(o[1]);
        // The data module needs the same measurement setting as the report, and needs it before
        // the rows are opened further down.
        dm.Mostrar_Mediciones(o[0]);
        r.Establecer_Nivel(5);
    }
    r.SetDesactivarVenciments(o[5]);

    core::TRptFieldList campos, totales;
    if (tipo == Actual || tipo == AOrigen) {
        // Without measurements only the total is printed, between two spacers of width 10, so the
        // three columns take the same 30 as measurement, price and total would.
        if (o[8]) {
            espaciador(campos);
            core::AnadirCampoResumen(campos, tr("Total", "IDS_216"), expr("TotalCertAct"), expr("Sum(TotalCertAct)"),
                                     kMascaraCon, 10);
            espaciador(campos);
        } else {
            core::AnadirCampoResumen(campos, tr("Medición", "IDS_210"), expr("MedicioCertAct"), {}, kMascaraCon, 10);
            core::AnadirCampoResumen(campos, tr("Precio/Ud", "IDS_213"), expr("PreuUd"), {}, kMascaraUd, 10);
            core::AnadirCampoResumen(campos, tr("Total", "IDS_216"), expr("TotalCertAct"), expr("Sum(TotalCertAct)"),
                                     kMascaraCon, 10);
        }
    } else if (estado) {
        core::AnadirCampoResumen(campos, tr("Presupuesto", "IDS_220"), expr("TotalPresup"), expr("Sum(TotalPresup)"),
                                 kMascara, 10);
        core::AnadirCampoResumen(campos, tr("Certificado", "IDS_467"), expr("TotalCert"), expr("Sum(TotalCert)"),
                                 kMascara, 10);
        // The percentages and the pending amount are added only under SistemaCertif 1, taking the
        // statement from two columns to five.
        if (s1) {
            core::AnadirCampoResumen(campos, tr("%   ", "IDS_241"), expr("TpcCert"),
                                     expr("if(Sum(TotalPresup)=0,0,Sum(TotalCert) * 100 / Sum(TotalPresup))"), kMascara, 6);
            core::AnadirCampoResumen(campos, tr("Pendiente", "IDS_232"), expr("TotalCertPendent"),
                                     expr("Sum(TotalCertPendent)"), kMascara, 10);
            core::AnadirCampoResumen(campos, tr("%   ", "IDS_241"), expr("TpcPendent"),
                                     expr("if(Sum(TotalPresup)=0,0,Sum(TotalCertPendent) * 100 / Sum(TotalPresup))"),
                                     kMascara, 6);
        }
    } else {
        // Built on every call rather than kept in the static table, so that tr() gives the texts
        // in the language current at print time.
        const QString rotulos[] = {tr("Presupuesto", "IDS_220"), tr("Acumuladas", "IDS_376"),
                                   tr("Pendiente", "IDS_232"),   tr("Anteriores", "IDS_310"),
                                   tr("Certificación", "IDS_244"), tr("Med.", "IDS_221"),
                                   tr("P/Ud", "IDS_225"),        tr("Total", "IDS_216"),
                                   tr("%   ", "IDS_241")};
        // For kind 3 the tested bit is 8: a row with K2 | K3 = 12 passes, while one with K1 | K2 =
        // 6 is skipped.
        for (const Columna &col : kColumnas) {
            if (!(col.conjuntos & (1 << tipo)) || (col.soloS1 && !s1))
                continue;
            // A null mask falls back to kMascara below, and a null group expression becomes an
            // empty one through expr.
            const char *mascara = todas ? col.mascaraTodas : col.mascaraNormal;
            core::AnadirCampoInformeSuma(campos, rotulos[col.superior], rotulos[col.titulo], expr(col.campo),
                                         expr(todas ? col.grupoTodas : col.grupoNormal),
                                         mascara ? QString::fromLatin1(mascara) : kMascara, col.ancho);
        }
    }
    if (!estado)
        PiezasCertificacion::Anadir_Totales(totales, c, o[5], o[6]);
    // Both lists must be complete before Ajustar_Columnas_Totales runs. They are emptied straight
    // after it, so nothing later may count on finding columns in them.
    r.CamposDetalle = campos;
    r.CamposTotales = totales;
    r.Ajustar_Columnas_Totales();
    r.CamposDetalle.clear();
    r.CamposTotales.clear();

    db::QueryDataset &filas = estado ? dm.RenProyPendentRptQu() : dm.RenProyBaseRptQu();
    // Closed first so that the open below runs the query again with the modes just set, rather
    // than keeping rows from an earlier print.
    filas.close();
    r.setDataset(&filas);
    r.setSubDetalle(&dm.RenProyMediRptQu());
    // The rows of a certification up to this one carry no rows of their own (A Origen).
    if (!estado && o[0] && !dm.A_Origen()) {
        r.Mediciones_En_Memoria(dm.conexion(), c.idProyect, c.idCertificacio);
        // The measurements now come from memory, so the module's own handling is turned off before
        // the rows open; the guard below sets it back to the user's choice.
        dm.Mostrar_Mediciones(false);
    }
    // Runs on every way out, including an exception from open or Generar. The return expression is
    // evaluated before the guard fires, so the rows are still open while the document is
    // generated. The option is captured by value.
    const auto cerrar = qScopeGuard([&filas, &dm, estado, con = o[0]] {
        filas.close();
        if (!estado)
            dm.Mostrar_Mediciones(con);
    });
    filas.open();

    // Works on the title and line prepared earlier, so the labels are set only after it.
    PiezasCertificacion::Tipo_Factura(o[2], o[3], o[6], titulo, linea);
    r.Lbl_Titulo(titulo);
    if (estado)
        r.Lbl_Fecha(QStringLiteral(" "), false);
    else
        r.Lbl_Fecha(linea);
    r.Firmas_Partes(o[10]);
    r.Firmas_Facultativos(o[11]);
    return r.Generar();
}

std::shared_ptr<report::Document> InformesCertificacion::Extras(TCertificacioDm &dm)
{
    const CifrasCertificacion c = CifrasCertificacion::Leer(dm.CertMaster());
    TCertifDetallExtresRpt r;
    r.Preparar(c);
    r.Lbl_Titulo(PiezasCertificacion::Titulo(c));
    QString titulo, linea;
    PiezasCertificacion::Linea_Factura(c, false, false, QStringLiteral("0"), titulo, linea);
    r.Lbl_Fecha(linea);

    db::TableDataset &extras = dm.CertExtras();
    if (!extras.isActive())
        extras.open();
    // The first row alone decides whether the percentage column exists: a tpc of 12.5 adds it,
    // while 150 or an empty table leaves it out for the whole listing.
    extras.first();
    core::TRptFieldList campos, totales;
    core::AnadirCampoResumen(campos, tr("Código", "IDS_515"), ExpressionText("Codigo"), {}, kMascara, 11);
    core::AnadirCampoResumen(campos, QString(), {}, {}, kMascara, 1);
    core::AnadirCampoInformeAlineado(campos, tr("Descripción", "IDS_519"), ExpressionText("DESCRI"), {}, kMascara, 70,
                                     budgets::TKuvoSimpleRpt::kColumnaDato);
    core::AnadirCampoResumen(campos, tr("Total", "IDS_216"), ExpressionText("IMPORT"), {}, kMascara, 10);
    // A share above the whole budget says nothing as a percentage.
    if (!extras.isEmpty() && extras.field("tpc").asDouble() <= 100)
        core::AnadirCampoResumen(campos, QStringLiteral("%"), ExpressionText("tpc"), {}, kMascara, 9);
    PiezasCertificacion::Anadir_Totales(totales, c, false, false);
    r.Componer(extras, campos, totales, dm.conexion());
    return r.Generar();
}

// Options here sit one place lower than in Presupuesto, because there is no measurement breakdown
// box: short text is o[0] instead of o[1], and the last signature is o[10] instead of o[11].
std::shared_ptr<report::Document> InformesCertificacion::SinPresupuesto(TCertificacioDm &dm,
                                                                        const OpcionesSinPresupuesto &o)
{
    // The switch is the core's; this print's choice does not outlive it.
    core::TDBKUVO &nucleo = dm.nucleo();
    // Must be read before the switch is overwritten. The guard puts it back after Generar has
    // finished, or when any step in between throws.
    const bool abreviado = nucleo.TextoAbreviado;
    const auto restaurar = qScopeGuard([&nucleo, abreviado] { nucleo.TextoAbreviado = abreviado; });
    nucleo.TextoAbreviado = o[0];

    const CifrasCertificacion c = CifrasCertificacion::Leer(dm.CertMaster());
    TCertifDetallExtresSinPtoRpt r;
    r.Preparar(c);
    QString titulo = PiezasCertificacion::Titulo(c), linea;
    PiezasCertificacion::Linea_Factura(c, o[3], o[5], QString(), titulo, linea);

    db::TableDataset &libre = dm.CertLibre();
    if (!libre.isActive())
        libre.open();
    core::TRptFieldList campos, totales;
    const qint16 dato = budgets::TKuvoSimpleRpt::kColumnaDato;
    core::AnadirCampoInformeAlineado(campos, tr("Nº", "IDS_701"), ExpressionText("NUM"), {}, kMascara, 7, dato);
    core::AnadirCampoInformeAlineado(campos, QStringLiteral(" "), ExpressionText("UNIDADES"), {}, kMascara, 4, dato);
    core::AnadirCampoResumen(campos, QString(), {}, {}, kMascara, 1);
    core::AnadirCampoInformeAlineado(campos, tr("Descripción", "IDS_519"), ExpressionText("DESCRIP"), {}, kMascara, 50,
                                     dato);
    // With only the total, spacers of 10 on both sides of a 15 wide column take 35 in width,
    // against 45 for the three columns of the other branch.
    if (o[7]) {
        espaciador(campos);
        core::AnadirCampoResumen(campos, tr("Total", "IDS_216"), ExpressionText("TOTAL"), {}, kMascara, 15);
        espaciador(campos);
    } else {
        core::AnadirCampoResumen(campos, tr("Medición", "IDS_210"), ExpressionText("MEDICION"), {}, kMascara, 15);
        // The price shows at least two and at most four decimals: 12.5 prints with 2 and 1.2345
        // with all 4.
        core::AnadirCampoResumen(campos, tr("Precio/Ud", "IDS_213"), ExpressionText("PRECIOUD"),
                                 {}, QStringLiteral("#,##0.00##;-#,##0.00##;#"), 15);
        core::AnadirCampoResumen(campos, tr("Total", "IDS_216"), ExpressionText("TOTAL"), {}, kMascara, 15);
    }
    PiezasCertificacion::Anadir_Totales(totales, c, o[4], o[5], true);
    r.Texto_Abreviado(o[0]);
    // Follows the same option that Anadir_Totales received above; the two must agree, or the
    // report and its list of totals would be set differently.
    r.Desactivar_Totales(o[4]);
    r.Componer(libre, campos, totales, dm.conexion());

    PiezasCertificacion::Tipo_Factura(o[1], o[2], o[5], titulo, linea);
    r.Lbl_Titulo(titulo);
    r.Lbl_Fecha(linea);
    r.Totales_Con_Letras(o[6]);
    r.Imprimir_Ley_LOPD(o[8]);
    r.Firmas_Partes(o[9]);
    r.Firmas_Facultativos(o[10]);
    return r.Generar();
}

} // namespace kuvo::certification
