#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace kuvo::core {
class TDBKUVO;
} // namespace kuvo::core

namespace kuvo::db {
class Connection;
class Dataset;
class KeylessDataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// The kinds (TIPO) of the FIEBDC nodes and decomposition lines.
struct TipoFIEBDC {
    enum : int { SinClasificar = 0, ManoObra = 10, Maquinaria = 20, Materiales = 30, Auxiliar = 35, Porcentaje = 40 };
};

// The five totals of an item's cost roll-up, per unit of the item.
struct CostesPartida {
    double MedAux = 0; // auxiliary means (percentage lines)
    double Maq = 0;
    double Mat = 0;
    double Mo = 0;
    double HorasMo = 0; // labour hours
    // The item's price: the four costs.
    double Precio() const { return Maq + Mo + Mat + MedAux; }
    // What one line adds by its kind: m·y·p to its cost (and m·y to the hours for labour);
    // a percentage line's p is the running sum of its siblings, an auxiliary line adds nothing.
    void Sumar(int tipo, double m, double y, double p)
    {
        switch (tipo) {
        case TipoFIEBDC::ManoObra:
            HorasMo += m * y;
            [[fallthrough]];
        case TipoFIEBDC::SinClasificar: Mo += m * y * p; break;
        case TipoFIEBDC::Maquinaria: Maq += m * y * p; break;
        case TipoFIEBDC::Materiales: Mat += m * y * p; break;
        case TipoFIEBDC::Porcentaje: MedAux += m * y * p; break;
        default: break;
        }
    }
};

// A percentage's code may carry a mask before its "%" («MO%», «A%»): it then applies only to the
// lines before it whose codes begin with the mask, "?" standing for any one character. Without a
// mask («%», «%CI») it applies to all of them.
QString MascaraPorcentaje(const QString &codigo);
bool CumpleMascaraPorcentaje(const QString &mascara, const QString &codigo);

// A roll-up stopped by its caller: the transaction it ran in is rolled back.
class CalculoCancelado : public std::runtime_error {
public:
    CalculoCancelado() : std::runtime_error("The cost roll-up was cancelled.") {}
};

// The cost roll-up of the items of one base, walked five levels deep as the data module below
// does it, in one pass of work per concept and level however many paths reach it: what a
// concept's lines sum to, what they cost and the prices they write are kept the first time
// and reused for every later line that names the concept at that level, in this item or the
// next ones calculated by the same object. A reuse of a concept whose walk has few lines
// (AnadidoExacto or fewer) adds its lines again one by one, so that a shared component costs
// exactly what a walk of every path gives; a larger one adds its kept totals times the
// multiplier. The walk keeps its own stack, so no depth of data reaches the call stack.
// While it lives, nothing else may write the lines of a concept it has walked (a caller that
// does starts another one; writing the lines that name a concept not walked yet is safe).
class CalculoCostesFIEBDC {
public:
    // Line steps between two calls of `seguir`; false from it throws CalculoCancelado.
    static constexpr qint64 PasoAvance = 256;
    static constexpr qint64 AnadidoExacto = 64;
    using Seguir = std::function<bool(qint64 lineas)>;

    CalculoCostesFIEBDC(db::Connection &conexion, int base, Seguir seguir = {});
    ~CalculoCostesFIEBDC();
    CalculoCostesFIEBDC(const CalculoCostesFIEBDC &) = delete;
    CalculoCostesFIEBDC &operator=(const CalculoCostesFIEBDC &) = delete;

