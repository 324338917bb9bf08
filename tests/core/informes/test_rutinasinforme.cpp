/*
 * Exercises the report helpers in two groups: those that append column records to a TRptFieldList,
 * and those that shift margins or place elements in a report band. The tests first check the
 * values a helper leaves on the record or element, and several then run report::layOut to check
 * what reaches the page. The helpers take part of their input from process-wide state, namely the
 * settings file, the configuration dataset, RutaLogoEmpresa and SinLogos. A test therefore sets
 * that state before calling the helper, and the fixture clears it so that the order of the tests
 * doesn't matter.
 */
#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "core/informes/rutinasinforme.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/memdataset.h"
#include "platform/report/layout.h"
#include "platform/sys/settings.h"

#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::core;
using report::ExpressionText;

namespace {

class RutinasInforme : public ::testing::Test {
protected:
    // Removed before the test as well as after it, so values left by an interrupted run can't
    // shift the margins.
    void SetUp() override { QFile::remove(sys::Settings().fileName()); }
    void TearDown() override
    {
        // These globals outlive the fixture object, so a logo path, the SinLogos flag or an open
        // configuration dataset would otherwise leak into the next test.
        QFile::remove(sys::Settings().fileName());
        RutaLogoEmpresa.clear();
        SinLogos = false;
        tb_config().close();
    }
};

} // namespace

TEST_F(RutinasInforme, ColumnRecordsTakeTheirExpressionsPerLevel)
{
    TRptFieldList lista;
    AnadirCampoResumen(lista, QStringLiteral("Total"), "CostEstimat", "Sum(CostEstimat)", QStringLiteral("#,##0.00"), 10);
    // The empty braces are the group expression: the line band gets MedicioPresupost and the four
    // group levels stay empty.
    AnadirCampoInformeSuma(lista, QStringLiteral("Presupuesto"), QStringLiteral("Med."), "MedicioPresupost", {},
                           QStringLiteral("#,##0.00;-#,##0.00;#"), 9);
    AnadirCampoInformeAlineado(lista, QStringLiteral("Descripción"), "DESCRIP", {}, QString(), 40, 8);
    // Five expressions, one per level: B to E land in ExprUBase, ExprCapitulo, ExprUObra and
    // ExprProyecto in that order. The next call passes the same values plus a trailing 3, which
    // becomes the alignment; without it the alignment is 0.
    AnadirCampoInformeNiveles(lista, QStringLiteral("G"), QStringLiteral("C"), "A", "B", "C", "D", "E", QStringLiteral("0"), 5);
    AnadirCampoInforme(lista, QStringLiteral("G"), QStringLiteral("C"), "A", "B", "C", "D", "E", QStringLiteral("0"), 5, 3);
    ASSERT_EQ(lista.size(), 5);

    const TRptField &r = lista[0];
    EXPECT_TRUE(r.TituloSuperior.isEmpty());
    EXPECT_EQ(r.Titulo, QStringLiteral("Total"));
    EXPECT_EQ(r.ExprDetalle, ExpressionText("CostEstimat"));
    // The single group expression is copied to all four group levels, so the same sum is printed
    // at each of them.
    for (const ExpressionText *g : {&r.ExprUBase, &r.ExprCapitulo, &r.ExprUObra, &r.ExprProyecto})
        EXPECT_EQ(*g, ExpressionText("Sum(CostEstimat)"));
    EXPECT_EQ(r.Mascara, QStringLiteral("#,##0.00"));
    EXPECT_EQ(r.Ancho, 10);
    EXPECT_EQ(r.Alineacion, 0);

    // An empty group expression prints the column only in the line band.
    EXPECT_EQ(lista[1].TituloSuperior, QStringLiteral("Presupuesto"));
    EXPECT_TRUE(lista[1].ExprUBase.isEmpty() && lista[1].ExprProyecto.isEmpty());
    EXPECT_EQ(lista[2].Alineacion, 8);
    EXPECT_TRUE(lista[2].TituloSuperior.isEmpty());
    const TRptField &n = lista[3];
    EXPECT_EQ((QStringList{n.ExprUBase.text(), n.ExprCapitulo.text(), n.ExprUObra.text(), n.ExprProyecto.text()}),
              (QStringList{"B", "C", "D", "E"}));
    EXPECT_EQ(n.Alineacion, 0);
    EXPECT_EQ(lista[4].Alineacion, 3);

    // A value already formatted travels as a literal.
    AnadirCampoResumen(lista, QString(), ExpressionText::literal(QStringLiteral("21% IVA/IGIC")),
                       ExpressionText::literal(QStringLiteral("1.234,00")), QStringLiteral("#,##0.00;-#,##0.00;#"), 12);
    // The literal mark must survive the copy into the record, because "1.234,00" is finished text
    // and not an expression to evaluate.
    EXPECT_TRUE(lista.last().ExprProyecto.isLiteral());
}

