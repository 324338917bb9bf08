// Reading through datasets: fields, types, navigation, filters, locate, lazy fetching.
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include "test_dataset_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::dstest;

namespace {

// Checks what a dataset gives when it is read: fields by name and type, cursor moves, filters,
// locate, bookmarks, ranges, parameters, details that follow a master, and calculated fields. The
// rows come from tables filled through a connection or are posted into a MemDataset; the test then
// opens the dataset, moves the cursor and compares values. The helper column() walks from first()
// until next() fails and collects one field as integers. It gives an empty list when there are no
// rows, and it moves the cursor, so a check on the position has to come before it.
QList<int> column(Dataset &ds, const char *name)
{
    QList<int> out;
    for (bool ok = ds.first(); ok; ok = ds.next())
        out << ds.field(name).asInt();
    return out;
}

} // namespace

TEST(DatasetFields, NamesIgnoreCaseOnBothEngines)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE Ds_Obra (IdObra INTEGER, NomObra VARCHAR(40))"));
    c->execute(SqlStatement("INSERT INTO Ds_Obra (IdObra, NomObra) VALUES (7, 'Puente')"));
    QueryDataset q(*c, SqlStatement("SELECT IdObra, NomObra FROM Ds_Obra"));
    ASSERT_TRUE(q.open());
    // PostgreSQL names the columns in lower case, SQLite as written.
    EXPECT_EQ(q.fieldDef(0).name, test::onPostgres() ? QStringLiteral("idobra") : QStringLiteral("IdObra"));
    EXPECT_EQ(q.field("IDOBRA").asInt(), 7);
    EXPECT_EQ(q.field("idobra").index(), 0);
    EXPECT_EQ(q.field(QStringLiteral("NomObra")).asString(), QStringLiteral("Puente"));
    EXPECT_EQ(q.field(QLatin1String("nomOBRA")).index(), 1);
    EXPECT_EQ(q.field(QStringView(u"NOMOBRA")).index(), 1);
    // One letter short and one letter too many: sharing a prefix with a field must not count as a
    // match.
    EXPECT_FALSE(q.hasField("NomObr"));
    EXPECT_FALSE(q.hasField("NomObraX"));
    // hasField answers false for an unknown name, while field throws.
    EXPECT_THROW(q.field("Presupuesto"), DbError);

    // Names beyond ASCII, given in any of the string forms.
    MemDataset m;
    m.addField(QStringLiteral("AÑO"), FieldType::Integer);
    m.addField(QStringLiteral("Descripción"), FieldType::String, 40);
    ASSERT_TRUE(m.open());
    EXPECT_EQ(m.fieldIndex("año"), 0);
    EXPECT_EQ(m.fieldIndex(QStringLiteral("DESCRIPCIÓN")), 1);
    // The byte d1 is Ñ in Latin-1, which takes two bytes in the UTF-8 literals above. The letter O
    // is no hex digit, so the escape ends before it.
    EXPECT_EQ(m.fieldIndex(QLatin1String("A\xd1O")), 0);
    // Case is ignored but accents are not: n does not stand for ñ.
    EXPECT_EQ(m.fieldIndex("ano"), -1);
}

