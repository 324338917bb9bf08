/*
 * Checks the rules for families and user materials directly on the database, without any window.
 * The first test works on plain lists of names; the others share a fixture that fills the family,
 * material and reference tables row by row and reads them back as lists of strings. Most checks
 * come in pairs: the result a function returns, and the rows it left behind, so that a refusal
 * which still changed something would show. The search test takes the statement built for each
 * source and runs it, comparing the codes found.
 */
#include "basespreciosfixture.h"

#include "pricedb/familias/familiasmateriales.h"
#include "pricedb/familias/tformarbolmatbuscar.h"
#include "pricedb/materiales/ficherosexternos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// A list of names already in use and the name that must be proposed for it.
struct CasoNombre {
    QStringList nombres;
    const char *esperado;
};

// The name alone counts as 1, and the largest number found plus one is the next. With 9 and 10
// present the largest is 10 and the answer is 11; when no name begins with the text, the text
// itself is free and comes back without a number.
TEST(NombreNuevaFamilia, TakesTheLargestNumberAfterTheNameAndOneMore)
{
    // The less obvious rows: 05 is read as 5 and gives 6, and 12 is read even without a space
    // before it. A tail such as 3b is not read as 3, so it counts as 1 and the answer is 2. The
    // twenty-digit number does not fit an integer and is treated the same way. Capitals make no
    // difference: NUEVA FAMILIA 4 leads to 5.
    const QList<CasoNombre> casos{
        {{}, "Nueva Familia"},
        {{"Cementos", "Una Nueva Familia 5"}, "Nueva Familia"},
        {{"Nueva Familia"}, "Nueva Familia 2"},
        {{"Nueva Familia", "Nueva Familia 2"}, "Nueva Familia 3"},
        // By number, not by text: 10 is above 9.
        {{"Nueva Familia 9", "Nueva Familia 10"}, "Nueva Familia 11"},
        // Gaps are not filled: the name must only be new.
        {{"Nueva Familia 2", "Nueva Familia 7", "Nueva Familia 4"}, "Nueva Familia 8"},
        {{"Nueva Familia 05"}, "Nueva Familia 6"},
        {{"Nueva Familia12"}, "Nueva Familia 13"},
        // What is not a number counts as the name alone.
        {{"Nueva Familia X"}, "Nueva Familia 2"},
        {{"Nueva Familiar"}, "Nueva Familia 2"},
        {{"Nueva Familia 3b", "Nueva Familia 2 de obra"}, "Nueva Familia 2"},
        {{"Nueva Familia 3b", "Nueva Familia 3"}, "Nueva Familia 4"},
        {{"Nueva Familia 99999999999999999999"}, "Nueva Familia 2"},
        {{"NUEVA FAMILIA 4", "nueva familia"}, "Nueva Familia 5"},
    };
    for (const CasoNombre &c : casos) {
        SCOPED_TRACE(c.nombres.join(QStringLiteral(" | ")).toStdString());
        const QString nombre = Siguiente_Nombre_Familia(QStringLiteral("Nueva Familia"), c.nombres);
        EXPECT_EQ(nombre, QString::fromUtf8(c.esperado));
        // Whatever number was worked out, the proposal must not be one of the names given, since
        // it is meant to be stored as a new one.
        EXPECT_FALSE(c.nombres.contains(nombre));
    }
}

class FamiliasMateriales : public BasesPreciosTest {
protected:
    void familia(const QString &codigo, const QString &nombre)
    {
        insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"), {codigo, nombre});
    }
    // An empty `descrip` stores the code as the description. `usuario` goes to ESMANUAL, which
    // separates the user's materials from the delivered ones in these tests.
    void material(int num, const QString &codmat, const QString &familia, bool usuario, const QString &descrip = {},
                  int bdmat = 1)
    {
        insertar(QStringLiteral("BD_MATERIALES"),
                 QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, ESMANUAL"),
                 {num, bdmat, codmat, familia, QStringLiteral("kg"), descrip.isEmpty() ? codmat : descrip, 1.5, usuario});
    }
    // Ties a supplier reference to a material by base and code together; the same code in another
    // base belongs to another material.
    void referencia(int bdmat, const QString &codmat, int numRef)
    {
        insertar(QStringLiteral("BD_MATREFPROV"), QStringLiteral("BdMat, CodMat, NumRef, Proveedor, RefProveedor, Precio"),
                 {bdmat, codmat, numRef, 7, QStringLiteral("R%1").arg(numRef), 2.0});
    }
    QStringList columna(const QString &sql) { return firstColumn(db(), sql); }
    // Ordered by family code, so position 0 is AA.AA, 1 is AA.AB and so on, which lets a test
    // compare whole lists.
    QStringList nombres() { return columna(QStringLiteral("SELECT DESC_FAMILIA FROM BD_FAMILIAS ORDER BY FAMILIA")); }
};

