#pragma once

#include "core/diario/diario.h"
#include "core/diario/rejillavencimientos.h"
#include "platform/db/money.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kuvo::db {
class Connection;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::purchasing {

// The ledger accounts a supplier document posts to. They are the program's own: a language
// translates their descriptions, never which account is posted.
namespace cuentas_prov {
inline constexpr const char *IvaSoportado = "4720000";   // VAT of an invoice
inline constexpr const char *IvaDevoluciones = "4770000"; // VAT of a credit note
inline constexpr const char *Retenciones = "4751000";     // IRPF withheld
inline constexpr const char *AbonosDevoluciones = "6080001";
} // namespace cuentas_prov

// The sub-account kinds of the user's own counterpart accounts.
inline constexpr int kTipoCuentaGastos = 6;
inline constexpr int kTipoCuentaDevoluciones = 8;

// One row of BD_FACPROVE. Amounts are positive also for a credit note.
struct FacturaProveedor : core::DatosFactura {
    int proveedor = 0;
    QString cuentaProveedor;
};

// What a tax base and the two percentages give.
struct ImportesFactura {
    Money totalIva, totalIrpf, totalFactura;
};

// Writes a supplier invoice or credit note: the row, its journal entry of type 1 and its due
// dates of kind 'P' in one transaction; an edit keeps its invoice and entry numbers and replaces
// the lines and due dates under them. Deleting takes the three away together.
class RegistroFacturaProv {
    Q_DECLARE_TR_FUNCTIONS(RegistroFacturaProv)

public:
    // Attempts while another workstation takes the same numbers.
    static constexpr int kIntentos = 25;
    static constexpr int kMaximoVencimientos = 100;

    enum class Resultado {
        Grabada,
        Pagada,             // one of its due dates was paid meanwhile
        TrimestreLiquidado, // a VAT or IRPF settlement on or after the stored or the new date
        Desaparecida,       // another workstation deleted it
        Agotado             // the numbers were taken on every attempt
    };

    // The VAT and IRPF amounts to four decimals when the base has more than two, else to cents;
    // the total to cents.
    static ImportesFactura Calcular(Money base, Money iva, Money irpf);

    // The 22 expense accounts of an invoice, or the returns account of a credit note.
    static QList<core::CuentaContrapartida> Cuentas_Fijas(bool abono);
    // The fixed accounts and the user's own of the document's kind, sorted as shown.
    static QList<core::CuentaContrapartida> Cuentas_Contrapartida(db::Connection &c, bool abono);

    // The journal entry's lines as the document writes them: 3 to 6.
    static core::AsientoDiario Asiento(const FacturaProveedor &f, const QString &nombreProveedor);

    // Writes the document (new when its IdFactura is 0) with its schedule; on success the
    // numbers are in `f`. Database errors other than a taken number are thrown after the
    // rollback. `nombreProveedor` goes into the journal concepts; `cuentaUsuario` tells whether
    // the counterpart account is a user's own, to be marked used.
    Resultado Grabar(db::Connection &c, FacturaProveedor &f, const QList<core::FilaVencimiento> &vencimientos,
                     const QString &nombreProveedor, bool cuentaUsuario);
    // Deletes the entry, the due dates and the row in one transaction, the paid due dates and the
    // settled quarter checked again inside it.
    static Resultado Eliminar(db::Connection &c, int idFactura);

    // For tests: runs in every attempt once its numbers are taken, before anything is written.
    std::function<void(db::Connection &c, const FacturaProveedor &f, int intento)> trasNumerar;

    static std::optional<FacturaProveedor> Leer(db::Connection &c, int idFactura);
    static QList<core::FilaVencimiento> Leer_Vencimientos(db::Connection &c, const FacturaProveedor &f);

private:
    Resultado intento(db::Connection &c, FacturaProveedor &f, const QList<core::FilaVencimiento> &vencimientos,
                      const QString &nombreProveedor, bool cuentaUsuario, int numero);
};

// A document's row and its due dates held for this workstation, as an edit or a delete holds
// them; released when the object goes or on `soltar`.
class BloqueoFacturaProv {
public:
    BloqueoFacturaProv(db::Connection &c, int idFactura);
    ~BloqueoFacturaProv();
    BloqueoFacturaProv(const BloqueoFacturaProv &) = delete;
    BloqueoFacturaProv &operator=(const BloqueoFacturaProv &) = delete;
    // False when another workstation (or another form here) holds one of them.
    bool tomado() const { return m_tomado; }
    void soltar();

    // Whether another workstation holds the row or one of its due dates, without holding them;
    // `quien` gets who, where the engine tells.
    static bool En_Uso(db::Connection &c, int idFactura, QString *quien = nullptr);

private:
    std::unique_ptr<db::TableDataset> m_factura, m_vencimientos;
    bool m_tomado = false;
};

} // namespace kuvo::purchasing