TEST(DatasetFields, NameLookupAgreesInEveryStringForm)
{
    // Lengths around the word boundaries of the lookup, names that share prefixes,
    // and a repeated name (the first one counts).
    const QStringList names = {"A", "AB", "ABC", "ABCD", "ABCDE", "ABCDEFG", "ABCDEFGH", "ABCDEFGHI",
                               "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123",
                               "Z_9", "IdPresup", "IDPRESUP2", "Ñandú", "abcd"};
    MemDataset m;
    for (const QString &n : names)
        m.addField(n, FieldType::Integer);
    ASSERT_TRUE(m.open());
    for (int i = 0; i < names.size(); ++i) {
        // Ignoring case, the last name repeats ABCD, so it must resolve to index 3 and not to its
        // own 16. The indexOf used here does respect case and so finds the upper-case entry.
        const int want = names[i] == QLatin1String("abcd") ? names.indexOf("ABCD") : i;
        for (const QString &form : {names[i], names[i].toLower(), names[i].toUpper()}) {
            // Holds the bytes that the pointer and the view below refer to, so it has to live
            // until they have been used.
            const QByteArray utf8 = form.toUtf8();
            const char *text = utf8.constData(); // not a literal: the general path
            EXPECT_EQ(m.fieldIndex(form), want) << form.toStdString();
            EXPECT_EQ(m.fieldIndex(QStringView(form)), want) << form.toStdString();
            EXPECT_EQ(m.fieldIndex(text), want) << form.toStdString();
            EXPECT_EQ(m.fieldIndex(QUtf8StringView(utf8)), want) << form.toStdString();
            // All the names, with Ñ and Ú in either case, exist in Latin-1, so the conversion
            // loses nothing. QLatin1String does not copy, hence the named array.
            const QByteArray latin1 = form.toLatin1();
            EXPECT_EQ(m.fieldIndex(QLatin1String(latin1)), want) << form.toStdString();
        }
    }
    // Literals take the inline path.
    EXPECT_EQ(m.fieldIndex("abcdefghijklmnop"), names.indexOf("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(m.fieldIndex("abcdefghijklmnopq"), names.indexOf("ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(m.fieldIndex("idpresup"), names.indexOf("IdPresup"));
    EXPECT_EQ(m.fieldIndex("ñANDÚ"), names.indexOf("Ñandú"));
    // The upper case of the dotless ı is a plain I, so this spelling meets IdPresup although its
    // first letter lies outside ASCII.
    EXPECT_EQ(m.fieldIndex(QStringLiteral("ıdpresup")), names.indexOf("IdPresup")); // folds to ASCII
    EXPECT_EQ(m.field("z_9").index(), names.indexOf("Z_9"));
    // Near misses: 14 and 18 letters where fields of 15, 16 and 17 exist, another last digit, a
    // letter missing, an accent missing, and single characters just outside the alphabet.
    for (const char *absent : {"", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMN", "IDPRESUP3", "IDPRESU", "Nandu", "[", "`"})
        EXPECT_EQ(m.fieldIndex(QString::fromUtf8(absent)), -1) << absent;
    // Both names are as long as IdPresup and differ in the last character alone. Folding case by
    // flipping one bit without checking for a letter would pair '@' with '`' and '[' with '{'.
    EXPECT_EQ(m.fieldIndex("IDPRESU@"), -1); // '@' and '[' sit beside the letters
    EXPECT_EQ(m.fieldIndex("IDPRESU{"), -1);
}

TEST(DatasetFields, MoneyFromStoredDoublesMatchesMoney)
{
    // Reading a double as money must give exactly what Money::fromDouble gives.
    std::uint64_t seed = 12345;
    // A fixed seed and unsigned arithmetic, which wraps, give the same samples on each run.
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly.
    auto next = [&seed] { seed = seed * 6364136223846793005ull + 1442695040888963407ull; return seed >> 11; };
    // Chosen edges: both zeros, binary noise, halves in the fifth decimal on either side of zero,
    // amounts around 1e11, 2^52, and a value far beyond what 64-bit units can hold.
    std::vector<double> samples = {0.0, -0.0, 0.1 + 0.2, 1e11 - 0.0001, -99999999999.9999, 1e11, 2.5e-5, 0.00005,
                                   0.00015, 1234.56785, -0.00005, 4503599627370496.0, 1e300};
    for (int i = 0; i < 20000; ++i) {
        // Units from -1e15 up to just below 1e15, which are amounts up to 1e11 on either side of
        // zero.
        const auto units = static_cast<std::int64_t>(next() % 2000000000000000ull) - 1000000000000000LL;
        samples.push_back(static_cast<double>(units) / 10000.0);            // as money is stored
        // Dividing by 2^53 gives a fraction from 0 to below 1, so these samples lie between
        // -500000 and 500000 with any number of decimals.
        samples.push_back(static_cast<double>(next()) / 9007199254740992.0 * 1e6 - 5e5); // anything
    }
    for (double d : samples)
        ASSERT_EQ(values::toMoney(QVariant(d)), Money::fromDouble(d)) << d;
}

TEST(DatasetFields, TypedValuesAlikeOnBothEngines)
{
    // No rows to begin with, so the four inserted here are the whole table.
    auto c = partidaDatabase(0);
    SqlStatement ins("INSERT INTO DSX_PARTIDA (IDPRESUP, CODIGO, RESUMEN, CANTIDAD, PRECIO, FECHA, MODIFICADO, CERRADA) "
                     "VALUES (:p, :c, :r, :q, :m, :f, :t, :b)");
    const Money big = Money::fromUnits(123456789012345LL); // 12345678901.2345
    ins.bind("p", 1).bind("c", "A").bind("r", "Muro").bind("q", 2.5).bind("m", QVariant::fromValue(big));
    // A leap day and a time with milliseconds, both of which must come back unchanged.
    ins.bind("f", QDate(2024, 2, 29)).bind("t", QDateTime(QDate(2024, 3, 1), QTime(23, 59, 58, 125))).bind("b", true);
    c->execute(ins);
    for (const char *cod : {"B", "C"}) {
        // The other parameters keep their values between runs, so B and C differ from A in code
        // and price alone. The prices are 0.1 and 0.2, whose sum as doubles is not exactly 0.3.
        ins.bind("c", cod).bind("m", QVariant::fromValue(Money::fromUnits(std::strcmp(cod, "B") == 0 ? 1000 : 2000)));
        c->execute(ins);
    }
    // Gives just the key; the remaining columns are null and are checked on this row, the last by
    // code.
    c->execute(SqlStatement("INSERT INTO DSX_PARTIDA (IDPRESUP, CODIGO) VALUES (1, 'N')"));

    QueryDataset q(*c, SqlStatement("SELECT * FROM DSX_PARTIDA ORDER BY CODIGO"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.field("PRECIO").type(), FieldType::Money);
    EXPECT_EQ(q.field("FECHA").type(), FieldType::Date);
    EXPECT_EQ(q.field("CERRADA").type(), FieldType::Boolean);
    EXPECT_EQ(q.field("PRECIO").asMoney(), big);
    EXPECT_EQ(q.field("PRECIO").value().value<Money>(), big);
    EXPECT_EQ(q.field("CANTIDAD").asDouble(), 2.5);
    // The 2.5 read as an integer is rounded to 3, not cut to 2.
    EXPECT_EQ(q.field("CANTIDAD").asInt(), 3);
    EXPECT_EQ(q.field("FECHA").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.field("FECHA").value(), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(q.field("MODIFICADO").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(23, 59, 58, 125)));
    EXPECT_TRUE(q.field("CERRADA").asBool());
    EXPECT_EQ(q.field("CERRADA").value(), QVariant(true));
    EXPECT_EQ(q.field("RESUMEN").asString(), QStringLiteral("Muro"));
    ASSERT_TRUE(q.last());
    for (const char *name : {"RESUMEN", "CANTIDAD", "PRECIO", "FECHA", "MODIFICADO", "CERRADA"}) {
        EXPECT_TRUE(q.field(name).isNull()) << name;
        // A null gives an invalid QVariant. The typed readers after the loop give the plain value
        // of their type instead: false, zero money and an invalid date.
        EXPECT_FALSE(q.field(name).value().isValid()) << name;
    }
    EXPECT_FALSE(q.field("CERRADA").asBool());
    EXPECT_EQ(q.field("PRECIO").asMoney(), Money());
    EXPECT_FALSE(q.field("FECHA").asDate().isValid());

    // A sum of amounts: NUMERIC text on PostgreSQL, a double with binary noise on SQLite.
    QueryDataset sum(*c, SqlStatement("SELECT SUM(PRECIO) AS TOTAL, COUNT(*) AS N FROM DSX_PARTIDA WHERE CODIGO <> 'A'"));
    ASSERT_TRUE(sum.open());
    // SUM passes over the null price of row N, so the total is 0.1 + 0.2, or 3000 units, while
    // COUNT(*) does count that row and gives 3.
    EXPECT_EQ(sum.field("total").asMoney(), Money::fromUnits(3000));
    EXPECT_EQ(sum.field("N").asInt64(), 3);
    QueryDataset tenths(*c, SqlStatement("SELECT 0.1 + 0.2 AS X, CAST(0.1 AS DOUBLE PRECISION) * 3 AS Y"));
    ASSERT_TRUE(tenths.open());
    // As doubles this is 0.30000000000000004. Rounding to four decimals must give exactly 3000
    // units.
    EXPECT_EQ(tenths.field("X").asMoney(), Money::fromUnits(3000));
    EXPECT_EQ(tenths.field("Y").asMoney(), Money::fromUnits(3000));
}

TEST(DatasetNavigation, ATableReadsOnlyTheColumnsNamedAndItsKey)
{
    auto c = partidaDatabase(3);
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    // The names may come in any case and order. The fields follow another order, with both key
    // columns added in front although nobody asked for them.
    t.readOnlyColumns(QStringLiteral("PRECIO;resumen"));
    t.setIndexFields(QStringLiteral("RESUMEN"));
    ASSERT_TRUE(t.open());
    QStringList nombres;
    for (int i = 0; i < t.fieldCount(); ++i)
        nombres << t.field(i).name().toUpper();
    EXPECT_EQ(nombres, (QStringList{"IDPRESUP", "CODIGO", "RESUMEN", "PRECIO"}));
    EXPECT_EQ(t.recordCount(), 3);
    // Still written back by its key.
    ASSERT_TRUE(t.edit());
    t.field("RESUMEN").setValue(QStringLiteral("Cambiada"));
    ASSERT_TRUE(t.post());
    // CANTIDAD was never read by the table dataset, and it must keep its 1: the post may not blank
    // columns it does not know. Ordered by RESUMEN, the edited row was the one of the first code.
    QueryDataset q(*c, SqlStatement("SELECT RESUMEN, CANTIDAD FROM DSX_PARTIDA WHERE CODIGO = :c").bind("c", codigo(1)));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.field("RESUMEN").asString(), QStringLiteral("Cambiada"));
    EXPECT_EQ(q.field("CANTIDAD").asInt(), 1);
    // Chosen while closed only, from the table's own columns.
    EXPECT_THROW(t.readOnlyColumns(QStringLiteral("PRECIO")), DbError);
    // A fresh dataset, because the open one would refuse the call for being open. Here it is the
    // unknown column that is refused, at the call and not at open.
    TableDataset otra(*c, QStringLiteral("DSX_PARTIDA"));
    EXPECT_THROW(otra.readOnlyColumns(QStringLiteral("NO_EXISTE")), DbError);
}

TEST(DatasetNavigation, CursorCountsAndFilters)
{
    auto c = partidaDatabase(10);
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    // Just opened, the cursor is on row 1 with bof set. eof stays false until a move runs past the
    // last row.
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t.recordCount(), 10);
    int walked = 0;
    for (t.first(); !t.eof(); t.next())
        ++walked;
    EXPECT_EQ(walked, 10);
    EXPECT_EQ(t.recNo(), 10); // eof leaves the cursor on the last row
    // Still past the end. The next prior() goes from row 10 to 9 and clears eof.
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.prior());
    EXPECT_EQ(t.recNo(), 9);
    EXPECT_FALSE(t.eof());
    EXPECT_TRUE(t.first());
    EXPECT_FALSE(t.prior());
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.moveBy(4));
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(5));
    // A move that is too long stops at the last row, sets eof and answers false, so false does not
    // mean that the cursor stayed where it was.
    EXPECT_FALSE(t.moveBy(100));
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 10);
    EXPECT_TRUE(t.setRecNo(3));
    EXPECT_EQ(t.field("CANTIDAD").asInt(), 3);

    // The cursor stays on its row when it still passes; otherwise it goes to the first.
    ASSERT_TRUE(t.setRecNo(4));
    // The row with quantity 4 passes, so it remains current, but its number changes from 4 to 2
    // because recNo counts the rows that pass.
    ASSERT_TRUE(t.setFilter([](const Dataset &ds) { return ds.field("CANTIDAD").asInt() % 2 == 0; }));
    EXPECT_EQ(t.recordCount(), 5);
    EXPECT_EQ(t.field("CANTIDAD").asInt(), 4);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(column(t, "CANTIDAD"), (QList<int>{2, 4, 6, 8, 10}));
    // Record 2 of the even rows is quantity 4, which the next filter rejects. The cursor then
    // falls to the first row that passes, quantity 9.
    ASSERT_TRUE(t.setRecNo(2));
    ASSERT_TRUE(t.setFilter([](const Dataset &ds) { return ds.field("CANTIDAD").asInt() > 8; }));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t.field("CANTIDAD").asInt(), 9);
    EXPECT_EQ(t.recordCount(), 2);

    // The field rows lists the quantities expected to pass, in order. In this data the quantity is
    // also the row number.
    struct Case {
        const char *name;
        Criteria criteria;
        QList<int> rows;
    };
    // Row n is dated n days after 1 January and costs n + 0.0125. So 5 January is row 4, and 90125
    // units, or 9.0125, is row 9.
    const Case cases[] = {
        {"one value", Criteria::equals("CODIGO", codigo(3)), {3}},
        {"text compared without trailing blanks", Criteria::equals("codigo", codigo(3) + "   "), {3}},
        {"or", Criteria::equals("CANTIDAD", 1) || Criteria::equals("CANTIDAD", 7.0), {1, 7}},
        {"and over or", (Criteria::equals("CERRADA", true) && Criteria::equals("FECHA", QDate(2024, 1, 5)))
                            || Criteria::equals("PRECIO", QVariant::fromValue(Money::fromUnits(90125))), {4, 9}},
        {"money from a double", Criteria::equals("PRECIO", 2.0125), {2}},
        {"nothing", Criteria::equals("CODIGO", "P") && Criteria::equals("CANTIDAD", 1), {}},
    };
    for (const Case &k : cases) {
        // Each filter takes the place of the one before; they do not add up.
        ASSERT_TRUE(t.setFilter(k.criteria));
        EXPECT_EQ(t.recordCount(), k.rows.size()) << k.name;
        EXPECT_EQ(column(t, "CANTIDAD"), k.rows) << k.name;
        EXPECT_EQ(t.isEmpty(), k.rows.isEmpty()) << k.name;
    }
    ASSERT_TRUE(t.clearFilter());
    EXPECT_EQ(t.recordCount(), 10);
    EXPECT_FALSE(t.isFiltered());
}

TEST(DatasetNavigation, LargeResultsFetchLazilyYetCountAndLocate)
{
    constexpr int rows = 5000;
    auto c = partidaDatabase(rows);
    QueryDataset q(*c, SqlStatement("SELECT * FROM DSX_PARTIDA WHERE IDPRESUP = :p ORDER BY CODIGO"));
    q.setParam("p", 1);
    ASSERT_TRUE(q.open());
    const int fetched = q.rowCount();
    EXPECT_GT(fetched, 0);
    EXPECT_LT(fetched, rows);
    EXPECT_TRUE(q.canFetchMore());
    // The count covers all 5000 rows, yet rowCount below is unchanged, so the rows were not read
    // to get it.
    EXPECT_EQ(q.recordCount(), rows); // answered without reading the rows
    EXPECT_EQ(q.rowCount(), fetched);

    // Moving forward reads on; what was read is kept.
    for (int i = 0; i < fetched + 10; ++i)
        ASSERT_TRUE(q.next());
    // From row 1, fetched + 10 moves lead to row fetched + 11.
    EXPECT_EQ(q.recNo(), fetched + 11);
    EXPECT_EQ(q.field("CODIGO").asString(), codigo(fetched + 11));
    EXPECT_GE(q.rowCount(), fetched + 11);
    ASSERT_TRUE(q.first());
    EXPECT_EQ(q.field("CODIGO").asString(), codigo(1));

    // lookup answers without moving; locate moves.
    EXPECT_EQ(q.lookup("CODIGO", {codigo(4321)}, "CANTIDAD").toDouble(), 4321.0);
    EXPECT_EQ(q.recNo(), 1);
    // A lookup that finds nothing gives an invalid QVariant, not an error.
    EXPECT_FALSE(q.lookup("CODIGO", {QStringLiteral("nope")}, "CANTIDAD").isValid());
    ASSERT_TRUE(q.locate("CODIGO", {codigo(4999)}));
    EXPECT_EQ(q.recNo(), 4999);
    EXPECT_EQ(q.recordCount(), rows);

    // A filter counts by reading.
    ASSERT_TRUE(q.setFilter([](const Dataset &ds) { return ds.field("CANTIDAD").asInt() % 100 == 0; }));
    // Whether a row passes is known only by reading it, so this count reads the result to its end:
    // 5000 / 100 gives 50, and nothing is left to fetch.
    EXPECT_EQ(q.recordCount(), rows / 100);
    EXPECT_FALSE(q.canFetchMore());

    // Parameters and an empty result.
    q.close();
    // The value is set while closed and is used at the next open. No row has IDPRESUP 2.
    q.setParam("p", 2);
    ASSERT_TRUE(q.open());
    EXPECT_TRUE(q.isEmpty());
    // An empty result is at both ends at once, and its recNo is 0 rather than 1.
    EXPECT_TRUE(q.eof() && q.bof());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(q.recNo(), 0);
}

TEST(DatasetNavigation, LocateOnSeveralFieldsWithOptions)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE DSX_PARTES (CodPartA VARCHAR(10), CodPartB VARCHAR(10), CodPartC INTEGER, "
                              "Nota VARCHAR(20))"));
    // The letter in the last column tells which row was found. The nullptr becomes a null, which
    // is looked for at the end.
    const char *rows[][4] = {{"01", "Muro", "1", "a"}, {"01", "Muro", "2", "b"}, {"01", "Murete", "1", "c"},
                             {"02", "muro", "1", "d"}, {"03", "Muro", "1", nullptr}};
    SqlStatement ins("INSERT INTO DSX_PARTES (CodPartA, CodPartB, CodPartC, Nota) VALUES (:a, :b, :c, :n)");
    for (const auto &r : rows)
        c->execute(ins.bind("a", r[0]).bind("b", r[1]).bind("c", QString::fromLatin1(r[2]).toInt())
                       .bind("n", r[3] ? QVariant(QString::fromLatin1(r[3])) : QVariant()));
    QueryDataset q(*c, SqlStatement("SELECT * FROM DSX_PARTES"));
    ASSERT_TRUE(q.open());

    struct Case {
        QVariantList values;
        LocateOptions options;
        const char *nota; // nullptr: not found
    };
    // Partial matching takes a text as a beginning: "Mur" stops at Muro, row a, while "Mure"
    // passes it and reaches Murete, row c. Without options the case must agree, so 02 with Muro
    // misses the row holding muro. Trailing blanks do not count, and the text "1" matches the
    // integer column.
    const Case cases[] = {
        {{"01", "Muro", 2}, {}, "b"},
        {{"02", "Muro", 1}, {}, nullptr},
        {{"02", "MURO", 1}, {.caseInsensitive = true}, "d"},
        {{"01", "Mur", 1}, {}, nullptr},
        {{"01", "Mur", 1}, {.partial = true}, "a"},
        {{"01", "Mure", 1}, {.partial = true}, "c"},
        {{"02", "mu", 1}, {.caseInsensitive = true, .partial = true}, "d"},
        {{"01  ", "Murete ", "1"}, {}, "c"},
        {{"01", "Muro", 3}, {}, nullptr},
    };
    for (const Case &k : cases) {
        // Starts each case from row 1, which makes it possible to see below that a failed search
        // left the cursor there.
        ASSERT_TRUE(q.first());
        const bool found = q.locate("CodPartA;CodPartB;CodPartC", k.values, k.options);
        EXPECT_EQ(found, k.nota != nullptr) << k.values[1].toString().toStdString();
        if (found && k.nota) {
            EXPECT_EQ(q.field("NOTA").asString(), QString::fromLatin1(k.nota));
        }
        if (!found) {
            EXPECT_EQ(q.recNo(), 1); // a failed locate does not move
        }
    }
    // A null among the values finds the row whose field is null.
    EXPECT_TRUE(q.locate("NOTA", {QVariant()}));
    EXPECT_EQ(q.field("CODPARTA").asString(), QStringLiteral("03"));
    // Several result fields come back as a list in the order asked for; with a single one the
    // value itself is returned.
    EXPECT_EQ(q.lookup("CodPartA;CodPartC", {"02", 1}, "Nota;CodPartB"),
              QVariant(QVariantList{QStringLiteral("d"), QStringLiteral("muro")}));
    // Two fields need two values; a shorter list is refused instead of matching on the first
    // alone.
    EXPECT_THROW(q.locate("CodPartA;CodPartB", {"01"}), DbError);
}