    // The item's totals, rewriting the prices of its decomposed and percentage lines as they
    // change; true when it has at least one line. Database errors propagate.
    bool Calcular(const QString &codigo, CostesPartida &costes);
    // The decomposition lines read from the base and stepped over so far: the work done.
    qint64 LineasRecorridas() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d;
};

// The FIEBDC price bases' data module: the bases, the user base (1) seeded once, the user
// chapters and the append tables of the FIEBDC budget editor, and an item's cost roll-up.
// Exactly one exists, created at start-up when the core is connected; its tables stay open.
class TFrmImportarBDFIEBDCDM : public QObject {
    Q_OBJECT
public:
    // The number of the user's own base.
    static constexpr int BaseUsuario = 1;
    // How deep a decomposition is walked (the item's lines are level 1).
    static constexpr int NivelesDescompuesto = 5;

    // On the one core data module; throws std::logic_error when it is missing or not connected.
    explicit TFrmImportarBDFIEBDCDM(QObject *parent = nullptr);
    explicit TFrmImportarBDFIEBDCDM(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TFrmImportarBDFIEBDCDM() override;

    static TFrmImportarBDFIEBDCDM *instance() { return s_instance; }
    // The connection its tables and roll-ups work on.
    db::Connection &conexion() const { return m_conexion; }

    // BD_FIEBDCBD by ID.
    db::TableDataset &taBD1() { return *m_taBD1; }
    // The user chapters: the nodes of base 1 of TIPONODO 0 under "D", by code.
    db::KeylessDataset &taCap() { return *m_taCap; }
    // Open, without rows, for appending user items and their decomposition lines.
    db::KeylessDataset &taNodosAppend() { return *m_taNodosAppend; }
    db::KeylessDataset &TaHojasAppend() { return *m_taHojasAppend; }

    // Seeds the user base (base row, root node and the five group nodes, in the interface
    // language), all in one transaction, when BD_FIEBDCBD has no row 1; otherwise nothing.
    // Database errors propagate, but for another workstation seeding it at the same moment.
    void Crear_Base_Usuario();

    // The item's cost roll-up over five levels of its decomposition, rewriting the prices of its
    // decomposed and percentage lines, in one transaction (a failure changes nothing and
    // propagates). True when the item has at least one line.
    bool Calcular_Costes_Partida(int base, const QString &codigo, CostesPartida &costes);
    // Stores the totals and the price they make in the item's nodes (one per chapter that places
    // it); nothing when there is none.
    void Guardar_Costes_Partida(int base, const QString &codigo, const CostesPartida &costes);
    // Both for one item in one transaction. True when the item has at least one line.
    bool Actualizar_Costes_Partida(int base, const QString &codigo);
    // The same for every item of the base that has lines (a base written whole, as the delivered
    // one), in one transaction.
    void Actualizar_Costes_Base(int base);
    // The same on the one data module, or on one made for it when there is none yet (the
    // delivered base is written at start, before the module exists).
    static void Calcular_Base_Entregada(db::Connection &conexion, int base);

    // Whether base 1 holds an item under the user chapter of this serial; false also on failure.
    bool Capitulo_Con_Partidas(const QString &serial);

    void taCapNewRecord(db::Dataset &capitulo);
    static void taCapBeforePost(db::Dataset &capitulo);
    static QString TextoCapituloSinDescripcion();

    // Opens the tables and seeds the user base; failures are logged and ignored.
    void DataModuleCreate();
    void DataModuleDestroy();

private:
    void log(const QString &texto) const;

    static TFrmImportarBDFIEBDCDM *s_instance;
    core::TDBKUVO &m_core;
    db::Connection &m_conexion;
    std::unique_ptr<db::TableDataset> m_taBD1;
    std::unique_ptr<db::KeylessDataset> m_taNodos1;
    std::unique_ptr<db::KeylessDataset> m_taCap;
    std::unique_ptr<db::KeylessDataset> m_taNodosAppend;
    std::unique_ptr<db::KeylessDataset> m_taHojasAppend;
};

// The one instance, named after its class as every module reaches it.
inline TFrmImportarBDFIEBDCDM *FrmImportarBDFIEBDCDM() { return TFrmImportarBDFIEBDCDM::instance(); }

} // namespace kuvo::pricedb
