/*
 * Swaps the generic material lines of a breakdown for concrete ones and carries the change in
 * amount into both totals, asking for each material through the chooser given or, without one,
 * through the resident dialog.
 */
#include "pricedb/desglose/materialesgenericos.h"

#include "pricedb/desglose/lineadescompuesto.h"

namespace kuvo::pricedb {

bool Es_Material_Generico(const QString &codigo)
{
    // An empty code is not generic, so a line without one never asks.
    const QString c = codigo.trimmed();
    return !c.isEmpty() && c.size() < 8;
}

DescompuestoConcreto Concretar_Materiales_Genericos(const QStringList &lineas, double precio, double costeMaterial,
                                                    const ElegirMaterial &elegir)
{
    const ElegirMaterial preguntar = elegir ? elegir : ElegirMaterial(&TFormMaterialesIndirectos::Seleccionar_Material);
    DescompuestoConcreto r{{}, precio, costeMaterial};
    for (const QString &texto : lineas) {
        const LineaDescompuesto l = LineaDescompuesto::leer(texto);
        if (l.tipo != 30 || !Es_Material_Generico(l.codigo)) {
            r.lineas << texto;
            continue;
        }
        const TFormMaterialesIndirectos::Material m = preguntar(l.codigo.trimmed().left(5), l.resumen);
        if (m.codigo.trimmed().isEmpty()) {
            r.lineas << texto;
            continue;
        }
        // With yield 2, regulator 5 and price 10 the quantity is 2.1 and the amount 21; if the
        // generic line had already added 2 × 3 = 6, both totals rise by 15.
        const double cantidad = l.rendimiento * (m.regulador / 100 + 1);
        // The generic line is usually at price 0, but what it added must not count twice.
        const double diferencia = cantidad * m.precio - l.rendimiento * l.precio;
        r.precio += diferencia;
        r.costeMaterial += diferencia;
        r.lineas << LineaDescompuesto{1, m.codigo, m.unidad, m.descripcion, cantidad, m.precio, 30, 1}.escribir();
    }
    return r;
}

} // namespace kuvo::pricedb
