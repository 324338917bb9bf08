/*
 * Holds a budget's lines, their materials and the rules that keep costs consistent between
 * REN_PROY, REN_MEDI and REN_MATER. Opening the line dataset creates the project's header rows and
 * closing it removes them. Posting a line checks its quantity against the measurement lines and
 * works out its costs; posting a material re-reads its line from the database and works it out
 * again. Calcular_Linea is the shared step of these paths and of the bulk change, which goes
 * through Modificar_Lineas. Stored amounts are set there, while the columns for display come from
 * PartidesProjecteTbCalcFields.
 */
#include "budgets/operaciones/toperacionsdm.h"

#include "budgets/operaciones/cambiolineas.h"
#include "budgets/operaciones/lineasentransaccion.h"

#include "budgets/partidas/tpartidesdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "pricedb/operaciones/tablasoperaciones.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kuvo::budgets {
namespace {

constexpr int kTipusCapitulo = 2;
constexpr int kTipusUnidadObra = 3;
constexpr int kTipusLinea = 5;

// r2 serves quantities and amounts, r4 unit prices and unit costs; swapping them, or rounding
// after a sum instead of before, changes the last digits of a budget.
double r2(double x) { return core::RedondearValor(x, 100); }
double r4(double x) { return core::RedondearValor(x, 10000); }

// The stored columns the line dataset leaves out: the FIEBDC ones (its CostUdMo would hide the
// value of that name worked out per line) and the general expenses.
const char *const kColumnasNoLeidas = "T_VALOR_GG;CODIGOFIEBDC;CostUdMaq;TpcCRMAQ;T_COSTE_MAQ;T_COSTE_MEDAUX;CostUdMo;"
                                      "CostUdMedAux;CosteMAQ;CosteMEDAUX;REND_MO";

const char *const kCalculados[] = {"CostUdOp",      "CostUdAy",      "CostUdPe",      "CostUdMo",     "CostUdMoReg",
                                   "CostUdMatReg",  "CostUdOperReg", "CostOperReg",   "BfoReg",       "CostOperTotal",
                                   "BfoIndustrial", "GGenerales",    "PresptoOperacio"};

// The columns of each construction option and the four values shown for it.
struct Opcion {
    // Stored columns the option is read from; the next row names the calculated fields its results
    // go to. The hourly prices are not here because the options share the line's own.
    const char *rendOp, *rendAy, *rendPe, *costUdMat;
    const char *moReg, *matReg, *operReg, *operTotal;
};
const Opcion kOpciones[] = {
    {"RendOpA", "RendAyA", "RendPeA", "CostUdMatA", "CostUdMoRegA", "CostUdMatRegA", "CostUdOperRegA", "CostOperRegA"},
    {"RendOpB", "RendAyB", "RendPeB", "CostUdMatB", "CostUdMoRegB", "CostUdMatRegB", "CostUdOperRegB", "CostOperRegB"},
    {"RendOpC", "RendAyC", "RendPeC", "CostUdMatC", "CostUdMoRegC", "CostUdMatRegC", "CostUdOperRegC", "CostOperRegC"},
    {"RendOpD", "RendAyD", "RendPeD", "CostUdMatD", "CostUdMoRegD", "CostUdMatRegD", "CostUdOperRegD", "CostOperRegD"},
};

// The yield and hourly price of each worker category, by the labour row's ORDEN2 (1 to 3).
const std::pair<const char *, const char *> kCategorias[] = {
    {"REND_OP", "PHORA_OP"}, {"REND_AY", "PHORA_AY"}, {"REND_PE", "PHORA_PE"}};

// Empty values of a budget line that are stored as 0.
const char *const kCerosLinea[] = {"REND_OP", "PHORA_OP", "REND_AY", "PHORA_AY", "REND_PE", "PHORA_PE",
                                   "NumOp",   "NumAy",    "NumPe",   "MEDICION", "CostUdMat"};

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The line store needs the connected core data module.");
    return *core;
}

TPartidesDm &partidesCreado()
{
    TPartidesDm *p = TPartidesDm::instance();
    if (!p)
        throw std::logic_error("The line store needs the chapter and work-unit module.");
    return *p;
}

// The quantity goes into both PIGUAL and TOTAL with the other factors null, which Validar_Medicion
// later reads as a row where PIGUAL alone counts and so can rewrite directly.
void insertarMedicionUnica(db::Connection &c, int id, int numreg, double medicion)
{
    db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, "
                       "TOTAL, ESMEDICIO) VALUES (:id, :n, 1, :codproy, :descrip, :m, NULL, NULL, NULL, :m, TRUE)");
    s.bind(QStringLiteral("id"), id).bind(QStringLiteral("n"), numreg).bind(QStringLiteral("m"), medicion);
    s.bind(QStringLiteral("codproy"), QStringLiteral("")).bind(QStringLiteral("descrip"), QStringLiteral("Medición Partida"));
    c.execute(s);
}

} // namespace

QString Texto_Medicion_Partida()
{
    return QStringLiteral("Medición Partida");
}

