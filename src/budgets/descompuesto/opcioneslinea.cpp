/*
 * Works out what an option letter of an operation brings to a budget line, namely labour yields,
 * hour prices and materials, and rebuilds the stored line from it. Cambiar_Opcion first gathers
 * its data through the reading functions, questions to the user included, and only then opens its
 * transaction. Inside it the yields are posted, the old rows deleted, labour and materials
 * inserted and the material cost posted in a second edit. The datasets it works on belong to
 * TOperacionsDm, so a scope guard restores them however the change ends.
 */
#include "budgets/descompuesto/opcioneslinea.h"

#include "budgets/descompuesto/descompuestolinea.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/formatoscodigo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "pricedb/operaciones/lectorentregado.h"
#include "pricedb/operaciones/tablasoperaciones.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::budgets {

namespace {

// The operation's own row: a user operation keeps its yields there, and every operation its price.
struct OperacionGuardada {
    // Tells a missing row from a stored one whose yields and price are all 0.
    bool hallada = false;
    bool manual = false;
    double op = 0, ay = 0, pe = 0;
    double precio = 0;
};

OperacionGuardada leerOperacion(core::TDBKUVO &dm, const QString &codope)
{
    // The search goes by code alone and takes the first row returned. Without a row the result
    // keeps its zeros and `hallada` stays false.
    QSqlQuery q = dm.dbKuvoConst2().exec(
        db::SqlStatement("SELECT EsManual, REND_OP, REND_AY, REND_PE, PRECIO FROM BD_UOPER WHERE CODOPE = :c")
            .bind(QStringLiteral("c"), codope.trimmed()));
    OperacionGuardada o;
    if (!q.next())
        return o;
    o.hallada = true;
    o.manual = db::values::toBool(q.value(0));
    o.op = db::values::toDouble(q.value(1));
    o.ay = db::values::toDouble(q.value(2));
    o.pe = db::values::toDouble(q.value(3));
    o.precio = db::values::toDouble(q.value(4));
    return o;
}

double precioTexto(const QString &texto)
{
    return core::VarianteAReal(texto.trimmed());
}

// The unit price of a line left without rows, in a step of its own: a failure gives the edit up
// and leaves the rest of the change standing.
void precioSinDescompuesto(db::Connection &c, db::TableDataset &l, const std::optional<QString> &precioElegido,
                           double precioOperacion)
{
    // This runs inside the transaction of Cambiar_Opcion. A std::exception ends here, so the
    // caller still reaches its own commit with the option, the yields and the cost already posted.
    try {
        db::Transaction paso(c);
        // No value and a blank text both fall back to the operation's price. A text "0" is a
        // choice like any other and is not replaced.
        const bool elegido = precioElegido && !precioElegido->trimmed().isEmpty();
        const double precio = elegido ? precioTexto(*precioElegido) : precioOperacion;
        if (!l.isEditing())
            l.edit();
        l.field("T_PRECIO_UD").setValue(precio);
        if (!l.post())
            throw db::Abort();
        paso.commit();
    } catch (const std::exception &) {
        if (l.isEditing())
            l.cancel();
    }
}

} // namespace

RendimientosOpcion Leer_Rendimientos_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope, QChar letra)
{
    RendimientosOpcion r;
    const OperacionGuardada o = leerOperacion(dm, codope);
    // A user operation gives the yields of its own row whatever the letter, so asking for B gives
    // the same as asking for D.
    if (o.hallada && o.manual) {
        r.op = o.op;
        r.ay = o.ay;
        r.pe = o.pe;
        r.hallados = true;
        return r;
    }
    if (const auto horas = ops.Operaciones().Horas_Opcion(codope.trimmed(), QString(letra))) {
        r.op = horas->op;
        r.ay = horas->ay;
        r.pe = horas->pe;
        r.hallados = true;
    }
    return r;
}

RendimientosOpcion Leer_Rendimientos_Precios_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope,
                                                    QChar letra)
{
    RendimientosOpcion r = Leer_Rendimientos_Opcion(dm, ops, codope, letra);
    // Without yields no labour row will be written, so the project's prices are not read.
    if (r.hallados) {
        // The hour prices come from the current project, not from the project of a line; `t` is
        // the worker number that Trabajador() takes.
        auto hora = [&dm](int t) { return core::VarianteAReal(core::Campo_Proyecto_Actual(dm, QLatin1String(Trabajador(t).precioProyecto))); };
        r.horaOp = hora(1);
        r.horaAy = hora(2);
        r.horaPe = hora(3);
    }
    return r;
}

