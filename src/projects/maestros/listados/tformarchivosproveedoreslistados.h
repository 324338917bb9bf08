#pragma once

#include "projects/maestros/listados/tformarchivoslistados.h"

namespace kuvo::projects {

// The listings of the suppliers window ("Listados de Proveedores").
class TFormArchivosProveedoresListados : public TFormArchivosListados {
    Q_OBJECT

public:
    TFormArchivosProveedoresListados(const db::SqlStatement &lista, const QString &criterios, int nreg,
                                     QWidget *parent = nullptr);
};

} // namespace kuvo::projects
