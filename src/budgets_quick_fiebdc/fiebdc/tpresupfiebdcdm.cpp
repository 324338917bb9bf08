/*
 * Keeps the prices of budget lines in REN_PROY in step with their decomposition, a tree of
 * REN_MATER rows priced down to level 5. A changed row is repriced upwards, parent by parent, to
 * level 1; then the tree is walked from its roots to split the unit cost by kind, and the line is
 * written with those figures. The climb and the split pass their results through the table, so the
 * climb has to finish first. Lines typed in the editor go through the dataset's events, which
 * check, round and derive their figures, and bulk changes share the same Calcular_Linea. A line
 * can also be copied, tree included, to the user's base while a row lock is held.
 */
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"

#include "budgets/operaciones/cambiolineas.h"
#include "budgets/operaciones/lineasentransaccion.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/comun/lineascomunes.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/batchinsert.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlQuery>

#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kuvo::budgets_quick_fiebdc {
namespace {

// Kinds 2 and 3 are header rows: they skip the measurement check, their quantity, price and
// regulators are cleared on posting, and they get no calculated amounts. Regulators left null are
// set to zero for kind 5 alone.
constexpr int kTipusCapitulo = 2;
constexpr int kTipusUnidadObra = 3;
constexpr int kTipusLinea = 5;
constexpr int kNivelesDescompuesto = 5;
// Rows rewritten at once from which the server's statistics of the table are taken again.
constexpr qint64 kFilasParaEstadisticas = 1000;

// Values of TIPO. Rows of kind 0 add to the labour cost but not to the labour hours, and in a row
// of kind 40 the yield is a share of its siblings' total, not a quantity.
constexpr int kTipoSinClase = 0;
constexpr int kTipoManoObra = 10;
constexpr int kTipoMaquinaria = 20;
constexpr int kTipoMaterial = 30;
constexpr int kTipoMediosAuxiliares = 40;

// The precision differs by figure: quantities and final amounts use r2, the typed unit price r4,
// regulated costs r5 and costs before regulation r6. Changing one shifts stored amounts.
double r2(double x) { return core::RedondearValor(x, 100); }
double r4(double x) { return core::RedondearValor(x, 10000); }
double r5(double x) { return core::RedondearValor(x, 100000); }
double r6(double x) { return core::RedondearValor(x, 1000000); }

core::TDBKUVO &coreConectado()
{
    return core::DBKUVO_Conectado("The FIEBDC line module");
}

// The chapter module has to exist before this one is built by the short constructor; otherwise the
// exception leaves that constructor before any member is set.
budgets::TPartidesDm &partidesCreado()
{
    budgets::TPartidesDm *p = budgets::TPartidesDm::instance();
    if (!p)
        throw std::logic_error("The FIEBDC line module needs the chapter and work-unit module.");
    return *p;
}

// The rows of one level: the line's own rows on level 1, else the children of a row.
db::SqlStatement filasDeNivel(const QString &cabeza, const QString &cola, int nivel, int idProyect, int numreg, int padre)
{
    // Level-1 rows are found by NUMREG, which holds the line's number for them, so `padre` is
    // ignored there. Deeper rows carry the line in NUMREG2 and their parent's number in
    // NUMREG2DETALLE.
    db::SqlStatement s(cabeza
                       + (nivel <= 1 ? QStringLiteral(" WHERE IDPROYECT = :p AND NUMREG = :l")
                                     : QStringLiteral(" WHERE IDPROYECT = :p AND NUMREG2 = :l AND NUMREG2DETALLE = :d"))
                       + cola);
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg);
    // The level-1 text has no :d placeholder, so the parent is bound for deeper levels alone.
    if (nivel > 1)
        s.bind(QStringLiteral("d"), padre);
    return s;
}

// PRECIO and TOTAL are written as Money, so the sums read back from the table are sums of the
// stored amounts and not of the doubles they came from.
QVariant dinero(double x) { return QVariant::fromValue(Money::fromDouble(x)); }

// One row of REN_MATER addressed within its line.
db::SqlStatement filaDeLinea(const QString &cabeza, int idProyect, int numreg, int maestro)
{
    // NUMREG2MAESTRO is numbered within one line, so a row is identified by it together with
    // project and line. Callers add their SET values to the same statement and must not reuse the
    // names p, l and m.
    db::SqlStatement s(cabeza + QStringLiteral(" WHERE IDPROYECT = :p AND NUMREG2 = :l AND NUMREG2MAESTRO = :m"));
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg).bind(QStringLiteral("m"), maestro);
    return s;
}

// A null counts as different, so a row not yet priced gets its values. The tolerance is relative
// with a floor of 1: for 250 it is 2.5e-10, for 0.3 it is 1e-12. A factor of 0.1 * 3 thus equals a
// stored 0.3 and causes no write.
bool distinto(const QVariant &guardado, double valor)
{
    if (guardado.isNull())
        return true;
    const double g = guardado.toDouble();
    return std::abs(g - valor) > 1e-12 * std::max(1.0, std::abs(valor));
}

// `maestro` is the row's own number within the line and `detalle` its parent's, -1 when null.
// `rendNivel1` and `nivel` stay variants because a null there, meaning not yet calculated, must be
// told apart from a zero.
struct FilaDescompuesto {
    int numreg, maestro, detalle, tipo;
    double rendto, precio;
    QVariant rendNivel1, nivel;
    QString unidad, descrip;
};

