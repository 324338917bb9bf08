/*
 * Works out what the materials and labour of a FIEBDC budget cost, and carries a changed unit
 * price from the component rows up to the lines and the budget. The cost statements come from one
 * shared EsquemaCostes filled with the FIEBDC joins and expressions, and read-only datasets run
 * them. Calculated fields then add codes, unit prices and shares, using project values and a total
 * held in members, so leerProyecto and abrirTotales must run before the rows open. Aplicar_Precio
 * takes a separate path: it writes to the tables in one transaction with the help of the FIEBDC
 * lines module.
 */
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"

#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <map>
#include <set>
#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

namespace kuvo::budgets_quick_fiebdc {
namespace {

using core::Cociente;

core::TDBKUVO &coreConectado()
{
    return core::DBKUVO_Conectado("The FIEBDC costs data module");
}

// A FIEBDC line's components hang from it through NUMREG2 on every level; each row's yield to
// the line is its own times those above it (a row never worked out stands at the first level).
projects::EsquemaCostes esquemaFiebdc()
{
    projects::EsquemaCostes e;
    // An inner join, so a line without components does not appear in the costs.
    e.unir = QStringLiteral(" INNER JOIN REN_MATER ON (REN_MATER.idProyect = REN_PROY.idProyect"
                            " AND REN_MATER.NUMREG2 = REN_PROY.NUMREG)");
    // With a yield of 2 inside a component that yields 3 to the line, the line needs 6 per unit. A
    // MEDICION of 10 makes that 60, and a PRECIO of 1.5 makes the cost 90.
    e.rendimiento = QStringLiteral("REN_MATER.RENDTO * COALESCE(REN_MATER.RENDTONIVEL1, 1)");
    // No waste is applied: the estimated figures repeat the theoretical ones.
    e.cantTeorica = e.rendimiento + QStringLiteral(" * REN_PROY.MEDICION");
    e.cantEstimada = e.cantTeorica;
    e.costTeoric = e.cantTeorica + QStringLiteral(" * REN_MATER.PRECIO");
    e.costEstimat = e.costTeoric;
    e.codigo = QStringLiteral("CODIGOFIEBDC");
    // TIPO 20 and 30 both count as materials and 10 as labour. condicionPrecio repeats these
    // values, so the two must change together.
    e.tipoMateriales = QStringLiteral(" AND ((Ren_mater.TIPO = 30) or (Ren_mater.TIPO = 20)) ");
    e.tipoManoObra = QStringLiteral(" AND (Ren_mater.TIPO = 10) ");
    e.codigosUsuario = true;
    // By the line's place: a user code may be empty (each engine sorts Null apart) or sort as text.
    e.ordenLinea = QStringLiteral("CodPartC");
    e.cabecerasBase = false;
    return e;
}

const projects::EsquemaCostes &esquema()
{
    // Built on the first call and then shared unchanged by every statement.
    static const projects::EsquemaCostes e = esquemaFiebdc();
    return e;
}

// The live component rows of one code and kind in the project.
db::SqlStatement filasComponente(TipoCoste tipo)
{
    // Both parameters are left open here: idProyect is set by the datasets' beforeOpen,
    // CODIGOFIEBDC by whoever opens them.
    return db::SqlStatement(QStringLiteral("SELECT * FROM REN_MATER WHERE REN_MATER.idProyect = :idProyect "
                                           "AND REN_MATER.CODIGOFIEBDC = :CODIGOFIEBDC")
                            + esquema().Condicion_Tipo(tipo));
}

// The component rows a price change writes: the code's rows of the kind, labour within the
// lines of a chapter or work unit when one is given.
db::SqlStatement condicionPrecio(TipoCoste tipo, const QString &codigo, const AmbitoPrecio &ambito, int idProyect)
{
    // Returns only the WHERE part with its values bound, so that Aplicar_Precio can put a SELECT,
    // an UPDATE or a subquery in front of it and reach the same rows.
    db::SqlStatement s(QStringLiteral(" WHERE idProyect = :idProyect AND CODIGOFIEBDC = :codigo")
                       + (tipo == TipoCoste::Materiales ? QStringLiteral(" AND (TIPO = 30 OR TIPO = 20)")
                                                        : QStringLiteral(" AND TIPO = 10")));
    // For materials the scope is ignored and the price changes throughout the project. A work unit
    // counts only together with its chapter.
    if (tipo == TipoCoste::ManoObra && ambito.CodPartA) {
        // Chapter 2 with work unit 3 limits the change to components whose line has CodPartA = 2
        // and CodPartB = 3.
        QString lineas = QStringLiteral(" AND NUMREG2 IN (SELECT NUMREG FROM REN_PROY WHERE REN_PROY.idProyect = :idProyect"
                                        " AND REN_PROY.CodPartA = :codPartA");
        s.bind(QStringLiteral("codPartA"), *ambito.CodPartA);
        if (ambito.CodPartB) {
            lineas += QStringLiteral(" AND REN_PROY.CodPartB = :codPartB");
            s.bind(QStringLiteral("codPartB"), *ambito.CodPartB);
        }
        s.setText(s.text() + lineas + u')');
    }
    // idProyect is bound once by name, although the text can use it twice.
    s.bind(QStringLiteral("idProyect"), idProyect).bind(QStringLiteral("codigo"), codigo);
    return s;
}

// Where a changed row's roll-up starts: its level and its parent.
struct Origen {
    // Level of the changed row; 1 hangs directly from the line.
    int nivel = 1;
    // The parent component's number, 0 on the first level.
    int padre = 0;
    // Deeper levels sort first, so a set is walked from the bottom up, for example {3,40}, {2,7},
    // {2,12}, {1,0}. Rows with the same level and parent compare equal and share one entry.
    bool operator<(const Origen &o) const { return nivel != o.nivel ? nivel > o.nivel : padre < o.padre; }
};

} // namespace

// The first module built takes this place and gives it up when destroyed; later ones leave it
// alone.
TFIEBDCMaterialsDm *TFIEBDCMaterialsDm::s_instance = nullptr;

TFIEBDCMaterialsDm::TFIEBDCMaterialsDm(QObject *parent) : TFIEBDCMaterialsDm(coreConectado(), parent) {}

TFIEBDCMaterialsDm::TFIEBDCMaterialsDm(core::TDBKUVO &core, QObject *parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("FIEBDCMaterialsDm"));
    db::Connection &c = core.dbKuvoConst2();
    auto crear = [&](const char *nombre) {
        auto q = std::make_unique<db::QueryDataset>(c);
        q->setObjectName(QLatin1String(nombre));
        // These datasets only show data. Price changes go through Aplicar_Precio instead.
        q->setReadOnly(true);
        return q;
    };
    m_materialData = crear("MaterialDataQu");
    m_matDetall = crear("MatDetallQu");
    m_materialTotals = crear("MaterialTotalsQu");
    m_numMaterials = crear("NumMaterialsQu");
    m_materials = crear("Materials");
    m_maObra = crear("MaObra");
    m_operacions = crear("Operacions");
    m_renProyBaseRpt = crear("RenProyBaseRptQu");

