/*
 * Drives the cost analysis window through its own widgets over a small budget and reads back what
 * it shows and what it stores. A test opens the window with abrir, which builds the budget, the
 * data module and the form in that order, then moves it with nivel and elegir. Grid rows, status
 * texts and editors are compared with figures derived from the budget, and componentes tells
 * whether a change reached the stored lines. The later tests cover writes that fail or are
 * refused, the printout and the exported files.
 */
#include "test_analisis.h"

#include "dialogscript.h"

#include "platform/report/document.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"
#include "projects/analisis/tmaterialsform.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using projects::TMaterialsForm;
using projects::Establecer_Informe_Materiales;
using projects::InformeMateriales;
namespace NivelCoste = projects::NivelCoste;

namespace {

class AnalisisVentanaTest : public AnalisisTest {
protected:
    // The budget comes first because it creates datos, and the form is built over that data
    // module. The form stays owned by the fixture, so the returned reference is good until
    // TearDown or the next abrir.
    TMaterialsForm &abrir(int modo = 2)
    {
        presupuesto(modo);
        form = std::make_unique<TMaterialsForm>(*datos);
        form->show();
        return *form;
    }
    void TearDown() override
    {
        // The form works on *datos, which the base TearDown destroys, so the form has to go first.
        form.reset();
        AnalisisTest::TearDown();
    }
    void nivel(int valor)
    {
        // Looks the level up by the item's data, not by its position. In mode 1 the work unit item
        // is missing, so level 4 sits at index 3 and an index would pick the wrong entry.
        form->cbVer->setCurrentIndex(form->cbVer->findData(valor));
    }
    QStringList descripciones() const
    {
        // Rows in grid order, titles and materials alike, so a comparison with a list checks the
        // order as well as the content.
        QStringList r;
        for (int f = 0; f < form->MaterialGd->rowCount(); ++f)
            r << form->MaterialGd->value(f, QStringLiteral("DESCRIP")).toString();
        return r;
    }
    // The first row of a description (and annex flag), focused and selected alone.
    int elegir(const QString &descrip, bool anexo = false)
    {
        // One description can stand in several rows: the opening list has Cemento twice.
        // Description and annex flag must both match, and the first such row in grid order wins.
        for (int f = 0; f < form->MaterialGd->rowCount(); ++f) {
            if (form->MaterialGd->value(f, QStringLiteral("DESCRIP")).toString() == descrip
                && form->MaterialGd->value(f, QStringLiteral("EsAnexo")).toBool() == anexo) {
                // The dataset cursor and the grid selection are set separately, so both have to be
                // moved to the same row. The grid row serves as the record index here.
                datos->MaterialDataQu->moveTo(f);
                form->MaterialGd->selectRows({f});
                return f;
            }
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so callers go on with -1.
        ADD_FAILURE() << "no row " << descrip.toStdString();
        return -1;
    }
    QString estado()
    {
        // Runs the timer's handler directly, so the panel texts are refreshed now and the test
        // does not wait for a tick.
        form->PnlTmrTimer();
        return form->PnlStatusPanel[0]->text();
    }

    std::unique_ptr<TMaterialsForm> form;
};

const QString Cem = QStringLiteral("Cemento CEM II");
const QString Ace = QStringLiteral("Acero B500S");

} // namespace

TEST_F(AnalisisVentanaTest, LevelsFollowTheNumberingAndEachTabShowsItsColumns)
{
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        // Two budgets in one test: the fixture is taken down and set up by hand so that each mode
        // starts from a fresh one. The first pass discards what the framework has just prepared.
        TearDown();
        SetUp();
        TMaterialsForm &f = abrir(modo);
        QStringList items;
        for (int i = 0; i < f.cbVer->count(); ++i)
            items << f.cbVer->itemText(i);
        // The full list belongs to mode 2. Mode 1 drops index 3, the work units, and keeps the
        // other four in order.
        QStringList esperado{"Obra Completa", "Unidades Base", "Capítulos", "Unidades de Obra", "Operaciones"};
        if (modo != 2)
            esperado.removeAt(3);
        EXPECT_EQ(items, esperado);
        nivel(4);
        EXPECT_EQ(f.nivel(), 4);
        // At level 4 the work unit title Pilares shows in mode 2 alone, while the operation below
        // it is listed in both modes.
        EXPECT_EQ(descripciones().contains(QStringLiteral("Pilares")), modo == 2);
        EXPECT_TRUE(descripciones().contains(QStringLiteral("Pilar de hormigón")));
    }

