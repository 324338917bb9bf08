/*
 * Searches the price tree in a modal window: the text typed fills a list of characteristics, and a
 * second list shows the operations of the one focused. The two queries are linked as master and
 * detail by four codes, so a search closes both, changes the statement, and opens the master
 * before the detail. Accepting copies the codes of the operation under the cursor into m_resultado
 * and cancelling empties it; Elegir_Operacion hands that value to the caller. Nothing is read
 * until a search is run, but the constructor already needs a connected database.
 */
#include "budgets/nomenclator/tformnomenclator.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/lineedits.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace kuvo::budgets {
namespace {

// The characteristics whose base unit, chapter, work unit or own description holds the text;
// without a text every characteristic. In code order, so that both engines list alike.
const char *const SqlNomenclator =
    "SELECT b.DESCRI AS DESBAS, c.DESCRI AS DESCAP, o.DESCRI AS DESOBR, k.DESCRI AS DESCAR, "
    "k.CODBAS, k.CODCAP, k.CODOBR, k.CODCAR "
    "FROM BD_UBASE b "
    "JOIN BD_UCARA k ON (k.CODBAS = b.CODBAS) "
    "JOIN BD_UCAPI c ON (c.CODBAS = b.CODBAS AND c.CODCAP = k.CODCAP) "
    "JOIN BD_UOBRA o ON (o.CODBAS = b.CODBAS AND o.CODCAP = k.CODCAP AND o.CODOBR = k.CODOBR) "
    "/*$IniBuscar*/WHERE (UPPER(b.DESCRI) LIKE :1 ESCAPE '\\') OR (UPPER(c.DESCRI) LIKE :1 ESCAPE '\\') "
    "OR (UPPER(o.DESCRI) LIKE :1 ESCAPE '\\') OR (UPPER(k.DESCRI) LIKE :1 ESCAPE '\\') /*$EndBuscar*/"
    "ORDER BY k.CODBAS, k.CODCAP, k.CODOBR, k.CODCAR";

// The operations of a single characteristic. The four parameters bear the names of the code
// columns of the search, which is how the master link set in the constructor fills them; renaming
// one here means renaming it there too.
const char *const SqlOperaciones =
    "SELECT CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, NOMBRE, DESCRIP, EsManual FROM BD_UOPER "
    "WHERE CODBAS = :CODBAS AND CODCAP = :CODCAP AND CODOBR = :CODOBR AND CODCAR = :CODCAR ORDER BY CODOPE";

// The connection both queries run on. It throws when there is no data module or it is not
// connected, so the constructor stops before it has made a query or a widget.
db::Connection &conexion()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return dm->dbKuvoConst2();
}

// A query that was not opened counts as having no row, which lets bbAceptarClick ask before the
// first search.
bool hayFila(const db::Dataset &d)
{
    return d.isActive() && !d.isEmpty();
}

} // namespace

TFormNomenclator *TFormNomenclator::s_instance = nullptr;

