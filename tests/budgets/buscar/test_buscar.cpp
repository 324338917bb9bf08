// The find dialog of the budget editors over the shared budget: its chapters and work units with
// their codes and styles, the grouping, and the two filters it hands back.
#include "budgets/buscar/tselecttitulspartidesform.h"

#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "presupuestofixture.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using kuvo::budgets::CampFiltre;
using kuvo::budgets::TSelectTitulsPartidesForm;

namespace {

// One row as the dialog shows it: code, description, style.
struct Fila {
    std::string numero;
    std::string descripcion;
    std::string estilo;
    // Comparing member by member lets EXPECT_EQ check whole vectors of rows, so a wrong order
    // fails just as a wrong text does.
    bool operator==(const Fila &) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Fila; otherwise a failure would print raw bytes instead of the row.
void PrintTo(const Fila &f, std::ostream *os)
{
    *os << f.numero << " " << f.descripcion << " [" << f.estilo << "]";
}

struct Filtro {
    int valor;
    bool activo;
    bool operator==(const Filtro &) const = default;
};

void PrintTo(const Filtro &f, std::ostream *os)
{
    *os << f.valor << (f.activo ? " active" : " inactive");
}

// Reduces a filter of the dialog to the number and the flag the tests compare, so an expected
// result can be written as {2, true}.
Filtro filtro(const CampFiltre &c)
{
    return {c.Valor.toInt(), c.Actiu};
}

class Buscar : public PresupuestoTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the dialog is built on top of it; TearDown undoes the
        // two in reverse.
        PresupuestoTest::SetUp();
        dialogo = std::make_unique<TSelectTitulsPartidesForm>();
    }
    void TearDown() override
    {
        // Left to the member's destructor, the dialog would outlive PresupuestoTest::TearDown,
        // because GoogleTest destroys the fixture only after TearDown has run.
        dialogo.reset();
        PresupuestoTest::TearDown();
    }

    // Reads the rows back through the grid's display text and row style, so number formats and
    // styling are covered, not just the stored data. The tests call it from inside the `mostrar`
    // callback, while the dialog is open.
    std::vector<Fila> filas() const
    {
        ui::DataGrid &g = *dialogo->CapitulGrd;
        std::vector<Fila> r;
        for (int i = 0; i < g.rowCount(); ++i)
            r.push_back({g.displayText(i, QStringLiteral("CapitulTvNumPartida")).toStdString(),
                         g.displayText(i, QStringLiteral("CapitulTvShortDescri")).toStdString(),
                         g.rowStyle(i).toStdString()});
        return r;
    }
    // Reads the row the dataset stands on, so the answer depends on the last `elegir` or change of
    // grouping.
    QString actual(const char *campo) const { return dialogo->CapitulQu->field(QLatin1String(campo)).asString(); }
    // The user's pick: the row of the chapter and work unit, then the button or key that closes.
    static void elegir(TSelectTitulsPartidesForm &d, int a, int b)
    {
        // Moves the dataset's cursor without a click; b is 0 for a chapter's own row, so {2, 0} is
        // chapter 2 and {2, 1} its first work unit. ASSERT_TRUE needs a function returning void
        // and leaves only this one: after a failed locate the caller's lambda still goes on.
        ASSERT_TRUE(d.CapitulQu->locate(QStringLiteral("CodPartA;CodPartB"), {a, b}));
    }

    // Shows the dialog; `usuario` does what the user does while it is open.
    int mostrar(bool tresNiveles, const std::function<void(TSelectTitulsPartidesForm &)> &usuario)
    {
        // The answer has to be registered before Mostrar_Seleccion is called, since the callback
        // does its work while that call is showing the dialog.
        DialogScript dialogos;
        dialogos.answerDialog(
            [&](QDialog *d) {
                // The cast is unchecked, so the dialog answered here must be the form that
                // Mostrar_Seleccion opens.
                auto &f = static_cast<TSelectTitulsPartidesForm &>(*d);
                usuario(f);
                // If `usuario` closed the dialog, its own result stands. If it is still visible,
                // Rejected is returned, so a callback that forgets to close reads as a cancel and
                // a test expecting 1 fails.
                return f.isVisible() ? int(QDialog::Rejected) : f.result();
            },
            QStringLiteral("SelectTitulsPartidesForm"));
        return dialogo->Mostrar_Seleccion(tresNiveles);
    }

    // Lives through the whole test because the filters are read from it after `mostrar` has
    // returned.
    std::unique_ptr<TSelectTitulsPartidesForm> dialogo;
};

