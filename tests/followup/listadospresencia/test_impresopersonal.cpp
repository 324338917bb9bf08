// The blank staff-control sheet: two sheets a page, a page per copy, from rows of this print
// only, in the interface language.
#include "followup/listadospresencia/tformlistsegobimpresopersonal.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/report/document.h"

#include "testdb.h"

#include <gtest/gtest.h>

using namespace kuvo;
using followup::TFormListSegObImpresoPersonal;

namespace {

// Counts entries equal to the whole text, not entries that merely contain it.
int veces(const QStringList &textos, const QString &texto)
{
    return int(textos.count(texto));
}

} // namespace

TEST(ImpresoPersonal, EachCopyIsAPageOfTwoSheets)
{
    struct Caso {
        int copias, paginas;
    };
    for (const Caso &c : {Caso{1, 1}, Caso{3, 3}}) {
        SCOPED_TRACE(c.copias);
        TFormListSegObImpresoPersonal l;
        l.Generar_NumCopias(c.copias);
        // Two sheets share a page, so 3 copies make 6 sheets on 3 pages.
        EXPECT_EQ(l.Hojas(), 2 * c.copias);
        auto doc = l.Documento();
        ASSERT_EQ(doc->pageCount(), c.paginas);
        for (int p = 0; p < doc->pageCount(); ++p) {
            // Each page is checked by itself: a total over the document would not notice one page
            // with three sheets and another with one.
            const QStringList t = doc->pageTexts(p);
            EXPECT_EQ(veces(t, "Control de Personal"), 2);
            EXPECT_EQ(veces(t, "TOTALES:"), 2);
            EXPECT_EQ(veces(t, "Vº.Bº. Jefe de Obra"), 2);
            EXPECT_EQ(veces(t, "T.Faltas"), 2);
        }
    }
}

TEST(ImpresoPersonal, ANewCountReplacesTheLastOne)
{
    TFormListSegObImpresoPersonal l;
    // If the second call added to the first, there would be 8 + 2 = 10 sheets on 5 pages.
    l.Generar_NumCopias(4);
    l.Generar_NumCopias(1);
    EXPECT_EQ(l.Hojas(), 2);
    EXPECT_EQ(l.Documento()->pageCount(), 1);
}

TEST(ImpresoPersonal, TheSheetSpeaksTheInterfaceLanguage)
{
    // The language belongs to a single shared manager, so it must be set before the sheet is
    // built.
    ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(i18n::Ingles));
    TFormListSegObImpresoPersonal l;
    l.Generar_NumCopias(1);
    const QStringList t = l.Documento()->pageTexts(0);
    // Spanish is restored as soon as the texts are taken and before the checks, so the later tests
    // do not run in English.
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
    EXPECT_EQ(veces(t, "Control de Personal"), 0);
    EXPECT_EQ(veces(t, "Staff Control"), 2);
}
