#pragma once

#include <QString>

namespace kuvo::certification {

// The statements of the certification line queries. The lines view and the print rows hold
// both of their modes in one base text: the normal fragments stand in the section "VeuCert",
// the all-lines ones in "VeuTot"; the all-lines fragments read the quantities certified before
// through a derived table whose project and certification are the bound parameters
// :idProyectAnt and :idCertificacioAnt (never a view named after the ids).
namespace textos {

QString lineasCertificacion();      // CertAcumulat, base text
QString lineasCertificacionOrigen(); // CertAcumulat, A Origen
QString totalesAnteriores();        // CertTotalAnteriors
QString lineasPendientes();         // CertPendent
QString operacionesPendientes();    // OperacionsPendent
QString historial();                // HistorialQu
QString historialDetalle();         // qrHistoDetalle
QString filasInforme();             // RenProyBaseRptQu, base text
QString filasInformeOrigen();       // RenProyBaseRptQu, A Origen
QString medicionesInforme();        // RenProyMediRptQu
QString filasComparativo();         // RenProyPendentRptQu
QString totalesOrigen();            // QryTotalsAOrigen

} // namespace textos
} // namespace kuvo::certification