TEST_F(FamiliasMateriales, TheNewNameIsReadFromEitherTableWithTheNameTakenLiterally)
{
    familia(QStringLiteral("AA.AA"), QStringLiteral("Nueva Familia 9"));
    familia(QStringLiteral("AA.AB"), QStringLiteral("Nueva Familia 10"));
    familia(QStringLiteral("AA.AC"), QStringLiteral("Cementos"));
    // The numbers present are 9 and 10, and Cementos does not count, so 11 is next. Compared as
    // text, 9 would have come out on top and 10 would have been proposed again.
    EXPECT_EQ(Nombre_Nueva_Familia(db(), TablaFamilias::Materiales, QStringLiteral("Nueva Familia")),
              QStringLiteral("Nueva Familia 11"));
    // A name holding LIKE's wildcards matches only itself.
    familia(QStringLiteral("AA.AD"), QStringLiteral("Fam%_ 4"));
    // This name would fit the pattern Fam%_ if % and _ acted as wildcards. The expected 5 comes
    // from Fam%_ 4 alone.
    familia(QStringLiteral("AA.AE"), QStringLiteral("Familia 8"));
    EXPECT_EQ(Nombre_Nueva_Familia(db(), TablaFamilias::Materiales, QStringLiteral("Fam%_")), QStringLiteral("Fam%_ 5"));
    // The labour families have their own table and their own numbering: the 9 and 10 among the
    // materials do not count here. Once that table holds the plain name and a 3, the next is 4.
    EXPECT_EQ(Nombre_Nueva_Familia(db(), TablaFamilias::ManoDeObra, QStringLiteral("Nueva Familia")),
              QStringLiteral("Nueva Familia"));
    insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {1, QStringLiteral("Nueva Familia")});
    insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {2, QStringLiteral("Nueva Familia 3")});
    EXPECT_EQ(Nombre_Nueva_Familia(db(), TablaFamilias::ManoDeObra, QStringLiteral("Nueva Familia")),
              QStringLiteral("Nueva Familia 4"));
}

// One rename: the family and the name asked for, the result expected, and the four names
// afterwards in order of family code.
struct CasoRenombrar {
    const char *familia;
    const char *nombre;
    RenombradoFamilia resultado;
    QStringList despues;
};

TEST_F(FamiliasMateriales, ARenameIsRefusedWhenEmptyOrTakenAndLeavesTheNamesAsTheyWere)
{
    // Names for AA.AA to AA.AD, in that order. Two of them are equal on purpose, so that a family
    // can meet its own name in another row.
    const QStringList antes{"Cementos", "Áridos", "Repetida", "Repetida"};
    // Keeping one's own name is a success, not a repetition. Spaces at the ends are dropped before
    // the name is stored, and a name of spaces only counts as none. Names are compared with case,
    // so áridos may stand beside Áridos. Quotes arrive as plain text. A name that is too long is
    // cut to 30 characters and still reported as done.
    const QList<CasoRenombrar> casos{
        {"AA.AA", "Cementos", RenombradoFamilia::Hecho, antes},
        {"AA.AA", "  Yesos  ", RenombradoFamilia::Hecho, {"Yesos", "Áridos", "Repetida", "Repetida"}},
        {"AA.AA", "O'Brien' OR '1'='1", RenombradoFamilia::Hecho, {"O'Brien' OR '1'='1", "Áridos", "Repetida", "Repetida"}},
        {"AA.AA", "Áridos", RenombradoFamilia::Repetido, antes},
        {"AA.AA", "áridos", RenombradoFamilia::Hecho, {"áridos", "Áridos", "Repetida", "Repetida"}},
        {"AA.AA", "   ", RenombradoFamilia::SinNombre, antes},
        {"AA.AA", "", RenombradoFamilia::SinNombre, antes},
        // Two families with the name already: neither of them may keep it alone either.
        {"AA.AC", "Repetida", RenombradoFamilia::Repetido, antes},
        {"ZZ.ZZ", "Nueva", RenombradoFamilia::NoLocalizada, antes},
        {"AA.AB", "Una familia con un nombre de más de treinta letras", RenombradoFamilia::Hecho,
         {"Cementos", "Una familia con un nombre de m", "Repetida", "Repetida"}},
    };
    for (const CasoRenombrar &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from the same four rows; otherwise a successful rename would change
        // what the next one meets.
        db().execute(QStringLiteral("DELETE FROM BD_FAMILIAS"));
        familia(QStringLiteral("AA.AA"), antes[0]);
        familia(QStringLiteral("AA.AB"), antes[1]);
        familia(QStringLiteral("AA.AC"), antes[2]);
        familia(QStringLiteral("AA.AD"), antes[3]);
        EXPECT_EQ(Renombrar_Familia(db(), QString::fromUtf8(c.familia), QString::fromUtf8(c.nombre)), c.resultado);
        EXPECT_EQ(nombres(), c.despues);
    }
}

