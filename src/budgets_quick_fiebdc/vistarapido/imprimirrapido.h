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

class TVistaPresupRapidDm;

// The print button of the quick budget figures: a chooser of seven printouts of the budget as the
// view shows it (the level and selection the figures data hold), each laid out and previewed
// until the preview closes. A listing is released whatever happens.
class ImprimirPresupRapido {
    Q_DECLARE_TR_FUNCTIONS(kuvo::budgets_quick_fiebdc::ImprimirPresupRapido)
public:
    // The printouts by their number in the chooser.
    enum Listado {
        Ninguno = 0,
        Cliente = 1,
        SinMedicion = 2,
        Interno = 3,
        Ciego = 4,
        TablaDescuentos = 5,
        CosteMOMat = 6,
        CosteMO = 7
    };
    using Casillas = budgets::ImprimirCifras::Casillas;
    using Proyecto = budgets::ImprimirCifras::Proyecto;
    using BasesDescuentos = budgets::ImprimirCifras::BasesDescuentos;

    // `paginaInfo`: the view's information page (0 budget, 1 labour and material costs, 2 labour).
    ImprimirPresupRapido(TVistaPresupRapidDm &datos, QWidget *vista, int paginaInfo);
    // The chooser, the dispatch and the printout chosen (nothing when cancelled).
    void PrintBtnClick();

    // The chooser at a level of the view (2, 3 or 5) and on an information page: the printout
    // chosen, 0 when cancelled; the check states go into `casillas`.
    static int Elegir_Tipo_Listado(int nivel, int paginaInfo, Casillas &casillas);
    // The value columns of a budget printout (kinds 1 to 4, 6 and 7) at a level.
    static void Campos_Presupuesto(int tipo, int nivel, const Proyecto &p, core::TRptFieldList &campos);
    // Its totals block (kinds 1, 2 and 4; the others have none). With `tasasDelListado` the
    // general-expenses and profit captions quote the listing's own shares instead of the rates.
    static void Totales_Presupuesto(int tipo, const Proyecto &p, core::TRptFieldList &totales,
                                    bool tasasDelListado = false);

    // The printouts, on the figures' level and selection.
    void Imprimir_Presupuesto(int tipo, const Casillas &c);
    void Imprimir_Tabla_Descuentos();
    // The same laid out and handed back instead of previewed.
    std::shared_ptr<report::Document> Documento_Presupuesto(int tipo, const Casillas &c);
    std::shared_ptr<report::Document> Documento_Tabla_Descuentos(const BasesDescuentos &b);

    // The bases of the discount table: the days of the selected lines and the labour, materials
    // and general expenses the footers of the costs page show, at two decimals.
    BasesDescuentos Bases_Descuentos();

private:
    std::shared_ptr<report::Document> presupuesto(int tipo, const Casillas &c, bool mostrar);
    std::shared_ptr<report::Document> tablaDescuentos(const BasesDescuentos &b, bool mostrar);

    TVistaPresupRapidDm &m_datos;
    QWidget *m_vista;
    int m_pagina;
};

} // namespace kuvo::budgets_quick_fiebdc
