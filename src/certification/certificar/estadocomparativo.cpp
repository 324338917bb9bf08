/*
 * Lays out a printout that sets budget, certified and pending figures side by side, reusing the
 * certification report with most of its own blocks turned off. The level decides between a
 * detailed table of lines and a summary of chapters or work units, and the system decides whether
 * percentages and pending figures appear. Columns are described first, then the datasets are
 * attached and opened, and the report is generated while they are open.
 */
#include "certification/certificar/estadocomparativo.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/informes/tcertifdetallrpt.h"
#include "core/informes/rutinasinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace kuvo::certification {
namespace {

// Sections for positive, negative and zero figures in turn; the zero section has no compulsory
// digit.
const QString kFormato = QStringLiteral("#,##0.00;#,##0.00;#");
// The group expressions: constant texts of the code.
const char *const kTpcCert = "if(Sum(TotalPresup)=0,0,Sum(TotalCert) * 100 / Sum(TotalPresup))";
// Group percentages are worked out from the sums, because line percentages do not add up: 50 of
// 100 and 0 of 300 give 50 * 100 / 400 = 12.5 for the group. The test avoids dividing by a zero
// budget.
const char *const kTpcPendent = "if(Sum(TotalPresup)=0,0,Sum(TotalCertPendent) * 100 / Sum(TotalPresup))";

// A null `grupo` gives the column an empty group expression. That suits quantities and unit
// prices, whose sum over different operations means nothing.
void columna(core::TRptFieldList &l, const QString &banda, const QString &titulo, int ancho, const char *grupo,
             const char *campo)
{
    core::AnadirCampoInformeSuma(l, banda, titulo, report::ExpressionText(campo),
                                 grupo ? report::ExpressionText(grupo) : report::ExpressionText(), kFormato, ancho);
}

// Unlike `columna`, this needs a group expression every time; `grupo` must not be null.
void resumen(core::TRptFieldList &l, const QString &titulo, int ancho, const char *grupo, const char *campo)
{
    core::AnadirCampoResumen(l, titulo, report::ExpressionText(campo), report::ExpressionText(grupo), kFormato, ancho);
}

} // namespace

// The calls below adapt the frame before any column is defined. `nivel` 5 takes the detailed
// layout and any other value the summary one.
std::shared_ptr<report::Document> Estado_Comparativo(TCertificacioDm &dm, int nivel, int sistema, int modoNumeracion)
{
    // On the certification printout: its frame, without the certification's own totals, date
    // line or A Origen summary.
    TCertifDetallRpt r(dm);
    r.Lbl_Titulo(QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Estado Comparativo"));
    r.Lbl_Fecha(QStringLiteral(" "), false);
    r.Resumen_A_Origen(false);
    // Lines carry up to nine figure columns, hence the smaller font and the different column
    // positions.
    const int f = nivel == 5 ? 7 : 9;
    if (nivel == 5)
        r.Establecer_Columnas(17, 320, 337, 393);
    else
        r.Establecer_Columnas(17, 375, 400, 330);
    r.Mostrar_Pie_Medicion(false);
    r.Establecer_Fuente_Titulo(f + 1);
    r.Establecer_Fuente_Detalle(f);
    r.Establecer_Fuente_Totales(9);
    r.Establecer_Fuente_Cabeceras(f + 1);
    r.Establecer_Fuente_Pies(f);
    r.Ocultar_Datos_Obra(true);
    r.Mostrar_Totales_Ext(false);
    r.Mostrar_Totales(true);
    r.Bloque_Totales(false);
    r.Ocultar_Datos_Propiedad(false);
    r.ModoNumeracion = modoNumeracion;
    r.Mostrar_Mediciones(false);
    r.Texto_Abreviado(false);
    r.Establecer_Nivel(nivel);

    const QString presupuesto = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Presupuesto");
    const QString med = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Med.");
    const QString certificado = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Certificado");
    const QString pendiente = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Pendiente");
    const QString total = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "Total");
    const QString tpc = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "%   ");
    core::TRptFieldList campos;
    if (nivel == 5) {
        columna(campos, presupuesto, med, 10, nullptr, "MedicioPresupost");
        const QString pud = QCoreApplication::translate("kuvo::certification::TCertificacioPendentForm", "P/Ud");
        columna(campos, presupuesto, pud, 10, nullptr, "CosteOpeUd");
        columna(campos, presupuesto, total, 10, "Sum(TotalPresup)", "TotalPresup");
        columna(campos, certificado, med, 10, nullptr, "MedicioCert");
        columna(campos, certificado, total, 10, "Sum(TotalCert)", "TotalCert");
        // Outside system 1 the table stops at the certified total, with neither percentages nor
        // pending columns.
        if (sistema == 1) {
            columna(campos, certificado, tpc, 6, kTpcCert, "TpcCert");
            columna(campos, pendiente, med, 10, nullptr, "MedicioPendent");
            columna(campos, pendiente, total, 10, "Sum(TotalCertPendent)", "TotalCertPendent");
            columna(campos, pendiente, tpc, 6, kTpcPendent, "TpcPendent");
        }
    } else {
        resumen(campos, presupuesto, 10, "Sum(TotalPresup)", "TotalPresup");
        resumen(campos, certificado, 10, "Sum(TotalCert)", "TotalCert");
        if (sistema == 1) {
            resumen(campos, tpc, 6, kTpcCert, "TpcCert");
            resumen(campos, pendiente, 10, "Sum(TotalCertPendent)", "TotalCertPendent");
            resumen(campos, tpc, 6, kTpcPendent, "TpcPendent");
        }
    }
    // The list sits in CamposDetalle just while the totals columns are adjusted to it, and is
    // emptied before the report is generated.
    r.CamposDetalle = campos;
    r.Ajustar_Columnas_Totales();
    r.CamposDetalle.clear();

    db::QueryDataset &filas = dm.RenProyPendentRptQu();
    // Closing first makes the later open run the query again, so the printout shows the current
    // figures.
    filas.close();
    r.setDataset(&filas);
    r.setSubDetalle(&dm.RenProyMediRptQu());
    filas.open();
    // The guard closes the rows after Generar has finished with them, also when it throws.
    const auto cerrar = qScopeGuard([&filas] { filas.close(); });
    return r.Generar();
}

} // namespace kuvo::certification
