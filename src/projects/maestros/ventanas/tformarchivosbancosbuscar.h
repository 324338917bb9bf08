#pragma once

#include "projects/maestros/ventanas/tformarchivosbuscar.h"

namespace kuvo::projects {

// The bank selection dialog ("Selección de Bancos").
class TFormArchivosBancosBuscar : public TFormArchivosBuscar {
    Q_OBJECT

public:
    explicit TFormArchivosBancosBuscar(QWidget *parent = nullptr);

    // Fills the lists, shows the dialog modally and gives the filter, the description;
    // false, with both empty, when it was cancelled.
    bool Buscar_Bancos(FiltroMaestro &filtro, QString &descripcion);
};

} // namespace kuvo::projects
