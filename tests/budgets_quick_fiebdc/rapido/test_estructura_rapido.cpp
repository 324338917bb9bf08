// The quick budget's structure: appending and inserting chapters, work units and lines and
// deleting rows, with the places after them renumbered, in both numberings; the guards, the annex
// boundary, the numbering's limit and a failure half-way.
#include "comun/estructurafixture.h"
#include "rapidofixture.h"
#include "ventanafixture.h"

#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "platform/ui/datagrid.h"

#include <QAction>

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;
using Form = budgets_quick_fiebdc::TPresupRapidForm;

namespace {

// Fits the quick project and its form into the shared structure fixture: obra makes the project
// and crear the form. The tests then work through presupuesto, enfocar, filas and foco without
// knowing either.
class EstructuraRapido : public EstructuraFixture<RapidoTest, Form> {
protected:
    // The id stays 1 because the SQL in these tests names IDPROYECT = 1 throughout.
    void obra(int modo, bool automatica) override { obraRapida(1, modo, automatica); }
    // The three modules are dereferenced here, so the form can be made only once SetUp has built
    // them.
    std::unique_ptr<Form> crear() override { return std::make_unique<Form>(*dm, *partidas, *rapido); }
};

// ------------------------------------------------------------------------- the structure cases

struct Caso {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits or underscores.
    const char *nombre;
    // 2 numbers chapter, work unit and line, as in 1.1.1. 1 has no work units and keeps a 0 in
    // their place, as in 1.0.1.
    int modo;
    // The budget to start from: '|' parts the chapters, '.' their work units, and each figure is a
    // count of lines. "2.4.1|1" is chapter 1 with units of 2, 4 and 1 lines, then chapter 2 with
    // one line. '-' is a chapter without a work unit, 0 a unit without lines (in mode 1, a chapter
    // without lines), and an empty text an empty budget.
    const char *forma;
    const char *enfoque; // the focused row; empty: the first
    // Inserting on a line takes that line's place, while inserting a line on a header puts it at
    // the end of what comes before. In mode 1 with "2|1", a line inserted on header 2 becomes
    // 1.0.3 and chapter 2 keeps its number.
    void (Form::*accion)();
    // A delete that would leave its work unit or chapter without lines asks a second question,
    // hence the cases with two answers.
    QList<Answer> respuestas; // to the questions, in order
    // Rows in order, parted by blanks. "#n" is the number a line had from the start, which it
    // keeps when its place changes; '+' marks a new line and '*' an annexed row. Headers carry no
    // number, so a new header looks like an old one.
    const char *despues;      // the rows afterwards
    // After a delete this is the row before the deleted one: taking 1.2.3 out of "1.4" leaves the
    // grid on 1.2.2#3. When the first chapter goes there is no such row, and the grid stands on
    // the new chapter 1.
    const char *foco;         // the grid's row afterwards
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nombre; }

const Answer Si = Answer::Yes;

const Caso kCasos[] = {
    // Appending.
    {"LineaEnPresupuestoVacio", 2, "", "", &Form::AppendOperacioActExecute, {}, "1 1.1 1.1.1+", "1.1.1+"},
    {"DosNivelesLineaEnPresupuestoVacio", 1, "", "", &Form::AppendOperacioActExecute, {}, "1 1.0.1+", "1.0.1+"},
    {"LineaTrasUnaLinea", 2, "2", "1", &Form::AppendOperacioActExecute, {}, "1 1.1 1.1.1#1 1.1.2#2 1.1.3+", "1.1.3+"},
    {"LineaTrasUnaCabeceraDeCapitulo", 2, "1|-", "1", &Form::AppendOperacioActExecute, {},
     "1 1.1 1.1.1#1 2 2.1 2.1.1+", "2.1.1+"},
    {"DosNivelesLineaTrasUnaCabeceraDeCapitulo", 1, "1|0", "1", &Form::AppendOperacioActExecute, {},
     "1 1.0.1#1 2 2.0.1+", "2.0.1+"},
    {"Capitulo", 2, "1", "1", &Form::AppendCapitolActExecute, {}, "1 1.1 1.1.1#1 2", "2"},
    {"CapituloAnexo", 1, "1", "1", &Form::AppendCapitulAnexoActExecute, {}, "1 1.0.1#1 2*", "2*"},
    {"UnidadDeObra", 2, "1", "1", &Form::AppendUObraActExecute, {}, "1 1.1 1.1.1#1 1.2", "1.2"},
    {"UnidadDeObraEnPresupuestoVacio", 2, "", "", &Form::AppendUObraActExecute, {}, "1 1.1", "1.1"},
    // Inserting a chapter.
    {"CapituloSobreUnaLinea", 2, "2.4.1|1", "1.2.3", &Form::InsertCapitolActExecute, {},
     "1 1.1 1.1.1#1 1.1.2#2 1.2 1.2.1#3 1.2.2#4 2 2.1 2.1.1#5 2.1.2#6 2.2 2.2.1#7 3 3.1 3.1.1#8", "2.1"},
    {"DosNivelesCapituloSobreUnaLinea", 1, "4|1", "1.0.3", &Form::InsertCapitolActExecute, {},
     "1 1.0.1#1 1.0.2#2 2 2.0.1#3 2.0.2#4 3 3.0.1#5", "2"},
    {"CapituloSobreUnaCabeceraDeCapitulo", 2, "1|1", "2", &Form::InsertCapitolActExecute, {},
     "1 1.1 1.1.1#1 2 2.1 2.1.1+ 3 3.1 3.1.1#2", "2.1.1+"},
    {"DosNivelesCapituloSobreUnaCabeceraDeCapitulo", 1, "1|1", "2", &Form::InsertCapitolActExecute, {},
     "1 1.0.1#1 2 2.0.1+ 3 3.0.1#2", "2.0.1+"},
    {"CapituloSobreUnaSegundaUnidadDeObra", 2, "1.1", "1.2", &Form::InsertCapitolActExecute, {},
     "1 1.1 1.1.1#1 2 2.1 2.1.1#2", "2"},
    {"CapituloEnPresupuestoVacio", 2, "", "", &Form::InsertCapitolActExecute, {}, "1 1.1", "1.1"},
    {"DosNivelesCapituloEnPresupuestoVacio", 1, "", "", &Form::InsertCapitolActExecute, {}, "1", "1"},
    // Inserting a work unit.
    {"UnidadDeObraSobreUnaLinea", 2, "3", "1.1.2", &Form::InsertUObraActExecute, {}, "1 1.1 1.1.1#1 1.2 1.2.1#2 1.2.2#3",
     "1.2"},
    {"UnidadDeObraSobreUnaCabeceraDeUnidad", 2, "1.1", "1.2", &Form::InsertUObraActExecute, {},
     "1 1.1 1.1.1#1 1.2 1.2.1+ 1.3 1.3.1#2", "1.2.1+"},
    {"UnidadDeObraSobreUnaCabeceraDeCapitulo", 2, "1|1", "2", &Form::InsertUObraActExecute, {},
     "1 1.1 1.1.1#1 1.2 1.2.1+ 2 2.1 2.1.1#2", "1.2.1+"},
    {"UnidadDeObraSobreElPrimerCapitulo", 2, "1", "1", &Form::InsertUObraActExecute, {},
     "1 1.1 1.1.1+ 1.2 1.2.1+ 2 2.1 2.1.1#1", "1.2.1+"},
    // Inserting a line.
    {"LineaSobreUnaLinea", 2, "1|5", "2.1.4", &Form::InsertOperacioActExecute, {},
     "1 1.1 1.1.1#1 2 2.1 2.1.1#2 2.1.2#3 2.1.3#4 2.1.4+ 2.1.5#5 2.1.6#6", "2.1.4+"},
    {"DosNivelesLineaSobreUnaLinea", 1, "3", "1.0.2", &Form::InsertOperacioActExecute, {},
     "1 1.0.1#1 1.0.2+ 1.0.3#2 1.0.4#3", "1.0.2+"},
    {"LineaSobreUnaCabeceraDeUnidad", 2, "2.1", "1.2", &Form::InsertOperacioActExecute, {},
     "1 1.1 1.1.1#1 1.1.2#2 1.1.3+ 1.2 1.2.1#3", "1.1.3+"},
    {"LineaSobreLaPrimeraUnidadTrasSuPropiaPrimeraLinea", 2, "1|1", "2.1", &Form::InsertOperacioActExecute, {},
     "1 1.1 1.1.1#1 2 2.1 2.1.1+ 2.1.2+ 2.2 2.2.1#2", "2.1.2+"},
    {"LineaSobreUnCapituloTrasOtroVacio", 2, "-|1", "2", &Form::InsertOperacioActExecute, {},
     "1 1.1 1.1.1+ 1.1.2+ 2 2.1 2.1.1#1", "1.1.2+"},
    {"DosNivelesLineaSobreUnaCabeceraDeCapitulo", 1, "2|1", "2", &Form::InsertOperacioActExecute, {},
     "1 1.0.1#1 1.0.2#2 1.0.3+ 2 2.0.1#3", "1.0.3+"},
    {"LineaSobreElPrimerCapitulo", 2, "1", "1", &Form::InsertOperacioActExecute, {},
     "1 1.1 1.1.1+ 1.2 1.2.1+ 1.2.2+ 2 2.1 2.1.1#1", "1.2.2+"},
    {"DosNivelesLineaSobreElPrimerCapitulo", 1, "1", "1", &Form::InsertOperacioActExecute, {},
     "1 1.0.1+ 1.0.2+ 2 2.0.1#1", "1.0.2+"},
    {"LineaEnPresupuestoVacioSeAnade", 2, "", "", &Form::InsertOperacioActExecute, {}, "1 1.1 1.1.1+", "1.1.1+"},
    // Deleting.
    {"UnaLinea", 2, "1.4", "1.2.3", &Form::BorrarActExecute, {Si}, "1 1.1 1.1.1#1 1.2 1.2.1#2 1.2.2#3 1.2.3#5", "1.2.2#3"},
    {"DosNivelesUnaLinea", 1, "2|1", "1.0.1", &Form::BorrarActExecute, {Si}, "1 1.0.1#2 2 2.0.1#3", "1"},
    {"LaUnicaLineaDeUnaUnidad", 2, "1.1.1", "1.2.1", &Form::BorrarActExecute, {Si, Si},
     "1 1.1 1.1.1#1 1.2 1.2.1#3", "1.1.1#1"},
    {"UnaCabeceraDeUnidadConLineas", 2, "1.5.2", "1.3", &Form::BorrarActExecute, {Si},
     "1 1.1 1.1.1#1 1.2 1.2.1#2 1.2.2#3 1.2.3#4 1.2.4#5 1.2.5#6 1.2.6#7 1.2.7#8", "1.2.5#6"},
    {"LaPrimeraUnidadVacia", 2, "0.2", "1.1", &Form::BorrarActExecute, {Si}, "1 1.1 1.1.1#1 1.1.2#2", "1"},
    {"LaUnicaLineaDelPrimerCapitulo", 2, "1|1|1", "1.1.1", &Form::BorrarActExecute, {Si, Si},
     "1 1.1 1.1.1#2 2 2.1 2.1.1#3", "1"},
    {"DosNivelesLaUnicaLineaDelUltimoCapitulo", 1, "1|1", "2.0.1", &Form::BorrarActExecute, {Si, Si}, "1 1.0.1#1",
     "1.0.1#1"},
    {"UnCapituloVacio", 2, "1|-|1|1", "2", &Form::BorrarActExecute, {Si}, "1 1.1 1.1.1#1 2 2.1 2.1.1#2 3 3.1 3.1.1#3",
     "1.1.1#1"},
    {"DosNivelesUnCapituloVacio", 1, "1|0|1", "2", &Form::BorrarActExecute, {Si}, "1 1.0.1#1 2 2.0.1#2", "1.0.1#1"},
    // Answering No deletes nothing.
    {"NoALaPregunta", 2, "2", "1.1.1", &Form::BorrarActExecute, {Answer::No}, "1 1.1 1.1.1#1 1.1.2#2", "1.1.1#1"},
    {"NoALaUnicaLineaDelCapitulo", 1, "1", "1.0.1", &Form::BorrarActExecute, {Si, Answer::No}, "1 1.0.1#1", "1.0.1#1"},
};

// Adds the table's parameter to the fixture, so that each case gets its own SetUp and TearDown.
class Estructura : public EstructuraRapido, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(Estructura, RenumbersWithoutAGapAndLeavesTheGridOnItsRow)
{
    // The answers are queued before the action because its questions come up while it runs. The
    // rows, the focus and the transaction depth are then compared before the grid is walked, since
    // the walk moves the current row.
    const Caso &k = GetParam();
    presupuesto(k.modo, QString::fromUtf8(k.forma));
    // With no row named, the action starts from wherever presupuesto left the grid.
    if (*k.enfoque)
        enfocar(QString::fromUtf8(k.enfoque));
    for (Answer a : k.respuestas)
        dialogs.answerMessage(a);
    (form.get()->*k.accion)();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), QString::fromUtf8(k.despues));
    EXPECT_EQ(foco(), QString::fromUtf8(k.foco));
    // A depth other than 0 would mean that the action returned with a transaction still open, and
    // later writes would hang on it.
    EXPECT_EQ(db().transactionDepth(), 0);
    // Every row the grid shows is in the budget, in its order.
    QStringList grid;
    // foco names the current row, so stepping through the dataset and joining the names gives a
    // text of the same form as filas. The loop ends at the end of the data or at a move that
    // fails.
    for (bool ok = form->Lineas().first(); ok && !form->Lineas().eof(); ok = form->Lineas().next())
        grid << foco();
    // Compared with the same text as filas, so a row that is stored but not shown, or shown out of
    // order, fails here.
    EXPECT_EQ(grid.join(u' '), QString::fromUtf8(k.despues));
}