// Brings REN_MEDI into line with the quantity in `linea`, or refuses. No rows: one is inserted.
// One row with a single counting factor: that factor and the total are rewritten. Several rows or
// several counting factors: `rechazo` is shown and false returned, because the quantity then has
// to be changed in its parts. The caller needs a transaction around it to undo the write if a
// later rule refuses.
bool Validar_Medicion(db::Connection &c, db::Dataset &linea, const QString &rechazo, core::MaterialesLinea *materiales)
{
    const int id = linea.field("IDPROYECT").asInt();
    const int numreg = linea.field("NUMREG").asInt();
    const double medicion = linea.field("MEDICION").asDouble();

    // One row: the count, the sum, and the factors and number, which are the only row's when there
    // is one. PostgreSQL: with the other sessions' locks ("key+" taken exclusively, "key-" shared),
    // so that rewriting that row checks its lock without another round trip.
    const bool pg = c.engine() == db::Engine::PostgreSQL;
    // Columns are read by position below: 0 to 6 here, then the materials' cost and row count at 7
    // and 8 when asked for, and the locks last, at 9 or at 7.
    QString sql = QStringLiteral("SELECT COUNT(*), SUM(TOTAL), MIN(PIGUAL), MIN(LARGO), MIN(ALTO), MIN(ANCHO), MIN(IDMEDI)");
    // Rows with ORDEN1 0 are labour: they add nothing to the cost but do count as rows, so a line
    // with labour rows alone still has a breakdown.
    if (materiales)
        sql += QStringLiteral(", (SELECT CAST(SUM(CASE WHEN ORDEN1 <> 0 THEN %1 END) AS DOUBLE PRECISION) FROM REN_MATER "
                              "WHERE IDPROYECT = :id AND NUMREG = :n), (SELECT COUNT(*) FROM REN_MATER "
                              "WHERE IDPROYECT = :id AND NUMREG = :n)")
                   .arg(core::Sql_Coste_Material());
    if (pg)
        sql += QStringLiteral(", (SELECT string_agg(l.k::text || CASE WHEN l.x THEN '+' ELSE '-' END, ',') FROM (")
             + db::LockService::othersLocksSql() + QStringLiteral(") l(k, x))");
    sql += QStringLiteral(" FROM REN_MEDI WHERE IDPROYECT = :id AND NUMREG = :n");
    db::SqlStatement leer(sql);
    leer.bind(QStringLiteral("id"), id).bind(QStringLiteral("n"), numreg);
    const QVariantList r = c.firstRow(leer);
    if (materiales)
        *materiales = {r.value(7).toDouble(), r.value(8).toInt() > 0};
    QHash<qint64, bool> otros;
    // An entry is a key followed by its sign. A key held several times counts as exclusive if one
    // of its entries is: "42-,42+" leaves true under 42.
    if (pg)
        for (const QString &l : r.value(materiales ? 9 : 7).toString().split(u',', Qt::SkipEmptyParts))
            otros[l.chopped(1).toLongLong()] |= l.endsWith(u'+');
    const int filas = r.isEmpty() ? 0 : r[0].toInt();
    const double suma = filas > 0 ? r[1].toDouble() : 0.0;
    double factores[4] = {}; // PIGUAL, LARGO, ALTO, ANCHO of the only row
    for (int k = 0; k < 4 && filas == 1; ++k)
        factores[k] = r[2 + k].toDouble();

    // An edited line whose measurements already add up to its quantity needs no write: 12.50
    // against 12.504 passes, 12.50 against 12.52 goes on. A new line does not stop here, so it
    // gets its measurement row even with quantity 0.
    if (linea.state() == db::Dataset::State::Edit && std::abs(suma - medicion) < 0.01)
        return true;
    if (filas == 0) {
        insertarMedicionUnica(c, id, numreg, medicion);
        return true;
    }
    if (filas == 1) {
        // ANCHO, ALTO and LARGO count when they are not 0; PIGUAL also when none of them does.
        bool cuenta[4] = {false, factores[1] != 0.0, factores[2] != 0.0, factores[3] != 0.0};
        // With PIGUAL 0 and LARGO 3 the single counting factor is LARGO, so a quantity of 7 gives
        // LARGO 7, the others 0 and TOTAL 7. With PIGUAL 2 and LARGO 3 two factors count, and the
        // change is refused.
        cuenta[0] = factores[0] != 0.0 || !(cuenta[1] || cuenta[2] || cuenta[3]);
        if (std::count(std::begin(cuenta), std::end(cuenta), true) == 1) {
            db::SqlStatement s("UPDATE REN_MEDI SET PIGUAL = :pigual, LARGO = :largo, ALTO = :alto, ANCHO = :ancho, "
                               "TOTAL = :total WHERE IDPROYECT = :id AND NUMREG = :n");
            const char *const nombres[] = {"pigual", "largo", "alto", "ancho"};
            for (int k = 0; k < 4; ++k)
                s.bind(QLatin1String(nombres[k]), cuenta[k] ? medicion : 0.0);
            s.bind(QStringLiteral("total"), medicion).bind(QStringLiteral("id"), id).bind(QStringLiteral("n"), numreg);
            // Refused, as a guarded write is, while another workstation holds that row or the table.
            const QStringList clave{db::LockService::rowKey({id, numreg, r[6]})};
            if (pg)
                c.locks().checkFreeAmong(QStringLiteral("REN_MEDI"), clave, otros);
            else
                c.locks().checkFree(QStringLiteral("REN_MEDI"), clave);
            if (c.execute(s) == 0)
                insertarMedicionUnica(c, id, numreg, medicion); // gone meanwhile
            return true;
        }
    }
    core::MostrarMensajeError(rechazo);
    return false;
}

