/*
 * Modal dialog that creates, edits or shows one attendance card. Nueva_Ficha, Editar_Ficha and
 * Ver_Ficha first set the mode and load the data, then run the dialog. The names on screen have
 * their keys in members (worker, chart, task or annex), and the figures live in m_valores, so the
 * boxes are a view of that state. On accept, typed figures are read into m_valores, Ficha_Actual
 * gathers the card and Guardar_Ficha stores it or gives a reason for refusing. Editing holds a row
 * lock from before the card is read until the dialog ends.
 */
#include "followup/presencia/tformpresenciaficha.h"

#include "core/lib/funciones.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/sqlstatement.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/flashbanner.h"
#include "platform/ui/lineedits.h"
#include "platform/ui/typednumber.h"
#include "projects/busqueda/tformseleccionrefproyecto.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionobrero.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::followup {
namespace {

// Names the table in the row lock; taking and releasing must both use it, or the release would
// miss the lock.
const QString kTabla = QStringLiteral("BD_PRESENCIA");
// Divides the fields inside the single text that the project and reference selectors hand back.
const QLatin1String kSep("-@+");
// Two times, entry and exit. The first digit of each is optional and the rest are required; an
// underscore marks a position not filled.
constexpr const char *kMascaraHoras = "09:99/09:99;_";
// Display format only. What gets saved is the number in m_valores, not this two-decimal text.
constexpr const char *kMascaraCifra = "#,##0.00";

// The absence kinds, Castellano first: each language sorts its own words.
constexpr const char *kFaltas[] = {
    QT_TRANSLATE_NOOP("kuvo::followup::TFormPresenciaFicha", "Accidente"),
    QT_TRANSLATE_NOOP("kuvo::followup::TFormPresenciaFicha", "Enfermedad"),
    QT_TRANSLATE_NOOP("kuvo::followup::TFormPresenciaFicha", "Festividad"),
    QT_TRANSLATE_NOOP("kuvo::followup::TFormPresenciaFicha", "Justificada"),
    QT_TRANSLATE_NOOP("kuvo::followup::TFormPresenciaFicha", "Sin justificar"),
};

// Builds the lock key from the card number. Locking and unlocking both go through here so that the
// two keys match.
QString claveFila(int numFicha)
{
    return db::LockService::rowKey({numFicha});
}

} // namespace

