/*
 * Prepares the import tests: builds small .bc3 files in a temporary folder, runs the importer on
 * them and reads back what it stored. The first fixture sets up the module and the two folders;
 * the second, derived from it, adds the import call and the queries. A test usually passes bytes
 * to importar, takes the base number from the result, and hands that number to the readers of
 * nodes, lines and row counts. The incident filters work on the result alone and need no database.
 * The header functions supply the opening records that the bytes of most tests begin with.
 */
#pragma once

#include "basespreciosfixture.h"

#include "platform/db/sqlstatement.h"
#include "pricedb/fiebdc/importadorbc3.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace kuvo::test {

// The FIEBDC data module, a folder for the .bc3 files of a test and the files beside them, and
// an external-files folder emptied before and after.
class ImportacionBc3Test : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A fatal assertion in the parent SetUp only returns from that function, so the failure
        // has to be checked here before dm is dereferenced.
        if (HasFatalFailure())
            return;
        modulo = std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm);
        ASSERT_TRUE(origen.isValid());
        externos = dm->CarpetaExternos();
        QDir().mkpath(externos);
        // Files left by an earlier run would otherwise show up in ficherosExternos, which tests
        // compare with exact lists.
        vaciarExternos();
    }
    void TearDown() override
    {
        vaciarExternos();
        // The module was built on *dm, so it is released before the parent fixture takes down its
        // own state.
        modulo.reset();
        BasesPreciosTest::TearDown();
    }
    // Writes a file in the temporary folder and returns its full path. Opening with WriteOnly
    // truncates, so writing the same name again replaces the content. The QFile closes as the
    // function ends, so the bytes are flushed before the caller uses the path.
    QString escribir(const QString &nombre, const QByteArray &datos)
    {
        const QString ruta = QDir(origen.path()).filePath(nombre);
        QFile f(ruta);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return ruta;
    }
    void vaciarExternos()
    {
        // The list is complete before the first removal, and QDir::Files leaves subfolders alone.
        for (const QString &f : QDir(externos).entryList(QDir::Files))
            QFile::remove(QDir(externos).filePath(f));
    }

    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> modulo;
    // Deleted with its contents when the fixture is destroyed.
    QTemporaryDir origen;
    QString externos;
};

// Imports of one file named base.bc3, and what they leave.
class ImportarBc3 : public ImportacionBc3Test {
protected:
    // Each call overwrites base.bc3 and uses a new importer, so what adds up over several calls in
    // one test is in the database and the external folder.
    pricedb::ResultadoImportacionBc3 importar(const QByteArray &datos, const pricedb::ImportadorBc3::Progreso &progreso = {})
    {
        return pricedb::ImportadorBc3(*dm).Importar(escribir(QStringLiteral("base.bc3"), datos), progreso);
    }
    // The base's lines as "parent>child" in the roll-up's order.
    QStringList lineas(int base)
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CODIGOPADRE, CODIGO FROM BD_FIEBDCHOJAS WHERE IDBD = :b "
                                                 "ORDER BY CODIGOPADRE, TIPO, CODIGO")
                                    .bind("b", base));
        QStringList l;
        while (q.next())
            l << q.value(0).toString() + u'>' + q.value(1).toString();
        return l;
    }
    // A column of a node read as `n`; its texts as the readers take them.
    static QString columnaNodo(const char *columna)
    {
        // The alias n must match the one nodo gives the table, since the text expressions are
        // built on it.
        const QString c = QLatin1String(columna), n = QStringLiteral("n");
        return c == u"TEXTO"         ? pricedb::SqlTextoNodo(pricedb::TextoNodo::Texto, n)
               : c == u"DESCRIPCION" ? pricedb::SqlTextoNodo(pricedb::TextoNodo::Descripcion, n)
               : c == u"PARAMETRICA" ? pricedb::SqlTextoNodo(pricedb::TextoNodo::Parametrica, n)
                                     : c;
    }
    // One value of a node. The query has no order, so for a code with a node under several parents
    // it does not say which one answers; such a test needs its own query.
    QVariant nodo(int base, const QString &codigo, const char *columna)
    {
        return db().scalar(db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS n WHERE IDBD = :b AND CODIGO = :c")
                                                .arg(columnaNodo(columna)))
                               .bind("b", base)
                               .bind("c", codigo));
    }
    QVariant linea(int base, const QString &padre, const QString &codigo, const char *columna)
    {
        // A column name cannot be a bound parameter, so it is pasted into the text; the values are
        // bound.
        return db().scalar(db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_FIEBDCHOJAS WHERE IDBD = :b "
                                                           "AND CODIGOPADRE = :p AND CODIGO = :c")
                                                .arg(QLatin1String(columna)))
                               .bind("b", base)
                               .bind("p", padre)
                               .bind("c", codigo));
    }
    // The statement must contain :b, which receives the base number.
    int filas(const QString &sql, int base) { return db().scalar(db::SqlStatement(sql).bind("b", base)).toInt(); }
    // Adds up the rows of a base in the four tables, so one number shows whether a base is gone or
    // untouched. The table of bases is keyed by ID, the others by IDBD.
    int filasBase(int base)
    {
        return filas("SELECT COUNT(*) FROM BD_FIEBDCBD WHERE ID = :b", base)
               + filas("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :b", base)
               + filas("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b", base)
               + filas("SELECT COUNT(*) FROM BD_FIEBDCTEXTOS WHERE IDBD = :b", base);
    }
    QStringList ficherosExternos() { return QDir(externos).entryList(QDir::Files, QDir::Name); }
    static QList<pricedb::IncidenciaBc3> deRegistro(const pricedb::ResultadoImportacionBc3 &r, QChar letra)
    {
        QList<pricedb::IncidenciaBc3> l;
        for (const pricedb::IncidenciaBc3 &i : r.incidencias)
            if (i.registro == letra)
                l << i;
        return l;
    }
    // The warnings and errors whose text holds the words.
    static QList<pricedb::IncidenciaBc3> con(const pricedb::ResultadoImportacionBc3 &r, const QString &texto)
    {
        QList<pricedb::IncidenciaBc3> l;
        for (const pricedb::IncidenciaBc3 &i : r.incidencias)
            if (i.texto.contains(texto))
                l << i;
        return l;
    }
};

inline QByteArray cabecera()
{
    return "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|R##||Raíz|0||0|\n";
}
// The same in plain ASCII, for files whose incidents are counted.
inline QByteArray cabeceraAnsi()
{
    return "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|R##||Raiz|0||0|\n";
}

} // namespace kuvo::test