// Builds the window with both queries closed. The queries come first because the grids are bound
// to them, and retraducir comes last because it writes on widgets of all the groups made in
// between.
TFormNomenclator::TFormNomenclator(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormNomenclator"));
    setModal(true);
    db::Connection &c = conexion();

    qrNomenclator = new db::QueryDataset(c, db::SqlStatement(SqlNomenclator), this);
    qrNomenclator->setObjectName(QStringLiteral("qrNomenclator"));
    qrNomenclator->setReadOnly(true);
    qrOperaciones = new db::QueryDataset(c, db::SqlStatement(SqlOperaciones), this);
    qrOperaciones->setObjectName(QStringLiteral("qrOperaciones"));
    qrOperaciones->setReadOnly(true);
    // The image column further down has one item, keyed by the value true, so the field has to be
    // read as a Boolean to match it.
    qrOperaciones->setFieldType(QStringLiteral("EsManual"), db::FieldType::Boolean);
    // Moving to another characteristic reads its operations again: the four codes of the focused
    // row become the parameters of SqlOperaciones.
    qrOperaciones->setMaster(qrNomenclator, QStringLiteral("CODBAS;CODCAP;CODOBR;CODCAR"));
    // The count follows the characteristic; the operations have been read again by then.
    qrNomenclator->afterScroll = [this](db::Dataset &) { mostrarCuenta(); };

    lbBuscar = new QLabel(this);
    lbBuscar->setObjectName(QStringLiteral("lbBuscar"));
    edt_Buscar = new QLineEdit(this);
    edt_Buscar->setObjectName(QStringLiteral("edt_Buscar"));
    // The statement compares the text with UPPER(...) of each description, so small letters would
    // find nothing.
    ui::upperCaseAsTyped(*edt_Buscar);
    // Return in the box searches; it must not accept the operation under the cursor.
    edt_Buscar->installEventFilter(this);
    lbBuscar->setBuddy(edt_Buscar);
    bbMostrarProyectos = new QPushButton(this);
    bbMostrarProyectos->setObjectName(QStringLiteral("bbMostrarProyectos"));
    // Qt makes an auto-default button the default one while it has the focus. Turned off here and
    // on bbCancelar, so that bbAceptar keeps that role.
    bbMostrarProyectos->setAutoDefault(false);
    bbMostrarProyectos->setMinimumWidth(90);
    connect(bbMostrarProyectos, &QPushButton::clicked, this, &TFormNomenclator::bbMostrarProyectosClick);

    CaracteristicasGrd = new ui::DataGrid(this);
    CaracteristicasGrd->setObjectName(QStringLiteral("CaracteristicasGrd"));
    CaracteristicasGrd->setEditable(false);
    CaracteristicasGrd->setSelection(ui::DataGrid::Selection::Row);
    CaracteristicasGrd->setBandHeadersVisible(false);
    CaracteristicasGrd->setFitToWidth(true);
    CaracteristicasGrd->addBand({.name = QStringLiteral("Caracteristicas")});
    for (const auto &[campo, ancho] : {std::pair{"DESBAS", 190}, std::pair{"DESCAP", 190}, std::pair{"DESOBR", 190},
                                       std::pair{"DESCAR", 280}})
        CaracteristicasGrd->addColumn(
            {.name = QLatin1String(campo), .field = QLatin1String(campo), .width = ancho});
    CaracteristicasGrd->setDataset(qrNomenclator);

    OperacionesGrd = new ui::DataGrid(this);
    OperacionesGrd->setObjectName(QStringLiteral("OperacionesGrd"));
    OperacionesGrd->setEditable(false);
    OperacionesGrd->setSelection(ui::DataGrid::Selection::Row);
    OperacionesGrd->setBandHeadersVisible(false);
    OperacionesGrd->setFitToWidth(true);
    OperacionesGrd->setAutoRowHeight(true);
    OperacionesGrd->addBand({.name = QStringLiteral("Operaciones")});
    OperacionesGrd->addColumn({.name = QStringLiteral("CODOPE"), .field = QStringLiteral("CODOPE"), .width = 60});
    OperacionesGrd->addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 60});
    OperacionesGrd->addColumn({.name = QStringLiteral("DESCRIP"),
                               .field = QStringLiteral("DESCRIP"),
                               .width = 700,
                               .wordWrap = true,
                               .fill = true});
    OperacionesGrd->addColumn(
        {.name = QStringLiteral("EsManual"),
         .field = QStringLiteral("EsManual"),
         .width = 30,
         .editor = std::make_shared<ui::ImageComboEditor>(QList<ui::ImageComboEditor::Item>{
             {true, core::TDBKUVO::Imagenes().icono(core::imagen::FilaUsuario), QString()}})});
    OperacionesGrd->setDataset(qrOperaciones);

    PnlStatus = new QStatusBar(this);
    PnlStatus->setObjectName(QStringLiteral("PnlStatus"));
    PnlStatus->setSizeGripEnabled(false);
    PnlStatusTexto = new QLabel(PnlStatus);
    PnlStatusTexto->setObjectName(QStringLiteral("PnlStatusTexto"));
    PnlStatus->addWidget(PnlStatusTexto, 1);

    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    bbAceptar->setDefault(true);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    bbCancelar->setAutoDefault(false);
    for (QPushButton *b : {bbAceptar, bbCancelar})
        b->setMinimumWidth(90);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormNomenclator::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormNomenclator::bbCancelarClick);

    auto *busqueda = new QHBoxLayout;
    busqueda->addWidget(edt_Buscar, 1);
    busqueda->addWidget(bbMostrarProyectos);
    busqueda->addSpacing(24);
    busqueda->addWidget(bbAceptar);
    busqueda->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 0);
    columna->addWidget(lbBuscar);
    columna->addLayout(busqueda);
    columna->addWidget(CaracteristicasGrd, 3);
    columna->addWidget(OperacionesGrd, 2);
    columna->addWidget(PnlStatus);
    resize(980, 620);

    // Needs the labels, buttons, grids and queries made above: besides the captions it writes the
    // count of operations.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    // The first window made becomes the resident one. A later one, made while it lives, leaves the
    // pointer alone.
    if (!s_instance)
        s_instance = this;
}

TFormNomenclator::~TFormNomenclator()
{
    // A passing window that is destroyed must not unregister the resident one, hence the
    // comparison.
    if (s_instance == this)
        s_instance = nullptr;
    // The grids go first: they must not hear of the queries closing.
    delete OperacionesGrd;
    OperacionesGrd = nullptr;
    delete CaracteristicasGrd;
    CaracteristicasGrd = nullptr;
}

