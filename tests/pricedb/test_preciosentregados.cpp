// The price database the program ships, loaded from its compiled-in files as at start: the rows
// that the price trees, pickers and budget editors rely on.
#include "basespreciosfixture.h"

#include "core/entregados/cargadatosentregados.h"
#include "core/lib/formatoscodigo.h"
#include "platform/db/memdataset.h"
#include "platform/db/sqlstatement.h"
#include "pricedb/arbol/marcadonte.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Both helpers only read the loaded database. The second builds on the first: it looks up an
// operation's reference and passes it on to the search for marked entries.
class PreciosEntregados : public PreciosEntregadosTest {
protected:
    // The statement must use :1 as its placeholder, since the code is the one value bound. Callers
    // convert the result to the type they need.
    QVariant valor(const QString &sql, const QString &codigo)
    {
        db::SqlStatement s(sql);
        s.bind(QStringLiteral("1"), codigo);
        return db().scalar(s);
    }
    // Works in two steps: the operation's NTE text is read by its code, then that text alone goes
    // to the search. The C6 values keep the order of the dataset, so comparing them with a fixed
    // list checks the order too.
    QStringList marcadas(const QString &codope)
    {
        const QString referencia = valor(QStringLiteral("SELECT NTE FROM BD_UOPER WHERE CODOPE = :1"), codope).toString();
        const std::unique_ptr<db::MemDataset> e = pricedb::Entradas_NTE_Marcadas(db(), {referencia.trimmed()});
        QStringList c6;
        for (e->first(); !e->eof(); e->next())
            c6 << e->field("C6").asString().trimmed();
        return c6;
    }
};

} // namespace

// The item built as the roll-up's reference case: labour 30 + 11.25, materials 42 + 10, 3 % of
// auxiliary means over 93.25.
TEST_F(PreciosEntregados, TheDeliveredItemRollsUpToItsReferencePrice)
{
    const char *sql = "SELECT PRECIO, CostUdMo, REND_MO, CostUdMat, CostUdMedAux, CostUdMaq FROM BD_FIEBDCNODOS "
                      "WHERE IDBD = 2 AND CODIGO = :1";
    db::SqlStatement s(sql);
    s.bind(QStringLiteral("1"), QStringLiteral("E04HCM010"));
    QSqlQuery q = db().exec(s);
    // A missing item ends the test here, before any column is read.
    ASSERT_TRUE(q.next());
    // The price is the sum of the four cost columns: 41.25 + 52 + 2.7975 + 0 = 96.0475.
    EXPECT_NEAR(q.value(0).toDouble(), 96.0475, 1e-9);
    EXPECT_NEAR(q.value(1).toDouble(), 41.25, 1e-9);
    // A labour quantity and not an amount, so it stays out of that sum; 41.25 / 2.75 is 15 per
    // unit.
    EXPECT_NEAR(q.value(2).toDouble(), 2.75, 1e-9);
    EXPECT_NEAR(q.value(3).toDouble(), 52, 1e-9);
    // 0.03 · 93.25 = 2.7975, where 93.25 is labour 41.25 plus materials 52.
    EXPECT_NEAR(q.value(4).toDouble(), 2.7975, 1e-9);
    EXPECT_NEAR(q.value(5).toDouble(), 0, 1e-9);
    EXPECT_NEAR(valor(QStringLiteral("SELECT PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = 2 AND CODIGOPADRE = 'E04HCM010' "
                                     "AND CODIGO = :1"),
                      QStringLiteral("AUX010"))
                    .toDouble(),
                42.5, 1e-9);
    // A percentage line keeps as its price the amount it is applied to, not the resulting 2.7975.
    EXPECT_NEAR(valor(QStringLiteral("SELECT PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = 2 AND CODIGOPADRE = 'E04HCM010' "
                                     "AND CODIGO = :1"),
                      QStringLiteral("%MA"))
                    .toDouble(),
                93.25, 1e-9);
}

// REND_MO is left out of the added columns because it is a quantity.
TEST_F(PreciosEntregados, EveryDecomposedItemIsPricedByItsRollUp)
{
    QSqlQuery q = db().exec(db::SqlStatement(
        "SELECT CODIGO, PRECIO, CostUdMo + CostUdMat + CostUdMaq + CostUdMedAux FROM BD_FIEBDCNODOS "
        "WHERE IDBD = 2 AND TIPONODO = 1 AND TIPO = 0"));
    int items = 0;
    while (q.next()) {
        ++items;
        SCOPED_TRACE(q.value(0).toString().toStdString());
        // Without this check an item that was never priced would pass the next one, as 0 equals 0.
        EXPECT_GT(q.value(1).toDouble(), 0);
        EXPECT_NEAR(q.value(1).toDouble(), q.value(2).toDouble(), 1e-9);
    }
    // The count keeps the test from passing on an empty result, where the loop would check
    // nothing.
    EXPECT_EQ(items, 6);
}

