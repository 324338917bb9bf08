// The exchange files of user operations on 5,000 operations with 2,000 materials and 20,000
// operation-material rows:
// - the export writing the file against the bare SELECTs of the same rows written as plain XML
//   rows to one file (a lower bound: no field list, no zip); the file the program wrote is read
//   back and its codes, prices and yields compared with the bare side's reading of the tables;
// - the import reading the file into emptied tables against bare multi-row INSERTs of the same
//   rows in one transaction, the codes, prices and texts of the tables compared after.
// And a data packet of many fields, to show that reading it grows as its size.
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "ratioreporter.h"

#include "pricedb/intercambio/tfrm_guardarzzz.h"
#include "platform/db/transaction.h"
#include "platform/office/datapacket.h"
#include "platform/office/zipfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace kuvo;

// A smoke run exchanges a tenth of that.
const int kOperaciones = bench::sized(5000, 500);
const int kMateriales = bench::sized(2000, 200);
constexpr int kPorOperacion = 4;

QString codigo(int n)
{
    // Four letters, as user operation codes are.
    QString r(4, u'a');
    for (int i = 3; i >= 0; --i, n /= 26)
        r[i] = QChar(u'a' + n % 26);
    return r;
}

struct Fixture : bench::BenchCore {
    QTemporaryDir carpeta;
    QString archivo = carpeta.filePath(QStringLiteral("b.zzz.zip"));

