/*
 * Builds and runs a window that lists the tasks of one project's chart with their hour figures,
 * laid out from the band and column tables a derived class hands over. Opening or switching a
 * project looks up its chart, takes the lock and then runs calcular, which computes the rows and
 * passes them through Mostrar_Filas into the in-memory list the grid reads. m_filas holds the rows
 * on show, and m_copia the full set while a chapter filter is on, so a non-empty m_copia is also
 * the filter's state. Derived classes hook in through texto, Preparar_Proyecto, Lista_Cambiada and
 * retraducir.
 */
#include "followup/horas/tformhorastareas.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "core/menu/registromodulos.h"
#include "planning/gantt/bloqueoplan.h"
#include "planning/gantt/plangantt.h"
#include "planning/presencia/tformpresenciatrabajos.h"
#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"
#include "platform/ui/lineedits.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::followup {
namespace {

// Cells and footers use different masks: the cell mask has sections for positive, negative and
// zero, the last without a mandatory digit, while the footer mask has a single section and so
// keeps its decimals for a zero total.
constexpr const char *kCifra = "#,##0.00;-#,##0.00;#";
constexpr const char *kTotal = "#,##0.00";

// A name the repository does not know gives a default style, so callers need no null check.
ui::GridStyle estilo(const char *nombre)
{
    const ui::GridStyle *e = ui::StyleRepository::instance().find(QLatin1String(nombre));
    return e ? *e : ui::GridStyle{};
}

// Name of the mirror field of a figure: "SumaOp" gives "SumSumaOp". The list's fields, the grid's
// footers and the printed listing must agree on this prefix.
QString suma(const char *campo)
{
    return QStringLiteral("Sum") + QLatin1String(campo);
}

} // namespace

