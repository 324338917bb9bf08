#include "informes/informesfixture.h"

#include "budgets/informes/tdadesproymaterialsrpt.h"
#include "platform/db/memdataset.h"
#include "projects/analisis/tmaterialsform.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kuvo::test {
namespace {

using budgets::TDadesProyMaterialsRpt;

// One row per material of a priced line, as the cost analysis hands them over.
struct Fila {
    const char *codbas, *capitulo, *num;
    int a, b, c;
    const char *codmat, *ud, *descrip;
    double cantidad, coste;
};

class MaterialesPresupuestoTest : public InformesTest {
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        for (auto [n, t] : {std::pair{"CODBAS", db::FieldType::String}, std::pair{"Bd_ubaseDESCRI", db::FieldType::String},
                            std::pair{"CODPARTA", db::FieldType::Integer}, std::pair{"CODPARTB", db::FieldType::Integer},
                            std::pair{"CODPARTC", db::FieldType::Integer}, std::pair{"GrupNUMPARTIDA", db::FieldType::String},
                            std::pair{"PartidesgrupDescri", db::FieldType::String},
                            std::pair{"SubGrupNUMPARTIDA", db::FieldType::String},
                            std::pair{"PartidessubgrupDescri", db::FieldType::String},
                            std::pair{"NUMPARTIDA", db::FieldType::String}, std::pair{"Nivel", db::FieldType::String},
                            std::pair{"Unidad", db::FieldType::String}, std::pair{"OPMEMO", db::FieldType::Memo},
                            std::pair{"CODMAT", db::FieldType::String}, std::pair{"UnidadMaterial", db::FieldType::String},
                            std::pair{"DESCRIP", db::FieldType::String}, std::pair{"CantidTeorica", db::FieldType::Float},
                            std::pair{"CostEstimat", db::FieldType::Float}})
            datos.addField(QLatin1String(n), t, t == db::FieldType::String ? 120 : 0);
    }
    void TearDown() override
    {
        datos.close();
        InformesTest::TearDown();
    }

    // Chapter 1 "Cimentación" with lines 1.1 (cement twice in a row, sand) and 1.2 (cement), and
    // chapter 2 "Estructura" with line 2.1 (sand, then cement, then sand again).
    void abrir(const QList<Fila> &filas)
    {
        qsizetype i = 0;
        datos.setOpeningRows([&filas, &i](QVariant *r) {
            if (i >= filas.size())
                return false;
            const Fila &f = filas[i++];
            const QVariant v[] = {QString::fromUtf8(f.codbas), QStringLiteral("Base ") + QString::fromUtf8(f.codbas),
                                  f.a, f.b, f.c, QString::number(f.a), QString::fromUtf8(f.capitulo),
                                  QStringLiteral("%1.%2").arg(f.a).arg(f.b), QStringLiteral("Unidad %1.%2").arg(f.a).arg(f.b),
                                  QString::fromUtf8(f.num), QStringLiteral("Partida"), QStringLiteral("m3"),
                                  QStringLiteral("Texto de la partida ") + QString::fromUtf8(f.num), QString::fromUtf8(f.codmat),
                                  QString::fromUtf8(f.ud), QString::fromUtf8(f.descrip), f.cantidad, f.coste};
            std::copy(std::begin(v), std::end(v), r);
            return true;
        });
        datos.open();
    }
    static QList<Fila> presupuesto()
    {
        return {{"B1", "Cimentación", "1.1.1", 1, 1, 1, "CEM", "t", "Cemento", 2, 200},
                {"B1", "Cimentación", "1.1.1", 1, 1, 1, "CEM", "t", "Cemento", 3, 300},
                {"B1", "Cimentación", "1.1.1", 1, 1, 1, "ARE", "m3", "Arena", 4, 40},
                {"B1", "Cimentación", "1.1.2", 1, 1, 2, "CEM", "t", "Cemento", 1, 100},
                {"B1", "Estructura", "2.1.1", 2, 1, 1, "ARE", "m3", "Arena", 5, 50},
                {"B1", "Estructura", "2.1.1", 2, 1, 1, "CEM", "t", "Cemento", 6, 600},
                {"B1", "Estructura", "2.1.1", 2, 1, 1, "ARE", "m3", "Arena", 1, 10}};
    }

