// The chart lock a window holds: another workstation cannot take it, and a change to a chart
// that cannot be taken keeps the one held before.
#include "planning/gantt/bloqueoplan.h"

#include "planganttfixture.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;

namespace {

class BloqueoPlanTest : public PlanGanttTest {
protected:
    void SetUp() override
    {
        PlanGanttTest::SetUp();
        if (HasFatalFailure())
            return;
        db().execute(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, ELIMINADO) "
                                      "VALUES (8, 4, 1, FALSE)"));
    }
    // Whether another workstation could take the chart now (and lets it go again).
    bool libreFuera(int plan)
    {
        OtroPuestoMaestro otro(settings);
        const bool libre = otro.tomar(QStringLiteral("GANTT_PROYECTOS"), QStringLiteral("IDPROJECT"), {plan});
        otro.soltar();
        return libre;
    }
};

TEST_F(BloqueoPlanTest, AChangeOfChartLetsTheOldOneGoOnlyOnceTheNewOneIsHeld)
{
    planning::BloqueoPlan b(db());
    ASSERT_TRUE(b.Tomar(kPlan));
    EXPECT_TRUE(b.Vigente());
    EXPECT_TRUE(b.Tomar(kPlan)); // held already
    EXPECT_FALSE(libreFuera(kPlan));

    // Held elsewhere, or without a row: the chart held so far stays held.
    {
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("GANTT_PROYECTOS"), QStringLiteral("IDPROJECT"), {8}));
        EXPECT_FALSE(b.Tomar(8));
        EXPECT_EQ(b.Plan(), kPlan);
        EXPECT_TRUE(b.Vigente());
        otro.soltar();
    }
    EXPECT_FALSE(b.Tomar(99));
    EXPECT_FALSE(b.Tomar(0));
    EXPECT_EQ(b.Plan(), kPlan);
    EXPECT_FALSE(libreFuera(kPlan));

    ASSERT_TRUE(b.Tomar(8));
    EXPECT_EQ(b.Plan(), 8);
    EXPECT_TRUE(libreFuera(kPlan));
    EXPECT_FALSE(libreFuera(8));
    b.Soltar();
    EXPECT_FALSE(b.Vigente());
    EXPECT_TRUE(libreFuera(8));
}

} // namespace
