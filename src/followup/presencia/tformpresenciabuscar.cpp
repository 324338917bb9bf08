/*
 * Lets the user narrow the attendance list by worker, project, reference and days, and turns the
 * answer into an SQL condition with its values. The pickers fill the chosen ids and the read-only
 * boxes beside the ticks; accepting builds the condition from the ticks and those ids. The
 * condition names its parameters :1 to :5, and Enlazar_Criterios later binds the values to the
 * same numbers, so the two must change together. Seleccionar_Criterios runs the whole cycle:
 * reset, modal dialog, then a copy of the answer for the caller.
 */
#include "followup/presencia/tformpresenciabuscar.h"

#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/lineedits.h"
#include "projects/busqueda/tformseleccionrefproyecto.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionobrero.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::followup {
namespace {

// Separates the parts of the texts that the project and reference pickers return. It is three
// characters long, and sbProyectoClick skips it by its size.
const QLatin1String kSep("-@+");

} // namespace

// The numbers here are the ones bbAceptarCriteriosClick writes into the condition. A criterion
// whose parameter is not in the statement still carries its value in the struct, hence the
// conditional binding.
void Enlazar_Criterios(db::SqlStatement &s, const CriteriosPresencia &criterios)
{
    s.bindIfPresent(QStringLiteral("1"), criterios.obrero);
    s.bindIfPresent(QStringLiteral("2"), criterios.chart);
    s.bindIfPresent(QStringLiteral("3"), criterios.desde);
    s.bindIfPresent(QStringLiteral("4"), criterios.hasta);
    // Parameter :5 has two types, and the condition's text decides which. "P.NUMPARTIDAANEXA = :5"
    // takes the annex number as text, "P.REFTRABAJO = :5" the task id as an integer. Renaming the
    // column in the condition without changing this test would bind the wrong value.
    if (criterios.condicion.contains(QLatin1String("NUMPARTIDAANEXA"), Qt::CaseInsensitive))
        s.bindIfPresent(QStringLiteral("5"), criterios.numAnexa);
    else
        s.bindIfPresent(QStringLiteral("5"), criterios.tarea);
}

// Qt numbers the days from Monday 1 to Sunday 7, so a Monday moves 0 days and a Sunday 6 back.
// Wednesday 10/02/2010 gives 1 - 3 = -2, that is Monday 08/02/2010.
QDate TFormPresenciaBuscar::Lunes(const QDate &dia)
{
    return dia.addDays(1 - dia.dayOfWeek());
}