TOperacionsDm *TOperacionsDm::s_instance = nullptr;

TOperacionsDm::TOperacionsDm(QObject *parent) : TOperacionsDm(coreConectado(), partidesCreado(), parent) {}

TOperacionsDm::TOperacionsDm(core::TDBKUVO &core, TPartidesDm &partides, QObject *parent)
    : QObject(parent), m_core(core), m_partides(partides), m_certificadas(core.dbKuvoConst2())
{
    setObjectName(QStringLiteral("OperacionsDm"));
    db::Connection &c = core.dbKuvoConst2();

    // First of the datasets, because the materials take it as their master below. Its class is
    // what lets the before-post rules and the row's write share a transaction.
    m_lineas = std::make_unique<LineasEnTransaccion>(c, QStringLiteral("REN_PROY"));
    m_lineas->setObjectName(QStringLiteral("PartidesProjecteTb"));
    m_lineas->setIndexName(QStringLiteral("PARTIDA"));
    m_lineas->excludeColumns(QLatin1String(kColumnasNoLeidas));
    for (const char *n : kCalculados)
        m_lineas->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    for (const Opcion &o : kOpciones)
        for (const char *n : {o.moReg, o.matReg, o.operReg, o.operTotal})
            m_lineas->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_lineas->addCalculatedField(QStringLiteral("estaCertificat"), db::FieldType::Boolean);
    m_lineas->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 20);
    m_lineas->setCalculateOnChange(false);
    m_lineas->beforeOpen = [this](db::Dataset &d) { PartidesProjecteTbBeforeOpen(d); };
    m_lineas->afterClose = [this](db::Dataset &d) { PartidesProjecteTbAfterClose(d); };
    m_lineas->onNewRecord = &TOperacionsDm::PartidesProjecteTbNewRecord;
    m_lineas->beforePost = [this](db::Dataset &d) { PartidesProjecteTbBeforePost(d); };
    m_lineas->onCalcFields = [this](db::Dataset &d) { PartidesProjecteTbCalcFields(d); };

    m_operaciones = std::make_unique<pricedb::TablasOperaciones>(core);

    m_materiales = std::make_unique<db::KeylessDataset>(c, QStringLiteral("REN_MATER"));
    m_materiales->setObjectName(QStringLiteral("qu_proymat"));
    m_materiales->setOrder(QStringLiteral("ORDEN1;ORDEN2"));
    m_materiales->addCalculatedField(QStringLiteral("TotalClc"), db::FieldType::Float);
    m_materiales->setMaster(m_lineas.get(), QStringLiteral("IDPROYECT;NUMREG"), QStringLiteral("idProyect;NUMREG"));
    m_materiales->beforeEdit = [this](db::Dataset &d) { qu_proymatBeforeEdit(d); };
    m_materiales->beforePost = [this](db::Dataset &d) { qu_proymatBeforePost(d); };
    m_materiales->afterPost = [this](db::Dataset &d) { qu_proymatAfterPost(d); };
    m_materiales->afterDelete = [this](db::Dataset &d) { qu_proymatAfterDelete(d); };
    m_materiales->onCalcFields = &TOperacionsDm::qu_proymatCalcFields;


    m_modificaciones = std::make_unique<db::QueryDataset>(c);
    m_modificaciones->setObjectName(QStringLiteral("OperModificacionsQu"));
    m_lineaLeida = std::make_unique<db::QueryDataset>(c);
    m_lineaLeida->setObjectName(QStringLiteral("qrUsoGeneral2"));

    // Set last, so a constructor that throws does not leave a half-built module as the instance. A
    // later module takes the place of an earlier one.
    s_instance = this;
}

TOperacionsDm::~TOperacionsDm()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The header rows go with the lines, also when the program ends with a budget open.
    try {
        // Closed here, while the members its afterClose handler uses are alive: that handler
        // empties the certified set and removes the header rows through m_partides, which must
        // therefore outlive this module. A failure is logged, since a destructor must not throw.
        m_lineas->close();
    } catch (const std::exception &e) {
        m_core.log(QStringLiteral("TOperacionsDm: ") + QString::fromUtf8(e.what()));
    }
}

// ------------------------------------------------------------------------- the line dataset