// Names each test after its case instead of its index, so adding a case in the middle doesn't
// rename the others.
INSTANTIATE_TEST_SUITE_P(Rapido, Estructura, ::testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(EstructuraRapido, NewRowsCarryTheirTextsCodesAndHeaderNumbers)
{
    presupuesto(2, QString());
    form->AppendOperacioActExecute();
    form->AppendCapitulAnexoActExecute();
    // Ordering by the three place numbers brings each header out ahead of the rows below it, which
    // the expected list relies on.
    QSqlQuery q = db().exec(db::SqlStatement("SELECT Tipus, NUMREG, OPMEMO, CodPartUser, CodPartAUser, CodPartBUser, "
                                             "CodPartCUser, MEDICION, CODBAS FROM REN_PROY WHERE IDPROYECT = 1 "
                                             "ORDER BY CodPartA, CodPartB, CodPartC"));
    QStringList r;
    // A negative NUMREG is written as "-" because the headers' exact numbers don't matter here,
    // only that they are negative. A null MEDICION is spelled out to tell a header, which has no
    // quantity, from a new line, which has 0.
    while (q.next())
        r << QStringLiteral("%1 %2 %3 [%4] [%5|%6|%7] %8 %9")
                 .arg(q.value(0).toInt())
                 .arg(q.value(1).toInt() < 0 ? QStringLiteral("-") : q.value(1).toString())
                 .arg(q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                      q.value(6).toString(), q.value(7).isNull() ? QStringLiteral("null") : q.value(7).toString(),
                      q.value(8).toString());
    // The first figure is Tipus: 2 for a chapter, 3 for a work unit and 5 for a line. Each row's
    // user code has as many parts as its level, so the unit has 1 and 1 and an empty third part.
    EXPECT_EQ(r, (QStringList{"2 - Nuevo Capitulo... [1] [1||] null MAN", "3 - Nueva Unidad de Obra... [1.1] [1|1|] null MAN",
                              "5 1 Descripción de la Partida... [1.1.1] [1|1|1] 0 MAN",
                              "2 - Nuevo Capitulo Anexo... [2] [2||] null MAN"}));
    // The three headers are chapter 1, unit 1.1 and chapter 2. Counting distinct values shows that
    // no two share a number.
    EXPECT_EQ(cuenta("SELECT COUNT(DISTINCT NUMREG) FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG < 0"), 3);
    // The new line also brings one measurement row with it, under the same NUMREG.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1"), 1);
}

TEST_F(EstructuraRapido, ManualCodesAreTakenFromTheHeadersAndFollowAfterADelete)
{
    // The last argument turns automatic codes off, so the codes typed by the user are the ones
    // carried on. Chapter 2 has no work unit, which lets it be deleted later with a single
    // question.
    presupuesto(2, QStringLiteral("1|-|1|1"), false);
    // Each row of chapter 1 gets the new chapter code, while the next update touches only the work
    // unit headers. A new line can therefore get its 'u' only from its unit's header.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartAUser = 'A7' WHERE IDPROYECT = 1 AND CodPartA = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartBUser = 'u' WHERE IDPROYECT = 1 AND Tipus = 3"));
    // The updates went past the form, so its rows are read again before it works from them.
    form->Abrir_Lineas();
    enfocar(QStringLiteral("1.1"));
    // Appending ignores the focus on 1.1 and goes to the end of the budget. Chapter 4 has one
    // line, so the new one is the second, and its code joins the chapter's 4, the unit's 'u' and
    // 2.
    form->AppendOperacioActExecute();
    EXPECT_EQ(form->Lineas().field("CodPartUser").asString(), QStringLiteral("4.u.2")) << "the last row is in chapter 4";
    enfocar(QStringLiteral("1.1.1"));
    // The new line takes place 1.1.1 and pushes the old one to 1.1.2, so its last part is 1.
    form->InsertOperacioActExecute();
    EXPECT_EQ(form->Lineas().field("CodPartUser").asString(), QStringLiteral("A7.u.1"));
    // Chapter 1's code runs on through the chapters after the deleted one when it is a number.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartAUser = '10' WHERE IDPROYECT = 1 AND CodPartA = 1"));
    form->Abrir_Lineas();
    enfocar(QStringLiteral("2"));
    dialogs.answerMessage(Si);
    // Chapters 3 and 4 move to places 2 and 3. Their codes don't become 2 and 3 but count on from
    // the 10 before them, giving 11 and 12.
    form->BorrarActExecute();
    QSqlQuery q = db().exec(db::SqlStatement("SELECT CodPartA, CodPartAUser FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 2 "
                                             "ORDER BY CodPartA"));
    // The codes are trimmed so that any padding from the database doesn't affect the comparison.
    QStringList r;
    while (q.next())
        r << q.value(0).toString() + u'=' + q.value(1).toString().trimmed();
    EXPECT_EQ(r, (QStringList{"1=10", "2=11", "3=12"}));
}

// ------------------------------------------------------------------------- guards

namespace {

struct CasoGuarda {
    const char *nombre;
    bool certificado; // else attendance cards
    // Chooses the focused row: 2.1.2 in the annexed chapter, or 1.1.2 in the plain one.
    bool anexoEnfocado;
    void (Form::*accion)();
    const char *mensaje; // empty: allowed
};

void PrintTo(const CasoGuarda &c, std::ostream *os) { *os << c.nombre; }

// The focused row decides, not the place where the new row ends up. Appending a work unit goes to
// annexed chapter 2 in both of its certified cases, yet it is refused from 1.1.2 and allowed from
// 2.1.2. Being on an annexed row doesn't help when inserting a chapter or a work unit: both are
// refused there too. Appending an annexed chapter is allowed even from a plain row.
const CasoGuarda kGuardas[] = {
    {"CapituloCertificado", true, false, &Form::AppendCapitolActExecute,
     "No puede insertar capítulos en un proyecto con partidas certificadas."},
    {"CapituloConPresencia", false, false, &Form::AppendCapitolActExecute,
     "No puede insertar capítulos en un proyecto con fichas de presencia asignadas."},
    {"CapituloAnexoCertificado", true, false, &Form::AppendCapitulAnexoActExecute, ""},
    {"UnidadCertificada", true, false, &Form::AppendUObraActExecute,
     "No puede insertar unidades de obra en un proyecto con partidas certificadas."},
    {"UnidadEnAnexoCertificado", true, true, &Form::AppendUObraActExecute, ""},
    {"LineaCertificada", true, false, &Form::AppendOperacioActExecute,
     "No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas."},
    {"LineaConPresencia", false, false, &Form::AppendOperacioActExecute,
     "No puede insertar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas."},
    {"LineaEnAnexoCertificado", true, true, &Form::AppendOperacioActExecute, ""},
    {"InsertarCapituloEnAnexoCertificado", true, true, &Form::InsertCapitolActExecute,
     "No puede insertar un capítulo no anexo en un proyecto con partidas certificadas."},
    {"InsertarCapituloConPresencia", false, false, &Form::InsertCapitolActExecute,
     "No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas."},
    {"InsertarUnidadCertificada", true, false, &Form::InsertUObraActExecute,
     "No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas."},
    {"InsertarUnidadEnAnexoConPresencia", false, true, &Form::InsertUObraActExecute,
     "No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia asignadas."},
    {"InsertarLineaCertificada", true, false, &Form::InsertOperacioActExecute,
     "No puede insertar una operación no anexa en un proyecto con partidas certificadas."},
    {"InsertarLineaConPresencia", false, false, &Form::InsertOperacioActExecute,
     "No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas."},
    {"InsertarLineaEnAnexoCertificado", true, true, &Form::InsertOperacioActExecute, ""},
    {"BorrarCertificado", true, false, &Form::BorrarActExecute,
     "No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas."},
    {"BorrarConPresencia", false, false, &Form::BorrarActExecute,
     "No puede eliminar capítulos, unidades de obra u operaciones en un proyecto con fichas de presencia asignadas."},
};

// Joins the guard table to the same fixture, apart from Estructura because its parameter is of
// another type.
class Guardas : public EstructuraRapido, public ::testing::WithParamInterface<CasoGuarda> {};

} // namespace

TEST_P(Guardas, RefuseWithTheirMessageUnlessTheRowIsAnnexed)
{
    const CasoGuarda &k = GetParam();
    // Chapter 1 plain, chapter 2 annexed, each with two lines.
    presupuesto(2, QStringLiteral("2|2"));
    // Annexing the second chapter gives one budget with both kinds of row, so a case needs to
    // change only the focus.
    anexar(2);
    if (k.certificado) {
        // A certificate for the project is enough to set off the guard; no particular line is
        // named in it.
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (1, 1, 0)"));
    } else {
        // The attendance card names plan 40, not the project. This row ties plan 40 to project 1,
        // and without it the card would belong to no project the guard could recognise.
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, PRDESCRIPTION) VALUES (40, 1, 'Plan')"));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO, PROYECTO, HORAS) VALUES (1, 1, 40, 8)"));
    }
    // chapter 2 was annexed and the rows above were written outside the form, so it reads its
    // lines again before the focus is set.
    form->Abrir_Lineas();
    enfocar(k.anexoEnfocado ? QStringLiteral("2.1.2") : QStringLiteral("1.1.2"));
    // Taken after the setup and just before the action, so any difference comes from the action
    // alone.
    const QString antes = filas();
    const QString mensaje = QString::fromUtf8(k.mensaje);
    // The expected text is queued with the answer, which ties the refusal to its own wording and
    // not just to some message.
    if (!mensaje.isEmpty())
        dialogs.answerMessage(Answer::Ok, mensaje);
    else if (k.accion == &Form::BorrarActExecute)
        dialogs.answerMessage(Si);
    (form.get()->*k.accion)();
    dialogs.verifyDone();
    // An allowed action only has to change something here. What the rows become is checked case by
    // case in the structure table.
    if (mensaje.isEmpty())
        EXPECT_NE(filas(), antes);
    else
        EXPECT_EQ(filas(), antes);
}

