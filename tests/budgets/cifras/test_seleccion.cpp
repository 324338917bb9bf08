/*
 * Checks that a selection of budget rows becomes an SQL fragment keeping exactly those lines, and
 * that its complement keeps exactly the others. The first tests work on the selection alone,
 * without a database. The rest append the fragments to queries over the fixture's budget of 1903.5
 * and compare sums, both directly and through cifras. A selection needs a row type, which decides
 * the keys compared, and at least one row; until it has both it narrows nothing. Large selections,
 * quoted codes and lines without a base must obey the same split.
 */
#include "cifrasfixture.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;

namespace {

constexpr double kEps = 1e-6;

class Seleccion : public CifrasTest {
protected:
    // The budget of the lines the fragment keeps.
    double presupuesto(const db::SqlStatement &fragmento)
    {
        // The fragment goes straight after the WHERE, so it has to be empty or start with its own
        // AND. Counting type 5 alone leaves out the rows of the upper levels, and COALESCE turns
        // the sum of no rows into 0.
        db::SqlStatement s("SELECT COALESCE(SUM(T_PRESUPTO), 0) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
        return dm->Real_SQL(s.append(fragmento));
    }
    // A line of its own (budget 1000 + n) under a base code.
    void lineaDeBase(int numreg, const QVariant &codbas)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CodPartA, CodPartB, CodPartC, "
                           "T_PRESUPTO) VALUES (1, :n, 5, :b, 9, 1, :n, :p)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("b", codbas).bind("p", 1000.0 + numreg));
    }
};

TEST(SeleccionEstructurada, TheKeysComeFromTheLevelOfTheFocusedRow)
{
    using S = SeleccionEstructurada;
    // Each level adds one key to those of the level above, from the base alone at type 1 to all
    // four at type 5. Types 4 and 6 have no keys, so rows of those types cannot narrow a
    // selection.
    const struct {
        int tipus;
        unsigned claves;
    } casos[] = {{1, S::ClaveCodBas},
                 {2, S::ClaveCodBas | S::ClaveCodPartA},
                 {3, S::ClaveCodBas | S::ClaveCodPartA | S::ClaveCodPartB},
                 {5, S::ClaveCodBas | S::ClaveCodPartA | S::ClaveCodPartB | S::ClaveCodPartC},
                 {4, 0},
                 {6, 0}};
    for (const auto &k : casos)
        EXPECT_EQ(S::Claves_De_Tipo(k.tipus), k.claves) << k.tipus;
}

TEST(SeleccionEstructurada, WhileInactiveItIsTheWholeBudgetAndItsComplementNothing)
{
    SeleccionEstructurada s;
    EXPECT_FALSE(s.Activa());
    EXPECT_TRUE(s.Condicion().text().isEmpty());
    // Appended to a WHERE, this keeps no row, which is the exact opposite of the empty condition.
    // The blanks on both sides let it join any text.
    EXPECT_EQ(s.Complemento().text(), QStringLiteral(" AND FALSE "));
    EXPECT_TRUE(s.Contiene(QStringLiteral("EDI"), 1, 2, 3));
    // Rows without keys, or keys without rows, narrow nothing either.
    s.Anadir_Fila(QStringLiteral("EDI"), 1, 0, 0);
    EXPECT_FALSE(s.Activa());
    s.Vaciar();
    // The reverse case: the type now gives keys, but Vaciar() has left no rows to compare.
    s.Fijar_Tipo_Fila(2);
    EXPECT_FALSE(s.Activa());
}

TEST(SeleccionEstructurada, ItComparesOnlyItsKeysAndCountsARowOnce)
{
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(2);
    // The trailing blank does not make a different base, so this row and the next are one. The
    // sevens lie below the chapter level and are not compared either.
    s.Anadir_Fila(QStringLiteral("EDI "), 1, 7, 7);
    s.Anadir_Fila(QStringLiteral("EDI"), 1, 7, 7);
    ASSERT_EQ(s.Filas().size(), 1);
    // True although the row was added with 7 and 7, because type 2 looks no further than CodPartA.
    EXPECT_TRUE(s.Contiene(QStringLiteral("EDI"), 1, 2, 3));
    EXPECT_FALSE(s.Contiene(QStringLiteral("EDI"), 2, 7, 7));
    EXPECT_FALSE(s.Contiene(QStringLiteral("URB"), 1, 7, 7));
    EXPECT_FALSE(s.Contiene(QVariant(), 1, 7, 7));
    // The values are bound, never written into the text.
    const db::SqlStatement c = s.Condicion(QStringLiteral("L"));
    EXPECT_FALSE(c.text().contains(QLatin1String("EDI")));
    // One value for each key of the single row: the base and CodPartA.
    EXPECT_EQ(c.paramNames().size(), 2);
}

TEST_F(Seleccion, TheSelectionAndItsComplementSplitTheBudget)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    struct Caso {
        const char *nombre;
        int tipus;
        QList<SeleccionEstructurada::Fila> filas;
        double dentro;
    };
    // The lines are worth 1245 (EDI 1), 620 (EDI 2) and 38.5 (URB 3), 1903.5 in all. Two chapters
    // give 1245 + 38.5 = 1283.5. Chapter 1 exists under EDI but not under URB, so that case gives
    // 0: the keys of a row must match together, not one by one.
    const Caso casos[] = {
        {"one base", 1, {{QStringLiteral("URB"), 0, 0, 0}}, 38.5},
        {"two chapters", 2, {{QStringLiteral("EDI"), 1, 0, 0}, {QStringLiteral("URB"), 3, 0, 0}}, 1283.5},
        {"a chapter under another base", 2, {{QStringLiteral("URB"), 1, 0, 0}}, 0},
        {"a work unit", 3, {{QStringLiteral("EDI"), 2, 1, 0}}, 620},
        {"two lines", 5, {{QStringLiteral("EDI"), 1, 1, 1}, {QStringLiteral("EDI"), 2, 1, 1}}, 1865},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(k.tipus);
        for (const auto &f : k.filas)
            s.Anadir_Fila(f.CODBAS, f.CodPartA, f.CodPartB, f.CodPartC);
        EXPECT_NEAR(presupuesto(s.Condicion()), k.dentro, kEps);
        EXPECT_NEAR(presupuesto(s.Complemento()), 1903.5 - k.dentro, kEps);
        // The totals from cifras must agree with the raw fragments; passing true asks for the
        // complement.
        EXPECT_NEAR(cifras->Total_Seleccion(s), k.dentro, kEps);
        EXPECT_NEAR(cifras->Total_Seleccion(s, true), 1903.5 - k.dentro, kEps);
    }
}