TEST(DatasetNavigation, BookmarksAndRefreshKeepThePosition)
{
    auto c = partidaDatabase(50);
    auto other = test::connect(c->settings());
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.locate("CODIGO", {codigo(37)}));
    const Bookmark mark = t.bookmark();
    ASSERT_TRUE(t.first());
    ASSERT_TRUE(t.gotoBookmark(mark));
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(37));

    // Rows added before it by another workstation: refresh finds the same key.
    SqlStatement ins("INSERT INTO DSX_PARTIDA (IDPRESUP, CODIGO) VALUES (1, :c)");
    // The codes starting with A sort before those starting with P, so these three rows push row 37
    // down to 40 and raise the count from 50 to 53.
    for (const char *cod : {"A1", "A2", "A3"})
        other->execute(ins.bind("c", cod));
    other->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'cambiada' WHERE CODIGO = 'P00037'"));
    // Brings in what the other connection wrote and then looks for the row by its key, since its
    // number no longer fits.
    ASSERT_TRUE(t.refresh());
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(37));
    EXPECT_EQ(t.field("RESUMEN").asString(), QStringLiteral("cambiada"));
    EXPECT_EQ(t.recNo(), 40);
    EXPECT_EQ(t.recordCount(), 53);
    ASSERT_TRUE(t.first());
    ASSERT_TRUE(t.gotoBookmark(mark)); // found again by its key
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(37));

    // Without a key, by row number.
    QueryDataset q(*c, SqlStatement("SELECT CODIGO FROM DSX_PARTIDA ORDER BY CODIGO DESC"));
    ASSERT_TRUE(q.open());
    ASSERT_TRUE(q.setRecNo(5));
    // This query has no key, so the bookmark has nothing but a position to go by.
    const Bookmark byRow = q.bookmark();
    other->execute(SqlStatement("DELETE FROM DSX_PARTIDA WHERE CODIGO = 'P00050'"));
    ASSERT_TRUE(q.refresh());
    EXPECT_EQ(q.recNo(), 5);
    // In descending order row 5 was P00046. With P00050 deleted everything moves up one, and the
    // same position now shows P00045.
    EXPECT_EQ(q.field("CODIGO").asString(), codigo(45));
    // After a refresh that position may belong to another row, so the bookmark is refused rather
    // than leading to the wrong one.
    EXPECT_FALSE(q.gotoBookmark(byRow)); // nothing to find it by
    ASSERT_TRUE(q.last());
    ASSERT_TRUE(q.refresh());
    EXPECT_EQ(q.recNo(), 52);

    // A deleted row's bookmark leads nowhere.
    ASSERT_TRUE(t.gotoBookmark(mark));
    const Bookmark gone = t.bookmark();
    // Unlike the refresh above, this takes away the very key the bookmark would be found by.
    ASSERT_TRUE(t.remove());
    EXPECT_FALSE(t.gotoBookmark(gone));
}

