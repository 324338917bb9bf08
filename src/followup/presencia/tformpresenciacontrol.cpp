/*
 * Shows the attendance cards in a banded grid with a strip on the focused card's worker, and
 * starts the creation, viewing, editing, deletion, search and printing of cards. The window keeps
 * one set of criteria: Abrir turns it into the statement of the list, the title shows it, and the
 * printed listings receive it. The first show opens the current week unless Abrir was called
 * before. After a card dialog or a deletion the list is closed and opened again, and the cursor is
 * placed by card number. Editing and deleting first deal with locks on the card.
 */
#include "followup/presencia/tformpresenciacontrol.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "followup/listadospresencia/tformpresencialistados.h"
#include "followup/presencia/fechasreales.h"
#include "followup/presencia/fichapresencia.h"
#include "followup/presencia/tformpresenciaficha.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"
#include "platform/ui/lineedits.h"
#include "projects/maestros/fichas/tformarchivosobrerosficha.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::followup {
namespace {

// The outer joins keep a card in the list even when its chart, task or worker has no row. An annex
// card has task 0 and takes its texts from its own columns. A task is matched by chart and id
// together. The search conditions use the alias p, so it cannot be renamed here alone. TotalHoras
// adds normal, overtime and travel hours and leaves out the hours of absence.
constexpr const char *kSelect = "select p.*, g.PrDescription as DescProyecto, t.NumPartida as NumPartidaNormal, "
                                "t.TaDescription as DescPartidaNormal, o.nom as NombreObrero, o.nif as NifObrero, "
                                "(p.horas + p.horas_extras + p.horas_desp) as TotalHoras from bd_presencia p "
                                "left outer join gantt_proyectos g ON (p.proyecto = g.idProject) "
                                "left outer join gantt_tareas t ON (p.proyecto = t.TaIdProject) and "
                                "(p.reftrabajo = t.IdTask) "
                                "left outer join bd_obreros o ON (p.obrero = o.nreg) ";
// Starts with a space because it is appended straight after the condition. The card number comes
// last so that several cards of one worker on one day keep a fixed order.
constexpr const char *kOrden = " order by p.fecha, p.obrero,p.NUMFICHA ";
constexpr const char *kCifra = "#,##0.00";
constexpr const char *kImporte = "#,##0.00;-#,##0.00";

// A style name that the repository does not know gives a default style, so the returned pointer is
// not followed when null.
ui::GridStyle estilo(const char *nombre)
{
    const ui::GridStyle *e = ui::StyleRepository::instance().find(QLatin1String(nombre));
    return e ? *e : ui::GridStyle{};
}

// One row describes a column completely: the constructor makes the grid column, its mask and its
// footer from it. The caption is not here because it has to be translated; retraducir holds it.
struct Columna {
    // Serves as both the column's name and its dataset field, so it must match a field of kSelect
    // or one added by Campos_Calculados.
    const char *campo;
    // Must be one of the band names that the constructor adds before the columns.
    const char *banda;
    int ancho;
    const char *mascara; // nullptr: as the field shows
    const char *estilo;
    // Adds a sum under the column, drawn in the column's own style.
    bool suma;
    // The three clock-time columns are created but start hidden.
    bool visible;
};

// The grid's columns, band by band.
constexpr Columna kColumnas[] = {
    {"FECHA", "Descripcion", 78, nullptr, "", false, true},
    {"NombreObrero", "Descripcion", 140, nullptr, "", false, true},
    {"DescProyecto", "Descripcion", 140, nullptr, "", false, true},
    {"DescTrabajo", "Descripcion", 70, nullptr, "", false, true},
    {"ENTSALAM", "Presencia", 80, nullptr, "InfoBlk", false, false},
    {"ENTSALPM", "Presencia", 80, nullptr, "InfoBlk", false, false},
    {"HORAS", "Presencia", 62, kCifra, "InfoBlk", true, true},
    {"FLAG_HN", "Presencia", 34, nullptr, "InfoBlk", false, true},
    {"PRECIO_H", "Presencia", 62, kImporte, "InfoBlk", false, true},
    {"IMPORTE_H", "Presencia", 74, kImporte, "InfoBlk", true, true},
    {"ENTSALHE", "Extras", 80, nullptr, "Normal", false, false},
    {"HORAS_EXTRAS", "Extras", 62, kImporte, "Normal", true, true},
    {"FLAG_HE", "Extras", 34, nullptr, "Normal", false, true},
    {"PRECIO_HE", "Extras", 62, kImporte, "Normal", false, true},
    {"IMPORTE_HE", "Extras", 74, kImporte, "Normal", true, true},
    {"HORAS_DESP", "Viajes", 62, kImporte, "", true, true},
    {"TotalHoras", "Totales", 66, kCifra, "SkyBlue", true, true},
    {"IMPORTETOTAL", "Totales", 80, kImporte, "SkyBlue", true, true},
    {"TipoFaltaAbreviaCalc", "Faltas", 56, nullptr, "InfoBlk", false, true},
    {"HORAS_FALTA", "Faltas", 80, kImporte, "InfoBlk", true, true},
    {"OBSERVACIONES", "Observaciones", 200, nullptr, "", false, true},
};

// The dataset, the lock checks, the deletion and the listings of this window go through this one
// connection.
db::Connection &conexion()
{
    return projects::Conexion_Maestros();
}

} // namespace

