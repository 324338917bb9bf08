/*
 * Lets the user pick a project from a searchable list and, depending on the mode, makes it the
 * current one under a record lock. Seleccionar_Proyecto opens the list, runs the dialog and hands
 * back what accepting or rejecting left in m_idElegido and m_texto. Opening the list tests its
 * rows for locks and keeps the answers in m_enUso, which feeds the EnUso field and the notice.
 * Accepting may go through abrirProyecto or cambiarProyecto, which work on the data module's
 * shared perfilTb cursor, not on the list; a refusal there reopens the list and keeps the dialog
 * up.
 */
#include "projects/ficha/tformseleccionproyecto.h"

#include "core/lib/mensajes.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/lineedits.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/filtromaestro.h"
#include "projects/ficha/reglasproyecto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {
namespace {

constexpr int Ancho = 560;
constexpr int Alto = 460;

// One text for every variant of the list: the search and the kind are sections.
const char *const SqlLista =
    "SELECT p.IDPROYECT, p.CODPROY, p.DESCRIP, p.EstadoProyecto, p.ELIMINADO, g.idproject "
    "FROM proyect p LEFT OUTER JOIN gantt_proyectos g ON (p.idproyect = g.idproyecto) "
    "WHERE (p.eliminado IS NULL OR p.eliminado = FALSE) "
    "/*$IniBuscar*/AND (UPPER(p.codproy) LIKE UPPER(:1) ESCAPE '\\' "
    "OR UPPER(p.descrip) LIKE UPPER(:1) ESCAPE '\\') /*$EndBuscar*/"
    "/*$IniTipo1*/AND (p.tipuspresupto = 1) /*$EndTipo1*/"
    "/*$IniTipo2*/AND (p.tipuspresupto = 2) /*$EndTipo2*/"
    "/*$IniTipo3*/AND (p.tipuspresupto = 3) /*$EndTipo3*/"
    "/*$IniTipo13*/AND (p.tipuspresupto = 1 OR p.tipuspresupto = 3) /*$EndTipo13*/"
    "ORDER BY p.idproyect DESC";

const char *const SqlBloqueo = "select * from proyect where idproyect = :1";


// A refused edit leaves the row in browse; only another user's lock counts as refusal.
bool editarBloqueando(db::Dataset &proyecto, QString *quien = nullptr)
{
    try {
        // Two refusals end alike: edit() returning false, and a RecordLocked error, whose detail
        // is handed back in quien. Other errors are passed on.
        if (proyecto.edit())
            return true;
    } catch (const db::DbError &e) {
        if (e.kind() != db::ErrorKind::RecordLocked)
            throw;
        if (quien)
            *quien = e.detail();
    }
    // Leaves no half-begun edit behind, so the cursor can be moved to another project afterwards.
    proyecto.cancel();
    return false;
}

int ejecutar(int modo, int &id, QString &texto, int filtro)
{
    // The dialog lives only for this call, so nothing such as the last search carries over to the
    // next choice.
    TFormSeleccionProyecto form(modo);
    return form.Seleccionar_Proyecto(id, texto, filtro);
}

} // namespace

int TFormSeleccionProyecto::Elegir_Proyecto(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoElegir, id, texto, filtro);
}

int TFormSeleccionProyecto::Abrir_Proyecto(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoAbrir, id, texto, filtro);
}

int TFormSeleccionProyecto::Abrir_Proyecto_Presupuesto(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoAbrirPresupuesto, id, texto, filtro);
}

int TFormSeleccionProyecto::Abrir_Proyecto_Certificacion(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoAbrirCertificacion, id, texto, filtro);
}

int TFormSeleccionProyecto::Cambiar_Proyecto_Rapido(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoCambiarRapido, id, texto, filtro);
}

int TFormSeleccionProyecto::Cambiar_Proyecto_FIEBDC(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoCambiarFIEBDC, id, texto, filtro);
}

int TFormSeleccionProyecto::Cambiar_Proyecto(int &id, QString &texto, int filtro)
{
    return ejecutar(ModoCambiar, id, texto, filtro);
}

