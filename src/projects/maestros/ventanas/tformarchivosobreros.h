#pragma once

#include "projects/maestros/ventanas/tformarchivos.h"

namespace kuvo::projects {

// The workers window ("Archivo de Obreros"): the active workers by category, and the inactive ones.
class TFormArchivosObreros : public TFormArchivos {
    Q_OBJECT

public:
    explicit TFormArchivosObreros(QWidget *parent = nullptr);

protected:
    void filtroPestana(int indice, FiltroMaestro &filtro, QString &titulo) const override;
    bool buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana) override;
    void listados() override;
};

// The window the main menu opened; null when it is closed.
inline TFormArchivosObreros *FormArchivosObreros()
{
    return InstanciaVentana<TFormArchivosObreros>::instancia;
}

} // namespace kuvo::projects
