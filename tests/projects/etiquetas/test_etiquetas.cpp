/*
 * Checks the mail-merge text file, the sample documents it feeds, and the printed labels and
 * envelopes made from the same record lists. The merge tests put records in the database, open a
 * window, trigger one of its actions, then read back the file and the paths handed to the desktop,
 * which the fixture records instead of opening. The layout tests fill a form from an in-memory
 * dataset and inspect the pages of its document, and one test goes through the windows' buttons
 * and their previews. The interface language is shared state, so tests that change it end by
 * setting 1.
 */
#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/report/document.h"
#include "platform/sys/desktop.h"
#include "projects/etiquetas/combinarcorrespondencia.h"
#include "projects/maestros/ventanas/tformarchivosbancos.h"
#include "projects/maestros/ventanas/tformarchivosclientes.h"
#include "projects/maestros/ventanas/tformarchivosobreros.h"
#include "projects/maestros/ventanas/tformarchivosproveedores.h"
#include "projects/etiquetas/tformlistetiquetas.h"

#include "ventanasfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing merge file or resource shows up
// as a failed comparison in the calling test.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The previews left open, their pages kept; the windows then go.
QList<std::shared_ptr<report::Document>> recogerPreviews()
{
    QList<std::shared_ptr<report::Document>> docs;
    // The windows are gathered before any is deleted, since deleting changes the application's
    // list. QPointer turns null if one preview's deletion takes another with it, which the check
    // in the loop relies on.
    QList<QPointer<core::TFrm_Preview>> previews;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<core::TFrm_Preview *>(w))
            previews << p;
    for (const QPointer<core::TFrm_Preview> &p : previews) {
        if (!p)
            continue;
        // The document is copied, so the pages returned stay valid after their window is deleted.
        if (p->Vista()->documento())
            docs << std::make_shared<report::Document>(*p->Vista()->documento());
        // Deleted at once and not through the event loop, so the next call cannot find the same
        // window again and count its document twice.
        delete p.data();
    }
    return docs;
}

// The texts of a page whose item is in the detail field's font and size (names: bold 10 pt).
QList<report::PageItem> nombres(const report::Page &page)
{
    QList<report::PageItem> out;
    // Items keep their order on the page; the envelope test relies on this when it subtracts the
    // first top from the second.
    for (const report::PageItem &i : page.items)
        if (i.kind == report::PageItem::Kind::Text && i.font.bold() && i.font.pointSize() == 10 && !i.text.isEmpty())
            out << i;
    return out;
}

// Fixture that stands in for the desktop: documents the code under test asks to open are noted in
// abiertos, and abre decides whether the opening is reported as done.
class Etiquetas : public MaestrosTest {
protected:
    void SetUp() override
    {
        MaestrosTest::SetUp();
        sys::setDesktopOpener([this](const QString &p) {
            abiertos << p;
            return abre;
        });
    }
    void TearDown() override
    {
        // Closes previews a test left open, before the base fixture takes down what it set up.
        recogerPreviews();
        // The opener captures this fixture, so it must be taken out before the object is
        // destroyed.
        sys::setDesktopOpener({});
        MaestrosTest::TearDown();
    }
    // ASSERT_TRUE returns from the function it stands in, so a record that is not found ends this
    // helper and marks the test as failed, but the calling test goes on.
    static void ir(TFormArchivos &w, int nreg) { ASSERT_TRUE(w.qrArchivos->locate(QStringLiteral("NREG"), {nreg})); }
    template <class W>
    std::unique_ptr<W> abrir()
    {
        auto w = std::make_unique<W>();
        // The unique_ptr owns the window; if closing deleted it as well, it would be destroyed
        // twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }
    QStringList abiertos;
    // Set to false to act as a desktop that cannot open the document; the path is still recorded
    // first.
    bool abre = true;
};

// Address fields by column name, shared by the merge cases; the workers' case works on a copy with
// other columns.
const QVariantMap direccion{{"NIF", "B15000001"}, {"PER", "Ana Ríos"}, {"DIR", "Rúa Nova 1"}, {"CP", "15001"},
                            {"POB", "A Coruña"},  {"PRV", "Galicia"},  {"TEL1", "981000001"}, {"TEL2", "600000002"},
                            {"FAX", "981000003"}, {"WEB", "www.rios.es"}, {"MAIL", "ana@rios.es"}};

} // namespace

