/*
 * Analyses what the components of a project's budget lines cost, materials and labour alike, and
 * writes changed prices back. An EsquemaCostes supplies the SQL expressions and builds the
 * statements; TMaterialsDm runs them for the project row current in DBKUVO, and its calculated
 * fields derive codes, unit prices and shares as rows are read. Those fields rely on the built
 * area, numbering and total cached in the module, so these are loaded before an analysis or report
 * opens. Price changes go the other way: components are updated first, then the affected lines are
 * recalculated, inside one transaction.
 */
#include "projects/analisis/tmaterialsdm.h"

#include "core/lib/funciones.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QSet>

#include <array>

namespace kuvo::projects {
namespace {

// A typed zero, so that the quantity columns of the header parts have the same type as the summed
// quantities they meet in the UNION.
const QString kCero = QStringLiteral("CAST(0 AS DOUBLE PRECISION)");
// A line or header without the annex flag belongs to the main budget.
const QString kAnexoLinea = QStringLiteral("COALESCE(REN_PROY.esAnexo, FALSE)");
// Shared WHERE of the statements here: the Tipus 5 rows of one project. Each builder that uses it
// must bind :idProyect, and further conditions are appended as text starting with AND, which is
// why it ends in a space.
const QString kLineasProyecto = QStringLiteral(" WHERE REN_PROY.idProyect = :idProyect AND REN_PROY.Tipus = 5 ");

// The own-kind budget's components: one level under the line, the coverage on top.
EsquemaCostes esquemaPropio()
{
    // With RENDTO 2, MEDICION 10, CR_MAT 5 and PRECIO 3, the theoretical quantity is 20, the
    // estimated one 20 × 1.05 = 21, and the costs are 60 and 63. A null CR_MAT counts as no
    // coverage.
    EsquemaCostes e;
    e.unir = QStringLiteral(" INNER JOIN REN_MATER ON (REN_MATER.idProyect = REN_PROY.idProyect"
                            " AND REN_MATER.NUMREG = REN_PROY.NUMREG)");
    e.rendimiento = QStringLiteral("REN_MATER.RENDTO");
    // Each expression below extends the previous one as plain text. That works without brackets
    // because they are pure products; a sum put in here would need its own parentheses.
    e.cantTeorica = QStringLiteral("REN_MATER.RENDTO * REN_PROY.MEDICION");
    const QString cobertura = QStringLiteral("(1 + COALESCE(REN_MATER.CR_MAT, 0) / 100)");
    e.cantEstimada = e.cantTeorica + QStringLiteral(" * ") + cobertura;
    e.costTeoric = e.cantTeorica + QStringLiteral(" * REN_MATER.PRECIO");
    e.costEstimat = e.costTeoric + QStringLiteral(" * ") + cobertura;
    e.codigo = QStringLiteral("CODMAT");
    // ORDEN1 separates the two kinds of component: 0 is labour, another value is material. The
    // write-backs use the same test, so a change here has to be made there too.
    e.tipoMateriales = QStringLiteral("AND (Ren_mater.ORDEN1 <> 0)");
    e.tipoManoObra = QStringLiteral("AND (Ren_mater.ORDEN1 = 0)");
    // Must be spelled exactly like one of the names in nombresColumnas, since Consulta_Costes
    // looks up its position by a case-sensitive search to build the ORDER BY.
    e.ordenLinea = QStringLiteral("CodPartC");
    return e;
}

// The columns of the analysis by name, in the order of its rows; "CODIGO" is the code column.
QStringList nombresColumnas(const EsquemaCostes &e)
{
    // The parts of the UNION are matched by position, not by name, so each part takes its columns
    // from this one list. Adding a column here means giving it an expression in both cabecera and
    // the components part.
    QStringList n{QStringLiteral("Tipus"),         QStringLiteral("idProyect"),  QStringLiteral("UNIDAD"),
                  QStringLiteral("CODIGO"),        QStringLiteral("DESCRIP"),    QStringLiteral("CantidTeorica"),
                  QStringLiteral("CantidEstimada"), QStringLiteral("CostTeoric"), QStringLiteral("CostEstimat"),
                  QStringLiteral("CODBAS"),        QStringLiteral("CODCAP"),     QStringLiteral("CodPartA")};
    if (e.codigosUsuario)
        n << QStringLiteral("CodPartAUser");
    n << QStringLiteral("CODOBR") << QStringLiteral("CodPartB");
    if (e.codigosUsuario)
        n << QStringLiteral("CodPartBUser");
    n << QStringLiteral("CODOPE") << QStringLiteral("CodPartC");
    if (e.codigosUsuario)
        n << QStringLiteral("CodPartCUser");
    n << QStringLiteral("EsAnexo");
    return n;
}
using Columnas = QHash<QString, QString>;

// Wraps the whole expression, so the product is formed per component row and only then added up
// over the group.
QString suma(const QString &expresion)
{
    return QStringLiteral("SUM(") + expresion + u')';
}

// One part of the analysis' UNION: the columns, where from, the project's lines of the kind with
// the filter, and the grouping.
QString parte(const EsquemaCostes &e, const Columnas &columnas, const QString &desde, const QString &condicion,
              const QString &tipo, const QString &filtro, const QStringList &grupo)
{
    // A name with no entry in columnas yields an empty expression and so invalid SQL; callers must
    // have filled each name that nombresColumnas returns. CODIGO is the one placeholder name, and
    // it leaves the query under the schema's own code column, such as CODMAT.
    QStringList select;
    for (const QString &n : nombresColumnas(e))
        select << columnas.value(n) + QStringLiteral(" AS ") + (n == QLatin1String("CODIGO") ? e.codigo : n);
    return QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + desde
         + kLineasProyecto + tipo + condicion + filtro + QStringLiteral(" GROUP BY ") + grupo.join(QStringLiteral(", "));
}

// The header parts carry the summed costs of their scope and no quantities.
Columnas cabecera(const EsquemaCostes &e, const QString &tipus, const QString &id, const QString &unidad,
                  const QString &descrip)
{
    // Starts a header with neutral values: '-' for the price tree codes, 0 for the position
    // numbers and '0' for the user codes. The caller then overwrites the positions its level
    // really has. User code entries are set even if the schema lacks them, as parte reads just the
    // names it needs.
    Columnas c;
    c[QStringLiteral("Tipus")] = tipus;
    c[QStringLiteral("idProyect")] = id;
    c[QStringLiteral("UNIDAD")] = unidad;
    c[QStringLiteral("CODIGO")] = QStringLiteral("''");
    c[QStringLiteral("DESCRIP")] = descrip;
    c[QStringLiteral("CantidTeorica")] = kCero;
    c[QStringLiteral("CantidEstimada")] = kCero;
    c[QStringLiteral("CostTeoric")] = suma(e.costTeoric);
    c[QStringLiteral("CostEstimat")] = suma(e.costEstimat);
    for (const char *n : {"CODBAS", "CODCAP", "CODOBR", "CODOPE"})
        c[QLatin1String(n)] = QStringLiteral("'-'");
    for (const char *n : {"CodPartA", "CodPartB", "CodPartC"})
        c[QLatin1String(n)] = QStringLiteral("0");
    for (const char *n : {"CodPartAUser", "CodPartBUser", "CodPartCUser"})
        c[QLatin1String(n)] = QStringLiteral("'0'");
    c[QStringLiteral("EsAnexo")] = kAnexoLinea;
    return c;
}

// 0 whole work, 1 base units, 2 chapters, 3 work units, 4 lines.
int rango(int nivel)
{
    // Turns the level into a depth that can be compared with >=, so the builders can say "from
    // chapters on". A value outside the four cases counts as the whole work.
    switch (nivel) {
    case NivelCoste::UnidadBase: return 1;
    case NivelCoste::Capitulo: return 2;
    case NivelCoste::UnidadObra: return 3;
    case NivelCoste::Operacion: return 4;
    default: return 0;
    }
}

// Appends a fragment's text and carries its values over.
void anadir(db::SqlStatement &destino, const db::SqlStatement &fragmento)
{
    // Parameter names must not clash between the two statements, since a value carried over is
    // bound under its own name in the destination. The order of calls matters as well: the text is
    // added at the end of what is there so far.
    destino.setText(destino.text() + fragmento.text());
    for (const QString &nombre : fragmento.paramNames())
        destino.bind(nombre, fragmento.param(nombre));
}

// Key under which ConteoMateriales stores and finds a count: "B1 " with 2, 0, 0 becomes
// "B1|2|0|0". Trimming makes padded and unpadded codes meet on the same key, so both sides must
// build it here.
QString claveAmbito(const QString &codbas, int a, int b, int c)
{
    return QStringLiteral("%1|%2|%3|%4").arg(codbas.trimmed()).arg(a).arg(b).arg(c);
}

// The line field, component order and project field of a labour category.
struct Categoria {
    // The code is compared with CODMAT, while orden2 selects the same category when the whole work
    // is repriced. The two project and line fields receive the hourly price itself.
    const char *codigo;
    const char *campoLinea;
    int orden2;
    const char *campoProyecto;
};
constexpr Categoria kCategorias[] = {
    {"MOOP", "PHORA_OP", 1, "THORA_OP"}, {"MOAY", "PHORA_AY", 2, "THORA_AY"}, {"MOPE", "PHORA_PE", 3, "THORA_PE"}};

// New values of components: TOTAL = PRECIO × RENDTO × (1 + CR_MAT / 100), to four decimals as
// money is, in the same statement as the price or coverage it follows.
db::SqlStatement actualizacionComponentes(std::optional<double> precio, std::optional<double> cobertura,
                                          const QString &donde)
{
    // A value that is not given is left out of the SET list, and TOTAL then uses the one stored in
    // the row, with null as 0. For example PRECIO 10, RENDTO 0.5 and CR_MAT 10 give 10 × 0.5 × 1.1
    // = 5.5.
    QStringList asignaciones;
    if (precio)
        asignaciones << QStringLiteral("PRECIO = :precio");
    if (cobertura)
        asignaciones << QStringLiteral("CR_MAT = :cobertura");
    // TOTAL has to take the new price from the parameter: in an UPDATE, the expressions on the
    // right see the row as it was before, so naming PRECIO would compute with the old one. The
    // same holds for the coverage.
    const QString p = precio ? QStringLiteral("CAST(:precio AS DOUBLE PRECISION)") : QStringLiteral("COALESCE(PRECIO, 0)");
    const QString c = cobertura ? QStringLiteral("CAST(:cobertura AS DOUBLE PRECISION)") : QStringLiteral("COALESCE(CR_MAT, 0)");
    asignaciones << QStringLiteral("TOTAL = ROUND_EVEN(%1 * COALESCE(RENDTO, 0) * (1 + %2 / 100), 4)").arg(p, c);
    // The values named in donde are not bound here; the caller adds them to the returned
    // statement.
    db::SqlStatement s(QStringLiteral("UPDATE REN_MATER SET ") + asignaciones.join(QStringLiteral(", ")) + u' ' + donde);
    if (precio)
        s.bind(QStringLiteral("precio"), *precio);
    if (cobertura)
        s.bind(QStringLiteral("cobertura"), *cobertura);
    return s;
}

// Fills the bar for the statement just run by setting maximum and position to the same row count.
// It does nothing if no progress dialog is on screen or no row was touched, so the write-backs can
// call it unconditionally.
void avanzarProgreso(int filas)
{
    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (!progreso || !progreso->isVisible() || filas <= 0)
        return;
    progreso->Fijar_Maximo(filas);
    progreso->Fijar_Posicion(filas);
}

} // namespace

// ------------------------------------------------------------------------- the filter

void TFiltre::Vaciar()
{
    // Empties flags and lists together: the five lists are read by a common index, so clearing
    // only some of them would pair values of different rows.
    UBase = Capitulo = UObra = Operacion = Material = false;
    CODBAS.clear();
    CodPartA.clear();
    CodPartB.clear();
    CodPartC.clear();
    CODMAT.clear();
}

// A header row is identified by its own position and those above it, so the flags accumulate: a
// work unit sets UBase, Capitulo and UObra. A component sets only Material and so matches its code
// wherever it occurs. Another type turns everything off. The rows already added stay as they are.
void TFiltre::Fijar_Tipo_Fila(int tipus)
{
    const bool cabecera = tipus == TipoFila::UnidadBase || tipus == TipoFila::Capitulo || tipus == TipoFila::UnidadObra
                       || tipus == TipoFila::Operacion;
    UBase = cabecera;
    Capitulo = cabecera && tipus != TipoFila::UnidadBase;
    UObra = tipus == TipoFila::UnidadObra || tipus == TipoFila::Operacion;
    Operacion = tipus == TipoFila::Operacion;
    Material = tipus == TipoFila::Componente;
}

// Takes the complete position of a row even if the flags ignore part of it, which keeps the lists
// the same length. Condicion_Filtro decides by the flags which of the values it compares.
void TFiltre::Anadir_Fila(const QString &codbas, int codPartA, int codPartB, int codPartC, const QString &codmat)
{
    CODBAS << codbas;
    CodPartA << codPartA;
    CodPartB << codPartB;
    CodPartC << codPartC;
    CODMAT << codmat;
}

// ------------------------------------------------------------------------- the module

TMaterialsDm *TMaterialsDm::s_instance = nullptr;

// Creates the datasets as children of the module and wires their calculated fields, but opens
// nothing. Abrir_Costes, Abrir_Num_Materiales and Preparar_Datos_Informe give them their SQL.
TMaterialsDm::TMaterialsDm(db::Connection &conexion, QObject *parent) : QObject(parent), m_conexion(conexion)
{
    setObjectName(QStringLiteral("MaterialsDm"));
    auto crear = [&](const char *nombre) {
        auto *q = new db::QueryDataset(conexion, this);
        q->setObjectName(QLatin1String(nombre));
        // The rows are grouped or joined results; changes go through Modificar_Materiales and
        // Modificar_Mano_Obra instead of through these datasets.
        q->setReadOnly(true);
        return q;
    };
    MaterialDataQu = crear("MaterialDataQu");
    MatDetallQu = crear("MatDetallQu");
    MaterialTotalsQu = crear("MaterialTotalsQu");
    NumMaterialsQu = crear("NumMaterialsQu");
    RenProyBaseRptQu = crear("RenProyBaseRptQu");

    // A key without a table to write: a reopened analysis finds its rows again.
    MaterialDataQu->setUpdateTable(QString(), QStringLiteral("Tipus;CODMAT;CODBAS;CodPartA;CodPartB;CodPartC;EsAnexo"));
    // Calculated fields have to be declared before the handlers fill them; the names here are the
    // ones that MaterialDataQuCalcFields and its two helpers write.
    MaterialDataQu->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 40);
    for (const char *n : {"PreuUnitari", "tpcCob", "PreuM2", "TpcM2", "clcCostEstimat", "clcPreuM2", "clcTpcM2"})
        MaterialDataQu->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    MaterialDataQu->onCalcFields = [this](db::Dataset &d) { MaterialDataQuCalcFields(d); };
    // Closing the analysis also closes its total. For that reason Abrir_Costes closes the analysis
    // before it opens the new total, not after.
    MaterialDataQu->afterClose = [this](db::Dataset &) { MaterialTotalsQu->close(); };

