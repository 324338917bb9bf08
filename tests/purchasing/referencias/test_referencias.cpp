/*
 * Drives the two supplier-reference pickers and the supplier's printed listing against a seeded
 * database. A picker test queues callbacks in a DialogScript and then calls the static chooser of
 * a picker; the callback works the dialog's own controls, checks its dataset and closes it, and
 * the test then checks what was chosen. The callbacks have to be queued before the chooser is
 * called. The fixture seeds suppliers, materials and references whose duplicates, mixed case and
 * percent sign the expected lists depend on.
 */
#include "purchasing/referencias/tformlistmatproveedor.h"
#include "purchasing/referencias/tformseleccionmaterialrefprov.h"
#include "purchasing/referencias/tformseleccionrefprov.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/report/layout.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "../enpantalla.h"
#include "../filascompras.h"
#include "falloprovocado.h"
#include "filasguardadas.h"
#include "languagecheck.h"
#include "proyectofixture.h"
#include "windowcheck.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

// Supplier 3 starts with three references and supplier 4 with one. Both use EB-20 for material
// C-2, so of the four values that identify a row only the supplier differs. The expected lists and
// counts below follow from these rows, and a row added here changes them.
class Referencias : public ProyectoTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first: everything after it goes through db().
        ProyectoTest::SetUp();
        for (const auto &[nreg, nom] : {std::pair{3, "Suministros Ebro"}, std::pair{4, "Hierros Pardo"}})
            db().execute(db::SqlStatement("INSERT INTO BD_PROVE (NREG, NOM) VALUES (:n, :nom)")
                             .bind("n", nreg)
                             .bind("nom", QString::fromUtf8(nom)));
        material(1, "C-1", "m");
        material(1, "C-2", "kg");
        // A code in two databases: the join on the code lists its references twice.
        material(1, "C-3", "u");
        material(3, "C-3", "m2");
        // The two discounts of 10 are what the listing test turns into a net price of 8,10.
        referencia(1, "C-1", 3, "EB-10", "Cable flexible", 10, 10, 10);
        // The mixed case matters twice: the search must find it whatever case is typed, and the
        // expected lists put a lower-case initial after the capitals.
        referencia(1, "C-2", 3, "EB-20", "alambre DE atar", 2.5, 0, 0);
        referencia(1, "C-3", 3, "EB-05", "Tubo 100% PVC", 4, 5, 0);
        referencia(1, "C-2", 4, "EB-20", "Alambre recocido", 2.75, 0, 0);
    }
    void material(int bdmat, const char *codigo, const char *unidad)
    {
        // The counter gives each material its own number, from 100001 up, so one code can be
        // inserted for two databases.
        insertarMaterial(db(), ++m_numero + 100000, bdmat, QLatin1String(codigo), QLatin1String(unidad),
                         QLatin1String(codigo));
    }
    void referencia(int bdmat, const char *codigo, int proveedor, const char *ref, const char *desc, double precio,
                    double dto1, double dto2)
    {
        insertarReferencia(db(), bdmat, QLatin1String(codigo), proveedor, QLatin1String(ref), QString::fromUtf8(desc),
                           precio, dto1, dto2);
    }
    // The descriptions the list shows, in its order.
    static QStringList lista(db::QueryDataset &q)
    {
        // Walks the picker's own dataset, so the cursor moves under the open dialog.
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("DescMatProveedor").asString();
        // Back on the first row, because accepting takes the row the cursor is on: a test that
        // accepts straight after this gets the first reference listed.
        q.first();
        return r;
    }
    // Types and searches as a user would. QLineEdit::setText does not emit textEdited, so the
    // signal is sent by hand before the button is clicked; without it, whatever the dialog does on
    // typed text would not run.
    static void buscar(TFormSeleccionRefProv *s, const QString &texto)
    {
        s->edBuscar->setText(texto);
        emit s->edBuscar->textEdited(texto);
        s->sbMostrar->click();
    }
    // Each row comes back as its four values joined with bars, such as 1|C-1|3|EB-10. The ORDER BY
    // fixes the sequence, so two snapshots can be compared as lists.
    QStringList referencias()
    {
        return filasGuardadas(db(), db::SqlStatement("SELECT BdMat, CodMat, Proveedor, RefProveedor FROM BD_MATREFPROV "
                                                     "ORDER BY Proveedor, CodMat, BdMat"));
    }
    // Starts at 0 in each test, as GoogleTest builds a new fixture object for every one.
    int m_numero = 0;
};

