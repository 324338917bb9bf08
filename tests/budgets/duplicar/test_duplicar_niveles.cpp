/*
 * Exercises duplicating one budget line into the levels ticked in the duplicate dialog, checked
 * against what the database holds afterwards. The fixture inserts a project, its lines and
 * sometimes stored levels, then a scripted user works the real dialog while the modal call runs.
 * Afterwards the tests query the line, material, measurement and level tables, and read the number
 * of copies from the dialog. Expected values lean on numbering: fixture lines are numbered from 1
 * in insertion order, and copies take the numbers after them. A project has to exist before its
 * lines, and the lines before the duplication, because the position is looked up first.
 */
#include "budgets/duplicar/tfrm_duplicar.h"

#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "gridcells.h"
#include "proyectofixture.h"
#include "windowcheck.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using kuvo::budgets::TFrm_Duplicar;
using kuvo::ui::Answer;

namespace {

// The three position codes of a line, CodPartA, CodPartB and CodPartC in that order. All zeros
// doubles as the answer for a line that does not exist.
struct Pos {
    int a = 0, b = 0, c = 0;
    bool operator==(const Pos &) const = default;
};

// GoogleTest finds this overload through the type's namespace, so a failed comparison shows
// "(1,2,3)" instead of raw bytes.
void PrintTo(const Pos &p, std::ostream *os)
{
    *os << '(' << p.a << ',' << p.b << ',' << p.c << ')';
}

using Textos = std::vector<std::string>;

// Comparing std::string lists makes GoogleTest print readable text on a failure; QString has no
// printer of its own there.
Textos textos(const QStringList &lista)
{
    Textos r;
    for (const QString &t : lista)
        r.push_back(t.toStdString());
    return r;
}

// One budget line as the table holds it after a duplication.
struct Fila {
    // The line's number stays with it when a copy pushes it down, so a test can tell a moved line
    // from a new one at the same position.
    int numreg = 0;
    Pos pos;
    // Empty on lines that were put in by the fixture; a copy carries the name of its level, cut to
    // the column's width.
    QString nivel;
    bool operator==(const Fila &) const = default;
};

void PrintTo(const Fila &f, std::ostream *os)
{
    *os << f.numreg << '@';
    PrintTo(f.pos, os);
    *os << ' ' << f.nivel.toStdString();
}

// A budget of project 1 of the kind and numbering mode a test asks for, each line with two
// materials and two measurement lines, and the duplicate dialog of the program.
class DuplicarNiveles : public ProyectoTest {
protected:
    // The base fixture comes first because everything else works on its database. The dialog built
    // here is the one the static Duplicar call shows, which is why tests can read the outcome from
    // it.
    void SetUp() override
    {
        ProyectoTest::SetUp();
        progreso = std::make_unique<core::TfProgressDialog>();
        dialogo = std::make_unique<TFrm_Duplicar>();
    }
    // Takes things down in the reverse order of SetUp, so the windows are gone before the base
    // fixture ends.
    void TearDown() override
    {
        dialogo.reset();
        progreso.reset();
        ProyectoTest::TearDown();
    }

