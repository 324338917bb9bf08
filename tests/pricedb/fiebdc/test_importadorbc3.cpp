/*
 * Runs the FIEBDC-3 importer on small files written in the tests and checks the rows, copied files
 * and incidents that result. Base 1 exists beforehand, so the first successful import in a test is
 * base 2 and the next one 3. The tests cover the cost roll-up, the shape of the tree, faulty or
 * unusual records, attached files, cancellation and removal of a base. Expected line numbers count
 * the header's two lines, so a change to the header or to the order of the records moves them.
 */
#include "importacionfixture.h"

#include "platform/db/sqlstatement.h"
#include "pricedb/fiebdc/importadorbc3.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <functional>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

using Gravedad = IncidenciaBc3::Gravedad;

// The example of the roll-up: labour, material, an auxiliary item with two lines and a
// percentage, under one chapter; X's line carries a factor.
const char *const Ejemplo = "~V|KUVO|FIEBDC-3/2020\\01012026|Pruebas||ANSI|\r\n"
                            "~K|\\2\\2\\3\\2\\2\\2\\2\\EUR\\|\r\n"
                            "~C|EJ##||Ejemplo de base|0||0|\r\n"
                            "~C|CAP#||Capítulo uno|0||0|\r\n"
                            "~C|I|m2|Partida|50||0|\r\n"
                            "~C|A|h|Oficial|15||1|\r\n"
                            "~C|B|kg|Cemento|40||3|\r\n"
                            "~C|X|m3|Mortero|0||0|\r\n"
                            "~C|C|h|Peón|15||1|\r\n"
                            "~C|D|kg|Arena|10||3|\r\n"
                            "~C|%P|%|Medios auxiliares|0||0|\r\n"
                            "~D|EJ##|CAP#\\1\\1\\|\r\n"
                            "~D|CAP#|I\\1\\1\\|\r\n"
                            "~D|I|A\\1\\2\\B\\1\\1.05\\X\\2\\0.25\\%P\\1\\0.03\\|\r\n"
                            "~D|X|C\\1\\1.5\\D\\1\\2\\|\r\n"
                            "~T|I|Partida del ejemplo\r\ncon dos líneas|\r\n";

