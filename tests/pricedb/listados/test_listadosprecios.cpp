/*
 * Seeds a price database and checks the labour and material listings as flat lists of printed
 * texts. Most tests fill a chooser with a source and a family, call Documento() and search the
 * texts of the returned pages. The last two go through the dialogs instead: scripted answers
 * accept the chooser and copy the document out of the preview before it closes. Expected values
 * depend on the rows the fixture seeds, so changing a seeded code, price or family changes several
 * tests.
 */
#include "arbolmateriales/arbolmaterialesfixture.h"
#include "dialogscript.h"

#include "core/informes/tfrm_preview.h"
#include "platform/report/document.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/listados/tformlistadosprecios.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

class ListadosPrecios : public ArbolMaterialesTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp returns from that function only, so the fatal
        // failure is checked here before rows go into a database that may not be ready.
        ArbolMaterialesTest::SetUp();
        if (HasFatalFailure())
            return;
        familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
        familia(QStringLiteral("01.AB"), QStringLiteral("Áridos"));
        // AAB goes in before AAA on purpose: the listings expect AAA first, which insertion order
        // would not give. The flag marks the user's materials, so material 2 alone belongs in the
        // Usuario listing, while the Kuvo listing shows 1 and 2 for family 01.AA. The last two
        // numbers are the price and the waste, printed as 95,50 and 5,00.
        material(1, QStringLiteral("01.AA.AAB"), QStringLiteral("01.AA"), false, QStringLiteral("Cemento gris"), 95.5, 5);
        material(2, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), true, QStringLiteral("Cemento blanco"), 120, 3);
        material(3, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), false, QStringLiteral("Arena"), 12.25, 0);
        insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {1, QStringLiteral("Peones")});
        insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {2, QStringLiteral("Oficiales")});
        // A price above a thousand makes the listing show both separators: 1234.5 must print as
        // 1.234,50.
        manoObra(2, QStringLiteral("O1"), QStringLiteral("Oficial primera"), 1234.5);
        manoObra(1, QStringLiteral("P1"), QStringLiteral("Peón ordinario"), 10);
        base(2, QStringLiteral("Base Dos"));
        nodo(2, QStringLiteral("R##"), QString(), 0);
        nodo(2, QStringLiteral("C1#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Oficios"));
        // The number before the summary decides the listing a node goes to: 10 is printed as
        // labour, while 20 and 30 both go with the materials. One chapter holds all three so that
        // a listing which mixes them up is noticed.
        nodo(2, QStringLiteral("O01"), QStringLiteral("C1#"), 1, 10, QStringLiteral("Oficial de base"), 18.5);
        nodo(2, QStringLiteral("M01"), QStringLiteral("C1#"), 1, 20, QStringLiteral("Grúa"), 40);
        nodo(2, QStringLiteral("A01"), QStringLiteral("C1#"), 1, 30, QStringLiteral("Arena de base"), 3);
        // A chapter code that would end a quoted text: bound, it is just a code.
        nodo(2, QStringLiteral("C'2"), QStringLiteral("R##"), 0, 0, QStringLiteral("Otros"));
        nodo(2, QStringLiteral("O02"), QStringLiteral("C'2"), 1, 10, QStringLiteral("Capataz"), 22);
    }
    void manoObra(int familia, const QString &codigo, const QString &descripcion, double precio)
    {
        insertar(QStringLiteral("BD_MANOOBRA"), QStringLiteral("CODIGO, UNIDAD, DESCRIPCION, PRECIO, FAMILIA"),
                 {codigo, QStringLiteral("h"), descripcion, precio, familia});
    }
    // Every text of every page, in reading order.
    static QStringList textos(const report::Document &doc)
    {
        QStringList t;
        for (int i = 0; i < doc.pageCount(); ++i)
            t << doc.pageTexts(i);
        return t;
    }
    // The texts from `desde` on, as many as asked.
    static QStringList tramo(const QStringList &t, const QString &desde, qsizetype cuantos)
    {
        // Matches a whole text, not a part of one, and takes the first. A missing start gives an
        // empty list and a short tail gives fewer texts, so the comparison in the test fails and
        // prints what was found.
        const qsizetype i = t.indexOf(desde);
        return i < 0 ? QStringList() : t.mid(i, cuantos);
    }
    // Runs one chooser without showing it. The chooser is destroyed on return, so the document
    // handed back has to stand without it. `fuente` is one of the fuente constants or the number
    // of a base, and `nombre` is needed for a base because its name is printed in the title and
    // the criteria.
    template <class Chooser>
    std::shared_ptr<report::Document> listado(int fuente, const QString &familia, const QString &texto,
                                              bool deFamilia, const QString &nombre = {})
    {
        Chooser c;
        c.Fuente = fuente;
        c.NombreFuente = nombre;
        c.TextoFamilia = texto;
        // Establecer_Familia changes the radio buttons itself: an empty family disables rbFamilia
        // and checks rbTodos. The explicit choice therefore has to follow it, or it could be
        // overwritten.
        c.Establecer_Familia(familia);
        (deFamilia ? c.rbFamilia : c.rbTodos)->setChecked(true);
        return c.Documento();
    }
};