// Builds the widgets in code, then sets the texts, then the defaults. CustomizeWindowHint leaves
// the title bar with just the parts listed after it, so there are no minimise or maximise buttons.
TFormPresenciaBuscar::TFormPresenciaBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPresenciaBuscar"));
    auto *columna = new QVBoxLayout(this);
    lbInstrucciones = new QLabel(this);
    columna->addWidget(lbInstrucciones);
    auto *rejilla = new QGridLayout;
    columna->addLayout(rejilla);
    // Builds one criterion row: tick, read-only box and picker button. The pointers come in by
    // reference because the members are still null and are set here; the object names are given as
    // text so that the widgets can be found by name.
    const auto fila = [&](int n, QCheckBox *&ch, const char *nombre, QLineEdit *&de, const char *caja,
                          QToolButton *&sb, const char *boton, void (TFormPresenciaBuscar::*accion)()) {
        ch = new QCheckBox(this);
        ch->setObjectName(QLatin1String(nombre));
        de = new QLineEdit(this);
        de->setObjectName(QLatin1String(caja));
        de->setReadOnly(true);
        // The box shows what the picker chose and takes no typing, so the Tab key passes over it.
        de->setFocusPolicy(Qt::NoFocus);
        de->setMinimumWidth(ui::lineEditWidth(*de, 44));
        sb = new QToolButton(this);
        sb->setObjectName(QLatin1String(boton));
        sb->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        connect(sb, &QToolButton::clicked, this, accion);
        rejilla->addWidget(ch, n, 0);
        rejilla->addWidget(de, n, 1);
        rejilla->addWidget(sb, n, 2);
    };
    fila(0, chObrero, "chObrero", deObrero, "deObrero", sbObrero, "sbObrero", &TFormPresenciaBuscar::sbObreroClick);
    fila(1, chProyecto, "chProyecto", deProyecto, "deProyecto", sbProyecto, "sbProyecto",
         &TFormPresenciaBuscar::sbProyectoClick);
    fila(2, chRefTrabajo, "chRefTrabajo", deRefTrabajo, "deRefTrabajo", sbRefTrabajo, "sbRefTrabajo",
         &TFormPresenciaBuscar::sbRefTrabajoClick);
    // Ticking a row starts it from "all"; unticking leaves it as it is.
    connect(chObrero, &QCheckBox::clicked, this, [this](bool si) {
        // This listens to clicked and not to toggled because setChecked does not emit clicked. The
        // pickers and Preparar tick and untick the rows from code, and with toggled such a tick
        // would put the row back to "all".
        if (si) {
            m_obrero = 0;
            deObrero->setText(todosObreros());
        }
    });
    connect(chProyecto, &QCheckBox::clicked, this, [this](bool si) {
        if (si) {
            m_chart = 0;
            deProyecto->setText(todosProyectos());
        }
    });
    connect(chRefTrabajo, &QCheckBox::clicked, this, [this](bool si) {
        if (si) {
            // The reference is held in three values, task, annex mark and annex number, and they
            // are reset together so that no half of an old choice is left.
            m_tarea = 0;
            m_anexo = false;
            m_numAnexa.clear();
            deRefTrabajo->setText(todasReferencias());
        }
    });

    chFechas = new QCheckBox(this);
    chFechas->setObjectName(QStringLiteral("chFechas"));
    columna->addWidget(chFechas);
    auto *fechas = new QHBoxLayout;
    columna->addLayout(fechas);
    // Goes over the addresses of the members, since the loop creates the editors and stores them.
    for (QDateEdit **d : {&dtDesde, &dtHasta}) {
        *d = new QDateEdit(this);
        (*d)->setCalendarPopup(true);
        (*d)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fechas->addWidget(*d);
    }
    dtDesde->setObjectName(QStringLiteral("dtDesde"));
    dtHasta->setObjectName(QStringLiteral("dtHasta"));
    fechas->addStretch(1);

    bbAceptarCriterios = new QPushButton(this);
    bbAceptarCriterios->setObjectName(QStringLiteral("bbAceptarCriterios"));
    bbAceptarCriterios->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbAceptarCriterios->setDefault(true);
    connect(bbAceptarCriterios, &QPushButton::clicked, this, &TFormPresenciaBuscar::bbAceptarCriteriosClick);
    bbCancelarCriterios = new QPushButton(this);
    bbCancelarCriterios->setObjectName(QStringLiteral("bbCancelarCriterios"));
    bbCancelarCriterios->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(bbCancelarCriterios, &QPushButton::clicked, this, &QDialog::reject);
    auto *botonera = new QHBoxLayout;
    botonera->addStretch(1);
    botonera->addWidget(bbAceptarCriterios);
    botonera->addWidget(bbCancelarCriterios);
    columna->addLayout(botonera);

    // Wide enough for its caption.
    setMinimumWidth(600);
    // Both calls need the widgets above to exist. Preparar also writes the "all" texts into the
    // boxes.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    Preparar();
}

// This text is also a marker: Criterios compares the box with it to tell "all workers" from a
// chosen one. The box must therefore be filled through this function and not with a literal; the
// same goes for the two functions below.
QString TFormPresenciaBuscar::todosObreros() const
{
    return tr("< Todos los obreros >");
}
QString TFormPresenciaBuscar::todosProyectos() const
{
    return tr("< Todos los proyectos >");
}
QString TFormPresenciaBuscar::todasReferencias() const
{
    return tr("< Todas las referencias >");
}

void TFormPresenciaBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Fichas de Presencia"));
    lbInstrucciones->setText(tr("Introduzca aquí los criterios de selección que desee."));
    chObrero->setText(tr("Obrero:"));
    chProyecto->setText(tr("Proyecto:"));
    chRefTrabajo->setText(tr("Referencia:"));
    sbObrero->setToolTip(tr("Click para seleccionar un obrero concreto"));
    sbProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    sbRefTrabajo->setToolTip(tr("Click para seleccionar una referencia concreta"));
    chFechas->setText(tr("Conjunto de Fichas de Presencia. Fecha Inicial y Final..."));
    bbAceptarCriterios->setText(tr("Aceptar"));
    bbCancelarCriterios->setText(tr("Cancelar"));
}

// Puts ids, texts, ticks and days back together, so that the boxes never show a choice the ids do
// not hold. By default just the days are ticked, from this week's Monday to its Sunday, six days
// later.
void TFormPresenciaBuscar::Preparar()
{
    m_obrero = m_chart = m_tarea = 0;
    m_anexo = false;
    m_numAnexa.clear();
    m_condicion.clear();
    deObrero->setText(todosObreros());
    deProyecto->setText(todosProyectos());
    deRefTrabajo->setText(todasReferencias());
    chObrero->setChecked(false);
    chProyecto->setChecked(false);
    chRefTrabajo->setChecked(false);
    chFechas->setChecked(true);
    dtDesde->setDate(Lunes(QDate::currentDate()));
    dtHasta->setDate(dtDesde->date().addDays(6));
}

// Greys Accept and Cancel while a picker is open; each picker method switches them off before and
// on again after.
void TFormPresenciaBuscar::botones(bool si)
{
    bbAceptarCriterios->setEnabled(si);
    bbCancelarCriterios->setEnabled(si);
}

void TFormPresenciaBuscar::sbObreroClick()
{
    botones(false);
    int nreg = 0;
    QString categoria, nombre;
    projects::TFormSeleccionObrero::Elegir_Obrero(nreg, categoria, nombre);
    botones(true);
    // A zero means that no worker was picked. In that case, or when the same one is picked again,
    // the row stays as it was.
    if (nreg == 0 || nreg == m_obrero)
        return;
    chObrero->setChecked(true);
    m_obrero = nreg;
    ui::setTextFromStart(*deObrero, nombre.trimmed());
}

void TFormPresenciaBuscar::sbProyectoClick()
{
    botones(false);
    int id = 0;
    QString texto;
    projects::TFormSeleccionProyecto::Elegir_Proyecto(id, texto, 0);
    botones(true);
    if (id == 0)
        return;
    // The picker's text is the chart id, the separator and the project's name. With "12-@+Puente"
    // the separator is at 2, so the chart is 12 and the name starts at 2 + 3 = 5.
    const int separador = texto.indexOf(kSep);
    const int chart = texto.left(separador).trimmed().toInt();
    // Cards are filed by chart id, so a project without one cannot be a criterion: the row goes
    // back to "all" and is unticked.
    if (chart == 0) {
        core::MostrarMensajeInfo(tr("El proyecto seleccionado no tiene un diagrama de Gantt asociado."));
        m_chart = 0;
        deProyecto->setText(todosProyectos());
        chProyecto->setChecked(false);
        return;
    }
    if (chart == m_chart)
        return;
    // A reference belongs to one chart, so choosing another project drops the one picked before.
    m_tarea = 0;
    m_anexo = false;
    m_numAnexa.clear();
    deRefTrabajo->setText(todasReferencias());
    chProyecto->setChecked(true);
    m_chart = chart;
    ui::setTextFromStart(*deProyecto, texto.mid(separador + kSep.size()));
}

