// The quick editor's "Presupuesto": the budget posted and recalculated, the figures shown from the
// editor's line, and the editor back on the row the figures were left on.
#include "rapido/ventanafixture.h"

#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
#include "core/lib/funciones.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TVistaPresupRapidForm;

namespace {

TEST_F(VentanaRapido, TheBudgetActionShowsTheFiguresFromTheLineAndComesBackOnTheirRow)
{
    presupuestoRapido();
    abrir();
    enFila("NUMREG", {3});
    ASSERT_TRUE(ventana->PresupuestoAct->isEnabled());
    int nivelInicial = -1, capituloInicial = -1;
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto &v = static_cast<TVistaPresupRapidForm &>(*d);
            db::Dataset &figuras = *v.PresuptoGd->dataset();
            nivelInicial = v.Nivel();
            capituloInicial = figuras.field("CodPartA").asInt();
            v.Fijar_Nivel(3);
            EXPECT_TRUE(figuras.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), {1, 1, 2}));
            return int(QDialog::Rejected);
        },
        QStringLiteral("VistaPresupRapidForm"));
    ventana->PresupuestoAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(nivelInicial, 1);
    EXPECT_EQ(capituloInicial, 2) << "the figures start on the chapter of the editor's line";
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 2) << "the editor is on the figures' row";
    // The project row, still in the editor's hands, holds the whole budget.
    const double total = dm->Real_SQL(db::SqlStatement("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("ImportePresupuesto").asDouble(), core::RedondearValor(total, 100));
}

} // namespace
