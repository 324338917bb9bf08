#include "projects/duplicar/eliminarproyecto.h"

#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdbkuvocopias.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QSqlQuery>

namespace kuvo::projects {
namespace {

// The movement types that a deletion only marks (their meaning is the warehouse's).
constexpr int kTiposMarcados[] = {2, 3, 5};

const char *const kMovimientosMarcados = "(ProyectoOrigen = :p OR ProyectoDestino = :p)"
                                         " AND TipoMov IN (:t1, :t2, :t3)";
// A movement without a type is no marked one.
const char *const kMovimientosBorrados = "(ProyectoOrigen = :p OR ProyectoDestino = :p)"
                                         " AND COALESCE(TipoMov, -1) NOT IN (:t1, :t2, :t3)";

db::SqlStatement sentencia(const QString &texto, int p)
{
    db::SqlStatement s(texto);
    s.bind(QStringLiteral("p"), p);
    s.bindIfPresent(QStringLiteral("si"), true);
    s.bindIfPresent(QStringLiteral("t1"), kTiposMarcados[0]);
    s.bindIfPresent(QStringLiteral("t2"), kTiposMarcados[1]);
    s.bindIfPresent(QStringLiteral("t3"), kTiposMarcados[2]);
    return s;
}

} // namespace

QString EliminarProyecto::Motivo_No_Eliminar(core::TDBKUVO &dm, int idProyect)
{
    struct Comprobacion {
        const char *sql;
        QString motivo;
    };
    const QList<Comprobacion> comprobaciones{
        {"SELECT COUNT(*) FROM CERTMASTER WHERE IDPROYECT = :p",
         tr("Este proyecto tiene certificaciones asociadas. No puede eliminarlo. ")},
        {"SELECT COUNT(*) FROM BD_PEDIDOSCAB WHERE Proyecto = :p",
         tr("Este proyecto tiene pedidos a proveedor asociados. No puede eliminarlo. ")},
        {"SELECT COUNT(*) FROM BD_STOCKS WHERE Proyecto = :p",
         tr("Este proyecto tiene stocks asociados. No puede eliminarlo. ")},
        {"SELECT COUNT(*) FROM BD_FACCLIEN WHERE Proyecto = :p",
         tr("Este proyecto tiene facturas a cliente asociadas. No puede eliminarlo. ")},
        {"SELECT COUNT(*) FROM BD_FACPROVE WHERE Proyecto = :p",
         tr("Este proyecto tiene facturas a proveedores asociadas. No puede eliminarlo. ")},
    };
    for (const Comprobacion &c : comprobaciones)
        if (dm.Entero_SQL(sentencia(QString::fromLatin1(c.sql), idProyect)) > 0)
            return c.motivo;
    return QString();
}

bool EliminarProyecto::Eliminar(core::TDBKUVO &dm, int idProyect, QString *motivo)
{
    const auto negar = [motivo](const QString &texto) {
        if (motivo)
            *motivo = texto;
        return false;
    };
    try {
        db::Transaction tx(dm.dbKuvoConst2());
        const int existe = dm.Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PROYECT WHERE idProyect = :p"
                                                          " AND (ELIMINADO IS NULL OR ELIMINADO = :no)")
                                             .bind(QStringLiteral("p"), idProyect)
                                             .bind(QStringLiteral("no"), false));
        if (existe == 0)
            return negar(tr("No hay ningún proyecto seleccionado."));
        const QString refusal = Motivo_No_Eliminar(dm, idProyect);
        if (!refusal.isEmpty())
            return negar(refusal);
        Borrar_Proyecto_Completo(dm, idProyect);
        tx.commit();
    } catch (const db::DbError &e) {
        if (e.kind() == db::ErrorKind::RecordLocked)
            return negar(tr("Este proyecto está siendo utilizado por otro usuario."));
        dm.log(QStringLiteral("No se ha podido eliminar el proyecto: ") + e.message());
        return negar(e.message());
    }
    if (motivo)
        motivo->clear();
    return true;
}

