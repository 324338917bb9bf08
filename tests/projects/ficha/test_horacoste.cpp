/*
 * Checks the arithmetic that builds a project's labour cost per hour and the conversions that
 * multiply stored prices by a factor, down to how halves are rounded. The HoraCoste tests hand the
 * functions a PROYECT row that is already in edit and read the results from the same dataset. The
 * Conversiones tests hand over a connection instead: the functions change the rows of REN_PROY or
 * REN_MATER in the database, and the tests read them back with SELECT.
 */
#include "proyectofixture.h"

#include "core/datos/horacoste.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"

using namespace kuvo;
using namespace kuvo::test;

namespace {

const char *const kCategorias[] = {"OP", "AY", "PE"};

QString campo(const char *raiz, const char *c)
{
    return QLatin1String(raiz) + QLatin1String(c);
}

// A project row of its own database, in edit.
class HoraCoste : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = connect(freshDatabase());
        c->execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (1, 'P1', 'Obra')"));
        p = std::make_unique<db::TableDataset>(*c, QStringLiteral("PROYECT"));
        ASSERT_TRUE(p->open());
        ASSERT_TRUE(p->edit());
    }
    void set(const QString &name, const char *amount) { p->field(name).setValue(money(amount)); }
    Money get(const QString &name) { return p->field(name).asMoney(); }

    // Declared before p, so that it is destroyed after the dataset built on it.
    std::unique_ptr<db::Connection> c;
    std::unique_ptr<db::TableDataset> p;
};

} // namespace

// The chain of sums: 10.1234 + 5 + 2.5 gives the agreement total 17.6234, an eighth of the
// allowances (10 + 5 + 3 + 2 = 20) gives 2.5, and 7 per cent of 17.6234 gives 1.2336. TCONV_OP
// adds the three rounded figures, 21.357. THORA_OP, the user's own price, takes no part in it.
TEST_F(HoraCoste, AgreementAllowancesAndPercentageGiveTheHourCost)
{
    set("ZTOTAL1_OP", "10.1234");
    set("ZTOTAL2_OP", "5");
    set("ZTOTAL3_OP", "2.5");
    set("DIETAS_OP", "10");
    set("MDIETA_OP", "5");
    set("PREKMS_OP", "3");
    set("PANTIG_OP", "2");
    set("THORA_OP", "12.3457");
    // Quotients halfway between two ten-thousandths go to the even one.
    set("DIETAS_AY", "0.0012");
    set("DIETAS_PE", "0.0004");
    p->field("PC_GDGI").setValue(7);
    // 0 means that the user has set no percentage, so PC_GDGI applies.
    p->field("PC_GUSER").setValue(0);

    core::Calcular_Precio_HoraCoste(*p, 1);
    EXPECT_EQ(get("ZGRNTOT_OP"), money("17.6234"));
    EXPECT_EQ(get("THGTO_OP"), money("2.5"));
    EXPECT_EQ(get("THGDI_OP"), money("1.2336")); // 1.233638
    EXPECT_EQ(get("TCONV_OP"), money("21.357"));
    EXPECT_EQ(get("THORA_OP"), money("12.3457"));
    // 0.0012 / 8 lies halfway between 0.0001 and 0.0002 and goes up to the even 2; 0.0004 / 8 lies
    // halfway between 0 and 0.0001 and goes down to 0.
    EXPECT_EQ(get("THGTO_AY"), money("0.0002")); // 0.00015
    EXPECT_EQ(get("THGTO_PE"), money("0"));      // 0.00005
    // Null agreement fields count as 0, and the results are written.
    EXPECT_FALSE(p->field("ZGRNTOT_PE").isNull());
    EXPECT_EQ(get("TCONV_PE"), money("0"));

    // The user's own percentage replaces the one from the company size.
    p->field("PC_GUSER").setValue(12);
    core::Calcular_Precio_HoraCoste(*p, 1);
    EXPECT_EQ(get("THGDI_OP"), money("2.1148")); // 2.114808
    EXPECT_EQ(get("TCONV_OP"), money("22.2382"));

    // A factor converts only the user's hour price.
    set("THORA_AY", "1.2345");
    core::Calcular_Precio_HoraCoste(*p, 0.5);
    EXPECT_EQ(get("THORA_OP"), money("6.1728")); // 6.17285
    EXPECT_EQ(get("THORA_AY"), money("0.6172")); // 0.61725
    EXPECT_EQ(get("ZGRNTOT_OP"), money("17.6234"));
}

TEST_F(HoraCoste, TheRowMustBeInEdit)
{
    // Undoes the edit begun in SetUp. The functions must refuse a row in browse rather than put it
    // in edit themselves.
    p->cancel();
    EXPECT_THROW(core::Calcular_Precio_HoraCoste(*p, 1), db::DbError);
    EXPECT_THROW(core::Calcular_Cambio_Convenio(*p, 2), db::DbError);
    EXPECT_THROW(core::Calcular_Cambio_Variables(*p, 2), db::DbError);
}

