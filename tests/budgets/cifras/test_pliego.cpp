/*
 * Checks how the budget's operations mark the technical-standard entries they refer to, and how
 * the marked entries reach the printed document and its preview. Each test stores a budget with
 * obra(), adds references and entries with normas(), and then marks. The marking fills the table
 * that PliegoTb() returns, which marcadas() reads back, so marking has to come before reading,
 * laying out or printing. The last test also destroys the cifras object to prove that the preview
 * keeps its own pages.
 */
#include "cifrasfixture.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/report/document.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;

namespace {

// The budget's operations with their technical-standard references, and the entries of two
// standards:
//   L1 "CS"     the whole of CS (shorter than 6 characters)
//   L2 "EH01=X" EH entries whose C2 is 01
//   L3 "RS-(a,b" RS entries whose C5 or C4 is "a"; "b" has no closing character
class Pliego : public CifrasTest {
protected:
    void normas()
    {
        // NOMBRE takes the operation's code too, because :o stands in both columns and is bound
        // once.
        for (auto [ope, nte] : {std::pair{"L1", "CS"}, std::pair{"L2", "EH01=X"}, std::pair{"L3", "RS-(a,b"}}) {
            db::SqlStatement s("INSERT INTO BD_UOPER (CODOPE, NOMBRE, NTE) VALUES (:o, :o, :n)");
            dm->Ejecutar_SQL(s.bind("o", QLatin1String(ope)).bind("n", QLatin1String(nte)));
        }
        struct Entrada {
            const char *cn, *c2, *c4, *c5, *c6, *titulo;
        };
        // CS-2 has a C2 of its own and still belongs to "CS", which takes the whole standard. EH-2
        // and RS-b are the entries that no reference reaches.
        for (const Entrada &e : {Entrada{"CS", "", "", "", "CS-1", "Zapatas"}, Entrada{"CS", "02", "", "", "CS-2", "Losas"},
                                 Entrada{"EH", "01", "", "", "EH-1", "Hormigón armado"},
                                 Entrada{"EH", "02", "", "", "EH-2", "Hormigón pretensado"},
                                 Entrada{"RS", "", "a", "", "RS-a", "Firmes flexibles"},
                                 Entrada{"RS", "", "", "b", "RS-b", "Firmes rígidos"}}) {
            db::SqlStatement s("INSERT INTO BD_NTE (CN, C2, C4, C5, C6, TITULO, DESCRI) VALUES (:cn, :c2, :c4, :c5, :c6, :t, :d)");
            s.bind("cn", QLatin1String(e.cn)).bind("c2", QLatin1String(e.c2)).bind("c4", QLatin1String(e.c4));
            s.bind("c5", QLatin1String(e.c5)).bind("c6", QLatin1String(e.c6)).bind("t", QString::fromUtf8(e.titulo));
            dm->Ejecutar_SQL(s.bind("d", QStringLiteral("Condiciones de ") + QString::fromUtf8(e.titulo)));
        }
    }
    // Gives the C6 of each entry in the table's own order, or an empty list when there is no
    // table. It leaves the cursor at the end.
    QStringList marcadas()
    {
        QStringList out;
        db::MemDataset *t = cifras->PliegoTb();
        if (!t)
            return out;
        for (t->first(); !t->eof(); t->next())
            out << t->field("C6").asString();
        return out;
    }
};

TEST_F(Pliego, TheOperationsOfTheSelectedLinesMarkTheirEntries)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    normas();
    // An empty selection stands for the whole budget, so L1, L2 and L3 all count.
    cifras->Marcar_Pliego_Condiciones({});
    EXPECT_EQ(marcadas(), (QStringList{"CS-1", "CS-2", "EH-1", "RS-a"}));

    SeleccionEstructurada s;
    // At type 2 only the base and CodPartA are compared, so the two zeros in the row below play no
    // part. Chapter 2 of EDI leaves just the EH reference.
    s.Fijar_Tipo_Fila(2);
    s.Anadir_Fila(QStringLiteral("EDI"), 2, 0, 0);
    cifras->Marcar_Pliego_Condiciones(s);
    EXPECT_EQ(marcadas(), (QStringList{"EH-1"}));
    // Nothing is written to the shared table.
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM BD_NTE WHERE FLAG IS NOT NULL")), 0);
}

TEST_F(Pliego, TheDocumentListsTheMarkedEntriesUnderTheProject)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    normas();
    cifras->Marcar_Pliego_Condiciones({});
    const std::shared_ptr<report::Document> doc = cifras->Documento_Pliego_Condiciones();
    // Fatal on purpose, since page 0 is read below.
    ASSERT_GE(doc->pageCount(), 1);
    EXPECT_EQ(doc->title, QStringLiteral("Pliego Condiciones Técnicas"));
    const QString texto = doc->pageTexts(0).join(u'|');
    for (const char *t : {"Pliego Condiciones Técnicas", "Proyecto: Obra de prueba", "CS-1", "Zapatas", "Losas",
                          "Hormigón armado", "Condiciones de Firmes flexibles"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << " in " << texto.toStdString();
    // The word is in both the title and the description of EH-2, so either one leaking into the
    // page fails the test.
    EXPECT_FALSE(texto.contains(QStringLiteral("pretensado"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("rígidos"))) << texto.toStdString();
}

TEST_F(Pliego, ThePreviewOwnsItsPagesAfterTheMarksAreGone)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    normas();
    cifras->Marcar_Pliego_Condiciones({});
    cifras->Imprimir_Pliego_Condiciones();
    QPointer<core::TFrm_Preview> vista;
    // The print call hands nothing back here, so the window is looked up among the application's
    // top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<core::TFrm_Preview *>(w))
            vista = p;
    ASSERT_TRUE(vista);
    // A new marking replaces the entries the document was laid out from.
    cifras->Marcar_Pliego_Condiciones(SeleccionEstructurada{});
    // The preview must survive both the replaced entries and the loss of the object that opened
    // it. Nothing after this point may use cifras.
    cifras.reset();
    ASSERT_TRUE(vista->Vista()->documento());
    EXPECT_TRUE(vista->Vista()->documento()->pageTexts(0).join(u'|').contains(QStringLiteral("Zapatas")));
    // A window left open would still be among the top-level widgets when another test searches
    // them.
    delete vista.data();
}

} // namespace