    MatDetallQu->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 40);
    for (const char *n : {"tpcCob", "PreuUnitari"})
        MatDetallQu->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    MatDetallQu->onCalcFields = [this](db::Dataset &d) { MatDetallQuCalcFields(d); };
    // The detail follows the current analysis row. These field names are the placeholders that
    // Consulta_Desglose leaves unbound, and at the shallower levels its statement uses only the
    // first of them.
    MatDetallQu->setMaster(MaterialDataQu, QStringLiteral("CODMAT;CODBAS;CodPartA;CodPartB;CodPartC"));

    for (const char *n : {"NumPartida", "GrupNumPartida", "SubGrupNumPartida", "Bd_ubaseDESCRI"})
        RenProyBaseRptQu->addCalculatedField(QLatin1String(n), db::FieldType::String, 100);
    for (const char *n : {"tpcCob", "PreuUnitari", "PreuM2", "TpcM2"})
        RenProyBaseRptQu->addCalculatedField(QLatin1String(n), db::FieldType::Float);
    RenProyBaseRptQu->onCalcFields = [this](db::Dataset &d) { RenProyBaseRptQuCalcFields(d); };

    // The first module created stays the shared instance; later ones work on their own without
    // replacing it.
    if (!s_instance)
        s_instance = this;
}

