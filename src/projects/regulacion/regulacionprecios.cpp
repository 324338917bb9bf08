#include "projects/regulacion/regulacionprecios.h"

#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <cstdlib>

namespace kuvo::projects::regulacion {
namespace {

const char *const categorias[] = {"_OP", "_AY", "_PE"};

// Every row edited by `fila` and posted, all or nothing.
template <class F>
void recorrer(db::Connection &c, db::Dataset &ds, F &&fila)
{
    db::Transaction t(c);
    try {
        for (ds.first(); !ds.eof(); ds.next()) {
            if (!ds.edit())
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("A row could not be edited."));
            fila(ds);
            if (!ds.post())
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("A row could not be saved."));
        }
    } catch (...) {
        if (ds.isEditing())
            ds.cancel();
        throw;
    }
    t.commit();
}

} // namespace

double Factor(double cambio, double porcentaje)
{
    return cambio * (1.0 + porcentaje / 100.0);
}

Money PrecioMObra(Money precio, double factor)
{
    return Money::fromDouble(roundDoubleHalfEven(precio.toDouble() * factor, 4));
}

Money PrecioMaterial(Money precio, double factor)
{
    // Assigned to a four-decimal price first, then shown with two decimals and read back.
    const std::int64_t u = Money::fromDouble(precio.toDouble() * factor).units();
    const std::int64_t resto = u % 100;
    std::int64_t base = u - resto;
    if (std::llabs(resto) >= 50)
        base += u < 0 ? -100 : 100;
    return Money::fromUnits(base);
}

const QStringList &CamposMObra()
{
    static const QStringList campos = [] {
        static const char *const componentes[] = {"PBASE",  "PCONV",  "PASIS",   "PEXTR",   "PRESP",   "PJNAV",
                                                  "PVACA",  "PINDEM", "PTRANS",  "PHERRA",  "PROPAT",  "PSGSOC",
                                                  "PACCID", "PDESEM", "PFOGAS",  "PFPROF",  "PIMPRE",  "PTOTAL1",
                                                  "PTOTAL2", "PTOTAL3", "GRNTOT"};
        QStringList out;
        for (const char *c : componentes)
            for (const char *k : categorias)
                out << QLatin1String(c) + QLatin1String(k);
        return out;
    }();
    return campos;
}

void Previa_MObra(db::Connection &c, db::Dataset &zonas, double cambio, double porcentaje)
{
    const double factor = Factor(cambio, porcentaje);
    recorrer(c, zonas, [&](db::Dataset &ds) {
        ds.field("CAMBIO").setValue(cambio);
        ds.field("PC_REG").setValue(porcentaje);
        for (const char *k : categorias)
            ds.field(QLatin1String("CAMBIO") + QLatin1String(k))
                .setValue(PrecioMObra(ds.field(QLatin1String("GRNTOT") + QLatin1String(k)).asMoney(), factor));
    });
}

void Previa_Materiales(db::Connection &c, db::Dataset &materiales, double cambio, double porcentaje)
{
    const double factor = Factor(cambio, porcentaje);
    recorrer(c, materiales, [&](db::Dataset &ds) {
        ds.field("CAMBIO").setValue(cambio);
        ds.field("PC_REG").setValue(porcentaje);
        ds.field("PRECIO2").setValue(PrecioMaterial(ds.field("PRECIO").asMoney(), factor));
    });
}

void Convertir_MObra(db::Connection &c, db::Dataset &zonas, double factor)
{
    recorrer(c, zonas, [&](db::Dataset &ds) {
        // The totals are multiplied like their components, not summed again.
        for (const QString &campo : CamposMObra()) {
            const db::Field f = ds.field(campo);
            f.setValue(PrecioMObra(f.asMoney(), factor));
        }
    });
}

void Convertir_Materiales(db::Connection &c, db::Dataset &materiales, double factor)
{
    recorrer(c, materiales, [&](db::Dataset &ds) {
        ds.field("PRECIO").setValue(PrecioMaterial(ds.field("PRECIO").asMoney(), factor));
    });
}

} // namespace kuvo::projects::regulacion
