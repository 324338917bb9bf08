/*
 * Plans and reports crews on project budget lines. The Planificar methods read a selection's
 * lines, work out a crew per category and the output it requires, and store both in REN_PROY
 * inside one transaction. Calcular_Medias_Cuadrillas turns those crews into the averages in
 * CalcAvg; as the planning writes leave CalcAvg alone, it has to run after them for the averages
 * to follow. Leer_Personal and Leer_Horas then total a selection, the second needing the result of
 * the first. The Anadir methods declare calculated fields on a dataset, and must precede the
 * Calcular_Campos methods that fill them row by row.
 */
#include "planning/comun/cuadrillas.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QMap>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::planning {
namespace {

// Quotient that gives 0 for a zero divisor, so a category without crew, a project without hours or
// a day of no length yields 0 instead of an infinity or NaN that would spread into totals and
// stored values.
double cociente(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

// A null esAnexo counts as a normal line: without the COALESCE the comparison would be null and
// the row would drop out of the result.
const QString kNoAnexo = QStringLiteral(" AND COALESCE(REN_PROY.esAnexo, FALSE) = FALSE");
// Carries the :idProyect placeholder, so each statement built on it must bind that name. It opens
// the WHERE clause; further conditions can only be appended after it with AND.
const QString kLineas = QStringLiteral(" WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5");

// The calculated copies of the planning rows: the value on rows of the level in view only.
struct Copia {
    const char *copia;
    const char *origen;
};
constexpr Copia kCopias[] = {{"clcTempsOp", "TempsOP"},         {"clcTempsAY", "TempsAY"},
                             {"clcTempsPe", "TempsPE"},         {"clcTempsTML", "TempsTML"},
                             {"clcReqDiesOp", "ReqDiesOP"},     {"clcReqDiesAy", "ReqDiesAY"},
                             {"clcReqDiesPe", "ReqDiesPE"},     {"clcReqDiesTML", "ReqDiesTML"},
                             {"clcRepHores", "RepHores"},       {"clcReqDiesTML80", "ReqDiesTML80"}};

// The fields that kCopias copies from are all declared through this list; a new copy needs its
// origin here too, or in the dataset's own query.
constexpr const char *kCalculados[] = {"ReqDiesOP",   "ReqDiesAY", "ReqDiesPE", "ReqDiesTML", "ReqDiesTML80",
                                       "AvgTotal",    "AvgOP80",   "AvgAY80",   "AvgPE80",    "AvgTotal80",
                                       "RepHores",    "TempsOP",   "TempsAY",   "TempsPE",    "TempsTML"};

// The crews of a line and the averages above it, as the human-resources printout reads them:
// each as a real ("…F") and the level's total at both speeds.
struct Nivel {
    const char *columnas[3];
    const char *total;
};
// Anadir_Campos_Informe derives the field names from these by adding "F" to a column and "80" to a
// total, and Calcular_Campos_Informe builds the same names again; a changed suffix has to change
// in both.
constexpr Nivel kNiveles[] = {{{"AvgOP", "AvgAY", "AvgPE"}, "AvgLinTotF"},
                              {{"AvgBOP", "AvgBAY", "AvgBPE"}, "AvgBTotF"},
                              {{"AvgAOP", "AvgAAY", "AvgAPE"}, "AvgATotF"},
                              {{"AvgBasOP", "AvgBasAY", "AvgBasPE"}, "AvgBasTotF"}};

// Each pair is the calculated field and the average it is scaled from. The averages themselves
// must come with the dataset, since only the first name of a pair is declared here.
constexpr std::pair<const char *, const char *> kMedias80[] = {
    {"AvgBasOP80", "AvgBasOP"}, {"AvgBasAY80", "AvgBasAY"}, {"AvgBasPE80", "AvgBasPE"},
    {"AvgAOP80", "AvgAOP"},     {"AvgAAY80", "AvgAAY"},     {"AvgAPE80", "AvgAPE"},
    {"AvgBOP80", "AvgBOP"},     {"AvgBAY80", "AvgBAY"},     {"AvgBPE80", "AvgBPE"}};

// Matched by position with the array in Calcular_Campos_Informe: the four values at normal crew
// first, then the four scaled ones. Reordering one without the other would put figures under the
// wrong names.
constexpr const char *kAmort[] = {"AvgOPAmort",   "AvgAYAmort",   "AvgPEAmort",   "AvgTotalAmort",
                                  "AvgOP80Amort", "AvgAY80Amort", "AvgPE80Amort", "AvgTotal80Amort"};

// Days pass through unchanged unless whole days are asked for. Leer_Horas applies it at each
// stage, so later figures start from an already rounded one.
double dias(double valor, bool enteros)
{
    return enteros ? core::RedondearValor(valor, 1) : valor;
}

} // namespace

Cuadrillas::Cuadrillas(core::TDBKUVO &core, Presupuesto tipo) : m_core(core), m_tipo(tipo) {}

// Single place where the budget type picks its TML output column. The hours per line, the sums and
// the crew operations all take it from here, which keeps them on the same column. The result is
// pasted into SQL text, so it must stay a fixed column name.
QString Cuadrillas::ColumnaTML(Presupuesto tipo)
{
    return tipo == Presupuesto::Propio ? QStringLiteral("REN_PROY.RENDTML") : QStringLiteral("REN_PROY.RendTMLRapid");
}

// With todas, lines without a row in CalcAvg stay, with null averages; otherwise they drop out.
// That happens to a work unit made up only of annex lines, because the averages skip those.
// CalcAvg holds one row per work unit, so the join does not multiply lines. The statement must
// bind :idProyect.
QString Cuadrillas::Union_Medias(bool todas)
{
    // The project's rows as a derived table: the engine materializes it and indexes it for the
    // join, where the bare table (it has no index) would be scanned once per line.
    return QLatin1String(todas ? " LEFT JOIN" : " JOIN") +
           QStringLiteral(" (SELECT DISTINCT * FROM CalcAvg WHERE CalcAvg.idProyect = :idProyect) CalcAvg ON "
                          "(CalcAvg.idProyect = REN_PROY.IDPROYECT AND CalcAvg.CODBAS = REN_PROY.CODBAS AND "
                          "CalcAvg.CodPartA = REN_PROY.CodPartA AND CalcAvg.CodPartB = REN_PROY.CodPartB)");
}

// Hours are output times measurement; the theoretical hours divide them by the category's crew.
// With output 0.5, measurement 100 and 2 workers, that is 50 hours and 25 theoretical ones. A null
// or zero crew gives 0 theoretical hours rather than a division by zero. HoresTeorTML has no such
// division: it uses RendReqTML, which the Planificar methods store with the crews.
QString Cuadrillas::Horas_Linea(Presupuesto tipo)
{
    return QStringLiteral(
               "REN_PROY.REND_OP * REN_PROY.MEDICION AS HoresOP, REN_PROY.REND_AY * REN_PROY.MEDICION AS HoresAY, "
               "REN_PROY.REND_PE * REN_PROY.MEDICION AS HoresPE, %1 * REN_PROY.MEDICION AS HoresTML, "
               "CASE WHEN COALESCE(REN_PROY.NumOp, 0) = 0 THEN 0 ELSE REN_PROY.REND_OP * REN_PROY.MEDICION / "
               "REN_PROY.NumOp END AS HoresTeorOP, "
               "CASE WHEN COALESCE(REN_PROY.NumAy, 0) = 0 THEN 0 ELSE REN_PROY.REND_AY * REN_PROY.MEDICION / "
               "REN_PROY.NumAy END AS HoresTeorAY, "
               "CASE WHEN COALESCE(REN_PROY.NumPe, 0) = 0 THEN 0 ELSE REN_PROY.REND_PE * REN_PROY.MEDICION / "
               "REN_PROY.NumPe END AS HoresTeorPE, REN_PROY.RendReqTML * REN_PROY.MEDICION AS HoresTeorTML")
        .arg(ColumnaTML(tipo));
}

// The expressions of Horas_Linea, summed under the same names, so that Calcular_Campos_Comunes can
// read a line or a group alike; a change to one belongs in the other. Leer_Horas reads these
// columns by position, so their order matters as well.
QString Cuadrillas::Sumas_Horas(Presupuesto tipo)
{
    return QStringLiteral(
               "SUM(REN_PROY.REND_OP * REN_PROY.MEDICION) AS HoresOP, SUM(REN_PROY.REND_AY * REN_PROY.MEDICION) AS "
               "HoresAY, SUM(REN_PROY.REND_PE * REN_PROY.MEDICION) AS HoresPE, SUM(%1 * REN_PROY.MEDICION) AS HoresTML, "
               "SUM(CASE WHEN COALESCE(REN_PROY.NumOp, 0) = 0 THEN 0 ELSE REN_PROY.REND_OP * REN_PROY.MEDICION / "
               "REN_PROY.NumOp END) AS HoresTeorOP, "
               "SUM(CASE WHEN COALESCE(REN_PROY.NumAy, 0) = 0 THEN 0 ELSE REN_PROY.REND_AY * REN_PROY.MEDICION / "
               "REN_PROY.NumAy END) AS HoresTeorAY, "
               "SUM(CASE WHEN COALESCE(REN_PROY.NumPe, 0) = 0 THEN 0 ELSE REN_PROY.REND_PE * REN_PROY.MEDICION / "
               "REN_PROY.NumPe END) AS HoresTeorPE, "
               "SUM(REN_PROY.RendReqTML * REN_PROY.MEDICION) AS HoresTeorTML")
        .arg(ColumnaTML(tipo));
}

// ------------------------------------------------------------------------- rounding and units

int Cuadrillas::Redondear_Obreros(double valor)
{
    // A fraction of a worker still needs one person: 0.3 gives 1, where rounding could give 0 and
    // make the category vanish from the totals. Exactly 0 is left to the rounding below.
    if (valor > 0.0 && valor < 1.0)
        return 1;
    return int(core::RedondearValor(valor, 1));
}

// Hours per unit of measurement that the slowest category imposes, each category's output being
// shared among its crew. With outputs 0.6, 0.4 and 0 for crews of 2, 1 and 0, the quotients are
// 0.3, 0.4 and 0, and the result is 0.4. A category that has output but no crew counts as 0 and so
// does not hold back the others.
double Cuadrillas::Rendimiento_Requerido(double rendOp, double rendAy, double rendPe, double numOp, double numAy,
                                         double numPe)
{
    return std::max({cociente(rendOp, numOp), cociente(rendAy, numAy), cociente(rendPe, numPe)});
}

// Divides the hours by the working hours that fall in one unit of the calendar year. With 1825
// hours a year, unit 1 stands for 1825 / 365 = 5 hours, so 40 hours become 8. Null hours give 0,
// as do yearly hours of 0 for units 1 to 3; other unit values return the hours unchanged.
double Cuadrillas::Convertir_Unidad_Tiempo(const QVariant &horas, int unidad, double horasAnuales)
{
    if (horas.isNull() || !horas.isValid())
        return 0.0;
    const double h = core::VarianteAReal(horas);
    switch (unidad) {
    case 1:
        return cociente(h, horasAnuales / 365.0);
    case 2:
        return cociente(h, horasAnuales / 52.0);
    case 3:
        return cociente(h, horasAnuales / 12.0);
    default:
        return h;
    }
}

// ------------------------------------------------------------------------- averages

void Cuadrillas::Calcular_Medias_Cuadrillas(db::Connection &c, int idProyecto)
{
    // The old averages are deleted and the new ones inserted in one transaction, so the project is
    // not left with half of its rows in CalcAvg.
    db::Transaction t(c);
    db::SqlStatement borrar("DELETE FROM CalcAvg WHERE idProyect = :idProyect");
    c.execute(borrar.bind(QStringLiteral("idProyect"), idProyecto));

    // The work units' averages (an empty crew counts in the divisor), then the chapters' over
    // them and the base units' over those.
    struct Grupo {
        QString bas;
        int a = 0, b = 0;
        double op = 0, ay = 0, pe = 0;
    };
    // COUNT(*) takes in lines whose crew is null, and COALESCE keeps their sum at 0, which is how
    // an empty crew lowers the average: crews of 4 and null give 2. Annex lines are left out.
    db::SqlStatement s("SELECT CODBAS, CodPartA, CodPartB, COUNT(*), SUM(COALESCE(NumOp, 0)), "
                       "SUM(COALESCE(NumAy, 0)), SUM(COALESCE(NumPe, 0)) FROM REN_PROY" +
                       kLineas + kNoAnexo + " GROUP BY CODBAS, CodPartA, CodPartB ORDER BY CODBAS, CodPartA, CodPartB");
    s.bind(QStringLiteral("idProyect"), idProyecto);
    QList<Grupo> grupos;
    {
        // The block closes the dataset before the inserts start on the same connection.
        db::QueryDataset q(c, s);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const double n = q.field(3).asDouble();
            grupos << Grupo{q.field(0).asString(), q.field(1).asInt(), q.field(2).asInt(),
                            cociente(q.field(4).asDouble(), n), cociente(q.field(5).asDouble(), n),
                            cociente(q.field(6).asDouble(), n)};
        }
    }
    // Running sum of averages. Each addition weighs the same whatever number of lines lies behind
    // it: a chapter whose work units average 2 over one line and 4 over nine lines averages 3, not
    // 3.8.
    struct Media {
        double op = 0, ay = 0, pe = 0;
        int n = 0;
        void sumar(double o, double a, double p)
        {
            op += o;
            ay += a;
            pe += p;
            ++n;
        }
        double mOp() const { return cociente(op, n); }
        double mAy() const { return cociente(ay, n); }
        double mPe() const { return cociente(pe, n); }
    };
    // The key pairs base and chapter because the same CodPartA can occur under different bases.
    // The bases are then averaged over chapter averages, so chapters must be complete before the
    // next loop starts.
    QMap<std::pair<QString, int>, Media> capitulos;
    for (const Grupo &g : grupos)
        capitulos[{g.bas, g.a}].sumar(g.op, g.ay, g.pe);
    QMap<QString, Media> bases;
    for (auto it = capitulos.cbegin(); it != capitulos.cend(); ++it)
        bases[it.key().first].sumar(it->mOp(), it->mAy(), it->mPe());

