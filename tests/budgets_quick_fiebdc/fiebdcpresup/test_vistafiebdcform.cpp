// "Presupuesto del Proyecto" of a FIEBDC budget: its levels in both numbering modes, the
// labour, machinery and materials under a row, the narrowing and its footers, the panel's
// arithmetic and its apply over the picked lines, a regulation passing its difference on, a line
// held elsewhere, the export, and the editor's "Presupuesto" that opens it.
#include "fiebdc/fiebdcfixture.h"

#include "proyectofixture.h"

#include "budgets/regular/tpresupajustform.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "core/ajustes/tfprogressdialog.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tvistapresupfiebdcform.h"
#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TVistaPresupFIEBDCForm;

namespace {

constexpr int kManoObra = 10, kMaquinaria = 20, kMaterial = 30;

class VistaFiebdcForm : public FiebdcTest {
protected:
    void TearDown() override
    {
        if (editor)
            editor->close();
        editor.reset();
        form.reset();
        datos.reset();
        FiebdcTest::TearDown();
    }

    // Chapter 1 with work units 1 (lines 1 and 2) and 2 (line 3), chapter 2 with work unit 1
    // (line 4); each line of quantity n decomposes into 1 h of labour at 10, 0.5 h of machinery
    // at 8 and 2 units of material at 5 per unit: 24 a unit. No percentages.
    void presupuesto(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, modo));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_BFO = 0, PC_GG = 0, PC_REG = 0, GV_TOTAL = 0, "
                                          "M2_CONSTR = 50 WHERE IDPROYECT = 1"));
        capitulo(1, 1, QStringLiteral("FIE"));
        capitulo(1, 2, QStringLiteral("FIE"));
        uobra(1, 1, 1, QStringLiteral("FIE"));
        uobra(1, 1, 2, QStringLiteral("FIE"));
        uobra(1, 2, 1, QStringLiteral("FIE"));
        const struct {
            int n, a, b, c;
        } lineas[] = {{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 2, 1}, {4, 2, 1, 1}};
        for (const auto &l : lineas) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                               "CODCAP, CODOBR, CODOPE, TEXTO, UNIDAD, MEDICION, T_PRECIO_UD, TpcCRMO, TpcCRMAT, TpcCRMAQ, "
                               "TpcCRBfo, esAnexo) VALUES (1, :n, 5, :a, :b, :c, 'FIE', 'C01', 'O01', :ope, :t, 'm2', :m, 0, "
                               "0, 0, 0, 0, FALSE)");
            s.bind("n", l.n).bind("a", l.a).bind("b", l.b).bind("c", l.c).bind("m", double(l.n));
            dm->Ejecutar_SQL(s.bind("ope", QStringLiteral("OP%1").arg(l.n)).bind("t", QStringLiteral("Línea %1").arg(l.n)));
            desc(l.n, 1, 0, kManoObra, 1, 10, "MO1");
            desc(l.n, 2, 0, kMaquinaria, 0.5, 8, "MQ1");
            desc(l.n, 3, 0, kMaterial, 2, 5, "MT1");
            ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, l.n));
        }
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
        datos = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCPresupDm>(*dm);
    }
    void abrirVista(int modo = 2)
    {
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo));
        form = std::make_unique<TVistaPresupFIEBDCForm>(*datos);
        form->show();
        QCoreApplication::processEvents();
    }
    db::QueryDataset &figuras() { return datos->PresupDataQu(); }
    // The rows picked as the user picks them: the first one focused.
    void elegir(const QList<int> &filas)
    {
        figuras().moveTo(filas.first());
        form->PresuptoGd->selectRows(filas);
    }
    int fila(int a, int b, int c)
    {
        db::QueryDataset &d = figuras();
        for (d.first(); !d.eof(); d.next())
            if (d.field("CodPartA").asInt() == a && d.field("CodPartB").asInt() == b && d.field("CodPartC").asInt() == c)
                return d.recNo() - 1;
        ADD_FAILURE() << "no row " << a << '.' << b << '.' << c;
        return -1;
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
        db::QueryDataset &d = figuras();
        for (d.first(); !d.eof(); d.next())
            r << d.field("Tipus").asInt();
        return r;
    }
    double suma(const char *columna, const char *donde = "1 = 1")
    {
        return dm->Real_SQL(db::SqlStatement(QStringLiteral("SELECT SUM(%1) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
                                                            "AND %2")
                                                 .arg(QLatin1String(columna), QLatin1String(donde))));
    }
    QList<double> guardados(const char *columna)
    {
        QList<double> r;
        for (int n = 1; n <= 4; ++n)
            r << enLinea(n, columna);
        return r;
    }
    // The shot of the view for a look by eye, when KUVO_TEST_SHOTS names a folder.
    void foto(const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        form->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    // The FIEBDC editor on project 1, as the menu opens it.
    void abrirEditor()
    {
        db::TableDataset &p = dm->perfilTb();
        p.refresh();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
        dm->Configurar_Proyecto_Actual();
        ASSERT_TRUE(p.edit());
        editor = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCForm>(*dm, *partidas, *fiebdc);
        editor->resize(1366, 768);
        editor->show();
        QCoreApplication::processEvents();
        editor->MessageTmr->stop();
    }
    // A regulator typed as the user types it.
    static void teclear(QDoubleSpinBox *caja, double valor, void (TVistaPresupFIEBDCForm::*cambio)(), TVistaPresupFIEBDCForm &f)
    {
        caja->setValue(valor);
        (f.*cambio)();
    }

    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCPresupDm> datos;
    std::unique_ptr<TVistaPresupFIEBDCForm> form;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCForm> editor;
};

