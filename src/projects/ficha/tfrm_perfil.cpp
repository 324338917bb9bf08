/*
 * Runs the project window, which shows one project cursor, shared with other windows, as tabbed
 * record pages and can swap those pages for a list of projects. The constructor builds the
 * controls and ties them to columns by name through `enlace`; from then on the cursor's state,
 * read through hayFila() and isEditing(), and the checked state of sbBuscar decide what a handler
 * may do, and Controlar_Pantalla() turns that into enabled buttons and pages. A record is opened
 * by sbModificarClick() or acNuevoProyectoExecute() and ends in bbAceptarClick() or
 * bbCancelarClick(). The list reads its own dataset, m_lista, so moving in it leaves the record
 * where it was until salirListado() carries the chosen row over by key. The current project lives
 * in core::tb_config(), and Mostrar_Proyecto_Actual() brings the record back to it.
 */
#include "projects/ficha/tfrm_perfil.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/dialogos.h"
#include "core/lib/imageneskuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/datos/rutinasdatos.h"
#include "core/lib/slkuvo.h"
#include "core/datos/tdbkuvo.h"
#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/listrefresh.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/lineedits.h"
#include "platform/ui/windowfit.h"
#include "projects/duplicar/eliminarproyecto.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/ficha/reglasproyecto.h"
#include "projects/convenios/tconvenimobrarpt.h"
#include "projects/busqueda/tformfichaproyectobuscar.h"
#include "projects/busqueda/tformlistfichaproyectobuscar.h"
#include "projects/maestros/seleccion/tformseleccioncliente.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/copias/tfrm_copiar.h"
#include "projects/duplicar/tfrm_fases.h"
#include "projects/busqueda/tfrm_imprimir.h"
#include "projects/duplicar/tfrm_monedas.h"
#include "projects/ficha/tfrm_perfil_observaciones.h"
#include "projects/convenios/tfrm_zonas.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QPalette>
#include <QScrollBar>
#include <QCloseEvent>
#include <QDate>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <memory>
#include <optional>

namespace kuvo::projects {
namespace {

// Asks for a single project by its key; bloqueadoPorOtro() supplies the id for :1.
const char *const kSqlBloqueo = "select * from proyect where idproyect = :1";
// The position of a text is the number kept in EstadoProyecto, 0 for the first and 3 for the last,
// because cbEstadoProyectoActivated() writes the chosen position as it is. Reordering the table
// would change what stored rows mean. The strings are only marked here; retraducir() translates
// them.
const char *const kEstados[] = {QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Presupuestado"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Aceptado"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "En Ejecución"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Finalizado")};
// One entry longer than kEstados: position 0 filters nothing and position i stands for state i -
// 1, so "En Ejecución" at position 3 selects state 2.
const char *const kFiltros[] = {QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Todos los Proyectos"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Presupuestados"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Aceptados"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "En Ejecución"),
                                QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Finalizados")};
// The budget kinds in the order the list offers them, with their letter on the picture.
struct Tipo {
    // The value stored in TipusPresupto. It differs from the entry's position in the list, so the
    // combo carries it as item data.
    int tipus;
    const char *texto;
    int imagen; // of the shared list
};
// The stored values run 1, 3, 2 down the list: choosing the second entry writes 3, and a row
// holding 2 shows the third. retraducir() walks the table by position up to a fixed 3, so a new
// kind needs that bound changed too.
const Tipo kTipos[] = {{1, QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Presupuesto KUVO"), core::imagen::PresupuestoKuvo},
                       {3, QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Presupuesto FIEBDC"), core::imagen::PresupuestoFiebdc},
                       {2, QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Perfil", "Presupuesto RÁPIDO"), core::imagen::PresupuestoRapido}};
// A click on a column title orders the list by that column's index.
struct Orden {
    const char *columna;
    const char *indice;
};
// Columns missing from this table, such as CheckBoxBackup, leave the order as it is when their
// title is clicked. The date's index carries the plain column name, the others a prefix.
const Orden kOrdenes[] = {{"PRES_FECHA", "PRES_FECHA"},       {"CODPROY", "IDX_CODPROY"},
                          {"DESCRIP", "IDX_DESCRIP"},         {"M2_CONSTR", "IDX_M2_CONSTR"},
                          {"ImportePresupuesto", "IDX_ImportePresupuesto"},
                          {"EstadoProyecto", "IDX_EstadoProyecto"}, {"PROP_NIF", "IDX_PROP_NIF"},
                          {"PROPIEDAD", "IDX_PROPIEDAD"},     {"PROP_DIR", "IDX_PROP_DIR"},
                          {"PROP_CP", "IDX_PROP_CP"},         {"PROP_POB", "IDX_PROP_POB"},
                          {"PROP_PRV", "IDX_PROP_PRV"},       {"PROP_TELEF", "IDX_PROP_TELEF"}};
// The order the list opens in. entrarListado() sets it again each time, so an order picked by a
// title click lasts until the list is left.
const char *const kOrdenFicha = "PRES_FECHA";
// What the list reads of each project (with its key): the grid's columns and what its filter asks.
const char *const kColumnasListado = "ELIMINADO;CheckBoxBackup;PRES_FECHA;CODPROY;DESCRIP;M2_CONSTR;ImportePresupuesto;"
                                     "EstadoProyecto;PROP_NIF;PROPIEDAD;PROP_DIR;PROP_CP;PROP_POB;PROP_PRV;PROP_TELEF";
// Endings that complete the column names of the labour page: "DIETAS_" with "OP" gives DIETAS_OP.
// They also serve as the headings over those boxes. The loops that use them run to a fixed 3.
constexpr const char *kCategorias[] = {"OP", "AY", "PE"};

// The project code is kept in upper case as it is typed.
class Mayusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Refuses nothing: it rewrites the input in place and accepts it, and the line edit takes the
    // changed string back, so typing "ab-1" leaves "AB-1". The cursor position is not touched.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// The state column shows the state's text.
class EditorEstado : public ui::ColumnEditor {
public:
    QString displayText(const QVariant &value) const override { return core::TDBKUVO::Texto_Estado_Proyecto(value); }
    // The grid only displays the state; it is changed through cbEstadoProyecto on the record.
    bool isReadOnly() const override { return true; }
};

// The mark is a dynamic property of the dataset itself, so it lives as long as the cursor and not
// as long as a window. On the first call the property does not exist, which reads as false, and
// the rules are connected; a window opened later finds it true and does not connect them a second
// time.
db::TableDataset &cursorProyectos(core::TDBKUVO &dm)
{
    db::TableDataset &p = dm.perfilTb();
    // The rules belong to the cursor once, whichever window attaches them first.
    if (!p.property("kuvoReglasProyecto").toBool()) {
        ReglasProyecto::Conectar(p, dm);
        p.setProperty("kuvoReglasProyecto", true);
    }
    return p;
}

} // namespace

// The first window built while none is registered. A second one does not take its place, and the
// destructor clears the pointer only for the window that holds it.
TFrm_Perfil *TFrm_Perfil::s_instance = nullptr;

// The order of the steps matters: `enlace` must exist before the pages that bind through it,
// pcPerfil before the pages that add themselves as tabs, and all the controls before
// Controlar_Pantalla() touches them. Throws when there is no connected database, before the data
// module is used for anything else.
TFrm_Perfil::TFrm_Perfil(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Frm_Perfil"));
    m_dm = core::DBKUVO();
    if (!m_dm || !m_dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    m_proyecto = &cursorProyectos(*m_dm);
    // A query of its own for the lock test, so asking about a row never moves the cursor the
    // window is showing.
    m_qrBloqueo = new db::QueryDataset(m_dm->dbKuvoConst2(), this);
    m_qrBloqueo->setObjectName(QStringLiteral("qrBloqueo"));
    m_qrBloqueo->setUpdateTable(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"));

    enlace = new EnlaceCampos(*m_proyecto, this);
    // What the user types into a number goes through the project's rules.
    enlace->alIntroducirNumero = [this](const QString &campo, const QVariant &valor) {
        ReglasProyecto::Introducir(*m_proyecto, campo, valor);
    };

    crearHerramientas();
    pcPerfil = new QTabWidget(this);
    pcPerfil->setObjectName(QStringLiteral("pcPerfil"));
    crearDatosGenerales();
    crearManoObra();
    crearGastosVariables();
    crearCoefReguladores();
    // The page is built and bound like the others but its tab starts hidden; closeEvent() hides it
    // again.
    pcPerfil->setTabVisible(pcPerfil->indexOf(tsCoefReguladores), false);
    crearBotones();
    crearListado();

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(6, 6, 6, 6);
    columna->addWidget(paHerramientas);
    // The record pages scroll on a screen shorter than they are; the buttons stay in view.
    columna->addWidget(new ui::ScrollPage(pcPerfil, this), 1);
    columna->addWidget(paBotones);
    columna->addWidget(paListado, 1);
    paListado->hide();
    // The maximize button belongs to the list alone; permitirMaximizar() adds it on entering and
    // removes it on leaving.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    m_proyecto->addObserver(this);
    i18n::onLanguageChange(this, [this] { retraducir(); });
    if (!s_instance)
        s_instance = this;
    // Needed even before the first show: the shared cursor may already be open, so the buttons
    // start from its real state.
    Controlar_Pantalla();
    // Tall enough for the pages where the screen has room.
    resize(sizeHint().expandedTo(QSize(980, 700)));
}

// The grid and the binding are deleted here by hand instead of being left to Qt's child cleanup,
// which runs in the base destructor, when this class's own members are already gone.
TFrm_Perfil::~TFrm_Perfil()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The boxes and the grid let go of the shared cursor before it outlives them.
    delete gdProyectos;
    gdProyectos = nullptr;
    delete enlace;
    enlace = nullptr;
    if (m_proyecto)
        m_proyecto->removeObserver(this);
}

// ---------------------------------------------------------------- building

QLabel *TFrm_Perfil::etiqueta(const char *texto)
{
    // The label is created empty and its text recorded in m_textos; retraducir() fills it and does
    // so again on a language change. Pass the source string marked with QT_TR_NOOP, never an
    // already translated one.
    auto *l = new QLabel(this);
    m_textos.append({l, texto});
    return l;
}

// Hands back two things: the new widget through `w`, which is set before anything else uses it,
// and the row layout to fill as the result. The object name is set here as well.
QHBoxLayout *TFrm_Perfil::panel(QWidget *&w, const char *nombre)
{
    w = new QWidget(this);
    w->setObjectName(QLatin1String(nombre));
    auto *fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    return fila;
}

QGroupBox *TFrm_Perfil::grupo(QWidget *padre, const char *titulo)
{
    auto *g = new QGroupBox(padre);
    m_textos.append({g, titulo});
    return g;
}

// Lays out a page as an italic help line, a grid and a stretch that keeps the grid at the top, and
// returns the grid for the caller to fill. The tab is added without a title: retraducir() finds it
// again by the page widget recorded in m_textos and writes the title then.
QGridLayout *TFrm_Perfil::pagina(QWidget *&pag, const char *titulo, const char *ayuda)
{
    pag = new QWidget(pcPerfil);
    auto *columna = new QVBoxLayout(pag);
    columna->setContentsMargins(8, 6, 8, 6);
    QLabel *linea = etiqueta(ayuda);
    QFont cursiva = linea->font();
    cursiva.setItalic(true);
    linea->setFont(cursiva);
    columna->addWidget(linea);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    columna->addLayout(grid);
    columna->addStretch(1);
    pcPerfil->addTab(pag, QString());
    m_textos.append({pag, titulo});
    return grid;
}

// `col` and `tramos` count pairs of label and box, not grid columns: pair 0 uses columns 0 and 1,
// pair 1 uses 2 and 3. With tramos 2 in pair 0 the box starts in column 1 and spans 2 * 2 - 1 = 3
// columns, ending level with the box of pair 1. The name "de" plus the column is what campo()
// later searches for.
QLineEdit *TFrm_Perfil::texto(QGridLayout *g, int fila, int col, const char *rotulo, const char *campo, int ancho,
                              int tramos)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("de") + QLatin1String(campo));
    const int declarado = ReglasProyecto::Caracteres(campo);
    // Typing may be held to fewer characters than the column holds (`ancho`); the box still
    // shows all the column may hold, a copied customer's address say.
    enlace->texto(edit, QLatin1String(campo), ancho > 0 ? ancho : declarado);
    // The width follows the declared length, not the typing limit. A column without a declared
    // length gives no positive number and the box keeps its default width.
    if (declarado > 0)
        edit->setMinimumWidth(ui::lineEditWidth(*edit, declarado));
    if (rotulo)
        g->addWidget(etiqueta(rotulo), fila, col * 2);
    g->addWidget(edit, fila, col * 2 + 1, 1, tramos * 2 - 1);
    return edit;
}

// Builds one address block for either the site or the customer from the same five rows, fila to
// fila + 4. Callers place what follows accordingly: the customer block starts at row 3, so its
// e-mail goes in row 8.
void TFrm_Perfil::direccion(QGridLayout *g, int fila, const char *prefijo)
{
    // Joins prefix and root, "OBRA_" and "DIR" giving OBRA_DIR. The temporary byte array lives
    // until the call it is passed to returns, so constData() is valid for texto() but must not be
    // kept.
    const auto c = [prefijo](const char *raiz) { return QByteArray(prefijo) + raiz; };
    texto(g, fila, 0, QT_TR_NOOP("Dirección"), c("DIR").constData(), 30, 2);
    texto(g, fila + 1, 0, QT_TR_NOOP("Población"), c("POB").constData(), 30);
    // Without a label: the postcode box stands directly after the town it belongs to, in the box
    // column of the second pair.
    texto(g, fila + 1, 1, nullptr, c("CP").constData());
    texto(g, fila + 2, 0, QT_TR_NOOP("Provincia"), c("PRV").constData(), 0, 2);
    texto(g, fila + 3, 0, QT_TR_NOOP("Teléfono"), c("TELEF").constData());
    texto(g, fila + 3, 1, QT_TR_NOOP("Movil"), c("MOVIL").constData());
    texto(g, fila + 4, 0, QT_TR_NOOP("Fax"), c("FAX").constData());
}

// With a label, `col` counts pairs as in texto(); without one it is the plain grid column. The row
// of percentages uses the second form: heading i sits in cell (0, i) and its box right below in
// (1, i).
QLineEdit *TFrm_Perfil::numero(QGridLayout *g, int fila, int col, const char *rotulo, const char *campo,
                               const char *mascara)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("de") + QLatin1String(campo));
    edit->setMinimumWidth(70);
    enlace->numero(edit, QLatin1String(campo), QLatin1String(mascara));
    // Without a label the box takes the cell itself.
    if (!rotulo) {
        g->addWidget(edit, fila, col);
        return edit;
    }
    g->addWidget(etiqueta(rotulo), fila, col * 2);
    g->addWidget(edit, fila, col * 2 + 1);
    return edit;
}

// Read-only rather than disabled, so the text keeps its normal colour, while the window's
// background colour and the missing focus tell the user that nothing can be typed. Returns the
// same box so that it can wrap the call that creates it.
QLineEdit *TFrm_Perfil::sinEdicion(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    edit->setPalette(p);
    return edit;
}

// Fills one row: the label in column 0 and a box per labour category in columns 1 to 3, each bound
// to the root plus the category's ending. `soloLectura` closes the three boxes together.
void TFrm_Perfil::categorias(QGridLayout *g, int fila, const char *rotulo, const char *raiz, bool soloLectura,
                             const char *mascara)
{
    g->addWidget(etiqueta(rotulo), fila, 0);
    for (int c = 0; c < 3; ++c) {
        const QByteArray campo = QByteArray(raiz) + kCategorias[c];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("de") + QLatin1String(campo));
        edit->setMinimumWidth(70);
        // ZNIV_ is the one root bound as text, at most five characters; the others are bound as
        // numbers with the mask given.
        const bool esTexto = qstrcmp(raiz, "ZNIV_") == 0;
        if (esTexto)
            enlace->texto(edit, QLatin1String(campo), 5);
        else
            enlace->numero(edit, QLatin1String(campo), QLatin1String(mascara));
        if (soloLectura)
            sinEdicion(edit);
        g->addWidget(edit, fila, c + 1);
    }
}

void TFrm_Perfil::crearHerramientas()
{
    QHBoxLayout *fila = panel(paHerramientas, "paHerramientas");
    // The project selector: hidden with the record pages while the list is shown.
    QHBoxLayout *selector = panel(paSelector, "paSelector");
    selector->addWidget(etiqueta(QT_TR_NOOP("Proyecto")));
    edProyecto = sinEdicion(new QLineEdit(this));
    edProyecto->setObjectName(QStringLiteral("edProyecto"));
    edProyecto->setMinimumWidth(ui::lineEditWidth(*edProyecto, ReglasProyecto::CaracteresNombre()));
    selector->addWidget(edProyecto);
    sbSeleccionarProyecto = new QToolButton(this);
    sbSeleccionarProyecto->setObjectName(QStringLiteral("sbSeleccionarProyecto"));
    sbSeleccionarProyecto->setText(QStringLiteral("..."));
    connect(sbSeleccionarProyecto, &QToolButton::clicked, this, &TFrm_Perfil::sbSeleccionarProyectoClick);
    selector->addWidget(sbSeleccionarProyecto);
    fila->addWidget(paSelector);
    fila->addSpacing(12);

    // Creates a tool button, stores it in the member passed by reference and appends it to the
    // bar, so the order of the calls is the order on screen. The caption is left to retraducir().
    const auto boton = [this, fila](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono) {
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setIcon(style()->standardIcon(icono));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(64);
        fila->addWidget(b);
    };
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileIcon);
    auto *menuNuevo = new QMenu(this);
    acNuevoProyecto = menuNuevo->addAction(QString());
    acNuevoProyecto->setObjectName(QStringLiteral("acNuevoProyecto"));
    menuNuevo->addSeparator();
    acDuplicarProyecto = menuNuevo->addAction(QString());
    acDuplicarProyecto->setObjectName(QStringLiteral("acDuplicarProyecto"));
    acCambioMoneda = menuNuevo->addAction(QString());
    acCambioMoneda->setObjectName(QStringLiteral("acCambioMoneda"));
    // Both operations share operacionSobreProyecto(), which takes the dialog as a function
    // pointer. The message is translated when the action runs, so it comes out in the language of
    // that moment.
    connect(acDuplicarProyecto, &QAction::triggered, this, [this] {
        operacionSobreProyecto(&TFrm_Fases::Duplicar, tr("El proyecto ha sido duplicado correctamente."));
    });
    connect(acCambioMoneda, &QAction::triggered, this, [this] {
        operacionSobreProyecto(&TFrm_Monedas::Cambiar_Moneda, tr("Cambio de moneda realizado"));
    });
    sbNuevo->setMenu(menuNuevo);
    // Clicking the button itself starts a new project; the arrow beside it opens the menu with the
    // other ways to make one.
    sbNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    connect(sbNuevo, &QToolButton::clicked, this, &TFrm_Perfil::acNuevoProyectoExecute);
    connect(acNuevoProyecto, &QAction::triggered, this, &TFrm_Perfil::acNuevoProyectoExecute);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogDetailedView);
    connect(sbModificar, &QToolButton::clicked, this, &TFrm_Perfil::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon);
    connect(sbEliminar, &QToolButton::clicked, this, &TFrm_Perfil::sbEliminarClick);
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogContentsView);
    // Its checked state is the window's mode: enListado() reads nothing else. It is connected to
    // clicked, which setChecked() does not emit, so code may correct the button without entering
    // or leaving the list again.
    sbBuscar->setCheckable(true);
    connect(sbBuscar, &QToolButton::clicked, this, &TFrm_Perfil::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon);
    sbImprimir->setIcon(QIcon(core::ImagenImprimir()));
    connect(sbImprimir, &QToolButton::clicked, this, &TFrm_Perfil::sbImprimirClick);
    auto *separador = new QFrame(this);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    fila->addWidget(separador);
    boton(sbGuardar, "sbGuardar", QStyle::SP_DriveFDIcon);
    connect(sbGuardar, &QToolButton::clicked, this, &TFrm_Perfil::sbGuardarClick);
    boton(sbRestaurar, "sbRestaurar", QStyle::SP_BrowserReload);
    connect(sbRestaurar, &QToolButton::clicked, this, &TFrm_Perfil::sbRestaurarClick);
    fila->addStretch(1);
}

