#pragma once

#include "presupuestofixture.h"

#include "projects/analisis/tmaterialsdm.h"

#include <memory>

namespace kuvo::test {

// The small own-kind budget with the cost analysis' data module over it.
class AnalisisTest : public PresupuestoTest {
protected:
    void TearDown() override
    {
        datos.reset();
        PresupuestoTest::TearDown();
    }

    void presupuesto(int modo = 2, double m2 = 100)
    {
        PresupuestoTest::presupuesto(modo, m2);
        if (!HasFatalFailure())
            datos = std::make_unique<projects::TMaterialsDm>(db());
    }

    std::unique_ptr<projects::TMaterialsDm> datos;
};

} // namespace kuvo::test
