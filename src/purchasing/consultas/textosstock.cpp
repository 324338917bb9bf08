/*
 * Adds display fields to the stock and movement queries and fills them row by row. For each query,
 * a beforeOpen handler loads the translated texts and an onCalcFields handler combines them with
 * the row's own fields; the two share the texts through a shared pointer. Call these functions
 * before the query is opened, since the texts are loaded at that moment. After a change of
 * language, rows keep the old texts until the next opening.
 */
#include "purchasing/consultas/textosstock.h"

#include "purchasing/consultas/busquedastock.h"
#include "purchasing/movimientos/movimientosalmacen.h"

#include "platform/db/querydataset.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::purchasing::consultas {

void Anadir_Campos_Stock(db::QueryDataset &q)
{
    q.addCalculatedField(QStringLiteral("DescAlmacenProyecto"), db::FieldType::String, 75);
    q.addCalculatedField(QStringLiteral("ValorStock"), db::FieldType::Float, 0);
    // The prefixes in the language of each opening, not looked up again for every row.
    struct Prefijos {
        QString almacen, proyecto;
    };
    // Both handlers hold a copy of the pointer, so the texts outlive this function and last as
    // long as the query keeps its handlers.
    auto prefijos = std::make_shared<Prefijos>();
    q.beforeOpen = [prefijos](db::Dataset &) {
        prefijos->almacen =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Almacén: ", "IDS_72");
        prefijos->proyecto =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proyecto: ", "IDS_34");
    };
    q.onCalcFields = [prefijos](db::Dataset &d) {
        // A warehouse of "-" marks a stock row that belongs to a project. With "-" and a project
        // named Norte the place reads "Proyecto: Norte"; with another code it is the warehouse
        // prefix and name. Trimming first lets a padded "-" still match.
        const QString almacen = d.field("Almacen").asString().trimmed();
        d.field("DescAlmacenProyecto")
            .setValue(almacen != QLatin1String("-") ? prefijos->almacen + d.field("DescAlmacen").asString().trimmed()
                                                    : prefijos->proyecto + d.field("DescProyecto").asString().trimmed());
        d.field("ValorStock")
            .setValue(Valor_Stock(d.field("StockDisponible").asDouble(), d.field("CosteMedio").asDouble()));
    };
}

void Anadir_Campos_Movimientos(db::QueryDataset &q)
{
    q.addCalculatedField(QStringLiteral("DescTipoMov"), db::FieldType::String, 75);
    q.addCalculatedField(QStringLiteral("DescDocumento"), db::FieldType::String, 40);
    for (const char *campo : {"DescOrigen", "DescDestino"})
        q.addCalculatedField(QLatin1String(campo), db::FieldType::String, 100);
    // The texts in the language of each opening, not looked up again for every row.
    struct Textos {
        // Indexed by movement type, so the type constants and the values from movimientos::Tipos()
        // must stay between 0 and 9.
        QString tipos[10];
        QString albaran, referencia, proveedor, obra, almacen;
    };
    auto textos = std::make_shared<Textos>();
    q.beforeOpen = [textos](db::Dataset &) {
        Textos &t = *textos;
        t.tipos[ProveedorAObra] = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock",
                                                              "Albarán entregado en obra", "IDS_31");
        t.tipos[ProveedorAAlmacen] = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock",
                                                                 "Albarán entregado en almacén", "IDS_35");
        t.tipos[ObraAProveedor] = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock",
                                                              "Devolución a proveedor desde obra", "IDS_55");
        t.tipos[AlmacenAProveedor] = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock",
                                                                 "Devolución a proveedor desde almacén", "IDS_59");
        // The four supplier types are named above; the rest take their names from the movements
        // module. The places are passed empty because just the type's text is used.
        for (int tipo : movimientos::Tipos())
            t.tipos[tipo] = movimientos::Textos_Movimiento(tipo, {}, {}, {}, {}).tipo;
        t.albaran = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Alb.: ", "IDS_32");
        t.referencia =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Ref.: ", "IDS_40");
        t.proveedor =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proveedor: ", "IDS_33");
        t.obra = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proyecto: ", "IDS_34");
        t.almacen =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Almacén: ", "IDS_38");
    };
    q.onCalcFields = [textos](db::Dataset &d) {
        const Textos &t = *textos;
        const auto campo = [&d](const char *c) { return d.field(QLatin1String(c)).asString().trimmed(); };
        const int tipo = d.field("TipoMov").asInt();
        QString tipoTexto, documento, origen, destino;
        // Guards the index into tipos as well as the texts: a row with a type outside this range
        // shows all four fields empty. It relies on ProveedorAObra being the lowest type and
        // RegularizacionObra the highest.
        if (tipo >= ProveedorAObra && tipo <= RegularizacionObra) {
            // The first flag picks the origin or the destination columns, the second the project
            // or the warehouse name with its prefix.
            const auto lugar = [&](bool esOrigen, bool obra) {
                return obra ? t.obra + campo(esOrigen ? "DescProyectoOrigen" : "DescProyectoDestino")
                            : t.almacen + campo(esOrigen ? "DescAlmacenOrigen" : "DescAlmacenDestino");
            };
            const QString proveedor = t.proveedor + campo("NomProveedor");
            const bool deProveedor = tipo == ProveedorAObra || tipo == ProveedorAAlmacen;
            const bool aProveedor = tipo == ObraAProveedor || tipo == AlmacenAProveedor;
            tipoTexto = t.tipos[tipo];
            documento = (deProveedor || aProveedor ? t.albaran : t.referencia) + campo("RefDocumento");
            // A supplier can stand at one end, and the type itself tells what the other end is;
            // for the remaining types the movements module decides. For ObraAProveedor the origin
            // is "Proyecto: " with the origin project, and the destination is the supplier.
            origen = deProveedor ? proveedor
                                 : lugar(true, aProveedor ? tipo == ObraAProveedor : movimientos::Origen_Es_Obra(tipo));
            // A count has one place: both columns name it.
            destino = aProveedor                          ? proveedor
                      : movimientos::Es_Regularizacion(tipo) ? origen
                      : deProveedor                        ? lugar(false, tipo == ProveedorAObra)
                                                           : lugar(false, movimientos::Destino_Es_Obra(tipo));
        }
        // The cuts match the sizes declared for these fields above: 75, 40 and 100 characters.
        d.field("DescTipoMov").setValue(tipoTexto.left(75));
        d.field("DescDocumento").setValue(documento.left(40));
        d.field("DescOrigen").setValue(origen.left(100));
        d.field("DescDestino").setValue(destino.left(100));
    };
}

} // namespace kuvo::purchasing::consultas
