#include "pricedb/arbol/valoresentregados.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"

namespace kuvo::pricedb {
namespace {

// Exclusive or with 0 changes nothing: plain values go through the same reading.
constexpr char16_t kSinClave = 0;

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : db::values::toString(v);
}

} // namespace

LectorEntregados::LectorEntregados() : m_clave(core::ClaveDescodificacion()) {}

LectorEntregados::LectorEntregados(char16_t clave) : m_clave(clave) {}

void LectorEntregados::Renovar()
{
    m_clave = core::ClaveDescodificacion();
}

bool LectorEntregados::Cifrada(const QVariant &esManual)
{
    return !esManual.isNull() && !db::values::toBool(esManual);
}

QString LectorEntregados::Descripcion(const QVariant &descrip, const QVariant &esManual) const
{
    return core::DescodificarTexto(texto(descrip), Cifrada(esManual) ? m_clave : kSinClave);
}

double LectorEntregados::Cantidad(const QVariant &rendTo, const QVariant &esManual, const QString &fila)
{
    return importe(rendTo, Cifrada(esManual) ? m_clave : kSinClave, QStringLiteral("ROPERMATER.RendTo ") + fila);
}

double LectorEntregados::Horas(const QVariant &horas, const QString &fila)
{
    return importe(horas, m_clave, QStringLiteral("BD_RMOBRA ") + fila);
}

double LectorEntregados::importe(const QVariant &valor, char16_t clave, const QString &donde)
{
    try {
        return core::DescodificarImporte(texto(valor), clave);
    } catch (const core::ErrorConversion &e) {
        if (!m_avisados.contains(donde)) {
            m_avisados.insert(donde);
            if (core::TDBKUVO *dm = core::DBKUVO())
                dm->log(donde + QStringLiteral(": ") + e.message() + QStringLiteral(" Se toma 0."));
        }
        return 0;
    }
}

QString LectorEntregados::Descripcion(const db::Dataset &material) const
{
    return Descripcion(material.field("Descrip").rawValue(), material.field("esManual").rawValue());
}

double LectorEntregados::Rendimiento(const db::Dataset &material)
{
    const QString fila = material.field("CodOpe").asString() + u' ' + material.field("Opc").asString() + u' '
        + material.field("CodMat").asString();
    return Cantidad(material.field("RendTo").rawValue(), material.field("esManual").rawValue(), fila);
}

void LectorEntregados::Calcular_Campos_Material(db::Dataset &material)
{
    if (material.hasField("DescripOpen"))
        material.field("DescripOpen").setValue(Descripcion(material));
    if (material.hasField("RendToOpen"))
        material.field("RendToOpen").setValue(Rendimiento(material));
}

std::optional<HorasManoObra> Leer_Horas_Operacion(db::Connection &conexion, const QString &codope,
                                                  const QString &opc, LectorEntregados &lector)
{
    db::SqlStatement s("SELECT HOR_OP, HOR_AY, HOR_PE FROM BD_RMOBRA WHERE CODOPE = :codope AND OPC = :opc");
    s.bind(QStringLiteral("codope"), codope).bind(QStringLiteral("opc"), opc);
    QSqlQuery q = conexion.exec(s);
    if (!q.next())
        return std::nullopt;
    const QString fila = codope + u' ' + opc;
    HorasManoObra h;
    h.Op = lector.Horas(q.value(0), fila + QStringLiteral(" HOR_OP"));
    h.Ay = lector.Horas(q.value(1), fila + QStringLiteral(" HOR_AY"));
    h.Pe = lector.Horas(q.value(2), fila + QStringLiteral(" HOR_PE"));
    return h;
}

QList<MaterialOperacion> Leer_Materiales_Operacion(db::Connection &conexion, const QString &codope,
                                                   const QString &opc, LectorEntregados &lector)
{
    db::SqlStatement s("SELECT CodMat, Unidad, Descrip, RendTo, esManual FROM ROPERMATER "
                       "WHERE CodOpe = :codope AND Opc = :opc ORDER BY CodMat");
    s.bind(QStringLiteral("codope"), codope).bind(QStringLiteral("opc"), opc);
    QSqlQuery q = conexion.exec(s);
    QList<MaterialOperacion> materiales;
    while (q.next()) {
        MaterialOperacion m;
        m.CodMat = texto(q.value(0)).trimmed();
        m.Unidad = texto(q.value(1)).trimmed();
        m.esManual = q.value(4);
        m.Descrip = lector.Descripcion(q.value(2), m.esManual);
        m.RendTo = lector.Cantidad(q.value(3), m.esManual, codope + u' ' + opc + u' ' + m.CodMat);
        materiales.append(m);
    }
    return materiales;
}

} // namespace kuvo::pricedb