TEST(CombinarContenido, IsWindows1252WithTabsAndCrLfAndBlanksForBreaksInsideValues)
{
    struct Caso {
        const char *valor;
        QByteArray bytes;
        bool sustituido;
    };
    // A tab, a CR and an LF become one blank each, so "a\tb\r\nc" gives one blank after a and two
    // after b. The emoji is two UTF-16 units but gives a single question mark. The expected
    // literals are split after a hex escape where the next letter is itself a hex digit: "\xF1a"
    // would be read as one number.
    const Caso casos[] = {
        {"Peña €", QByteArray("Pe\xF1" "a \x80"), false},
        {"a\tb\r\nc", QByteArray("a b  c"), false},
        {"Łódź", QByteArray("?\xF3" "d?"), true},
        {"😀", QByteArray("?"), true},
        {"", QByteArray(), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Starts as false, so a true afterwards can come only from the call.
        bool sustituido = false;
        // The second column, z, shows that a tab inside the value adds no column and that an empty
        // value still keeps its place.
        const QByteArray out = combinar::Contenido({QStringLiteral("Nº"), QStringLiteral("X")},
                                                   {{QString::fromUtf8(c.valor), QStringLiteral("z")}}, &sustituido);
        EXPECT_EQ(out, QByteArray("N\xBA\tX\r\n") + c.bytes + "\tz\r\n");
        EXPECT_EQ(sustituido, c.sustituido);
    }
}

TEST_F(Etiquetas, MergeFileHoldsTheTitlesAndOneLineOfFourteenFieldsPerListedRecord)
{
    struct Caso {
        const char *nombre;
        TipoMaestro tipo;
        std::function<TFormArchivos *()> crear;
        // Pointer to the window's action member, so one loop can trigger the letter, the fax and
        // the labels on different window classes.
        QAction *TFormArchivos::*accion;
        const char *muestra;
        QByteArray linea;
    };
    // A row has 13 tabs for its 14 fields, and empty ones keep their tab: the reference is empty
    // in all three, hence the two tabs after 7. The workers' row also has two tabs after the name
    // and after the fax number, where the contact and the web would stand.
    const Caso casos[] = {
        {"customers", TipoMaestro::Cliente, [] { return new TFormArchivosClientes; }, &TFormArchivos::opCartaMuestra,
         combinar::CartaMuestra,
         "7\t\tB15000001\tR\xEDos S.L.\tAna R\xEDos\tR\xFA" "a Nova 1\t15001\tA Coru\xF1" "a\tGalicia\t981000001\t"
         "600000002\t981000003\twww.rios.es\tana@rios.es\r\n"},
        {"suppliers", TipoMaestro::Proveedor, [] { return new TFormArchivosProveedores; },
         &TFormArchivos::opFaxMuestra, combinar::FaxMuestra,
         "7\t\tB15000001\tR\xEDos S.L.\tAna R\xEDos\tR\xFA" "a Nova 1\t15001\tA Coru\xF1" "a\tGalicia\t981000001\t"
         "600000002\t981000003\twww.rios.es\tana@rios.es\r\n"},
        // Workers have no contact person and no web; their mail is EMAIL.
        {"workers", TipoMaestro::Obrero, [] { return new TFormArchivosObreros; }, &TFormArchivos::opEtiquetas,
         combinar::EtiquetasMuestra,
         "7\t\tB15000001\tR\xEDos S.L.\t\tR\xFA" "a Nova 1\t15001\tA Coru\xF1" "a\tGalicia\t981000001\t"
         "600000002\t981000003\t\tana@rios.es\r\n"},
    };
    const QByteArray titulos("N\xBA\tRef.\tNIF\tNombre\tPersona de Contacto\tDirecci\xF3n\tC.P.\tPoblaci\xF3n\t"
                             "Provincia\tTel\xE9" "fono\tTel.Movil\tFax\tWeb\tE-mail\r\n");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QVariantMap campos = direccion;
        if (c.tipo == TipoMaestro::Obrero) {
            campos.remove(QStringLiteral("PER"));
            campos.remove(QStringLiteral("WEB"));
            campos.remove(QStringLiteral("MAIL"));
            campos.insert(QStringLiteral("EMAIL"), QStringLiteral("ana@rios.es"));
        }
        // The record goes in before the window is created, so the list already holds it when
        // shown.
        fila(c.tipo, 7, QStringLiteral("Ríos S.L."), campos);
        std::unique_ptr<TFormArchivos> w(c.crear());
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        ASSERT_TRUE(w->tbCombinar->isEnabled());
        // The three cases share one fixture; without this the second case would still see the
        // first one's path.
        abiertos.clear();
        (w.get()->*c.accion)->trigger();
        // Compares the whole file, so rows left from the previous case, written to the same path,
        // would fail here.
        EXPECT_EQ(leer(combinar::RutaFichero()), titulos + c.linea);
        EXPECT_EQ(abiertos, QStringList{combinar::RutaMuestra(c.muestra)});
    }
}

