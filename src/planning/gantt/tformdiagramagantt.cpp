#include "planning/gantt/tformdiagramagantt.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/lib/slkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "core/menu/registromodulos.h"
#include "planning/dialogos/tformdesplazarcapuobra.h"
#include "planning/dialogos/tformescalatemporal.h"
#include "planning/dialogos/tformimprimirgantt.h"
#include "planning/presencia/tformpresenciatrabajos.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/sqlstatement.h"
#include "platform/gantt/ganttprint.h"
#include "platform/gantt/ganttview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windowfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kuvo::planning {

namespace {

// The summary rows' colours: minimum, planned and maximum duration.
const QColor kColorMinimo(0x5A, 0xB7, 0xD1);

QString coma(double valor, int decimales)
{
    return QString::number(valor, 'f', decimales).replace(u'.', u',');
}

QString yearFormat()
{
    return QCoreApplication::translate("kuvo::planning::TFormDiagramaGantt", "\"Año\" yyyy", "IDS_130");
}

QToolButton *boton(QWidget *parent, const char *nombre, const char *icono)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icono)));
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    return b;
}

} // namespace

TFormDiagramaGantt::TFormDiagramaGantt(QWidget *parent, Opciones opciones)
    : QDialog(parent), m_opciones(opciones), m_plan(core::DBKUVO()->dbKuvoConst2())
{
    setObjectName(QStringLiteral("TFormDiagramaGantt"));
    setMinimumSize(800, 592);
    resize(1000, 640);
    m_bloqueo = std::make_unique<BloqueoPlan>(core::DBKUVO()->dbKuvoConst2());
    construir();
    retranslate();
    const double hoy = gantt::dayNumber(QDate::currentDate());
    m_primerDia = hoy;
    m_ultimoDia = hoy;
    m_vista->setRange(hoy, hoy);
}

TFormDiagramaGantt::~TFormDiagramaGantt()
{
    // The lock ends with the window.
    if (m_bloqueo)
        m_bloqueo->Soltar();
}

void TFormDiagramaGantt::construir()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);

    auto *barra = new QHBoxLayout;
    m_laSelProyecto = new QLabel(this);
    m_laSelProyecto->setObjectName(QStringLiteral("laSelProyecto"));
    m_deDescProyecto = new QLineEdit(this);
    m_deDescProyecto->setObjectName(QStringLiteral("deDescProyecto"));
    m_deDescProyecto->setReadOnly(true);
    m_deDescProyecto->setMinimumWidth(220);
    m_sbSelProyecto = boton(this, "sbSelProyecto", "document-open");
    m_laVer = new QLabel(this);
    m_cbVer = new QComboBox(this);
    m_cbVer->setObjectName(QStringLiteral("cbVer"));
    m_laEscala = new QLabel(this);
    m_cbEscala = new QComboBox(this);
    m_cbEscala->setObjectName(QStringLiteral("cbEscala"));
    m_sbCambiarInicio = boton(this, "sbCambiarInicio", "go-first");
    m_sbDesplazar = boton(this, "sbDesplazar", "go-next");
    m_sbFiltro = boton(this, "sbFiltro", "view-filter");
    m_sbFiltro->setCheckable(true);
    m_sbRecHumanos = boton(this, "sbRecHumanos", "system-users");
    m_sbRecHumanos->setCheckable(true);
    m_sbEscalaTemporal = boton(this, "sbEscalaTemporal", "view-calendar");
    m_sbVerDetalles = boton(this, "sbVerDetalles", "view-list-details");
    m_sbImprimir = boton(this, "sbImprimir", "document-print");
    barra->addWidget(m_laSelProyecto);
    barra->addWidget(m_deDescProyecto, 1);
    barra->addWidget(m_sbSelProyecto);
    barra->addSpacing(8);
    barra->addWidget(m_laVer);
    barra->addWidget(m_cbVer);
    barra->addWidget(m_laEscala);
    barra->addWidget(m_cbEscala);
    barra->addSpacing(8);
    for (QToolButton *b : {m_sbCambiarInicio, m_sbDesplazar, m_sbFiltro, m_sbRecHumanos, m_sbEscalaTemporal,
                           m_sbVerDetalles, m_sbImprimir})
        barra->addWidget(b);
    layout->addLayout(barra);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabProyecto"));
    m_vista = new gantt::GanttView(m_tabs);
    m_vista->setObjectName(QStringLiteral("ezGantt"));
    m_tabs->addTab(m_vista, QString());
    layout->addWidget(m_tabs, 1);

    auto *estado = new QStatusBar(this);
    estado->setSizeGripEnabled(false);
    m_estado0 = new QLabel(estado);
    m_estado0->setObjectName(QStringLiteral("stPanel0"));
    m_estado1 = new QLabel(estado);
    m_estado1->setObjectName(QStringLiteral("stPanel1"));
    m_estadoTarea = new QLabel(estado);
    m_estadoTarea->setObjectName(QStringLiteral("stTarea"));
    estado->addWidget(m_estado0);
    estado->addWidget(m_estado1);
    m_estadoTarea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    estado->addWidget(m_estadoTarea, 1);
    m_estadoLectura = new QLabel(estado);
    m_estadoLectura->setObjectName(QStringLiteral("stSoloLectura"));
    m_estadoLectura->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    m_estadoLectura->hide();
    estado->addPermanentWidget(m_estadoLectura);
    layout->addWidget(estado);

    if (m_opciones.desdePlanificacion) {
        m_deDescProyecto->hide();
        m_laSelProyecto->hide();
        m_sbSelProyecto->hide();
    }

    configurarVista();

    connect(m_cbVer, &QComboBox::activated, this, [this](int i) { Ver_Nivel(m_cbVer->itemData(i).toInt()); });
    connect(m_cbEscala, &QComboBox::activated, this, [this](int i) { Aplicar_Escala(i); });
    connect(m_sbFiltro, &QToolButton::clicked, this, [this](bool on) { Filtrar_Capitulo(on); });
    connect(m_sbRecHumanos, &QToolButton::clicked, this, [this](bool on) { Mostrar_Recursos(on); });
    connect(m_sbDesplazar, &QToolButton::clicked, this, [this] { Desplazar_Tarea(); });
    connect(m_sbCambiarInicio, &QToolButton::clicked, this, [this] { Cambiar_Inicio(); });
    connect(m_sbImprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
    connect(m_sbSelProyecto, &QToolButton::clicked, this, [this] { Seleccionar_Proyecto(); });
    connect(m_sbVerDetalles, &QToolButton::clicked, this, [this] { Ver_Detalle_Trabajos(); });
    connect(m_sbEscalaTemporal, &QToolButton::clicked, this, [this] { Escala_Usuario(); });
}

