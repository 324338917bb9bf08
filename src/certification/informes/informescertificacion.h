#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <memory>

namespace kuvo::report {
class Document;
}

namespace kuvo::certification {

class TCertificacioDm;

// The print kinds of a certification of budget lines, in the chooser's order.
enum TipoImpresion { Actual = 0, Comparativa, Anterior, Acumulada, AOrigen, EstadoComparativo };

using OpcionesPresupuesto = std::array<bool, 12>; // the chooser's check boxes, in its order
using OpcionesSinPresupuesto = std::array<bool, 11>; // TFrmSelOpSinPto's, in its order

// The pages of the current certification of the data module, laid out for one print; the
// datasets the printout opened are closed again, also when it throws (database errors and
// report errors pass to the caller). The budget-lines printout reads the lines in the mode the
// data module is in (all lines, A Origen).
class InformesCertificacion {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::InformesCertificacion)
public:
    static std::shared_ptr<report::Document> Presupuesto(TCertificacioDm &dm, int tipo, OpcionesPresupuesto opciones);
    static std::shared_ptr<report::Document> Extras(TCertificacioDm &dm);
    // Sets the core's abbreviated-text switch to option 0 for this print only.
    static std::shared_ptr<report::Document> SinPresupuesto(TCertificacioDm &dm, const OpcionesSinPresupuesto &opciones);

    // The chooser's entries and check boxes.
    static QStringList Entradas();
    static QStringList Casillas();
};

} // namespace kuvo::certification