TEST_F(Buscar, ShowsTheChaptersAndOnRequestTheWorkUnitsWithTheirCodesAndStyles)
{
    presupuesto(2);
    std::vector<Fila> capitulos, todo, otraVez;
    bool barra = false, porCapitulo = false;
    mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        // Visibility has to be sampled while the dialog is open: a child of a hidden window
        // reports itself as not visible.
        barra = d.SeleccioTb->isVisible();
        porCapitulo = d.AgrupaCapitulBtn->isChecked();
        capitulos = filas();
        d.AgrupaUObraBtn->trigger();
        todo = filas();
        // Going back to chapters must drop the work units again, so this third reading is compared
        // with the first.
        d.AgrupaCapitulBtn->trigger();
        otraVez = filas();
        d.reject();
    });
    EXPECT_TRUE(barra);
    EXPECT_TRUE(porCapitulo);
    const std::vector<Fila> soloCapitulos{{"1", "Cimentación", "TitulCapitul"},
                                          {"2", "Estructura", "TitulCapitul"},
                                          {"3", "Viales", "TitulCapitulAnexo"}};
    EXPECT_EQ(capitulos, soloCapitulos);
    EXPECT_EQ(todo, (std::vector<Fila>{{"1", "Cimentación", "TitulCapitul"},
                                       {"1.1", "Zanjas", "TitulUObra"},
                                       {"2", "Estructura", "TitulCapitul"},
                                       {"2.1", "Pilares", "TitulUObra"},
                                       {"3", "Viales", "TitulCapitulAnexo"},
                                       {"3.1", "Firmes", "TitulUObraAnexo"}}));
    EXPECT_EQ(otraVez, soloCapitulos);
}

// The rows paint in the core's named styles: chapters bold maroon, annex ones darker.
TEST_F(Buscar, PaintsTheRowsInTheCoresStyles)
{
    presupuesto(2);
    struct Aspecto {
        QColor texto;
        bool negrita;
    };
    std::vector<Aspecto> aspectos;
    mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        d.AgrupaUObraBtn->trigger();
        const int col = d.CapitulGrd->columnIndex(QStringLiteral("CapitulTvShortDescri"));
        for (int i = 0; i < d.CapitulGrd->rowCount(); ++i) {
            QColor fondo, texto;
            QFont letra;
            d.CapitulGrd->cellLook(i, col, fondo, texto, letra);
            aspectos.push_back({texto, letra.bold()});
        }
        d.reject();
    });
    const QColor granate(0x80, 0, 0), oscuro(0x40, 0, 0);
    // An ASSERT, because the loop below indexes `esperados` by row and a seventh row would read
    // past its end.
    ASSERT_EQ(aspectos.size(), 6u);
    // Chapters and work units alternate, so bold falls on the even rows; the last two belong to
    // annex chapter 3 and take the darker colour.
    const Aspecto esperados[] = {{granate, true}, {granate, false}, {granate, true},
                                 {granate, false}, {oscuro, true}, {oscuro, false}};
    for (std::size_t i = 0; i < aspectos.size(); ++i) {
        EXPECT_EQ(aspectos[i].texto, esperados[i].texto) << "row " << i;
        EXPECT_EQ(aspectos[i].negrita, esperados[i].negrita) << "row " << i;
    }
}

// Estilo_Fila is static, so this needs neither the budget nor a dialog, hence TEST and not TEST_F.
TEST(BuscarEstilos, TakeTheStyleOfTheRowsKindAndAnnexMark)
{
    // The annex mark changes the style only for kinds 2, 3, 5 and 6. A null kind stays
    // TitulCapitul and kind 1 stays TitulUObra whether or not the row is marked.
    const struct {
        QVariant tipus;
        bool anexo;
        const char *estilo;
    } casos[] = {{QVariant(), false, "TitulCapitul"}, {QVariant(), true, "TitulCapitul"},
                 {1, false, "TitulUObra"},            {1, true, "TitulUObra"},
                 {2, false, "TitulCapitul"},          {2, true, "TitulCapitulAnexo"},
                 {3, false, "TitulUObra"},            {3, true, "TitulUObraAnexo"},
                 {6, false, "Materials"},             {6, true, "MaterialsAnexo"},
                 {5, false, "Operacio"},              {5, true, "OperacioAnexo"}};
    for (const auto &c : casos)
        EXPECT_EQ(TSelectTitulsPartidesForm::Estilo_Fila(c.tipus, c.anexo), QLatin1String(c.estilo))
            << c.tipus.toString().toStdString() << (c.anexo ? " annex" : "");
}

