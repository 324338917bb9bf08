/*
 * Checks the reader that turns the price tables into the nodes of the operations tree. The tests
 * on the database fill the tables first, build a reader for one base (the delivered one, the
 * user's, or a FIEBDC base by its number) and compare the nodes returned for a key and a level.
 * Keys tie the calls together: the key of a node at one level is the argument that asks for the
 * next, and Cadena gives the keys from the top down to a node. No window is opened here.
 */
#include "basespreciosfixture.h"

#include "pricedb/arbolgeneral/cargadorarbol.h"

using namespace kuvo;
using namespace kuvo::test;
using pricedb::CargadorArbolOperaciones;
using pricedb::NodoArbolOperaciones;

namespace {

class CargadorArbol : public BasesPreciosTest {
protected:
    // Rows written here are delivered ones (EsManual false). Only the text carries accents, so it
    // alone is read as UTF-8.
    void caracteristica(const char *bas, const char *cap, const char *obr, const char *car, const char *texto)
    {
        insertar(QStringLiteral("BD_UCARA"), QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, DESCRI, EsManual"),
                 {QString::fromLatin1(bas), QString::fromLatin1(cap), QString::fromLatin1(obr), QString::fromLatin1(car),
                  QString::fromUtf8(texto), false});
    }
    // CODOBR and CODCAR are fixed at AAA because the user branch of the tree goes no deeper than
    // the chapter. The flag ends in EsManual, which decides whether the operation counts as the
    // user's.
    void operacion(const char *bas, const char *cap, const char *codope, bool usuario)
    {
        insertar(QStringLiteral("BD_UOPER"), QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, EsManual"),
                 {QString::fromLatin1(bas), QString::fromLatin1(cap), QStringLiteral("AAA"), QStringLiteral("AAA"),
                  QString::fromLatin1(codope), QStringLiteral("m2"), QStringLiteral("Operación"), usuario});
    }
    // In tipoNodo 0 is a chapter and 1 an item. CODIGOVAL is not written, so the tests whose keys
    // are built from it insert their rows directly.
    void nodo(int base, const char *codigo, const char *padre, int tipoNodo, const char *resumen = "")
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN"),
                 {base, QString::fromUtf8(codigo), QString::fromUtf8(padre), tipoNodo, QString::fromUtf8(resumen)});
    }
    static QStringList clavesDe(const QList<NodoArbolOperaciones> &nodos)
    {
        QStringList c;
        for (const NodoArbolOperaciones &n : nodos)
            c << n.clave;
        return c;
    }
};

} // namespace

