/*
 * Carries changed hourly labour prices from a project into its budget lines. The prices before and
 * after an edit are compared by category, and the differences drive the updates. Checks that can
 * end the work come first, then the user's consent, and only then one transaction covering all the
 * categories. The result tells the caller which of these points was reached.
 */
#include "projects/ficha/tfrm_perfil_precios.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace kuvo::projects {
namespace {

// Both tables and PreciosHora share one index (0 OP, 1 AY, 2 PE), so their order must change
// together.
const char *const kPrecioProyecto[] = {"THORA_OP", "THORA_AY", "THORA_PE"};
const char *const kPrecioLinea[] = {"PHORA_OP", "PHORA_AY", "PHORA_PE"};

TraspasoPreciosHora::Resultado fallido(const QString &detalle)
{
    core::MostrarMensajeError(TraspasoPreciosHora::tr("No se han podido asignar los nuevos precios a las partidas del "
                                                      "proyecto; no se ha cambiado ninguna.")
                              + u'\n' + detalle);
    return TraspasoPreciosHora::Resultado::Fallido;
}

} // namespace

PreciosHora PreciosHoraDe(const db::Dataset &p)
{
    PreciosHora precios;
    for (int c = 0; c < 3; ++c)
        precios[static_cast<std::size_t>(c)] = p.field(QLatin1String(kPrecioProyecto[c])).asMoney();
    return precios;
}

// Unchanged categories are left out, and a price lowered to zero counts as a change. The index
// kept in each entry later selects the line's column and the ORDEN2 value.
QList<CambioPrecioHora> CambiosPrecioHora(const PreciosHora &antes, const PreciosHora &ahora)
{
    QList<CambioPrecioHora> cambios;
    for (std::size_t c = 0; c < 3; ++c)
        if (antes[c] != ahora[c])
            cambios.append({static_cast<int>(c), antes[c], ahora[c]});
    return cambios;
}

TraspasoPreciosHora::Resultado TraspasoPreciosHora::Aplicar(core::TDBKUVO &dm, int idProyect, int tipus,
                                                            const PreciosHora &antes, const PreciosHora &ahora)
{
    const QList<CambioPrecioHora> cambios = CambiosPrecioHora(antes, ahora);
    if (cambios.isEmpty())
        return Resultado::SinCambios;
    db::SqlStatement partidas("SELECT COUNT(*) FROM REN_PROY WHERE idProyect = :id");
    partidas.bind(QStringLiteral("id"), idProyect);
    // Without lines there is nothing to carry over, so the user is not asked.
    if (dm.Entero_SQL(partidas) == 0)
        return Resultado::SinPartidas;
    // Lines of a kind whose module the program lacks cannot follow: nothing is asked or written.
    if (!dm.Hay_Modulo_Lineas()) {
        core::MostrarMensajeAviso(
            tr("Las partidas de este tipo de presupuesto no se pueden modificar todavía; no se ha cambiado "
               "ninguna. Los nuevos precios hora quedan guardados en el proyecto."));
        return Resultado::SinModuloLineas;
    }
    if (!core::PreguntarSiNo(tr("Ha modificado los precios de Mano de Obra. ") + u'\n'
                             + tr("¿Quiere asignar estos precios a las partidas del proyecto?") + u'\n'
                             + tr("Sólo se modificaran las partidas cuyos precios coincidan con las del perfil original.")))
        return Resultado::NoAceptado;

    db::Connection &conexion = dm.dbKuvoConst2();
    try {
        db::Transaction tx(conexion);
        for (const CambioPrecioHora &c : cambios) {
            const QString campo = QLatin1String(kPrecioLinea[c.categoria]);
            // Matching on the old price spares lines priced separately: when OP goes from 18 to
            // 20, a line at 18 becomes 20 and one at 19 stays. The column name comes from the
            // fixed table above, while the values are bound.
            db::SqlStatement donde(QStringLiteral("WHERE idProyect = :idProyect AND %1 = :anterior").arg(campo));
            donde.bind(QStringLiteral("idProyect"), idProyect).bind(QStringLiteral("anterior"), c.anterior.toDouble());
            dm.Modificar_Lineas_Presupuesto({campo}, {c.nuevo.toDouble()}, donde, true);
            // PRECIO is one column shared by the three categories, so ORDEN2 (index plus 1) must
            // be in the condition. If OP goes from 18 to 20 and AY from 20 to 22, the AY pass
            // would otherwise also catch the OP rows just set to 20. For TOTAL, a new price of 20
            // with RENDTO 0.5 and CR_MAT 10 gives 20 * 0.5 * 1.10 = 11. A NULL RENDTO makes it 0,
            // and a NULL CR_MAT adds nothing.
            if (tipus == 1) {
                // The category's labour rows (ORDEN1 0, ORDEN2 its number), TOTAL kept in step.
                db::SqlStatement mater(
                    "UPDATE REN_MATER SET PRECIO = :nuevo, "
                    "TOTAL = ROUND_EVEN(:nuevoReal * COALESCE(RENDTO, 0) * (1 + COALESCE(CR_MAT, 0) / 100.0), 4) "
                    "WHERE idProyect = :idProyect AND PRECIO = :anterior AND ORDEN1 = 0 AND ORDEN2 = :orden");
                // The new price is bound twice: as money for the stored column and as a real
                // number for the product.
                mater.bind(QStringLiteral("nuevo"), QVariant::fromValue(c.nuevo))
                    .bind(QStringLiteral("nuevoReal"), c.nuevo.toDouble())
                    .bind(QStringLiteral("idProyect"), idProyect)
                    .bind(QStringLiteral("anterior"), QVariant::fromValue(c.anterior))
                    .bind(QStringLiteral("orden"), c.categoria + 1);
                conexion.executeGuarded(mater);
            }
        }
        // Reached only once every changed category has been written; an exception in any of them
        // skips it, and the handlers below report the failure.
        tx.commit();
    } catch (const db::DbError &e) {
        return fallido(e.message());
    } catch (const std::exception &e) {
        return fallido(QString::fromUtf8(e.what()));
    }
    return Resultado::Hecho;
}

} // namespace kuvo::projects