INSTANTIATE_TEST_SUITE_P(Rapido, Guardas, ::testing::ValuesIn(kGuardas),
                         [](const auto &info) { return std::string(info.param.nombre); });

// These refusals depend on where the row stands, with no certificate or attendance card involved.
// Each has an allowed neighbour in the structure table: a chapter can be inserted on unit 1.2 but
// not on 1.1, and a first work unit can be deleted when it is empty.
TEST_F(EstructuraRapido, RefusalsOfThePlaceChangeNothing)
{
    struct Refusal {
        int modo;
        const char *forma, *enfoque;
        void (Form::*accion)();
        QList<Answer> respuestas;
        const char *mensaje;
    };
    // Splitting a chapter at its first unit or first line would move all its contents away and
    // leave its header with none. The deletes have one Si because the confirmation comes first and
    // the refusal only after it.
    const Refusal casos[] = {
        {2, "1.1", "1.1", &Form::InsertCapitolActExecute, {}, "No puede insertar un capítulo sobre una primera unidad de obra. "},
        {2, "2", "1.1.1", &Form::InsertCapitolActExecute, {}, "No puede insertar un capítulo sobre una primera línea de operación. "},
        {1, "2", "1.0.1", &Form::InsertCapitolActExecute, {}, "No puede insertar un capítulo sobre una primera línea de operación. "},
        {2, "1.1", "1.1", &Form::BorrarActExecute, {Si}, "No se puede borrar la primera Ud. de Obra si esta contiene partidas."},
        {2, "1", "1", &Form::BorrarActExecute, {Si}, "No se puede borrar el capítulo si este contiene datos."},
        {1, "1", "1", &Form::BorrarActExecute, {Si}, "No se puede borrar el capítulo si este contiene datos."},
    };
    for (const Refusal &k : casos) {
        SCOPED_TRACE(k.mensaje);
        // The cases share one test body, so each rebuilds the fixture by hand. Closing before
        // opening keeps the pairs matched with the SetUp and TearDown that GoogleTest runs around
        // the test.
        TearDown();
        SetUp();
        presupuesto(k.modo, QString::fromUtf8(k.forma));
        enfocar(QString::fromUtf8(k.enfoque));
        const QString antes = filas();
        const QString lugar = foco();
        for (Answer a : k.respuestas)
            dialogs.answerMessage(a);
        // Queued after the answers, because the refusal is the last message to appear.
        dialogs.answerMessage(Answer::Ok, QString::fromUtf8(k.mensaje));
        (form.get()->*k.accion)();
        dialogs.verifyDone();
        EXPECT_EQ(filas(), antes);
        // A refused action must also leave the grid where it was, so the user doesn't lose the
        // place.
        EXPECT_EQ(foco(), lugar);
    }
}