// Component 1 is the first after the prefix: in "KUVO.A01.B02." 1 gives A01 and 2 gives B02.
// Without the last dot 2 gives an empty text, because B02 is no longer closed. Two dots in a row
// still hold a component, so "KUVO..X." has an empty 1 and X as its 2. Asking past the end gives
// an empty text too.
TEST(ClavesArbol, AComponentIsTheTextBetweenTwoDotsAndEmptyWithoutTheClosingOne)
{
    const struct {
        const char *clave;
        int n;
        const char *componente;
    } casos[] = {
        {"KUVO.A01.B02.", 1, "A01"}, {"KUVO.A01.B02.", 2, "B02"}, {"KUVO.A01.B02.", 3, ""},
        {"KUVO.A01.B02", 2, ""},     {"RAPIDOUSUARIO.7.", 1, "7"}, {"", 1, ""},
        {"KUVO..X.", 1, ""},          {"KUVO..X.", 2, "X"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pricedb::claves::Componente(QString::fromLatin1(c.clave), c.n), QString::fromLatin1(c.componente))
            << c.clave << " " << c.n;
    EXPECT_EQ(pricedb::claves::Componer(QStringLiteral("KUVO"), {QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("KUVO.A.B."));
    // The prefix is not counted: KUVO, A and B make 2.
    EXPECT_EQ(pricedb::claves::Componentes(QStringLiteral("KUVO.A.B.")), 2);
}

TEST_F(CargadorArbol, TheDeliveredTreeComesFromTheCharacteristicsALevelAtATime)
{
    insertar(QStringLiteral("BD_UBASE"), QStringLiteral("CODBAS, DESCRI"), {QStringLiteral("B01"), QStringLiteral("Edificación")});
    insertar(QStringLiteral("BD_UBASE"), QStringLiteral("CODBAS, DESCRI"), {QStringLiteral("B09"), QStringLiteral("Sin características")});
    insertar(QStringLiteral("BD_UCAPI"), QStringLiteral("CODBAS, CODCAP, DESCRI"),
             {QStringLiteral("B01"), QStringLiteral("C01"), QStringLiteral("Cimentación")});
    insertar(QStringLiteral("BD_UOBRA"), QStringLiteral("CODBAS, CODCAP, CODOBR, DESCRI"),
             {QStringLiteral("B01"), QStringLiteral("C01"), QStringLiteral("O01"), QStringLiteral("Zapatas")});
    // K02 goes in before K01, so the order expected at the last level comes from sorting by code
    // and not from the order of insertion.
    caracteristica("B01", "C01", "O01", "K02", "Hormigón armado");
    caracteristica("B01", "C01", "O01", "K01", "Hormigón en masa");
    caracteristica("B01", "C02", "O01", "K01", "Sin capítulo");
    caracteristica("B02", "C01", "O01", "K01", "Sin base");
    // The caption of the top node is the text handed to the constructor; it is not read from the
    // tables.
    CargadorArbolOperaciones c(db(), pricedb::BaseArbol::Kuvo, QStringLiteral("Base de Datos KUVO"));
    EXPECT_EQ(c.Nivel_Superior(), (QList<NodoArbolOperaciones>{{QString(), QStringLiteral("Base de Datos KUVO"), 0, true}}));
    // A base unit without characteristics is not in the tree; one without its own row has no caption.
    EXPECT_EQ(c.Hijos(QString(), 0), (QList<NodoArbolOperaciones>{{QStringLiteral("KUVO.B01."), QStringLiteral("Edificación"), 1, true},
                                                                  {QStringLiteral("KUVO.B02."), QString(), 1, true}}));
    // The level passed is that of the parent, and the nodes that come back carry the next one:
    // level 1 returns nodes marked 2. C02 exists only in a characteristic, so its caption is
    // empty.
    EXPECT_EQ(c.Hijos(QStringLiteral("KUVO.B01."), 1),
              (QList<NodoArbolOperaciones>{{QStringLiteral("KUVO.B01.C01."), QStringLiteral("Cimentación"), 2, true},
                                           {QStringLiteral("KUVO.B01.C02."), QString(), 2, true}}));
    EXPECT_EQ(c.Hijos(QStringLiteral("KUVO.B01.C01."), 2),
              (QList<NodoArbolOperaciones>{{QStringLiteral("KUVO.B01.C01.O01."), QStringLiteral("Zapatas"), 3, true}}));
    // The last field turns false here: a characteristic is the deepest node of this tree, and
    // asking below it gives an empty list.
    EXPECT_EQ(c.Hijos(QStringLiteral("KUVO.B01.C01.O01."), 3),
              (QList<NodoArbolOperaciones>{{QStringLiteral("KUVO.B01.C01.O01.K01."), QStringLiteral("Hormigón en masa"), 4, false},
                                           {QStringLiteral("KUVO.B01.C01.O01.K02."), QStringLiteral("Hormigón armado"), 4, false}}));
    EXPECT_TRUE(c.Hijos(QStringLiteral("KUVO.B01.C01.O01.K01."), 4).isEmpty());
    // The chain starts with the empty key, which is the top node's, and each later key adds one
    // closed component to the one before.
    EXPECT_EQ(c.Cadena(QStringLiteral("KUVO.B01.C01.O01.K02.")),
              (QStringList{QString(), QStringLiteral("KUVO.B01."), QStringLiteral("KUVO.B01.C01."),
                           QStringLiteral("KUVO.B01.C01.O01."), QStringLiteral("KUVO.B01.C01.O01.K02.")}));
}

// The nodes are derived from the operations themselves, so a position that is missing from the
// caption tables cannot hide a user operation. ZC1 has no row of its own and stays with an empty
// caption; ZC2 has one and shows it.
TEST_F(CargadorArbol, AUserOperationWhosePositionHasNoRowsStillGetsItsNodesWithEmptyCaptions)
{
    operacion("ZZ1", "ZC1", "abc", true);
    operacion("ZZ1", "ZC2", "abd", true);
    operacion("B01", "C01", "0001", false); // delivered: not among the user's entries
    insertar(QStringLiteral("BD_UCAPI"), QStringLiteral("CODBAS, CODCAP, DESCRI"),
             {QStringLiteral("ZZ1"), QStringLiteral("ZC2"), QStringLiteral("Capítulo propio")});
    // Groups of quick operations are the PARAMDETALL rows of IDGRUP 2 and IDFAMILIA 3. INTVALOR1
    // is the position: group 9 at 1 must be listed before group 5 at 2, although it has the higher
    // number and is inserted later.
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 5, QStringLiteral("Segundo"), 2});
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 9, QStringLiteral("Primero"), 1});
    // A parameter of another group and family, which must not appear among the quick groups.
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {1, 6, 1, QStringLiteral("aab"), 0});
    // The key uses CODIGOVAL and not CODIGO, hence "FIEBDCUSUARIO.4.". Without a summary the
    // caption falls back to the code, C001.
    insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, CODIGOVAL"),
             {1, QStringLiteral("C001"), QStringLiteral("D"), 0, QString(), 4});
    insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, CODIGOVAL"),
             {1, QStringLiteral("C002"), QStringLiteral("D"), 0, QStringLiteral("Fachadas"), 7});
    // Its parent is M and not D, so this chapter must stay out of the user's FIEBDC list.
    insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, CODIGOVAL"),
             {1, QStringLiteral("C003"), QStringLiteral("M"), 0, QStringLiteral("Otro grupo"), 8});
    CargadorArbolOperaciones c(db(), pricedb::BaseArbol::Usuario, QStringLiteral("Base de Datos de Usuario"));
    // The three fixed branches have keys without a closing dot, unlike the nodes below them. They
    // are present at level 0 under the empty key.
    EXPECT_EQ(clavesDe(c.Hijos(QString(), 0)),
              (QStringList{QStringLiteral("KUVOUSUARIO"), QStringLiteral("FIEBDCUSUARIO"), QStringLiteral("RAPIDOUSUARIO")}));
    for (const NodoArbolOperaciones &n : c.Hijos(QString(), 0))
        EXPECT_EQ(n.imagen, 11);
    EXPECT_EQ(c.Hijos(QStringLiteral("KUVOUSUARIO"), 1),
              (QList<NodoArbolOperaciones>{{QStringLiteral("KUVOUSUARIO.ZZ1."), QString(), 1, true}}));
    EXPECT_EQ(c.Hijos(QStringLiteral("KUVOUSUARIO.ZZ1."), 2),
              (QList<NodoArbolOperaciones>{{QStringLiteral("KUVOUSUARIO.ZZ1.ZC1."), QString(), 2, false},
                                           {QStringLiteral("KUVOUSUARIO.ZZ1.ZC2."), QStringLiteral("Capítulo propio"), 2, false}}));
    EXPECT_EQ(c.Hijos(QStringLiteral("FIEBDCUSUARIO"), 1),
              (QList<NodoArbolOperaciones>{{QStringLiteral("FIEBDCUSUARIO.4."), QStringLiteral("C001"), 2, false},
                                           {QStringLiteral("FIEBDCUSUARIO.7."), QStringLiteral("Fachadas"), 2, false}}));
    EXPECT_EQ(c.Hijos(QStringLiteral("RAPIDOUSUARIO"), 1),
              (QList<NodoArbolOperaciones>{{QStringLiteral("RAPIDOUSUARIO.9."), QStringLiteral("Primero"), 2, false},
                                           {QStringLiteral("RAPIDOUSUARIO.5."), QStringLiteral("Segundo"), 2, false}}));
    // The chain has to rebuild both key shapes: the bare branch name first, then the prefixes
    // closed by a dot.
    EXPECT_EQ(c.Cadena(QStringLiteral("KUVOUSUARIO.ZZ1.ZC2.")),
              (QStringList{QString(), QStringLiteral("KUVOUSUARIO"), QStringLiteral("KUVOUSUARIO.ZZ1."),
                           QStringLiteral("KUVOUSUARIO.ZZ1.ZC2.")}));
    EXPECT_EQ(c.Cadena(QStringLiteral("RAPIDOUSUARIO.5.")),
              (QStringList{QString(), QStringLiteral("RAPIDOUSUARIO"), QStringLiteral("RAPIDOUSUARIO.5.")}));
}