void TOperacionsDm::PartidesProjecteTbBeforeOpen(db::Dataset &)
{
    db::TableDataset &p = m_core.perfilTb();
    // Kept apart from the project row, which may stand on another project by the time the lines
    // close; the header rows are removed under this number.
    m_proyectoAbierto = p.field("idProyect").asInt();
    m_numeracion = core::NumeracionDeProyecto(p);
    m_certificadas.abrir(m_proyectoAbierto);
    // The header rows must exist before the lines are read, or chapters and work units would be
    // absent from the opened range.
    m_partides.Crear_Cabeceras(m_proyectoAbierto, m_numeracion.ModoNumeraPartida);
    m_lineas->setRange({m_proyectoAbierto});
}

void TOperacionsDm::PartidesProjecteTbAfterClose(db::Dataset &)
{
    m_certificadas.cerrar();
    m_partides.Borrar_Cabeceras(m_proyectoAbierto);
}

void TOperacionsDm::PartidesProjecteTbNewRecord(db::Dataset &linea)
{
    linea.field("Tipus").setValue(kTipusLinea);
}

void TOperacionsDm::PartidesProjecteTbBeforePost(db::Dataset &linea)
{
    if (!linea.isEditing())
        return;
    // A refused line, or one whose write fails, leaves its measurement lines and chapter as they
    // were: the write itself ends this transaction.
    LineasEnTransaccion::Antes_De_Grabar(m_core.dbKuvoConst2(), linea,
                                         [&](const std::function<void()> &deshacer) { reglasAntesDeGrabar(linea, deshacer); });
}

// The steps depend on their order. The quantity is checked first and the materials read along with
// it are kept for Calcular_Linea; rounding comes before the costs, so these rest on the stored
// figures; TEXTO is set before a header's texts are copied to their table. A refusal leaves by
// db::Abort, on which Antes_De_Grabar rolls back.
void TOperacionsDm::reglasAntesDeGrabar(db::Dataset &linea, const std::function<void()> &deshacer)
{
    const int tipus = linea.field("Tipus").asInt();
    const bool cabecera = tipus == kTipusCapitulo || tipus == kTipusUnidadObra;
    // Header rows carry no quantity, so no measurement lines either.
    core::MaterialesLinea materiales;
    if (tipus == kTipusLinea
        && !Validar_Medicion(m_core.dbKuvoConst2(), linea,
                             tr("No se pueden modificar directamente las mediciones descompuestas.", "IDS_264"), &materiales))
        throw db::Abort();
    if (tipus == kTipusLinea)
        m_materialesLeidos = {{linea.field("IDPROYECT").asInt(), linea.field("NUMREG").asInt()}, materiales};
    // The materials kept above serve this one post. Kept longer, they would hide later changes to
    // REN_MATER from materialesDe.
    const auto olvidar = qScopeGuard([this] { m_materialesLeidos.reset(); });
    // Validar_Medicion may already have written the negative quantity to REN_MEDI, hence the undo
    // before refusing.
    if (linea.field("MEDICION").asDouble() < 0.0 || linea.field("T_PRECIO_UD").asDouble() < 0.0) {
        deshacer(); // before the message, not while it shows
        core::MostrarMensajeError(tr("Los datos de Medición y precio/unidad no pueden ser negativos. ", "IDS_265"));
        throw db::Abort();
    }
    linea.field("MEDICION").setValue(r2(linea.field("MEDICION").asDouble()));
    // For a line with a breakdown this price is provisional: Calcular_Linea replaces it with the
    // sum of labour and materials, so a price typed by hand lasts on lines without one.
    linea.field("T_PRECIO_UD").setValue(r4(linea.field("T_PRECIO_UD").asDouble()));
    if (cabecera) {
        linea.field("MEDICION").clear();
        linea.field("T_PRECIO_UD").clear();
    }
    Calcular_Linea(linea);
    if (tipus == kTipusLinea)
        for (const char *n : kCerosLinea)
            if (linea.field(QLatin1String(n)).isNull())
                linea.field(QLatin1String(n)).setValue(0.0);
    // TEXTO holds the first 100 characters of OPMEMO; a null memo gives a null text, not an empty
    // one.
    const db::Field memo = linea.field("OPMEMO");
    linea.field("TEXTO").setValue(memo.isNull() ? QVariant() : QVariant(memo.asString().left(100)));
    if (cabecera)
        escribirCabecera(linea);
}

