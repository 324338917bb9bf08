#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::core {

// Brings a database up to the schema this program expects, at every start: every declared
// table and column that is missing, the start-up clean-ups, then the versioned steps
// recorded in CtrlVersion. A step runs in one transaction and is recorded with it only when
// all of it succeeded; a failed step is logged and the steps after it wait for the next start.
// Before the first pending step of an existing database a copy of it is written.
class ActualizadorEsquema {
public:
    using Columnas = QList<QPair<QString, QString>>; // name, original type name
    using Log = std::function<void(const QString &)>;

    ActualizadorEsquema(db::Connection &connection, QString programFolder, Log log = {});

    void Actualizar_Esquema();

    // The step helpers; each throws when its statement fails.
    void Anadir_Columnas(const QString &table, const Columnas &columns);
    void Crear_Tabla(const QString &table, const Columnas &columns);
    void Borrar_Indice(const QString &table, const QString &tag);
    // Options as the original index flags: 0 none, 2 compound, 3 unique, 10 descending.
    void Crear_Indice(const QString &table, const QString &tag, const QString &expression, int options = 2);
    void Ejecutar(const QString &statement);

    void Asegurar_Tabla_Versiones();
    QString Ultima_Version();
    bool Version_Aplicada(const QString &version);
    void Registrar_Version(const QString &version);
    // True when a step name has the form "2008v1.01".
    static bool versionValida(const QString &version);
    // Applied when it is the last one, of an earlier year, or of the same year with a smaller
    // pair of digits at positions 8 and 9 (the digit at 6 takes no part).
    static bool versionAnterior(const QString &version, const QString &last);

    // Where the copies made before a step go, and the latest of them.
    QString carpetaCopias() const;
    // A consistent copy of the whole database; returns its path.
    QString Copiar_Base_Datos(const QString &reason);

    struct Paso {
        const char *version;
        std::function<void(ActualizadorEsquema &)> run;
    };
    static const QList<Paso> &pasos();

    db::Connection &connection() { return m_c; }
    bool tableExists(const QString &table);

private:
    void limpiezaInicial();

    db::Connection &m_c;
    QString m_programFolder;
    Log m_log;
};

} // namespace kuvo::core