// The column table is copied, but the strings inside it are only pointed to, so they must outlive
// the window; static tables do. The print button gets no handler here and the project strip is not
// yet on the bar: the derived constructor connects the one and places the other with
// Terminar_Barra.
TFormHorasTareas::TFormHorasTareas(VarianteHoras variante, std::span<const BandaHoras> bandas,
                                   std::span<const ColumnaHoras> columnas, QWidget *parent)
    : QWidget(parent, Qt::Window), m_variante(variante), m_columnas(columnas.begin(), columnas.end()),
      m_bloqueo(std::make_unique<planning::BloqueoPlan>(conexion())), m_lista(std::make_unique<db::MemDataset>())
{
    // Closing deletes the object, so it must be created on the heap and no raw pointer to it may
    // be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    db::MemDataset &l = *m_lista;
    l.setObjectName(QStringLiteral("taHoras"));
    // The order of these fields is a contract with Mostrar_Filas, which fills each row by
    // position: five fixed values, then for each column its value and, if summed, its mirror right
    // after it.
    l.addField(QStringLiteral("idtask"), db::FieldType::LargeInt);
    l.addField(QStringLiteral("taidparent"), db::FieldType::LargeInt);
    l.addField(QStringLiteral("NivelTarea"), db::FieldType::Integer);
    l.addField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    l.addField(QStringLiteral("taDescription"), db::FieldType::String, 100);
    // A flag column must leave suma false: it would gain a mirror field here, while Mostrar_Filas
    // writes none for flags, and the values after it would land one field off.
    for (const ColumnaHoras &c : m_columnas) {
        l.addField(QLatin1String(c.campo), c.bandera ? db::FieldType::Boolean : db::FieldType::Float);
        if (c.suma)
            l.addField(suma(c.campo), db::FieldType::Float);
    }
    // Opened without rows so the grid can be bound to it before a project has been computed.
    l.openRows({});

    m_barra = ui::makeButtonBar(this);
    using V = TFormHorasTareas;
    Btn_Buscar = ui::addBarButton(m_barra, this, "Btn_Buscar", QStyle::SP_FileDialogDetailedView, &V::Btn_BuscarClick);
    Btn_Buscar->setIcon(QIcon::fromTheme(QStringLiteral("view-filter"), Btn_Buscar->icon()));
    Btn_Imprimir = ui::addBarButton<V>(m_barra, this, "Btn_Imprimir", QStyle::SP_DialogSaveButton);
    Btn_Imprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), Btn_Imprimir->icon()));
    sbDetalles = ui::addBarButton(m_barra, this, "sbDetalles", QStyle::SP_FileDialogContentsView, &V::opDetalleTrabajosClick);
    sbDetalles->setIcon(QIcon::fromTheme(QStringLiteral("view-list-details"), sbDetalles->icon()));

    auto *derecha = new QWidget(this);
    m_tiraProyecto = derecha;
    auto *tira = new QHBoxLayout(derecha);
    tira->setContentsMargins(12, 0, 6, 0);
    tira->addStretch(1);
    m_laProyecto = new QLabel(derecha);
    deDescProyecto = new QLineEdit(derecha);
    deDescProyecto->setObjectName(QStringLiteral("deDescProyecto"));
    deDescProyecto->setReadOnly(true);
    deDescProyecto->setFocusPolicy(Qt::NoFocus);
    deDescProyecto->setFixedWidth(ui::lineEditWidth(*deDescProyecto, 48));
    // The field is for display only, so its base takes the window's colour instead of that of an
    // editable field.
    QPalette gris = deDescProyecto->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    deDescProyecto->setPalette(gris);
    sbSelProyecto = new QToolButton(derecha);
    sbSelProyecto->setObjectName(QStringLiteral("sbSelProyecto"));
    sbSelProyecto->setIcon(QIcon::fromTheme(QStringLiteral("document-open"), style()->standardIcon(QStyle::SP_DirOpenIcon)));
    connect(sbSelProyecto, &QToolButton::clicked, this, &V::sbSelProyectoClick);
    tira->addWidget(m_laProyecto);
    tira->addWidget(deDescProyecto);
    tira->addWidget(sbSelProyecto);
    derecha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    grHoras = new ui::DataGrid(this);
    grHoras->setObjectName(QStringLiteral("grHoras"));
    grHoras->setEditable(false);
    grHoras->setSelection(ui::DataGrid::Selection::Row);
    grHoras->setRowIndicatorVisible(true);
    grHoras->setGridLinesVisible(true);
    grHoras->setInsertDeleteKeysIgnored(true);
    grHoras->addBand({.name = QStringLiteral("Operacion"), .fixedLeft = true});
    for (const BandaHoras &b : bandas)
        grHoras->addBand({.name = QLatin1String(b.nombre), .style = QLatin1String(b.estilo)});
    grHoras->addColumn({.name = QStringLiteral("NumPartida"), .field = QStringLiteral("NumPartida"),
                        .band = QStringLiteral("Operacion"), .width = 70});
    grHoras->addColumn({.name = QStringLiteral("taDescription"), .field = QStringLiteral("taDescription"),
                        .band = QStringLiteral("Operacion"), .width = 230});
    // The text stays empty until retraducir finds this footer by its column and fills it.
    grHoras->addFooterText(QStringLiteral("taDescription"), QString(), Qt::AlignCenter,
                           ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
    for (const ColumnaHoras &c : m_columnas) {
        ui::GridColumn col{.name = QLatin1String(c.campo), .field = QLatin1String(c.campo), .band = QLatin1String(c.banda),
                           .width = c.ancho};
        if (c.bandera)
            col.editor = std::make_shared<ui::CheckEditor>();
        else
            col.editor = std::make_shared<ui::CurrencyEditor>(QLatin1String(kCifra), 2, true);
        grHoras->addColumn(col);
        // The style belongs to the band, so it is looked up by the band's name. Only columns with
        // a style name go into m_estilosBanda, which keeps the scan in Estilo_Celda short.
        const char *e = "";
        for (const BandaHoras &b : bandas)
            if (qstrcmp(b.nombre, c.banda) == 0)
                e = b.estilo;
        if (*e)
            m_estilosBanda.emplace_back(col.name, QLatin1String(e));
        // The footer stands under the figure but adds up its mirror, which is filled on leaf rows
        // only. With leaves of 4 and 6 under a parent showing 10, the footer gives 10 and not 20.
        if (c.suma) {
            grHoras->setFooterStyle(grHoras->addFooterSum(col.name, suma(c.campo), QLatin1String(kTotal)), estilo(e),
                                    Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    grHoras->rowStyle = [this](int row) {
        switch (grHoras->value(row, QStringLiteral("NivelTarea")).toInt()) {
        case 0: return QStringLiteral("TitulCapitul");
        case 1: return QStringLiteral("TitulUObra");
        default: return QStringLiteral("Normal");
        }
    };
    // The row styles paint whole rows; the bands' colour goes over them, as in the footers.
    grHoras->customDrawCell = [this](QPainter &, ui::CellDraw &celda) {
        // Only the colours and font held in celda change; nothing is drawn here, and the false
        // returned leaves the painting to the grid.
        Estilo_Celda(celda);
        return false;
    };
    // The grid only borrows the list, which m_lista owns; the destructor depends on this.
    grHoras->setDataset(m_lista.get());
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmHoras"));
    // retraducir captions this entry as the first action of the menu, so it has to stay first.
    m_menu->addAction(QString(), this, &V::opDetalleTrabajosClick)->setObjectName(QStringLiteral("opDetalleTrabajos"));
    grHoras->setPopupMenu(m_menu);

    Pnl_Status = new QStatusBar(this);
    Pnl_Status->setObjectName(QStringLiteral("Pnl_Status"));
    Pnl_Status->setSizeGripEnabled(false);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(m_barra);
    columna->addWidget(grHoras, 1);
    columna->addWidget(Pnl_Status);
    resize(1320, 640);
    // During this constructor a virtual call reaches only the base retraducir, so a derived class
    // calls its own once its widgets exist.
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Members are destroyed after this body but before QWidget deletes its children, so a grid left to
// its parent would outlive m_lista. Deleting it by hand also takes it off the child list, so it is
// not deleted twice.
TFormHorasTareas::~TFormHorasTareas()
{
    // The grid goes first: it must not hear of the list closing.
    delete grHoras;
    grHoras = nullptr;
}

// Appends the strip at the end of the bar, so call it once, after the derived window has added its
// own buttons.
void TFormHorasTareas::Terminar_Barra()
{
    m_barra->addWidget(m_tiraProyecto);
}

// Reads no member, which is why the constructor can call it while its members are still being
// initialised.
db::Connection &TFormHorasTareas::conexion() const
{
    return core::DBKUVO()->dbKuvoConst2();
}

// Runs for each cell painted, so it must stay cheap. Selected cells keep the selection's colours,
// and a column without a band style, or with a name the repository does not know, keeps its row's
// look.
void TFormHorasTareas::Estilo_Celda(ui::CellDraw &celda) const
{
    if (celda.selected)
        return;
    for (const auto &[columna, nombre] : m_estilosBanda)
        if (columna == celda.column)
            if (const ui::GridStyle *e = ui::StyleRepository::instance().find(nombre))
                e->applyTo(palette(), celda.background, celda.textColor, celda.font);
}

// The base has no wording: a derived class that leaves out a case gets an empty message or title.
QString TFormHorasTareas::texto(Texto) const
{
    return {};
}

void TFormHorasTareas::retraducir()
{
    Btn_Buscar->setText(tr("Filtrar"));
    Btn_Buscar->setToolTip(tr("Ver en pantalla únicamente el capítulo seleccionado"));
    Btn_Imprimir->setText(tr("Imprimir"));
    sbDetalles->setText(tr("Detalles"));
    sbDetalles->setToolTip(tr("Ver detalle de los trabajos realizados"));
    m_laProyecto->setText(tr("Proyecto"));
    sbSelProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    m_menu->actions().constFirst()->setText(tr("Ver detalle de trabajos realizados..."));
    grHoras->setColumnCaption(QStringLiteral("NumPartida"), tr("Referencia"));
    grHoras->setColumnCaption(QStringLiteral("taDescription"), tr("Descripción"));
    grHoras->setBandCaption(QStringLiteral("Operacion"), tr("Operación"));
    for (int i = 0; i < grHoras->footerCount(); ++i)
        if (grHoras->footerColumn(i) == QLatin1String("taDescription"))
            grHoras->setFooterText(i, tr("Totales: "));
    // The title depends on m_copia and m_capitulo, so both must be up to date before this runs. It
    // is also data: the incentives listing receives it as its selection criterion.
    setWindowTitle(Filtrado() ? texto(Texto::UnCapitulo) + m_capitulo : texto(Texto::TodosCapitulos));
}

// Show events can come again, for instance after the window is hidden, so the project is loaded on
// the first one only. The flag goes up before Abrir, whose messages could let further events in.
void TFormHorasTareas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    if (!Abrir())
        return;
    grHoras->setFocus();
}

// If the close is refused the window stays in use, so the lock must stay too.
void TFormHorasTareas::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Let go at once: the window itself goes only later, and the next window may want the chart.
    if (event->isAccepted())
        m_bloqueo->Soltar();
}

bool TFormHorasTareas::Abrir()
{
    // Set here as well, so that calling Abrir before the window is shown does not make the first
    // show event load the project again.
    m_mostrado = true;
    core::TDBKUVO *dm = core::DBKUVO();
    const int id = dm->perfilTb().field("idProyect").asInt();
    const int chart = planning::PlanGantt::Plan_De_Proyecto(conexion(), id);
    if (chart == 0) {
        core::MostrarMensajeInfo(texto(Texto::SinDiagrama));
        // Abrir may be running inside showEvent, so the close waits for the event loop instead of
        // happening in the middle of the show.
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    // Here the window stays open with an empty list, and the user can still pick another project.
    if (!m_bloqueo->Tomar(chart)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_93"));
        return false;
    }
    // Stored only once the lock is held, and before calcular, which reads m_chart and whose
    // Preparar_Proyecto hook may ask for idProyecto().
    m_idProyecto = id;
    m_chart = chart;
    deDescProyecto->setText(dm->perfilTb().field("CODPROY").asString().trimmed() + QStringLiteral(" - ")
                            + dm->perfilTb().field("DESCRIP").asString().trimmed());
    ui::setTextFromStart(*deDescProyecto, deDescProyecto->text());
    calcular();
    return true;
}

// The order matters: the rates come first because the computation takes them, and the granted
// hours are refreshed before the tasks are computed from the chart. Lista_Cambiada comes last,
// when rows, title and grid agree.
void TFormHorasTareas::calcular()
{
    const TarifasHora tarifas = Preparar_Proyecto();
    {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Mensaje, texto(Texto::Progreso), 4);
        Actualizar_Horas_Concedidas(conexion(), m_chart);
    }
    m_filas = Calcular_Horas_Tareas(conexion(), m_chart, m_variante, tarifas);
    // Emptied before retraducir, since Filtrado() looks at m_copia and the title would otherwise
    // still name a chapter.
    m_copia.clear();
    m_capitulo.clear();
    retraducir();
    Mostrar_Filas();
    Lista_Cambiada();
}

void TFormHorasTareas::Mostrar_Filas(qint64 idTask)
{
    std::vector<QVariantList> filas;
    filas.reserve(m_filas.size());
    for (const FilaHoras &f : m_filas) {
        QVariantList v{f.idTask, f.idParent, f.nivel, f.numPartida, f.descripcion};
        for (const ColumnaHoras &c : m_columnas) {
            // A set bandera decides the column's kind, and its cifra is then not read.
            if (c.bandera) {
                v << f.*c.bandera;
                continue;
            }
            v << f.*c.cifra;
            if (c.suma)
                v << f.espejo(f.*c.cifra);
        }
        filas.push_back(std::move(v));
    }
    grHoras->beginUpdate();
    // Reopening the list loses the cursor, so the position is found again by task id and not by
    // row number.
    m_lista->close();
    m_lista->openRows(filas);
    // Zero means no task to return to. A task that is not among the rows also falls back to the
    // first one.
    if (idTask == 0 || !m_lista->locate(QStringLiteral("idtask"), {idTask}))
        m_lista->first();
    grHoras->endUpdate();
}

// Both vectors are updated so that the change survives switching the filter off. Rows of other
// tasks, parents included, keep their figures, and Lista_Cambiada is not called.
void TFormHorasTareas::Fila_Cambiada(const FilaHoras &fila)
{
    for (std::vector<FilaHoras> *lista : {&m_filas, &m_copia})
        for (FilaHoras &f : *lista)
            if (f.idTask == fila.idTask)
                f = fila;
    Mostrar_Filas(fila.idTask);
}

// Matches by task id because the list's order need not be that of m_filas. The pointer goes into
// m_filas, so it is good only until those rows are replaced by a filter or a computation.
const FilaHoras *TFormHorasTareas::Fila_Actual() const
{
    if (m_lista->isEmpty())
        return nullptr;
    const qint64 id = m_lista->field("idtask").value().toLongLong();
    for (const FilaHoras &f : m_filas)
        if (f.idTask == id)
            return &f;
    return nullptr;
}

bool TFormHorasTareas::Bloqueo_Vigente() const
{
    return m_bloqueo->Vigente();
}

QString TFormHorasTareas::Proyecto() const
{
    return deDescProyecto->text();
}

void TFormHorasTareas::Btn_BuscarClick()
{
    const FilaHoras *actual = Fila_Actual();
    // The id is copied now because actual points into m_filas, which both branches replace.
    const qint64 id = actual ? actual->idTask : 0;
    if (Filtrado()) {
        m_filas = std::move(m_copia);
        // A moved-from vector has no guaranteed content; the clear is what makes Filtrado() false.
        m_copia.clear();
        m_capitulo.clear();
    } else {
        if (m_filas.empty())
            return;
        // With no current row the chapter of the first row is taken.
        const std::size_t fila = actual ? std::size_t(actual - m_filas.data()) : 0;
        const auto [desde, hasta] = Filas_Capitulo(m_filas, fila);
        m_capitulo = m_filas[desde].descripcion;
        // The full set is saved first and the chapter is then copied back from it, because a
        // vector may not be assigned from its own iterators. Both limits are inclusive, hence the
        // + 1: desde 3 and hasta 7 keep five rows.
        m_copia = m_filas;
        m_filas.assign(m_copia.begin() + std::ptrdiff_t(desde), m_copia.begin() + std::ptrdiff_t(hasta) + 1);
    }
    retraducir();
    Mostrar_Filas(id);
    Lista_Cambiada();
}

void TFormHorasTareas::opDetalleTrabajosClick()
{
    const FilaHoras *f = Fila_Actual();
    if (!f) {
        core::MostrarMensajeInfo(texto(Texto::SinTareas));
        return;
    }
    planning::PlanGantt plan(conexion());
    const planning::PlanGantt::Fechas fechas = plan.Fechas_Tarea(f->idTask);
    planning::TFormPresenciaTrabajos detalle(this);
    // Row ids are 64-bit while the detail takes int, so the casts rely on task ids fitting in an
    // int.
    detalle.Mostrar_Detalle_Trabajos(static_cast<int>(f->idTask), static_cast<int>(plan.Ultima_Tarea_Detalle(f->idTask)),
                                     fechas.inicio, fechas.fin, fechas.inicioReal, fechas.finReal,
                                     f->numPartida + QStringLiteral(", ") + f->descripcion);
}

void TFormHorasTareas::sbSelProyectoClick()
{
    const auto &elegir = core::Servicios_Menu().seleccionarProyecto;
    // The picker is a registered service; where none is set the button does nothing.
    if (!elegir)
        return;
    int id = 0;
    // This local hides the texto() method for the rest of the function.
    QString texto;
    if (elegir(core::ModoSeleccionProyecto::Abrir_Proyecto, id, texto, 0) == 0)
        return;
    Seleccionar_Proyecto(id, texto);
}

void TFormHorasTareas::Seleccionar_Proyecto(int idProyecto, const QString &textoProyecto)
{
    // Picking the project on show again does nothing while its lock holds; once the lock is lost,
    // the same pick takes it again and recomputes.
    if (idProyecto == 0 || (idProyecto == m_idProyecto && Bloqueo_Vigente()))
        return;
    const int chart = planning::PlanGantt::Plan_De_Proyecto(conexion(), idProyecto);
    if (chart == 0) {
        core::MostrarMensajeInfo(texto(Texto::SoloConDiagrama));
        return;
    }
    // The chart shown stays held until the new one is.
    if (!m_bloqueo->Tomar(chart)) {
        core::MostrarMensajeInfo(core::slKuvo("IDS_93"));
        return;
    }
    // The shown text follows the mark "-@+" when there is one: "12-@+Nave" has it at 2, so the
    // text from 5 on, "Nave", is kept. Without the mark the whole text is used.
    const qsizetype sep = textoProyecto.indexOf(QStringLiteral("-@+"));
    ui::setTextFromStart(*deDescProyecto, sep >= 0 ? textoProyecto.mid(sep + 3) : textoProyecto);
    core::TDBKUVO *dm = core::DBKUVO();
    // Moves the application's shared project along with the window. If the project is not in that
    // table, the shared one stays as it was and only this window switches.
    if (dm->perfilTb().locate(QStringLiteral("idProyect"), {idProyecto}))
        dm->Configurar_Proyecto_Actual();
    m_idProyecto = idProyecto;
    m_chart = chart;
    calcular();
}

} // namespace kuvo::followup