    db::SqlStatement i(
        "INSERT INTO CalcAvg (idProyect, CODBAS, CodPartA, CodPartB, AvgPartBOp, AvgPartBAy, AvgPartBPe, AvgPartAOp, "
        "AvgPartAAy, AvgPartAPe, AvgBasOp, AvgBasAy, AvgBasPe) VALUES (:id, :bas, :a, :b, :bop, :bay, :bpe, :aop, :aay, "
        ":ape, :op, :ay, :pe)");
    // Bound once and kept for the whole loop; the other parameters are bound again for each row.
    i.bind(QStringLiteral("id"), idProyecto);
    for (const Grupo &g : grupos) {
        // Both lookups find an existing entry, since the maps were filled from these same groups.
        // Chapter and base averages are repeated on each of their work units' rows, so the join of
        // Union_Medias brings all three levels at once.
        const Media &cap = capitulos[{g.bas, g.a}];
        const Media &bas = bases[g.bas];
        i.bind(QStringLiteral("bas"), g.bas).bind(QStringLiteral("a"), g.a);
        i.bind(QStringLiteral("b"), g.b).bind(QStringLiteral("bop"), g.op).bind(QStringLiteral("bay"), g.ay);
        i.bind(QStringLiteral("bpe"), g.pe).bind(QStringLiteral("aop"), cap.mOp()).bind(QStringLiteral("aay"), cap.mAy());
        i.bind(QStringLiteral("ape"), cap.mPe()).bind(QStringLiteral("op"), bas.mOp()).bind(QStringLiteral("ay"), bas.mAy());
        i.bind(QStringLiteral("pe"), bas.mPe());
        c.execute(i);
    }
    t.commit();
}

