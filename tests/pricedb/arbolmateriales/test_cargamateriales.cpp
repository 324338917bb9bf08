#include "arbolmaterialesfixture.h"

#include "core/lib/imageneskuvo.h"
#include "pricedb/arbolmateriales/cargamateriales.h"
#include "platform/db/batchinsert.h"
#include "platform/db/transaction.h"

#include "pilapequena.h"

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

QStringList claves(const QList<NodoMateriales> &nodos)
{
    QStringList c;
    for (const NodoMateriales &n : nodos)
        c << n.clave;
    return c;
}

QStringList textos(const QList<NodoMateriales> &nodos)
{
    QStringList t;
    for (const NodoMateriales &n : nodos)
        t << n.texto;
    return t;
}

class FuentesDelArbol : public ArbolMaterialesTest {};

TEST_F(FuentesDelArbol, TheSelectorOffersBothViewsThenEveryBaseButTheUsersInIdOrder)
{
    base(1, QStringLiteral("Base de datos de usuario"));
    base(4, QStringLiteral("Cuarta"));
    base(2, QStringLiteral("Segunda"));
    const QList<FuenteMateriales> fuentes = FuentesMateriales::Leer(db());
    EXPECT_EQ(fuentes, (QList<FuenteMateriales>{{fuente::Usuario, QStringLiteral("Materiales de Usuario")},
                                                {fuente::Kuvo, QStringLiteral("Materiales KUVO")},
                                                {2, QStringLiteral("Segunda")},
                                                {4, QStringLiteral("Cuarta")}}));
}

