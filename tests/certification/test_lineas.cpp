// The certification line queries: the lines view in its three modes, the pending lines, the
// history of a line and the print rows.
#include "lineasfixture.h"

namespace kuvo::test {
namespace {

using LineasCertificacion = LineasCertTest;

// The normal view brings one certified line with the headers above it, so a single line gives
// three rows: type 2 for the chapter, type 3 for the work unit and type 5 for the line.
TEST_F(LineasCertificacion, TheNormalViewShowsTheCertifiedLinesUnderTheirHeaders)
{
    certificacion(1);
    certificar(1, 1, 4);
    abrir(1);
    db::QueryDataset &v = cert->CertAcumulat();
    ASSERT_TRUE(v.isActive());
    ASSERT_EQ(v.rowCount(), 3);
    v.first();
    EXPECT_EQ(v.field("tipus").asInt(), 2);
    v.next();
    EXPECT_EQ(v.field("tipus").asInt(), 3);
    v.next();
    EXPECT_EQ(v.field("tipus").asInt(), 5);
    EXPECT_EQ(v.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_EQ(v.field("SHORTDESCRI").asString(), QStringLiteral("Excavación"));
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAct"), 4);
    // All the figures follow from a budget of 10 units at 100: 4 certified make 400 of 1,000, or
    // 40 %, and the 6 left are worth 600.
    EXPECT_DOUBLE_EQ(num(v, "CosteOpeUd"), 100);
    EXPECT_DOUBLE_EQ(num(v, "Preuud"), 1); // no price of its own: the budget's unit price
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 400);
    EXPECT_DOUBLE_EQ(num(v, "TotalPresup"), 1000);
    EXPECT_DOUBLE_EQ(num(v, "MedicioPendent"), 6);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertPendent"), 600);
    EXPECT_DOUBLE_EQ(num(v, "TpcCertAct"), 40);
    EXPECT_DOUBLE_EQ(num(v, "clcTotalCertAct"), 400);
    ASSERT_TRUE(fila(v, 2, 1, 0, 0));
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 400);
    EXPECT_DOUBLE_EQ(num(v, "T_Coste_Reg"), 1000);
    EXPECT_TRUE(nulo(v, "clcTotalCertAct")); // a header never counts in a footer
    // The headers repeat the amounts of their lines, so their clc column is null and the footer
    // adds 400 once.
    EXPECT_DOUBLE_EQ(suma(v, "clcTotalCertAct"), 400);
}

// An annex line gets its own chapter and work unit headers, so the two certified lines give six
// rows although both belong to chapter 1.
TEST_F(LineasCertificacion, AnnexLinesSplitTheirChapterAndALineWithoutQuantityCertifiesNothing)
{
    certificacion(1);
    certificar(1, 1, 4);
    certificar(1, 4, 2);
    abrir(1);
    db::QueryDataset &v = cert->CertAcumulat();
    EXPECT_EQ(v.rowCount(), 6);
    ASSERT_TRUE(fila(v, 2, 1, 0, 0, false));
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 400);
    ASSERT_TRUE(fila(v, 2, 1, 0, 0, true));
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 0);
    ASSERT_TRUE(fila(v, 5, 1, 1, 2, true));
    EXPECT_DOUBLE_EQ(num(v, "CosteOpeUd"), 0);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 0);
    EXPECT_DOUBLE_EQ(num(v, "TotalPresup"), 0);
    // The line has no budget amount to divide by, so its percentage is null and not zero, even
    // with a quantity of 2 certified.
    EXPECT_TRUE(nulo(v, "TpcCertAct"));
}

