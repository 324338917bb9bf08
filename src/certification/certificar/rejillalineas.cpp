/*
 * Holds two actions on a grid of certification lines: exporting it to a file and jumping to a
 * chapter or work unit chosen in a dialog.
 */
#include "certification/certificar/rejillalineas.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dataset.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace kuvo::certification {

void Exportar_Datos_Presupuesto(core::TDBKUVO &dm, ui::DataGrid *grid, int tipo, const char *extension)
{
    const QString ruta = QDir(QDir(dm.programFolder()).filePath(QStringLiteral("Exportar")))
                             .filePath(QStringLiteral("DatosPresupuesto.") + QLatin1String(extension));
    // The folder is created if needed, so a first export does not fail for lack of it.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    try {
        core::ExportarRejilla(ruta, grid, false, true, false, tipo);
    } catch (const std::runtime_error &e) {
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
    }
}

void Buscar_Capitulo(core::TDBKUVO &dm, db::Dataset &lineas, QWidget *parent)
{
    budgets::TSelectTitulsPartidesForm f(parent);
    const int modo = core::Campo_Proyecto_Actual(dm, QStringLiteral("ModoNumeraPartida")).toInt();
    // Work units are offered just when ModoNumeraPartida is 2. A cancelled dialog, no chapter
    // chosen or a closed dataset leaves the cursor alone.
    if (f.Mostrar_Seleccion(modo == 2) != 1 || !f.FiltreCapitul.Actiu || !lineas.isActive())
        return;
    lineas.last();
    // Header rows have 0 in the lower codes: chapter 3 alone is sought as 3;0;0, and its work unit
    // 2 as 3;2;0.
    lineas.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"),
                  {f.FiltreCapitul.Valor, f.FiltreUObra.Actiu ? f.FiltreUObra.Valor : QVariant(0), 0});
}

} // namespace kuvo::certification
