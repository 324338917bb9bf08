#include "certification/moduloscertificaciones.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/facturas/tformcertiffacturas.h"
#include "certification/pantalla/tcertificacioform.h"
#include "core/menu/registromodulos.h"

#include <stdexcept>

namespace kuvo::certification {

void Registrar_Modulos_Certificaciones()
{
    // "Certificaciones de Proyectos": the screen on the project the menu holds in edit.
    core::RegistroModulos::Registrar(QStringLiteral("CertificacionAct"), core::Modulo{[]() -> QWidget * {
                                         TCertificacioDm *dm = CertificacioDm();
                                         if (!dm)
                                             throw std::logic_error("the certification data module is missing");
                                         return new TCertificacioForm(*dm);
                                     },
                                                                                      {}});
    // "Resumen de Facturas": the customer invoices beside the certifications still to invoice.
    core::RegistroModulos::Registrar(QStringLiteral("FactClienAct"),
                                     core::Modulo{[]() -> QWidget * { return new TFormCertifFacturas; }, {}});
}

} // namespace kuvo::certification