void TFrm_Perfil::crearDatosGenerales()
{
    QGridLayout *pag = pagina(tsDatosGenerales, QT_TR_NOOP("Datos Generales"),
                              QT_TR_NOOP("Introduzca aquí la información general para este proyecto."));

    QGroupBox *gProyecto = grupo(tsDatosGenerales, QT_TR_NOOP("Proyecto"));
    auto *g = new QGridLayout(gProyecto);
    QLineEdit *codigo = texto(g, 0, 0, QT_TR_NOOP("Código"), "CODPROY");
    codigo->setValidator(new Mayusculas(codigo));
    // The date does not go through `enlace`: mostrarFila() fills the box and
    // dePRES_FECHAEditingFinished() writes it to the row. That is why accepting and closing call
    // that handler themselves.
    dePRES_FECHA = new QLineEdit(this);
    dePRES_FECHA->setObjectName(QStringLiteral("dePRES_FECHA"));
    dePRES_FECHA->setInputMask(QStringLiteral("99/99/9999"));
    connect(dePRES_FECHA, &QLineEdit::editingFinished, this, &TFrm_Perfil::dePRES_FECHAEditingFinished);
    g->addWidget(etiqueta(QT_TR_NOOP("Fecha")), 0, 2);
    g->addWidget(dePRES_FECHA, 0, 3);
    texto(g, 1, 0, QT_TR_NOOP("Proyecto"), "DESCRIP", 0, 2);
    texto(g, 2, 0, QT_TR_NOOP("Sist.Constructivo"), "SIST_CONST", 0, 2);
    // One a row: side by side the two names would widen the window past a laptop screen.
    texto(g, 3, 0, QT_TR_NOOP("Arquitecto"), "NOM_ARQUIT", 0, 2);
    texto(g, 4, 0, QT_TR_NOOP("Arq. Técnico"), "NOM_ARQTEC", 0, 2);
    numero(g, 5, 0, QT_TR_NOOP("M2 Construidos"), "M2_CONSTR");
    texto(g, 5, 1, QT_TR_NOOP("Moneda"), "MONEDA");
    texto(g, 6, 0, QT_TR_NOOP("N/Ref."), "PRES_NREF");
    texto(g, 6, 1, QT_TR_NOOP("S/Ref."), "PRES_SREF");
    texto(g, 7, 0, QT_TR_NOOP("Forma de Pago"), "PRES_FPAGO", 0, 2);
    texto(g, 8, 0, QT_TR_NOOP("Doc. de Pago"), "Pres_DocPago", 0, 2);

    g->addWidget(etiqueta(QT_TR_NOOP("Presupuesto a Realizar:")), 9, 0);
    cbTipusPresupto = new QComboBox(this);
    cbTipusPresupto->setObjectName(QStringLiteral("cbTipusPresupto"));
    // As wide as its longest entry, in whichever language.
    cbTipusPresupto->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // "[Seleccione]" is an invitation, not a list that does not work: drawn as text is.
    QPalette invitacion = cbTipusPresupto->palette();
    invitacion.setColor(QPalette::PlaceholderText, invitacion.color(QPalette::ButtonText));
    cbTipusPresupto->setPalette(invitacion);
    // The stored value goes in as item data beside the picture, since position and value differ.
    // The captions stay empty until retraducir().
    for (const Tipo &t : kTipos)
        cbTipusPresupto->addItem(core::TDBKUVO::Imagenes().icono(t.imagen), QString(), t.tipus);
    // The signal `activated` comes from the user's choice alone, so mostrarFila() can set the
    // index without writing back to the row. The same holds for the state combo below.
    connect(cbTipusPresupto, &QComboBox::activated, this, &TFrm_Perfil::cbTipusPresuptoActivated);
    sbAyudaTipo = new QToolButton(this);
    sbAyudaTipo->setObjectName(QStringLiteral("sbAyudaTipo"));
    sbAyudaTipo->setText(QStringLiteral("?"));
    connect(sbAyudaTipo, &QToolButton::clicked, this, &TFrm_Perfil::sbAyudaTipoClick);
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(cbTipusPresupto, 1);
    tipo->addWidget(sbAyudaTipo);
    g->addLayout(tipo, 9, 1);
    g->addWidget(etiqueta(QT_TR_NOOP("Estado del Proyecto:")), 9, 2);
    cbEstadoProyecto = new QComboBox(this);
    cbEstadoProyecto->setObjectName(QStringLiteral("cbEstadoProyecto"));
    cbEstadoProyecto->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Here position and stored value are the same number, so no item data is needed beyond the
    // colour.
    for (int e = 0; e < 4; ++e) {
        cbEstadoProyecto->addItem(QString());
        cbEstadoProyecto->setItemData(e, ReglasProyecto::ColorEstado(e), Qt::ForegroundRole);
    }
    connect(cbEstadoProyecto, &QComboBox::activated, this, &TFrm_Perfil::cbEstadoProyectoActivated);
    g->addWidget(cbEstadoProyecto, 9, 3);

    auto *porcentajes = new QGridLayout;
    struct Porcentaje {
        const char *rotulo, *campo;
    };
    const Porcentaje pcs[] = {{QT_TR_NOOP("% Gtos. G."), "PC_GG"}, {QT_TR_NOOP("% Bfo. Ind."), "PC_BFO"},
                              {QT_TR_NOOP("% IVA/IGIC"), "PC_IVA"}, {QT_TR_NOOP("% Retención"), "PC_RET"},
                              {QT_TR_NOOP("% Anticipos"), "PC_ANT"}};
    for (int i = 0; i < 5; ++i) {
        porcentajes->addWidget(etiqueta(pcs[i].rotulo), 0, i);
        numero(porcentajes, 1, i, nullptr, pcs[i].campo, "#,###.##");
    }
    g->addLayout(porcentajes, 10, 0, 1, 4);

    g->addWidget(etiqueta(QT_TR_NOOP("Observaciones")), 11, 0, Qt::AlignTop);
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("deOBSERVACIONES"));
    memo->setFixedHeight(64);
    enlace->memo(memo, QStringLiteral("OBSERVACIONES"));
    g->addWidget(memo, 11, 1, 1, 3);
    sbObservaciones = new QToolButton(this);
    sbObservaciones->setObjectName(QStringLiteral("sbObservaciones"));
    sbObservaciones->setText(QStringLiteral("···"));
    connect(sbObservaciones, &QToolButton::clicked, this, &TFrm_Perfil::sbObservacionesClick);
    g->addWidget(sbObservaciones, 11, 4, Qt::AlignTop);
    g->setRowStretch(12, 1);

    QGroupBox *gObra = grupo(tsDatosGenerales, QT_TR_NOOP("Obra"));
    auto *o = new QGridLayout(gObra);
    texto(o, 0, 0, QT_TR_NOOP("Obra"), "OBRA", 30, 2);
    direccion(o, 1, "OBRA_");
    o->setRowStretch(6, 1);

    QGroupBox *gCliente = grupo(tsDatosGenerales, QT_TR_NOOP("Propiedad"));
    auto *c = new QGridLayout(gCliente);
    // The customer's tax number, account number and name cannot be typed;
    // bbSeleccionarClienteClick() brings them in. The address, mail and bank boxes under them stay
    // open to corrections.
    sinEdicion(texto(c, 0, 0, QT_TR_NOOP("NIF"), "PROP_NIF"));
    sinEdicion(texto(c, 0, 1, QT_TR_NOOP("Nº Contable"), "PROP_NCONTABLE"));
    sinEdicion(texto(c, 1, 0, QT_TR_NOOP("Cliente"), "PROPIEDAD", 0, 2));
    bbSeleccionarCliente = new QPushButton(this);
    bbSeleccionarCliente->setObjectName(QStringLiteral("bbSeleccionarCliente"));
    m_textos.append({bbSeleccionarCliente, QT_TR_NOOP("Seleccionar Empresa Cliente")});
    connect(bbSeleccionarCliente, &QPushButton::clicked, this, &TFrm_Perfil::bbSeleccionarClienteClick);
    c->addWidget(bbSeleccionarCliente, 2, 1, 1, 3, Qt::AlignLeft);
    direccion(c, 3, "PROP_");
    texto(c, 8, 0, QT_TR_NOOP("Email"), "Mail", 0, 2);
    texto(c, 9, 0, QT_TR_NOOP("Banco"), "PROP_BANCO", 0, 2);
    QLineEdit *cuenta = texto(c, 10, 0, QT_TR_NOOP("Nº Cuenta"), "PROP_CUENTA", 0, 2);
    // Groups of 4, 4, 2 and 10 digits with the dashes fixed; "_" marks the positions not yet
    // typed.
    cuenta->setInputMask(QStringLiteral("9999-9999-99-9999999999;_"));

    // The project box takes both rows of the left column, with the site above the customer at its
    // right; spare width is shared 3 to 2.
    pag->addWidget(gProyecto, 0, 0, 2, 1);
    pag->addWidget(gObra, 0, 1);
    pag->addWidget(gCliente, 1, 1);
    pag->setColumnStretch(0, 3);
    pag->setColumnStretch(1, 2);
}

