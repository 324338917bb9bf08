#pragma once

#include "projects/maestros/listados/tformarchivoslistados.h"

namespace kuvo::projects {

// The listings of the customers window ("Listados de Clientes").
class TFormArchivosClientesListados : public TFormArchivosListados {
    Q_OBJECT

public:
    TFormArchivosClientesListados(const db::SqlStatement &lista, const QString &criterios, int nreg,
                                  QWidget *parent = nullptr);
};

} // namespace kuvo::projects