QString Opciones_Disponibles(TOperacionsDm &ops, const QString &codope)
{
    const QStringList opciones = ops.Operaciones().Opciones_Mano_Obra(codope.trimmed());
    QString letras;
    // The loop fixes the order of the letters, whatever the order of the list: options C and A
    // give "ACD". D is added at the end without looking for it, so it appears once even if the
    // list holds it.
    for (const QChar letra : {u'A', u'B', u'C'})
        if (opciones.contains(QString(letra)))
            letras += letra;
    return letras + u'D';
}

std::optional<PrecioMaterial> Leer_Precio_Material(core::TDBKUVO &dm, const QString &codmat)
{
    return pricedb::Precio_Material(dm.dbKuvoConst2(), codmat.trimmed());
}

// Works in two passes: the rows are read and the query closed, then each row gets its price. An
// empty `elegir` is replaced by the picker of TFormMaterialesIndirectos.
QList<MaterialOpcion> Materiales_Opcion(core::TDBKUVO &dm, const QString &codope, QChar letra,
                                        const ElegirMaterialIndirecto &elegir)
{
    db::QueryDataset filas(dm.dbKuvoConst2(),
                           db::SqlStatement("SELECT CodMat, Unidad, Descrip, RendTo, esManual FROM ROPERMATER "
                                            "WHERE CODOPE = :c AND OPC = :o AND CODMAT <> '' ORDER BY CODMAT")
                               .bind(QStringLiteral("c"), codope.trimmed())
                               .bind(QStringLiteral("o"), QString(letra)));
    pricedb::LectorEntregado lector;
    QList<MaterialOpcion> leidos;
    filas.open();
    for (filas.first(); !filas.eof(); filas.next()) {
        MaterialOpcion m;
        m.codigo = filas.field("CodMat").asString().trimmed();
        // The SQL condition already drops empty codes; this also drops those that are only blanks.
        if (m.codigo.isEmpty())
            continue;
        m.unidad = filas.field("Unidad").asString();
        m.descripcion = lector.Descripcion(filas);
        m.rendto = lector.Rendimiento(filas);
        leidos << m;
    }
    filas.close();

    // The picker is asked with no query left open, before anything is written.
    const ElegirMaterialIndirecto preguntar =
        elegir ? elegir : ElegirMaterialIndirecto(&pricedb::TFormMaterialesIndirectos::Seleccionar_Material);
    for (MaterialOpcion &m : leidos) {
        if (core::CodigoCorto(m.codigo)) {
            const pricedb::TFormMaterialesIndirectos::Material elegido = preguntar(m.codigo.left(5), m.descripcion);
            if (elegido.codigo.trimmed().isEmpty())
                continue; // the family's own row, at price 0
            // The chosen material replaces code, unit, description, price and waste. The yield
            // stays that of the option's row, since it says how much the operation uses.
            m.codigo = elegido.codigo.trimmed();
            m.unidad = elegido.unidad;
            m.descripcion = elegido.descripcion;
            m.precio = elegido.precio;
            m.crMat = elegido.regulador;
        } else if (const std::optional<PrecioMaterial> p = Leer_Precio_Material(dm, m.codigo)) {
            m.precio = p->precio;
            m.crMat = p->crMat;
        }
    }
    return leidos;
}

void Cargar_Mano_Obra_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, int idProyect, int numreg, const QString &codope,
                             QChar letra)
{
    const RendimientosOpcion r = Leer_Rendimientos_Precios_Opcion(dm, ops, codope, letra);
    const double rendimientos[] = {r.op, r.ay, r.pe};
    const double horas[] = {r.horaOp, r.horaAy, r.horaPe};
    // A worker with yield 0 gets no row: yields 0.5, 0 and 0.2 write rows for workers 1 and 3
    // only. The arrays start at 0 and the workers at 1, hence t - 1.
    for (int t = 1; t <= 3; ++t)
        if (rendimientos[t - 1] != 0)
            Insertar_Mano_Obra(dm, idProyect, numreg, QLatin1String(Trabajador(t).codigo), QStringLiteral("H."), t,
                               horas[t - 1], rendimientos[t - 1], Descripcion_Trabajador(t));
}

// Only adds rows, so the caller has to have removed the line's old ones, as Cambiar_Opcion does.
void Cargar_Materiales_Opcion(core::TDBKUVO &dm, int idProyect, int numreg, const QList<MaterialOpcion> &materiales)
{
    for (const MaterialOpcion &m : materiales)
        Insertar_Material(dm, idProyect, numreg, m.codigo, m.unidad, m.descripcion, QString(), m.rendto, m.precio,
                          m.crMat);
}