// Follows one complete file through the import: base data, tree, lines, costs and texts, and then
// recalculates from the stored rows. The figures come from the quantities in Ejemplo, so changing
// any of them means working out the totals again.
TEST_F(ImportarBc3, TheWorkedExampleBecomesABaseWhoseItemRollsUpTo96_0475)
{
    const ResultadoImportacionBc3 r = importar(QByteArray(Ejemplo));
    ASSERT_EQ(r.base, 2);
    EXPECT_FALSE(r.cancelada);
    // Only errors fail the test; warnings and information are accepted.
    for (const IncidenciaBc3 &i : r.incidencias)
        EXPECT_NE(i.gravedad, Gravedad::Error) << i.texto.toStdString();

    QSqlQuery b = db().exec(db::SqlStatement("SELECT IDEXTERNO, PROPIEDAD, VERSION, JUEGOCARACTERES, DESCRIPCION, DIVISA "
                                             "FROM BD_FIEBDCBD WHERE ID = 2"));
    ASSERT_TRUE(b.next());
    // The code comes from the root concept EJ## without its marks.
    EXPECT_EQ(b.value(0).toString(), QStringLiteral("EJ"));
    EXPECT_EQ(b.value(1).toString(), QStringLiteral("KUVO"));
    // The two subfields of the version field, separated by a backslash in the file, are stored
    // with a space between them.
    EXPECT_EQ(b.value(2).toString(), QStringLiteral("FIEBDC-3/2020 01012026"));
    EXPECT_EQ(b.value(3).toString(), QStringLiteral("ANSI"));
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("Ejemplo de base"));
    EXPECT_EQ(b.value(5).toString(), QStringLiteral("EUR"));

    // The tree: the chapter under the root, the item under the chapter, the components that no
    // chapter lists under the root.
    const std::tuple<const char *, const char *, int, int> arbol[] = {
        {"EJ", "", 0, 0}, {"CAP", "EJ", 0, 0}, {"I", "CAP", 1, 0}, {"A", "EJ", 1, 10}, {"B", "EJ", 1, 30},
        {"X", "EJ", 1, 0}, {"C", "EJ", 1, 10}, {"D", "EJ", 1, 30}, {"%P", "EJ", 1, 0}};
    // TIPONODO is 0 for the root and the chapter and 1 for the rest. TIPO is ten times the kind in
    // ~C: 1 gives 10 and 3 gives 30, while kind 0 stays 0.
    for (const auto &[codigo, padre, tipoNodo, tipo] : arbol) {
        SCOPED_TRACE(codigo);
        const QString c = QString::fromUtf8(codigo);
        EXPECT_EQ(nodo(2, c, "CODIGOPADRE").toString(), QString::fromUtf8(padre));
        EXPECT_EQ(nodo(2, c, "TIPONODO").toInt(), tipoNodo);
        EXPECT_EQ(nodo(2, c, "TIPO").toInt(), tipo);
    }
    // Nine concepts and nine nodes: X is a line of I, but that does not give it a second node.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b", 2), 9);
    EXPECT_EQ(lineas(2), (QStringList{"I>A", "I>B", "I>X", "I>%P", "X>C", "X>D"}));

    // The item keeps the file's price; its costs are the roll-up's.
    EXPECT_DOUBLE_EQ(nodo(2, "I", "PRECIO").toDouble(), 50);
    // A is 2 × 15 = 30, B is 1.05 × 40 = 42 and X is 0.5 × 42.5 = 21.25, which makes 93.25. The 3
    // % of %P adds 2.7975, giving 96.0475. The sum differs from the 50 in the file, so the test
    // can tell the stored price from the calculated cost.
    const double costes = nodo(2, "I", "CostUdMo").toDouble() + nodo(2, "I", "CostUdMat").toDouble()
                          + nodo(2, "I", "CostUdMaq").toDouble() + nodo(2, "I", "CostUdMedAux").toDouble();
    EXPECT_NEAR(costes, 96.0475, 1e-9);
    // Labour hours include those inside the auxiliary item: 2 of A plus 0.5 × 1.5 of C through X.
    EXPECT_NEAR(nodo(2, "I", "REND_MO").toDouble(), 2.75, 1e-9);
    // The percentage is the only part that goes to this column: 0.03 × 93.25.
    EXPECT_NEAR(nodo(2, "I", "CostUdMedAux").toDouble(), 2.7975, 1e-9);
    // D contributes 2 × 10; the labour of C is kept apart from it.
    EXPECT_NEAR(nodo(2, "X", "CostUdMat").toDouble(), 20, 1e-9);
    // The lines: factor kept, yield = factor × yield, kinds, roll-up prices, the child's texts.
    EXPECT_DOUBLE_EQ(linea(2, "I", "X", "FACTOR").toDouble(), 2);
    // The file gives factor 2 and yield 0.25. The stored yield already includes the factor, so
    // multiplying by FACTOR again would count it twice.
    EXPECT_DOUBLE_EQ(linea(2, "I", "X", "RENDIMIENTO").toDouble(), 0.5);
    // The line has kind 35 although the node of X has 0, as X has a decomposition of its own;
    // likewise the %P line has 40 and its node 0.
    EXPECT_EQ(linea(2, "I", "X", "TIPO").toInt(), 35);
    EXPECT_EQ(linea(2, "I", "%P", "TIPO").toInt(), 40);
    EXPECT_EQ(linea(2, "I", "A", "TIPO").toInt(), 10);
    EXPECT_EQ(linea(2, "X", "D", "TIPO").toInt(), 30);
    // X costs 1.5 × 15 + 2 × 10 = 42.5, in place of the 0 in its ~C record.
    EXPECT_NEAR(linea(2, "I", "X", "PRECIO").toDouble(), 42.5, 1e-9);
    // The price of a percentage line is the sum of the lines it applies to, 30 + 42 + 21.25, and
    // its yield is the 0.03.
    EXPECT_NEAR(linea(2, "I", "%P", "PRECIO").toDouble(), 93.25, 1e-9);
    EXPECT_EQ(linea(2, "I", "B", "RESUMEN").toString(), QStringLiteral("Cemento"));
    EXPECT_EQ(linea(2, "I", "B", "UNIDAD").toString(), QStringLiteral("kg"));
    // ~T: the text, which is also the description; without it the summary.
    EXPECT_EQ(nodo(2, "I", "TEXTO").toString(), QStringLiteral("Partida del ejemplo\ncon dos líneas"));
    EXPECT_EQ(nodo(2, "I", "DESCRIPCION").toString(), nodo(2, "I", "TEXTO").toString());
    EXPECT_EQ(nodo(2, "B", "DESCRIPCION").toString(), QStringLiteral("Cemento"));

    // The stored decomposition rolls up to the same figures again and changes nothing.
    CostesPartida c;
    // This goes through the data module instead of the importer, so the two calculations must
    // agree on the stored yields and kinds. The line of X is read again afterwards to see that its
    // price has not moved.
    ASSERT_TRUE(modulo->Calcular_Costes_Partida(2, QStringLiteral("I"), c));
    EXPECT_NEAR(c.Precio(), 96.0475, 1e-9);
    EXPECT_NEAR(c.HorasMo, 2.75, 1e-9);
    EXPECT_NEAR(linea(2, "I", "X", "PRECIO").toDouble(), 42.5, 1e-9);

    // A second import is the next base, the same codes its own.
    EXPECT_EQ(importar(QByteArray(Ejemplo)).base, 3);
    // Equal lists under another number show that the second import neither merged with base 2 nor
    // altered it.
    EXPECT_EQ(lineas(3), lineas(2));
}

