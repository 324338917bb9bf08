// The core's named grid styles and editor items, and a budget grid painted with them.
#include "core/lib/estiloskuvo.h"

#include "platform/db/memdataset.h"
#include "platform/db/money.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kuvo;
using namespace kuvo::ui;
using kuvo::core::RegistrarEstilosKuvo;

namespace {

// The names the budget, planning, certification and follow-up grids ask for.
const char *const kEstilos[] = {
    "Normal",          "InfoBlk",         "InfoBlkHard",       "MoneyGreen",        "OddColumnSt",
    "SkyBlue",         "SkyBlueNivell",   "TitulCapitul",      "TitulCapitulAnexo", "TitulUObra",
    "TitulUObraAnexo", "Materials",       "MaterialsAnexo",    "Operacio",          "OperacioAnexo",
    "TitulMedicio",    "MedicioCertificada", "ProjecteEliminat", "VelocidadMala",   "VelocidadNormal",
    "VelocidadBuena",
};

// Budget lines: 1 chapter, 2 work unit, 3 operation, 4 material; annex rows after.
struct Linea
{
    const char *codigo;
    const char *ud;
    int tipus;
    bool anexo;
    const char *resumen;
    double cantidad;
    qint64 precio; // ten-thousandths
    int tipo;
    bool certificada;
    int actividad;
};

const Linea kLineas[] = {
    {"01", "", 1, false, "MOVIMIENTO DE TIERRAS", 0, 0, 10, false, 0},
    {"01.01", "m3", 2, false, "Excavación en zanja en terreno compacto, a máquina", 125.5, 184200, 20, true, 95},
    {"", "h", 3, false, "Peón ordinario", 0.25, 158000, 30, false, 0},
    {"", "h", 3, false, "Retroexcavadora de 100 CV", 0.08, 452500, 30, false, 0},
    {"01.02", "m3", 2, false, "Relleno y compactado de zanjas con tierras propias", 98, 67300, 20, true, 70},
    {"02", "", 1, false, "CIMENTACIÓN", 0, 0, 10, false, 0},
    {"02.01", "m3", 2, false, "Hormigón HA-25/B/20/IIa en zapatas, vertido con bomba", 42.75, 961234, 20, false, 40},
    {"", "kg", 4, false, "Acero corrugado B 500 S", 40, 10800, 40, false, 0},
    {"", "m3", 4, true, "Hormigón HA-25/B/20/IIa (suministro)", 1.05, 725000, 40, false, 0},
    {"", "h", 3, true, "Oficial 1ª ferralla", 0.12, 175200, 30, false, 0},
    {"03", "", 1, true, "URBANIZACIÓN EXTERIOR (ANEXO)", 0, 0, 10, false, 0},
    {"03.01", "m2", 2, true, "Pavimento de adoquín de hormigón sobre arena", 310, 284500, 20, false, 0},
};

QString estiloDe(int tipus, bool anexo)
{
    switch (tipus) {
    case 1: return anexo ? QStringLiteral("TitulCapitulAnexo") : QStringLiteral("TitulCapitul");
    case 2: return anexo ? QStringLiteral("TitulUObraAnexo") : QStringLiteral("TitulUObra");
    case 3: return anexo ? QStringLiteral("OperacioAnexo") : QStringLiteral("Operacio");
    case 4: return anexo ? QStringLiteral("MaterialsAnexo") : QStringLiteral("Materials");
    default: return QStringLiteral("Normal");
    }
}

QIcon insignia(const QColor &color, const QString &letter)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(140));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::white);
    QFont f = painter.font();
    f.setPixelSize(10);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    return QIcon(p);
}

