#pragma once

#include "purchasing/comun/listadocompras.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::db {
class MemDataset;
}

namespace kuvo::purchasing {

// "Propuesta de compras": the forecast rows with a supplier and a quantity, under the window's
// caption.
class TFormListPrevisionCompras : public ListadoCompras {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListPrevisionCompras)

public:
    TFormListPrevisionCompras();
    ~TFormListPrevisionCompras() override;
    // Takes the rows to print from the forecast (its cursor is left where it was).
    void Preparar(db::MemDataset &prevision, const QString &criterios);
    db::MemDataset &tbPropuesta() const { return *m_filas; }

private:
    std::unique_ptr<db::MemDataset> m_filas;
};

} // namespace kuvo::purchasing