// A line's decomposition read once, in the order of its rows (kind, then code), with each row's
// children found by the number of their parent.
class ArbolDescompuesto {
public:
    // A row whose NUMREG is the line's number is a root; any other is filed under its parent's
    // number. The indexes refer to m_filas, which is not changed afterwards, and keep the query's
    // order within each group of siblings.
    ArbolDescompuesto(db::Connection &c, int idProyect, int numreg)
    {
        db::SqlStatement s("SELECT NUMREG, NUMREG2MAESTRO, NUMREG2DETALLE, TIPO, RENDTO, PRECIO, RENDTONIVEL1, NIVEL, "
                           "UNIDAD, DESCRIP FROM REN_MATER WHERE IDPROYECT = :p AND NUMREG2 = :l ORDER BY TIPO, CODIGOFIEBDC");
        QSqlQuery q = c.exec(s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg));
        while (q.next())
            m_filas.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).isNull() ? -1 : q.value(2).toInt(),
                               q.value(3).toInt(), q.value(4).toDouble(), q.value(5).toDouble(),
                               q.value(6), q.value(7), q.value(8).toString(), q.value(9).toString()});
        for (int i = 0; i < static_cast<int>(m_filas.size()); ++i) {
            if (m_filas[i].numreg == numreg)
                m_raices.push_back(i);
            else
                m_hijos[m_filas[i].detalle].push_back(i);
        }
    }

    // Depth first down to level 5: each row with its level, the product of its ancestors'
    // yields and whether rows hang below it (not looked at past level 5).
    template <class F>
    void recorrer(F &&visitar) const
    {
        struct Paso {
            int fila, nivel;
            double factor;
        };
        // An explicit stack replaces recursion. Siblings are pushed last to first so that they are
        // popped in the order they were read, which gives the leaves copied to the user's base
        // their sequence.
        std::vector<Paso> pila;
        for (auto r = m_raices.rbegin(); r != m_raices.rend(); ++r)
            pila.push_back({*r, 1, 1.0});
        while (!pila.empty()) {
            const Paso p = pila.back();
            pila.pop_back();
            const FilaDescompuesto &f = m_filas[p.fila];
            const auto h = m_hijos.constFind(f.maestro);
            // At level 5 a row counts as having no children, so it is priced by its own figures.
            // The same limit ends the walk even if the parent numbers were to form a loop.
            const bool conHijos = p.nivel < kNivelesDescompuesto && h != m_hijos.cend() && !h->empty();
            visitar(f, p.nivel, p.factor, conHijos);
            // The factor turns a row's yield into a quantity per unit of the line. A root with
            // yield 2 gives its children factor 2; a child with yield 0.5 gives its own children 2
            // * 0.5 = 1.
            if (conHijos)
                for (auto i = h->rbegin(); i != h->rend(); ++i)
                    pila.push_back({*i, p.nivel + 1, p.factor * f.rendto});
        }
    }

    // The price of a row of level `nivel` from its children; none without them (or past level 5).
    std::optional<double> precioDe(int maestro, int nivel) const
    {
        // Works in memory on the rows as they were read and writes nothing. An empty result tells
        // the caller to keep the row's stored price, which is different from a price of zero.
        const auto h = m_hijos.constFind(maestro);
        if (nivel >= kNivelesDescompuesto || h == m_hijos.cend() || h->empty())
            return std::nullopt;
        double otros = 0, medios = 0;
        for (int i : *h) {
            const FilaDescompuesto &f = m_filas[static_cast<std::size_t>(i)];
            // Shares are added up apart and applied after the loop, because they refer to the
            // total of the other siblings, whatever the order in which the rows come.
            if (f.tipo == kTipoMediosAuxiliares) {
                medios += f.rendto;
                continue;
            }
            // A row with rows below it counts through them, as in the line's sums.
            otros += precioDe(f.maestro, nivel + 1).value_or(f.precio) * f.rendto;
        }
        // With siblings worth 10 * 2 and 5 * 1 and a share of 0.1, the price is 25 * 1.1 = 27.5.
        // Two shares are added, not compounded: 0.1 and 0.05 give 25 * 1.15.
        return otros * (1 + medios);
    }

private:
    std::vector<FilaDescompuesto> m_filas;
    std::vector<int> m_raices;
    QHash<int, std::vector<int>> m_hijos;
};

} // namespace

TPresupFIEBDCDm *TPresupFIEBDCDm::s_instance = nullptr;

// Both arguments are resolved before the main constructor runs, so a missing core connection or
// chapter module stops the construction at this point.
TPresupFIEBDCDm::TPresupFIEBDCDm(QObject *parent) : TPresupFIEBDCDm(coreConectado(), partidesCreado(), parent) {}

