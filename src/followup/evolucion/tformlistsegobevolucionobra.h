#pragma once

#include "followup/horas/listadohoras.h"

#include <QCoreApplication>

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

// What the window hands its listings: its project field, caption and average speed text.
struct CabeceraEvolucion {
    QString proyecto;
    QString criterio;
    QString velocidad;
};

// "Comparativo de Mano de Obra" listed: hours and days planned and used, the shares consumed,
// the speed and the lost hours per row, the planned and used hours totalled as whole numbers.
class TFormListSegObEvolucionObraConsumos : public ListadoHoras {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListSegObEvolucionObraConsumos)

public:
    TFormListSegObEvolucionObraConsumos(db::Dataset &lista, const CabeceraEvolucion &cabecera);
};

// "Incidencias" listed: the shares consumed, the speed, the six causes stored on each task and
// its lost hours.
class TFormListSegObEvolucionObraIncidencias : public ListadoHoras {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListSegObEvolucionObraIncidencias)

public:
    TFormListSegObEvolucionObraIncidencias(db::Dataset &lista, db::Connection &c, const CabeceraEvolucion &cabecera);
};

} // namespace kuvo::followup
