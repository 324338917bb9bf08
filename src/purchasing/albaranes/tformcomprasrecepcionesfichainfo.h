#pragma once

#include "purchasing/comun/infotipos.h"

namespace kuvo::purchasing {

// "Tipos de Albaranes": what each of the four note types records.
class TFormComprasRecepcionesFichaInfo : public InfoTipos {
    Q_OBJECT

public:
    explicit TFormComprasRecepcionesFichaInfo(QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Mostrar(QWidget *parent = nullptr);
    // The description of the type at list position `posicion` (0 to 3).
    static QString Descripcion(int posicion);

private:
    void rotular() override;
    QString descripcion(int posicion) const override { return Descripcion(posicion); }
};

} // namespace kuvo::purchasing