TPresupFIEBDCDm::TPresupFIEBDCDm(core::TDBKUVO &core, budgets::TPartidesDm &partides, QObject *parent)
    : QObject(parent), m_core(core), m_partides(partides), m_certificadas(core.dbKuvoConst2())
{
    setObjectName(QStringLiteral("PresupFIEBDCDm"));
    db::Connection &c = core.dbKuvoConst2();

    m_lineas = std::make_unique<budgets::LineasEnTransaccion>(c, QStringLiteral("REN_PROY"));
    m_lineas->setObjectName(QStringLiteral("PartidesProjecteTb"));
    m_lineas->setIndexName(QStringLiteral("PARTIDA"));
    // PartidesProjecteTbCalcFields sets its results by name, so a field it writes has to be
    // declared here under the same name.
    for (const char *n : {"CostUdMoReg", "CostUdMatReg", "CostUdMaqReg", "PreuOpeUd", "PreuOpe", "BfoReg", "CostOperTotal",
                          "BfoIndustrial", "GGenerales", "PresptoOperacio", "CostUdOperReg"})
        m_lineas->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_lineas->addCalculatedField(QStringLiteral("estaCertificat"), db::FieldType::Boolean);
    m_lineas->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 20);
    m_lineas->setCalculateOnChange(false);
    // The handlers capture `this`, so they may run only while this object lives; that is why the
    // destructor closes the dataset itself.
    m_lineas->beforeOpen = [this](db::Dataset &d) { PartidesProjecteTbBeforeOpen(d); };
    m_lineas->beforeClose = [this](db::Dataset &d) { PartidesProjecteTbBeforeClose(d); };
    m_lineas->afterClose = [this](db::Dataset &d) { PartidesProjecteTbAfterClose(d); };
    m_lineas->onNewRecord = [this](db::Dataset &d) { PartidesProjecteTbNewRecord(d); };
    m_lineas->beforePost = [this](db::Dataset &d) { PartidesProjecteTbBeforePost(d); };
    m_lineas->afterPost = [this](db::Dataset &d) { PartidesProjecteTbAfterPost(d); };
    m_lineas->onCalcFields = [this](db::Dataset &d) { PartidesProjecteTbCalcFields(d); };
    // A regulator typed on a line with a decomposition moves its unit price at once.
    m_lineas->onFieldChange = [this](db::Dataset &d, db::Field f) {
        const QString n = f.name();
        // TpcCRBfo is left out because it acts on the line's amounts, not on its unit price. The
        // handler writes T_PRECIO_UD, which is none of these names, so it does not set itself off
        // again.
        if (d.isEditing()
            && (n.compare(QLatin1String("TpcCRMO"), Qt::CaseInsensitive) == 0
                || n.compare(QLatin1String("TpcCRMAT"), Qt::CaseInsensitive) == 0
                || n.compare(QLatin1String("TpcCRMAQ"), Qt::CaseInsensitive) == 0))
            Calcular_Precio_Descompuesto(d);
    };

    m_modificaciones = std::make_unique<db::QueryDataset>(c);
    m_modificaciones->setObjectName(QStringLiteral("OperModificacionsQu"));
    m_linea = std::make_unique<db::QueryDataset>(c);
    m_linea->setObjectName(QStringLiteral("qrUsoGeneral"));
    m_descompuesto = std::make_unique<db::KeylessDataset>(c, QStringLiteral("REN_MATER"));
    m_descompuesto->setObjectName(QStringLiteral("taDescompuesto"));
    // The same order as the query in ArbolDescompuesto.
    m_descompuesto->setOrder(QStringLiteral("TIPO;CODIGOFIEBDC"));

    // Set last, so instance() does not hand out an object whose datasets are missing. If a second
    // module is created, it takes the place of the first.
    s_instance = this;
}

TPresupFIEBDCDm::~TPresupFIEBDCDm()
{
    // An older module destroyed after a newer one was created must not clear the newer one's
    // pointer.
    if (s_instance == this)
        s_instance = nullptr;
    // The header rows go with the lines, also when the program ends with a budget open.
    try {
        // Closing here runs the beforeClose and afterClose handlers while the other members still
        // exist. An exception leaving a destructor would end the program, so the error goes to the
        // log.
        m_lineas->close();
    } catch (const std::exception &e) {
        m_core.log(QStringLiteral("TPresupFIEBDCDm: ") + QString::fromUtf8(e.what()));
    }
}

bool TPresupFIEBDCDm::Es_Linea_Presupuesto(const db::Dataset &linea)
{
    return linea.field("Tipus").asInt() == kTipusLinea;
}

bool TPresupFIEBDCDm::Linea_Tiene_Descompuesto(int idProyect, int numreg)
{
    // Counting by NUMREG finds the level-1 rows, and these are enough for the answer, since deeper
    // rows hang from one of them.
    db::SqlStatement s("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = :p AND NUMREG = :l");
    return m_core.Entero_SQL(s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg)) > 0;
}

// Derives a line's stored amounts from its unit costs, quantity and regulators. It works on the
// dataset's current row, which the caller must have in edit and must post afterwards; the unit
// costs and the quantity have to be final by then.
void TPresupFIEBDCDm::Calcular_Linea(db::Dataset &l)
{
    if (l.field("Tipus").asInt() == kTipusLinea)
        for (const char *n : {"TpcCRMO", "TpcCRMAT", "TpcCRMAQ", "TpcCRBfo"})
            if (l.field(QLatin1String(n)).isNull())
                l.field(QLatin1String(n)).setValue(0.0);
    const double medicion = l.field("MEDICION").asDouble();
    // The regulated costs further down start from these rounded figures. With a unit labour cost
    // of 12.5, a quantity of 4 and TpcCRMO 10, CosteMO is 50 and T_COSTE_MO is 1.1 * 50 = 55.
    // Auxiliary means have no regulator.
    const double mo = r6(l.field("CostUdMo").asDouble() * medicion);
    const double maq = r6(l.field("CostUdMaq").asDouble() * medicion);
    const double mat = r6(l.field("CostUdMat").asDouble() * medicion);
    const double aux = r6(l.field("CostUdMedAux").asDouble() * medicion);
    l.field("CosteMO").setValue(mo);
    l.field("CosteMAQ").setValue(maq);
    l.field("CosteMAT").setValue(mat);
    l.field("CosteMEDAUX").setValue(aux);
    l.field("T_COSTE_MO").setValue(r5((l.field("TpcCRMO").asDouble() / 100 + 1) * mo));
    l.field("T_COSTE_MAT").setValue(r5((l.field("TpcCRMAT").asDouble() / 100 + 1) * mat));
    l.field("T_COSTE_MAQ").setValue(r5((l.field("TpcCRMAQ").asDouble() / 100 + 1) * maq));
    l.field("T_COSTE_MEDAUX").setValue(r5(aux));
    const std::pair clave{l.field("idProyect").asInt(), l.field("NUMREG").asInt()};
    // While a row is being posted, the check of its measurement has already found out whether rows
    // exist, and that answer saves a count. The key is compared so that it is not applied to
    // another line. The field must be set before the price is calculated, which depends on it.
    l.field("TieneDescompuesto")
        .setValue(m_descompuestoLeido && m_descompuestoLeido->first == clave ? m_descompuestoLeido->second
                                                                             : Linea_Tiene_Descompuesto(clave.first, clave.second));
    Calcular_Precio_Descompuesto(l);
}

