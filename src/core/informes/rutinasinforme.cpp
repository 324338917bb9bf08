/*
 * Helpers for reports laid out in code. One group describes columns: its shorter functions fill in
 * fixed arguments and pass the rest down to AnadirCampoInforme, the single place where a record is
 * appended to the list. The other group adds preset elements to a band and returns them, so that
 * the caller can adjust them further; title and dataField hold the layout their public variants
 * share. The logo and the footer take their content from the program's configuration, and the
 * margins are shifted by offsets from the registry.
 */
#include "core/informes/rutinasinforme.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/dataset.h"
#include "platform/sys/syserror.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QImageReader>

namespace kuvo::core {

Q_LOGGING_CATEGORY(lcInformes, "kuvo.core.informes")

namespace {

// Arial in the reports is Liberation Sans, which has its metrics.
QFont arial(int points, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"), points);
    f.setBold(bold);
    return f;
}

// A registry offset in whole millimetres; anything else (missing, text, another type) is 0.
int offsetMm(const char *nombre)
{
    const QString name = QString::fromLatin1(nombre);
    QString text;
    try {
        // The value is tried as text first and as an integer only if that read throws. When both
        // reads throw the offset is 0, so a registry problem does not stop the report.
        text = LeerRegistroTexto(ClaveRegistroPrograma, name);
    } catch (const sys::SysError &) {
        try {
            return LeerRegistroEntero(ClaveRegistroPrograma, name);
        } catch (const sys::SysError &) {
            return 0;
        }
    }
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12 and "-3" gives -3, which narrows the
    // margin, while "12,5" and an empty text give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

report::Element &title(report::Band &banda, const QString &texto, int size, bool bold, int top)
{
    report::Element &e = banda.addLabel(texto, 80, top, 300, 30);
    e.font = arial(size, bold);
    e.autoSize = true;
    e.alignToBand = Qt::AlignRight;
    return e;
}

report::Element &dataField(report::Band &banda, int left, int top, int width, int height, bool autoStretch,
                           db::Dataset *dataset, const QString &campo, bool bold)
{
    // The caller's left is moved 20 units to the left, so 120 is placed at 100 and a value below
    // 20 starts at a negative position.
    report::Element &e = banda.addField(dataset, campo, left - 20, top, width, height);
    e.font = arial(7, bold);
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    e.autoSize = false;
    e.autoStretch = autoStretch;
    e.background = QColor(); // transparent
    return e;
}

} // namespace

void AnadirCampoInforme(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                        const report::ExpressionText &exprDetalle, const report::ExpressionText &exprUBase,
                        const report::ExpressionText &exprCapitulo, const report::ExpressionText &exprUObra,
                        const report::ExpressionText &exprProyecto, const QString &mascara, qint32 ancho,
                        qint16 alineacion)
{
    // The record is filled by position, so this order must follow the members of TRptField.
    // Several neighbours have the same type, and swapping two of them would still compile.
    lista.append({tituloSuperior, titulo, exprDetalle, exprUBase, exprCapitulo, exprUObra, exprProyecto, mascara,
                  ancho, alineacion});
}

void AnadirCampoInformeNiveles(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                               const report::ExpressionText &exprDetalle, const report::ExpressionText &exprUBase,
                               const report::ExpressionText &exprCapitulo, const report::ExpressionText &exprUObra,
                               const report::ExpressionText &exprProyecto, const QString &mascara, qint32 ancho)
{
    // The final 0 is the plain column kind; a column of another kind has to go through a function
    // that takes alineacion.
    AnadirCampoInforme(lista, tituloSuperior, titulo, exprDetalle, exprUBase, exprCapitulo, exprUObra, exprProyecto,
                       mascara, ancho, 0);
}

void AnadirCampoInformeSuma(TRptFieldList &lista, const QString &tituloSuperior, const QString &titulo,
                            const report::ExpressionText &exprDetalle, const report::ExpressionText &exprGrupo,
                            const QString &mascara, qint32 ancho)
{
    // exprGrupo is repeated for the base unit, chapter, work unit and project, so each level
    // evaluates the same expression.
    AnadirCampoInformeNiveles(lista, tituloSuperior, titulo, exprDetalle, exprGrupo, exprGrupo, exprGrupo, exprGrupo,
                              mascara, ancho);
}

void AnadirCampoResumen(TRptFieldList &lista, const QString &titulo, const report::ExpressionText &exprDetalle,
                        const report::ExpressionText &exprGrupo, const QString &mascara, qint32 ancho)
{
    // The empty text is the upper caption, which summary columns do without.
    AnadirCampoInformeSuma(lista, QString(), titulo, exprDetalle, exprGrupo, mascara, ancho);
}

void AnadirCampoInformeAlineado(TRptFieldList &lista, const QString &titulo, const report::ExpressionText &exprDetalle,
                                const report::ExpressionText &exprGrupo, const QString &mascara, qint32 ancho,
                                qint16 alineacion)
{
    // Calls the base function directly because the shorter ones fix alineacion at 0. The group
    // expression is therefore repeated here as well.
    AnadirCampoInforme(lista, QString(), titulo, exprDetalle, exprGrupo, exprGrupo, exprGrupo, exprGrupo, mascara,
                       ancho, alineacion);
}

report::Element *AnadirLogoInforme(report::Band &banda)
{
    // No logo never stops a report: logos off, no path or an unreadable file leave it out; a
    // logo that should print and cannot is written to the log.
    if (SinLogos || RutaLogoEmpresa.isEmpty())
        return nullptr;
    // Works on a copy, so RutaLogoEmpresa keeps its own form. Forward slashes are accepted by Qt
    // on every platform, backslashes only on Windows.
    QString path = RutaLogoEmpresa;
    path.replace(u'\\', u'/');
    // A folder fails this test too. Testing first keeps a missing file apart in the log from one
    // that exists but cannot be decoded.
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcInformes) << "The company logo" << path << "does not exist; the report prints without it.";
        return nullptr;
    }
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcInformes) << "The company logo" << path << "cannot be read (" << reader.errorString()
                              << "); the report prints without it.";
        return nullptr;
    }
    // The element is added only once the picture has been decoded, so the failing paths above
    // leave the band untouched.
    report::Element &e = banda.add(report::ElementKind::Image);
    e.image = picture;
    e.imagePath = path;
    e.left = 5;
    e.top = 10;
    e.width = 250;
    e.height = 150;
    e.stretch = false;
    return &e;
}

