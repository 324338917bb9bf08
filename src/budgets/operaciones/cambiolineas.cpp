/*
 * Applies one change to the REN_PROY rows a condition selects, in a single transaction. A first
 * pass over the keys sorts the rows: the current project's lines go by NUMREG into a set handed to
 * Recalcular_Presupuesto, and the rest are edited and posted here through the caller's query. What
 * the change does to a row comes from the CambioLineas callbacks, so the column list serves here
 * for the check and for looking up given values.
 */
#include "budgets/operaciones/cambiolineas.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::budgets {

void Modificar_Lineas(core::TDBKUVO &core, db::QueryDataset &q, const QStringList &campos, const QVariantList &valores,
                      const db::SqlStatement &donde, bool progreso, const QString &texto, const CambioLineas &cambio, bool recalcular)
{
    constexpr int kTipusLinea = 5;
    core::TDBKUVO::Comprobar_Cambio_Lineas(campos, valores);
    db::Connection &c = core.dbKuvoConst2();
    const int id = core.perfilTb().field("idProyect").asInt();
    q.disableControls();
    const auto fin = qScopeGuard([&] {
        q.close();
        q.enableControls();
    });
    q.close();
    db::SqlStatement consulta = donde;
    consulta.setText(QStringLiteral(" SELECT * FROM REN_PROY ") + donde.text());
    q.setSql(consulta);
    q.setUpdateTable(QStringLiteral("REN_PROY"));

    // The current project's lines are changed within its recalculation, each written once; any
    // other row the condition selects (another project's, a header) is changed here first.
    core::TDBKUVO::CambioRecalculo recalculo;
    int otras = 0;
    {
        db::SqlStatement claves = donde;
        claves.setText(QStringLiteral(" SELECT IDPROYECT, NUMREG, Tipus FROM REN_PROY ") + donde.text());
        QSqlQuery k = c.exec(claves);
        while (k.next()) {
            if (recalcular && k.value(0).toInt() == id && k.value(2).toInt() == kTipusLinea)
                recalculo.lineas.insert(k.value(1).toInt());
            else
                ++otras;
        }
    }

    db::Transaction tx(c);
    // The count ends one below the number of rows, 3 lines and 2 others giving 4, and does not
    // fall below 0 when nothing is selected.
    core::ProgresoEnCurso avance(0, std::max(static_cast<int>(recalculo.lineas.size()) + otras - 1, 0), texto, 4,
                                 progreso);
    if (otras > 0) {
        q.open();
        for (bool hay = q.first(); hay; hay = q.next()) {
            // Same test as in the key pass: these lines wait for the recalculation, and changing
            // them here too would write them twice.
            if (recalcular && q.field("IDPROYECT").asInt() == id && q.field("Tipus").asInt() == kTipusLinea)
                continue;
            avance.avanzar();
            q.edit();
            cambio.cambiar(q);
            q.post();
        }
    }
    if (!recalcular) {
        tx.commit();
        return;
    }
    recalculo.aplicar = [&](db::Dataset &linea) {
        avance.avanzar();
        cambio.cambiar(linea);
    };
    // A column given with a null value comes back as a filled optional, distinct from nullopt for
    // a column the change does not name.
    const auto dado = [&](const char *n) -> std::optional<QVariant> {
        for (qsizetype i = 0; i < campos.size(); ++i)
            if (campos[i].compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return valores[i];
        return std::nullopt;
    };
    recalculo.valor = [&](const db::Dataset &linea, const char *columna) { return cambio.valor(linea, columna, dado); };
    core.Recalcular_Presupuesto(&recalculo);
    tx.commit();
}

} // namespace kuvo::budgets
