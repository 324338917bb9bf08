/*
 * Exports a grid to a file in the format picked by a number, then opens the result on the desktop.
 * ExportarRejilla settles format and final path, checks the grid, asks before replacing a file,
 * and only then writes; an exception from the export skips the opening. It does not call
 * RutaTemporalExportacion, so a path in the fixed folder is redirected only if it was mapped
 * beforehand.
 */
#include "core/informes/exportarrejilla.h"

#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/ui/gridexport.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace kuvo::core {
namespace {

QString quoted(const QString &s)
{
    // Inner quotes are doubled: O'Hara.xls becomes 'O''Hara.xls'.
    QString inner = s;
    inner.replace(u'\'', QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

} // namespace

QString PreguntaReemplazarExportacion(const QString &path)
{
    return slKuvo("IDS_404") + quoted(QDir::toNativeSeparators(path)) + slKuvo("IDS_405") + QStringLiteral("\n\r") +
           slKuvo("IDS_406");
}

QString RutaTemporalExportacion(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    static const QLatin1String fixedFolder("c:/temp/");
    if (!p.startsWith(fixedFolder, Qt::CaseInsensitive))
        return path;
    // "C:\Temp\grid.xls" leaves "grid.xls" and is redirected; "c:\temp\a\b.xls" and the bare
    // folder are returned untouched, with their original slashes.
    const QString name = p.mid(fixedFolder.size());
    if (name.isEmpty() || name.contains(u'/'))
        return path;
    return QDir(QDir::tempPath()).filePath(name);
}

QString ExportarRejilla(const QString &path, ui::DataGrid *grid, bool expandAll, bool saveAll, bool nativeFormat,
                        int kind)
{
    ui::GridExportFormat format;
    QString target = path;
    switch (kind) {
    case 2: format = ui::GridExportFormat::Html; break;
    case 3:
        // The name is completed before the existence check, so the question, the file and the
        // returned path agree: GRID.XLS becomes GRID.XLSX.
        format = ui::GridExportFormat::Xlsx;
        // Real workbooks carry their own extension.
        if (target.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
            target += target.back().isUpper() ? u'X' : u'x';
        break;
    case 7: format = ui::GridExportFormat::Text; break;
    default:
        // Nothing to write: neither asking to replace a file nor opening one that is not ours.
        return {};
    }
    // Checked after the kind, so an unknown kind returns empty even without a grid, and before the
    // user is asked anything.
    if (!grid)
        throw std::invalid_argument("ExportarRejilla: no grid to export");
    if (QFileInfo::exists(target) && !PreguntarSiNo(PreguntaReemplazarExportacion(target)))
        return {};
    ui::exportGrid(*grid, target, format, {.expandAll = expandAll, .allRows = saveAll, .nativeFormat = nativeFormat});
    AbrirConEscritorio(target, true); // a failed open is no error of the export
    return target;
}

} // namespace kuvo::core
