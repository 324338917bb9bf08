/*
 * Builds and runs the three searches for operations on top of DialogoBuscar. Each public search
 * function goes through buscar, which makes a dialog for the mode, lets Consulta choose and bind
 * the statement, and hands it to Elegir. From the CODIGO of a row qrBuscarCalcFields derives the
 * CODIGOCLC shown in the grid. The user search puts a letter before CODIGO so that the caller can
 * tell apart the tables and kinds it joins.
 */
#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"

#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "pricedb/fiebdc/textosnodo.h"

namespace kuvo::pricedb {
namespace {

// The text is matched in upper case against a description anywhere and a code from its start.
QString sqlFiebdc()
{
    // TIPONODO = 1 limits the search to items, as chapters have 0. The column list has to supply
    // the fields that DialogoBuscar shows and the CODIGO it returns.
    return QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS WHERE IDBD = :base AND TIPONODO = 1 "
                          "AND (UPPER(RESUMEN) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\')")
        .arg(SqlColumnasNodo(QStringLiteral("BD_FIEBDCNODOS")));
}

const char *const SqlKuvo =
    "SELECT CODOPE AS CODIGO, UNIDAD, DESCRIP AS DESCRIPCION, CAST(PRECIO AS DOUBLE PRECISION) AS PRECIO "
    "FROM BD_UOPER "
    "WHERE UPPER(DESCRIP) LIKE :contiene ESCAPE '\\' OR UPPER(CODOPE) LIKE :empieza ESCAPE '\\'";

// A quick user operation is found by its description only: its number is no code anyone types.
const char *const SqlUsuario =
    "SELECT 'F' || CODIGO AS CODIGO, UNIDAD, DESCRIPCION, CAST(PRECIO AS DOUBLE PRECISION) AS PRECIO "
    "FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 1 "
    "AND (UPPER(DESCRIPCION) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\') "
    "UNION ALL "
    "SELECT 'R' || CODOPE, UNIDAD, DESCRIP, CAST(PRECIO AS DOUBLE PRECISION) "
    "FROM BD_UOPER WHERE EsManual = TRUE "
    "AND (UPPER(DESCRIP) LIKE :contiene ESCAPE '\\' OR UPPER(CODOPE) LIKE :empieza ESCAPE '\\') "
    "UNION ALL "
    "SELECT 'A' || CAST(IdOperacio AS VARCHAR(20)), Unidad, Descrip, CAST(PreuUd AS DOUBLE PRECISION) "
    "FROM OPERACIOUSUARI WHERE UPPER(Descrip) LIKE :contiene ESCAPE '\\'";

} // namespace

// Only the own-kind search hides the price column, although its statement selects a price as well.
TPtoFIEBDCArbolBuscarForm::TPtoFIEBDCArbolBuscarForm(Modo modo, QWidget *parent)
    : DialogoBuscar(QStringLiteral("PtoFIEBDCArbolBuscarForm"), QStringLiteral("CODIGOCLC"), modo != Modo::Kuvo, parent),
      m_modo(modo)
{
    // Added before a search opens the dataset, as the grid's code column is already bound to this
    // name.
    qrBuscar->addCalculatedField(QStringLiteral("CODIGOCLC"), db::FieldType::String, 100);
    qrBuscar->onCalcFields = [this](db::Dataset &d) { qrBuscarCalcFields(d); };
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TPtoFIEBDCArbolBuscarForm::retraducir()
{
    Textos(tr("Seleccione la operación que desee con doble clic."), tr("Operación"));
}

db::SqlStatement TPtoFIEBDCArbolBuscarForm::Consulta(Modo modo, const QString &texto, int base)
{
    db::SqlStatement s(modo == Modo::FIEBDC ? sqlFiebdc() : QString::fromUtf8(modo == Modo::Kuvo ? SqlKuvo : SqlUsuario));
    s.bind(QStringLiteral("contiene"), db::containsPattern(texto, db::Wildcards::Active));
    s.bindIfPresent(QStringLiteral("empieza"), db::prefixPattern(texto, db::Wildcards::Active));
    // Only the FIEBDC statement has :base; the user search fixes IDBD = 1 itself, so a base passed
    // for it has no effect.
    s.bindIfPresent(QStringLiteral("base"), base);
    return s;
}

// In the user search R120 is shown as 120, while A37 or an empty code is shown as a dash; in the
// other modes a code beginning with A stays whole. CODIGO itself is not changed, so Elegir still
// returns the letter.
void TPtoFIEBDCArbolBuscarForm::qrBuscarCalcFields(db::Dataset &fila) const
{
    const QString codigo = fila.field("CODIGO").value().toString();
    QString mostrado = codigo;
    if (m_modo == Modo::Usuario)
        mostrado = codigo.isEmpty() || codigo.startsWith(u'A') ? QStringLiteral("-") : codigo.mid(1);
    fila.field("CODIGOCLC").setValue(mostrado);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_FIEBDC(const QString &texto, int base)
{
    return buscar(Modo::FIEBDC, texto, base);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Kuvo(const QString &texto)
{
    return buscar(Modo::Kuvo, texto, 0);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Usuario(const QString &texto)
{
    return buscar(Modo::Usuario, texto, 0);
}

QString TPtoFIEBDCArbolBuscarForm::buscar(Modo modo, const QString &texto, int base)
{
    TPtoFIEBDCArbolBuscarForm form(modo);
    return form.Elegir(Consulta(modo, texto, base), tr("No se ha encontrado ninguna operación con el texto introducido."));
}

} // namespace kuvo::pricedb
