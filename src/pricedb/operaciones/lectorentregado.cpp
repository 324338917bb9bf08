#include "pricedb/operaciones/lectorentregado.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/dataset.h"

namespace kuvo::pricedb {

void LectorEntregado::Renovar()
{
    m_clave = core::ClaveDescodificacion();
    m_leida = true;
}

char16_t LectorEntregado::clave()
{
    if (!m_leida)
        Renovar();
    return m_clave;
}

QString LectorEntregado::Texto(const QString &guardado)
{
    return core::DescodificarTexto(guardado, clave());
}

double LectorEntregado::Importe(const QString &guardado)
{
    return leer(guardado, clave());
}

double LectorEntregado::ImporteClaro(const QString &texto)
{
    // Exclusive or with 0 leaves the text as it is: the same reading of a number.
    return leer(texto, 0);
}

double LectorEntregado::leer(const QString &guardado, char16_t clave)
{
    try {
        return core::DescodificarImporte(guardado, clave);
    } catch (const core::ErrorConversion &e) {
        if (!m_avisados.contains(guardado)) {
            m_avisados.insert(guardado);
            if (core::TDBKUVO *dm = core::DBKUVO())
                dm->log(e.message());
        }
        return 0;
    }
}

bool LectorEntregado::EsEntregado(const db::Dataset &material)
{
    const db::Field manual = material.field("esManual");
    return !manual.isNull() && !manual.asBool();
}

QString LectorEntregado::Descripcion(const db::Dataset &material)
{
    const QString guardado = material.field("Descrip").asString();
    return EsEntregado(material) ? Texto(guardado) : guardado;
}

double LectorEntregado::Rendimiento(const db::Dataset &material)
{
    const QString guardado = material.field("RendTo").asString();
    return EsEntregado(material) ? Importe(guardado) : ImporteClaro(guardado);
}

} // namespace kuvo::pricedb
