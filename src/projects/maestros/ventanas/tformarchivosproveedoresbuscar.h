#pragma once

#include "projects/maestros/ventanas/tformarchivosbuscar.h"

namespace kuvo::projects {

// The supplier selection dialog ("Selección de Proveedores").
class TFormArchivosProveedoresBuscar : public TFormArchivosBuscar {
    Q_OBJECT

public:
    explicit TFormArchivosProveedoresBuscar(QWidget *parent = nullptr);

    // Fills the lists, shows the dialog modally and gives the filter, the description and
    // the tab to show: "ts" and the chosen type's number ("ts" alone for all types); false, with everything empty, when
    // it was cancelled.
    bool Buscar_Proveedores(FiltroMaestro &filtro, QString &descripcion, QString &pestana);

protected:
    void llenarTipos() override;
};

} // namespace kuvo::projects
