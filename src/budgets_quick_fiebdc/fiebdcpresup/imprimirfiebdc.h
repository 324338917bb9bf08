#pragma once

#include "budgets/vistacifras/imprimircifras.h"
#include "core/informes/rutinasinforme.h"

#include <QCoreApplication>

#include <memory>

class QWidget;

namespace kuvo::report {
class Document;
}

namespace kuvo::budgets_quick_fiebdc {

class TPresupFIEBDCPresupDm;

// The print button of the FIEBDC figures: a chooser of seven printouts of the budget as the view
// shows it (the level and selection the figures data hold). The budget printouts are handed to a
// preview that does not hold the view; a listing is released whatever happens.
class ImprimirPresupFIEBDC {
    Q_DECLARE_TR_FUNCTIONS(kuvo::budgets_quick_fiebdc::ImprimirPresupFIEBDC)
public:
    // The printouts by their number in the chooser.
    enum Listado {
        Ninguno = 0,
        Cliente = 1,
        SinMedicion = 2,
        Interno = 3,
        Ciego = 4,
        Descompuesto = 5,
        TablaDescuentos = 6,
        Costes = 7
    };
    using Casillas = budgets::ImprimirCifras::Casillas;
    using Proyecto = budgets::ImprimirCifras::Proyecto;
    using BasesDescuentos = budgets::ImprimirCifras::BasesDescuentos;

    // `paginaInfo`: the view's information page (0 budget, 1 costs).
    ImprimirPresupFIEBDC(TPresupFIEBDCPresupDm &datos, QWidget *vista, int paginaInfo);
    // The chooser, the dispatch and the printout chosen (nothing when cancelled).
    void PrintBtnClick();

    // The chooser at a level (2, 3 or 5) and on an information page: the printout chosen, 0 when
    // cancelled; the check states go into `casillas`.
    static int Elegir_Tipo_Listado(int nivel, int paginaInfo, Casillas &casillas);
    // The value columns of a budget printout (kinds 1 to 4 and 7) at a level.
    static void Campos_Presupuesto(int tipo, int nivel, const Proyecto &p, core::TRptFieldList &campos);
    // Its totals block (kinds 1, 2 and 4; the others have none).
    static void Totales_Presupuesto(int tipo, const Proyecto &p, core::TRptFieldList &totales);

    void Imprimir_Presupuesto(int tipo, const Casillas &c);
    void Imprimir_Descompuesto(const Casillas &c);
    void Imprimir_Tabla_Descuentos();
    // The same laid out and handed back instead of previewed.
    std::shared_ptr<report::Document> Documento_Presupuesto(int tipo, const Casillas &c);
    std::shared_ptr<report::Document> Documento_Descompuesto(const Casillas &c);
    std::shared_ptr<report::Document> Documento_Tabla_Descuentos(const BasesDescuentos &b);

    // The bases of the discount table: the days of the selected lines and the footers of labour
    // ("T. M. Obra"), materials ("T. Material" + "T. Maq.") and variable costs ("P.P Vbles").
    BasesDescuentos Bases_Descuentos();

private:
    std::shared_ptr<report::Document> presupuesto(int tipo, const Casillas &c, bool mostrar);
    std::shared_ptr<report::Document> descompuesto(const Casillas &c, bool mostrar);
    std::shared_ptr<report::Document> tablaDescuentos(const BasesDescuentos &b, bool mostrar);

    TPresupFIEBDCPresupDm &m_datos;
    QWidget *m_vista;
    int m_pagina;
};

} // namespace kuvo::budgets_quick_fiebdc
