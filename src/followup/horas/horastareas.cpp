/*
 * Works out hour figures per task of a chart from the stored tasks and their attendance cards.
 * Calcular_Horas_Tareas folds the joined query into one row per task, derives either incentives or
 * pace according to the variant, then rolls the rows up from children to parents. Incentives of a
 * parent are sums, while its pace is derived again from the summed hours and merged dates. Granted
 * hours are taken as stored, so Actualizar_Horas_Concedidas has to run first when those of the
 * children have changed. The last functions work on the finished list without touching the
 * database.
 */
#include "followup/horas/horastareas.h"

#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace kuvo::followup {
namespace {

// The three categories' granted and used hours of a row, in the order Op, Ay, Pe.
std::array<double *, 3> concedidas(FilaHoras &f) { return {&f.horasConOp, &f.horasConAy, &f.horasConPe}; }
// These pointers lead into the row itself, so writing through them changes it and they must not
// outlive it. Index 0, 1, 2 means the same category here, in categoria() and in the rate arrays; a
// new order has to be applied in all of them.
std::array<double *, 3> usadas(FilaHoras &f) { return {&f.sumaOp, &f.sumaAy, &f.sumaPe}; }
std::array<double *, 3> ahorros(FilaHoras &f) { return {&f.ahorroOp, &f.ahorroAy, &f.ahorroPe}; }
std::array<double *, 3> incentivos(FilaHoras &f) { return {&f.incentivosOp, &f.incentivosAy, &f.incentivosPe}; }

// The category a card's text names, -1 for any other.
int categoria(const QString &texto)
{
    static const QString kCategorias[] = {QStringLiteral("OPERARIO"), QStringLiteral("AYUDANTE"), QStringLiteral("PEON")};
    for (int i = 0; i < 3; ++i)
        if (texto == kCategorias[i])
            return i;
    return -1;
}

// Needs the row's used hours and both totals to be filled in already. With 10 hours granted, 8
// used and a rate of 20, the saving is 2 and the incentive 2 * 0.7 * 20 = 28. Using 12 hours
// instead gives -2 and -28, which lowers the row's total, as overruns are not cut off at 0.
void calcularIncentivos(FilaHoras &f, const TarifasHora &t)
{
    const double tarifas[] = {t.op, t.ay, t.pe};
    const auto ahorro = ahorros(f);
    const auto incentivo = incentivos(f);
    f.totalAhorradas = 0;
    f.totalIncentivos = 0;
    // A task nobody worked on saves nothing (not its granted hours).
    const bool trabajada = f.totalEmpleadas != 0;
    for (int i = 0; i < 3; ++i) {
        *ahorro[i] = trabajada ? *concedidas(f)[i] - *usadas(f)[i] : 0;
        *incentivo[i] = *ahorro[i] * 0.7 * tarifas[i];
        f.totalIncentivos += *incentivo[i];
    }
    f.totalAhorradas = trabajada ? f.totalConcedidas - f.totalEmpleadas : 0;
}

// The statement of one level's parents: each of the three figures the sum of its children's,
// where some category's sum is above 0.
QString refrescoNivel()
{
    // A row without children gets NULL from SUM, so none of the tests holds and its own granted
    // hours stay as they are. When one category passes its test, the three columns are written
    // together.
    QStringList sumas, pruebas;
    for (const char *c : {"HorasConOp", "HorasConAy", "HorasConPe"}) {
        const QString suma = QStringLiteral("(SELECT SUM(h.%1) FROM GANTT_TAREAS h WHERE h.TaidParent = GANTT_TAREAS.IdTask)")
                                 .arg(QLatin1String(c));
        sumas << QStringLiteral("%1 = %2").arg(QLatin1String(c), suma);
        pruebas << QStringLiteral("0 < %1").arg(suma);
    }
    return QStringLiteral("UPDATE GANTT_TAREAS SET %1 WHERE TaIdProject = :1 AND NivelTarea = :2 AND (%2)")
        .arg(sumas.join(QStringLiteral(", ")), pruebas.join(QStringLiteral(" OR ")));
}

} // namespace

TarifasHora Leer_Tarifas(db::Connection &c, int idProyecto)
{
    db::SqlStatement s(QStringLiteral("SELECT TCONV_OP, TCONV_AY, TCONV_PE, THORA_OP, THORA_AY, THORA_PE FROM PROYECT "
                                      "WHERE IDPROYECT = :1"));
    QSqlQuery q = c.exec(s.bind(QStringLiteral("1"), idProyecto));
    TarifasHora t;
    if (!q.next())
        return t;
    // Result columns 0 to 2 are the agreement's rates and 3 to 5 the project's own, in the same
    // category order. An own price of 0 with an agreement rate of 12.5 yields 12.5.
    double *tarifas[] = {&t.op, &t.ay, &t.pe};
    for (int i = 0; i < 3; ++i) {
        const double propia = db::values::toDouble(q.value(3 + i));
        *tarifas[i] = propia > 0 ? propia : db::values::toDouble(q.value(i));
    }
    return t;
}