TEST_F(VistaFiebdcForm, TheLevelsFollowTheNumberingAndTheDetailTabsHoldTheRowsComponents)
{
    const struct {
        int modo;
        QList<int> niveles;
        QList<int> lineas; // Tipus shown at the lines level
    } casos[] = {{2, {1, 2, 3}, {2, 3, 5, 5, 3, 5, 2, 3, 5}}, {1, {1, 3}, {2, 5, 5, 5, 2, 5}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        form.reset();
        datos.reset();
        for (const char *t : {"REN_MATER", "REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(abrirVista(c.modo));
        QList<int> niveles;
        for (int i = 0; i < form->cbVer->count(); ++i)
            niveles << form->cbVer->itemData(i).toInt();
        EXPECT_EQ(niveles, c.niveles);
        EXPECT_EQ(form->Nivel(), 1) << "it opens at the chapters";
        EXPECT_EQ(form->TipusInfoTs->count(), 2);
        EXPECT_EQ(tipos(), (QList<int>{2, 2}));
        EXPECT_DOUBLE_EQ(pie("SumT_PRESUPTO").value_or(0), suma("T_PRESUPTO"));
        form->Fijar_Nivel(3);
        EXPECT_EQ(tipos(), c.lineas);
        EXPECT_DOUBLE_EQ(pie("SumT_PRESUPTO").value_or(0), suma("T_PRESUPTO")) << "each line counts once";
        EXPECT_TRUE(form->PresuptoGd->column(QStringLiteral("UNIDAD")).visible);

        // Chapter 1 at the chapters level: its three lines' labour, machinery and materials.
        form->Fijar_Nivel(1);
        EXPECT_FALSE(form->PresuptoGd->column(QStringLiteral("UNIDAD")).visible);
        const int capitulo = fila(1, 0, 0);
        ASSERT_TRUE(form->PresuptoGd->expandRow(capitulo));
        for (auto [detalle, cantidad, total] : {std::tuple{&datos->MObraQu(), 6.0, 60.0},
                                                std::tuple{&datos->MaquinariaQu(), 3.0, 24.0},
                                                std::tuple{&datos->MaterialQu(), 12.0, 60.0}}) {
            SCOPED_TRACE(detalle->field("CODIGOFIEBDC").asString().toStdString());
            ASSERT_EQ(detalle->recordCount(), 1);
            EXPECT_DOUBLE_EQ(detalle->field("CANTID").asDouble(), cantidad);
            EXPECT_DOUBLE_EQ(detalle->field("Total").asDouble(), total);
        }
        form->PresuptoGd->collapseRow();
    }
}

TEST_F(VistaFiebdcForm, EachPageShowsItsBandsItsPanelGroupsAndTheRegulationOnlyWithTheBudget)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->resize(1366, 768);
    EXPECT_TRUE(form->ModificacionsPnl->isHidden()) << "the panel starts hidden";
    foto(QStringLiteral("fiebdc_cifras_presupuesto"));
    form->ModoModificacioAct->trigger();
    form->Fijar_Nivel(3);
    const struct {
        int pagina;
        bool presupuesto;
        const char *nombre;
    } casos[] = {{1, false, "fiebdc_cifras_costes"}, {0, true, "fiebdc_cifras_presupuesto_panel"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina);
        form->TipusInfoTs->setCurrentIndex(c.pagina);
        QCoreApplication::processEvents();
        elegir({fila(1, 1, 1)});
        EXPECT_EQ(form->AjustarBtn->isVisible(), c.presupuesto);
        EXPECT_EQ(form->ModifBfoRegPnl->isVisible(), c.presupuesto);
        EXPECT_EQ(form->ModifCrCostesPnl->isVisible(), !c.presupuesto);
        EXPECT_TRUE(form->ModificacionsPnl->isVisible()) << "the panel stays out on both pages";
        foto(QLatin1String(c.nombre));
    }
    // The detail tabs of a line.
    ASSERT_TRUE(form->PresuptoGd->expandRow(fila(1, 1, 1)));
    EXPECT_EQ(form->PresuptoGd->detailLevelCount(), 3);
    foto(QStringLiteral("fiebdc_cifras_detalle"));
    form->PresuptoGd->collapseRow();
}

TEST_F(VistaFiebdcForm, TwoLinesTakeTheMaterialsRegulatorAndTheProjectIsRecalculated)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->ModoModificacioAct->trigger();
    form->TipusInfoTs->setCurrentIndex(1);
    form->Fijar_Nivel(3);
    // A chapter heading among the lines is never picked.
    EXPECT_FALSE(form->PresuptoGd->canSelectRow(fila(1, 0, 0)));
    EXPECT_TRUE(form->PresuptoGd->canSelectRow(fila(1, 1, 1)));
    elegir({fila(1, 1, 1), fila(1, 2, 1)});
    for (QLineEdit *e : {form->CostMatEdt, form->TotalCostMatEdt, form->CostMoEdt, form->TotalCosteOpeEdt}) {
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(e->placeholderText(), QStringLiteral("n/a"));
    }
    EXPECT_TRUE(form->CRMatEdt->isEnabled());
    EXPECT_FALSE(form->ModificaDadesOk->isEnabled());
    teclear(form->CRMatEdt, 10, &TVistaPresupFIEBDCForm::CRMatEdtPropertiesChange, *form);
    EXPECT_TRUE(form->Modificado(TVistaPresupFIEBDCForm::GrupoMat));
    EXPECT_FALSE(form->Modificado(TVistaPresupFIEBDCForm::GrupoMO));
    ASSERT_TRUE(form->ModificaDadesOk->isEnabled());
    const double antes = suma("T_PRESUPTO");
    form->ModificaDadesOk->click();
    EXPECT_EQ(guardados("TpcCRMAT"), (QList<double>{10, 0, 10, 0}));
    EXPECT_EQ(guardados("TpcCRMO"), (QList<double>{0, 0, 0, 0})) << "an untouched group writes nothing";
    // Recomputed: 1 × 10 and 3 × 10 of material, regulated by 10 %.
    EXPECT_NEAR(enLinea(1, "T_COSTE_MAT"), 11, 1e-9);
    EXPECT_NEAR(enLinea(3, "T_COSTE_MAT"), 33, 1e-9);
    EXPECT_NEAR(enLinea(2, "T_COSTE_MAT"), 20, 1e-9);
    // The project was recalculated: the lines' budgets grew by the regulated materials.
    EXPECT_NEAR(suma("T_PRESUPTO"), antes + 4, 1e-6);
    EXPECT_NEAR(pie("SumT_PRESUPTO").value_or(0), antes + 4, 1e-6) << "the figures were read again";
    EXPECT_EQ(form->PresuptoGd->selectedRows().size(), 2) << "the picked rows stay picked";
    EXPECT_FALSE(form->Modificado(TVistaPresupFIEBDCForm::GrupoMat));
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(VistaFiebdcForm, ARegulatorTypedAndClearedIsLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->ModoModificacioAct->trigger();
    form->TipusInfoTs->setCurrentIndex(1);
    form->Fijar_Nivel(3);
    elegir({fila(2, 1, 1)});
    teclear(form->CRMOEdt, 15, &TVistaPresupFIEBDCForm::CRMOEdtPropertiesChange, *form);
    teclear(form->CRMaqEdt, 5, &TVistaPresupFIEBDCForm::CRMaqEdtPropertiesChange, *form);
    form->CRMOEdt->clear();
    form->ModificaDadesOk->click();
    EXPECT_EQ(guardados("TpcCRMO"), (QList<double>{0, 0, 0, 0}));
    EXPECT_EQ(guardados("TpcCRMAQ"), (QList<double>{0, 0, 0, 5}));
}

TEST_F(VistaFiebdcForm, TheTotalBoxOfAGroupFollowsTheRegulatorTyped)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    form->ModoModificacioAct->trigger();
    form->Fijar_Nivel(3);
    elegir({fila(2, 1, 1)});
    // Line 4: labour 40, machinery 16, materials 40, cost with variables 96.
    const struct {
        QDoubleSpinBox *caja;
        void (TVistaPresupFIEBDCForm::*cambio)();
        QLineEdit *coste, *total;
        TVistaPresupFIEBDCForm::Grupo grupo;
        double regulador, esperado;
    } casos[] = {
        {form->CRBfoEdt, &TVistaPresupFIEBDCForm::CRBfoEdtPropertiesChange, form->TotalCosteOpeEdt, form->TotalCosteRegEdt,
         TVistaPresupFIEBDCForm::GrupoBfo, 20, 96 * 1.2},
        {form->CRMOEdt, &TVistaPresupFIEBDCForm::CRMOEdtPropertiesChange, form->CostMoEdt, form->TotalCostMoEdt,
         TVistaPresupFIEBDCForm::GrupoMO, 10, 44},
        {form->CRMaqEdt, &TVistaPresupFIEBDCForm::CRMaqEdtPropertiesChange, form->CostMaqEdt, form->TotalCostMaqEdt,
         TVistaPresupFIEBDCForm::GrupoMaq, 25, 20},
        {form->CRMatEdt, &TVistaPresupFIEBDCForm::CRMatEdtPropertiesChange, form->CostMatEdt, form->TotalCostMatEdt,
         TVistaPresupFIEBDCForm::GrupoMat, -50, 20},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        EXPECT_FALSE(c.coste->text().isEmpty());
        teclear(c.caja, c.regulador, c.cambio, *form);
        EXPECT_EQ(c.total->text(), core::FormatearConMascara(c.esperado, QStringLiteral(",0.00;-,0.00")));
        EXPECT_TRUE(form->Modificado(c.grupo));
    }
    // Profit 1000 at 20 %: 1200, as the user reads it.
    form->TotalCosteOpeEdt->setText(core::FormatearConMascara(1000, QStringLiteral(",0.00;-,0.00")));
    teclear(form->CRBfoEdt, 20, &TVistaPresupFIEBDCForm::CRBfoEdtPropertiesChange, *form);
    EXPECT_EQ(form->TotalCosteRegEdt->text(), core::FormatearConMascara(1200, QStringLiteral(",0.00;-,0.00")));
    // Cancel hides the panel and writes nothing.
    form->ModificaDadesCancel->click();
    EXPECT_TRUE(form->ModificacionsPnl->isHidden());
    EXPECT_EQ(guardados("TpcCRBfo"), (QList<double>{0, 0, 0, 0}));
}

TEST_F(VistaFiebdcForm, TheNarrowingSpringsBackWithNothingPickedAndKeepsTheAveragesWhole)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // Labour regulated on chapter 2's line only, so the project's average is not the chapter's.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TpcCRMO = 50 WHERE IDPROYECT = 1 AND NUMREG = 4"));
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 4));
    dm->Recalcular_Presupuesto();
    form = std::make_unique<TVistaPresupFIEBDCForm>(*datos);
    form->show();
    QCoreApplication::processEvents();
    form->PresuptoGd->clearSelection();
    form->FiltreBtn->click();
    EXPECT_FALSE(form->FiltreBtn->isChecked());
    EXPECT_FALSE(form->Filtro().Activa());
    EXPECT_EQ(tipos(), (QList<int>{2, 2}));

    const double whole = suma("T_PRESUPTO");
    const double avgMO = (suma("T_COSTE_MO") / suma("CosteMO") - 1) * 100;
    EXPECT_NEAR(pie("CRMO").value_or(0), avgMO, 1e-9);
    elegir({fila(1, 0, 0)});
    form->FiltreBtn->click();
    ASSERT_TRUE(form->Filtro().Activa());
    EXPECT_EQ(tipos(), (QList<int>{2}));
    EXPECT_DOUBLE_EQ(pie("SumT_PRESUPTO").value_or(0), suma("T_PRESUPTO", "CodPartA = 1"));
    EXPECT_NEAR(pie("CRMO").value_or(0), avgMO, 1e-9) << "the project's average, not the chapter's";
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("ImportePresupuesto").asDouble(), core::RedondearValor(whole, 100));
    form->Fijar_Nivel(3);
    EXPECT_EQ(tipos(), (QList<int>{2, 3, 5, 5, 3, 5}));
    ASSERT_TRUE(form->PresuptoGd->expandRow(fila(1, 1, 0)));
    EXPECT_DOUBLE_EQ(datos->MObraQu().field("CANTID").asDouble(), 3) << "the work unit's lines 1 and 2";
    form->PresuptoGd->collapseRow();
    form->FiltreBtn->click();
    EXPECT_FALSE(form->Filtro().Activa());
    EXPECT_EQ(tipos().size(), 9);
}

