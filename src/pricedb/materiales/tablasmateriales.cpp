/*
 * Writes materials, their supplier references and their families to the database. Guardar_Material
 * is the main path: for a new row it assigns the keys, then rewrites the references and posts the
 * row within one transaction. New keys come from the largest one stored, so inserts of materials
 * and families run through conReintentos, which repeats the block when another user has taken the
 * key. For that reason each block must compute its keys itself and not receive them from outside.
 */
#include "pricedb/materiales/tablasmateriales.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/sqldataset.h"
#include "platform/db/transaction.h"
#include "pricedb/materiales/codigosmateriales.h"

#include <QCoreApplication>

#include <utility>

namespace kuvo::pricedb {
namespace {

QVariant ceroSiNulo(const QVariant &v)
{
    return v.isNull() ? QVariant(0.0) : QVariant(core::VarianteAReal(v));
}

// The block retried while another user takes each new key first; when every try collided, the
// user is told with `agotado`.
template <class F>
auto conReintentos(db::Connection &conexion, const char *agotado, F &&bloque)
{
    // Only a uniqueness failure is translated for the user; other database errors go on unchanged,
    // and so does an ErrorMateriales thrown by the block when the codes are used up.
    try {
        return db::retryOnUniqueViolation(conexion, IntentosClaveMaterial, std::forward<F>(bloque));
    } catch (const db::DbError &e) {
        if (e.kind() != db::ErrorKind::UniqueViolation)
            throw;
        throw ErrorMateriales(QCoreApplication::translate("kuvo::pricedb::Materiales", agotado));
    }
}

int siguienteNumeroMaterial(db::Connection &conexion)
{
    const QVariant mayor = conexion.scalar("SELECT MAX(NUM_MATERIAL) FROM BD_MATERIALES");
    // The maximum of an empty table is null, which starts the numbering at 1.
    return mayor.isNull() ? 1 : mayor.toInt() + 1;
}

} // namespace

// The second discount applies to what the first one leaves, not to the full price: 200 with 10 and
// 5 loses 20, then 9 of the remaining 180, and gives 171. Each discount is rounded before it is
// subtracted.
double Neto_Referencia(double precio, double dto1, double dto2)
{
    const double d1 = core::RedondearValor(precio * dto1 / 100, 100);
    const double d2 = core::RedondearValor((precio - d1) * dto2 / 100, 100);
    return core::RedondearValor(precio - d1 - d2, 100);
}

// Replaces the whole set instead of comparing it: the material's rows are deleted and the list is
// written in its order. An empty list therefore leaves the material without references.
void Reescribir_Referencias(db::Connection &conexion, int bdmat, const QString &codmat,
                            const QList<ReferenciaProveedor> &referencias)
{
    // The table has no key: its rows go through the keyless dataset, which finds each again by
    // all its values.
    db::Transaction t(conexion);
    db::KeylessDataset refs(conexion, QStringLiteral("BD_MATREFPROV"));
    refs.setCondition(QStringLiteral("BdMat;CodMat"), {bdmat, codmat.trimmed()});
    refs.open();
    // Goes back to the first row each time because removing one changes the set being walked; the
    // loop ends when nothing is left.
    while (!refs.isEmpty()) {
        refs.first();
        refs.remove();
    }
    int numRef = 0;
    for (const ReferenciaProveedor &r : referencias) {
        refs.append();
        refs.field("BdMat").setValue(bdmat);
        refs.field("CodMat").setValue(codmat.trimmed());
        // Numbered from 1 by position in the list, so reordering the list renumbers the
        // references.
        refs.field("NumRef").setValue(++numRef);
        refs.field("Proveedor").setValue(r.Proveedor);
        refs.field("RefProveedor").setValue(r.RefProveedor.trimmed());
        refs.field("DescMatProveedor").setValue(r.DescMatProveedor.trimmed());
        refs.field("Precio").setValue(r.Precio);
        // Missing discounts are stored as 0, while the price is stored as it comes.
        refs.field("DTO1").setValue(ceroSiNulo(r.DTO1));
        refs.field("DTO2").setValue(ceroSiNulo(r.DTO2));
        refs.post();
    }
    refs.close();
    t.commit();
}

// A null `referencias` leaves the stored references as they are, whereas an empty list deletes
// them. The dataset must already be inserting or editing; only an insert is given keys, and an
// edited material keeps its own.
bool Guardar_Material(db::SqlDataset &material, const QList<ReferenciaProveedor> *referencias,
                      const std::function<int()> &siguienteClave)
{
    db::Connection &conexion = material.connection();
    const auto escribir = [&] {
        // The references take BDMAT and CODMAT from the row itself, so a new material must have
        // both set before this runs.
        if (referencias)
            Reescribir_Referencias(conexion, material.field("BDMAT").asInt(), material.field("CODMAT").asString(),
                                   *referencias);
        return material.post();
    };

    db::Transaction t(conexion);
    bool guardado = false;
    if (material.state() == db::Dataset::State::Insert) {
        const QString familia = material.field("FAMILIA").asString().trimmed();
        const char *agotado = QT_TRANSLATE_NOOP("kuvo::pricedb::Materiales",
                                                "No se ha podido guardar el material: otros usuarios han ocupado "
                                                "cada nueva clave. Vuelva a intentarlo.");
        guardado = conReintentos(conexion, agotado, [&] {
            // Asked for again on every try. The caller's function takes precedence; without one
            // the number is the largest stored plus one.
            material.field("NUM_MATERIAL").setValue(siguienteClave ? siguienteClave()
                                                                   : siguienteNumeroMaterial(conexion));
            const QString codigo = Nuevo_Codigo_Material(conexion, familia);
            material.field("CODMAT").setValue(codigo);
            material.field("BDMAT").setValue(1);
            material.field("esManual").setValue(true);
            if (material.field("CODMATUSU").asString().trimmed().isEmpty())
                material.field("CODMATUSU").setValue(codigo);
            return escribir();
        });
    } else {
        guardado = escribir();
    }
    // post() can refuse by returning false without throwing, and by then the references have been
    // rewritten, so the rollback has to undo them.
    if (!guardado) {
        t.rollback();
        return false;
    }
    t.commit();
    return true;
}

int Materiales_De_Familia(db::Connection &conexion, const QString &familia)
{
    db::SqlStatement s("SELECT COUNT(*) FROM BD_MATERIALES WHERE FAMILIA = :1");
    return conexion.scalar(s.bind(QStringLiteral("1"), familia.trimmed())).toInt();
}

// A failure here is logged, when there is a core module to log it, and not passed on, so the
// caller's work continues with the empty families still stored. A family fresh from
// Insertar_Familia also counts as empty until its first material is saved.
void Purgar_Familias_Vacias(db::Connection &conexion)
{
    // NOT IN over a list holding a null is never true: materials without a family are left out.
    try {
        conexion.executeGuarded("DELETE FROM BD_FAMILIAS WHERE FAMILIA NOT IN "
                                "(SELECT DISTINCT FAMILIA FROM BD_MATERIALES WHERE FAMILIA IS NOT NULL)");
    } catch (const db::DbError &e) {
        if (core::TDBKUVO *dm = core::DBKUVO())
            dm->log(QStringLiteral("BD_FAMILIAS: las familias sin materiales no se han podido borrar: ") + e.message());
    }
}

// Returns the code that was finally inserted, which after a collision is not the one first tried.
QString Insertar_Familia(db::Connection &conexion, const QString &descripcion)
{
    const char *agotado = QT_TRANSLATE_NOOP("kuvo::pricedb::Materiales",
                                            "No se ha podido crear la familia: otros usuarios han ocupado cada "
                                            "nuevo código. Vuelva a intentarlo.");
    return conReintentos(conexion, agotado, [&] {
        const QString codigo = Nuevo_Codigo_Familia(conexion);
        db::SqlStatement s("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES (:familia, :desc)");
        conexion.execute(s.bind(QStringLiteral("familia"), codigo).bind(QStringLiteral("desc"), descripcion.trimmed()));
        return codigo;
    });
}

} // namespace kuvo::pricedb
