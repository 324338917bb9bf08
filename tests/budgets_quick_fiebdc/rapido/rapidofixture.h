/*
 * Sets up a quick-budget module on top of the chapters fixture and gives the tests a current
 * project to work on. SetUp builds the module from the base's dm and partidas and then registers
 * it, and TearDown undoes this in reverse. obraRapida writes the project straight to the table and
 * moves the profile dataset to it, so it comes before a test opens lines. After that, lineas gives
 * the module's own dataset, while guardado reads the stored value from the table.
 */
#pragma once

#include "partidas/partidasfixture.h"

#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "platform/db/tabledataset.h"

#include "dialogscript.h"

#include <memory>

namespace kuvo::test {

// The quick line module over the chapters module, registered as the quick kind's line module,
// with a quick project made current.
class RapidoTest : public PartidasTest {
protected:
    void SetUp() override
    {
        // The base goes first because the module is built from *dm and *partidas.
        PartidasTest::SetUp();
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partidas);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_Rapidas();
    }
    void TearDown() override
    {
        // The module was built from the base's objects, so it goes before the base tears them
        // down.
        rapido.reset();
        // The registration is made on the class, not on this fixture, so an empty one is put back
        // for kind 2, the TIPUSPRESUPTO that obraRapida writes.
        core::TDBKUVO::Registrar_Modulo_Lineas(2, {});
        PartidasTest::TearDown();
    }

    // A quick project with its estimate coefficients, hourly prices and regulation; automatic
    // codes unless told.
    void obraRapida(int id = 1, int modo = 2, bool automatica = true)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, AutoNumerar, "
                           "FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, THORA_OP, THORA_AY, THORA_PE, PC_REG, "
                           "CoefMatEstimat, CoefMoEstimat, CoefGastosGenEstimat, GV_TOTAL, PC_BFO, PC_GG) VALUES (:id, :cod, "
                           "'Obra rápida', 2, :m, :auto, '%d', '%d', '%d', '.', 21, 18, 16, 4, 0.55, 0.35, 0.1, 0, 0, 0)");
        s.bind("id", id).bind("cod", QStringLiteral("R%1").arg(id)).bind("m", modo).bind("auto", automatica);
        dm->Ejecutar_SQL(s);
        // The row was inserted behind the dataset's back, so an open dataset has to be refreshed
        // before locate can find it.
        db::TableDataset &p = dm->perfilTb();
        if (p.isActive())
            p.refresh();
        else
            p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
    }
    db::TableDataset &lineas() { return rapido->PartidesProjecteTb(); }
    double guardado(int numreg, const char *columna)
    {
        // The column name is spliced in because an identifier can't be bound. The project is fixed
        // at 1, the default id of obraRapida.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(columna)));
        return dm->Real_SQL(s.bind("n", numreg));
    }

    DialogScript dialogs;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
};

} // namespace kuvo::test