// The condition lands between the joins and the order, so it must be empty or a complete where
// clause. An empty one lists every card.
QString TFormPresenciaControl::Sentencia(const QString &condicion)
{
    return QLatin1String(kSelect) + condicion + QLatin1String(kOrden);
}

void TFormPresenciaControl::Actualizar_Fechas_Reales_Tareas(int chart, int tarea)
{
    Actualizar_Fechas_Reales(conexion(), chart, tarea);
}

// Adds fields that the statement does not return and computes them for each row. The names read in
// the callback must be in the query's result, so any dataset passed here needs the columns of
// kSelect.
void TFormPresenciaControl::Campos_Calculados(db::QueryDataset &q)
{
    q.addCalculatedField(QStringLiteral("DescTrabajo"), db::FieldType::String, 30);
    q.addCalculatedField(QStringLiteral("DescTrabajo2"), db::FieldType::String, 100);
    q.addCalculatedField(QStringLiteral("IMPORTETOTAL"), db::FieldType::Float);
    q.addCalculatedField(QStringLiteral("TipoFaltaAbreviaCalc"), db::FieldType::String, 3);
    q.onCalcFields = [](db::Dataset &d) {
        // A normal card gets its number and text from the joined task, an annex card from its own
        // columns. Both are cut to the declared field lengths, 30 and 100.
        const bool anexo = d.field("EsAnexo").asBool();
        d.field("DescTrabajo").setValue(d.field(anexo ? "NumPartidaAnexa" : "NumPartidaNormal").asString().left(30));
        d.field("DescTrabajo2").setValue(d.field(anexo ? "DescPartidaAnexa" : "DescPartidaNormal").asString().left(100));
        // Adds the two stored amounts and does not multiply prices again, so the total agrees with
        // the amounts shown: 100.00 normal and 40.00 overtime give 140.00.
        d.field("IMPORTETOTAL").setValue(d.field("IMPORTE_H").asDouble() + d.field("IMPORTE_HE").asDouble());
        // Keeps the first letter of the absence type; a card without absence stays empty.
        d.field("TipoFaltaAbreviaCalc").setValue(d.field("FALTA").asString().trimmed().left(1));
    };
}