// ------------------------------------------------------------------------- annexes

TEST_F(EstructuraRapido, AtTheFirstAnnexedChapterAfterAPlainOneNewWorkIsPlain)
{
    struct CasoAnexo {
        void (Form::*accion)();
        const char *despues;
    };
    // The focus is on header 2, the first annexed one. A line inserted there ends chapter 1 as
    // 1.1.2 and is plain like its neighbours, and a work unit becomes 1.2. A new chapter takes
    // number 2 without the '*', and the annexed ones move to 3 and 4. The last entry matters: the
    // check after the loop uses the budget it leaves, with chapters 2 and 3 still annexed.
    const CasoAnexo casos[] = {
        {&Form::InsertCapitolActExecute, "1 1.1 1.1.1#1 2 2.1 2.1.1+ 3* 3.1* 3.1.1#2* 4* 4.1* 4.1.1#3*"},
        {&Form::InsertOperacioActExecute, "1 1.1 1.1.1#1 1.1.2+ 2* 2.1* 2.1.1#2* 3* 3.1* 3.1.1#3*"},
        {&Form::InsertUObraActExecute, "1 1.1 1.1.1#1 1.2 1.2.1+ 2* 2.1* 2.1.1#2* 3* 3.1* 3.1.1#3*"},
    };
    for (const CasoAnexo &k : casos) {
        SCOPED_TRACE(k.despues);
        TearDown();
        SetUp();
        presupuesto(2, QStringLiteral("1|1|1"));
        // Chapters 2 and 3 are both annexed, so there is a border between plain and annexed and
        // also a border between two annexed chapters.
        anexar(2);
        anexar(3);
        form->Abrir_Lineas();
        enfocar(QStringLiteral("2"));
        (form.get()->*k.accion)();
        EXPECT_EQ(filas(), QString::fromUtf8(k.despues));
    }
    // At an annexed chapter after another annexed one the new work is annexed.
    enfocar(QStringLiteral("3"));
    // The line goes to the end of chapter 2, after 2.1.1, and takes the annexed mark from there.
    form->InsertOperacioActExecute();
    EXPECT_TRUE(filas().contains(QLatin1String("2.1.2+*"))) << filas().toStdString();
}

