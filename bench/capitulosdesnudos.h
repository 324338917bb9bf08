#pragma once

// The bare side of expanding a chapter of a FIEBDC base in the materials or labour tree: the
// tree's own statement for the chapters under a chapter (with what tells whether items of the
// tree's kind hang below each), prepared once as the tree keeps it, its rows put into a plain
// QStandardItemModel one item per chapter.
#include "pair.h"

#include "platform/db/connection.h"
#include "pricedb/arbolmateriales/cargamateriales.h"

#include <QSqlQuery>
#include <QStandardItemModel>

#include <memory>
#include <stdexcept>

namespace kuvo::bench {

class CapitulosDesnudos {
public:
    CapitulosDesnudos(db::Connection &c, pricedb::HojasArbol hojas) : m_query(std::make_unique<QSqlQuery>(c.database()))
    {
        m_query->setForwardOnly(true);
        if (!m_query->prepare(pricedb::CargaMateriales::SentenciaHijos(hojas)))
            throw std::runtime_error("the chapters' statement cannot be prepared");
    }

    // The chapters under `padre`, counted in the model; only the statement and the filling are timed.
    Outcome bajo(Lap &lap, int base, const QString &padre)
    {
        QStandardItemModel modelo;
        lap.start();
        m_query->bindValue(0, base);
        m_query->bindValue(1, padre);
        if (!m_query->exec())
            throw std::runtime_error("the chapters' statement failed");
        while (m_query->next())
            modelo.appendRow(new QStandardItem(m_query->value(0).toString() + QStringLiteral(" - ")
                                               + m_query->value(1).toString()));
        m_query->finish();
        lap.stop();
        Outcome o;
        return o.add("sub-chapters", modelo.rowCount());
    }

private:
    std::unique_ptr<QSqlQuery> m_query;
};

} // namespace kuvo::bench