TEST_F(VistaFiebdcForm, RegulatingANarrowedChapterPassesTheDifferenceOnToTheRest)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    budgets::TPresupAjustForm ajuste;
    const double capitulo = suma("T_PRESUPTO", "CodPartA = 1"), resto = suma("T_PRESUPTO", "CodPartA = 2");
    elegir({fila(1, 0, 0)});
    form->FiltreBtn->click();
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
            EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), capitulo);
            EXPECT_TRUE(f.RepercutirCb->isEnabled());
            f.PreuPresupostNou->setValue(capitulo + 50);
            f.PreuPresupostNouPropertiesValidate(capitulo + 50);
            f.RepercutirCb->setChecked(true);
            f.Btn_AceptarClick();
            return f.result();
        },
        QStringLiteral("PresupAjustForm"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma regular"));
    form->ajustarPresupAct->trigger();
    dialogs.verifyDone();
    EXPECT_NEAR(suma("T_PRESUPTO", "CodPartA = 1"), capitulo + 50, 0.02);
    EXPECT_NEAR(suma("T_PRESUPTO", "CodPartA = 2"), resto - 50, 0.02);
    EXPECT_NEAR(pie("SumT_PRESUPTO").value_or(0), capitulo + 50, 0.02) << "the figures were read again";
}

