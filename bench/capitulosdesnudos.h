#pragma once

// The bare side of expanding a chapter of a FIEBDC base in the materials or labour tree: the
// tree's own statement for the chapters under a chapter (with what tells whether items of the
// tree's kind hang below each), prepared once as the tree keeps it, its rows put into a plain
// QStandardItemModel one item per chapter.
//
// The bare side of choosing a base: the tree's own statements for its roots and for the
// chapters under the first root, and the statement of the rows the grid lists for the first
// root, each prepared once; the roots and their chapters put into a plain item model.
#include "pair.h"

#include "platform/db/connection.h"
#include "pricedb/arbolmateriales/cargamateriales.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

#include <memory>
#include <stdexcept>

namespace kuvo::bench {

class CapitulosDesnudos {
public:
    CapitulosDesnudos(db::Connection &c, pricedb::HojasArbol hojas)
        : m_query(preparada(c, pricedb::CargaMateriales::SentenciaHijos(hojas)))
    {
    }

    static std::unique_ptr<QSqlQuery> preparada(db::Connection &c, const QString &sql)
    {
        auto q = std::make_unique<QSqlQuery>(c.database());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            throw std::runtime_error("a tree's statement cannot be prepared");
        return q;
    }
    static void ejecutar(QSqlQuery &q)
    {
        if (!q.exec())
            throw std::runtime_error("a tree's statement failed");
    }

    // The chapters under `padre`, counted in the model; only the statement and the filling are timed.
    Outcome bajo(Lap &lap, int base, const QString &padre)
    {
        QStandardItemModel modelo;
        lap.start();
        m_query->bindValue(0, base);
        m_query->bindValue(1, padre);
        ejecutar(*m_query);
        llenar(*m_query, *modelo.invisibleRootItem());
        lap.stop();
        Outcome o;
        return o.add("sub-chapters", modelo.rowCount());
    }

    // The chapters of the statement run, one item each under `padre`, added at once.
    static void llenar(QSqlQuery &q, QStandardItem &padre)
    {
        QList<QStandardItem *> filas;
        while (q.next())
            filas.append(new QStandardItem(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString()));
        q.finish();
        padre.appendRows(filas);
    }

    QSqlQuery &sentencia() { return *m_query; }

private:
    std::unique_ptr<QSqlQuery> m_query;
};

class PrimerNivelDesnudo {
public:
    // `filas`: the statement of the grid's rows, with its parameters :b (the base) and :p (the node).
    PrimerNivelDesnudo(db::Connection &c, pricedb::HojasArbol hojas, const QString &filas)
        : m_raices(CapitulosDesnudos::preparada(c, pricedb::CargaMateriales::SentenciaRaices())), m_capitulos(c, hojas),
          m_filas(CapitulosDesnudos::preparada(c, filas))
    {
    }

    // The chapters of the first root, counted in the model; only the statements and the filling are timed.
    Outcome de(Lap &lap, int base)
    {
        QStandardItemModel modelo;
        lap.start();
        m_raices->bindValue(0, base);
        m_raices->bindValue(1, base);
        CapitulosDesnudos::ejecutar(*m_raices);
        QList<QStandardItem *> raices;
        while (m_raices->next()) {
            raices.append(new QStandardItem(m_raices->value(0).toString()));
            raices.back()->setData(m_raices->value(0));
        }
        m_raices->finish();
        modelo.invisibleRootItem()->appendRows(raices);
        int primerNivel = 0;
        if (!raices.isEmpty()) {
            const QString primera = raices.front()->data().toString();
            QSqlQuery &hijos = m_capitulos.sentencia();
            hijos.bindValue(0, base);
            hijos.bindValue(1, primera);
            CapitulosDesnudos::ejecutar(hijos);
            CapitulosDesnudos::llenar(hijos, *raices.front());
            primerNivel = raices.front()->rowCount();
            m_filas->bindValue(QStringLiteral(":b"), base);
            m_filas->bindValue(QStringLiteral(":p"), primera);
            CapitulosDesnudos::ejecutar(*m_filas);
            const int columnas = m_filas->record().count();
            while (m_filas->next())
                for (int i = 0; i < columnas; ++i)
                    (void)m_filas->value(i);
            m_filas->finish();
        }
        lap.stop();
        Outcome o;
        return o.add("first level", primerNivel);
    }

private:
    std::unique_ptr<QSqlQuery> m_raices;
    CapitulosDesnudos m_capitulos;
    std::unique_ptr<QSqlQuery> m_filas;
};

} // namespace kuvo::bench
