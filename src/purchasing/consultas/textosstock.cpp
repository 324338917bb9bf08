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
    auto prefijos = std::make_shared<Prefijos>();
    q.beforeOpen = [prefijos](db::Dataset &) {
        prefijos->almacen =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Almacén: ", "IDS_72");
        prefijos->proyecto =
            QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proyecto: ", "IDS_34");
    };
    q.onCalcFields = [prefijos](db::Dataset &d) {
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
    q.onCalcFields = [](db::Dataset &d) {
        const auto campo = [&d](const char *c) { return d.field(QLatin1String(c)).asString().trimmed(); };
        const int tipo = d.field("TipoMov").asInt();
        const QString referencia = campo("RefDocumento");
        QString tipoTexto, documento, origen, destino;
        if (movimientos::Es_Movimiento(tipo)) {
            const movimientos::TextosMovimiento t =
                movimientos::Textos_Movimiento(tipo, campo("DescProyectoOrigen"), campo("DescAlmacenOrigen"),
                                               campo("DescProyectoDestino"), campo("DescAlmacenDestino"));
            tipoTexto = t.tipo;
            documento = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Ref.: ",
                                                    "IDS_40") +
                        referencia;
            origen = t.origen;
            destino = t.destino;
        } else if (tipo == ProveedorAObra || tipo == ProveedorAAlmacen || tipo == ObraAProveedor ||
                   tipo == AlmacenAProveedor) {
            const QString proveedor =
                QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proveedor: ",
                                            "IDS_33") +
                campo("NomProveedor");
            const QString obra = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Proyecto: ", "IDS_34");
            const QString almacen = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Almacén: ", "IDS_38");
            documento = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Alb.: ", "IDS_32") + referencia;
            switch (tipo) {
            case ProveedorAObra:
                tipoTexto = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Albarán entregado en obra", "IDS_31");
                origen = proveedor;
                destino = obra + campo("DescProyectoDestino");
                break;
            case ProveedorAAlmacen:
                tipoTexto = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Albarán entregado en almacén", "IDS_35");
                origen = proveedor;
                destino = almacen + campo("DescAlmacenDestino");
                break;
            case ObraAProveedor:
                tipoTexto = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Devolución a proveedor desde obra", "IDS_55");
                origen = obra + campo("DescProyectoOrigen");
                destino = proveedor;
                break;
            default:
                tipoTexto = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesConsultasStock", "Devolución a proveedor desde almacén", "IDS_59");
                origen = almacen + campo("DescAlmacenOrigen");
                destino = proveedor;
                break;
            }
        }
        d.field("DescTipoMov").setValue(tipoTexto.left(75));
        d.field("DescDocumento").setValue(documento.left(40));
        d.field("DescOrigen").setValue(origen.left(100));
        d.field("DescDestino").setValue(destino.left(100));
    };
}

} // namespace kuvo::purchasing::consultas
