#include "projects/duplicar/duplicarproyecto.h"

#include "core/lib/funciones.h"
#include "core/datos/horacoste.h"
#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdbkuvocopias.h"
#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "projects/ficha/reglasproyecto.h"

namespace kuvo::projects {
namespace {

const QString kProyect = QStringLiteral("PROYECT");
const QString kIdProyect = QStringLiteral("idProyect");

// Copies the project row and the tables under the next free key, inside the caller's
// transaction; another workstation may take that key meanwhile, so each attempt has its savepoint.
int copiar(core::TDBKUVO &dm, int desde, const QString &codigo, const QString &nombre, const QStringList &tablas,
           core::ProgresoEnCurso &progreso)
{
    db::Connection &c = dm.dbKuvoConst2();
    return db::retryOnUniqueViolation(c, ReglasProyecto::IntentosGuardar, [&] {
        const int nuevo = dm.Siguiente_Valor(kProyect, kIdProyect);
        if (core::Copiar_Datos_Proyecto_Codigo(dm, desde, nuevo, codigo, kProyect) != 1)
            throw db::DbError(db::ErrorKind::Other, DuplicarProyecto::tr("El proyecto que desea duplicar no existe."));
        progreso.avanzar();
        for (const QString &t : tablas) {
            core::Copiar_Datos_Proyecto(dm, desde, nuevo, t);
            progreso.avanzar();
        }
        c.execute(db::SqlStatement("UPDATE PROYECT SET DESCRIP = :d WHERE idProyect = :id")
                      .bind(QStringLiteral("d"), nombre)
                      .bind(QStringLiteral("id"), nuevo));
        return nuevo;
    });
}

void convertir(db::Connection &c, int idProyect, const DuplicarProyecto::Cambio &cambio)
{
    const double f = cambio.factor();
    db::QueryDataset p(c, db::SqlStatement("SELECT * FROM PROYECT WHERE idProyect = :id"));
    p.setParam(QStringLiteral("id"), idProyect);
    p.setUpdateTable(kProyect);
    p.open();
    p.edit();
    core::Calcular_Cambio_Convenio(p, f);
    core::Calcular_Cambio_Variables(p, f);
    // From the converted agreement; the user's hour price × the factor.
    core::Calcular_Precio_HoraCoste(p, f);
    p.field("MONEDA").setValue(cambio.moneda);
    // The budget total the lists show and print in words follows its lines.
    const db::Field importe = p.field("ImportePresupuesto");
    if (!importe.isNull())
        importe.setValue(core::RedondearValor(importe.asDouble() * f, 100));
    p.post();
    p.close();
    core::Calcular_Cambio_RendtosMater(c, idProyect, f);
    core::Calcular_Cambio_Rendimientos(c, idProyect, f);
}

} // namespace

const QStringList &DuplicarProyecto::TablasFases()
{
    static const QStringList t{QStringLiteral("REN_PROY"), QStringLiteral("REN_MATER"), QStringLiteral("REN_MEDI"),
                               QStringLiteral("PARTIDESGRUP"), QStringLiteral("PARTIDESSUBGRUP")};
    return t;
}

const QStringList &DuplicarProyecto::TablasMonedas()
{
    static const QStringList t{QStringLiteral("PARTIDESGRUP"), QStringLiteral("PARTIDESSUBGRUP"),
                               QStringLiteral("REN_PROY"), QStringLiteral("REN_MATER"), QStringLiteral("REN_MEDI")};
    return t;
}

bool DuplicarProyecto::CodigoExiste(core::TDBKUVO &dm, const QString &codigo)
{
    db::SqlStatement s("SELECT COUNT(*) FROM PROYECT WHERE UPPER(CODPROY) = UPPER(:c)"
                       " AND (ELIMINADO IS NULL OR ELIMINADO = :no)");
    s.bind(QStringLiteral("c"), codigo.trimmed()).bind(QStringLiteral("no"), false);
    return dm.Entero_SQL(s) > 0;
}

int DuplicarProyecto::Duplicar_Proyecto_Fases(core::TDBKUVO &dm, int desde, const QString &codigo,
                                              const QString &nombre)
{
    int nuevo = 0;
    {
        core::ProgresoEnCurso progreso(0, 6, tr("Duplicando archivos del proyecto..."), 4);
        db::Transaction tx(dm.dbKuvoConst2());
        nuevo = copiar(dm, desde, codigo, nombre, TablasFases(), progreso);
        tx.commit();
    }
    Hacer_Actual(dm, nuevo);
    return nuevo;
}

int DuplicarProyecto::Duplicar_Proyecto_Monedas(core::TDBKUVO &dm, int desde, const QString &codigo,
                                                const QString &nombre, const Cambio &cambio)
{
    int nuevo = 0;
    {
        core::ProgresoEnCurso progreso(0, 7, tr("Duplicando proyecto (cambio de moneda)..."), 4);
        db::Connection &c = dm.dbKuvoConst2();
        db::Transaction tx(c);
        nuevo = copiar(dm, desde, codigo, nombre, TablasMonedas(), progreso);
        convertir(c, nuevo, cambio);
        progreso.avanzar();
        tx.commit();
    }
    Hacer_Actual(dm, nuevo);
    return nuevo;
}

bool DuplicarProyecto::Hacer_Actual(core::TDBKUVO &dm, int idProyect)
{
    try {
        db::TableDataset &p = dm.perfilTb();
        if (p.isEditing())
            return false;
        p.isActive() ? p.refresh() : p.open();
        if (!p.locate(kIdProyect, {idProyect}))
            return false;
        dm.Configurar_Proyecto_Actual();
        return true;
    } catch (const db::DbError &e) {
        dm.log(QStringLiteral("El proyecto duplicado no se ha podido hacer actual: ") + e.message());
        return false;
    }
}

} // namespace kuvo::projects
