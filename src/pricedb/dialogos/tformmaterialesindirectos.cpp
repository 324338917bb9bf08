/*
 * Lets the user pick a material of one family from BD_MATERIALES in a modal dialog.
 * Seleccionar_Material finds the resident dialog and hands over to Seleccionar, which loads the
 * family into qrMateriales, runs the dialog and copies the focused row into a Material before
 * closing the query again. The row count and the reading of the focused row both need that query
 * open. The first dialog constructed registers itself as the shared instance and withdraws when it
 * is destroyed.
 */
#include "pricedb/dialogos/tformmaterialesindirectos.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <memory>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The parameter is named 1 and is bound under that name in Seleccionar. enfocado reads these
// columns by name and the grid shows them, except CODMAT, so a renamed column has to change there
// too.
const char *const SqlMateriales = "SELECT CODMAT, UNIDAD, DESCRIP, PRECIO, CR_MAT FROM BD_MATERIALES WHERE FAMILIA = :1";

// Throws std::logic_error without a connected core data module, so the dialog can only be
// constructed once that module has connected.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The materials picker needs the connected core data module.");
    return core->dbKuvoConst2();
}

} // namespace

TFormMaterialesIndirectos *TFormMaterialesIndirectos::s_instance = nullptr;

TFormMaterialesIndirectos::TFormMaterialesIndirectos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMaterialesIndirectos"));
    setModal(true);
    qrMateriales = new db::QueryDataset(conexion(), db::SqlStatement(SqlMateriales), this);
    qrMateriales->setObjectName(QStringLiteral("qrMateriales"));

    Lbl_Tipo = new QLabel(this);
    Lbl_Tipo->setObjectName(QStringLiteral("Lbl_Tipo"));
    edt_Tipo = new QLineEdit(this);
    edt_Tipo->setObjectName(QStringLiteral("edt_Tipo"));
    edt_Tipo->setReadOnly(true);
    edt_Tipo->setFocusPolicy(Qt::NoFocus);
    QPalette gris = edt_Tipo->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    edt_Tipo->setPalette(gris);
    Lbl_Tipo->setBuddy(edt_Tipo);
    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setDefault(true);
    Btn_Aceptar->setMinimumWidth(90);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &QDialog::accept);

    MaterialesGrd = new ui::DataGrid(this);
    MaterialesGrd->setObjectName(QStringLiteral("MaterialesGrd"));
    MaterialesGrd->setEditable(false);
    MaterialesGrd->setSelection(ui::DataGrid::Selection::Row);
    MaterialesGrd->setBandHeadersVisible(false);
    MaterialesGrd->setFitToWidth(true);
    MaterialesGrd->addBand({.name = QStringLiteral("Materiales")});
    MaterialesGrd->addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 60});
    MaterialesGrd->addColumn({.name = QStringLiteral("DESCRIP"), .field = QStringLiteral("DESCRIP"), .width = 420});
    MaterialesGrd->addColumn({.name = QStringLiteral("PRECIO"),
                              .field = QStringLiteral("PRECIO"),
                              .width = 130,
                              .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00##;-,0.00##"), 4, true)});
    MaterialesGrd->addColumn({.name = QStringLiteral("CR_MAT"),
                              .field = QStringLiteral("CR_MAT"),
                              .width = 60,
                              .editor = std::make_shared<ui::SpinEditor>(-1e6, 1e6, 2, 1, QStringLiteral(",0.##"))});
    MaterialesGrd->setDataset(qrMateriales);
    connect(MaterialesGrd, &ui::DataGrid::rowDoubleClicked, this, &QDialog::accept);

    PnlStatus = new QStatusBar(this);
    PnlStatus->setObjectName(QStringLiteral("PnlStatus"));
    PnlStatus->setSizeGripEnabled(false);
    PnlStatusTexto = new QLabel(PnlStatus);
    PnlStatusTexto->setObjectName(QStringLiteral("PnlStatusTexto"));
    PnlStatus->addWidget(PnlStatusTexto, 1);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(Lbl_Tipo);
    arriba->addWidget(edt_Tipo, 1);
    arriba->addSpacing(12);
    arriba->addWidget(Btn_Aceptar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 0);
    columna->addLayout(arriba);
    columna->addWidget(MaterialesGrd, 1);
    columna->addWidget(PnlStatus);
    resize(780, 440);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // Only the first dialog registers, so a second one built while it lives does not take its
    // place.
    if (!s_instance)
        s_instance = this;
}

TFormMaterialesIndirectos::~TFormMaterialesIndirectos()
{
    // A dialog that never registered must leave the pointer to the resident one alone.
    if (s_instance == this)
        s_instance = nullptr;
    // The grid goes first: it must not hear of the query closing.
    delete MaterialesGrd;
    MaterialesGrd = nullptr;
}

void TFormMaterialesIndirectos::retraducir()
{
    setWindowTitle(tr("Archivo de Materiales"));
    Lbl_Tipo->setText(tr("Tipo de material a seleccionar:"));
    Btn_Aceptar->setText(tr("Aceptar"));
    MaterialesGrd->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    MaterialesGrd->setColumnCaption(QStringLiteral("DESCRIP"), tr("Descripción"));
    MaterialesGrd->setColumnCaption(QStringLiteral("PRECIO"), tr("Precio"));
    MaterialesGrd->setColumnCaption(QStringLiteral("CR_MAT"), tr("% C."));
    // On a language change during a selection the count is written again in the new language; with
    // the query closed there is nothing to count.
    if (qrMateriales->isActive())
        mostrarCuenta();
}

void TFormMaterialesIndirectos::mostrarCuenta()
{
    PnlStatusTexto->setText(QString::number(qrMateriales->recordCount()) + tr(" materiales seleccionados"));
}

// The result is a Material of its own strings and numbers, not tied to the dialog or its query.
TFormMaterialesIndirectos::Material TFormMaterialesIndirectos::Seleccionar_Material(const QString &familia,
                                                                                    const QString &texto)
{
    return core::ConDialogoResidente(FormMaterialesIndirectos(), [&](TFormMaterialesIndirectos &f) {
        return f.Seleccionar(familia, texto);
    });
}

TFormMaterialesIndirectos::Material TFormMaterialesIndirectos::Seleccionar(const QString &familia, const QString &texto)
{
    // The parameter changes with the family, so the query is closed, bound and opened again;
    // mostrarCuenta comes after that because it counts the rows of the open query.
    qrMateriales->close();
    qrMateriales->setParam(QStringLiteral("1"), familia.trimmed());
    qrMateriales->open();
    mostrarCuenta();
    edt_Tipo->setText(texto.toLower());
    edt_Tipo->setCursorPosition(0);
    // Closed by the button, a double click or the title bar, the focused row is the answer.
    ui::dialogs().execDialog(this);
    // Read before the close below: enfocado gives an empty Material once the query is inactive.
    const Material elegido = enfocado();
    qrMateriales->close();
    return elegido;
}

// The empty code of the default Material is how a caller sees that nothing was chosen;
// Concretar_Materiales_Genericos then keeps the generic line.
TFormMaterialesIndirectos::Material TFormMaterialesIndirectos::enfocado() const
{
    if (!qrMateriales->isActive() || qrMateriales->isEmpty())
        return {};
    const db::Dataset &q = *qrMateriales;
    // The order follows the fields of Material. CR_MAT goes over as a percentage, not as a factor:
    // 5 here makes Concretar_Materiales_Genericos multiply the yield by 1.05.
    return {q.field("CODMAT").value().toString(), q.field("UNIDAD").value().toString(),
            q.field("DESCRIP").value().toString(), q.field("PRECIO").asDouble(), q.field("CR_MAT").asDouble()};
}

// The grid takes the focus at each showing, so that the keyboard works on the materials at once.
void TFormMaterialesIndirectos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    MaterialesGrd->setFocus();
}

} // namespace kuvo::pricedb
