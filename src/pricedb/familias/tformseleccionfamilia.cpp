/*
 * Lets the user pick one family from a list ordered by name, in one modal dialog that serves
 * materials and labour families. A dataset and a grid are built for each kind, and ManoDeObra
 * decides which pair is used. The abrir method runs the query with a filter, MostrarClick runs it
 * again for a new word, and AceptarClick leaves the chosen code in m_codigo. Seleccionar_Familia
 * reads that member once the dialog has closed.
 */
#include "pricedb/familias/tformseleccionfamilia.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The word matches anywhere in the name; '%' and '_' typed act as LIKE's wildcards.
const char *const SqlFamilias = "SELECT * FROM BD_FAMILIAS /*$IniFiltro*/ WHERE UPPER(DESC_FAMILIA) LIKE :1 "
                                "ESCAPE '\\' /*$EndFiltro*/ ORDER BY DESC_FAMILIA";
// It has the same section name and the same parameter as SqlFamilias, so abrir can handle both
// lists with one piece of code.
const char *const SqlFamiliasMO = "SELECT * FROM BD_FAMILIASMO /*$IniFiltro*/ WHERE UPPER(DESCRIPCION) LIKE :1 "
                                  "ESCAPE '\\' /*$EndFiltro*/ ORDER BY DESCRIPCION";

// Throws instead of giving back a null pointer, since the constructor needs a reference to build
// both datasets.
db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The family picker needs the connected core data module.");
    return core->dbKuvoConst2();
}

// The second column is named DESCRIPCION in both grids, whichever field feeds it, so retraducir
// can set the captions of both in one loop.
ui::DataGrid *rejilla(QWidget *parent, const char *nombre, db::QueryDataset *filas, const QString &campoNombre,
                      int anchoCodigo)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QLatin1String(nombre));
    g->setEditable(false);
    g->setSelection(ui::DataGrid::Selection::Row);
    g->setBandHeadersVisible(false);
    g->setFitToWidth(true);
    g->addBand({.name = QStringLiteral("Familias")});
    g->addColumn({.name = QStringLiteral("FAMILIA"), .field = QStringLiteral("FAMILIA"), .width = anchoCodigo});
    g->addColumn({.name = QStringLiteral("DESCRIPCION"), .field = campoNombre, .width = 300});
    g->setDataset(filas);
    return g;
}

} // namespace

TFormSeleccionFamilia::TFormSeleccionFamilia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSeleccionFamilia"));
    setModal(true);
    db::Connection &c = conexion();
    qrFamilias = new db::QueryDataset(c, db::SqlStatement(SqlFamilias), this);
    qrFamilias->setObjectName(QStringLiteral("qrFamilias"));
    qrFamiliasMO = new db::QueryDataset(c, db::SqlStatement(SqlFamiliasMO), this);
    qrFamiliasMO->setObjectName(QStringLiteral("qrFamiliasMO"));

    lblFiltro = new QLabel(this);
    lblFiltro->setObjectName(QStringLiteral("lblFiltro"));
    edFiltro = new QLineEdit(this);
    edFiltro->setObjectName(QStringLiteral("edFiltro"));
    lblFiltro->setBuddy(edFiltro);
    // What is typed is shown, and matched, in upper case.
    connect(edFiltro, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString mayusculas = db::upperAsDatabase(t);
        if (mayusculas != t) {
            // The cursor is kept because setText moves it to the end, which would disturb typing
            // in the middle of a word. setText does not emit textEdited, so this handler is not
            // entered again.
            const int cursor = edFiltro->cursorPosition();
            edFiltro->setText(mayusculas);
            edFiltro->setCursorPosition(cursor);
        }
    });
    btnMostrar = new QPushButton(this);
    btnMostrar->setObjectName(QStringLiteral("btnMostrar"));
    // Enter in the box filters; it does not close the dialog.
    btnMostrar->setDefault(true);
    connect(btnMostrar, &QPushButton::clicked, this, &TFormSeleccionFamilia::MostrarClick);
    lblSeleccion = new QLabel(this);
    lblSeleccion->setObjectName(QStringLiteral("lblSeleccion"));
    GridFamilias = rejilla(this, "GridFamilias", qrFamilias, QStringLiteral("DESC_FAMILIA"), 90);
    GridFamiliasMO = rejilla(this, "GridFamiliasMO", qrFamiliasMO, QStringLiteral("DESCRIPCION"), 70);
    GridFamiliasMO->hide();
    for (ui::DataGrid *g : {GridFamilias, GridFamiliasMO})
        connect(g, &ui::DataGrid::rowDoubleClicked, this, &TFormSeleccionFamilia::AceptarClick);
    btnAceptar = new QPushButton(this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSeleccionFamilia::AceptarClick);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {btnAceptar, btnCancelar}) {
        // Push buttons in a dialog are auto-default, so without this the one holding the focus
        // would take Enter away from btnMostrar.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }

    auto *filtro = new QHBoxLayout;
    filtro->addWidget(edFiltro, 1);
    filtro->addWidget(btnMostrar);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lblFiltro);
    columna->addLayout(filtro);
    columna->addSpacing(6);
    columna->addWidget(lblSeleccion);
    columna->addWidget(GridFamilias, 1);
    // Both grids sit in the layout with the same stretch. A hidden widget takes no room, so the
    // visible one fills the space.
    columna->addWidget(GridFamiliasMO, 1);
    columna->addLayout(pie);
    setFixedSize(480, 440);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// The datasets are children of the dialog and are destroyed after this body, when the grids no