void Cambiar_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope, QChar letra,
                    const std::optional<QString> &precioElegido, const ElegirMaterialIndirecto &elegir)
{
    db::TableDataset &l = ops.PartidesProjecteTb();
    if (!l.isActive() || l.isEmpty())
        throw std::logic_error("An option is changed on a budget line under the cursor.");
    const int id = l.field("idProyect").asInt();
    const int numreg = l.field("NUMREG").asInt();
    const QString codigo = codope.trimmed();
    const QString opcion(letra);

    // Everything that can ask the user or fail while reading comes before the transaction, so
    // giving up here leaves the line untouched.
    const QList<MaterialOpcion> materiales = Materiales_Opcion(dm, codigo, letra, elegir);
    const RendimientosOpcion r = Leer_Rendimientos_Opcion(dm, ops, codigo, letra);
    const double precioOperacion = leerOperacion(dm, codigo).precio;

    db::Connection &c = dm.dbKuvoConst2();
    db::KeylessDataset &filas = ops.qu_proymat();
    const bool filasAbiertas = filas.isActive();
    l.disableControls();
    // Created before `tx`, so it is destroyed after it: the refresh reads what was committed or
    // what the rollback restored. Reopening the rows has a try of its own, so a failed refresh
    // prevents neither that nor enableControls().
    const auto releer = qScopeGuard([&] {
        // What the change wrote, or the line as it was after a failure, with the cursor on it.
        try {
            if (l.isEditing())
                l.cancel();
            l.refresh();
            if (l.field("NUMREG").asInt() != numreg)
                l.locate(QStringLiteral("NUMREG"), {numreg});
        } catch (const std::exception &e) {
            dm.log(QStringLiteral("Cambiar_Opcion: ") + QString::fromUtf8(e.what()));
        }
        l.enableControls();
        try {
            if (filasAbiertas)
                filas.open();
        } catch (const std::exception &e) {
            dm.log(QStringLiteral("Cambiar_Opcion: ") + QString::fromUtf8(e.what()));
        }
    });
    filas.close();

    db::Transaction tx(c);
    if (!l.isEditing())
        l.edit();
    l.field("OPCION").setValue(opcion);
    const double rendimientos[] = {r.op, r.ay, r.pe};
    const char *const copias[] = {"RendOp", "RendAy", "RendPe"};
    for (int t = 1; t <= 3; ++t) {
        l.field(QLatin1String(Trabajador(t).rendimiento)).setValue(rendimientos[t - 1]);
        // The copy's field name is built from the letter: option B writes RendOpB, RendAyB and
        // RendPeB.
        l.field(QLatin1String(copias[t - 1]) + opcion).setValue(rendimientos[t - 1]);
    }
    // Posted before the rows are touched, so a line that is refused stops the change with its old
    // rows in place.
    if (!l.post())
        throw db::Abort();

    // The old rows go first; otherwise the labour and materials of both options would stand side
    // by side.
    Borrar_Descompuesto(c, id, numreg);
    Cargar_Mano_Obra_Opcion(dm, ops, id, numreg, codigo, letra);
    Cargar_Materiales_Opcion(dm, id, numreg, materiales);

    // The cost can only be asked for once the new rows are in, which is why the line is edited and
    // posted a second time.
    l.edit();
    const double coste = core::Devolver_Coste_Materiales(dm, id, numreg);
    l.field("CostUdMat").setValue(coste);
    l.field(QStringLiteral("CostUdMat") + opcion).setValue(coste);
    if (!l.post())
        throw db::Abort();

    // Only a line left with no rows takes its unit price directly from the pick or the operation.
    if (!ops.Linea_Tiene_Materiales(id, numreg))
        precioSinDescompuesto(c, l, precioElegido, precioOperacion);
    tx.commit();
}

bool Elegir_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, QChar letra, const ElegirMaterialIndirecto &elegir)
{
    db::TableDataset &l = ops.PartidesProjecteTb();
    if (!l.isActive() || l.isEmpty() || !TOperacionsDm::Es_Linea_Presupuesto(l))
        return false;
    // Choosing the letter the line already has must not rebuild it, since that would replace its
    // present rows with those of the price tree.
    if (l.field("OPCION").asString().trimmed() == QString(letra))
        return false;
    Cambiar_Opcion(dm, ops, l.field("CODOPE").asString(), letra, std::nullopt, elegir);
    return true;
}

} // namespace kuvo::budgets