    // A key without a table to write: a reopened grid finds its rows again.
    m_materialData->setUpdateTable(QString(),
                                   QStringLiteral("Tipus;CODIGOFIEBDC;UNIDAD;DESCRIP;CODBAS;CodPartA;CodPartB;CodPartC;EsAnexo"));
    for (const char *n : {"NumPartida", "clcDESCRIP"})
        m_materialData->addCalculatedField(QLatin1String(n), db::FieldType::String, 100);
    for (const char *n : {"PreuUnitari", "PreuM2", "tpcCob", "TpcM2", "clcTpcM2", "clcPreuM2", "clcCostTeoric"})
        m_materialData->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_materialData->onCalcFields = [this](db::Dataset &d) { MaterialDataQuCalcFields(d); };
    // The totals belong to the rows shown and close with them.
    m_materialData->afterClose = [this](db::Dataset &) { m_materialTotals->close(); };

    for (const char *n : {"NumPartida", "clcDESCRIP"})
        m_matDetall->addCalculatedField(QLatin1String(n), db::FieldType::String, 100);
    for (const char *n : {"tpcCob", "PreuUnitari"})
        m_matDetall->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_matDetall->onCalcFields = [this](db::Dataset &d) { MatDetallQuCalcFields(d); };
    // The breakdown follows the row under the cursor through its code, base and three positions.
    m_matDetall->setMaster(m_materialData.get(), QStringLiteral("CODIGOFIEBDC;CODBAS;CodPartA;CodPartB;CodPartC"));

