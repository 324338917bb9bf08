#pragma once

#include "projects/maestros/ventanas/tformarchivos.h"

namespace kuvo::projects {

// The banks window ("Archivo de Bancos").
class TFormArchivosBancos : public TFormArchivos {
    Q_OBJECT

public:
    explicit TFormArchivosBancos(QWidget *parent = nullptr);

protected:
    bool buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana) override;
    void listados() override;
};

// The window the main menu opened; null when it is closed.
inline TFormArchivosBancos *FormArchivosBancos()
{
    return InstanciaVentana<TFormArchivosBancos>::instancia;
}

} // namespace kuvo::projects