// Carries the texts edited on a header row over to the chapter's or work unit's own table, since
// the header rows themselves go when the lines close. It runs inside the post's transaction, so it
// is undone if the row's write fails.
void TOperacionsDm::escribirCabecera(db::Dataset &linea)
{
    const bool capitulo = linea.field("Tipus").asInt() == kTipusCapitulo;
    // A chapter without base or chapter codes still finds its row.
    db::SqlStatement s(capitulo ? "UPDATE PARTIDESGRUP SET DESCRI = :memo, SHORTDESCRI = :texto WHERE IDPROYECT = :id "
                                  "AND COALESCE(CODBAS, '') = :bas AND COALESCE(CODCAP, '') = :cap"
                                : "UPDATE PARTIDESSUBGRUP SET DESCRI = :memo, SHORTDESCRI = :texto WHERE IDPROYECT = :id "
                                  "AND COALESCE(CODBAS, '') = :bas AND COALESCE(CODCAP, '') = :cap "
                                  "AND COALESCE(CODOBR, '') = :obr");
    s.bind(QStringLiteral("memo"), linea.field("OPMEMO").value()).bind(QStringLiteral("texto"), linea.field("TEXTO").value());
    s.bind(QStringLiteral("id"), linea.field("IDPROYECT").asInt());
    s.bind(QStringLiteral("bas"), linea.field("CODBAS").asString()).bind(QStringLiteral("cap"), linea.field("CODCAP").asString());
    if (!capitulo)
        s.bind(QStringLiteral("obr"), linea.field("CODOBR").asString());
    m_core.dbKuvoConst2().executeGuarded(s);
}

void TOperacionsDm::PartidesProjecteTbCalcFields(db::Dataset &l)
{
    const int tipus = l.field("Tipus").asInt();
    if (tipus != kTipusCapitulo && tipus != kTipusUnidadObra) {
        auto v = [&l](const char *n) { return l.field(QLatin1String(n)).asDouble(); };
        const double pOp = v("PHORA_OP"), pAy = v("PHORA_AY"), pPe = v("PHORA_PE");
        const double medicion = v("MEDICION");
        const double regMo = 1.0 + v("TpcCRMO") / 100.0;
        const double regMat = 1.0 + v("TpcCRMAT") / 100.0;

        // Rounded category by category before adding, so that the three costs shown add up to
        // CostUdMo.
        const double udOp = r4(v("REND_OP") * pOp), udAy = r4(v("REND_AY") * pAy), udPe = r4(v("REND_PE") * pPe);
        const double udMo = udOp + udAy + udPe;
        const double moReg = r4(udMo * regMo);
        const double matReg = r4(v("CostUdMat") * regMat);
        // The line's own price comes from its stored unit price, not from its regulated costs.
        const double operReg = r2(v("T_PRECIO_UD") * medicion);
        l.field("CostUdOp").setValue(udOp);
        l.field("CostUdAy").setValue(udAy);
        l.field("CostUdPe").setValue(udPe);
        l.field("CostUdMo").setValue(udMo);
        l.field("CostUdMoReg").setValue(moReg);
        l.field("CostUdMatReg").setValue(matReg);
        l.field("CostUdOperReg").setValue(r4(moReg + matReg));
        l.field("CostOperReg").setValue(operReg);
        for (const Opcion &o : kOpciones) {
            // An option has its own yields and material cost but the line's hourly prices and
            // percentages. Its total is built from its regulated unit cost, unlike CostOperReg,
            // which rests on T_PRECIO_UD.
            const double oMo = r4(regMo * (r4(v(o.rendOp) * pOp) + r4(v(o.rendAy) * pAy) + r4(v(o.rendPe) * pPe)));
            const double oMat = r4(regMat * v(o.costUdMat));
            const double oUd = r4(oMat + oMo);
            l.field(QLatin1String(o.moReg)).setValue(core::NuloSiCeroReal(oMo));
            l.field(QLatin1String(o.matReg)).setValue(core::NuloSiCeroReal(oMat));
            l.field(QLatin1String(o.operReg)).setValue(core::NuloSiCeroReal(oUd));
            l.field(QLatin1String(o.operTotal)).setValue(core::NuloSiCeroReal(r2(oUd * medicion)));
        }
        // The line's own percentage is added first and both project percentages apply to that
        // total, not to each other. With operReg 1000, TpcCRBfo 10, PC_BFO 6 and PC_GG 13: 100,
        // then 1100, then 66 and 143, giving 1309.
        const double bfoReg = r2(v("TpcCRBfo") * operReg / 100.0);
        const double total = r2(operReg + bfoReg);
        const db::TableDataset &p = m_core.perfilTb();
        const double bfo = r2(p.field("PC_BFO").asDouble() * total / 100.0);
        const double gg = r2(p.field("PC_GG").asDouble() * total / 100.0);
        l.field("BfoReg").setValue(bfoReg);
        l.field("CostOperTotal").setValue(total);
        l.field("BfoIndustrial").setValue(bfo);
        l.field("GGenerales").setValue(gg);
        l.field("PresptoOperacio").setValue(r2(gg + total + bfo));
    }
    l.field("estaCertificat").setValue(m_certificadas.contiene(l.field("NUMREG").asInt()));
    QString codigo;
    // The number is composed with the settings read when the lines opened, so a change in the
    // project row shows after the lines are opened again.
    core::CodigoLineaPorTipo(core::LineaDeFila(l, tipus), m_numeracion, codigo);
    l.field("NumPartida").setValue(codigo);
}

void TOperacionsDm::PartidesProjecteTbCalcFields()
{
    m_lineas->calculateFields();
}

// ------------------------------------------------------------------------- per-line calculation

