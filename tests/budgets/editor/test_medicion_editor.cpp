// The editor's "Medición": the line's quantity follows its measurement lines.
#include "budgets/mediciones/tformmediciones.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"

#include "editorfixture.h"
#include "respondermediciones.h"

#include <QAction>
#include <QPushButton>

#include <tuple>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFormMediciones;

namespace {

class EditorMedicion : public Editor {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        tablas = std::make_unique<core::TDatabaseDm>();
        obra(1);
        capitulo(1, 1);
        uobra(1, 1, 1);
        partida(1, 1, 1, 1, 1, {{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"MEDICION", 2.0},
                                {"T_PRECIO_UD", 10.0}, {"OPMEMO", "Solera"}});
        medicion(1, 1, 1, 2, 0, 0, 0, 2);
    }
    void TearDown() override
    {
        cerrar();
        tablas.reset();
        Editor::TearDown();
    }
    // The user in "Mediciones": the first line's units set, then Aceptar or Cancelar.
    void medir(double unidades, QPushButton *TFormMediciones::*boton) { ResponderMediciones(dialogs, unidades, boton); }
    double guardada()
    {
        return dm->Real_SQL(db::SqlStatement("SELECT MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1"));
    }
    std::unique_ptr<core::TDatabaseDm> tablas;
};

} // namespace

TEST_F(EditorMedicion, TheLineTakesTheTotalOfItsMeasurementLinesAndKeepsItUntilTheNextPost)
{
    abrir();
    enFila("NUMREG", {1});
    ASSERT_TRUE(editor->ChangeMedicioAct->isEnabled());
    // Aceptar hands the sum over; Cancelar leaves the lines and the quantity as they were.
    for (auto [unidades, boton, queda] : {std::tuple{5.0, &TFormMediciones::sbAceptar, 5.0},
                                          std::tuple{7.5, &TFormMediciones::sbCancelar, 5.0}}) {
        SCOPED_TRACE(unidades);
        medir(unidades, boton);
        editor->ChangeMedicioAct->trigger();
        dialogs.verifyDone();
        EXPECT_EQ(lineasTb().isEditing(), boton == &TFormMediciones::sbAceptar);
        EXPECT_DOUBLE_EQ(lineasTb().field("MEDICION").asDouble(), queda);
        ASSERT_TRUE(lineasTb().post());
        EXPECT_DOUBLE_EQ(guardada(), queda);
        EXPECT_DOUBLE_EQ(dm->Real_SQL(db::SqlStatement("SELECT SUM(TOTAL) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 1")),
                         queda);
    }
}

TEST_F(EditorMedicion, AHeaderRowHasNoMeasurementAndOpensNothing)
{
    abrir();
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("Tipus"), {2}));
    EXPECT_FALSE(editor->ChangeMedicioAct->isEnabled());
    editor->ChangeMedicioActExecute();
    dialogs.verifyDone();
    EXPECT_DOUBLE_EQ(guardada(), 2);
}