TEST(DatasetTable, IndexOrderAndRangesOnItsPrefix)
{
    auto c = test::connect(test::freshDatabase());
    // N numbers the rows as they are inserted, so an expected list of N shows the order directly.
    // The table declares no key, which is why the dataset is given one below.
    c->execRaw(QStringLiteral("CREATE TABLE DSX_NODO (IDBD INTEGER, TIPONODO INTEGER, CODIGO VARCHAR(10), N INTEGER)"));
    SqlStatement ins("INSERT INTO DSX_NODO (IDBD, TIPONODO, CODIGO, N) VALUES (:a, :b, :c, :n)");
    const QList<std::tuple<int, int, const char *>> rows = {{2, 1, "B"}, {1, 2, "A"}, {1, 1, "C"}, {1, 1, "A"},
                                                            {2, 0, "Z"}, {1, 2, "B"}, {3, 1, "A"}};
    for (int i = 0; i < rows.size(); ++i)
        c->execute(ins.bind("a", std::get<0>(rows[i])).bind("b", std::get<1>(rows[i])).bind("c", std::get<2>(rows[i]))
                       .bind("n", i + 1));
    TableDataset t(*c, QStringLiteral("DSX_NODO"));
    t.setKeyFields(QStringLiteral("IDBD;TIPONODO;CODIGO"));
    t.setIndexFields(QStringLiteral("IDBD;TIPONODO;CODIGO"));
    ASSERT_TRUE(t.open());
    EXPECT_EQ(column(t, "N"), (QList<int>{4, 3, 2, 6, 5, 1, 7}));

    // Switched at run time, keeping the current row.
    ASSERT_TRUE(t.locate("N", {6}));
    // Takes effect while open. By CODIGO first the rows read A, A, A, B, B, C, Z, and row 6
    // becomes the fourth.
    t.setIndexFields(QStringLiteral("CODIGO;IDBD;TIPONODO"));
    EXPECT_EQ(t.field("N").asInt(), 6);
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(column(t, "N"), (QList<int>{4, 2, 7, 6, 1, 3, 5}));

    t.setIndexFields(QStringLiteral("IDBD;TIPONODO;CODIGO"));
    // start and end hold values for the first index fields. They may be fewer than the index has,
    // and then all the rows sharing that beginning are included.
    struct Case {
        QVariantList start, end;
        QList<int> rows;
    };
    // The bounds compare as a whole, not column by column. From {1, 2} to {2, 1} includes row 5
    // with its pair (2, 0), although 0 is below both second values, because (2, 0) lies between
    // the pairs. Both ends belong to the range.
    const Case cases[] = {
        {{1}, {1}, {4, 3, 2, 6}},
        {{1, 2}, {1, 2}, {2, 6}},
        {{1, 1, "C"}, {1, 1, "C"}, {3}},
        {{1, 2}, {2, 1}, {2, 6, 5, 1}},
        {{2}, {3}, {5, 1, 7}},
        {{1, 1, "B"}, {1, 2, "A"}, {3, 2}},
        {{4}, {4}, {}},
    };
    for (const Case &k : cases) {
        t.setRange(k.start, k.end);
        EXPECT_EQ(column(t, "N"), k.rows) << k.start.size();
        EXPECT_EQ(t.recordCount(), k.rows.size());
    }
    t.cancelRange();
    EXPECT_EQ(t.recordCount(), 7);
    // Names of columns are accepted here, not SQL text. The range after it is refused for giving
    // four values to an index of three fields.
    EXPECT_THROW(t.setIndexFields(QStringLiteral("IDBD;N OR 1=1")), DbError);
    EXPECT_THROW(t.setRange({1, 1, "A", 4}, {1, 1, "A", 4}), DbError);
}

