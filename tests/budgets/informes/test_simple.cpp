/*
 * Builds reports over a small in-memory list and checks what lands on the page: positions, widths,
 * alignment and printed texts. A test adds its columns first, then calls Ajustar_Columnas_Totales,
 * which turns the weights into positions, and then either generates the document or looks at the
 * bands directly. The dataset is handed to the report as a plain pointer, so the test keeps it
 * alive for as long as the report needs it.
 */
#include "informesfixture.h"

#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TKuvoSimpleRpt;

namespace {

const char *const kLargo =
    "Excavación en zanjas de cimentación en terreno compacto, por medios mecánicos, con extracción de tierras a los "
    "bordes y carga sobre camión, incluso refino de paredes y fondos, apuntalamiento y entibación cuando sea necesario";

// Rows of a plain list: a long description and two figures.
std::unique_ptr<db::MemDataset> renglones()
{
    // Both rows carry idProyect 1, so they fall under one project footer, whose sum is 1250.5 +
    // 300 = 1550.5, printed as "1.550,50".
    auto d = std::make_unique<db::MemDataset>();
    d->addField(QStringLiteral("idProyect"), db::FieldType::Integer);
    d->addField(QStringLiteral("DESCRIP"), db::FieldType::String, 400);
    d->addField(QStringLiteral("CODIGO"), db::FieldType::String, 10);
    d->addField(QStringLiteral("IMPORTE"), db::FieldType::Float);
    d->open();
    const std::tuple<const char *, const char *, double> datos[] = {{kLargo, "A1", 1250.5}, {"Pilar", "A2", 300}};
    for (const auto &[descrip, codigo, importe] : datos) {
        d->append();
        d->field("idProyect").setValue(1);
        d->field("DESCRIP").setValue(QString::fromUtf8(descrip));
        d->field("CODIGO").setValue(QLatin1String(codigo));
        d->field("IMPORTE").setValue(importe);
        d->post();
    }
    return d;
}

class SimpleTest : public InformesTest {
protected:
    // Text columns of the description (weight 20) and the code (10), and the amount (10).
    void columnas(TKuvoSimpleRpt &r)
    {
        // The order of these calls is the order on the page: code, amount, description. The
        // description is last, so its left edge depends on the two widths before it.
        core::AnadirCampoInformeAlineado(r.CamposDetalle, "Código", "CODIGO", {}, {}, 10, TKuvoSimpleRpt::kColumnaDato);
        core::AnadirCampoInformeAlineado(r.CamposDetalle, "Importe", "IMPORTE", "Sum(IMPORTE)", "#,##0.00", 10, 0);
        core::AnadirCampoInformeAlineado(r.CamposDetalle, "Concepto", "DESCRIP", {}, {}, 20, TKuvoSimpleRpt::kColumnaDato);
    }
};

TEST_F(SimpleTest, TextColumnsPrintTheirFieldLeftAlignedAndStretchUnlessAbbreviated)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    for (bool abreviado : {false, true}) {
        SCOPED_TRACE(abreviado);
        // The flag lives on dm and not on the report, so it outlasts r and is put back after the
        // loop.
        dm->TextoAbreviado = abreviado;
        auto datos = renglones();
        TKuvoSimpleRpt r;
        r.Establecer_Columnas(17, 0, 17, 260);
        r.setDataset(datos.get());
        columnas(r);
        r.Ajustar_Columnas_Totales();
        const auto doc = r.Generar();
        // Item rectangles are measured from the page edge, while the columns start at 17 inside
        // the margin.
        const double margen = report::mmToUnits(r.informe().leftMargin);
        const report::PageItem *texto = item(*doc, QString::fromUtf8(kLargo));
        ASSERT_NE(texto, nullptr);
        EXPECT_TRUE(texto->alignment & Qt::AlignJustify);
        EXPECT_EQ(texto->wordWrap, !abreviado);
        // The weights 10, 10, 20 over 260: code 65, amount 65, description 130.
        EXPECT_NEAR(texto->rect.left() - margen, 17 + 130, 1e-6);
        EXPECT_NEAR(texto->rect.width(), 130, 1e-6);
        // Height of one line in the same font and width, the yardstick for the stretched case: the
        // long text must take more than two of them.
        const double unaLinea = report::textHeight(QStringLiteral("X"), texto->font, 130, false);
        if (abreviado)
            EXPECT_LE(texto->rect.height(), 14.0 + 1e-6);
        else
            EXPECT_GT(texto->rect.height(), 2 * unaLinea);
        const report::PageItem *codigo = item(*doc, QStringLiteral("A1"));
        ASSERT_NE(codigo, nullptr);
        EXPECT_TRUE(codigo->alignment & Qt::AlignLeft);
        EXPECT_NEAR(codigo->rect.left() - margen, 17, 1e-6);
        EXPECT_NEAR(codigo->rect.width(), 65, 1e-6);
        const report::PageItem *importe = item(*doc, QStringLiteral("1.250,50"));
        ASSERT_NE(importe, nullptr);
        EXPECT_TRUE(importe->alignment & Qt::AlignRight);
        EXPECT_NEAR(importe->rect.left() - margen, 17 + 65, 1e-6);
        // The captions of text columns are left-aligned, the others right-aligned.
        const report::PageItem *rotulo = item(*doc, QStringLiteral("Concepto"));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->alignment & Qt::AlignLeft);
        EXPECT_TRUE(item(*doc, QStringLiteral("Importe"))->alignment & Qt::AlignRight);
        // The project footer sums the amounts.
        EXPECT_TRUE(textos(*doc).contains(QStringLiteral("1.550,50")));
    }
    dm->TextoAbreviado = false;
}