void TPresupFIEBDCDm::Calcular_Precio_Descompuesto(db::Dataset &l)
{
    // A line without decomposition keeps the price typed by the user, unless
    // ForzarPrecioDescompuesto asks for the sum of the unit costs.
    if (!l.field("TieneDescompuesto").asBool() && !ForzarPrecioDescompuesto)
        return;
    // Regulators are percentages added to 100. Labour 10 at +10, material 20 at 0, machinery 5 at
    // -20 and auxiliary means 1 give 11 + 20 + 4 + 1 = 36.
    l.field("T_PRECIO_UD").setValue((l.field("TpcCRMO").asDouble() / 100 + 1) * l.field("CostUdMo").asDouble()
                                    + (l.field("TpcCRMAT").asDouble() / 100 + 1) * l.field("CostUdMat").asDouble()
                                    + (l.field("TpcCRMAQ").asDouble() / 100 + 1) * l.field("CostUdMaq").asDouble()
                                    + l.field("CostUdMedAux").asDouble());
}

// ------------------------------------------------------------------------- decomposition sums

double TPresupFIEBDCDm::Sumar_Nivel(int nivel, int idProyect, int numreg, int padre)
{
    // Reprices the kind 40 rows of one level and returns the level's total. The stored TOTAL of
    // the other rows is taken as it is, so it must already be up to date; that is why
    // Repreciar_Ascendientes works from the deepest level upwards.
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction tx(c);
    // Without the COALESCE, a row with a null kind would fail the comparison in SQL and drop out
    // of the sum.
    const double otros = m_core.Real_SQL(filasDeNivel(QStringLiteral("SELECT COALESCE(SUM(TOTAL), 0) FROM REN_MATER"),
                                                      QStringLiteral(" AND COALESCE(TIPO, 0) <> 40"), nivel, idProyect,
                                                      numreg, padre));
    // Auxiliary means are a share of the other rows of their level.
    struct Medio {
        int maestro;
        double rendto;
    };
    // The rows are collected and the query goes out of scope before the updates start on the same
    // table.
    std::vector<Medio> medios;
    {
        QSqlQuery q = c.exec(filasDeNivel(QStringLiteral("SELECT NUMREG2MAESTRO, RENDTO FROM REN_MATER"),
                                          QStringLiteral(" AND TIPO = 40"), nivel, idProyect, numreg, padre));
        while (q.next())
            medios.push_back({q.value(0).toInt(), q.value(1).toDouble()});
    }
    for (const Medio &m : medios) {
        db::SqlStatement s = filaDeLinea(QStringLiteral("UPDATE REN_MATER SET PRECIO = :precio, TOTAL = :total"), idProyect,
                                         numreg, m.maestro);
        // The price of a share is the sum of the other rows. If they add up to 200 and the yield
        // is 0.03, PRECIO becomes 200 and TOTAL 6, and the level comes to 206.
        c.execute(s.bind(QStringLiteral("precio"), dinero(otros)).bind(QStringLiteral("total"), dinero(otros * m.rendto)));
    }
    // Summed again from the table, after the updates, so that the result includes the new shares
    // as stored.
    const double total = m_core.Real_SQL(filasDeNivel(QStringLiteral("SELECT COALESCE(SUM(TOTAL), 0) FROM REN_MATER"),
                                                      QString(), nivel, idProyect, numreg, padre));
    tx.commit();
    return total;
}

double TPresupFIEBDCDm::Precio_Auxiliar(int idProyect, int numreg, int maestro, int nivel, double guardado)
{
    // Returns the price that the row's children give it, or `guardado` when it has none or lies on
    // level 5. Nothing is written.
    const ArbolDescompuesto arbol(m_core.dbKuvoConst2(), idProyect, numreg);
    return arbol.precioDe(maestro, nivel).value_or(guardado);
}

