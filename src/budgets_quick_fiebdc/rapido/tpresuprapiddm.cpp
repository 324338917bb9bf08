/*
 * Holds the line dataset of the open quick budget and the bulk change that works beside it on its
 * own query dataset. Opening the line dataset fills m_proyectoAbierto and m_numeracion, which the
 * row events and the closing steps then rely on. Each post is checked, rounded and priced before
 * it is written; a header's manual code is spread only afterwards, with m_codigoCabecera carrying
 * that request from one event to the next. One instance registers itself in s_instance, and the
 * registered bulk change finds it there.
 */
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"

#include "budgets_quick_fiebdc/comun/estructuralineas.h"
#include "budgets_quick_fiebdc/comun/lineascomunes.h"

#include "budgets/operaciones/cambiolineas.h"
#include "budgets/operaciones/lineasentransaccion.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <utility>
#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {
namespace {

// Values of Tipus in REN_PROY. The first two are header rows, which keep neither quantity nor unit
// price; the last is an operation line.
constexpr int kTipusCapitulo = 2;
constexpr int kTipusUnidadObra = 3;
constexpr int kTipusLinea = 5;

// The second argument is the scale, not the number of decimals: 100 for the two decimals of
// quantities and shown totals, 10000 for the four of unit prices.
double r2(double x) { return core::RedondearValor(x, 100); }
double r4(double x) { return core::RedondearValor(x, 10000); }

// The stored columns a quick budget works with; the line dataset reads no other.
const char *const kColumnas[] = {
    "idProyect",   "NUMREG",       "CODPROY",      "CAMBIO",        "PARTIDA",        "CODKUVO",   "CODOPE",
    "NIVEL",       "UNIDAD",       "TEXTO",        "OPMEMO",        "REND_OP",        "REND_AY",   "REND_PE",
    "PHORA_OP",    "PHORA_AY",     "PHORA_PE",     "OPCION",        "MEDICION",       "T_PRECIO_UD", "T_PRECIO_OPE",
    "T_COSTE_MO",  "T_COSTE_MAT",  "T_COSTE_VAR",  "T_COSTE_OPE",   "T_VALOR_REG",    "T_COSTE_REG", "T_VALOR_BFO",
    "T_PRESUPTO",  "CODBAS",       "CODCAP",       "CODOBR",        "CODCAR",         "EsManual",  "TpcCRMO",
    "TpcCRMAT",    "CosteMO",      "CosteMAT",     "TpcCRBfo",      "RENDTML",        "NumOp",     "NumAy",
    "NumPe",       "RendReqTML",   "CodPartA",     "CodPartB",      "CodPartC",       "CostUdMat", "Tipus",
    "CodPartAUser", "CodPartBUser", "CodPartCUser", "CoefMatEstimat", "CoefMOEstimat", "CoefGastosGenEstimat",
    "CodPartUser", "esAnexo"};

// Gives the schema's REN_PROY columns that kColumnas does not name, joined with semicolons for
// excludeColumns. Case is ignored in the comparison. A column added to the schema stays unread
// until it is named above; if the schema does not know the table, nothing is excluded.
QString columnasNoLeidas()
{
    const db::TableDecl *t = db::SchemaRegistry::instance().table(QStringLiteral("REN_PROY"));
    if (!t)
        return {};
    QStringList fuera;
    for (const db::ColumnDecl &c : t->columns)
        if (std::none_of(std::begin(kColumnas), std::end(kColumnas),
                         [&c](const char *n) { return c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; }))
            fuera << c.name;
    return fuera.join(u';');
}

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The quick line module needs the connected core data module.");
    return *core;
}

budgets::TPartidesDm &partidesCreado()
{
    budgets::TPartidesDm *p = budgets::TPartidesDm::instance();
    if (!p)
        throw std::logic_error("The quick line module needs the chapter and work-unit module.");
    return *p;
}

} // namespace

TPresupRapidDm *TPresupRapidDm::s_instance = nullptr;