void EliminarProyecto::Borrar_Proyecto_Completo(core::TDBKUVO &dm, int p)
{
    db::Connection &c = dm.dbKuvoConst2();
    db::Transaction tx(c);

    // The project's charts (one, or none).
    QList<int> graficos;
    {
        QSqlQuery q = c.exec(sentencia(QStringLiteral("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p"), p));
        while (q.next())
            graficos << q.value(0).toInt();
    }

    for (const char *borrar : {"DELETE FROM REN_PROY WHERE idProyect = :p", "DELETE FROM REN_MATER WHERE idProyect = :p",
                               "DELETE FROM REN_MEDI WHERE idProyect = :p", "DELETE FROM PARTIDESGRUP WHERE idProyect = :p",
                               "DELETE FROM PARTIDESSUBGRUP WHERE idProyect = :p",
                               "DELETE FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p"})
        core::Ejecutar_BORRAR(dm, db::SqlStatement(QString::fromLatin1(borrar)), p);
    for (int g : graficos)
        core::Ejecutar_BORRAR(dm, db::SqlStatement("DELETE FROM GANTT_TAREAS WHERE TaidProject = :c"), g);

    const auto ejecutar = [&](const QString &texto) { c.executeGuarded(sentencia(texto, p)); };
    ejecutar(QStringLiteral("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = :si WHERE ") + QLatin1String(kMovimientosMarcados));
    ejecutar(QStringLiteral("UPDATE BD_STOCKSMOV SET ELIMINADO = :si WHERE ") + QLatin1String(kMovimientosMarcados));
    c.executeGuarded(db::SqlStatement("UPDATE PROYECT SET ELIMINADO = :si, CheckBoxBackup = :no WHERE idProyect = :p")
                         .bind(QStringLiteral("si"), true)
                         .bind(QStringLiteral("no"), false)
                         .bind(QStringLiteral("p"), p));
    ejecutar(QStringLiteral("DELETE FROM BD_DIARIO WHERE IdProyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_FACCLIEN WHERE Proyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_FACPROVE WHERE Proyecto = :p"));
    for (int g : graficos)
        c.executeGuarded(db::SqlStatement("DELETE FROM BD_PRESENCIA WHERE PROYECTO = :c").bind(QStringLiteral("c"), g));
    ejecutar(QStringLiteral("DELETE FROM BD_PEDIDOSLIN WHERE IdPedido IN (SELECT IdPedido FROM BD_PEDIDOSCAB WHERE Proyecto = :p)"));
    ejecutar(QStringLiteral("DELETE FROM BD_PEDIDOSCAB WHERE Proyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_PERSONAL WHERE Proyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_STOCKS WHERE Proyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_STOCKSCONS WHERE Proyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM BD_VTOS WHERE IdProyecto = :p"));
    ejecutar(QStringLiteral("DELETE FROM CALCAVG WHERE idProyect = :p"));
    for (const char *cert : {"CERTEXTRAS", "CERTLIBRE", "CERTLINEES", "CERTMASTER", "CERTMEDI"})
        ejecutar(QStringLiteral("DELETE FROM %1 WHERE IDPROYECT = :p").arg(QLatin1String(cert)));
    ejecutar(QStringLiteral("DELETE FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen IN (SELECT IdMovAlmacen FROM "
                            "BD_MOVSALMACENCAB WHERE ")
             + QLatin1String(kMovimientosBorrados) + u')');
    ejecutar(QStringLiteral("DELETE FROM BD_MOVSALMACENCAB WHERE ") + QLatin1String(kMovimientosBorrados));
    ejecutar(QStringLiteral("DELETE FROM BD_STOCKSMOV WHERE ") + QLatin1String(kMovimientosBorrados));
    tx.commit();
}

EliminarProyecto::Resultado EliminarProyecto::Eliminar_Varios(core::TDBKUVO &dm, const QList<Elegido> &proyectos,
                                                             const std::function<void()> &paso)
{
    Resultado r;
    for (const Elegido &e : proyectos) {
        QString motivo;
        if (Eliminar(dm, e.idProyect, &motivo))
            r.eliminados << e;
        else
            r.rechazados.append({e, motivo});
        if (paso)
            paso();
    }
    return r;
}

QStringList EliminarProyecto::Lineas(const QStringList &nombres)
{
    // A long selection is not listed whole: the box must fit the screen.
    constexpr qsizetype kMaximo = 15;
    QStringList lineas;
    for (qsizetype i = 0; i < nombres.size() && i < kMaximo; ++i)
        lineas << QStringLiteral("    ") + nombres[i];
    if (nombres.size() > kMaximo)
        lineas << QStringLiteral("    ") + tr("... y %1 más").arg(nombres.size() - kMaximo);
    return lineas;
}

QString EliminarProyecto::Resultado::resumen() const
{
    QStringList lineas;
    if (!eliminados.isEmpty()) {
        QStringList nombres;
        for (const Elegido &e : eliminados)
            nombres << e.nombre;
        lineas << tr("Proyectos eliminados: %1").arg(eliminados.size()) << Lineas(nombres);
    }
    if (!rechazados.isEmpty()) {
        QStringList nombres;
        for (const auto &[e, motivo] : rechazados)
            nombres << e.nombre + QStringLiteral(": ") + motivo.trimmed();
        if (!lineas.isEmpty())
            lineas << QString();
        lineas << tr("Proyectos no eliminados: %1").arg(rechazados.size()) << Lineas(nombres);
    }
    return lineas.join(u'\n');
}

bool Eliminar_Proyecto(int idProyect, QString *motivo)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected()) {
        if (motivo)
            *motivo = EliminarProyecto::tr("No hay conexión con la base de datos.");
        return false;
    }
    return EliminarProyecto::Eliminar(*dm, idProyect, motivo);
}

} // namespace kuvo::projects