SumasDescompuesto TPresupFIEBDCDm::Sumar_Descompuesto(int idProyect, int numreg)
{
    db::Connection &c = m_core.dbKuvoConst2();
    // The tree is a copy taken before any write. The updates below change RENDTONIVEL1 and NIVEL,
    // which the sums do not use, so the copy stays valid for the whole walk.
    const ArbolDescompuesto arbol(c, idProyect, numreg);
    SumasDescompuesto sumas;
    db::Transaction tx(c);
    // The rows whose level or factor changed, written many to a statement: a first pricing
    // rewrites most of a decomposition of tens of thousands of rows.
    struct Cambio {
        int maestro, nivel;
        double factor;
    };
    std::vector<Cambio> cambios;
    qint64 cambiadas = 0;
    // Writes the pending rows in one statement and empties the list; with nothing pending it does
    // nothing, as an IN list without values is not valid SQL. A full batch of 100 rows binds 5 *
    // 100 + 2 = 502 values.
    const auto escribir = [&] {
        if (cambios.empty())
            return;
        cambiadas += qint64(cambios.size());
        QString factores, niveles, claves;
        db::SqlStatement s;
        for (std::size_t i = 0; i < cambios.size(); ++i) {
            const QString n = QString::number(i);
            // The CAST states the type of the placeholder, which the server may be unable to
            // deduce inside a CASE branch.
            factores += QStringLiteral(" WHEN :a%1 THEN CAST(:r%1 AS DOUBLE PRECISION)").arg(n);
            niveles += QStringLiteral(" WHEN :b%1 THEN CAST(:n%1 AS INTEGER)").arg(n);
            claves += (i ? QStringLiteral(", :c") : QStringLiteral(":c")) + n;
            // The row's number appears in both CASE expressions and in the IN list, each time
            // under a placeholder of its own.
            for (const char *k : {"a", "b", "c"})
                s.bind(QLatin1String(k) + n, cambios[i].maestro);
            s.bind(QStringLiteral("r") + n, cambios[i].factor).bind(QStringLiteral("n") + n, cambios[i].nivel);
        }
        // The CASE expressions have no ELSE and would yield null for a row not listed, so the IN
        // list must hold exactly the rows that have a branch.
        s.setText(QStringLiteral("UPDATE REN_MATER SET RENDTONIVEL1 = CASE NUMREG2MAESTRO%1 END, "
                                 "NIVEL = CASE NUMREG2MAESTRO%2 END WHERE IDPROYECT = :p AND NUMREG2 = :l "
                                 "AND NUMREG2MAESTRO IN (%3)")
                      .arg(factores, niveles, claves));
        c.execute(s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg));
        cambios.clear();
    };
    arbol.recorrer([&](const FilaDescompuesto &f, int nivel, double factor, bool conHijos) {
        // Rows whose level and factor are already right are left alone, so repricing after a small
        // change writes little.
        if (distinto(f.rendNivel1, factor) || f.nivel.isNull() || f.nivel.toInt() != nivel) {
            cambios.push_back({f.maestro, nivel, factor});
            if (cambios.size() == 100)
                escribir();
        }
        // A row with rows below it is priced by them, whatever its kind.
        if (conHijos)
            return;
        // With factor 2, yield 0.5 and price 30 a row adds 30 to its kind, and 1 to the hours if
        // it is labour. For kind 40 the price read here is the one Sumar_Nivel stored, so that
        // step has to come first.
        const double aporte = factor * f.rendto * f.precio;
        switch (f.tipo) {
        case kTipoManoObra:
            sumas.horasMO += factor * f.rendto;
            sumas.manoObra += aporte;
            break;
        case kTipoSinClase: sumas.manoObra += aporte; break;
        case kTipoMaquinaria: sumas.maquinaria += aporte; break;
        case kTipoMaterial: sumas.materiales += aporte; break;
        case kTipoMediosAuxiliares: sumas.mediosAuxiliares += aporte; break;
        default: break;
        }
    });
    // Writes the last batch of fewer than 100 rows; `cambiadas` is complete only after this.
    escribir();
    // A first pricing rewrites most rows: the server plans the next statements on them by fresh
    // statistics, not by those of an empty table.
    if (cambiadas >= kFilasParaEstadisticas)
        c.refreshStatistics({QStringLiteral("REN_MATER")});
    tx.commit();
    return sumas;
}

// `padre` is the row whose children lie on `nivel`. From level 3, the row's children are summed
// and the result stored in it, then the same is done on level 2 for its own parent, and finally
// level 1 is summed. Returns the level-1 total before regulators. The steps commit separately
// unless the caller holds a transaction, as both callers here do.
double TPresupFIEBDCDm::Repreciar_Ascendientes(int idProyect, int nivel, int padre, int numreg, SumasDescompuesto &sumas)
{
    db::Connection &c = m_core.dbKuvoConst2();
    for (; nivel > 1; --nivel) {
        const double t = Sumar_Nivel(nivel, idProyect, numreg, padre);
        QSqlQuery q = c.exec(filaDeLinea(QStringLiteral("SELECT RENDTO, NUMREG2DETALLE FROM REN_MATER"), idProyect, numreg, padre));
        if (!q.next())
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("The decomposition of line %1 lacks row %2.").arg(numreg).arg(padre));
        const double rendto = q.value(0).toDouble();
        const int abuelo = q.value(1).toInt();
        // The query is finished before the row it has just read is updated.
        q.finish();
        db::SqlStatement s = filaDeLinea(QStringLiteral("UPDATE REN_MATER SET PRECIO = :precio, TOTAL = :total"), idProyect,
                                         numreg, padre);
        // The children's total is the row's price, and its yield makes the row's own total:
        // children worth 27.5 under a yield of 2 give TOTAL 55, which the next level up then sums.
        c.execute(s.bind(QStringLiteral("precio"), dinero(t)).bind(QStringLiteral("total"), dinero(t * rendto)));
        padre = abuelo;
    }
    const double total = Sumar_Nivel(1, idProyect, numreg);
    // Has to follow the climb, because the split reads from the table the prices the climb has
    // just written.
    sumas = Sumar_Descompuesto(idProyect, numreg);
    return total;
}

void TPresupFIEBDCDm::Recalcular_Desde_Nivel(int idProyect, int nivel, int padre, int numreg)
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction tx(c);
    SumasDescompuesto s;
    const double total = Repreciar_Ascendientes(idProyect, nivel, padre, numreg, s);
    // Writes the level-1 total without regulators and leaves CosteMO and the other amounts of the
    // line as they are. Recalcular_Linea_Descompuesto, in contrast, discards that total and
    // derives the price and amounts through Calcular_Linea.
    db::SqlStatement u("UPDATE REN_PROY SET T_PRECIO_UD = :t, CostUdMedAux = :aux, CostUdMO = :mo, CostUdMat = :mat, "
                       "CostUdMaq = :maq, REND_MO = :h WHERE IDPROYECT = :p AND NUMREG = :l");
    u.bind(QStringLiteral("t"), total).bind(QStringLiteral("aux"), s.mediosAuxiliares).bind(QStringLiteral("mo"), s.manoObra);
    u.bind(QStringLiteral("mat"), s.materiales).bind(QStringLiteral("maq"), s.maquinaria).bind(QStringLiteral("h"), s.horasMO);
    // A count other than one means the line does not exist; throwing leaves the function before
    // the commit.
    if (c.execute(u.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg)) != 1)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget line %1 was not found.").arg(numreg));
    tx.commit();
}