// The dataset is made first, then the bar, the strip and the grid that reads it. The list is not
// queried here.
TFormPresenciaControl::TFormPresenciaControl(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormPresenciaControl"));
    // The window deletes itself when it is closed, so it must be created with new, and a pointer
    // kept to it is invalid after that.
    setAttribute(Qt::WA_DeleteOnClose);

    qrPresencia = new db::QueryDataset(conexion(), this);
    qrPresencia->setObjectName(QStringLiteral("qrPresencia"));
    // A key without a table to write: the list stays read-only and a reopen finds its card.
    qrPresencia->setUpdateTable(QString(), QStringLiteral("NUMFICHA"));
    qrPresencia->setReadOnly(true);
    // The calculated fields are declared before the first open, since the grid columns below refer
    // to them by name.
    Campos_Calculados(*qrPresencia);

    QToolBar *barra = ui::makeButtonBar(this);
    using V = TFormPresenciaControl;
    Btn_Nuevo = ui::addBarButton(barra, this, "Btn_Nuevo", QStyle::SP_FileDialogNewFolder, &V::Controlar_NuevoClick);
    Btn_Ver = ui::addBarButton(barra, this, "Btn_Ver", QStyle::SP_FileDialogContentsView, &V::Btn_VerClick);
    Btn_Editar = ui::addBarButton(barra, this, "Btn_Editar", QStyle::SP_FileDialogInfoView, &V::Controlar_EditarClick);
    Btn_Borrar = ui::addBarButton(barra, this, "Btn_Borrar", QStyle::SP_TrashIcon, &V::Btn_BorrarClick);
    Btn_Buscar = ui::addBarButton(barra, this, "Btn_Buscar", QStyle::SP_FileDialogDetailedView, &V::Controlar_BuscarClick);
    Btn_Imprimir = ui::addBarButton(barra, this, "Btn_Imprimir", QStyle::SP_DialogSaveButton, &V::Controlar_ImprimirClick);
    Btn_Imprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), Btn_Imprimir->icon()));

    auto *tira = new QHBoxLayout;
    tira->setContentsMargins(6, 4, 6, 4);
    // Adds a label and a read-only box to the strip. The label keeps its source text in a
    // property, because retraducir needs the untranslated words each time the language changes.
    // QT_TR_NOOP in the calls only marks those words for the translation tools.
    const auto dato = [&](const char *texto, QLineEdit *&e, const char *nombre, int caracteres) {
        auto *l = new QLabel(this);
        l->setProperty("texto", QByteArray(texto));
        m_etiquetas << l;
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(ui::lineEditWidth(*e, caracteres));
        tira->addWidget(l);
        tira->addWidget(e);
    };
    dato(QT_TR_NOOP("Obrero:"), NombreObrero, "NombreObrero", 34);
    sbFichaObrero = new QToolButton(this);
    sbFichaObrero->setObjectName(QStringLiteral("sbFichaObrero"));
    sbFichaObrero->setIcon(core::ImagenesKuvo::instance().icono(core::imagen::Obreros));
    connect(sbFichaObrero, &QToolButton::clicked, this, &TFormPresenciaControl::sbFichaObreroClick);
    tira->addWidget(sbFichaObrero);
    tira->addSpacing(10);
    dato(QT_TR_NOOP("Categoría:"), CATEGORIA, "CATEGORIA", 12);
    dato(QT_TR_NOOP("NIF:"), NifObrero, "NifObrero", 15);
    dato(QT_TR_NOOP("P. Hora:"), PRECIO_H, "PRECIO_H", 10);
    dato(QT_TR_NOOP("P. H. Extra:"), PRECIO_HE, "PRECIO_HE", 10);
    tira->addStretch(1);
    for (QLineEdit *e : {PRECIO_H, PRECIO_HE})
        e->setAlignment(Qt::AlignRight);

    grPresencia = new ui::DataGrid(this);
    grPresencia->setObjectName(QStringLiteral("grPresencia"));
    grPresencia->setEditable(false);
    grPresencia->setSelection(ui::DataGrid::Selection::Row);
    grPresencia->setRowIndicatorVisible(true);
    grPresencia->setGridLinesVisible(true);
    grPresencia->setInsertDeleteKeysIgnored(true);
    // The bands come before the columns, which refer to them by name. Their captions are set in
    // retraducir.
    for (const char *b : {"Descripcion", "Presencia", "Extras", "Viajes", "Totales", "Faltas", "Observaciones"})
        grPresencia->addBand({.name = QLatin1String(b)});
    for (const Columna &c : kColumnas) {
        ui::GridColumn col{.name = QLatin1String(c.campo), .field = QLatin1String(c.campo), .band = QLatin1String(c.banda),
                           .width = c.ancho, .visible = c.visible, .style = QLatin1String(c.estilo)};
        // Without a mask the column keeps the grid's default display for its field.
        if (c.mascara)
            col.editor = std::make_shared<ui::CurrencyEditor>(QLatin1String(c.mascara), 2, true);
        grPresencia->addColumn(col);
        // The footer takes the column's style but always the mask kCifra, whatever mask the cells
        // have.
        if (c.suma)
            grPresencia->setFooterStyle(grPresencia->addFooterSum(col.name, col.field, QLatin1String(kCifra)),
                                        estilo(c.estilo), Qt::AlignRight | Qt::AlignVCenter);
    }
    // Added without text: retraducir looks this footer up by its column and writes the translated
    // word.
    grPresencia->addFooterText(QStringLiteral("DescProyecto"), QString(), Qt::AlignRight | Qt::AlignVCenter,
                               ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
    grPresencia->setDataset(qrPresencia);
    connect(grPresencia, &ui::DataGrid::rowDoubleClicked, this, [this] { Btn_VerClick(); });
    // Moving to another row refreshes the worker strip, which is not bound to the dataset and has
    // to be filled by hand.
    connect(grPresencia, &ui::DataGrid::focusedRowChanged, this, [this] { mostrarObrero(); });
    pmPresencia = new QMenu(this);
    pmPresencia->setObjectName(QStringLiteral("pmPresencia"));
    // Created without a caption. It must stay the first action of the menu, because retraducir
    // sets the text of the first one.
    pmPresencia->addAction(QString(), this, &TFormPresenciaControl::Controlar_EditarClick)
        ->setObjectName(QStringLiteral("Ficha1"));
    grPresencia->setPopupMenu(pmPresencia);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(barra);
    columna->addLayout(tira);
    columna->addWidget(grPresencia, 1);
    resize(1320, 640);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });

    // The default criteria are the current week. Opened on Wednesday 10/02/2010, the list runs
    // from 08/02 to 14/02, both included. The condition uses :3 and :4, the numbers
    // Enlazar_Criterios gives to the two days. The description stays empty, and ponerTitulo then
    // supplies its own.
    m_criterios.desde = TFormPresenciaBuscar::Lunes(QDate::currentDate());
    m_criterios.hasta = m_criterios.desde.addDays(6);
    m_criterios.condicion = QStringLiteral("where p.fecha >= :3 and p.fecha <= :4");
}