TEST_F(ListadosPrecios, TheUsersLabourOfAFamily)
{
    auto doc = listado<TFormMOListados>(fuente::Usuario, QStringLiteral("2"), QStringLiteral("Oficiales"), true);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title, QStringLiteral("Listado de Mano de Obra de Usuario"));
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Mano de Obra")));
    // Title line and criteria are one printed text with a line break inside, so they are looked up
    // as a single string.
    EXPECT_TRUE(t.contains(QStringLiteral("Mano de Obra de Usuario\nFamilia : Oficiales"))) << t.join(u'|').toStdString();
    EXPECT_EQ(tramo(t, QStringLiteral("Código"), 4),
              (QStringList{"Código", "Ud.", "Descripción de la mano de obra", "Precio"}));
    EXPECT_EQ(tramo(t, QStringLiteral("O1"), 4), (QStringList{"O1", "h", "Oficial primera", "1.234,50"}));
    EXPECT_FALSE(t.contains(QStringLiteral("P1"))) << "another family's row";
}

TEST_F(ListadosPrecios, AllLabourByFamilyOfTheUserAndOfABase)
{
    auto usuario = listado<TFormMOListados>(fuente::Usuario, QString(), QString(), false);
    ASSERT_TRUE(usuario);
    QStringList t = textos(*usuario);
    EXPECT_TRUE(t.contains(QStringLiteral("Mano de Obra de Usuario\nAgrupados por Familia")));
    // The group heading (code and name) and its first row are adjacent texts, so one run of six
    // proves that P1 stands under family 1 and not merely somewhere on the page.
    EXPECT_EQ(tramo(t, QStringLiteral("1"), 6), (QStringList{"1", "Peones", "P1", "h", "Peón ordinario", "10,00"}));
    // indexOf gives -1 for a missing text, which would satisfy this comparison; the run checked
    // just above is what shows that P1 is there.
    EXPECT_LT(t.indexOf(QStringLiteral("P1")), t.indexOf(QStringLiteral("Oficiales")));
    EXPECT_EQ(tramo(t, QStringLiteral("Oficiales"), 2), (QStringList{"Oficiales", "O1"}));

    auto base = listado<TFormMOListados>(2, QString(), QString(), false, QStringLiteral("Base Dos"));
    ASSERT_TRUE(base);
    EXPECT_EQ(base->title, QStringLiteral("Listado de Mano de Obra de Base Dos"));
    t = textos(*base);
    EXPECT_TRUE(t.contains(QStringLiteral("Mano de Obra de Base Dos\nAgrupados por Familia")));
    // The chapter's code and summary head its labour; machinery and materials are left out.
    EXPECT_EQ(tramo(t, QStringLiteral("C'2"), 3), (QStringList{"C'2", "Otros", "O02"}));
    EXPECT_EQ(tramo(t, QStringLiteral("C1#"), 3), (QStringList{"C1#", "Oficios", "O01"}));
    EXPECT_FALSE(t.contains(QStringLiteral("M01")));
    EXPECT_FALSE(t.contains(QStringLiteral("A01")));
}