    // Materials: coverage shown, changes only at the whole work; labour: no coverage, every level but lines.
    struct Caso {
        int tab;
        bool cobertura;
        QList<bool> modificar; // levels 0 to 4
    };
    // The form is the one from the last pass, mode 2, so all five levels can be chosen. The
    // position in modificar is the level: labour at level 4 expects false.
    for (const Caso &c : {Caso{0, true, {true, false, false, false, false}}, Caso{1, false, {true, true, true, true, false}}}) {
        SCOPED_TRACE(c.tab);
        form->TipusInfoTs->setCurrentIndex(c.tab);
        for (int n = 0; n < 5; ++n) {
            nivel(n);
            EXPECT_EQ(form->ModoModificacioAct->isEnabled(), c.modificar[n]) << n;
        }
        EXPECT_EQ(form->MaterialGd->isColumnShown(QStringLiteral("tpcCob")), c.cobertura);
        EXPECT_EQ(form->MaterialGd->isColumnShown(QStringLiteral("CantidEstimada")), c.cobertura);
        // isHidden looks at the widget's own state, so the check holds even when a parent is not
        // on screen.
        EXPECT_EQ(!form->Cobertura->isHidden(), c.cobertura);
        EXPECT_EQ(form->lbVeureDetall->text(), c.cobertura ? QStringLiteral("Ver Operaciones del material")
                                                           : QStringLiteral("Ver Operaciones de la mano de obra"));
    }
    EXPECT_EQ(form->TextoFiltro(), QStringLiteral("Ver sólo la Operación Seleccionada"));
    EXPECT_EQ(form->FiltreBtn->toolTip(), form->TextoFiltro());
}