TEST_F(RutinasInforme, MarginOffsetsFromTheRegistry)
{
    // Stored values are added to the starting margins of 10 and 15: "5" and "3" give 15 and 18,
    // and " 2 " and "-4" give 12 and 11, so blanks are tolerated and negatives shrink the margin.
    // Missing, empty or non-integer text such as "3,5" leaves the margin as it was.
    const struct {
        const char *sup, *inf; // nullptr: missing
        double top, bottom;
    } cases[] = {
        {"5", "3", 15, 18},
        {nullptr, nullptr, 10, 15},
        {"", "", 10, 15},
        {"cinco", "3,5", 10, 15},
        {" 2 ", "-4", 12, 11},
    };
    for (const auto &c : cases) {
        // Each case starts without the file, so a nullptr entry really is missing and doesn't
        // inherit the previous case's value.
        QFile::remove(sys::Settings().fileName());
        if (c.sup)
            EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("Margen Cert Sup"), QString::fromUtf8(c.sup));
        if (c.inf)
            EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("Margen Cert Inf"), QString::fromUtf8(c.inf));
        report::Report r;
        r.topMargin = 10;
        r.bottomMargin = 15;
        AjustarMargenesInforme(r);
        EXPECT_EQ(r.topMargin, c.top) << (c.sup ? c.sup : "(none)");
        EXPECT_EQ(r.bottomMargin, c.bottom) << (c.inf ? c.inf : "(none)");
    }
    // A value stored as a number is read as one; the registry never stops a report.
    QFile::remove(sys::Settings().fileName());
    EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("Margen Cert Sup"), 4);
    report::Report r;
    EXPECT_NO_THROW(AjustarMargenesInforme(r));
}

TEST_F(RutinasInforme, DataFieldsAndTitlesTakeTheirFontsAndPlacesAndTheTitleEndsAtTheRightMargin)
{
    report::Report r;
    report::Band &band = r.pageHeader();
    band.height = 160;
    auto ds = std::make_unique<db::MemDataset>();
    ds->addField(QStringLiteral("DESCRIP"), db::FieldType::String, 60);
    ds->open();

    report::Element &campo = AnadirCampoDatos(band, 70, 12, 200, 14, true, ds.get(), QStringLiteral("DESCRIP"));
    // The helper places the field 20 units left of the position asked for: 70 becomes 50. The top
    // and width are kept.
    EXPECT_EQ(campo.left, 50);
    EXPECT_EQ(campo.top, 12);
    EXPECT_EQ(campo.width, 200);
    EXPECT_TRUE(campo.autoStretch);
    EXPECT_FALSE(campo.autoSize);
    EXPECT_EQ(campo.font.pointSize(), 7);
    EXPECT_FALSE(campo.background.isValid());
    report::Element &negrita = AnadirCampoDatosNegrita(band, 70, 30, 100, 14, ds.get(), QStringLiteral("DESCRIP"));
    EXPECT_TRUE(negrita.font.bold());
    EXPECT_FALSE(negrita.autoStretch);
    // The name combines the band with a running number, and this is the second element added to
    // the band.
    EXPECT_EQ(negrita.name(), QStringLiteral("PageHeader_2"));

    report::Element &titulo = AnadirTituloInforme(band, QStringLiteral("Condiciones técnicas"));
    EXPECT_EQ(titulo.font.pointSize(), 18);
    EXPECT_TRUE(titulo.font.bold());
    EXPECT_TRUE(titulo.autoSize);
    EXPECT_EQ(titulo.alignToBand, Qt::AlignRight);
    // These are the coordinates before layout. The left of 80 is provisional, since alignToBand
    // makes the layout move the title to the right edge.
    EXPECT_EQ(QRectF(titulo.left, titulo.top, titulo.width, titulo.height), QRectF(80, 40, 300, 30));
    report::Element &sub = AnadirSubtituloInforme(band, QStringLiteral("Proyecto 1"));
    EXPECT_EQ(sub.font.pointSize(), 12);
    EXPECT_FALSE(sub.font.bold());
    EXPECT_EQ(sub.top, 80);

    // Laid out, the title's right edge is the band's.
    auto doc = report::layOut(r);
    ASSERT_EQ(doc->pageCount(), 1);
    for (const report::PageItem &item : doc->pages[0].items)
        if (item.text == QStringLiteral("Condiciones técnicas")) {
            // 210 mm is the A4 width and 7 mm the right margin, so the edge falls at 203 mm. The
            // tolerance absorbs rounding in the unit conversion.
            EXPECT_NEAR(item.rect.right(), report::mmToUnits(210 - 7), 0.01);
        }
}

