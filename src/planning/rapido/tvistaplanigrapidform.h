#pragma once

#include "budgets_quick_fiebdc/comun/planificacionrapida.h"
#include "planning/comun/tvistaplanificacion.h"

class QAction;

namespace kuvo::planning {

class TVistaPlanigRapidDm;

// "Planificación, Recursos Humanos y Contratación" of the current quick or FIEBDC budget: the shared planning window
// over the quick planning data, by chapters, work units (in budgets numbered in three levels) or lines, with the
// project's hour prices and the plan's generation. Made per use by the editors' "Planificación", handed the editor's
// place and shown modally; the editor reads back the place the view stood on.
class TVistaPlanigRapidForm : public TVistaPlanificacion {
    Q_OBJECT
public:
    explicit TVistaPlanigRapidForm(TVistaPlanigRapidDm &datos, QWidget *parent = nullptr);
    ~TVistaPlanigRapidForm() override;

    // What both editors' "Planificación" open: the view on `posicion`, which afterwards holds the place the view stood
    // on.
    static void Mostrar_Planificacion(QWidget *parent, budgets_quick_fiebdc::PosicionLinea &posicion);

    using TVistaPlanificacion::Guardar_Posicion;
    // The editor's place, found again when the rows are shown.
    void Guardar_Posicion(const budgets_quick_fiebdc::PosicionLinea &posicion);
    budgets_quick_fiebdc::PosicionLinea Posicion_Vista() const;

    // "Precios/Hora Obreros": the hour prices dialog; on OK the budget is recalculated, the rows read again and the crews
    // sized again by the box that holds a value.
    void PreusMObraActExecute();
    void sbDiagramaGanttClick() override;

    QAction *PreusMObraAct = nullptr;
    QToolButton *PreusMObraBtn = nullptr;

protected:
    void Al_Abrir() override;

private:
    void retraducir();

    TVistaPlanigRapidDm &m_datos;
};

} // namespace kuvo::planning
