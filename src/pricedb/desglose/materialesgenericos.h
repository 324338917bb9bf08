#pragma once

#include "pricedb/dialogos/tformmaterialesindirectos.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kuvo::pricedb {

// The concrete material chosen for a generic one, from its family (the first five characters of
// the generic code) and the line's summary; an empty code when none was chosen.
using ElegirMaterial = std::function<TFormMaterialesIndirectos::Material(const QString &familia, const QString &resumen)>;

struct DescompuestoConcreto {
    QStringList lineas;
    double precio = 0;
    double costeMaterial = 0;
};

// The breakdown of a KUVO operation as the quick and FIEBDC budgets take it: each material line
// (type 30) whose code is generic (shorter than 8 characters) asks once for a concrete material
// of its family, and with its code C, unit U, description D, regulator R and price P becomes the
// level-1 line C, U, D, yield Y × (R/100 + 1), price P, type 30, factor 1 (Y the generic line's
// yield); the price and the material cost take that line's amount in place of the generic
// line's. A generic line for which nothing was chosen stays as it was. Other lines pass
// unchanged. Without a chooser, the resident indirect material picker asks.
DescompuestoConcreto Concretar_Materiales_Genericos(const QStringList &lineas, double precio, double costeMaterial,
                                                    const ElegirMaterial &elegir = {});

// Whether a material code names a family rather than a material.
bool Es_Material_Generico(const QString &codigo);

} // namespace kuvo::pricedb