void fill(db::MemDataset &m)
{
    using db::FieldType;
    m.addField("CODIGO", FieldType::String, 20);
    m.addField("UD", FieldType::String, 4);
    m.addField("TIPUS", FieldType::Integer);
    m.addField("ESANEXO", FieldType::Boolean);
    m.addField("RESUMEN", FieldType::String, 120);
    m.addField("CANTIDAD", FieldType::Float);
    m.addField("PRECIO", FieldType::Money);
    m.addField("IMPORTE", FieldType::Money);
    m.addField("IMPORTEUO", FieldType::Money); // work units only: what the total adds up
    m.addField("TIPO", FieldType::Integer);
    m.addField("CERTIF", FieldType::Boolean);
    m.addField("FECHA", FieldType::Date);
    m.addField("ACTIVIDAD", FieldType::Integer);
    ASSERT_TRUE(m.open());
    int i = 0;
    for (const Linea &l : kLineas) {
        m.append();
        m.field("CODIGO").setValue(QString::fromUtf8(l.codigo));
        m.field("UD").setValue(QString::fromUtf8(l.ud));
        m.field("TIPUS").setValue(l.tipus);
        m.field("ESANEXO").setValue(l.anexo);
        m.field("RESUMEN").setValue(QString::fromUtf8(l.resumen));
        if (l.tipus != 1) {
            const Money precio = Money::fromUnits(l.precio);
            const Money importe = Money::fromDouble(l.cantidad) * precio;
            m.field("CANTIDAD").setValue(l.cantidad);
            m.field("PRECIO").setValue(precio);
            m.field("IMPORTE").setValue(importe.rounded(2));
            if (l.tipus == 2)
                m.field("IMPORTEUO").setValue(importe.rounded(2));
            m.field("FECHA").setValue(QDate(2024, 3, 4).addDays(7 * i));
        }
        m.field("TIPO").setValue(l.tipo);
        m.field("CERTIF").setValue(l.certificada);
        m.field("ACTIVIDAD").setValue(l.actividad);
        m.post();
        ++i;
    }
}

} // namespace

