// Budget line look-ups, price regulators and labour rows of the core data module.
#include "core/lineas/tdbkuvolineas.h"

#include "core/lib/funciones.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace kuvo::core {
namespace {

// What one material row of a line costs per unit of the line; a material without a regulator
// counts at its plain price.
const QString kCosteMaterial = QStringLiteral("(RENDTO * PRECIO) * (1 + COALESCE(CR_MAT, 0) / 100)");

// Lines that come from no price base.
const QString kBaseManual = QStringLiteral("MAN");

// Values of REN_PROY.TIPUS. Look-ups need them because a chapter's line and the operations below
// it share the same CODPARTA.
constexpr int kTipusCapitulo = 2;
constexpr int kTipusUnidadObra = 3;
constexpr int kTipusOperacion = 5;
constexpr int kTipusBase = 1;

// "AA" … "AN" to 1 … 14; 0 for any other code.
int numeroRegulador(const QString &familia)
{
    // The length is tested before the second letter is read. "AC" gives 'C' - 'A' + 1 = 3, while
    // "AO" and "ac" give 0.
    if (familia.size() != 2 || familia[0] != u'A')
        return 0;
    const char16_t c = familia[1].unicode();
    return c >= u'A' && c <= u'N' ? c - u'A' + 1 : 0;
}

// Builds the column name from the stem and the number: CR_MO with "AC" reads CR_MO3. A code
// outside the range returns 0 without touching the project cursor.
double regulador(TDBKUVO &dm, const char *stem, const QString &familia)
{
    const int n = numeroRegulador(familia);
    return n == 0 ? 0.0 : db::values::toDouble(Campo_Proyecto_Actual(dm, QLatin1String(stem) + QString::number(n)));
}

// "SELECT count(*) FROM REN_PROY WHERE IDPROYECT = :id" with the conditions and the Tipus.
int contarLineas(TDBKUVO &dm, const QString &condiciones, db::SqlStatement s, int idProyect, int tipus)
{
    // The caller has already bound the values of its own conditions, and the text is set only now,
    // so bindings must survive setText. The conditions are joined on as they are: they must be
    // fixed SQL starting with " AND", with values left to parameters.
    s.setText(QStringLiteral("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :id") + condiciones
              + QStringLiteral(" AND TIPUS = :tipus"));
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("tipus"), tipus);
    return dm.Entero_SQL(s);
}

// The count replaces %n and also picks the plural form of the translation. A prefix "Ud.Obra ", a
// text "Muros" and 3 give "Ud.Obra Muros: 3 Operaciones" in the source language.
QString resumen(const QString &prefijo, const QString &texto, int operaciones)
{
    return prefijo + texto + QCoreApplication::translate("kuvo::core::Lineas", ": %n Operaciones", nullptr, operaciones);
}

} // namespace

QVariant Campo_Proyecto_Actual(TDBKUVO &dm, const QString &field)
{
    // The connection is tested before the project cursor is asked for.
    if (!dm.connected())
        return {};
    db::TableDataset &p = dm.perfilTb();
    // The cursor must be open, hold rows and stand on one of them. Otherwise the result is an
    // invalid QVariant, which numeric callers turn into 0 and text callers into an empty string.
    if (!p.isActive() || p.isEmpty() || p.recNo() == 0)
        return {};
    return p.field(field).value();
}

double Devolver_Gastos_Generales(TDBKUVO &dm)
{
    // Adding up in Money keeps binary rounding out of the thirty additions; the only conversion to
    // double is the final one.
    Money total;
    // The number is padded to two digits, so 1 reads GV_01 and 30 reads GV_30.
    for (int i = 1; i <= 30; ++i)
        total += db::values::toMoney(Campo_Proyecto_Actual(dm, QStringLiteral("GV_%1").arg(i, 2, 10, QChar(u'0'))));
    return total.toDouble();
}