TEST_F(Seleccion, CodesWithQuotesOrSqlAreComparedAsTheTextTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // A quote, a comment mark, LIKE wildcards with a backslash, a closing parenthesis and a text
    // that looks like a parameter name: each would change the statement or its matches if it were
    // pasted in or compared as a pattern.
    const QStringList codigos{QStringLiteral("O'B"), QStringLiteral("'--"), QStringLiteral("%_\\"), QStringLiteral("')("),
                              QStringLiteral(":id")};
    for (qsizetype i = 0; i < codigos.size(); ++i)
        lineaDeBase(int(20 + i), codigos[i]);
    // Taken after the five lines are added: 1903.5 plus 1020 to 1024 makes 7013.5.
    const double todo = presupuesto({});
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        SCOPED_TRACE(codigos[i].toStdString());
        SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(1);
        s.Anadir_Fila(codigos[i], 0, 0, 0);
        EXPECT_NEAR(presupuesto(s.Condicion()), 1020.0 + i, kEps);
        EXPECT_NEAR(presupuesto(s.Complemento()), todo - 1020.0 - i, kEps);
        // The figures of the selection: its base row and its line.
        cifras->Abrir_Presupuesto_Filtrado(s);
        EXPECT_EQ(filas(), (QStringList{QStringLiteral("1 %1 0.0.0").arg(codigos[i]),
                                        QStringLiteral("5 %1 9.1.%2").arg(codigos[i]).arg(20 + i)}));
    }
}