// Cycles of one, two and five concepts. Only the line that closes the loop is dropped, with a
// single warning that carries the whole path; the other lines of the decomposition stay, such as
// A>B beside A>A in the first case.
TEST_F(ImportarBc3, ACycleLeavesOutTheLineThatClosesItAndNamesItsPath)
{
    struct Caso {
        const char *nombre;
        QList<QByteArray> descompuestos;
        QString camino;
        QString cerrada;
    };
    const Caso casos[] = {
        {"itself", {"~D|A|A\\1\\1\\B\\1\\1\\|"}, "A → A", "A>A"},
        {"two", {"~D|A|B\\1\\1\\|", "~D|B|A\\1\\1\\|"}, "A → B → A", "B>A"},
        {"five",
         {"~D|A|B\\1\\1\\|", "~D|B|C\\1\\1\\|", "~D|C|D\\1\\1\\|", "~D|D|E\\1\\1\\|", "~D|E|A\\1\\1\\|"},
         "A → B → C → D → E → A",
         "E>A"},
    };
    int base = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray f = cabecera();
        // All five concepts are defined in each case, so no incident about an undefined one mixes
        // with the cycle's.
        for (const char *k : {"A", "B", "C", "D", "E"})
            f += "~C|" + QByteArray(k) + "|u|" + k + "|1||3|\n";
        // Two header lines and five concepts come before the first ~D.
        const int primeraD = 8;
        for (const QByteArray &d : c.descompuestos)
            f += d + '\n';
        const ResultadoImportacionBc3 r = importar(f);
        // Every case imports into the same database, so the base number goes up by one each time.
        ASSERT_EQ(r.base, ++base);
        const QList<IncidenciaBc3> ciclos = con(r, c.camino);
        ASSERT_EQ(ciclos.size(), 1);
        EXPECT_EQ(ciclos.first().gravedad, Gravedad::Aviso);
        EXPECT_EQ(ciclos.first().linea, primeraD + int(c.descompuestos.size()) - 1);
        const QStringList guardadas = lineas(base);
        EXPECT_FALSE(guardadas.contains(c.cerrada));
        QStringList esperadas;
        for (const QByteArray &d : c.descompuestos) {
            // Splitting at the bar leaves the parent in field 1 and the children list in field 2.
            const QList<QByteArray> p = d.split('|');
            for (const QByteArray &h : p.at(2).split('\\'))
                if (h.size() == 1 && h.at(0) >= 'A')
                    esperadas << QString::fromLatin1(p.at(1) + '>' + h);
        }
        esperadas.removeAll(c.cerrada);
        esperadas.sort();
        QStringList ordenadas = guardadas;
        // Both lists are sorted because the stored order depends on the kind as well as the code.
        ordenadas.sort();
        EXPECT_EQ(ordenadas, esperadas);
    }
}

