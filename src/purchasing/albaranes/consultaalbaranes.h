#pragma once

namespace kuvo::purchasing::albaranes {

// The notes with their supplier, both warehouses' and both projects' descriptions and the
// destination project's code; the list, the searches and the printouts put their conditions
// after it.
inline constexpr const char *SelectAlbaranes =
    "SELECT m.*, p.NOM AS NomProveedor, a.DESC_ALMACEN AS DescAlmacenOrigen, b.DESC_ALMACEN AS DescAlmacenDestino, "
    "c.DESCRIP AS DescProyectoOrigen, d.DESCRIP AS DescProyectoDestino, d.CODPROY AS CodProy FROM BD_MOVSALMACENCAB "
    "m LEFT OUTER JOIN BD_PROVE p ON m.Proveedor = p.NREG LEFT OUTER JOIN BD_ALMACENES a ON a.ALMACEN = "
    "m.AlmacenOrigen LEFT OUTER JOIN BD_ALMACENES b ON b.ALMACEN = m.AlmacenDestino LEFT OUTER JOIN PROYECT c ON "
    "c.IDPROYECT = m.ProyectoOrigen LEFT OUTER JOIN PROYECT d ON d.IDPROYECT = m.ProyectoDestino ";

} // namespace kuvo::purchasing::albaranes
