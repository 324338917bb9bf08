#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// The customer card ("Ficha de Cliente"), with the delivery data and the notes.
class TFormListArchivosClientesFicha : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosClientesFicha)

public:
    TFormListArchivosClientesFicha();

    // "DIR_ENT  CP_ENT  POB_ENT  PRV_ENT  Tel: TEL_ENT  / TEL2_ENT  Fax: FAX_ENT  Email: MAIL_ENT" of
    // the row; empty without one.
    static QString Linea_Entrega(const db::Dataset &cliente);
};

} // namespace kuvo::projects