TEST_F(AnalisisVentanaTest, FooterAndStatusLineFollowTheRows)
{
    TMaterialsForm &f = abrir();
    EXPECT_EQ(descripciones(), (QStringList{Ace, Cem, Cem}));
    // Brings the footers up to date before their texts are read. 1.207,80 over the 100 m2 of the
    // default budget is 12,078, shown as 12,08.
    f.MaterialGd->recalculateFooters();
    QStringList pies;
    for (int i = 0; i < f.MaterialGd->footerCount(); ++i)
        pies << f.MaterialGd->footerText(i);
    EXPECT_EQ(pies, (QStringList{"Totales: ", "1.207,80", "12,08", "100%"}));

    elegir(Cem);
    // Three rows are listed, yet the count is 2: Cemento takes two of them.
    EXPECT_EQ(estado(), QStringLiteral("2 Materiales."));
    EXPECT_EQ(f.PnlStatusPanel[2]->text(), QStringLiteral("Presupuesto: 3 Operaciones"));
    struct Caso {
        int nivel;
        QString fila;
        bool anexo;
        QString texto;
    };
    // The selected row may be a title or a material; either way the text names the group it
    // belongs to. Cemento at level 2 resolves to Cimentación, the first chapter that lists it, and
    // Acero at level 4 to operation 2.1.1.
    const QList<Caso> casos = {
        {1, "Urbanización", true, "Urbanización: 1 Materiales."},
        {2, Cem, false, "Cimentación: 1 Materiales."},
        {2, "Estructura", false, "Estructura: 2 Materiales."},
        {3, "Pilares", false, "Ud.Obra Pilares: 2 Materiales."},
        {4, Ace, false, "Operación 2.1.1: 2 Materiales."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Level before row: changing the level lists the rows anew, so a row chosen earlier would
        // not stand for the same thing.
        nivel(c.nivel);
        elegir(c.fila, c.anexo);
        EXPECT_EQ(estado(), c.texto);
    }
    // The window is still at level 4 from the last case, which lists the three kinds of row wanted
    // here: a material, an annex operation and an annex chapter title.
    EXPECT_EQ(f.MaterialGdTvStylesGetContentStyle(elegir(Cem)), QStringLiteral("Materials"));
    EXPECT_EQ(f.MaterialGdTvStylesGetContentStyle(elegir(QStringLiteral("Firme"), true)), QStringLiteral("OperacioAnexo"));
    EXPECT_EQ(f.MaterialGdTvStylesGetContentStyle(elegir(QStringLiteral("Viales"), true)),
              QStringLiteral("TitulCapitulAnexo"));
}

TEST_F(AnalisisVentanaTest, TheFilterHoldsAcrossLevelsUntilReleased)
{
    TMaterialsForm &f = abrir();
    // Without a selection there is nothing to filter by, so the click must not leave the button
    // pressed.
    f.MaterialGd->clearSelection();
    f.FiltreBtn->click();
    EXPECT_FALSE(f.FiltreBtn->isChecked()) << "no row selected: the button pops back up";

    // Filtering by the chapter Estructura keeps its title and its two materials.
    nivel(2);
    elegir(QStringLiteral("Estructura"));
    f.FiltreBtn->click();
    ASSERT_TRUE(f.FiltreBtn->isChecked());
    EXPECT_EQ(descripciones(), (QStringList{"Estructura", Ace, Cem}));
    // Going down to level 4 keeps the same chapter but opens it up: the work unit and the
    // operation now appear between the title and the materials.
    nivel(4);
    EXPECT_EQ(descripciones(), (QStringList{"Estructura", "Pilares", "Pilar de hormigón", Ace, Cem}));
    // The filter also outlives a change of tab: same chapter, work unit and operation, with the
    // labour rows in place of the materials.
    f.TipusInfoTs->setCurrentIndex(1);
    EXPECT_EQ(descripciones(), (QStringList{"Estructura", "Pilares", "Pilar de hormigón", "Ayudante", "Oficial 1ª"}));
    f.TipusInfoTs->setCurrentIndex(0);
    f.FiltreBtn->click();
    EXPECT_FALSE(f.filtro().Activo());
    // Releasing the filter brings back the 13 rows of level 4, against the 5 shown while it held.
    EXPECT_EQ(descripciones().size(), 13);
}

TEST_F(AnalisisVentanaTest, OneMaterialLoadsThePanelAndItsNewPriceReachesTheBudget)
{
    TMaterialsForm &f = abrir();
    f.ModificarBtn->click();
    ASSERT_TRUE(f.ModificacionsPnl->isVisible());
    const int fila = elegir(Cem);
    EXPECT_TRUE(f.PreuUnitari->isEnabled());
    // The price can be typed, but the change cannot be applied yet because nothing has been
    // edited.
    EXPECT_FALSE(f.ModificaMaterialAct->isEnabled());
    QStringList editores;
    for (QLineEdit *e : {f.CantTeorica, f.CantEstimada, f.PreuUnitari, f.Total, f.PreuM2})
        editores << e->text();
    // 9,00 with 5% coverage is 9,45; at 100,00 each that makes 945,00, and over 100 m2 again 9,45.
    // The equal first and last figures are a coincidence of the price and the surface.
    EXPECT_EQ(editores, (QStringList{"9,00", "9,45", "100,00", "945,00", "9,45"}));
    EXPECT_DOUBLE_EQ(f.Cobertura->value(), 5);

    // Selecting the text first makes the typed keys replace the old price. 9,45 × 110,5 is
    // 1.044,225, shown as 1.044,23, and a hundredth of it as 10,44.
    f.PreuUnitari->selectAll();
    QTest::keyClicks(f.PreuUnitari, QStringLiteral("110,5"));
    EXPECT_EQ(f.Total->text(), QStringLiteral("1.044,23"));
    EXPECT_EQ(f.PreuM2->text(), QStringLiteral("10,44"));
    ASSERT_TRUE(f.OkBtn->isEnabled());
    f.OkBtn->click();
    // One row was edited, but the price has to reach the three CEM components stored in the
    // budget, while ACE keeps its 1.2.
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{110.5, 110.5, 110.5}));
    EXPECT_EQ(componentes("ACE", "PRECIO"), (QList<double>{1.2}));
    EXPECT_FALSE(f.Modificando());
    // The list is expected to come back with the same row selected and the editors reloaded from
    // the stored price.
    EXPECT_EQ(f.MaterialGd->selectedRows(), QList<int>{fila});
    EXPECT_EQ(f.MaterialGd->value(fila, QStringLiteral("PreuUnitari")).toDouble(), 110.5);
    EXPECT_EQ(f.PreuUnitari->text(), QStringLiteral("110,50"));
}

