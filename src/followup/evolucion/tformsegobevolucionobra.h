#pragma once

#include "followup/horas/tformhorastareas.h"

namespace kuvo::followup {

// "Comparativo de Mano de Obra": per task of the current project's chart the hours and days
// planned against those used, the shares consumed, the coloured work speed of finished tasks
// with its average, and the lost hours, which "Incidencias" records per chapter; two listings.
class TFormSegObEvolucionObra : public TFormHorasTareas {
    Q_OBJECT

public:
    explicit TFormSegObEvolucionObra(QWidget *parent = nullptr);

    // The average speed of the finished chapters listed.
    double Velocidad_Promedio() const;
    // The average as its footer shows it ("85,50 "); empty before the first computation.
    QString Texto_Velocidad() const { return m_velocidad; }
    void sbIncidenciasClick();
    void Controlar_ImprimirClick();

    QToolButton *sbIncidencias = nullptr;

protected:
    QString texto(Texto t) const override;
    void Lista_Cambiada() override;
    void retraducir() override;
    // The speed's colour over the band's.
    void Estilo_Celda(ui::CellDraw &celda) const override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_velocidad;
    QLabel *m_leyenda = nullptr;
};

} // namespace kuvo::followup
