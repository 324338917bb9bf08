// A certify run: the operations a selection gives under each way, the questions about
// operations present already, and what is written for them under both systems.
#include "lineasfixture.h"

#include "certification/certificar/certificarlineas.h"
#include "falloprovocado.h"

#include <QSqlQuery>

namespace kuvo::test {
namespace {

using namespace certification;
using db::SqlStatement;

// Runs CertificadorLineas on a small budget and reads CERTLINEES and CERTMEDI back. SetUp leaves
// certification 2 open, with certification 1 before it for earlier quantities. A test takes its
// selection from pendiente(), passes it to certificarFilas(), which works out the factors,
// prepares the operations and writes them, and checks the tables with certificado() and contar().
// Whatever a test needs certified beforehand must be in place before pendiente() is called,
// because the figures are copied at that moment.
class CertificarLineas : public LineasCertTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already work through dm and its
        // tables.
        LineasCertTest::SetUp();
        // Line 1: 4 × 2.5 and a text row; line 2: one row of 4.
        medicion(1, 1, "Zanja", true, 4, 2.5, 0, 0);
        medicion(1, 2, "Nota", false, 0, 0, 0, 0);
        medicion(2, 1, "Pilares", true, 4, 0, 0, 0);
        dm->Ejecutar_SQL(SqlStatement("UPDATE REN_MEDI SET TOTAL = 10 WHERE NUMREG = 1 AND IDMEDI = 1"));
        dm->Ejecutar_SQL(SqlStatement("UPDATE REN_MEDI SET TOTAL = 4 WHERE NUMREG = 2"));
        certificacion(1);
        certificacion(2);
        abrir(2);
    }
    // The pending row of that line, as the dialog hands it over.
    FilaPendiente pendiente(int tipus, int a, int b, int c, bool anexo = false)
    {
        // Closed and opened again so that the query sees what the test has just certified. The
        // figures are copied into f, so a second call can move the dataset without changing the
        // first result.
        db::QueryDataset &p = cert->CertPendent();
        p.close();
        p.open();
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value. After a miss the fields below are still read, so this failure explains any that
        // follow.
        EXPECT_TRUE(fila(p, tipus, a, b, c, anexo));
        FilaPendiente f;
        f.tipus = tipus;
        f.CodPartA = a;
        f.CodPartB = b;
        f.CodPartC = c;
        f.NumReg = p.field("NUMREG").asInt();
        f.MedicioPresupost = num(p, "MedicioPresupost");
        f.MedicioPendent = num(p, "MedicioPendent");
        f.CosteOpeUd = num(p, "CosteOpeUd");
        f.TotalPresup = num(p, "TotalPresup");
        f.NumPartida = p.field("NumPartida").asString();
        return f;
    }
    // Returns how many operations were written. The empty default for preguntar serves the tests
    // whose operations are not yet in certification 2; those that certify there first pass an
    // answer.
    int certificarFilas(int nivel, const std::vector<FilaPendiente> &filas, int modo, double valor, int sistema = 1,
                        CertificadorLineas::Preguntar preguntar = {})
    {
        CertificadorLineas c(*cert);
        const auto ops = c.Preparar_Operaciones(nivel, filas, Factores_Modo(modo, valor, 0, filas));
        return c.Grabar_Operaciones(ops, modo, sistema, preguntar);
    }
    double certificado(int id, int numreg, const char *campo = "MEDICION")
    {
        // A column name cannot be bound as a parameter, so it goes in as text while the two
        // numbers are bound.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM CERTLINEES WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c "
                                          "AND IDOPERACIO = :o").arg(QLatin1String(campo)));
        return dm->Real_SQL(s.bind("c", id).bind("o", numreg));
    }
    int contar(const char *sql) { return static_cast<int>(dm->Real_SQL(SqlStatement(sql))); }
};

