#include "core/herramientas/herramientas.h"
#include "core/herramientas/tfrm_acero.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kuvo;
using core::TFrm_Acero;

namespace {

QString columna(int n)
{
    return QStringLiteral("B%1").arg(n);
}

// A click on a cell as the user makes it (row from 0: diameter row + 1).
void pulsarCelda(ui::DataGrid &grid, int fila, const QString &col)
{
    const int c = grid.columnIndex(col);
    QTableView *v = grid.fixedView()->isVisible() && !grid.fixedView()->isColumnHidden(c) ? grid.fixedView()
                                                                                             : grid.view();
    v->scrollTo(v->model()->index(fila, c));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                      v->visualRect(v->model()->index(fila, c)).center());
}

class AceroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void calcular(const char *ml, const char *medicion = "")
    {
        form.edMLEsperas->setText(QString::fromUtf8(ml));
        form.edMedicion->setText(QString::fromUtf8(medicion));
        form.Calcular();
    }
    QString texto(QLineEdit *e) { return e->text(); }

    test::DialogScript dialogs;
    TFrm_Acero form;
};

} // namespace

TEST(Acero, SectionsAreShownInSevenCharactersWithThreeDecimals)
{
    struct Caso {
        int diametro, barras;
        const char *seccion;
    };
    const Caso casos[] = {
        {12, 1, "  1.131"}, {1, 1, "  0.008"}, {60, 20, "565.499"}, {10, 1, "  0.785"},
        {16, 2, "  4.021"}, {25, 20, " 98.177"}, {8, 5, "  2.513"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TFrm_Acero::Seccion(c.diametro, c.barras), QString::fromLatin1(c.seccion))
            << c.diametro << " mm × " << c.barras;
}

TEST_F(AceroTest, TheTableHoldsDiametersWeightsAndEverySection)
{
    ui::DataGrid &g = *form.sgAcero;
    ASSERT_EQ(g.rowCount(), 60);
    ASSERT_EQ(g.columnCount(), 22);
    EXPECT_EQ(g.columnAt(0).caption, QStringLiteral("Diam."));
    EXPECT_EQ(g.columnAt(1).caption, QStringLiteral("K/Ml"));
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(g.columnAt(n + 1).caption, QString::number(n));
    struct Peso {
        int diametro;
        const char *kgMl;
    };
    for (const Peso &p : {Peso{1, "0,006"}, Peso{10, "0,620"}, Peso{16, "1,580"}, Peso{32, "6,310"},
                          Peso{60, "22,200"}}) {
        EXPECT_EQ(g.displayText(p.diametro - 1, QStringLiteral("Diam")), QString::number(p.diametro));
        EXPECT_EQ(g.displayText(p.diametro - 1, QStringLiteral("KMl")), QString::fromLatin1(p.kgMl));
    }
    for (int d = 1; d <= 60; ++d)
        for (int n = 1; n <= 20; ++n)
            ASSERT_EQ(g.value(d - 1, columna(n)).toString(), TFrm_Acero::Seccion(d, n)) << d << " " << n;
    EXPECT_EQ(g.value(11, columna(1)).toString(), QStringLiteral("  1.131"));
}

TEST_F(AceroTest, OnShowTheCalculationIsClearedAndTheCurrentCellShown)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("SECCION UTIL DE ACERO  (Según nº de Barras en cm2)"));
    EXPECT_EQ(texto(form.edSeccion), QStringLiteral("  0.008"));
    EXPECT_EQ(texto(form.edNumBarras), QStringLiteral("1"));
    EXPECT_EQ(texto(form.edDiametro), QStringLiteral("1"));
    calcular("10", "3");
    form.hide();
    form.show();
    for (QLineEdit *e : {form.edMLEsperas, form.edDespunte, form.edTotalML, form.edTotalMLMedicion, form.edTotalKgs})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(texto(form.edTotalKgUd), QStringLiteral("0"));
    EXPECT_EQ(texto(form.edBarras6m), QStringLiteral("0"));
    // The measurement is the user's: only the computed fields are cleared.
    EXPECT_EQ(texto(form.edMedicion), QStringLiteral("3"));
}