TEST_F(FamiliasMateriales, AFamilyAnyMaterialCarriesIsNotDeleted)
{
    familia(QStringLiteral("AA.AA"), QStringLiteral("Solo entregados"));
    familia(QStringLiteral("AA.AB"), QStringLiteral("Solo de usuario"));
    familia(QStringLiteral("AA.AC"), QStringLiteral("Vacía"));
    // One material is delivered and the other belongs to the user: either kind is enough to keep
    // its family.
    material(1, QStringLiteral("AA.AA.AAA"), QStringLiteral("AA.AA"), false);
    material(2, QStringLiteral("AA.AB.AAA"), QStringLiteral("AA.AB"), true);
    EXPECT_EQ(Eliminar_Familia(db(), QStringLiteral("AA.AA")), EliminacionFamilia::EnUso);
    EXPECT_EQ(Eliminar_Familia(db(), QStringLiteral("AA.AB")), EliminacionFamilia::EnUso);
    EXPECT_EQ(nombres(), (QStringList{"Solo entregados", "Solo de usuario", "Vacía"}));
    EXPECT_EQ(Eliminar_Familia(db(), QStringLiteral("AA.AC")), EliminacionFamilia::Eliminada);
    // The row went with the call before, so the second attempt finds no family and says so instead
    // of reporting another deletion.
    EXPECT_EQ(Eliminar_Familia(db(), QStringLiteral("AA.AC")), EliminacionFamilia::NoLocalizada);
    EXPECT_EQ(nombres(), (QStringList{"Solo entregados", "Solo de usuario"}));
}

TEST_F(FamiliasMateriales, AUserMaterialGoesWithItsReferencesAndItsPicture)
{
    familia(QStringLiteral("AA.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("AA.AA.AAA"), QStringLiteral("AA.AA"), true);
    material(2, QStringLiteral("AA.AA.AAB"), QStringLiteral("AA.AA"), true);
    material(3, QStringLiteral("AA.AA.AAC"), QStringLiteral("AA.AA"), false);
    // Two references of the same material, as a deletion that took only one would otherwise go
    // unnoticed.
    for (int n : {1, 2})
        referencia(1, QStringLiteral("AA.AA.AAA"), n);
    // The same code in another materials database, and another material's reference.
    referencia(2, QStringLiteral("AA.AA.AAA"), 1);
    referencia(1, QStringLiteral("AA.AA.AAB"), 1);
    referencia(1, QStringLiteral("AA.AA.AAC"), 1);
    QStringList fotos;
    // Each material gets a file at the path its code leads to, with the folder made first. The
    // content need not be a real picture, because only the existence of the file is checked. The
    // file closes at the end of each pass, before anything is deleted.
    for (const char *codigo : {"AA.AA.AAA", "AA.AA.AAB", "AA.AA.AAC"}) {
        const QString ruta = Ruta_Imagen_Material(QLatin1String(codigo));
        ASSERT_FALSE(ruta.isEmpty());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
        fotos << ruta;
    }

    EXPECT_TRUE(Eliminar_Material_Usuario(db(), 1));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMAT FROM BD_MATERIALES ORDER BY NUM_MATERIAL")),
              (QStringList{"AA.AA.AAB", "AA.AA.AAC"}));
    // Both references of AA.AA.AAA in base 1 are gone while the one in base 2 stays: the deletion
    // must match base and code, not the code alone.
    EXPECT_EQ(columna(QStringLiteral("SELECT BdMat || ':' || CodMat FROM BD_MATREFPROV ORDER BY BdMat, CodMat")),
              (QStringList{"1:AA.AA.AAB", "1:AA.AA.AAC", "2:AA.AA.AAA"}));
    EXPECT_FALSE(QFileInfo::exists(fotos[0]));
    EXPECT_TRUE(QFileInfo::exists(fotos[1]));

    // A delivered material is not the user's to delete: nothing changes.
    EXPECT_FALSE(Eliminar_Material_Usuario(db(), 3));
    // No material has number 99; that gives false too, with nothing changed.
    EXPECT_FALSE(Eliminar_Material_Usuario(db(), 99));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMAT FROM BD_MATERIALES ORDER BY NUM_MATERIAL")),
              (QStringList{"AA.AA.AAB", "AA.AA.AAC"}));
    EXPECT_TRUE(QFileInfo::exists(fotos[2]));
    // Without a picture the material goes all the same.
    ASSERT_TRUE(QFile::remove(fotos[1]));
    EXPECT_TRUE(Eliminar_Material_Usuario(db(), 2));
    // Of base 1 only the reference of the delivered material is left, so the second deletion
    // cleared its own reference although there was no picture to remove.
    EXPECT_EQ(columna(QStringLiteral("SELECT CodMat FROM BD_MATREFPROV WHERE BdMat = 1")), QStringList{"AA.AA.AAC"});
}