    // Both values decide which position code numbers the lines: with kind 1, mode 2 counts in
    // CodPartC and mode 1 in CodPartB. The project is number 1, the one the other helpers' queries
    // name.
    void proyecto(int tipus, int modo)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida) "
                           "VALUES (1, 'P1', 'Obra', :t, :m)");
        dm->Ejecutar_SQL(s.bind("t", tipus).bind("m", modo));
    }
    // A line at the position with user codes of its own; its number is the next one.
    int linea(Pos p)
    {
        // The counter knows nothing of the copies the dialog makes. Lines have to be added before
        // duplicating: after 4 lines the first copy takes number 5, which is also what the next
        // call here would use.
        const int n = ++lineas;
        const QString codigo = QStringLiteral("%1.%2.%3").arg(p.a).arg(p.b).arg(p.c);
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                           "TEXTO, OPMEMO, MEDICION, T_PRECIO_UD, T_PRESUPTO, CodPartAUser, CodPartBUser, "
                           "CodPartCUser, CodPartUser, TieneDescompuesto, RendOpA) VALUES (1, :n, 5, :a, :b, :c, 'EDI', "
                           ":t, :t, :m, 12.5, 100, :ua, :ub, :uc, :u, TRUE, 3)");
        s.bind("n", n).bind("a", p.a).bind("b", p.b).bind("c", p.c).bind("t", QStringLiteral("Línea ") + codigo);
        s.bind("m", 2.0 * n).bind("ua", QStringLiteral("A%1").arg(p.a)).bind("ub", QStringLiteral("B%1").arg(p.b));
        dm->Ejecutar_SQL(s.bind("uc", QStringLiteral("C%1").arg(p.c)).bind("u", QStringLiteral("U-") + codigo));
        for (int i = 1; i <= 2; ++i) {
            // A FIEBDC decomposition: the first row on the line, the second one level deeper.
            db::SqlStatement m("INSERT INTO REN_MATER (idProyect, NUMREG, NUMREG2, NIVEL, CODMAT, RENDTO, PRECIO, "
                               "TOTAL, ORDEN1) VALUES (1, :n, :n2, :nivel, :c, :r, 4, :t, 1)");
            m.bind("n", i == 1 ? n : -35).bind("n2", n).bind("nivel", i).bind("c", QStringLiteral("M%1-%2").arg(n).arg(i));
            dm->Ejecutar_SQL(m.bind("r", 0.5 * i).bind("t", 2.0 * i));
            db::SqlStatement d("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, TOTAL, "
                               "ESMEDICIO) VALUES (1, :n, :i, :d, 1, :l, :l, TRUE)");
            // Length and total share one value, 1.5 for the first measurement line and 3 for the
            // second.
            dm->Ejecutar_SQL(d.bind("n", n).bind("i", i).bind("d", QStringLiteral("Tramo %1").arg(i)).bind("l", 1.5 * i));
        }
        return n;
    }
    // Levels stored in list order, as earlier sessions left them.
    void niveles(const QList<QPair<QString, bool>> &lista)
    {
        for (int i = 0; i < lista.size(); ++i) {
            db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, VALOR2, VALOR3, INTVALOR1) "
                               "VALUES (5, 1, :d, :n, :d2, :m, :l)");
            // One number fills the identifier, VALOR2 and the order, so they start out equal. They
            // part once a level is inserted in the middle: it takes the next free identifier but
            // the order of its place.
            s.bind("d", i + 1).bind("n", lista[i].first).bind("d2", QString::number(i + 1));
            dm->Ejecutar_SQL(s.bind("m", lista[i].second ? "true" : "false").bind("l", i + 1));
        }
    }

    // The dialog prepared for the line and shown; `enDialogo` plays the user, then OK is pressed
    // unless the dialog was closed already.
    bool duplicar(int numreg, const std::function<void()> &enDialogo = {})
    {
        // Read before the dialog opens, since the copies may move other lines but Duplicar needs
        // the source's place as it is now.
        const Pos p = posicion(numreg);
        DialogScript guion;
        // The answers must be registered before Duplicar is called, because the call does not
        // return until the dialog is closed.
        guion.answerDialog(
            [&](QDialog *) {
                if (enDialogo)
                    enDialogo();
                // A test that cancelled or pressed Esc has closed the dialog already; pressing OK
                // then would spoil the result it wants to see.
                if (dialogo->isVisible())
                    dialogo->bbAceptar->click();
                return dialogo->result();
            },
            QStringLiteral("Frm_Duplicar"));
        // Each expected message is answered with OK. They are queued after the dialog's answer, in
        // the order they should appear.
        for (const QString &m : mensajes)
            guion.answerMessage(Answer::Ok, m);
        // True means the dialog was accepted, not that copies were made: it is also true with no
        // level ticked and when a copy fails halfway. Tests check the number of copies separately.
        return TFrm_Duplicar::Duplicar(1, numreg, p.a, p.b, p.c);
    }

    Pos posicion(int numreg)
    {
        db::QueryDataset q(db(), db::SqlStatement("SELECT CodPartA, CodPartB, CodPartC FROM REN_PROY WHERE IDPROYECT = 1 "
                                                  "AND NUMREG = :n"));
        q.setParam("n", numreg);
        q.open();
        // A missing line gives 0,0,0, a position no test uses, so the comparison fails instead of
        // reading a row that is not there.
        return q.isEmpty() ? Pos{} : Pos{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt()};
    }
    // Every line of the project in budget order.
    QList<Fila> presupuesto()
    {
        // NUMREG comes last in the order so that two lines sharing a position by mistake still
        // come out in a fixed order and show as a plain difference.
        db::QueryDataset q(db(), db::SqlStatement("SELECT NUMREG, CodPartA, CodPartB, CodPartC, NIVEL FROM REN_PROY "
                                                  "WHERE IDPROYECT = 1 ORDER BY CodPartA, CodPartB, CodPartC, NUMREG"));
        q.open();
        QList<Fila> r;
        for (q.first(); !q.eof(); q.next())
            r.append({q.field(0).asInt(), {q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt()},
                      q.field(4).asString()});
        return r;
    }
    // The rows of a query, each as its fields joined by "|".
    Textos valores(const QString &sql, int numreg)
    {
        // The statement must contain :n. It is usually a line number, but the level queries pass
        // the family's number through it.
        db::QueryDataset q(db(), db::SqlStatement(sql));
        q.setParam("n", numreg);
        q.open();
        Textos r;
        for (q.first(); !q.eof(); q.next()) {
            QStringList campos;
            // An empty field leaves nothing between the bars, so two empty fields read as "|".
            for (int i = 0; i < q.fieldCount(); ++i)
                campos << q.field(i).asString();
            r.push_back(campos.join(u'|').toStdString());
        }
        return r;
    }
    // What a copy must carry of its source, and what it must keep empty.
    static constexpr const char *kLinea =
        "SELECT Tipus, CODBAS, TEXTO, OPMEMO, MEDICION, T_PRECIO_UD, T_PRESUPTO, CodPartAUser, CodPartBUser, "
        "CodPartCUser, CodPartUser, TieneDescompuesto FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n";
    // Searching by NUMREG2 finds the deeper rows as well, whose NUMREG is not the line's. NUMREG
    // is among the fields so that a test sees which number the copied row was given.
    static constexpr const char *kMateriales =
        "SELECT NUMREG, NIVEL, CODMAT, RENDTO, PRECIO, TOTAL, ORDEN1 FROM REN_MATER "
        "WHERE idProyect = 1 AND NUMREG2 = :n ORDER BY NIVEL";
    static constexpr const char *kMediciones =
        "SELECT IDMEDI, DESCRIP, PIGUAL, LARGO, TOTAL, ESMEDICIO FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = :n "
        "ORDER BY IDMEDI";
    int numero(const char *sql)
    {
        return dm->Entero_SQL(db::SqlStatement(sql));
    }

    std::unique_ptr<core::TfProgressDialog> progreso;
    std::unique_ptr<TFrm_Duplicar> dialogo;
    // Filled by a test before it calls duplicar, which queues them; left empty, no message is
    // expected.
    QStringList mensajes; // the messages a duplication is expected to show, in order
    int lineas = 0;
};