// ------------------------------------------------------------------------- hours

double Cuadrillas::Horas_TML_Seleccion(int idProyecto, const budgets::SeleccionEstructurada &lineas)
{
    // Annex lines count here unless the selection's own condition leaves them out.
    db::Connection &c = m_core.dbKuvoConst2();
    db::SqlStatement s("SELECT SUM(" + ColumnaTML(m_tipo) + " * REN_PROY.MEDICION) FROM REN_PROY" + kLineas);
    s.append(lineas.Condicion(c));
    s.bind(QStringLiteral("idProyect"), idProyecto);
    // A sum over no line is null: 0 hours.
    return m_core.Real_SQL(s);
}

// Total over the whole project with annex lines left out, whatever is selected. It follows the
// budget type of this object, so hours compared with it should come from the same type.
double Cuadrillas::Horas_TML_Proyecto(int idProyecto)
{
    db::SqlStatement s("SELECT SUM(" + ColumnaTML(m_tipo) + " * REN_PROY.MEDICION) FROM REN_PROY" + kLineas + kNoAnexo);
    s.bind(QStringLiteral("idProyect"), idProyecto);
    return m_core.Real_SQL(s);
}

// ------------------------------------------------------------------------- crew operations

QList<Cuadrillas::Linea> Cuadrillas::lineasSeleccion(int idProyecto, const budgets::SeleccionEstructurada &lineas)
{
    db::Connection &c = m_core.dbKuvoConst2();
    // The column order is the one the loop below reads by index. Annex lines are left out, so the
    // crew operations do not touch them.
    db::SqlStatement s("SELECT REN_PROY.NUMREG, REN_PROY.REND_OP, REN_PROY.REND_AY, REN_PROY.REND_PE, " + ColumnaTML(m_tipo) +
                       ", REN_PROY.MEDICION, REN_PROY.NumOp, REN_PROY.NumAy, REN_PROY.NumPe FROM REN_PROY" + kLineas +
                       kNoAnexo);
    s.append(lineas.Condicion(c));
    // Has to come after the selection's condition, which still belongs to the WHERE clause.
    s.append(db::SqlStatement(" ORDER BY REN_PROY.NUMREG"));
    s.bind(QStringLiteral("idProyect"), idProyecto);
    QSqlQuery q = c.exec(s);
    // The whole result is copied to a list before anything is written, so the updates do not run
    // against an open read of the same table.
    QList<Linea> r;
    while (q.next()) {
        Linea l;
        l.numreg = q.value(0).toInt();
        l.rendOp = q.value(1).toDouble();
        l.rendAy = q.value(2).toDouble();
        l.rendPe = q.value(3).toDouble();
        l.rendTml = q.value(4).toDouble();
        l.medicion = q.value(5).toDouble();
        l.numOp = q.value(6).toDouble();
        l.numAy = q.value(7).toDouble();
        l.numPe = q.value(8).toDouble();
        r << l;
    }
    return r;
}