core::MaterialesLinea TOperacionsDm::materialesDe(int idProyect, int numreg)
{
    // Looks in the nearest source first: what the running post has just read, then the
    // project-wide costs loaded by a bulk change, then a query. Both caches are checked against
    // the project, since a bulk change can also reach lines of others.
    if (m_materialesLeidos && m_materialesLeidos->first == std::pair{idProyect, numreg})
        return m_materialesLeidos->second;
    if (m_materialesProyecto && idProyect == m_proyectoMateriales)
        return m_materialesProyecto->value(numreg);
    return core::Devolver_Materiales_Linea(m_core, idProyect, numreg);
}

void TOperacionsDm::Calcular_Linea(db::Dataset &l)
{
    // CostUdMat is not an input: it is replaced by the cost from REN_MATER, so a value set by hand
    // does not last. The price comes at the end because it reads the CostUdMat and
    // TieneDescompuesto written here.
    const CostesLinea c = costesLinea([&l](const char *n) { return l.field(QLatin1String(n)).asDouble(); });
    l.field("RENDTML").setValue(c.rendtml);
    l.field("CosteMO").setValue(c.costeMo);
    l.field("CostUdMat").setValue(c.costUdMat);
    l.field("CosteMAT").setValue(c.costeMat);
    l.field("T_COSTE_MO").setValue(c.tCosteMo);
    l.field("T_COSTE_MAT").setValue(c.tCosteMat);
    l.field("TieneDescompuesto").setValue(c.descompuesto);
    Calcular_Precio_Descompuesto(l);
}

// Takes its inputs through a reader instead of a row, so that the bulk change can ask for the
// costs with values not yet written. With yields 0.5 at 20 and 0.25 at 16, MEDICION 10 and TpcCRMO
// 10, labour is 14 per unit, costeMo 140, tCosteMo 154 and rendtml 0.5, the highest yield and not
// the sum.
TOperacionsDm::CostesLinea TOperacionsDm::costesLinea(const std::function<double(const char *)> &v)
{
    const double rOp = v("REND_OP"), rAy = v("REND_AY"), rPe = v("REND_PE");
    const double manoObra = rOp * v("PHORA_OP") + rAy * v("PHORA_AY") + rPe * v("PHORA_PE");
    const double medicion = v("MEDICION");
    const core::MaterialesLinea materiales = materialesDe(static_cast<int>(v("IDPROYECT")), static_cast<int>(v("NUMREG")));
    CostesLinea c;
    c.rendtml = std::max({rPe, rAy, rOp});
    c.costeMo = r2(manoObra * medicion);
    c.costUdMat = r4(materiales.coste);
    c.costeMat = r2(medicion * c.costUdMat);
    c.tCosteMo = r2(c.costeMo * (1.0 + v("TpcCRMO") / 100.0));
    c.tCosteMat = r2(c.costeMat * (1.0 + v("TpcCRMAT") / 100.0));
    c.descompuesto = manoObra != 0.0 || materiales.hayFilas;
    return c;
}

// A line with neither labour cost nor material rows keeps its typed price unless
// ForzarPrecioDescompuesto is set. Otherwise labour of 14 with TpcCRMO 10 and materials of 30 with
// TpcCRMAT 5 give 15.4 plus 31.5, a price of 46.9.
void TOperacionsDm::Calcular_Precio_Descompuesto(db::Dataset &l)
{
    if (!l.field("TieneDescompuesto").asBool() && !ForzarPrecioDescompuesto)
        return;
    auto v = [&l](const char *n) { return l.field(QLatin1String(n)).asDouble(); };
    const double manoObra = r4((r4(v("REND_OP") * v("PHORA_OP")) + r4(v("REND_AY") * v("PHORA_AY"))
                                + r4(v("REND_PE") * v("PHORA_PE")))
                               * (1.0 + v("TpcCRMO") / 100.0));
    const double material = r4((1.0 + v("TpcCRMAT") / 100.0) * v("CostUdMat"));
    l.field("T_PRECIO_UD").setValue(manoObra + material);
}

// With `sinPost` the row stays in edit and the caller must calculate and post it, as
// qu_proymatAfterPost does. Without it the row is posted here, and on the line dataset that post
// runs the before-post rules, which bring the costs and price up to date.
void TOperacionsDm::Actualizar_Coste_Materiales(db::Dataset &l, bool sinPost)
{
    if (!sinPost)
        l.disableControls();
    const auto habilitar = qScopeGuard([&] {
        if (!sinPost)
            l.enableControls();
    });
    if (!l.isEditing())
        l.edit();
    const double coste = core::Devolver_Coste_Materiales(m_core, l.field("idProyect").asInt(), l.field("NumReg").asInt());
    l.field("CostUdMat").setValue(coste);
    // Also kept in the column of the option in use: OPCION "B" writes CostUdMatB. An option
    // without such a column is passed over.
    const QString opcion = QStringLiteral("CostUdMat") + l.field("OPCION").asString().trimmed();
    if (l.hasField(opcion))
        l.field(opcion).setValue(coste);
    if (sinPost)
        return;
    if (l.post())
        l.refresh();
}

