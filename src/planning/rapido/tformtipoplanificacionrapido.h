#pragma once

#include "planning/kuvo/tformtipoplanificacion.h"
#include "planning/rapido/generarplanningrapido.h"

namespace kuvo::db {
class Connection;
class MemDataset;
} // namespace kuvo::db

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::planning {

// "Planificar" of quick and FIEBDC budgets: the project start, the planning type and, for the
// automatic type, which chapter of the program's own nomenclature (GANTT_RAPIDOPRED) each
// chapter of the budget stands for. Made per use.
class TFormTipoPlanificacionRapido : public TFormTipoPlanificacion {
    Q_OBJECT
public:
    // The chapters of the project's budget and the delivered rules, read on `c`.
    TFormTipoPlanificacionRapido(db::Connection &c, int idProyecto, QWidget *parent = nullptr);
    ~TFormTipoPlanificacionRapido() override;

    struct Eleccion {
        bool aceptado = false;
        QDate inicio;
        TipoPlanificacion tipo = TipoPlanificacion::Automatica;
        MapaCapitulos mapa; // automatic type only: every chapter with its code, in chapter order
    };
    // Shown modally; the start defaults to tomorrow and the type to automatic.
    static Eleccion Elegir_Tipo_Planificacion(db::Connection &c, int idProyecto, QWidget *parent = nullptr);

    // Every chapter with the code chosen for it (0 for none), in chapter order.
    MapaCapitulos Mapa() const;
    // The names of the rules, as the map's choice list shows them after its first entry.
    const QList<ReglaPlanning> &Reglas() const { return m_reglas; }
    // The first entry of the choice list, the name of a chapter not mapped yet.
    static QString Texto_Sin_Asociar();

    QLabel *lbAyuda = nullptr;
    db::MemDataset *cdsPrecedencias = nullptr;
    ui::DataGrid *PrecedenciasGd = nullptr;

    void accept() override;

protected:
    void retraducir() override;

private:
    void cdsPrecedenciasBeforePost(db::Dataset &fila);
    void TipoClick();

    QList<ReglaPlanning> m_reglas;
    bool m_guardaInsercion = false;
};

} // namespace kuvo::planning
