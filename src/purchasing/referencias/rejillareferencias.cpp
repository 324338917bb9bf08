/*
 * Holds what the reference pickers share: the columns of their grid, the captions, and the reading
 * of the chosen row. A picker prepares its grid once, labels it now and after each language
 * change, and turns the focused row into a ReferenciaElegida when it is accepted. The column names
 * tie the three steps to the fields of ConsultaReferencias.
 */
#include "purchasing/referencias/rejillareferencias.h"

#include "platform/db/dataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"

#include <QCoreApplication>

#include <utility>

namespace kuvo::purchasing {

// Meant for a new grid and a single call, as it adds the band and the columns each time. No
// captions are set here; Rotular_Rejilla_Referencias finds the columns by these names.
void Preparar_Rejilla_Referencias(ui::DataGrid *grid)
{
    grid->setEditable(false);
    grid->setSelection(ui::DataGrid::Selection::Row);
    grid->setBandHeadersVisible(false);
    grid->setFitToWidth(true);
    grid->addBand({.name = QStringLiteral("Lista")});
    // Prices and discounts differ only in mask and decimals: 4 for a price, 2 for a discount.
    const auto importe = [](const char *mascara, int decimales) {
        return std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), decimales, true);
    };
    grid->addColumn({.name = QStringLiteral("RefProveedor"), .field = QStringLiteral("RefProveedor"), .width = 130});
    grid->addColumn({.name = QStringLiteral("UNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 50});
    grid->addColumn({.name = QStringLiteral("DescMatProveedor"),
                     .field = QStringLiteral("DescMatProveedor"),
                     .width = 300,
                     .fill = true});
    grid->addColumn({.name = QStringLiteral("Precio"),
                     .field = QStringLiteral("Precio"),
                     .width = 90,
                     .editor = importe("#,##0.00##", 4)});
    for (const char *dto : {"DTO1", "DTO2"})
        grid->addColumn({.name = QLatin1String(dto), .field = QLatin1String(dto), .width = 60,
                         .editor = importe("#,##0.00", 2)});
}

// The discount captions arrive already translated because the callers word them differently,
// "%Dto1" in one and "% Dto1" in the other.
void Rotular_Rejilla_Referencias(ui::DataGrid *grid, const QString &dto1, const QString &dto2)
{
    // Both pickers' captions, under the reference picker's context.
    static const char *const Contexto = "kuvo::purchasing::TFormSeleccionRefProv";
    // QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in the loop on
    // each call, so a static table still follows a language change.
    static const std::pair<const char *, const char *> titulos[] = {
        {"RefProveedor", QT_TRANSLATE_NOOP("kuvo::purchasing::TFormSeleccionRefProv", "Ref. Proveedor")},
        {"UNIDAD", QT_TRANSLATE_NOOP("kuvo::purchasing::TFormSeleccionRefProv", "Ud.")},
        {"DescMatProveedor", QT_TRANSLATE_NOOP("kuvo::purchasing::TFormSeleccionRefProv", "Material")},
        {"Precio", QT_TRANSLATE_NOOP("kuvo::purchasing::TFormSeleccionRefProv", "Precio")},
    };
    for (const auto &[columna, titulo] : titulos)
        grid->setColumnCaption(QLatin1String(columna), QCoreApplication::translate(Contexto, titulo));
    grid->setColumnCaption(QStringLiteral("DTO1"), dto1);
    grid->setColumnCaption(QStringLiteral("DTO2"), dto2);
}

ReferenciaElegida Referencia_De_Fila(const db::Dataset &lista)
{
    ReferenciaElegida r;
    if (!lista.isActive() || lista.isEmpty())
        return r;
    // Trimming makes a code of blanks count as empty, which vacia() reads as no choice.
    r.codMat = lista.field(QStringLiteral("CodMat")).asString().trimmed();
    r.bdMat = lista.field(QStringLiteral("BdMat")).asInt();
    r.refProveedor = lista.field(QStringLiteral("RefProveedor")).asString().trimmed();
    r.unidad = lista.field(QStringLiteral("UNIDAD")).asString().trimmed();
    r.descMatProveedor = lista.field(QStringLiteral("DescMatProveedor")).asString().trimmed();
    // An empty price or discount counts as 0.
    r.precio = lista.field(QStringLiteral("Precio")).asDouble();
    r.dto1 = lista.field(QStringLiteral("DTO1")).asDouble();
    r.dto2 = lista.field(QStringLiteral("DTO2")).asDouble();
    return r;
}

} // namespace kuvo::purchasing