// A level's name typed into its cell as a user does.
void teclear(TFrm_Duplicar &d, const QString &nombre)
{
    // Works on the focused cell. A failed ASSERT here leaves this helper only, so the calling test
    // goes on with the failure recorded.
    QLineEdit *e = openEditor<QLineEdit>(*d.NivelesGd);
    ASSERT_NE(e, nullptr);
    // Selecting everything makes the typed name replace the old one instead of being added to it.
    e->selectAll();
    QTest::keyClicks(e, nombre);
    // Moves the text from the editor to the level's row. That alone does not store it: after
    // cancelling, the table still has the old name.
    d.NivelesGd->commitEditor();
}

// Reads the rows as the grid shows them, which is the order the user sees and not that of the
// identifiers.
QStringList nombresEnLista(TFrm_Duplicar &d)
{
    QStringList r;
    for (int i = 0; i < d.NivelesGd->rowCount(); ++i)
        r << d.NivelesGd->value(i, QStringLiteral("VALOR1")).toString();
    return r;
}

struct CasoHueco {
    int tipus, modo;
    Pos lineas[3];
    Pos copia, siguiente;
};

void PrintTo(const CasoHueco &c, std::ostream *os)
{
    *os << "tipo " << c.tipus << " modo " << c.modo << " copia ";
    PrintTo(c.copia, os);
}

} // namespace