TEST_F(FuentesDelArbol, TheStoredSourceFallsBackAsItShould)
{
    const QList<FuenteMateriales> conBases{{fuente::Usuario, QStringLiteral("Materiales de Usuario")},
                                           {fuente::Kuvo, QStringLiteral("Materiales KUVO")},
                                           {2, QStringLiteral("Segunda")},
                                           {4, QStringLiteral("Cuarta")}};
    const QList<FuenteMateriales> sinBases = conBases.mid(0, 2);
    const struct {
        const char *caso;
        const QList<FuenteMateriales> &fuentes;
        int guardada;
        const char *nombre;
        PeticionReconstruccion peticion;
        int posicion;
    } casos[] = {
        {"first use", conBases, fuente::Ninguna, "", PeticionReconstruccion::Ninguna, 1},
        {"a base that is there", conBases, 4, "Cuarta", PeticionReconstruccion::Ninguna, 3},
        {"the users' view", conBases, fuente::Usuario, "Materiales de Usuario", PeticionReconstruccion::Ninguna, 0},
        {"a base that is gone", conBases, 3, "Tercera", PeticionReconstruccion::Ninguna, 0},
        {"a name that differs", conBases, 2, "Second", PeticionReconstruccion::Ninguna, 0},
        {"a fixed name in another language", conBases, fuente::Kuvo, "KUVO Materials", PeticionReconstruccion::Ninguna, 0},
        {"the delivered materials asked for", conBases, 4, "Cuarta", PeticionReconstruccion::Entregados, 1},
        {"the delivered materials asked for, no bases", sinBases, fuente::Usuario, "Materiales de Usuario",
         PeticionReconstruccion::Entregados, 1},
        {"the last base asked for", conBases, fuente::Kuvo, "Materiales KUVO", PeticionReconstruccion::UltimaBase, 3},
        {"the last base asked for, no bases", sinBases, fuente::Kuvo, "Materiales KUVO", PeticionReconstruccion::UltimaBase, 1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FuentesMateriales::Elegir(c.fuentes, c.guardada, QString::fromUtf8(c.nombre), c.peticion), c.posicion)
            << c.caso;
    EXPECT_EQ(FuentesMateriales::Elegir({}, fuente::Ninguna, QString(), PeticionReconstruccion::Ninguna), -1);
}

TEST_F(FuentesDelArbol, TheSourceAndThePageLiveInTheRegistry)
{
    EXPECT_EQ(FuentesMateriales::LeerGuardada(), fuente::Ninguna);
    FuentesMateriales::Guardar({7, QStringLiteral("Base «7» con 'comillas'")});
    FuentesMateriales::GuardarPagina(1);
    EXPECT_EQ(FuentesMateriales::LeerGuardada(), 7);
    EXPECT_EQ(FuentesMateriales::LeerNombreGuardado(), QStringLiteral("Base «7» con 'comillas'"));
    EXPECT_EQ(FuentesMateriales::LeerPagina(), 1);
}

class CargaDelArbol : public ArbolMaterialesTest {
protected:
    CargaMateriales carga(int base) { return CargaMateriales(db(), {base, QStringLiteral("Base de prueba")}); }
};

TEST_F(CargaDelArbol, TheKuvoViewPurgesUnusedFamiliesAndListsTheRestByName)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    familia(QStringLiteral("01.AB"), QStringLiteral("Áridos"));
    familia(QStringLiteral("02.AA"), QStringLiteral("Sin materiales"));
    familia(QStringLiteral("03.AA"), QStringLiteral("Aceros"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    material(2, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), false);
    material(3, QStringLiteral("03.AA.AAA"), QStringLiteral("03.AA"), true);
    CargaMateriales c(db(), {fuente::Kuvo, QStringLiteral("Materiales KUVO")});
    const QList<NodoMateriales> raices = c.Raices();
    ASSERT_EQ(raices.size(), 1);
    EXPECT_EQ(raices[0], (NodoMateriales{QString(), QStringLiteral("Materiales KUVO"), core::imagen::BaseDatos, true}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FAMILIAS WHERE FAMILIA = '02.AA'").toInt(), 0);
    const QList<NodoMateriales> hijos = c.Hijos(QString(), 0);
    EXPECT_EQ(claves(hijos), (QStringList{"KUVO.03.AA", "KUVO.01.AA", "KUVO.01.AB"}));
    EXPECT_EQ(textos(hijos), (QStringList{"Aceros", "Cementos", "Áridos"}));
    EXPECT_FALSE(hijos[0].conHijos);
    EXPECT_TRUE(c.Hijos(QStringLiteral("KUVO.03.AA"), 1).isEmpty());
    EXPECT_EQ(CargaMateriales::Familia(QStringLiteral("KUVO.03.AA")), QStringLiteral("03.AA"));
    EXPECT_EQ(c.Cadena(QStringLiteral("KUVO.03.AA")), (QStringList{QString(), QStringLiteral("KUVO.03.AA")}));
}

TEST_F(CargaDelArbol, TheUsersViewHasTheFamiliesOfUserMaterialsOnly)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    familia(QStringLiteral("02.AA"), QStringLiteral("Ladrillos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    material(2, QStringLiteral("02.AA.AAA"), QStringLiteral("02.AA"), true);
    material(3, QStringLiteral("02.AA.AAB"), QStringLiteral("02.AA"), true);
    // A family row that is gone leaves its materials under a family without a name.
    material(4, QStringLiteral("09.ZZ.AAA"), QStringLiteral("09.ZZ"), true);
    CargaMateriales c(db(), {fuente::Usuario, QStringLiteral("Materiales de Usuario")});
    EXPECT_EQ(textos(c.Raices()), QStringList{QStringLiteral("Materiales de Usuario")});
    const QList<NodoMateriales> hijos = c.Hijos(QString(), 0);
    EXPECT_EQ(claves(hijos), (QStringList{"KUVOUSU.02.AA", "KUVOUSU.09.ZZ"}));
    EXPECT_EQ(textos(hijos), (QStringList{"Ladrillos", ""}));
    // The users' view deletes no family.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FAMILIAS").toInt(), 2);
}

TEST_F(CargaDelArbol, ItemsOfMaterialsRightUnderTheRootShowJustTheRoot)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    nodo(5, QStringLiteral("R2##"), QString(), 0);
    nodo(5, QStringLiteral("M1"), QStringLiteral("R##"), 1, 30);
    nodo(5, QStringLiteral("M2"), QStringLiteral("R2##"), 1, 20);
    CargaMateriales c = carga(5);
    const QList<NodoMateriales> raices = c.Raices();
    EXPECT_EQ(claves(raices), (QStringList{"R##", "R2##"}));
    EXPECT_EQ(textos(raices), (QStringList{"Base de prueba", "Base de prueba"}));
    EXPECT_TRUE(c.Hijos(QStringLiteral("R##"), 0).isEmpty());
    EXPECT_TRUE(c.Hijos(QStringLiteral("R2##"), 0).isEmpty());
}

TEST_F(CargaDelArbol, OnlyChaptersWithMaterialsBelowThemAreShownUnderTheirParents)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    nodo(5, QStringLiteral("A"), QStringLiteral("R##"), 0, 0, QStringLiteral("Hormigones"));
    nodo(5, QStringLiteral("A1"), QStringLiteral("A"), 1, 30);
    // Labour and unclassified items only: not a chapter of the materials tree.
    nodo(5, QStringLiteral("B"), QStringLiteral("R##"), 0, 0, QStringLiteral("Mano de obra"));
    nodo(5, QStringLiteral("B1"), QStringLiteral("B"), 1, 10);
    nodo(5, QStringLiteral("B2"), QStringLiteral("B"), 1, 0);
    // Materials two levels down; the sub-chapter written before its parent.
    nodo(5, QStringLiteral("C1"), QStringLiteral("C"), 0, 0, QStringLiteral("Aceros"));
    nodo(5, QStringLiteral("C"), QStringLiteral("R##"), 0);
    nodo(5, QStringLiteral("C2"), QStringLiteral("C"), 0, 0, QStringLiteral("Vacío"));
    nodo(5, QStringLiteral("C11"), QStringLiteral("C1"), 0, 0, QStringLiteral("Barras"));
    nodo(5, QStringLiteral("C111"), QStringLiteral("C11"), 1, 20);
    // Another base's materials do not count.
    nodo(6, QStringLiteral("B1"), QStringLiteral("B"), 1, 30);
    CargaMateriales c = carga(5);
    EXPECT_EQ(claves(c.Raices()), QStringList{QStringLiteral("R##")});
    const QList<NodoMateriales> primer = c.Hijos(QStringLiteral("R##"), 0);
    EXPECT_EQ(claves(primer), (QStringList{"A", "C"}));
    EXPECT_EQ(textos(primer), (QStringList{"A - Hormigones", "C"}));
    EXPECT_EQ(primer[0].imagen, core::imagen::AgruparCapitulo);
    EXPECT_FALSE(primer[0].conHijos);
    EXPECT_TRUE(primer[1].conHijos);
    const QList<NodoMateriales> segundo = c.Hijos(QStringLiteral("C"), 1);
    EXPECT_EQ(textos(segundo), QStringList{QStringLiteral("C1 - Aceros")});
    EXPECT_EQ(segundo[0].imagen, core::imagen::AgruparUnidadObra);
    EXPECT_EQ(textos(c.Hijos(QStringLiteral("C1"), 2)), QStringList{QStringLiteral("C11 - Barras")});
    EXPECT_EQ(c.Cadena(QStringLiteral("C11")), (QStringList{"R##", "C", "C1", "C11"}));
    EXPECT_TRUE(c.Cadena(QStringLiteral("C111")).isEmpty()) << "an item is no node of the tree";
    EXPECT_TRUE(c.Cadena(QStringLiteral("X")).isEmpty());
}

TEST_F(CargaDelArbol, TreesBuiltAnewOnKeptStatementsReadEachTheirOwnBaseAndKind)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    nodo(5, QStringLiteral("A"), QStringLiteral("R##"), 0);
    nodo(5, QStringLiteral("A1"), QStringLiteral("A"), 1, 30);
    nodo(5, QStringLiteral("B"), QStringLiteral("R##"), 0);
    nodo(5, QStringLiteral("B1"), QStringLiteral("B"), 1, 10);
    nodo(6, QStringLiteral("S##"), QString(), 0);
    nodo(6, QStringLiteral("C"), QStringLiteral("S##"), 0);
    nodo(6, QStringLiteral("C1"), QStringLiteral("C"), 1, 20);
    const auto sentencias = std::make_shared<SentenciasCarga>(db());
    const auto primerNivel = [&](int base, HojasArbol hojas) {
        CargaMateriales c(db(), {base, QStringLiteral("Base")}, hojas, sentencias);
        const QList<NodoMateriales> raices = c.Raices();
        return raices.isEmpty() ? QStringList{} : claves(c.Hijos(raices[0].clave, 0));
    };
    EXPECT_EQ(primerNivel(5, HojasArbol::Materiales), QStringList{QStringLiteral("A")});
    EXPECT_EQ(primerNivel(6, HojasArbol::Materiales), QStringList{QStringLiteral("C")});
    EXPECT_EQ(primerNivel(5, HojasArbol::ManoDeObra), QStringList{QStringLiteral("B")});
    EXPECT_EQ(primerNivel(5, HojasArbol::Materiales), QStringList{QStringLiteral("A")});
    // Tables changed under the kept statements: they are prepared again and read what is there.
    db().execRaw(QStringLiteral("CREATE INDEX IX_PRUEBA_SENTENCIAS ON BD_FIEBDCNODOS (RESUMEN)"));
    nodo(5, QStringLiteral("D"), QStringLiteral("R##"), 0);
    nodo(5, QStringLiteral("D1"), QStringLiteral("D"), 1, 20);
    EXPECT_EQ(primerNivel(5, HojasArbol::Materiales), (QStringList{"A", "D"}));
}

TEST_F(CargaDelArbol, AChapterWhoseParentIsMissingStandsAtTheTop)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    nodo(5, QStringLiteral("H"), QStringLiteral("NO-ESTA"), 0, 0, QStringLiteral("Huérfano"));
    nodo(5, QStringLiteral("H1"), QStringLiteral("H"), 1, 30);
    nodo(5, QStringLiteral("G"), QStringLiteral("NO-ESTA"), 0, 0, QStringLiteral("Sin materiales"));
    nodo(5, QStringLiteral("G1"), QStringLiteral("G"), 1, 10);
    // Its parent is an item that hangs from nothing: no place to go but the top.
    nodo(5, QStringLiteral("P"), QString(), 1, 30);
    nodo(5, QStringLiteral("K"), QStringLiteral("P"), 0);
    nodo(5, QStringLiteral("K1"), QStringLiteral("K"), 1, 20);
    nodo(5, QStringLiteral("K2"), QStringLiteral("K"), 0);
    nodo(5, QStringLiteral("K21"), QStringLiteral("K2"), 1, 20);
    CargaMateriales c = carga(5);
    const QList<NodoMateriales> raices = c.Raices();
    EXPECT_EQ(claves(raices), (QStringList{"R##", "H", "K"}));
    EXPECT_EQ(textos(raices), (QStringList{"Base de prueba", "H - Huérfano", "K"}));
    EXPECT_EQ(raices[1].imagen, core::imagen::BaseDatos);
    EXPECT_EQ(c.Cadena(QStringLiteral("H")), QStringList{QStringLiteral("H")});
    EXPECT_EQ(c.Cadena(QStringLiteral("K2")), (QStringList{"K", "K2"}));
    EXPECT_EQ(claves(c.Hijos(QStringLiteral("K"), 0)), QStringList{QStringLiteral("K2")});
}

