/*
 * Turns a search record into the SQL of the stock queries and holds the last record used. The
 * stock and movement statements start from a fixed SELECT, gain a fragment with bound values for
 * each condition the search sets, and end with their order. The purchases statement is fixed and
 * takes its values directly.
 */
#include "purchasing/consultas/busquedastock.h"

#include "core/lib/funciones.h"

#include <QDateTime>

namespace kuvo::purchasing::consultas {

TBusquedaStock &Ultima_Busqueda()
{
    static TBusquedaStock b;
    return b;
}

db::SqlStatement Sentencia_Stock(const TBusquedaStock &b, OrdenStock orden)
{
    // The outer joins keep stock rows whose warehouse, project or material has no master record.
    // The condition that is true for all rows lets a fragment below begin with AND whether or not
    // another precedes it.
    db::SqlStatement s("SELECT s.*, a.DESC_ALMACEN AS DescAlmacen, c.DESCRIP AS DescProyecto, m.DESCRIP AS "
                       "DescMaterial, m.UNIDAD AS Unidad FROM BD_STOCKS s LEFT OUTER JOIN BD_ALMACENES a ON "
                       "s.Almacen = a.ALMACEN LEFT OUTER JOIN PROYECT c ON s.Proyecto = c.IDPROYECT LEFT OUTER JOIN "
                       "BD_MATERIALES m ON s.BdMat = m.BDMAT AND s.CodMat = m.CODMAT WHERE (TRUE = TRUE) ");
    // Project 0 and warehouse "-" count as no place: with lado Obra, proyecto 12 adds c.IDPROYECT
    // = 12, while proyecto 0 adds nothing.
    if (b.conLugar()) {
        if (b.lado == TBusquedaStock::Lado::Obra) {
            db::SqlStatement f("AND (c.IDPROYECT = :1) ");
            s.append(f.bind("1", b.proyecto));
        } else {
            db::SqlStatement f("AND (s.Almacen = :2) ");
            s.append(f.bind("2", b.almacen));
        }
    }
    if (b.conMaterial()) {
        db::SqlStatement f("AND (s.BdMat = :3 AND s.CodMat = :4) ");
        s.append(f.bind("3", b.bdMat).bind("4", b.codMat));
    }
    s.append(db::SqlStatement(orden == OrdenStock::Material ? "ORDER BY m.DESCRIP, s.BdMat, s.CodMat, s.Almacen, "
                                                              "s.Proyecto"
                                                            : "ORDER BY s.BdMat, s.CodMat, s.Almacen, s.Proyecto"));
    return s;
}

db::SqlStatement Sentencia_Movimientos_Stock(const TBusquedaStock &b, int bdMat, const QString &codMat)
{
    // The journal's columns the page and its listing show.
    db::SqlStatement s("SELECT m.IdMov, m.IdMovLin, m.Fecha, m.BdMat, m.CodMat, m.Cantidad, m.TipoMov, m.RefDocumento, "
                       "p.NOM AS NomProveedor, a.DESC_ALMACEN AS DescAlmacenOrigen, b.DESC_ALMACEN AS "
                       "DescAlmacenDestino, c.DESCRIP AS DescProyectoOrigen, d.DESCRIP AS DescProyectoDestino FROM "
                       "BD_STOCKSMOV m LEFT OUTER JOIN BD_PROVE p ON m.Proveedor = p.NREG LEFT OUTER JOIN "
                       "BD_ALMACENES a ON a.ALMACEN = m.AlmacenOrigen LEFT OUTER JOIN BD_ALMACENES b ON b.ALMACEN = "
                       "m.AlmacenDestino LEFT OUTER JOIN PROYECT c ON c.IDPROYECT = m.ProyectoOrigen LEFT OUTER JOIN "
                       "PROYECT d ON d.IDPROYECT = m.ProyectoDestino WHERE (TRUE = TRUE) ");
    if (b.conLugar()) {
        if (b.lado == TBusquedaStock::Lado::Obra) {
            // A movement counts when the place is at either end of it, so one value serves both
            // marks.
            db::SqlStatement f("AND ((m.ProyectoOrigen = :5) OR (m.ProyectoDestino = :5)) ");
            s.append(f.bind("5", b.proyecto));
        } else {
            db::SqlStatement f("AND ((m.AlmacenOrigen = :6) OR (m.AlmacenDestino = :6)) ");
            s.append(f.bind("6", b.almacen));
        }
    }
    // The journal's instants: whole days, both bounds inclusive.
    db::SqlStatement f("AND ((m.Fecha >= :1) AND (m.Fecha < :2)) AND (m.BdMat = :3) AND (m.CodMat = :4) ");
    // The day added to hasta takes in the last day's times: for the 3rd to the 5th the bounds are
    // the 3rd at 0:00 and the 6th at 0:00, so the 5th at 23:59 is still in.
    s.append(f.bind("1", QDateTime(b.desde, QTime(0, 0)))
                 .bind("2", QDateTime(b.hasta.addDays(1), QTime(0, 0)))
                 .bind("3", bdMat)
                 .bind("4", codMat));
    s.append(db::SqlStatement("ORDER BY m.Fecha, m.IdMov, m.IdMovLin"));
    return s;
}

db::SqlStatement Sentencia_Compras(int bdMat, const QString &codMat, int proyecto)
{
    // The conditions on c also drop lines that have no header, despite the outer join.
    db::SqlStatement s("SELECT l.*, c.Fecha, c.RefProveedor, p.NOM FROM BD_MOVSALMACENLIN l LEFT OUTER JOIN "
                       "BD_MOVSALMACENCAB c ON c.IdMovAlmacen = l.IdMovAlmacen LEFT OUTER JOIN BD_PROVE p ON p.NREG = "
                       "l.Proveedor WHERE l.BdMat = :bdmat AND l.Material = :codmat AND (c.TipoMov = 0 OR c.TipoMov "
                       "= 1) AND c.ProyectoDestino = :proyecto ORDER BY c.Fecha, l.IdMovAlmacen, l.IdLinMovAlmacen");
    return s.bind("bdmat", bdMat).bind("codmat", codMat).bind("proyecto", proyecto);
}

// For example, 2.5 units at 1.333 make 3.3325, which becomes 3.33.
double Valor_Stock(double stock, double costeMedio) { return core::RedondearValor(stock * costeMedio, 100); }

} // namespace kuvo::purchasing::consultas