// ------------------------------------------------------------------------- the numbering's limit

TEST_F(EstructuraRapido, NoChapterWorkUnitOrLineIsNumberedPast999)
{
    // One chapter with one unit and two lines is enough, because the numbers are then raised
    // directly in the table instead of filling the budget up to its limit.
    presupuesto(2, QStringLiteral("2"));
    // Moves the whole chapter to 999, so a following chapter would need number 1000.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartA = 999 WHERE IDPROYECT = 1"));
    form->Abrir_Lineas();
    const QString antes = filas();
    dialogs.answerMessage(Answer::Ok, QStringLiteral("El presupuesto no admite más de 999 capítulos."));
    form->AppendCapitolActExecute();
    // The second line is used because a chapter can't be inserted on a first line, and that
    // refusal would hide the one being tested.
    enfocar(QStringLiteral("999.1.2"));
    dialogs.answerMessage(Answer::Ok, QStringLiteral("El presupuesto no admite más de 999 capítulos."));
    form->InsertCapitolActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(foco(), QStringLiteral("999.1.2#2"));

    // A work unit of 999 lines takes no other, at the end or inserted.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartA = 1 WHERE IDPROYECT = 1"));
    // The unit now has two lines, numbered 1 and 999. The limit therefore goes by the highest
    // number and not by how many lines there are.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartC = 999 WHERE IDPROYECT = 1 AND NUMREG = 2"));
    form->Abrir_Lineas();
    const QString lleno = filas();
    dialogs.answerMessage(Answer::Ok, QStringLiteral("La unidad de obra 1.1 no admite más de 999 líneas."));
    form->AppendOperacioActExecute();
    // Inserting at 1.1.1 would give the new line number 1, but it would push the line at 999 to
    // 1000, so it is refused just as appending is.
    enfocar(QStringLiteral("1.1.1"));
    dialogs.answerMessage(Answer::Ok, QStringLiteral("La unidad de obra 1.1 no admite más de 999 líneas."));
    form->InsertOperacioActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), lleno);
    EXPECT_EQ(foco(), QStringLiteral("1.1.1#1"));
}

