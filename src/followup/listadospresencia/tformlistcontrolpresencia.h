#pragma once

#include "followup/listadospresencia/informepresencia.h"

namespace kuvo::followup {

// The attendance control listings: a line per card with its hours, prices and amounts, the
// observations under it when asked, totals per period and per worker or project.
class TFormListControlPresencia : public InformePresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListControlPresencia)

protected:
    TFormListControlPresencia(db::Connection &conexion, bool porObrero, const QString &total);
    // By reference: the reference's number and description, or the key alone.
    QString Texto_Periodo() const override;
};

// "Control de Presencia" by worker: a page per worker, named with his category in the header.
class TFormListControlPresenciaObrero : public TFormListControlPresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListControlPresenciaObrero)

public:
    explicit TFormListControlPresenciaObrero(db::Connection &conexion);

protected:
    QString Linea_Titulo() const override;
    QString Linea_Categoria() const override;
};

// "Control de Presencia" by project: a page per project, the worker on each line.
class TFormListControlPresenciaProyecto : public TFormListControlPresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListControlPresenciaProyecto)

public:
    explicit TFormListControlPresenciaProyecto(db::Connection &conexion);

protected:
    QString Linea_Titulo() const override;
    QString Texto_Libre(const QString &) const override { return Obrero(); }
};

} // namespace kuvo::followup
