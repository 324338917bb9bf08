// The schedule grid and the counterpart list that the invoice records share.
#include "core/diario/rejillavencimientos.h"

#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"

#include <gtest/gtest.h>

namespace kuvo::test {
namespace {

using core::CuentaContrapartida;
using core::ListaCuentas;
using core::RejillaVencimientos;

TEST(ListaCuentas, SortsByTheShownTextAndSelectsTheFirstEntryHoldingTheChosenAccount)
{
    ListaCuentas lista;
    const QList<CuentaContrapartida> cuentas = {{"7600001", "Ingresos financieros", false},
                                                {"7000009", "Obras propias", true},
                                                {"7000001", "Ingresos por obras en curso", false}};
    struct Caso {
        const char *elegida;
        int indice;
    };
    for (const Caso c : {Caso{"7000009", 1}, Caso{"", -1}, Caso{"7999999", -1}, Caso{"70000", 0}}) {
        SCOPED_TRACE(c.elegida);
        lista.Cargar(cuentas, QLatin1String(c.elegida));
        EXPECT_EQ(lista.currentIndex(), c.indice);
    }
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.itemText(0), QStringLiteral("7000001 - Ingresos por obras en curso"));
    EXPECT_EQ(lista.itemText(2), QStringLiteral("7600001 - Ingresos financieros"));
    EXPECT_TRUE(lista.Es_De_Usuario(1));
    EXPECT_FALSE(lista.Es_De_Usuario(0));
    EXPECT_FALSE(lista.Es_De_Usuario(7));
    EXPECT_EQ(lista.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    lista.setCurrentIndex(1);
    ASSERT_TRUE(lista.Actual());
    EXPECT_EQ(lista.Actual()->cuenta, QStringLiteral("7000009"));
}

TEST(RejillaVencimientos, ReadOnlyItKeepsItsRowsAndAsksForNoBank)
{
    RejillaVencimientos rejilla;
    int preguntas = 0;
    rejilla.elegirBanco = [&] {
        ++preguntas;
        return QStringLiteral("5720001 - Banco");
    };
    core::FilaVencimiento f;
    f.fecha = QDate(2027, 3, 2);
    f.importe = Money::fromInt(10);
    f.pagado = true;
    rejilla.Cargar({f, f});
    rejilla.Fijar_Solo_Lectura(true);
    EXPECT_FALSE(rejilla.rejilla().isEditable());
    EXPECT_EQ(rejilla.Numero_Filas(), 2);
    const std::optional<QList<core::FilaVencimiento>> filas = rejilla.Filas();
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), 2);
    EXPECT_TRUE(filas->first().pagado);
    EXPECT_EQ(filas->first().importe, Money::fromInt(10));
    EXPECT_EQ(preguntas, 0);
    // The bank and paid columns never take typing; the footer sums the amounts.
    EXPECT_FALSE(rejilla.rejilla().canEdit(0, QStringLiteral("Pagado")));
    EXPECT_EQ(rejilla.rejilla().footerText(1), QStringLiteral("20,00"));
}

} // namespace
} // namespace kuvo::test