double Devolver_Coste_Materiales(TDBKUVO &dm, int idProyect, int numreg)
{
    // A yield of 2, a price of 10 and a CR_MAT of 5 add 2 × 10 × 1.05 = 21. SUM over no rows is
    // NULL in SQL, not 0, so the zero for a line without materials comes from reading that NULL as
    // a number.
    db::SqlStatement s(QStringLiteral("SELECT CAST(SUM(%1) AS DOUBLE PRECISION) FROM REN_MATER "
                                      "WHERE IDPROYECT = :id AND NUMREG = :n AND ORDEN1 <> 0")
                           .arg(kCosteMaterial));
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg);
    return dm.Real_SQL(s);
}

// The expression covers a single row: the caller adds the SUM and the ORDEN1 <> 0 filter. Its
// column names carry no table prefix, so a join with another table that has one of them would be
// ambiguous.
QString Sql_Coste_Material()
{
    return kCosteMaterial;
}

MaterialesLinea Devolver_Materiales_Linea(TDBKUVO &dm, int idProyect, int numreg)
{
    // The CASE has no ELSE, so labour rows give NULL, which SUM passes over while COUNT(*) still
    // counts them. A line with labour rows only therefore has cost 0 and hayFilas true. Moving the
    // ORDEN1 test to the WHERE clause would lose that difference.
    db::SqlStatement s(QStringLiteral("SELECT CAST(SUM(CASE WHEN ORDEN1 <> 0 THEN %1 END) AS DOUBLE PRECISION), COUNT(*) "
                                      "FROM REN_MATER WHERE IDPROYECT = :id AND NUMREG = :n")
                           .arg(kCosteMaterial));
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg);
    const QVariantList r = dm.dbKuvoConst2().firstRow(s);
    // Guards the two index reads below; a short result counts as a line without rows.
    if (r.size() < 2)
        return {};
    return {r[0].toDouble(), r[1].toInt() > 0};
}

QHash<int, MaterialesLinea> Devolver_Costes_Materiales_Proyecto(TDBKUVO &dm, int idProyect)
{
    // One grouped query serves the whole project, instead of one query per line. Labour rows stay
    // in the groups for the same reason as in Devolver_Materiales_Linea.
    db::SqlStatement s(QStringLiteral("SELECT NUMREG, CAST(SUM(CASE WHEN ORDEN1 <> 0 THEN %1 END) AS DOUBLE PRECISION) "
                                      "FROM REN_MATER WHERE IDPROYECT = :id GROUP BY NUMREG")
                           .arg(kCosteMaterial));
    s.bind(QStringLiteral("id"), idProyect);
    QHash<int, MaterialesLinea> lineas;
    QSqlQuery q = dm.dbKuvoConst2().exec(s);
    // A group exists only if it has at least one row, so hayFilas is true without counting.
    // Looking up an absent NUMREG with value() gives the struct's defaults: cost 0 and no rows.
    while (q.next())
        lineas.insert(q.value(0).toInt(), MaterialesLinea{q.value(1).toDouble(), true});
    return lineas;
}

double Devolver_ReguladorMO(TDBKUVO &dm, const QString &familia) { return regulador(dm, "CR_MO", familia); }

double Devolver_ReguladorMAT(TDBKUVO &dm, const QString &familia) { return regulador(dm, "CR_MAT", familia); }

QString DesBas(TDBKUVO &dm, const QString &codbas)
{
    db::SqlStatement s("SELECT DESCRI FROM BD_UBASE WHERE CODBAS = :bas");
    s.bind(QStringLiteral("bas"), codbas);
    return dm.Texto_SQL(s);
}

QString DesCap(TDBKUVO &dm, const QString &codbas, const QString &codcap)
{
    db::SqlStatement s("SELECT DESCRI FROM BD_UCAPI WHERE CODBAS = :bas AND CODCAP = :cap");
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap);
    return dm.Texto_SQL(s);
}