TEST_F(Etiquetas, ASecondMergeOverwritesTheFileAndACharacterOutsideTheCodePageIsToldOnce)
{
    auto w = abrir<TFormArchivosClientes>();
    w->opCartaMuestra->trigger();
    // An empty list: the title line only.
    EXPECT_EQ(leer(combinar::RutaFichero()).count("\r\n"), 1);

    fila(TipoMaestro::Cliente, 1, QStringLiteral("Łukasz"));
    fila(TipoMaestro::Cliente, 2, QStringLiteral("Ōta"));
    // The rows were added behind the open window; showing the form again brings them into its
    // list.
    w->FormShow();
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("\"?\""));
    w->opCartaMuestra->trigger();
    guion.verifyDone();
    // Both names have a character outside the code page, Ł and Ō, yet a single message appears for
    // the whole merge.
    EXPECT_EQ(guion.shown().size(), 1);
    const QList<QByteArray> lineas = leer(combinar::RutaFichero()).split('\n');
    ASSERT_EQ(lineas.size(), 4); // the titles, two rows, the empty rest after the last CR LF
    // Three tabs after the number: the reference and the NIF are empty, then comes the name.
    EXPECT_TRUE(lineas[1].startsWith("1\t\t\t?ukasz\t"));
    EXPECT_TRUE(lineas[2].startsWith("2\t\t\t?ta\t"));
    // The document is opened both times: neither an empty list nor a replaced character stops it.
    EXPECT_EQ(abiertos.size(), 2);
}

TEST_F(Etiquetas, ACustomDocumentIsAskedForFirstAndACancelWritesNothing)
{
    fila(TipoMaestro::Proveedor, 3, QStringLiteral("Hierros"));
    auto w = abrir<TFormArchivosProveedores>();
    // A file left by an earlier merge would make the check after the cancel fail, so it goes
    // first.
    QFile::remove(combinar::RutaFichero());
    DialogScript guion;
    // The answers are used in order: the empty path is the cancel for the first trigger, the
    // document is the choice for the second.
    guion.answerOpenFile(QString());
    guion.answerOpenFile(QStringLiteral("/tmp/mi carta.odt"));
    w->opDocPersonalizado->trigger();
    EXPECT_FALSE(QFile::exists(combinar::RutaFichero()));
    EXPECT_TRUE(abiertos.isEmpty());
    w->opDocPersonalizado->trigger();
    guion.verifyDone();
    EXPECT_TRUE(leer(combinar::RutaFichero()).contains("3\t\t\tHierros\t"));
    // The document need not exist, as the fixture's opener only notes the path; the blank in its
    // name must arrive unchanged.
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("/tmp/mi carta.odt")});
}

