#include "pricedb/fiebdc/textosnodo.h"

#include "platform/db/schema.h"
#include "platform/db/sqldataset.h"
#include "platform/db/tabledataset.h"

#include <stdexcept>

namespace kuvo::pricedb {

namespace {

QString columna(TextoNodo texto)
{
    switch (texto) {
    case TextoNodo::Texto: return QStringLiteral("TEXTO");
    case TextoNodo::Descripcion: return QStringLiteral("DESCRIPCION");
    case TextoNodo::Parametrica: return QStringLiteral("PARAMETRICA");
    }
    return {};
}

} // namespace

QString SqlTextoNodo(TextoNodo texto, const QString &nodo)
{
    const QString c = columna(texto);
    // Where the concept's row leaves the description empty, it is the long text.
    const QString guardado = texto == TextoNodo::Descripcion ? QStringLiteral("COALESCE(txn.DESCRIPCION, txn.TEXTO)")
                                                             : QStringLiteral("txn.") + c;
    return QStringLiteral("COALESCE((SELECT %1 FROM BD_FIEBDCTEXTOS txn WHERE txn.IDBD = %2.IDBD AND txn.CODIGO = "
                          "%2.CODIGO), %2.%3)")
        .arg(guardado, nodo, c);
}

QString SqlUnirTextosNodo(const QString &nodo)
{
    return QStringLiteral("LEFT JOIN BD_FIEBDCTEXTOS txu ON txu.IDBD = %1.IDBD AND txu.CODIGO = %1.CODIGO").arg(nodo);
}

QString SqlTextoNodoUnido(TextoNodo texto, const QString &nodo)
{
    const QString c = columna(texto);
    return texto == TextoNodo::Descripcion
               ? QStringLiteral("COALESCE(txu.DESCRIPCION, txu.TEXTO, %1.DESCRIPCION)").arg(nodo)
               : QStringLiteral("COALESCE(txu.%1, %2.%1)").arg(c, nodo);
}

QString SqlColumnaTextoNodo(TextoNodo texto, const QString &nodo)
{
    return SqlTextoNodo(texto, nodo) + QStringLiteral(" AS ") + columna(texto);
}

QString SqlColumnasNodo(const QString &nodo)
{
    const db::TableDecl *decl = db::SchemaRegistry::instance().table(QStringLiteral("BD_FIEBDCNODOS"));
    if (!decl)
        throw std::logic_error("BD_FIEBDCNODOS is not declared.");
    QStringList columnas;
    for (const db::ColumnDecl &c : decl->columns) {
        if (c.name == columna(TextoNodo::Texto))
            columnas << SqlColumnaTextoNodo(TextoNodo::Texto, nodo);
        else if (c.name == columna(TextoNodo::Descripcion))
            columnas << SqlColumnaTextoNodo(TextoNodo::Descripcion, nodo);
        else if (c.name == columna(TextoNodo::Parametrica))
            columnas << SqlColumnaTextoNodo(TextoNodo::Parametrica, nodo);
        else
            columnas << nodo + u'.' + c.name;
    }
    return columnas.join(QStringLiteral(", "));
}

void LeerTextosNodo(db::SqlDataset &nodos)
{
    const QString tabla = QStringLiteral("BD_FIEBDCNODOS");
    for (TextoNodo t : {TextoNodo::Texto, TextoNodo::Descripcion, TextoNodo::Parametrica})
        nodos.setColumnSource(columna(t), SqlTextoNodo(t, tabla));
}

void LeerTextosNodo(db::TableDataset &nodos)
{
    const QString tabla = QStringLiteral("BD_FIEBDCNODOS");
    nodos.setSourceJoin(SqlUnirTextosNodo(tabla));
    for (TextoNodo t : {TextoNodo::Texto, TextoNodo::Descripcion, TextoNodo::Parametrica})
        nodos.setColumnSource(columna(t), SqlTextoNodoUnido(t, tabla));
}

QStringList ColumnasTextosFiebdc()
{
    return {QStringLiteral("IDBD"), QStringLiteral("CODIGO"), columna(TextoNodo::Texto), columna(TextoNodo::Descripcion),
            columna(TextoNodo::Parametrica)};
}

} // namespace kuvo::pricedb