// The price and the coverage typed as a user types them: read as meant, or refused with a word and
// nothing written.
TEST_F(AnalisisVentanaTest, TypedPricesAndCoveragesAreReadAsMeantAndOnesThatAreNoNumberWriteNothing)
{
    TMaterialsForm &f = abrir();
    f.activateWindow();
    // Focus events reach the boxes only in the active window, and teclear relies on them when it
    // leaves a box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.ModificarBtn->click();
    elegir(Cem);
    // Types as a user would: enter the box, empty it, press the keys, then move the focus to the
    // grid so that the box is left. QLineEdit and QAbstractSpinBox share no base with selectAll,
    // hence the two casts.
    const auto teclear = [&f](QWidget *caja, const char *texto) {
        caja->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(caja))
            e->selectAll();
        else
            static_cast<QAbstractSpinBox *>(caja)->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, QString::fromLatin1(texto));
        f.MaterialGd->setFocus();
        QCoreApplication::processEvents();
    };
    // In the price the point groups thousands and the comma marks decimals, so the text means
    // 1100.5. In the coverage box a lone point is taken as the decimal mark, giving 7.5.
    teclear(f.PreuUnitari, "1.100,5");
    teclear(f.Cobertura, "7.5");
    EXPECT_DOUBLE_EQ(f.Cobertura->value(), 7.5);
    ASSERT_TRUE(f.OkBtn->isEnabled());
    f.OkBtn->click();
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{1100.5, 1100.5, 1100.5}));
    EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{7.5, 7.5, 7.5}));

    // Each text serves three times: as the keys typed, as the trace, and as the fragment passed
    // for the message that refuses it.
    const struct {
        QWidget *caja;
        const char *texto;
    } rechazos[] = {{f.PreuUnitari, "1.1.0"}, {f.Cobertura, "abc"}};
    for (const auto &r : rechazos) {
        SCOPED_TRACE(r.texto);
        if (!f.ModificacionsPnl->isVisible())
            f.ModificarBtn->click();
        ASSERT_TRUE(f.ModificacionsPnl->isVisible());
        elegir(Cem);
        DialogScript dialogs;
        // The spin box tells on leaving; the price box when the change is asked for.
        if (r.caja == f.Cobertura)
            dialogs.answerMessage(ui::Answer::Ok, QString::fromLatin1(r.texto));
        teclear(r.caja, r.texto);
        // The coverage case needs two answers, one for leaving the box and one for asking for the
        // change. The price case needs just this one.
        dialogs.answerMessage(ui::Answer::Ok, QString::fromLatin1(r.texto));
        f.ModificaMaterialActExecute();
        QCoreApplication::processEvents();
        dialogs.verifyDone();
        // The stored values are still those of the accepted change above, 1100.5 and 7.5.
        EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{1100.5, 1100.5, 1100.5}));
        EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{7.5, 7.5, 7.5}));
        // Leaves the edit without applying it, so the next text does not start from the refused
        // one.
        f.CancelaModificacioAct->trigger();
    }
}

