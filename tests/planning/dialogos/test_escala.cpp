// The time-scale dialog of the chart: the two boxes kept in order, the width, and the sample
// time bar that follows every change.
#include "planning/dialogos/tformescalatemporal.h"

#include "platform/gantt/timebar.h"

#include "dialogscript.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <tuple>

using namespace kuvo;
using planning::TFormEscalaTemporal;

namespace {

TEST(EscalaTemporal, BothBoxesStartOnTheirFirstItemWithTheSampleOnToday)
{
    TFormEscalaTemporal f;
    EXPECT_EQ(f.cbEscalaMayor->currentIndex(), 0);
    EXPECT_EQ(f.cbEscalaMenor->currentIndex(), 0);
    EXPECT_EQ(f.seAnchura->value(), 30);
    EXPECT_EQ(f.seAnchura->minimum(), 10);
    EXPECT_EQ(f.seAnchura->maximum(), 300);
    EXPECT_EQ(f.tbEjemplo->scale(), f.escala());
    EXPECT_EQ(f.tbEjemplo->startDay(), gantt::dayNumber(QDate::currentDate()));
    EXPECT_EQ(f.escala().mainFormat, QStringLiteral("\"Año\" yyyy"));
    EXPECT_EQ(f.tbEjemplo->mainCaptions().value(0), QStringLiteral("Año %1").arg(QDate::currentDate().year()));
}

// Main: years 0, months 1, weeks 2, days 3; sub: months 0, weeks 1, days 2, hours 3.
TEST(EscalaTemporal, TheBoxesStayOrderedWhicheverIsChanged)
{
    struct Caso {
        int mayor, menor;     // at start
        bool cambiaMayor;     // which box the user changes
        int nuevo;            // to which item
        int mayorFin, menorFin;
        const char *formatoMayor, *formatoMenor;
    };
    const Caso casos[] = {
        {0, 0, true, 1, 1, 1, "mmm yyyy", "dd/mm"},   // months over months: the sub scale to weeks
        {0, 0, true, 3, 3, 3, "dd", "hh:mm"},         // days: only hours are finer
        {1, 2, true, 2, 2, 2, "dd/mm", "dd"},         // weeks over days: already in order
        {2, 2, true, 3, 3, 3, "dd", "hh:mm"},
        {1, 1, true, 0, 0, 1, "\"Año\" yyyy", "dd/mm"}, // a coarser main scale leaves the sub
        {3, 3, false, 0, 0, 0, "\"Año\" yyyy", "mm"}, // months under days: the main scale to years
        {1, 2, false, 0, 0, 0, "\"Año\" yyyy", "mm"},
        {2, 2, false, 1, 1, 1, "mmm yyyy", "dd/mm"},  // weeks under weeks: the main scale to months
        {1, 1, false, 3, 1, 3, "mmm yyyy", "hh:mm"},  // a finer sub scale leaves the main
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.mayor << "/" << c.menor << (c.cambiaMayor ? " main→" : " sub→") << c.nuevo);
        test::DialogScript d;
        d.answerDialog([&c](QDialog *dlg) {
            auto &f = *static_cast<TFormEscalaTemporal *>(dlg);
            (c.cambiaMayor ? f.cbEscalaMayor : f.cbEscalaMenor)->setCurrentIndex(c.nuevo);
            EXPECT_EQ(f.cbEscalaMayor->currentIndex(), c.mayorFin);
            EXPECT_EQ(f.cbEscalaMenor->currentIndex(), c.menorFin);
            // The sample shows what the boxes say.
            EXPECT_EQ(f.tbEjemplo->scale(), f.escala());
            f.bbAceptar->click();
            return f.result();
        }, QStringLiteral("FormEscalaTemporal"));
        TFormEscalaTemporal f;
        int mayor = c.mayor, menor = c.menor, anchura = 40;
        QString formatoMayor, formatoMenor;
        bool aceptado = false;
        f.Elegir_Escala(mayor, menor, anchura, formatoMayor, formatoMenor, aceptado);
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(mayor, c.mayorFin);
        EXPECT_EQ(menor, c.menorFin);
        EXPECT_EQ(anchura, 40);
        EXPECT_EQ(formatoMayor, QString::fromUtf8(c.formatoMayor));
        EXPECT_EQ(formatoMenor, QString::fromUtf8(c.formatoMenor));
    }
}

TEST(EscalaTemporal, OkHandsBackTheScaleAndCancelLeavesItAsGiven)
{
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        test::DialogScript d;
        QString visto;
        d.answerDialog([&visto, aceptar](QDialog *dlg) {
            auto &f = *static_cast<TFormEscalaTemporal *>(dlg);
            // The scale given is the one shown, formats included.
            visto = QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(f.cbEscalaMayor->currentIndex())
                        .arg(f.cbEscalaMenor->currentIndex())
                        .arg(f.seAnchura->value())
                        .arg(f.tbEjemplo->scale().mainFormat, f.tbEjemplo->scale().subFormat);
            f.seAnchura->setValue(500);
            EXPECT_EQ(f.tbEjemplo->scale().subWidth, 300);
            f.cbEscalaMenor->setCurrentIndex(2);
            (aceptar ? f.bbAceptar : f.bbCancelar)->click();
            return f.result();
        }, QStringLiteral("FormEscalaTemporal"));
        TFormEscalaTemporal f;
        int mayor = 1, menor = 1, anchura = 45;
        QString formatoMayor = QStringLiteral("mmmm yy"), formatoMenor = QStringLiteral("d");
        bool aceptado = !aceptar;
        f.Elegir_Escala(mayor, menor, anchura, formatoMayor, formatoMenor, aceptado);
        EXPECT_EQ(visto, QStringLiteral("1 1 45 mmmm yy d"));
        EXPECT_EQ(aceptado, aceptar);
        if (aceptar) {
            EXPECT_EQ(std::tie(mayor, menor, anchura), std::make_tuple(1, 2, 300));
            EXPECT_EQ(formatoMayor, QStringLiteral("mmmm yy"));
            EXPECT_EQ(formatoMenor, QStringLiteral("dd"));
        } else {
            EXPECT_EQ(std::tie(mayor, menor, anchura), std::make_tuple(1, 1, 45));
            EXPECT_EQ(formatoMayor, QStringLiteral("mmmm yy"));
            EXPECT_EQ(formatoMenor, QStringLiteral("d"));
        }
    }
}

} // namespace