TEST_F(VistaFiebdcForm, RegulatingWithoutANarrowingReachesEveryLineAndOffersNoPassingOn)
{
    const struct {
        double m2, preuM2;
    } casos[] = {{50, 240.0 / 50}, {0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m2);
        form.reset();
        datos.reset();
        for (const char *t : {"REN_MATER", "REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(presupuesto());
        db::SqlStatement m2("UPDATE PROYECT SET M2_CONSTR = :m WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(m2.bind("m", c.m2));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        form = std::make_unique<TVistaPresupFIEBDCForm>(*datos);
        form->show();
        QCoreApplication::processEvents();
        budgets::TPresupAjustForm ajuste;
        const QList<double> antes = guardados("T_PRESUPTO");
        ASSERT_DOUBLE_EQ(suma("T_PRESUPTO"), 240);
        dialogs.answerDialog(
            [&](QDialog *d) {
                auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
                EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), 240);
                EXPECT_FALSE(f.RepercutirCb->isEnabled()) << "nothing to pass the difference on to";
                EXPECT_NEAR(f.PreuM2Actual->value(), c.preuM2, 0.005);
                EXPECT_NEAR(f.PreuM2Nou->value(), c.preuM2, 0.005);
                f.PreuPresupostNou->setValue(300);
                f.PreuPresupostNouPropertiesValidate(300);
                f.Btn_AceptarClick();
                return f.result();
            },
            QStringLiteral("PresupAjustForm"));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma regular"));
        form->ajustarPresupAct->trigger();
        dialogs.verifyDone();
        EXPECT_NEAR(suma("T_PRESUPTO"), 300, 0.02);
        // Each line keeps its share of the budget.
        const QList<double> despues = guardados("T_PRESUPTO");
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(despues[i], antes[i] * 300 / 240, 0.02) << i;
        EXPECT_DOUBLE_EQ(dm->perfilTb().field("ImportePresupuesto").asDouble(), core::RedondearValor(suma("T_PRESUPTO"), 100));
    }
}

TEST_F(VistaFiebdcForm, AChangeOfLevelReadsNothingAgain)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE NUMREG = 4"));
    for (int ver : {3, 2, 1}) {
        form->Fijar_Nivel(ver);
        EXPECT_DOUBLE_EQ(pie("SumT_PRESUPTO").value_or(0), 240) << ver;
    }
    form->Fijar_Nivel(3);
    EXPECT_EQ(tipos().size(), 9);
}

