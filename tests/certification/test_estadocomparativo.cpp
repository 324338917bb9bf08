// "Estado Comparativo": the pages read back at each level and system.
#include "lineasfixture.h"

#include "certification/certificar/estadocomparativo.h"
#include "platform/report/document.h"

namespace kuvo::test {
namespace {

using namespace certification;

QStringList textos(const report::Document &d)
{
    QStringList r;
    for (int i = 0; i < d.pageCount(); ++i)
        r << d.pageTexts(i);
    return r;
}

class EstadoComparativo : public LineasCertTest {
protected:
    void SetUp() override
    {
        LineasCertTest::SetUp();
        certificacion(1);
        certificar(1, 1, 4, 100); // 400 of line 1's 1.000
        abrir(1);
    }
};

TEST_F(EstadoComparativo, EachLevelAndSystemPrintsItsColumns)
{
    struct Caso {
        int nivel, sistema;
        std::vector<const char *> estan, faltan;
    };
    // Going by these cases, the pending columns belong to system 1 and the unit price to the
    // operation level, so each case lists what must be missing as well as what must be there.
    const Caso casos[] = {
        {5, 1, {"Estado Comparativo", "P/Ud", "Med.", "Certificado", "Pendiente", "400,00", "1.000,00", "40,00", "60,00"}, {}},
        {5, 2, {"Estado Comparativo", "P/Ud", "Certificado", "400,00", "1.000,00"}, {"Pendiente", "60,00"}},
        {2, 1, {"Estado Comparativo", "Certificado", "Pendiente", "400,00", "1.000,00", "60,00"}, {"P/Ud"}},
        {2, 2, {"Estado Comparativo", "Certificado", "400,00"}, {"Pendiente", "P/Ud"}},
    };
    for (const Caso &c : casos) {
        // Adds level and system to any failure message, as the four cases share the same checks.
        SCOPED_TRACE(testing::Message() << c.nivel << " " << c.sistema);
        const auto doc = Estado_Comparativo(*cert, c.nivel, c.sistema, 2);
        ASSERT_TRUE(doc);
        const QStringList t = textos(*doc);
        for (const char *e : c.estan)
            EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.join(u'|').toStdString();
        for (const char *e : c.faltan)
            EXPECT_FALSE(t.contains(QString::fromUtf8(e))) << e;
        // The certification printout's frame without its date line or totals block.
        for (const QString &e : t) {
            EXPECT_FALSE(e.startsWith(QStringLiteral("Fecha"))) << e.toStdString();
            EXPECT_FALSE(e.contains(QStringLiteral("Total Factura"))) << e.toStdString();
        }
        // The query behind the report must be closed again once the document is built.
        EXPECT_FALSE(cert->RenProyPendentRptQu().isActive());
    }
}

// Asked for from the screen's A Origen view: the statement still has no A Origen summary.
TEST_F(EstadoComparativo, TheAOrigenModeAddsNoSummary)
{
    certificacion(2);
    certificar(2, 1, 2, 100);
    abrir(2);
    cert->Mostrar_A_Origen(true);
    const auto doc = Estado_Comparativo(*cert, 5, 1, 2);
    // Switched back before the ASSERT, which leaves the test at once when it fails.
    cert->Mostrar_A_Origen(false);
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Estado Comparativo")));
    EXPECT_FALSE(t.contains(QStringLiteral("Certificación a Origen"))) << t.join(u'|').toStdString();
}

} // namespace
} // namespace kuvo::test
