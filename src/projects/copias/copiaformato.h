#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <stdexcept>

namespace kuvo::projects {

// A copy operation that was refused or failed; the text is the message for the user.
class CopiaError : public std::runtime_error
{
public:
    explicit CopiaError(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// The form of a project copy: a data file with 13 parts end to end and an index file with the
// tag, the project's id and each part's size, then a line with the data file's SHA-256 (copies
// written before that line was added end after the sizes). A table part is a SQLite file
// holding that one table; a memo part is empty (the memo fields travel in their table).
class CopiaFormato
{
    Q_DECLARE_TR_FUNCTIONS(CopiaFormato)

public:
    static constexpr int NumPartes = 13;
    static constexpr int NumTablas = 8;
    static inline const QString Etiqueta = QStringLiteral("Kuvo Demo");
    static inline const QString NombreDatos = QStringLiteral("TMPKUVO.KVO");
    static inline const QString NombreIndice = QStringLiteral("TMPKUVO.DAT");
    // An index file is 16 short lines.
    static constexpr qint64 LimiteIndice = 4096;
    // The checksum line: this prefix and 64 lower-case hex digits.
    static inline const QByteArray PrefijoSuma = QByteArrayLiteral("SHA-256:");

    // One exported table: its free table, the table its rows come from, the column that names
    // the project (or, for the chart's tasks, the chart) and whether a restore inserts it.
    struct Tabla {
        const char *libre;
        const char *origen;
        const char *clave;
        bool seRestaura;
    };
    static const std::array<Tabla, NumTablas> &tablas();

    struct Parte {
        const char *archivo; // "TMP_CP1.adt"
        int tabla;           // position in tablas(); -1 for a memo part
    };
    // In their fixed order: the order is part of the format.
    static const std::array<Parte, NumPartes> &partes();

    struct Indice {
        int idProyect = 0;
        std::array<qint64, NumPartes> tamanos{};
        // The data file's SHA-256 (32 bytes); empty in a copy written before it was kept.
        QByteArray suma;
        qint64 total() const;
        // Where part n starts in the data file.
        qint64 desplazamiento(int parte) const;
    };
    static QByteArray escribirIndice(const Indice &indice);
    // Reads an index file and checks it against the size of its data file: the tag, 15 lines
    // each ended by CR LF, a project id, 13 sizes none above `limite` whose sum is the data
    // file's size, and empty memo parts; then the checksum line or nothing. Throws CopiaError.
    static Indice leerIndice(const QByteArray &texto, qint64 tamanoDatos, qint64 limite);

    // The messages of a refused copy, shared by the checks of every part.
    static QString noEsCopia();
    static QString incompleta();
    static QString formatoAntiguo();
    static QString demasiadoGrande();
    static QString sumaDistinta();
};

} // namespace kuvo::projects