// Relies on the caller's transaction: it opens none, and an update failing halfway through would
// otherwise leave part of the selection written.
void Cuadrillas::escribirCuadrillas(int idProyecto, const budgets::SeleccionEstructurada &,
                                    const QList<Escritura> &escrituras)
{
    db::Connection &c = m_core.dbKuvoConst2();
    // A line another workstation holds in edit refuses the whole operation before anything is
    // written; the lines are then written in one go.
    QStringList claves;
    claves.reserve(escrituras.size());
    for (const Escritura &e : escrituras)
        claves << db::LockService::rowKey({idProyecto, e.numreg});
    c.locks().checkFree(QStringLiteral("REN_PROY"), claves);
    db::SqlStatement u("UPDATE REN_PROY SET NumOp = :op, NumAy = :ay, NumPe = :pe, RendReqTML = :req "
                       "WHERE IDPROYECT = :idProyect AND NUMREG = :numreg");
    u.bind(QStringLiteral("idProyect"), idProyecto);
    for (const Escritura &e : escrituras) {
        u.bind(QStringLiteral("op"), e.op).bind(QStringLiteral("ay"), e.ay).bind(QStringLiteral("pe"), e.pe);
        u.bind(QStringLiteral("req"), e.rendReq).bind(QStringLiteral("numreg"), e.numreg);
        c.execute(u);
    }
}