void TFormDiagramaGantt::configurarVista()
{
    gantt::TaskModel *modelo = m_vista->model();
    PlanGantt::Definir_Campos(*modelo->dataset());
    modelo->setKeyFields(QStringLiteral("idTask"), QStringLiteral("taidParent"));
    modelo->addSortOrder(QStringLiteral("Key"), {QStringLiteral("idTask")});
    modelo->addSortOrder(QStringLiteral("Description"), {QStringLiteral("taDescription")});
    modelo->addSortOrder(QStringLiteral("Start date"), {QStringLiteral("taStart"), QStringLiteral("idTask")});
    modelo->addSortOrder(QStringLiteral("Priority"), {QStringLiteral("taidPriority"), QStringLiteral("idTask")});
    modelo->addSortOrder(QStringLiteral("Constraint"), {QStringLiteral("taidConstraint"), QStringLiteral("idTask")});
    m_vista->rebuildSortMenu();
    m_vista->setLockedField(QStringLiteral("taLocked"));
    m_vista->statusPicture = [this](int fila) {
        const int campo = m_vista->model()->dataset()->fieldIndex("taidStatus");
        const int estado = db::values::toInt(m_vista->model()->dataset()->valueAt(fila, campo));
        switch (estado) {
        case 20: return QIcon::fromTheme(QStringLiteral("appointment-soon"));
        case 30: return QIcon::fromTheme(QStringLiteral("media-playback-pause"));
        case 40: return QIcon::fromTheme(QStringLiteral("task-complete"));
        default: return QIcon();
        }
    };

    db::MemDataset *ds = modelo->dataset();
    // New rows and deletions are refused without a word.
    ds->beforeInsert = [](db::Dataset &) { throw db::Abort(); };
    ds->beforeDelete = [](db::Dataset &) { throw db::Abort(); };
    ds->beforeEdit = [this](db::Dataset &d) {
        if (m_acumulando)
            return;
        if (m_soloLectura || !comprobarBloqueo())
            throw db::Abort();
        if (m_plan.Es_Resumen(d.field("idTask").asInt64())) {
            core::MostrarMensajeAviso(tr("Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. ", "IDS_288"));
            throw db::Abort();
        }
    };
    ds->beforePost = [this](db::Dataset &d) {
        if (m_acumulando)
            return;
        try {
            PlanGantt::Antes_De_Grabar(d);
        } catch (const TareaRechazada &e) {
            core::MostrarMensajeError(QString::fromStdString(e.what()));
            throw db::Abort();
        }
    };
    ds->afterPost = [this](db::Dataset &d) {
        if (m_acumulando)
            return;
        m_acumulando = true;
        const qint64 id = d.field("idTask").asInt64();
        std::vector<qint64> escritas;
        try {
            if (comprobarBloqueo())
                escritas = m_plan.Grabar_Y_Acumular(d);
        } catch (const std::exception &) {
            m_acumulando = false;
            core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
            QTimer::singleShot(0, this, [this, id] { Recargar(id); });
            return;
        }
        m_acumulando = false;
        // Once the post is over the rows the roll-up wrote are read again (every row when
        // nothing was written or some of them are not shown).
        QTimer::singleShot(0, this, [this, id, escritas] {
            if (escritas.empty() || !Refrescar(escritas))
                Recargar(id);
        });
    };

    m_vista->chart()->dragVeto = [this](const gantt::DragChange &c, bool dropping) {
        if (m_soloLectura)
            return false;
        if (m_plan.Es_Resumen(c.key)) {
            if (!dropping)
                core::MostrarMensajeAviso(tr("Las líneas de duración se modifican automáticamente. No puede modificarlas manualmente. ", "IDS_288"));
            return false;
        }
        // A locked task keeps its place on the chart.
        const gantt::TaskModel *m = m_vista->model();
        const int fila = m->rowOf(c.key);
        if (fila >= 0 && db::values::toBool(m->dataset()->valueAt(fila, m->dataset()->fieldIndex("taLocked"))))
            return false;
        return dropping || comprobarBloqueo();
    };
    connect(m_vista->chart(), &gantt::GanttChart::taskHovered, this, [this](qint64 id) {
        const gantt::TaskModel *m = m_vista->model();
        const int fila = m->rowOf(id);
        if (fila < 0)
            return;
        const db::Dataset *d = m->dataset();
        auto valor = [&](const char *campo) { return d->valueAt(fila, d->fieldIndex(campo)); };
        auto fecha = [](const QVariant &v) { return db::values::toDateTime(v).toString(QStringLiteral("dd/MM/yyyy hh:mm")); };
        m_estadoTarea->setText(QStringLiteral("%1  %2%3  %4%5  %6%7")
                                   .arg(valor("taDescription").toString(), tr("ID: "), QString::number(id),
                                        tr("Inicio: ", "IDS_90"), fecha(valor("taStart")), tr("Final: ", "IDS_92"),
                                        fecha(valor("taStop"))));
    });
    auto *menu = new QMenu(this);
    m_opDetalleTrabajos = menu->addAction(QString(), this, [this] { Ver_Detalle_Trabajos(); });
    m_opDetalleTrabajos->setObjectName(QStringLiteral("opDetalleTrabajos"));
    m_vista->chart()->setPopupMenu(menu);
    m_vista->setChartSetup(configuracionGrafico());
}

