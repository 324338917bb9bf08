#pragma once

#include "operaciones/operacionesfixture.h"

#include "budgets/estructura/estructurapresupuesto.h"

#include <QSqlQuery>

#include <memory>

namespace kuvo::test {

// An operation of the price tree with yields 1, 0,5 and 0,25 and no regulators of its own.
inline budgets::LineaNueva operacion(const char *bas, const char *cap, const char *obr, const char *ope = "OP1")
{
    budgets::LineaNueva l;
    l.codbas = QLatin1String(bas);
    l.codcap = QLatin1String(cap);
    l.codobr = QLatin1String(obr);
    l.codcar = QStringLiteral("K01");
    l.codope = QLatin1String(ope);
    l.unidad = QStringLiteral("m2");
    l.descrip = QStringLiteral("Operación %1 en detalle").arg(QLatin1String(ope));
    l.nombre = QStringLiteral("Operación %1").arg(QLatin1String(ope));
    l.rendOp = 1;
    l.rendAy = 0.5;
    l.rendPe = 0.25;
    return l;
}
// A free line for the group of the codes.
inline budgets::LineaNueva libre(const char *bas, const char *cap, const char *obr, const char *precio = "0")
{
    budgets::LineaNueva l = operacion(bas, cap, obr, "XX");
    l.libre = true;
    l.descrip = l.nombre = QStringLiteral("Línea libre");
    l.unidad = QStringLiteral("ud");
    l.precioLibre = QLatin1String(precio);
    return l;
}

// The structure operations over the line store, on a small price tree:
//   EDI Edificación: C01 Cimentación (O01 Zanjas, O02 Pozos, O03 Losas), C02 Estructura (O01 Pilares)
//   URB Urbanización: C01 Viales (O01 Firmes)
//   AB  Reformas: C01 Interiores (O01 Tabiques), the base of regulator family 2
class EstructuraTest : public OperacionesTest {
protected:
    void SetUp() override
    {
        OperacionesTest::SetUp();
        estructura = std::make_unique<budgets::EstructuraPresupuesto>(*dm, ops(), *partidas);
        for (auto [bas, des] : {std::pair{"EDI", "Edificación"}, std::pair{"URB", "Urbanización"}, std::pair{"AB", "Reformas"}}) {
            db::SqlStatement s("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES (:b, :d)");
            dm->Ejecutar_SQL(s.bind("b", QLatin1String(bas)).bind("d", QString::fromUtf8(des)));
        }
        struct Cap { const char *bas, *cap, *des; };
        for (const Cap &c : {Cap{"EDI", "C01", "Cimentación"}, Cap{"EDI", "C02", "Estructura"}, Cap{"URB", "C01", "Viales"},
                             Cap{"AB", "C01", "Interiores"}}) {
            db::SqlStatement s("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES (:b, :c, :d)");
            dm->Ejecutar_SQL(s.bind("b", QLatin1String(c.bas)).bind("c", QLatin1String(c.cap)).bind("d", QString::fromUtf8(c.des)));
        }
        struct Obr { const char *bas, *cap, *obr, *des; };
        for (const Obr &o : {Obr{"EDI", "C01", "O01", "Zanjas"}, Obr{"EDI", "C01", "O02", "Pozos"},
                             Obr{"EDI", "C01", "O03", "Losas"}, Obr{"EDI", "C02", "O01", "Pilares"},
                             Obr{"URB", "C01", "O01", "Firmes"}, Obr{"AB", "C01", "O01", "Tabiques"}}) {
            db::SqlStatement s("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES (:b, :c, :o, :d)");
            s.bind("b", QLatin1String(o.bas)).bind("c", QLatin1String(o.cap)).bind("o", QLatin1String(o.obr));
            dm->Ejecutar_SQL(s.bind("d", QString::fromUtf8(o.des)));
        }
    }
    void TearDown() override
    {
        if (lineasTb().isActive()) {
            lineasTb().cancel();
            lineasTb().close();
        }
        estructura.reset();
        OperacionesTest::TearDown();
    }

    // Project 1, current, with its regulators (family 2: 7 % labour, 9 % materials, 3 % general)
    // and its line dataset open.
    void presupuestoVacio(int modo)
    {
        modo_ = modo;
        obra(1, modo);
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_REG = 3, CR_MO2 = 7, CR_MAT2 = 9 WHERE IDPROYECT = 1"));
        actual(1);
        lineasTb().open();
    }