    m_materials->setSql(filasComponente(TipoCoste::Materiales));
    m_maObra->setSql(filasComponente(TipoCoste::ManoObra));
    // NUMREG and NUMREG2 are filled from the component row through the master link set below, so
    // the line is found by either number.
    m_operacions->setSql(db::SqlStatement("SELECT * FROM REN_PROY WHERE REN_PROY.idProyect = :idProyect "
                                          "AND (REN_PROY.NUMREG = :NUMREG OR REN_PROY.NUMREG = :NUMREG2)"));
    // The lines follow the component row under the cursor while either component dataset is open.
    for (db::QueryDataset *componentes : {m_materials.get(), m_maObra.get()}) {
        // The project is set at each opening because the current one may have changed since. A
        // single lines dataset serves both kinds, so the one opened last becomes its master.
        componentes->beforeOpen = [this](db::Dataset &d) {
            static_cast<db::QueryDataset &>(d).setParam(QStringLiteral("idProyect"), proyectoActual());
            m_operacions->close();
            m_operacions->setMaster(&d, QStringLiteral("idProyect;NUMREG;NUMREG2"));
        };
        // Opened only now because its parameters come from the master's current row.
        componentes->afterOpen = [this](db::Dataset &) { m_operacions->open(); };
        componentes->afterClose = [this](db::Dataset &) {
            m_operacions->close();
            // Unlinks the lines so that they do not keep following a closed dataset.
            m_operacions->clearMaster();
        };
    }

    for (const char *n : {"NumPartida", "GrupNumPartida", "SubGrupNumPartida", "Bd_ubaseDESCRI"})
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n), db::FieldType::String, 100);
    for (const char *n : {"tpcCob", "PreuUnitari", "PreuM2", "TpcM2"})
        m_renProyBaseRpt->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    m_renProyBaseRpt->onCalcFields = [this](db::Dataset &d) { RenProyBaseRptQuCalcFields(d); };
    // Project 0 is just the starting statement; Abrir_Informe sets the real one before it opens
    // the dataset.
    m_renProyBaseRpt->setSql(Consulta_Informe(TipoCoste::Materiales, 0));

    if (!s_instance)
        s_instance = this;
}

TFIEBDCMaterialsDm::~TFIEBDCMaterialsDm()
{
    // The links go first, so no dataset is left pointing at a master already destroyed, whatever
    // the order of the members.
    m_matDetall->clearMaster();
    m_operacions->clearMaster();
    // A module that never held the place must not clear it for the one that does.
    if (s_instance == this)
        s_instance = nullptr;
}

// ------------------------------------------------------------------------- statements

QString TFIEBDCMaterialsDm::Condicion_Tipo_Coste(TipoCoste tipo)
{
    return esquema().Condicion_Tipo(tipo);
}

