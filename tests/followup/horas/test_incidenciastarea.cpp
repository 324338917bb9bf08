// The lost hours of a task by cause and its finished state: read, stored only when no figure is
// negative, and the listed row's speed and lost hours after a save.
#include "followup/horas/horastareas.h"
#include "followup/horas/incidenciastarea.h"

#include "../presencia/presenciatest.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using followup::IncidenciasTarea;

namespace {

// Parses a decimal text into an exact amount, so the tests can compare with EXPECT_EQ. The result
// is dereferenced unchecked, so the text must be one that parses.
Money horas(const char *texto)
{
    return *Money::parse(QString::fromLatin1(texto));
}

class Incidencias : public PresenciaTest {};

TEST_F(Incidencias, TheCausesAreStoredAndReadBackWithTheirExactTotal)
{
    // An unknown task reads as empty, which is not the same as a known task whose six causes are
    // all zero.
    EXPECT_FALSE(followup::Leer_Incidencias(db(), id(99)));
    IncidenciasTarea x;
    x.horas = {horas("3"), horas("2"), horas("1.5"), Money(), Money(), horas("4")};
    x.finalizada = true;
    EXPECT_EQ(x.Total(), horas("10.5"));
    ASSERT_TRUE(followup::Grabar_Incidencias(db(), id(1), x));
    const std::optional<IncidenciasTarea> leidas = followup::Leer_Incidencias(db(), id(1));
    ASSERT_TRUE(leidas);
    EXPECT_TRUE(leidas->finalizada);
    EXPECT_EQ(leidas->horas, x.horas);
    // Only that task changed.
    EXPECT_EQ(followup::Leer_Incidencias(db(), id(5))->Total(), Money());
    EXPECT_FALSE(followup::Leer_Incidencias(db(), id(5))->finalizada);
}

TEST_F(Incidencias, ANegativeFigureStoresNothing)
{
    // Each cause in turn is the negative one, with 5 in the next (the last wraps round to the
    // first). The total is then 4.99, so a check of the total alone would let the record through.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        IncidenciasTarea x;
        x.horas[i] = horas("-0.01");
        x.horas[(i + 1) % 6] = horas("5");
        x.finalizada = true;
        EXPECT_TRUE(x.Negativas());
        EXPECT_FALSE(followup::Grabar_Incidencias(db(), id(1), x));
        EXPECT_EQ(followup::Leer_Incidencias(db(), id(1))->Total(), Money());
        EXPECT_FALSE(followup::Leer_Incidencias(db(), id(1))->finalizada);
    }
}

TEST(IncidenciasFila, ASavedRecordGivesTheRowItsSpeedAndLostHours)
{
    followup::FilaHoras f;
    f.diasConcedidos = 3;
    f.iniReal = QDate(2010, 3, 20);
    f.finReal = QDate(2010, 3, 21);
    // 20 and 21 March both count, so 3 planned days over 2 worked give 3 * 75 / 2 = 112.5.
    followup::Aplicar_Incidencias(f, true, horas("10.5"));
    EXPECT_DOUBLE_EQ(f.actividad, 112.5);
    EXPECT_DOUBLE_EQ(f.totalIncidencias, 10.5);
    // The dates stay, yet withdrawing the finished state takes the speed back to 0.
    followup::Aplicar_Incidencias(f, false, horas("1"));
    EXPECT_DOUBLE_EQ(f.actividad, 0);
    // Finished without attendance: no speed.
    followup::FilaHoras sin;
    sin.diasConcedidos = 3;
    followup::Aplicar_Incidencias(sin, true, Money());
    EXPECT_DOUBLE_EQ(sin.actividad, 0);
}

} // namespace