// ------------------------------------------------------------------------- failure half-way

TEST_F(EstructuraRapido, AFailureHalfWayLeavesTheBudgetAsItWasAndTheGridOnItsRow)
{
    struct CasoFallo {
        const char *enfoque;
        void (Form::*accion)();
        QList<Answer> respuestas;
        const char *disparo; // the rows whose write fails
    };
    // The new line is written after the shifts; the chapter header goes after the line and
    // the work unit.
    const CasoFallo casos[] = {
        {"2", &Form::InsertCapitolActExecute, {}, "INSERT"},
        {"2.1.1", &Form::BorrarActExecute, {Si, Si}, "DELETE"},
    };
    for (const CasoFallo &k : casos) {
        SCOPED_TRACE(k.disparo);
        TearDown();
        SetUp();
        presupuesto(2, QStringLiteral("1|1|1"));
        // The triggers are created after presupuesto, because building the budget inserts lines
        // too and would set off the INSERT one. The condition reads NEW for an insert and OLD for
        // a delete, since a row being deleted has no new version.
        const bool insertar = qstrcmp(k.disparo, "INSERT") == 0;
        if (db().engine() == db::Engine::PostgreSQL) {
            // PostgreSQL needs the function before the trigger that calls it. A BEFORE trigger
            // that returns null silently skips the row, and NEW is null in a delete, so OLD is
            // returned there to let the other deletes through. OR REPLACE allows for a function of
            // that name that already exists.
            db().execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION falla_fila() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                        "BEGIN IF %1 THEN RAISE EXCEPTION 'disco lleno'; END IF; "
                                        "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                             .arg(insertar ? QStringLiteral("NEW.Tipus = 5") : QStringLiteral("OLD.Tipus = 2")));
            db().execRaw(QStringLiteral("CREATE TRIGGER TR_FILA BEFORE %1 ON REN_PROY FOR EACH ROW EXECUTE FUNCTION falla_fila()")
                             .arg(QLatin1String(k.disparo)));
        } else {
            // In SQLite, RAISE(ABORT) undoes the failing statement but keeps the transaction and
            // its earlier changes. The shifts already written disappear only if the action itself
            // rolls back.
            db().execRaw(QStringLiteral("CREATE TRIGGER TR_FILA BEFORE %1 ON REN_PROY WHEN %2 BEGIN SELECT RAISE(ABORT, "
                                        "'disco lleno'); END")
                             .arg(QLatin1String(k.disparo), insertar ? QStringLiteral("NEW.Tipus = 5") : QStringLiteral("OLD.Tipus = 2")));
        }
        enfocar(QString::fromUtf8(k.enfoque));
        const QString antes = filas();
        const QString lugar = foco();
        for (Answer a : k.respuestas)
            dialogs.answerMessage(a);
        // The exception must reach the caller; swallowing it would leave the user believing that
        // the change was made.
        EXPECT_ANY_THROW((form.get()->*k.accion)());
        // Both questions of the delete come before the failure, so no answer may be left over.
        dialogs.verifyDone();
        EXPECT_EQ(filas(), antes);
        EXPECT_EQ(foco(), lugar);
        // An open transaction would keep the half-done state alive even if the rows read
        // correctly.
        EXPECT_EQ(db().transactionDepth(), 0);
        // The dataset must also have dropped the row it was entering, or a later move or post
        // could try to write it again.
        EXPECT_FALSE(form->Lineas().isEditing());
    }
}

