/*
 * Prints one supplier's references through the frame of the price listings. The constructor
 * describes the columns, builds the query around ConsultaReferencias and passes both query and
 * heading to Preparar; Imprimir_Referencias then previews the resulting document.
 */
#include "purchasing/referencias/tformlistmatproveedor.h"

#include "purchasing/referencias/rejillareferencias.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/connection.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QCoreApplication>
#include <QDate>

namespace kuvo::purchasing {

// Each column names a field of the query below, Total being the one computed there. The discounts
// apply one after the other: a price of 100 with 10 and 5 gives 100 * 0.9 * 0.95 = 85.5, not 85.
// COALESCE makes a null discount count as 0, while a null price leaves Total null.
TFormListMatProveedor::TFormListMatProveedor(int proveedor)
    : TFormListPrecios(QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Materiales"),
                       {{QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Ref. Proveedor"), "RefProveedor", 100},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Ud."), "UNIDAD", 36},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Material"), "DescMatProveedor", 0},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Precio"), "Precio", 70, true,
                         "#,##0.00##"},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Dto1"), "DTO1", 44, true},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Dto2"), "DTO2", 44, true},
                        {QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListPrecios", "Total"), "Total", 70, true}})
{
    // The net price at full precision, as the listing shows it.
    db::SqlStatement s(QStringLiteral("SELECT q.*, CAST(q.Precio AS DOUBLE PRECISION) * (1 - COALESCE(q.DTO1, 0) / 100) "
                                      "* (1 - COALESCE(q.DTO2, 0) / 100) AS Total FROM (") +
                       QLatin1String(ConsultaReferencias) +
                       QStringLiteral(" WHERE mrp.Proveedor = :prov) q ORDER BY q.DescMatProveedor, q.RefProveedor"));
    db::SqlStatement nom("SELECT NOM FROM BD_PROVE WHERE NREG = :n");
    // The name is looked up separately, so the heading does not depend on the supplier having any
    // references.
    const QString nombre = projects::Conexion_Maestros().scalar(nom.bind("n", proveedor)).toString().trimmed();
    // The heading has two lines, the supplier and the day of printing.
    Preparar(s.bind("prov", proveedor), QString(),
             tr("Proveedor: ", "IDS_4") + nombre + u'\n' + tr("Fecha: ", "IDS_6") +
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFormListMatProveedor::Imprimir_Referencias(int proveedor, QWidget *)
{
    // The listing lives on the stack, so it lasts until the preview call returns.
    TFormListMatProveedor listado(proveedor);
    core::MostrarPreview(listado.Documento(), true);
}

} // namespace kuvo::purchasing