bool TOperacionsDm::Linea_Tiene_Materiales(int idProyect, int numreg)
{
    db::SqlStatement s("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = :id AND NUMREG = :n");
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg);
    return m_core.Entero_SQL(s) > 0;
}

bool TOperacionsDm::Es_Linea_Presupuesto(const db::Dataset &linea)
{
    return linea.field("Tipus").asInt() == kTipusLinea;
}

bool TOperacionsDm::Es_Material_Acero(db::Dataset &materiales)
{
    if (!materiales.isActive() || materiales.isEmpty())
        return false;
    return materiales.field("CODMAT").asString().left(5) == QLatin1String("06.AD");
}

// ------------------------------------------------------------------------- materials of the line

void TOperacionsDm::qu_proymatBeforeEdit(db::Dataset &m)
{
    m_materialAntes.clear();
    // Compared as text by position with the list in qu_proymatBeforePost, so both must name the
    // same columns in the same order.
    for (const char *n : {"UNIDAD", "DESCRIP", "PRECIO", "CR_MAT"})
        m_materialAntes << m.field(QLatin1String(n)).asString();
}

void TOperacionsDm::qu_proymatBeforePost(db::Dataset &m)
{
    if (!m.isEditing())
        return;
    // A new material starts unmarked. An edited one gets "*" when its unit, description, price or
    // CR_MAT differs from the values before the edit; a change of RENDTO alone does not mark it,
    // and an earlier mark is kept.
    if (m.state() == db::Dataset::State::Insert) {
        m.field("CAMBIO").setValue(QStringLiteral(" "));
    } else {
        QStringList ahora;
        for (const char *n : {"UNIDAD", "DESCRIP", "PRECIO", "CR_MAT"})
            ahora << m.field(QLatin1String(n)).asString();
        if (ahora != m_materialAntes)
            m.field("CAMBIO").setValue(QStringLiteral("*"));
    }
    const double precio = m.field("PRECIO").asDouble();
    const double rendto = m.field("RENDTO").asDouble();
    // PRECIO 30, RENDTO 2 and CR_MAT 5 store 63; qu_proymatCalcFields shows the same without
    // waiting for the post.
    m.field("TOTAL").setValue(precio * rendto * (1.0 + m.field("CR_MAT").asDouble() / 100.0));
    m_materialGrabado = {m.field("ORDEN1").asInt() == 0, rendto, precio, m.field("ORDEN2").asInt()};
}

// Works the line out again after one of its materials is stored: pending edits are posted, the row
// is re-read through m_lineaLeida, its material cost and worker category are updated,
// Calcular_Linea runs and the row is written.
void TOperacionsDm::qu_proymatAfterPost(db::Dataset &m)
{
    // The line is written here with its costs: its own before-post rules stay off meanwhile,
    // and come back however this ends.
    db::Dataset::Event reglas = std::exchange(m_lineas->beforePost, {});
    const auto restaurar = qScopeGuard([&] {
        try {
            m_lineaLeida->close();
        } catch (const std::exception &) {
            // the scratch query's closing failure changes nothing
        }
        m_lineas->beforePost = reglas;
    });
    if (m_lineas->isEditing()) {
        try {
            m_lineas->post();
        } catch (const std::exception &) {
            // the line is written again below from the database's row
        }
    }
    db::SqlStatement s("SELECT * FROM REN_PROY WHERE IDPROYECT = :id AND NUMREG = :n");
    s.bind(QStringLiteral("id"), m.field("idProyect").asInt()).bind(QStringLiteral("n"), m.field("NUMREG").asInt());
    m_lineaLeida->setSql(s);
    m_lineaLeida->setUpdateTable(QStringLiteral("REN_PROY"));
    m_lineaLeida->open();
    if (m_lineaLeida->isEmpty())
        return;
    m_lineaLeida->edit();
    Actualizar_Coste_Materiales(*m_lineaLeida, true);
    const MaterialGrabado &g = m_materialGrabado;
    // A labour row stands for a worker category of the line: ORDEN2 2 with RENDTO 0.25 and PRECIO
    // 16 sets REND_AY 0.25 and PHORA_AY 16. Other ORDEN2 values would index outside the table.
    // This precedes Calcular_Linea, which reads these columns.
    if (g.manoObra && g.orden2 >= 1 && g.orden2 <= 3) {
        const auto &[rend, phora] = kCategorias[g.orden2 - 1];
        m_lineaLeida->field(QLatin1String(rend)).setValue(g.rendto);
        m_lineaLeida->field(QLatin1String(phora)).setValue(g.precio);
    }
    Calcular_Linea(*m_lineaLeida);
    m_lineaLeida->post();
    if (m_lineas->isActive() && !m_lineas->isEditing())
        m_lineas->refresh();
}