gantt::ChartSetup TFormDiagramaGantt::configuracionGrafico() const
{
    gantt::ChartSetup s;
    const QString ini = QStringLiteral("taStart"), fin = QStringLiteral("taStop");
    s.barKinds = {
        {QStringLiteral("Summary bar"), gantt::BarRole::Summary, Qt::blue, ini, fin, {}, 0.3, 0.4, false},
        {QStringLiteral("Task bar"), gantt::BarRole::Task, Qt::red, ini, fin, {}, 0.2, 0.5, true},
        {QStringLiteral("Actual bar"), gantt::BarRole::Overlay, QColor(0, 255, 0), QStringLiteral("taActualStart"),
         QStringLiteral("taActualStop"), {}, 0.72, 0.2, false},
        {QStringLiteral("Progress bar"), gantt::BarRole::Overlay, Qt::darkGray, ini, fin, QStringLiteral("taProgress"), 0.4,
         0.15, false},
    };
    const qint64 maximo = m_plan.idMaximo(), previsto = m_plan.idPrevisto(), minimo = m_plan.idMinimo();
    s.colorBar = [maximo, previsto, minimo](const gantt::BarContext &c, QColor &color) {
        if (c.kind->role == gantt::BarRole::Summary && c.hasParent)
            color = Qt::green;
        else if (c.kind->role == gantt::BarRole::Task && c.key != 0) {
            if (c.key == minimo)
                color = kColorMinimo;
            else if (c.key == previsto)
                color = Qt::blue;
            else if (c.key == maximo)
                color = Qt::red;
        }
    };
    s.textField = QStringLiteral("taDescription");
    s.firstDay = m_primerDia;
    s.lastDay = std::max(m_primerDia, m_ultimoDia);
    const QList<gantt::ScalePreset> presets = gantt::scalePresets(yearFormat());
    const int preset = m_cbEscala && m_cbEscala->currentIndex() >= 0 && m_cbEscala->currentIndex() < presets.size()
                           ? m_cbEscala->currentIndex()
                           : 0;
    s.scale = m_vista ? m_vista->scale() : presets[preset].scale;
    return s;
}