void TFrm_Perfil::crearManoObra()
{
    QGridLayout *pag = pagina(tsManoObra, QT_TR_NOOP("Mano de Obra"),
                              QT_TR_NOOP("Introduzca aquí la información para el cálculo del precio hora coste del "
                                         "proyecto."));
    auto *cabeza = new QGridLayout;
    cabeza->setHorizontalSpacing(10);
    // Country and province are read-only because they come with the agreement chosen through
    // sbProvincia.
    sinEdicion(texto(cabeza, 0, 0, QT_TR_NOOP("Pais"), "ZONA_PAIS"));
    sinEdicion(texto(cabeza, 0, 1, QT_TR_NOOP("Provincia"), "ZONA_PROV"));
    sbProvincia = new QToolButton(this);
    sbProvincia->setObjectName(QStringLiteral("sbProvincia"));
    sbProvincia->setText(QStringLiteral("..."));
    connect(sbProvincia, &QToolButton::clicked, this, &TFrm_Perfil::sbProvinciaClick);
    cabeza->addWidget(sbProvincia, 0, 4);
    numero(cabeza, 1, 0, QT_TR_NOOP("Nº Obreros"), "N_EMPLE", "#,##0");
    // Disabled on top of read-only, so it is drawn greyed even while the page is open for editing.
    sinEdicion(numero(cabeza, 1, 1, QT_TR_NOOP("%G.D.+ G.I."), "PC_GDGI", "#,##0"))->setEnabled(false);
    numero(cabeza, 1, 2, QT_TR_NOOP("%Usuario"), "PC_GUSER", "#,##0.00");
    pag->addLayout(cabeza, 0, 0, 1, 2);

    QGroupBox *gCoste = grupo(tsManoObra, QT_TR_NOOP("Precio Hora Coste"));
    auto *h = new QGridLayout(gCoste);
    // The headings are bare category codes, so they are not recorded in m_textos and stay the same
    // in every language.
    for (int c = 0; c < 3; ++c) {
        auto *l = new QLabel(QLatin1String(kCategorias[c]), this);
        l->setAlignment(Qt::AlignCenter);
        h->addWidget(l, 0, c + 1);
    }
    categorias(h, 1, QT_TR_NOOP("Dietas (dia)"), "DIETAS_", false);
    categorias(h, 2, QT_TR_NOOP("1/2 Dietas (dia)"), "MDIETA_", false);
    categorias(h, 3, QT_TR_NOOP("Kilometraje (dia)"), "PREKMS_", false);
    categorias(h, 4, QT_TR_NOOP("Antigüedad (dia)"), "PANTIG_", false);
    categorias(h, 5, QT_TR_NOOP("Total Gastos (hora):"), "THGTO_", true);
    categorias(h, 6, QT_TR_NOOP("Total Convenio (hora):"), "ZGRNTOT_", true);
    categorias(h, 7, QT_TR_NOOP("Total G.D.+ G.I.(hora):"), "THGDI_", true);
    categorias(h, 8, QT_TR_NOOP("P.Hora Convenio"), "TCONV_", true);
    // The last row can be typed, unlike the four totals above it, and its mask allows two further
    // decimals. These are hour prices the user may set by hand.
    categorias(h, 9, QT_TR_NOOP("P.Hora Usuario"), "THORA_", false, "#,##0.00##");
    h->setRowStretch(10, 1);
    pag->addWidget(gCoste, 1, 0, 2, 1);

    struct Fila {
        const char *rotulo, *raiz;
    };
    // The rows of the agreement, all shown read-only. ZGRNTOT_ also appears among the cost rows,
    // so two sets of boxes follow the same three columns.
    const Fila convenio[] = {
        {QT_TR_NOOP("Nivel -Tarifa"), "ZNIV_"},          {QT_TR_NOOP("Horas de Presencia"), "ZHPR_"},
        {QT_TR_NOOP("S.Base + P.P.S/D/Fest."), "ZBASE_"}, {QT_TR_NOOP("Plus Convenio"), "ZCONV_"},
        {QT_TR_NOOP("Plus Asistencia"), "ZASIS_"},       {QT_TR_NOOP("Plus Extra Salarial"), "ZEXTR_"},
        {QT_TR_NOOP("Plus Resp. Especial"), "ZRESP_"},   {QT_TR_NOOP("Paga Junio - Navidad"), "ZJNAV_"},
        {QT_TR_NOOP("Vacaciones"), "ZVACA_"},            {QT_TR_NOOP("Indemnizaciones"), "ZINDEM_"},
        {QT_TR_NOOP("Plus Transporte"), "ZTRANS_"},      {QT_TR_NOOP("Desg. Herramientas"), "ZHERRA_"},
        {QT_TR_NOOP("Ropa de Trabajo"), "ZROPAT_"},      {QT_TR_NOOP("Seguridad Social"), "ZSGSOC_"},
        {QT_TR_NOOP("Seguro Accidente"), "ZACCID_"},     {QT_TR_NOOP("Desempleo"), "ZDESEM_"},
        {QT_TR_NOOP("Fondo Garantía Social"), "ZFOGAS_"}, {QT_TR_NOOP("Formación Profesional"), "ZFPROF_"},
        {QT_TR_NOOP("Cobertura Imprevista"), "ZIMPRE_"}, {QT_TR_NOOP("1.Total S.Base"), "ZTOTAL1_"},
        {QT_TR_NOOP("2.Total Varios"), "ZTOTAL2_"},       {QT_TR_NOOP("3.Total Cotización"), "ZTOTAL3_"},
        {QT_TR_NOOP("Total Convenio"), "ZGRNTOT_"}};
    // Splits the 23 rows into two grids stacked one above the other: indexes 0 to 11 go to b1, and
    // index 12 starts again as row 0 of b2, which ends with its 11th row.
    constexpr int mitad = 12;
    QGroupBox *gConvenio = grupo(tsManoObra, QT_TR_NOOP("Convenio"));
    auto *cv = new QGridLayout(gConvenio);
    sinEdicion(texto(cv, 0, 0, QT_TR_NOOP("Convenio"), "ZCONVENIO", 0, 2));
    auto *b1 = new QGridLayout;
    auto *b2 = new QGridLayout;
    for (int i = 0; i < int(std::size(convenio)); ++i) {
        categorias(i < mitad ? b1 : b2, i < mitad ? i : i - mitad, convenio[i].rotulo, convenio[i].raiz, true);
    }
    cv->addLayout(b1, 1, 0, 1, 4);
    cv->addLayout(b2, 2, 0, 1, 4);
    pag->addWidget(gConvenio, 1, 1, 2, 1);
}

// The labels carry no column names: one counter runs through all the groups and numbers the
// columns in order. The six labels of the first group take GV_01 to GV_06, so "Agua" is GV_07, and
// the last label is GV_30. Inserting or moving a label shifts the columns of all that follow it.
void TFrm_Perfil::crearGastosVariables()
{
    QGridLayout *pag = pagina(tsGastosVariables, QT_TR_NOOP("Gastos Variables"),
                              QT_TR_NOOP("Introduzca aquí todos los gastos y costes de preparación para este "
                                         "proyecto."));
    struct Grupo {
        const char *titulo;
        std::initializer_list<const char *> rotulos;
    };
    const Grupo grupos[] = {
        {QT_TR_NOOP("Costes"),
         {QT_TR_NOOP("Proyecto"), QT_TR_NOOP("Visados"), QT_TR_NOOP("Permisos"), QT_TR_NOOP("Financiación"),
          QT_TR_NOOP("Seguros de Obra"), QT_TR_NOOP("Gastos Varios")}},
        {QT_TR_NOOP("Acometidas"),
         {QT_TR_NOOP("Agua"), QT_TR_NOOP("Gas"), QT_TR_NOOP("Electricidad"), QT_TR_NOOP("Comunicaciones")}},
        {QT_TR_NOOP("Honorarios"),
         {QT_TR_NOOP("Arq. Director"), QT_TR_NOOP("Arq. Técnico"), QT_TR_NOOP("Jefe de Obra"),
          QT_TR_NOOP("Administración"), QT_TR_NOOP("Vigilante"), QT_TR_NOOP("Almacenero")}},
        {QT_TR_NOOP("Protección"),
         {QT_TR_NOOP("Vallas"), QT_TR_NOOP("Señalización"), QT_TR_NOOP("Andamios"), QT_TR_NOOP("Vestuarios")}},
        {QT_TR_NOOP("Instalaciones"),
         {QT_TR_NOOP("Vestuarios / Sanitarios"), QT_TR_NOOP("Cocinas / Comedores"), QT_TR_NOOP("Oficinas"),
          QT_TR_NOOP("Almacenes"), QT_TR_NOOP("Botiquin"), QT_TR_NOOP("Silos")}},
        {QT_TR_NOOP("Tr. Motorizado"),
         {QT_TR_NOOP("Grúas"), QT_TR_NOOP("Elevadores"), QT_TR_NOOP("Montacargas"), QT_TR_NOOP("Maquinaria")}}};
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        QGroupBox *gb = grupo(tsGastosVariables, grupos[i].titulo);
        auto *g = new QGridLayout(gb);
        int fila = 0;
        for (const char *rotulo : grupos[i].rotulos) {
            // Two digits with a leading zero, since the columns are named GV_01 and not GV_1.
            const QByteArray campo = QStringLiteral("GV_%1").arg(++n, 2, 10, QLatin1Char('0')).toLatin1();
            numero(g, fila++, 0, rotulo, campo.constData());
        }
        g->setRowStretch(fila, 1);
        // Three groups to a row: the group with index 4 lands in row 1, column 1.
        pag->addWidget(gb, i / 3, i % 3);
    }
    auto *total = new QGridLayout;
    sinEdicion(numero(total, 0, 0, QT_TR_NOOP("Total Gastos del Proyecto"), "GV_TOTAL"));
    total->setColumnStretch(2, 1);
    pag->addLayout(total, 2, 0, 1, 3);
}