TEST(DatasetStatements, ParametersKeepValuesAndTravel)
{
    auto c = partidaDatabase(30);
    // One parameter name is the beginning of the other, so :21 must not be taken for :2 followed
    // by a 1. The marked comments enclose a section that can be switched off.
    SqlStatement s("SELECT CODIGO FROM DSX_PARTIDA WHERE CANTIDAD >= :2 AND CANTIDAD <= :21 "
                   "/*$IniPares*/ AND CERRADA = :cerrada /*$EndPares*/ ORDER BY CODIGO");
    QueryDataset q(*c, s);
    q.setParam("2", 2).setParam("21", 21).setParam("CERRADA", true);
    ASSERT_TRUE(q.open());
    // Quantities 2 to 21 are 20 rows, and half of them are closed. Without the section all 20 come
    // back, and the value bound for it does no harm.
    EXPECT_EQ(q.recordCount(), 10);
    q.statement().setSection(QStringLiteral("Pares"), false);
    ASSERT_TRUE(q.refresh());
    EXPECT_EQ(q.recordCount(), 20);

    // New text, same values; not while a before-close event refuses.
    q.beforeClose = [](Dataset &) { throw Abort(); };
    // Changing the text has to close the dataset first. The event refuses that, so the call
    // answers false and the old rows remain.
    EXPECT_FALSE(q.setSqlText(QStringLiteral("SELECT 1")));
    EXPECT_EQ(q.recordCount(), 20);
    q.beforeClose = nullptr;
    ASSERT_TRUE(q.setSqlText(QStringLiteral("SELECT CODIGO FROM DSX_PARTIDA WHERE CANTIDAD IN (:2, :21) ORDER BY CODIGO")));
    // The new text leaves the dataset closed. The values of :2 and :21 remain, so it can be opened
    // without setting them again.
    EXPECT_FALSE(q.isActive());
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("CODIGO").asString(), codigo(2));

    // Handed to another dataset with its values.
    QueryDataset other(*c);
    // The statement carries its parameter values along, so the second dataset opens without any
    // setParam.
    other.setSql(q.statement());
    EXPECT_EQ(other.param("21").toInt(), 21);
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(other.last());
    EXPECT_EQ(other.field("CODIGO").asString(), codigo(21));
}