// Sets the texts that depend on the language, at the end of the constructor and again after each
// language change. The columns are found by the names given to addColumn, so those names are not
// for translation.
void TFormNomenclator::retraducir()
{
    setWindowTitle(tr("Nomenclátor"));
    lbBuscar->setText(tr("Mostrar características cuya identificación contenga..."));
    bbMostrarProyectos->setText(tr("Mostrar"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
    CaracteristicasGrd->setColumnCaption(QStringLiteral("DESBAS"), tr("Unidad Base"));
    CaracteristicasGrd->setColumnCaption(QStringLiteral("DESCAP"), tr("Capítulo"));
    CaracteristicasGrd->setColumnCaption(QStringLiteral("DESOBR"), tr("Unidad de Obra"));
    CaracteristicasGrd->setColumnCaption(QStringLiteral("DESCAR"), tr("Característica"));
    OperacionesGrd->setColumnCaption(QStringLiteral("CODOPE"), tr("Código"));
    OperacionesGrd->setColumnCaption(QStringLiteral("UNIDAD"), tr("Ud."));
    OperacionesGrd->setColumnCaption(QStringLiteral("DESCRIP"), tr("Descripción"));
    OperacionesGrd->setColumnCaption(QStringLiteral("EsManual"), tr("Tip"));
    // The count carries a translated text too, so it is written again with the number it had.
    mostrarCuenta();
}

// Writes the number of operations of the focused characteristic on the status bar. With 12 of them
// it reads "12 Operaciones Disponibles "; with the search open and the operations closed it counts
// 0; before the first search the bar stays blank, which tells "not searched" from "nothing found".
void TFormNomenclator::mostrarCuenta()
{
    const int operaciones = qrOperaciones->isActive() ? qrOperaciones->recordCount() : 0;
    PnlStatusTexto->setText(qrNomenclator->isActive()
                                ? QString::number(operaciones) + tr(" Operaciones Disponibles ")
                                : QString());
}

int TFormNomenclator::Mostrar()
{
    return ui::dialogs().execDialog(this);
}

// The choice is copied out inside the callback, while the dialog surely exists; Resultado returns
// by value, so the codes outlive a passing window. Any ending other than Accepted gives an
// Eleccion whose vacia() is true.
TFormNomenclator::Eleccion TFormNomenclator::Elegir_Operacion()
{
    return core::ConDialogoResidente(FormNomenclator(), [](TFormNomenclator &f) {
        return f.Mostrar() == QDialog::Accepted ? f.Resultado() : Eleccion{};
    });
}

// Runs the search, from the button or from Return in the box. It can be repeated at will: each run
// closes what the one before left open.
void TFormNomenclator::bbMostrarProyectosClick()
{
    const QString texto = db::typedSearchText(edt_Buscar->text());
    // The detail closes before its master, so that it does not follow a master that is going away.
    // Both have to be closed before the statement changes.
    qrOperaciones->close();
    qrNomenclator->close();
    // With an empty box the marked WHERE section is left out and the statement lists all the
    // characteristics; with a text the section is in and the four descriptions are compared.
    qrNomenclator->statement().setSection(QStringLiteral("Buscar"), !texto.isEmpty());
    // '%', '_' and '\' typed match themselves.
    qrNomenclator->setParam(QStringLiteral("1"), db::containsPattern(texto));
    // The master opens first because the operations take their four parameters from its current
    // row.
    qrNomenclator->open();
    qrOperaciones->open();
    // The afterScroll handler may have run while the operations were still closed and counted 0,
    // so the count is taken again with both queries open.
    mostrarCuenta();
    if (qrNomenclator->isEmpty())
        core::MostrarMensajeInfo(tr("No se ha encontrado ninguna coincidencia. Si ha introducido un concepto en plural, "
                                    "prueba a buscarlo en singular. "));
    // With the focus in the list, the arrow keys go through the characteristics found and the
    // operations follow.
    CaracteristicasGrd->setFocus();
}

// Takes the five codes from the current row of the operations, not from the characteristics. With
// no operation there the result is emptied and the window still closes as accepted, so a caller
// has to ask vacia() as well as the dialog's result.
void TFormNomenclator::bbAceptarClick()
{
    if (hayFila(*qrOperaciones)) {
        const db::Dataset &o = *qrOperaciones;
        m_resultado = {o.field("CODBAS").asString(), o.field("CODCAP").asString(), o.field("CODOBR").asString(),
                       o.field("CODCAR").asString(), o.field("CODOPE").asString()};
    } else {
        m_resultado = {};
    }
    accept();
}

// Goes through the override of reject, which is where the result is emptied.
void TFormNomenclator::bbCancelarClick()
{
    reject();
}

// The window is reused, so m_resultado may still hold the choice of an earlier showing. Without
// emptying it, Resultado would give that old operation after a cancel.
void TFormNomenclator::reject()
{
    // The close box and Esc cancel too.
    m_resultado = {};
    QDialog::reject();
}

// Takes Return and the keypad's Enter away from the search box and searches instead. Returning
// true ends the key there; passed on, it would reach the dialog and press the default button,
// bbAceptar. Other keys and other objects go on to QDialog.
bool TFormNomenclator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edt_Buscar && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bbMostrarProyectosClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each showing starts in the search box, whatever had the focus when the window was last closed;
// the text and the rows found are left as they were.
void TFormNomenclator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edt_Buscar->setFocus();
}

} // namespace kuvo::budgets