// As with the variable expenses, the position in the table picks the columns: family f uses CR_MO
// and CR_MAT with f + 1, here without a leading zero. It sits in grid row f + 1 because row 0
// holds the two headings.
void TFrm_Perfil::crearCoefReguladores()
{
    QGridLayout *pag = pagina(tsCoefReguladores, QT_TR_NOOP("Coef.Reguladores"),
                              QT_TR_NOOP("Introduzca aquí los porcentajes para regular los valores del presupuesto "
                                         "del proyecto."));
    const char *const familias[] = {
        QT_TR_NOOP("Acondicionamiento Terreno"), QT_TR_NOOP("Cimentaciones"), QT_TR_NOOP("Estructuras"),
        QT_TR_NOOP("Cubiertas"), QT_TR_NOOP("Fachadas"), QT_TR_NOOP("Instalaciones"), QT_TR_NOOP("Particiones"),
        QT_TR_NOOP("Revestimientos"), QT_TR_NOOP("Urbanización"), QT_TR_NOOP("Jardinería"),
        QT_TR_NOOP("Asilamientos"), QT_TR_NOOP("Piscinas"), QT_TR_NOOP("Mobiliario y Decoración"),
        QT_TR_NOOP("Albañileria y Varios")};
    pag->addWidget(etiqueta(QT_TR_NOOP("M.Obra")), 0, 1);
    pag->addWidget(etiqueta(QT_TR_NOOP("Material")), 0, 2);
    for (int f = 0; f < 14; ++f) {
        pag->addWidget(etiqueta(familias[f]), f + 1, 0);
        numero(pag, f + 1, 1, nullptr, ("CR_MO" + QByteArray::number(f + 1)).constData());
        numero(pag, f + 1, 2, nullptr, ("CR_MAT" + QByteArray::number(f + 1)).constData());
    }
    auto *otros = new QGridLayout;
    numero(otros, 0, 0, QT_TR_NOOP("% Bfo. Regulador (Bfo Interno que no ve el cliente):"), "PC_REG");
    numero(otros, 1, 0, QT_TR_NOOP("%Mo"), "CoefMoEstimat");
    numero(otros, 2, 0, QT_TR_NOOP("%Mat"), "CoefMatEstimat");
    numero(otros, 3, 0, QT_TR_NOOP("%Generals"), "CoefGastosGenEstimat");
    pag->addLayout(otros, 0, 3, 6, 1, Qt::AlignTop);
}

void TFrm_Perfil::crearBotones()
{
    QHBoxLayout *fila = panel(paBotones, "paBotones");
    bbImprimirConvenio = new QPushButton(this);
    bbImprimirConvenio->setObjectName(QStringLiteral("bbImprimirConvenio"));
    connect(bbImprimirConvenio, &QPushButton::clicked, this, &TFrm_Perfil::bbImprimirConvenioClick);
    fila->addWidget(bbImprimirConvenio);
    fila->addStretch(1);
    bbAceptar = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    connect(bbAceptar, &QPushButton::clicked, this, &TFrm_Perfil::bbAceptarClick);
    bbCancelar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    connect(bbCancelar, &QPushButton::clicked, this, &TFrm_Perfil::bbCancelarClick);
    for (QPushButton *b : {bbImprimirConvenio, bbAceptar, bbCancelar})
        b->setMinimumWidth(110);
    fila->addWidget(bbAceptar);
    fila->addWidget(bbCancelar);
    bbImprimirConvenio->setVisible(false);
    // The agreement is printed from the labour page, so the button is visible only while that tab
    // is in front. It starts hidden because the first tab is another one.
    connect(pcPerfil, &QTabWidget::currentChanged, this,
            [this](int) { bbImprimirConvenio->setVisible(pcPerfil->currentWidget() == tsManoObra); });
    m_textos.append({bbImprimirConvenio, QT_TR_NOOP(" Imprimir Convenio")});
    m_textos.append({bbAceptar, QT_TR_NOOP("Aceptar")});
    m_textos.append({bbCancelar, QT_TR_NOOP("Cancelar")});
}

void TFrm_Perfil::crearListado()
{
    paListado = new QWidget(this);
    paListado->setObjectName(QStringLiteral("paListado"));
    auto *columna = new QVBoxLayout(paListado);
    columna->setContentsMargins(0, 0, 0, 0);
    auto *filtro = new QHBoxLayout;
    lbSeleccione = etiqueta(QT_TR_NOOP("Seleccione los proyectos que desee ver:"));
    filtro->addWidget(lbSeleccione);
    cbEstado = new QComboBox(this);
    cbEstado->setObjectName(QStringLiteral("cbEstado"));
    cbEstado->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Entry 0 shows all the projects and has no colour; the others take the colour of state i - 1,
    // matching the record's own combo.
    for (int i = 0; i < 5; ++i) {
        cbEstado->addItem(QString());
        if (i > 0)
            cbEstado->setItemData(i, ReglasProyecto::ColorEstado(i - 1), Qt::ForegroundRole);
    }
    cbEstado->setMinimumWidth(200);
    connect(cbEstado, &QComboBox::activated, this, [this](int) { aplicarFiltroEstado(); });
    filtro->addWidget(cbEstado);
    sbBuscarListado = new QToolButton(this);
    sbBuscarListado->setObjectName(QStringLiteral("sbBuscarListado"));
    sbBuscarListado->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(sbBuscarListado, &QToolButton::clicked, this, &TFrm_Perfil::sbBuscarListadoClick);
    filtro->addWidget(sbBuscarListado);
    filtro->addStretch(1);
    columna->addLayout(filtro);

    // The list reads only what it shows; the record reads the whole row of the project it opens.
    m_lista = new db::TableDataset(proyecto().connection(), QStringLiteral("PROYECT"), this);
    m_lista->setObjectName(QStringLiteral("qrListado"));
    m_lista->readOnlyColumns(QLatin1String(kColumnasListado));
    m_lista->setIndexName(QLatin1String(kOrdenFicha));
    // Remembers that the list wrote something. salirListado() then refreshes the record's cursor,
    // which reads the same table separately and would otherwise keep the old mark or telephone.
    m_lista->afterPost = [this](db::Dataset &) { m_listaEscrita = true; };

    gdProyectos = new ui::DataGrid(this);
    gdProyectos->setObjectName(QStringLiteral("gdProyectos"));
    gdProyectos->setEditable(true);
    // Several rows may be selected because eliminarSeleccionados() deletes them together.
    gdProyectos->setSelection(ui::DataGrid::Selection::MultiRow);
    gdProyectos->addBand({.name = QStringLiteral("Principal")});
    gdProyectos->addBand({.name = QStringLiteral("Propiedad")});
    // Uses the column name both as the grid column's name and as its field; retraducir() and
    // gdProyectosTitleClick() look columns up by that same name.
    const auto columnaGrid = [this](const char *campo, const char *banda, int ancho, bool editable,
                                    std::shared_ptr<const ui::ColumnEditor> editor = {}) {
        gdProyectos->addColumn({.name = QLatin1String(campo),
                                .field = QLatin1String(campo),
                                .band = QLatin1String(banda),
                                .width = ancho,
                                .editable = editable,
                                .editor = std::move(editor)});
    };
    // The mark is declared editable here, but entrarListado() decides on each entry whether this
    // machine may change it.
    columnaGrid("CheckBoxBackup", "Principal", 28, true, std::make_shared<ui::CheckEditor>());
    columnaGrid("PRES_FECHA", "Principal", 80, false);
    columnaGrid("CODPROY", "Principal", 80, false);
    columnaGrid("DESCRIP", "Principal", 220, false);
    columnaGrid("M2_CONSTR", "Principal", 70, false, std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2, true));
    columnaGrid("ImportePresupuesto", "Principal", 100, false,
                std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2, true));
    columnaGrid("EstadoProyecto", "Principal", 100, false, std::make_shared<EditorEstado>());
    columnaGrid("PROP_NIF", "Propiedad", 80, false);
    columnaGrid("PROPIEDAD", "Propiedad", 200, false);
    columnaGrid("PROP_DIR", "Propiedad", 180, false);
    columnaGrid("PROP_CP", "Propiedad", 50, false);
    columnaGrid("PROP_POB", "Propiedad", 120, false);
    columnaGrid("PROP_PRV", "Propiedad", 100, false);
    columnaGrid("PROP_TELEF", "Propiedad", 90, true, std::make_shared<ui::TextEditor>(15));
    // The total is the database's over the rows listed: the grid need not read them all.
    gdProyectos->addFooterValue(QStringLiteral("ImportePresupuesto"), QStringLiteral("#,##0.00"));
    // Colours the state's text as the record's combo does. A selected or focused cell is skipped
    // so that its own text colour stays readable on the highlight.
    gdProyectos->customDrawCell = [this](QPainter &, ui::CellDraw &celda) {
        if (celda.column == QLatin1String("EstadoProyecto") && !celda.selected && !celda.focused)
            celda.textColor = ReglasProyecto::ColorEstado(gdProyectos->value(celda.row, QStringLiteral("EstadoProyecto")).toInt());
        return false;
    };
    connect(gdProyectos, &ui::DataGrid::headerClicked, this, &TFrm_Perfil::gdProyectosTitleClick);
    // A double click opens the row as releasing the search button would. setChecked() emits no
    // clicked signal, so the handler has to be called by hand after it.
    connect(gdProyectos, &ui::DataGrid::rowDoubleClicked, this, [this](int, const QString &) {
        sbBuscar->setChecked(false);
        sbBuscarClick(false);
    });
    pmRejilla = new QMenu(this);
    acExportarExcel = pmRejilla->addAction(QString());
    acExportarExcel->setObjectName(QStringLiteral("acExportarExcel"));
    connect(acExportarExcel, &QAction::triggered, this, [this] { exportar(3, QStringLiteral("xls")); });
    acExportarHtml = pmRejilla->addAction(QString());
    acExportarHtml->setObjectName(QStringLiteral("acExportarHtml"));
    connect(acExportarHtml, &QAction::triggered, this, [this] { exportar(2, QStringLiteral("html")); });
    // The list shows what other workstations made or changed meanwhile on F5 and when the
    // window is active again; the record itself is read again when its edit starts.
    m_refresco = new ui::ListRefresh(this, *m_lista, [this] { aplicarFiltroEstado(); });
    // Without this condition F5 or coming back to the window would refresh a dataset that is
    // closed while the record is shown.
    m_refresco->setCondition([this] { return enListado(); });
    acActualizar = m_refresco->action();
    pmRejilla->addSeparator();
    pmRejilla->addAction(acActualizar);
    gdProyectos->setPopupMenu(pmRejilla);
    columna->addWidget(gdProyectos, 1);

    auto *estado = new QStatusBar(this);
    estado->setObjectName(QStringLiteral("sbEstadoListado"));
    estado->setSizeGripEnabled(false);
    stContador = new QLabel(this);
    stContador->setObjectName(QStringLiteral("stContador"));
    stContador->setFixedWidth(256);
    estado->addWidget(stContador);
    for (int ancho : {256, 150}) {
        auto *panel = new QLabel(this);
        panel->setFixedWidth(ancho);
        estado->addWidget(panel);
    }
    columna->addWidget(estado);
}

// Relies on the "de" plus column naming used by the builders. Gives null when no box carries that
// name, so callers test the result. The combos are named differently and are not found this way.
QWidget *TFrm_Perfil::campo(const QString &nombre) const
{
    return findChild<QWidget *>(QStringLiteral("de") + nombre);
}

