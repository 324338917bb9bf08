#include "modulocoretest.h"

#include "core/lineas/tdmconversornumeros.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"

using namespace kuvo;
using namespace kuvo::test;

namespace {

constexpr int M = core::TDMConversorNumeros::Masculino;
constexpr int F = core::TDMConversorNumeros::Femenino;

// Amounts in ten-thousandths.
constexpr std::int64_t eur(std::int64_t whole) { return whole * Money::Scale; }

struct Caso {
    int idioma;
    int genero;
    std::int64_t importe;
    const char *texto;
};

class ConversorNumeros : public ModuloCoreTest<core::TDMConversorNumeros> {
protected:
    void proyecto(const QVariant &moneda)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA) VALUES (1, 'P1', 'Obra', :m)");
        s.bind("m", moneda);
        dm->Ejecutar_SQL(s);
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    }
    QString enLetras(int genero, std::int64_t importe)
    {
        QString texto;
        modulo->Importe_En_Letras(genero, texto, Money::fromUnits(importe));
        return texto;
    }
    void comprobar(std::initializer_list<Caso> casos)
    {
        for (const Caso &c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", gender " << c.genero << ", " << c.importe);
            ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(c.idioma));
            EXPECT_EQ(enLetras(c.genero, c.importe), QString::fromUtf8(c.texto));
        }
    }
};

} // namespace

TEST_F(ConversorNumeros, CastellanoMasculine)
{
    proyecto("Euros");
    const int es = i18n::Castellano;
    comprobar({
        {es, M, 0, "CERO  Euros"},
        {es, M, eur(1), "UN  Euros"},
        {es, M, eur(21), "VEINTI UN  Euros"},
        {es, M, eur(100), "CIEN  Euros"},
        {es, M, eur(101), "CIENTO UN  Euros"},
        {es, M, eur(1000), "MIL  Euros"},
        {es, M, eur(21000), "VEINTI UN MIL  Euros"},
        {es, M, eur(1000000), "UN MILLON  Euros"},
        {es, M, eur(1000000000), "MIL MILLONES  Euros"},
        {es, M, 5000, "CERO  Euros con CINCUENTA  Céntimos."},
        {es, M, 12345678900, "UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE  Euros con OCHENTA Y "
                             "NUEVE  Céntimos."},
        {es, M, eur(2000000), "DOS MILLONES  Euros"},
        {es, M, eur(11000001), "ONCE MILLONES UN  Euros"},
        {es, M, eur(1100), "MIL CIEN  Euros"},
        {es, M, eur(2001), "DOS MIL UN  Euros"},
        {es, M, eur(201000), "DOSCIENTOS UN MIL  Euros"},
        {es, M, eur(16), "DIECISEIS  Euros"},
        {es, M, eur(90), "NOVENTA  Euros"},
        {es, M, eur(21000000000), "VEINTI UN MIL MILLONES  Euros"},
        // Fractions of a cent round half up.
        {es, M, 60, "CERO  Euros con UN  Céntimos."},
        {es, M, 40, "CERO  Euros"},
        {es, M, 50, "CERO  Euros con UN  Céntimos."},
        // A whole cent carries into the units rather than writing a hundred cents.
        {es, M, 19950, "DOS  Euros"},
        {es, M, 9999999999999900, "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA "
                                  "Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE  Euros con NOVENTA Y NUEVE  Céntimos."},
    });
}

TEST_F(ConversorNumeros, FeminineKeepsTheMillionsMasculine)
{
    proyecto("Euros");
    const int es = i18n::Castellano;
    comprobar({
        {es, F, eur(1), "UNA  Euros"},
        {es, F, eur(21000), "VEINTI UNA MIL  Euros"},
        {es, F, eur(234000), "DOSCIENTAS TREINTA Y CUATRO MIL  Euros"},
        {es, F, eur(201), "DOSCIENTAS UNA  Euros"},
        {es, F, eur(100), "CIEN  Euros"},
        {es, F, eur(1000000), "UN MILLON  Euros"},
        {es, F, eur(234000000), "DOSCIENTOS TREINTA Y CUATRO MILLONES  Euros"},
        {es, F, 100, "CERO  Euros con UNA  Céntimos."},
    });
}