// Reprices the decomposition and the whole line in one transaction. Errors do not reach the caller
// as exceptions: they are shown to the user and reported as false.
bool TPresupFIEBDCDm::Recalcular_Linea_Descompuesto(int idProyect, int nivel, int padre, int numreg)
{
    db::Connection &c = m_core.dbKuvoConst2();
    try {
        db::Transaction tx(c);
        SumasDescompuesto s;
        Repreciar_Ascendientes(idProyect, nivel, padre, numreg, s);
        db::SqlStatement q("SELECT * FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG = :l");
        m_linea->close();
        m_linea->setSql(q.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg));
        m_linea->setUpdateTable(QStringLiteral("REN_PROY"));
        m_linea->open();
        if (m_linea->isEmpty())
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget line %1 was not found.").arg(numreg));
        // The new unit costs must be in the row before Calcular_Linea, which derives the amounts
        // and the regulated price from them.
        m_linea->edit();
        m_linea->field("REND_MO").setValue(s.horasMO);
        m_linea->field("CostUdMedAux").setValue(s.mediosAuxiliares);
        m_linea->field("CostUdMo").setValue(s.manoObra);
        m_linea->field("CostUdMat").setValue(s.materiales);
        m_linea->field("CostUdMaq").setValue(s.maquinaria);
        Calcular_Linea(*m_linea);
        if (!m_linea->post())
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget line %1 could not be written.").arg(numreg));
        m_linea->close();
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        // Unwinding has already destroyed this function's transaction, so none of its own is open
        // while the message waits for the user. The dataset is closed so that the next call does
        // not find it in edit.
        try {
            m_linea->cancel();
            m_linea->close();
        } catch (...) {
            // the error that stopped the cascade is the one reported
        }
        core::MostrarMensajeError(tr("No se ha podido recalcular el precio de la partida con su descompuesto: %1")
                                      .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

// The search is limited to one line, so numbers repeat between lines and identify a row only
// together with NUMREG2.
int TPresupFIEBDCDm::Siguiente_Numero_Descompuesto(int idProyect, int numreg)
{
    db::SqlStatement s("idProyect = :p AND NUMREG2 = :l");
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg);
    return m_core.Siguiente_Valor_Donde(QStringLiteral("REN_MATER"), QStringLiteral("NUMREG2MAESTRO"), s);
}

// ------------------------------------------------------------------------- the user's base

namespace {

constexpr int kBaseUsuario = 1;

// The user's base held: the codes of its items and leaves are handed out under this lock.
db::RowLockGuard baseUsuarioRetenida(db::Connection &c)
{
    // The guard is returned to the caller, who must keep it in a variable: as a temporary it would
    // release the lock at the end of the statement.
    return db::RowLockGuard(c.locks(), QStringLiteral("BD_FIEBDCBD"), db::LockService::rowKey({kBaseUsuario}));
}

} // namespace

// Leaves (letter D) and items are numbered in separate tables. A highest number of 41 gives 42
// and, for an item, U0000042. Nothing reserves the number until a row with it is stored, so the
// caller must hold the lock on the user's base from before this call.
void TPresupFIEBDCDm::Nuevo_Codigo_Base(const QString &letra, int &numero, QString &codigo)
{
    numero = 1;
    codigo = letra + core::RellenarConCeros(numero, 7);
    const bool hoja = letra == QLatin1String("D");
    db::SqlStatement s(hoja ? QStringLiteral("SELECT MAX(CODIGOVAL) FROM BD_FIEBDCHOJAS WHERE IDBD = :b")
                            : QStringLiteral("SELECT MAX(CODIGOVAL) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1"));
    numero = m_core.Entero_SQL(s.bind(QStringLiteral("b"), kBaseUsuario)) + 1;
    codigo = letra + core::RellenarConCeros(numero, 7);
}

void TPresupFIEBDCDm::Copiar_Descompuesto_Base(int idProyect, int numreg, const QString &nodo)
{
    db::Connection &c = m_core.dbKuvoConst2();
    // Declared before the transaction and so destroyed after it: the lock is let go once the new
    // codes are committed or dropped. Guardar_Partida_Usuario calls this function while already
    // holding the same lock.
    const db::RowLockGuard base = baseUsuarioRetenida(c);
    db::Transaction tx(c);
    const ArbolDescompuesto arbol(c, idProyect, numreg);
    int numero = 0;
    QString codigo;
    Nuevo_Codigo_Base(QStringLiteral("D"), numero, codigo);
    db::BatchInsert hojas(c, QStringLiteral("BD_FIEBDCHOJAS"),
                          {QStringLiteral("IDBD"), QStringLiteral("CODIGO"), QStringLiteral("CODIGOVAL"),
                           QStringLiteral("CODIGOPADRE"), QStringLiteral("CODIGOOPUSU"), QStringLiteral("TIPO"),
                           QStringLiteral("UNIDAD"), QStringLiteral("RESUMEN"), QStringLiteral("RENDIMIENTO"),
                           QStringLiteral("PRECIO")});
    // The leaf of the last row met on each level is the parent of the rows of the next.
    std::array<QString, kNivelesDescompuesto + 1> padres;
    // Index 0 is the item itself. Because the walk is depth first, padres[nivel - 1] is the leaf
    // of the row's parent when the row is visited: a level-2 row takes padres[1], set by the
    // level-1 row above it.
    padres[0] = nodo;
    arbol.recorrer([&](const FilaDescompuesto &f, int nivel, double, bool) {
        // Numbers run on from the first one without asking the table again, which works because
        // the lock keeps others from taking codes meanwhile.
        const QString hoja = QStringLiteral("D") + core::RellenarConCeros(numero, 7);
        hojas.add({kBaseUsuario, hoja, numero, padres[static_cast<std::size_t>(nivel - 1)], nodo, f.tipo, f.unidad,
                   f.descrip, f.rendto, f.precio});
        padres[static_cast<std::size_t>(nivel)] = hoja;
        // Incrementing a signed int at its maximum is undefined behaviour, so the copy stops with
        // an error first.
        if (numero == INT_MAX)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("No leaf number is left in the user's FIEBDC base."));
        ++numero;
    });
    // Rows still waiting in the batch have to reach the table before the commit.
    hojas.flush();
    tx.commit();
}

