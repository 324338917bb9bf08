#pragma once

#include "projects/maestros/ventanas/tformarchivos.h"

namespace kuvo::projects {

// The customers window ("Archivo de Clientes"): the customers by type.
class TFormArchivosClientes : public TFormArchivos {
    Q_OBJECT

public:
    explicit TFormArchivosClientes(QWidget *parent = nullptr);

protected:
    std::optional<db::SqlStatement> sentenciaTipos() const override;
    bool buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana) override;
    void listados() override;
    void editarTipos() override;
};

// The window the main menu opened; null when it is closed.
inline TFormArchivosClientes *FormArchivosClientes()
{
    return InstanciaVentana<TFormArchivosClientes>::instancia;
}

} // namespace kuvo::projects