QString DesObr(TDBKUVO &dm, const QString &codbas, const QString &codcap, const QString &codobr)
{
    db::SqlStatement s("SELECT DESCRI FROM BD_UOBRA WHERE CODBAS = :bas AND CODCAP = :cap AND CODOBR = :obr");
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap).bind(QStringLiteral("obr"), codobr);
    return dm.Texto_SQL(s);
}

QString Descripcion_Base(TDBKUVO &dm, int idProyect, const QString &codbas)
{
    // These cases are answered here, without a query on BD_UBASE.
    if (idProyect == 0 || codbas == kBaseManual)
        return {};
    return DesBas(dm, codbas);
}

QString Texto_Capitulo(TDBKUVO &dm, int idProyect, int codPartA)
{
    if (idProyect == 0 || codPartA == 0)
        return {};
    // CODPARTA alone would also match the lines below the chapter; TIPUS narrows the search to the
    // chapter's own line.
    db::SqlStatement s("SELECT TEXTO FROM REN_PROY WHERE IDPROYECT = :id AND CODPARTA = :a AND TIPUS = :tipus");
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("a"), codPartA).bind(QStringLiteral("tipus"), kTipusCapitulo);
    return dm.Texto_SQL(s);
}

QString Texto_Subcapitulo(TDBKUVO &dm, int idProyect, int codPartA, int codPartB)
{
    if (idProyect == 0 || codPartA == 0 || codPartB == 0)
        return {};
    // Operations of the work unit carry the same two codes, so TIPUS is again what singles out the
    // heading line.
    db::SqlStatement s("SELECT TEXTO FROM REN_PROY WHERE IDPROYECT = :id AND CODPARTA = :a AND CODPARTB = :b "
                       "AND TIPUS = :tipus");
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("a"), codPartA).bind(QStringLiteral("b"), codPartB);
    s.bind(QStringLiteral("tipus"), kTipusUnidadObra);
    return dm.Texto_SQL(s);
}

QString Memoria_Operacion(TDBKUVO &dm, int idProyect, int codPartA, int codPartB, int codPartC)
{
    // All three part codes and the Tipus take part in the match. Arguments equal to 0 are not
    // filtered out beforehand and reach the query like other values.
    db::SqlStatement s("SELECT OPMEMO FROM REN_PROY WHERE IDPROYECT = :id AND CODPARTA = :a AND CODPARTB = :b "
                       "AND CODPARTC = :c AND TIPUS = :tipus");
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("a"), codPartA).bind(QStringLiteral("b"), codPartB);
    s.bind(QStringLiteral("c"), codPartC).bind(QStringLiteral("tipus"), kTipusOperacion);
    return dm.Texto_SQL(s);
}

int Contar_Lineas_Tipo(TDBKUVO &dm, int idProyect, int tipus)
{
    if (idProyect == 0 || tipus == 0)
        return 0;
    return contarLineas(dm, QString(), db::SqlStatement(), idProyect, tipus);
}

int Contar_Lineas_Base(TDBKUVO &dm, int idProyect, const QString &codbas, int tipus)
{
    if (idProyect == 0 || tipus == 0 || codbas == kBaseManual)
        return 0;
    // The statement starts without text and carries only the value of the extra condition;
    // contarLineas adds the text, the project and the Tipus.
    db::SqlStatement s;
    s.bind(QStringLiteral("bas"), codbas);
    return contarLineas(dm, QStringLiteral(" AND CODBAS = :bas"), s, idProyect, tipus);
}

int Contar_Lineas_Capitulo(TDBKUVO &dm, int idProyect, int codPartA, int tipus)
{
    if (idProyect == 0 || codPartA == 0 || tipus == 0)
        return 0;
    db::SqlStatement s;
    s.bind(QStringLiteral("a"), codPartA);
    return contarLineas(dm, QStringLiteral(" AND CODPARTA = :a"), s, idProyect, tipus);
}