TEST_F(Seleccion, ALineWithoutBaseIsSelectedByItsOwnAndOtherwiseBelongsToTheRest)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    lineaDeBase(30, QVariant());
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(1);
    s.Anadir_Fila(QStringLiteral("EDI"), 0, 0, 0);
    EXPECT_NEAR(presupuesto(s.Condicion()), 1865, kEps);
    // In SQL, comparing a null base gives null, and negating that is null again, so a plain NOT
    // would drop this line from both sides. It has to turn up here: 38.5 + 1030.
    EXPECT_NEAR(presupuesto(s.Complemento()), 38.5 + 1030, kEps);
    // A null base in the selection stands for the lines without one, which now move from the rest
    // to the selected side.
    s.Anadir_Fila(QVariant(), 0, 0, 0);
    // The check in memory has to agree with the SQL condition about null bases.
    EXPECT_TRUE(s.Contiene(QVariant(), 9, 1, 30));
    EXPECT_NEAR(presupuesto(s.Condicion()), 1865 + 1030, kEps);
    EXPECT_NEAR(presupuesto(s.Complemento()), 38.5, kEps);
}

TEST_F(Seleccion, OneSelectionServesEveryBranchOfAStatementAndTheStatementsOwnValuesStay)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(5);
    s.Anadir_Fila(QStringLiteral("EDI"), 2, 1, 1);
    db::SqlStatement q("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = :id AND Tipus = 5");
    q.bind("id", 1);
    q.append(s.Condicion());
    // This branch repeats :id without binding it and relies on the value bound in q. Appending the
    // selection twice must neither clash with itself nor disturb that value.
    db::SqlStatement resto(" UNION ALL SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = :id AND Tipus = 5");
    q.append(resto).append(s.Condicion());
    db::QueryDataset d(db(), q);
    d.open();
    ASSERT_EQ(d.recordCount(), 2);
    // UNION ALL keeps both equal sums; a plain UNION would merge them into one row.
    for (d.first(); !d.eof(); d.next())
        EXPECT_NEAR(d.field(0).asDouble(), 620, kEps);
}

TEST_F(Seleccion, ALargeSelectionIsJoinedFromATableOfTheConnectionWithTheSameResult)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    lineaDeBase(30, QVariant());
    // With the two real chapters added, the selection holds two rows more than this constant,
    // which takes it past the size written into the statement itself.
    const qsizetype relleno = SeleccionEstructurada::FilasEnSentencia;
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(2);
    s.Anadir_Fila(QStringLiteral("EDI"), 1, 0, 0);
    s.Anadir_Fila(QStringLiteral("URB"), 3, 0, 0);
    // Chapters from 100 up have no lines in the budget, so they add rows to the selection without
    // changing its figures.
    for (qsizetype i = 0; i < relleno; ++i)
        s.Anadir_Fila(QStringLiteral("EDI"), int(100 + i), 0, 0);
    const db::SqlStatement c = s.Condicion(db());
    EXPECT_TRUE(c.text().contains(QLatin1String("EXISTS"))) << c.text().toStdString();
    // The number of bound values no longer grows with the rows, as the keys now sit in the table.
    EXPECT_EQ(c.paramNames().size(), 1);
    EXPECT_NEAR(cifras->Total_Seleccion(s), 1283.5, kEps);
    // The line without a base belongs to the rest.
    EXPECT_NEAR(cifras->Total_Seleccion(s, true), 620 + 1030, kEps);
    abrir(s);
    EXPECT_EQ(filas(), (QStringList{"1 EDI 0.0.0", "1 URB 0.0.0 anexo", "2 EDI 1.0.0", "3 EDI 1.1.0", "5 EDI 1.1.1",
                                    "2 URB 3.0.0 anexo", "3 URB 3.1.0 anexo", "5 URB 3.1.1 anexo"}));
    // Written once however often it is asked for.
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM SELECCION_PARTIDAS")), relleno + 2);

    // By base: a quoted code and the lines without a base.
    lineaDeBase(31, QStringLiteral("O'B"));
    // A second large selection, on the base alone. The filler bases match no line, so what counts
    // is the quoted code (1031) and the null base (1030), which an ordinary equality join would
    // miss.
    SeleccionEstructurada b;
    b.Fijar_Tipo_Fila(1);
    b.Anadir_Fila(QStringLiteral("O'B"), 0, 0, 0);
    b.Anadir_Fila(QVariant(), 0, 0, 0);
    for (qsizetype i = 0; i < relleno; ++i)
        b.Anadir_Fila(QString::number(100 + i), 0, 0, 0);
    EXPECT_NEAR(cifras->Total_Seleccion(b), 1031 + 1030, kEps);
    // Both added lines are inside the selection, so the rest is the fixture's original budget.
    EXPECT_NEAR(cifras->Total_Seleccion(b, true), 1903.5, kEps);
}

} // namespace