// Z is used by two decompositions but never defined, and Q has a text without a concept. Each
// gives one incident, at its first appearance, and the lines with Z are stored all the same.
TEST_F(ImportarBc3, AConceptNeverDefinedIsReportedOnceAndItsLinesCountNothing)
{
    const QByteArray f = cabecera() + "~C|I|m2|Partida|10||0|\n~C|J|m2|Otra|10||0|\n~C|A|h|Oficial|15||1|\n"
                                      "~D|I|A\\1\\2\\Z\\1\\3\\|\n~D|J|Z\\1\\1\\|\n~T|Q|Sin concepto|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    QList<IncidenciaBc3> z, q;
    for (const IncidenciaBc3 &i : r.incidencias) {
        if (i.codigo == QLatin1String("Z"))
            z << i;
        if (i.codigo == QLatin1String("Q"))
            q << i;
    }
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z.first().linea, 6);
    EXPECT_EQ(z.first().registro, u'D');
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q.first().registro, u'T');
    EXPECT_EQ(linea(2, "I", "Z", "PRECIO").toDouble(), 0);
    EXPECT_EQ(linea(2, "I", "Z", "TIPO").toInt(), 0);
    // The yield of the file is kept; only the price and the kind are zero.
    EXPECT_EQ(linea(2, "J", "Z", "RENDIMIENTO").toDouble(), 1);
    // Only A counts, 2 × 15; the three units of Z add nothing.
    EXPECT_NEAR(nodo(2, "I", "CostUdMo").toDouble(), 30, 1e-9);
}

// ~Y appends B to the lines that ~D gave I. The second ~C of A comes after the decomposition, yet
// its summary and price are the ones used, so prices must be settled once the whole file has been
// read.
TEST_F(ImportarBc3, YAddsToADecompositionAndARepeatedConceptReplacesTheFirst)
{
    const QByteArray f = cabecera() + "~C|I|m2|Partida|10||0|\n~C|A|h|Primero|15||1|\n~C|B|kg|Cemento|40||3|\n"
                                      "~D|I|A\\1\\2\\|\n~Y|I|B\\1\\1\\|\n~C|A|h|Segundo|20||1|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(lineas(2), (QStringList{"I>A", "I>B"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = 'A'", 2), 1);
    EXPECT_EQ(nodo(2, "A", "RESUMEN").toString(), QStringLiteral("Segundo"));
    EXPECT_EQ(linea(2, "I", "A", "PRECIO").toDouble(), 20);
    // 2 × 20 with the second price of A; the first would have given 30.
    EXPECT_NEAR(nodo(2, "I", "CostUdMo").toDouble(), 40, 1e-9);
    EXPECT_NEAR(nodo(2, "I", "CostUdMat").toDouble(), 40, 1e-9);
    const QList<IncidenciaBc3> repetido = con(r, QStringLiteral("línea 4"));
    ASSERT_FALSE(repetido.isEmpty());
    EXPECT_EQ(repetido.first().linea, 8);
    EXPECT_EQ(repetido.first().codigo, QStringLiteral("A"));
}

// The ~M for A says 3 where the decomposition says 2, and the one for B agrees at 5. Only the
// disagreement is reported, and the yield of the decomposition stays.
TEST_F(ImportarBc3, AMeasurementIsCheckedAgainstItsLineAndNotStored)
{
    const QByteArray f = cabecera() + "~C|I|m2|Partida|10||0|\n~C|A|h|Oficial|15||1|\n~C|B|kg|Cemento|4||3|\n"
                                      "~D|I|A\\1\\2\\B\\1\\5\\|\n~M|I\\A|1\\|3||\n~M|I\\B|1\\|5||\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    const QList<IncidenciaBc3> m = deRegistro(r, u'M');
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.first().codigo, QStringLiteral("A"));
    EXPECT_EQ(m.first().linea, 7);
    // The text gives both quantities, so the user can compare them without opening the file.
    EXPECT_TRUE(m.first().texto.contains(u'3') && m.first().texto.contains(u'2')) << m.first().texto.toStdString();
    EXPECT_EQ(linea(2, "I", "A", "RENDIMIENTO").toDouble(), 2);
}

TEST_F(ImportarBc3, AConceptUnderTwoChaptersHasANodeUnderEach)
{
    const QByteArray f = cabecera() + "~C|C1#||Uno|0||0|\n~C|C2#||Dos|0||0|\n~C|I|m2|Partida|10||0|\n"
                                      "~D|R##|C1#\\1\\1\\C2#\\1\\1\\|\n~D|C1#|I\\1\\1\\|\n~D|C2#|I\\1\\1\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    QSqlQuery q = db().exec(db::SqlStatement("SELECT CODIGOPADRE FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND CODIGO = 'I' "
                                             "ORDER BY CODIGOPADRE"));
    QStringList padres;
    while (q.next())
        padres << q.value(0).toString();
    EXPECT_EQ(padres, (QStringList{"C1", "C2"}));
    EXPECT_EQ(nodo(2, "C2", "CODIGOPADRE").toString(), QStringLiteral("R"));
    // Being in a second chapter is normal in this format and gives no incident naming the first.
    EXPECT_TRUE(con(r, QStringLiteral("C1")).isEmpty());
    EXPECT_EQ(r.resumen.sinClasificar, 1);
    // What a chapter lists goes into the tree as nodes; only decompositions of items produce
    // lines.
    EXPECT_EQ(lineas(2), QStringList());
}