// longer exist.
TFormSeleccionFamilia::~TFormSeleccionFamilia()
{
    // The grids go first: they must not hear of their lists closing.
    delete GridFamilias;
    GridFamilias = nullptr;
    delete GridFamiliasMO;
    GridFamiliasMO = nullptr;
}

void TFormSeleccionFamilia::retraducir()
{
    setWindowTitle(tr("Selección de Familia"));
    lblFiltro->setText(tr("Mostrar familias que contengan la palabra..."));
    btnMostrar->setText(tr("Mostrar"));
    lblSeleccion->setText(tr("Seleccione la familia que desee"));
    btnAceptar->setText(tr("Aceptar"));
    btnCancelar->setText(tr("Cancelar"));
    for (ui::DataGrid *g : {GridFamilias, GridFamiliasMO}) {
        g->setColumnCaption(QStringLiteral("FAMILIA"), tr("Familia"));
        g->setColumnCaption(QStringLiteral("DESCRIPCION"), tr("Descripción"));
    }
}

db::QueryDataset *TFormSeleccionFamilia::lista() const
{
    return ManoDeObra ? qrFamiliasMO : qrFamilias;
}

// Closes the list, changes its statement and opens it again. An empty filter drops the WHERE
// section, so that the whole table is listed; PINT keeps the names that have it anywhere.
void TFormSeleccionFamilia::abrir(const QString &filtro)
{
    db::QueryDataset *q = lista();
    q->close();
    q->statement().setSection(QStringLiteral("Filtro"), !filtro.isEmpty());
    q->setParam(QStringLiteral("1"), db::containsPattern(filtro, db::Wildcards::Active));
    q->open();
}

void TFormSeleccionFamilia::Seleccionar_Familia(QString &codigo, QString &descripcion)
{
    GridFamiliasMO->setVisible(ManoDeObra);
    GridFamilias->setVisible(!ManoDeObra);
    // A code left from an earlier showing would otherwise come back after a cancel.
    m_codigo.clear();
    // The last filter applied is used again; it is empty on a first showing, which lists every
    // family.
    abrir(m_ultimoFiltro);
    ui::dialogs().execDialog(this);
    // The list is still open after the dialog closes, so the name can be read from its current
    // row.
    db::QueryDataset *q = lista();
    codigo = m_codigo;
    descripcion = q->isActive() && !q->isEmpty()
                      ? q->field(ManoDeObra ? "DESCRIPCION" : "DESC_FAMILIA").value().toString()
                      : QString();
}

QString TFormSeleccionFamilia::Elegir_Familia(QString &descripcion, bool manoDeObra, QWidget *parent)
{
    // The unique_ptr frees the dialog on return; its destructor also takes it out of its parent's
    // list of children.
    const auto form = std::make_unique<TFormSeleccionFamilia>(parent);
    form->ManoDeObra = manoDeObra;
    QString codigo;
    form->Seleccionar_Familia(codigo, descripcion);
    return codigo;
}

void TFormSeleccionFamilia::MostrarClick()
{
    const QString filtro = edFiltro->text();
    if (filtro == m_ultimoFiltro)
        return;
    // Remembered here so that the next click can tell a new word from the same one.
    m_ultimoFiltro = filtro;
    abrir(filtro);
}

// Runs for the button and for a double click on a row. On an empty list the code is empty and the
// dialog still closes as accepted, so a caller must look at the code and not at how the dialog
// ended.
void TFormSeleccionFamilia::AceptarClick()
{
    db::QueryDataset *q = lista();
    m_codigo = q->isActive() && !q->isEmpty() ? q->field("FAMILIA").value().toString().trimmed() : QString();
    // The family as the database holds it now; one deleted meanwhile is told and the picker stays.
    if (!m_codigo.isEmpty() && !core::ReleerEnRegistro(*q, QStringLiteral("FAMILIA"))) {
        // Without this, a cancel after the message would still hand the vanished family to the
        // caller.
        m_codigo.clear();
        return;
    }
    accept();
}

} // namespace kuvo::pricedb
