#pragma once

#include "core/informes/rutinasinforme.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::report {
class Document;
}

namespace kuvo::budgets {

class SeleccionEstructurada;
class TPresupDm;
class TPrestoForm;

// The print button of the figures view: a chooser of nine printouts of the budget as the view
// shows it (its level and its selection), each laid out and previewed until the preview closes.
// Nothing is kept between prints; a report is released whatever happens.
class ImprimirCifras {
    Q_DECLARE_TR_FUNCTIONS(kuvo::budgets::ImprimirCifras)

public:
    // The printouts by their number in the chooser.
    enum Listado {
        Ninguno = 0,
        Cliente = 1,
        SinMedicion = 2,
        Interno = 3,
        Ciego = 4,
        Descompuesto = 5,
        Pliego = 6,
        TablaDescuentos = 7,
        CosteMOMat = 8,
        CosteMO = 9
    };

    // The chooser's six check boxes, in its order; all start off at every print.
    struct Casillas {
        bool MedicionDescompuesta = false;
        bool TextoAbreviado = false;
        bool DesactivarTotales = false;
        bool CapitulosPorPagina = false;
        bool TotalesConLetras = false;
        bool LeyLOPD = false;
    };

    // What the column lists read of the current project.
    struct Proyecto {
        double pcBfo = 0.0, pcGg = 0.0, pcIva = 0.0, m2 = 0.0;
        // Percentages this close to 0 count as not set.
        bool conBfo() const;
        bool conGg() const;
        bool conSuperficie() const { return m2 != 0.0; }
    };
    // The sums of the printed lines the general-expenses and profit captions quote.
    struct Sumas {
        double costeReg = 0.0, valorGg = 0.0, valorBfo = 0.0;
    };

    // The bases of the discount table: labour days, labour and material cost and variable
    // expenses of the rows in view.
    struct BasesDescuentos {
        double horasTeoricas = 0.0, horasDia = 0.0;
        double costeMo = 0.0, costeMat = 0.0, vbles = 0.0;
        // The theoretical hours over the agreed hours per day; 0 without agreed hours.
        double dias() const;
    };

    ImprimirCifras(TPrestoForm &vista, TPresupDm &datos);

    // The chooser, the dispatch and the printout chosen (nothing when cancelled).
    void PrintBtnClick();

    // The chooser at a level of the view (TPresupDm::NivelVista) and on an information page
    // (0 budget, 1 labour and material costs, 2 labour): the printout chosen, 0 when cancelled;
    // the check states go into `casillas`.
    static int Elegir_Listado(int nivelVista, int paginaInfo, Casillas &casillas);

    // The value columns of a budget printout (kinds 1, 2, 3, 4, 8, 9) at a level.
    static void Campos_Presupuesto(int tipo, int nivelVista, const Proyecto &p, core::TRptFieldList &campos);
    // Its totals block (kinds 1, 2 and 4; the others have none).
    static void Totales_Presupuesto(int tipo, const Proyecto &p, const Sumas &s, core::TRptFieldList &totales);
    // The columns of the discount table.
    static void Campos_Tabla_Descuentos(core::TRptFieldList &campos);

    // The printouts, on the view's level and selection.
    void Imprimir_Presupuesto(int tipo, const Casillas &c);
    void Imprimir_Descompuesto(const Casillas &c);
    void Imprimir_Tabla_Descuentos();
    void Imprimir_Pliego();

    // The bases of the discount table for the rows in view.
    BasesDescuentos Bases_Descuentos() const;
    // The discount table over given bases, laid out.
    std::shared_ptr<report::Document> Documento_Tabla_Descuentos(const BasesDescuentos &b);

private:
    std::shared_ptr<report::Document> tablaDescuentos(const BasesDescuentos &b, bool mostrar);
    Proyecto proyecto() const;
    Sumas sumas() const;
    const SeleccionEstructurada &filtro() const;
    bool lineas() const;
    bool totalesCapituloEnLetras() const;

    TPrestoForm &m_vista;
    TPresupDm &m_datos;
};

} // namespace kuvo::budgets
