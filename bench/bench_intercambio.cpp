// The exchange files of user operations on 5,000 operations with 2,000 materials and 20,000
// operation-material rows, each side against bare prepared inserts of the same rows in one
// transaction: the export writing the file, the import reading it into emptied tables. And a
// data packet of many fields, to show that reading it grows as its size.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "pricedb/intercambio/tfrm_guardarzzz.h"
#include "platform/db/transaction.h"
#include "platform/office/datapacket.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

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
    // The rows the file holds, by prepared inserts, into emptied tables.
    void cargar()
    {
        db::Transaction tx(c());
        QSqlQuery o(c().database()), m(c().database()), r(c().database());
        o.prepare(QStringLiteral("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, NOMBRE, DESCRIP, "
                                 "REND_OP, PRECIO, EsManual, TimeId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        m.prepare(QStringLiteral("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, UNIDAD, DESCRIP, PRECIO, esManual) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        r.prepare(QStringLiteral("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual, timeid) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kMateriales; ++i) {
            m.addBindValue(i + 1); m.addBindValue(1); m.addBindValue(QStringLiteral("U%1").arg(i, 9, 10, QChar(u'0')));
            m.addBindValue(QStringLiteral("ud")); m.addBindValue(QStringLiteral("Material %1").arg(i));
            m.addBindValue(1.25 + i); m.addBindValue(true);
            if (!m.exec()) std::abort();
        }
        for (int i = 0; i < kOperaciones; ++i) {
            for (const QVariant &v : QVariantList{QStringLiteral("U01"), QStringLiteral("C01"), QStringLiteral("O01"),
                                                  QStringLiteral("K01"), codigo(i), QStringLiteral("m2"),
                                                  QStringLiteral("Operación %1").arg(i), QStringLiteral("Texto"), 1.5,
                                                  10.0 + i, true, -2000000000 + i})
                o.addBindValue(v);
            if (!o.exec()) std::abort();
            for (int k = 0; k < kPorOperacion; ++k) {
                for (const QVariant &v : QVariantList{codigo(i), QStringLiteral("A"),
                                                      QStringLiteral("U%1").arg((i * kPorOperacion + k) % kMateriales, 9, 10, QChar(u'0')),
                                                      QStringLiteral("ud"), QStringLiteral("x"), QStringLiteral("1,5"), true,
                                                      -1000000000 - k})
                    r.addBindValue(v);
                if (!r.exec()) std::abort();
            }
        }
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
    bench::Outcome contado()
    {
        bench::Outcome o;
        for (const char *t : {"BD_UOPER", "BD_MATERIALES", "ROPERMATER"})
            o.add(t, c().scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)))).toInt());
        return o;
    }
};

bench::Shared<Fixture> fixture;

void BM_ExportarPartidas(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) { return f.insertarMedido(lap); },
        [&](bench::Lap &lap) {
            f.insertar();
            lap.start();
            pricedb::TFrm_GuardarZZZ(*f.dm).Exportar_Partidas(f.archivo);
            lap.stop();
            return f.contado();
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
