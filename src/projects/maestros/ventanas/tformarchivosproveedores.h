#pragma once

#include "projects/maestros/ventanas/tformarchivos.h"

namespace kuvo::projects {

// The suppliers window ("Archivo de Proveedores"): the suppliers by supplier type.
class TFormArchivosProveedores : public TFormArchivos {
    Q_OBJECT

public:
    explicit TFormArchivosProveedores(QWidget *parent = nullptr);

protected:
    std::optional<db::SqlStatement> sentenciaTipos() const override;
    bool buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana) override;
    void listados() override;
    void editarTipos() override;
};

// The window the main menu opened; null when it is closed.
inline TFormArchivosProveedores *FormArchivosProveedores()
{
    return InstanciaVentana<TFormArchivosProveedores>::instancia;
}

} // namespace kuvo::projects