report::Element &AnadirTituloInforme(report::Band &banda, const QString &texto)
{
    return title(banda, texto, 18, true, 40);
}

report::Element &AnadirSubtituloInforme(report::Band &banda, const QString &texto)
{
    return title(banda, texto, 12, false, 80);
}

QStringList LineasDestinatario(const QString &email, const QString &nombre, const QString &telefono,
                               const QString &fax, const QString &remitente)
{
    const auto linea = [](const char *clave, QString valor) {
        // Breaks are removed from the whole value and only then are the ends trimmed.
        // "Ana\r\nFAX=1" as a name yields the single line "NOM=AnaFAX=1".
        valor.remove(u'\r').remove(u'\n');
        return QLatin1String(clave) + valor.trimmed();
    };
    // The result has five lines in this order whatever the input; an empty telephone still gives
    // "TEL=".
    return {linea("EMAIL=", email), linea("NOM=", nombre), linea("TEL=", telefono), linea("FAX=", fax),
            linea("DE=", remitente)};
}

report::Element &AnadirPieInforme(report::Band &banda)
{
    db::MemDataset &cfg = tb_config();
    // Without a configuration row the two labels are still added, with empty text, so the footer
    // keeps the same elements.
    const bool row = cfg.isActive() && !cfg.isEmpty();
    const char *campos[] = {"PAGINA1", "PAGINA2"};
    for (int i = 0; i < 2; ++i) {
        // The step of 15 puts the lines at 0 and 15, one unit more than their height of 14, so
        // they do not overlap. The page number below shares the second line.
        report::Element &linea =
            banda.addLabel(row ? cfg.field(QLatin1String(campos[i])).asString() : QString(), 5, i * 15, 725, 14);
        linea.font = arial(7);
        linea.alignment = Qt::AlignHCenter | Qt::AlignTop;
        linea.autoSize = false;
    }
    report::Element &pagina = banda.add(report::ElementKind::PageNumber);
    pagina.font = arial(7);
    pagina.autoSize = true;
    pagina.alignToBand = Qt::AlignRight;
    pagina.top = 15;
    pagina.height = 14;
    return pagina;
}

report::Element &AnadirCampoDatos(report::Band &banda, int left, int top, int width, int height, bool autoStretch,
                                  db::Dataset *dataset, const QString &campo)
{
    return dataField(banda, left, top, width, height, autoStretch, dataset, campo, false);
}

report::Element &AnadirCampoDatosNegrita(report::Band &banda, int left, int top, int width, int height,
                                         db::Dataset *dataset, const QString &campo)
{
    // The bold variant does not offer stretching: autoStretch is fixed at false.
    return dataField(banda, left, top, width, height, false, dataset, campo, true);
}

void AjustarMargenesInforme(report::Report &informe)
{
    // The offsets are added to what the report already has, so call this once per report. With an
    // offset of 5, a top margin of 10 becomes 15, and a second call would make it 20.
    informe.topMargin += offsetMm("Margen Cert Sup");
    informe.bottomMargin += offsetMm("Margen Cert Inf");
}

} // namespace kuvo::core
