#pragma once

#include "core/diario/diario.h"
#include "core/diario/rejillavencimientos.h"
#include "platform/db/money.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::certification {

// The ledger accounts a customer document posts to. They are the program's own: a language
// translates their descriptions, never which account is posted.
namespace cuentas {
inline constexpr const char *IvaRepercutido = "4770000";  // VAT of an invoice
inline constexpr const char *IvaDevoluciones = "4720000"; // VAT of a credit note
inline constexpr const char *AbonosDevoluciones = "7080001";
} // namespace cuentas

// The sub-account kinds of the user's own counterpart accounts.
inline constexpr int kTipoCuentaFacturas = 5;
inline constexpr int kTipoCuentaAbonos = 9;

using core::CuentaContrapartida;

// One row of BD_FACCLIEN. Amounts are positive also for a credit note.
struct FacturaCliente : core::DatosFactura {
    int cliente = 0;
    QString cuentaCliente;
};

// Registers a certification as a customer invoice or credit note: the row, its journal entry of
// type 3, its due dates and the certification's link, all in one transaction, so that a failure
// at any step leaves none of them.
class RegistroFactura {
    Q_DECLARE_TR_FUNCTIONS(RegistroFactura)

public:
    // Attempts while another workstation takes the same numbers.
    static constexpr int kIntentos = 25;

    enum class Resultado {
        Registrada,
        YaRegistrada,        // the certification got its invoice meanwhile (or is gone)
        TrimestreLiquidado,  // a VAT or IRPF settlement on or after the date
        Agotado              // the numbers were taken on every attempt
    };

    // The fixed accounts: the five revenue accounts of an invoice, or the returns account.
    static QList<CuentaContrapartida> Cuentas_Fijas(bool abono);
    // The fixed accounts and the user's own of the document's kind, sorted as shown.
    static QList<CuentaContrapartida> Cuentas_Contrapartida(db::Connection &c, bool abono);

    // Writes the document with its schedule on the certification (0: none) and returns how it
    // went; on success the numbers taken are in `f`. Database errors other than a taken number
    // are thrown after the rollback. `nombreCliente` goes into the journal concepts.
    Resultado Registrar(db::Connection &c, FacturaCliente &f, const QList<core::FilaVencimiento> &vencimientos,
                        int idCertificacio, const QString &nombreCliente);

    // For tests: runs in every attempt once its numbers are taken, before anything is written.
    std::function<void(db::Connection &c, const FacturaCliente &f, int intento)> trasNumerar;

    static std::optional<FacturaCliente> Leer(db::Connection &c, int idFactura);
    // The document's due dates by date, amounts as the document signs them, with the bank's name.
    static QList<core::FilaVencimiento> Leer_Vencimientos(db::Connection &c, const FacturaCliente &f);
    // The journal entry's lines as the document writes them.
    static core::AsientoDiario Asiento(const FacturaCliente &f, const QString &nombreCliente);

private:
    Resultado intento(db::Connection &c, FacturaCliente &f, const QList<core::FilaVencimiento> &vencimientos,
                      int idCertificacio, const QString &nombreCliente, int numero);
};

} // namespace kuvo::certification