TEST_F(VistaFiebdcForm, AnApplyOrARegulationMeetingALineHeldElsewhereChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    budgets::TPresupAjustForm ajuste;
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 3}));
    const QList<double> antes = guardados("T_PRESUPTO") + guardados("TpcCRMO") + guardados("TpcCRBfo");

    form->ModoModificacioAct->trigger();
    form->TipusInfoTs->setCurrentIndex(1);
    elegir({fila(1, 0, 0), fila(2, 0, 0)});
    teclear(form->CRMOEdt, 45, &TVistaPresupFIEBDCForm::CRMOEdtPropertiesChange, *form);
    EXPECT_ANY_THROW(form->ModificaDadesOkExecute());

    form->TipusInfoTs->setCurrentIndex(0);
    dialogs.answerDialog(
        [](QDialog *d) {
            auto &f = static_cast<budgets::TPresupAjustForm &>(*d);
            f.PreuPresupostNou->setValue(500);
            f.PreuPresupostNouPropertiesValidate(500);
            f.Btn_AceptarClick();
            return f.result();
        },
        QStringLiteral("PresupAjustForm"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma regular"));
    EXPECT_ANY_THROW(form->ajustarPresupActExecute());
    dialogs.verifyDone();
    EXPECT_EQ(guardados("T_PRESUPTO") + guardados("TpcCRMO") + guardados("TpcCRBfo"), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
    otro.soltar();
}

TEST_F(VistaFiebdcForm, TheExportAsksBeforeReplacingAFile)
{
    ASSERT_NO_FATAL_FAILURE(abrirVista());
    QStringList abiertos;
    sys::setDesktopOpener([&](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    const QString carpeta = QDir(dm->programFolder()).filePath(QStringLiteral("Exportar"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString html = QDir(carpeta).filePath(QStringLiteral("DatosPresupuestoKuvo.html"));
    for (ui::Answer respuesta : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(respuesta == ui::Answer::Yes ? "yes" : "no");
        abiertos.clear();
        {
            QFile a(html);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
            a.write("anterior");
        }
        DialogScript dialogos;
        dialogos.answerMessage(respuesta);
        form->ExportarHtmlAct->trigger();
        QFile a(html);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        const QByteArray contenido = a.readAll();
        if (respuesta == ui::Answer::Yes) {
            EXPECT_TRUE(contenido.contains("Totales"));
            EXPECT_EQ(abiertos, QStringList{html});
        } else {
            EXPECT_EQ(contenido, QByteArray("anterior"));
            EXPECT_TRUE(abiertos.isEmpty());
        }
    }
    QFile::remove(html);
    const QString xlsx = QDir(carpeta).filePath(QStringLiteral("DatosPresupuestoKuvo.xlsx"));
    QFile::remove(xlsx);
    form->ExportarExcelAct->trigger();
    sys::setDesktopOpener({});
    EXPECT_EQ(abiertos.value(abiertos.size() - 1), xlsx);
    QFile::remove(xlsx);
}

// The editor's "Presupuesto": the view over the recalculated lines, the editor back on its line.
TEST_F(VistaFiebdcForm, TheEditorsBudgetActionShowsTheFiguresAndComesBackOnItsLine)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // A stale amount the recalculation before the view mends.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND NUMREG = 2"));
    ASSERT_NO_FATAL_FAILURE(abrirEditor());
    db::TableDataset &p = dm->perfilTb();
    ASSERT_TRUE(editor->Lineas().locate(QStringLiteral("NUMREG"), {3}));
    ASSERT_TRUE(editor->PresupuestoAct->isEnabled());
    double pieInicial = 0;
    int nivel = 0;
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto &v = static_cast<TVistaPresupFIEBDCForm &>(*d);
            nivel = v.Nivel();
            for (int i = 0; i < v.PresuptoGd->footerCount(); ++i)
                if (v.PresuptoGd->footerColumn(i) == u"SumT_PRESUPTO")
                    pieInicial = v.PresuptoGd->footerValue(i).value_or(0);
            v.Fijar_Nivel(3);
            return int(QDialog::Rejected);
        },
        QStringLiteral("VistaPresupFIEBDCForm"));
    editor->PresupuestoAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(nivel, 1);
    EXPECT_GT(enLinea(2, "T_PRESUPTO"), 0) << "recalculated before the view";
    EXPECT_DOUBLE_EQ(pieInicial, suma("T_PRESUPTO"));
    EXPECT_EQ(editor->Lineas().field("NUMREG").asInt(), 3) << "back on the editor's line";
    EXPECT_TRUE(p.isEditing());
    EXPECT_DOUBLE_EQ(p.field("ImportePresupuesto").asDouble(), core::RedondearValor(suma("T_PRESUPTO"), 100));
}

TEST_F(VistaFiebdcForm, TheEditorsBudgetActionIsRefusedWithoutLines)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1, 2));
    capitulo(1, 1, QStringLiteral("FIE"));
    db::TableDataset &l = fiebdc->PartidesProjecteTb();
    bool grabado = false, mostrada = false;
    const auto grabar = [&] { return grabado = true; };
    const auto mostrar = [&](core::ProgresoEnCurso &) { mostrada = true; };
    // No rows at all, then a heading without lines.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay líneas de presupuesto definidas."));
    l.close();
    EXPECT_FALSE(budgets_quick_fiebdc::PiezasEditorRapido::Abrir_Cifras(*dm, l, grabar, mostrar));
    dialogs.verifyDone();
    EXPECT_TRUE(grabado) << "the pending edits go first";
    l.open();
    ASSERT_FALSE(l.isEmpty());
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe definir líneas de operación antes de realizar el presupuesto."));
    EXPECT_FALSE(budgets_quick_fiebdc::PiezasEditorRapido::Abrir_Cifras(*dm, l, grabar, mostrar));
    dialogs.verifyDone();
    EXPECT_FALSE(mostrada);
    // Refused edits stop it too.
    EXPECT_FALSE(budgets_quick_fiebdc::PiezasEditorRapido::Abrir_Cifras(*dm, l, [] { return false; }, mostrar));
    EXPECT_FALSE(mostrada);
}

} // namespace
