#pragma once

#include "purchasing/comun/infotipos.h"

namespace kuvo::purchasing {

// "Tipos de Movimiento": what each of the six internal movement types records.
class TFormAlmacenesMovimientosFichaInfo : public InfoTipos {
    Q_OBJECT

public:
    explicit TFormAlmacenesMovimientosFichaInfo(QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Mostrar(QWidget *parent = nullptr);
    // The description of the choice at position `posicion` (0 to 5).
    static QString Descripcion(int posicion);

private:
    void rotular() override;
    QString descripcion(int posicion) const override { return Descripcion(posicion); }
};

} // namespace kuvo::purchasing