// Both checks run as arguments of the delegated constructor, so a missing module throws before any
// dataset is made or s_instance is set.
TPresupRapidDm::TPresupRapidDm(QObject *parent) : TPresupRapidDm(coreConectado(), partidesCreado(), parent) {}

TPresupRapidDm::TPresupRapidDm(core::TDBKUVO &core, budgets::TPartidesDm &partides, QObject *parent)
    : QObject(parent), m_core(core), m_partides(partides), m_certificadas(core.dbKuvoConst2())
{
    setObjectName(QStringLiteral("PresupRapidDm"));
    db::Connection &c = core.dbKuvoConst2();

    m_lineas = std::make_unique<budgets::LineasEnTransaccion>(c, QStringLiteral("REN_PROY"));
    m_lineas->setObjectName(QStringLiteral("PartidesProjecteTb"));
    m_lineas->setIndexName(QStringLiteral("PARTIDA"));
    m_lineas->excludeColumns(columnasNoLeidas());
    // These three are not stored; PartidesProjecteTbCalcFields fills them for each row.
    m_lineas->addCalculatedField(QStringLiteral("PreuOpe"), db::FieldType::Float);
    m_lineas->addCalculatedField(QStringLiteral("EstaCertificat"), db::FieldType::Boolean);
    m_lineas->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 20);
    m_lineas->setCalculateOnChange(false);
    m_lineas->beforeOpen = [this](db::Dataset &d) { PartidesProjecteTbBeforeOpen(d); };
    m_lineas->beforeClose = [this](db::Dataset &d) { PartidesProjecteTbBeforeClose(d); };
    m_lineas->afterClose = [this](db::Dataset &d) { PartidesProjecteTbAfterClose(d); };
    m_lineas->onNewRecord = [this](db::Dataset &d) { PartidesProjecteTbNewRecord(d); };
    m_lineas->beforePost = [this](db::Dataset &d) { PartidesProjecteTbBeforePost(d); };
    m_lineas->afterPost = [this](db::Dataset &d) { PartidesProjecteTbAfterPost(d); };
    m_lineas->onCalcFields = [this](db::Dataset &d) { PartidesProjecteTbCalcFields(d); };

    m_modificaciones = std::make_unique<db::QueryDataset>(c);
    m_modificaciones->setObjectName(QStringLiteral("OperModificacionsQu"));

    // Set last, so that a constructor that throws leaves instance() as it was.
    s_instance = this;
}

TPresupRapidDm::~TPresupRapidDm()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The header rows go with the lines, also when the program ends with a budget open.
    try {
        // The close events use m_certificadas, which is destroyed before m_lineas, so the close
        // cannot be left to the dataset's own destructor.
        m_lineas->close();
    } catch (const std::exception &e) {
        // An exception that left a destructor would end the program, so it is only logged.
        m_core.log(QStringLiteral("TPresupRapidDm: ") + QString::fromUtf8(e.what()));
    }
}

bool TPresupRapidDm::Es_Operacion(const db::Dataset &linea)
{
    return linea.field("Tipus").asInt() == kTipusLinea;
}

// Price 1.2345 by quantity 3 stores 3.7035 here, while the calculated PreuOpe shows 3.70.
void TPresupRapidDm::Calcular_Precio_Operacion(db::Dataset &linea)
{
    linea.field("T_PRECIO_OPE").setValue(linea.field("T_PRECIO_UD").asDouble() * linea.field("MEDICION").asDouble());
}

// Gaps are not filled: with chapters 1, 2 and 5 the next is 6. MAX over no rows is NULL, which
// counts as 0.
int TPresupRapidDm::Siguiente_Capitulo(int idProyect)
{
    db::SqlStatement s("SELECT MAX(CodPartA) FROM REN_PROY WHERE idProyect = :p");
    return m_core.Entero_SQL(s.bind(QStringLiteral("p"), idProyect)) + 1;
}