TMaterialsDm::~TMaterialsDm()
{
    // The link is cut while both datasets still exist. They are children of this object and are
    // destroyed one after the other by the QObject destructor, when the master could already be
    // gone.
    MatDetallQu->clearMaster();
    if (s_instance == this)
        s_instance = nullptr;
}

// Built on the first call and kept until the program ends, so the returned reference may be held.
const EsquemaCostes &Esquema_Costes_Propio()
{
    static const EsquemaCostes e = esquemaPropio();
    return e;
}

// This and the following functions tie the module to the own-kind schema. The statements
// themselves are methods of EsquemaCostes, so that another schema can build them with its own
// expressions.
QString TMaterialsDm::Condicion_Tipo_Coste(TipoCoste tipo)
{
    return Esquema_Costes_Propio().Condicion_Tipo(tipo);
}

db::SqlStatement TMaterialsDm::Condicion_Filtro(const TFiltre &filtro)
{
    return Esquema_Costes_Propio().Condicion_Filtro(filtro);
}

db::SqlStatement TMaterialsDm::Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                               int modoNumeracion)
{
    return Esquema_Costes_Propio().Consulta_Costes(nivel, tipo, filtro, idProyect, modoNumeracion);
}

db::SqlStatement TMaterialsDm::Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect)
{
    return Esquema_Costes_Propio().Consulta_Desglose(nivel, tipo, idProyect);
}

db::SqlStatement TMaterialsDm::Consulta_Totales(TipoCoste tipo, int idProyect)
{
    return Esquema_Costes_Propio().Consulta_Totales(tipo, idProyect);
}

db::SqlStatement TMaterialsDm::Consulta_Num_Materiales(int idProyect)
{
    // The kind is fixed: the counts per scope are of materials, whatever kind the open analysis
    // shows.
    return Esquema_Costes_Propio().Consulta_Num_Materiales(TipoCoste::Materiales, idProyect);
}

db::SqlStatement TMaterialsDm::Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect)
{
    return Esquema_Costes_Propio().Consulta_Informe(nivel, tipo, filtro, idProyect);
}

// ------------------------------------------------------------------------- the statements

db::SqlStatement EsquemaCostes::Condicion_Filtro(const TFiltre &filtro) const
{
    // An inactive filter returns an empty statement, which callers can append as it is. Otherwise
    // the selected rows are alternatives and the values of one row are joint conditions: two
    // chapters give " and (( CODBAS = :fbas0 and CodPartA = :fpa0 ) or ( CODBAS = :fbas1 and
    // CodPartA = :fpa1 ) ) ", with the columns qualified by Ren_Proy.
    db::SqlStatement s;
    if (!filtro.Activo())
        return s;
    const QString columnaCodigo = QStringLiteral("Ren_Mater.") + codigo;
    QStringList grupos;
    // The number of rows is that of CODBAS, which Anadir_Fila extends together with the other
    // lists.
    for (qsizetype i = 0; i < filtro.CODBAS.size(); ++i) {
        QStringList partes;
        auto comparar = [&](bool activo, const QString &columna, const char *prefijo, const QVariant &valor) {
            if (!activo)
                return;
            // The row index in the name keeps the values of different rows apart, and the prefixes
            // keep clear of names such as :idProyect and :CODBAS used by the statements around it.
            const QString nombre = QStringLiteral("%1%2").arg(QLatin1String(prefijo)).arg(i);
            partes << QStringLiteral("%1 = :%2").arg(columna, nombre);
            s.bind(nombre, valor);
        };
        comparar(filtro.UBase, QStringLiteral("Ren_Proy.CODBAS"), "fbas", filtro.CODBAS.value(i));
        comparar(filtro.Capitulo, QStringLiteral("Ren_Proy.CodPartA"), "fpa", filtro.CodPartA.value(i));
        comparar(filtro.UObra, QStringLiteral("Ren_Proy.CodPartB"), "fpb", filtro.CodPartB.value(i));
        comparar(filtro.Operacion, QStringLiteral("Ren_Proy.CodPartC"), "fpc", filtro.CodPartC.value(i));
        comparar(filtro.Material, columnaCodigo, "fmat", filtro.CODMAT.value(i));
        if (!partes.isEmpty())
            grupos << QStringLiteral("( ") + partes.join(QStringLiteral(" and ")) + QStringLiteral(" )");
    }
    // Without this a filter with flags but no rows would produce " and ( )", which is not valid
    // SQL.
    if (grupos.isEmpty())
        return db::SqlStatement();
    s.setText(QStringLiteral(" and (") + grupos.join(QStringLiteral(" or ")) + QStringLiteral(" ) "));
    return s;
}