void TFormDiagramaGantt::retranslate()
{
    setWindowTitle(tr("Diagrama de Gantt", "IDS_60"));
    m_laSelProyecto->setText(tr("Proyecto:"));
    m_laVer->setText(tr("Ver:"));
    m_laEscala->setText(tr("Escala:"));
    m_sbCambiarInicio->setToolTip(tr("Cambiar la fecha de inicio del proyecto"));
    m_sbDesplazar->setToolTip(tr("Desplazar en el tiempo un capítulo completo"));
    m_sbFiltro->setToolTip(tr("Ver solamente el capitulo seleccionado"));
    m_sbRecHumanos->setToolTip(tr("Mostrar información de recursos humanos"));
    m_sbImprimir->setToolTip(tr("Imprimir"));
    m_sbSelProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    m_sbVerDetalles->setToolTip(tr("Ver detalle de los trabajos realizados"));
    m_sbEscalaTemporal->setToolTip(tr("Personalizar la escala temporal de visualización del diagrama de Gantt"));
    m_opDetalleTrabajos->setText(tr("Ver detalle de trabajos realizados..."));
    const int escala = m_cbEscala->currentIndex();
    m_cbEscala->clear();
    for (const gantt::ScalePreset &p : gantt::scalePresets(yearFormat()))
        m_cbEscala->addItem(p.name);
    m_cbEscala->addItem(tr("Definida por el usuario."));
    m_cbEscala->setCurrentIndex(escala < 0 ? 0 : escala);
    if (escala < 0)
        Aplicar_Escala(0);
    m_tabs->setTabText(0, tr("Proyecto: ", "IDS_61") + m_descripcion);
    const QHash<QString, QString> columnas = textosColumnas();
    for (auto it = columnas.cbegin(); it != columnas.cend(); ++it)
        m_vista->setColumnCaption(it.key(), it.value());
    for (int i = 0; i < m_cbVer->count(); ++i)
        m_cbVer->setItemText(i, textoVer(m_cbVer->itemData(i).toInt()));
    mostrarEstado();
    mostrarSoloLectura();
}

void TFormDiagramaGantt::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString TFormDiagramaGantt::textoVer(int valor) const
{
    const int modo = m_cbVer->property("modoTres").toBool() ? 2 : 0;
    if (valor == 0 || m_plan.nivelMaximo() <= 0)
        return tr("Capítulos", "IDS_300");
    if (modo == 2 && (valor == 1 || (valor == 2 && m_plan.nivelMaximo() == 1)))
        return tr("Unidades de Obra", "IDS_301");
    return tr("Operaciones", "IDS_302");
}

void TFormDiagramaGantt::construirVer()
{
    db::SqlStatement s("SELECT ModoNumeraPartida FROM PROYECT WHERE IDPROYECT = :1");
    s.bind("1", m_idProyecto);
    const bool tres = db::values::toInt(core::DBKUVO()->dbKuvoConst2().scalar(s)) == 2;
    const int nivel = m_plan.nivelMaximo();
    m_cbVer->clear();
    m_cbVer->setProperty("modoTres", tres);
    QList<int> valores{0};
    if (nivel <= 0) {
        // Every task is a chapter without children: the chapters are the tasks to edit.
        valores = {2};
    } else if (tres) {
        if (nivel == 1)
            valores << 2;
        else if (nivel == 2)
            valores << 1 << 2;
    } else if (nivel == 2) {
        valores << 2;
    }
    for (int v : valores)
        m_cbVer->addItem(textoVer(v), v);
    m_cbVer->setCurrentIndex(m_cbVer->count() - 1);
    m_vista_valor = valores.last();
}

