// A materials workbook of 20,000 rows (.xls) made a new price base, against reading the same
// cells through the workbook reader and bare multi-row INSERTs of the same node rows in one
// transaction; the nodes' codes, parents, texts, units and prices are compared after. And the reading of a large .xlsx workbook against a small one, to show that it
// grows as the rows that hold cells.
#include "benchcore.h"
#include "insercionmultiple.h"
#include "pair.h"
#include "ratioreporter.h"

#include "libroxls.h"
#include "platform/db/transaction.h"
#include "platform/office/workbook.h"
#include "platform/office/xlsxbook.h"
#include "pricedb/importacionexcel/importadorexcel.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace kuvo;

constexpr int kFilas = 20000;
constexpr int kFamilias = 40;
constexpr int kColumnas = 6;

struct Fixture : bench::BenchCore {
    QTemporaryDir carpeta;
    QString libro = carpeta.filePath(QStringLiteral("tarifa.xls"));

    Fixture()
    {
        test::XlsSheet hoja{QStringLiteral("Tarifa"), {}};
        for (int i = 0; i < kFilas; ++i) {
            const QVariantList fila{QStringLiteral("MAT%1").arg(i, 6, 10, QChar(u'0')),
                                    QStringLiteral("Familia %1").arg(i % kFamilias), QStringLiteral("kg"),
                                    QStringLiteral("Material de construcción número %1").arg(i), 1.25 + i,
                                    QStringLiteral("%1").arg(i % 10)};
            for (int c = 0; c < kColumnas; ++c)
                hoja.cells.append({i, c, fila.at(c)});
        }
        QFile f(libro);
        if (!f.open(QIODevice::WriteOnly) || f.write(test::xlsBytes({hoja})) <= 0)
            std::abort();
    }
    db::Connection &c() { return dm->dbKuvoConst2(); }
    void vaciar()
    {
        db::Transaction tx(c());
        c().execRaw(QStringLiteral("DELETE FROM BD_FIEBDCNODOS"));
        c().execRaw(QStringLiteral("DELETE FROM BD_FIEBDCBD"));
        tx.commit();
    }
    // The base and its nodes: per node kind their count and sums of their codes', parents', texts'
    // and units' hashes, their prices in cents and their kinds and discounts.
    bench::Outcome contado()
    {
        bench::Outcome o;
        o.add("bases", c().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_FIEBDCBD")).toInt());
        QSqlQuery q = c().exec(db::SqlStatement(
            "SELECT TIPONODO, CODIGO, CODIGOPADRE, RESUMEN, UNIDAD, PRECIO, TIPO, CRMATEXCEL FROM BD_FIEBDCNODOS"));
        std::int64_t suma[2][8] = {};
        while (q.next()) {
            std::int64_t *s = suma[q.value(0).toInt() == 1 ? 1 : 0];
            ++s[0];
            for (int k = 1; k <= 4; ++k)
                s[k] += bench::huellaTexto(q.value(k).toString());
            s[5] += std::llround(q.value(5).toDouble() * 100);
            s[6] += q.value(6).toInt();
            s[7] += std::llround(q.value(7).toDouble() * 100);
        }
        const char *nombres[] = {"nodes", "codes", "parents", "texts", "units", "prices", "kinds", "discounts"};
        for (int t = 0; t < 2; ++t)
            for (int k = 0; k < 8; ++k)
                o.add(std::string(t ? "items " : "others ") + nombres[k], suma[t][k]);
        return o;
    }
    // The reader's cells, and the same rows inserted as they are: the base, its root, a chapter
    // per family and an item per row.
    bench::Outcome desnudo(bench::Lap &lap)
    {
        vaciar();
        lap.start();
        const office::Workbook l = office::readWorkbook(libro);
        db::Transaction tx(c());
        c().execute(db::SqlStatement("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, PROPIEDAD, DESCRIPCION) "
                                     "VALUES (2, 'Tarifa', 'VARNO SL BASE IMPORTADA', 'Tarifa')"));
        bench::InsercionMultiple nodos(c().database(), QStringLiteral("BD_FIEBDCNODOS"),
                                       {"IDBD", "CODIGO", "CODIGOPADRE", "RESUMEN", "TEXTO", "DESCRIPCION", "TIPONODO",
                                        "UNIDAD", "PRECIO", "TIPO", "CRMATEXCEL"});
        nodos.add({2, QStringLiteral("Tarifa"), QString(), QString(), QString(), QString(), 0, QString(), 0.0, 0, 0.0});
        const int filas = l.rowCount(0);
        for (int i = 0; i < filas; ++i) {
            QVariant v[kColumnas];
            for (int col = 0; col < kColumnas; ++col)
                v[col] = l.cell(0, i, col);
            // A family's chapter, named in capitals, where its first row comes.
            if (i < kFamilias) {
                const QString familia = v[1].toString().toUpper();
                nodos.add({2, QStringLiteral("F %1").arg(i + 1), QStringLiteral("Tarifa"), familia, familia, familia, 0,
                           QString(), 0.0, 0, 0.0});
            }
            const QString material = v[3].toString();
            nodos.add({2, v[0].toString(), QStringLiteral("F %1").arg(i % kFamilias + 1), material, material, material, 1,
                       v[2].toString(), v[4].toDouble(), 30, v[5].toString().toDouble()});
        }
        nodos.flush();
        tx.commit();
        lap.stop();
        return contado();
    }
    bench::Outcome programa(bench::Lap &lap)
    {
        vaciar();
        pricedb::ColumnasExcel m;
        for (int i = 0; i < kColumnas; ++i)
            m.columna[std::size_t(i)] = i;
        lap.start();
        const pricedb::ResultadoImportacionExcel r =
            pricedb::ImportadorExcelMateriales(*dm).Importar(office::readWorkbook(libro), QStringLiteral("Tarifa"), m);
        lap.stop();
        if (r.materiales != kFilas || r.familias != kFamilias)
            std::abort();
        return contado();
    }
};

bench::Shared<Fixture> fixture;

void BM_ImportarExcelMateriales(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state, [&](bench::Lap &lap) { return f.desnudo(lap); }, [&](bench::Lap &lap) { return f.programa(lap); });
}
BENCHMARK(BM_ImportarExcelMateriales)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Two .xlsx workbooks of a price list in six columns, and a second sheet the reader is not asked
// for: 5,000 rows one under another, and 50,000 rows each followed by 19 empty ones (rows up to
// 1,000,000), their texts shared as the writer keeps them.
struct Libros {
    QTemporaryDir carpeta;
    QString corto = carpeta.filePath(QStringLiteral("corto.xlsx"));
    QString largo = carpeta.filePath(QStringLiteral("largo.xlsx"));
    static constexpr int kCorto = 5000, kVeces = 10, kSalto = 20;