    Fixture()
    {
        insertar();
        pricedb::TFrm_GuardarZZZ(*dm).Exportar_Partidas(archivo);
    }
    db::Connection &c() { return dm->dbKuvoConst2(); }
    void vaciar()
    {
        db::Transaction tx(c());
        c().execRaw(QStringLiteral("DELETE FROM ROPERMATER"));
        c().execRaw(QStringLiteral("DELETE FROM BD_UOPER"));
        c().execRaw(QStringLiteral("DELETE FROM BD_MATERIALES"));
        tx.commit();
    }
    // As the program's import leaves them: its statistics fresh.
    void insertar()
    {
        vaciar();
        cargar();
        c().refreshStatistics({QStringLiteral("BD_UOPER"), QStringLiteral("BD_MATERIALES"), QStringLiteral("ROPERMATER")});
    }
    // The rows the file holds, by multi-row inserts, into emptied tables.
    void cargar()
    {
        db::Transaction tx(c());
        bench::InsercionMultiple o(c().database(), QStringLiteral("BD_UOPER"),
                                   {"CODBAS", "CODCAP", "CODOBR", "CODCAR", "CODOPE", "UNIDAD", "NOMBRE", "DESCRIP", "REND_OP",
                                    "PRECIO", "EsManual", "TimeId"});
        bench::InsercionMultiple m(c().database(), QStringLiteral("BD_MATERIALES"),
                                   {"NUM_MATERIAL", "BDMAT", "CODMAT", "UNIDAD", "DESCRIP", "PRECIO", "esManual"});
        bench::InsercionMultiple r(c().database(), QStringLiteral("ROPERMATER"),
                                   {"CodOpe", "Opc", "CodMat", "Unidad", "Descrip", "RendTo", "esManual", "timeid"});
        for (int i = 0; i < kMateriales; ++i)
            m.add({i + 1, 1, QStringLiteral("U%1").arg(i, 9, 10, QChar(u'0')), QStringLiteral("ud"),
                   QStringLiteral("Material %1").arg(i), 1.25 + i, true});
        for (int i = 0; i < kOperaciones; ++i) {
            o.add({QStringLiteral("U01"), QStringLiteral("C01"), QStringLiteral("O01"), QStringLiteral("K01"), codigo(i),
                   QStringLiteral("m2"), QStringLiteral("Operación %1").arg(i), QStringLiteral("Texto"), 1.5, 10.0 + i, true,
                   -2000000000 + i});
            for (int k = 0; k < kPorOperacion; ++k)
                r.add({codigo(i), QStringLiteral("A"),
                       QStringLiteral("U%1").arg((i * kPorOperacion + k) % kMateriales, 9, 10, QChar(u'0')),
                       QStringLiteral("ud"), QStringLiteral("x"), QStringLiteral("1,5"), true, -1000000000 - k});
        }
        m.flush();
        o.flush();
        r.flush();
        tx.commit();
    }
    // The bare side of both benchmarks.
    bench::Outcome insertarMedido(bench::Lap &lap)
    {
        vaciar();
        lap.start();
        cargar();
        lap.stop();
        return contado();
    }
    // What the tables hold: per table its rows, a sum of its codes' hashes, its prices in cents
    // and a sum of its texts' hashes.
    bench::Outcome contado()
    {
        Resumen oper("Oper"), mat("Mater"), rend("Rend");
        QSqlQuery q = c().exec(db::SqlStatement("SELECT CODOPE, PRECIO, NOMBRE FROM BD_UOPER"));
        while (q.next())
            oper.fila(q.value(0), q.value(1), q.value(2));
        q = c().exec(db::SqlStatement("SELECT CODMAT, PRECIO, DESCRIP FROM BD_MATERIALES"));
        while (q.next())
            mat.fila(q.value(0), q.value(1), q.value(2));
        q = c().exec(db::SqlStatement("SELECT CodOpe, timeid, CodMat FROM ROPERMATER"));
        while (q.next())
            rend.fila(q.value(0), q.value(1), q.value(2));
        bench::Outcome o;
        for (const Resumen *r : {&oper, &mat, &rend})
            r->anadir(o);
        return o;
    }
    // A running summary of one table or packet.
    struct Resumen {
        std::string nombre;
        std::int64_t filas = 0, codigos = 0, numeros = 0, textos = 0;
        explicit Resumen(const char *n) : nombre(n) {}
        void fila(const QVariant &codigo, const QVariant &numero, const QVariant &texto)
        {
            ++filas;
            codigos += bench::huellaTexto(codigo.toString());
            numeros += std::llround(numero.toDouble() * 100);
            textos += bench::huellaTexto(texto.toString());
        }
        void anadir(bench::Outcome &o) const
        {
            o.add(nombre + " rows", filas).add(nombre + " codes", codigos).add(nombre + " numbers", numeros);
            o.add(nombre + " texts", textos);
        }
    };
    // The bare export: the rows the export writes, selected and written as XML rows to one file.
    bench::Outcome exportarDesnudo(bench::Lap &lap)
    {
        Resumen oper("Oper"), mat("Mater"), rend("Rend");
        const QString destino = carpeta.filePath(QStringLiteral("bare.xml"));
        lap.start();
        {
            QFile f(destino);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error("the bare export file cannot be written");
            struct Paquete {
                const char *sql;
                Resumen *resumen;
            };
            const Paquete paquetes[] = {
                {"SELECT * FROM BD_UOPER WHERE EsManual = TRUE ORDER BY CODOPE", &oper},
                {"SELECT * FROM BD_MATERIALES WHERE esManual = TRUE ORDER BY NUM_MATERIAL", &mat},
                {"SELECT r.*, o.TimeId FROM ROPERMATER r JOIN BD_UOPER o ON o.CODOPE = r.CodOpe JOIN BD_MATERIALES m "
                 "ON m.CODMAT = r.CodMat WHERE r.esManual = TRUE ORDER BY r.CodOpe, r.Opc, r.CodMat",
                 &rend}};
            for (const Paquete &p : paquetes) {
                QSqlQuery q(c().database());
                q.setForwardOnly(true);
                if (!q.exec(QString::fromLatin1(p.sql)))
                    throw std::runtime_error("a bare export SELECT failed");
                const QSqlRecord r = q.record();
                const int n = r.count();
                QList<QByteArray> nombres;
                for (int k = 0; k < n; ++k)
                    nombres << " " + r.fieldName(k).toUtf8() + "=\"";
                // Oper and Mater: code, price, name; Rend: operation, its TimeId, material.
                const bool esRend = p.resumen == &rend;
                const int codigo = r.indexOf(esRend ? QStringLiteral("CodOpe") : p.resumen == &oper ? QStringLiteral("CODOPE") : QStringLiteral("CODMAT"));
                const int numero = esRend ? n - 1 : r.indexOf(QStringLiteral("PRECIO"));
                const int texto = r.indexOf(esRend ? QStringLiteral("CodMat") : p.resumen == &oper ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIP"));
                QByteArray linea;
                while (q.next()) {
                    linea = "<ROW";
                    for (int k = 0; k < n; ++k)
                        linea += nombres[k] + q.value(k).toString().toHtmlEscaped().toUtf8() + '"';
                    linea += "/>\n";
                    f.write(linea);
                    p.resumen->fila(q.value(codigo), q.value(numero), q.value(texto));
                }
            }
            f.close();
        }
        lap.stop();
        bench::Outcome o;
        for (const Resumen *r : {&oper, &mat, &rend})
            r->anadir(o);
        return o;
    }
    // The program's file read back: the same summary from its three packets.
    bench::Outcome leerExportado()
    {
        QTemporaryDir d;
        office::ZipReader zip(archivo);
        bench::Outcome o;
        struct Entrada {
            const char *nombre, *codigo, *numero, *texto;
        };
        for (const Entrada &e : {Entrada{"Oper", "CODOPE", "PRECIO", "NOMBRE"}, Entrada{"Mater", "CODMAT", "PRECIO", "DESCRIP"},
                                 Entrada{"Rend", "CodOpe", "timeIdOper", "CodMat"}}) {
            const QString ruta = d.filePath(QStringLiteral("p.xml"));
            QFile::remove(ruta);
            zip.extract(QLatin1String(e.nombre) + QStringLiteral(".xml"), ruta, qint64(256) * 1024 * 1024);
            const office::DataPacket p = office::readDataPacketFile(ruta);
            Resumen r(e.nombre);
            for (int i = 0; i < p.rows.size(); ++i)
                r.fila(p.value(i, QLatin1String(e.codigo)), p.value(i, QLatin1String(e.numero)), p.value(i, QLatin1String(e.texto)));
            r.anadir(o);
        }
        return o;
    }
};

bench::Shared<Fixture> fixture;

void BM_ExportarPartidas(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) { return f.exportarDesnudo(lap); },
        [&](bench::Lap &lap) {
            QFile::remove(f.archivo);
            lap.start();
            pricedb::TFrm_GuardarZZZ(*f.dm).Exportar_Partidas(f.archivo);
            lap.stop();
            return f.leerExportado();
        });
}
BENCHMARK(BM_ExportarPartidas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImportarPartidas(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) { return f.insertarMedido(lap); },
        [&](bench::Lap &lap) {
            f.vaciar();
            lap.start();
            pricedb::TFrm_GuardarZZZ(*f.dm).Importar_Partidas(f.archivo);
            lap.stop();
            return f.contado();
        });
}
BENCHMARK(BM_ImportarPartidas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A data packet of `campos` integer fields and 20 rows, every field in every row.
QByteArray paqueteAncho(int campos)
{
    QByteArray metadatos, fila;
    for (int i = 0; i < campos; ++i) {
        metadatos += "<FIELD attrname=\"C" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
        fila += " C" + QByteArray::number(i) + "=\"" + QByteArray::number(i % 100) + '"';
    }
    return "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + metadatos
           + "</FIELDS></METADATA><ROWDATA>" + QByteArray("<ROW" + fila + "/>").repeated(20) + "</ROWDATA></DATAPACKET>";
}

// A packet of 20,000 fields read once against one of 2,000 read ten times: the ratio is the
// growth per field, 1 when reading is linear in the packet's size. No database is read.
void BM_PaqueteMuchosCampos(benchmark::State &state)
{
    constexpr int kCampos = 2000, kVeces = 10;
    const QByteArray estrecho = paqueteAncho(kCampos), ancho = paqueteAncho(kCampos * kVeces);
    const auto leer = [](const QByteArray &xml, int veces) {
        long long valores = 0, suma = 0;
        for (int v = 0; v < veces; ++v) {
            const office::DataPacket p = office::readDataPacket(xml);
            for (const QVariantList &fila : p.rows)
                for (const QVariant &valor : fila) {
                    ++valores;
                    suma += valor.toInt();
                }
        }
        return bench::Outcome().add("valores", valores).add("suma", suma);
    };
    bench::alternate(
        state, [&] { return leer(estrecho, kVeces); }, [&] { return leer(ancho, 1); });
}
BENCHMARK(BM_PaqueteMuchosCampos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = bench::runBenchmarks(
        argc, argv, {{"BM_ExportarPartidas", 2}, {"BM_ImportarPartidas", 3}, {"BM_PaqueteMuchosCampos", 1.2}});
    fixture.reset();
    return status;
}
