#pragma once

namespace kuvo::purchasing::albaranes {

// The notes with their supplier (p), origin and destination warehouse (a, b) and project (c, d);
// the list's, the searches' and the listings' conditions name these.
#define KUVO_JOINS_ALBARANES                                                                                           \
    "LEFT OUTER JOIN BD_PROVE p ON m.Proveedor = p.NREG LEFT OUTER JOIN BD_ALMACENES a ON a.ALMACEN = "                \
    "m.AlmacenOrigen LEFT OUTER JOIN BD_ALMACENES b ON b.ALMACEN = m.AlmacenDestino LEFT OUTER JOIN PROYECT c ON "     \
    "c.IDPROYECT = m.ProyectoOrigen LEFT OUTER JOIN PROYECT d ON d.IDPROYECT = m.ProyectoDestino "

inline constexpr const char *SelectAlbaranes =
    "SELECT m.*, p.NOM AS NomProveedor, a.DESC_ALMACEN AS DescAlmacenOrigen, b.DESC_ALMACEN AS DescAlmacenDestino, "
    "c.DESCRIP AS DescProyectoOrigen, d.DESCRIP AS DescProyectoDestino, d.CODPROY AS CodProy FROM BD_MOVSALMACENCAB "
    "m " KUVO_JOINS_ALBARANES;

// The same notes, one row per line.
inline constexpr const char *SelectLineasAlbaranes =
    "SELECT m.IdMovAlmacen, m.Fecha, m.RefProveedor, m.TipoMov, p.NOM AS NomProveedor, d.CODPROY AS CodProy, "
    "l.IdLinMovAlmacen, l.RefMatProveedor, l.Unidad, l.DescMaterial, l.Cantidad, l.CantidadPendiente, l.Precio, "
    "l.Dto1, l.Dto2, l.Total FROM BD_MOVSALMACENCAB m JOIN BD_MOVSALMACENLIN l ON l.IdMovAlmacen = m.IdMovAlmacen "
    KUVO_JOINS_ALBARANES;

// Line totals grouped by project: of the destination for site deliveries, of the origin for site returns.
inline constexpr const char *SelectEntregasProyecto =
    "SELECT d.CODPROY AS CodProy, d.DESCRIP AS Descripcion, SUM(l.Total) AS Total FROM BD_MOVSALMACENCAB m JOIN "
    "BD_MOVSALMACENLIN l ON l.IdMovAlmacen = m.IdMovAlmacen " KUVO_JOINS_ALBARANES;
inline constexpr const char *SelectDevolucionesProyecto =
    " UNION ALL SELECT c.CODPROY AS CodProy, c.DESCRIP AS Descripcion, -SUM(l.Total) AS Total FROM BD_MOVSALMACENCAB "
    "m JOIN BD_MOVSALMACENLIN l ON l.IdMovAlmacen = m.IdMovAlmacen " KUVO_JOINS_ALBARANES;

#undef KUVO_JOINS_ALBARANES

} // namespace kuvo::purchasing::albaranes