void TFormPresenciaBuscar::sbRefTrabajoClick()
{
    // With the project row ticked but still on "all", a project has to be chosen first. With the
    // row unticked the selector opens with project 0.
    if (chProyecto->isChecked() && m_chart == 0) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un proyecto"));
        return;
    }
    botones(false);
    int proyecto = m_chart, tarea = 0;
    bool anexo = false;
    QString texto;
    {
        projects::TFormSeleccionRefProyecto selector(this);
        selector.Seleccionar_Referencia_Trabajo(proyecto, tarea, texto, anexo);
    }
    botones(true);
    // Annex cards have task 0, so equal task ids do not show that the annex is the same one; an
    // annex is therefore taken over each time.
    if (texto.isEmpty() || (tarea == m_tarea && !anexo))
        return;
    // Part 0 is the chart, part 2 the reference number and part 3 its description. Here value()
    // gives an empty string for a part that is absent, where an index would fail.
    const QStringList partes = texto.split(kSep);
    chRefTrabajo->setChecked(true);
    m_tarea = tarea;
    m_anexo = anexo;
    // The chart comes from the reference itself, so the condition can tie it to its project even
    // when no project was picked.
    m_chart = partes.value(0).trimmed().toInt();
    m_numAnexa = partes.value(2);
    ui::setTextFromStart(*deRefTrabajo, partes.value(2) + QStringLiteral(" - ") + partes.value(3));
}

void TFormPresenciaBuscar::bbAceptarCriteriosClick()
{
    if (!chObrero->isChecked() && !chProyecto->isChecked() && !chRefTrabajo->isChecked() && !chFechas->isChecked()) {
        core::MostrarMensajeInfo(tr("Debe escoger un criterio de selección como mínimo."));
        return;
    }
    if (dtHasta->date() < dtDesde->date()) {
        core::MostrarMensajeInfo(tr("El intervalo de fechas no es correcto: la fecha final no puede ser anterior a "
                                    "la inicial."));
        return;
    }
    // The constant first test lets each clause start with "and", whichever comes first. Worker 5
    // plus the days gives the constant test, then P.OBRERO = :1, then the range :3 to :4 with both
    // ends included.
    QString c = QStringLiteral("WHERE (True=True) ");
    const int antes = c.size();
    if (chObrero->isChecked() && m_obrero != 0)
        c += QStringLiteral(" and P.OBRERO = :1 ");
    // A ticked reference counts once it has a task id or, for an annex, a number. Left on "all" it
    // adds no clause.
    const bool referencia = chRefTrabajo->isChecked() && (m_tarea != 0 || (m_anexo && !m_numAnexa.isEmpty()));
    // A reference belongs to its chart: an annex number alone would also match other projects.
    if ((chProyecto->isChecked() || referencia) && m_chart != 0)
        c += QStringLiteral(" and P.PROYECTO = :2 ");
    if (referencia)
        c += m_anexo ? QStringLiteral(" and P.NUMPARTIDAANEXA = :5 ") : QStringLiteral(" and P.REFTRABAJO = :5 ");
    if (chFechas->isChecked())
        c += QStringLiteral(" and P.FECHA >= :3 AND P.FECHA <= :4 ");
    // No clause added means no limit, and the condition is left empty. This happens when the
    // ticked rows are all on "all", for example the worker row alone without a worker.
    m_condicion = c.size() == antes ? QString() : c;
    accept();
}

// Ids and days are copied whether or not their row is ticked; the condition alone decides which of
// them limit the list.
CriteriosPresencia TFormPresenciaBuscar::Criterios() const
{
    CriteriosPresencia r;
    r.condicion = m_condicion;
    r.obrero = m_obrero;
    r.chart = m_chart;
    r.tarea = m_tarea;
    r.anexo = m_anexo;
    r.numAnexa = m_numAnexa;
    r.desde = dtDesde->date();
    r.hasta = dtHasta->date();
    r.descripcion = (deObrero->text() == todosObreros() ? tr("Todos los obreros") : tr("Obrero: ") + deObrero->text())
                    + (deProyecto->text() == todosProyectos() ? tr(". Todos los proyectos")
                                                              : tr(". Proyecto: ") + deProyecto->text())
                    + (deRefTrabajo->text() == todasReferencias() ? tr(". Todas las referencias")
                                                                  : tr(". Referencia: ") + deRefTrabajo->text());
    return r;
}

bool TFormPresenciaBuscar::Seleccionar_Criterios(CriteriosPresencia &criterios)
{
    Preparar();
    // The close box counts as Cancel: it must not list every card.
    if (ui::dialogs().execDialog(this) != QDialog::Accepted) {
        criterios.condicion = QStringLiteral("-");
        return false;
    }
    criterios = Criterios();
    return true;
}

} // namespace kuvo::followup