// Builds the widgets without texts: labels and groups carry their source text in the "texto"
// property, and retraducir, called once everything exists, fills them in. No card is loaded here,
// and the mode is still empty.
TFormPresenciaFicha::TFormPresenciaFicha(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPresenciaFicha"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 8, 8, 8);
    lbAyuda = new QLabel(this);
    QFont cursiva = lbAyuda->font();
    cursiva.setItalic(true);
    lbAyuda->setFont(cursiva);
    columna->addWidget(lbAyuda);

    // The untranslated text stays on the label as bytes, because tr() needs the source text again
    // at each change of language.
    const auto etiqueta = [&](QWidget *padre, const char *texto) {
        auto *l = new QLabel(padre);
        l->setProperty("texto", QByteArray(texto));
        m_etiquetas << l;
        return l;
    };
    // Creates the box and stores it in the member passed by reference. Read-only boxes take no
    // focus, so the Tab key skips them; their contents come from the selectors or from the loaded
    // card.
    const auto caja = [&](QWidget *padre, QLineEdit *&e, const char *nombre, bool soloLectura) {
        e = new QLineEdit(padre);
        e->setObjectName(QLatin1String(nombre));
        if (soloLectura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    const auto selector = [&](QWidget *padre, QToolButton *&b, const char *nombre, void (TFormPresenciaFicha::*accion)()) {
        b = new QToolButton(padre);
        b->setObjectName(QLatin1String(nombre));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        connect(b, &QToolButton::clicked, this, accion);
        return b;
    };

    auto *datos = new QGridLayout;
    datos->setHorizontalSpacing(6);
    columna->addLayout(datos);
    datos->addWidget(etiqueta(this, QT_TR_NOOP("Obrero")), 0, 0);
    datos->addWidget(caja(this, deObrero, "deObrero", true), 0, 1, 1, 2);
    datos->addWidget(caja(this, deCategoria, "deCategoria", true), 0, 3);
    datos->addWidget(selector(this, sbSelObrero, "sbSelObrero", &TFormPresenciaFicha::sbSelObreroClick), 0, 4);
    datos->addWidget(etiqueta(this, QT_TR_NOOP("Fecha")), 1, 0);
    dtFecha = new QDateEdit(this);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setCalendarPopup(true);
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    datos->addWidget(dtFecha, 1, 1);
    datos->addWidget(etiqueta(this, QT_TR_NOOP("Proyecto")), 2, 0);
    datos->addWidget(caja(this, deProyecto, "deProyecto", true), 2, 1, 1, 3);
    datos->addWidget(selector(this, sbSelProyecto, "sbSelProyecto", &TFormPresenciaFicha::sbSelProyectoClick), 2, 4);
    datos->addWidget(etiqueta(this, QT_TR_NOOP("Referencia")), 3, 0);
    datos->addWidget(caja(this, deRefTrabajo, "deRefTrabajo", true), 3, 1);
    datos->addWidget(caja(this, deDescTrabajo, "deDescTrabajo", true), 3, 2, 1, 2);
    datos->addWidget(selector(this, sbSelRefTrabajo, "sbSelRefTrabajo", &TFormPresenciaFicha::sbSelRefTrabajoClick), 3,
                     4);
    datos->setColumnStretch(2, 1);
    datos->setColumnStretch(3, 1);

    // Adds the group to the main column at once, so the order of the calls is the order on screen.
    // The layout is returned too, for the caller to fill.
    const auto grupo = [&](const char *titulo) {
        auto *g = new QGroupBox(this);
        g->setProperty("texto", QByteArray(titulo));
        columna->addWidget(g);
        auto *l = new QGridLayout(g);
        l->setHorizontalSpacing(6);
        return std::pair{g, l};
    };
    const auto hora = [&](QWidget *padre, QLineEdit *&e, const char *nombre) {
        caja(padre, e, nombre, false);
        e->setInputMask(QLatin1String(kMascaraHoras));
        e->setMaximumWidth(ui::lineEditWidth(*e, 12));
        return e;
    };
    // Creates a figure box and registers it in m_valores with 0. That entry matters: leerNumeros
    // walks the map, so a box left out of it would not be read on accept.
    const auto cifra = [&](QWidget *padre, QLineEdit *&e, const char *nombre) {
        caja(padre, e, nombre, false);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(ui::lineEditWidth(*e, 12));
        ui::keypadTypesDecimalSeparator(*e);
        m_valores.insert(e, 0);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Passing through a box without typing must leave its number alone: reading back the
            // two decimals shown would lose any further ones held in m_valores.
            if (!e->isModified())
                return;
            std::optional<Money> v;
            // If the text can't be read, the last good number stays in m_valores and leerNumeros
            // tries the box again on accept.
            if (!ui::readNumberBox(*e, v))
                return;
            ponerNumero(e, v ? v->toDouble() : 0);
        });
        return e;
    };
    const auto lista = [&](QWidget *padre, QComboBox *&c, const char *nombre, const QStringList &items) {
        c = new QComboBox(padre);
        c->setObjectName(QLatin1String(nombre));
        c->addItems(items);
        // Lets eventFilter see the focus leave the list, which is when the hour flags bring in
        // their prices.
        c->installEventFilter(this);
        return c;
    };

    auto [gPresencia, lPresencia] = grupo(QT_TR_NOOP("Horas Presencia"));
    lPresencia->addWidget(etiqueta(gPresencia, QT_TR_NOOP("Ent./Sal. AM")), 0, 0);
    lPresencia->addWidget(etiqueta(gPresencia, QT_TR_NOOP("Ent./Sal. PM")), 0, 1);
    lPresencia->addWidget(etiqueta(gPresencia, QT_TR_NOOP("Diu. / Noc.")), 0, 2);
    lPresencia->addWidget(etiqueta(gPresencia, QT_TR_NOOP("Nº Horas")), 0, 3);
    lPresencia->addWidget(etiqueta(gPresencia, QT_TR_NOOP("Precio Hora")), 0, 4);
    lPresencia->addWidget(hora(gPresencia, deAM, "deAM"), 1, 0);
    lPresencia->addWidget(hora(gPresencia, dePM, "dePM"), 1, 1);
    lPresencia->addWidget(lista(gPresencia, coTipoHoraNocturna, "coTipoHoraNocturna", {QStringLiteral("D"), QStringLiteral("N")}),
                          1, 2);
    lPresencia->addWidget(cifra(gPresencia, deHoras, "deHoras"), 1, 3);
    lPresencia->addWidget(cifra(gPresencia, dePrecioHoraDN, "dePrecioHoraDN"), 1, 4);
    // The flags are one letter: their lists stay narrow, the space goes between.
    coTipoHoraNocturna->setMaximumWidth(ui::lineEditWidth(*deHoras, 6));
    lPresencia->setColumnStretch(5, 1);

    auto [gExtras, lExtras] = grupo(QT_TR_NOOP("Horas Extras"));
    lExtras->addWidget(etiqueta(gExtras, QT_TR_NOOP("Ent./Sal. HE")), 0, 0);
    lExtras->addWidget(etiqueta(gExtras, QT_TR_NOOP("Lab. / Fest.")), 0, 2);
    lExtras->addWidget(etiqueta(gExtras, QT_TR_NOOP("Nº H. Extras")), 0, 3);
    lExtras->addWidget(etiqueta(gExtras, QT_TR_NOOP("P. H. Extra")), 0, 4);
    lExtras->addWidget(hora(gExtras, deHorarioHE, "deHorarioHE"), 1, 0);
    lExtras->addWidget(lista(gExtras, coTipoHora, "coTipoHora", {QStringLiteral("F"), QStringLiteral("L")}), 1, 2);
    lExtras->addWidget(cifra(gExtras, deHorasExtras, "deHorasExtras"), 1, 3);
    lExtras->addWidget(cifra(gExtras, dePrecioHora, "dePrecioHora"), 1, 4);
    coTipoHora->setMaximumWidth(ui::lineEditWidth(*deHoras, 6));
    lExtras->setColumnStretch(5, 1);

    auto *fila = new QHBoxLayout;
    columna->addLayout(fila);
    auto [gViajes, lViajes] = grupo(QT_TR_NOOP("Desplazamientos y viajes"));
    lViajes->addWidget(etiqueta(gViajes, QT_TR_NOOP("Nº H. Viajes")), 0, 0);
    lViajes->addWidget(cifra(gViajes, deHorasViajes, "deHorasViajes"), 1, 0);
    auto [gFaltas, lFaltas] = grupo(QT_TR_NOOP("Absentismo"));
    lFaltas->addWidget(etiqueta(gFaltas, QT_TR_NOOP("Tipo de Falta")), 0, 0);
    lFaltas->addWidget(etiqueta(gFaltas, QT_TR_NOOP("Nº H. Falta")), 0, 1);
    lFaltas->addWidget(lista(gFaltas, coTipoFalta, "coTipoFalta", Tipos_Falta()), 1, 0);
    coTipoFalta->setMinimumContentsLength(16);
    lFaltas->addWidget(cifra(gFaltas, deHorasFalta, "deHorasFalta"), 1, 1);
    // Both groups were put in the main column by grupo; adding them to this row takes them out of
    // there and sets them side by side. The row itself was added before the notes group, so it
    // stays above it.
    fila->addWidget(gViajes);
    fila->addWidget(gFaltas, 1);

    auto [gNotas, lNotas] = grupo(QT_TR_NOOP("Observaciones"));
    DBMemo1 = new QPlainTextEdit(gNotas);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setFixedHeight(70);
    lNotas->addWidget(DBMemo1, 0, 0);

    paFichaCreada = new ui::FlashBanner(this);
    paFichaCreada->setObjectName(QStringLiteral("paFichaCreada"));
    columna->addWidget(paFichaCreada);

    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // In a QDialog, Enter typed in a box would otherwise press an auto-default button and could
    // save a half-filled card.
    Btn_Aceptar->setAutoDefault(false);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TFormPresenciaFicha::Controlar_Aceptar);
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Btn_Cancelar->setAutoDefault(false);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TFormPresenciaFicha::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton *b : {Btn_Aceptar, Btn_Cancelar}) {
        b->setMinimumWidth(96);
        botones->addWidget(b);
    }
    columna->addLayout(botones);
    setFixedWidth(680);

    // Has to come after all the widgets are created, since it writes to them through their member
    // pointers.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Covers a dialog destroyed with the lock still held, for example when an exception cuts