TEST_F(Referencias, ThePickerSearchesTheSuppliersDescriptionsInCapitals)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *s = qobject_cast<TFormSeleccionRefProv *>(d);
            EXPECT_EQ(s->windowTitle(), QStringLiteral("Selección de Referencia de Proveedor"));
            // Capitals sort before lower case, so alambre comes last. Supplier 4's Alambre
            // recocido must not appear.
            EXPECT_EQ(lista(*s->qrSeleccion),
                      (QStringList{"Cable flexible", "Tubo 100% PVC", "Tubo 100% PVC", "alambre DE atar"}));
            // The text is matched anywhere in the description, whatever its case: bLe finds Cable
            // flexible. Percent sign and underscore count as plain characters; as a wildcard, 1_0
            // would match the 100 in Tubo 100% PVC. An empty text lists everything again.
            const struct {
                const char *tecleado;
                QStringList esperado;
            } casos[] = {
                {"de", {"alambre DE atar"}},
                {"bLe", {"Cable flexible"}},
                {"0%", {"Tubo 100% PVC", "Tubo 100% PVC"}},
                {"1_0", {}},
                {"", {"Cable flexible", "Tubo 100% PVC", "Tubo 100% PVC", "alambre DE atar"}},
            };
            for (const auto &c : casos) {
                buscar(s, QString::fromUtf8(c.tecleado));
                EXPECT_EQ(s->edBuscar->text(), QString::fromUtf8(c.tecleado).toUpper());
                EXPECT_EQ(lista(*s->qrSeleccion), c.esperado) << c.tecleado;
            }
            // The same text again reads nothing.
            buscar(s, QStringLiteral("de"));
            // Counted after a search for de, since the last case left the box empty. DE is the
            // same text once in capitals, so the count must stay.
            const int lecturas = s->lecturas();
            buscar(s, QStringLiteral("DE"));
            EXPECT_EQ(s->lecturas(), lecturas);
            // The titles of the reference and description columns list everything in their order.
            emit s->grSeleccion->headerClicked(QStringLiteral("RefProveedor"));
            EXPECT_EQ(s->edBuscar->text(), QString());
            // By reference: EB-05 twice, then EB-10, then EB-20.
            EXPECT_EQ(lista(*s->qrSeleccion),
                      (QStringList{"Tubo 100% PVC", "Tubo 100% PVC", "Cable flexible", "alambre DE atar"}));
            // The price title must change nothing. In ascending price order the first row would be
            // EB-20 at 2.5, but it is still EB-05 at 4.
            emit s->grSeleccion->headerClicked(QStringLiteral("Precio"));
            EXPECT_EQ(s->qrSeleccion->field("RefProveedor").asString(), QStringLiteral("EB-05"));
            // Two steps pass the two EB-05 rows and leave the cursor on EB-10, the row that is
            // accepted.
            s->qrSeleccion->next();
            s->qrSeleccion->next();
            s->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionRefProv"));
    const ReferenciaElegida r = TFormSeleccionRefProv::Elegir_Referencia(3);
    EXPECT_EQ(r.codMat, QStringLiteral("C-1"));
    EXPECT_EQ(r.bdMat, 1);
    EXPECT_EQ(r.refProveedor, QStringLiteral("EB-10"));
    EXPECT_EQ(r.unidad, QStringLiteral("m"));
    EXPECT_EQ(r.descMatProveedor, QStringLiteral("Cable flexible"));
    EXPECT_DOUBLE_EQ(r.precio, 10);
    EXPECT_DOUBLE_EQ(r.dto1, 10);
    EXPECT_DOUBLE_EQ(r.dto2, 10);
    guion.verifyDone();
}

TEST_F(Referencias, CancellingOrAnEmptyListGivesNoReference)
{
    // Supplier 3 has rows but its dialog is cancelled; supplier 9 has no references, so accepting
    // finds no row to take.
    for (const auto &[proveedor, boton] : {std::pair{3, "bbCancelar"}, std::pair{9, "bbAceptar"}}) {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                d->findChild<QPushButton *>(QLatin1String(boton))->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionRefProv"));
        EXPECT_TRUE(TFormSeleccionRefProv::Elegir_Referencia(proveedor).vacia()) << boton;
        guion.verifyDone();
    }
}