TEST_F(CargaDelArbol, AChainOfChaptersThatLeadsBackToItselfEnds)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    nodo(5, QStringLiteral("A"), QStringLiteral("R##"), 0);
    nodo(5, QStringLiteral("B"), QStringLiteral("A"), 0);
    nodo(5, QStringLiteral("C"), QStringLiteral("B"), 0);
    // B again under C: the data leads back where it started, with no material anywhere.
    nodo(5, QStringLiteral("B"), QStringLiteral("C"), 0);
    nodo(5, QStringLiteral("X"), QStringLiteral("Y"), 0);
    nodo(5, QStringLiteral("Y"), QStringLiteral("X"), 0);
    nodo(5, QStringLiteral("X1"), QStringLiteral("X"), 1, 30);
    CargaMateriales c = carga(5);
    EXPECT_TRUE(c.Hijos(QStringLiteral("R##"), 0).isEmpty());
    EXPECT_TRUE(c.Cadena(QStringLiteral("X")).isEmpty());
}

TEST_F(CargaDelArbol, AChainOfChaptersOfAnyDepthIsWalkedOnASmallStack)
{
    // Thousands of chapters one below the other, the only material at the bottom, and a
    // branch that leads back up the chain on the way: read on a thread whose stack a walk
    // that recursed per level would overflow.
    constexpr int Niveles = 1500;
    {
        db::Transaction t(db());
        db::BatchInsert filas(db(), QStringLiteral("BD_FIEBDCNODOS"),
                              {QStringLiteral("IDBD"), QStringLiteral("CODIGO"), QStringLiteral("CODIGOPADRE"),
                               QStringLiteral("TIPONODO"), QStringLiteral("TIPO")});
        filas.add({5, QStringLiteral("R##"), QString(), 0, 0});
        QString padre = QStringLiteral("R##");
        for (int i = 0; i < Niveles; ++i) {
            const QString codigo = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            filas.add({5, codigo, padre, 0, 0});
            padre = codigo;
        }
        filas.add({5, QStringLiteral("N00010"), QStringLiteral("N01000"), 0, 0});
        filas.add({5, QStringLiteral("HONDO"), padre, 1, 30});
        filas.flush();
        t.commit();
    }
    const db::ConnectionSettings ajustes = db().settings();
    QStringList primer, hondo, cadena;
    EnPilaPequena(64 * 1024, [&] {
        const auto conexion = connect(ajustes);
        CargaMateriales c(*conexion, {5, QStringLiteral("Base de prueba")});
        primer = claves(c.Hijos(QStringLiteral("R##"), 0));
        hondo = claves(c.Hijos(QStringLiteral("N01498"), Niveles - 1));
        cadena = c.Cadena(QStringLiteral("N01499"));
    });
    EXPECT_EQ(primer, QStringList{QStringLiteral("N00000")});
    EXPECT_EQ(hondo, QStringList{QStringLiteral("N01499")});
    ASSERT_EQ(cadena.size(), Niveles + 1);
    EXPECT_EQ(cadena.first(), QStringLiteral("R##"));
    EXPECT_EQ(cadena.at(1), QStringLiteral("N00000"));
    EXPECT_EQ(cadena.last(), QStringLiteral("N01499"));
}

TEST_F(CargaDelArbol, AStopEndsTheStepWithWhatWasRead)
{
    nodo(5, QStringLiteral("R##"), QString(), 0);
    for (int i = 1; i <= 5; ++i) {
        const QString cap = QStringLiteral("C%1").arg(i);
        nodo(5, cap, QStringLiteral("R##"), 0);
        nodo(5, cap + QStringLiteral(".1"), cap, 1, 30);
    }
    CargaMateriales c = carga(5);
    int pasos = 0;
    c.paso = [&] { return ++pasos < 3; };
    const QList<NodoMateriales> hijos = c.Hijos(QStringLiteral("R##"), 0);
    EXPECT_TRUE(c.interrumpida());
    EXPECT_EQ(claves(hijos), (QStringList{"C1", "C2"}));
    c.paso = {};
    EXPECT_EQ(c.Hijos(QStringLiteral("R##"), 0).size(), 5);
    EXPECT_FALSE(c.interrumpida());
}

} // namespace