TEST(DatasetStatements, AStatementReadToItsEndIsRunAgainOnTheDataOfNowAndAfterTheTablesChange)
{
    auto c = partidaDatabase(3);
    QueryDataset q(*c, SqlStatement("SELECT * FROM DSX_PARTIDA WHERE IDPRESUP = :p ORDER BY CODIGO"));
    q.setParam("p", 1);
    ASSERT_TRUE(q.open());
    // Reads the statement to its end, the condition this test is about, before closing and running
    // it again.
    q.fetchAll();
    EXPECT_EQ(q.recordCount(), 3);
    ASSERT_TRUE(q.close());
    // Rows written meanwhile are read by the statement kept prepared.
    fillPartidas(*c, 2, 2);
    // Reads the two rows just added under this number; the first run had none of them.
    q.setParam("p", 2);
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 2);
    ASSERT_TRUE(q.close());
    // A changed table is read with its new column.
    c->execRaw(QStringLiteral("ALTER TABLE DSX_PARTIDA ADD COLUMN NOTA VARCHAR(10)"));
    c->execute(SqlStatement("UPDATE DSX_PARTIDA SET NOTA = 'nueva'"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 2);
    // The SELECT * was first run when the column did not exist, so the list of fields has to be
    // made anew at open.
    ASSERT_TRUE(q.hasField("NOTA"));
    EXPECT_EQ(q.field("NOTA").asString(), QStringLiteral("nueva"));
}

TEST(DatasetMasterDetail, DetailsFollowTheMastersRow)
{
    // Three rows under number 1, five under 2 and none under 3, so each row of the master calls
    // for a different count.
    auto c = partidaDatabase(3, 1);
    fillPartidas(*c, 5, 2);
    c->execRaw(QStringLiteral("CREATE TABLE DSX_PRESUP (IDPRESUP INTEGER, NOMBRE VARCHAR(20))"));
    for (int i = 1; i <= 3; ++i)
        c->execute(SqlStatement("INSERT INTO DSX_PRESUP (IDPRESUP, NOMBRE) VALUES (:i, :n)")
                       .bind("i", i).bind("n", QStringLiteral("Presupuesto %1").arg(i)));
    QueryDataset master(*c, SqlStatement("SELECT * FROM DSX_PRESUP ORDER BY IDPRESUP"));
    ASSERT_TRUE(master.open());

    QueryDataset query(*c, SqlStatement("SELECT * FROM DSX_PARTIDA WHERE IDPRESUP = :PRESUP ORDER BY CODIGO"));
    // The master's IDPRESUP is handed to the parameter PRESUP. The two datasets below name one
    // field, which serves on both sides.
    query.setMaster(&master, "IDPRESUP", "PRESUP");
    TableDataset table(*c, QStringLiteral("DSX_PARTIDA"));
    table.setMaster(&master, "IDPRESUP");
    MemDataset mem;
    mem.addField("IDPRESUP", FieldType::Integer);
    mem.addField("N", FieldType::Integer);
    ASSERT_TRUE(mem.open());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(mem.append());
        // The values go 1, 2, 1, 2: two rows for each of the first two masters and none for the
        // third.
        mem.field("IDPRESUP").setValue(i % 2 + 1);
        mem.field("N").setValue(i);
        ASSERT_TRUE(mem.post());
    }
    // Set on a dataset that is already open, where it selects among the rows held in memory.
    mem.setMaster(&master, "IDPRESUP");
    ASSERT_TRUE(query.open());
    ASSERT_TRUE(table.open());

    // One line for each master row, with the counts of the query, the table and the memory
    // dataset.
    const int expected[][3] = {{3, 3, 2}, {5, 5, 2}, {0, 0, 0}};
    for (int m = 0; m < 3; ++m) {
        if (m > 0) {
            ASSERT_TRUE(master.next());
        }
        EXPECT_EQ(query.recordCount(), expected[m][0]) << m;
        EXPECT_EQ(table.recordCount(), expected[m][1]) << m;
        EXPECT_EQ(mem.recordCount(), expected[m][2]) << m;
        EXPECT_EQ(query.recNo(), expected[m][0] ? 1 : 0);
    }

    // With controls disabled the details stay; enabling catches them up.
    ASSERT_TRUE(master.first());
    ASSERT_TRUE(query.last());
    master.disableControls();
    ASSERT_TRUE(master.next());
    // The master is already on its second row while the detail still shows the three rows of the
    // first. Enabling the controls then runs it once more for the five.
    EXPECT_EQ(query.recordCount(), 3);
    master.enableControls();
    EXPECT_EQ(query.recordCount(), 5);
    EXPECT_EQ(query.field("IDPRESUP").asInt(), 2);

    // A detail editing its row posts before the master moves.
    ASSERT_TRUE(table.edit());
    table.field("RESUMEN").setValue("antes de mover");
    // The master may not leave while a detail has a pending edit, or the change would be lost when
    // the detail reads other rows. So the edit is posted first, and the count below finds it
    // stored.
    ASSERT_TRUE(master.prior());
    EXPECT_EQ(table.state(), Dataset::State::Browse);
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM DSX_PARTIDA WHERE RESUMEN = 'antes de mover'")).toInt(), 1);

    master.close();
    // With its master closed a detail has no value to follow and shows no rows. Clearing the
    // master gives the memory dataset its four rows back.
    EXPECT_EQ(query.recordCount(), 0);
    mem.clearMaster();
    EXPECT_EQ(mem.recordCount(), 4);
}