TEST_F(DuplicarNiveles, LosNivelesNuevosQuedanTrasLaLineaEnElOrdenDeLaListaYEmpujanLasSiguientes)
{
    proyecto(1, 2);
    for (int c = 1; c <= 5; ++c)
        linea({1, 2, c});
    // This line and the next lie outside the group being renumbered, in another CodPartB and
    // another CodPartA, and must keep their positions.
    const int otraUObra = linea({1, 3, 1});
    const int otroCapitulo = linea({2, 1, 1});
    ASSERT_TRUE(duplicar(3, [&] {
        // No levels were stored, so the list starts empty and each name goes into the row just
        // added.
        for (const char *nombre : {"P1", "P2", "P3"}) {
            dialogo->NuevoAct->trigger();
            teclear(*dialogo, QString::fromLatin1(nombre));
        }
    }));
    EXPECT_EQ(dialogo->Copias_Hechas(), 3);
    // The copies are made from the last level to the first, each right after the source line.
    const QList<Fila> esperado{{1, {1, 2, 1}, ""},    {2, {1, 2, 2}, ""},   {3, {1, 2, 3}, ""},
                               {10, {1, 2, 4}, "P1"}, {9, {1, 2, 5}, "P2"}, {8, {1, 2, 6}, "P3"},
                               {4, {1, 2, 7}, ""},    {5, {1, 2, 8}, ""},   {otraUObra, {1, 3, 1}, ""},
                               {otroCapitulo, {2, 1, 1}, ""}};
    EXPECT_EQ(presupuesto(), esperado);
    for (int copia : {8, 9, 10}) {
        SCOPED_TRACE(copia);
        EXPECT_EQ(valores(kLinea, copia), valores(kLinea, 3));
        EXPECT_EQ(valores(kMediciones, copia), valores(kMediciones, 3));
        // Own-kind materials belong to the line by NUMREG: the deeper row is not its own.
        const Textos fuente = valores(kMateriales, 3);
        ASSERT_EQ(fuente.size(), 2u);
        EXPECT_EQ(valores(kMateriales, copia), Textos{std::to_string(copia) + fuente[0].substr(1)});
    }
    // The source has 3 in RendOpA, so the empty field shows that the option's yield is left out of
    // the copy.
    EXPECT_EQ(valores("SELECT RendOpA, CODPROY FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n", 10), Textos{"|"});
}

class HuecoDeLaCopia : public DuplicarNiveles, public ::testing::WithParamInterface<CasoHueco> {};

