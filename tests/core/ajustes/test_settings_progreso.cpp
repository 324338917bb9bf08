#include "core/ajustes/tfprogressdialog.h"
#include "core/ajustes/tvarnoprogressbar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace kuvo;
using core::TfProgressDialog;
using core::TVARNOProgressBar;

namespace {

struct Estado {
    int min, max, position;
};

void esperaEstado(const TVARNOProgressBar &b, const Estado &e)
{
    EXPECT_EQ(b.Min(), e.min);
    EXPECT_EQ(b.Max(), e.max);
    EXPECT_EQ(b.Position(), e.position);
}

bool esAzul(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 120;
}

// How far the dark blue fill reaches along a row of the drawn bar below its text.
int anchoPintado(TVARNOProgressBar &b)
{
    const QImage img = b.grab().toImage();
    const int y = img.height() - 4;
    int ultimo = 0;
    for (int x = 0; x < img.width(); ++x)
        if (esAzul(img.pixel(x, y)))
            ultimo = x;
    return ultimo;
}

TEST(SettingsProgreso, BarSettersKeepMinPositionMaxAndTakeAbsoluteValues)
{
    struct Caso {
        const char *nombre;
        std::function<void(TVARNOProgressBar &)> hacer;
        Estado esperado;
    };
    const Caso casos[] = {
        {"negative position taken as its absolute value",
         [](TVARNOProgressBar &b) { b.setMax(10); b.setPosition(-7); }, {0, 10, 7}},
        {"position above max stops at max", [](TVARNOProgressBar &b) { b.setMax(10); b.setPosition(25); }, {0, 10, 10}},
        {"position below min stops at min",
         [](TVARNOProgressBar &b) { b.setMax(10); b.setMin(4); b.setPosition(2); }, {4, 10, 4}},
        {"min above max raises max and position", [](TVARNOProgressBar &b) { b.setMax(10); b.setMin(15); }, {15, 15, 15}},
        {"max below min lowers min and position",
         [](TVARNOProgressBar &b) { b.setMax(10); b.setMin(5); b.setPosition(8); b.setMax(3); }, {3, 3, 3}},
        {"negative min and max", [](TVARNOProgressBar &b) { b.setMax(-20); b.setMin(-5); }, {5, 20, 5}},
        {"a step stops at max",
         [](TVARNOProgressBar &b) { b.setMax(10); b.setStep(4); b.Avanzar_Paso(); b.Avanzar_Paso(); b.Avanzar_Paso(); },
         {0, 10, 10}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TVARNOProgressBar b;
        c.hacer(b);
        esperaEstado(b, c.esperado);
    }
}

TEST(SettingsProgreso, PercentIsMeasuredFromMinWithHalvesToEven)
{
    struct Caso {
        int min, max, position, percent;
    };
    const Caso casos[] = {
        {1, 10, 1, 0},    {1, 10, 10, 100}, {1, 10, 9, 89}, {0, 10, 7, 70},
        {0, 0, 0, 0},     {5, 5, 5, 0},     {0, 8, 1, 12},  {0, 8, 3, 38}, // 12.5 and 37.5
        {0, 200, 1, 0},   {0, 200, 3, 2},   {0, 200, 199, 100},            // 0.5, 1.5 and 99.5
        {0, 2000000000, 1000000000, 50}, {100, 2000000000, 2000000000, 100},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.position);
        TVARNOProgressBar b;
        b.setMax(c.max);
        b.setMin(c.min);
        b.setPosition(c.position);
        EXPECT_EQ(b.Percent(), c.percent);
    }
}

TEST(SettingsProgreso, TheBarIsFilledUpToItsPercentage)
{
    TVARNOProgressBar b;
    b.resize(383, 17);
    b.setMax(10);
    EXPECT_EQ(anchoPintado(b), 0);
    b.setPosition(5);
    const int mitad = anchoPintado(b);
    EXPECT_NEAR(mitad, 381 / 2, 3);
    b.setPosition(10);
    EXPECT_GT(anchoPintado(b), 375);
    // An empty range draws nothing whatever the position.
    b.setMax(0);
    b.setPosition(3);
    EXPECT_EQ(anchoPintado(b), 0);
}

TEST(SettingsProgreso, AFinishedLoopShows99UntilCompleted)
{
    TVARNOProgressBar b;
    b.resize(383, 17);
    b.setMax(4);
    b.setFijar99(true);
    for (int i = 0; i < 4; ++i)
        b.Avanzar_Paso();
    EXPECT_EQ(b.Percent(), 100);
    EXPECT_EQ(b.percentDrawn(), 99);
    const int casi = anchoPintado(b);
    b.Completar();
    EXPECT_FALSE(b.Fijar99());
    EXPECT_EQ(b.percentDrawn(), 100);
    EXPECT_GT(anchoPintado(b), casi);
    // Below 100 the mark changes nothing.
    b.setPosition(2);
    b.setFijar99(true);
    EXPECT_EQ(b.percentDrawn(), 50);
}

class SettingsProgresoDialogo : public ::testing::Test {
protected:
    TfProgressDialog dlg;
};

TEST_F(SettingsProgresoDialogo, IsTheOneResidentWindowAndClosingOnlyHidesIt)
{
    EXPECT_EQ(core::fProgressDialog(), &dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Procesando..."));
    EXPECT_EQ(dlg.size(), QSize(394, 133));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg.isVisible());

    dlg.Mostrar_Progreso(0, 10, 1, QStringLiteral("Copiando el proyecto..."), 4);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    EXPECT_TRUE(dlg.Animate->activo());
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Animate->activo());
    EXPECT_FALSE(dlg.AnimatedImage->activo());
    // Escape is a close too, never the end of the window.
    dlg.Mostrar_Espera(QStringLiteral("Espere"), 0);
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(core::fProgressDialog(), &dlg);
}