bool TPresupRapidDm::Numeracion_Manual() const
{
    return !m_numeracion.AutoNumerar;
}

// ------------------------------------------------------------------------- the line dataset

void TPresupRapidDm::PartidesProjecteTbBeforeOpen(db::Dataset &)
{
    // A code still waiting from the lines open before must not be spread over this project.
    m_codigoCabecera = false;
    // The project is remembered because both closing steps must work on the one that was opened,
    // even if another has become current since.
    m_proyectoAbierto = Abrir_Presupuesto(m_core, m_partides, m_certificadas, m_numeracion, *m_lineas);
}

// The structure is kept while the rows still stand; the clearing up waits for
// PartidesProjecteTbAfterClose.
void TPresupRapidDm::PartidesProjecteTbBeforeClose(db::Dataset &)
{
    Guardar_Estructura(m_core, m_partides, m_proyectoAbierto);
}

void TPresupRapidDm::PartidesProjecteTbAfterClose(db::Dataset &)
{
    Cerrar_Presupuesto(m_partides, m_certificadas, m_proyectoAbierto);
}

void TPresupRapidDm::PartidesProjecteTbNewRecord(db::Dataset &linea)
{
    Valores_Linea_Nueva(m_core, linea, m_proyectoAbierto);
}

// The checks come first, and db::Abort from any of them stops the post. Only then are the values
// put in the form they are stored in, each step using what the one before left in the row.
void TPresupRapidDm::PartidesProjecteTbBeforePost(db::Dataset &linea)
{
    if (!linea.isEditing())
        return;
    // A refused row, or one whose write fails, leaves its measurement lines as they were: the
    // write itself ends this transaction.
    budgets::LineasEnTransaccion::Antes_De_Grabar(m_core.dbKuvoConst2(), linea, [&](const std::function<void()> &deshacer) {
        const int tipus = linea.field("Tipus").asInt();
        const bool cabecera = tipus == kTipusCapitulo || tipus == kTipusUnidadObra;
        // Header rows carry no quantity, so no measurement lines either.
        if (!cabecera
            && !budgets::Validar_Medicion(m_core.dbKuvoConst2(), linea,
                                          tr("No se pueden modificar directamente las mediciones descompuestas.")))
            throw db::Abort();
        if (linea.field("MEDICION").asDouble() < 0.0 || linea.field("T_PRECIO_UD").asDouble() < 0.0) {
            deshacer(); // before the message, not while it shows
            core::MostrarMensajeError(tr("Los datos de Medición y precio/unidad no pueden ser negativos. "));
            throw db::Abort();
        }
        // Rounded before the price is worked out, so that the price agrees with the stored values:
        // quantity 2.678 at 1.50 becomes 2.68 and gives 4.02, not 4.017.
        linea.field("MEDICION").setValue(r2(linea.field("MEDICION").asDouble()));
        linea.field("T_PRECIO_UD").setValue(r4(linea.field("T_PRECIO_UD").asDouble()));
        if (cabecera) {
            // The rounding above has written a number in both fields, so a header's are emptied
            // after it.
            linea.field("MEDICION").clear();
            linea.field("T_PRECIO_UD").clear();
        }
        Calcular_Precio_Operacion(linea);
        Texto_De_Memo(linea);

        // The code is only taken apart here. Spreading it to other rows has to wait until this row
        // is stored, so the flag leaves that to PartidesProjecteTbAfterPost.
        if (Numeracion_Manual() && Partir_Codigo_Usuario(linea, m_numeracion))
            m_codigoCabecera = true;
    });
}

void TPresupRapidDm::PartidesProjecteTbAfterPost(db::Dataset &linea)
{
    if (!m_codigoCabecera)
        return;
    // Cleared before the work, so that a failure while spreading does not make the next post,
    // perhaps of a plain line, spread a code again.
    m_codigoCabecera = false;
    // The rows that show the header's code are read again.
    Propagar_Codigo_Cabecera(m_core, linea);
    m_lineas->refresh();
}

