// "Presupuesto del Proyecto" of a quick budget: its levels in both numbering modes, the footers
// of the level, the narrowing, the panel's arithmetic and its apply over the picked rows, the
// regulation of a narrowed selection, and a change of level that reads nothing again.
#include "vistarapido/vistarapidofixture.h"

#include "proyectofixture.h"

#include "budgets/regular/tpresupajustform.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TVistaPresupRapidForm;
using Reparto = TVistaPresupRapidForm::Reparto;

namespace {

class VistaRapidoForm : public VistaRapido {
protected:
    void TearDown() override
    {
        form.reset();
        VistaRapido::TearDown();
    }
    void abrirVista(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo));
        form = std::make_unique<TVistaPresupRapidForm>(*vista);
        form->show();
        QCoreApplication::processEvents();
    }
    // The rows picked as the user picks them: the first one focused.
    void elegir(const QList<int> &filas)
    {
        vista->PresupDataQu().moveTo(filas.first());
        form->PresuptoGd->selectRows(filas);
    }
    std::optional<double> pie(const char *columna)
    {
        for (int i = 0; i < form->PresuptoGd->footerCount(); ++i)
            if (form->PresuptoGd->footerColumn(i) == QLatin1String(columna))
                return form->PresuptoGd->footerValue(i);
        ADD_FAILURE() << "no footer under " << columna;
        return std::nullopt;
    }
    QList<int> tipos()
    {
        QList<int> r;
        db::QueryDataset &d = vista->PresupDataQu();
        for (d.first(); !d.eof(); d.next())
            r << d.field("Tipus").asInt();
        return r;
    }
    double coef(int numreg, const char *columna) { return guardado(numreg, columna); }

    std::unique_ptr<TVistaPresupRapidForm> form;
};

TEST(VistaRapidoPanel, TheSplitFollowsThePartTyped)
{
    const struct {
        const char *caso;
        Reparto antes;
        int parte; // 0 labour, 1 materials, 2 general expenses
        double valor;
        Reparto despues;
    } casos[] = {
        {"labour up, materials give way", {40, 51, 9}, 0, 50, {50, 41, 9}},
        {"labour past the rest, materials to 0", {40, 51, 9}, 0, 95, {95, 0, 5}},
        {"materials up, general expenses give way", {40, 51, 9}, 1, 55, {40, 55, 5}},
        {"materials past the rest", {40, 51, 9}, 1, 70, {30, 70, 0}},
        {"general expenses in the ratio of labour to materials", {40, 51, 9}, 2, 19, {35.6, 45.4, 19}},
        {"general expenses with neither labour nor materials", {0, 0, 100}, 2, 30, {0, 70, 30}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const Reparto r = c.parte == 0   ? TVistaPresupRapidForm::Cambiar_MO(c.antes, c.valor)
                          : c.parte == 1 ? TVistaPresupRapidForm::Cambiar_Mat(c.antes, c.valor)
                                         : TVistaPresupRapidForm::Cambiar_Gen(c.antes, c.valor);
        EXPECT_NEAR(r.mo, c.despues.mo, 1e-9);
        EXPECT_NEAR(r.mat, c.despues.mat, 1e-9);
        EXPECT_NEAR(r.gen, c.despues.gen, 1e-9);
        EXPECT_NEAR(r.mo + r.mat + r.gen, 100, 1e-9);
    }
}

TEST_F(VistaRapidoForm, TheLevelsFollowTheNumberingAndTheFootersCountEachLineOnce)
{
    const struct {
        int modo;
        QList<int> niveles;
        QList<int> lineas; // Tipus shown at the lines level
    } casos[] = {{2, {1, 2, 3}, {2, 3, 5, 5, 3, 5, 5, 2, 3, 5}}, {1, {1, 3}, {2, 5, 5, 5, 5, 2, 5}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        form.reset();
        vista.reset();
        for (const char *t : {"REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(abrirVista(c.modo));
        QList<int> niveles;
        for (int i = 0; i < form->cbVer->count(); ++i)
            niveles << form->cbVer->itemData(i).toInt();
        EXPECT_EQ(niveles, c.niveles);
        EXPECT_EQ(form->Nivel(), 1) << "it opens at the chapters";
        EXPECT_EQ(form->TipusInfoTs->currentIndex(), 0);
        EXPECT_FALSE(form->ModificacionsPnl->isVisible());
        EXPECT_EQ(tipos(), (QList<int>{2, 2}));
        EXPECT_EQ(pie("SumT_PRESUPTO"), 2000);
        form->Fijar_Nivel(3);
        EXPECT_EQ(tipos(), c.lineas);
        EXPECT_EQ(pie("SumT_PRESUPTO"), 2000) << "the chapter rows among the lines are not counted";
        // A chapter among the lines cannot be picked; a line can.
        const int linea = int(c.lineas.indexOf(5));
        form->PresuptoGd->selectRows({0, linea});
        EXPECT_EQ(form->PresuptoGd->selectedRows(), QList<int>{linea});
    }
}

TEST_F(VistaRapidoForm, TheSplitFootersAddUpToAHundredAndTheAmountIsTheWholeProjects)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->TipusInfoTs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pie("CoefMoEstimat"), 40);
    EXPECT_EQ(pie("CoefMatEstimat"), 50);
    EXPECT_EQ(pie("CoefGenEstimat"), 10);
    EXPECT_EQ(pie("CRBfo"), 0);
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("ImportePresupuesto").asDouble(), 2000);
    // Narrowed to chapter 2, the footers add up that chapter alone, the project amount stays whole.
    elegir({1});
    form->FiltreBtn->click();
    EXPECT_TRUE(form->Filtro().Activa());
    EXPECT_EQ(pie("SumT_PRESUPTO"), 1000);
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("ImportePresupuesto").asDouble(), 2000);
}

