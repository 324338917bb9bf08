/*
 * Prints the forecast rows that have both a supplier and a quantity, from a private table of its
 * own. The constructor lays the report out over that table while it is still empty; Preparar then
 * copies the rows in and sets the heading and captions, so it has to run before the document is
 * shown. The list of printed fields drives both the table's structure and the copying, which keeps
 * the two in step.
 */
#include "purchasing/propuesta/tformlistprevisioncompras.h"

#include "platform/db/memdataset.h"

#include <utility>
#include <vector>

namespace kuvo::purchasing {

namespace {

// The forecast's fields the listing prints, and whether each is a number.
constexpr std::pair<const char *, bool> Campos[] = {{"CodMat", false},
                                                    {"DescMaterialCapitulo", false},
                                                    {"NombreProveedor", false},
                                                    {"Dto1", true},
                                                    {"Precio", true},
                                                    {"Cantidad", true},
                                                    {"Unidad", false},
                                                    {"Dto2", true},
                                                    {"Total", true}};

// The unit starts this far right in its column, clear of the quantity's right-aligned figures
// and heading before it.
constexpr double SeparacionUnidad = 14;

} // namespace

TFormListPrevisionCompras::TFormListPrevisionCompras() : m_filas(std::make_unique<db::MemDataset>())
{
    m_filas->setObjectName(QStringLiteral("tbPropuesta"));
    // The fields are created in the order in which Preparar later adds the values of each row. The
    // copied rows carry no field names, so both loops must go through the same list.
    for (const auto &[campo, numero] : Campos)
        m_filas->addField(QLatin1String(campo), numero ? db::FieldType::Float : db::FieldType::String, 110);
    m_titulo = &listado_compras::Montar(m_informe, m_filas.get(),
                                        {{"Codigo", "CodMat", 62},
                                         {"Material", "DescMaterialCapitulo", 0},
                                         {"Proveedor", "NombreProveedor", 150},
                                         {"Dto1", "Dto1", 36, "#,##0.00"},
                                         {"Precio", "Precio", 60, "#,##0.00##"},
                                         {"Cantidad", "Cantidad", 72, "#,##0.00"},
                                         {"Unidad", "Unidad", 28 + SeparacionUnidad},
                                         {"Dto2", "Dto2", 36, "#,##0.00"},
                                         {"Total", "Total", 70, "#,##0.00"}},
                                        {"laCriterioSeleccion"});
    // The column is declared 28 + 14 = 42 wide. Moving its heading and its value 14 to the right
    // and taking 14 off their width keeps their right edge in place, so the next column is not
    // touched.
    for (const char *nombre : {"lbUnidad", "qrUnidad"}) {
        report::Element *e = m_informe.findElement(QLatin1String(nombre));
        e->left += SeparacionUnidad;
        e->width -= SeparacionUnidad;
    }
    listado_compras::Anadir_Suma(m_informe, "Total", "Total");
}

// Defined here because the header only declares MemDataset, and destroying the owning pointer
// needs the complete type.
TFormListPrevisionCompras::~TFormListPrevisionCompras() = default;

void TFormListPrevisionCompras::Preparar(db::MemDataset &prevision, const QString &criterios)
{
    // The loop below moves the forecast's own cursor, so the current row is remembered by its
    // IdLinea. An empty forecast gives an invalid value, and then nothing is looked up afterwards.
    const QVariant actual = prevision.isEmpty() ? QVariant() : prevision.field("IdLinea").value();
    std::vector<QVariantList> filas;
    for (prevision.first(); !prevision.eof(); prevision.next()) {
        // Both are needed: a row with supplier 7 and quantity 0 is left out, and so is one with
        // quantity 5 and no supplier.
        if (prevision.field("Proveedor").asInt() == 0 || prevision.field("Cantidad").asDouble() == 0)
            continue;
        QVariantList f;
        for (const auto &[campo, numero] : Campos)
            f << prevision.field(QLatin1String(campo)).value();
        filas.push_back(f);
    }
    if (actual.isValid())
        prevision.locate(QStringLiteral("IdLinea"), {actual});
    // Closing first lets a second call replace the rows of the one before.
    m_filas->close();
    m_filas->openRows(filas);
    m_filas->first();
    rotularCabecera(tr("Propuesta de compras"), criterios);
    listado_compras::Rotular(m_informe, {{"Codigo", tr("Código")},
                                         {"Material", tr("Material")},
                                         {"Proveedor", tr("Proveedor")},
                                         {"Dto1", tr("Dto1")},
                                         {"Precio", tr("Precio")},
                                         {"Cantidad", tr("Cantidad")},
                                         {"Unidad", tr("Ud.")},
                                         {"Dto2", tr("Dto2")},
                                         {"Total", tr("Total")}});
}

} // namespace kuvo::purchasing