TEST(DatasetFields, CalculatedAndLookupFields)
{
    auto c = partidaDatabase(0);
    c->execRaw(QStringLiteral("CREATE TABLE DSX_UNIDAD (CODUNI VARCHAR(5), NOMUNI VARCHAR(20))"));
    c->execute(SqlStatement("INSERT INTO DSX_UNIDAD (CODUNI, NOMUNI) VALUES ('m2', 'metro cuadrado')"));
    c->execute(SqlStatement("INSERT INTO DSX_UNIDAD (CODUNI, NOMUNI) VALUES ('ud', 'unidad')"));
    QueryDataset units(*c, SqlStatement("SELECT * FROM DSX_UNIDAD"));
    ASSERT_TRUE(units.open());

    MemDataset lines;
    lines.addField("CANT", FieldType::Float);
    lines.addField("PRECIO", FieldType::Money);
    lines.addField("UNIDAD", FieldType::String, 5);
    lines.addCalculatedField("IMPORTE", FieldType::Money);
    // The value of UNIDAD is searched in CODUNI of the units, and NOMUNI of the row found is
    // shown. It needs that dataset open.
    lines.addLookupField("NOMBREUNIDAD", FieldType::String, &units, "CODUNI", "UNIDAD", "NOMUNI");
    int calcs = 0;
    lines.onCalcFields = [&](Dataset &ds) {
        ++calcs;
        ds.field("IMPORTE").setValue(Money::fromDouble(ds.field("CANT").asDouble()) * ds.field("PRECIO").asMoney());
    };
    ASSERT_TRUE(lines.open());
    // Amounts are 2.5 x 10 = 25 and 3 x 1.2345 = 3.7035, or 250000 and 37035 units. The unit kg is
    // not in the table, so its name stays null.
    const std::tuple<double, qint64, const char *> rows[] = {{2.5, 100000, "m2"}, {3, 12345, "ud"}, {1, 10000, "kg"}};
    for (const auto &[cant, precio, unidad] : rows) {
        ASSERT_TRUE(lines.append());
        lines.field("CANT").setValue(cant);
        lines.field("PRECIO").setValue(Money::fromUnits(precio));
        lines.field("UNIDAD").setValue(unidad);
        ASSERT_TRUE(lines.post());
    }
    // Computed per row, readable without moving.
    const int importe = lines.fieldIndex("IMPORTE");
    EXPECT_EQ(lines.valueAt(0, importe).value<Money>(), Money::fromUnits(250000));
    EXPECT_EQ(lines.valueAt(1, importe).value<Money>(), Money::fromUnits(37035));
    EXPECT_EQ(lines.valueAt(0, lines.fieldIndex("NOMBREUNIDAD")).toString(), QStringLiteral("metro cuadrado"));
    EXPECT_FALSE(lines.valueAt(2, lines.fieldIndex("NOMBREUNIDAD")).isValid());

    // After every change while editing, before the post.
    ASSERT_TRUE(lines.first());
    ASSERT_TRUE(lines.edit());
    lines.field("CANT").setValue(4);
    // Already 4 x 10 = 40 with nothing posted: setting CANT ran the calculation.
    EXPECT_EQ(lines.field("IMPORTE").asMoney(), Money::fromInt(40));
    lines.field("UNIDAD").setValue("ud");
    EXPECT_EQ(lines.field("NOMBREUNIDAD").asString(), QStringLiteral("unidad"));
    lines.cancel();
    // Cancelling restores the row and its calculated value with it, back to 25.
    EXPECT_EQ(lines.field("IMPORTE").asMoney(), Money::fromUnits(250000));
    EXPECT_THROW(lines.field("IMPORTE").setValue(1), DbError); // not in edit mode
    ASSERT_TRUE(lines.edit());
    EXPECT_THROW(lines.field("IMPORTE").setValue(1), DbError); // computed, not set
    lines.cancel();

    // Directly, e.g. after what it depends on changed elsewhere.
    const int before = calcs;
    lines.calculateFields();
    // An explicit call runs the event once, for the current row and not for all of them.
    EXPECT_EQ(calcs, before + 1);
    lines.onCalcFields = nullptr;
    lines.calculateFields();
    // Without an event the field is cleared and does not keep the last amount.
    EXPECT_TRUE(lines.field("IMPORTE").isNull());
}