// Gives the recorded objects their text in the language now in use. The type of the object chooses
// the setter, and the plain widget comes last because labels, buttons and group boxes are widgets
// too; what reaches that branch is a page, whose text goes to its tab.
void TFrm_Perfil::retraducir()
{
    for (const Texto &t : m_textos) {
        if (!t.objeto)
            continue;
        const QString texto = tr(t.texto);
        if (auto *l = qobject_cast<QLabel *>(t.objeto))
            l->setText(texto);
        else if (auto *b = qobject_cast<QAbstractButton *>(t.objeto))
            b->setText(texto);
        else if (auto *g = qobject_cast<QGroupBox *>(t.objeto))
            g->setTitle(texto);
        else if (auto *w = qobject_cast<QWidget *>(t.objeto); w && pcPerfil->indexOf(w) >= 0)
            pcPerfil->setTabText(pcPerfil->indexOf(w), texto);
    }
    // In the list the title is composed from the criteria, so it is left to the filter step at the
    // end.
    if (!enListado())
        setWindowTitle(tr("Ficha de Proyecto"));
    sbSeleccionarProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    sbNuevo->setText(tr("Nuevo"));
    acNuevoProyecto->setText(tr("Nuevo Proyecto"));
    acDuplicarProyecto->setText(tr("Duplicar Proyecto (Fases)"));
    acCambioMoneda->setText(tr("Cambio de Moneda Proyecto"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    sbGuardar->setText(tr("Guardar"));
    sbRestaurar->setText(tr("Restaurar"));
    for (int i = 0; i < 3; ++i)
        cbTipusPresupto->setItemText(i, tr(kTipos[i].texto));
    cbTipusPresupto->setPlaceholderText(tr("[Seleccione]"));
    for (int e = 0; e < 4; ++e)
        cbEstadoProyecto->setItemText(e, tr(kEstados[e]));
    for (int i = 0; i < 5; ++i)
        cbEstado->setItemText(i, tr(kFiltros[i]));
    // The lists never get narrower than their longest entry in this language, whatever room the
    // page leaves them.
    for (QComboBox *lista : {cbTipusPresupto, cbEstadoProyecto, cbEstado}) {
        lista->setMinimumWidth(0);
        lista->setMinimumWidth(lista->sizeHint().width());
        // The open list shows its entries whole, with their pictures.
        QAbstractItemView *v = lista->view();
        v->setTextElideMode(Qt::ElideNone);
        // Widest entry, the frame on both sides and room for a scroll bar; otherwise the bar, when
        // it shows, would cover the end of the longest text.
        v->setMinimumWidth(v->sizeHintForColumn(0) + 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width());
    }
    if (QWidget *w = campo(QStringLiteral("PC_GG")))
        w->setToolTip(tr("Gastos Generales que se muestran al cliente"));
    if (QWidget *w = campo(QStringLiteral("PC_BFO")))
        w->setToolTip(tr("Bfo Externo que se muestra al cliente"));
    if (QWidget *w = campo(QStringLiteral("PC_ANT")))
        w->setToolTip(tr("Cantidad que se devuelve en cada certificación"));
    gdProyectos->setBandCaption(QStringLiteral("Principal"), tr("Datos Principales del Proyecto"));
    gdProyectos->setBandCaption(QStringLiteral("Propiedad"), tr("Datos de la Propiedad"));
    struct Titulo {
        const char *columna, *texto;
    };
    // The names must match the columns added in crearListado(). The table is kept here because the
    // captions are set again with each language.
    static const Titulo titulos[] = {{"CheckBoxBackup", QT_TR_NOOP("S")},     {"PRES_FECHA", QT_TR_NOOP("Fecha")},
                                     {"CODPROY", QT_TR_NOOP("Código")},      {"DESCRIP", QT_TR_NOOP("Proyecto")},
                                     {"M2_CONSTR", QT_TR_NOOP("M2")},        {"ImportePresupuesto", QT_TR_NOOP("Importe")},
                                     {"EstadoProyecto", QT_TR_NOOP("Estado")}, {"PROP_NIF", QT_TR_NOOP("NIF")},
                                     {"PROPIEDAD", QT_TR_NOOP("Propiedad")}, {"PROP_DIR", QT_TR_NOOP("Dirección")},
                                     {"PROP_CP", QT_TR_NOOP("C.P.")},         {"PROP_POB", QT_TR_NOOP("Población")},
                                     {"PROP_PRV", QT_TR_NOOP("Provincia")},  {"PROP_TELEF", QT_TR_NOOP("Teléfono")}};
    for (const Titulo &t : titulos)
        gdProyectos->setColumnCaption(QLatin1String(t.columna), tr(t.texto));
    acExportarExcel->setText(tr("Exportar a Excel"));
    acExportarHtml->setText(tr("Exportar a Html"));
    // The count and the window title are composed texts that m_textos does not hold, so they are
    // rebuilt by applying the filter again.
    if (enListado())
        aplicarFiltroEstado();
}

// ---------------------------------------------------------------- behaviour

db::TableDataset &TFrm_Perfil::proyecto() const
{
    // For code that cannot go on without the cursor. Handlers that may simply do nothing test
    // m_proyecto or hayFila() instead.
    if (!m_proyecto)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The project cursor is gone."));
    return *m_proyecto;
}

bool TFrm_Perfil::hayFila() const
{
    // A row being edited counts even if the dataset calls itself empty, as with a new project on
    // an empty table. False also covers a closed cursor, so field() can be read after this test.
    return m_proyecto && m_proyecto->isActive() && (m_proyecto->isEditing() || !m_proyecto->isEmpty());
}

bool TFrm_Perfil::enListado() const
{
    return sbBuscar && sbBuscar->isChecked();
}

void TFrm_Perfil::habilitar(QWidget *w, bool si)
{
    w->setEnabled(si);
}

// Copies the kind, the state and the date from the row to the three controls that `enlace` does
// not bind. m_cargando stops a nested call while it is filling them.
void TFrm_Perfil::mostrarFila()
{
    if (m_cargando || !m_proyecto)
        return;
    m_cargando = true;
    const bool fila = hayFila();
    const QVariant tipo = fila ? m_proyecto->field("TipusPresupto").value() : QVariant();
    // A null kind gives -1, which shows the invitation text. Otherwise the stored value is
    // searched in the item data: 3 is found at position 1.
    cbTipusPresupto->setCurrentIndex(tipo.isNull() ? -1 : cbTipusPresupto->findData(tipo.toInt()));
    const QVariant estado = fila ? m_proyecto->field("EstadoProyecto").value() : QVariant();
    // Values outside the four states are drawn as the nearest one, so 7 shows as the last; the row
    // itself is not changed.
    cbEstadoProyecto->setCurrentIndex(estado.isNull() ? -1 : std::clamp(estado.toInt(), 0, 3));
    // A date the user is in the middle of typing is left alone. Without this, a change in another
    // field that refreshes the row would wipe it.
    if (!dePRES_FECHA->hasFocus() || !dePRES_FECHA->isModified())
        dePRES_FECHA->setText(fila ? ui::formatDate(m_proyecto->field("PRES_FECHA").asDate()) : QString());
    m_cargando = false;
}

void TFrm_Perfil::mostrarSelector()
{
    ui::setTextFromStart(*edProyecto, hayFila() ? m_proyecto->field("CODPROY").asString() + QStringLiteral(" - ")
                                                      + m_proyecto->field("DESCRIP").asString()
                                                : QString());
}

// Skips a row in edit: its values are not saved yet. When it is accepted, bbAceptarClick() makes
// it current as part of the save.
void TFrm_Perfil::hacerActual()
{
    if (hayFila() && !m_proyecto->isEditing())
        m_dm->Configurar_Proyecto_Actual();
}

// Derives all the enabling from the cursor's state and remembers nothing, so it can be called
// after any change and has to be called after those that start or end an edit. With a row there
// are two opposite sets: the toolbar works while browsing, Aceptar and Cancelar while editing.
void TFrm_Perfil::Controlar_Pantalla()
{
    const bool editando = m_proyecto && m_proyecto->isEditing();
    const bool fila = hayFila();
    const bool b = !editando;
    if (!fila) {
        // Without a row nothing is being edited: restoring and the list stay usable, also after
        // a new project is cancelled on an empty table.
        for (QWidget *w : {static_cast<QWidget *>(sbNuevo), paHerramientas, static_cast<QWidget *>(sbRestaurar),
                           static_cast<QWidget *>(sbBuscar)})
            habilitar(w, true);
        for (QWidget *w : {static_cast<QWidget *>(sbGuardar), static_cast<QWidget *>(sbModificar),
                           static_cast<QWidget *>(sbEliminar), static_cast<QWidget *>(sbImprimir),
                           static_cast<QWidget *>(bbAceptar), static_cast<QWidget *>(bbCancelar)})
            habilitar(w, false);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(sbGuardar), static_cast<QWidget *>(sbRestaurar),
                           static_cast<QWidget *>(sbNuevo), static_cast<QWidget *>(sbModificar),
                           static_cast<QWidget *>(sbEliminar), static_cast<QWidget *>(sbImprimir),
                           static_cast<QWidget *>(sbBuscar), paHerramientas})
            habilitar(w, b);
        habilitar(bbAceptar, !b);
        habilitar(bbCancelar, !b);
    }
    // The pages open for typing only during an edit, which keeps the bound boxes from starting one
    // on their own.
    for (QWidget *pag : {tsDatosGenerales, tsManoObra, tsGastosVariables, tsCoefReguladores})
        pag->setEnabled(fila && editando);
    // The budget kind is chosen once, while the project is new; so is its code.
    const bool nuevo = m_proyecto && m_proyecto->state() == db::Dataset::State::Insert;
    // Effectively open only for a new project: while browsing, the value is true but the combo's
    // page is disabled, and a child of a disabled widget stays disabled. Editing an existing
    // project turns it off here.
    cbTipusPresupto->setEnabled(!fila || nuevo || !editando);
    if (auto *codigo = qobject_cast<QLineEdit *>(campo(QStringLiteral("CODPROY"))))
        codigo->setReadOnly(editando && !nuevo);
    bbSeleccionarCliente->setEnabled(editando);
    sbObservaciones->setEnabled(editando);
    sbProvincia->setEnabled(editando);
    // The agreement printed is the row's, saved or being edited.
    habilitar(bbImprimirConvenio, fila);
}

// Moves the record to the project named in tb_config, shows it on the first tab and makes the row
// shown the current one. An id of 0 means none is current, and the cursor then stays where it is.
void TFrm_Perfil::Mostrar_Proyecto_Actual()
{
    db::TableDataset &p = proyecto();
    if (!p.isActive())
        p.open();
    db::MemDataset &cfg = core::tb_config();
    const int id = cfg.isActive() && !cfg.isEmpty() ? cfg.field("idProyect").asInt() : 0;
    // Searches only when the row differs, so calling this again on the same project does not move
    // the cursor. If the search finds nothing, the row shown is the one hacerActual() makes
    // current below.
    if (id != 0 && (!hayFila() || p.field("idProyect").asInt() != id)) {
        try {
            p.locate(QStringLiteral("idProyect"), {id});
        } catch (const db::DbError &) {
            // the row shown stays
        }
    }
    mostrarSelector();
    pcPerfil->setCurrentWidget(tsDatosGenerales);
    hacerActual();
    mostrarFila();
    Controlar_Pantalla();
}

// Spontaneous events come from the window system, for instance on restoring a minimized window,
// and must not throw the user back to the first tab. The list test is needed because
// permitirMaximizar() shows the window again while the list is open.
void TFrm_Perfil::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !enListado())
        Mostrar_Proyecto_Actual();
}

// A copy of the row's values in field order. confirmarCierre() compares two such copies to tell
// whether the user changed anything. Empty when the cursor is closed.
QVariantList TFrm_Perfil::valoresFila() const
{
    QVariantList valores;
    if (!m_proyecto || !m_proyecto->isActive())
        return valores;
    for (int i = 0; i < m_proyecto->fieldCount(); ++i)
        valores << m_proyecto->field(i).value();
    return valores;
}

// Returns whether the window may close. Pending entries are first brought into the row, the number
// through `enlace` and the date by its own handler, because the comparison looks only at the row's
// values.
bool TFrm_Perfil::confirmarCierre()
{
    if (!m_proyecto || !m_proyecto->isEditing())
        return true;
    // A refused number stays in its box for correction: the record stays open.
    if (!enlace->confirmarEdicion())
        return false;
    dePRES_FECHAEditingFinished();
    // What the user entered since the record opened for editing (a new record's defaults are none).
    const bool pendiente = valoresFila() != m_valoresIniciales;
    return core::PermitirCierre(
        pendiente,
        [this] {
            // Accepting can fail, on a refused number, a missing field or a database error, and
            // then the row is still in edit. That state is the answer, as bbAceptarClick() returns
            // nothing.
            bbAceptarClick();
            return !m_proyecto->isEditing();
        },
        [this] { bbCancelarClick(); });
}