// The codes follow the project's number formats and separator.
TEST_F(Buscar, CodesFollowTheProjectsNumbering)
{
    presupuesto(2);
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET FmtPartA = 'C%02d', FmtPartB = 'U%d', SeparadorPartida = '-' "
                                      "WHERE IDPROYECT = 1"));
    // The UPDATE goes straight to the database, so the profile table is read again before the
    // dialog opens and formats its codes.
    dm->perfilTb().refresh();
    std::vector<std::string> codigos;
    mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        d.AgrupaUObraBtn->trigger();
        for (const Fila &f : filas())
            codigos.push_back(f.numero);
        d.reject();
    });
    // Chapter 1 through 'C%02d' gives C01 and its unit 1 through 'U%d' gives U1, joined by '-' as
    // C01-U1. A chapter's own row carries no separator.
    EXPECT_EQ(codigos, (std::vector<std::string>{"C01", "C01-U1", "C02", "C02-U1", "C03", "C03-U1"}));
}

// Two levels: no grouping bar, chapters only.
TEST_F(Buscar, ABudgetInTwoLevelsListsItsChaptersWithoutTheGroupingBar)
{
    presupuesto(1);
    // Starts as true so that the EXPECT_FALSE below passes only if the callback really ran and
    // found the bar hidden.
    bool barra = true;
    std::vector<Fila> lista;
    Filtro capitulo{}, uobra{};
    const int r = mostrar(false, [&](TSelectTitulsPartidesForm &d) {
        barra = d.SeleccioTb->isVisible();
        lista = filas();
        elegir(d, 2, 0);
        QTest::mouseClick(d.Btn_Aceptar, Qt::LeftButton);
    });
    capitulo = filtro(dialogo->FiltreCapitul);
    uobra = filtro(dialogo->FiltreUObra);
    EXPECT_FALSE(barra);
    EXPECT_EQ(lista, (std::vector<Fila>{{"1", "Cimentación", "TitulCapitul"},
                                        {"2", "Estructura", "TitulCapitul"},
                                        {"3", "Viales", "TitulCapitulAnexo"}}));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(capitulo, (Filtro{2, true}));
    EXPECT_EQ(uobra, (Filtro{0, false}));
}

// What accepting a row hands back, by the way the user accepts it.
struct Eleccion {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char *nombre;
    int a, b;       // the row picked
    bool conUObras; // grouped by work unit first
    int como;       // 0 the button, 1 Enter, 2 a double click
    Filtro capitulo, uobra;
};

void PrintTo(const Eleccion &e, std::ostream *os)
{
    *os << e.nombre;
}

class BuscarEleccion : public Buscar, public ::testing::WithParamInterface<Eleccion> {};

TEST_P(BuscarEleccion, HandsBackTheChapterAndTheWorkUnit)
{
    const Eleccion &e = GetParam();
    presupuesto(2);
    const int r = mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        if (e.conUObras)
            d.AgrupaUObraBtn->trigger();
        // Comes after the grouping, because rows with b = 1 are listed only when grouped by work
        // unit.
        elegir(d, e.a, e.b);
        if (e.como == 0) {
            QTest::mouseClick(d.Btn_Aceptar, Qt::LeftButton);
        } else if (e.como == 1) {
            QTest::keyClick(d.CapitulGrd->view(), Qt::Key_Return);
        } else {
            // As a user does: a click on the row, then the double click.
            QTableView *v = d.CapitulGrd->view();
            const int columna = d.CapitulGrd->columnIndex(QStringLiteral("CapitulTvShortDescri"));
            // The dataset's current row, set by `elegir`, serves as the model row. visualRect
            // answers in viewport coordinates, which is why the clicks go to the viewport and not
            // to the view.
            const QPoint punto = v->visualRect(v->model()->index(d.CapitulQu->currentRow(), columna)).center();
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, punto);
        }
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(filtro(dialogo->FiltreCapitul), e.capitulo);
    EXPECT_EQ(filtro(dialogo->FiltreUObra), e.uobra);
}

// A work unit is handed back as two filters, its chapter and its number within it: 2.1 gives {2,
// true} and {1, true}. A chapter leaves the second one inactive, even when picked in the list
// grouped by work unit.
INSTANTIATE_TEST_SUITE_P(
    Filas, BuscarEleccion,
    ::testing::Values(Eleccion{"Chapter", 2, 0, false, 0, {2, true}, {0, false}},
                      Eleccion{"ChapterAmongWorkUnits", 3, 0, true, 0, {3, true}, {0, false}},
                      Eleccion{"WorkUnit", 2, 1, true, 0, {2, true}, {1, true}},
                      Eleccion{"AnnexWorkUnit", 3, 1, true, 0, {3, true}, {1, true}},
                      Eleccion{"ChapterByEnter", 1, 0, false, 1, {1, true}, {0, false}},
                      Eleccion{"WorkUnitByDoubleClick", 1, 1, true, 2, {1, true}, {1, true}},
                      Eleccion{"ChapterByDoubleClick", 2, 0, false, 2, {2, true}, {0, false}}),
    [](const ::testing::TestParamInfo<Eleccion> &i) { return std::string(i.param.nombre); });