void TFormDiagramaGantt::mostrarEstado()
{
    if (!m_estado0 || m_idProyecto == 0)
        return;
    db::SqlStatement s("SELECT ZHPR_OP FROM PROYECT WHERE IDPROYECT = :1");
    s.bind("1", m_idProyecto);
    double anual = db::values::toDouble(core::DBKUVO()->dbKuvoConst2().scalar(s));
    double dia = anual / 365.0;
    if (anual == 0.0) {
        anual = 1752.0;
        dia = 4.8;
    }
    m_estado0->setText(tr("Presencia Año %1 Horas = %2 Horas x 365 Días Naturales", "IDS_54").arg(coma(anual, 0), coma(dia, 2)));
    m_estado1->setText(
        core::Texto_Operaciones_Presupuesto(core::Contar_Lineas_Tipo(*core::DBKUVO(), m_idProyecto, 5)));
}

bool TFormDiagramaGantt::Bloqueo_Vigente() const
{
    return m_plan.idPlan() != 0 && m_bloqueo->Plan() == m_plan.idPlan() && m_bloqueo->Vigente();
}

bool TFormDiagramaGantt::comprobarBloqueo()
{
    if (Bloqueo_Vigente())
        return true;
    // A lock found lost ends editing: another workstation may hold the plan now.
    if (!m_bloqueoPerdido) {
        m_bloqueoPerdido = true;
        core::MostrarMensajeError(core::slKuvo("IDS_93"));
    }
    m_soloLectura = true;
    m_vista->setReadOnly(true);
    for (QToolButton *b : {m_sbCambiarInicio, m_sbDesplazar})
        b->setEnabled(false);
    mostrarSoloLectura();
    return false;
}

void TFormDiagramaGantt::mostrarSoloLectura()
{
    if (!m_estadoLectura)
        return;
    QString motivo;
    if (m_bloqueoPerdido)
        motivo = tr("Sólo lectura: el diagrama está en uso en otro puesto.");
    else if (m_soloLectura)
        motivo = tr("Sólo lectura: con la vista «%1» no se pueden modificar las tareas.").arg(textoVer(m_vista_valor));
    m_estadoLectura->setText(motivo);
    // The reason keeps its room; the hovered task's line gives way.
    m_estadoLectura->setMinimumWidth(m_estadoLectura->sizeHint().width());
    m_estadoLectura->setVisible(!motivo.isEmpty());
}

bool TFormDiagramaGantt::Abrir(int idProyecto, const QString &descripcion, const QDate &inicio, const QDate &fin)
{
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    const int plan = PlanGantt::Plan_De_Proyecto(c, idProyecto);
    if (plan == 0) {
        core::MostrarMensajeError(tr("El nº de proyecto no puede ser cero.", "IDS_57"));
        return false;
    }
    if (m_plan.idPlan() != plan || !Bloqueo_Vigente()) {
        // The plan shown so far stays locked until the new one is.
        if (!m_bloqueo->Tomar(plan)) {
            core::MostrarMensajeError(core::slKuvo("IDS_93"));
            return false;
        }
    }
    m_idProyecto = idProyecto;
    m_plan.Abrir(plan);
    m_plan.Rotular_Resumen(tr("Duración máxima de la OBRA", "IDS_98"), tr("Duración prevista de la OBRA", "IDS_97"),
                           tr("Duración mínima de la OBRA", "IDS_96"));
    db::SqlStatement s("SELECT CODPROY, DESCRIP FROM PROYECT WHERE IDPROYECT = :1");
    s.bind("1", idProyecto);
    QSqlQuery q = c.exec(s);
    m_deDescProyecto->setText(q.next() ? q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed()
                                       : descripcion);
    m_descripcion = descripcion;
    m_vista->setListCaption(m_deDescProyecto->text());
    m_primerDia = gantt::dayNumber(inicio.isValid() ? inicio : QDate::currentDate());
    m_ultimoDia = gantt::dayNumber(fin.isValid() ? fin : QDate::currentDate());
    m_filtro.reset();
    m_sbFiltro->setChecked(false);
    m_bloqueoPerdido = false;
    construirVer();
    m_vista->setChartSetup(configuracionGrafico());
    m_vista->setRange(m_primerDia, m_ultimoDia);
    Ver_Nivel(m_vista_valor);
    retranslate();
    return true;
}

void TFormDiagramaGantt::Recargar(qint64 idTask)
{
    gantt::TaskModel *m = m_vista->model();
    if (idTask == 0)
        idTask = m->currentKey();
    const PlanGantt::Vista vista = static_cast<PlanGantt::Vista>(m_vista_valor);
    m_acumulando = true;
    m->load(m_plan.Leer_Tareas(vista, m_filtro));
    m_acumulando = false;
    m_plan.Abrir(m_plan.idPlan());
    m_vista->setChartSetup(configuracionGrafico());
    if (idTask == 0 || !m->locate(idTask))
        m->dataset()->first();
}