TEST_F(ConversorNumeros, OtherLanguagesTakeTheirOwnWords)
{
    proyecto("Euros");
    const int ca = i18n::Catalan, gl = i18n::Gallego, pt = i18n::Portugues;
    comprobar({
        {ca, M, 0, "ZERO  Euros"},
        {ca, M, eur(100), "CEN  Euros"},
        {ca, M, eur(101), "CEN UN  Euros"},
        {ca, M, eur(2000000), "DOS MILIONS  Euros"},
        {ca, M, 12345678900, "UN MILLON DOS-CENTS TRENTA I QUATRE MIL CINC-CENTS SEIXANTA I SET  Euros amb VUITANTA I NOU  "
                             "Cèntims."},
        {ca, F, eur(100), "CENT  Euros"},
        {ca, F, eur(234000), "DUES-CENT TRENTA I QUATRE MIL  Euros"},
        {gl, M, eur(2000000), "DOUS MILLÓNS  Euros"},
        {gl, M, 12345678900, "UN MILLON DOUSCENTOS TRINTA E CATRO MIL CINCOCENTOS SESENTA E SETE  Euros con OITENTA E NOVE  "
                             "Céntimos."},
        {gl, F, eur(21000), "VEINTI UN MIL  Euros"},
        {gl, F, eur(300), "TRESCENTAS  Euros"},
        {pt, M, eur(2000002), "DOIS MILHÕES DOIS  Euros"},
        {pt, M, 12345678900, "UM MILLON DUZENTOS TRINTA E QUATRO MIL QUINHENTOS SESSENTA E SETE  Euros com OITENTA E NOVE  "
                             "Cêntimos."},
        {pt, M, eur(3), "TRÊS  Euros"},
        {pt, F, eur(1), "UMA  Euros"},
        {pt, F, eur(2), "DOS  Euros"},
        // Euskera and Inglés have no words of their own.
        {i18n::Euskera, M, eur(21), "VEINTI UN  Euros"},
        {i18n::Ingles, M, 5000, "CERO  Euros con CINCUENTA  Céntimos."},
    });
    EXPECT_EQ(modulo->Nombre_Centimos(), QStringLiteral("Céntimos"));
    ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(ca));
    EXPECT_EQ(modulo->Nombre_Centimos(), QStringLiteral("Cèntims"));
}

TEST_F(ConversorNumeros, RefusedArgumentsLeaveTheErrorTextAndAbortSilently)
{
    proyecto("Euros");
    struct Refusal {
        int genero;
        std::int64_t importe;
    };
    for (const Refusal &r : {Refusal{M, -1}, Refusal{M, -eur(5)}, Refusal{M, eur(1000000000000)},
                             Refusal{M, 9999999999999901}, Refusal{F, 9999999999999950}, Refusal{0, eur(1)},
                             Refusal{3, eur(1)}}) {
        SCOPED_TRACE(testing::Message() << "gender " << r.genero << ", " << r.importe);
        QString texto = QStringLiteral("antes");
        EXPECT_THROW(modulo->Importe_En_Letras(r.genero, texto, Money::fromUnits(r.importe)), db::Abort);
        EXPECT_EQ(texto, QStringLiteral("ERROR EN ARGUMENTOS"));
    }
}

TEST_F(ConversorNumeros, CurrencyComesFromTheCurrentProject)
{
    proyecto(QVariant());
    EXPECT_EQ(modulo->Nombre_Moneda(), QString());
    // No currency name: the blanks around it stay.
    EXPECT_EQ(enLetras(M, 15000), QStringLiteral("UN   con CINCUENTA  Céntimos."));
    dm->perfilTb().edit();
    dm->perfilTb().field("MONEDA").setValue(QStringLiteral("Dólares"));
    dm->perfilTb().post();
    EXPECT_EQ(enLetras(M, eur(7)), QStringLiteral("SIETE  Dólares"));
    dm->perfilTb().close();
    EXPECT_EQ(enLetras(M, eur(7)), QStringLiteral("SIETE"));
}

TEST_F(ConversorNumeros, OneInstanceReachedByItsName)
{
    EXPECT_EQ(core::DMConversorNumeros(), modulo.get());
    // Every word is followed by one blank; blank words are one blank.
    EXPECT_EQ(modulo->palabra(0), QStringLiteral("UNA "));
    EXPECT_EQ(modulo->palabra(19), QStringLiteral(" "));
    EXPECT_EQ(modulo->palabra(57), QStringLiteral("con "));
    modulo.reset();
    EXPECT_EQ(core::DMConversorNumeros(), nullptr);
}
