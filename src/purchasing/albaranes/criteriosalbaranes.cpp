/*
 * Builds the SQL for the delivery-note list and its listings from one set of search criteria.
 * Condicion gives the WHERE clause, and the Sentencia functions put it between a fixed SELECT and
 * their own ordering or grouping, so notes, lines and project totals are filtered alike. The
 * conditions rely on the aliases m, p, a, b, c and d of those SELECT texts.
 */
#include "purchasing/albaranes/criteriosalbaranes.h"

#include "purchasing/albaranes/consultaalbaranes.h"
#include "purchasing/comun/bloqueocompras.h"

namespace kuvo::purchasing::albaranes {

db::SqlStatement CriteriosAlbaranes::Condicion() const
{
    // The outer brackets are needed because the later fragments add AND, which binds tighter than
    // OR. This clause is always present, so those fragments can all start with AND.
    db::SqlStatement s("WHERE ((m.TipoMov = 0) OR (m.TipoMov = 1) OR (m.TipoMov = 6) OR (m.TipoMov = 7)) ");
    const auto anadir = [&s](const char *fragmento, const char *nombre, const QVariant &valor) {
        db::SqlStatement f{QLatin1String(fragmento)};
        s.append(f.bind(QLatin1String(nombre), valor));
    };
    const bool ambos = porOrigen && porDestino && ladoOrigen == ladoDestino;
    // The same site on both sides asks for whatever went to it or came from it. One end of these
    // four note types is the supplier, so an AND would want project 12 at both ends; the OR keeps
    // its deliveries and its returns.
    if (ambos && ladoOrigen == Lado::Obra && proyectoOrigen != 0 && proyectoOrigen == proyectoDestino) {
        db::SqlStatement f("AND (c.IDPROYECT = :4 OR d.IDPROYECT = :5) ");
        s.append(f.bind("4", proyectoOrigen).bind("5", proyectoDestino));
    } else if (ambos && ladoOrigen == Lado::Almacen && almacenOrigen != QLatin1String("-")
               && almacenOrigen == almacenDestino) {
        db::SqlStatement f("AND (a.ALMACEN = :2 OR b.ALMACEN = :3) ");
        s.append(f.bind("2", almacenOrigen).bind("3", almacenDestino));
    } else {
        // A side without a chosen code (0 or "-") adds no condition, even when its flag is set.
        if (porOrigen) {
            if (ladoOrigen == Lado::Proveedor && proveedorOrigen != 0)
                anadir("AND (p.NREG = :1) ", "1", proveedorOrigen);
            else if (ladoOrigen == Lado::Obra && proyectoOrigen != 0)
                anadir("AND (c.IDPROYECT = :4) ", "4", proyectoOrigen);
            else if (ladoOrigen == Lado::Almacen && almacenOrigen != QLatin1String("-"))
                anadir("AND (a.ALMACEN = :2) ", "2", almacenOrigen);
        }
        if (porDestino) {
            // The note has one supplier column: a destination supplier selects all its notes.
            if (ladoDestino == Lado::Proveedor && proveedorDestino != 0)
                anadir("AND (p.NREG = :9) ", "9", proveedorDestino);
            else if (ladoDestino == Lado::Obra && proyectoDestino != 0)
                anadir("AND (d.IDPROYECT = :5) ", "5", proyectoDestino);
            else if (ladoDestino == Lado::Almacen && almacenDestino != QLatin1String("-"))
                anadir("AND (b.ALMACEN = :3) ", "3", almacenDestino);
        }
    }
    if (porTipo && tipoMov != 10)
        anadir("AND (m.TipoMov = :8) ", "8", tipoMov);
    if (porFechas) {
        // Both ends are included, so equal dates select that one day.
        db::SqlStatement f("AND ((m.Fecha >= :6) AND (m.Fecha <= :7)) ");
        s.append(f.bind("6", desde).bind("7", hasta));
    }
    return s;
}

CriteriosAlbaranes CriteriosAlbaranes::Semana(const QDate &hoy)
{
    CriteriosAlbaranes c;
    c.desde = Lunes_De(hoy);
    // Monday the 3rd plus six days gives Sunday the 9th.
    c.hasta = c.desde.addDays(6);
    return c;
}

db::SqlStatement Sentencia_Albaranes(const CriteriosAlbaranes &criterios)
{
    db::SqlStatement s{QLatin1String(SelectAlbaranes)};
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("ORDER BY m.Fecha, m.IdMovAlmacen"));
    return s;
}

db::SqlStatement Sentencia_Lineas_Albaranes(const CriteriosAlbaranes &criterios)
{
    db::SqlStatement s{QLatin1String(SelectLineasAlbaranes)};
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("ORDER BY m.Fecha, m.IdMovAlmacen, l.IdLinMovAlmacen"));
    return s;
}

db::SqlStatement Sentencia_Totales_Proyectos(const CriteriosAlbaranes &criterios)
{
    db::SqlStatement s{QLatin1String(SelectEntregasProyecto)};
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("AND (m.TipoMov = 0) GROUP BY d.CODPROY, d.DESCRIP"));
    s.append(db::SqlStatement{QLatin1String(SelectDevolucionesProyecto)});
    // The criteria are repeated because a WHERE reaches only its own SELECT. A project with
    // deliveries of 500 and returns of 120 comes out as two rows, 500 and -120, which UNION ALL
    // does not merge. Criteria that ask for type 1 match neither half.
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("AND (m.TipoMov = 6) GROUP BY c.CODPROY, c.DESCRIP"));
    return s;
}

} // namespace kuvo::purchasing::albaranes
