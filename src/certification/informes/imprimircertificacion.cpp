/*
 * Prints one certification by choosing a report from its stored type and showing the result in a
 * preview. Imprimir_Certificacion positions the data module, posts pending edits, asks for options
 * where the type has them, and hands the module to InformesCertificacion. All steps work on the
 * shared TCertificacioDm instance, so its current record and its A Origen mode must be right
 * before a report is built.
 */
#include "certification/informes/imprimircertificacion.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/dialogos/dialogoscertificacion.h"
#include "certification/informes/informescertificacion.h"
#include "certification/informes/posicioncertificacion.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/dialogos.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>

namespace kuvo::certification {

namespace {

// Gives 0 when there is no core module or its project table is closed or empty, so callers then
// treat the project as not using system 1.
int sistemaCertificacion()
{
    core::TDBKUVO *dm = core::TDBKUVO::instance();
    if (!dm || !dm->perfilTb().isActive() || dm->perfilTb().isEmpty())
        return 0;
    return dm->perfilTb().field("SistemaCertif").asInt();
}

// The print kind chosen, -1 when cancelled; the data module left in the mode it needs.
int elegir(TCertificacioDm &dm, const PantallaCertificacion &pantalla, OpcionesPresupuesto &opciones)
{
    // Only the third entry, the previous certification, depends on the project: it can be picked
    // when SistemaCertif is 1.
    const bool s1 = sistemaCertificacion() == 1;
    const QList<bool> activas{true, true, s1, true, true, true, true, true};
    const QStringList casillas = InformesCertificacion::Casillas();
    QList<bool> estados(casillas.size(), false);
    const int elegido = core::ElegirListado(QStringLiteral("IMPRIMIR"), InformesCertificacion::Entradas(), activas,
                                            pantalla.vista, casillas, QList<bool>(casillas.size(), true), estados);
    // A state missing from the chooser's list counts as off, so the array is filled completely
    // whatever length comes back.
    for (std::size_t i = 0; i < opciones.size(); ++i)
        opciones[i] = static_cast<qsizetype>(i) < estados.size() && estados[static_cast<qsizetype>(i)];
    // The chooser's answer is one higher than the print kind: 1 becomes 0 (Actual) and 5 becomes 4
    // (A Origen), while 0 becomes -1.
    const int tipo = elegido - 1;
    // The lines are read in the mode the print kind needs; the screen shows that mode after.
    const auto cambiar = [&](int vista) {
        if (pantalla.cambiarVista)
            pantalla.cambiarVista(vista);
        else
            dm.Mostrar_A_Origen(vista == AOrigen);
    };
    if (tipo == AOrigen && !dm.A_Origen())
        cambiar(AOrigen);
    else if (tipo != AOrigen && dm.A_Origen())
        cambiar(Actual);
    return tipo >= Actual && tipo <= EstadoComparativo ? tipo : -1;
}

// Leaves the options untouched and returns false when the dialog is not accepted; otherwise check
// box i sets option i, so both must keep the same order.
bool opcionesSinPresupuesto(QWidget *padre, OpcionesSinPresupuesto &opciones)
{
    TFrmSelOpSinPto form(padre);
    if (ui::dialogs().execDialog(&form) != QDialog::Accepted)
        return false;
    for (std::size_t i = 0; i < opciones.size(); ++i)
        opciones[i] = form.Opciones[i]->isChecked();
    return true;
}

} // namespace

bool Imprimir_Certificacion(QWidget *padre, int idProyect, int idCertificacio, const PantallaCertificacion &pantalla)
{
    TCertificacioDm *dm = TCertificacioDm::instance();
    if (!dm || !Situar_Certificacion(*dm, idProyect, idCertificacio))
        return false;
    // Posted before any report is built, because the reports read their figures from these same
    // datasets.
    core::GrabarSiEditando(dm->CertExtras());
    core::GrabarSiEditando(dm->CertMaster());

    std::shared_ptr<report::Document> doc;
    // Types 1 and 2 share one report and ask nothing; a type outside 0 to 3 ends with false and no
    // preview.
    switch (dm->CertMaster().field("TIPUSCERTIF").asInt()) {
    case 0: {
        OpcionesPresupuesto opciones{};
        const int tipo = elegir(*dm, pantalla, opciones);
        if (tipo < 0)
            return false;
        doc = InformesCertificacion::Presupuesto(*dm, tipo, opciones);
        break;
    }
    case 1:
    case 2:
        doc = InformesCertificacion::Extras(*dm);
        break;
    case 3: {
        OpcionesSinPresupuesto opciones{};
        if (!opcionesSinPresupuesto(padre, opciones))
            return false;
        doc = InformesCertificacion::SinPresupuesto(*dm, opciones);
        break;
    }
    default:
        return false;
    }
    core::MostrarPreview(doc, true);
    return true;
}

} // namespace kuvo::certification