    // Configured as the cost analysis does, laid out over the rows.
    std::shared_ptr<report::Document> imprimir(int nivel, int modo = 2, bool interno = true)
    {
        r = std::make_unique<TDadesProyMaterialsRpt>();
        r->Establecer_Columnas(17, 370, 387, 343);
        r->Establecer_Opcion_B(false);
        r->Establecer_Totales(false);
        r->Establecer_Fuente_Titulo(8);
        r->Establecer_Fuente_Detalle(7);
        r->Establecer_Fuente_Totales(7);
        r->Establecer_Fuente_Cabeceras(8);
        r->Establecer_Fuente_Pies(7);
        r->Establecer_Interno(interno);
        r->Ocultar_Datos_Propiedad(false);
        r->ModoNumeracion = modo;
        r->Establecer_Opcion_A(false);
        r->Texto_Abreviado(false);
        r->Establecer_Nivel(nivel);
        core::AnadirCampoInformeSuma(r->CamposDetalle, {}, "Cant.", "CantidTeorica", "sum(CantidTeorica)", "#,##0.00", 10);
        core::AnadirCampoInformeSuma(r->CamposDetalle, {}, "Total", "CostEstimat", "Sum(CostEstimat)", "#,##0.00", 10);
        r->Ajustar_Columnas_Totales();
        abrir(presupuesto());
        r->setDataset(&datos);
        return r->Generar();
    }

    db::MemDataset datos;
    std::unique_ptr<TDadesProyMaterialsRpt> r;
};

TEST_F(MaterialesPresupuestoTest, TheWholeBudgetListsEachRunOfAMaterialOnceWithTheProjectTotal)
{
    const auto doc = imprimir(6);
    const QStringList t = textos(*doc);
    EXPECT_FALSE(t.contains(QStringLiteral("Nº "))) << t.join(u'|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Cimentación")));
    EXPECT_FALSE(t.contains(QStringLiteral("Total 1")));
    // Adjacent rows of a material are summed; separated by another they print again.
    EXPECT_EQ(fila(*doc, QStringLiteral("5,00")), (QStringList{"t", "Cemento", "5,00", "500,00"}));
    EXPECT_EQ(t.count(QStringLiteral("Cemento")), 3) << t.join(u'|').toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Arena")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("1.300,00"))) << "the project footer";
}

TEST_F(MaterialesPresupuestoTest, TheChapterLevelHeadsEachChapterAndSumsItsMaterials)
{
    const auto doc = imprimir(2);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Nº ")));
    EXPECT_EQ(fila(*doc, QStringLiteral("Cimentación")), (QStringList{"1", "Cimentación"}));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total 1")), (QStringList{"Total 1", "10,00", "640,00"}));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total 2")), (QStringList{"Total 2", "12,00", "660,00"}));
    // The second line's cement follows the first's: one line of 6 within the chapter.
    EXPECT_EQ(fila(*doc, QStringLiteral("6,00")).mid(0, 2), (QStringList{"t", "Cemento"}));
    EXPECT_FALSE(t.contains(QStringLiteral("Texto de la partida 1.1.1")));
    EXPECT_FALSE(t.contains(QStringLiteral("Total 1.1")));
}

TEST_F(MaterialesPresupuestoTest, TheLineLevelPrintsEachLineItsMaterialsAndItsTotal)
{
    const auto doc = imprimir(5);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Texto de la partida 1.1.2")));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total 1.1.1")), (QStringList{"Total 1.1.1", "9,00", "540,00"}));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total 1.1.2")), (QStringList{"Total 1.1.2", "1,00", "100,00"}));
    EXPECT_TRUE(t.contains(QStringLiteral("Total 1.1"))) << "the work unit under numbering mode 2";
    EXPECT_TRUE(t.contains(QStringLiteral("Total 1")));
}

