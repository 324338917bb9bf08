#include "tdbkuvofixture.h"

#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::core;

namespace {

class LineasPresupuesto : public CoreTest {
protected:
    void sql(const char *text, const QVariantMap &values = {})
    {
        db::SqlStatement s(text);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    void proyectoActual()
    {
        sql("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (1, 'P1', 'Obra')");
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->perfilTb().edit();
    }
    void linea(int id, int numreg, int tipus, const QString &codbas, int a, int b, int c, const QString &texto = {})
    {
        sql("INSERT INTO REN_PROY (IDPROYECT, NUMREG, TIPUS, CODBAS, CODPARTA, CODPARTB, CODPARTC, TEXTO, OPMEMO) "
            "VALUES (:id, :n, :t, :bas, :a, :b, :c, :texto, :memo)",
            {{"id", id}, {"n", numreg}, {"t", tipus}, {"bas", codbas}, {"a", a}, {"b", b}, {"c", c}, {"texto", texto},
             {"memo", texto.isEmpty() ? QString() : QStringLiteral("Memoria de ") + texto}});
    }
    void material(int numreg, int orden1, double rendto, double precio, const QVariant &crMat)
    {
        sql("INSERT INTO REN_MATER (IDPROYECT, NUMREG, ORDEN1, RENDTO, PRECIO, CR_MAT) VALUES (1, :n, :o, :r, :p, :c)",
            {{"n", numreg}, {"o", orden1}, {"r", rendto}, {"p", precio}, {"c", crMat}});
    }
    // One work: base "B'1" (a quote in the code), chapter 1 with work units 1 (3 operations)
    // and 2 (1 operation of no price base), and lines of another project.
    void presupuesto()
    {
        linea(1, 1, 1, "B'1", 0, 0, 0, "Base");
        linea(1, 2, 2, "B'1", 1, 0, 0, "Capitulo uno");
        linea(1, 3, 3, "B'1", 1, 1, 0, "Unidad uno");
        for (int c = 1; c <= 3; ++c)
            linea(1, 3 + c, 5, "B'1", 1, 1, c, QStringLiteral("Op %1").arg(c));
        linea(1, 7, 3, "B'1", 1, 2, 0, "Unidad dos");
        linea(1, 8, 5, "MAN", 1, 2, 1);
        linea(2, 1, 5, "B'1", 1, 1, 1);
        sql("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('B''1', 'Base de precios')");
        sql("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('MAN', 'Manual')");
        sql("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES ('B''1', '001', 'Cimientos')");
        sql("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES ('B''1', '001', '002', 'Zapatas')");
    }
};

} // namespace

TEST_F(LineasPresupuesto, GeneralExpensesAreSummedExactly)
{
    EXPECT_EQ(Devolver_Gastos_Generales(*dm), 0.0); // no current project
    proyectoActual();
    for (int i = 1; i <= 30; ++i)
        dm->perfilTb().field(QStringLiteral("GV_%1").arg(i, 2, 10, QChar(u'0'))).setValue(Money::fromDouble(0.1));
    ASSERT_TRUE(dm->perfilTb().post());
    EXPECT_EQ(Devolver_Gastos_Generales(*dm), 3.0);
}

TEST_F(LineasPresupuesto, MaterialCostLeavesLabourOut)
{
    material(1, 0, 5, 100, 0.0);
    EXPECT_EQ(Devolver_Coste_Materiales(*dm, 1, 1), 0.0);
    material(1, 1, 2, 10, 5.0);
    EXPECT_DOUBLE_EQ(Devolver_Coste_Materiales(*dm, 1, 1), 21.0);
    // A material without a regulator counts at its price; other lines and projects do not count.
    material(1, 2, 1, 4, QVariant());
    material(2, 1, 100, 100, 0.0);
    EXPECT_DOUBLE_EQ(Devolver_Coste_Materiales(*dm, 1, 1), 25.0);
    EXPECT_EQ(Devolver_Coste_Materiales(*dm, 9, 1), 0.0);
}

TEST_F(LineasPresupuesto, RegulatorsByFamilyCode)
{
    proyectoActual();
    for (int n = 1; n <= 14; ++n) {
        dm->perfilTb().field(QStringLiteral("CR_MO%1").arg(n)).setValue(n * 1.5);
        dm->perfilTb().field(QStringLiteral("CR_MAT%1").arg(n)).setValue(n * 2.0);
    }
    ASSERT_TRUE(dm->perfilTb().post());
    struct Caso {
        const char *codigo;
        double mo, mat;
    };
    for (const Caso &c : {Caso{"AA", 1.5, 2.0}, Caso{"AB", 3.0, 4.0}, Caso{"AG", 10.5, 14.0}, Caso{"AN", 21.0, 28.0},
                          Caso{"aa", 0, 0}, Caso{"Aa", 0, 0}, Caso{"AO", 0, 0}, Caso{"A", 0, 0}, Caso{"AAA", 0, 0},
                          Caso{"", 0, 0}}) {
        SCOPED_TRACE(c.codigo);
        EXPECT_DOUBLE_EQ(Devolver_ReguladorMO(*dm, QString::fromLatin1(c.codigo)), c.mo);
        EXPECT_DOUBLE_EQ(Devolver_ReguladorMAT(*dm, QString::fromLatin1(c.codigo)), c.mat);
    }
}

TEST_F(LineasPresupuesto, PriceTreeAndLineTexts)
{
    presupuesto();
    EXPECT_EQ(DesBas(*dm, "B'1"), QStringLiteral("Base de precios"));
    EXPECT_EQ(DesCap(*dm, "B'1", "001"), QStringLiteral("Cimientos"));
    EXPECT_EQ(DesObr(*dm, "B'1", "001", "002"), QStringLiteral("Zapatas"));
    EXPECT_EQ(DesBas(*dm, "' OR '1'='1"), QString());
    EXPECT_EQ(DesCap(*dm, "B'1", "002"), QString());
    EXPECT_EQ(DesObr(*dm, "B'1", "001", "003"), QString());

    EXPECT_EQ(Descripcion_Base(*dm, 1, "B'1"), QStringLiteral("Base de precios"));
    EXPECT_EQ(Descripcion_Base(*dm, 0, "B'1"), QString());
    EXPECT_EQ(Descripcion_Base(*dm, 1, "MAN"), QString());

    EXPECT_EQ(Texto_Capitulo(*dm, 1, 1), QStringLiteral("Capitulo uno"));
    EXPECT_EQ(Texto_Capitulo(*dm, 0, 1), QString());
    EXPECT_EQ(Texto_Capitulo(*dm, 1, 0), QString());
    EXPECT_EQ(Texto_Subcapitulo(*dm, 1, 1, 2), QStringLiteral("Unidad dos"));
    EXPECT_EQ(Texto_Subcapitulo(*dm, 1, 1, 0), QString());
    EXPECT_EQ(Memoria_Operacion(*dm, 1, 1, 1, 2), QStringLiteral("Memoria de Op 2"));
    EXPECT_EQ(Memoria_Operacion(*dm, 1, 1, 1, 9), QString());
}

TEST_F(LineasPresupuesto, CountsOfLines)
{
    presupuesto();
    struct Caso {
        const char *que;
        int cuenta, esperado;
    };
    for (const Caso &c : {
             Caso{"operations of the project", Contar_Lineas_Tipo(*dm, 1, 5), 4},
             Caso{"work units of the project", Contar_Lineas_Tipo(*dm, 1, 3), 2},
             Caso{"project 0", Contar_Lineas_Tipo(*dm, 0, 5), 0},
             Caso{"tipus 0", Contar_Lineas_Tipo(*dm, 1, 0), 0},
             Caso{"operations of the base", Contar_Lineas_Base(*dm, 1, "B'1", 5), 3},
             Caso{"base MAN", Contar_Lineas_Base(*dm, 1, "MAN", 5), 0},
             Caso{"operations of the chapter", Contar_Lineas_Capitulo(*dm, 1, 1, 5), 4},
             Caso{"chapter 0", Contar_Lineas_Capitulo(*dm, 1, 0, 5), 0},
             Caso{"operations of work unit 1", Contar_Lineas_Subcapitulo(*dm, 1, 1, 1, 5), 3},
             Caso{"operations of work unit 2", Contar_Lineas_Subcapitulo(*dm, 1, 1, 2, 5), 1},
             Caso{"work unit 0", Contar_Lineas_Subcapitulo(*dm, 1, 1, 0, 5), 0},
         }) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(c.cuenta, c.esperado);
    }
}