TEST_P(HuecoDeLaCopia, LaCopiaTomaElSiguienteLugarDelNivelQueNumeraLasLineas)
{
    const CasoHueco caso = GetParam();
    proyecto(caso.tipus, caso.modo);
    for (const Pos &p : caso.lineas)
        linea(p);
    const int fuera = linea({2, caso.lineas[0].b, caso.lineas[0].c});
    niveles({{QStringLiteral("Cota 0"), true}});
    ASSERT_TRUE(duplicar(2));
    EXPECT_EQ(posicion(5), caso.copia);
    EXPECT_EQ(posicion(3), caso.siguiente);
    EXPECT_EQ(posicion(2), caso.lineas[1]);
    EXPECT_EQ(posicion(fuera), (Pos{2, caso.lineas[0].b, caso.lineas[0].c}));
    // A FIEBDC line takes its whole decomposition, the deeper rows marked again; the other
    // kinds take the line's own rows.
    Textos materiales{"5|1|M2-1"};
    if (caso.tipus == 3)
        materiales.push_back("-35|2|M2-2");
    Textos copiados;
    // Keeps the number, the depth and the material code; the amounts are not what this test is
    // about.
    for (const std::string &m : valores(kMateriales, 5))
        copiados.push_back(QString::fromStdString(m).section(u'|', 0, 2).toStdString());
    EXPECT_EQ(copiados, materiales);
}