void TOperacionsDm::qu_proymatAfterDelete(db::Dataset &)
{
    // Goes through the line dataset with its rules on, unlike after a post: they recalculate the
    // costs from the remaining materials.
    Actualizar_Coste_Materiales(*m_lineas, false);
}

void TOperacionsDm::qu_proymatCalcFields(db::Dataset &m)
{
    m.field("TotalClc").setValue(m.field("PRECIO").asDouble() * m.field("RENDTO").asDouble()
                                 * (1.0 + m.field("CR_MAT").asDouble() / 100.0));
}

// ------------------------------------------------------------------------- bulk change

void TOperacionsDm::Modificar_Operaciones(const QStringList &campos, const QVariantList &valores,
                                          const db::SqlStatement &donde, bool progreso)
{
    const int id = m_core.perfilTb().field("idProyect").asInt();
    // The project-wide costs spare Calcular_Linea one query per line, but are valid for this
    // change alone; left behind, materialesDe would go on using them after materials change.
    const auto fin = qScopeGuard([&] { m_materialesProyecto.reset(); });
    core::TDBKUVO::Comprobar_Cambio_Lineas(campos, valores);
    m_proyectoMateriales = id;
    m_materialesProyecto = core::Devolver_Costes_Materiales_Proyecto(m_core, id);
    CambioLineas cambio;
    cambio.cambiar = [&](db::Dataset &linea) {
        // The given values go in first and the costs are worked out from them, so a given
        // T_COSTE_MO or CostUdMat is overwritten by the calculated one.
        for (qsizetype i = 0; i < campos.size(); ++i)
            linea.field(campos[i]).setValue(valores[i]);
        Calcular_Linea(linea);
    };
    // The value as the change leaves it: the calculated costs, else the value given, else the
    // stored one. The costs of a line are worked out once for the columns asked of it.
    int costesDe = 0;
    CostesLinea costes;
    cambio.valor = [&](const db::Dataset &linea, const char *columna,
                       const std::function<std::optional<QVariant>(const char *)> &dado) -> QVariant {
        const bool moCalculado = qstrcmp(columna, "T_COSTE_MO") == 0;
        if (moCalculado || qstrcmp(columna, "T_COSTE_MAT") == 0) {
            const int numreg = linea.field("NUMREG").asInt();
            if (numreg != costesDe || numreg == 0) {
                // The given value wins over the stored one: with PHORA_OP changed from 20 to 22,
                // REND_OP 0.5, MEDICION 10 and no other labour or percentage, T_COSTE_MO is 110,
                // not 100. This has to agree with what `cambiar` writes, which uses the same
                // costesLinea.
                costes = costesLinea([&](const char *n) {
                    const std::optional<QVariant> v = dado(n);
                    return v ? db::values::toDouble(*v) : linea.field(QLatin1String(n)).asDouble();
                });
                costesDe = numreg;
            }
            return moCalculado ? costes.tCosteMo : costes.tCosteMat;
        }
        const std::optional<QVariant> v = dado(columna);
        return v ? *v : linea.field(QLatin1String(columna)).value();
    };
    Modificar_Lineas(m_core, *m_modificaciones, campos, valores, donde, progreso,
                     tr("Regulando Presupuesto...", "IDS_104"), cambio);
}

void Registrar_Modulo_Lineas_Propias()
{
    // The module is looked up at call time, so registering does not need it to exist yet; a change
    // asked for while there is none ends in an error and not in silence.
    core::TDBKUVO::Registrar_Modulo_Lineas(1, [](const QStringList &campos, const QVariantList &valores,
                                                 const db::SqlStatement &donde, bool progreso) {
        TOperacionsDm *dm = OperacionsDm();
        if (!dm)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("The own-kind line store does not exist."));
        dm->Modificar_Operaciones(campos, valores, donde, progreso);
    });
}

// These tables are owned by m_operaciones, so references obtained here must not be kept beyond the
// life of this module.
db::TableDataset &TOperacionsDm::rend_mobra() { return m_operaciones->rend_mobra(); }
db::TableDataset &TOperacionsDm::bd_oper() { return m_operaciones->bd_oper(); }
db::TableDataset &TOperacionsDm::BDOperacions() { return m_operaciones->BDOperacions(); }
db::TableDataset &TOperacionsDm::ROperMater() { return m_operaciones->ROperMater(); }
db::KeylessDataset &TOperacionsDm::ROperMaterManual() { return m_operaciones->ROperMaterManual(); }
db::KeylessDataset &TOperacionsDm::quRoperMater() { return m_operaciones->quRoperMater(); }
db::TableDataset &TOperacionsDm::OperacioGrup() { return m_operaciones->OperacioGrup(); }
db::TableDataset &TOperacionsDm::OperacioUsuari() { return m_operaciones->OperacioUsuari(); }

QString TOperacionsDm::Nuevo_Codigo_Operacion(const QString &codbas, const QString &codcap, const QString &codobr,
                                              const QString &codcar)
{
    return m_operaciones->Nuevo_Codigo_Operacion(codbas, codcap, codobr, codcar);
}

} // namespace kuvo::budgets