// In this mode uncertified lines appear too, and the quantity certified before is added up from
// the earlier certifications.
TEST_F(LineasCertificacion, TheAllLinesViewShowsEveryLineWithWhatWasCertifiedBefore)
{
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 3, 0, 99); // the stored previous quantity is not what counts
    certificar(2, 2, 1);
    cert->Mostrar_Todas_Partidas(true);
    abrir(2);
    db::QueryDataset &v = cert->CertAcumulat();
    // Four lines, each under a chapter and a work unit header of its own, make twelve rows.
    EXPECT_EQ(v.rowCount(), 12); // chapter 1 and its work unit split by the annex line
    ASSERT_TRUE(fila(v, 5, 1, 1, 1));
    // Certification 2 adds 3 to the 4 certified before, which leaves 3 of the 10 budgeted, worth
    // 300.
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAct"), 3);
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAnt"), 4);
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAcum"), 7);
    EXPECT_DOUBLE_EQ(num(v, "MedicioPendent"), 3);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAnt"), 400);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertPendent"), 300);
    ASSERT_TRUE(fila(v, 5, 3, 1, 1, true));
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAct"), 0);
    // A line with nothing certified before gives null, not zero, while its whole budget of 20
    // stays pending.
    EXPECT_TRUE(nulo(v, "MedicioCertAnt"));
    EXPECT_TRUE(nulo(v, "TotalCertAnt"));
    EXPECT_DOUBLE_EQ(num(v, "MedicioPendent"), 20);
    ASSERT_TRUE(fila(v, 2, 1, 0, 0, false));
    EXPECT_DOUBLE_EQ(num(v, "TotalPresup"), 1000);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 300);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAnt"), 400); // per chapter, whatever the annex flag
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAcum"), 700);
    EXPECT_DOUBLE_EQ(num(v, "TotalCertPendent"), 300);
    EXPECT_DOUBLE_EQ(num(v, "TpcCertAnt"), 40);
    ASSERT_TRUE(fila(v, 2, 3, 0, 0, true));
    EXPECT_TRUE(nulo(v, "TotalCertAnt"));
    EXPECT_TRUE(nulo(v, "TotalCertAcum"));
    EXPECT_DOUBLE_EQ(num(v, "TotalCertPendent"), 300);
    // The budget of the lines that have a quantity: 1,000, 400 and 300.
    EXPECT_DOUBLE_EQ(suma(v, "clcTotalPresup"), 1700);
    // The first certification: nothing before, the accumulated quantity is the current one.
    ASSERT_TRUE(cert->CertMaster().locate("IDCERTIFICACIO", {1}));
    // Moving the master to another certification brings its lines along, with no call to reopen
    // them.
    ASSERT_TRUE(fila(v, 5, 1, 1, 1));
    EXPECT_TRUE(nulo(v, "MedicioCertAnt"));
    EXPECT_TRUE(nulo(v, "TotalCertAnt"));
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAcum"), 4);
}

// The modes rewrite the text of the statements, so switching one off has to restore it exactly.
// Leftovers would pile up with each switch, which is why the round is made twice.
TEST_F(LineasCertificacion, SwitchingTheModesAnyNumberOfTimesGivesBackTheBaseText)
{
    // Taken before any switch, these are the texts that each return to the normal view is compared
    // with.
    const QString lineas = cert->CertAcumulat().statement().effectiveText();
    const QString informe = cert->RenProyBaseRptQu().statement().effectiveText();
    EXPECT_FALSE(lineas.contains(QLatin1String("CertlineesAnt")));
    cert->Mostrar_Todas_Partidas(true);
    const QString todas = cert->CertAcumulat().statement().effectiveText();
    EXPECT_TRUE(todas.contains(QLatin1String("CertlineesAnt")));
    // The stored column for the previous quantity must not appear in this mode, since the figure
    // is added up from the earlier certifications.
    EXPECT_FALSE(todas.contains(QLatin1String("MEDICIONANT")));
    for (int i = 0; i < 2; ++i) {
        cert->Mostrar_Todas_Partidas(false);
        cert->Mostrar_A_Origen(true);
        cert->Mostrar_A_Origen(false);
        cert->Mostrar_Todas_Partidas(true);
        EXPECT_EQ(cert->CertAcumulat().statement().effectiveText(), todas);
        cert->Mostrar_Todas_Partidas(false);
        EXPECT_EQ(cert->CertAcumulat().statement().effectiveText(), lineas);
        EXPECT_EQ(cert->RenProyBaseRptQu().statement().effectiveText(), informe);
    }
}