db::SqlStatement EsquemaCostes::Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                                int modoNumeracion) const
{
    // Builds one UNION of header parts and a components part. Depth 0 has components only; 1 can
    // add base unit headers; 2 adds chapters; 3 adds work units if the numbering mode is 2; 4 adds
    // the lines on top of those. Kind and filter go into each part, so a header's cost covers the
    // same components as the rows shown under it.
    const int r = rango(nivel);
    const QString t = Condicion_Tipo(tipo);
    const db::SqlStatement condicionFiltro = Condicion_Filtro(filtro);
    const QString f = condicionFiltro.text();
    QStringList partes;

    // Base unit headers are shown only at their own level and only for schemas that ask for them.
    // The inner join also leaves out lines whose CODBAS has no row in BD_UBASE.
    if (r == 1 && cabecerasBase) {
        Columnas c = cabecera(*this, QStringLiteral("1"), QStringLiteral("REN_PROY.idProyect"), QStringLiteral("''"),
                              QStringLiteral("BD_UBASE.DESCRI"));
        c[QStringLiteral("CODBAS")] = QStringLiteral("REN_PROY.CODBAS");
        partes << parte(*this, c, QStringLiteral("REN_PROY INNER JOIN BD_UBASE ON (BD_UBASE.CODBAS = REN_PROY.CODBAS)") + unir,
                        {}, t, f,
                        {QStringLiteral("REN_PROY.idProyect"), QStringLiteral("REN_PROY.CODBAS"),
                         QStringLiteral("BD_UBASE.DESCRI"), kAnexoLinea});
    }
    // The position columns of a line: price tree, numbers and, with them, user codes.
    QStringList posicion{QStringLiteral("CODBAS"), QStringLiteral("CODCAP"), QStringLiteral("CodPartA"),
                         QStringLiteral("CODOBR"), QStringLiteral("CodPartB"), QStringLiteral("CODOPE"),
                         QStringLiteral("CodPartC")};
    if (codigosUsuario)
        posicion << QStringLiteral("CodPartAUser") << QStringLiteral("CodPartBUser") << QStringLiteral("CodPartCUser");
    // A line header takes its real position in full, and each column taken has to appear in the
    // grouping too, as it is selected without an aggregate.
    if (r == 4) {
        Columnas c = cabecera(*this, QStringLiteral("5"), QStringLiteral("REN_PROY.idProyect"),
                              QStringLiteral("REN_PROY.UNIDAD"), QStringLiteral("REN_PROY.TEXTO"));
        QStringList grupo{QStringLiteral("REN_PROY.idProyect"), QStringLiteral("REN_PROY.UNIDAD"), QStringLiteral("REN_PROY.TEXTO")};
        for (const QString &n : posicion) {
            const QString columna = QStringLiteral("REN_PROY.") + n;
            c[n] = columna;
            grupo << columna;
        }
        grupo << kAnexoLinea;
        partes << parte(*this, c, QStringLiteral("REN_PROY") + unir, {}, t, f, grupo);
    }
    // Chapters and work units: their own rows give position, description and annex flag.
    auto cabeceraGrupo = [&](const QString &tabla, int tipus, bool conSubgrupo) {
        // The costs are summed from the lines joined to the chapter or work unit. As the joins are
        // inner, a heading without components of the requested kind and filter yields no row.
        Columnas c = cabecera(*this, QString::number(tipus), tabla + QStringLiteral(".idProyect"), QStringLiteral("''"),
                              tabla + QStringLiteral(".ShortDescri"));
        QStringList propias{QStringLiteral("CODBAS"), QStringLiteral("CodPartA")};
        if (conSubgrupo)
            propias << QStringLiteral("CodPartB");
        if (codigosUsuario) {
            propias << QStringLiteral("CodPartAUser");
            if (conSubgrupo)
                propias << QStringLiteral("CodPartBUser");
        }
        QStringList grupo{c[QStringLiteral("idProyect")]};
        for (const QString &n : propias) {
            c[n] = tabla + u'.' + n;
            grupo << c[n];
        }
        // Replaces the line's flag set by cabecera: a heading is in the annex according to its own
        // row, not to the lines below it.
        c[QStringLiteral("EsAnexo")] = QStringLiteral("COALESCE(%1.EsAnexo, FALSE)").arg(tabla);
        QString union_ = QStringLiteral(" INNER JOIN REN_PROY ON (REN_PROY.idProyect = %1.idProyect"
                                        " AND REN_PROY.CodPartA = %1.CodPartA")
                             .arg(tabla);
        // CodPartB restarts the match within the chapter: it is added to the condition on
        // CodPartA, never used alone, so unit 1 of chapter 2 does not pick up lines of unit 1 of
        // chapter 3.
        if (conSubgrupo)
            union_ += QStringLiteral(" AND REN_PROY.CodPartB = %1.CodPartB").arg(tabla);
        union_ += u')';
        grupo << c[QStringLiteral("DESCRIP")] << c[QStringLiteral("EsAnexo")];
        // As an expression, so that SQLite does not carry the range through the join onto REN_PROY's
        // positions and read them all for every header (a 10,000-line budget took seconds).
        partes << parte(*this, c, tabla + union_ + unir, QStringLiteral(" AND %1.CodPartA + 0 > 0").arg(tabla), t, f, grupo);
    };
    if (r >= 2)
        cabeceraGrupo(QStringLiteral("PARTIDESGRUP"), TipoFila::Capitulo, false);
    if (r >= 3 && modoNumeracion == 2)
        cabeceraGrupo(QStringLiteral("PARTIDESSUBGRUP"), TipoFila::UnidadObra, true);

    // The components: one row per code, unit, description, annex flag and scope.
    {
        // PRECIO is not part of the grouping. A code bought at two prices is therefore one row
        // with summed costs, and its unit price comes out later as cost divided by quantity. The
        // same code with another unit or description is a separate row.
        Columnas c;
        c[QStringLiteral("Tipus")] = QStringLiteral("6");
        c[QStringLiteral("idProyect")] = QStringLiteral("REN_PROY.idProyect");
        c[QStringLiteral("UNIDAD")] = QStringLiteral("REN_MATER.UNIDAD");
        c[QStringLiteral("CODIGO")] = QStringLiteral("REN_MATER.") + codigo;
        c[QStringLiteral("DESCRIP")] = QStringLiteral("REN_MATER.DESCRIP");
        c[QStringLiteral("CantidTeorica")] = suma(cantTeorica);
        c[QStringLiteral("CantidEstimada")] = suma(cantEstimada);
        c[QStringLiteral("CostTeoric")] = suma(costTeoric);
        c[QStringLiteral("CostEstimat")] = suma(costEstimat);
        QStringList grupo{c[QStringLiteral("idProyect")], c[QStringLiteral("UNIDAD")], c[QStringLiteral("CODIGO")],
                          c[QStringLiteral("DESCRIP")]};
        // Each position column from the level that shows it on, else the header's empty value.
        struct Desde {
            const char *columna;
            int rango;
            const char *vacio;
        };
        constexpr Desde desde[] = {{"CODBAS", 1, "'-'"},       {"CODCAP", 2, "'-'"},       {"CodPartA", 2, "0"},
                                   {"CodPartAUser", 2, "'0'"}, {"CODOBR", 3, "'-'"},       {"CodPartB", 3, "0"},
                                   {"CodPartBUser", 3, "'0'"}, {"CODOPE", 4, "'-'"},       {"CodPartC", 4, "0"},
                                   {"CodPartCUser", 4, "'0'"}};
        // At depth 2, CODBAS, CODCAP and CodPartA are taken from the line and grouped, while
        // CODOBR is '-' and CodPartB is 0. These fillers equal those of the chapter header, so the
        // sort puts both in the same place.
        for (const Desde &d : desde) {
            const QString n = QLatin1String(d.columna);
            if (!posicion.contains(n))
                continue;
            const QString real = QStringLiteral("REN_PROY.") + n;
            c[n] = r >= d.rango ? real : QLatin1String(d.vacio);
            if (r >= d.rango)
                grupo << real;
        }
        c[QStringLiteral("EsAnexo")] = kAnexoLinea;
        // Same grouping as the line headers, although neither column is selected here: lines that
        // share a position but differ in text or unit are summed separately.
        if (r >= 4)
            grupo << QStringLiteral("REN_PROY.TEXTO") << QStringLiteral("REN_PROY.UNIDAD");
        grupo << kAnexoLinea;
        partes << parte(*this, c, QStringLiteral("REN_PROY") + unir, {}, t, f, grupo);
    }

    // By position, each header before its components in description order.
    const QStringList nombres = nombresColumnas(*this);
    // A UNION is sorted by column number. Without user codes the list gives 10, 12, 14, 16, 1, 5;
    // with them the later columns move and it gives 10, 12, 15, 18, 1, 5. Tipus comes after the
    // position, so that a header, with its lower number, precedes the components, which are 6.
    QStringList orden;
    for (const QString &n : {QStringLiteral("CODBAS"), QStringLiteral("CodPartA"), QStringLiteral("CodPartB"), ordenLinea,
                             QStringLiteral("Tipus"), QStringLiteral("DESCRIP")})
        orden << QString::number(nombres.indexOf(n) + 1);
    db::SqlStatement s(partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY  ") + orden.join(QStringLiteral(", ")));
    // The filter text is repeated in each part under the same parameter names, so one binding per
    // name serves the whole UNION, and likewise for :idProyect.
    for (const QString &nombre : condicionFiltro.paramNames())
        s.bind(nombre, condicionFiltro.param(nombre));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

db::SqlStatement EsquemaCostes::Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect) const
{
    // Lists the single component rows behind one analysis row, ungrouped, each with the line that
    // carries it. The conditions added per depth are the same position columns that the analysis
    // groups by, so the detail covers the row's scope and no more.
    const int r = rango(nivel);
    QString texto = QStringLiteral("SELECT REN_MATER.UNIDAD, REN_MATER.%1, REN_MATER.DESCRIP, %2 AS RENDTO, "
                                   "REN_PROY.MEDICION, ")
                        .arg(codigo, rendimiento)
                  + cantTeorica + QStringLiteral(" AS CantidTeorica, ") + cantEstimada
                  + QStringLiteral(" AS CantidEstimada, ") + costTeoric + QStringLiteral(" AS CostTeoric, ") + costEstimat
                  + QStringLiteral(" AS CostEstimat, REN_PROY.CODOPE, REN_PROY.UNIDAD AS UNIOPE, REN_PROY.TEXTO AS DESOPE, "
                                   "REN_PROY.CODBAS, REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.Tipus, "
                                   "REN_PROY.CodPartAUser, REN_PROY.CodPartBUser, REN_PROY.CodPartCUser, REN_PROY.CodPartUser "
                                   "FROM REN_PROY")
                  + unir + kLineasProyecto + Condicion_Tipo(tipo)
                  + QStringLiteral(" AND Ren_mater.%1 = :%1").arg(codigo);
    if (r >= 1)
        texto += QStringLiteral(" AND Ren_proy.CODBAS = :CODBAS");
    if (r >= 2)
        texto += QStringLiteral(" AND Ren_proy.CodPartA = :CodPartA");
    if (r >= 3)
        texto += QStringLiteral(" AND Ren_proy.CodPartB = :CodPartB");
    if (r >= 4)
        texto += QStringLiteral(" AND Ren_proy.CodPartC = :CodPartC");
    texto += QStringLiteral(" ORDER BY REN_PROY.CODBAS, REN_PROY.CodPartA, REN_PROY.CodPartB, REN_PROY.CodPartC, "
                            "REN_PROY.TEXTO");
    db::SqlStatement s(texto);
    // Only the project is bound here. The code and position parameters get their values from the
    // current row of MaterialDataQu through the master link.
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

db::SqlStatement EsquemaCostes::Consulta_Totales(TipoCoste tipo, int idProyect) const
{
    // Over the same lines as the analysis, so that its footer adds up to the whole.
    db::SqlStatement s(QStringLiteral("SELECT ") + suma(costEstimat) + QStringLiteral(" AS CostEstimat FROM REN_PROY")
                       + unir + kLineasProyecto + Condicion_Tipo(tipo));
    // No filter is applied: the percentages stay shares of the whole cost of this kind even if the
    // analysis shows a selection.
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

db::SqlStatement EsquemaCostes::Consulta_Num_Materiales(TipoCoste tipo, int idProyect) const
{
    // Each scope is counted by itself because distinct counts cannot be added up: a material used
    // in two chapters counts once in each of them and once, not twice, in the whole project.
    const QString cuenta = QStringLiteral(", COUNT(DISTINCT REN_MATER.%1) AS countMaterials FROM REN_PROY").arg(codigo)
                         + unir + kLineasProyecto + Condicion_Tipo(tipo);
    // Scope columns per grouping: line, work unit, chapter, base unit, whole project.
    const QStringList ambitos[] = {
        {QStringLiteral("REN_PROY.CODBAS"), QStringLiteral("REN_PROY.CodPartA"), QStringLiteral("REN_PROY.CodPartB"),
         QStringLiteral("REN_PROY.CodPartC")},
        {QStringLiteral("REN_PROY.CODBAS"), QStringLiteral("REN_PROY.CodPartA"), QStringLiteral("REN_PROY.CodPartB")},
        {QStringLiteral("REN_PROY.CODBAS"), QStringLiteral("REN_PROY.CodPartA")},
        {QStringLiteral("REN_PROY.CODBAS")},
        {}};
    QStringList partes;
    for (const QStringList &ambito : ambitos) {
        // Scope columns that a grouping lacks are filled in, so that the five parts have the same
        // shape. A chapter row carries CODBAS, CodPartA, 0, 0, and the whole project '-', 0, 0, 0.
        // Num_Materiales has to be asked with these same fillers.
        QStringList columnas{QStringLiteral("REN_PROY.idProyect")};
        columnas << (ambito.isEmpty() ? QStringLiteral("'-'") : ambito[0]);
        for (qsizetype i = 1; i < 4; ++i)
            columnas << (i < ambito.size() ? ambito[i] : QStringLiteral("0"));
        const QStringList alias{QStringLiteral("idProyect"), QStringLiteral("CODBAS"), QStringLiteral("CodPartA"),
                                QStringLiteral("CodPartB"), QStringLiteral("CodPartC")};
        QStringList select;
        for (qsizetype i = 0; i < columnas.size(); ++i)
            select << columnas[i] + QStringLiteral(" AS ") + alias[i];
        partes << QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + cuenta + QStringLiteral(" GROUP BY ")
                      + (QStringList{QStringLiteral("REN_PROY.idProyect")} + ambito).join(QStringLiteral(", "));
    }
    db::SqlStatement s(partes.join(QStringLiteral(" UNION ")));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

db::SqlStatement EsquemaCostes::Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect) const
{
    // One row per component and line, without sums; the report does its own grouping. The outer
    // joins keep lines whose chapter or work unit has no row of its own, with a null description.
    db::SqlStatement s(
        QStringLiteral("SELECT REN_PROY.Tipus, REN_PROY.OPMEMO, REN_PROY.CODBAS AS CodBas, REN_PROY.CodPartA, "
                       "REN_PROY.CodPartB, REN_PROY.CodPartC, REN_PROY.CodPartAUser, REN_PROY.CodPartBUser, "
                       "REN_PROY.CodPartCUser, REN_PROY.CodPartUser, REN_PROY.idProyect, REN_PROY.NUMREG, "
                       "REN_PROY.NIVEL AS Nivel, REN_PROY.UNIDAD AS Unidad, REN_MATER.UNIDAD AS UnidadMaterial, "
                       "REN_MATER.%1, REN_MATER.DESCRIP, ")
            .arg(codigo)
        + cantTeorica + QStringLiteral(" AS CantidTeorica, ") + cantEstimada + QStringLiteral(" AS CantidEstimada, ")
        + costTeoric + QStringLiteral(" AS CostTeoric, ") + costEstimat
        + QStringLiteral(" AS CostEstimat, PARTIDESGRUP.DESCRI AS PartidesgrupDescri, "
                         "PARTIDESSUBGRUP.DESCRI AS PartidessubgrupDescri FROM REN_PROY")
        + unir
        + QStringLiteral(" LEFT OUTER JOIN PARTIDESGRUP ON (PARTIDESGRUP.idProyect = REN_PROY.idProyect"
                         " AND PARTIDESGRUP.CodPartA = REN_PROY.CodPartA)"
                         " LEFT OUTER JOIN PARTIDESSUBGRUP ON (PARTIDESSUBGRUP.idProyect = REN_PROY.idProyect"
                         " AND PARTIDESSUBGRUP.CodPartA = REN_PROY.CodPartA AND PARTIDESSUBGRUP.CodPartB = REN_PROY.CodPartB)")
        + kLineasProyecto + Condicion_Tipo(tipo));
    // The filter continues the WHERE clause, so it must be added before the ORDER BY.
    anadir(s, Condicion_Filtro(filtro));
    // Sorts by the position columns of the chosen level so that the rows of one report group come
    // together, and by description inside it. For the whole work only the description counts.
    QString orden;
    switch (rango(nivel)) {
    case 1: orden = QStringLiteral("Ren_proy.CodBas, "); break;
    case 2: orden = QStringLiteral("Ren_proy.CodPartA, "); break;
    case 3: orden = QStringLiteral("Ren_proy.CodPartA, Ren_proy.CodPartB, "); break;
    case 4: orden = QStringLiteral("Ren_proy.CodPartA, Ren_proy.CodPartB, Ren_proy.CodPartC, "); break;
    default: break;
    }
    s.setText(s.text() + QStringLiteral(" ORDER BY ") + orden + QStringLiteral("REN_MATER.DESCRIP"));
    s.bind(QStringLiteral("idProyect"), idProyect);
    return s;
}

// ------------------------------------------------------------------------- counts

void ConteoMateriales::Leer(db::Dataset &filas)
{
    // Replaces the previous counts; an empty result leaves no entries. The dataset is read to its
    // end, so its cursor is moved.
    m_cuentas.clear();
    for (bool hay = filas.first() && !filas.eof(); hay; hay = filas.next()) {
        const QString clave = claveAmbito(filas.field("CODBAS").asString(), filas.field("CodPartA").asInt(),
                                          filas.field("CodPartB").asInt(), filas.field("CodPartC").asInt());
        // If two rows give the same key, the count read first stays.
        if (!m_cuentas.contains(clave))
            m_cuentas.insert(clave, filas.field("countMaterials").asInt());
    }
}

// No entry gives nullopt rather than 0, so the caller can tell a scope that was not counted, or
// not loaded yet, from a number.
std::optional<int> ConteoMateriales::Valor(const QString &codbas, int codPartA, int codPartB, int codPartC) const
{
    const auto it = m_cuentas.constFind(claveAmbito(codbas, codPartA, codPartB, codPartC));
    if (it == m_cuentas.constEnd())
        return std::nullopt;
    return *it;
}

// ------------------------------------------------------------------------- opening

void TMaterialsDm::leerProyecto()
{
    db::TableDataset &p = core::DBKUVO()->perfilTb();
    m_m2 = p.field("M2_CONSTR").asDouble();
    m_numeracion = core::NumeracionDeProyecto(p);
}

// Reads the id and numbering mode from the current project row at each call; nothing is cached
// here, unlike in leerProyecto.
TMaterialsDm::Proyecto TMaterialsDm::proyecto() const
{
    db::TableDataset &p = core::DBKUVO()->perfilTb();
    Proyecto r;
    r.id = p.field("idProyect").asInt();
    r.modo = p.field("ModoNumeraPartida").asInt();
    return r;
}

// Leaves the total in m_total, the divisor of the percentages in calcularRepercusion. The analysis
// and the report share it, so opening one for another kind changes it for both.
void TMaterialsDm::abrirTotales(TipoCoste tipo, int idProyect)
{
    MaterialTotalsQu->close();
    MaterialTotalsQu->setSql(Consulta_Totales(tipo, idProyect));
    MaterialTotalsQu->open();
    m_total = MaterialTotalsQu->isEmpty() ? 0.0 : MaterialTotalsQu->field("CostEstimat").asDouble();
}

// Reopens the analysis and its detail for the current project. The order is fixed: project values,
// closing the old datasets, total, analysis, and finally the detail, which needs a master row to
// follow. NivelCostes is kept because the report takes its level from it.
void TMaterialsDm::Abrir_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro)
{
    leerProyecto();
    const Proyecto p = proyecto();
    NivelCostes = nivel;
    MatDetallQu->close();
    MaterialDataQu->close();

    // The project's total first: every analysis row's share is computed as it is read.
    abrirTotales(tipo, p.id);

    MaterialDataQu->setSql(Consulta_Costes(nivel, tipo, filtro, p.id, p.modo));
    MaterialDataQu->open();
    MatDetallQu->setSql(Consulta_Desglose(nivel, tipo, p.id));
    MatDetallQu->open();
}

// Reads all counts at once into memory, so that Num_Materiales can then be asked row by row
// without a query. They are a snapshot: after a change in the budget this has to be called again.
void TMaterialsDm::Abrir_Num_Materiales()
{
    NumMaterialsQu->close();
    NumMaterialsQu->setSql(Consulta_Num_Materiales(proyecto().id));
    NumMaterialsQu->open();
    m_numMateriales.Leer(*NumMaterialsQu);
}

void TMaterialsDm::Cerrar_Num_Materiales()
{
    NumMaterialsQu->close();
    m_numMateriales.Vaciar();
}

std::optional<int> TMaterialsDm::Num_Materiales(const QString &codbas, int codPartA, int codPartB, int codPartC) const
{
    return m_numMateriales.Valor(codbas, codPartA, codPartB, codPartC);
}

// Uses the level of the last Abrir_Costes, which therefore has to come first for the report to
// follow the analysis on screen. Kind and filter are passed anew, and the total is reopened for
// that kind.
void TMaterialsDm::Preparar_Datos_Informe(TipoCoste tipo, const TFiltre &filtro)
{
    leerProyecto();
    const Proyecto p = proyecto();
    abrirTotales(tipo, p.id);
    RenProyBaseRptQu->close();
    RenProyBaseRptQu->setSql(Consulta_Informe(NivelCostes, tipo, filtro, p.id));
    RenProyBaseRptQu->open();
}

// ------------------------------------------------------------------------- calculated values

void TMaterialsDm::calcularPrecios(db::Dataset &fila) const
{
    // Works back from the quantities and costs. Quantities 20 and 21 with a cost of 60 give a
    // coverage of (21 / 20 − 1) × 100 = 5 and a unit price of 3. In a summed row these are
    // weighted means: 20 units at 3 and 10 at 6 give 120 / 30 = 4. A zero quantity gives 0 for
    // both.
    const double teorica = fila.field("CantidTeorica").asDouble();
    const double estimada = fila.field("CantidEstimada").asDouble();
    const double costTeoric = fila.field("CostTeoric").asDouble();
    fila.field("tpcCob").setValue(teorica != 0.0 ? (estimada / teorica - 1.0) * 100.0 : 0.0);
    fila.field("PreuUnitari").setValue(teorica != 0.0 ? costTeoric / teorica : 0.0);
}

void TMaterialsDm::calcularRepercusion(db::Dataset &fila) const
{
    // An estimated cost of 63 with a built area of 100 and a total of 630 gives 0.63 per square
    // metre and a share of 10 percent. A project without area, or a kind without cost, shows 0
    // instead of dividing by zero.
    const double coste = fila.field("CostEstimat").asDouble();
    fila.field("PreuM2").setValue(m_m2 != 0.0 ? coste / m_m2 : 0.0);
    fila.field("TpcM2").setValue(m_total != 0.0 ? coste / m_total * 100.0 : 0.0);
}

// The level is a parameter and not taken from the row, so that the report can ask one line for its
// own code and for those of its chapter and work unit.
QString TMaterialsDm::codigoDeFila(const db::Dataset &fila, int nivel) const
{
    QString codigo;
    core::CodigoLineaPresupuesto(core::LineaDeFila(fila, nivel), m_numeracion, nivel, codigo);
    return codigo;
}

// Same numbering as codigoDeFila for a position that is not in a dataset. It uses the numbering
// cached by leerProyecto, so an analysis or report must have been opened for the project before.
QString TMaterialsDm::Codigo_Posicion(int tipus, int codPartA, int codPartB, int codPartC) const
{
    core::LineaPresupuesto l;
    l.CodPartA = codPartA;
    l.CodPartB = codPartB;
    l.CodPartC = codPartC;
    l.Tipus = tipus;
    QString codigo;
    core::CodigoLineaPresupuesto(l, m_numeracion, tipus, codigo);
    return codigo;
}

// A component shows its material code in NumPartida and a header the code of its position. Headers
// have quantities of 0, so their unit price and coverage are left null, which keeps them apart
// from a real zero.
void TMaterialsDm::MaterialDataQuCalcFields(db::Dataset &fila)
{
    const int tipus = fila.field("Tipus").asInt();
    const bool componente = tipus == TipoFila::Componente;
    fila.field("NumPartida").setValue(componente ? fila.field("CODMAT").asString() : codigoDeFila(fila, tipus));
    if (componente) {
        calcularPrecios(fila);
    } else {
        fila.field("PreuUnitari").clear();
        fila.field("tpcCob").clear();
    }
    // Must come before the copies below, which read the PreuM2 and TpcM2 that it has just set.
    calcularRepercusion(fila);
    // The footer sums each component once and the headers not at all.
    for (auto [origen, destino] : {std::pair{"CostEstimat", "clcCostEstimat"}, std::pair{"PreuM2", "clcPreuM2"},
                                   std::pair{"TpcM2", "clcTpcM2"}})
        fila.field(QLatin1String(destino)).setValue(componente ? fila.field(QLatin1String(origen)).asDouble() : 0.0);
}

void TMaterialsDm::MatDetallQuCalcFields(db::Dataset &fila)
{
    // The detail rows are budget lines, so they are numbered by their own type and position, and
    // their RENDTO-based quantities are always those of one component.
    fila.field("NumPartida").setValue(codigoDeFila(fila, fila.field("Tipus").asInt()));
    calcularPrecios(fila);
}

void TMaterialsDm::RenProyBaseRptQuCalcFields(db::Dataset &fila)
{
    fila.field("NumPartida").setValue(codigoDeFila(fila, fila.field("Tipus").asInt()));
    fila.field("GrupNumPartida").setValue(codigoDeFila(fila, TipoFila::Capitulo));
    fila.field("SubGrupNumPartida").setValue(codigoDeFila(fila, TipoFila::UnidadObra));
    // The base unit's description is looked up with a query of its own for each row, so it is done
    // only when the report is grouped by base units. At the other levels the field is not set.
    if (NivelCostes == NivelCoste::UnidadBase) {
        db::SqlStatement s("SELECT DESCRI FROM BD_UBASE WHERE CODBAS = :1");
        s.bind(QStringLiteral("1"), fila.field("CodBas").asString());
        fila.field("Bd_ubaseDESCRI").setValue(core::DBKUVO()->Texto_SQL(s));
    }
    calcularPrecios(fila);
    calcularRepercusion(fila);
}

// ------------------------------------------------------------------------- write-backs

void TMaterialsDm::comprobarModuloLineas() const
{
    if (!core::DBKUVO()->Hay_Modulo_Lineas())
        throw ErrorRegulacion(tr("No se puede regular el presupuesto: su tipo de presupuesto no tiene módulo de "
                                 "líneas. No se ha modificado nada."));
}

// The line module recalculates the project too, once, at the end of the change.
void TMaterialsDm::recalcularLineas(const db::SqlStatement &donde, const QStringList &campos,
                                    const QVariantList &valores, bool progreso)
{
    core::DBKUVO()->Modificar_Lineas_Presupuesto(campos, valores, donde, progreso);
}

// Sets the coverage, and the price if one is given, for the listed materials throughout the
// project, whatever filter the analysis has. Without a price each component keeps its own and just
// TOTAL follows the new coverage.
void TMaterialsDm::Modificar_Materiales(const QStringList &codigos, std::optional<double> precio, double cobertura)
{
    // Empty and repeated codes are dropped and the first order kept: "A", "", "A", "B" becomes
    // "A", "B". Each material is then updated once and gets one placeholder.
    QStringList unicos;
    for (const QString &c : codigos) {
        if (!c.isEmpty() && !unicos.contains(c))
            unicos << c;
    }
    if (unicos.isEmpty())
        throw ErrorRegulacion(tr("Seleccione los materiales que desee modificar."));
    // Rounded once before the first use, so that the stored price and the TOTAL computed from it
    // rest on the same value.
    if (precio)
        precio = core::RedondearValor(*precio, 10000);
    const int id = proyecto().id;

    db::Transaction tx(m_conexion);
    comprobarModuloLineas();
    QStringList marcas;
    // Collects the codes as :m0, :m1 and so on while the components are updated, to select the
    // affected lines afterwards. The values are bound before the text is set, so this counts on
    // bindings outliving setText.
    db::SqlStatement lineas;
    for (qsizetype i = 0; i < unicos.size(); ++i) {
        db::SqlStatement s = actualizacionComponentes(
            precio, cobertura, QStringLiteral("WHERE idProyect = :idProyect AND CODMAT = :codmat AND (ORDEN1 <> 0)"));
        s.bind(QStringLiteral("idProyect"), id).bind(QStringLiteral("codmat"), unicos[i]);
        avanzarProgreso(m_conexion.executeGuarded(s));
        const QString marca = QStringLiteral("m%1").arg(i);
        marcas << u':' + marca;
        lineas.bind(marca, unicos[i]);
    }
    // Every line that carries one of the materials takes its new material cost and unit price.
    lineas.setText(QStringLiteral("WHERE idProyect = :idProyect AND NUMREG IN (SELECT NUMREG FROM REN_MATER "
                                  "WHERE idProyect = :idProyect AND (ORDEN1 <> 0) AND CODMAT IN (%1))")
                       .arg(marcas.join(QStringLiteral(", "))));
    lineas.bind(QStringLiteral("idProyect"), id);
    recalcularLineas(lineas, {}, {}, true);
    tx.commit();
}

// Sets the hourly price of one labour category within the scope of the given row. With "MOAY", the
// chapter level and CodPartA 3, the MOAY components of chapter 3 get the price, and then PHORA_AY
// is set on that chapter's lines. For the whole work the project's THORA_AY is set too.
void TMaterialsDm::Modificar_Mano_Obra(int nivel, const FilaCoste &fila, double precio)
{
    const Categoria *categoria = nullptr;
    for (const Categoria &c : kCategorias) {
        if (fila.CODMAT.trimmed() == QLatin1String(c.codigo))
            categoria = &c;
    }
    // Both checks come before the transaction, so a wrong code or level is refused with nothing
    // started.
    if (!categoria)
        throw ErrorRegulacion(tr("El código %1 no es una categoría de mano de obra.").arg(fila.CODMAT));
    if (nivel == NivelCoste::Operacion)
        throw ErrorRegulacion(tr("El precio por hora no se modifica por operaciones."));
    precio = core::RedondearValor(precio, 10000);
    const int id = proyecto().id;

    // The scope's lines; the whole work has no condition of its own.
    db::SqlStatement ambito;
    // The column names are left unqualified because the same condition is used twice: in the
    // subquery on REN_PROY and in the statement that selects the lines to recalculate.
    switch (nivel) {
    case NivelCoste::UnidadBase:
        ambito.setText(QStringLiteral(" AND CODBAS = :codbas"));
        ambito.bind(QStringLiteral("codbas"), fila.CODBAS);
        break;
    case NivelCoste::Capitulo:
        ambito.setText(QStringLiteral(" AND CodPartA = :codparta"));
        ambito.bind(QStringLiteral("codparta"), fila.CodPartA);
        break;
    case NivelCoste::UnidadObra:
        ambito.setText(QStringLiteral(" AND CodPartA = :codparta AND CodPartB = :codpartb"));
        ambito.bind(QStringLiteral("codparta"), fila.CodPartA).bind(QStringLiteral("codpartb"), fila.CodPartB);
        break;
    default: break;
    }
    // Not only the whole-work level but every level without a case above ends up here as the
    // complete work, which also changes the project's own price.
    const bool obraCompleta = ambito.text().isEmpty();

    // The transaction lives inside this lambda, so when something throws it is already gone by the
    // time the catch block reads the project row again.
    auto escribir = [&] {
        db::Transaction tx(m_conexion);
        comprobarModuloLineas();
        db::SqlStatement componentes;
        // The whole work also stores the price in the project row, and finds the components by
        // ORDEN2 in place of CODMAT. A smaller scope leaves the project's price alone.
        if (obraCompleta) {
            db::TableDataset &p = core::DBKUVO()->perfilTb();
            core::EditarSiNavegando(p);
            p.field(QLatin1String(categoria->campoProyecto)).setValue(precio);
            p.post();
            componentes = actualizacionComponentes(
                precio, std::nullopt, QStringLiteral("WHERE (idProyect = :idProyect) AND (ORDEN1 = 0) AND (ORDEN2 = :orden2)"));
            componentes.bind(QStringLiteral("orden2"), categoria->orden2);
        } else {
            componentes = actualizacionComponentes(
                precio, std::nullopt,
                QStringLiteral("WHERE idProyect = :idProyect AND (ORDEN1 = 0) AND CODMAT = :codmat "
                               "AND NUMREG IN (SELECT NUMREG FROM REN_PROY WHERE idProyect = :idProyect"));
            anadir(componentes, ambito);
            // Closes the subquery opened in the text above, after the scope condition has been
            // added inside it.
            componentes.setText(componentes.text() + u')');
            componentes.bind(QStringLiteral("codmat"), QLatin1String(categoria->codigo));
        }
        componentes.bind(QStringLiteral("idProyect"), id);
        avanzarProgreso(m_conexion.executeGuarded(componentes));

        db::SqlStatement lineas(QStringLiteral("WHERE idProyect = :idProyect"));
        anadir(lineas, ambito);
        lineas.bind(QStringLiteral("idProyect"), id);
        // Here the new price is handed over as a line field, unlike for materials, where the lines
        // are only recalculated. The progress display is asked for only when the whole work
        // changes.
        recalcularLineas(lineas, {QLatin1String(categoria->campoLinea)}, {precio}, obraCompleta);
        tx.commit();
    };
    try {
        escribir();
    } catch (...) {
        // Rolled back: the project cursor reads its row again instead of keeping the new price.
        if (obraCompleta) {
            db::TableDataset &p = core::DBKUVO()->perfilTb();
            // A failure before the post leaves the row in edit mode; the edit is dropped first so
            // that the refresh reads the stored values.
            if (p.isEditing())
                p.cancel();
            p.refresh();
        }
        // The cleanup does not hide the failure: the caller still gets the original exception and
        // decides what to show.
        throw;
    }
}

} // namespace kuvo::projects
