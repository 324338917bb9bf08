#include "purchasing/movimientos/criteriosmovimientos.h"

#include "purchasing/albaranes/consultaalbaranes.h"

namespace kuvo::purchasing::movimientos {

db::SqlStatement CriteriosMovimientos::Condicion() const
{
    db::SqlStatement s("WHERE ((m.TipoMov = 2) OR (m.TipoMov = 3) OR (m.TipoMov = 4) OR (m.TipoMov = 5) OR "
                       "(m.TipoMov = 8) OR (m.TipoMov = 9)) ");
    const auto anadir = [&s](const char *fragmento, const char *nombre, const QVariant &valor) {
        db::SqlStatement f{QLatin1String(fragmento)};
        s.append(f.bind(QLatin1String(nombre), valor));
    };
    if (porOrigen) {
        if (ladoOrigen == Lado::Almacen && almacenOrigen != QLatin1String("-"))
            anadir("AND (a.ALMACEN = :2) ", "2", almacenOrigen);
        else if (ladoOrigen == Lado::Obra && proyectoOrigen != 0)
            anadir("AND (c.IDPROYECT = :4) ", "4", proyectoOrigen);
    }
    if (porDestino) {
        if (ladoDestino == Lado::Almacen && almacenDestino != QLatin1String("-"))
            anadir("AND (b.ALMACEN = :3) ", "3", almacenDestino);
        else if (ladoDestino == Lado::Obra && proyectoDestino != 0)
            anadir("AND (d.IDPROYECT = :5) ", "5", proyectoDestino);
    }
    if (porTipo && tipoMov != 10)
        anadir("AND (m.TipoMov = :8) ", "8", tipoMov);
    if (porFechas) {
        db::SqlStatement f("AND ((m.Fecha >= :6) AND (m.Fecha <= :7)) ");
        s.append(f.bind("6", desde).bind("7", hasta));
    }
    return s;
}

CriteriosMovimientos CriteriosMovimientos::Mes(const QDate &hoy)
{
    CriteriosMovimientos c;
    c.desde = QDate(hoy.year(), hoy.month(), 1);
    c.hasta = c.desde.addMonths(1).addDays(-1);
    return c;
}

db::SqlStatement Sentencia_Movimientos(const CriteriosMovimientos &criterios)
{
    // The movements' header has the notes' joins: the same select serves.
    db::SqlStatement s{QLatin1String(albaranes::SelectAlbaranes)};
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("ORDER BY m.Fecha, m.IdMovAlmacen"));
    return s;
}

} // namespace kuvo::purchasing::movimientos