TEST_F(AceroTest, AClickOnASectionShowsItWithItsBarsAndDiameter)
{
    pulsarCelda(*form.sgAcero, 15, columna(2));
    EXPECT_EQ(texto(form.edSeccion), QStringLiteral("  4.021"));
    EXPECT_EQ(texto(form.edNumBarras), QStringLiteral("2"));
    EXPECT_EQ(texto(form.edDiametro), QStringLiteral("16"));
    // The headings of the rows are no sections: a click there picks the diameter, and the number
    // of bars stays.
    pulsarCelda(*form.sgAcero, 40, QStringLiteral("KMl"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.sgAcero->focusedColumn(), columna(2));
    EXPECT_EQ(texto(form.edNumBarras), QStringLiteral("2"));
    EXPECT_EQ(texto(form.edDiametro), QStringLiteral("41"));
    EXPECT_EQ(texto(form.edSeccion), TFrm_Acero::Seccion(41, 2));
}

TEST_F(AceroTest, TheRunGetsATenPercentOffcutAndTheMeasurementMultipliesItsLengthAndWeight)
{
    form.SeleccionarCelda(16, 3); // 2 bars of 16 mm
    ASSERT_EQ(texto(form.edSeccion), QStringLiteral("  4.021"));
    calcular("10");
    EXPECT_EQ(texto(form.edDespunte), QStringLiteral("1"));
    EXPECT_EQ(texto(form.edTotalML), QStringLiteral("11"));
    EXPECT_EQ(texto(form.edTotalKgUd), QStringLiteral("34,69312"));
    EXPECT_DOUBLE_EQ(form.TotalKgUd(), 34.69312);
    // Without a measurement the totals stay as they were.
    EXPECT_EQ(texto(form.edBarras6m), QStringLiteral("0"));
    EXPECT_TRUE(form.edTotalKgs->text().isEmpty());

    calcular("10", "3");
    EXPECT_EQ(texto(form.edTotalMLMedicion), QStringLiteral("66"));
    EXPECT_EQ(texto(form.edTotalKgs), QStringLiteral("104,07936"));
    EXPECT_EQ(texto(form.edBarras6m), QStringLiteral("11"));

    // A new run with the measurement cleared changes the run only.
    form.SeleccionarCelda(12, 2);
    calcular("2,5");
    EXPECT_EQ(texto(form.edDespunte), QStringLiteral("0,25"));
    EXPECT_EQ(texto(form.edTotalML), QStringLiteral("2,75"));
    EXPECT_EQ(texto(form.edTotalKgUd), QStringLiteral("2,43936")); // 12 × 12 × 1 × 2,75 × 6,16 / 1000
    EXPECT_EQ(texto(form.edTotalMLMedicion), QStringLiteral("66"));
    EXPECT_EQ(texto(form.edTotalKgs), QStringLiteral("104,07936"));
    EXPECT_EQ(texto(form.edBarras6m), QStringLiteral("11"));
}

TEST_F(AceroTest, WithoutTheRunLengthTheUserIsAskedForIt)
{
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Introduzca la longitud de las barras (ML)"));
    calcular("", "3");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("KUVO Construcción"));
    EXPECT_EQ(dialogs.shown()[0].messageKind, ui::MessageKind::Information);
    EXPECT_TRUE(form.edTotalML->text().isEmpty());
    EXPECT_EQ(texto(form.edTotalKgUd), QStringLiteral("0"));
}

TEST_F(AceroTest, TextThatIsNoNumberStopsTheCalculationWhereItIs)
{
    form.edMLEsperas->setText(QStringLiteral("diez"));
    EXPECT_THROW(form.Calcular(), std::invalid_argument);
    EXPECT_TRUE(form.edTotalML->text().isEmpty());

    // The run is computed before the measurement is read.
    form.edMLEsperas->setText(QStringLiteral("10"));
    form.edMedicion->setText(QStringLiteral("tres"));
    EXPECT_THROW(form.Calcular(), std::invalid_argument);
    EXPECT_EQ(texto(form.edTotalML), QStringLiteral("11"));
    EXPECT_EQ(texto(form.edBarras6m), QStringLiteral("0"));
}

TEST_F(AceroTest, AceptarClosesAndModallyGivesTheResultOk)
{
    QTest::mouseClick(form.btnAceptar, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}