    // The NUMREG of the next line, as the editor computes it.
    int siguiente()
    {
        db::SqlStatement donde(" idProyect = :p and tipus = 5");
        return dm->Siguiente_Valor_Donde(QStringLiteral("REN_PROY"), QStringLiteral("NUMREG"), donde.bind("p", 1));
    }
    // Appends an operation of the tree as the editor does: its chapter and work unit are new
    // when the budget has no row of their codes.
    int anadir(const budgets::LineaNueva &l)
    {
        const int n = siguiente();
        const bool capitulo = estructura->Capitulo_Nuevo(l.codbas, l.codcap);
        if (modo_ == 2)
            EXPECT_TRUE(estructura->Anadir_Operacion_Por_UObra(capitulo, estructura->UObra_Nueva(l.codbas, l.codcap, l.codobr),
                                                                n, l));
        else
            EXPECT_TRUE(estructura->Anadir_Operacion_Por_Capitulo(capitulo, n, l));
        return n;
    }
    // The line dataset on a row by its place and Tipus.
    bool foco(int tipus, int a, int b, int c)
    {
        return lineasTb().locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), {tipus, a, b, c});
    }
    // The line dataset read again, as the next opening of the budget.
    void reabrir()
    {
        lineasTb().close();
        lineasTb().open();
    }

    // "A.B.C:CODBAS/CODCAP/CODOBR" of the project's budget lines in place order.
    QStringList partidasConCodigos()
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CodPartA, CodPartB, CodPartC, CODBAS, CODCAP, CODOBR, NUMREG "
                                                 "FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
                                                 "ORDER BY CodPartA, CodPartB, CodPartC"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1.%2.%3:%4/%5/%6#%7")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toInt())
                       .arg(q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), q.value(5).toString().trimmed())
                       .arg(q.value(6).toInt());
        return out;
    }
    // The chapters "A:CODBAS/CODCAP" and work units "A.B:CODBAS/CODCAP/CODOBR", with "*" on annex ones.
    QStringList grupos()
    {
        QStringList out;
        QSqlQuery g = db().exec(db::SqlStatement("SELECT CODPARTA, CODBAS, CODCAP, ESANEXO FROM PARTIDESGRUP "
                                                 "WHERE IDPROYECT = 1 ORDER BY CODPARTA"));
        while (g.next())
            out << QStringLiteral("%1:%2/%3%4").arg(g.value(0).toInt()).arg(g.value(1).toString().trimmed(),
                                                                         g.value(2).toString().trimmed(),
                                                                         g.value(3).toBool() ? QStringLiteral("*") : QString());
        QSqlQuery u = db().exec(db::SqlStatement("SELECT CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, ESANEXO FROM "
                                                 "PARTIDESSUBGRUP WHERE IDPROYECT = 1 ORDER BY CODPARTA, CODPARTB"));
        while (u.next())
            out << QStringLiteral("%1.%2:%3/%4/%5%6")
                       .arg(u.value(0).toInt())
                       .arg(u.value(1).toInt())
                       .arg(u.value(2).toString().trimmed(), u.value(3).toString().trimmed(), u.value(4).toString().trimmed(),
                            u.value(5).toBool() ? QStringLiteral("*") : QString());
        return out;
    }
    // Every row of the budget with all that a structure operation writes, for a before and after.
    QStringList todo()
    {
        QStringList out = grupos();
        QSqlQuery q = db().exec(db::SqlStatement("SELECT NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, CODCAP, "
                                                 "CODOBR, TEXTO, esAnexo FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 10; ++i)
                v << q.value(i).toString().trimmed();
            out << v.join(u'|');
        }
        return out;
    }
    // The header rows whose NUMREG is not the formula −(idProyect × 100000 + A × 100 + B).
    QStringList cabecerasFueraDeFormula()
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT Tipus, CodPartA, CodPartB, NUMREG FROM REN_PROY "
                                                 "WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)"));
        QStringList out;
        while (q.next())
            if (q.value(3).toInt() != -(100000 + q.value(1).toInt() * 100 + q.value(2).toInt()))
                out << QStringLiteral("%1:%2.%3=%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                           .arg(q.value(3).toInt());
        return out;
    }
    int cuenta(const char *sql) { return dm->Entero_SQL(db::SqlStatement(sql)); }

    std::unique_ptr<budgets::EstructuraPresupuesto> estructura;
    int modo_ = 2;
};

} // namespace kuvo::test