// Editar_Ficha short. After a normal release it does nothing.
TFormPresenciaFicha::~TFormPresenciaFicha()
{
    soltarBloqueo();
}

db::Connection &TFormPresenciaFicha::conexion() const
{
    return projects::Conexion_Maestros();
}

QStringList TFormPresenciaFicha::Tipos_Falta()
{
    QStringList r;
    // The words are looked up in this class's translation context, the same one they are marked
    // with in kFaltas.
    for (const char *f : kFaltas)
        r << tr(f);
    r.sort(Qt::CaseInsensitive);
    // Goes in after the sort so that the blank entry, meaning no absence, stands first.
    r.prepend(QString());
    return r;
}

void TFormPresenciaFicha::retraducir()
{
    lbAyuda->setText(tr("Escriba aquí la información sobre la ficha de presencia del obrero"));
    for (QLabel *l : std::as_const(m_etiquetas))
        l->setText(tr(l->property("texto").toByteArray().constData()));
    for (QGroupBox *g : findChildren<QGroupBox *>())
        g->setTitle(tr(g->property("texto").toByteArray().constData()));
    sbSelObrero->setToolTip(tr("Seleccionar obrero"));
    sbSelProyecto->setToolTip(tr("Seleccionar proyecto"));
    sbSelRefTrabajo->setToolTip(tr("Seleccionar referencia"));
    paFichaCreada->setText(tr("Ficha de presencia creada"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
    // The list keeps the entry chosen, in the new language.
    const int actual = coTipoFalta->currentIndex();
    const QStringList tipos = Tipos_Falta();
    if (coTipoFalta->count() == tipos.size()) {
        for (int i = 0; i < tipos.size(); ++i)
            coTipoFalta->setItemText(i, tipos[i]);
        coTipoFalta->setCurrentIndex(actual);
    }
    if (m_modo == QLatin1String("NUEVO"))
        setWindowTitle(tr("Creando Fichas de Presencia..."));
    else if (m_modo == QLatin1String("EDITAR"))
        setWindowTitle(tr("Editando Ficha de Presencia..."));
    else if (m_modo == QLatin1String("VER"))
        setWindowTitle(tr("Consultando Ficha de Presencia..."));
}

// The mode picks the window title and also decides whether Controlar_Aceptar saves and whether
// leaving a flag list changes a price, so it is set before anything is loaded.
void TFormPresenciaFicha::prepararModo(const QString &modo)
{
    m_modo = modo;
    retraducir();
}

// Loads the worker's rates into m_obrero and shows name and category. If the worker doesn't exist
// it returns false before touching anything, so the previous worker stays in place. The indexes of
// r follow the order of the SELECT.
bool TFormPresenciaFicha::leerObrero(int nreg)
{
    db::SqlStatement s(QStringLiteral("SELECT NOM, CATEGORIA, PHORA_NORMAL, PHORA_NOCTURNA, PHORA_EXT_LAB, "
                                      "PHORA_EXT_FES FROM BD_OBREROS WHERE NREG = :1"));
    const QVariantList r = conexion().firstRow(s.bind(QStringLiteral("1"), nreg));
    if (r.isEmpty())
        return false;
    m_obrero.nreg = nreg;
    m_obrero.categoria = db::values::trimRight(db::values::toString(r[1]));
    m_obrero.normal = db::values::toDouble(r[2]);
    m_obrero.nocturna = db::values::toDouble(r[3]);
    m_obrero.extLab = db::values::toDouble(r[4]);
    m_obrero.extFes = db::values::toDouble(r[5]);
    ui::setTextFromStart(*deObrero, db::values::trimRight(db::values::toString(r[0])));
    deCategoria->setText(m_obrero.categoria);
    return true;
}

// Clears everything, then fills in worker, project and reference in that order, stopping at the
// first one not found. With worker 0 or a missing worker all stays blank; with a missing project
// only the worker is shown.
void TFormPresenciaFicha::cargarReferencias(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                                            const QString &descAnexa)
{
    const auto sinReferencia = [this] {
        deProyecto->clear();
        deRefTrabajo->clear();
        deDescTrabajo->clear();
        m_chart = 0;
        m_tarea = 0;
        m_anexo = false;
        m_numAnexa.clear();
    };
    m_obrero = {};
    deObrero->clear();
    deCategoria->clear();
    sinReferencia();
    if (obrero == 0)
        return;
    if (!leerObrero(obrero)) {
        deObrero->clear();
        deCategoria->clear();
        return;
    }
    db::SqlStatement g(QStringLiteral("SELECT PRDESCRIPTION FROM GANTT_PROYECTOS WHERE IDPROJECT = :1"));
    const QVariantList p = conexion().firstRow(g.bind(QStringLiteral("1"), chart));
    if (p.isEmpty())
        return;
    ui::setTextFromStart(*deProyecto, db::values::trimRight(db::values::toString(p[0])));
    m_chart = chart;
    // An annex has no task to look up: its number and description come from the arguments, and
    // m_tarea stays 0.
    if (anexo) {
        m_anexo = true;
        m_numAnexa = numAnexa;
        deRefTrabajo->setText(numAnexa);
        ui::setTextFromStart(*deDescTrabajo, descAnexa);
        return;
    }
    db::SqlStatement t(QStringLiteral("SELECT NumPartida, TaDescription FROM GANTT_TAREAS WHERE IDTASK = :1"));
    const QVariantList r = conexion().firstRow(t.bind(QStringLiteral("1"), tarea));
    if (r.isEmpty()) {
        // The project was already set above, so a missing task clears it again; the worker
        // remains.
        sinReferencia();
        return;
    }
    m_tarea = tarea;
    deRefTrabajo->setText(db::values::trimRight(db::values::toString(r[0])));
    ui::setTextFromStart(*deDescTrabajo, db::values::trimRight(db::values::toString(r[1])));
}

// Sets a figure: the map and the text change together here, which keeps them in step. Clearing the
// modified mark tells the later reads that the box holds nothing new.
void TFormPresenciaFicha::ponerNumero(QLineEdit *edit, double valor)
{
    const double v = core::RedondearValor(valor, 10000);
    m_valores[edit] = v;
    edit->setText(ui::formatWithMask(v, QString::fromLatin1(kMascaraCifra)));
    edit->setModified(false);
}

// Fills the card's own data; worker, project and reference belong to cargarReferencias. The prices
// shown are those of the card, not the worker's present rates.
void TFormPresenciaFicha::mostrarFicha(const FichaPresencia &f)
{
    dtFecha->setDate(f.fecha);
    deAM->setText(f.entSalAM);
    dePM->setText(f.entSalPM);
    deHorarioHE->setText(f.entSalHE);
    coTipoHoraNocturna->setCurrentText(f.flagHN);
    coTipoHora->setCurrentText(f.flagHE);
    ponerNumero(deHoras, f.horas);
    ponerNumero(dePrecioHoraDN, f.precioH);
    ponerNumero(deHorasExtras, f.horasExtras);
    ponerNumero(dePrecioHora, f.precioHE);
    ponerNumero(deHorasViajes, f.horasDesp);
    ponerNumero(deHorasFalta, f.horasFalta);
    // A word of another language stays as the card was saved.
    int i = coTipoFalta->findText(f.falta);
    // For a card saved with a word missing from the list, the word is added at the end. Without it
    // the list would show some other kind, and saving would change the absence.
    if (i < 0) {
        coTipoFalta->addItem(f.falta);
        i = coTipoFalta->count() - 1;
    }
    coTipoFalta->setCurrentIndex(i);
    DBMemo1->setPlainText(f.observaciones);
}

// Blanks hours, times, absence and notes but keeps date, worker, project and reference, ready for
// the next card. Flags start at L and D with the matching rates, so m_obrero must be loaded before
// the call.
void TFormPresenciaFicha::nuevaFicha()
{
    FichaPresencia f;
    f.fecha = dtFecha->date();
    f.flagHE = QStringLiteral("L");
    f.precioHE = m_obrero.extLab;
    f.flagHN = QStringLiteral("D");
    f.precioH = m_obrero.normal;
    m_numFicha = 0;
    mostrarFicha(f);
}

// Gathers the card from the members and boxes. Figures come from m_valores, so anything just typed
// must first have been taken in by leerNumeros.
FichaPresencia TFormPresenciaFicha::Ficha_Actual() const
{
    FichaPresencia f;
    f.numFicha = m_numFicha;
    f.fecha = dtFecha->date();
    f.obrero = m_obrero.nreg;
    f.categoria = m_obrero.categoria;
    f.proyecto = m_chart;
    // Task and annex exclude each other: an annex is stored with task 0, and an ordinary task with
    // empty annex number and description.
    f.refTrabajo = m_anexo ? 0 : m_tarea;
    f.esAnexo = m_anexo;
    f.numPartidaAnexa = m_anexo ? m_numAnexa : QString();
    f.descPartidaAnexa = m_anexo ? deDescTrabajo->text() : QString();
    // displayText keeps the underscores of positions not filled, while text() would drop them and
    // the remaining digits would lose their places.
    f.entSalAM = deAM->displayText();
    f.entSalPM = dePM->displayText();
    f.entSalHE = deHorarioHE->displayText();
    f.horas = m_valores.value(deHoras);
    f.flagHN = coTipoHoraNocturna->currentText();
    f.precioH = m_valores.value(dePrecioHoraDN);
    f.horasExtras = m_valores.value(deHorasExtras);
    f.flagHE = coTipoHora->currentText();
    f.precioHE = m_valores.value(dePrecioHora);
    f.horasDesp = m_valores.value(deHorasViajes);
    f.falta = coTipoFalta->currentText();
    f.horasFalta = m_valores.value(deHorasFalta);
    f.observaciones = DBMemo1->toPlainText();
    return f;
}

// The order matters: nuevaFicha copies the date from the box and the prices from the worker, so
// both must be in place before it runs.
void TFormPresenciaFicha::Preparar_Nueva(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                                         const QString &descAnexa)
{
    prepararModo(QStringLiteral("NUEVO"));
    dtFecha->setDate(QDate::currentDate());
    cargarReferencias(obrero, chart, tarea, anexo, numAnexa, descAnexa);
    nuevaFicha();
    dtFecha->setFocus();
}

// Takes no lock, as nothing will be written. Returns false if the card doesn't exist. The boxes
// are locked for good, so a dialog prepared this way can't serve for editing later.
bool TFormPresenciaFicha::Preparar_Consulta(int numFicha)
{
    prepararModo(QStringLiteral("VER"));
    const std::optional<FichaPresencia> f = Leer_Ficha(conexion(), numFicha);
    if (!f)
        return false;
    m_numFicha = numFicha;
    cargarReferencias(f->obrero, f->proyecto, f->refTrabajo, f->esAnexo, f->numPartidaAnexa, f->descPartidaAnexa);
    mostrarFicha(*f);
    for (QWidget *w : std::initializer_list<QWidget *>{sbSelObrero, sbSelProyecto, sbSelRefTrabajo, dtFecha,
                                                       coTipoHora, coTipoHoraNocturna, coTipoFalta})
        w->setEnabled(false);
    // This also reaches the line edit inside the date box, which is disabled just above anyway.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setReadOnly(true);
    DBMemo1->setReadOnly(true);
    Btn_Aceptar->hide();
    return true;
}

bool TFormPresenciaFicha::Preparar_Edicion(int numFicha)
{
    prepararModo(QStringLiteral("EDITAR"));
    // The card is in edit, and so held, while the form is open.
    if (!conexion().locks().tryLockRow(kTabla, claveFila(numFicha))) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return false;
    }
    // soltarBloqueo relies on both the flag and the number, so they are set as soon as the lock is
    // obtained; from here the destructor can free it even if the read fails with an exception.
    m_bloqueada = true;
    m_numFicha = numFicha;
    const std::optional<FichaPresencia> f = Leer_Ficha(conexion(), numFicha);
    if (!f) {
        soltarBloqueo();
        return false;
    }
    // Project and task as they were before editing, with task 0 for an annex. Guardar_Ficha
    // receives them along with the new data.
    m_anterior = ReferenciaFicha{f->proyecto, f->esAnexo ? 0 : f->refTrabajo};
    cargarReferencias(f->obrero, f->proyecto, f->refTrabajo, f->esAnexo, f->numPartidaAnexa, f->descPartidaAnexa);
    mostrarFicha(*f);
    dtFecha->setFocus();
    return true;
}

// Can be called more than once: after the first call the flag is down and the rest does nothing.
// It swallows database errors because the destructor calls it, and an exception leaving a
// destructor would end the program.
void TFormPresenciaFicha::soltarBloqueo()
{
    if (!m_bloqueada)
        return;
    // Lowered before the release, so a failed release isn't tried again.
    m_bloqueada = false;
    try {
        conexion().locks().releaseRow(kTabla, claveFila(m_numFicha));
    } catch (const db::DbError &) {
        // the connection is gone, and the lock with it
    }
}

void TFormPresenciaFicha::Nueva_Ficha(int obrero, int chart, int tarea, bool anexo, const QString &numAnexa,
                                      const QString &descAnexa)
{
    Preparar_Nueva(obrero, chart, tarea, anexo, numAnexa, descAnexa);
    ui::dialogs().execDialog(this);
}

// True means that the dialog was opened, not that the card was saved: cancelling gives true as
// well. False means that the card was locked elsewhere or no longer exists.
bool TFormPresenciaFicha::Editar_Ficha(int numFicha)
{
    if (!Preparar_Edicion(numFicha))
        return false;
    ui::dialogs().execDialog(this);
    soltarBloqueo();
    return true;
}

// If the card can't be found, no dialog opens and no message is given.
void TFormPresenciaFicha::Ver_Ficha(int numFicha)
{
    if (Preparar_Consulta(numFicha))
        ui::dialogs().execDialog(this);
}

void TFormPresenciaFicha::botonesHabilitados(bool si)
{
    Btn_Aceptar->setEnabled(si);
    Btn_Cancelar->setEnabled(si);
}

void TFormPresenciaFicha::sbSelObreroClick()
{
    botonesHabilitados(false);
    int nreg = 0;
    QString categoria, nombre;
    projects::TFormSeleccionObrero::Elegir_Obrero(nreg, categoria, nombre);
    botonesHabilitados(true);
    // A number of 0 means nothing was chosen. Choosing the same worker with the same category
    // changes nothing, so prices typed by hand survive.
    if (nreg == 0 || (nreg == m_obrero.nreg && categoria.trimmed() == m_obrero.categoria))
        return;
    if (!leerObrero(nreg))
        return;
    // Another worker brings other rates: flags go back to L and D with that worker's prices, while
    // the hours typed stay.
    coTipoHora->setCurrentText(QStringLiteral("L"));
    ponerNumero(dePrecioHora, m_obrero.extLab);
    coTipoHoraNocturna->setCurrentText(QStringLiteral("D"));
    ponerNumero(dePrecioHoraDN, m_obrero.normal);
}

void TFormPresenciaFicha::sbSelProyectoClick()
{
    botonesHabilitados(false);
    int id = 0;
    QString texto;
    projects::TFormSeleccionProyecto::Elegir_Proyecto(id, texto, 0);
    botonesHabilitados(true);
    if (id == 0)
        return;
    // The text is the chart number, the separator and the description. With "12-@+Nave" the
    // separator is at 2, so the chart is 12 and the description starts at 2 + 3 = 5, "Nave".
    const int separador = texto.indexOf(kSep);
    const int chart = texto.left(separador).trimmed().toInt();
    if (chart == 0) {
        m_chart = 0;
        deProyecto->clear();
        core::MostrarMensajeInfo(tr("El proyecto seleccionado no tiene un diagrama de Gantt asociado."));
        return;
    }
    // The same project keeps the reference already chosen; a different one drops it below, since a
    // reference belongs to its project.
    if (chart == m_chart)
        return;
    m_chart = chart;
    m_tarea = 0;
    m_anexo = false;
    m_numAnexa.clear();
    deRefTrabajo->clear();
    deDescTrabajo->clear();
    ui::setTextFromStart(*deProyecto, texto.mid(separador + kSep.size()));
}

void TFormPresenciaFicha::sbSelRefTrabajoClick()
{
    botonesHabilitados(false);
    int proyecto = m_chart, tarea = 0;
    bool anexo = false;
    QString texto;
    {
        projects::TFormSeleccionRefProyecto selector(this);
        selector.Seleccionar_Referencia_Trabajo(proyecto, tarea, texto, anexo);
    }
    botonesHabilitados(true);
    // An empty text means nothing was chosen. An annex is accepted even if its task number equals
    // the current one, because what identifies it is its own number in the text.
    if (texto.isEmpty() || (tarea == m_tarea && !anexo))
        return;
    // With "12-@+x-@+01.02-@+Muros", part 0 gives chart 12, part 2 the number "01.02" and part 3
    // the description "Muros". A part that isn't there reads as empty.
    const QStringList partes = texto.split(kSep);
    m_tarea = tarea;
    m_anexo = anexo;
    m_chart = partes.value(0).trimmed().toInt();
    // Set for ordinary tasks too, which does no harm: Ficha_Actual passes it on only when m_anexo
    // is true.
    m_numAnexa = partes.value(2);
    deRefTrabajo->setText(partes.value(2));
    ui::setTextFromStart(*deDescTrabajo, partes.value(3));
}

// Puts the worker's overtime rate for the flag: with rates of 20 for L and 30 for F, leaving the
// list on F writes 30. It runs when the list loses focus, not when the letter changes.
void TFormPresenciaFicha::coTipoHoraExit()
{
    ponerNumero(dePrecioHora, coTipoHora->currentText() == QLatin1String("L") ? m_obrero.extLab : m_obrero.extFes);
}

// Same for the normal hours: D takes the day rate, the other letter the night rate.
void TFormPresenciaFicha::coTipoHoraNocturnaExit()
{
    ponerNumero(dePrecioHoraDN,
                coTipoHoraNocturna->currentText() == QLatin1String("D") ? m_obrero.normal : m_obrero.nocturna);
}

// Does nothing in VER mode, so a card being consulted keeps its stored prices. The event still
// goes on to the list, which needs it for its own focus handling.
bool TFormPresenciaFicha::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && m_modo != QLatin1String("VER")) {
        if (watched == coTipoHora)
            coTipoHoraExit();
        else if (watched == coTipoHoraNocturna)
            coTipoHoraNocturnaExit();
    }
    return QDialog::eventFilter(watched, event);
}

