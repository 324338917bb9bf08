#pragma once

// The bare sides' fastest plain form of writing many rows through Qt: one prepared INSERT of
// up to 64 rows ("VALUES (…), (…)"), fewer for wide tables so that SQLite takes its parameters,
// and one for the rows left at the end. Values go in as given: the caller binds them in the
// form the engine takes (Connection::toBindValue, outside the timed part).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <stdexcept>

namespace kuvo::bench {

class InsercionMultiple {
public:
    InsercionMultiple(QSqlDatabase db, const QString &tabla, const QStringList &columnas)
        : m_db(db), m_cabecera(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabla, columnas.join(QStringLiteral(", ")))),
          m_fila(u'(' + QStringLiteral("?, ").repeated(columnas.size() - 1) + QStringLiteral("?)")),
          m_columnas(int(columnas.size())), m_porSentencia(std::clamp(30000 / std::max(m_columnas, 1), 1, 64))
    {
    }

    void add(const QVariantList &fila)
    {
        m_pendientes += fila;
        if (m_pendientes.size() < qsizetype(m_columnas) * m_porSentencia)
            return;
        // The full statement is prepared when a table has that many rows.
        if (!m_llenaPreparada) {
            m_llena = preparar(m_porSentencia);
            m_llenaPreparada = true;
        }
        ejecutar(m_llena);
    }
    void flush()
    {
        if (m_pendientes.isEmpty())
            return;
        QSqlQuery cola = preparar(int(m_pendientes.size() / m_columnas));
        ejecutar(cola);
    }

private:
    QSqlQuery preparar(int filas) const
    {
        QString sql = m_cabecera;
        for (int i = 0; i < filas; ++i)
            sql += (i ? QStringLiteral(", ") : QString()) + m_fila;
        QSqlQuery q(m_db);
        if (!q.prepare(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        return q;
    }
    void ejecutar(QSqlQuery &q)
    {
        for (qsizetype i = 0; i < m_pendientes.size(); ++i)
            q.bindValue(int(i), m_pendientes.at(i));
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
        m_pendientes.clear();
    }

    QSqlDatabase m_db;
    QString m_cabecera, m_fila;
    int m_columnas, m_porSentencia;
    QVariantList m_pendientes;
    QSqlQuery m_llena;
    bool m_llenaPreparada = false;
};

} // namespace kuvo::bench