QString TPresupFIEBDCDm::Guardar_Partida_Usuario(int idProyect, int numreg, const QString &capitulo)
{
    db::Connection &c = m_core.dbKuvoConst2();
    const db::RowLockGuard base = baseUsuarioRetenida(c);
    db::Transaction tx(c);
    db::SqlStatement l("SELECT OPMEMO, UNIDAD, T_PRECIO_UD, REND_MO, CostUdMedAux, CostUdMo, CostUdMat, CostUdMaq, "
                       "TpcCRMO, TpcCRMAT, TpcCRMAQ FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG = :l");
    QSqlQuery q = c.exec(l.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("l"), numreg));
    if (!q.next())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget line %1 was not found.").arg(numreg));
    int numero = 0;
    QString codigo;
    Nuevo_Codigo_Base(QStringLiteral("U"), numero, codigo);
    db::SqlStatement n("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOVAL, CODIGOPADRE, DESCRIPCION, TIPONODO, UNIDAD, "
                       "PRECIO, REND_MO, CostUdMedAux, CostUdMo, CostUdMat, CostUdMaq, CRMO, CRMAT, CRMAQ) VALUES (:b, :c, "
                       ":v, :padre, :d, 1, :u, :precio, :rmo, :aux, :mo, :mat, :maq, :crmo, :crmat, :crmaq)");
    n.bind(QStringLiteral("b"), kBaseUsuario).bind(QStringLiteral("c"), codigo).bind(QStringLiteral("v"), numero);
    n.bind(QStringLiteral("padre"), capitulo).bind(QStringLiteral("d"), q.value(0).toString());
    n.bind(QStringLiteral("u"), q.value(1).toString()).bind(QStringLiteral("precio"), q.value(2).toDouble());
    const char *const costes[] = {"rmo", "aux", "mo", "mat", "maq", "crmo", "crmat", "crmaq"};
    // Pairs the names in `costes` with columns 3 to 10 of the SELECT by position: 3 is REND_MO and
    // 10 is TpcCRMAQ. A change of order in one needs the same change in the other.
    for (int i = 0; i < 8; ++i)
        n.bind(QLatin1String(costes[i]), q.value(3 + i).toDouble());
    q.finish();
    c.execute(n);
    // The new item's code becomes the parent of the level-1 leaves. The copy runs inside this
    // transaction, so that an item is not stored without its decomposition.
    Copiar_Descompuesto_Base(idProyect, numreg, codigo);
    tx.commit();
    return codigo;
}

// ------------------------------------------------------------------------- the line dataset

int TPresupFIEBDCDm::Siguiente_Capitulo(int idProyect)
{
    db::SqlStatement s("SELECT MAX(CodPartA) FROM REN_PROY WHERE idProyect = :p");
    return m_core.Entero_SQL(s.bind(QStringLiteral("p"), idProyect)) + 1;
}

void TPresupFIEBDCDm::PartidesProjecteTbBeforeOpen(db::Dataset &)
{
    // A code change pending from the budget open before must not be propagated into this one.
    m_codigoCabecera = false;
    Fijar_Proyecto(Abrir_Presupuesto(m_core, m_partides, m_certificadas, m_numeracion, *m_lineas));
}

void TPresupFIEBDCDm::PartidesProjecteTbBeforeClose(db::Dataset &)
{
    // Done before the close because the structure is saved while the rows are still open; what
    // belongs to the open budget is released after it.
    Guardar_Estructura(m_core, m_partides, m_proyectoAbierto);
}

void TPresupFIEBDCDm::PartidesProjecteTbAfterClose(db::Dataset &)
{
    Cerrar_Presupuesto(m_partides, m_certificadas, m_proyectoAbierto);
}

void TPresupFIEBDCDm::PartidesProjecteTbNewRecord(db::Dataset &linea)
{
    Valores_Linea_Nueva(m_core, linea, m_proyectoAbierto);
}

void TPresupFIEBDCDm::PartidesProjecteTbBeforePost(db::Dataset &linea)
{
    // A row that is not being edited has nothing to check or derive.
    if (!linea.isEditing())
        return;
    // A refused row, or one whose write fails, leaves its measurement lines as they were: the
    // write itself ends this transaction.
    budgets::LineasEnTransaccion::Antes_De_Grabar(m_core.dbKuvoConst2(), linea, [&](const std::function<void()> &deshacer) {
        const int tipus = linea.field("Tipus").asInt();
        const bool cabecera = tipus == kTipusCapitulo || tipus == kTipusUnidadObra;
        core::MaterialesLinea materiales;
        if (!cabecera
            && !budgets::Validar_Medicion(m_core.dbKuvoConst2(), linea,
                                          tr("No se pueden modificar directamente las mediciones descompuestas."),
                                          &materiales))
            throw db::Abort();
        // Keeps the answer for Calcular_Linea, which would otherwise count the rows again.
        if (!cabecera)
            m_descompuestoLeido = {{linea.field("idProyect").asInt(), linea.field("NUMREG").asInt()}, materiales.hayFilas};
        // Drops the answer on any way out, exceptions included, since rows may be added or deleted
        // before the line is next calculated.
        const auto olvidar = qScopeGuard([this] { m_descompuestoLeido.reset(); });
        // A negative quantity stands (a deduction); only the unit price is refused.
        if (linea.field("T_PRECIO_UD").asDouble() < 0.0) {
            deshacer(); // before the message, not while it shows
            core::MostrarMensajeError(tr("Los datos de precio/unidad no pueden ser negativos. "));
            throw db::Abort();
        }
        // Rounded before Calcular_Linea so that the costs are derived from the quantity that is
        // stored: 3.456 is kept as 3.46 and multiplied as 3.46.
        linea.field("MEDICION").setValue(r2(linea.field("MEDICION").asDouble()));
        linea.field("T_PRECIO_UD").setValue(r4(linea.field("T_PRECIO_UD").asDouble()));
        // Cleared after the rounding, which would write numbers back into them. Calcular_Linea
        // fills in null regulators for kind 5 only, so a header's stay null.
        if (cabecera)
            for (const char *n : {"MEDICION", "T_PRECIO_UD", "TpcCRMO", "TpcCRMAT", "TpcCRMAQ", "TpcCRBfo"})
                linea.field(QLatin1String(n)).clear();
        Calcular_Linea(linea);
        Texto_De_Memo(linea);
        // The rows below a header can take its new code only once the header is written, so the
        // change is noted here and carried out after the post.
        if (!m_numeracion.AutoNumerar && Partir_Codigo_Usuario(linea, m_numeracion))
            m_codigoCabecera = true;
    });
}