TEST_F(VistaRapidoForm, TheNarrowingShowsThePickedRowsAndSpringsBackWithNonePicked)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->PresuptoGd->clearSelection();
    form->FiltreBtn->click();
    EXPECT_FALSE(form->FiltreBtn->isChecked());
    EXPECT_FALSE(form->Filtro().Activa());
    EXPECT_EQ(tipos(), (QList<int>{2, 2}));

    elegir({1});
    form->FiltreBtn->click();
    EXPECT_TRUE(form->FiltreBtn->isChecked());
    ASSERT_EQ(form->Filtro().Filas().size(), 1);
    EXPECT_EQ(form->Filtro().Filas().first().CodPartA, 2);
    EXPECT_EQ(form->Filtro().Claves() & budgets::SeleccionEstructurada::ClaveCodPartB, 0u) << "a chapter compares its chapter only";
    form->Fijar_Nivel(3);
    EXPECT_EQ(tipos(), (QList<int>{2, 3, 5}));
    // Up again: the whole budget.
    form->FiltreBtn->click();
    EXPECT_FALSE(form->Filtro().Activa());
    EXPECT_EQ(tipos().size(), 10);
}

TEST_F(VistaRapidoForm, ThePanelShowsTheSplitOfOneRowAndTheDefaultsOfSeveral)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->ModoModificacioAct->trigger();
    EXPECT_TRUE(form->ModificacionsPnl->isVisible());
    elegir({0});
    EXPECT_EQ(form->TotalCosteOpeEdt->text(), QStringLiteral("1.000,00"));
    EXPECT_DOUBLE_EQ(form->CoefMOEdt->value(), 40);
    EXPECT_DOUBLE_EQ(form->CoefMatEdt->value(), 50);
    EXPECT_DOUBLE_EQ(form->CoefGastGenEdt->value(), 10);
    EXPECT_EQ(form->TotalCostMoEdt->text(), QStringLiteral("400,00"));
    form->CoefMOEdt->setValue(50);
    form->CoefMOEdtPropertiesChange();
    EXPECT_DOUBLE_EQ(form->CoefMatEdt->value(), 40);
    EXPECT_EQ(form->TotalCostMoEdt->text(), QStringLiteral("500,00"));
    EXPECT_EQ(form->TotalCostGastGenEdt->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(form->ModificaDadesOk->isEnabled());

    elegir({0, 1});
    EXPECT_TRUE(form->TotalCosteOpeEdt->text().isEmpty());
    EXPECT_TRUE(form->TotalPresupOpeEdt->text().isEmpty());
    EXPECT_DOUBLE_EQ(form->CoefMOEdt->value(), 40);
    EXPECT_DOUBLE_EQ(form->CoefMatEdt->value(), 51);
    EXPECT_DOUBLE_EQ(form->CoefGastGenEdt->value(), 9);
    EXPECT_FALSE(form->ModificaDadesOk->isEnabled()) << "nothing typed yet";
    // The labour page has no panel.
    form->TipusInfoTs->setCurrentIndex(2);
    EXPECT_FALSE(form->ModoModificacioAct->isEnabled());
    EXPECT_FALSE(form->ModificacionsPnl->isVisible());
}

TEST_F(VistaRapidoForm, ApplyingWritesTheSplitOnEveryLineOfThePickedRowsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->ModoModificacioAct->trigger();
    elegir({0, 1});
    form->CoefMOEdt->setValue(45);
    form->CoefMOEdtPropertiesChange();
    form->ModificaDadesOkExecute();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(coef(n, "CoefMOEstimat"), 0.45, 1e-9);
        EXPECT_NEAR(coef(n, "CoefMatEstimat"), 0.46, 1e-9);
        EXPECT_NEAR(coef(n, "CoefGastosGenEstimat"), 0.09, 1e-9);
    }
    EXPECT_EQ(form->PresuptoGd->selectedRows(), (QList<int>{0, 1})) << "the rows stay picked";
    EXPECT_DOUBLE_EQ(vista->PresupDataQu().field("CoefMoEstimat").asDouble(), 45) << "the figures were read again";
}