void TFrm_Perfil::closeEvent(QCloseEvent *event)
{
    if (!confirmarCierre()) {
        event->ignore();
        return;
    }
    if (m_proyecto) {
        // Reached when the edit was left open with nothing changed: the row must not stay in edit
        // on a cursor that outlives the window.
        if (m_proyecto->isEditing())
            m_proyecto->cancel();
        // The cursor is everyone's: the list's filter and order do not outlive the window.
        if (enListado()) {
            // Called without the lock test, so that closing cannot be refused here. That form does
            // not make the list's row current either, and the next call takes the record back to
            // the project that was.
            salirListado(false);
            Mostrar_Proyecto_Actual();
        }
        pcPerfil->setTabVisible(pcPerfil->indexOf(tsCoefReguladores), false);
        if (hayFila()) {
            const int id = m_proyecto->field("idProyect").asInt();
            db::MemDataset &cfg = core::tb_config();
            const int tipo = cfg.isActive() && !cfg.isEmpty() ? cfg.field("TipusPresupto").asInt() : 0;
            const QString &clave = core::ClaveRegistroPrograma;
            // Keeps the last project of each budget kind apart and the last one overall besides.
            // With no current configuration the kind is 0 and just the overall value is written.
            switch (tipo) {
            case 1: core::EscribirRegistroEntero(clave, QStringLiteral("LastKuvoId"), id); break;
            case 2: core::EscribirRegistroEntero(clave, QStringLiteral("LastRapidId"), id); break;
            case 3: core::EscribirRegistroEntero(clave, QStringLiteral("LastFIEBDCId"), id); break;
            default: break;
            }
            core::EscribirRegistroEntero(clave, QStringLiteral("LastProyectoId"), id);
        }
    }
    QWidget::closeEvent(event);
}

// Tests the list's row in list mode and the record's row otherwise; with no row there is nothing
// to hold and the answer is false. `quien` is passed on to receive the name of the holder for the
// message.
bool TFrm_Perfil::bloqueadoPorOtro(QString *quien)
{
    const int id = enListado() ? idListado() : hayFila() ? m_proyecto->field("idProyect").asInt() : 0;
    if (id == 0)
        return false;
    return core::HayRegistrosBloqueados(*m_qrBloqueo, QString::fromLatin1(kSqlBloqueo), QStringLiteral("1"), id, quien);
}

// The key of the list's current row, or 0 when the list is closed or empty; callers treat 0 as no
// project.
int TFrm_Perfil::idListado() const
{
    return m_lista->isActive() && !m_lista->isEmpty() ? m_lista->field("idProyect").asInt() : 0;
}

// Brings the record's cursor to the project selected in the list, by key because the two datasets
// are ordered and filtered separately. It tries the cheap ways first: already there, then a search
// in the rows read, then a refresh and a second search. False when there is no row or the record
// is being edited.
bool TFrm_Perfil::fichaEnElListado()
{
    const int id = idListado();
    db::TableDataset &p = proyecto();
    if (id == 0 || p.isEditing())
        return false;
    if (!p.isActive())
        p.open();
    if (hayFila() && p.field("idProyect").asInt() == id)
        return true;
    if (p.locate(QStringLiteral("idProyect"), {id}))
        return true;
    // Made or restored elsewhere since the record's rows were read.
    p.refresh();
    return p.locate(QStringLiteral("idProyect"), {id});
}

void TFrm_Perfil::sbSeleccionarProyectoClick()
{
    // `id` goes in as the project now shown and comes back as the one chosen; 0 or the same number
    // means there is nothing to change.
    int id = hayFila() ? m_proyecto->field("idProyect").asInt() : 0;
    QString texto;
    TFormSeleccionProyecto::Elegir_Proyecto(id, texto, 0);
    if (id == 0 || (hayFila() && m_proyecto->field("idProyect").asInt() == id))
        return;
    // The picker read the projects now; the record's rows may be older (made or deleted elsewhere).
    if (!proyecto().isEditing())
        proyecto().refresh();
    if (!core::LocalizarRegistro(proyecto(), QStringLiteral("idProyect"), id))
        return;
    hacerActual();
    mostrarSelector();
}

void TFrm_Perfil::acNuevoProyectoExecute()
{
    // The menu action leads here as well and is not disabled together with the button, so the
    // button's state is tested again.
    if (!sbNuevo->isEnabled() || enListado())
        return;
    db::TableDataset &p = proyecto();
    if (!p.isActive())
        p.open();
    if (!p.append())
        return;
    // What the new-record defaults leave open starts from today and the company's currency.
    if (p.field("PRES_FECHA").isNull())
        p.field("PRES_FECHA").setValue(QDate::currentDate());
    db::MemDataset &cfg = core::tb_config();
    if (p.field("MONEDA").asString().isEmpty() && cfg.isActive() && !cfg.isEmpty())
        p.field("MONEDA").setValue(cfg.field("MONEDA").asString());
    // The copy of the values is taken after the defaults, the date and the currency are in, so
    // closing an untouched new project asks nothing.
    mostrarFila();
    m_valoresIniciales = valoresFila();
    // Clears the prices left from an earlier edit; a new project has none to compare with.
    m_preciosHora = {};
    pcPerfil->setCurrentWidget(tsDatosGenerales);
    Controlar_Pantalla();
    if (QWidget *codigo = campo(QStringLiteral("CODPROY")))
        codigo->setFocus();
}

// Asks first whether someone holds the row, then tries to edit. Another user can take it between
// the two steps, so edit() reporting a locked record ends in the same message; any other database
// error is passed on.
void TFrm_Perfil::sbModificarClick()
{
    if (!hayFila() || m_proyecto->isEditing())
        return;
    bool editado = false;
    QString quien;
    if (!bloqueadoPorOtro(&quien)) {
        try {
            editado = m_proyecto->edit();
        } catch (const db::DbError &e) {
            if (e.kind() != db::ErrorKind::RecordLocked)
                throw;
            quien = e.detail();
        }
    }
    // Covers the three ways of not getting the row: the lock test, the locked-record error and
    // edit() returning false. In the last case `quien` may be empty.
    if (!editado) {
        core::MostrarMensajeInfo(core::TDBKUVO::Con_Titular(core::slKuvo("IDS_99"), quien));
        Controlar_Pantalla();
        return;
    }
    // Both copies are taken after edit(), from the row as it was read for this edit, and are what
    // later comparisons start from.
    Guardar_Precios_Hora();
    m_valoresIniciales = valoresFila();
    Controlar_Pantalla();
}

void TFrm_Perfil::Guardar_Precios_Hora()
{
    // The prices before the edit. Aplicar_Precios_Hora() passes them on together with those found
    // when saving.
    m_preciosHora = PreciosHoraDe(proyecto());
}

TraspasoPreciosHora::Resultado TFrm_Perfil::Aplicar_Precios_Hora()
{
    db::TableDataset &p = proyecto();
    return TraspasoPreciosHora::Aplicar(*m_dm, p.field("idProyect").asInt(), p.field("TipusPresupto").asInt(),
                                        m_preciosHora, PreciosHoraDe(p));
}

// Saves in a fixed order: the number being typed, then the date, then the rules and the write in
// Guardar(). Whether the project already existed is read beforehand, because once the row is
// posted its state no longer tells an insert from an edit.
void TFrm_Perfil::bbAceptarClick()
{
    db::TableDataset &p = proyecto();
    if (!p.isEditing() || !enlace->confirmarEdicion())
        return;
    dePRES_FECHAEditingFinished();
    // A new project carries nothing: it has no lines yet.
    const bool existente = p.state() == db::Dataset::State::Edit;
    ReglasProyecto::Resultado r;
    try {
        r = ReglasProyecto::Guardar(p, *m_dm, [this, existente] {
            if (existente)
                Aplicar_Precios_Hora();
            m_dm->Configurar_Proyecto_Actual();
        });
    } catch (const db::DbError &e) {
        // Not saved: the entries stay in edit for the user to correct or cancel.
        core::MostrarMensajeError(tr("No se ha podido guardar el proyecto.") + u'\n' + e.message());
        return;
    }
    // The rules turned the row down and named the field. Its tab is brought forward first, as a
    // box on a hidden page cannot take the focus. TipusPresupto is treated apart because its combo
    // is not named the way campo() expects.
    if (!r.guardado()) {
        pcPerfil->setCurrentWidget(tsDatosGenerales);
        if (QWidget *w = r.campo == QLatin1String("TipusPresupto") ? cbTipusPresupto : campo(r.campo))
            w->setFocus();
        return;
    }
    mostrarSelector();
    Controlar_Pantalla();
}

// Undoes the edit and returns to the current project, since cancelling a new row can leave the
// cursor on another one. On a table with no rows the selector is simply emptied. confirmarCierre()
// uses this too, for discarding.
void TFrm_Perfil::bbCancelarClick()
{
    db::TableDataset &p = proyecto();
    p.cancel();
    if (!hayFila()) {
        edProyecto->clear();
    } else {
        db::MemDataset &cfg = core::tb_config();
        const int id = cfg.isActive() && !cfg.isEmpty() ? cfg.field("idProyect").asInt() : 0;
        if (id != 0)
            p.locate(QStringLiteral("idProyect"), {id});
        mostrarSelector();
        hacerActual();
    }
    Controlar_Pantalla();
}

void TFrm_Perfil::bbSeleccionarClienteClick()
{
    db::TableDataset &p = proyecto();
    if (!p.isEditing())
        return;
    int nreg = 0;
    QString nombre;
    TFormSeleccionCliente::Elegir_Cliente(nreg, nombre);
    // A number of 0 means that no customer was chosen and the row keeps its data. What is copied
    // stays in the open edit and is written or dropped with it.
    if (nreg != 0)
        ReglasProyecto::CopiarCliente(p, m_dm->dbKuvoConst2(), nreg);
}

void TFrm_Perfil::sbObservacionesClick()
{
    // The row stays unsaved meanwhile: only "Aceptar" writes it, after its checks.
    TFrm_Observaciones::Editar_Observaciones(proyecto(), this);
}

void TFrm_Perfil::sbProvinciaClick()
{
    db::TableDataset &p = proyecto();
    if (!p.isEditing())
        return;
    // What is typed but not yet confirmed counts in the hour cost the agreement recomputes.
    if (!enlace->confirmarEdicion())
        return;
    // After a new agreement the cursor goes to the number of workers, the first figure to type on
    // this page.
    if (TFrm_Zonas::Elegir_Convenio(p, this))
        if (QWidget *obreros = campo(QStringLiteral("N_EMPLE")))
            obreros->setFocus();
}

void TFrm_Perfil::bbImprimirConvenioClick()
{
    if (!hayFila())
        return;
    // The report reads the row, so a number still being typed has to reach it first; if it is
    // refused, nothing is printed.
    if (m_proyecto->isEditing() && !enlace->confirmarEdicion())
        return;
    TConveniMObraRpt::Imprimir_Convenio(proyecto());
}

namespace {

// The folder the copy dialogs start in: the last one used in this session, else the documents.
QString &ultimaCarpetaCopias()
{
    // Returned by reference so that the save and restore handlers can assign to it. It is not
    // stored anywhere, so it starts empty with each run.
    static QString carpeta;
    return carpeta;
}

QString carpetaCopias()
{
    // The folder is checked on each use, as it may have been removed or its drive taken out since
    // the last copy. Then come the documents folder and finally the home folder.
    const QString &ultima = ultimaCarpetaCopias();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        carpeta = QDir::homePath();
    return carpeta;
}

// The name proposed for a copy: the project's code, without what no file name may hold.
QString nombreCopia(const QString &codigo)
{
    // Control characters and the nine reserved signs become underscores: "12/A:3" is proposed as
    // "12_A_3". A code that is empty or all blanks gives "Proyecto".
    QString nombre = codigo.trimmed();
    for (QChar &c : nombre)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return nombre.isEmpty() ? QStringLiteral("Proyecto") : nombre;
}

bool tieneSufijo(const QString &ruta, const char *sufijo)
{
    // Looks at what follows the last dot, in either case: "casa.v2.KVO" has the suffix kvo.
    return QFileInfo(ruta).suffix().compare(QLatin1String(sufijo), Qt::CaseInsensitive) == 0;
}

// The other file of a pair: the same name with the other extension, in the case of its own.
QString otroDelPar(const QString &ruta, const char *sufijo)
{
    // Changes just the last extension and follows its case: "CASA.V2.KVO" pairs with
    // "CASA.V2.DAT". An extension in mixed case, such as "Kvo", counts as lower case and gives
    // "dat".
    const QFileInfo f(ruta);
    const bool mayusculas = !f.suffix().isEmpty() && f.suffix() == f.suffix().toUpper();
    const QString extension = mayusculas ? QString::fromLatin1(sufijo).toUpper() : QString::fromLatin1(sufijo);
    return f.dir().filePath(f.completeBaseName() + u'.' + extension);
}

// For a restore the other file as it exists, whichever case its extension is written in.
QString otroDelParExistente(const QString &ruta, const char *sufijo)
{
    // Tries the matching case first, then lower, then upper, which matters where file names are
    // case-sensitive: "casa.kvo" still finds "casa.DAT". If none exists it returns the expected
    // name, so that the caller's error message can show it.
    const QString propio = otroDelPar(ruta, sufijo);
    if (QFileInfo(propio).isFile())
        return propio;
    const QFileInfo f(ruta);
    for (const QString &extension : {QString::fromLatin1(sufijo).toLower(), QString::fromLatin1(sufijo).toUpper()}) {
        const QString otro = f.dir().filePath(f.completeBaseName() + u'.' + extension);
        if (QFileInfo(otro).isFile())
            return otro;
    }
    return propio;
}

// The home of the copies is created at start-up; one of its own stands in without it.
class Copiador {
public:
    // Uses the shared object if there is one and otherwise builds its own, which is destroyed with
    // this helper at the end of the click.
    Copiador() : m_copiar(TFrm_Copiar::instance())
    {
        if (!m_copiar) {
            m_propio = std::make_unique<TFrm_Copiar>();
            m_copiar = m_propio.get();
        }
    }
    TFrm_Copiar *operator->() const { return m_copiar; }

private:
    std::unique_ptr<TFrm_Copiar> m_propio;
    // Points either to the shared object or to m_propio and owns neither; m_propio stays empty in
    // the first case.
    TFrm_Copiar *m_copiar;
};

// The copy steps the dialog once per part and closes it.
void abrirProgreso(const QString &texto)
{
    // Without a progress dialog the copy simply runs unseen.
    if (core::TfProgressDialog *p = core::fProgressDialog())
        p->Mostrar_Progreso(0, CopiaFormato::NumPartes, 1, texto, 4);
}

} // namespace

