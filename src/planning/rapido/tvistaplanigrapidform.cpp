#include "planning/rapido/tvistaplanigrapidform.h"

#include "core/datos/tdbkuvo.h"
#include "planning/rapido/generarplanningrapido.h"
#include "planning/rapido/tselectpreumobraform.h"
#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace kuvo::planning {
namespace {

// The quick planning rows and printout lines under the planning window: the selection narrows
// the lines, the crew averages down to the work unit and the rows' statement.
class DatosRapido final : public DatosVistaPlanificacion {
public:
    explicit DatosRapido(TVistaPlanigRapidDm &datos) : DatosVistaPlanificacion(datos), m(datos) {}
    db::QueryDataset &PlanData() override { return m.PlanData(); }
    db::QueryDataset &RenProyBaseRptQu() override { return m.RenProyBaseRptQu(); }
    void Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion) override
    {
        using S = budgets::SeleccionEstructurada;
        m_seleccion = seleccion;
        m.PorLineas = seleccion.Activa() && (seleccion.Claves() & S::ClaveCodPartC);
        m.Fijar_Filtro_Lineas(seleccion);
        S medias = seleccion;
        medias.Fijar_Claves(seleccion.Claves() & ~unsigned(S::ClaveCodPartC));
        m.Fijar_Filtro_Medias(medias);
    }
    void Abrir_Planificacion() override { aplicar(); }
    void Cerrar_Planificacion() override { m.Cerrar_Planificacion(); }
    void Reabrir_Planificacion() override { aplicar(); }
    void Abrir_Informe() override { m.Abrir_Informe(); }

private:
    // The rows of the current project by the statement of the selection (the design one when
    // nothing is selected).
    void aplicar()
    {
        core::TDBKUVO &dm = TVistaPlanificacion::Nucleo();
        if (!m_seleccion.Activa()) {
            m.Cerrar_Planificacion();
            m.Restaurar_Consulta_Planificacion();
            m.Abrir_Planificacion();
            return;
        }
        const int id = dm.perfilTb().field("idProyect").asInt();
        m.Aplicar_Consulta_Planificacion(
            TVistaPlanigRapidDm::Consulta_Planificacion(dm.dbKuvoConst2(), id, m_seleccion));
    }

    TVistaPlanigRapidDm &m;
    budgets::SeleccionEstructurada m_seleccion;
};

} // namespace

TVistaPlanigRapidForm::TVistaPlanigRapidForm(TVistaPlanigRapidDm &datos, QWidget *parent)
    : TVistaPlanificacion(std::make_unique<DatosRapido>(datos), {Capitulos, UnidadesObra, Operaciones},
                          QStringLiteral("Planificacion."), parent),
      m_datos(datos)
{
    setObjectName(QStringLiteral("VistaPlanigRapidForm"));
    PreusMObraAct = new QAction(this);
    PreusMObraAct->setObjectName(QStringLiteral("PreusMObraAct"));
    connect(PreusMObraAct, &QAction::triggered, this, &TVistaPlanigRapidForm::PreusMObraActExecute);
    PreusMObraBtn = new QToolButton(this);
    PreusMObraBtn->setObjectName(QStringLiteral("PreusMObraBtn"));
    PreusMObraBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PreusMObraBtn->setDefaultAction(PreusMObraAct);
    // Beside the selection button, before printing.
    Barra()->insertWidget(Barra()->indexOf(PrintBtn), PreusMObraBtn);
    auto *tml = new QLabel(this);
    tml->setObjectName(QStringLiteral("lbTML"));
    Barra()->insertWidget(Barra()->indexOf(sbDiagramaGantt), tml);
    // The project's days belong to the own-kind planning.
    NDiasLbl->hide();
    Texto_Abreviado_Solo_En_Operaciones();
    Categorias_Resaltadas_Juntas();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    retraducir();
}

TVistaPlanigRapidForm::~TVistaPlanigRapidForm() = default;

void TVistaPlanigRapidForm::retraducir()
{
    PreusMObraAct->setText(tr("Precios/Hora Obreros"));
    PreusMObraAct->setToolTip(tr("Precios/Hora Obreros"));
    findChild<QLabel *>(QStringLiteral("lbTML"))->setText(tr("T.M.L. = Tiempo Mas Largo"));
}

void TVistaPlanigRapidForm::Mostrar_Planificacion(QWidget *parent, budgets_quick_fiebdc::PosicionLinea &posicion)
{
    TVistaPlanigRapidDm *datos = VistaPlanigRapidDm();
    std::unique_ptr<TVistaPlanigRapidDm> propio;
    if (!datos) {
        propio = std::make_unique<TVistaPlanigRapidDm>(Nucleo());
        datos = propio.get();
    }
    TVistaPlanigRapidForm form(*datos, parent);
    form.Guardar_Posicion(posicion);
    ui::dialogs().execDialog(&form);
    form.FormClose();
    posicion = form.Posicion_Vista();
}

void TVistaPlanigRapidForm::Guardar_Posicion(const budgets_quick_fiebdc::PosicionLinea &posicion)
{
    Fijar_Posicion({posicion.codBas, posicion.codPartA, posicion.codPartB, posicion.codPartC});
}

budgets_quick_fiebdc::PosicionLinea TVistaPlanigRapidForm::Posicion_Vista() const
{
    const TVistaPlanificacion::Posicion &p = Posicion_Guardada();
    return {p.codBas, p.a, p.b, p.c};
}

void TVistaPlanigRapidForm::Al_Abrir()
{
    if (!m_datos.Precios_Hora_Completos())
        PreusMObraActExecute();
}

void TVistaPlanigRapidForm::PreusMObraActExecute()
{
    // The dialog passes the prices to the lines and recalculates the budget, whose yields follow them.
    if (!TSelectPreuMobraForm::Cambiar_Precios(this))
        return;
    Reabrir();
    if (NumObrersEdt->value() != 0)
        PorObrerosBtn->click();
    else if (TotalDiesEdt->value() != 0)
        PorDiasBtn->click();
    else
        PorCategoriasBtn->click();
}

void TVistaPlanigRapidForm::sbDiagramaGanttClick()
{
    VistaPlanningRapido vista;
    vista.nivel = Nivel_Actual();
    vista.totalDias = TotalDiesEdt->value();
    vista.numObreros = NumObrersEdt->value();
    vista.totalTml75 = Total_Dias_TML();
    Generar_Planificacion_Rapida(this, m_datos, vista);
}

} // namespace kuvo::planning