// Kinds 2 and 3 in mode 1 leave CodPartB at 0 and still count in CodPartC; kind 1 in mode 1 is the
// one case that counts in CodPartB.
INSTANTIATE_TEST_SUITE_P(
    Tipos, HuecoDeLaCopia,
    ::testing::Values(CasoHueco{1, 2, {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, {1, 1, 3}, {1, 1, 4}},
                      // Two levels of the own kind number the lines by CodPartB.
                      CasoHueco{1, 1, {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}}, {1, 3, 1}, {1, 4, 1}},
                      CasoHueco{2, 1, {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}, {1, 0, 3}, {1, 0, 4}},
                      CasoHueco{2, 2, {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, {1, 1, 3}, {1, 1, 4}},
                      CasoHueco{3, 1, {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}, {1, 0, 3}, {1, 0, 4}},
                      CasoHueco{3, 2, {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, {1, 1, 3}, {1, 1, 4}}));

// Accepting with nothing ticked is a valid outcome: Duplicar returns true, no copies are made, and
// the unticking itself is still stored.
TEST_F(DuplicarNiveles, SinNingunNivelMarcadoNoHayCopiaYLaLineaQuedaComoEstaba)
{
    proyecto(1, 2);
    for (int c = 1; c <= 3; ++c)
        linea({1, 1, c});
    // P1 starts unticked and P2 ticked, so the user's action in the dialog is what leaves no level
    // to copy.
    niveles({{QStringLiteral("P1"), false}, {QStringLiteral("P2"), true}});
    const QList<Fila> antes = presupuesto();
    const Textos linea2 = valores(kLinea, 2);
    ASSERT_TRUE(duplicar(2, [&] {
        // The second level unticked by the space bar on its check cell.
        dialogo->NivelesGd->setFocus();
        ASSERT_TRUE(dialogo->NivelesTb->locate(QStringLiteral("VALOR1"), {QStringLiteral("P2")}));
        dialogo->NivelesGd->focusColumn(QStringLiteral("VALOR3"));
        QTest::keyClick(dialogo->NivelesGd->view(), Qt::Key_Space);
        EXPECT_EQ(dialogo->NivelesTb->field("VALOR3").asString(), QStringLiteral("false"));
    }));
    EXPECT_EQ(dialogo->Copias_Hechas(), 0);
    EXPECT_EQ(presupuesto(), antes);
    EXPECT_EQ(valores(kLinea, 2), linea2);
    // Three lines with two rows each make 6, here and in the measurements, so any copied row would
    // raise the count.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_MATER"), 6);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_MEDI"), 6);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM PARAMDETALL WHERE IDGRUP = 5 AND IDFAMILIA = 1 AND VALOR3 = 'true'"), 0);
}

TEST_F(DuplicarNiveles, LaFamiliaDeNivelesSeCreaUnaSolaVez)
{
    proyecto(1, 2);
    // Another family in the same group must neither be taken for the project's own nor be changed;
    // it accounts for the total of 2.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO PARAMFAMILIA (idGrup, idFamilia, Descripcion) VALUES (5, 2, 'Otra')"));
    for (int vez = 0; vez < 2; ++vez) {
        // Duplicar is not called here, so the project is set by hand before the family is created.
        // The second round finds the family there and must not add another.
        dialogo->IdProyectoOrigen = 1;
        dialogo->Crear_Familia_Niveles(1);
    }
    EXPECT_EQ(valores("SELECT idGrup, idFamilia, Descripcion, TitulValor1, TitulValor2, TitulValor3 FROM PARAMFAMILIA "
                      "WHERE idFamilia = :n",
                      1),
              Textos{"5|1|Niveles del proyecto 1|Nivel/Cota||Orden"});
    EXPECT_EQ(numero("SELECT COUNT(*) FROM PARAMFAMILIA"), 2);
    EXPECT_TRUE(dialogo->NivelesTb->isActive());
}

// The level on the line holds 15 characters, counted as characters and not bytes: "Planta sótano
// segunda" is cut to "Planta sótano s". The name with quotes, a semicolon and dashes has to arrive
// as plain text, which it would not if it were pasted into the statement.
TEST_F(DuplicarNiveles, ElNombreDelNivelLlegaTalCualOCortadoAlAnchoDelNivelDeLaLinea)
{
    proyecto(1, 2);
    linea({1, 1, 1});
    const struct {
        const char *nombre;
        const char *nivel;
    } casos[] = {
        {"P1", "P1"},
        {"Planta sótano segunda", "Planta sótano s"},
        {"Cota +3,50 'N'; --", "Cota +3,50 'N';"},
        {"123456789012345", "123456789012345"},
    };
    QList<QPair<QString, bool>> lista;
    for (const auto &c : casos)
        lista.append({QString::fromUtf8(c.nombre), true});
    niveles(lista);
    ASSERT_TRUE(duplicar(1));
    // The first entry is the source line, which has no level and comes before its copies.
    QStringList esperado{""};
    for (const auto &c : casos)
        esperado << QString::fromUtf8(c.nivel);
    QStringList hechos;
    for (const Fila &f : presupuesto())
        hechos << f.nivel;
    EXPECT_EQ(textos(hechos), textos(esperado));
}

// Copies run from the last level to the first, so C is done, B fails and A is not tried. Each copy
// stands or falls by itself: C's stays, while B's leaves neither rows nor a gap.
TEST_F(DuplicarNiveles, UnFalloAMitadDiceElNivelYConservaLasCopiasYaHechas)
{
    proyecto(1, 2);
    for (int c = 1; c <= 3; ++c)
        linea({1, 1, c});
    niveles({{QStringLiteral("A"), true}, {QStringLiteral("B"), true}, {QStringLiteral("C"), true}});
    // C's copy takes number 4; B's would take 5, whose measurement lines are there already.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI) VALUES (1, 5, 1)"));
    mensajes << QStringLiteral("No se ha podido duplicar la operación en el nivel «B»; las copias ya hechas se conservan.");
    ASSERT_TRUE(duplicar(2));
    EXPECT_EQ(dialogo->Copias_Hechas(), 1);
    const QList<Fila> esperado{{1, {1, 1, 1}, ""}, {2, {1, 1, 2}, ""}, {4, {1, 1, 3}, "C"}, {3, {1, 1, 4}, ""}};
    EXPECT_EQ(presupuesto(), esperado);
    // Nothing of B's copy: no line, no material, no room made.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_MATER WHERE NUMREG2 = 5"), 0);
    // The one row is the one planted above to make the copy fail.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_MEDI WHERE NUMREG = 5"), 1);
    EXPECT_EQ(valores(kMediciones, 4), valores(kMediciones, 2));
}

// Inserting before B gives X the next identifier, 4, but the second place in the order, so B and C
// move to 3 and 4 in INTVALOR1 while keeping their identifiers. The copies must follow the order,
// not the identifiers.
TEST_F(DuplicarNiveles, UnNivelNuevoAntesDelActualLoEmpujaYLasCopiasSiguenLaLista)
{
    proyecto(1, 2);
    linea({1, 1, 1});
    niveles({{QStringLiteral("A"), true}, {QStringLiteral("B"), true}, {QStringLiteral("C"), true}});
    ASSERT_TRUE(duplicar(1, [&] {
        EXPECT_EQ(textos(nombresEnLista(*dialogo)), (Textos{"A", "B", "C"}));
        ASSERT_TRUE(dialogo->NivelesTb->locate(QStringLiteral("VALOR1"), {QStringLiteral("B")}));
        dialogo->InsertarAct->trigger();
        teclear(*dialogo, QStringLiteral("X"));
        EXPECT_EQ(textos(nombresEnLista(*dialogo)), (Textos{"A", "X", "B", "C"}));
    }));
    EXPECT_EQ(valores("SELECT VALOR1, IDDETALL, VALOR2, VALOR3 FROM PARAMDETALL WHERE IDGRUP = 5 AND IDFAMILIA = :n "
                      "ORDER BY INTVALOR1",
                      1),
              (Textos{"A|1|1|true", "X|4|4|true", "B|2|2|true", "C|3|3|true"}));
    EXPECT_EQ(valores("SELECT INTVALOR1 FROM PARAMDETALL WHERE IDGRUP = 5 AND IDFAMILIA = :n ORDER BY INTVALOR1", 1),
              (Textos{"1", "2", "3", "4"}));
    QStringList orden;
    for (const Fila &f : presupuesto())
        orden << f.nivel;
    EXPECT_EQ(textos(orden), (Textos{"", "A", "X", "B", "C"}));
}

// The dialog is left with Esc, so no line is copied, yet the level added and the one deleted stay
// as the user left them.
TEST_F(DuplicarNiveles, LaBarraYElTecladoDanNivelesNuevosYBorranSinPreguntar)
{
    proyecto(1, 2);
    linea({1, 1, 1});
    niveles({{QStringLiteral("A"), false}, {QStringLiteral("B"), false}});
    ASSERT_FALSE(duplicar(1, [&] {
        ui::DataGrid &g = *dialogo->NivelesGd;
        // Tab goes from the name to the tick and on to the next level's name.
        g.setFocus();
        dialogo->NivelesTb->first();
        g.focusColumn(QStringLiteral("VALOR1"));
        QTest::keyClick(openEditor<QLineEdit>(g), Qt::Key_Tab);
        EXPECT_EQ(g.focusedColumn(), QStringLiteral("VALOR3"));
        QTest::keyClick(g.view(), Qt::Key_Tab);
        EXPECT_EQ(g.focusedRow(), 1);
        EXPECT_EQ(g.focusedColumn(), QStringLiteral("VALOR1"));
        // Down on the last level adds one at the end, ticked, under the next numbers.
        QTest::keyClick(openEditor<QLineEdit>(g), Qt::Key_Down);
        EXPECT_EQ(g.focusedRow(), 2);
        teclear(*dialogo, QStringLiteral("Cubierta"));
        // Deleting asks nothing: the seam would fail on a question.
        dialogo->NivelesTb->locate(QStringLiteral("VALOR1"), {QStringLiteral("A")});
        dialogo->BorrarAct->trigger();
        EXPECT_EQ(textos(nombresEnLista(*dialogo)), (Textos{"B", "Cubierta"}));
        // Esc in a name being typed drops what was typed; the next one leaves without a copy.
        g.focusColumn(QStringLiteral("VALOR1"));
        QTest::keyClicks(openEditor<QLineEdit>(g), QStringLiteral("xx"));
        QTest::keyClick(openEditor<QLineEdit>(g), Qt::Key_Escape);
        EXPECT_TRUE(dialogo->isVisible());
        // After the first Esc the cell's editor may be open or closed, so the key goes to the
        // editor if there is one and otherwise to the grid's view.
        QWidget *foco = openEditor<QLineEdit>(g) ? static_cast<QWidget *>(openEditor<QLineEdit>(g)) : g.view();
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_FALSE(dialogo->isVisible());
    }));
    // Deleting A does not renumber: B keeps order 2 and the new level 3. B's unchanged name also
    // shows that the typed "xx" was dropped.
    EXPECT_EQ(valores("SELECT VALOR1, IDDETALL, VALOR2, VALOR3, INTVALOR1 FROM PARAMDETALL WHERE IDGRUP = 5 AND "
                      "IDFAMILIA = :n ORDER BY INTVALOR1",
                      1),
              (Textos{"B|2|2|false|2", "Cubierta|3|3|true|3"}));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_PROY"), 1);
}

// The typed name has reached the level's row but has not been stored when Cancel is pressed, so
// the table must still say "A".
TEST_F(DuplicarNiveles, CancelarNoCopiaNadaYNoGuardaElNombreATmedias)
{
    proyecto(1, 2);
    linea({1, 1, 1});
    niveles({{QStringLiteral("A"), true}});
    ASSERT_FALSE(duplicar(1, [&] {
        dialogo->NivelesGd->setFocus();
        dialogo->NivelesGd->focusColumn(QStringLiteral("VALOR1"));
        teclear(*dialogo, QStringLiteral("Garaje"));
        dialogo->bbCancelar->click();
    }));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM REN_PROY"), 1);
    EXPECT_EQ(valores("SELECT VALOR1 FROM PARAMDETALL WHERE IDFAMILIA = :n", 1), Textos{"A"});
}

TEST_F(DuplicarNiveles, ElDialogoCabeEnLaPantallaYSeVeEnEspanolYEnIngles)
{
    proyecto(1, 2);
    linea({1, 1, 1});
    niveles({{QStringLiteral("Planta baja"), true}, {QStringLiteral("Planta primera"), false},
             {QStringLiteral("Cubierta"), true}});
    // The language belongs to the whole program, not to this dialog, so what is set here would
    // carry over into later tests.
    auto &idiomas = i18n::LanguageManager::instance();
    const struct {
        int idioma;
        const char *titulo, *ayuda, *nivel, *marca, *insertar;
    } casos[] = {
        {1, "Duplicar", "Introduzca los niveles o cotas que desee.", "Nivel / Cota", "Selec.", "Nuevo/a Nivel / Cota"},
        {6, "Duplicate", "Enter the levels or heights you want.", "Level / Height", "Sel.", "New Level / Height"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        ASSERT_TRUE(idiomas.setLanguage(c.idioma));
        // False is expected because the script closes the dialog with reject, which keeps the
        // budget the same for the second language.
        ASSERT_FALSE(duplicar(1, [&] {
            EXPECT_EQ(dialogo->windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(dialogo->lbAyuda->text(), QString::fromUtf8(c.ayuda));
            EXPECT_EQ(dialogo->NivelesGd->column(QStringLiteral("VALOR1")).caption, QString::fromUtf8(c.nivel));
            EXPECT_EQ(dialogo->NivelesGd->column(QStringLiteral("VALOR3")).caption, QString::fromUtf8(c.marca));
            EXPECT_EQ(dialogo->InsertarAct->toolTip(), QString::fromUtf8(c.insertar));
            EXPECT_TRUE(fitsWithButtonsInView(dialogo.get()));
            // KUVO_TEST_SHOTS=<folder>: the dialog as it looks.
            if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty())
                dialogo->grab().save(QDir(carpeta).filePath(QStringLiteral("Frm_Duplicar-%1.png").arg(c.idioma)));
            dialogo->reject();
        }));
    }
    // Puts back Spanish, the language whose message text other tests here compare against.
    ASSERT_TRUE(idiomas.setLanguage(1));
}