TEST_F(LineasPresupuesto, GroupCaptionsByRow)
{
    presupuesto();
    linea(1, 9, 4, "B'1", 1, 1, 0, "Otra");
    db::QueryDataset filas(db(), db::SqlStatement("SELECT * FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"));
    filas.open();
    struct Caso {
        int numreg, modo;
        const char *texto;
    };
    for (const Caso &c : {Caso{1, 0, "Base de precios: 3 Operaciones"}, Caso{2, 0, "Capitulo uno: 4 Operaciones"},
                          Caso{3, 0, "Ud.Obra Unidad uno: 3 Operaciones"}, Caso{5, 0, "Ud.Obra Unidad uno: 3 Operaciones"},
                          Caso{7, 0, "Ud.Obra Unidad dos: 1 Operación"}, Caso{3, 1, "Capitulo uno: 4 Operaciones"},
                          Caso{1, 1, ": 0 Operaciones"}, Caso{9, 0, "antes"}}) {
        SCOPED_TRACE(testing::Message() << c.numreg << " mode " << c.modo);
        ASSERT_TRUE(filas.locate("NUMREG", {c.numreg}));
        QString texto = QStringLiteral("antes");
        Resumen_Grupo_Operaciones(*dm, filas, c.modo, texto);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
}

TEST_F(LineasPresupuesto, LabourRowRoundsPriceAndTotal)
{
    Insertar_Linea_Mano_Obra(*dm, 1, 4, "OF1", "Oficial de primera", 3, 12.34567, 2);
    db::QueryDataset r(db(), db::SqlStatement("SELECT * FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = 4"));
    r.open();
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r.field("PRECIO").asMoney(), Money::fromDouble(12.3457));
    EXPECT_EQ(r.field("TOTAL").asMoney(), Money::fromDouble(37.037));
    EXPECT_DOUBLE_EQ(r.field("RENDTO").asDouble(), 3.0);
    EXPECT_EQ(r.field("ORDEN1").asInt(), 0);
    EXPECT_EQ(r.field("ORDEN2").asInt(), 2);
    EXPECT_DOUBLE_EQ(r.field("CR_MAT").asDouble(), 0.0);
    EXPECT_EQ(r.field("UNIDAD").asString(), QStringLiteral("H."));
    EXPECT_EQ(r.field("CODMAT").asString(), QStringLiteral("OF1"));
    EXPECT_EQ(r.field("DESCRIP").asString(), QStringLiteral("Oficial de primera"));
    EXPECT_EQ(r.field("CODPROY").asString(), QString());
    EXPECT_FALSE(r.field("CODPROY").isNull());
    // A labour row is no material.
    EXPECT_EQ(Devolver_Coste_Materiales(*dm, 1, 4), 0.0);
}