TEST_F(CertificarLineas, AChapterByPercentageScalesEveryOperationAndItsMeasurementRows)
{
    EXPECT_EQ(certificarFilas(2, {pendiente(2, 1, 0, 0)}, PorPorcentaje, 50), 1); // line 4 has no budget quantity
    // Half of the budget quantity of 10.
    EXPECT_DOUBLE_EQ(certificado(2, 1), 5);
    EXPECT_DOUBLE_EQ(certificado(2, 1, "PREUUD"), 100);
    EXPECT_DOUBLE_EQ(certificado(2, 1, "MEDICIONANT"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTLINEES"), 1);
    // Ordered by IdMedi, so the measured row is read first and the text row second.
    QSqlQuery q = db().exec(SqlStatement("SELECT IdMedi, PIGUAL, LARGO, TOTAL, PORCENTAJE, DESCRIP, ESMEDICIO, FANTASMA "
                                         "FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1 ORDER BY IdMedi"));
    ASSERT_TRUE(q.next());
    // The factor goes into PIGUAL alone: 4 becomes 2, LARGO stays at 2.5, and 2 × 2.5 gives the
    // TOTAL of 5.
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 50);
    EXPECT_FALSE(db::values::toBool(q.value(7)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(5).toString().trimmed(), QStringLiteral("Nota"));
    EXPECT_FALSE(db::values::toBool(q.value(6)));
    EXPECT_FALSE(q.next());
}

TEST_F(CertificarLineas, AnAmountCertifiesTheSameShareOfEachSelectedBudget)
{
    // The two budgets are 1000 and 400, so 700 of 1400 is one half, and the quantities 10 and 4
    // become 5 and 2.
    certificarFilas(5, {pendiente(5, 1, 1, 1), pendiente(5, 2, 1, 1)}, PorImporte, 700);
    EXPECT_DOUBLE_EQ(certificado(2, 1), 5);
    EXPECT_DOUBLE_EQ(certificado(2, 2), 2);
}

TEST_F(CertificarLineas, AZeroBudgetSumByAmountWritesNothing)
{
    // With a budget of zero there is no share to derive from the 700, so the run must end with no
    // operation written.
    EXPECT_EQ(certificarFilas(5, {pendiente(5, 1, 1, 2, true)}, PorImporte, 700), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTLINEES"), 0);
}

TEST_F(CertificarLineas, TheWholePendingQuantityOfAnOperationPresentAlreadyFollowsTheAnswer)
{
    const struct {
        AccionExistente accion;
        double queda;
    } casos[] = {{Incrementar, 6}, {Reemplazar, 4}, {Dejar, 2}};
    for (const auto &caso : casos) {
        dm->Ejecutar_SQL(SqlStatement("DELETE FROM CERTLINEES"));
        // 4 before and 2 in the open certification leave 10 - 4 - 2 = 4 pending. Adding gives 2 +
        // 4 = 6, replacing gives 4 and leaving keeps 2.
        certificar(1, 1, 4);
        certificar(2, 1, 2);
        double nueva = 0, actual = 0;
        certificarFilas(5, {pendiente(5, 1, 1, 1)}, Pendiente100, 0, 1,
                        [&](const TCertOperacio &op, double a, bool &) {
                            nueva = op.Medicion;
                            actual = a;
                            return caso.accion;
                        });
        EXPECT_DOUBLE_EQ(nueva, 4);
        EXPECT_DOUBLE_EQ(actual, 2);
        EXPECT_DOUBLE_EQ(certificado(2, 1), caso.queda) << caso.accion;
    }
    // Adding brought the whole project to exactly the budget quantity.
}

TEST_F(CertificarLineas, AnAnswerForAllIsAskedOnce)
{
    certificar(2, 1, 1);
    certificar(2, 2, 1);
    int preguntas = 0;
    certificarFilas(5, {pendiente(5, 1, 1, 1), pendiente(5, 2, 1, 1)}, PorMedicion, 3, 1,
                    [&](const TCertOperacio &, double, bool &todas) {
                        ++preguntas;
                        // Setting todas makes this answer stand for the second operation too, so
                        // both go from 1 to 1 + 3 = 4 after a single question.
                        todas = true;
                        return Incrementar;
                    });
    EXPECT_EQ(preguntas, 1);
    EXPECT_DOUBLE_EQ(certificado(2, 1), 4);
    EXPECT_DOUBLE_EQ(certificado(2, 2), 4);
}

TEST_F(CertificarLineas, UnderUnitPricesAQuantityIsOneHiddenRow)
{
    certificarFilas(5, {pendiente(5, 1, 1, 1)}, PorMedicion, 3, 2);
    // No filter is needed: nothing else in this test writes to CERTMEDI, and the last check proves
    // that a single row came out.
    QSqlQuery q = db().exec(SqlStatement("SELECT IdMedi, PIGUAL, TOTAL, DESCRIP, FANTASMA, ESMEDICIO FROM CERTMEDI"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 3);
    EXPECT_EQ(q.value(3).toString().trimmed(), QStringLiteral("m"));
    EXPECT_TRUE(db::values::toBool(q.value(4)));
    EXPECT_TRUE(db::values::toBool(q.value(5)));
    EXPECT_FALSE(q.next());
}

TEST_F(CertificarLineas, ThePreviousQuantityCountsOnlyEarlierCertificationsAndOverCertifyingGoesNegative)
{
    certificacion(3);
    certificar(1, 1, 7);
    certificar(3, 1, 5);
    certificarFilas(5, {pendiente(5, 1, 1, 1)}, Pendiente100, 0);
    // The 5 of certification 3 lowers the pending quantity but is not part of the previous one,
    // which stops at certification 1.
    EXPECT_DOUBLE_EQ(certificado(2, 1, "MEDICIONANT"), 7);
    EXPECT_DOUBLE_EQ(certificado(2, 1), -2); // 10 - 7 - 5
}

TEST_F(CertificarLineas, AFailureHalfwayLeavesTheCertificationAsItWas)
{
    certificar(2, 2, 1);
    dm->Ejecutar_SQL(SqlStatement("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, TOTAL) "
                                  "VALUES (1, 2, 2, 1, 1, 1)"));
    // Set up after the INSERT above, which it would otherwise reject as well. From here a new
    // measurement row for operation 2 fails, while operation 1 can be written.
    FalloProvocado fallo(db(), QStringLiteral("CERTMEDI"), QStringLiteral("INSERT"), QStringLiteral("NEW.NUMREG = 2"));
    EXPECT_THROW(certificarFilas(5, {pendiente(5, 1, 1, 1), pendiente(5, 2, 1, 1)}, PorPorcentaje, 50, 1,
                                 [](const TCertOperacio &, double, bool &) { return Reemplazar; }),
                 db::DbError);
    // One line and one measurement row, as before the run: nothing of operation 1 stays, and
    // operation 2 keeps its quantity of 1 despite the answer to replace it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTLINEES"), 1);
    EXPECT_DOUBLE_EQ(certificado(2, 2), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CERTMEDI"), 1);
}

} // namespace
} // namespace kuvo::test