// ------------------------------------------------------------------------- in the window

TEST_F(VentanaRapido, TheActionsEndWithTheGridOnTheNewRowReadyForItsUnit)
{
    presupuestoRapido();
    abrir();
    // Goes through the window's action by its object name, as a menu or button would, so a missing
    // or disabled action fails as well. EXPECT doesn't stop the test, hence the check before
    // trigger. The events are processed so that focus changes posted by the action have happened
    // before the grid is examined.
    const auto accion = [this](const char *nombre) {
        QAction *a = ventana->findChild<QAction *>(QLatin1String(nombre));
        EXPECT_TRUE(a && a->isEnabled()) << nombre;
        if (a)
            a->trigger();
        QCoreApplication::processEvents();
    };
    // A chapter before chapter 2: its header, first work unit and first line.
    enFila("Tipus;CodPartA", {2, 2});
    accion("InsertCapitolAct");
    // The action starts on a chapter header but ends on the new line, which is of type 5.
    EXPECT_EQ(lineas().field("Tipus").asInt(), 5);
    EXPECT_EQ(QStringLiteral("%1.%2.%3")
                  .arg(lineas().field("CodPartA").asInt())
                  .arg(lineas().field("CodPartB").asInt())
                  .arg(lineas().field("CodPartC").asInt()),
              QStringLiteral("2.1.1"));
    // The new row stays in edit mode, so the user can type its unit straight away.
    EXPECT_TRUE(lineas().isEditing());
    // The grid and the dataset each keep a current row, and the two have to agree.
    EXPECT_EQ(ventana->GridOperacions->focusedRow(), fila());
    EXPECT_EQ(ventana->GridOperacions->focusedColumn(), QStringLiteral("UNIDAD"));
    foto(QStringLiteral("rapido_capitulo_insertado"));
    // Deleted again: the only line of its chapter takes the chapter with it.
    dialogs.answerMessage(Answer::Yes, QStringLiteral("¿Confirma que desea borrar la linea seleccionada?"));
    dialogs.answerMessage(Answer::Yes, QStringLiteral("Es la única operación del capítulo."));
    // The inserted chapter has a single line, so this delete asks both questions and removes the
    // line, its unit and its chapter.
    accion("BorrarAct");
    dialogs.verifyDone();
    EXPECT_EQ(cabeceras(1), 6);
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 2) << "the row before the deleted chapter";
    EXPECT_EQ(ventana->GridOperacions->focusedRow(), fila());
    // The insert moved the later chapters up by one. Reading the highest number from the table
    // shows that the delete brought them down again and left no gap.
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT MAX(CodPartA) FROM REN_PROY WHERE IDPROYECT = 1")), 3);
}