TEST_F(Etiquetas, ALetterTheDesktopCannotOpenIsNamedToTheUserAfterTheFileIsWritten)
{
    abre = false;
    fila(TipoMaestro::Cliente, 4, QStringLiteral("Ríos S.L."));
    auto w = abrir<TFormArchivosClientes>();
    const QString carta = combinar::RutaMuestra(combinar::CartaMuestra);
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, carta);
    w->opCartaMuestra->trigger();
    guion.verifyDone();
    EXPECT_EQ(abiertos, QStringList{carta});
    // The failed opening does not undo the merge: the file keeps its row.
    EXPECT_TRUE(leer(combinar::RutaFichero()).contains("4\t\t\tR\xEDos S.L.\t"));
    ASSERT_EQ(guion.shown().size(), 1);
    EXPECT_EQ(guion.shown().first().messageKind, ui::MessageKind::Error);
    EXPECT_EQ(guion.shown().first().text,
              QStringLiteral("No se ha podido abrir «%1» con el programa que el escritorio le asocia.").arg(carta));
}

TEST_F(Etiquetas, TheSampleDocumentsAreShippedAndTheirMergeFieldsAreTheFourteenTitles)
{
    const QStringList titulos = combinar::Titulos(TipoMaestro::Cliente);
    ASSERT_EQ(titulos.size(), 14);
    // Collected over the three documents: a single sample may leave titles out, but together they
    // must use all fourteen.
    QSet<QString> usados;
    for (const char *nombre : {combinar::CartaMuestra, combinar::FaxMuestra, combinar::EtiquetasMuestra}) {
        SCOPED_TRACE(nombre);
        const QByteArray rtf = leer(QStringLiteral(":/kuvo/datos/") + QLatin1String(nombre));
        ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
        static const QRegularExpression campo(QStringLiteral("MERGEFIELD \"([^\"]+)\""));
        // The document is RTF in Windows-1252 with \'xx escapes.
        QString texto = QString::fromLatin1(rtf);
        static const QRegularExpression hex(QStringLiteral("\\\\'([0-9a-f]{2})"));
        // The search restarts after each replacement, because four characters become one and later
        // offsets move: \'f3 turns into ó. Without this step a title with an accent would not
        // match its field.
        for (QRegularExpressionMatch m = hex.match(texto); m.hasMatch(); m = hex.match(texto))
            texto.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt(nullptr, 16)));
        int n = 0;
        for (const QRegularExpressionMatch &m : campo.globalMatch(texto)) {
            EXPECT_TRUE(titulos.contains(m.captured(1))) << m.captured(1).toStdString();
            usados << m.captured(1);
            ++n;
        }
        // Without this, a document with no merge fields would pass, as the loop would check
        // nothing.
        EXPECT_GT(n, 0);
    }
    EXPECT_EQ(usados.size(), 14);
}

