#pragma once

#include "pricedb/listados/tformlistprecios.h"

class QWidget;

namespace kuvo::purchasing {

// "Materiales": one supplier's references with their unit, price, discounts and net price, in
// the frame of the price listings, with the supplier and the date under the title.
class TFormListMatProveedor : public pricedb::TFormListPrecios {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListMatProveedor)

public:
    explicit TFormListMatProveedor(int proveedor);

    // Made, previewed modally and freed.
    static void Imprimir_Referencias(int proveedor, QWidget *parent = nullptr);
};

} // namespace kuvo::purchasing