int Contar_Lineas_Subcapitulo(TDBKUVO &dm, int idProyect, int codPartA, int codPartB, int tipus)
{
    if (idProyect == 0 || codPartA == 0 || codPartB == 0 || tipus == 0)
        return 0;
    // Both names must match the placeholders in the condition passed below, and must differ from
    // :id and :tipus, which contarLineas binds itself.
    db::SqlStatement s;
    s.bind(QStringLiteral("a"), codPartA).bind(QStringLiteral("b"), codPartB);
    return contarLineas(dm, QStringLiteral(" AND CODPARTA = :a AND CODPARTB = :b"), s, idProyect, tipus);
}

QString Texto_Operaciones_Presupuesto(int operaciones)
{
    return QCoreApplication::translate("kuvo::core::Lineas", "Presupuesto: %n Operaciones", nullptr, operaciones);
}

void Resumen_Grupo_Operaciones(TDBKUVO &dm, const db::Dataset &fila, int modo, QString &texto)
{
    const int id = fila.field("idProyect").asInt();
    const QString codbas = fila.field("CodBas").asString();
    const int a = fila.field("CodPartA").asInt();
    const int b = fila.field("CodPartB").asInt();
    const int tipus = fila.field("Tipus").asInt();
    // Mode 1 is tested first, so it captions even an operation row by its chapter. Whatever the
    // row's own Tipus, the number shown counts operations (Tipus 5), not rows of the row's kind.
    if (modo == 1 || tipus == kTipusCapitulo)
        texto = resumen(QString(), Texto_Capitulo(dm, id, a), Contar_Lineas_Capitulo(dm, id, a, kTipusOperacion));
    else if (tipus == kTipusBase)
        texto = resumen(QString(), Descripcion_Base(dm, id, codbas), Contar_Lineas_Base(dm, id, codbas, kTipusOperacion));
    else if (tipus == kTipusUnidadObra || tipus == kTipusOperacion)
        texto = resumen(QCoreApplication::translate("kuvo::core::Lineas", "Ud.Obra "), Texto_Subcapitulo(dm, id, a, b),
                        Contar_Lineas_Subcapitulo(dm, id, a, b, kTipusOperacion));
}

void Insertar_Linea_Mano_Obra(TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString &descripcion,
                              double rendimiento, double precio, int orden)
{
    // ORDEN1 is a literal 0, not a parameter: it marks the row as labour and keeps it out of the
    // cost of materials, though the row still makes hayFilas true for its line.
    db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, CODPROY, NUMREG, CAMBIO, CODMAT, UNIDAD, DESCRIP, RENDTO, PRECIO, "
                       "CR_MAT, TOTAL, ORDEN1, ORDEN2) VALUES (:idProyect, :codproy, :numreg, :cambio, :codmat, :unidad, "
                       ":descrip, :rendto, :precio, :cr_mat, :total, 0, :orden2)");
    s.bind(QStringLiteral("idProyect"), idProyect);
    s.bind(QStringLiteral("codproy"), QStringLiteral(""));
    s.bind(QStringLiteral("numreg"), numreg);
    s.bind(QStringLiteral("cambio"), QStringLiteral(" "));
    s.bind(QStringLiteral("codmat"), codigo);
    s.bind(QStringLiteral("unidad"), QStringLiteral("H."));
    s.bind(QStringLiteral("descrip"), descripcion);
    s.bind(QStringLiteral("rendto"), rendimiento);
    // The factor 10000 rounds to four decimals before the value becomes Money.
    s.bind(QStringLiteral("precio"), QVariant::fromValue(Money::fromDouble(RedondearValor(precio, 10000))));
    s.bind(QStringLiteral("cr_mat"), 0.0);
    // The product is taken from the price as received, not from the rounded PRECIO. A price of
    // 12.34567 with a yield of 3 stores PRECIO 12.3457 and TOTAL 37.0370, whereas 12.3457 × 3
    // would give 37.0371.
    s.bind(QStringLiteral("total"), QVariant::fromValue(Money::fromDouble(RedondearValor(precio * rendimiento, 10000))));
    s.bind(QStringLiteral("orden2"), orden);
    dm.Ejecutar_SQL(s);
}

} // namespace kuvo::core