TFormSeleccionProyecto::TFormSeleccionProyecto(int modo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_modo(modo)
{
    setObjectName(QStringLiteral("FormSeleccionProyecto"));
    setFixedSize(Ancho, Alto);

    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    db::Connection &conexion = dm->dbKuvoConst2();

    qrSelecProyecto = new db::QueryDataset(conexion, this);
    qrSelecProyecto->setObjectName(QStringLiteral("qrSelecProyecto"));
    // A key without a table to write: the list stays read-only and a reopen finds its row again.
    qrSelecProyecto->setUpdateTable(QString(), QStringLiteral("IDPROYECT"));
    qrSelecProyecto->setReadOnly(true);
    qrSelecProyecto->addCalculatedField(QStringLiteral("EnUso"), db::FieldType::Boolean);
    qrSelecProyecto->setFilter([](const db::Dataset &d) { return !d.field("ELIMINADO").asBool(); });
    // EnUso is computed from m_enUso, which is filled only after the open; that is why marcarEnUso
    // has to calculate the rows again.
    qrSelecProyecto->onCalcFields = [this](db::Dataset &d) { qrSelecProyectoCalcFields(d); };
    qrSelecProyecto->afterOpen = [this](db::Dataset &) { marcarEnUso(); };
    qrSelecProyecto->afterScroll = [this](db::Dataset &) { qrSelecProyectoAfterScroll(); };

    // A separate dataset for the lock tests, so that they do not replace the rows or the position
    // of the list.
    m_qrBloqueo = new db::QueryDataset(conexion, this);
    m_qrBloqueo->setObjectName(QStringLiteral("qrBloqueo"));
    m_qrBloqueo->setUpdateTable(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"));

    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    lbBuscar = new QLabel(this);
    lbBuscar->setObjectName(QStringLiteral("lbBuscar"));

    deCadenaProyecto = new QLineEdit(this);
    deCadenaProyecto->setObjectName(QStringLiteral("deCadenaProyecto"));
    lbBuscar->setBuddy(deCadenaProyecto);
    ui::upperCaseAsTyped(*deCadenaProyecto);
    connect(deCadenaProyecto, &QLineEdit::returnPressed, this, &TFormSeleccionProyecto::bbMostrarProyectosClick);

    bbMostrarProyectos = new QPushButton(this);
    bbMostrarProyectos->setObjectName(QStringLiteral("bbMostrarProyectos"));
    connect(bbMostrarProyectos, &QPushButton::clicked, this, &TFormSeleccionProyecto::bbMostrarProyectosClick);

    grSelecProyecto = new ui::DataGrid(this);
    grSelecProyecto->setObjectName(QStringLiteral("grSelecProyecto"));
    grSelecProyecto->setEditable(false);
    grSelecProyecto->setSelection(ui::DataGrid::Selection::Row);
    grSelecProyecto->setBandHeadersVisible(false);
    grSelecProyecto->setFitToWidth(true);
    grSelecProyecto->addBand({.name = QStringLiteral("Proyectos")});
    grSelecProyecto->addColumn({.name = QStringLiteral("CODPROY"), .field = QStringLiteral("CODPROY"), .width = 110});
    grSelecProyecto->addColumn({.name = QStringLiteral("DESCRIP"), .field = QStringLiteral("DESCRIP"), .width = 400});
    // The two share the width as their texts need it.
    grSelecProyecto->keepColumnFittedToContents(QStringLiteral("CODPROY"), 70, 160);
    grSelecProyecto->keepColumnFittedToContents(QStringLiteral("DESCRIP"), 250, 600);
    grSelecProyecto->customDrawCell = [this](QPainter &, ui::CellDraw &celda) {
        // The state colour is for plain rows; a selected or focused cell keeps the text colour it
        // came with.
        if (!celda.selected && !celda.focused)
            celda.textColor = ReglasProyecto::ColorEstado(grSelecProyecto->value(celda.row, QStringLiteral("EstadoProyecto")).toInt());
        return false;
    };
    grSelecProyecto->setDataset(qrSelecProyecto);
    connect(grSelecProyecto, &ui::DataGrid::rowDoubleClicked, this, &TFormSeleccionProyecto::grSelecProyectoDblClick);

    lbProyectoEnUso = new QLabel(this);
    lbProyectoEnUso->setObjectName(QStringLiteral("lbProyectoEnUso"));
    QFont negrita = lbProyectoEnUso->font();
    negrita.setBold(true);
    lbProyectoEnUso->setFont(negrita);
    QPalette rojo = lbProyectoEnUso->palette();
    rojo.setColor(QPalette::WindowText, ReglasProyecto::ColorEstado(3));
    lbProyectoEnUso->setPalette(rojo);
    // Hidden, the notice still keeps its place: the buttons do not move.
    QSizePolicy sitio = lbProyectoEnUso->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    lbProyectoEnUso->setSizePolicy(sitio);
    lbProyectoEnUso->hide();

    bbAceptarProyecto = new QPushButton(this);
    bbAceptarProyecto->setObjectName(QStringLiteral("bbAceptarProyecto"));
    connect(bbAceptarProyecto, &QPushButton::clicked, this, &TFormSeleccionProyecto::bbAceptarProyectoClick);
    bbCancelarProyecto = new QPushButton(this);
    bbCancelarProyecto->setObjectName(QStringLiteral("bbCancelarProyecto"));
    connect(bbCancelarProyecto, &QPushButton::clicked, this, &TFormSeleccionProyecto::bbCancelarProyectoClick);
    // Return in the search box searches; it must not accept the row under the cursor.
    for (QPushButton *b : {bbMostrarProyectos, bbAceptarProyecto, bbCancelarProyecto}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }

    auto *busqueda = new QHBoxLayout;
    busqueda->addWidget(deCadenaProyecto, 1);
    busqueda->addWidget(bbMostrarProyectos);
    auto *pie = new QHBoxLayout;
    pie->addWidget(lbProyectoEnUso, 1);
    pie->addWidget(bbAceptarProyecto);
    pie->addWidget(bbCancelarProyecto);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lbInstrucciones);
    columna->addSpacing(6);
    columna->addWidget(lbBuscar);
    columna->addLayout(busqueda);
    columna->addWidget(grSelecProyecto, 1);
    columna->addLayout(pie);

    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormSeleccionProyecto::~TFormSeleccionProyecto()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSelecProyecto;
    grSelecProyecto = nullptr;
}

void TFormSeleccionProyecto::retraducir()
{
    // m_filtro must be set before this runs; a value outside the listed kinds gets the general
    // title.
    switch (m_filtro) {
    case 0: setWindowTitle(tr("Selección de proyecto ")); break;
    case 1: setWindowTitle(tr("Selección de proyecto KUVO ")); break;
    case 2: setWindowTitle(tr("Selección de proyecto RÁPIDO ")); break;
    case 3: setWindowTitle(tr("Selección de proyecto FIEBDC ")); break;
    case 13: setWindowTitle(tr("Selección de proyecto KUVO o FIEBDC")); break;
    default: setWindowTitle(tr("Selección de Proyecto")); break;
    }
    lbInstrucciones->setText(tr("Seleccione el proyecto que desee con doble click"));
    lbBuscar->setText(tr("Mostrar proyectos cuya descripción contenga..."));
    bbMostrarProyectos->setText(tr("Mostrar"));
    grSelecProyecto->setColumnCaption(QStringLiteral("CODPROY"), tr("Código"));
    grSelecProyecto->setColumnCaption(QStringLiteral("DESCRIP"), tr("Proyecto"));
    lbProyectoEnUso->setText(tr("¡¡ Este proyecto está en uso !!"));
    bbAceptarProyecto->setText(tr("Aceptar"));
    bbCancelarProyecto->setText(tr("Cancelar"));
}

int TFormSeleccionProyecto::Seleccionar_Proyecto(int &id, QString &texto, int filtro)
{
    // Stored first because both the title and the SQL sections read it.
    m_filtro = filtro;
    retraducir();
    abrirLista(QString());
    ui::dialogs().execDialog(this);
    // The result comes from the members, not from the dialog's return code: accepting sets them
    // and reject clears them, so a cancelled choice gives 0 and an empty text.
    id = m_idElegido;
    texto = m_idElegido != 0 ? m_texto : QString();
    return id;
}

void TFormSeleccionProyecto::abrirLista(const QString &busqueda)
{
    db::SqlStatement s(QString::fromUtf8(SqlLista));
    // An empty search drops the condition altogether, so projects are not tested against a
    // pattern.
    s.setSection(QStringLiteral("Buscar"), !busqueda.isEmpty());
    s.bind(QStringLiteral("1"), FiltroMaestro::Patron_Contiene(busqueda));
    // At most one kind section stays: 13 keeps only Tipo13, which itself covers kinds 1 and 3, and
    // 0 keeps none, so the kind does not limit the list.
    for (int tipo : {1, 2, 3, 13})
        s.setSection(QStringLiteral("Tipo%1").arg(tipo), tipo == m_filtro);
    // Closed before the text changes; the open that follows runs marcarEnUso through afterOpen, so
    // each search also renews the lock flags.
    qrSelecProyecto->close();
    qrSelecProyecto->setSql(s);
    qrSelecProyecto->open();
}

void TFormSeleccionProyecto::bbMostrarProyectosClick()
{
    const QString texto = deCadenaProyecto->text();
    // The same text is not searched twice in a row. m_ultimaBusqueda starts empty, like the list
    // first shown, so Return in an untouched box does nothing, while emptying the box after a
    // search for CASA brings the full list back.
    if (texto == m_ultimaBusqueda)
        return;
    m_ultimaBusqueda = texto;
    abrirLista(texto);
}

void TFormSeleccionProyecto::marcarEnUso()
{
    // Old flags go first, so a project that has left the list does not keep its mark.
    m_enUso.clear();
    // The lock test opens a query of its own on the same connection; on SQLite that finishes
    // the list's pending read, which must not happen while the list is still being fetched.
    qrSelecProyecto->fetchAll();
    const int campoId = qrSelecProyecto->fieldIndex("IDPROYECT");
    const int filas = qrSelecProyecto->rowCount();
    if (filas == 0)
        return;
    for (int fila = 0; fila < filas; ++fila) {
        const QVariant id = qrSelecProyecto->valueAt(fila, campoId);
        // One lock test for each listed project: 200 rows mean 200 tests before the dialog can be
        // used, and again for each new search.
        m_enUso.insert(id.toInt(), core::HayRegistrosBloqueados(*m_qrBloqueo, QString::fromUtf8(SqlBloqueo),
                                                                QStringLiteral("1"), id));
    }
    // The loop below moves the cursor across the whole list; the flag keeps afterScroll from
    // switching the notice at each step, and disableControls spares the grid the same.
    m_marcando = true;
    qrSelecProyecto->disableControls();
    for (int fila = 0; fila < filas; ++fila) {
        qrSelecProyecto->moveTo(fila);
        // Rows calculated before the tests were done may hold an outdated flag; this pass gives
        // them the value just found.
        qrSelecProyecto->calculateFields();
    }
    // The list ends on its first row; code that reopens it and wants another one must move there
    // afterwards.
    qrSelecProyecto->moveTo(0);
    qrSelecProyecto->enableControls();
    m_marcando = false;
}

void TFormSeleccionProyecto::qrSelecProyectoCalcFields(db::Dataset &lista)
{
    lista.field("EnUso").setValue(m_enUso.value(lista.field("IDPROYECT").asInt(), false));
}

int TFormSeleccionProyecto::proyectoActual() const
{
    db::TableDataset &proyecto = core::DBKUVO()->perfilTb();
    // 0 stands for no current project, and the callers rely on no real project having that key.
    if (!proyecto.isActive() || proyecto.isEmpty())
        return 0;
    return proyecto.field("idProyect").asInt();
}

void TFormSeleccionProyecto::qrSelecProyectoAfterScroll()
{
    if (m_marcando)
        return;
    const bool hayFila = qrSelecProyecto->isActive() && !qrSelecProyecto->isEmpty();
    const bool enUso = hayFila && qrSelecProyecto->field("EnUso").asBool();
    bool mostrar = false;
    switch (m_modo) {
    case ModoAbrir:
    case ModoAbrirPresupuesto:
    case ModoAbrirCertificacion: mostrar = enUso; break;
    // The current project is held by this workstation's own editor.
    case ModoCambiarRapido:
    case ModoCambiarFIEBDC:
    case ModoCambiar: mostrar = enUso && qrSelecProyecto->field("IDPROYECT").asInt() != proyectoActual(); break;
    // ModoElegir lands here: it takes no lock, so a project in use may be chosen without a notice.
    default: break;
    }
    lbProyectoEnUso->setVisible(mostrar);
}

QString TFormSeleccionProyecto::textoFila() const
{
    // For chart 12, code P01 and description CASA the text is 12-@+P01 - CASA. The chart id comes
    // from the outer join and is null when the project has no chart.
    return qrSelecProyecto->field("IDPROJECT").asString() + QStringLiteral("-@+")
         + qrSelecProyecto->field("CODPROY").asString() + QStringLiteral(" - ")
         + qrSelecProyecto->field("DESCRIP").asString();
}

void TFormSeleccionProyecto::grSelecProyectoDblClick()
{
    bbAceptarProyectoClick();
}

void TFormSeleccionProyecto::bbCancelarProyectoClick()
{
    reject();
}

void TFormSeleccionProyecto::reject()
{
    // Escape and the window's close button also end here through QDialog, so leaving that way does
    // not keep an earlier choice.
    m_idElegido = 0;
    m_texto.clear();
    QDialog::reject();
}

void TFormSeleccionProyecto::bbAceptarProyectoClick()
{
    const bool hayFila = qrSelecProyecto->isActive() && !qrSelecProyecto->isEmpty();
    const int id = hayFila ? qrSelecProyecto->field("IDPROYECT").asInt() : 0;
    if (id == 0) {
        reject();
        return;
    }
    const QString texto = textoFila();
    // Stays Hecho in ModoElegir, where the choice is returned without touching the current project
    // or its lock.
    Resultado r = Resultado::Hecho;
    // A holder found in an earlier try must not appear in this one's message.
    m_titular.clear();
    switch (m_modo) {
    case ModoAbrir:
    case ModoAbrirPresupuesto:
    case ModoAbrirCertificacion: r = abrirProyecto(id); break;
    case ModoCambiarRapido:
    case ModoCambiarFIEBDC:
    case ModoCambiar: r = cambiarProyecto(id); break;
    default: break;
    }
    if (r != Resultado::Hecho) {
        m_idElegido = 0;
        // Only a lock gets a message here; a project that could not be located, or an edit whose
        // save was refused, just keeps the dialog open.
        if (r == Resultado::Bloqueado)
            core::MostrarMensajeInfo(
                core::TDBKUVO::Con_Titular(tr("Este proyecto esta siendo utilizado por otro usuario."), m_titular));
        // Fresh in-use flags, on the same row.
        core::ReabrirEnPosicion(*qrSelecProyecto);
        return;
    }
    // Set only after the lock step has succeeded, since these two members are what
    // Seleccionar_Proyecto returns.
    m_idElegido = id;
    m_texto = texto;
    accept();
}

// The project becomes current only once its lock is held, so that the configuration and the
// registry never name a project that another workstation has open.
TFormSeleccionProyecto::Resultado TFormSeleccionProyecto::abrirProyecto(int id)
{
    core::TDBKUVO &dm = *core::DBKUVO();
    db::TableDataset &proyecto = dm.perfilTb();
    if (!proyecto.isActive())
        proyecto.open();
    // Edits pending on the previous project are dropped here, and the edit state with them;
    // cambiarProyecto posts them instead.
    if (proyecto.isEditing())
        proyecto.cancel();
    proyecto.refresh(); // the chosen row as the database holds it now, not as read before
    // The list may be older than the table: a project deleted since then is not found, and no lock
    // is tried.
    if (!core::LocalizarRegistro(proyecto, QStringLiteral("idProyect"), id))
        return Resultado::Rechazado;
    if (!editarBloqueando(proyecto, &m_titular))
        return Resultado::Bloqueado;
    dm.Configurar_Proyecto_Actual();
    return Resultado::Hecho;
}

TFormSeleccionProyecto::Resultado TFormSeleccionProyecto::cambiarProyecto(int id)
{
    core::TDBKUVO &dm = *core::DBKUVO();
    db::TableDataset &proyecto = dm.perfilTb();
    if (!proyecto.isActive())
        proyecto.open();
    // Taken before the cursor moves, as volver needs it to find the way back.
    const int anterior = proyectoActual();
    // Choosing the project already current succeeds without a save, a refresh or a new lock.
    if (id == anterior)
        return Resultado::Hecho;
    // A save that its rules refuse keeps the editor where it is.
    if (proyecto.isEditing() && !proyecto.post())
        return Resultado::Rechazado;
    proyecto.refresh(); // the chosen row as the database holds it now, not as read before
    // Undoes the move after a refusal: back to the former project and into edit again, or nothing
    // when there was none. It does not ask for a holder, so m_titular still describes whoever has
    // the chosen project.
    const auto volver = [&] {
        if (anterior != 0 && proyecto.locate(QStringLiteral("idProyect"), {anterior}))
            editarBloqueando(proyecto);
    };
    // By now the post has ended the former project's edit, so both refusals below must call volver
    // before they return; without it the editor would be left with no row in edit.
    if (!core::LocalizarRegistro(proyecto, QStringLiteral("idProyect"), id)) {
        volver();
        return Resultado::Rechazado;
    }
    if (!editarBloqueando(proyecto, &m_titular)) {
        volver();
        return Resultado::Bloqueado;
    }
    dm.Configurar_Proyecto_Actual();
    return Resultado::Hecho;
}

} // namespace kuvo::projects
