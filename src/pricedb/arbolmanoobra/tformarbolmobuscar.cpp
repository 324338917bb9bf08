/*
 * Searches labour by text and returns the code the user picks. Both public searches go through
 * buscar, which makes a dialog for that one search and hands it the statement built by Consulta.
 * The two statements share the parameters contiene and empieza, so one binding routine serves both
 * sources.
 */
#include "pricedb/arbolmanoobra/tformarbolmobuscar.h"

#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "pricedb/fiebdc/textosnodo.h"

namespace kuvo::pricedb {
namespace {

// A FIEBDC item's summary is what is searched; the grid shows its long text.
QString sqlFiebdc()
{
    // The filter on TIPONODO and TIPO is the one the tree uses for a chapter's labour, so a code
    // found here can be located there.
    return QStringLiteral("SELECT CODIGO, UNIDAD, %1, PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = :base "
                          "AND (UPPER(RESUMEN) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\') "
                          "AND TIPONODO = 1 AND TIPO = 10 ORDER BY CODIGO")
        .arg(SqlColumnaTextoNodo(TextoNodo::Descripcion, QStringLiteral("BD_FIEBDCNODOS")));
}
const char *const SqlUsuario =
    "SELECT CODIGO, UNIDAD, DESCRIPCION, PRECIO FROM BD_MANOOBRA "
    "WHERE (UPPER(DESCRIPCION) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\') "
    "ORDER BY CODIGO";

} // namespace

TFormArbolMOBuscar::TFormArbolMOBuscar(QWidget *parent)
    : DialogoBuscar(QStringLiteral("FormArbolMOBuscar"), QStringLiteral("CODIGO"), true, parent)
{
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormArbolMOBuscar::retraducir()
{
    Textos(tr("Seleccione la mano de obra que desee con doble clic."), tr("Mano de Obra"));
}

db::SqlStatement TFormArbolMOBuscar::Consulta(Modo modo, const QString &texto, int base)
{
    db::SqlStatement s(modo == Modo::FIEBDC ? sqlFiebdc() : QString::fromUtf8(SqlUsuario));
    s.bind(QStringLiteral("contiene"), db::containsPattern(texto, db::Wildcards::Active));
    s.bind(QStringLiteral("empieza"), db::prefixPattern(texto, db::Wildcards::Active));
    // The statement on the user's table has no :base parameter, hence the conditional binding;
    // that search passes 0, which goes unused.
    s.bindIfPresent(QStringLiteral("base"), base);
    return s;
}

QString TFormArbolMOBuscar::BuscarManoObraFIEBDC(const QString &texto, int base)
{
    return buscar(Modo::FIEBDC, texto, base);
}

QString TFormArbolMOBuscar::BuscarManoObraUsuario(const QString &texto)
{
    return buscar(Modo::Usuario, texto, 0);
}

QString TFormArbolMOBuscar::buscar(Modo modo, const QString &texto, int base)
{
    TFormArbolMOBuscar form;
    return form.Elegir(Consulta(modo, texto, base), tr("No se ha encontrado mano de obra con el texto introducido."));
}

} // namespace kuvo::pricedb