TEST_F(ListadosPrecios, ABasesChapterIsBoundWhateverItsCode)
{
    auto doc = listado<TFormMOListados>(2, QStringLiteral("C'2"), QStringLiteral("Otros"), true, QStringLiteral("Base Dos"));
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    EXPECT_EQ(tramo(t, QStringLiteral("O02"), 4), (QStringList{"O02", "u", "Capataz", "22,00"}));
    // O01 is labour too, but of chapter C1#, so its absence shows that the chapter filter was
    // applied.
    EXPECT_FALSE(t.contains(QStringLiteral("O01")));
    auto materiales =
        listado<TFormMaterialesListados>(2, QStringLiteral("C1#"), QStringLiteral("Oficios"), true, QStringLiteral("Base Dos"));
    const QStringList m = textos(*materiales);
    EXPECT_TRUE(m.contains(QStringLiteral("Materiales de Base Dos\nFamilia : Oficios")));
    EXPECT_TRUE(m.contains(QStringLiteral("A01")));
    EXPECT_TRUE(m.contains(QStringLiteral("M01"))) << "machinery is listed with the materials";
    EXPECT_FALSE(m.contains(QStringLiteral("O01")));
}

TEST_F(ListadosPrecios, ABasesTextsStoredOnceArePrintedInEachListingAsBefore)
{
    // From here on the seeded texts of base 2 are read after this call has changed how they are
    // stored; the expected summaries are still the ones given to nodo().
    textosUnaVez(2);
    // A null document becomes an empty list, so a listing that fails shows up as a failed
    // expectation and not as a null dereference.
    const auto de = [&](auto doc) { return doc ? textos(*doc) : QStringList(); };
    const QStringList familia = de(
        listado<TFormMOListados>(2, QStringLiteral("C'2"), QStringLiteral("Otros"), true, QStringLiteral("Base Dos")));
    EXPECT_EQ(tramo(familia, QStringLiteral("O02"), 4), (QStringList{"O02", "u", "Capataz", "22,00"}));
    const QStringList todos = de(listado<TFormMOListados>(2, QString(), QString(), false, QStringLiteral("Base Dos")));
    EXPECT_EQ(tramo(todos, QStringLiteral("O01"), 4), (QStringList{"O01", "u", "Oficial de base", "18,50"}));
    const QStringList materiales = de(listado<TFormMaterialesListados>(2, QStringLiteral("C1#"), QStringLiteral("Oficios"),
                                                                       true, QStringLiteral("Base Dos")));
    EXPECT_EQ(tramo(materiales, QStringLiteral("A01"), 3), (QStringList{"A01", "u", "Arena de base"}));
    const QStringList porFamilias =
        de(listado<TFormMaterialesListados>(2, QString(), QString(), false, QStringLiteral("Base Dos")));
    EXPECT_TRUE(porFamilias.contains(QStringLiteral("Grúa"))) << porFamilias.join(u'|').toStdString();
}

TEST_F(ListadosPrecios, TheDeliveredSourceOfLabourListsNothing)
{
    // Labour has no listing for this source, and the result is a null pointer, not an empty
    // document. Callers must test for it.
    EXPECT_EQ(listado<TFormMOListados>(fuente::Kuvo, QString(), QString(), false), nullptr);
}

