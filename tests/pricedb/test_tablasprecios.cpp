// The price-database tables as their readers walk them: in the order of their keys, by the
// prefix of a key, with one row per key.
#include "basespreciosfixture.h"

#include "platform/db/tabledataset.h"

using namespace kuvo;
using kuvo::test::BasesPreciosTest;

namespace {

// Gives one text per row, the chosen fields joined by points, in the order the dataset walks them.
// A range set beforehand limits the rows, and the cursor is left at the end.
QStringList filas(db::TableDataset &t, const QStringList &campos)
{
    QStringList out;
    for (t.first(); !t.eof(); t.next()) {
        QStringList valores;
        for (const QString &c : campos)
            valores << t.field(c).asString();
        out << valores.join(u'.');
    }
    return out;
}

} // namespace

// The rows go in out of order, so a walk in insertion order would fail.
TEST_F(BasesPreciosTest, TheTreeOfCharacteristicsComesInTheOrderOfItsCodes)
{
    const QString columnas = QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, DESCRI");
    insertar(QStringLiteral("BD_UCARA"), columnas, {"AB", "AA", "AA", "AA", "Tabique"});
    insertar(QStringLiteral("BD_UCARA"), columnas, {"AA", "AB", "AA", "AA", "Solera"});
    insertar(QStringLiteral("BD_UCARA"), columnas, {"AA", "AA", "AB", "AB", "Zapata corrida"});
    insertar(QStringLiteral("BD_UCARA"), columnas, {"AA", "AA", "AB", "AA", "Zapata aislada"});
    db::TableDataset caracteristicas(db(), QStringLiteral("BD_UCARA"));
    caracteristicas.open();
    EXPECT_EQ(filas(caracteristicas, {"CODBAS", "CODCAP", "CODOBR", "CODCAR"}),
              QStringList({"AA.AA.AB.AA", "AA.AA.AB.AB", "AA.AB.AA.AA", "AB.AA.AA.AA"}));
    // A work's characteristics are the range of its three codes.
    ASSERT_TRUE(caracteristicas.setRange({"AA", "AA", "AB"}));
    // Both rows share the three codes of the range and differ only in CODCAR, so AA comes before
    // AB although it was inserted last.
    EXPECT_EQ(filas(caracteristicas, {"DESCRI"}), QStringList({"Zapata aislada", "Zapata corrida"}));
}

TEST_F(BasesPreciosTest, LabourTimesAreFoundByOperationAndOption)
{
    const QString columnas = QStringLiteral("CODOPE, OPC, HOR_OP");
    // HOR_OP is the option followed by 1, which lets the lookup below prove that it landed on its
    // own row: option C holds "C1".
    for (const char *opc : {"D", "A", "C"})
        insertar(QStringLiteral("BD_RMOBRA"), columnas, {"A001", opc, QString::fromLatin1(opc) + u'1'});
    // A second operation with an option D too: if the range let it through, D would be listed
    // twice.
    insertar(QStringLiteral("BD_RMOBRA"), columnas, {"A002", "D", "X"});
    db::TableDataset tiempos(db(), QStringLiteral("BD_RMOBRA"));
    tiempos.open();
    ASSERT_TRUE(tiempos.locate(QStringLiteral("CODOPE;OPC"), {"A001", "C"}));
    EXPECT_EQ(tiempos.field("HOR_OP").asString(), QStringLiteral("C1"));
    ASSERT_TRUE(tiempos.setRange({"A001"}));
    // Giving only the first key column selects all the options of A001, still sorted by the second
    // column.
    EXPECT_EQ(filas(tiempos, {"OPC"}), QStringList({"A", "C", "D"}));
}

TEST_F(BasesPreciosTest, PriceBasesComeByNumber)
{
    const QString columnas = QStringLiteral("ID, DESCRIPCION");
    insertar(QStringLiteral("BD_FIEBDCBD"), columnas, {3, "Importada"});
    insertar(QStringLiteral("BD_FIEBDCBD"), columnas, {1, "Base de datos de usuario"});
    insertar(QStringLiteral("BD_FIEBDCBD"), columnas, {2, "Centro"});
    db::TableDataset bases(db(), QStringLiteral("BD_FIEBDCBD"));
    bases.open();
    EXPECT_EQ(filas(bases, {"ID"}), QStringList({"1", "2", "3"}));
    // The highest number stored is 3, so the next one is 4, whatever the order of insertion.
    EXPECT_EQ(dm->Siguiente_Valor(QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID")), 4);
}
