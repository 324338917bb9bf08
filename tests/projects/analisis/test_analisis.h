#pragma once

#include "proyectofixture.h"

#include "core/lib/funciones.h"
#include "platform/db/querydataset.h"
#include "projects/analisis/tmaterialsdm.h"

#include <QStringList>

#include <functional>

namespace kuvo::test {

// A small own-kind budget of three lines under two base units, three chapters and their work
// units (numbering mode 2 unless a test asks for mode 1), with materials and labour, and a
// stand-in line module that applies a bulk change and recomputes a line's costs from its
// components. Line 3 and its chapter belong to the annex.
//
//   line 1  EDI 1.1.1  m3 10  CEM 0,5 × 100 +5%   MOOP 2 × 20   MOPE 1 × 15
//   line 2  EDI 2.1.1  ud  4  CEM 1 × 100 +5%     ACE 10 × 1,2 +10%   MOOP 3 × 20   MOAY 1 × 17
//   line 3  URB 3.1.1  m2 20  CEM 0,1 × 100 +5%   MOAY 0,5 × 17
class AnalisisTest : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        core::TDBKUVO::Registrar_Modulo_Lineas(1, [this](const QStringList &campos, const QVariantList &valores,
                                                         const db::SqlStatement &donde, bool) {
            moduloLineas(campos, valores, donde);
        });
    }
    void TearDown() override
    {
        core::TDBKUVO::Registrar_Modulo_Lineas(1, {});
        datos.reset();
        ProyectoTest::TearDown();
    }

    void presupuesto(int modo = 2, double m2 = 100)
    {
        db::SqlStatement p("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, M2_CONSTR, ModoNumeraPartida, "
                           "AutoNumerar, FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, THORA_OP, THORA_AY, THORA_PE, "
                           "GV_TOTAL, PC_BFO, PC_GG) VALUES (1, 'P1', 'Obra de prueba', 1, :m2, :modo, TRUE, '%d', '%d', "
                           "'%d', '.', 20, 17, 15, 0, 0, 0)");
        p.bind("m2", m2).bind("modo", modo);
        dm->Ejecutar_SQL(p);
        for (auto [cod, des] : {std::pair{"EDI", "Edificación"}, std::pair{"URB", "Urbanización"}}) {
            db::SqlStatement s("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES (:c, :d)");
            dm->Ejecutar_SQL(s.bind("c", cod).bind("d", QString::fromUtf8(des)));
        }
        struct Grupo { int a; const char *bas, *des, *sub; bool anexo; };
        for (const Grupo &g : {Grupo{1, "EDI", "Cimentación", "Zanjas", false}, Grupo{2, "EDI", "Estructura", "Pilares", false},
                               Grupo{3, "URB", "Viales", "Firmes", true}}) {
            db::SqlStatement c("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, DESCRI, ESANEXO) "
                               "VALUES (1, :a, :b, :d, :d, :x)");
            dm->Ejecutar_SQL(c.bind("a", g.a).bind("b", g.bas).bind("d", QString::fromUtf8(g.des)).bind("x", g.anexo));
            if (modo == 2) {
                db::SqlStatement u("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, SHORTDESCRI, DESCRI, "
                                   "ESANEXO) VALUES (1, :a, 1, :b, :d, :d, :x)");
                dm->Ejecutar_SQL(u.bind("a", g.a).bind("b", g.bas).bind("d", QString::fromUtf8(g.sub)).bind("x", g.anexo));
            }
        }
        linea(1, "EDI", 1, 10, "m3", "Excavación", false);
        linea(2, "EDI", 2, 4, "ud", "Pilar de hormigón", false);
        linea(3, "URB", 3, 20, "m2", "Firme", true);
        // A chapter's own row in the line table takes no part.
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CODBAS, MEDICION) "
                                          "VALUES (1, 10, 2, 1, 'EDI', 1)"));
        componente(1, "CEM", "Cemento CEM II", "t", 0.5, 100, 5, 1, 0);
        componente(1, "MOOP", "Oficial 1ª", "h", 2, 20, 0, 0, 1);
        componente(1, "MOPE", "Peón", "h", 1, 15, 0, 0, 3);
        componente(2, "CEM", "Cemento CEM II", "t", 1, 100, 5, 1, 0);
        componente(2, "ACE", "Acero B500S", "kg", 10, 1.2, 10, 2, 0);
        componente(2, "MOOP", "Oficial 1ª", "h", 3, 20, 0, 0, 1);
        componente(2, "MOAY", "Ayudante", "h", 1, 17, 0, 0, 2);
        componente(3, "CEM", "Cemento CEM II", "t", 0.1, 100, 5, 1, 0);
        componente(3, "MOAY", "Ayudante", "h", 0.5, 17, 0, 0, 2);
        // The lines' costs as the budget editor left them.
        moduloLineas({}, {}, db::SqlStatement("WHERE idProyect = 1"));
        llamadas = 0;
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        datos = std::make_unique<projects::TMaterialsDm>(db());
    }

    void linea(int numreg, const char *bas, int a, double medicion, const char *ud, const char *texto, bool anexo)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CODOPE, CodPartA, "
                           "CodPartB, CodPartC, MEDICION, UNIDAD, TEXTO, OPMEMO, esAnexo, PHORA_OP, PHORA_AY, PHORA_PE, "
                           "TieneDescompuesto) VALUES (1, :n, 5, :b, 'C01', 'O01', :ope, :a, 1, 1, :m, :u, :t, :t, :x, 20, "
                           "17, 15, TRUE)");
        s.bind("n", numreg).bind("b", bas).bind("ope", QStringLiteral("L%1").arg(numreg)).bind("a", a).bind("m", medicion);
        dm->Ejecutar_SQL(s.bind("u", ud).bind("t", QString::fromUtf8(texto)).bind("x", anexo));
    }
    void componente(int numreg, const char *cod, const char *des, const char *ud, double rendto, double precio,
                    double cr, int orden1, int orden2)
    {
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, CODMAT, DESCRIP, UNIDAD, RENDTO, PRECIO, CR_MAT, "
                           "TOTAL, ORDEN1, ORDEN2) VALUES (1, :n, :c, :d, :u, :r, :p, :cr, :t, :o1, :o2)");
        s.bind("n", numreg).bind("c", cod).bind("d", QString::fromUtf8(des)).bind("u", ud).bind("r", rendto);
        s.bind("p", precio).bind("cr", cr).bind("t", core::RedondearValor(precio * rendto * (1 + cr / 100), 10000));
        dm->Ejecutar_SQL(s.bind("o1", orden1).bind("o2", orden2));
    }

    // The stand-in of the own-kind line module: the fields take their values, and the line's
    // labour and material costs follow its components.
    void moduloLineas(const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde)
    {
        ++llamadas;
        db::SqlStatement s(QStringLiteral("SELECT * FROM REN_PROY ") + donde.text());
        for (const QString &n : donde.paramNames())
            s.bind(n, donde.param(n));
        db::QueryDataset lineas(db(), s);
        lineas.setUpdateTable(QStringLiteral("REN_PROY"));
        lineas.open();
        for (lineas.first(); !lineas.eof(); lineas.next()) {
            if (fallarEnLinea == lineas.field("NUMREG").asInt())
                throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("line held elsewhere"));
            lineas.edit();
            for (qsizetype i = 0; i < campos.size(); ++i)
                lineas.field(campos[i]).setValue(valores.value(i));
            for (auto [campo, orden] : {std::pair{"T_COSTE_MAT", "<>"}, std::pair{"T_COSTE_MO", "="}}) {
                db::SqlStatement t(QStringLiteral("SELECT SUM(TOTAL) FROM REN_MATER WHERE idProyect = 1 AND NUMREG = :n "
                                                  "AND ORDEN1 %1 0").arg(QLatin1String(orden)));
                t.bind("n", lineas.field("NUMREG").asInt());
                lineas.field(campo).setValue(core::RedondearValor(dm->Real_SQL(t) * lineas.field("MEDICION").asDouble(), 100));
            }
            lineas.post();
        }
    }

    double valor(const QString &sql, const QVariantMap &valores = {})
    {
        db::SqlStatement s(sql);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            s.bind(it.key(), it.value());
        return dm->Real_SQL(s);
    }
    // One field of every component of a code, in line order.
    QList<double> componentes(const char *codmat, const char *campo)
    {
        db::QueryDataset q(db(), db::SqlStatement(QStringLiteral("SELECT %1 FROM REN_MATER WHERE idProyect = 1 AND "
                                                                 "CODMAT = :c ORDER BY NUMREG").arg(QLatin1String(campo))));
        q.setParam("c", QLatin1String(codmat));
        q.open();
        QList<double> r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(0).asDouble();
        return r;
    }
    QList<double> lineas(const char *campo)
    {
        db::QueryDataset q(db(), db::SqlStatement(QStringLiteral("SELECT %1 FROM REN_PROY WHERE idProyect = 1 AND Tipus = 5 "
                                                                 "ORDER BY NUMREG").arg(QLatin1String(campo))));
        q.open();
        QList<double> r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(0).asDouble();
        return r;
    }

    std::unique_ptr<projects::TMaterialsDm> datos;
    int llamadas = 0;
    int fallarEnLinea = 0;
};

} // namespace kuvo::test
