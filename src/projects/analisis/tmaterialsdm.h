#pragma once

#include "core/lib/formatoscodigo.h"
#include "platform/db/sqlstatement.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kuvo::db {
class Connection;
class Dataset;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::projects {

// The cost kind of the analysis: material components (ORDEN1 <> 0) or labour rows (ORDEN1 = 0).
enum class TipoCoste { Materiales, ManoObra };

// The level codes of the analysis, as the window hands them over.
namespace NivelCoste {
inline constexpr int ObraCompleta = 6;
inline constexpr int UnidadBase = 1;
inline constexpr int Capitulo = 2;
inline constexpr int UnidadObra = 3;
inline constexpr int Operacion = 5;
} // namespace NivelCoste

// Row kinds of the analysis.
namespace TipoFila {
inline constexpr int UnidadBase = 1;
inline constexpr int Capitulo = 2;
inline constexpr int UnidadObra = 3;
inline constexpr int Operacion = 5;
inline constexpr int Componente = 6;
} // namespace TipoFila

// The filter to the rows selected when it was set: what to compare comes from the kind of the
// focused row, the values from every selected row (one entry per row in each list).
struct TFiltre {
    bool UBase = false;
    bool Capitulo = false;
    bool UObra = false;
    bool Operacion = false;
    bool Material = false;
    QStringList CODBAS;
    QList<int> CodPartA;
    QList<int> CodPartB;
    QList<int> CodPartC;
    QStringList CODMAT;

    bool Activo() const { return UBase || Capitulo || UObra || Operacion || Material; }
    void Vaciar();
    // Header rows filter on their scope's position, component rows on the code alone.
    void Fijar_Tipo_Fila(int tipus);
    void Anadir_Fila(const QString &codbas, int codPartA, int codPartB, int codPartC, const QString &codmat);
};

// The scope of an analysis row that a labour write-back reads: the category code and the
// position of the row's lines.
struct FilaCoste {
    QString CODMAT;
    QString CODBAS;
    int CodPartA = 0;
    int CodPartB = 0;
};

// A write-back that is refused before anything is written; the text is for the user.
class ErrorRegulacion : public std::runtime_error {
public:
    explicit ErrorRegulacion(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromUtf8(what()); }
};

// How a budget kind's components are read by the cost analysis: the join of REN_MATER to the
// lines, a component's quantity and cost in a line (nothing rounded), its code column (also the
// code's name in the rows and the breakdown's parameter), the conditions of the two cost kinds,
// whether the position columns carry their user codes, the line column the rows are ordered by,
// and whether the base units have header rows of their own.
struct EsquemaCostes {
    QString unir;
    QString rendimiento;
    QString cantTeorica, cantEstimada, costTeoric, costEstimat;
    QString codigo;
    QString tipoMateriales, tipoManoObra;
    bool codigosUsuario = false;
    QString ordenLinea;
    bool cabecerasBase = true;

    QString Condicion_Tipo(TipoCoste tipo) const { return tipo == TipoCoste::Materiales ? tipoMateriales : tipoManoObra; }
    // The statements of the analysis for this kind of budget, every value bound.
    db::SqlStatement Condicion_Filtro(const TFiltre &filtro) const;
    db::SqlStatement Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                     int modoNumeracion) const;
    db::SqlStatement Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect) const;
    db::SqlStatement Consulta_Totales(TipoCoste tipo, int idProyect) const;
    db::SqlStatement Consulta_Num_Materiales(TipoCoste tipo, int idProyect) const;
    db::SqlStatement Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect) const;
};
// The own-kind budget's: yields per unit of the line, coverage in CR_MAT, kinds by ORDEN1.
const EsquemaCostes &Esquema_Costes_Propio();

// The count of distinct codes per scope (rows of Consulta_Num_Materiales), found by position.
class ConteoMateriales {
public:
    void Leer(db::Dataset &filas);
    void Vaciar() { m_cuentas.clear(); }
    // Nothing when the scope has no row.
    std::optional<int> Valor(const QString &codbas, int codPartA, int codPartB, int codPartC) const;

private:
    QHash<QString, int> m_cuentas;
};