TEST_F(Buscar, SwitchingTheGroupingKeepsTheCurrentChapter)
{
    presupuesto(2);
    QString trasAbrir, trasVolver;
    int tipusTrasAbrir = 0;
    mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        elegir(d, 2, 0);
        d.AgrupaUObraBtn->trigger();
        trasAbrir = actual("CodPartA");
        // Kind 2 is the chapter's own row, so the cursor must land on chapter 2 itself and not on
        // its work unit 2.1.
        tipusTrasAbrir = d.CapitulQu->field("tipus").asInt();
        elegir(d, 3, 1);
        d.AgrupaCapitulBtn->trigger();
        // From work unit 3.1 the return to chapters must end on its parent: CodPartA 3 and tipus 2
        // give "3/2".
        trasVolver = actual("CodPartA") + QLatin1Char('/') + actual("tipus");
        d.reject();
    });
    EXPECT_EQ(trasAbrir, QStringLiteral("2"));
    EXPECT_EQ(tipusTrasAbrir, 2);
    EXPECT_EQ(trasVolver, QStringLiteral("3/2"));
}

TEST_F(Buscar, ABudgetWithoutChaptersShowsNothingAndAcceptsNoChoice)
{
    presupuesto(2);
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP WHERE IDPROYECT = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1"));
    // Starts at -1 so that a final 0 proves the grid was counted.
    int filasVistas = -1;
    const int r = mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        d.AgrupaUObraBtn->trigger();
        filasVistas = d.CapitulGrd->rowCount();
        QTest::mouseClick(d.Btn_Aceptar, Qt::LeftButton);
    });
    EXPECT_EQ(filasVistas, 0);
    // Accepting an empty list still returns 1, so a caller has to look at Actiu, not just the
    // result, to know whether something was chosen.
    EXPECT_EQ(r, 1);
    EXPECT_EQ(filtro(dialogo->FiltreCapitul), (Filtro{TSelectTitulsPartidesForm::SinSeleccion, false}));
    EXPECT_EQ(filtro(dialogo->FiltreUObra), (Filtro{TSelectTitulsPartidesForm::SinSeleccion, false}));
}

// Only the current project's chapters show.
TEST_F(Buscar, ListsOnlyTheCurrentProject)
{
    presupuesto(2);
    // The extra chapter has the same number, 1, but belongs to project 2; a listing that ignored
    // the project would show four rows.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, ESANEXO) "
                                      "VALUES (2, 1, 'EDI', 'Otra obra', FALSE)"));
    std::vector<Fila> lista;
    mostrar(true, [&](TSelectTitulsPartidesForm &d) {
        lista = filas();
        d.reject();
    });
    // An ASSERT, since lista[0] is read next. Its description then tells the current project's
    // chapter 1 from the other one.
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].descripcion, "Cimentación");
}

// Cancelling, by the button or by Esc, gives 0 and no choice, whatever row was current.
TEST_F(Buscar, CancellingGivesNoChoice)
{
    presupuesto(2);
    for (bool escape : {false, true}) {
        // Each way of cancelling gets a new dialog, so the second pass cannot be satisfied by what
        // the first left in the filters.
        dialogo = std::make_unique<TSelectTitulsPartidesForm>();
        const int r = mostrar(true, [&](TSelectTitulsPartidesForm &d) {
            d.AgrupaUObraBtn->trigger();
            // Work unit 2.1 is made current first, so inactive filters show that cancelling
            // ignores the cursor.
            elegir(d, 2, 1);
            if (escape)
                QTest::keyClick(d.CapitulGrd->view(), Qt::Key_Escape);
            else
                QTest::mouseClick(d.Btn_Cancelar, Qt::LeftButton);
        });
        EXPECT_EQ(r, 0) << (escape ? "Esc" : "Cancelar");
        EXPECT_FALSE(dialogo->FiltreCapitul.Actiu);
        EXPECT_FALSE(dialogo->FiltreUObra.Actiu);
        // After a cancel the dataset is closed too, so rows can no longer be read from it once
        // `mostrar` returns.
        EXPECT_FALSE(dialogo->CapitulQu->isActive());
    }
}

} // namespace