TEST_F(AnalisisVentanaTest, TwoMaterialsTakeTheCoverageAndKeepTheirPrices)
{
    TMaterialsForm &f = abrir();
    f.ModificarBtn->click();
    elegir(Ace);
    // Rows 0 and 1 are Acero and the first Cemento, the order in which the window opens.
    f.MaterialGd->selectRows({0, 1});
    EXPECT_TRUE(f.ModificacionsPnl->isEnabled());
    EXPECT_FALSE(f.PreuUnitari->isEnabled());
    EXPECT_EQ(f.PreuUnitari->text(), QStringLiteral("n/a"));
    EXPECT_EQ(f.Cobertura->text(), QStringLiteral("n/a"));
    // Runs the handler directly while the coverage still reads n/a: the stored 5% must stay as it
    // is.
    f.ModificaMaterialActExecute();
    EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{5, 5, 5})) << "no coverage typed: nothing happens";

    f.Cobertura->setValue(3);
    ASSERT_TRUE(f.ModificaMaterialAct->isEnabled());
    f.ModificaMaterialAct->trigger();
    EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{3, 3, 3}));
    EXPECT_EQ(componentes("ACE", "CR_MAT"), (QList<double>{3}));
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{100, 100, 100}));
    // 12 plus 3% is 12,36, so the stored total follows the new coverage while the price stays put.
    EXPECT_EQ(componentes("ACE", "TOTAL"), (QList<double>{12.36}));
    EXPECT_EQ(f.MaterialGd->selectedRows(), (QList<int>{0, 1}));
}

TEST_F(AnalisisVentanaTest, AFailedOrRefusedWriteBackLeavesTheWindowWorking)
{
    TMaterialsForm &f = abrir();
    f.TipusInfoTs->setCurrentIndex(1);
    nivel(2);
    f.ModificarBtn->click();
    elegir(QStringLiteral("Ayudante"));
    // setText does not emit textEdited, so the handler for an edited price is called by hand.
    f.PreuUnitari->setText(QStringLiteral("19"));
    f.PreuUnitariPropertiesChange();
    fallarEnLinea = 2;
    // The error reaches the caller, yet the window must have left the edit and list its rows
    // again. Both MOAY prices stay at 17, so no part of the change is kept.
    EXPECT_THROW(f.ModificaMaterialActExecute(), db::DbError);
    EXPECT_FALSE(f.Modificando());
    EXPECT_EQ(descripciones().size(), 8);
    EXPECT_EQ(componentes("MOAY", "PRECIO"), (QList<double>{17, 17}));

    // The forced failure is switched off first, so that the empty line module is the one thing
    // standing in the way. This time the user gets a message and no exception comes out.
    fallarEnLinea = 0;
    core::TDBKUVO::Registrar_Modulo_Lineas(1, {});
    elegir(QStringLiteral("Ayudante"));
    f.PreuUnitari->setText(QStringLiteral("19"));
    f.PreuUnitariPropertiesChange();
    {
        DialogScript dialogos;
        dialogos.answerMessage(ui::Answer::Ok, QStringLiteral("no tiene módulo de líneas"));
        f.ModificaMaterialActExecute();
    }
    EXPECT_FALSE(f.Modificando());
    EXPECT_EQ(componentes("MOAY", "PRECIO"), (QList<double>{17, 17}));
}