TEST_F(ListadosPrecios, MaterialsOfAFamilyWithOrWithoutTheWasteColumn)
{
    // `filas` also sets how many texts are compared. With waste a row has six texts, without it
    // five: for 01.AA.AAA the 3,00 before the price disappears. The first case runs over two rows
    // and so checks their order as well.
    const struct {
        const char *caso;
        int fuente;
        bool mermas;
        const char *criterios;
        QStringList filas;
    } casos[] = {
        {"delivered base with waste", fuente::Kuvo, true, "Materiales Kuvo\nFamilia : Cementos",
         {"1", "01.AA.AAA", "kg", "Cemento blanco", "3,00", "120,00", "1", "01.AA.AAB", "kg", "Cemento gris", "5,00",
          "95,50"}},
        {"user's materials without waste", fuente::Usuario, false, "Materiales de Usuario\nFamilia : Cementos",
         {"1", "01.AA.AAA", "kg", "Cemento blanco", "120,00"}},
    };
    for (const auto &c : casos) {
        // No radio button is touched here, unlike in listado(): a family that is not empty must be
        // enough for the chooser to print that family.
        TFormMaterialesListados l;
        l.Fuente = c.fuente;
        l.TextoFamilia = QStringLiteral("Cementos");
        l.Mermas = c.mermas;
        l.Establecer_Familia(QStringLiteral("01.AA"));
        auto doc = l.Documento();
        ASSERT_TRUE(doc) << c.caso;
        const QStringList t = textos(*doc);
        EXPECT_TRUE(t.contains(QLatin1String(c.criterios))) << c.caso;
        // Comparing the two booleans checks both directions, the column present when asked for and
        // absent when not.
        EXPECT_EQ(t.contains(QStringLiteral("% Cob.")), c.mermas) << c.caso;
        EXPECT_EQ(tramo(t, QStringLiteral("1"), c.filas.size()), c.filas) << c.caso << t.join(u'|').toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("Arena"))) << c.caso;
    }
}

TEST_F(ListadosPrecios, WithoutAFamilyOnlyTheGroupedListingIsOffered)
{
    TFormMaterialesListados l;
    l.Establecer_Familia(QString());
    EXPECT_FALSE(l.rbFamilia->isEnabled());
    EXPECT_TRUE(l.rbTodos->isChecked());
    l.Fuente = fuente::Kuvo;
    auto doc = l.Documento();
    ASSERT_TRUE(doc);
    const QStringList t = textos(*doc);
    EXPECT_TRUE(t.contains(QStringLiteral("Materiales Kuvo\nAgrupados por Familia")));
    // Every material, the user's too, under its family's code and name.
    EXPECT_EQ(tramo(t, QStringLiteral("01.AA"), 3), (QStringList{"01.AA", "Cementos", "01.AA.AAA"}));
    EXPECT_EQ(tramo(t, QStringLiteral("01.AB"), 3), (QStringList{"01.AB", "Áridos", "01.AB.AAA"}));
}