// The previous quantities depend on the parameters of each query and not on anything shared
// between connections, so two workstations can show different certifications at once.
TEST_F(LineasCertificacion, TwoConnectionsOnDifferentCertificationsEachSeeTheirOwnPreviousQuantities)
{
    for (int id : {1, 2, 3})
        certificacion(id);
    certificar(1, 1, 4);
    certificar(2, 1, 3);
    certificar(3, 1, 2);
    cert->Mostrar_Todas_Partidas(true);
    abrir(3);
    // Another workstation shows the second certification with the same statement.
    auto otro = connect(settings);
    db::QueryDataset ajena(*otro, cert->CertAcumulat().statement());
    // The certification is passed twice, once for the current quantities and once as the limit
    // below which the earlier ones are added.
    ajena.setParam("idProyect", 1).setParam("idCertificacio", 2).setParam("idProyectAnt", 1).setParam("idCertificacioAnt", 2);
    ASSERT_TRUE(ajena.open());
    ASSERT_TRUE(fila(ajena, 5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(num(ajena, "MedicioCertAnt"), 4);
    db::QueryDataset &v = cert->CertAcumulat();
    // Read again after the other connection has used its own parameters. This one must still add 4
    // and 3, from certifications 1 and 2.
    v.close();
    ASSERT_TRUE(v.open());
    ASSERT_TRUE(fila(v, 5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAnt"), 7);
}

TEST_F(LineasCertificacion, AOrigenSumsEveryCertificationUpToTheCurrentOne)
{
    certificacion(1);
    certificacion(2);
    certificacion(3);
    certificar(1, 1, 4, 100);
    certificar(2, 1, 3, 90, 4);
    certificar(2, 2, 1, 100);
    certificar(3, 3, 5, 15);
    abrir(2);
    cert->Mostrar_A_Origen(true);
    cert->Abrir_Lineas();
    db::QueryDataset &v = cert->CertAcumulat();
    EXPECT_EQ(v.rowCount(), 6);
    ASSERT_TRUE(fila(v, 5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAct"), 7);
    EXPECT_DOUBLE_EQ(num(v, "MedicioCertAnt"), 4);
    // The plain mean of the prices 100 and 90, not weighted by quantity: weighting 4 and 3 units
    // would give about 95.71.
    EXPECT_DOUBLE_EQ(num(v, "Preuud"), 95);
    ASSERT_TRUE(fila(v, 2, 1, 0, 0));
    // Seven units at the budget's unit cost of 100, without regard to the lower price in
    // certification 2.
    EXPECT_DOUBLE_EQ(num(v, "TotalCertAct"), 700);
    db::QueryDataset &t = cert->QryTotalsAOrigen();
    ASSERT_TRUE(t.isActive());
    ASSERT_EQ(t.rowCount(), 2);
    t.first();
    EXPECT_DOUBLE_EQ(num(t, "TotCertif"), 400);
    t.next();
    // These totals do use the price of each certification: 3 at 90 plus 1 at 100 is 370.
    EXPECT_DOUBLE_EQ(num(t, "TotCertif"), 370);
    cert->Mostrar_A_Origen(false);
    EXPECT_FALSE(t.isActive());
}

// A first certification shows the same chapter total in Actual and A Origen, the sum of the
// rounded amounts of the lines under it and its own value; later ones add their lines likewise.
TEST_F(LineasCertificacion, ChapterTotalsAddTheRoundedAmountsOfTheirLinesInEveryView)
{
    // Two lines whose amounts need rounding, so that adding first and rounding later would give a
    // different chapter total.
    lineasDelCentimo();
    for (int id : {1, 2}) {
        certificacion(id);
        certificar(id, 1, 1);
        certificar(id, 5, 1);
    }
    struct Caso {
        int id;
        bool origen;
        double total;
    };
    // In A Origen a line adds its quantities first: 200.51 + 824.49.
    const Caso casos[] = {{1, false, 512.49}, {1, true, 512.49}, {2, false, 512.49}, {2, true, 1025.00}};
    // For certification 2 the order of the steps shows: adding the two rounded totals would give
    // 1,024.98, whereas A Origen gives 1,025.00.
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "certification " << c.id << " A Origen " << c.origen);
        ASSERT_NO_FATAL_FAILURE(abrir(c.id));
        cert->Mostrar_A_Origen(c.origen);
        cert->Abrir_Lineas();
        db::QueryDataset &v = cert->CertAcumulat();
        ASSERT_TRUE(fila(v, 2, 1, 0, 0));
        EXPECT_NEAR(num(v, "TotalCertAct"), c.total, 1e-9);
        ASSERT_TRUE(fila(v, 3, 1, 1, 0));
        EXPECT_NEAR(num(v, "TotalCertAct"), c.total, 1e-9);
        EXPECT_NEAR(suma(v, "clcTotalCertAct"), c.total, 1e-9);
        // The value stored in the master belongs to a single certification, so it is not compared
        // with a sum taken from the origin.
        if (!c.origen) {
            EXPECT_NEAR(num(cert->CertMaster(), "TotalValor"), 512.49, 1e-9);
        }
    }
    cert->Mostrar_A_Origen(false);
}

// Lines and headers carry the same amounts at different levels. The clc columns are filled at the
// chosen level alone, so a footer does not count the same money twice.
TEST_F(LineasCertificacion, PendingLinesFeedTheFooterOfTheirLevelOnly)
{
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 3);
    certificar(1, 2, 3.9993); // 0.07 left to certify: counts as nothing pending
    certificar(2, 3, 20);
    abrir(2);
    db::QueryDataset &p = cert->CertPendent();
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(fila(p, 5, 1, 1, 1));
    EXPECT_EQ(p.field("NUMREG").asInt(), 1);
    EXPECT_DOUBLE_EQ(num(p, "MedicioCert"), 7);
    EXPECT_DOUBLE_EQ(num(p, "TotalCert"), 700);
    EXPECT_DOUBLE_EQ(num(p, "MedicioPendent"), 3);
    EXPECT_DOUBLE_EQ(num(p, "TotalCertPendent"), 300);
    EXPECT_DOUBLE_EQ(num(p, "TpcCert"), 70);
    EXPECT_DOUBLE_EQ(num(p, "TpcPendent"), 30);
    ASSERT_TRUE(fila(p, 5, 2, 1, 1));
    // 4 minus 3.9993 leaves 0.0007 units, worth 0.07. The quantity is still shown, but the amount
    // is null.
    EXPECT_NEAR(num(p, "MedicioPendent"), 0.0007, 1e-9);
    EXPECT_TRUE(nulo(p, "TotalCertPendent"));
    ASSERT_TRUE(fila(p, 5, 3, 1, 1, true));
    EXPECT_TRUE(nulo(p, "MedicioPendent"));
    EXPECT_TRUE(nulo(p, "TotalCertPendent"));
    ASSERT_TRUE(fila(p, 2, 1, 0, 0));
    EXPECT_EQ(p.field("NUMREG").asInt(), -1);
    EXPECT_DOUBLE_EQ(num(p, "TotalPresup"), 1000);
    EXPECT_DOUBLE_EQ(num(p, "TotalCert"), 700);
    EXPECT_DOUBLE_EQ(num(p, "TotalCertPendent"), 300);
    EXPECT_TRUE(nulo(p, "clcTotalPresup"));
    // A line without budget quantity has no amount of its own; its header counts its total.
    EXPECT_DOUBLE_EQ(suma(p, "clcTotalPresup"), 1700);
    EXPECT_DOUBLE_EQ(suma(p, "clcTotalCert"), 700 + 399.93 + 300);
    // Adding by headers gives 1,750, that is 50 more than by lines, because a header includes the
    // total of the line that has no budget quantity.
    for (int nivel : {2, 3}) {
        cert->Establecer_Nivel_Pendent(nivel);
        p.refresh();
        EXPECT_DOUBLE_EQ(suma(p, "clcTotalPresup"), 1750) << nivel;
        for (p.first(); !p.eof(); p.next())
            EXPECT_EQ(nulo(p, "clcTotalPresup"), p.field("tipus").asInt() != nivel);
    }
}

// The range applies to the second part of the code: 0 to 9999 takes in all of chapter 1, and 2 to
// 2 finds nothing because its two operations are under work unit 1.
TEST_F(LineasCertificacion, TheOperationsOfAChapterRangeCarryTheirUnitCost)
{
    certificacion(1);
    certificar(1, 1, 4);
    db::QueryDataset &o = cert->OperacionsPendent();
    o.setParam("idProyect", 1).setParam("CodPartA", 1).setParam("CodPartBDesde", 0).setParam("CodPartBHasta", 9999);
    ASSERT_TRUE(o.open());
    ASSERT_EQ(o.rowCount(), 2);
    o.first();
    EXPECT_EQ(o.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_DOUBLE_EQ(num(o, "CosteOpeUd"), 100);
    EXPECT_DOUBLE_EQ(num(o, "MedicioCert"), 4);
    o.next();
    EXPECT_DOUBLE_EQ(num(o, "CosteOpeUd"), 0);
    EXPECT_TRUE(nulo(o, "MedicioCert"));
    o.close();
    o.setParam("CodPartBDesde", 2).setParam("CodPartBHasta", 2);
    ASSERT_TRUE(o.open());
    EXPECT_TRUE(o.isEmpty());
}

// The history goes by line and not by the open certification, so it needs the line and project as
// parameters and no call to abrir.
TEST_F(LineasCertificacion, TheHistoryListsEveryCertificationOfALineWithItsVisibleMeasurementRows)
{
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 3);
    // Three measurement rows, one of them marked as hidden: the second of certification 1, which
    // must not reach the detail.
    for (auto [c, id, fantasma] : {std::tuple{1, 1, false}, std::tuple{1, 2, true}, std::tuple{2, 1, false}}) {
        db::SqlStatement s("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, TOTAL, ESMEDICIO, "
                           "FANTASMA) VALUES (1, 1, :c, :i, 1, 1, TRUE, :f)");
        dm->Ejecutar_SQL(s.bind("c", c).bind("i", id).bind("f", fantasma));
    }
    db::QueryDataset &h = cert->HistorialQu();
    h.setParam("NUMREG", 1).setParam("IDPROYECT", 1);
    ASSERT_TRUE(h.open());
    ASSERT_EQ(h.rowCount(), 2);
    h.first();
    EXPECT_EQ(h.field("NUMCERTIFICACIO").asString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(h.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_DOUBLE_EQ(num(h, "TotalMedicioCert"), 400);
    h.next();
    EXPECT_DOUBLE_EQ(num(h, "MedicioCert"), 3);
    ASSERT_TRUE(cert->qrHistoDetalle().isActive());
    // The detail covers the whole line and not just the certification under the cursor: one
    // visible row from each certification.
    EXPECT_EQ(cert->qrHistoDetalle().rowCount(), 2);
    h.close();
    // The detail opens and closes with the history, without calls of its own.
    EXPECT_FALSE(cert->qrHistoDetalle().isActive());
}

// Both modes are set before opening, since they decide which lines the print query brings and
// whether the measurement rows come with it.
TEST_F(LineasCertificacion, PrintRowsBringTheirCodesLongTextAndMeasurementRows)
{
    certificacion(1);
    certificacion(2);
    certificar(1, 1, 4);
    certificar(2, 1, 3);
    // The figures are 2 by 1.5 by 1, which makes 3: the width of 0 stands for a dimension not
    // given and does not turn the product into zero.
    db::SqlStatement s("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, LARGO, ANCHO, ALTO, TOTAL, "
                       "ESMEDICIO, FANTASMA) VALUES (1, 1, 2, 1, 2, 1.5, 0, 1, 3, TRUE, FALSE)");
    dm->Ejecutar_SQL(s);
    cert->Mostrar_Todas_Partidas(true);
    cert->Mostrar_Mediciones(true);
    abrir(2);
    db::QueryDataset &r = cert->RenProyBaseRptQu();
    ASSERT_TRUE(r.open());
    // One row for each of the four lines and none for headers. The chapter code travels in each
    // row as GrupNumPartida instead.
    EXPECT_EQ(r.rowCount(), 4);
    ASSERT_TRUE(fila(r, 5, 1, 1, 1));
    EXPECT_EQ(r.field("OpMemo").asString(), QStringLiteral("Excavación"));
    EXPECT_EQ(r.field("GrupNumPartida").asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(num(r, "MedicioCertAnt"), 4);
    EXPECT_DOUBLE_EQ(num(r, "MedicioCertAcum"), 7);
    db::QueryDataset &m = cert->RenProyMediRptQu();
    ASSERT_TRUE(m.isActive());
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_DOUBLE_EQ(num(m, "TotalClc"), 3);
    r.close();
    EXPECT_FALSE(m.isActive());
}

// With no header rows, each of the four lines appears once, certified or not, and the budget
// column can be added up directly.
TEST_F(LineasCertificacion, TheComparativeStatementHasOneRowPerLine)
{
    certificacion(1);
    certificar(1, 1, 4);
    abrir(1);
    db::QueryDataset &r = cert->RenProyPendentRptQu();
    ASSERT_TRUE(r.open());
    EXPECT_EQ(r.rowCount(), 4);
    ASSERT_TRUE(fila(r, 5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(num(r, "TotalCert"), 400);
    EXPECT_DOUBLE_EQ(num(r, "clcTotalPresup"), 1000);
    // The annex line without a budget quantity contributes nothing, so the sum is 1,700 and not
    // the 1,750 of the headers.
    EXPECT_DOUBLE_EQ(suma(r, "clcTotalPresup"), 1700);
}

} // namespace
} // namespace kuvo::test
