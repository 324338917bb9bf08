/*
 * Builds the items of a source selector, decides which one is selected at the start, and keeps the
 * choice and the page in the program's settings. Leer fixes the order, the two views of
 * BD_MATERIALES first and the FIEBDC bases after them, and Elegir relies on it because it returns
 * positions. The overloads with fewer parameters pass this tree's names on to the general ones.
 */
#include "pricedb/arbolmateriales/fuentesmateriales.h"

#include "core/lib/registro.h"
#include "platform/db/connection.h"
#include "platform/sys/settings.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QSqlQuery>

namespace kuvo::pricedb {
namespace {

// The settings are stored under these texts; with a changed text, a choice saved earlier is no
// longer found.
const QString ValorFuente = QStringLiteral("Combo IDDB Arbol General Materiales");
const QString ValorNombre = QStringLiteral("Combo NOMDB Arbol General Materiales");
const QString ValorPagina = QStringLiteral("PageIndex Arbol General Materiales");

} // namespace

QList<FuenteMateriales> FuentesMateriales::Leer(db::Connection &conexion)
{
    return Leer(conexion, TextoUsuario(), TextoKuvo());
}

QList<FuenteMateriales> FuentesMateriales::Leer(db::Connection &conexion, const QString &usuario, const QString &kuvo)
{
    // Positions and values cross here: the user's view has value 1 at position 0, the KUVO view
    // value 0 at position 1.
    QList<FuenteMateriales> fuentes{{fuente::Usuario, usuario}, {fuente::Kuvo, kuvo}};
    QSqlQuery q = conexion.exec(db::SqlStatement("SELECT ID, DESCRIPCION FROM BD_FIEBDCBD WHERE ID <> :usuario ORDER BY ID")
                                    .bind(QStringLiteral("usuario"), TFrmImportarBDFIEBDCDM::BaseUsuario));
    while (q.next())
        fuentes.append({q.value(0).toInt(), q.value(1).toString()});
    return fuentes;
}

int FuentesMateriales::Elegir(const QList<FuenteMateriales> &fuentes, int guardada, const QString &nombreGuardado,
                              PeticionReconstruccion peticion)
{
    // Past this point position 1 exists, so it can be returned without another check.
    if (fuentes.size() < 2)
        return fuentes.isEmpty() ? -1 : 0;
    // "Materiales KUVO" is always there; the last base only when some base is.
    if (peticion == PeticionReconstruccion::Entregados)
        return 1;
    // With no base in the list, the request falls through to the stored source.
    if (peticion == PeticionReconstruccion::UltimaBase && fuentes.size() > 2)
        return static_cast<int>(fuentes.size()) - 1;
    if (guardada == fuente::Ninguna)
        return 1;
    // With values 1, 0, 5, 7 and a stored 7, position 3 is chosen if its description is still the
    // stored name, otherwise 0. A number not found also ends at 0.
    int elegida = 0;
    for (qsizetype i = 0; i < fuentes.size(); ++i)
        if (fuentes[i].valor == guardada) {
            elegida = static_cast<int>(i);
            break;
        }
    // A name that is not the item's (another language named the fixed items) starts over.
    return fuentes[elegida].descripcion == nombreGuardado ? elegida : 0;
}

int FuentesMateriales::LeerGuardada()
{
    return LeerGuardada(ValorFuente);
}

QString FuentesMateriales::LeerNombreGuardado()
{
    return LeerNombreGuardado(ValorNombre);
}

void FuentesMateriales::Guardar(const FuenteMateriales &f)
{
    Guardar(f, ValorFuente, ValorNombre);
}

int FuentesMateriales::LeerGuardada(const QString &valorFuente)
{
    // The default cannot be 0, which is the value of the KUVO view.
    return core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, valorFuente, fuente::Ninguna);
}

QString FuentesMateriales::LeerNombreGuardado(const QString &valorNombre)
{
    return core::LeerRegistroTexto(core::ClaveRegistroPrograma, valorNombre);
}

// Number and text must come from the same item, since Elegir accepts the number only together with
// its name.
void FuentesMateriales::Guardar(const FuenteMateriales &f, const QString &valorFuente, const QString &valorNombre)
{
    // Both values in the program's key, written out together.
    sys::Settings registro;
    registro.writeInt(valorFuente, f.valor);
    registro.writeString(valorNombre, f.descripcion);
    registro.sync();
}

int FuentesMateriales::LeerPagina()
{
    return core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, ValorPagina, 0);
}

void FuentesMateriales::GuardarPagina(int pagina)
{
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, ValorPagina, pagina);
}

} // namespace kuvo::pricedb