// Takes in the figures typed but not yet accepted by their boxes. It stops at the first unreadable
// one and returns false, which cancels the save; those read before it keep their new value.
bool TFormPresenciaFicha::leerNumeros()
{
    for (auto it = m_valores.begin(); it != m_valores.end(); ++it) {
        QLineEdit *e = it.key();
        if (!e->isModified())
            continue;
        std::optional<Money> v;
        if (!ui::readNumberBox(*e, v))
            return false;
        // Writes into the map being walked, which is fine because the key already exists: no entry
        // is added and the iterator stays valid.
        ponerNumero(e, v ? v->toDouble() : 0);
    }
    return true;
}

QString TFormPresenciaFicha::mensajeRechazo(RechazoFicha r) const
{
    switch (r) {
    case RechazoFicha::FaltanDatos:
        return tr("Debe indicar los datos de obrero, proyecto y referencia de proyecto.");
    case RechazoFicha::HorasCero:
        return tr("Como mínimo, una de las cifras de horas debe tener un valor superior a cero.");
    case RechazoFicha::HorasNegativas:
        return tr("Los datos de horas no permiten valores negativos.");
    case RechazoFicha::PrecioNegativo:
        return tr("El valor del precio hora debe ser mayor o igual a cero.");
    case RechazoFicha::Duplicada:
        return tr("Ya existe una ficha de presencia con estos datos de fecha, obrero, proyecto y referencia.");
    case RechazoFicha::Ninguno:
        break;
    }
    return {};
}

