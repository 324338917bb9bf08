#pragma once

#include "projects/maestros/listados/tformarchivoslistados.h"

namespace kuvo::projects {

// The listings of the banks window ("Listados de Bancos").
class TFormArchivosBancosListados : public TFormArchivosListados {
    Q_OBJECT

public:
    TFormArchivosBancosListados(const db::SqlStatement &lista, const QString &criterios, int nreg,
                                QWidget *parent = nullptr);
};

} // namespace kuvo::projects
