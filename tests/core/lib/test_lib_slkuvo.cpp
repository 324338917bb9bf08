#include "core/lib/formatoscodigo.h"
#include "core/lib/slkuvo.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include <gtest/gtest.h>

using namespace kuvo;
using core::slKuvo;

namespace {

class LibSlKuvo : public ::testing::Test
{
protected:
    void TearDown() override { i18n::LanguageManager::instance().setLanguage(i18n::Castellano); }

    static void idioma(int n) { ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(n)); }
};

TEST_F(LibSlKuvo, CastellanoTextsKeepTheirBlanksAndUnknownIdsAreEmpty)
{
    EXPECT_EQ(slKuvo("IDS_0"), QStringLiteral("No se ha podido localizar el registro. "));
    EXPECT_EQ(slKuvo("IDS_92"), QStringLiteral("No se ha podido guardar el movimiento. Inténtelo de nuevo. "));
    EXPECT_EQ(slKuvo("IDS_404") + QStringLiteral("a.xls") + slKuvo("IDS_405"),
              QStringLiteral("El fichero a.xls a exportar ya existe."));
    EXPECT_EQ(slKuvo("IDS_2"), QStringLiteral("KUVO Construcción"));
    EXPECT_EQ(slKuvo("IDS_309"), QStringLiteral("N.I.F."));
    EXPECT_TRUE(slKuvo("IDS_1").isEmpty());
    EXPECT_TRUE(slKuvo("IDS_20").isEmpty());
    EXPECT_TRUE(slKuvo("ids_2").isEmpty());
    EXPECT_TRUE(slKuvo(nullptr).isEmpty());
}

struct Traduccion
{
    int idioma;
    const char *titulo;
    const char *unidades[4]; // hours, days, weeks, months
};

TEST_F(LibSlKuvo, TitleAndTimeUnitsInEveryLanguage)
{
    const Traduccion casos[] = {
        {i18n::Castellano, "KUVO Construcción", {"Horas", "Días", "Sema.", "Meses"}},
        {i18n::Catalan, "KUVO Construcció", {"Hores", "Dies", "Setma.", "Mesos"}},
        {i18n::Gallego, "KUVO Construción", {"Horas", "Días", "Sema.", "Meses"}},
        {i18n::Portugues, "KUVO Construção", {"Horas", "Dias", "Sem", "Meses "}},
        {i18n::Ingles, "KUVO Construction", {"Hours", "Days", "Week", "Months"}},
        // No translation given: Castellano.
        {i18n::Euskera, "KUVO Construcción", {"Horas", "Días", "Sema.", "Meses"}},
    };
    for (const Traduccion &c : casos) {
        SCOPED_TRACE(c.idioma);
        idioma(c.idioma);
        EXPECT_EQ(slKuvo("IDS_2"), QString::fromUtf8(c.titulo));
        for (int u = 0; u < 4; ++u)
            EXPECT_EQ(core::NombreUnidadTiempo(u), QString::fromUtf8(c.unidades[u])) << "unit " << u;
        EXPECT_TRUE(core::NombreUnidadTiempo(4).isEmpty());
        EXPECT_TRUE(core::NombreUnidadTiempo(-1).isEmpty());
    }
}

TEST_F(LibSlKuvo, TextsWithoutTranslationShowCastellano)
{
    // Euskera holds only the texts given for it.
    for (int n : {i18n::Euskera}) {
        idioma(n);
        EXPECT_EQ(slKuvo("IDS_0"), QStringLiteral("No se ha podido localizar el registro. "));
        EXPECT_EQ(slKuvo("IDS_331"), QStringLiteral("Opción:"));
        EXPECT_EQ(slKuvo("IDS_1124"), QStringLiteral("En Ejecución"));
    }
}

} // namespace
