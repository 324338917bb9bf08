// The status bar whose first two panels share two thirds of its width.
#include "platform/ui/statuspanels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kuvo;

TEST(StatusPanels, TheFirstTwoPanelsTakeAThirdEachOnEveryResize)
{
    QWidget ventana;
    auto *columna = new QVBoxLayout(&ventana);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addStretch(1);
    auto *bar = new ui::StatusPanels(3, &ventana);
    columna->addWidget(bar);
    ASSERT_EQ(bar->panelCount(), 3);
    ventana.show();
    const auto asentar = [&ventana] {
        for (int i = 0; i < 3; ++i) {
            ventana.layout()->activate();
            QCoreApplication::processEvents();
        }
    };
    for (const int ancho : {900, 1366, 601}) {
        ventana.resize(ancho, 300);
        asentar();
        ASSERT_EQ(bar->width(), ancho);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(bar->panel(i)->width(), ancho / 3) << ancho;
        // Side by side, the last to the bar's end.
        EXPECT_GT(bar->panel(1)->x(), bar->panel(0)->geometry().right()) << ancho;
        EXPECT_GT(bar->panel(2)->x(), bar->panel(1)->geometry().right()) << ancho;
        EXPECT_GE(bar->panel(2)->width(), 1);
    }
    // A long text does not widen the window.
    bar->panel(0)->setText(QString(400, u'x'));
    asentar();
    EXPECT_EQ(bar->width(), 601);
    EXPECT_EQ(bar->panel(0)->width(), 200);
}