void Actualizar_Horas_Concedidas(db::Connection &c, int chart)
{
    db::Transaction t(c);
    db::SqlStatement s(refrescoNivel());
    for (int nivel : {1, 0}) {
        s.bind(QStringLiteral("1"), chart).bind(QStringLiteral("2"), nivel);
        c.execute(s);
    }
    t.commit();
}

// Reads the totals and the first and last day, so those must be final before the call; it can be
// repeated after they change. Days are calendar days between the two dates, whether or not each
// has cards: the 1st to the 8th is 8. With 10 days granted that gives 80 percent and, once
// finished, a speed of 10 * 75 / 8 = 93.75. Using exactly the granted days gives 75. A zero
// divisor leaves the figure at 0.
void Calcular_Ritmo(FilaHoras &f)
{
    f.diasEmpleados = f.iniReal.isValid() && f.finReal.isValid()
                          ? core::RedondearValor(double(f.iniReal.daysTo(f.finReal) + 1), 100)
                          : 0;
    f.porcentajeHoras = f.totalConcedidas != 0 ? f.totalEmpleadas * 100 / f.totalConcedidas : 0;
    f.porcentajeDias = f.diasConcedidos != 0 ? f.diasEmpleados * 100 / f.diasConcedidos : 0;
    f.actividad = f.finalizado && f.diasEmpleados != 0 ? f.diasConcedidos * 75 / f.diasEmpleados : 0;
}