void TFrm_Perfil::sbGuardarClick()
{
    // In the list the copy is of the selected row, so the record is moved there first; the rest of
    // the function reads just the record.
    if (enListado() && !fichaEnElListado())
        return;
    if (!hayFila() || m_proyecto->isEditing())
        return;
    const QString zip = tr("Copia de proyecto (*.kv2 *.KV2)");
    const QString par = tr("Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)");
    ui::FileDialogOptions o;
    o.caption = tr("Guardar Copia del Proyecto");
    o.folder = QDir(carpetaCopias())
                   .filePath(nombreCopia(m_proyecto->field("CODPROY").asString()) + QStringLiteral(".kv2"));
    o.filter = zip + QStringLiteral(";;") + par;
    o.selectedFilter = zip;
    // Asked below for every file the copy replaces: a pair writes two.
    o.confirmOverwrite = false;
    const std::optional<ui::FileChoice> eleccion = ui::dialogs().saveFile(o);
    if (!eleccion || eleccion->path.isEmpty())
        return;
    QString datos = QFileInfo(eleccion->path).absoluteFilePath();
    // The extension typed decides; without one of a copy, the filter chosen.
    bool enPar = eleccion->filterIndex == 2;
    // "casa.kvo" is written as a pair even with the other filter chosen, and "casa" follows the
    // filter. An unknown extension is kept as part of the name: "casa.bak" becomes "casa.bak.kv2".
    // The filters count from 1, so 2 is the pair.
    if (tieneSufijo(datos, "kvo"))
        enPar = true;
    else if (tieneSufijo(datos, "kv2"))
        enPar = false;
    else
        datos += enPar ? QStringLiteral(".kvo") : QStringLiteral(".kv2");
    // Empty for a single-file copy, which is how the loop below knows to skip it.
    const QString indice = enPar ? otroDelPar(datos, "dat") : QString();
    QStringList existentes;
    for (const QString &f : {datos, indice})
        if (!f.isEmpty() && QFileInfo::exists(f))
            existentes << QDir::toNativeSeparators(f);
    if (!existentes.isEmpty()
        && !core::PreguntarSiNo(tr("Ya existe una copia con ese nombre:") + u'\n' + existentes.join(u'\n') + u'\n'
                                + tr("¿Desea reemplazarla?")))
        return;
    // Remembered once the user has settled on the file, so a cancelled dialog or a refused
    // replacement does not change the folder.
    ultimaCarpetaCopias() = QFileInfo(datos).absolutePath();

    Copiador copiar;
    abrirProgreso(tr("Guardando proyecto..."));
    try {
        if (enPar)
            copiar->Comprimir_Proyecto(datos, indice);
        else
            copiar->Comprimir_ProyectoKV2(datos);
    } catch (const CopiaError &e) {
        core::MostrarMensajeError(e.mensaje());
    }
}

void TFrm_Perfil::sbRestaurarClick()
{
    if (m_proyecto && m_proyecto->isEditing())
        return;
    const QString todas = tr("Copias de proyecto (*.kv2 *.KV2 *.kvo *.KVO)");
    const QString zip = tr("Copia de proyecto (*.kv2 *.KV2)");
    const QString par = tr("Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)");
    ui::FileDialogOptions o;
    o.caption = tr("Restaurar Copia del Proyecto");
    o.folder = carpetaCopias();
    o.filter = todas + QStringLiteral(";;") + zip + QStringLiteral(";;") + par;
    o.selectedFilter = todas;
    const std::optional<ui::FileChoice> eleccion = ui::dialogs().openFile(o);
    if (!eleccion || eleccion->path.isEmpty())
        return;
    const QString ruta = QFileInfo(eleccion->path).absoluteFilePath();
    ultimaCarpetaCopias() = QFileInfo(ruta).absolutePath();
    // Either file of a pair names the copy.
    const bool enPar = tieneSufijo(ruta, "kvo") || tieneSufijo(ruta, "dat");
    QString datos = ruta;
    QString indice;
    if (enPar) {
        // The chosen file may be the index or the data; the other one is looked up beside it, so
        // from here on `datos` and `indice` keep their meaning whichever was picked.
        if (tieneSufijo(ruta, "dat")) {
            indice = ruta;
            datos = otroDelParExistente(ruta, "kvo");
        } else {
            indice = otroDelParExistente(ruta, "dat");
        }
        // Both files must be there before the restore begins, and the message names the one that
        // is missing.
        for (const QString &f : {datos, indice}) {
            if (!QFileInfo(f).isFile()) {
                core::MostrarMensajeError(tr("Falta un archivo de la copia del proyecto:") + u'\n'
                                          + QDir::toNativeSeparators(f));
                return;
            }
        }
    }

    Copiador copiar;
    abrirProgreso(tr("Restaurando Proyecto..."));
    std::optional<int> nuevo;
    try {
        nuevo = enPar ? copiar->DesComprimir_Proyecto(datos, indice) : copiar->DesComprimir_ProyectoKV2(datos);
    } catch (const CopiaError &e) {
        core::MostrarMensajeError(e.mensaje());
        return;
    }
    // The copy may end without a new project and without an error; the screen then stays as it
    // was.
    if (nuevo)
        mostrarRestaurado(*nuevo);
}

void TFrm_Perfil::mostrarRestaurado(int idProyect)
{
    db::TableDataset &p = proyecto();
    if (!p.isActive())
        p.open();
    // Written as a function because it is asked again after the search has moved the cursor.
    const auto enElNuevo = [&] { return hayFila() && p.field("idProyect").asInt() == idProyect; };
    // A restored row the cursor does not show (one marked deleted in its copy) is not found.
    if (!enElNuevo())
        p.locate(QStringLiteral("idProyect"), {idProyect});
    if (enListado()) {
        // The count, the total and the caption take it in; it becomes current on leaving the list.
        if (!m_lista->isEditing()) {
            // Not done while a list row is being edited, since a refresh would disturb what is
            // being typed. The search leaves the restored project selected, so it is the one that
            // leaving the list opens.
            m_lista->refresh();
            m_lista->locate(QStringLiteral("idProyect"), {idProyect});
        }
        aplicarFiltroEstado();
        return;
    }
    // The restored project is not among the rows the cursor shows, so the record goes back to the
    // current one.
    if (!enElNuevo()) {
        Mostrar_Proyecto_Actual();
        return;
    }
    hacerActual();
    mostrarSelector();
    pcPerfil->setCurrentWidget(tsDatosGenerales);
    mostrarFila();
    Controlar_Pantalla();
}

// ---------------------------------------------------------------- whole-project operations

void TFrm_Perfil::sbEliminarClick()
{
    // The same button serves both modes: the selected rows in the list, the single project shown
    // in the record.
    if (enListado()) {
        eliminarSeleccionados();
        return;
    }
    if (!hayFila() || m_proyecto->isEditing())
        return;
    db::TableDataset &p = proyecto();
    const int id = p.field("idProyect").asInt();
    // A non-empty reason means the project may not be deleted; it is told before any confirmation
    // is asked.
    const QString motivo = EliminarProyecto::Motivo_No_Eliminar(*m_dm, id);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return;
    }
    if (!core::PreguntarSiNo(tr("ATENCIÓN: Ha seleccionado eliminar el proyecto actual") + u'\n'
                             + tr("¿Quiere eliminar el proyecto definitivamente?")))
        return;

    // The row that takes its place: the next one in the list's order, else the one before.
    const int col = p.fieldIndex("idProyect");
    const int fila = p.currentRow();
    // Rows are read as they are needed: the one after may not be there yet.
    while (fila + 1 >= p.rowCount() && p.fetchMore(64) > 0)
        continue;
    // With projects 10, 20 and 30 listed, deleting 20 picks 30, deleting 30 picks 20, and deleting
    // a lone project gives 0. The key is kept and not the row number, because the rows shift once
    // the deleted one is hidden.
    const int vecino = fila + 1 < p.rowCount() ? p.valueAt(fila + 1, col).toInt()
                       : fila > 0              ? p.valueAt(fila - 1, col).toInt()
                                               : 0;

    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (progreso)
        progreso->Mostrar_Espera(tr("Borrando Proyecto Actual de los Archivos..."), 4);
    QString fallo;
    const bool hecho = Eliminar_Proyecto(id, &fallo);
    if (progreso)
        progreso->close();
    if (!hecho) {
        core::MostrarMensajeError(fallo);
        return;
    }

    // The row stays, marked deleted: the cursor's filter hides it once re-read.
    p.isActive() ? p.refresh() : p.open();
    // The neighbour may itself have gone by the time the rows are read again; the first row then
    // takes its place.
    if (!(vecino != 0 && p.locate(QStringLiteral("idProyect"), {vecino})))
        p.first();
    // Has to come before Mostrar_Proyecto_Actual(), which goes to whatever project tb_config names
    // and would otherwise look for the deleted one.
    actualTrasEliminar();
    Mostrar_Proyecto_Actual();
    core::MostrarMensajeInfo(tr("El proyecto ha sido eliminado totalmente"));
}

// Makes the row the cursor ended on the current project. With no row left, the id in the
// configuration and in the registry goes to 0, the value the rest of the window reads as none.
void TFrm_Perfil::actualTrasEliminar()
{
    if (hayFila()) {
        m_dm->Configurar_Proyecto_Actual();
        return;
    }
    // No project left: none is current, so nothing points at the deleted one.
    db::MemDataset &cfg = core::tb_config();
    if (cfg.isActive() && !cfg.isEmpty()) {
        if (!cfg.isEditing())
            cfg.edit();
        cfg.field("idProyect").setValue(0);
        cfg.field("CODPROY").setValue(QString());
        cfg.field("DESCRIP").setValue(QString());
        cfg.post();
    }
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("IdProyect"), 0);
}

void TFrm_Perfil::eliminarSeleccionados()
{
    db::TableDataset &p = *m_lista;
    // A mark or a telephone being typed in the list is kept first.
    if (p.isEditing() && !gdProyectos->post())
        return;
    // Keys and names are copied out before anything is deleted, because the selected row numbers
    // stop being valid when the list is read again.
    QList<EliminarProyecto::Elegido> elegidos;
    QStringList nombres;
    const int id = p.fieldIndex("idProyect");
    const int codigo = p.fieldIndex("CODPROY");
    const int descripcion = p.fieldIndex("DESCRIP");
    for (int fila : gdProyectos->selectedRows()) {
        elegidos.append({p.valueAt(fila, id).toInt(),
                         p.valueAt(fila, codigo).toString() + QStringLiteral(" - ") + p.valueAt(fila, descripcion).toString()});
        nombres << elegidos.back().nombre;
    }
    if (elegidos.isEmpty()) {
        core::MostrarMensajeInfo(tr("No hay ningún proyecto seleccionado."));
        return;
    }
    if (!core::PreguntarSiNo(tr("Los proyectos seleccionados se eliminarán de la Base de Datos del programa, "
                                "pudiendo restaurarlos cuando lo necesite. ")
                             + u'\n' + EliminarProyecto::Lineas(nombres).join(u'\n') + u'\n'
                             + tr("¿Confirma que desea eliminarlos? ")))
        return;

    db::MemDataset &cfg = core::tb_config();
    // Read before the deletion, to know afterwards whether the current project was among those
    // deleted.
    const int actual = cfg.isActive() && !cfg.isEmpty() ? cfg.field("idProyect").asInt() : 0;
    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (progreso)
        progreso->Mostrar_Progreso(0, int(elegidos.size()), 1, tr("Borrando Proyectos Seleccionados de los Archivos..."), 4);
    EliminarProyecto::Resultado r;
    try {
        r = EliminarProyecto::Eliminar_Varios(*m_dm, elegidos, [progreso] {
            if (progreso)
                progreso->Avanzar();
        });
    } catch (...) {
        // An unexpected error must not leave the progress dialog open over the window; it is
        // closed and the error goes on to the caller.
        if (progreso)
            progreso->close();
        throw;
    }
    if (progreso)
        progreso->close();

    // The rows stay, marked deleted: the list and the record hide them once re-read.
    p.isActive() ? p.refresh() : p.open();
    // The selection refers to positions in the rows as they were; kept, it would mark other
    // projects.
    gdProyectos->clearSelection();
    if (!proyecto().isEditing())
        proyecto().isActive() ? proyecto().refresh() : proyecto().open();
    // The record only has to move if its current project was deleted. It goes to the row the list
    // now stands on, and that becomes current; if other projects were deleted, the current one is
    // left alone.
    if (std::any_of(r.eliminados.begin(), r.eliminados.end(),
                    [actual](const EliminarProyecto::Elegido &e) { return e.idProyect == actual; })) {
        fichaEnElListado();
        actualTrasEliminar();
    }
    aplicarFiltroEstado();
    // Any project turned down makes the summary a warning instead of plain information.
    if (r.rechazados.isEmpty())
        core::MostrarMensajeInfo(r.resumen());
    else
        core::MostrarMensajeAviso(r.resumen());
}