// Gives the amounts of the agreement one common value and then sets apart those with a rule of
// their own: a total that is not the sum of its parts, a null, and the computed columns and hour
// price that must come out untouched.
TEST_F(HoraCoste, TheAgreementIsConvertedFieldByFieldAndNotSummedAgain)
{
    const char *const raices[] = {"DIETAS_", "MDIETA_", "PREKMS_", "PANTIG_", "ZBASE_",   "ZCONV_",
                                  "ZASIS_",  "ZEXTR_",  "ZRESP_",  "ZJNAV_",  "ZVACA_",   "ZINDEM_",
                                  "ZTRANS_", "ZHERRA_", "ZROPAT_", "ZSGSOC_", "ZACCID_",  "ZDESEM_",
                                  "ZFOGAS_", "ZFPROF_", "ZIMPRE_", "ZTOTAL1_", "ZTOTAL2_", "ZTOTAL3_"};
    for (const char *r : raices)
        for (const char *k : kCategorias)
            set(campo(r, k), "2.0001");
    set("ZTOTAL1_OP", "100");
    set("ZGRNTOT_OP", "7");
    set("THGTO_OP", "1");
    set("TCONV_OP", "3");
    set("THORA_OP", "9.99");
    p->field("ZBASE_AY").clear();

    core::Calcular_Cambio_Convenio(*p, 1.5);
    for (const char *r : raices)
        for (const char *k : kCategorias) {
            const QString n = campo(r, k);
            if (n == QLatin1String("ZTOTAL1_OP") || n == QLatin1String("ZBASE_AY"))
                continue;
            EXPECT_EQ(get(n), money("3.0002")) << qPrintable(n); // 3.00015
        }
    // 100 * 1.5: the converted parts, about 3 each, could not add up to this.
    EXPECT_EQ(get("ZTOTAL1_OP"), money("150"));
    EXPECT_EQ(get("ZBASE_AY"), money("0"));
    EXPECT_FALSE(p->field("ZBASE_AY").isNull());
    EXPECT_EQ(get("ZGRNTOT_OP"), money("7"));
    EXPECT_EQ(get("THGTO_OP"), money("1"));
    EXPECT_EQ(get("TCONV_OP"), money("3"));
    EXPECT_EQ(get("THORA_OP"), money("9.99"));
}

TEST_F(HoraCoste, VariableCostsAndFinancingAreConverted)
{
    QStringList campos;
    for (int n = 1; n <= 30; ++n)
        campos << QStringLiteral("GV_%1").arg(n, 2, 10, QLatin1Char('0'));
    campos << "RF_PRESUP" << "RF_ACTEXP" << "RF_TSALDO" << "RF_CPROPIO" << "RF_ANTICIP" << "RF_CBANCOS" << "RF_TCAPITAL";
    for (const QString &n : campos)
        set(n, "10.0003");
    set("GV_TOTAL", "1.0001"); // not the sum: converted as it stands
    core::Calcular_Cambio_Variables(*p, 0.5);
    for (const QString &n : campos)
        EXPECT_EQ(get(n), money("5.0002")) << qPrintable(n); // 5.00015
    EXPECT_EQ(get("GV_TOTAL"), money("0.5"));                 // 0.50005
    // The conversion only fills the edit buffer; the row reaches the table with this post, which
    // the SELECT then proves.
    ASSERT_TRUE(p->post());
    EXPECT_EQ(moneyOf(*c, "SELECT RF_TCAPITAL FROM PROYECT WHERE IDPROYECT = 1"), money("5.0002"));
}

namespace {

// Key and kind of one REN_PROY row. The tests expect kind 5 to be converted and kind 3, a header,
// to be left alone.
struct Linea {
    int numreg;
    int tipus;
    int proyecto;
};

class Conversiones : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = connect(freshDatabase());
        // Two lines and a header in project 1, and a line in project 2 that reuses number 1 to
        // show that the conversion keeps to one project. CostUdMaq is left out and so starts null.
        for (const Linea l : {Linea{1, 5, 1}, Linea{2, 5, 1}, Linea{3, 3, 1}, Linea{1, 5, 2}}) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, TIPUS, T_PRECIO_UD, T_PRECIO_OPE, CostUdMat,"
                               " PHORA_OP, T_COSTE_MO, T_PRESUPTO, T_VALOR_GG) VALUES (:p, :n, :t, 12.3456, 123.456,"
                               " 0.0601, 15.1234, 0.125, 0.375, 7)");
            c->execute(s.bind("p", l.proyecto).bind("n", l.numreg).bind("t", l.tipus));
        }
    }
    // The column name goes into the text because a bound value cannot stand for an identifier; the
    // keys are bound.
    double linea(const char *columna, int proyecto, int numreg)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG = :n")
                               .arg(QLatin1String(columna)));
        return db::values::toDouble(c->scalar(s.bind("p", proyecto).bind("n", numreg)));
    }
    std::unique_ptr<db::Connection> c;
};

} // namespace

