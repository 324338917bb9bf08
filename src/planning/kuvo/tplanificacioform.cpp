#include "planning/kuvo/tplanificacioform.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "planning/kuvo/generarplanning.h"
#include "planning/kuvo/tformtipoplanificacion.h"
#include "planning/kuvo/tplanificaciodm.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/gantt/timescale.h"
#include "platform/ui/dialogs.h"

#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

namespace kuvo::planning {
namespace {

TPlanificacioForm::MostrarPlan &mostrarPlan()
{
    static TPlanificacioForm::MostrarPlan mostrar;
    return mostrar;
}

// The own-kind planning rows and printout lines under the planning window.
class DatosKuvo final : public DatosVistaPlanificacion {
public:
    explicit DatosKuvo(TPlanificacioDm &datos) : DatosVistaPlanificacion(datos), m(datos) {}
    db::QueryDataset &PlanData() override { return m.PlanData(); }
    db::QueryDataset &RenProyBaseRptQu() override { return m.RenProyBaseRptQu(); }
    void Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion) override { m.Fijar_Seleccion(seleccion); }
    void Abrir_Planificacion() override { m.Abrir_Planificacion(); }
    void Cerrar_Planificacion() override { m.Cerrar_Planificacion(); }
    void Reabrir_Planificacion() override { m.Reabrir_Planificacion(); }
    void Abrir_Informe() override { m.Abrir_Informe(); }

private:
    TPlanificacioDm &m;
};
} // namespace

TPlanificacioForm::TPlanificacioForm(TPlanificacioDm &datos, QWidget *parent)
    : TVistaPlanificacion(std::make_unique<DatosKuvo>(datos), {UnidadesBase, Capitulos, UnidadesObra, Operaciones},
                          QStringLiteral("DatosPlanificacionKuvo."), parent),
      m_datos(datos)
{
    setObjectName(QStringLiteral("PlanificacioForm"));
}

TPlanificacioForm::~TPlanificacioForm() = default;

void TPlanificacioForm::Fijar_Mostrar_Plan(MostrarPlan mostrar)
{
    mostrarPlan() = std::move(mostrar);
}

void TPlanificacioForm::Mostrar_Planificacion(QWidget *parent)
{
    TPlanificacioDm *datos = PlanificacioDm();
    std::unique_ptr<TPlanificacioDm> propio;
    if (!datos) {
        propio = std::make_unique<TPlanificacioDm>(Nucleo());
        datos = propio.get();
    }
    TPlanificacioForm form(*datos, parent);
    ui::dialogs().execDialog(&form);
    form.FormClose();
}

QString TPlanificacioForm::Ruta_Exportacion()
{
    return Ruta_Exportar(QStringLiteral("DatosPlanificacionKuvo."));
}

// ------------------------------------------------------------------------- the plan

void TPlanificacioForm::sbDiagramaGanttClick()
{
    core::TDBKUVO &dm = Nucleo();
    db::Connection &c = dm.dbKuvoConst2();
    if (NumObrersEdt->value() <= 0 || Total_Dias_TML() == 0.0) {
        core::MostrarMensajeInfo(
            tr("Debe indicar un nº de obreros o un nº de días y calcular la planificación", "IDS_463") +
            QLatin1Char('\n') + tr("antes de visualizar el gráfico de las tareas a realizar. ", "IDS_464"));
        return;
    }
    db::TableDataset &perfil = dm.perfilTb();
    const int idProyecto = perfil.field("idProyect").asInt();
    const QString descripcion = perfil.field("DESCRIP").asString();
    const double totalDias = TotalDiesEdt->value();
    const auto mostrar = [&](const QDateTime &inicio) {
        if (const MostrarPlan &m = mostrarPlan())
            m(this, idProyecto, descripcion, inicio, inicio.addSecs(qint64(std::llround(totalDias * 86400.0))));
    };
    const auto mostrarExistente = [&] {
        db::SqlStatement s("SELECT PRSTART FROM GANTT_PROYECTOS WHERE IDPROYECTO = :1 ORDER BY IDPROJECT DESC");
        mostrar(db::values::toDateTime(c.scalar(s.bind(QStringLiteral("1"), idProyecto))));
    };

    if (const std::optional<int> plan = GenerarPlanning::Plan_Del_Proyecto(c, idProyecto)) {
        if (GenerarPlanning::Plan_Con_Registros(c, *plan, idProyecto) ||
            !core::PreguntarSiNo(
                tr("Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? ", "IDS_469"))) {
            mostrarExistente();
            return;
        }
    }
    // The old plan goes only once the new one is chosen.
    const TFormTipoPlanificacion::Eleccion eleccion = TFormTipoPlanificacion::Elegir_Tipo_Planificacion(this);
    if (!eleccion.aceptado)
        return;
    ParametrosPlanning p;
    p.idProyecto = idProyecto;
    p.descripcion = descripcion;
    p.inicio = gantt::dayNumber(eleccion.inicio);
    p.totalDias = totalDias;
    p.nivelVista = PageControl->currentIndex();
    p.tipo = eleccion.tipo;

    GenerarPlanning::Escritura w;
    {
        core::ProgresoEnCurso progreso(1, 10, tr("Generando diagrama de Gantt...", "IDS_473"), 4);
        const QList<FilaPlanning> filas = GenerarPlanning::Leer_Filas(m_datos.PlanData());
        if (filas.size() + 3 > GenerarPlanning::MaximoTareas) {
            core::MostrarMensajeAviso(GenerarPlanning::Texto_Demasiadas_Tareas(int(filas.size()) + 3));
            return;
        }
        try {
            w = GenerarPlanning::Escribir(c, filas, p);
        } catch (const std::exception &e) {
            core::MostrarMensajeError(tr("No se ha podido generar el planning; el planning anterior se conserva.") +
                                      QLatin1Char('\n') + QString::fromUtf8(e.what()));
            return;
        }
    }
    switch (w.resultado) {
    case GenerarPlanning::Resultado::EnUso:
        core::MostrarMensajeAviso(GenerarPlanning::Texto_En_Uso());
        return;
    case GenerarPlanning::Resultado::DemasiadasTareas:
        core::MostrarMensajeAviso(
            GenerarPlanning::Texto_Demasiadas_Tareas(int(GenerarPlanning::Leer_Filas(m_datos.PlanData()).size()) + 3));
        return;
    case GenerarPlanning::Resultado::Escrito:
        break;
    }
    for (const QString &capitulo : std::as_const(w.capitulosSinRegla))
        core::MostrarMensajeInfo(GenerarPlanning::Texto_Capitulo_Sin_Regla(capitulo));
    mostrar(QDateTime(eleccion.inicio, QTime(0, 0)));
}

} // namespace kuvo::planning