// Sets the given crew on each line; a category given as 0 or less keeps what the line has. Asking
// for 3, 0 and 0 on a line with crews 2, 1 and 0 stores 3, 1 and 0. A crew therefore cannot be
// cleared this way.
void Cuadrillas::Planificar_Por_Categorias(int idProyecto, const budgets::SeleccionEstructurada &lineas, double op,
                                           double ay, double pe)
{
    db::Transaction t(m_core.dbKuvoConst2());
    QList<Escritura> e;
    for (const Linea &l : lineasSeleccion(idProyecto, lineas)) {
        const double nop = op > 0 ? op : l.numOp, nay = ay > 0 ? ay : l.numAy, npe = pe > 0 ? pe : l.numPe;
        // The required output is worked out from the final crews, kept ones included, because
        // RendReqTML must match the three crews stored beside it.
        e << Escritura{l.numreg, nop, nay, npe, Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe)};
    }
    escribirCuadrillas(idProyecto, lineas, e);
    t.commit();
}

// Shares a number of workers among the categories of each line in proportion to their hours. For 4
// workers, measurement 100 and outputs 0.3, 0.1 and 0, the hours are 30, 10 and 0 and the crews 3,
// 1 and 0. The categories then finish together, each requiring 0.1. Crews are stored as fractions,
// and each line gets the full number of workers.
void Cuadrillas::Planificar_Por_Obreros(int idProyecto, const budgets::SeleccionEstructurada &lineas, double obreros)
{
    db::Transaction t(m_core.dbKuvoConst2());
    QList<Escritura> e;
    for (const Linea &l : lineasSeleccion(idProyecto, lineas)) {
        const double hop = l.rendOp * l.medicion, hay = l.rendAy * l.medicion, hpe = l.rendPe * l.medicion;
        const double h = hop + hay + hpe;
        // Without hours there is no proportion to share by; the line is written with empty crews,
        // replacing what it had.
        if (h == 0.0) {
            e << Escritura{l.numreg, {}, {}, {}, {}};
            continue;
        }
        const double nop = obreros * hop / h, nay = obreros * hay / h, npe = obreros * hpe / h;
        e << Escritura{l.numreg, nop, nay, npe, Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe)};
    }
    escribirCuadrillas(idProyecto, lineas, e);
    t.commit();
}