TEST_F(Etiquetas, LabelsFillThreeColumnsOfEightOnAPageWithoutAContactLineForWorkers)
{
    struct Caso {
        const char *nombre;
        TipoMaestro tipo;
        bool persona;
    };
    for (const Caso &c : {Caso{"customers", TipoMaestro::Cliente, true}, Caso{"workers", TipoMaestro::Obrero, false}}) {
        SCOPED_TRACE(c.nombre);
        db::MemDataset lista;
        for (const char *f : {"NREG", "NOM", "PER", "DIR", "CP", "POB", "PRV"})
            lista.addField(QLatin1String(f), db::FieldType::String, 60);
        lista.open();
        // One record more than the 24 labels of a page, so the second page must hold exactly one.
        for (int i = 1; i <= 25; ++i) {
            lista.append();
            lista.field("NOM").setValue(QStringLiteral("Nombre %1").arg(i));
            // Filled for workers too, so a missing contact line comes from the record type and not
            // from empty data.
            lista.field("PER").setValue(QStringLiteral("Persona %1").arg(i));
            lista.field("DIR").setValue(QStringLiteral("Calle %1").arg(i));
            // Nine characters in a field that allows 60, so the cut to 15001 is made by the labels
            // and not by the dataset.
            lista.field("CP").setValue(QStringLiteral("150011234"));
            lista.field("POB").setValue(QStringLiteral("Lugo"));
            lista.field("PRV").setValue(QStringLiteral("Galicia"));
            lista.post();
        }
        TFormListEtiquetas f;
        f.Llenar(lista, c.tipo);
        const auto doc = f.Documento();
        EXPECT_EQ(doc->title, QStringLiteral("Etiquetas"));
        ASSERT_EQ(doc->pageCount(), 2);
        const QList<report::PageItem> primera = nombres(doc->pages[0]);
        ASSERT_EQ(primera.size(), 24);
        EXPECT_EQ(nombres(doc->pages[1]).size(), 1);
        QSet<int> columnas, filas;
        for (const report::PageItem &i : primera) {
            // Positions are rounded to tenths of a millimetre so that labels of one column or row
            // fall on the same set entry: 7.62 + 6.61 = 14.23 mm gives 142.
            columnas << qRound(report::unitsToMm(i.rect.left()) * 10);
            filas << qRound(report::unitsToMm(i.rect.top()) * 10);
        }
        // Left margin + 5.29 mm in each 64.92 mm column; 8 rows 34.925 mm apart from 7.62 + 6.61.
        EXPECT_EQ(columnas, (QSet<int>{129, 778, 1428}));
        EXPECT_EQ(filas.size(), 8);
        EXPECT_EQ(*std::min_element(filas.begin(), filas.end()), 142);
        const QStringList textos = doc->pageTexts(0);
        EXPECT_TRUE(textos.contains(QStringLiteral("Calle 1")));
        EXPECT_TRUE(textos.contains(QStringLiteral("15001"))); // cut to the field's five characters
        EXPECT_EQ(textos.contains(QStringLiteral("Persona 1")), c.persona);
    }
}

TEST_F(Etiquetas, EnvelopesHoldFourBlocksAPageWithTheRecipientFrameAndTheCompanyFooter)
{
    db::MemDataset lista;
    for (const char *f : {"NOM", "PER", "DIR", "CP", "POB", "PRV"})
        lista.addField(QLatin1String(f), db::FieldType::String, 60);
    lista.open();
    // Five records at four blocks a page leave one for the second page.
    for (int i = 1; i <= 5; ++i) {
        lista.append();
        lista.field("NOM").setValue(QStringLiteral("Destino %1").arg(i));
        lista.field("PER").setValue(QStringLiteral("Sr. %1").arg(i));
        lista.post();
    }
    TFormListEnvios f;
    f.Pies(QStringLiteral("Construcciones Kuvo S.L."), QStringLiteral("Rúa Real 5, Lugo"));
    f.Llenar(lista, TipoMaestro::Banco);
    const auto doc = f.Documento();
    EXPECT_EQ(doc->title, QStringLiteral("Sobres"));
    ASSERT_EQ(doc->pageCount(), 2);
    const QStringList textos = doc->pageTexts(0);
    // Counting in a string list compares whole texts, so each of these fixed texts must be an item
    // of its own, once per block.
    EXPECT_EQ(textos.count(QStringLiteral("Destinatario:")), 4);
    EXPECT_EQ(textos.count(QStringLiteral("Construcciones Kuvo S.L.")), 4);
    EXPECT_EQ(textos.count(QStringLiteral("Rúa Real 5, Lugo")), 4);
    EXPECT_TRUE(textos.contains(QStringLiteral("Sr. 4")));
    EXPECT_EQ(doc->pageTexts(1).count(QStringLiteral("Destino 5")), 1);
    int marcos = 0, reglas = 0;
    for (const report::PageItem &i : doc->pages[0].items) {
        // The pen width tells the recipient frame from any other rectangle on the page.
        if (i.kind == report::PageItem::Kind::Rect && i.penWidth == 2)
            ++marcos;
        if (i.kind == report::PageItem::Kind::Line)
            ++reglas;
    }
    EXPECT_EQ(marcos, 4);
    // Six lines in each of the four blocks.
    EXPECT_EQ(reglas, 4 * 6);
    // The second block starts one band (66.146 mm) under the first.
    QList<double> tops;
    for (const report::PageItem &i : nombres(doc->pages[0]))
        tops << report::unitsToMm(i.rect.top());
    ASSERT_EQ(tops.size(), 4);
    EXPECT_NEAR(tops[0], 7.62 + 16.67, 0.05);
    EXPECT_NEAR(tops[1] - tops[0], 66.146, 0.05);
}

