#pragma once

namespace kuvo::db {
class QueryDataset;
}

namespace kuvo::purchasing::consultas {

// The stock rows' place text ("Almacén: " or "Proyecto: " and its name) and value.
void Anadir_Campos_Stock(db::QueryDataset &q);
// The journal rows' type, document and both places, for every document type.
void Anadir_Campos_Movimientos(db::QueryDataset &q);

} // namespace kuvo::purchasing::consultas