// Finds the crews that finish the selection in the given days. The total TML hours over the
// available hours give the workers needed, and each category takes its part by its output against
// the line's TML output. For 400 hours in 10 days of 8 hours that is 5 workers; a category with
// output 0.6 on a TML output of 1 gets 3.
void Cuadrillas::Planificar_Por_Dias(int idProyecto, const budgets::SeleccionEstructurada &lineas, double dias,
                                     double horasDia)
{
    db::Transaction t(m_core.dbKuvoConst2());
    // One total for the whole selection, read before the loop, since every line is sized against
    // it.
    const double total = Horas_TML_Seleccion(idProyecto, lineas);
    QList<Escritura> e;
    for (const Linea &l : lineasSeleccion(idProyecto, lineas)) {
        // The measurement appears above and below and cancels out, but a zero one still makes the
        // divisor 0, as do zero days, hours per day or TML output. Such a line gets empty crews.
        // The parameter dias hides the rounding helper of the same name in this method.
        const double divisor = dias * l.rendTml * l.medicion * horasDia;
        if (divisor == 0.0) {
            e << Escritura{l.numreg, {}, {}, {}, {}};
            continue;
        }
        const double nop = l.rendOp * l.medicion * total / divisor;
        const double nay = l.rendAy * l.medicion * total / divisor;
        const double npe = l.rendPe * l.medicion * total / divisor;
        e << Escritura{l.numreg, nop, nay, npe, Rendimiento_Requerido(l.rendOp, l.rendAy, l.rendPe, nop, nay, npe)};
    }
    escribirCuadrillas(idProyecto, lineas, e);
    t.commit();
}

// ------------------------------------------------------------------------- totals

TotalPersonal Cuadrillas::Leer_Personal(int idProyecto, const budgets::SeleccionEstructurada &lineas,
                                        const budgets::SeleccionEstructurada &medias, bool porLineas)
{
    db::Connection &c = m_core.dbKuvoConst2();
    TotalPersonal p;
    // By lines, the crew comes from the first row in part order and is not an average of the
    // selection. Otherwise it is the mean of the work units' averages in CalcAvg, which must be up
    // to date, and the selection used is medias instead of lineas.
    if (porLineas) {
        db::SqlStatement s("SELECT REN_PROY.NumOp, REN_PROY.NumAy, REN_PROY.NumPe FROM REN_PROY" + kLineas);
        s.append(lineas.Condicion(c));
        s.append(db::SqlStatement(" ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC"));
        s.bind(QStringLiteral("idProyect"), idProyecto);
        QSqlQuery q = c.exec(s);
        if (q.next()) {
            p.AvgOP = q.value(0).toDouble();
            p.AvgAY = q.value(1).toDouble();
            p.AvgPE = q.value(2).toDouble();
        }
    } else {
        db::SqlStatement s("SELECT COUNT(*), SUM(AvgPartBOp), SUM(AvgPartBAy), SUM(AvgPartBPe) FROM CalcAvg "
                           "WHERE CalcAvg.idProyect = :idProyect");
        // The condition is asked for under the name CalcAvg, as REN_PROY is not part of this
        // query.
        s.append(medias.Condicion(c, QStringLiteral("CalcAvg")));
        s.bind(QStringLiteral("idProyect"), idProyecto);
        QSqlQuery q = c.exec(s);
        // No work unit: no crew, never a division by zero; a null sum counts 0.
        const int n = q.next() ? q.value(0).toInt() : 0;
        if (n > 0) {
            p.AvgOP = q.value(1).toDouble() / n;
            p.AvgAY = q.value(2).toDouble() / n;
            p.AvgPE = q.value(3).toDouble() / n;
        }
    }
    p.AvgOP80 = p.AvgOP * Velocidad100;
    p.AvgAY80 = p.AvgAY * Velocidad100;
    p.AvgPE80 = p.AvgPE * Velocidad100;
    // Each figure is rounded from its own exact value, not from another rounded one, so a scaled
    // crew can round to the same number of workers as the normal one.
    p.AvgOPAmort = Redondear_Obreros(p.AvgOP);
    p.AvgAyAmort = Redondear_Obreros(p.AvgAY);
    p.AvgPeAmort = Redondear_Obreros(p.AvgPE);
    p.AvgOp80Amort = Redondear_Obreros(p.AvgOP80);
    p.AvgAy80Amort = Redondear_Obreros(p.AvgAY80);
    p.AvgPe80Amort = Redondear_Obreros(p.AvgPE80);
    return p;
}

