/*
 * Extends the chapters fixture with a line store, so a test can lay out a project in the database
 * and then work on it through that store. The laying-out helpers insert rows by direct SQL, past
 * the open datasets; `obra` also makes its project current in the shared project dataset. A test
 * therefore lays out its project and rows first, moves to a line with `enLinea`, changes it, and
 * compares stored values through `stored`, `mediciones` or `instantanea`, which query the database
 * instead of the dataset.
 */
#pragma once

#include "partidas/partidasfixture.h"

#include "budgets/operaciones/toperacionsdm.h"
#include "platform/db/keylessdataset.h"

#include "dialogscript.h"

#include <QSqlQuery>
#include <QVariantMap>

#include <memory>

namespace kuvo::test {

// The line store over the chapters module, registered as the own-kind line module, with helpers
// that lay out a project's lines, materials and measurement lines.
class OperacionesTest : public PartidasTest {
protected:
    void SetUp() override
    {
        // The base goes first because the line store is built from its `dm` and `partidas`, both
        // dereferenced on the next line.
        PartidasTest::SetUp();
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partidas);
        budgets::Registrar_Modulo_Lineas_Propias();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the store was built on the base's modules, so it goes before the
        // base tears down.
        operaciones.reset();
        PartidasTest::TearDown();
    }

    budgets::TOperacionsDm &ops() { return *operaciones; }
    db::TableDataset &lineasTb() { return operaciones->PartidesProjecteTb(); }

