#pragma once

#include "projects/maestros/ventanas/tformarchivosbuscar.h"

namespace kuvo::projects {

// The worker selection dialog ("Selección de Obreros").
class TFormArchivosObrerosBuscar : public TFormArchivosBuscar {
    Q_OBJECT

public:
    explicit TFormArchivosObrerosBuscar(QWidget *parent = nullptr);

    // Fills the lists, shows the dialog modally and gives the filter, the description and
    // the index of the chosen category (0 all, 1 to 4 OPERARIO, AYUDANTE, PEON, OTROS); false, with everything empty,
    // when it was cancelled.
    bool Buscar_Obreros(FiltroMaestro &filtro, QString &descripcion, int &categoria);
};

} // namespace kuvo::projects
