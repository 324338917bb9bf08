/*
 * Fills the countries and agreements tables of a new database from constants compiled in here.
 * Each table is locked, counted and, when empty, filled through a TablaSinClave by a function that
 * appends and posts the rows. An agreement's amounts come from one base sheet scaled by the
 * province's percentage, and TFrm_Zonas then works out the totals. Both tables are written under
 * one transaction, so a failure in one also drops the rows of the other. The overload without
 * arguments runs this on the core connection and turns a database error into a log line.
 */
#include "projects/convenios/datosentregadosconvenios.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "projects/convenios/tablasinclave.h"
#include "projects/convenios/tfrm_zonas.h"

#include <QStringList>

#include <functional>

namespace kuvo::projects {
namespace {

struct PaisEntregado {
    const char *pais;
    const char *moneda;
    double cambio;
    double seguro;
};

// Exchange values are units of each currency for one euro, as samples.
const PaisEntregado kPaises[] = {
    {"España", "Euros", 1, 0},
    {"Portugal", "Euros", 1, 0},
    {"Francia", "Euros", 1, 0},
    {"Andorra", "Euros", 1, 0},
    {"Reino Unido", "Libras esterlinas", 0.85, 1},
    {"Estados Unidos", "Dólares USA", 1.08, 1},
    {"Marruecos", "Dírhams", 10.9, 2},
    {"México", "Pesos mexicanos", 18.5, 2},
};

// A sample sheet of hourly amounts (euros) for the skilled worker, the helper and the labourer;
// each province applies its own percentage to it. Totals are computed, not shipped.
struct ImporteBase {
    // Start of the column name; the category suffix is added to it when the row is filled.
    const char *raiz;
    const char *op, *ay, *pe;
};
const ImporteBase kHoja[] = {
    {"PBASE_", "9.10", "8.35", "7.60"}, {"PCONV_", "1.85", "1.70", "1.55"}, {"PASIS_", "0.40", "0.40", "0.40"},
    {"PEXTR_", "0.30", "0.28", "0.25"}, {"PRESP_", "0.20", "0.00", "0.00"}, {"PJNAV_", "1.55", "1.42", "1.30"},
    {"PVACA_", "0.78", "0.71", "0.65"}, {"PINDEM_", "0.22", "0.20", "0.18"}, {"PTRANS_", "0.90", "0.90", "0.90"},
    {"PHERRA_", "0.15", "0.12", "0.10"}, {"PROPAT_", "0.10", "0.10", "0.10"}, {"PSGSOC_", "3.35", "3.05", "2.75"},
    {"PACCID_", "0.95", "0.87", "0.78"}, {"PDESEM_", "0.78", "0.71", "0.64"}, {"PFOGAS_", "0.03", "0.03", "0.03"},
    {"PFPROF_", "0.08", "0.08", "0.07"}, {"PIMPRE_", "0.15", "0.14", "0.12"},
};
// In the same order as TFrm_Zonas::Categorias and the op, ay, pe amounts: one index picks all
// three.
const char *const kNiveles[3] = {"VIII", "IX", "XI"};

struct ProvinciaEntregada {
    const char *provincia;
    // 100 keeps the sheet as it is, as for Zaragoza; 95 turns 9.10 into 8.645 before rounding.
    int porcentaje; // of the sample sheet
    double horas;   // hours of presence a year
};
const ProvinciaEntregada kProvincias[] = {
    {"Madrid", 104, 1736}, {"Barcelona", 106, 1738}, {"Valencia", 98, 1736},
    {"Sevilla", 95, 1738}, {"Vizcaya", 109, 1720},   {"Zaragoza", 100, 1736},
};
// Spelt as in kPaises, since the rows of both tables carry the country by name in PAIS.
const char *const kPaisConvenios = "España";
const char *const kNombreConvenio = "Ejemplo a revisar";

// The parse result is used without a test, so this is only for the well-formed constants of kHoja.
Money importe(const char *texto)
{
    return *Money::parse(QString::fromLatin1(texto));
}

// The table stays locked until the rows are committed, so two workstations starting on one new
// database do not both fill it. A table that another one holds is being used: it is not new.
using TablaBloqueada = db::TableLockGuard;

// Writes the rows into the table when it has none.
int cargarSiVacia(db::Connection &c, const TablaBloqueada &bloqueo, const QString &tabla,
                  const std::function<void(db::Dataset &)> &filas)
{
    // The lock is tested before the count, so a table held elsewhere is not even read. The count
    // is made under the lock, which keeps its answer valid until the rows are in.
    if (!bloqueo.taken()
        || c.scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM ") + tabla)).toInt() > 0)
        return 0;
    TablaSinClave t(c, tabla);
    t.open();
    filas(t);
    // The table had no rows, so the count is the number just written.
    return t.recordCount();
}

void filasPaises(db::Dataset &t)
{
    for (const PaisEntregado &p : kPaises) {
        t.append();
        t.field("PAIS").setValue(QString::fromUtf8(p.pais));
        t.field("MONEDA").setValue(QString::fromUtf8(p.moneda));
        t.field("CAMBIO").setValue(p.cambio);
        t.field("SEGURO").setValue(p.seguro);
        t.field("BORRAR").setValue(QStringLiteral("N"));
        t.post();
    }
}

void filasConvenios(db::Dataset &t)
{
    for (const ProvinciaEntregada &p : kProvincias) {
        t.append();
        t.field("PAIS").setValue(QString::fromUtf8(kPaisConvenios));
        t.field("PROVINCIA").setValue(QString::fromUtf8(p.provincia));
        t.field("CONVENIO").setValue(QString::fromUtf8(kNombreConvenio));
        t.field("BORRAR").setValue(QStringLiteral("N"));
        // Multiplying before dividing keeps the fraction: 104 / 100 in integers would give 1. For
        // Madrid the factor is 1.04, and the skilled worker's PBASE_ of 9.10 becomes 9.464, stored
        // as 9.46.
        const Money factor = Money::fromUnits(p.porcentaje * Money::Scale / 100);
        for (int c = 0; c < 3; ++c) {
            const QString cat = QLatin1String(TFrm_Zonas::Categorias[c]);
            t.field(QStringLiteral("NIV_") + cat).setValue(QLatin1String(kNiveles[c]));
            t.field(QStringLiteral("HPR_") + cat).setValue(p.horas);
            for (const ImporteBase &b : kHoja) {
                const char *base = c == 0 ? b.op : c == 1 ? b.ay : b.pe;
                t.field(QLatin1String(b.raiz) + cat).setValue((importe(base) * factor).rounded(2));
            }
        }
        // Comes after the three categories are filled and before the post, as the totals are
        // worked out from the row's own amounts.
        TFrm_Zonas::Calcular_Totales(t);
        t.post();
    }
}

} // namespace

int Cargar_Datos_Entregados_Convenios(db::Connection &connection)
{
    const QString paises = QStringLiteral("BD_ZPAIS");
    const QString convenios = QStringLiteral("BD_ZONA");
    // The locks are declared before the transaction because locals are destroyed in reverse order:
    // the transaction ends first and the tables are released afterwards.
    const TablaBloqueada bloqueoPaises(connection.locks(), paises);
    const TablaBloqueada bloqueoConvenios(connection.locks(), convenios);
    db::Transaction t(connection);
    const int escritas = cargarSiVacia(connection, bloqueoPaises, paises, filasPaises)
                         + cargarSiVacia(connection, bloqueoConvenios, convenios, filasConvenios);
    t.commit();
    return escritas;
}

void Cargar_Datos_Entregados_Convenios()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        return;
    // Only database errors stop here; an exception of another type goes on to the caller.
    try {
        Cargar_Datos_Entregados_Convenios(dm->dbKuvoConst2());
    } catch (const db::DbError &e) {
        dm->log(QStringLiteral("No se han podido cargar los países y convenios del programa: ") + e.message());
    }
}

} // namespace kuvo::projects
