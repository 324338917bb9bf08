/*
 * Searches materials by a typed text in one of three sources and gives back the code the user
 * picks. Each of the three static searches passes its mode to buscar, which builds the query with
 * Consulta and hands it to a dialog that lives just for that call. The tree's search box comes in
 * through Buscar_Material_Arbol, which opens the picker when the text is not itself a code of the
 * tree.
 */
#include "pricedb/familias/tformarbolmatbuscar.h"

#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/fiebdc/textosnodo.h"

namespace kuvo::pricedb {
namespace {

// The grid shows a FIEBDC item's long text; its summary is what is searched.
QString sqlFiebdc()
{
    // The third column is put in with arg() because a bound parameter can carry a value but not a
    // column expression.
    return QStringLiteral("SELECT CODIGO, UNIDAD, %1, PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = :base "
                          "AND (UPPER(RESUMEN) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\') "
                          "AND TIPONODO = 1 AND (TIPO = 20 OR TIPO = 30) ORDER BY CODIGO")
        .arg(SqlColumnaTextoNodo(TextoNodo::Descripcion, QStringLiteral("BD_FIEBDCNODOS")));
}
// The AND lies inside the Usuario marks, so the condition is still valid SQL when Consulta
// switches that section off and only the two LIKE tests remain.
const char *const SqlMateriales =
    "SELECT CODMAT AS CODIGO, UNIDAD, DESCRIP AS DESCRIPCION, CAST(PRECIO AS DOUBLE PRECISION) AS PRECIO "
    "FROM BD_MATERIALES WHERE /*$IniUsuario*/ ESMANUAL = TRUE AND /*$EndUsuario*/ "
    "(UPPER(DESCRIP) LIKE :contiene ESCAPE '\\' OR UPPER(CODMAT) LIKE :empieza ESCAPE '\\') ORDER BY CODMAT";

} // namespace

TFormArbolMatBuscar::TFormArbolMatBuscar(QWidget *parent)
    : DialogoBuscar(QStringLiteral("FormArbolMatBuscar"), QStringLiteral("CODIGO"), true, parent)
{
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormArbolMatBuscar::retraducir()
{
    Textos(tr("Seleccione el material que desee con doble clic."), tr("Material"));
}

db::SqlStatement TFormArbolMatBuscar::Consulta(Modo modo, const QString &texto, int base)
{
    db::SqlStatement s(modo == Modo::FIEBDC ? sqlFiebdc() : QString::fromUtf8(SqlMateriales));
    s.setSection(QStringLiteral("Usuario"), modo == Modo::Usuario);
    s.bind(QStringLiteral("contiene"), db::containsPattern(texto, db::Wildcards::Active));
    s.bind(QStringLiteral("empieza"), db::prefixPattern(texto, db::Wildcards::Active));
    // Only the FIEBDC query names :base; the other two have nowhere to put it.
    s.bindIfPresent(QStringLiteral("base"), base);
    return s;
}

QString TFormArbolMatBuscar::Buscar_Material_FIEBDC(const QString &texto, int base)
{
    return buscar(Modo::FIEBDC, texto, base);
}

QString TFormArbolMatBuscar::Buscar_Material_Kuvo(const QString &texto)
{
    return buscar(Modo::Kuvo, texto, 0);
}

QString TFormArbolMatBuscar::Buscar_Material_Usuario(const QString &texto)
{
    return buscar(Modo::Usuario, texto, 0);
}

QString TFormArbolMatBuscar::buscar(Modo modo, const QString &texto, int base)
{
    TFormArbolMatBuscar form;
    return form.Elegir(Consulta(modo, texto, base), tr("No se ha encontrado ningún material con el texto introducido."));
}

bool Buscar_Material_Arbol(TFrm_ArbolGeneralMateriales &arbol, const QString &texto)
{
    if (texto.isEmpty() || arbol.Sin_Arbol())
        return false;
    if (arbol.Localizar_Material(texto))
        return true;
    const int fuente = arbol.Fuente().valor;
    // The source's number is also the IDBD of a FIEBDC base, so it is passed on as such. In
    // fuente::Usuario the name before the colons is looked up as a scope, and the local variable
    // does not hide it.
    const QString codigo = FuentesMateriales::EsBaseFiebdc(fuente) ? TFormArbolMatBuscar::Buscar_Material_FIEBDC(texto, fuente)
                           : fuente == fuente::Usuario             ? TFormArbolMatBuscar::Buscar_Material_Usuario(texto)
                                                                   : TFormArbolMatBuscar::Buscar_Material_Kuvo(texto);
    return !codigo.isEmpty() && arbol.Localizar_Material(codigo);
}

} // namespace kuvo::pricedb