db::SqlStatement TFIEBDCMaterialsDm::Condicion_Filtro(const TFiltre &filtro)
{
    return esquema().Condicion_Filtro(filtro);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                                     int modoNumeracion)
{
    return esquema().Consulta_Costes(nivel, tipo, filtro, idProyect, modoNumeracion);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect)
{
    return esquema().Consulta_Desglose(nivel, tipo, idProyect);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Totales(TipoCoste tipo, int idProyect)
{
    return esquema().Consulta_Totales(tipo, idProyect);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Num_Materiales(TipoCoste tipo, int idProyect)
{
    return esquema().Consulta_Num_Materiales(tipo, idProyect);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Informe(TipoCoste tipo, int idProyect)
{
    // The short form covers the whole project with an empty filter.
    return esquema().Consulta_Informe(NivelCoste::ObraCompleta, tipo, TFiltre(), idProyect);
}

db::SqlStatement TFIEBDCMaterialsDm::Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect)
{
    return esquema().Consulta_Informe(nivel, tipo, filtro, idProyect);
}

// ------------------------------------------------------------------------- opening

int TFIEBDCMaterialsDm::proyectoActual() const
{
    return m_core.perfilTb().field("idProyect").asInt();
}

void TFIEBDCMaterialsDm::leerProyecto()
{
    // The calculated fields use these copies for every row instead of going back to the project,
    // so they must be read again when the project or its numbering changes.
    db::TableDataset &p = m_core.perfilTb();
    m_m2 = p.field("M2_CONSTR").asDouble();
    m_modo = p.field("ModoNumeraPartida").asInt();
    m_numeracion = core::NumeracionDeProyecto(p);
}

void TFIEBDCMaterialsDm::abrirTotales(TipoCoste tipo)
{
    m_materialTotals->close();
    m_materialTotals->setSql(Consulta_Totales(tipo, proyectoActual()));
    m_materialTotals->open();
    // No row means nothing to cost, and the total is then 0.
    m_total = m_materialTotals->isEmpty() ? 0.0 : m_materialTotals->field("CostEstimat").asDouble();
}

void TFIEBDCMaterialsDm::Abrir_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro)
{
    leerProyecto();
    const int id = proyectoActual();
    // Compared before TipoActual is overwritten two lines below.
    const bool otroTipo = tipo != TipoActual;
    NivelCostes = nivel;
    TipoActual = tipo;
    // The detail closes before its master, so it does not follow the master while that changes.
    m_matDetall->close();
    // This also closes the totals through afterClose, so it has to come before abrirTotales opens
    // them again.
    m_materialData->close();
    // The counts follow the kind shown.
    if (otroTipo && m_numMaterials->isActive())
        Abrir_Num_Materiales(tipo);

    // The project's total first: every row's share is worked out as it is read.
    abrirTotales(tipo);
    m_materialData->setSql(Consulta_Costes(nivel, tipo, filtro, id, m_modo));
    m_materialData->open();
    // Opened last, because it takes its keys from the current row of the master.
    m_matDetall->setSql(Consulta_Desglose(nivel, tipo, id));
    m_matDetall->open();
}

void TFIEBDCMaterialsDm::Cerrar_Costes()
{
    m_matDetall->close();
    m_materialData->close();
    // Needed in its own right, since Abrir_Informe opens the totals without opening the material
    // rows.
    m_materialTotals->close();
}

void TFIEBDCMaterialsDm::Abrir_Num_Materiales(TipoCoste tipo)
{
    m_numMaterials->close();
    m_numMaterials->setSql(Consulta_Num_Materiales(tipo, proyectoActual()));
    m_numMaterials->open();
    // The counts are copied into memory, and the lookups for the status text need no further
    // query.
    m_numMateriales.Leer(*m_numMaterials);
}

void TFIEBDCMaterialsDm::Cerrar_Num_Materiales()
{
    m_numMaterials->close();
    // Emptied as well, so that counts of a closed query are not given as answers.
    m_numMateriales.Vaciar();
}

std::optional<int> TFIEBDCMaterialsDm::Num_Materiales(const QString &codbas, int codPartA, int codPartB,
                                                      int codPartC) const
{
    return m_numMateriales.Valor(codbas, codPartA, codPartB, codPartC);
}

QString TFIEBDCMaterialsDm::Prefijo_Estado(const db::Dataset &fila) const
{
    // A header row is described by its own name. An operation or component row is described by the
    // group it falls in at the level being shown, so the same row reads differently when
    // NivelCostes changes.
    const int id = proyectoActual();
    const QString codbas = fila.field("CODBAS").asString();
    const int a = fila.field("CodPartA").asInt();
    const int b = fila.field("CodPartB").asInt();
    switch (fila.field("Tipus").asInt()) {
    case TipoFila::UnidadBase: return core::DesBas(m_core, codbas);
    case TipoFila::Capitulo: {
        db::SqlStatement s("SELECT ShortDescri FROM PARTIDESGRUP WHERE idProyect = :p AND CodPartA = :a");
        return m_core.Texto_SQL(s.bind(QStringLiteral("p"), id).bind(QStringLiteral("a"), a));
    }
    case TipoFila::UnidadObra: {
        db::SqlStatement s("SELECT ShortDescri FROM PARTIDESSUBGRUP WHERE idProyect = :p AND CodPartA = :a AND CodPartB = :b");
        return tr("Ud.Obra ")
             + m_core.Texto_SQL(s.bind(QStringLiteral("p"), id).bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b));
    }
    case TipoFila::Operacion:
    case TipoFila::Componente:
        switch (NivelCostes) {
        case NivelCoste::UnidadBase: return core::Descripcion_Base(m_core, id, codbas);
        case NivelCoste::Capitulo: return core::Texto_Capitulo(m_core, id, a);
        case NivelCoste::UnidadObra: return core::Texto_Subcapitulo(m_core, id, a, b);
        // Asks for the operation's code even on a component row, which gives the code of the line
        // it belongs to.
        case NivelCoste::Operacion: return tr("Operación ") + Codigo_Posicion(fila, TipoFila::Operacion);
        // Levels not named above, such as the whole project, have no group to describe.
        default: return {};
        }
    default: return {};
    }
}