std::vector<FilaHoras> Calcular_Horas_Tareas(db::Connection &c, int chart, VarianteHoras variante,
                                             const TarifasHora &tarifas)
{
    const bool manoObra = variante == VarianteHoras::ManoObra;
    // The outer join keeps tasks that have no cards. Ordering by task id is essential twice: it
    // keeps the cards of one task together for the loop below, and it sets the row order that the
    // roll-up walks backwards.
    db::SqlStatement s(QStringLiteral(
        "select g.idtask, g.taidparent, g.taidproject, g.taDescription, g.NumPartida, g.HorasConOp, g.HorasConAy, "
        "g.HorasConPe, g.NivelTarea, p.categoria, (COALESCE(p.horas, 0) + COALESCE(p.horas_extras, 0)) as SumaHoras, g.taWork, g.FlagFinalizada, "
        "g.IncidenciaABS, g.IncidenciaPFM, g.IncidenciaCUT, g.IncidenciaEAT, g.IncidenciaFSE, g.IncidenciaPIT, p.fecha, p.numficha "
        "from GANTT_TAREAS g left outer join BD_PRESENCIA p on g.idtask = p.reftrabajo "
        "where g.taidproject = :1 and g.NumPartida <> '' order by g.idtask, p.categoria"));
    QSqlQuery q = c.exec(s.bind(QStringLiteral("1"), chart));
    q.setForwardOnly(true);
    std::vector<FilaHoras> filas;
    const auto real = [&](int i) { return db::values::toDouble(q.value(i)); };
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // A task comes back once per card, so its own columns are read at its first record.
        // Reading them at each card would add its incident hours again every time.
        if (filas.empty() || filas.back().idTask != id) {
            FilaHoras f;
            f.idTask = id;
            f.idParent = q.value(1).isNull() ? 0 : q.value(1).toLongLong();
            f.chart = db::values::toInt(q.value(2));
            f.descripcion = db::values::trimRight(db::values::toString(q.value(3)));
            f.numPartida = db::values::trimRight(db::values::toString(q.value(4)));
            f.horasConOp = real(5);
            f.horasConAy = real(6);
            f.horasConPe = real(7);
            f.nivel = db::values::toInt(q.value(8));
            f.diasConcedidos = real(11);
            f.finalizado = db::values::toBool(q.value(12));
            for (int i = 13; i <= 18; ++i)
                f.totalIncidencias += real(i);
            filas.push_back(f);
        }
        FilaHoras &f = filas.back();
        if (q.value(20).isNull())
            continue; // a task without cards
        // A card with another category adds no hours, yet its date still counts for the first and
        // last day worked.
        if (const int cat = categoria(db::values::trimRight(db::values::toString(q.value(9)))); cat >= 0)
            *usadas(f)[cat] += real(10);
        const QDate dia = db::values::toDate(q.value(19));
        if (dia.isValid()) {
            if (!f.iniReal.isValid() || dia < f.iniReal)
                f.iniReal = dia;
            if (!f.finReal.isValid() || dia > f.finReal)
                f.finReal = dia;
        }
    }
    // Each row is first computed from its own cards. This has to be complete before the roll-up,
    // which adds up the children's derived figures.
    for (FilaHoras &f : filas) {
        f.totalConcedidas = f.horasConOp + f.horasConAy + f.horasConPe;
        f.totalEmpleadas = f.sumaOp + f.sumaAy + f.sumaPe;
        if (manoObra)
            Calcular_Ritmo(f);
        else
            calcularIncentivos(f, tarifas);
    }

    // The roll-up, from the last row to the first: a parent comes before its children, so each
    // child is final when its parent is reached.
    QHash<qint64, std::size_t> posicion;
    for (std::size_t i = 0; i < filas.size(); ++i)
        posicion.insert(filas[i].idTask, i);
    // A row whose parent is not in the list is attached to nothing and keeps its own figures.
    std::vector<std::vector<std::size_t>> hijos(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (const auto p = posicion.constFind(filas[i].idParent); filas[i].idParent != 0 && p != posicion.cend())
            hijos[*p].push_back(i);
    // The index is tested before it is decremented, so the unsigned counter stops after row 0
    // instead of wrapping round.
    for (std::size_t i = filas.size(); i-- > 0;) {
        if (hijos[i].empty())
            continue;
        FilaHoras &padre = filas[i];
        padre.hoja = false;
        // What a parent got from its own cards is discarded and replaced by its children's
        // figures. Its granted hours and days are not reset: they remain the ones stored on its
        // record.
        for (double *v : usadas(padre))
            *v = 0;
        padre.totalEmpleadas = 0;
        if (manoObra) {
            padre.iniReal = padre.finReal = QDate();
            // A chapter shows its own six causes, which its record stores.
            if (padre.nivel != 0)
                padre.totalIncidencias = 0;
        } else {
            for (double *v : ahorros(padre))
                *v = 0;
            for (double *v : incentivos(padre))
                *v = 0;
            padre.totalAhorradas = padre.totalIncentivos = 0;
        }
        for (std::size_t h : hijos[i]) {
            FilaHoras &hijo = filas[h];
            for (int k = 0; k < 3; ++k)
                *usadas(padre)[k] += *usadas(hijo)[k];
            padre.totalEmpleadas += hijo.totalEmpleadas;
            if (manoObra) {
                if (padre.nivel != 0)
                    padre.totalIncidencias += hijo.totalIncidencias;
                if (hijo.iniReal.isValid() && (!padre.iniReal.isValid() || hijo.iniReal < padre.iniReal))
                    padre.iniReal = hijo.iniReal;
                if (hijo.finReal.isValid() && (!padre.finReal.isValid() || hijo.finReal > padre.finReal))
                    padre.finReal = hijo.finReal;
            } else {
                // Savings are added up, not recomputed from the parent's totals, because a child
                // nobody worked on must contribute 0. Children granted 10 and 5 hours that used 8
                // and 0 save 2 together, whereas 15 - 8 would give 7.
                for (int k = 0; k < 3; ++k) {
                    *ahorros(padre)[k] += *ahorros(hijo)[k];
                    *incentivos(padre)[k] += *incentivos(hijo)[k];
                }
                padre.totalAhorradas += hijo.totalAhorradas;
                padre.totalIncentivos += hijo.totalIncentivos;
            }
        }
        // Percentages and speed cannot be summed, so they are derived again from the merged dates
        // and added hours.
        if (manoObra)
            Calcular_Ritmo(padre);
    }
    return filas;
}

// Goes by row order and does not follow parent ids, so a chapter's rows must lie together. If rows
// 0 and 3 of five have no parent, row 2 gives {0, 2} and row 4 gives {3, 4}.
std::pair<std::size_t, std::size_t> Filas_Capitulo(const std::vector<FilaHoras> &filas, std::size_t fila)
{
    std::size_t desde = fila;
    while (desde > 0 && filas[desde].idParent != 0)
        --desde;
    std::size_t hasta = desde + 1;
    while (hasta < filas.size() && filas[hasta].idParent != 0)
        ++hasta;
    return {desde, hasta - 1};
}

// A plain mean, not weighted by hours or days. A finished chapter with no days used has speed 0
// and still counts, so 90 and 0 average 45.
double Velocidad_Promedio(const std::vector<FilaHoras> &filas)
{
    double suma = 0;
    int cuantos = 0;
    for (const FilaHoras &f : filas) {
        if (f.finalizado && f.nivel == 0) {
            suma += f.actividad;
            ++cuantos;
        }
    }
    return cuantos == 0 ? 0 : core::RedondearValor(suma / cuantos, 100);
}

// A task that took 12 days for 10 granted has 62.5 and falls in "VelocidadMala"; one finished in
// exactly its granted days has 75 and is "VelocidadNormal".
const char *Estilo_Velocidad(double v)
{
    if (v <= 0)
        return "Normal";
    if (v < 75)
        return "VelocidadMala";
    if (v < 85)
        return "VelocidadNormal";
    return "VelocidadBuena";
}

} // namespace kuvo::followup
