#include "planning/gantt/bloqueoplan.h"

#include "core/datos/rutinasdatos.h"
#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/tabledataset.h"

namespace kuvo::planning {
namespace {
const QString kTablaPlanes = QStringLiteral("GANTT_PROYECTOS");
const QString kCampo = QStringLiteral("IDPROJECT");
} // namespace

BloqueoPlan::BloqueoPlan(db::Connection &c)
    : m_c(c)
{
}

BloqueoPlan::~BloqueoPlan()
{
    Soltar();
}

bool BloqueoPlan::Tomar(int plan)
{
    if (plan != 0 && plan == m_plan && Vigente())
        return true;
    auto tabla = std::make_unique<db::TableDataset>(m_c, kTablaPlanes);
    if (plan == 0 || !core::BloquearRegistros(*tabla, kCampo, plan) || tabla->isEmpty()) {
        core::CerrarTabla(*tabla);
        return false;
    }
    Soltar();
    m_tabla = std::move(tabla);
    m_plan = plan;
    return true;
}

bool BloqueoPlan::Vigente() const
{
    if (!m_tabla || !m_tabla->isActive() || m_plan == 0)
        return false;
    return m_c.locks().holdsRow(kTablaPlanes, db::LockService::rowKey({m_plan}));
}

void BloqueoPlan::Soltar()
{
    if (m_tabla)
        core::CerrarTabla(*m_tabla);
    m_tabla.reset();
    m_plan = 0;
}

} // namespace kuvo::planning
