#include "core/lib/estiloskuvo.h"

#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"

#include <QLabel>
#include <QPalette>

namespace kuvo::core {

using ui::GridStyle;
using ui::StyleColor;

namespace {

const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kGranate(0x80, 0x00, 0x00);
const QColor kGranateOscuro(0x40, 0x00, 0x00);
const QColor kVerdeDinero(0xC0, 0xDC, 0xC0);
const QColor kAmarilloInfo(0xFF, 0xFF, 0xC6);
const QColor kCeleste(0xF0, 0xFB, 0xFF);

GridStyle estilo(StyleColor fondo, StyleColor texto = {}, std::optional<bool> negrita = std::nullopt)
{
    GridStyle s;
    s.background = fondo;
    s.text = texto;
    s.bold = negrita;
    return s;
}

} // namespace

void RegistrarEstilosKuvo()
{
    const StyleColor fondoInfo = StyleColor::system(QPalette::ToolTipBase);
    const StyleColor textoGris = StyleColor::system(QPalette::Text, QPalette::Disabled);
    const StyleColor resaltado = StyleColor::system(QPalette::Highlight);

    ui::StyleRepository &r = ui::StyleRepository::instance();
    r.add(QStringLiteral("InfoBlk"), estilo(fondoInfo));
    r.add(QStringLiteral("MoneyGreen"), estilo(kVerdeDinero, QColor(0x00, 0xFF, 0x00)));
    r.add(QStringLiteral("OddColumnSt"), estilo(QColor(0xEB, 0xEB, 0xEB)));
    r.add(QStringLiteral("TitulCapitul"), estilo(kBlanco, kGranate, true));
    r.add(QStringLiteral("TitulUObra"), estilo(kBlanco, kGranate, false));
    r.add(QStringLiteral("InfoBlkHard"), estilo(kAmarilloInfo));
    r.add(QStringLiteral("Normal"), estilo(kBlanco));
    r.add(QStringLiteral("SkyBlue"), estilo(kCeleste));
    r.add(QStringLiteral("Materials"), estilo(kBlanco, QColor(0x00, 0x00, 0x80)));
    r.add(QStringLiteral("TitulCapitulAnexo"), estilo(kBlanco, kGranateOscuro, true));
    r.add(QStringLiteral("OperacioAnexo"), estilo(kBlanco, textoGris, false));
    r.add(QStringLiteral("Operacio"), estilo(kBlanco));
    r.add(QStringLiteral("TitulUObraAnexo"), estilo(kBlanco, kGranateOscuro, false));
    r.add(QStringLiteral("MaterialsAnexo"), estilo(kBlanco, QColor(0x00, 0x80, 0x80), false));
    r.add(QStringLiteral("TitulMedicio"), estilo(kBlanco, resaltado, true));
    r.add(QStringLiteral("VelocidadNormal"), estilo(kAmarilloInfo));
    r.add(QStringLiteral("VelocidadBuena"), estilo(kVerdeDinero));
    r.add(QStringLiteral("VelocidadMala"), estilo(QColor(0xFF, 0x9F, 0x9F)));
    r.add(QStringLiteral("SkyBlueNivell"), estilo(kCeleste, QColor(0x00, 0x00, 0xFF), true));
    r.add(QStringLiteral("MedicioCertificada"), estilo(fondoInfo, textoGris, false));
    r.add(QStringLiteral("ProjecteEliminat"), estilo(kBlanco, QColor(0xFF, 0x80, 0x80)));

    ui::EditorRepository &e = ui::EditorRepository::instance();
    e.add(QStringLiteral("StandardEuro"), std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2));
    e.add(QStringLiteral("Decimals4Visibles2"),
          std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00##;-,0.00##"), 4));
    e.add(QStringLiteral("FmtPreusHora"), std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00##;-,0.00##"), 4));
    e.add(QStringLiteral("EditText"), std::make_shared<ui::TextEditor>());
    e.add(QStringLiteral("Text"), std::make_shared<ui::TextEditor>(0, true));
}

QLabel *NuevaMarcaAviso(QWidget *parent)
{
    auto *marca = new QLabel(parent);
    marca->setObjectName(QStringLiteral("BlinkPnl"));
    marca->setFixedWidth(13);
    marca->setAlignment(Qt::AlignCenter);
    marca->setAutoFillBackground(true);
    QPalette rojo = marca->palette();
    rojo.setColor(QPalette::Window, Qt::red);
    rojo.setColor(QPalette::WindowText, Qt::white);
    marca->setPalette(rojo);
    QFont negrita = marca->font();
    negrita.setBold(true);
    marca->setFont(negrita);
    return marca;
}

QLabel *NuevoTextoAviso(QWidget *parent)
{
    auto *texto = new QLabel(parent);
    texto->setAutoFillBackground(true);
    texto->setBackgroundRole(QPalette::ToolTipBase);
    texto->setForegroundRole(QPalette::ToolTipText);
    QFont negrita = texto->font();
    negrita.setBold(true);
    texto->setFont(negrita);
    texto->setIndent(4);
    return texto;
}

} // namespace kuvo::core