TEST_F(Conversiones, OperationLinesKeepFourDecimalsInPricesAndTwoInAmounts)
{
    // A factor of 1 still changes the lines: 123.456 is stored as 123.46, and the next conversion
    // starts from that.
    core::Calcular_Cambio_RendtosMater(*c, 1, 1);
    for (int numreg : {1, 2}) {
        EXPECT_DOUBLE_EQ(linea("T_PRECIO_UD", 1, numreg), 12.3456);
        EXPECT_DOUBLE_EQ(linea("CostUdMat", 1, numreg), 0.0601);
        EXPECT_DOUBLE_EQ(linea("PHORA_OP", 1, numreg), 15.1234);
        EXPECT_DOUBLE_EQ(linea("T_PRECIO_OPE", 1, numreg), 123.46);
        EXPECT_DOUBLE_EQ(linea("T_COSTE_MO", 1, numreg), 0.12); // halves to even
        EXPECT_DOUBLE_EQ(linea("T_PRESUPTO", 1, numreg), 0.38);
        EXPECT_DOUBLE_EQ(linea("CostUdMaq", 1, numreg), 0.0); // null reads 0
    }
    // Headers and other projects stay.
    EXPECT_DOUBLE_EQ(linea("T_PRECIO_OPE", 1, 3), 123.456);
    EXPECT_DOUBLE_EQ(linea("T_PRECIO_OPE", 2, 1), 123.456);

    core::Calcular_Cambio_RendtosMater(*c, 1, 166.386);
    EXPECT_DOUBLE_EQ(linea("T_PRECIO_UD", 1, 1), 2054.135); // 2054.1350016
    EXPECT_DOUBLE_EQ(linea("CostUdMat", 1, 1), 9.9998);      // 9.9997986
    // 123.46 * 166.386; from the unrounded 123.456 it would have been 20541.35.
    EXPECT_DOUBLE_EQ(linea("T_PRECIO_OPE", 1, 2), 20542.02); // 20542.01556
    EXPECT_DOUBLE_EQ(linea("T_VALOR_GG", 1, 2), 1164.7);     // 1164.702
    EXPECT_DOUBLE_EQ(linea("T_VALOR_GG", 2, 1), 7.0);
}

TEST_F(Conversiones, ALockedLineLeavesEveryLineAsItWas)
{
    auto otro = connect(c->settings());
    db::TableDataset ajeno(*otro, QStringLiteral("REN_PROY"));
    ASSERT_TRUE(ajeno.open());
    ASSERT_TRUE(ajeno.locate("IDPROYECT;NUMREG", {1, 2}));
    ASSERT_TRUE(ajeno.edit());
    try {
        core::Calcular_Cambio_RendtosMater(*c, 1, 2);
        FAIL() << "the locked line was converted";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    EXPECT_DOUBLE_EQ(linea("T_PRECIO_UD", 1, 1), 12.3456);
    EXPECT_EQ(c->transactionDepth(), 0);
    ajeno.cancel();
}

TEST_F(Conversiones, MaterialRowsKeepFourDecimals)
{
    struct Fila {
        int proyecto;
        // QVariant, so that a missing total can be bound as null.
        QVariant precio, total;
    };
    for (const Fila &f : {Fila{1, 10.1234, 2.5}, Fila{1, 1.2345, QVariant()}, Fila{2, 1.2345, 2.5}}) {
        db::SqlStatement s("INSERT INTO REN_MATER (idProyect, NUMREG, CODMAT, PRECIO, TOTAL) VALUES (:p, 1, 'M', :pr, :t)");
        c->execute(s.bind("p", f.proyecto).bind("pr", f.precio).bind("t", f.total));
    }
    // Flattens the rows into price, total, price, total, ordered by price so that the order of
    // insertion does not matter.
    const auto precios = [&](int proyecto) {
        QList<Money> r;
        db::SqlStatement s("SELECT PRECIO, TOTAL FROM REN_MATER WHERE idProyect = :p ORDER BY PRECIO");
        QSqlQuery q = c->exec(s.bind("p", proyecto));
        while (q.next())
            r << db::values::toMoney(q.value(0)) << db::values::toMoney(q.value(1));
        return r;
    };
    core::Calcular_Cambio_Rendimientos(*c, 1, 1);
    EXPECT_EQ(precios(1), (QList<Money>{money("1.2345"), money("0"), money("10.1234"), money("2.5")}));
    core::Calcular_Cambio_Rendimientos(*c, 1, 0.5);
    EXPECT_EQ(precios(1), (QList<Money>{money("0.6172"), money("0"), money("5.0617"), money("1.25")}));
    EXPECT_EQ(precios(2), (QList<Money>{money("1.2345"), money("2.5")}));
}