TFormPresenciaControl::~TFormPresenciaControl()
{
    // The grid goes first: it must not hear of the list closing.
    delete grPresencia;
    // Deleting the grid has already taken it out of the window's children, so the QWidget
    // destructor, which deletes the others, does not meet it again.
    grPresencia = nullptr;
}

// Sets the texts at the start and again at each language change, so it must not depend on the list
// being open.
void TFormPresenciaControl::retraducir()
{
    for (QLabel *l : std::as_const(m_etiquetas))
        l->setText(tr(l->property("texto").toByteArray().constData()));
    Btn_Nuevo->setText(tr("Nuevo"));
    Btn_Ver->setText(tr("Ver"));
    Btn_Editar->setText(tr("Modificar"));
    Btn_Borrar->setText(tr("Eliminar"));
    Btn_Buscar->setText(tr("Buscar"));
    Btn_Imprimir->setText(tr("Imprimir"));
    sbFichaObrero->setToolTip(tr("Pulse este botón para modificar la ficha del obrero"));
    pmPresencia->actions().constFirst()->setText(tr("Ficha"));
    grPresencia->setBandCaption(QStringLiteral("Descripcion"), tr("Descripción de obrero y proyecto"));
    grPresencia->setBandCaption(QStringLiteral("Presencia"), tr("Horas de Presencia (Diu. o Noc.)"));
    grPresencia->setBandCaption(QStringLiteral("Extras"), tr("Horas Extras (Lab. o Fest.)"));
    grPresencia->setBandCaption(QStringLiteral("Viajes"), tr("Viajes"));
    grPresencia->setBandCaption(QStringLiteral("Totales"), tr("Totales"));
    grPresencia->setBandCaption(QStringLiteral("Faltas"), tr("Faltas de asistencia"));
    grPresencia->setBandCaption(QStringLiteral("Observaciones"), tr("Observaciones"));
    // Holds one caption for each entry of kColumnas, under the same name. A column added there
    // needs its caption here as well.
    const QList<std::pair<const char *, QString>> titulos{
        {"FECHA", tr("Fecha")},           {"NombreObrero", tr("Obrero")},  {"DescProyecto", tr("Proyecto")},
        {"DescTrabajo", tr("Ref.")},      {"ENTSALAM", tr("Ent./Sal. AM")}, {"ENTSALPM", tr("Ent./Sal. PM")},
        {"HORAS", tr("Nº Horas")},        {"FLAG_HN", tr("D/N")},          {"PRECIO_H", tr("P. Hora")},
        {"IMPORTE_H", tr("Importe")},     {"ENTSALHE", tr("Ent./Sal. HE")}, {"HORAS_EXTRAS", tr("Nº Horas")},
        {"FLAG_HE", tr("L/F")},           {"PRECIO_HE", tr("P. Hora")},    {"IMPORTE_HE", tr("Importe")},
        {"HORAS_DESP", tr("Nº Horas")},   {"TotalHoras", tr("T. Horas")},  {"IMPORTETOTAL", tr("T. Importe")},
        {"TipoFaltaAbreviaCalc", tr("Tipo")}, {"HORAS_FALTA", tr("Nº Horas")}, {"OBSERVACIONES", tr("Observaciones")}};
    for (const auto &[columna, titulo] : titulos)
        grPresencia->setColumnCaption(QLatin1String(columna), titulo);
    // The footer is searched by column because the sums were added before it, and its index would
    // move with each new sum.
    for (int i = 0; i < grPresencia->footerCount(); ++i)
        if (grPresencia->footerColumn(i) == QLatin1String("DescProyecto"))
            grPresencia->setFooterText(i, tr("Totales:"));
    ponerTitulo();
}

