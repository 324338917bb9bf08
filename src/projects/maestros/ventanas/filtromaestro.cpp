#include "projects/maestros/ventanas/filtromaestro.h"

#include "platform/db/textsearch.h"

#include <QStringList>

namespace kuvo::projects {
namespace {

// The column that classifies each kind; banks have none.
const char *columnaClase(TipoMaestro tipo)
{
    switch (tipo) {
    case TipoMaestro::Cliente:
        return "SECTOR";
    case TipoMaestro::Proveedor:
        return "IDSECTOR";
    case TipoMaestro::Obrero:
        return "CATEGORIA";
    case TipoMaestro::Banco:
        break;
    }
    return nullptr;
}

const char *columnaBusqueda(CampoBusqueda campo)
{
    switch (campo) {
    case CampoBusqueda::Poblacion:
        return "POB";
    case CampoBusqueda::NIF:
        return "NIF";
    case CampoBusqueda::SegSocial:
        return "SEG_SOCIAL";
    case CampoBusqueda::Nombre:
        break;
    }
    return "NOM";
}

} // namespace

QString FiltroMaestro::Patron_Contiene(const QString &texto)
{
    return db::containsPattern(texto);
}

db::SqlStatement FiltroMaestro::Sentencia(TipoMaestro tipo) const
{
    // Table and columns come from the lists above; every value is bound.
    QStringList condiciones;
    if (activo)
        condiciones << QStringLiteral("ACTIVO = :activo");
    const char *columna = columnaClase(tipo);
    if (columna && !clase.isNull())
        condiciones << QLatin1String(columna) + QStringLiteral(" = :clase");
    if (!texto.isEmpty())
        condiciones << QStringLiteral("UPPER(%1) LIKE :patron ESCAPE '\\'").arg(QLatin1String(columnaBusqueda(campo)));
    QString sql = QStringLiteral("SELECT * FROM ") + SubcuentasMaestros::Tabla(tipo);
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY NREG");
    db::SqlStatement s(sql);
    if (activo)
        s.bind(QStringLiteral("activo"), *activo);
    if (columna && !clase.isNull())
        s.bind(QStringLiteral("clase"), clase);
    if (!texto.isEmpty())
        s.bind(QStringLiteral("patron"), Patron_Contiene(texto));
    return s;
}

} // namespace kuvo::projects