bool TFormDiagramaGantt::Refrescar(const std::vector<qint64> &tareas)
{
    gantt::TaskModel *m = m_vista->model();
    if (m->dataset()->isEditing())
        return false;
    m_acumulando = true;
    bool hecho = false;
    try {
        hecho = m->refresh(m_plan.Leer_Tareas_De(tareas));
    } catch (...) {
        m_acumulando = false;
        throw;
    }
    m_acumulando = false;
    return hecho;
}

void TFormDiagramaGantt::Ver_Nivel(int valor)
{
    m_vista_valor = std::clamp(valor, 0, 2);
    m_soloLectura = m_vista_valor < 2 || m_bloqueoPerdido;
    m_vista->setReadOnly(m_soloLectura);
    for (QToolButton *b : {m_sbCambiarInicio, m_sbDesplazar, m_sbFiltro, m_sbRecHumanos, m_sbVerDetalles})
        b->setEnabled(m_vista_valor == 2 && (!m_bloqueoPerdido || b == m_sbRecHumanos || b == m_sbVerDetalles));
    const int i = m_cbVer->findData(m_vista_valor);
    if (i >= 0)
        m_cbVer->setCurrentIndex(i);
    mostrarSoloLectura();
    if (m_vista->columns().isEmpty()) {
        auto columna = [](const QString &nombre, const QString &caption, int ancho, bool soloLectura) {
            gantt::TaskColumn c;
            c.name = nombre;
            c.field = nombre;
            c.caption = caption;
            c.width = ancho;
            c.readOnly = soloLectura;
            return c;
        };
        const QHash<QString, QString> textos = textosColumnas();
        gantt::TaskColumn num = columna(QStringLiteral("NumPartida"), textos.value(QStringLiteral("NumPartida")), 70, true);
        num.bold = true;
        gantt::TaskColumn desc = columna(QStringLiteral("taDescription"), textos.value(QStringLiteral("taDescription")), 230, true);
        desc.hierarchy = true;
        m_vista->addColumn(num);
        m_vista->addColumn(desc);
        m_vista->addColumn(columna(QStringLiteral("taWork"), textos.value(QStringLiteral("taWork")), 60, false));
        gantt::TaskColumn inicio = columna(QStringLiteral("taStart"), textos.value(QStringLiteral("taStart")), 80, false);
        inicio.dateFormat = QStringLiteral("dd/MM/yyyy");
        gantt::TaskColumn fin = columna(QStringLiteral("taStop"), textos.value(QStringLiteral("taStop")), 80, false);
        fin.dateFormat = inicio.dateFormat;
        m_vista->addColumn(inicio);
        m_vista->addColumn(fin);
        if (!m_opciones.desdePlanificacion)
            m_vista->addColumn(columna(QStringLiteral("DuracionTarea"), textos.value(QStringLiteral("DuracionTarea")), 60, true));
        m_vista->setGridWidth(m_opciones.desdePlanificacion ? 540 : 600);
    }
    Recargar();
}

void TFormDiagramaGantt::Filtrar_Capitulo(bool activo)
{
    if (!activo) {
        m_filtro.reset();
        m_sbFiltro->setChecked(false);
        Recargar();
        return;
    }
    gantt::TaskModel *m = m_vista->model();
    const qint64 id = m->currentKey();
    m_sbFiltro->setChecked(false);
    if (id == 0 || !m->hasChildren(id)) {
        core::MostrarMensajeInfo(tr("El filtrado puede hacerse sólo sobre tareas con desglose asociado.", "IDS_212"));
        return;
    }
    if (m->hasParent(id)) {
        core::MostrarMensajeInfo(tr("Sólo puede filtrar por capítulos. ", "IDS_213"));
        return;
    }
    m_filtro = m_plan.Rango_Capitulo(id);
    m_sbFiltro->setChecked(true);
    Recargar(id);
}

QHash<QString, QString> TFormDiagramaGantt::textosColumnas() const
{
    return {{QStringLiteral("NumPartida"), tr("Nº")},
            {QStringLiteral("taDescription"), tr("Descripción")},
            {QStringLiteral("taWork"), tr("Dias prev.")},
            {QStringLiteral("taStart"), tr("Inicio")},
            {QStringLiteral("taStop"), tr("Final")},
            {QStringLiteral("DuracionTarea"), tr("Dias reales")},
            {QStringLiteral("NumOp"), tr("Nº Op")},
            {QStringLiteral("NumAy"), tr("Nº Ay")},
            {QStringLiteral("NumPe"), tr("Nº Pe")}};
}