void TPresupFIEBDCDm::PartidesProjecteTbAfterPost(db::Dataset &linea)
{
    if (!m_codigoCabecera)
        return;
    // Lowered before the work starts, so that a failure in it does not make the next post of an
    // unrelated row propagate again.
    m_codigoCabecera = false;
    // The rows that show the header's code are read again.
    Propagar_Codigo_Cabecera(m_core, linea);
    m_lineas->refresh();
}

void TPresupFIEBDCDm::PartidesProjecteTbCalcFields(db::Dataset &l)
{
    const int tipus = l.field("Tipus").asInt();
    // Headers get no amounts here, though they do get the certified mark and the code at the end.
    if (tipus != kTipusCapitulo && tipus != kTipusUnidadObra) {
        const double mo = l.field("CostUdMo").asDouble() * (l.field("TpcCRMO").asDouble() / 100 + 1);
        const double mat = l.field("CostUdMat").asDouble() * (l.field("TpcCRMAT").asDouble() / 100 + 1);
        const double maq = l.field("CostUdMaq").asDouble() * (l.field("TpcCRMAQ").asDouble() / 100 + 1);
        l.field("CostUdMoReg").setValue(mo);
        l.field("CostUdMatReg").setValue(mat);
        l.field("CostUdMaqReg").setValue(maq);
        // The unit price as the costs give it; the amounts below start from T_PRECIO_UD instead,
        // which on a line without decomposition may be a typed price.
        l.field("PreuOpeUd").setValue(mo + mat + maq + l.field("CostUdMedAux").asDouble());
        // Each step is rounded to cents so that the amounts shown add up. Price 36 by quantity 2
        // is 72; with TpcCRBfo 10, BfoReg is 7.20 and the cost 79.20. With PC_BFO 6 and PC_GG 13,
        // both taken on that cost, 4.75 and 10.30 are added, giving 94.25.
        const double preu = r2(l.field("T_PRECIO_UD").asDouble() * l.field("MEDICION").asDouble());
        const double bfoReg = r2(preu * l.field("TpcCRBfo").asDouble() / 100);
        const double coste = r2(preu + bfoReg);
        const db::TableDataset &p = m_core.perfilTb();
        const double bfo = r2(coste * p.field("PC_BFO").asDouble() / 100);
        const double gg = r2(coste * p.field("PC_GG").asDouble() / 100);
        l.field("PreuOpe").setValue(preu);
        l.field("BfoReg").setValue(bfoReg);
        l.field("CostOperTotal").setValue(coste);
        l.field("BfoIndustrial").setValue(bfo);
        l.field("GGenerales").setValue(gg);
        l.field("PresptoOperacio").setValue(r2(coste + bfo + gg));
    }
    l.field("estaCertificat").setValue(m_certificadas.contiene(l.field("NUMREG").asInt()));
    l.field("NumPartida").setValue(Codigo_Automatico(l, m_numeracion));
}

void TPresupFIEBDCDm::Propagar_Codigo_Capitulo(int idProyect, int codPartA, const QString &codigo)
{
    // The namespace is needed: inside the class the plain name finds this method itself, which
    // hides the free function.
    budgets_quick_fiebdc::Propagar_Codigo_Capitulo(m_core, idProyect, codPartA, codigo);
}

void TPresupFIEBDCDm::Propagar_Codigo_UObra(int idProyect, int codPartA, int codPartB, const QString &codigo)
{
    budgets_quick_fiebdc::Propagar_Codigo_UObra(m_core, idProyect, codPartA, codPartB, codigo);
}

// ------------------------------------------------------------------------- bulk change

void TPresupFIEBDCDm::Modificar_Operaciones(const QStringList &campos, const QVariantList &valores,
                                            const db::SqlStatement &donde, bool progreso)
{
    budgets::CambioLineas cambio;
    cambio.cambiar = [&](db::Dataset &linea) {
        // The two lists are matched by position, so `valores` must be at least as long as
        // `campos`. The line is recalculated once, after its last field is set.
        for (qsizetype i = 0; i < campos.size(); ++i)
            linea.field(campos[i]).setValue(valores[i]);
        Calcular_Linea(linea);
    };
    budgets::Modificar_Lineas(m_core, *m_modificaciones, campos, valores, donde, progreso,
                              tr("Regulando Presupuesto..."), cambio, false);
}

void Registrar_Modulo_Lineas_FIEBDC()
{
    core::TDBKUVO::Registrar_Modulo_Lineas(
        3, [](const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde, bool progreso) {
            // The module is looked up when a change is requested, not when the function is
            // registered, so registration may come first and a recreated module is found as well.
            TPresupFIEBDCDm *dm = TPresupFIEBDCDm::instance();
            if (!dm)
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("The FIEBDC line module has not been created."));
            dm->Modificar_Operaciones(campos, valores, donde, progreso);
        });
}

} // namespace kuvo::budgets_quick_fiebdc