// One search: the source, the text typed and the codes that must come back.
struct CasoBusqueda {
    TFormArbolMatBuscar::Modo modo;
    const char *texto;
    QStringList codigos;
};

TEST_F(FamiliasMateriales, TheSearchBindsTheTextWithItsWildcardsInEachSource)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false, QStringLiteral("Cemento gris"));
    material(2, QStringLiteral("01.AA.AAB"), QStringLiteral("01.AA"), false, QStringLiteral("Cal al 50% o'scura"));
    material(3, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), true, QStringLiteral("Arena fina"));
    material(4, QStringLiteral("X1"), QStringLiteral("01.AB"), true, QStringLiteral("Cemento cola"));
    // Adds a base item under chapter C1. `tipo` is what decides in the cases below whether it
    // counts as a material: 30 and 20 do, 10 does not.
    const auto item = [&](int base, const char *codigo, int tipo, const char *resumen, const char *descripcion) {
        insertar(QStringLiteral("BD_FIEBDCNODOS"),
                 QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, RESUMEN, DESCRIPCION, UNIDAD, PRECIO"),
                 {base, QLatin1String(codigo), QStringLiteral("C1"), 1, tipo, QString::fromUtf8(resumen),
                  QString::fromUtf8(descripcion), QStringLiteral("u"), 0.2});
    };
    item(2, "MAT1", 30, "Ladrillo", "Ladrillo macizo largo");
    item(2, "MAT2", 20, "Ladrillo hueco", "Hueco");
    item(2, "MO1", 10, "Oficial ladrillero", "Oficial");
    // Same summary as MAT1 but in base 3; the searches ask for base 2, so it must not appear.
    item(3, "MAT3", 30, "Ladrillo", "Otra base");
    using M = TFormArbolMatBuscar::Modo;
    // Descriptions are searched anywhere and codes from the start, regardless of case. So cemento
    // finds 01.AA.AAA and X1 by description, and 01.A_ finds three codes because _ stands for one
    // character. L_d%hueco finds Ladrillo hueco: _ takes the a and % the stretch up to hueco. For
    // a base, macizo finds nothing because it stands only in the long description of MAT1. Quotes
    // and a lone backslash are ordinary text, not a broken statement.
    const QList<CasoBusqueda> casos{
        {M::Kuvo, "cemento", {"01.AA.AAA", "X1"}},
        {M::Kuvo, "01.aa", {"01.AA.AAA", "01.AA.AAB"}},
        // The code from its start only.
        {M::Kuvo, "AA", {}},
        {M::Kuvo, "01.A_", {"01.AA.AAA", "01.AA.AAB", "01.AB.AAA"}},
        {M::Kuvo, "cal%o'", {"01.AA.AAB"}},
        {M::Kuvo, "50%", {"01.AA.AAB"}},
        {M::Kuvo, "' OR '1'='1", {}},
        {M::Kuvo, "\\", {}},
        {M::Usuario, "cemento", {"X1"}},
        {M::Usuario, "01.AA", {}},
        {M::Usuario, "%", {"01.AB.AAA", "X1"}},
        // A FIEBDC base's summary and code, among its material items only.
        {M::FIEBDC, "ladrillo", {"MAT1", "MAT2"}},
        {M::FIEBDC, "mo", {}},
        {M::FIEBDC, "MAT", {"MAT1", "MAT2"}},
        {M::FIEBDC, "macizo", {}},
        {M::FIEBDC, "L_d%hueco", {"MAT2"}},
    };
    for (const CasoBusqueda &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(firstColumn(db(), TFormArbolMatBuscar::Consulta(c.modo, QString::fromUtf8(c.texto), 2)), c.codigos);
    }
}

} // namespace
