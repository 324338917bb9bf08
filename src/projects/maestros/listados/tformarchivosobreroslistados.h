#pragma once

#include "projects/maestros/listados/tformarchivoslistados.h"

namespace kuvo::projects {

// The listings of the workers window ("Listados de Obreros").
class TFormArchivosObrerosListados : public TFormArchivosListados {
    Q_OBJECT

public:
    TFormArchivosObrerosListados(const db::SqlStatement &lista, const QString &criterios, int nreg,
                                 QWidget *parent = nullptr);
};

} // namespace kuvo::projects
