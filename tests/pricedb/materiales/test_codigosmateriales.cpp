/*
 * Checks how the next free material and family codes are worked out, first as pure functions over
 * tables of cases, then against a database. A code counts up from its last character: letters run
 * from A to Z, digits from 0 to 9, and a wrap carries to the left. When no character can take the
 * carry the code grows by one, up to ten characters; after that the pure functions return nothing
 * and the database ones throw ErrorMateriales.
 */
#include "basespreciosfixture.h"

#include "pricedb/materiales/codigosmateriales.h"

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

struct Caso {
    const char *familia; // materials only
    const char *mayor;   // null: none yet
    const char *siguiente; // null: used up
};

QVariant mayor(const Caso &c)
{
    // An invalid QVariant stands for a family, or a table, that has no code yet.
    return c.mayor ? QVariant(QLatin1String(c.mayor)) : QVariant();
}

void comprobar(const Caso &c, const std::optional<QString> &obtenido)
{
    SCOPED_TRACE(c.mayor ? c.mayor : "(none)");
    if (!c.siguiente) {
        EXPECT_FALSE(obtenido.has_value()) << obtenido.value_or(QString()).toStdString();
        return;
    }
    // This has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(obtenido.has_value());
    EXPECT_EQ(*obtenido, QLatin1String(c.siguiente));
    // The next MAX() finds it: a new code always sorts after the one it came from.
    if (c.mayor) {
        // Growth keeps the order because a prefix sorts before the longer text: AB.CD.ZZZ comes
        // before AB.CD.ZZZA, and 06.AD.999 before 06.AD.9990.
        EXPECT_GT(*obtenido, QLatin1String(c.mayor));
    }
}

TEST(CodigosMateriales, AMaterialCodeStepsWithinItsFamily)
{
    // Example of a mixed carry: in A9Z the Z wraps to A, the 9 wraps to 0 and the A becomes B,
    // giving B0A. The last case fails with no previous code at all: AB.CDEFGH has nine characters,
    // and the dot and AAA would make thirteen.
    const Caso casos[] = {
        {"AA.AB", nullptr, "AA.AB.AAA"},
        {"AA.AB", "AA.AB.AAA", "AA.AB.AAB"},
        {"AA.AB", "AA.AB.AAZ", "AA.AB.ABA"},
        {"AA.AB", "AA.AB.AZZ", "AA.AB.BAA"},
        {"AB.CD", "AB.CD.ABC", "AB.CD.ABD"},
        {"AB.CD", "AB.CD.A9Z", "AB.CD.B0A"},
        // Digits step in their place, 0 to 9.
        {"06.AD", "06.AD.009", "06.AD.010"},
        {"06.AD", "06.AD.A99", "06.AD.B00"},
        // The carry never steps on the dot, nor into the family: the code grows.
        {"AB.CD", "AB.CD.ZZZ", "AB.CD.ZZZA"},
        {"AB.CD", "AB.CD.ZZZA", "AB.CD.ZZZB"},
        {"06.AD", "06.AD.999", "06.AD.9990"},
        // Ten characters are all a code has.
        {"AB.CD", "AB.CD.ZZZZ", nullptr},
        {"AB.CDEFGH", nullptr, nullptr},
    };
    for (const Caso &c : casos)
        comprobar(c, Siguiente_Codigo_Material(QLatin1String(c.familia), mayor(c)));
}

TEST(CodigosMateriales, AFamilyCodeCarriesOverItsDot)
{
    // Here the dot is skipped and the carry goes on: in 19.ZZ both Z wrap to A, 9 wraps to 0 and 1
    // becomes 2, giving 20.AA. Only when the first character wraps as well does the code grow, as
    // ZZ.ZZ does.
    const Caso casos[] = {
        {"", nullptr, "AA.AA"},
        {"", "AA.AA", "AA.AB"},
        {"", "AA.AZ", "AA.BA"},
        {"", "AA.ZZ", "AB.AA"},
        {"", "10.LY", "10.LZ"},
        {"", "19.ZZ", "20.AA"},
        {"", "ZZ.ZZ", "ZZ.ZZA"},
        {"", "ZZ.ZZZZZZZ", nullptr},
    };
    for (const Caso &c : casos)
        comprobar(c, Siguiente_Codigo_Familia(mayor(c)));
}

class CodigosEnLaBase : public BasesPreciosTest {
protected:
    void material(int numero, const char *codmat, const char *familia, bool esManual)
    {
        insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, esManual"),
                 {numero, 1, QLatin1String(codmat), QLatin1String(familia), esManual});
    }
};

TEST_F(CodigosEnLaBase, TheNextCodeComesFromTheLargestOfTheFamily)
{
    EXPECT_EQ(Nuevo_Codigo_Material(db(), QStringLiteral("AA.AB")), QStringLiteral("AA.AB.AAA"));
    // The largest code counts whatever the esManual flag says and whatever the insertion order:
    // AAZ beats the later AAC, so ABA follows. The row in AA.AC must not influence AA.AB.
    material(1, "AA.AB.AAZ", "AA.AB", false);
    material(2, "AA.AB.AAC", "AA.AB", true);
    material(3, "AA.AC.ZZZ", "AA.AC", false);
    EXPECT_EQ(Nuevo_Codigo_Material(db(), QStringLiteral("AA.AB")), QStringLiteral("AA.AB.ABA"));
    EXPECT_EQ(Nuevo_Codigo_Material(db(), QStringLiteral("AA.AC")), QStringLiteral("AA.AC.ZZZA"));
    // Family codes are counted from BD_FAMILIAS, which is still empty, so AA.AA comes out although
    // materials already name other families.
    EXPECT_EQ(Nuevo_Codigo_Familia(db()), QStringLiteral("AA.AA"));
    insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"),
             {QStringLiteral("AA.ZZ"), QStringLiteral("Áridos")});
    EXPECT_EQ(Nuevo_Codigo_Familia(db()), QStringLiteral("AB.AA"));
}

TEST_F(CodigosEnLaBase, AUsedUpFamilyRefusesTheNewMaterialWithAMessage)
{
    material(1, "AB.CD.ZZZZ", "AB.CD", true);
    // Written out instead of EXPECT_THROW because the message is examined too: it must name the
    // family that is full.
    try {
        Nuevo_Codigo_Material(db(), QStringLiteral("AB.CD"));
        FAIL() << "a code was handed out";
    } catch (const ErrorMateriales &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("AB.CD"))) << e.texto().toStdString();
    }
    // A family of blanks only is refused like a missing one.
    EXPECT_THROW(Nuevo_Codigo_Material(db(), QStringLiteral("  ")), ErrorMateriales);
    insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"),
             {QStringLiteral("ZZ.ZZZZZZZ"), QStringLiteral("Última")});
    EXPECT_THROW(Nuevo_Codigo_Familia(db()), ErrorMateriales);
}

} // namespace