    // An own-kind project with automatic numbering "%d" joined by ".", made current.
    void obra(int id, int modo = 2, double gv = 0, double bfo = 0, double gg = 0)
    {
        // The three hourly rates are fixed at 20, 17 and 15, so labour costs in a test can be
        // worked out by hand; the percentages are zero unless given.
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, AutoNumerar, "
                           "FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, GV_TOTAL, PC_BFO, PC_GG, THORA_OP, THORA_AY, "
                           "THORA_PE) VALUES (:id, :cod, 'Obra', 1, :m, TRUE, '%d', '%d', '%d', '.', :gv, :bfo, :gg, 20, 17, 15)");
        s.bind("id", id).bind("cod", QStringLiteral("P%1").arg(id)).bind("m", modo);
        dm->Ejecutar_SQL(s.bind("gv", gv).bind("bfo", bfo).bind("gg", gg));
        actual(id);
    }
    void actual(int id)
    {
        // The project row was inserted by SQL, so an already open dataset is reread before the
        // search. A failed search ends only this helper, not the calling test.
        db::TableDataset &p = dm->perfilTb();
        if (p.isActive())
            p.refresh();
        else
            p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
    }
    // A budget line (Tipus 5) at a place with the given values.
    void partida(int id, int numreg, int a, int b, int c, const QVariantMap &valores = {})
    {
        QStringList columnas{"IDPROYECT", "NUMREG", "Tipus", "CodPartA", "CodPartB", "CodPartC"};
        QStringList marcas{":id", ":n", "5", ":a", ":b", ":c"};
        // Each key serves as both column name and placeholder: {"UNIDAD": "ud"} adds UNIDAD to the
        // columns and :UNIDAD to the values. Keys go into the SQL text as they are, so they must
        // be real columns other than the six fixed ones.
        for (auto it = valores.begin(); it != valores.end(); ++it) {
            columnas << it.key();
            marcas << u':' + it.key();
        }
        db::SqlStatement s(QStringLiteral("INSERT INTO REN_PROY (%1) VALUES (%2)")
                               .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
        s.bind("id", id).bind("n", numreg).bind("a", a).bind("b", b).bind("c", c);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    // A material (orden1 ≠ 0) or labour (orden1 = 0) row of a line.
    void material(int id, int numreg, const char *codmat, double rendto, double precio, double cr = 0, int orden1 = 1,
                  int orden2 = 0)
    {
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, CAMBIO, CODMAT, UNIDAD, DESCRIP, RENDTO, PRECIO, CR_MAT, "
                           "TOTAL, ORDEN1, ORDEN2) VALUES (:id, :n, ' ', :c, 'ud', :c, :r, :p, :cr, :t, :o1, :o2)");
        s.bind("id", id).bind("n", numreg).bind("c", QLatin1String(codmat)).bind("r", rendto).bind("p", precio);
        // The total is stored unrounded with the CR percentage added: price 10, yield 2 and CR 5
        // give 10 * 2 * 1.05 = 21. The code also fills DESCRIP.
        s.bind("cr", cr).bind("t", precio * rendto * (1 + cr / 100)).bind("o1", orden1).bind("o2", orden2);
        dm->Ejecutar_SQL(s);
    }
    void medicion(int id, int numreg, int idmedi, double pigual, double largo, double alto, double ancho, double total)
    {
        // The total is stored as passed, not worked out from the dimensions, so the caller must
        // give a matching one.
        db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, "
                           "ESMEDICIO) VALUES (:id, :n, :m, 'Medida', :p, :l, :al, :an, :t, TRUE)");
        s.bind("id", id).bind("n", numreg).bind("m", idmedi).bind("p", pigual).bind("l", largo).bind("al", alto);
        dm->Ejecutar_SQL(s.bind("an", ancho).bind("t", total));
    }
    // "PIGUAL LARGO ALTO ANCHO = TOTAL" of a line's measurement lines, in their order.
    QStringList mediciones(int id, int numreg)
    {
        db::SqlStatement s("SELECT PIGUAL, LARGO, ALTO, ANCHO, TOTAL, DESCRIP FROM REN_MEDI WHERE IDPROYECT = :id "
                           "AND NUMREG = :n ORDER BY IDMEDI");
        QSqlQuery q = db().exec(s.bind("id", id).bind("n", numreg));
        QStringList out;
        // The description follows the total, as in "1 2 3 1 = 6 Medida". Numbers take Qt's default
        // six significant digits, so 1234.567 reads 1234.57.
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 = %5 %6")
                       .arg(q.value(0).toDouble())
                       .arg(q.value(1).toDouble())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble())
                       .arg(q.value(4).toDouble())
                       .arg(q.value(5).toString());
        return out;
    }
    QVariant stored(int id, int numreg, const char *campo)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = :id AND NUMREG = :n").arg(QLatin1String(campo)));
        return db().scalar(s.bind("id", id).bind("n", numreg));
    }
    // A NULL column reads as 0 here; `stored` keeps the two apart.
    double guardado(int id, int numreg, const char *campo) { return stored(id, numreg, campo).toDouble(); }
    int contar(const char *sql) { return dm->Entero_SQL(db::SqlStatement(sql)); }

    // The line dataset of the current project, opened with its materials, on the row of the number.
    db::TableDataset &enLinea(int numreg)
    {
        // Opened only when closed and not reread otherwise, so rows should be laid out before the
        // first call.
        db::TableDataset &t = lineasTb();
        if (!t.isActive())
            t.open();
        if (!operaciones->qu_proymat().isActive())
            operaciones->qu_proymat().open();
        // EXPECT rather than ASSERT, since a method that returns a value cannot use ASSERT; after
        // a failed search the dataset is still returned.
        EXPECT_TRUE(t.locate(QStringLiteral("NUMREG"), {numreg})) << numreg;
        return t;
    }

    // The columns every change of a line's money chain writes.
    static QStringList cadena()
    {
        return {"T_PRECIO_UD", "T_PRECIO_OPE", "T_COSTE_VAR", "T_COSTE_OPE", "T_VALOR_REG", "T_COSTE_REG",
                "T_VALOR_BFO", "T_VALOR_GG", "T_PRESUPTO", "CosteMO", "T_COSTE_MO", "CostUdMat", "CosteMAT",
                "T_COSTE_MAT", "TpcCRBfo", "PHORA_OP"};
    }
    // Those columns of every line of the project, "NUMREG:v1,v2,…".
    QStringList instantanea(int id)
    {
        db::SqlStatement s(QStringLiteral("SELECT NUMREG, %1 FROM REN_PROY WHERE IDPROYECT = :id AND Tipus = 5 ORDER BY NUMREG")
                               .arg(cadena().join(QStringLiteral(", "))));
        QSqlQuery q = db().exec(s.bind("id", id));
        QStringList out;
        while (q.next()) {
            QStringList v;
            // Starts at 1 because column 0 is NUMREG, the prefix of the entry.
            for (int i = 1; i <= cadena().size(); ++i)
                v << QString::number(q.value(i).toDouble(), 'g', 17);
            // Seventeen significant digits distinguish any two different doubles, so comparing
            // snapshots also reveals changes that rounding would hide.
            out << q.value(0).toString() + u':' + v.join(u',');
        }
        return out;
    }

    // Exists only between SetUp and TearDown; `ops`, `lineasTb` and `enLinea` dereference it
    // unchecked.
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
};

} // namespace kuvo::test
