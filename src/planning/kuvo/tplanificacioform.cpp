/*
 * Runs the planning window of the own-kind budget and starts the generation of its plan. An
 * adapter passes the shared window's data calls on to the data module, so the window and the form
 * work on the same rows. For the generation the form packs the project, the window's figures and
 * three callbacks (ask for type and start, read the rows, write the plan) into one action and
 * hands it to the shared generator.
 */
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
    // Held by reference only: the module must outlive the window that owns this adapter.
    TPlanificacioDm &m;
};
} // namespace

// The prefix is the same literal that Ruta_Exportacion uses, so the two have to change together.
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
    GeneracionPlan::Fijar_Mostrar_Plan(std::move(mostrar));
}

void TPlanificacioForm::Mostrar_Planificacion(QWidget *parent)
{
    TPlanificacioDm *datos = PlanificacioDm();
    // Declared before the form so that a module created here is destroyed after the form that
    // refers to it. It stays empty when the shared instance exists.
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
    db::TableDataset &perfil = dm.perfilTb();
    GeneracionPlan::Accion a;
    a.idProyecto = perfil.field("idProyect").asInt();
    a.descripcion = perfil.field("DESCRIP").asString();
    a.totalDias = TotalDiesEdt->value();
    a.nivelVista = PageControl->currentIndex();
    // Needs both a crew above zero and a non-zero total of days; with 0 workers the plan counts as
    // not calculated whatever the total is.
    a.calculada = NumObrersEdt->value() > 0 && Total_Dias_TML() != 0.0;
    // Start and type are filled in even when the dialog is cancelled; the returned flag alone
    // tells whether they count.
    a.elegir = [this](ParametrosPlanning &p) {
        const TFormTipoPlanificacion::Eleccion eleccion = TFormTipoPlanificacion::Elegir_Tipo_Planificacion(this);
        p.inicio = gantt::dayNumber(eleccion.inicio);
        p.tipo = eleccion.tipo;
        return eleccion.aceptado;
    };
    a.filas = [this] { return GenerarPlanning::Leer_Filas(m_datos.PlanData()); };
    a.escribir = [](db::Connection &c, const QList<FilaPlanning> &filas, const ParametrosPlanning &p) {
        return GenerarPlanning::Escribir(c, filas, p);
    };
    GeneracionPlan::Generar_Y_Mostrar(this, dm.dbKuvoConst2(), a);
}

} // namespace kuvo::planning
