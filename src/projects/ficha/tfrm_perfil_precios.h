#pragma once

#include "platform/db/money.h"

#include <QCoreApplication>
#include <QList>

#include <array>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// The project's hourly labour prices THORA_OP, THORA_AY and THORA_PE, in that order.
using PreciosHora = std::array<Money, 3>;
PreciosHora PreciosHoraDe(const db::Dataset &proyecto);

struct CambioPrecioHora {
    int categoria = 0; // 0 skilled worker, 1 helper, 2 labourer
    Money anterior;
    Money nuevo;
};
// The categories whose price changed, skilled worker first.
QList<CambioPrecioHora> CambiosPrecioHora(const PreciosHora &antes, const PreciosHora &ahora);

// Carries changed hourly prices of a saved project into its budget lines, after asking.
class TraspasoPreciosHora {
    Q_DECLARE_TR_FUNCTIONS(TraspasoPreciosHora)

public:
    enum class Resultado { SinCambios, SinPartidas, NoAceptado, SinModuloLineas, Fallido, Hecho };

    // Each changed category on its own: a line takes the new price of a category only where
    // it still had that category's old price, through the line module of the project's kind
    // (the current project's); for the own kind the labour rows of REN_MATER that still carry
    // the old price follow with their TOTAL. All in one transaction: a failure changes no line.
    static Resultado Aplicar(core::TDBKUVO &dm, int idProyect, int tipus, const PreciosHora &antes,
                             const PreciosHora &ahora);
};

} // namespace kuvo::projects