// The project cost analysis' data: what the current project's budget lines (Tipus 5) need in
// materials or labour, summed at a level, with its breakdown by line, the project's totals and
// counts, the printout's rows and the write-backs of prices, coverages and hourly prices.
// Every query belongs to the current project of the core data module. One instance lives from
// start-up to the end (MaterialsDm()).
class TMaterialsDm : public QObject {
    Q_OBJECT

public:
    explicit TMaterialsDm(db::Connection &conexion, QObject *parent = nullptr);
    ~TMaterialsDm() override;

    static TMaterialsDm *instance() { return s_instance; }

    db::QueryDataset *MaterialDataQu = nullptr;
    db::QueryDataset *MatDetallQu = nullptr;
    db::QueryDataset *MaterialTotalsQu = nullptr;
    db::QueryDataset *NumMaterialsQu = nullptr;
    db::QueryDataset *RenProyBaseRptQu = nullptr;

    // The level code of the last refresh (the printout reads it).
    int NivelCostes = NivelCoste::ObraCompleta;

    // ---- query texts, every value bound
    static QString Condicion_Tipo_Coste(TipoCoste tipo);
    // Empty when no flag is set.
    static db::SqlStatement Condicion_Filtro(const TFiltre &filtro);
    // modoNumeracion: the project's ModoNumeraPartida (work units only with 2).
    static db::SqlStatement Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                            int modoNumeracion);
    // Parameters :CODMAT, :CODBAS, :CodPartA, :CodPartB, :CodPartC from the analysis row.
    static db::SqlStatement Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect);
    static db::SqlStatement Consulta_Totales(TipoCoste tipo, int idProyect);
    static db::SqlStatement Consulta_Num_Materiales(int idProyect);
    static db::SqlStatement Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect);

    // Closes, rewrites and opens the analysis (and with it the totals) and the breakdown.
    void Abrir_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro);
    // The estimated cost of the kind over the whole project; 0 when there is none.
    double Total_Proyecto() const { return m_total; }

    // The count of distinct materials per scope, open while the window is shown.
    void Abrir_Num_Materiales();
    void Cerrar_Num_Materiales();
    // Nothing when the scope has no row.
    std::optional<int> Num_Materiales(const QString &codbas, int codPartA, int codPartB, int codPartC) const;

    // Sets the printout's text for the level of the last refresh and opens it.
    void Preparar_Datos_Informe(TipoCoste tipo, const TFiltre &filtro);

    // ---- write-backs, each in one transaction with the lines recomputed through the line
    // module of the budget kind and the whole budget recalculated; a failure leaves the budget as
    // it was. Refused (ErrorRegulacion) before anything is written when the kind has no line
    // module or the request makes no sense.
    // Materials of the whole project by code: with a price (one code) PRECIO and CR_MAT, without
    // one only CR_MAT; TOTAL follows.
    void Modificar_Materiales(const QStringList &codigos, std::optional<double> precio, double cobertura);
    // The hourly price of one labour category ("MOOP", "MOAY", "MOPE") at a level: the whole work
    // (also the project's THORA_), or the lines of the row's base unit, chapter or work unit.
    void Modificar_Mano_Obra(int nivel, const FilaCoste &fila, double precio);

    // The budget code of a position at a row kind's level, by the current project's numbering.
    QString Codigo_Posicion(int tipus, int codPartA, int codPartB, int codPartC) const;
    // What the analysis rows compute besides the query: the current project's built surface.
    double M2_Construidos() const { return m_m2; }

private:
    struct Proyecto {
        int id = 0;
        int modo = 0;
    };
    Proyecto proyecto() const;
    void leerProyecto();
    void abrirTotales(TipoCoste tipo, int idProyect);
    void MaterialDataQuCalcFields(db::Dataset &fila);
    void MatDetallQuCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);
    void calcularPrecios(db::Dataset &fila) const;
    void calcularRepercusion(db::Dataset &fila) const;
    QString codigoDeFila(const db::Dataset &fila, int nivel) const;
    void comprobarModuloLineas() const;
    void recalcularLineas(const db::SqlStatement &donde, const QStringList &campos, const QVariantList &valores,
                          bool progreso);

    static TMaterialsDm *s_instance;
    db::Connection &m_conexion;
    double m_m2 = 0;
    double m_total = 0;
    core::NumeracionProyecto m_numeracion;
    ConteoMateriales m_numMateriales;
};

// The one instance, named after its class.
inline TMaterialsDm *MaterialsDm() { return TMaterialsDm::instance(); }

} // namespace kuvo::projects
