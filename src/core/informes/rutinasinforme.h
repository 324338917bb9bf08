#pragma once

#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::core {

// One printable column of a run-time laid-out report. The expressions are the report
// language's (report::Expression); a text from data or a translation goes in as
// report::ExpressionText::literal, never as source. An empty expression prints nothing in that
// band.
struct TRptField {
    QString TituloSuperior;               // group caption over the column; equal neighbours share one
    QString Titulo;                       // caption in the title band
    report::ExpressionText ExprDetalle;   // the line (detail) band
    report::ExpressionText ExprUBase;     // the base-unit footer
    report::ExpressionText ExprCapitulo;  // the chapter footer
    report::ExpressionText ExprUObra;     // the work-unit footer
    report::ExpressionText ExprProyecto;  // the project footer and the totals band
    QString Mascara;                      // display mask of numbers
    qint32 Ancho = 0;                     // relative width
    qint16 Alineacion = 0;                // kind: 8 a text column, else 0
};
using TRptFieldList = QList<TRptField>;

void AnadirCampoInforme(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                        const report::ExpressionText &exprDetalle, const report::ExpressionText &exprUBase,
                        const report::ExpressionText &exprCapitulo, const report::ExpressionText &exprUObra,
                        const report::ExpressionText &exprProyecto, const QString &mascara, qint32 ancho,
                        qint16 alineacion);
void AnadirCampoInformeNiveles(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                               const report::ExpressionText &exprDetalle, const report::ExpressionText &exprUBase,
                               const report::ExpressionText &exprCapitulo, const report::ExpressionText &exprUObra,
                               const report::ExpressionText &exprProyecto, const QString &mascara, qint32 ancho);
// The group expression goes to the four group levels.
void AnadirCampoInformeSuma(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                            const report::ExpressionText &exprDetalle, const report::ExpressionText &exprGrupo,
                            const QString &mascara, qint32 ancho);
void AnadirCampoResumen(TRptFieldList &lista, const QString &titulo, const report::ExpressionText &exprDetalle,
                        const report::ExpressionText &exprGrupo, const QString &mascara, qint32 ancho);
void AnadirCampoInformeAlineado(TRptFieldList &lista, const QString &titulo, const report::ExpressionText &exprDetalle,
                                const report::ExpressionText &exprGrupo, const QString &mascara, qint32 ancho,
                                qint16 alineacion);

// Elements of the company decoration, added to a band of a report built in code; positions in
// report units. Each returns the element it added.
// The logo (left 5, top 10, 250 × 150, not stretched) from RutaLogoEmpresa; nullptr, and no
// error, when logos are off (SinLogos), the path is empty or the picture cannot be read (a
// missing or unreadable file is logged as a warning).
report::Element *AnadirLogoInforme(report::Band &banda);
// Arial 18 bold (Arial 12 for the subtitle), sized to its text, right-justified against the
// band; at left 80, top 40 (80), 300 × 30 before that.
report::Element &AnadirTituloInforme(report::Band &banda, const QString &texto);
report::Element &AnadirSubtituloInforme(report::Band &banda, const QString &texto);
// PAGINA1 and PAGINA2 of the configuration row centred at left 5, tops 0 and 15, 725 × 14,
// Arial 7, and the page number (Arial 7, sized to its text, right-justified, top 15). Returns
// the page number.
report::Element &AnadirPieInforme(report::Band &banda);
// A field of the dataset, Arial 7, left-aligned, transparent, at left − 20; it stretches
// downwards with its text when autoStretch.
report::Element &AnadirCampoDatos(report::Band &banda, int left, int top, int width, int height, bool autoStretch,
                                  db::Dataset *dataset, const QString &campo);
report::Element &AnadirCampoDatosNegrita(report::Band &banda, int left, int top, int width, int height,
                                         db::Dataset *dataset, const QString &campo);
// The recipient lines that travel in a report's description for the preview's mail and fax
// ("EMAIL=", "NOM=", "TEL=", "FAX=", "DE="). A line break inside a value would start another
// line and redirect the sending, so CR and LF are dropped from each value.
QStringList LineasDestinatario(const QString &email, const QString &nombre, const QString &telefono,
                               const QString &fax, const QString &remitente);
// Adds the registry's "Margen Cert Sup" and "Margen Cert Inf" (whole millimetres; missing or
// not a whole number: 0) to the top and bottom margins.
void AjustarMargenesInforme(report::Report &informe);

} // namespace kuvo::core