TEST_F(CargadorArbol, AFiebdcChapterGoesUnderItsParentWhereverItComesAndOneWithoutParentToTheTop)
{
    // The node with no parent is the top of the base. It keeps its code as key but shows the name
    // of the base as caption.
    nodo(2, "RAIZ", "", 0);
    // "B1" comes before its parent "Z1" in code order.
    nodo(2, "B1", "Z1", 0, "Hijo");
    nodo(2, "Z1", "RAIZ", 0, "Padre");
    nodo(2, "A0", "RAIZ", 0);
    // NOHAY is no chapter of this base, so H1 cannot hang from anything and is returned by
    // Capitulos_Sin_Padre instead of being lost.
    nodo(2, "H1", "NOHAY", 0, "Huérfano");
    nodo(2, "P1", "B1", 1, "Partida"); // an item: no node of the tree
    // A chapter of base 3, which a reader built for base 2 must not return.
    nodo(3, "OTRA", "", 0);
    CargadorArbolOperaciones c(db(), 2, QStringLiteral("Precios 2026"));
    EXPECT_EQ(c.Nivel_Superior(), (QList<NodoArbolOperaciones>{{QStringLiteral("RAIZ"), QStringLiteral("Precios 2026"), 0, true}}));
    EXPECT_EQ(c.Capitulos_Sin_Padre(),
              (QList<NodoArbolOperaciones>{{QStringLiteral("H1"), QStringLiteral("H1 - Huérfano"), 0, true}}));
    // Captions join code and summary as "Z1 - Padre"; A0 has no summary and shows the code alone.
    // The children come in code order.
    EXPECT_EQ(c.Hijos(QStringLiteral("RAIZ"), 0),
              (QList<NodoArbolOperaciones>{{QStringLiteral("A0"), QStringLiteral("A0"), 1, true},
                                           {QStringLiteral("Z1"), QStringLiteral("Z1 - Padre"), 1, true}}));
    // B1 is still marked true in the last field although asking for its children gives none, so in
    // a FIEBDC base that field does not prove that a chapter has subchapters.
    EXPECT_EQ(c.Hijos(QStringLiteral("Z1"), 1),
              (QList<NodoArbolOperaciones>{{QStringLiteral("B1"), QStringLiteral("B1 - Hijo"), 2, true}}));
    EXPECT_TRUE(c.Hijos(QStringLiteral("B1"), 2).isEmpty());
    // The chain climbs from parent to parent: B1, Z1, RAIZ, returned top first. An orphan is a
    // chain of one, and an unknown code gives an empty chain.
    EXPECT_EQ(c.Cadena(QStringLiteral("B1")), (QStringList{QStringLiteral("RAIZ"), QStringLiteral("Z1"), QStringLiteral("B1")}));
    EXPECT_EQ(c.Cadena(QStringLiteral("H1")), (QStringList{QStringLiteral("H1")}));
    EXPECT_TRUE(c.Cadena(QStringLiteral("NOHAY")).isEmpty());
}