// Called after each change of criteria or language. The result is also handed to the printed
// listings by Controlar_ImprimirClick.
void TFormPresenciaControl::ponerTitulo()
{
    const QString descripcion = m_criterios.descripcion.isEmpty()
                                    ? tr("Todos los obreros. Todos los proyectos. Todas las referencias.")
                                    : m_criterios.descripcion;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The three texts go into a single arg call, which replaces the markers in one pass. With
    // chained calls, a "%1" or "%2" inside a project's name could be taken for a marker.
    setWindowTitle(tr("Control de Presencia. De %1 a %2. %3")
                       .arg(m_criterios.desde.toString(formato), m_criterios.hasta.toString(formato), descripcion));
}

void TFormPresenciaControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again when the window is hidden and shown or restored; without this test
    // each would run the query again and lose the user's row.
    if (m_mostrado)
        return;
    m_mostrado = true;
    Abrir(m_criterios);
    grPresencia->setFocus();
}

// Replaces the criteria and the list together. Opening the list before the window is shown counts
// as the first show, so showEvent does not query a second time.
void TFormPresenciaControl::Abrir(const CriteriosPresencia &criterios)
{
    m_criterios = criterios;
    m_mostrado = true;
    db::SqlStatement s(Sentencia(criterios.condicion));
    // The values are bound to the statement before the dataset receives it, so that a later close
    // and open in reabrir runs with the same ones.
    Enlazar_Criterios(s, criterios);
    qrPresencia->close();
    qrPresencia->setSql(s);
    qrPresencia->open();
    // The title needs the new criteria and the strip needs the opened list, so both come last.
    ponerTitulo();
    mostrarObrero();
}

// A closed list counts as empty. The button methods and mostrarObrero ask this before they read a
// field of the current row.
bool TFormPresenciaControl::vacia() const
{
    return !qrPresencia->isActive() || qrPresencia->isEmpty();
}

// Returns 0 when there is no card, the same value that reabrir takes as "no card to look for".
int TFormPresenciaControl::Ficha_Actual() const
{
    return vacia() ? 0 : qrPresencia->field("NUMFICHA").asInt();
}

// Copies the focused card's worker and prices into the strip, and blanks the boxes when the list
// is empty so that no earlier worker stays on screen.
void TFormPresenciaControl::mostrarObrero()
{
    const bool hay = !vacia();
    const auto texto = [&](const char *campo) { return hay ? qrPresencia->field(campo).asString().trimmed() : QString(); };
    ui::setTextFromStart(*NombreObrero, texto("NombreObrero"));
    CATEGORIA->setText(texto("CATEGORIA"));
    NifObrero->setText(texto("NifObrero"));
    PRECIO_H->setText(hay ? ui::formatWithMask(qrPresencia->field("PRECIO_H").asDouble(), QString::fromLatin1(kImporte))
                          : QString());
    PRECIO_HE->setText(hay ? ui::formatWithMask(qrPresencia->field("PRECIO_HE").asDouble(), QString::fromLatin1(kImporte))
                           : QString());
}

// Runs the same statement again to bring in what was stored or deleted. The cursor returns to the
// given card by number; if that is 0 or the card is no longer in the list, for example because its
// day was moved out of the range, it goes to the first row.
void TFormPresenciaControl::reabrir(int numFicha)
{
    qrPresencia->close();
    qrPresencia->open();
    if (numFicha == 0 || !qrPresencia->locate(QStringLiteral("NUMFICHA"), {numFicha}))
        qrPresencia->first();
    mostrarObrero();
}