// Sums the selection's hours and turns the theoretical TML hours into days. The personal totals
// must be those of the same selection, because the normal days depend on the ratio between its two
// crew totals.
TotalHores Cuadrillas::Leer_Horas(int idProyecto, const budgets::SeleccionEstructurada &lineas, double horasDia,
                                  const TotalPersonal &personal, bool diasEnteros)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::SqlStatement s("SELECT COUNT(*), " + Sumas_Horas(m_tipo) + " FROM REN_PROY" + kLineas);
    s.append(lineas.Condicion(c));
    s.bind(QStringLiteral("idProyect"), idProyecto);
    QSqlQuery q = c.exec(s);
    TotalHores h;
    if (q.next()) {
        h.RecCount = q.value(0).toInt();
        // Sums over no line are null: 0 hours.
        h.HoresOP = q.value(1).toDouble();
        h.HoresAY = q.value(2).toDouble();
        h.HoresPE = q.value(3).toDouble();
        h.HoresTML = q.value(4).toDouble();
        h.HoresTeorOP = q.value(5).toDouble();
        h.HoresTeorAY = q.value(6).toDouble();
        h.HoresTeorPE = q.value(7).toDouble();
        h.HoresTeorTML = q.value(8).toDouble();
    }
    h.DiesMinim60 = dias(cociente(h.HoresTeorTML, horasDia), diasEnteros);
    // Derived from DiesMinim60 after rounding: with whole days, any rounding there carries over
    // into this figure and the next.
    h.DiesMinim80 = dias(h.DiesMinim60 * Velocidad100, diasEnteros);
    h.DiesMinim100 = dias(h.DiesMinim60 * 0.6, diasEnteros);
    // Guards the division below. Without a scaled crew the normal days keep their initial values
    // and ConDiasNormales is not raised, which lets the reader tell "no figure" from a real one.
    if (personal.AvgTotal80Amort() != 0) {
        h.ConDiasNormales = true;
        // Starts again from the exact days, not from DiesMinim60, and stretches them by the ratio
        // of the rounded crew totals. With 80 hours, 8 a day, and totals of 6 and 5, it is 10 * 6
        // / 5 = 12 days.
        h.DiesNormal60 = dias(cociente(h.HoresTeorTML, horasDia) * personal.AvgTotalAmort() /
                                  personal.AvgTotal80Amort(),
                              diasEnteros);
        h.DiesNormal80 = dias(h.DiesNormal60 * Velocidad100, diasEnteros);
    }
    return h;
}

// ------------------------------------------------------------------------- calculated fields

void Cuadrillas::Anadir_Campos_Planificacion(db::Dataset &d)
{
    // Only declared here, like NumPartida: neither of the Calcular_Campos methods gives them a
    // value.
    d.addCalculatedField(QStringLiteral("ShortDesc"), db::FieldType::String, 100);
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    for (const char *n : kCalculados)
        d.addCalculatedField(QLatin1String(n), db::FieldType::Float);
    for (const Copia &k : kCopias)
        d.addCalculatedField(QLatin1String(k.copia), db::FieldType::Float);
}

void Cuadrillas::Anadir_Campos_Informe(db::Dataset &d)
{
    // Includes the planning fields, so a dataset for the printout needs this call alone; calling
    // both would declare the same names twice.
    Anadir_Campos_Planificacion(d);
    for (const char *n : {"GrupNumPartida", "SubGrupNumPartida", "Bd_ubaseDESCRI"})
        d.addCalculatedField(QLatin1String(n), db::FieldType::String, 30);
    for (const Nivel &n : kNiveles) {
        for (const char *c : n.columnas)
            d.addCalculatedField(QLatin1String(c) + QLatin1Char('F'), db::FieldType::Float);
        d.addCalculatedField(QLatin1String(n.total), db::FieldType::Float);
        d.addCalculatedField(QLatin1String(n.total) + QStringLiteral("80"), db::FieldType::Float);
    }
    for (auto [copia, media] : kMedias80)
        d.addCalculatedField(QLatin1String(copia), db::FieldType::Float);
    for (const char *n : kAmort)
        d.addCalculatedField(QLatin1String(n), db::FieldType::Float);
}