// X1 hangs from X2 and X2 from X1, so climbing never reaches the top. The result is an empty
// chain, and neither chapter counts as an orphan because the parent each one names does exist.
TEST_F(CargadorArbol, ALoopOfChaptersEndsTheChainInsteadOfHangingTheSearch)
{
    nodo(2, "RAIZ", "", 0);
    nodo(2, "X1", "X2", 0);
    nodo(2, "X2", "X1", 0);
    CargadorArbolOperaciones c(db(), 2, QStringLiteral("Circular"));
    EXPECT_TRUE(c.Cadena(QStringLiteral("X1")).isEmpty());
    EXPECT_TRUE(c.Capitulos_Sin_Padre().isEmpty());
}

TEST_F(CargadorArbol, AStopRequestEndsTheReadingAtTheNextRow)
{
    for (const char *b : {"B01", "B02", "B03"})
        caracteristica(b, "C01", "O01", "K01", "x");
    CargadorArbolOperaciones c(db(), pricedb::BaseArbol::Kuvo, QString());
    int filas = 0;
    // Asked before a row is added: the first call makes filas 1, and 1 > 1 is false, so B01 goes
    // in; the second makes it 2 and the reading stops. One node of three is left.
    c.detener = [&] { return ++filas > 1; };
    EXPECT_EQ(c.Hijos(QString(), 0).size(), 1);
}