TEST_F(RutinasInforme, FooterLinesFromTheConfigurationAndThePageNumber)
{
    db::MemDataset &cfg = tb_config();
    // Closed and reopened so the test begins with a freshly opened dataset, whatever state the
    // shared one was in.
    cfg.close();
    cfg.open();
    cfg.append();
    cfg.field("PAGINA1").setValue(QStringLiteral("Construcciones Roca, S.L."));
    cfg.field("PAGINA2").setValue(QStringLiteral("C/ Mayor 1 - 08001 Barcelona"));
    // The row has to be posted before AnadirPieInforme runs, as the footer texts come from PAGINA1
    // and PAGINA2.
    cfg.post();

    report::Report r;
    report::Band &pie = r.pageFooter();
    pie.height = 30;
    // Adds three elements and returns the last, the page number, which shares its top of 15 with
    // the second text line.
    report::Element &numero = AnadirPieInforme(pie);
    ASSERT_EQ(pie.elements().size(), 3);
    const report::Element &l1 = *pie.elements()[0];
    const report::Element &l2 = *pie.elements()[1];
    EXPECT_EQ(l1.text, QStringLiteral("Construcciones Roca, S.L."));
    EXPECT_EQ(QRectF(l2.left, l2.top, l2.width, l2.height), QRectF(5, 15, 725, 14));
    // The mask leaves out vertical alignment flags, which may be combined in the same value.
    EXPECT_EQ(l1.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(l1.font.pointSize(), 7);
    EXPECT_EQ(numero.kind(), report::ElementKind::PageNumber);
    EXPECT_EQ(numero.top, 15);

    r.detail().height = 600; // without a dataset the detail prints once
    // Two bands of 600 don't fit on one page, so the summary moves to a second one and the footer
    // has to print again there.
    r.summary().height = 600;
    auto doc = report::layOut(r);
    ASSERT_EQ(doc->pageCount(), 2);
    // Page indexes start at 0, so index 1 is the page whose number prints as "2".
    EXPECT_EQ(doc->pageTexts(1), (QStringList{"Construcciones Roca, S.L.", "C/ Mayor 1 - 08001 Barcelona", "2"}));
}

TEST_F(RutinasInforme, MissingLogoIsSkippedAndLogged)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("LogoEmpresa.jpg"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(real, "JPG"));
    const QString broken = dir.filePath(QStringLiteral("Roto.jpg"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no es una imagen");
    }
    // A warning is due only when logos are wanted and a path is set but unusable. The same absent
    // file is therefore silent once sinLogos is true, and an empty path simply means that there is
    // no logo.
    const struct {
        QString path;
        bool sinLogos;
        bool added;
        bool warned; // a logo that should print and cannot
    } cases[] = {
        {real, false, true, false},
        {real, true, false, false},
        {QString(), false, false, false},
        {dir.filePath(QStringLiteral("NoEsta.jpg")), false, false, true},
        {dir.filePath(QStringLiteral("NoEsta.jpg")), true, false, false},
        {broken, false, false, true},
    };
    // Static because a Qt message handler is a plain function pointer: the lambda can't capture,
    // but it can still reach a static local.
    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg)
            warnings << m;
    });
    // Puts the earlier handler back on whatever path the test exits.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    for (const auto &c : cases) {
        RutaLogoEmpresa = c.path;
        SinLogos = c.sinLogos;
        report::Report r;
        r.pageHeader().height = 160;
        report::Element *e = nullptr;
        warnings.clear();
        EXPECT_NO_THROW(e = AnadirLogoInforme(r.pageHeader())) << c.path.toStdString();
        EXPECT_EQ(e != nullptr, c.added) << c.path.toStdString();
        // Keeps only the warnings that name this logo, so unrelated Qt messages don't count. An
        // empty filter would match any message, hence the separate branch.
        const QStringList ours = c.path.isEmpty() ? QStringList() : warnings.filter(c.path);
        EXPECT_EQ(ours.size(), c.warned ? 1 : 0) << c.path.toStdString();
        if (e) {
            EXPECT_EQ(QRectF(e->left, e->top, e->width, e->height), QRectF(5, 10, 250, 150));
        }
        // The layout must also cope with a skipped logo, giving a page with no image instead of an
        // empty frame.
        auto doc = report::layOut(r);
        int images = 0;
        for (const report::PageItem &item : doc->pages[0].items)
            images += item.kind == report::PageItem::Kind::Image;
        EXPECT_EQ(images, c.added ? 1 : 0);
    }
}
