#pragma once

#include "followup/listadospresencia/informepresencia.h"

namespace kuvo::followup {

// The attendance summaries: the eight sums of hours and amounts per line, totals per project.
class TFormListResumenPresencia : public InformePresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListResumenPresencia)

protected:
    TFormListResumenPresencia(db::Connection &conexion, const QString &primera, const QString &libre, bool periodo);
    QString Linea_Titulo() const override;
};

// "Resumen de Presencia" by project: a line per worker and period (and annex line), the
// period by its key or, in reference mode, by the task's or annex line's number and text.
class TFormListResumenPresenciaProyecto : public TFormListResumenPresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListResumenPresenciaProyecto)

public:
    explicit TFormListResumenPresenciaProyecto(db::Connection &conexion);
    void Poner_Referencias(bool si) { m_referencias = si; }
    bool Referencias() const { return m_referencias; }

protected:
    QString Texto_Libre(const QString &) const override { return Obrero(); }
    QString Texto_Periodo() const override;

private:
    mutable db::QueryDataset qrGanttTareas;
    bool m_referencias = false;
};

// "Resumen de Presencia" by references: a line per task and per annex line of each project.
class TFormListResumenPresenciaReferencias : public TFormListResumenPresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListResumenPresenciaReferencias)

public:
    explicit TFormListResumenPresenciaReferencias(db::Connection &conexion);

protected:
    QString Texto_Libre(const QString &) const override;
};

} // namespace kuvo::followup