// Chapter codes normally lose the #, as B# does. A# would become A, which is already the labourer,
// so it keeps the mark and its children point to A# as their parent.
TEST_F(ImportarBc3, AChapterKeepsItsMarkWhenWithoutItItWouldBeAnotherConcept)
{
    const QByteArray f = cabecera() + "~C|A#||Capítulo|0||0|\n~C|A|h|Oficial|15||1|\n~C|B#||Otro|0||0|\n"
                                      "~C|I|m2|Partida|10||0|\n~D|R##|A#\\1\\1\\B#\\1\\1\\|\n"
                                      "~D|A#|I\\1\\1\\|\n~D|I|A\\1\\2\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "A#", "TIPONODO").toInt(), 0);
    EXPECT_EQ(nodo(2, "A#", "CODIGOPADRE").toString(), QStringLiteral("R"));
    EXPECT_EQ(nodo(2, "A", "TIPO").toInt(), 10);
    EXPECT_EQ(nodo(2, "B", "CODIGOPADRE").toString(), QStringLiteral("R"));
    EXPECT_EQ(nodo(2, "I", "CODIGOPADRE").toString(), QStringLiteral("A#"));
    // The line refers to the labourer A, not to the chapter.
    EXPECT_EQ(lineas(2), QStringList{QStringLiteral("I>A")});
    QStringList marcas;
    for (const IncidenciaBc3 &i : r.incidencias)
        if (i.registro == u'C')
            marcas << i.codigo + u':' + QString::number(i.linea);
    // One incident, in the line of the chapter that kept its mark; B# gives none.
    EXPECT_EQ(marcas, QStringList{QStringLiteral("A#:3")});
}

// A number with stray characters is not read up to the point where it fails: 1,5x counts 0, not
// 1.5. Each such value is reported once and the record is still imported.
TEST_F(ImportarBc3, NumbersThatDoNotReadCountZeroAndKindsFourAndFiveAreUnclassified)
{
    const QByteArray f = cabecera() + "~C|I|m2|Partida|1,5x||0|\n~C|A|h|Residuo|15||4|\n~C|B|h|Otro|15||5|\n"
                                      "~D|I|A\\1\\zz\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "I", "PRECIO").toDouble(), 0);
    EXPECT_EQ(linea(2, "I", "A", "RENDIMIENTO").toDouble(), 0);
    EXPECT_EQ(nodo(2, "A", "TIPO").toInt(), 0);
    EXPECT_EQ(nodo(2, "B", "TIPO").toInt(), 0);
    EXPECT_EQ(con(r, QStringLiteral("1,5x")).size(), 1);
    EXPECT_EQ(con(r, QStringLiteral("zz")).size(), 1);
    // The spaces around the 4 keep the search from matching a digit inside another number.
    EXPECT_EQ(con(r, QStringLiteral(" 4 ")).size(), 1);
}

// The file has valid concepts but no ~V at the start, which is an error for the whole import: the
// base number is 0 and only the base that was there remains.
TEST_F(ImportarBc3, WithoutAVersionRecordFirstNothingIsWritten)
{
    const ResultadoImportacionBc3 r = importar("~C|R##||Raíz|0||0|\n~C|A|h|x|1||1|\n");
    EXPECT_EQ(r.base, 0);
    ASSERT_FALSE(r.incidencias.isEmpty());
    bool error = false;
    for (const IncidenciaBc3 &i : r.incidencias)
        error = error || i.gravedad == Gravedad::Error;
    EXPECT_TRUE(error);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD <> 1").toInt(), 0);
}