void TFormPresenciaControl::Controlar_NuevoClick()
{
    // Taken before the dialog, so that the list returns to the card the user was on, not to the
    // new one.
    const int actual = Ficha_Actual();
    {
        TFormPresenciaFicha f(this);
        // The new card starts from the worker, chart and reference of the focused one, which saves
        // typing when several alike are entered. With an empty list it starts from zeros and empty
        // texts.
        if (vacia())
            f.Nueva_Ficha(0, 0, 0, false, QString(), QString());
        else
            f.Nueva_Ficha(qrPresencia->field("OBRERO").asInt(), qrPresencia->field("PROYECTO").asInt(),
                          qrPresencia->field("REFTRABAJO").asInt(), qrPresencia->field("EsAnexo").asBool(),
                          qrPresencia->field("NumPartidaAnexa").asString().trimmed(),
                          qrPresencia->field("DescPartidaAnexa").asString().trimmed());
    }
    reabrir(actual);
}

// Viewing does not call for a new query, so the list and its cursor stay as they are.
void TFormPresenciaControl::Btn_VerClick()
{
    if (vacia())
        return;
    TFormPresenciaFicha f(this);
    f.Ver_Ficha(Ficha_Actual());
}

void TFormPresenciaControl::Controlar_EditarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("No existen fichas de presencia para modificar en el archivo."));
        return;
    }
    const int numero = Ficha_Actual();
    // The lock check uses a dataset of its own, so the list keeps its rows and position.
    db::QueryDataset prueba(conexion());
    prueba.setUpdateTable(QStringLiteral("BD_PRESENCIA"), QStringLiteral("NUMFICHA"));
    if (core::HayRegistrosBloqueados(prueba, QStringLiteral("select * from bd_presencia where NUMFICHA = :1"),
                                     QStringLiteral("1"), numero)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return;
    }
    {
        TFormPresenciaFicha f(this);
        f.Editar_Ficha(numero);
    }
    // The block above has ended, so the dialog is destroyed before the list is read again. The
    // list is reopened whatever the user did in the dialog.
    reabrir(numero);
}

void TFormPresenciaControl::Btn_BorrarClick()
{
    if (vacia())
        return;
    const int numero = Ficha_Actual();
    // This dataset holds the lock on the card, which Eliminar_Ficha asks of its caller. After the
    // lock is taken, the refusal, the database error and the normal end each close it; a new way
    // out must do the same.
    db::TableDataset bloqueo(conexion(), QStringLiteral("BD_PRESENCIA"));
    if (!core::BloquearRegistros(bloqueo, QStringLiteral("NUMFICHA"), numero)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        return;
    }
    // The lock is held through the question, the deletion and the new dates.
    if (!core::PreguntarSiNo(tr("Quiere borrar la ficha de presencia seleccionada?"))) {
        core::CerrarTabla(bloqueo);
        return;
    }
    // Finds the card to stand on afterwards, while the deleted one is still in the list. With
    // cards 41, 42 and 43 and the cursor on 42, it steps back, notes 41 and returns. On the first
    // row there is no earlier card and the number stays unchanged.
    int anterior = numero;
    if (qrPresencia->recNo() > 1) {
        qrPresencia->prior();
        anterior = Ficha_Actual();
        qrPresencia->next();
    }
    try {
        // The deletion and the recomputed dates form one transaction, so after an error the card
        // is still there and the list needs no reopening.
        Eliminar_Ficha(conexion(), numero);
    } catch (const db::DbError &e) {
        // The lock is released before the message, so that it is not held while the box waits for
        // the user.
        core::CerrarTabla(bloqueo);
        core::MostrarMensajeError(tr("No se ha podido borrar la ficha de presencia: %1").arg(e.message()));
        return;
    }
    core::CerrarTabla(bloqueo);
    // An unchanged number means that the first row was deleted; the 0 then sends the cursor to the
    // new first row.
    reabrir(anterior == numero ? 0 : anterior);
}

void TFormPresenciaControl::Controlar_BuscarClick()
{
    CriteriosPresencia c;
    {
        TFormPresenciaBuscar b(this);
        // On cancel the criteria object is dropped here, so its "-" condition never reaches a
        // statement, and the list on screen stays.
        if (!b.Seleccionar_Criterios(c))
            return;
    }
    Abrir(c);
}

void TFormPresenciaControl::Controlar_ImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir."));
        return;
    }
    // The listings get the criteria, not the rows of the grid, and build their own statements from
    // them, with the window's title as heading.
    TFormPresenciaListados listados(conexion(), this);
    listados.Listar(m_criterios, windowTitle());
}

void TFormPresenciaControl::sbFichaObreroClick()
{
    if (vacia())
        return;
    projects::TFormArchivosObrerosFicha::Editar_Obrero(qrPresencia->field("OBRERO").asInt());
}

} // namespace kuvo::followup