TEST(DatasetFields, CalculatedOnlyWhenReadTheyWaitForTheRowOrAnExplicitCall)
{
    // Runs the same steps on a table and in memory, since both must time the calculation alike.
    // Either way the first row has quantity 1 and DOBLE 2.
    for (const bool tabla : {false, true}) {
        SCOPED_TRACE(tabla ? "table" : "memory");
        auto c = partidaDatabase(3);
        std::unique_ptr<Dataset> ds;
        if (tabla) {
            ds = std::make_unique<TableDataset>(*c, QStringLiteral("DSX_PARTIDA"));
        } else {
            auto m = std::make_unique<MemDataset>();
            m->addField("CANTIDAD", FieldType::Float);
            ds = std::move(m);
        }
        ds->addCalculatedField("DOBLE", FieldType::Float);
        int calcs = 0;
        ds->onCalcFields = [&](Dataset &d) {
            ++calcs;
            d.field("DOBLE").setValue(2 * d.field("CANTIDAD").asDouble());
        };
        // Turns off the calculation after each change, so within an edit the field keeps its value
        // until someone asks for it.
        ds->setCalculateOnChange(false);
        ASSERT_TRUE(ds->open());
        if (!tabla) {
            ASSERT_TRUE(ds->append());
            EXPECT_EQ(calcs, 1) << "a new row is read once";
            ds->field("CANTIDAD").setValue(1);
            ASSERT_TRUE(ds->post());
        }
        ASSERT_TRUE(ds->first());
        EXPECT_DOUBLE_EQ(ds->field("DOBLE").asDouble(), 2);
        ASSERT_TRUE(ds->edit());
        const int leidas = calcs;
        ds->field("CANTIDAD").setValue(5);
        EXPECT_EQ(calcs, leidas) << "not on a change";
        // The quantity is 5 but DOBLE still shows 2 x 1. The explicit call that follows brings it
        // to 10.
        EXPECT_DOUBLE_EQ(ds->field("DOBLE").asDouble(), 2);
        ds->calculateFields();
        EXPECT_DOUBLE_EQ(ds->field("DOBLE").asDouble(), 10);
        ds->field("CANTIDAD").setValue(6);
        ASSERT_TRUE(ds->post());
        // Posting calculates again, so the 6 set just before gives 12 and the 10 from the explicit
        // call does not linger.
        EXPECT_DOUBLE_EQ(ds->field("DOBLE").asDouble(), 12) << "the posted row as it reads";
        EXPECT_DOUBLE_EQ(ds->valueAt(0, ds->fieldIndex("DOBLE")).toDouble(), 12);
    }
}

TEST(DatasetFields, ACalculatedFieldMayOpenAnotherQueryOnTheSameConnection)
{
    // A per-row question asked from the calculation while the list is still being read.
    auto c = partidaDatabase(600);
    // Long enough that rows may still be waiting in this statement when the calculation runs
    // another one on the same connection.
    QueryDataset lista(*c, SqlStatement("SELECT IDPRESUP, CODIGO FROM DSX_PARTIDA ORDER BY CODIGO"));
    QueryDataset pregunta(*c, SqlStatement("SELECT COUNT(*) AS N FROM DSX_PARTIDA WHERE CODIGO <= :c"));
    lista.addCalculatedField("ANTERIORES", FieldType::Integer);
    lista.onCalcFields = [&](Dataset &ds) {
        // The new value counts from the next open, so the question is closed and opened again for
        // each row.
        pregunta.statement().bind("c", ds.field("CODIGO").asString());
        pregunta.close();
        pregunta.open();
        ds.field("ANTERIORES").setValue(pregunta.field("N").asInt());
    };
    ASSERT_TRUE(lista.open());
    EXPECT_EQ(lista.recordCount(), 600);
    int i = 0;
    // The codes are unique and sorted, so the number of codes up to the current one is the row's
    // position: 1 on the first, 600 on the last.
    for (bool ok = lista.first(); ok && !lista.eof(); ok = lista.next())
        ASSERT_EQ(lista.field("ANTERIORES").asInt(), ++i);
    EXPECT_EQ(i, 600);
}

TEST(DatasetCalculated, EveryRowReadIsWorkedOutAgainWithoutReadingTheSource)
{
    auto c = partidaDatabase(30);
    QueryDataset q(*c, SqlStatement("SELECT CODIGO, CANTIDAD FROM DSX_PARTIDA ORDER BY CANTIDAD"));
    q.addCalculatedField("ESCALADA", FieldType::Float);
    // Captured by reference, so changing it later alters what the event computes without any row
    // being touched.
    double factor = 2;
    q.onCalcFields = [&](Dataset &d) { d.field("ESCALADA").setValue(factor * d.field("CANTIDAD").asDouble()); };
    ASSERT_TRUE(q.open());
    // All 30 rows have to be in memory before the table is emptied below, as nothing could be
    // fetched afterwards.
    q.fetchAll();
    // The filter reads a calculated field. With factor 2 the quantities 11 to 30 pass, which is 20
    // rows.
    ASSERT_TRUE(q.setFilter([](const Dataset &d) { return d.field("ESCALADA").asDouble() > 20; }));
    const int antes = q.rowCount();
    // The rows the source no longer has stay: nothing is read again.
    c->execute(SqlStatement("DELETE FROM DSX_PARTIDA"));
    ASSERT_TRUE(q.moveTo(1));
    const QString codigo = q.field("CODIGO").asString();
    factor = 3;
    // Works on the rows already held, including those the filter was hiding. With factor 3 the
    // quantities from 7 up pass, so 20 rows become 24.
    q.recalculateRows();
    EXPECT_GT(q.rowCount(), antes) << "the filter reads the new values";
    EXPECT_EQ(q.field("CODIGO").asString(), codigo) << "the cursor keeps its row";
    int filas = 0;
    for (bool ok = q.first(); ok && !q.eof(); ok = q.next(), ++filas) {
        EXPECT_DOUBLE_EQ(q.field("ESCALADA").asDouble(), 3 * q.field("CANTIDAD").asDouble());
        EXPECT_GT(q.field("ESCALADA").asDouble(), 20);
    }
    // The walk meets as many rows as are counted, so those newly let in can be reached and not
    // just counted.
    EXPECT_EQ(filas, q.rowCount());
}