// Records that the importer does not handle are grouped by letter: the two ~A give one entry with
// the line of the first and a text ending in their count, and ~X gives another.
TEST_F(ImportarBc3, OtherRecordsAreSkippedWithOneLinePerLetter)
{
    const QByteArray f = cabecera() + "~A|R|a\\|\n~A|R|b\\|\n~X|R|x|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    QStringList informacion;
    for (const IncidenciaBc3 &i : r.incidencias)
        if (i.gravedad == Gravedad::Informacion)
            informacion << QString(i.registro) + u':' + QString::number(i.linea) + u':' + i.texto;
    ASSERT_EQ(informacion.size(), 2);
    // Comparing start and end leaves the wording between them free to change.
    EXPECT_TRUE(informacion.at(0).startsWith(QStringLiteral("A:3:")) && informacion.at(0).endsWith(u'2' + QString(u'.')))
        << informacion.at(0).toStdString();
    EXPECT_TRUE(informacion.at(1).startsWith(QStringLiteral("X:5:"))) << informacion.at(1).toStdString();
}

TEST_F(ImportarBc3, PicturesAndDocumentsBesideTheFileAreCopiedUnderTheBaseNumber)
{
    escribir(QStringLiteral("foto.jpg"), "imagen");
    escribir(QStringLiteral("plano.pdf"), "plano");
    QDir(origen.path()).mkpath(QStringLiteral("sub"));
    escribir(QStringLiteral("secreto.txt"), "secreto");
    const QByteArray f = cabecera() + "~C|I|m2|Partida|10||0|\n~C|S|m2|Superior|10||0|\n~D|S|I\\1\\1\\|\n"
                                      "~G|I|foto.jpg\\falta.jpg\\../secreto.txt\\|\n"
                                      "~F|I|0\\plano.pdf;\\Plano general\\1\\sub/secreto.txt;\\Otro\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(ficherosExternos(), (QStringList{"2-foto.jpg", "2-plano.pdf"}));
    QFile copia(QDir(externos).filePath(QStringLiteral("2-foto.jpg")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("imagen"));
    EXPECT_EQ(con(r, QStringLiteral("falta.jpg")).size(), 1);
    EXPECT_EQ(con(r, QStringLiteral("../secreto.txt")).size(), 1);
    EXPECT_EQ(con(r, QStringLiteral("sub/secreto.txt")).size(), 1);
    // In the forms the readers of the lists take them in.
    const QString graficos = nodo(2, "I", "FICHEROSGRAFICOS").toString();
    // A missing picture stays in the list, though it is reported and not copied; the name with a
    // path is gone. The stored names have no base prefix.
    EXPECT_EQ(graficos, QStringLiteral("foto.jpg\\falta.jpg"));
    EXPECT_EQ(linea(2, "S", "I", "FICHEROSGRAFICOS").toString(), graficos);
    const QString adjuntos = nodo(2, "I", "FICHEROSADJUNTOS").toString();
    // Attachments are kept in groups of type, files and description, so dropping a name with a
    // path drops its whole group.
    EXPECT_EQ(adjuntos, QStringLiteral("0\\plano.pdf;\\Plano general\\"));
    // The line of S carries the lists of its child I, so they can be read without going to the
    // node.
    EXPECT_EQ(linea(2, "S", "I", "FICHEROSADJUNTOS").toString(), adjuntos);
}

// The parametric text goes to the node of its concept, and the condition texts are joined into one
// field of the base. A ~P without a code belongs to no concept and is reported.
TEST_F(ImportarBc3, ParametricDefinitionsAndConditionTextsAreKept)
{
    const QByteArray f = cabecera() + "~C|ABC$|m2|Muro paramétrico|0||0|\n~C|I|m2|Partida|10||0|\n"
                                      "~D|I|ABC$\\1\\1\\|\n~P|ABC$|A=1\\B=2\\|\n~P||Global|\n"
                                      "~L||S1\\Condiciones\\S2\\Ejecución\\|\n~L|I|S1\\Texto uno\\S2\\Texto dos\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    EXPECT_EQ(nodo(2, "ABC$", "PARAMETRICA").toString(), QStringLiteral("A=1\\B=2\\"));
    EXPECT_EQ(linea(2, "I", "ABC$", "PARAMETRICA").toString(), QString()) << "the line leaves it to the node";
    EXPECT_EQ(nodo(2, "I", "PARAMETRICA").toString(), QString());
    const QList<IncidenciaBc3> p = deRegistro(r, u'P');
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().linea, 7);
    EXPECT_EQ(db().scalar("SELECT PLIEGOS FROM BD_FIEBDCBD WHERE ID = 2").toString(),
              QStringLiteral("[I] Partida\nCondiciones\nTexto uno\nEjecución\nTexto dos\n"));
}