// `dialogo` runs the whole operation and returns whether it was carried out; only then come the
// message and the reload, which follows whichever project is current by that time.
void TFrm_Perfil::operacionSobreProyecto(bool (*dialogo)(), const QString &hecho)
{
    if (m_proyecto && m_proyecto->isEditing())
        return;
    // Counts the projects not marked deleted, taking a null mark as not deleted. A table holding
    // nothing but deleted rows gives 0 and the dialog is not opened.
    const int vivos = m_dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PROYECT WHERE ELIMINADO IS NULL"
                                                        " OR ELIMINADO = :no")
                                           .bind(QStringLiteral("no"), false));
    if (vivos == 0) {
        core::MostrarMensajeInfo(tr("No hay ningún proyecto seleccionado."));
        return;
    }
    if (!dialogo())
        return;
    core::MostrarMensajeInfo(hecho);
    Mostrar_Proyecto_Actual();
}

void TFrm_Perfil::sbImprimirClick()
{
    if (!m_proyecto || m_proyecto->isEditing())
        return;
    if (enListado()) {
        // The list is printed from its own dataset with the criteria in force, so the paper
        // matches the screen.
        TFormListFichaProyectoBuscar::Imprimir_Listado(*m_lista, m_criterios);
        return;
    }
    if (!hayFila())
        return;
    // Uses the print window that already exists, or a temporary one that ends with this call.
    if (TFrm_Imprimir *aviso = Frm_Imprimir()) {
        aviso->Imprimir_REPORT(QStringLiteral("PERFIL"));
    } else {
        TFrm_Imprimir propio;
        propio.Imprimir_REPORT(QStringLiteral("PERFIL"));
    }
}

void TFrm_Perfil::sbBuscarListadoClick()
{
    if (!enListado())
        return;
    // The dialog works on a copy, so cancelling it leaves the criteria in force untouched.
    CriteriosListado c = m_criterios;
    if (!TFormFichaProyectoBuscar::Buscar_Proyectos(c))
        return;
    m_criterios = c;
    aplicarFiltroEstado();
}

void TFrm_Perfil::sbAyudaTipoClick()
{
    const QStringList lineas = {tr("KUVO, le ofrece tres sistemas de presupuestar:"),
                                tr("1º.- Presupuesto KUVO: "),
                                tr("     Rendimientos y precios incluidos en el programa. "),
                                tr("2º.- Presupuesto FIEBDC:"),
                                tr("     Base de precios de la construcción (formato .bc3)."),
                                tr("3º.- Presupuesto RÁPIDO: "),
                                tr("     Precios globalizados a elección del usuario. ")};
    core::MostrarMensajeInfo(lineas.join(u'\n'));
}

void TFrm_Perfil::cbTipusPresuptoActivated(int indice)
{
    // The kind is written just for a new project, with the stored value from the item data and not
    // the position. In any other case mostrarFila() puts the combo back to what the row holds.
    if (m_proyecto && m_proyecto->state() == db::Dataset::State::Insert && indice >= 0)
        m_proyecto->field("TipusPresupto").setValue(cbTipusPresupto->itemData(indice));
    mostrarFila();
}

void TFrm_Perfil::cbEstadoProyectoActivated(int indice)
{
    // The position is the stored state. Outside an edit nothing is written and the combo returns
    // to the row's value.
    if (m_proyecto && m_proyecto->isEditing() && indice >= 0)
        m_proyecto->field("EstadoProyecto").setValue(indice);
    mostrarFila();
}

void TFrm_Perfil::dePRES_FECHAEditingFinished()
{
    if (!m_proyecto || !m_proyecto->isEditing() || !dePRES_FECHA->isModified())
        return;
    // Cleared first, so that a second call finds nothing to do and mostrarFila() is free to
    // rewrite the box even while it has the focus.
    dePRES_FECHA->setModified(false);
    const QString t = dePRES_FECHA->text();
    // With nothing typed the mask still leaves its slashes, so the test is for digits: none means
    // the date is emptied.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
        m_proyecto->field("PRES_FECHA").clear();
    } else {
        // Day first: "03/04/2025" is 3 April. An impossible date such as 31/02/2025 is not stored,
        // and mostrarFila() shows the row's date again.
        const QDate fecha = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (fecha.isValid())
            m_proyecto->field("PRES_FECHA").setValue(fecha);
    }
    mostrarFila();
}

// ---------------------------------------------------------------- list mode

void TFrm_Perfil::sbBuscarClick(bool abajo)
{
    // The button has already changed by the time this runs. If leaving is refused it is pressed
    // again, which keeps it in step with the list still on screen.
    if (abajo)
        entrarListado();
    else if (!salirListado(true))
        sbBuscar->setChecked(true);
}

void TFrm_Perfil::entrarListado()
{
    // Noted before anything changes, so the list can open on the project the record was showing.
    const int actual = hayFila() && !m_proyecto->isEditing() ? m_proyecto->field("idProyect").asInt() : 0;
    m_tituloFicha = windowTitle();
    setWindowTitle(tr("Fichas"));
    paBotones->hide();
    paSelector->hide();
    pcPerfil->hide();
    paListado->show();
    // Setting the index from code does not fire `activated`, so the filter is applied explicitly
    // further down.
    cbEstado->setCurrentIndex(0);
    m_criterios = CriteriosListado();
    // The list as the database holds it now: projects made, changed or deleted elsewhere; it
    // starts on the project of the record.
    m_lista->close();
    // Order and filter are set while the dataset is closed, so the rows come in right from the
    // first read. The grid is connected after the search and starts on the project already found.
    m_lista->setIndexName(QLatin1String(kOrdenFicha));
    aplicarFiltroEstado();
    m_lista->open();
    if (actual != 0)
        m_lista->locate(QStringLiteral("idProyect"), {actual});
    gdProyectos->setDataset(m_lista);
    // "Eliminar" stays: in the list it deletes the rows selected.
    for (QWidget *w : {sbNuevo, sbModificar})
        w->setEnabled(false);
    permitirMaximizar(true);
    // Only the machine that holds the data marks projects for its copies.
    const bool servidor = m_dm->EsElEquipoServidor();
    gdProyectos->setColumnFocusable(QStringLiteral("CheckBoxBackup"), servidor);
    gdProyectos->setColumnEditable(QStringLiteral("CheckBoxBackup"), servidor);
}

bool TFrm_Perfil::salirListado(bool probarBloqueo)
{
    // A mark or telephone still being typed in the list is dropped on leaving.
    if (m_lista->isEditing())
        m_lista->cancel();
    QString quien;
    if (probarBloqueo && bloqueadoPorOtro(&quien)) {
        core::MostrarMensajeInfo(
            core::TDBKUVO::Con_Titular(tr("Este proyecto está siendo utilizado por otro usuario."), quien));
        return false;
    }
    // The record takes in the marks and telephones written in the list, and goes to the row
    // chosen there; with nothing listed, to the project that was current.
    if (m_listaEscrita && proyecto().isActive() && !proyecto().isEditing())
        proyecto().refresh();
    m_listaEscrita = false;
    // Must run before m_lista is closed below, because the selected key is read from it. The
    // result tells whether the list provided a project.
    const bool elegido = fichaEnElListado();
    sbBuscar->setChecked(false);
    setWindowTitle(m_tituloFicha.isEmpty() ? tr("Ficha de Proyecto") : m_tituloFicha);
    gdProyectos->setDataset(nullptr);
    m_lista->close();
    paBotones->show();
    paSelector->show();
    pcPerfil->show();
    paListado->hide();
    m_criterios = CriteriosListado();
    db::TableDataset &p = proyecto();
    if (!p.isActive())
        p.open();
    db::MemDataset &cfg = core::tb_config();
    // 0 when the list already placed the record or no configuration is available. Otherwise it is
    // the project that was current before, and the cursor goes back to it.
    const int id = elegido || !cfg.isActive() || cfg.isEmpty() ? 0 : cfg.field("idProyect").asInt();
    if (id != 0 && (!hayFila() || p.field("idProyect").asInt() != id))
        p.locate(QStringLiteral("idProyect"), {id});
    // Skipped when the window is closing, so that merely looking at a row in the list does not
    // change the current project. On a normal exit it must come before permitirMaximizar(), whose
    // show() reloads whatever project is current.
    if (probarBloqueo)
        hacerActual();
    mostrarSelector();
    // Brought back to normal size first, since the record's window has no button to undo the
    // maximizing.
    if (isMaximized())
        showNormal();
    // Closing from the list hides the window anyway.
    permitirMaximizar(false, probarBloqueo);
    Controlar_Pantalla();
    return true;
}

void TFrm_Perfil::permitirMaximizar(bool si, bool mostrar)
{
    // Nothing to change means returning before the flag is touched, which spares the window being
    // hidden and shown again.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == si)
        return;
    // Changing a flag hides the window.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, si);
    if (visible && mostrar)
        show();
}

// Applies the same criteria in two places: as a filter on the rows of the list, and as SQL for the
// count and the total, which therefore cover rows the grid has not read yet. Also rewrites the
// title. Call it after any change to m_criterios or to cbEstado.
void TFrm_Perfil::aplicarFiltroEstado()
{
    db::TableDataset &p = *m_lista;
    const int posicion = cbEstado->currentIndex();
    // The state always comes from the combo, replacing whatever m_criterios held: position 0 or
    // none gives no state, position 3 gives state 2.
    m_criterios.estado = posicion <= 0 ? std::nullopt : std::optional<int>(posicion - 1);
    // The filter keeps its own copy, as it is used long after this call. Later changes to
    // m_criterios have no effect on the rows until this runs again.
    const CriteriosListado criterios = m_criterios;
    p.setFilter([criterios](const db::Dataset &d) { return criterios.admite(d); });
    const int cuenta = m_dm->Entero_SQL(m_criterios.consulta(QStringLiteral("COUNT(*)")));
    stContador->setText(QString::number(cuenta) + u' ' + tr("Proyectos"));
    const QVariant total = m_dm->Valor_SQL(m_criterios.consulta(QStringLiteral("SUM(ImportePresupuesto)")));
    // A sum over no rows is null and leaves the footer blank rather than showing 0. Index 0 is the
    // one footer value added in crearListado().
    gdProyectos->setFooterValue(0, total.isNull() || !total.isValid() ? std::nullopt
                                                                      : std::optional<double>(total.toDouble()));
    setWindowTitle(Titulo_Listado());
}

void TFrm_Perfil::gdProyectosTitleClick(const QString &columna)
{
    for (const Orden &o : kOrdenes) {
        if (columna != QLatin1String(o.columna))
            continue;
        db::TableDataset &p = *m_lista;
        // The bookmark keeps the user on the same project while the rows change places; if it can
        // no longer be reached, the list goes to its first row.
        const db::Bookmark fila = p.bookmark();
        if (p.setIndexName(QLatin1String(o.indice)) && fila.isValid() && !p.gotoBookmark(fila))
            p.first();
        return;
    }
}

void TFrm_Perfil::exportar(int tipo, const QString &extension)
{
    const QString carpeta = sys::ProgramFolder::filePath(u"Exportar");
    // Creates the folder when it is not there yet. The file name is fixed and only the extension
    // varies, so a later export of the same kind goes to the same path.
    QDir().mkpath(carpeta);
    core::ExportarRejilla(QDir(carpeta).filePath(QStringLiteral("DatosPresupuestoKuvo.") + extension), gdProyectos,
                          false, true, true, tipo);
}

} // namespace kuvo::projects