// The envelope's one fixed text is the interface language's: Catalan and English have their own,
// Galician and Portuguese keep the Castellano text.
TEST_F(Etiquetas, TheRecipientLabelFollowsTheInterfaceLanguage)
{
    db::MemDataset lista;
    for (const char *f : {"NOM", "PER", "DIR", "CP", "POB", "PRV"})
        lista.addField(QLatin1String(f), db::FieldType::String, 60);
    lista.open();
    lista.append();
    lista.field("NOM").setValue(QStringLiteral("Destino"));
    lista.post();
    // Language numbers with the expected label. Whole texts are compared, so "Destinatari" would
    // not be satisfied by "Destinatario:". 1 comes last, so the loop leaves that language set for
    // the tests that follow.
    const std::pair<int, const char *> casos[] = {
        {2, "Destinatari"}, {3, "Destinatario:"}, {5, "Destinatario:"}, {6, "Recipient:"}, {1, "Destinatario:"}};
    for (const auto &[idioma, texto] : casos) {
        SCOPED_TRACE(idioma);
        // Set before the form is created, so the label is right whether it is chosen on
        // construction or on filling.
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(idioma));
        TFormListEnvios f;
        f.Llenar(lista, TipoMaestro::Cliente);
        EXPECT_EQ(f.Documento()->pageTexts(0).count(QString::fromUtf8(texto)), 1);
    }
}

TEST_F(Etiquetas, TheWindowsPreviewTheirListAsLabelsAndEnvelopes)
{
    fila(TipoMaestro::Banco, 1, QStringLiteral("Banco Norte"), {{"PER", "Luis"}});
    fila(TipoMaestro::Banco, 2, QStringLiteral("Caja Sur"));
    auto w = abrir<TFormArchivosBancos>();
    // Moves off the first record, so the check at the end of the loop can tell that printing the
    // whole list left the window on record 2.
    ir(*w, 2);
    for (const auto &[b, titulo] : {std::pair{w->sbEtiquetas, "Etiquetas"}, std::pair{w->sbEnvios, "Sobres"}}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_TRUE(b->isEnabled());
        b->click();
        // Also closes the preview, so the second button's turn finds just its own document.
        const auto docs = recogerPreviews();
        ASSERT_EQ(docs.size(), 1);
        EXPECT_EQ(docs[0]->title, QLatin1String(titulo));
        const QStringList textos = docs[0]->pageTexts(0);
        EXPECT_TRUE(textos.contains(QStringLiteral("Banco Norte")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Luis")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Caja Sur")));
        EXPECT_EQ(w->NReg_Actual(), 2);
    }
}

TEST(CombinarContenido, TheTitlesFollowTheInterfaceLanguage)
{
    auto &idiomas = i18n::LanguageManager::instance();
    ASSERT_TRUE(idiomas.setLanguage(6));
    EXPECT_EQ(combinar::Titulos(TipoMaestro::Proveedor),
              (QStringList{"No.", "Ref.: ", "Tax ID", "Name", "Person Contact", "Address", "Postcode", "Population",
                           "Province", "Phone", "Phone Móvil", "Fax", "Web", "E-mail"}));
    ASSERT_TRUE(idiomas.setLanguage(2));
    // Six titles from index 3, the name, to index 8, the province.
    EXPECT_EQ(combinar::Titulos(TipoMaestro::Cliente).mid(3, 6),
              (QStringList{"Nom", "Persona de Contacte", "Adreça", "C.P.", "Població", "Província"}));
    // Goes last so that the shared language manager is left on 1; this test has no fixture to
    // restore it.
    ASSERT_TRUE(idiomas.setLanguage(1));
    EXPECT_EQ(combinar::Titulos(TipoMaestro::Obrero)[3], QStringLiteral("Nombre"));
}