TEST_F(AnalisisVentanaTest, ThePrintoutListsTheLevelsScopesAndTotals)
{
    TMaterialsForm &f = abrir();
    struct Caso {
        int tab;
        int nivel;
        QStringList presentes;
        QStringList ausentes;
    };
    // The chapter figures add up to the total: 525,00 + 472,80 + 210,00 = 1.207,80. Texts that
    // belong to another level or tab are listed as absent.
    const QList<Caso> casos = {
        {0, 2, {"Previsión de Compras", "Proyecto: Obra de prueba", "Cimentación", "Estructura", "Viales", "525,00",
                "472,80", "210,00", "Total Proyecto", "1.207,80", "100,00", "%Cob", "Cant.+%C", "Precio Ud."},
         {"Cemento CEM II"}},
        {0, 0, {"CEM", "Cemento CEM II", "Acero B500S", "ACE", "52,80", "1.207,80"}, {"Cimentación"}},
        {0, 4, {"Total 1", "Total 1.1", "1.1.1", "Excavación", "Pilar de hormigón", "Cemento CEM II"}, {}},
        {1, 2, {"Mano de Obra", "Cimentación", "550,00", "Total Proyecto", "1.028,00"}, {"%Cob", "Previsión de Compras"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.tab).arg(c.nivel).toStdString());
        f.TipusInfoTs->setCurrentIndex(c.tab);
        nivel(c.nivel);
        const std::shared_ptr<report::Document> doc = f.Componer_Informe();
        ASSERT_GE(doc->pageCount(), 1);
        // Collects the texts of all pages, so a page break cannot change the outcome. contains
        // compares whole items, not parts of them.
        QStringList textos;
        for (int p = 0; p < doc->pageCount(); ++p)
            textos << doc->pageTexts(p);
        for (const QString &t : c.presentes)
            EXPECT_TRUE(textos.contains(t)) << t.toStdString() << " in " << textos.join(u'|').toStdString();
        for (const QString &t : c.ausentes)
            EXPECT_FALSE(textos.contains(t)) << t.toStdString();
    }

    // The print button previews it modally.
    DialogScript dialogos;
    int paginas = 0;
    // The answer is queued before the click, because the modal preview holds up the click until it
    // is closed. Despite its name, paginas is just a mark that the preview was opened.
    dialogos.answerDialog(
        [&](QDialog *d) {
            paginas = 1;
            d->reject();
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
    f.PrintBtn->click();
    EXPECT_EQ(paginas, 1);
}

TEST_F(AnalisisVentanaTest, ThePrintButtonLaysOutThePrintoutTheProgramSetsOverTheOpenData)
{
    TMaterialsForm &f = abrir();
    f.TipusInfoTs->setCurrentIndex(0);
    nivel(2);
    InformeMateriales recibido;
    bool abierto = false;
    QStringList materiales;
    // The callback captures locals of this test by reference, so it has to be unset before they go
    // out of scope. It notes the state of the dataset during the call, since afterwards it is
    // closed.
    Establecer_Informe_Materiales([&](const InformeMateriales &i) {
        recibido = i;
        abierto = i.datos && i.datos->isActive();
        for (i.datos->first(); !i.datos->eof(); i.datos->next())
            materiales << i.datos->field("DESCRIP").asString();
        auto doc = std::make_shared<report::Document>();
        doc->title = QStringLiteral("materiales");
        return doc;
    });
    std::shared_ptr<report::Document> doc;
    try {
        doc = f.Componer_Informe();
    } catch (...) {
        // Unset on an exception too; otherwise a later printout would call into locals that no
        // longer exist.
        Establecer_Informe_Materiales({});
        throw;
    }
    Establecer_Informe_Materiales({});
    EXPECT_EQ(doc->title, QStringLiteral("materiales"));
    EXPECT_EQ(recibido.titulo, QStringLiteral("Previsión de Compras"));
    EXPECT_EQ(recibido.nivel, NivelCoste::Capitulo);
    EXPECT_TRUE(abierto);
    // At chapter level the window's own printout leaves the materials out, but the rows handed to
    // the callback include them.
    EXPECT_TRUE(materiales.contains(QStringLiteral("Cemento CEM II")));
    ASSERT_FALSE(recibido.columnas.isEmpty());
    EXPECT_EQ(recibido.columnas.first().Titulo, QStringLiteral("Cant."));
    EXPECT_FALSE(recibido.datos->isActive()) << "closed once laid out";
    // Unset again, the analysis lays out its own.
    const std::shared_ptr<report::Document> propio = f.Componer_Informe();
    ASSERT_GE(propio->pageCount(), 1);
    EXPECT_TRUE(propio->pageTexts(0).contains(QStringLiteral("Total Proyecto")));
}

TEST_F(AnalisisVentanaTest, TheGridExportsToTheExportFolder)
{
    TMaterialsForm &f = abrir();
    QStringList abiertos;
    // Records the paths and reports success, so no program is launched. It refers to a local list
    // and is therefore removed once both exports have run.
    sys::setDesktopOpener([&](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    f.ExportarExcelAct->trigger();
    f.ExportarHtmlAct->trigger();
    sys::setDesktopOpener({});
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_EQ(QFileInfo(abiertos[0]).fileName(), QStringLiteral("DatosMaterialesKuvo.xlsx"));
    EXPECT_EQ(QFileInfo(abiertos[1]).fileName(), QStringLiteral("DatosMaterialesKuvo.html"));
    EXPECT_EQ(QFileInfo(abiertos[1]).dir().dirName(), QStringLiteral("Exportar"));
    EXPECT_TRUE(QFileInfo::exists(abiertos[1]));
}