// Reads the figures, gathers the card and saves it. An unreadable figure, a refusal or a database
// error leaves the dialog open with the data as typed.
void TFormPresenciaFicha::Controlar_Aceptar()
{
    if (m_modo == QLatin1String("VER") || m_modo.isEmpty())
        return;
    const ui::DisabledWhileRunning mientras(Btn_Aceptar);
    if (!leerNumeros())
        return;
    FichaPresencia f = Ficha_Actual();
    RechazoFicha r = RechazoFicha::Ninguno;
    try {
        r = Guardar_Ficha(conexion(), f, m_anterior);
    } catch (const db::DbError &e) {
        // Nothing was stored: the card stays as typed.
        core::MostrarMensajeError(tr("No se ha podido guardar la ficha de presencia: %1").arg(e.message()));
        return;
    }
    if (r != RechazoFicha::Ninguno) {
        core::MostrarMensajeInfo(mensajeRechazo(r));
        return;
    }
    // Reached only after a successful save, so refused and failed attempts aren't counted.
    ++m_guardadas;
    if (m_modo == QLatin1String("EDITAR")) {
        accept();
        return;
    }
    // A new card leaves the dialog open for the next one. Focus returns to the date, one of the
    // four data that together make a card a duplicate.
    paFichaCreada->flash();
    dtFecha->setFocus();
    nuevaFicha();
}

// The Cancel button, Escape and the window's close button all end here, so the banner is stopped
// before the dialog hides. Accepting an edit doesn't pass through it.
void TFormPresenciaFicha::reject()
{
    paFichaCreada->stop();
    QDialog::reject();
}

} // namespace kuvo::followup