TEST_F(Referencias, EliminarDeletesTheOneRowOfItsFourValuesAndSaysWhyWhenItCannot)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *s = qobject_cast<TFormSeleccionRefProv *>(d);
            buscar(s, QStringLiteral("ALAMBRE"));
            // Queued before the click, as the message opens while that click is still being
            // handled.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido eliminar la referencia."));
            const QStringList antes = referencias();
            {
                // The condition 1 = 1 holds for any row, so deletes on the table fail until the
                // block ends and fallo is destroyed. The second click then goes through.
                FalloProvocado fallo(db(), QStringLiteral("BD_MATREFPROV"), QStringLiteral("DELETE"),
                                     QStringLiteral("1 = 1"));
                s->sbEliminar->click();
            }
            EXPECT_EQ(referencias(), antes);
            s->sbEliminar->click();
            // Supplier 3's EB-20 is gone and supplier 4's stays, although material and reference
            // are the same.
            EXPECT_EQ(referencias(), (QStringList{"1|C-1|3|EB-10", "1|C-3|3|EB-05", "1|C-2|4|EB-20"}));
            s->bbCancelar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionRefProv"));
    TFormSeleccionRefProv::Elegir_Referencia(3);
    guion.verifyDone();
}

TEST_F(Referencias, TheIdenticalReferencePickerListsEverySupplierAndTheMaterialsOwnUnit)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *s = qobject_cast<TFormSeleccionMaterialRefProv *>(d);
            // The reference is looked up across suppliers. Supplier 4's row comes first by its
            // capital A, so accepting at once gives the price 2.75 and not 2.5.
            EXPECT_EQ(lista(*s->qrSeleccion), (QStringList{"Alambre recocido", "alambre DE atar"}));
            s->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionMaterialRefProv"));
    const ReferenciaElegida r = TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(QStringLiteral("EB-20"));
    EXPECT_EQ(r.codMat, QStringLiteral("C-2"));
    EXPECT_EQ(r.unidad, QStringLiteral("kg"));
    EXPECT_DOUBLE_EQ(r.precio, 2.75);
    guion.verifyDone();

    // A code in two databases: listed once per material row, and the unit of the row's own.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *s = qobject_cast<TFormSeleccionMaterialRefProv *>(d);
            EXPECT_EQ(s->qrSeleccion->recordCount(), 2);
            s->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionMaterialRefProv"));
    // The first of the two rows is the material of database 1, kept in u; database 3 has the code
    // in m2.
    EXPECT_EQ(TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(QStringLiteral("EB-05")).unidad,
              QStringLiteral("u"));
    guion.answerDialog(
        [&](QDialog *d) {
            // Cancelled with two rows listed, so the empty result comes from the button and not
            // from an empty list.
            d->findChild<QPushButton *>(QStringLiteral("bbCancelar"))->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionMaterialRefProv"));
    EXPECT_TRUE(TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(QStringLiteral("EB-05")).vacia());
    guion.verifyDone();
}

TEST_F(Referencias, TheListingShowsTheSuppliersReferencesWithTheirNetPrice)
{
    TFormListMatProveedor listado(3);
    const std::shared_ptr<report::Document> doc = listado.Documento();
    // Gathers the texts of all pages in order, without the blanks, so a row's cells follow one
    // another and can be compared as a run starting at its reference.
    QStringList t;
    for (int p = 0; p < doc->pageCount(); ++p)
        for (const QString &x : doc->pageTexts(p))
            if (!x.trimmed().isEmpty())
                t << x;
    EXPECT_TRUE(t.contains(QStringLiteral("Materiales")));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString &x) {
        return x.startsWith(QStringLiteral("Proveedor: Suministros Ebro"));
    })) << t.join(u'|').toStdString();
    const qsizetype i = t.indexOf(QStringLiteral("EB-10"));
    // Stops the test when the reference is missing, since the run below needs a real position.
    ASSERT_GE(i, 0) << t.join(u'|').toStdString();
    // The discounts apply one after the other: 10 less 10 % is 9, and less 10 % again is 8.1.
    // Added up to 20 % they would give 8,00.
    EXPECT_EQ(t.mid(i, 7), (QStringList{"EB-10", "m", "Cable flexible", "10,00", "10,00", "10,00", "8,10"}));
    EXPECT_FALSE(t.contains(QStringLiteral("Alambre recocido")));
}

// Both pickers fit the screen in every language; KUVO_TEST_SHOTS=<folder> keeps a picture of each.
TEST_F(Referencias, ThePickersFitTheScreenInEveryLanguage)
{
    // A hard case for the column widths: long runs of W, a price of six whole digits and discounts
    // of 100.
    referencia(1, "C-1", 3, "WWWWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 999999.99,
               100, 100);
    enCadaIdioma([] {
        // A new script for each language, with one answer queued per picker before either is
        // opened.
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormSeleccionRefProv"));
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormSeleccionMaterialRefProv"));
        TFormSeleccionRefProv::Elegir_Referencia(3);
        TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(QStringLiteral("EB-20"));
        guion.verifyDone();
    });
}

} // namespace