TEST_F(ListadosPrecios, AFamilyWithoutRowsIsStillPreviewedAndThePreviewKeepsItsPages)
{
    // The answers are registered before Mostrar() because the dialogs are answered while that call
    // is still running. verifyDone() afterwards checks the script against what was opened.
    DialogScript guion;
    std::shared_ptr<const report::Document> visto;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *c = qobject_cast<TFormListadosPrecios *>(d);
            EXPECT_EQ(c->windowTitle(), QStringLiteral("Listados de Mano de Obra"));
            EXPECT_EQ(c->lbAyuda->text(), QStringLiteral("Seleccione el listado que desee visualizar"));
            // The click goes through the chooser's own accept handling; the script then returns
            // the result the dialog ended with instead of inventing one.
            c->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormMOListados"));
    guion.answerDialog(
        [&](QDialog *d) {
            auto *p = qobject_cast<core::TFrm_Preview *>(d);
            EXPECT_TRUE(p);
            // EXPECT_TRUE does not leave the lambda, so the pointer is tested again. The document
            // is copied by value, since the preview and its view are gone by the time the pages
            // are examined.
            if (p && p->Vista()->documento())
                visto = std::make_shared<report::Document>(*p->Vista()->documento());
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
    {
        // The inner scope destroys the chooser before the pages are read, which is what the check
        // on `visto` below is about.
        TFormMOListados c;
        c.Fuente = fuente::Usuario;
        c.TextoFamilia = QStringLiteral("Vacía");
        // The fixture seeds labour families 1 and 2 only, so 9 matches no row. The listing must
        // still give one page with its criteria.
        c.Establecer_Familia(QStringLiteral("9"));
        c.Mostrar();
    }
    guion.verifyDone();
    ASSERT_TRUE(visto) << "the pages outlive the chooser and its listing";
    EXPECT_EQ(visto->pageCount(), 1);
    EXPECT_TRUE(textos(*visto).contains(QStringLiteral("Mano de Obra de Usuario\nFamilia : Vacía")));
}

TEST_F(ListadosPrecios, TheMaterialsTreePrintsTheListingOfTheFamilyOrChapterChosen)
{
    struct Caso {
        const char *caso;
        FuenteMateriales fuente;
        const char *clave;
        const char *criterios;
        const char *fila;
        bool mermas;
    };
    // The key has the form the tree uses for its nodes: a family of the delivered source carries
    // the KUVO. prefix, a chapter of a base is its bare code.
    const Caso casos[] = {
        {"a family of every material", {fuente::Kuvo, FuentesMateriales::TextoKuvo()}, "KUVO.01.AA",
         "Materiales Kuvo\nFamilia : Cementos", "01.AA.AAB", true},
        {"a chapter of a base", {2, QStringLiteral("Base Dos")}, "C1#", "Materiales de Base Dos\nFamilia : Oficios", "A01",
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // Order matters: the tree of the previous case is released and the new source stored
        // before AbrirArbolMateriales() opens the dialog.
        LiberarArbolMateriales();
        FuentesMateriales::Guardar(c.fuente);
        DialogScript guion;
        std::shared_ptr<const report::Document> visto;
        // The dialogs are nested, so the answers are too. While the tree is open, its answer
        // selects the node, registers the answers for the chooser and the preview, and only then
        // triggers printing. The lambdas capture `guion`, `visto` and `c` by reference; all three
        // live until the end of this round of the loop.
        guion.answerDialog(
            [&](QDialog *d) {
                auto *v = qobject_cast<TFrm_ArbolGeneralMateriales *>(d);
                EXPECT_TRUE(v->Localizar_Nodo(QLatin1String(c.clave)));
                guion.answerDialog(
                    [](QDialog *l) {
                        auto *chooser = qobject_cast<TFormListadosPrecios *>(l);
                        EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Listados de Materiales"));
                        // Enabled and checked without any click: the tree has already passed the
                        // selected node on as the family.
                        EXPECT_TRUE(chooser->rbFamilia->isEnabled());
                        EXPECT_TRUE(chooser->rbFamilia->isChecked());
                        chooser->bbAceptar->click();
                        return l->result();
                    },
                    QStringLiteral("FormMaterialesListados"));
                guion.answerDialog(
                    [&](QDialog *p) {
                        auto *preview = qobject_cast<core::TFrm_Preview *>(p);
                        if (preview && preview->Vista()->documento())
                            visto = std::make_shared<report::Document>(*preview->Vista()->documento());
                        return int(QDialog::Rejected);
                    },
                    QStringLiteral("TFrm_Preview"));
                // The two answers above must be in place by now, because triggering the action
                // opens both dialogs before it returns.
                v->Menu()->Imprimir1->trigger();
                return int(QDialog::Rejected);
            },
            QStringLiteral("Frm_ArbolGeneralMateriales"));
        AbrirArbolMateriales();
        guion.verifyDone();
        ASSERT_TRUE(visto);
        const QStringList t = textos(*visto);
        EXPECT_TRUE(t.contains(QLatin1String(c.criterios))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(QLatin1String(c.fila)));
        EXPECT_EQ(t.contains(QStringLiteral("% Cob.")), c.mermas) << "as the tree shows its waste column";
    }
    LiberarArbolMateriales();
}

} // namespace
