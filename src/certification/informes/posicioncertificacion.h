#pragma once

namespace kuvo::certification {

class TCertificacioDm;

// Makes the project current in the core (unless it is already) and stands the data module's
// certifications on the one given, opening them on that project when they show another. False
// when the project or the certification does not exist.
bool Situar_Certificacion(TCertificacioDm &dm, int idProyect, int idCertificacio);

} // namespace kuvo::certification
