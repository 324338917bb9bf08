#pragma once

#include "core/informes/rutinasinforme.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace kuvo::db {
class Dataset;
class MemDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::budgets {

class SeleccionEstructurada;
class TDadesProyMedicioBaseRpt;
class TKuvoSimpleRpt;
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
        // Offered by the FIEBDC chooser only, fourth of its boxes.
        bool CodigosAsociados = false;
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
        // The variable part as what takes labour and materials to `valor` (two decimals), so
        // that the table starts from that total to the cent.
        void Variables_Hasta(double valor);
    };

    // The pieces the figures printouts of every budget kind are made of.

    // When a column or a totals row is printed.
    enum class Cuando { Siempre, ConSuperficie, ConBfoOGg, ConGg, ConBfo };
    // One value column as data: its group caption (with the blanks it is centred by), caption,
    // line expression, the expression of the four group footers and its mask and width. Captions
    // that are blanks only are printed as they stand.
    struct Columna {
        int sangria;
        const char *superior;
        const char *titulo;
        const char *detalle;
        const char *pie;
        const char *mascara;
        int ancho;
        Cuando cuando = Cuando::Siempre;
    };
    // One row of a totals block: its caption and the value under it.
    struct Total {
        enum class Rotulo {
            Constante, // the caption as it stands
            TasaGg,    // the general-expenses share of the printed sums, then the caption
            TasaBfo,   // the same for the industrial profit
            PcGg,      // the project's general-expenses percentage, then the caption
            PcBfo,     // the project's industrial-profit percentage, then the caption
            Iva,       // the project's VAT rate, then the caption
            SumaGg,    // the general-expenses share of the printed sums worked out by the listing
            SumaBfo    // the same for the industrial profit
        };
        Cuando cuando;
        Rotulo rotulo;
        const char *texto;
        const char *textoSinValores;
        const char *valor;
        const char *mascara;
        int ancho;
    };
    // The columns of a table whose condition the project meets, captions translated in `contexto`.
    static void Anadir_Columnas(std::span<const Columna> tabla, const char *contexto, const Proyecto &p,
                                core::TRptFieldList &lista);
    // The same for a totals block; `sinValores` keeps the captions without figures only.
    static void Anadir_Totales(std::span<const Total> tabla, const char *contexto, bool sinValores, const Proyecto &p,
                               const Sumas &s, core::TRptFieldList &lista);

    // A chooser of printouts: `opciones` in order (separators count), the 1-based ones in
    // `soloEnLineas` enabled only at the lines level, the first enabled from the 0-based
    // `inicial` selected. The option chosen (0 when cancelled or a separator); the check states
    // go into `casillas`.
    // `codigos` adds the box "Códigos Asociados" as the fourth.
    static int Elegir_Listado(const QStringList &opciones, const QList<int> &soloEnLineas, bool enLineas, int inicial,
                              Casillas &casillas, bool codigos = false);

    // How a budget printout of a kind is laid out: its title, the left and width of the text and
    // figure blocks, its detail font and whether it is internal, blind or without measurements.
    struct Forma {
        int tipo;
        const char *titulo;
        int fijaIzq, fijaAncho, valoresIzq, valoresAncho;
        int fuente;
        bool interno = false, ciego = false, sinMedicion = false;
    };
    // The form of a kind in a table; nullptr when the table has none.
    static const Forma *Forma_De(std::span<const Forma> formas, int tipo);
    // Configures a budget printout at a level (5 lines) with the chooser's check boxes and its
    // signatures, its title translated in `contexto`; true when its lines open with their
    // measurement lines.
    static bool Configurar_Informe(TDadesProyMedicioBaseRpt &rpt, const Forma &f, const char *contexto,
                                   const Casillas &c, int nivel, bool totalesCapituloEnLetras);
    // Lays the listing's columns and totals out from the two lists, which it then lets go.
    template <class Informe>
    static void Cargar_Columnas(Informe &rpt, const core::TRptFieldList &campos, const core::TRptFieldList &totales)
    {
        rpt.CamposDetalle = campos;
        rpt.CamposTotales = totales;
        rpt.Ajustar_Columnas_Totales();
        rpt.CamposDetalle.clear();
        rpt.CamposTotales.clear();
    }
    // A budget printout of a quick kind over its figures module, at the module's level: laid out
    // with the form and boxes, `preparar` then giving what the kind adds to the listing,
    // `columnas(nivel, proyecto, campos, totales)` its columns and totals, and the lines read
    // narrowed like the figures, from the statement as built. Handed back laid out, or with
    // `mostrar` previewed (until the preview closes with `esperar`) and nothing handed back.
    template <class Datos, class Informe, class Preparar, class Columnas>
    static std::shared_ptr<report::Document> Presupuesto_Cifras(Datos &datos, Informe &rpt, const Forma &f,
                                                                const char *contexto, const Casillas &c,
                                                                Preparar preparar, Columnas columnas, bool mostrar,
                                                                bool esperar)
    {
        const int nivel = datos.Nivel_Actual;
        // The chapter totals are in words too when the view shows the lines.
        datos.Abrir_Mediciones = Configurar_Informe(rpt, f, contexto, c, nivel, nivel == 5);
        preparar(rpt);
        {
            const Proyecto p = Proyecto_Actual();
            core::TRptFieldList campos, totales;
            columnas(nivel, p, campos, totales);
            Cargar_Columnas(rpt, campos, totales);
        }
        rpt.setDataset(&datos.RenProyBaseRptQu());
        rpt.setSubDetalle(&datos.RenProyMediRptQu());
        datos.Abrir_Informe();
        if (!mostrar)
            return rpt.Generar();
        if (esperar)
            rpt.Preview();
        else
            rpt.PreviewSinEsperar();
        return nullptr;
    }
    // The current project's rates and built area.
    static Proyecto Proyecto_Actual();
    // The theoretical and agreed hours of the discount table's days over the selected lines.
    static BasesDescuentos Horas_Descuentos(const SeleccionEstructurada &filtro);
    // The discount table over `tabla`, which `llenar` fills, with the figure block `anchoValores`
    // wide and the discount column `anchoDescuento`: previewed until it closes (nothing handed
    // back) or, without `mostrar`, laid out and handed back. The table is closed afterwards.
    // `informe`, when given, is the listing to lay it out in (the caller's).
    static std::shared_ptr<report::Document> Tabla_Descuentos(db::MemDataset &tabla, const std::function<void()> &llenar,
                                                              int anchoValores, int anchoDescuento, bool mostrar,
                                                              TKuvoSimpleRpt *informe = nullptr);
    // The sum over the rows of a dataset's field, at two decimals, as a grid footer shows it.
    static double Pie_Columna(db::Dataset &d, const char *campo);
    // `leer` over the figures of a quick kind's module with every row fetched: opened on the
    // module's narrowing as the view opens them when they are not open, and closed again.
    template <class Datos, class Leer> static void Leer_Cifras(Datos &datos, Leer leer)
    {
        auto &d = datos.PresupDataQu();
        const bool abiertas = d.isActive();
        if (!abiertas)
            datos.Filtrar_Presupuesto(datos.Filtro_Actual);
        const auto cerrar = qScopeGuard([&] {
            if (!abiertas)
                d.close();
        });
        d.fetchAll();
        leer(d);
    }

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
    // What tells the kinds' customer, blind and internal printouts apart: the unit price's
    // caption, the blind budget's caption of the taxed total (both translated in this class's
    // context) and how the shares of the totals block are captioned.
    struct Variante {
        const char *precioUd;
        const char *presupuestoCiego;
        Total::Rotulo gg, bfo;
    };
    // The customer, blind and internal columns every kind prints (kinds 1 to 4) at a level;
    // false, and nothing added, for another printout.
    static bool Columnas_Comunes(int tipo, int nivel, const Variante &v, const Proyecto &p,
                                 core::TRptFieldList &campos);
    // The totals block every kind prints under them (kinds 1, 2 and 4; none for the others).
    static void Totales_Comunes(int tipo, const Variante &v, const Proyecto &p, const Sumas &s,
                                core::TRptFieldList &totales);
    // The columns of the discount table; the discount's own column `anchoDescuento` wide.
    static void Campos_Tabla_Descuentos(core::TRptFieldList &campos, int anchoDescuento = 4);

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
    Sumas sumas() const;
    const SeleccionEstructurada &filtro() const;
    bool lineas() const;
    bool totalesCapituloEnLetras() const;

    TPrestoForm &m_vista;
    TPresupDm &m_datos;
};

} // namespace kuvo::budgets