TEST_F(SettingsProgresoDialogo, AWaitShowsItsFormAndTextUntilItsStepEndsHoweverItEnds)
{
    using Forma = core::EsperaEnCurso::Forma;
    for (Forma forma : {Forma::Espera, Forma::Mensaje}) {
        SCOPED_TRACE(static_cast<int>(forma));
        try {
            core::EsperaEnCurso espera(forma, QStringLiteral("Insertando..."));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.Mensaje(), QStringLiteral("Insertando..."));
            throw std::runtime_error("the step failed");
        } catch (const std::runtime_error &) {
        }
        EXPECT_FALSE(dlg.isVisible());
    }
    core::EsperaEnCurso antes(Forma::Mensaje, QStringLiteral("Creando..."));
    antes.cerrar();
    EXPECT_FALSE(dlg.isVisible()) << "closed before its step ends";
}

TEST_F(SettingsProgresoDialogo, TheThreeFormsSetRangeBarAndAnimation)
{
    TVARNOProgressBar &b = *dlg.barra();
    struct Paso {
        const char *forma;
        std::function<void()> mostrar;
        Estado rango;
        bool barraVisible;
        bool panelAnimado;
    };
    // In this order: the wait keeps the bar as the message form left it.
    const Paso pasos[] = {
        {"progress", [&] { dlg.Mostrar_Progreso(2, 40, 2, QStringLiteral("Calculando"), 4); }, {2, 40, 2}, true, true},
        {"message", [&] { dlg.Mostrar_Mensaje(QStringLiteral("Borrando"), 0); }, {0, 1, 0}, false, false},
        {"wait after message", [&] { dlg.Mostrar_Espera(QStringLiteral("Buscando"), 1); }, {0, 100, 0}, false, true},
        {"progress again", [&] { dlg.Mostrar_Progreso(0, 5, 1, QStringLiteral("Otra"), 0); }, {0, 5, 0}, true, false},
        {"wait after progress", [&] { dlg.Mostrar_Espera(QStringLiteral("Fin"), 0); }, {0, 100, 0}, true, false},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.forma);
        p.mostrar();
        EXPECT_TRUE(dlg.isVisible());
        esperaEstado(b, p.rango);
        EXPECT_EQ(b.isVisible(), p.barraVisible);
        EXPECT_EQ(dlg.pnlAnimate->isVisible(), p.panelAnimado);
        EXPECT_EQ(dlg.Animate->activo(), p.panelAnimado);
        EXPECT_EQ(dlg.AnimatedImage->isVisible(), !p.panelAnimado);
        EXPECT_EQ(dlg.AnimatedImage->activo(), !p.panelAnimado);
        EXPECT_EQ(dlg.lblMissatge->text(), dlg.Mensaje());
    }
    EXPECT_EQ(dlg.Mensaje(), QStringLiteral("Fin"));
    EXPECT_EQ(dlg.Animacion(), 0);
}