QString TFIEBDCMaterialsDm::Texto_Estado(const db::Dataset &fila) const
{
    // A prefix "Cimientos" with a count of 12 gives "Cimientos: 12 Materiales.", and with no count
    // "Cimientos: Sin Materiales.". An empty prefix drops the colon as well.
    QString texto = Prefijo_Estado(fila);
    if (!texto.isEmpty())
        texto += QStringLiteral(": ");
    const std::optional<int> cuenta =
        Num_Materiales(fila.field("CODBAS").asString(), fila.field("CodPartA").asInt(), fila.field("CodPartB").asInt(),
                       fila.field("CodPartC").asInt());
    texto += cuenta ? QString::number(*cuenta) : tr("Sin");
    return texto + (TipoActual == TipoCoste::Materiales ? tr(" Materiales.") : tr(" Registros."));
}

void TFIEBDCMaterialsDm::Abrir_Informe(TipoCoste tipo, const TFiltre &filtro)
{
    // The report uses the level left by the last Abrir_Costes. Project data and total are loaded
    // before the rows open, because the calculated fields divide by them.
    leerProyecto();
    abrirTotales(tipo);
    m_renProyBaseRpt->close();
    m_renProyBaseRpt->setSql(Consulta_Informe(NivelCostes, tipo, filtro, proyectoActual()));
    m_renProyBaseRpt->open();
}

void TFIEBDCMaterialsDm::Cerrar_Informe()
{
    m_renProyBaseRpt->close();
}

// ------------------------------------------------------------------------- calculated values

QString TFIEBDCMaterialsDm::Codigo_Posicion(const db::Dataset &fila, int tipus) const
{
    // The type asked for replaces the row's own, so a single row can give the code of its chapter,
    // its work unit or its operation.
    core::LineaPresupuesto l = core::LineaDeFila(fila, tipus);
    l.Tipus = tipus;
    QString codigo;
    core::CodigoLineaPorTipo(l, m_numeracion, codigo);
    return codigo;
}

void TFIEBDCMaterialsDm::calcularPrecios(db::Dataset &fila, bool nuloSinCantidad) const
{
    const double teorica = fila.field("CantidTeorica").asDouble();
    const double estimada = fila.field("CantidEstimada").asDouble();
    // Percentage by which the estimate exceeds the theory: 110 against 100 would give 10. The
    // FIEBDC schema uses the same expression for both, so here it comes to 0. The test avoids
    // dividing by a zero quantity.
    fila.field("tpcCob").setValue(teorica != 0.0 ? (estimada / teorica - 1.0) * 100.0 : 0.0);
    // With the flag set the price is Null whatever the quantity. Otherwise it is the average, cost
    // over quantity: 90 for 60 units gives 1.5.
    if (nuloSinCantidad)
        fila.field("PreuUnitari").clear();
    else
        fila.field("PreuUnitari").setValue(Cociente(fila.field("CostTeoric").asDouble(), teorica));
}

void TFIEBDCMaterialsDm::calcularRepercusion(db::Dataset &fila) const
{
    const double coste = fila.field("CostEstimat").asDouble();
    // A cost of 500 on 250 built square metres gives 2 per metre; against a total of 2000 it is 25
    // percent. The total covers the kind in the whole project, so filtered rows need not add up to
    // 100.
    fila.field("PreuM2").setValue(Cociente(coste, m_m2));
    fila.field("TpcM2").setValue(Cociente(coste, m_total) * 100.0);
}