TEST(EstilosKuvo, EveryNamedStyleAndItemIsThere)
{
    RegistrarEstilosKuvo();
    RegistrarEstilosKuvo();
    for (const char *name : kEstilos)
        EXPECT_TRUE(StyleRepository::instance().contains(QString::fromLatin1(name))) << name;
    EditorRepository &items = EditorRepository::instance();
    for (const char *name : {"StandardEuro", "Decimals4Visibles2", "FmtPreusHora", "EditText", "Text"})
        EXPECT_NE(items.find(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(items.find("Text")->isReadOnly());
    EXPECT_FALSE(items.find("EditText")->isReadOnly());

    // Amounts as the grids show them: two decimals, or two to four.
    const auto money = [](qint64 units) { return QVariant::fromValue(Money::fromUnits(units)); };
    EXPECT_EQ(items.find("StandardEuro")->displayText(money(-12345000)), QStringLiteral("-1.234,50"));
    EXPECT_EQ(items.find("StandardEuro")->displayText(money(0)), QStringLiteral("0,00"));
    EXPECT_EQ(items.find("Decimals4Visibles2")->displayText(money(123000)), QStringLiteral("12,30"));
    EXPECT_EQ(items.find("FmtPreusHora")->displayText(money(123457)), QStringLiteral("12,3457"));
    EXPECT_EQ(items.find("StandardEuro")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(EstilosKuvo, ABudgetGridInTheCoresStyles)
{
    RegistrarEstilosKuvo();
    db::MemDataset lineas;
    fill(lineas);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Presupuesto"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *titulo =
        new QLabel(QStringLiteral("<b>Presupuesto 2024/017</b> · Edificio de 12 viviendas, garajes y trasteros"));
    layout->addWidget(titulo);
    auto *g = new DataGrid;
    g->setObjectName(QStringLiteral("dbgLineas"));
    layout->addWidget(g, 1);

    EditorRepository &items = EditorRepository::instance();
    g->addBand({"Partida", "Partida", true, true, {}});
    g->addBand({"Descripcion", "Descripción", true, false, {}});
    g->addBand({"Medicion", "Medición y precio", true, false, {}});
    g->addBand({"Control", "Control", true, false, {}});
    g->addColumn({.field = "CODIGO", .caption = "Código", .band = "Partida", .width = 64});
    g->addColumn({.field = "UD", .caption = "Ud.", .band = "Partida", .width = 36,
                  .alignment = Qt::AlignCenter});
    g->addColumn({.field = "RESUMEN", .caption = "Resumen", .band = "Descripcion", .width = 300});
    g->addColumn({.field = "CANTIDAD", .caption = "Cantidad", .band = "Medicion", .width = 78,
                  .editor = std::make_shared<SpinEditor>(0, 1e9, 3, 1, QStringLiteral("#,##0.00#;-#,##0.00#;#"))});
    g->addColumn({.field = "PRECIO", .caption = "Precio", .band = "Medicion", .width = 78,
                  .editor = std::make_shared<CurrencyEditor>(QStringLiteral("#,##0.00##;-#,##0.00##;#"), 4)});
    g->addColumn({.field = "IMPORTE", .caption = "Importe", .band = "Medicion", .width = 92,
                  .editor = items.find("StandardEuro")});
    const QList<ImageComboEditor::Item> tipos = {
        {10, insignia(QColor(0x80, 0, 0), "C"), "Capítulo"},
        {20, insignia(QColor(0x1F, 0x5F, 0xA8), "U"), "Unidad de obra"},
        {30, insignia(QColor(0x6A, 0x6A, 0x6A), "O"), "Mano de obra"},
        {40, insignia(QColor(0x00, 0x80, 0x80), "M"), "Material"},
    };
    g->addColumn({.field = "TIPO", .caption = "Tipo", .band = "Control", .width = 38,
                  .editor = std::make_shared<ImageComboEditor>(tipos)});
    g->addColumn({.field = "CERTIF", .caption = "Cert.", .band = "Control", .width = 40});
    g->addColumn({.field = "FECHA", .caption = "Fecha", .band = "Control", .width = 80});
    g->addColumn({.name = "ACTIVIDAD", .field = "ACTIVIDAD", .caption = "Rend.", .band = "Control", .width = 50,
                  .alignment = Qt::AlignRight | Qt::AlignVCenter});
    auto boton = std::make_shared<ButtonEditor>(QStringLiteral("..."), [](DataGrid &, int) {});
    g->addColumn({.name = "MEDICION", .field = "UD", .caption = "Med.", .band = "Control", .width = 44,
                  .editor = boton});
    g->setDataset(&lineas);
    g->setEditable(true);
    g->setFitToWidth(true);
    g->cellAccess = [g](int row, const GridColumn &c) {
        const bool capitulo = g->value(row, "TIPUS").toInt() == 1;
        return capitulo && c.band == "Medicion" ? DataGrid::CellAccess::ReadOnly : DataGrid::CellAccess::Edit;
    };
    g->rowStyle = [g](int row) { return estiloDe(g->value(row, "TIPUS").toInt(), g->value(row, "ESANEXO").toBool()); };
    // Work speed by thresholds, in the three speed styles.
    g->customDrawCell = [g](QPainter &, CellDraw &cell) {
        if (cell.column != "ACTIVIDAD")
            return false;
        const int a = g->value(cell.row, "ACTIVIDAD").toInt();
        if (a == 0) {
            cell.text.clear();
            return false;
        }
        cell.text += QStringLiteral(" %");
        if (cell.selected)
            return false;
        const char *name = a >= 90 ? "VelocidadBuena" : a >= 60 ? "VelocidadNormal" : "VelocidadMala";
        StyleRepository::instance().find(name)->applyTo(g->palette(), cell.background, cell.textColor, cell.font);
        return false;
    };
    GridStyle caraBoton;
    caraBoton.background = StyleColor::system(QPalette::Button);
    g->addFooterText("CODIGO", QStringLiteral("Totales: "), Qt::AlignCenter, caraBoton);
    const int total = g->addFooterSum("IMPORTE", "IMPORTEUO", "#,##0.00");
    const int cert = g->addFooterValue("RESUMEN", "'Certificado: '#,##0.00' %'");
    QObject::connect(g, &DataGrid::footersComputed, g, [g, total, cert] {
        double hecho = 0;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->value(r, "CERTIF").toBool())
                hecho += db::values::toDouble(g->value(r, "IMPORTEUO"));
        const auto t = g->footerValue(total);
        g->setFooterValue(cert, t && *t != 0 ? std::optional<double>(hecho * 100 / *t) : std::nullopt);
    });
    GridStyle info;
    info.background = StyleColor::system(QPalette::ToolTipBase);
    g->setFooterStyle(cert, info, Qt::AlignRight);

    window.resize(1020, 420);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(lineas.setRecNo(7));
    g->focusColumn("PRECIO");
    g->post();
    QApplication::processEvents();

    // The rows take the styles of their kind.
    QAbstractItemModel *m = g->view()->model();
    const auto look = [&](int row, int role) { return m->data(m->index(row, g->columnIndex("RESUMEN")), role); };
    EXPECT_EQ(look(0, Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0, 0));
    EXPECT_TRUE(look(0, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(look(1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(look(7, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0x80));
    EXPECT_EQ(look(8, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0x80, 0x80));
    EXPECT_EQ(look(9, Qt::ForegroundRole).value<QBrush>().color(),
              g->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(look(10, Qt::ForegroundRole).value<QBrush>().color(), QColor(0x40, 0, 0));
    EXPECT_EQ(g->displayText(0, "IMPORTE"), QStringLiteral("")); // a chapter has no amount
    EXPECT_EQ(g->displayText(1, "IMPORTE"), QStringLiteral("2.311,71"));
    EXPECT_EQ(g->footerText(total), QStringLiteral("15.900,03"));
    EXPECT_EQ(g->footerText(cert), QStringLiteral("Certificado: 18,69 %"));

    if (const char *path = std::getenv("KUVO_GRID_SCREENSHOT"))
        window.grab().save(QString::fromLocal8Bit(path));
}