void TFormDiagramaGantt::Mostrar_Recursos(bool visibles)
{
    static const char *const campos[] = {"NumOp", "NumAy", "NumPe"};
    const bool hay = m_vista->hasColumn(QStringLiteral("NumOp"));
    m_sbRecHumanos->setChecked(visibles);
    if (visibles == hay)
        return;
    if (visibles) {
        const QHash<QString, QString> textos = textosColumnas();
        for (int i = 0; i < 3; ++i) {
            gantt::TaskColumn c;
            c.name = c.field = QString::fromLatin1(campos[i]);
            c.caption = textos.value(c.name);
            c.width = 60;
            c.readOnly = true;
            c.background = QColor(255, 255, 225);
            m_vista->addColumn(c);
        }
        m_vista->setGridWidth(m_vista->gridWidth() + 180);
    } else {
        for (const char *campo : campos)
            m_vista->removeColumn(QString::fromLatin1(campo));
        m_vista->setGridWidth(std::max(200, m_vista->gridWidth() - 180));
    }
}

void TFormDiagramaGantt::Aplicar_Escala(int preset)
{
    const QList<gantt::ScalePreset> presets = gantt::scalePresets(yearFormat());
    if (preset == presets.size()) {
        // The user's own scale: the scale dialog.
        Escala_Usuario();
        return;
    }
    if (preset < 0 || preset >= presets.size())
        return;
    m_cbEscala->setCurrentIndex(preset);
    m_vista->setScale(presets[preset].scale);
}

void TFormDiagramaGantt::Desplazar_Tarea()
{
    gantt::TaskModel *m = m_vista->model();
    const qint64 id = m->currentKey();
    if (id == 0 || m_soloLectura)
        return;
    bool conPadres = false;
    for (qint64 k : m->treeOrder())
        if (m->hasParent(k)) {
            conPadres = true;
            break;
        }
    if (conPadres && !m->hasChildren(id)) {
        core::MostrarMensajeInfo(tr("La tarea seleccionada puede desplazarla directamente sobre el gráfico o la lista de datos.", "IDS_176"));
        return;
    }
    const PlanGantt::Fechas fechas = m_plan.Fechas_Tarea(id);
    if (!fechas.inicio)
        return;
    const bool unidad = m->hasParent(id);
    const QString texto = db::values::toString(m->dataset()->field("taDescription").value());
    TFormDesplazarCapUObra dialogo(this);
    dialogo.setWindowTitle((unidad ? tr("Unidad de obra: ", "IDS_177") : tr("Capítulo: ", "IDS_179")) + texto);
    dialogo.Lbl_Ayuda->setText(unidad ? tr("Seleccione la fecha inicial de la Unidad de Obra", "IDS_178")
                                      : tr("Seleccione la fecha inicial del Capítulo", "IDS_180"));
    const QDate antes = gantt::dateTimeOfDay(*fechas.inicio).date();
    QDate fecha = antes;
    bool todos = false, aceptado = false;
    dialogo.Elegir_Desplazamiento(fecha, todos, aceptado);
    if (!aceptado || !fecha.isValid() || fecha == antes || !comprobarBloqueo())
        return;
    try {
        m_plan.Desplazar(id, gantt::dayNumber(fecha), todos);
    } catch (const std::exception &) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    Recargar(id);
}

void TFormDiagramaGantt::Cambiar_Inicio()
{
    const std::optional<double> inicio = m_plan.Inicio();
    if (!inicio || m_soloLectura)
        return;
    TFormDesplazarCapUObra dialogo(this);
    dialogo.setWindowTitle(tr("Nueva fecha de inicio de proyecto. ", "IDS_169"));
    const QDate antes = gantt::dateTimeOfDay(*inicio).date();
    QDate fecha = antes;
    bool aceptado = false;
    dialogo.Elegir_Fecha_Inicio(fecha, aceptado);
    if (!aceptado || !fecha.isValid() || fecha == antes || !comprobarBloqueo())
        return;
    const qint64 actual = m_vista->model()->currentKey();
    try {
        m_plan.Cambiar_Inicio(gantt::dayNumber(fecha));
        if (actual != 0)
            m_plan.Acumular(actual);
    } catch (const std::exception &) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    Recargar(actual);
}