// The references of delivered operations in their three forms.
TEST_F(PreciosEntregados, TheOperationsReferencesMarkTheirStandardsEntries)
{
    const struct {
        const char *codope;
        QStringList c6;
    } casos[] = {
        {"AA02", {"ADE-11", "ADV-12", "ADZ-14", "ADZ-16", "ADZ-18"}}, // "AD": the whole standard
        {"AG01", {"RPE-21"}},                                         // "RPPE=01": C2 "PE"
        {"AC03", {"CSZ-71"}},                                         // "CSSZ=01"
        {"AA06", {"ADZ-14", "ADZ-16"}},                               // "AD-(14,16)": C4 or C5
        {"AA05", {"ADZ-14"}},                                         // "AD-(14,24)": both in one entry
        {"AA08", {"ADZ-14"}},                                         // no closing ")": 24 marks nothing
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codope);
        // The lists are compared whole, so an entry marked twice, or marked out of order, fails as
        // well.
        EXPECT_EQ(marcadas(QString::fromLatin1(c.codope)), c.c6);
    }
}

TEST_F(PreciosEntregados, TheNumberFormatChoicesGiveFixedWidthNumbers)
{
    // The order by idDetall matters, because both lists below are compared position by position.
    QSqlQuery q = db().exec(
        db::SqlStatement("SELECT Valor1, Valor2 FROM PARAMDETALL WHERE idGrup = 1 AND idFamilia = 5 ORDER BY idDetall"));
    QStringList formatos, numeros;
    while (q.next()) {
        EXPECT_FALSE(q.value(0).toString().trimmed().isEmpty());
        formatos << q.value(1).toString().trimmed();
        // Formats the same 7 with the format just read, so the width of each result comes from the
        // format alone: "%.3d" gives "007".
        numeros << core::FormatearParteCodigo(formatos.last(), 7);
    }
    EXPECT_EQ(formatos, (QStringList{"%d", "%.2d", "%.3d", "%.4d"}));
    EXPECT_EQ(numeros, (QStringList{"7", "07", "007", "0007"}));
    // Each number takes its own format: 3 with "%.2d" is 03, 1 with "%d" is 1, 12 with "%.3d" is
    // 012, joined by the point. Neither "5Oper" nor the 2 shows in this result.
    EXPECT_EQ(core::FormatearCodigoLinea(3, 1, 12, QStringLiteral("5Oper"), 2, QStringLiteral("%.2d"),
                                         QStringLiteral("%d"), QStringLiteral("%.3d"), QStringLiteral(".")),
              QStringLiteral("03.1.012"));
}

TEST_F(PreciosEntregados, TheSupplierTypesHaveTheirCaptions)
{
    QSqlQuery q = db().exec(db::SqlStatement(
        "SELECT Descripcion, TitulValor1 FROM PARAMFAMILIA WHERE idGrup = 2 AND idFamilia = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("Tipos de Proveedor"));
    EXPECT_FALSE(q.value(1).toString().trimmed().isEmpty());
}

// The picture and the data sheet that an item names reach the external-files folder under the
// base's number.
TEST_F(PreciosEntregados, TheItemsFilesAreCopiedUnderTheBaseNumber)
{
    // The item MT026 names a file in each of the two columns, so one lookup serves both.
    for (const char *columna : {"FICHEROSGRAFICOS", "FICHEROSADJUNTOS"}) {
        SCOPED_TRACE(columna);
        // A column name cannot be bound as a value, so it is put into the text; the code is still
        // bound to :1.
        const QString nombre = valor(QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = :1")
                                         .arg(QString::fromLatin1(columna)),
                                     QStringLiteral("MT026"))
                                   .toString()
                                   .trimmed();
        // With an empty name the path below would be just the prefix "2-".
        ASSERT_FALSE(nombre.isEmpty());
        const QFileInfo f(QDir(externos.path()).filePath(QStringLiteral("2-") + nombre));
        EXPECT_TRUE(f.isFile());
        // The limits catch an empty or cut-off copy and one larger than 65536 bytes.
        EXPECT_GT(f.size(), 1000);
        EXPECT_LT(f.size(), 64 * 1024);
    }
}
