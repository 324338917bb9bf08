#pragma once

#include "platform/db/schema.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace kuvo::projects {

// A table part of a project copy: a SQLite file that holds one table with the declared
// columns of the table its rows came from, and nothing else. Values are kept by the column's
// type: whole numbers and booleans as integers, floats as reals, amounts as exact decimal
// text, dates and times as ISO text, memos as text.
class CopiaTabla
{
    Q_DECLARE_TR_FUNCTIONS(CopiaTabla)

public:
    // Marks the file as one of ours ("KVCT").
    static constexpr int IdAplicacion = 0x4B564354;

    // Writes a new file at `ruta` (which must not exist). Throws CopiaError.
    class Escritor
    {
    public:
        Escritor(const QString &ruta, const QString &tabla, const QList<db::ColumnDecl> &columnas);
        ~Escritor();
        Escritor(const Escritor &) = delete;
        Escritor &operator=(const Escritor &) = delete;

        // One row, its values in column order as the database gives them.
        void anadir(const QVariantList &valores);
        void cerrar();

    private:
        void fallo() const;

        sqlite3 *m_db = nullptr;
        sqlite3_stmt *m_insert = nullptr;
        QList<db::ColumnDecl> m_columnas;
        QString m_nombre;
    };

    // A part read row by row, so that a restore holds one row whatever the copy's size.
    // Opening checks the file read-only with SQLite's defensive settings: one of ours, sound
    // (integrity check), holding exactly the table `libre` with exactly those columns and no
    // other table, index, view or trigger. Each row is checked as it is read: every value of
    // its column's type, numbers finite, texts valid UTF-8. Throws CopiaError: the structure's
    // messages name `parte`, a value's names `tabla` and the column. Out of memory (SQLite's
    // or ours) is std::bad_alloc.
    class Lector
    {
    public:
        Lector(const QString &ruta, const QString &libre, const QString &tabla, const QList<db::ColumnDecl> &columnas,
               const QString &parte);
        ~Lector();
        Lector(const Lector &) = delete;
        Lector &operator=(const Lector &) = delete;

        // The next row, each value as the database takes it; false after the last.
        bool siguiente(QVariantList &fila);
        // Back to the first row.
        void reiniciar();

    private:
        [[noreturn]] void fallo(int codigo) const;

        sqlite3 *m_db = nullptr;
        sqlite3_stmt *m_filas = nullptr;
        QList<db::ColumnDecl> m_columnas;
        QString m_tabla;
        QString m_parte;
    };

    // "A, B, C": the declared names, each checked to be a plain identifier.
    static QString listaColumnas(const QList<db::ColumnDecl> &columnas);
    // "INSERT INTO tabla (A, B, C) VALUES (:1, :2, :3)": a row of the table in the database,
    // its values bound by position from 1.
    static QString sqlInsercion(const QString &tabla, const QList<db::ColumnDecl> &columnas);

    // Whether the bytes begin as a SQLite file does.
    static bool esArchivoSqlite(const QByteArray &inicio);

private:
    static QString sqlCreacion(const QString &tabla, const QList<db::ColumnDecl> &columnas);
};

} // namespace kuvo::projects