// Fills one row from columns the dataset must already supply: the hours named as in Horas_Linea or
// Sumas_Horas, and AvgOP, AvgAY and AvgPE. It serves rows of any level, with tipus telling which
// one this is.
void Cuadrillas::Calcular_Campos_Comunes(db::Dataset &f, int tipus, const Vista &v)
{
    // With no hours per day the required days are left unset, since there is nothing to divide by.
    if (v.horasDia != 0.0) {
        f.field("ReqDiesOP").setValue(f.field("HoresTeorOP").asDouble() / v.horasDia);
        f.field("ReqDiesAY").setValue(f.field("HoresTeorAY").asDouble() / v.horasDia);
        f.field("ReqDiesPE").setValue(f.field("HoresTeorPE").asDouble() / v.horasDia);
        f.field("ReqDiesTML").setValue(f.field("HoresTeorTML").asDouble() / v.horasDia);
        f.field("ReqDiesTML80").setValue(f.field("HoresTeorTML").asDouble() * Velocidad100 / v.horasDia);
    }
    const double op = f.field("AvgOP").asDouble(), ay = f.field("AvgAY").asDouble(), pe = f.field("AvgPE").asDouble();
    f.field("AvgTotal").setValue(core::NuloSiCeroReal(op + ay + pe));
    f.field("AvgOP80").setValue(core::NuloSiCeroReal(op * Velocidad100));
    f.field("AvgAY80").setValue(core::NuloSiCeroReal(ay * Velocidad100));
    f.field("AvgPE80").setValue(core::NuloSiCeroReal(pe * Velocidad100));
    f.field("AvgTotal80").setValue(core::NuloSiCeroReal((op + ay + pe) * Velocidad100));
    // Percentage of the project's TML hours: 50 hours out of 200 give 25. A project without hours
    // gives 0.
    f.field("RepHores").setValue(cociente(f.field("HoresTML").asDouble() * 100.0, v.horasTMLProyecto));
    // The hours go in as raw values so that Convertir_Unidad_Tiempo can still tell a null from a
    // number.
    for (auto [tiempo, horas] : {std::pair{"TempsOP", "HoresOP"}, std::pair{"TempsAY", "HoresAY"},
                                 std::pair{"TempsPE", "HoresPE"}, std::pair{"TempsTML", "HoresTML"}})
        f.field(QLatin1String(tiempo))
            .setValue(core::NuloSiCeroReal(
                Convertir_Unidad_Tiempo(f.field(QLatin1String(horas)).rawValue(), v.unidadTiempo, v.horasAnuales)));
    // The copies come last because they read fields set above. On rows of another level the method
    // stops here and they stay unset.
    if (tipus != v.nivelVista)
        return;
    for (const Copia &k : kCopias)
        f.field(QLatin1String(k.copia)).setValue(f.field(QLatin1String(k.origen)).rawValue());
}

// Adds the printout's figures to a row. It does not call Calcular_Campos_Comunes, so the planning
// fields declared along with these need that call as well.
void Cuadrillas::Calcular_Campos_Informe(db::Dataset &f, const TotalPersonal &p)
{
    for (auto [copia, media] : kMedias80)
        f.field(QLatin1String(copia))
            .setValue(core::NuloSiCeroReal(f.field(QLatin1String(media)).asDouble() * Velocidad100));
    for (const Nivel &n : kNiveles) {
        // The level's total is added up from the unrounded columns and scaled afterwards, so both
        // speeds come from the same sum.
        double total = 0;
        for (const char *c : n.columnas) {
            const double v = f.field(QLatin1String(c)).asDouble();
            f.field(QLatin1String(c) + QLatin1Char('F')).setValue(v);
            total += v;
        }
        f.field(QLatin1String(n.total)).setValue(total);
        f.field(QLatin1String(n.total) + QStringLiteral("80")).setValue(total * Velocidad100);
    }
    // Same order as kAmort, and the loop's 8 is the length of both. The values depend on p alone,
    // so they repeat on each row filled with the same totals.
    const int amort[] = {p.AvgOPAmort,   p.AvgAyAmort,   p.AvgPeAmort,   p.AvgTotalAmort(),
                         p.AvgOp80Amort, p.AvgAy80Amort, p.AvgPe80Amort, p.AvgTotal80Amort()};
    for (int i = 0; i < 8; ++i)
        f.field(QLatin1String(kAmort[i])).setValue(amort[i]);
}

} // namespace kuvo::planning
