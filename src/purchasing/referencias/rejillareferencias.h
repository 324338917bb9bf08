#pragma once

#include <QString>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// A supplier reference as the pickers give it back; an empty code is no choice.
struct ReferenciaElegida {
    QString codMat;
    int bdMat = 0;
    QString refProveedor;
    QString unidad;
    QString descMatProveedor;
    double precio = 0;
    double dto1 = 0;
    double dto2 = 0;

    bool vacia() const { return codMat.isEmpty(); }
};

// The references with the unit of their material, joined on the code alone as the Part has it.
inline const char *const ConsultaReferencias =
    "SELECT mrp.BdMat, mrp.CodMat, mrp.NumRef, mrp.Proveedor, mrp.RefProveedor, mtr.UNIDAD, mrp.DescMatProveedor, "
    "mrp.Precio, mrp.DTO1, mrp.DTO2 FROM BD_MATREFPROV mrp LEFT OUTER JOIN BD_MATERIALES mtr ON mtr.CODMAT = "
    "mrp.CodMat";

// The read-only grid both pickers show: reference, unit, description, price, two discounts.
void Preparar_Rejilla_Referencias(ui::DataGrid *grid);
void Rotular_Rejilla_Referencias(ui::DataGrid *grid, const QString &dto1, const QString &dto2);
// The focused row of the pickers' list; empty when the list is closed or has no row.
ReferenciaElegida Referencia_De_Fila(const db::Dataset &lista);

} // namespace kuvo::purchasing
