#include "purchasing/comun/bloqueocompras.h"

#include "core/datos/rutinasdatos.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

namespace kuvo::purchasing {

BloqueoCompras::BloqueoCompras(const QString &tabla, const QString &campo, const QVariant &valor)
    : m_tabla(projects::Conexion_Maestros(), tabla)
{
    m_tabla.setObjectName(QStringLiteral("TbLk") + tabla);
    m_tomado = core::BloquearRegistros(m_tabla, campo, valor);
    if (!m_tomado)
        core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
}

BloqueoCompras::~BloqueoCompras() { core::CerrarTabla(m_tabla); }

} // namespace kuvo::purchasing
