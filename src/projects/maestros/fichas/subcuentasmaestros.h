#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace kuvo::db {
class Connection;
class Dataset;
class SqlDataset;
} // namespace kuvo::db

namespace kuvo::projects {

// The four kinds of master record; the value is the sub-account's TIPOCUENTA.
enum class TipoMaestro { Proveedor = 1, Cliente = 2, Obrero = 3, Banco = 4 };

// The ledger sub-account of each customer, supplier, worker and bank: its seven-digit number in
// NCONTABLE, its BD_SUBCUENTAS row kept in step with the record, the guarded change of number and
// the deletion of a record with its sub-account.
class SubcuentasMaestros {
    Q_DECLARE_TR_FUNCTIONS(SubcuentasMaestros)

public:
    // Attempts of a save whose key or account another user took meanwhile.
    static constexpr int Intentos = 25;

    static QString Tabla(TipoMaestro tipo);   // "BD_CLIEN", …
    static QString Prefijo(TipoMaestro tipo); // "430", …
    // The kind's three fixed digits followed by four digits.
    static bool CuentaValida(TipoMaestro tipo, const QString &cuenta);

    // NREG for a new record: the largest plus 1, 1 when there is none.
    static int Siguiente_NReg(db::Connection &c, TipoMaestro tipo);
    // The next account of the kind that neither the master table nor BD_SUBCUENTAS holds: one
    // above the largest of the kind, or, once that reaches the end of the kind's range, the
    // lowest free one. Empty when the range is full.
    static QString Siguiente_NContable(db::Connection &c, TipoMaestro tipo);

    // Thrown by the numbering when the kind has no free account left.
    class CuentasAgotadas : public std::runtime_error {
    public:
        explicit CuentasAgotadas(const QString &mensaje);
        QString mensaje() const { return m_mensaje; }

    private:
        QString m_mensaje;
    };

    // The step before the post, inside the save's transaction: a new row takes its NREG and
    // NCONTABLE and inserts its sub-account; an edited row renames its sub-account and moves it to
    // the current number (the sub-account is created when it was missing).
    static void Antes_De_Grabar(db::SqlDataset &ficha, TipoMaestro tipo);

    enum class Resultado { Grabado, Anulado, Fallido };
    // Numbers the row (Antes_De_Grabar) and posts it with its sub-account in one transaction, each
    // attempt under its own savepoint and repeated only when another user took the key or the
    // account meanwhile; a post that the dataset's before-post event refuses writes nothing.
    // A failure is told to the user and leaves the row as it was, in editing, with nothing written.
    static Resultado Grabar(db::SqlDataset &ficha, TipoMaestro tipo);

    // Why the record's account may not change from `anterior` to `nueva` (the first refusal in
    // the order of the checks), or empty when it may.
    static QString Motivo_Cambio_Cuenta(db::Connection &c, TipoMaestro tipo, int nreg, const QString &anterior,
                                        const QString &nueva);

    // Why the record may not be deleted (held by another user, flagged, or named by another
    // table), or empty when it may.
    static QString Motivo_No_Eliminar(db::Connection &c, TipoMaestro tipo, int nreg);
    // Deletes the record and its sub-account in one transaction, after the same checks (run again
    // there, since another workstation may have written meanwhile). Returns the refusal, empty
    // when deleted; a record that no longer exists counts as deleted.
    static QString Eliminar_Maestro(db::Connection &c, TipoMaestro tipo, int nreg);

    // Account look-ups of the whole system: the record's NCONTABLE (empty when there is none) and
    // the record whose NCONTABLE is exactly the text (0 when there is none).
    static QString NContable(db::Connection &c, TipoMaestro tipo, int nreg);
    static int NReg(db::Connection &c, TipoMaestro tipo, const QString &cuenta);
    static QString NContableCliente(int nreg);
    static QString NContableProveedor(int nreg);
    static QString NContableObrero(int nreg);
    static QString NContableBanco(int nreg);
    static int NRegCliente(const QString &cuenta);
    static int NRegBanco(const QString &cuenta);
};

} // namespace kuvo::projects