void TFormDiagramaGantt::Imprimir()
{
    TFormImprimirGantt dialogo(this);
    dialogo.Imprimir_Diagrama(*m_vista->model(), m_vista->printSource(m_tabs->tabText(0)));
}

void TFormDiagramaGantt::Escala_Usuario()
{
    const gantt::TimeScale actual = m_vista->scale();
    int mayor = gantt::mainIndexOf(actual.main), menor = gantt::subIndexOf(actual.sub), anchura = actual.subWidth;
    QString formatoMayor = actual.mainFormat, formatoMenor = actual.subFormat;
    bool aceptado = false;
    TFormEscalaTemporal dialogo(this);
    dialogo.Elegir_Escala(mayor, menor, anchura, formatoMayor, formatoMenor, aceptado);
    if (!aceptado) {
        // The box goes back to the step still shown.
        const QList<gantt::ScalePreset> presets = gantt::scalePresets(yearFormat());
        for (int i = 0; i < presets.size(); ++i)
            if (presets[i].scale == actual)
                m_cbEscala->setCurrentIndex(i);
        return;
    }
    m_vista->setScale({gantt::mainUnitAt(mayor), gantt::subUnitAt(menor), formatoMayor, formatoMenor, anchura});
    m_cbEscala->setCurrentIndex(m_cbEscala->count() - 1);
}

void TFormDiagramaGantt::Seleccionar_Proyecto()
{
    const auto &elegir = core::Servicios_Menu().seleccionarProyecto;
    if (!elegir)
        return;
    int id = 0;
    QString texto;
    if (elegir(core::ModoSeleccionProyecto::Abrir_Proyecto, id, texto, 0) == 0 || id == 0 || id == m_idProyecto)
        return;
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    const int plan = PlanGantt::Plan_De_Proyecto(c, id);
    if (plan == 0) {
        core::MostrarMensajeInfo(tr("Sólo puede seleccionar aquellos proyectos que tengan un diagrama de Gantt asociado. ", "IDS_242"));
        return;
    }
    db::SqlStatement s("SELECT prstart FROM GANTT_PROYECTOS WHERE IDPROJECT = :1");
    s.bind("1", plan);
    const QDate inicio = db::values::toDate(c.scalar(s));
    const qsizetype sep = texto.indexOf(QStringLiteral("-@+"));
    const QString descripcion = sep >= 0 ? texto.mid(sep + 3) : texto;
    Abrir(id, descripcion, inicio, inicio.addDays(365));
}

void TFormDiagramaGantt::Ver_Detalle_Trabajos()
{
    const qint64 id = m_vista->model()->currentKey();
    if (id == 0) {
        core::MostrarMensajeInfo(tr("No hay tareas de las cuales ver el detalle de trabajos realizados. ", "IDS_156"));
        return;
    }
    const PlanGantt::Fechas f = m_plan.Fechas_Tarea(id);
    const db::Dataset &d = *m_vista->model()->dataset();
    const QString titulo = d.field("NumPartida").asString() + tr(", ", "IDS_165") + d.field("taDescription").asString();
    TFormPresenciaTrabajos detalle(this);
    detalle.Mostrar_Detalle_Trabajos(static_cast<int>(id), static_cast<int>(m_plan.Ultima_Tarea_Detalle(id)), f.inicio, f.fin,
                                     f.inicioReal, f.finReal, titulo);
}

void TFormDiagramaGantt::escribirRegistro()
{
    if (m_idProyecto == 0)
        return;
    core::EscribirUltimoProyecto(m_idProyecto, core::DBKUVO()->Tipo_Presupuesto_Proyecto(m_idProyecto));
}

void TFormDiagramaGantt::done(int result)
{
    // Pending changes first; the window stays while they cannot be written.
    db::MemDataset *ds = m_vista->model()->dataset();
    if (ds->isEditing()) {
        m_vista->grid()->commitEditor();
        if (!ds->post())
            return;
    }
    try {
        escribirRegistro();
    } catch (const std::exception &) {
        // The registry is a convenience; closing goes on.
    }
    m_bloqueo->Soltar();
    QDialog::done(result);
}

void TFormDiagramaGantt::Mostrar_Diagrama(int idProyecto, const QString &descripcion, const QDate &inicio,
                                          const QDate &fin, Opciones opciones, QWidget *parent)
{
    TFormDiagramaGantt f(parent ? parent : ui::dialogParent(), opciones);
    if (!f.Abrir(idProyecto, descripcion, inicio, fin))
        return;
    ui::centreOnParent(&f, f.parentWidget());
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::planning
