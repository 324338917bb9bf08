/*
 * Runs the certification summary as a modal dialog over the shared data module: pending edits are
 * saved, the module is put on the requested certification, and the way the user leaves the dialog
 * decides which certification id goes back to the caller.
 */
#include "certification/resumen/resumencertificaciones.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/informes/posicioncertificacion.h"
#include "certification/resumen/tcertificacioresumform.h"
#include "core/datos/rutinasdatos.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/dialogs.h"

namespace kuvo::certification {

int Resumen_Certificaciones(QWidget *padre, int idProyect, int idCertificacio)
{
    TCertificacioDm *dm = TCertificacioDm::instance();
    if (!dm)
        return idCertificacio;
    core::GrabarSiEditando(dm->CertExtras());
    core::GrabarSiEditando(dm->CertLibre());
    core::GrabarSiEditando(dm->CertMaster());
    // Id 0 asks for no particular certification, so the summary still opens when positioning
    // returns false; with any other id that failure ends the call.
    if (!Situar_Certificacion(*dm, idProyect, idCertificacio) && idCertificacio != 0)
        return idCertificacio;
    TCertificacioResumForm form(*dm, padre);
    form.Abrir(idProyect);
    db::QueryDataset &m = dm->CertMaster();
    const bool aceptado = ui::dialogs().execDialog(&form) == QDialog::Accepted;
    if (aceptado && !m.isEmpty())
        return m.field("IDCERTIFICACIO").asInt();
    // Cancelled: back on the certification shown before.
    if (idCertificacio != 0)
        m.locate("IDCERTIFICACIO", {idCertificacio});
    return idCertificacio;
}

} // namespace kuvo::certification