    Libros()
    {
        escribir(corto, kCorto, 1);
        escribir(largo, kCorto * kVeces, kSalto);
    }
    static void escribir(const QString &ruta, int filas, int salto)
    {
        office::XlsxBook libro(ruta);
        libro.addSheet(QStringLiteral("Tarifa"));
        for (int i = 0; i < filas; ++i) {
            const int r = i * salto;
            libro.writeText(r, 0, QStringLiteral("MAT%1").arg(i, 6, 10, QChar(u'0')));
            libro.writeText(r, 1, QStringLiteral("Familia %1").arg(i % kFamilias));
            libro.writeText(r, 2, QStringLiteral("kg"));
            libro.writeText(r, 3, QStringLiteral("Material de construcción número %1").arg(i));
            libro.writeNumber(r, 4, 1.25 + i % 100);
            libro.writeNumber(r, 5, i % 10);
        }
        libro.addSheet(QStringLiteral("Otra"));
        for (int i = 0; i < filas; ++i)
            libro.writeNumber(i, 0, i);
        libro.close();
    }
};

bench::Shared<Libros> libros;

// The first sheet read and its rows walked as the import walks them: the short workbook ten
// times against the long one once. The ratio is the growth per row, 1 when the time is linear in
// the rows that hold cells, whatever the empty rows between them and the other sheet.
bench::Outcome leerLibro(const QString &ruta, int veces)
{
    long long celdas = 0, suma = 0;
    for (int v = 0; v < veces; ++v) {
        const office::Workbook l = office::readWorkbook(ruta, 0);
        for (const int fila : l.usedRows(0))
            for (int col = 0; col < kColumnas; ++col) {
                const QVariant c = l.cell(0, fila, col);
                celdas += c.isNull() ? 0 : 1;
                suma += c.typeId() == QMetaType::Double ? std::llround(c.toDouble() * 100) : 0;
            }
    }
    return bench::Outcome().add("celdas", celdas).add("suma", suma);
}

void BM_LeerLibroGrande(benchmark::State &state)
{
    Libros &l = libros();
    bench::alternate(
        state, [&] { return leerLibro(l.corto, Libros::kVeces); }, [&] { return leerLibro(l.largo, 1); });
}
BENCHMARK(BM_LeerLibroGrande)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_ImportarExcelMateriales", 2}, {"BM_LeerLibroGrande", 1.2}});
    libros.reset();
    fixture.reset();
    return status;
}
