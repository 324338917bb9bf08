/*
 * Spans the rules run before a post and the row's own write with one transaction kept in
 * m_escritura. Antes_De_Grabar opens it and runs the rules; the writeInsert or writeUpdate that
 * follows commits it, or rolls it back on an exception and rethrows. With nothing open, terminar
 * and deshacer do nothing, so a post without those rules also goes through.
 */
#include "budgets/operaciones/lineasentransaccion.h"

#include <QScopeGuard>

namespace kuvo::budgets {

LineasEnTransaccion::~LineasEnTransaccion() { deshacer(); }

void LineasEnTransaccion::Antes_De_Grabar(db::Connection &c, db::Dataset &linea, const Reglas &reglas)
{
    auto *propias = dynamic_cast<LineasEnTransaccion *>(&linea);
    if (!propias) {
        db::Transaction tx(c);
        reglas([&tx] { tx.rollback(); });
        tx.commit();
        return;
    }
    propias->empezar(c);
    try {
        reglas([propias] { propias->deshacer(); });
    } catch (...) {
        propias->deshacer();
        throw;
    }
    if (!linea.isModified())
        propias->terminar(); // nothing to write: no write ends it
}

void LineasEnTransaccion::empezar(db::Connection &c)
{
    // A transaction left by a post that did not reach its write is rolled back before a new one
    // starts.
    deshacer();
    m_escritura.emplace(c);
}

void LineasEnTransaccion::terminar()
{
    if (!m_escritura)
        return;
    // Dropped even when the commit throws, so that the next post does not find a finished
    // transaction here.
    const auto fin = qScopeGuard([&] { m_escritura.reset(); });
    m_escritura->commit();
}

void LineasEnTransaccion::deshacer() noexcept
{
    if (!m_escritura)
        return;
    try {
        m_escritura->rollback();
    } catch (...) {
        // the failure that brought us here is the one reported
    }
    m_escritura.reset();
}

void LineasEnTransaccion::writeInsert(const QVariant *values, const std::vector<char> &changed)
{
    escribir([&] { db::TableDataset::writeInsert(values, changed); });
}

void LineasEnTransaccion::writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed)
{
    escribir([&] { db::TableDataset::writeUpdate(old, values, changed); });
}

void LineasEnTransaccion::escribir(const std::function<void()> &escritura)
{
    try {
        escritura();
    } catch (...) {
        deshacer();
        throw;
    }
    terminar();
}

} // namespace kuvo::budgets