// Uses the certified lines and the numbering taken when the dataset was opened. A header's total
// is left empty rather than shown as zero.
void TPresupRapidDm::PartidesProjecteTbCalcFields(db::Dataset &l)
{
    const int tipus = l.field("Tipus").asInt();
    if (tipus == kTipusCapitulo || tipus == kTipusUnidadObra)
        l.field("PreuOpe").clear();
    else
        l.field("PreuOpe").setValue(r2(l.field("T_PRECIO_UD").asDouble() * l.field("MEDICION").asDouble()));
    l.field("EstaCertificat").setValue(m_certificadas.contiene(l.field("NUMREG").asInt()));
    l.field("NumPartida").setValue(Codigo_Automatico(l, m_numeracion));
}

void TPresupRapidDm::Con_Lineas_Cerradas(const std::function<void()> &cambio)
{
    // The namespace is spelled out because the method of the same name hides the shared function;
    // the two methods below do the same.
    budgets_quick_fiebdc::Con_Lineas_Cerradas(m_core, *m_lineas, cambio);
}

// ------------------------------------------------------------------------- manual codes

void TPresupRapidDm::Propagar_Codigo_Capitulo(int idProyect, int codPartA, const QString &codigo)
{
    budgets_quick_fiebdc::Propagar_Codigo_Capitulo(m_core, idProyect, codPartA, codigo);
}

void TPresupRapidDm::Propagar_Codigo_UObra(int idProyect, int codPartA, int codPartB, const QString &codigo)
{
    budgets_quick_fiebdc::Propagar_Codigo_UObra(m_core, idProyect, codPartA, codPartB, codigo);
}

// ------------------------------------------------------------------------- bulk change

void TPresupRapidDm::Modificar_Operaciones(const QStringList &campos, const QVariantList &valores,
                                           const db::SqlStatement &donde, bool progreso)
{
    // Holds the same change in two forms: cambiar applies it to a row in edit, valor works out the
    // new value of a single column. Both have to arrive at the same price.
    budgets::CambioLineas cambio;
    cambio.cambiar = [&](db::Dataset &linea) {
        // The lists are paired by position, so this relies on their having equal length.
        for (qsizetype i = 0; i < campos.size(); ++i)
            linea.field(campos[i]).setValue(valores[i]);
        Calcular_Precio_Operacion(linea);
    };
    // The value given, else the stored one; the line's price follows its unit price and quantity.
    cambio.valor = [](const db::Dataset &linea, const char *columna,
                      const std::function<std::optional<QVariant>(const char *)> &dado) -> QVariant {
        const auto valor = [&](const char *n) {
            // An empty optional means the column was not given and the stored value stands; a null
            // that was given still counts as a value.
            const std::optional<QVariant> v = dado(n);
            return v ? *v : linea.field(QLatin1String(n)).value();
        };
        // If only MEDICION is given, as 4, on a line with a unit price of 2.50, the price becomes
        // 10.
        if (qstrcmp(columna, "T_PRECIO_OPE") == 0)
            return db::values::toDouble(valor("T_PRECIO_UD")) * db::values::toDouble(valor("MEDICION"));
        return valor(columna);
    };
    budgets::Modificar_Lineas(m_core, *m_modificaciones, campos, valores, donde, progreso,
                              tr("Regulando Presupuesto..."), cambio);
}

void Registrar_Modulo_Lineas_Rapidas()
{
    core::TDBKUVO::Registrar_Modulo_Lineas(
        2, [](const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde, bool progreso) {
            // Looked up at each call and not at registration, so the module may be created later.
            // Without it the change fails with an error instead of doing nothing.
            TPresupRapidDm *dm = TPresupRapidDm::instance();
            if (!dm)
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("The quick line module has not been created."));
            dm->Modificar_Operaciones(campos, valores, donde, progreso);
        });
}

} // namespace kuvo::budgets_quick_fiebdc