void TFIEBDCMaterialsDm::MaterialDataQuCalcFields(db::Dataset &fila)
{
    const int tipus = fila.field("Tipus").asInt();
    const bool componente = tipus == TipoFila::Componente;
    // A component shows its own FIEBDC code, the other rows the code of their place in the budget.
    fila.field("NumPartida").setValue(componente ? fila.field("CODIGOFIEBDC").asString() : Codigo_Posicion(fila, tipus));
    // Only component rows get a unit price; on the others it is cleared.
    calcularPrecios(fila, !componente);
    calcularRepercusion(fila);
    // The description can run over several lines and the grid shows just the first.
    fila.field("clcDESCRIP").setValue(core::PrimeraLinea(fila.field("DESCRIP").asString()));
    // The footers add components up and headers not at all.
    for (auto [origen, destino] : {std::pair{"TpcM2", "clcTpcM2"}, std::pair{"PreuM2", "clcPreuM2"},
                                   std::pair{"CostTeoric", "clcCostTeoric"}})
        fila.field(QLatin1String(destino)).setValue(componente ? fila.field(QLatin1String(origen)).asDouble() : 0.0);
}

void TFIEBDCMaterialsDm::MatDetallQuCalcFields(db::Dataset &fila)
{
    // The rows of the breakdown are operations, so the type is fixed instead of read.
    fila.field("NumPartida").setValue(Codigo_Posicion(fila, TipoFila::Operacion));
    calcularPrecios(fila, false);
    fila.field("clcDESCRIP").setValue(core::PrimeraLinea(fila.field("DESOPE").asString()));
}

void TFIEBDCMaterialsDm::RenProyBaseRptQuCalcFields(db::Dataset &fila)
{
    // Each report row carries its own code and those of its chapter and work unit, all built from
    // the same row.
    fila.field("NumPartida").setValue(Codigo_Posicion(fila, TipoFila::Operacion));
    fila.field("GrupNumPartida").setValue(Codigo_Posicion(fila, TipoFila::Capitulo));
    fila.field("SubGrupNumPartida").setValue(Codigo_Posicion(fila, TipoFila::UnidadObra));
    // The description is looked up only when the report is grouped by base; at other levels the
    // field is not set.
    if (NivelCostes == NivelCoste::UnidadBase)
        fila.field("Bd_ubaseDESCRI").setValue(core::DesBas(m_core, fila.field("CodBas").asString()));
    calcularPrecios(fila, false);
    calcularRepercusion(fila);
}

// ------------------------------------------------------------------------- the price change