TEST_F(MaterialesPresupuestoTest, UnderNumberingModeOneTheWorkUnitNeverPrints)
{
    for (int nivel : {3, 5}) {
        SCOPED_TRACE(nivel);
        const QStringList t = textos(*imprimir(nivel, 1));
        EXPECT_FALSE(t.contains(QStringLiteral("Unidad 1.1")));
        EXPECT_FALSE(t.contains(QStringLiteral("Total 1.1")));
        EXPECT_TRUE(t.contains(QStringLiteral("Total 1")));
    }
}

TEST_F(MaterialesPresupuestoTest, TheBaseUnitLevelHeadsTheBaseUnit)
{
    const auto doc = imprimir(1);
    EXPECT_EQ(fila(*doc, QStringLiteral("Base B1")), (QStringList{"B1", "Base B1"}));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total B1")), (QStringList{"Total B1", "22,00", "1.300,00"}));
}

TEST_F(MaterialesPresupuestoTest, AnInternalPrintoutHasNeitherTheWorksBandNorThePaymentBand)
{
    const QStringList interno = textos(*imprimir(6, 2, true));
    const QStringList externo = textos(*imprimir(6, 2, false));
    EXPECT_FALSE(interno.contains(QStringLiteral("Firma Contratada")));
    EXPECT_GT(externo.size(), interno.size()) << "the works-and-owner band";
}

TEST_F(MaterialesPresupuestoTest, ThePagePaintsItsTextsUnderTheirCaptions)
{
    const auto doc = imprimir(2);
    ASSERT_GE(doc->pageCount(), 1);
    QImage pagina(doc->pageSize.toSize(), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        doc->paintPage(p, 0, QRectF(QPointF(0, 0), doc->pageSize));
    }
    if (const QByteArray ruta = qgetenv("KUVO_TEST_PNG"); !ruta.isEmpty())
        pagina.save(QString::fromLocal8Bit(ruta));
    // The chapter's total stands right-aligned under its value caption, and something is drawn there.
    const report::PageItem *rotulo = item(*doc, QStringLiteral("Total"));
    const report::PageItem *total = item(*doc, QStringLiteral("640,00"));
    ASSERT_TRUE(rotulo && total);
    EXPECT_NEAR(total->rect.right(), rotulo->rect.right(), 1.0);
    bool tinta = false;
    const QRect zona = total->rect.toAlignedRect().intersected(pagina.rect());
    for (int y = zona.top(); y <= zona.bottom() && !tinta; ++y)
        for (int x = zona.left(); x <= zona.right() && !tinta; ++x)
            tinta = qGray(pagina.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta);
}

TEST_F(MaterialesPresupuestoTest, TheCostAnalysisPrintoutTakesThePagesTitleLevelAndColumnsInternally)
{
    projects::InformeMateriales informe;
    informe.titulo = QStringLiteral("Previsión de Compras");
    informe.nivel = 2;
    informe.modoNumeracion = 2;
    // As the analysis gives them: quantities summed per material only, costs in every footer.
    core::AnadirCampoInformeNiveles(informe.columnas, {}, "Cant.", report::ExpressionText::code("CantidTeorica"),
                                    report::ExpressionText::code("sum(CantidTeorica)"),
                                    report::ExpressionText::code("sum(CantidTeorica)"),
                                    report::ExpressionText::code("sum(CantidTeorica)"), {}, "#,##0.00", 10);
    core::AnadirCampoResumen(informe.columnas, "Total", report::ExpressionText::code("CostEstimat"),
                             report::ExpressionText::code("Sum(CostEstimat)"), "#,##0.00", 10);
    abrir(presupuesto());
    informe.datos = &datos;
    const auto doc = budgets::Componer_Materiales_Presupuesto(informe);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Previsión de Compras")));
    EXPECT_FALSE(t.contains(QStringLiteral("Presupuesto / Anexos")));
    EXPECT_EQ(fila(*doc, QStringLiteral("Total 1")), (QStringList{"Total 1", "640,00"}));
    EXPECT_EQ(fila(*doc, QStringLiteral("5,00")), (QStringList{"t", "Cemento", "5,00", "500,00"}));
    EXPECT_TRUE(t.contains(QStringLiteral("1.300,00")));
}

} // namespace
} // namespace kuvo::test