TEST_F(SettingsProgresoDialogo, StepsPositionAndMaximum)
{
    TVARNOProgressBar &b = *dlg.barra();
    dlg.Mostrar_Progreso(0, 10, 3, QString(), 4);
    QList<int> posiciones;
    for (int i = 0; i < 5; ++i) {
        dlg.Avanzar();
        posiciones << dlg.Posicion();
    }
    EXPECT_EQ(posiciones, (QList<int>{3, 6, 9, 10, 10}));
    EXPECT_EQ(b.Percent(), 100);

    // A step that lands on the maximum is the full bar.
    dlg.Fijar_Rango(0, 4, 2);
    dlg.Avanzar();
    dlg.Avanzar();
    EXPECT_EQ(dlg.Posicion(), 4);
    EXPECT_EQ(b.Percent(), 100);

    dlg.Fijar_Rango(5, 3, 1);
    esperaEstado(b, {5, 5, 5});
    EXPECT_EQ(b.Step(), 1);

    dlg.Fijar_Rango(2, 20, 1);
    dlg.Fijar_Maximo(2); // not above Min: only remembered
    EXPECT_EQ(dlg.Maximo(), 2);
    EXPECT_EQ(b.Max(), 20);
    dlg.Fijar_Maximo(12);
    EXPECT_EQ(b.Max(), 12);
    dlg.Fijar_Posicion(50);
    EXPECT_EQ(dlg.Posicion(), 12);
    dlg.Fijar_Posicion(-7);
    EXPECT_EQ(dlg.Posicion(), 7);

    // The empty range of a progress form stays at 0 %.
    dlg.Mostrar_Progreso(0, 0, 1, QString(), 0);
    dlg.Fijar_Posicion(5);
    dlg.Avanzar();
    EXPECT_EQ(b.Percent(), 0);
}

TEST_F(SettingsProgresoDialogo, EachStepLetsPendingEventsThroughButNeverNestsAPass)
{
    dlg.Mostrar_Progreso(0, 100, 1, QString(), 0);
    int llamadas = 0;
    QList<bool> anidadas;
    // Another command that a pass delivers and that drives the bar too.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ++llamadas;
            dlg.Avanzar();
            anidadas << core::ProcesarMensajesPendientes();
        },
        Qt::QueuedConnection);
    dlg.Avanzar();
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(anidadas, (QList<bool>{false}));
    EXPECT_EQ(dlg.Posicion(), 2);
    // The guard is free again afterwards.
    EXPECT_TRUE(core::ProcesarMensajesPendientes());

    // The turning image runs while the loop steps.
    const int antes = dlg.AnimatedImage->fase();
    QElapsedTimer t;
    t.start();
    while (dlg.AnimatedImage->fase() == antes && t.elapsed() < 2000)
        dlg.Avanzar();
    EXPECT_NE(dlg.AnimatedImage->fase(), antes);
}

} // namespace