TEST_F(SimpleTest, AnInternalListShowsTheWorksBandAndACustomerOneThePaymentBand)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // The update goes straight to the table, so perfilTb is refreshed and placed on project 1
    // again before the report reads it.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PRES_FPAGO = 'Transferencia', OBRA = 'Nave' WHERE IDPROYECT = 1"));
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    for (bool interno : {true, false}) {
        SCOPED_TRACE(interno);
        auto datos = renglones();
        TKuvoSimpleRpt r;
        r.setDataset(datos.get());
        r.Establecer_Interno(interno);
        r.Establecer_Totales(true);
        r.Firmas(false);
        columnas(r);
        core::AnadirCampoResumen(r.CamposTotales, {}, "'Total'", "Sum(IMPORTE)", "#,##0.00", 10);
        r.Ajustar_Columnas_Totales();
        const auto doc = r.Generar();
        const QStringList t = textos(*doc);
        EXPECT_EQ(t.contains(QStringLiteral("PROPIEDAD")), interno);
        EXPECT_EQ(t.contains(QStringLiteral("Nave")), interno);
        for (const char *s : {"Forma de Pago:", "Transferencia", "Firma Contratada", "Firma Contratante"})
            EXPECT_EQ(t.contains(QString::fromUtf8(s)), !interno) << s;
        // One entry means the sum has its line to itself and the caption 'Total' is not on it.
        EXPECT_EQ(fila(*doc, QStringLiteral("1.550,50")).size(), 1);
        // The project and date print without their captions; the preview keeps its own title.
        EXPECT_TRUE(t.contains(QStringLiteral("Obra de prueba")));
        EXPECT_TRUE(doc->title.isEmpty());
    }
}

TEST_F(SimpleTest, TwoTotalsColumnsStartAThirdInAndFourSpanTheWholeWidth)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    struct Caso {
        int columnas;
        double left, width;
    };
    // One and two columns share a strip 480 wide that starts 239 in (2 × 240 = 480). Four take all
    // of it, 4 × 179.75 = 719, which is also 239 + 480, so both layouts end at the same right
    // edge.
    for (const Caso &c : {Caso{1, 17 + 239, 480}, Caso{2, 17 + 239, 240}, Caso{4, 17, 179.75}}) {
        SCOPED_TRACE(c.columnas);
        TKuvoSimpleRpt r; // the whole width, as the own-kind printouts pass it, by default
        for (int i = 0; i < c.columnas; ++i)
            core::AnadirCampoResumen(r.CamposTotales, {}, "'T'", "Sum(IMPORTE)", "#,##0.00", 10);
        r.Ajustar_Columnas_Totales();
        // No page is generated here: the adjusted positions are read from the band itself. The
        // pointers belong to the report's band and are good while r lives.
        QList<report::Element *> rotulos;
        for (const auto &e : r.informe().findBand(QStringLiteral("Band_Totales"))->elements())
            if (e->kind() == report::ElementKind::Expression && e->top == 24)
                rotulos << e.get();
        // Fatal, because the next checks index the first caption.
        ASSERT_EQ(rotulos.size(), c.columnas);
        EXPECT_NEAR(rotulos[0]->left, c.left, 0.5);
        EXPECT_NEAR(rotulos[0]->width, c.width, 0.5);
    }
}

} // namespace
