#pragma once

#include "projects/maestros/ventanas/tformarchivosbuscar.h"

namespace kuvo::projects {

// The customer selection dialog ("Selección de Clientes").
class TFormArchivosClientesBuscar : public TFormArchivosBuscar {
    Q_OBJECT

public:
    explicit TFormArchivosClientesBuscar(QWidget *parent = nullptr);

    // Fills the lists, shows the dialog modally and gives the filter, the description and
    // the tab to show: "ts" and the chosen type's code ("ts" alone for all types); false, with everything empty, when
    // it was cancelled.
    bool Buscar_Clientes(FiltroMaestro &filtro, QString &descripcion, QString &pestana);

protected:
    void llenarTipos() override;
};

} // namespace kuvo::projects