int TFIEBDCMaterialsDm::Aplicar_Precio(TipoCoste tipo, const QString &codigo, double precio, const AmbitoPrecio &ambito,
                                       const ProgresoPrecio &progreso)
{
    // The checks come before the transaction, so a refusal has nothing to undo.
    if (codigo.isEmpty())
        throw projects::ErrorRegulacion(tr("Seleccione el componente cuyo precio desea cambiar."));
    // NaN is not less than zero, so the finite test is what stops it.
    if (!std::isfinite(precio) || precio < 0)
        throw projects::ErrorRegulacion(tr("El precio unitario no puede ser negativo. No se ha modificado nada."));
    // The roll-ups and the line calculation live in that module. Without it a new price would stay
    // in the components and never reach the lines.
    TPresupFIEBDCDm *lineas = TPresupFIEBDCDm::instance();
    if (!lineas)
        throw projects::ErrorRegulacion(tr("No se puede cambiar el precio: falta el módulo de líneas FIEBDC. No se ha "
                                           "modificado nada."));
    // Rounded once here, so that PRECIO and the TOTAL worked out from it start from the same
    // value.
    precio = core::RedondearValor(precio, 10000);
    const int id = proyectoActual();
    db::Connection &c = m_core.dbKuvoConst2();
    // None of its conditions looks at the price, so it still matches the same rows after the
    // UPDATE.
    const db::SqlStatement donde = condicionPrecio(tipo, codigo, ambito, id);

    try {
        db::Transaction tx(c);
        // Where each changed row's roll-up starts, per line.
        std::map<int, std::set<Origen>> origenes;
        {
            // Read in an inner block, so the query is finished before the same table is updated.
            db::SqlStatement s = donde;
            s.setText(QStringLiteral("SELECT NUMREG2, NIVEL, NUMREG2DETALLE FROM REN_MATER") + donde.text());
            QSqlQuery q = c.exec(s);
            while (q.next()) {
                const int padre = q.value(2).toInt();
                // A row without a level is placed by its parent: with parent 40 it becomes {2,40},
                // with none {1,0}.
                const int nivel = q.value(1).isNull() ? (padre > 0 ? 2 : 1) : q.value(1).toInt();
                // Two changed rows under one parent leave a single entry, so that parent is rolled
                // up once. First-level rows share {1,0}.
                origenes[q.value(0).toInt()].insert({std::max(nivel, 1), nivel > 1 ? padre : 0});
            }
        }
        db::SqlStatement u = donde;
        // A Null yield counts as 0 and gives a TOTAL of 0. A price of 1.25 with a yield of 2.5
        // gives 3.125. The CAST gives the repeated parameter a definite type inside the product.
        u.setText(QStringLiteral("UPDATE REN_MATER SET PRECIO = :precio, "
                                 "TOTAL = ROUND_EVEN(CAST(:precio AS DOUBLE PRECISION) * COALESCE(RENDTO, 0), 4)")
                  + donde.text());
        const int filas = c.executeGuarded(u.bind(QStringLiteral("precio"), precio));

        // Every changed row's parents up to its line; a row on the first level needs the line's
        // sums only, which every deeper roll-up of the line works out too.
        for (const auto &[numreg, desde] : origenes) {
            bool profundo = false;
            // The set hands out the deepest levels first, so the sums of lower components are
            // ready when those above them are worked out.
            for (const Origen &o : desde) {
                if (o.nivel > 1) {
                    lineas->Recalcular_Desde_Nivel(id, o.nivel, o.padre, numreg);
                    profundo = true;
                }
            }
            // Reached when all changed rows of the line are on the first level; one call is then
            // enough for its sums.
            if (!profundo)
                lineas->Recalcular_Desde_Nivel(id, 1, 0, numreg);
        }

        // Each line worked out once after all its rows, then the whole budget.
        if (!origenes.empty()) {
            // Opened after the roll-ups, so each line is read with its new component sums.
            db::QueryDataset q(c);
            db::SqlStatement s = donde;
            // With IN, a line appears once however many of its components changed.
            s.setText(QStringLiteral("SELECT * FROM REN_PROY WHERE REN_PROY.idProyect = :idProyect AND REN_PROY.NUMREG IN "
                                     "(SELECT NUMREG2 FROM REN_MATER")
                      + donde.text() + QStringLiteral(") ORDER BY REN_PROY.NUMREG"));
            q.setSql(s);
            // Names the table that the posts in the loop write to.
            q.setUpdateTable(QStringLiteral("REN_PROY"));
            q.open();
            // Counts lines and not components, so the progress runs from 1 to the number of lines
            // affected.
            const int total = static_cast<int>(origenes.size());
            int hechas = 0;
            for (bool hay = q.first() && !q.eof(); hay; hay = q.next() && !q.eof()) {
                q.edit();
                // The calculation works on the row in edit, and the post after it stores the
                // result.
                lineas->Calcular_Linea(q);
                q.post();
                if (progreso)
                    progreso(++hechas, total);
            }
            q.close();
        }
        // Done inside the transaction, so prices, lines and budget totals are committed together.
        m_core.Recalcular_Presupuesto();
        tx.commit();
        // The number of component rows written, 0 when none had the code; the budget is
        // recalculated in that case too.
        return filas;
    } catch (const db::DbError &e) {
        // A locked record gets its own message, since trying again later can work. Other database
        // errors carry their text, and both leave as ErrorRegulacion, so the caller handles one
        // type.
        if (e.kind() == db::ErrorKind::RecordLocked)
            throw projects::ErrorRegulacion(tr("Otro usuario está modificando una línea o un componente de este "
                                               "presupuesto. No se ha modificado nada."));
        throw projects::ErrorRegulacion(
            tr("No se ha podido cambiar el precio: %1. No se ha modificado nada.").arg(e.message()));
    }
}

} // namespace kuvo::budgets_quick_fiebdc
