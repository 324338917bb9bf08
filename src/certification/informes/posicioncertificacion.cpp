/*
 * Moves the project table and then the certifications query onto one given certification,
 * returning false when another project is held in edit or either record is not found.
 */
#include "certification/informes/posicioncertificacion.h"

#include "certification/datos/tcertificaciodm.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

namespace kuvo::certification {

bool Situar_Certificacion(TCertificacioDm &dm, int idProyect, int idCertificacio)
{
    db::TableDataset &perfil = dm.nucleo().perfilTb();
    if (!perfil.isActive())
        perfil.open();
    const bool esteProyecto = !perfil.isEmpty() && perfil.field("idProyect").asInt() == idProyect;
    // A project held in edit elsewhere is not moved off.
    if (!esteProyecto && (perfil.isEditing() || !perfil.locate("idProyect", {idProyect})))
        return false;
    db::QueryDataset &m = dm.CertMaster();
    // The query is bound to one project, so it is reopened only when closed or bound to a
    // different one, and otherwise keeps its rows.
    if (!m.isActive() || m.param(QStringLiteral("idProyect")).toInt() != idProyect) {
        m.close();
        m.setParam(QStringLiteral("idProyect"), idProyect);
        m.open();
    }
    if (!m.isEmpty() && m.field("IDCERTIFICACIO").asInt() == idCertificacio)
        return true;
    return m.locate("IDCERTIFICACIO", {idCertificacio});
}

} // namespace kuvo::certification