// Cancels the same import at three moments and expects the database and the folder as they were
// before. The progress function stops the import by returning false.
TEST_F(ImportarBc3, CancellingLeavesNoRowAndNoFile)
{
    escribir(QStringLiteral("foto.jpg"), "imagen");
    QByteArray f = cabecera();
    // Each pass adds a concept and a ~D with one line, enough work for progress calls to fall in
    // the middle of the import.
    for (int i = 0; i < 2000; ++i)
        f += "~C|P" + QByteArray::number(i) + "|u|Partida|1||0|\n~D|P" + QByteArray::number(i) + "|A\\1\\1\\|\n";
    f += "~C|A|h|Oficial|15||1|\n~G|A|foto.jpg\\|\n";
    // When: while reading, while writing the rows, after the files are copied.
    const std::function<bool(qint64, qint64)> momentos[] = {
        [](qint64, qint64) { return false; },
        [](qint64 p, qint64 t) { return !(p > t / 2 && p < t); },
        [](qint64 p, qint64 t) { return p < t; },
    };
    // With a total of 100, the first function stops at the first call, the second at the first
    // value from 51 to 99, and the third only when progress reaches 100.
    for (const auto &cancelar : momentos) {
        int llamadas = 0;
        const ResultadoImportacionBc3 r = importar(f, [&](qint64 p, qint64 t) {
            ++llamadas;
            return cancelar(p, t);
        });
        EXPECT_TRUE(r.cancelada);
        EXPECT_EQ(r.base, 0);
        // Without this, an import that never reported progress could not be told from one
        // cancelled through it.
        EXPECT_GT(llamadas, 0);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD <> 1").toInt(), 0);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD <> 1").toInt(), 0);
        EXPECT_EQ(ficherosExternos(), QStringList());
    }
    // Not cancelled, the same file imports whole.
    const ResultadoImportacionBc3 r = importar(f, [](qint64, qint64) { return true; });
    // Still base 2: the three cancelled imports used up no number.
    ASSERT_EQ(r.base, 2);
    // One line for each of the 2000 items, all pointing to A, which is defined after them.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", 2), 2000);
    EXPECT_EQ(ficherosExternos(), QStringList{"2-foto.jpg"});
}

// Imports the same file twice so that bases 2 and 3 hold equal codes and file names, then removes
// the first. The counts of base 3 and of the user's base 1 are taken beforehand to show that
// neither changes.
TEST_F(ImportarBc3, RemovingABaseTakesItsRowsAndFilesAndNothingElse)
{
    escribir(QStringLiteral("foto.jpg"), "imagen");
    escribir(QStringLiteral("plano.pdf"), "plano");
    QByteArray f = QByteArray(Ejemplo) + "~G|I|foto.jpg\\|\n~F|B|0\\plano.pdf;\\Plano\\|\n";
    ASSERT_EQ(importar(f).base, 2);
    ASSERT_EQ(importar(f).base, 3);
    const int antes = filasBase(3);
    ASSERT_GT(antes, 0);
    EXPECT_EQ(ficherosExternos(), (QStringList{"2-foto.jpg", "2-plano.pdf", "3-foto.jpg", "3-plano.pdf"}));
    const int usuario = filasBase(1);

    int avisos = 0;
    // The receiver of the connection. It is declared after avisos and so destroyed before it,
    // which ends the connection while the counter still exists.
    QObject oyente;
    QObject::connect(&AvisosBasePrecios::instance(), &AvisosBasePrecios::arbolOperacionesCaducado, &oyente,
                     [&avisos] { ++avisos; });
    ImportadorBc3(*dm).Eliminar_Base(2);
    EXPECT_EQ(filasBase(2), 0);
    EXPECT_EQ(filasBase(3), antes);
    EXPECT_EQ(filasBase(1), usuario);
    EXPECT_EQ(ficherosExternos(), (QStringList{"3-foto.jpg", "3-plano.pdf"}));
    // One notice for the whole removal, not one for each table or file.
    EXPECT_EQ(avisos, 1);

    // Base 1 is the user's own and cannot be removed; the call throws and its rows stay as they
    // were.
    EXPECT_THROW(ImportadorBc3(*dm).Eliminar_Base(1), std::invalid_argument);
    EXPECT_EQ(filasBase(1), usuario);
}

} // namespace