TEST_F(VistaRapidoForm, ApplyingUnderANarrowingChangesOnlyTheLinesInsideIt)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    // Narrowed to lines 1.1.1 and 2.1.1, then chapter 1 picked at the chapters level.
    form->Fijar_Nivel(3);
    elegir({2, 9});
    form->FiltreBtn->click();
    ASSERT_EQ(form->Filtro().Filas().size(), 2);
    form->Fijar_Nivel(1);
    form->ModoModificacioAct->trigger();
    elegir({0});
    form->CRBfoEdt->setValue(10);
    form->CRBfoEdtPropertiesChange();
    form->ModificaDadesOkExecute();
    const double esperados[] = {10, 0, 0, 0, 0};
    for (int n = 1; n <= 5; ++n)
        EXPECT_DOUBLE_EQ(coef(n, "TpcCRBfo"), esperados[n - 1]) << n;
    EXPECT_NEAR(presupto(1), 110, 0.01);
}

TEST_F(VistaRapidoForm, ApplyingWithNothingPickedSaysSoAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    const QList<double> antes = lineasGuardadas();
    form->PresuptoGd->clearSelection();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay ninguna linea seleccionada"));
    form->ModificaDadesOkExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineasGuardadas(), antes);
}

TEST_F(VistaRapidoForm, RegulatingANarrowedChapterPassesTheDifferenceOnToTheRest)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    budgets::TPresupAjustForm ajuste;
    elegir({0});
    form->FiltreBtn->click();
    dialogs.answerDialog(
        [](QDialog *d) {
            auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
            EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), 1000);
            EXPECT_TRUE(f.RepercutirCb->isEnabled());
            f.PreuPresupostNou->setValue(1100);
            f.PreuPresupostNouPropertiesValidate(1100);
            f.RepercutirCb->setChecked(true);
            f.Btn_AceptarClick();
            return f.result();
        },
        QStringLiteral("PresupAjustForm"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma regular"));
    form->ajustarPresupAct->trigger();
    dialogs.verifyDone();
    EXPECT_NEAR(presupto(1) + presupto(2) + presupto(3) + presupto(4), 1100, 0.02);
    EXPECT_NEAR(presupto(5), 900, 0.02);
    EXPECT_NEAR(total(), 2000, 0.02);
    EXPECT_EQ(pie("SumT_PRESUPTO").value_or(0) > 1099.97, true) << "the figures were read again";
}

TEST_F(VistaRapidoForm, AChangeOfLevelReadsNothingAgain)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE NUMREG = 5"));
    for (int ver : {3, 2, 1}) {
        form->Fijar_Nivel(ver);
        EXPECT_EQ(pie("SumT_PRESUPTO"), 2000) << ver;
    }
    form->Fijar_Nivel(3);
    EXPECT_EQ(tipos().size(), 10);
}

TEST_F(VistaRapidoForm, ClosingHandsBackTheRowItWasOn)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    lineas().open();
    ASSERT_TRUE(lineas().locate(QStringLiteral("NUMREG"), {4}));
    form.reset();
    form = std::make_unique<TVistaPresupRapidForm>(*vista);
    form->Guardar_Posicion(lineas());
    form->show();
    QCoreApplication::processEvents();
    // It starts on the chapter of the line handed to it; at the lines level, on the line.
    EXPECT_EQ(vista->PresupDataQu().field("CodPartA").asInt(), 1);
    form->Fijar_Nivel(3);
    EXPECT_EQ(vista->PresupDataQu().field("CodPartA").asInt(), 1);
    vista->PresupDataQu().moveTo(9);
    form->close();
    EXPECT_EQ(form->Posicion.CodPartA, 2);
    EXPECT_EQ(form->Posicion.CodPartC, 1);
    EXPECT_FALSE(vista->PresupDataQu().isActive());
}

} // namespace

namespace {

TEST_F(VistaRapidoForm, AnApplyOrARegulationMeetingALineHeldElsewhereChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    budgets::TPresupAjustForm ajuste;
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 3}));
    const QList<double> antes = lineasGuardadas();

    form->ModoModificacioAct->trigger();
    elegir({0, 1});
    form->CoefMOEdt->setValue(45);
    form->CoefMOEdtPropertiesChange();
    EXPECT_ANY_THROW(form->ModificaDadesOkExecute());
    for (int n = 1; n <= 5; ++n)
        EXPECT_NEAR(coef(n, "CoefMOEstimat"), 0.4, 1e-9) << n;

    dialogs.answerDialog(
        [](QDialog *d) {
            auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
            f.PreuPresupostNou->setValue(2500);
            f.PreuPresupostNouPropertiesValidate(2500);
            f.Btn_AceptarClick();
            return f.result();
        },
        QStringLiteral("PresupAjustForm"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma regular"));
    EXPECT_ANY_THROW(form->ajustarPresupActExecute());
    dialogs.verifyDone();
    EXPECT_EQ(lineasGuardadas(), antes);
    EXPECT_EQ(vista->ImportePresupuesto(), Money::fromInt(2000));
    EXPECT_EQ(db().transactionDepth(), 0);
    otro.soltar();
}

} // namespace
