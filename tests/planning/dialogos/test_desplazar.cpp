// The shift dialog of the chart: a chapter's or work unit's new start and whether the later
// chapters move too, or the project's new start alone.
#include "planning/dialogos/tformdesplazarcapuobra.h"

#include "dialogscript.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kuvo;
using planning::TFormDesplazarCapUObra;

namespace {

struct Visto {
    QString titulo, ayuda;
    QDate fecha;
    bool opciones = false, noDesplazar = false;
    int alto = 0;
};

// What the user does: looks, picks a day, maybe chooses to shift everything, and presses a
// button.
test::DialogScript &responder(test::DialogScript &d, Visto &visto, QDate dia, bool todos, bool aceptar)
{
    d.answerDialog([&visto, dia, todos, aceptar](QDialog *dlg) {
        auto &f = *static_cast<TFormDesplazarCapUObra *>(dlg);
        visto.titulo = f.windowTitle();
        visto.ayuda = f.Lbl_Ayuda->text();
        visto.fecha = f.dtFechaInicio->date();
        visto.opciones = f.rbDesplazarTodos->isVisible() && f.rbNoDesplazar->isVisible() &&
                         f.Lbl_DesplazarTodos->isVisible() && f.Lbl_NoDesplazar->isVisible();
        visto.noDesplazar = f.rbNoDesplazar->isChecked();
        visto.alto = f.height();
        f.dtFechaInicio->setDate(dia);
        if (todos)
            f.rbDesplazarTodos->click();
        (aceptar ? f.bbAceptar : f.bbCancelar)->click();
        return f.result();
    }, QStringLiteral("FormDesplazarCapUObra"));
    return d;
}

TEST(DesplazarCapUObra, TheDateOnlyFormHidesTheChoiceAndHandsBackThePickedDay)
{
    struct Caso {
        bool aceptar;
        QDate esperada;
    };
    for (const Caso &c : {Caso{true, QDate(2027, 2, 1)}, Caso{false, QDate(2026, 12, 27)}}) {
        SCOPED_TRACE(c.aceptar);
        test::DialogScript d;
        Visto visto;
        responder(d, visto, QDate(2027, 2, 1), false, c.aceptar);
        TFormDesplazarCapUObra f;
        f.setWindowTitle(QStringLiteral("Nueva fecha de inicio de proyecto. "));
        QDate fecha(2026, 12, 27);
        bool aceptado = !c.aceptar;
        f.Elegir_Fecha_Inicio(fecha, aceptado);
        EXPECT_EQ(aceptado, c.aceptar);
        EXPECT_EQ(fecha, c.esperada);
        EXPECT_EQ(visto.fecha, QDate(2026, 12, 27));
        EXPECT_FALSE(visto.opciones);
        EXPECT_EQ(visto.alto, TFormDesplazarCapUObra::AltoSoloFecha);
        EXPECT_EQ(visto.titulo, QStringLiteral("Nueva fecha de inicio de proyecto. "));
        EXPECT_EQ(visto.ayuda, QStringLiteral("Seleccione una nueva fecha de inicio "));
    }
}

TEST(DesplazarCapUObra, TheFullFormStartsOnNotShiftingAndTellsWhatWasChosen)
{
    struct Caso {
        bool todos, aceptar;
        QDate fecha;
        bool desplazarTodos;
    };
    const Caso casos[] = {
        {false, true, QDate(2026, 5, 4), false},
        {true, true, QDate(2026, 5, 4), true},
        {true, false, QDate(2026, 4, 30), false},
        {false, false, QDate(2026, 4, 30), false},
    };
    TFormDesplazarCapUObra f;
    f.setWindowTitle(QStringLiteral("Capítulo: Cimentaciones"));
    f.Lbl_Ayuda->setText(QStringLiteral("Seleccione la fecha inicial del Capítulo"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.todos << c.aceptar);
        test::DialogScript d;
        Visto visto;
        responder(d, visto, QDate(2026, 5, 4), c.todos, c.aceptar);
        QDate fecha(2026, 4, 30);
        bool todos = !c.desplazarTodos, aceptado = !c.aceptar;
        f.Elegir_Desplazamiento(fecha, todos, aceptado);
        EXPECT_EQ(aceptado, c.aceptar);
        EXPECT_EQ(fecha, c.fecha);
        EXPECT_EQ(todos, c.desplazarTodos);
        // Every use starts on "NO desplazar", whatever the last one chose.
        EXPECT_TRUE(visto.opciones);
        EXPECT_TRUE(visto.noDesplazar);
        EXPECT_EQ(visto.fecha, QDate(2026, 4, 30));
        EXPECT_EQ(visto.titulo, QStringLiteral("Capítulo: Cimentaciones"));
        EXPECT_EQ(visto.ayuda, QStringLiteral("Seleccione la fecha inicial del Capítulo"));
    }
}

TEST(DesplazarCapUObra, AfterTheDateOnlyFormTheFullOneShowsWhole)
{
    TFormDesplazarCapUObra f;
    test::DialogScript d;
    Visto soloFecha, completo;
    responder(d, soloFecha, QDate(2026, 1, 1), false, false);
    responder(d, completo, QDate(2026, 1, 1), false, false);
    QDate fecha(2026, 1, 1);
    bool todos = false, aceptado = false;
    f.Elegir_Fecha_Inicio(fecha, aceptado);
    f.Elegir_Desplazamiento(fecha, todos, aceptado);
    EXPECT_TRUE(completo.opciones);
    EXPECT_GT(completo.alto, TFormDesplazarCapUObra::AltoSoloFecha);
    EXPECT_EQ(completo.titulo, QStringLiteral("Nueva fecha de inicio de capítulo o unidad de obra"));
}

} // namespace
