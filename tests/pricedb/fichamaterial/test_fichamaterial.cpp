// The material record: its four modes, the references and the picture written with the row, the
// refusals, and the external files it reads and opens.
#include "basespreciosfixture.h"
#include "dialogscript.h"

#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/flashbanner.h"
#include "pricedb/fichamaterial/comprasalmacen.h"
#include "pricedb/fichamaterial/tformmaterialesficha.h"
#include "pricedb/materiales/ficherosexternos.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>

#include <sys/stat.h>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Encodes a one-colour picture in memory. The tests compare the encoded bytes, so two pictures
// that must be told apart need a different colour or size.
QByteArray jpeg(Qt::GlobalColor color, int ancho = 40, int alto = 30)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(color);
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    imagen.save(&b, "JPG");
    return datos;
}

// ASSERT_TRUE needs a void function and returns only from this one: after a failed open the
// calling test is marked failed but goes on.
void escribir(const QString &ruta, const QByteArray &datos)
{
    // The file is closed when f leaves scope, so the bytes are on disk for whatever reads the path
    // next.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(datos);
}

// A file that cannot be opened gives an empty array, which differs from the bytes of a real
// picture, so a comparison with one also shows that the file exists.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FichaMaterial : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on to use dm and the database after a failed start.
        if (HasFatalFailure())
            return;
        externos = dm->CarpetaExternos();
        // mkpath also succeeds when the folder is already there.
        ASSERT_TRUE(QDir().mkpath(externos));
        // AA.AB is the one family inserted here. The tests use XX.XX and ZZ.ZZ as families that do
        // not exist, so neither may be added to this set-up.
        insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"),
                 {QStringLiteral("AA.AB"), QStringLiteral("Cerámica")});
        insertar(QStringLiteral("BD_PROVE"), QStringLiteral("NREG, NOM, NCONTABLE"),
                 {3, QStringLiteral("HIERROS DEL NORTE"), QStringLiteral("4000003")});
        insertar(QStringLiteral("BD_PROVE"), QStringLiteral("NREG, NOM, NCONTABLE"),
                 {5, QStringLiteral("ÁRIDOS SUR"), QStringLiteral("4000005")});
        // Opening a document only records its path and reports success, so no desktop program
        // starts. The lambda holds this fixture's address, which is why TearDown has to remove it.
        sys::setDesktopOpener([this](const QString &ruta) {
            abiertos << ruta;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener is set through a free function and would outlive the fixture. Left in place,
        // it would write to the abiertos of a destroyed object.
        sys::setDesktopOpener({});
        BasesPreciosTest::TearDown();
    }

    // The supplier picker answers with the supplier `nreg` (0: cancelled).
    static void elegirProveedor(DialogScript &guion, int nreg)
    {
        // This only queues the answer; the lambda runs later, when the picker opens. nreg is
        // therefore captured by value, as the parameter is gone by then.
        guion.answerDialog(
            [nreg](QDialog *d) {
                auto *f = qobject_cast<projects::TFormSeleccionMaestro *>(d);
                EXPECT_TRUE(f);
                // The lambda must return an int, so a fatal ASSERT cannot be used here; the test
                // for null stops the code from using a dialog of another type.
                if (!f)
                    return 0;
                if (nreg == 0) {
                    f->reject();
                } else {
                    // Accepting takes the current row, so the supplier has to be located before
                    // the button is clicked.
                    EXPECT_TRUE(f->qrSeleccion->locate(QStringLiteral("NREG"), {nreg}));
                    f->bbAceptar->click();
                }
                return d->result();
            },
            QStringLiteral("FormSeleccionProveedor"));
    }
    // A reference typed in the grid: the reference text opens the picker, then the rest.
    static void anadirReferencia(TFormMaterialesFicha &f, DialogScript &guion, const char *ref, int nreg,
                                 double precio, double dto1 = 0)
    {
        // The answer must be queued first, because setting RefProveedor below opens the picker at
        // once.
        elegirProveedor(guion, nreg);
        f.sbNuevaRefClick();
        db::MemDataset &t = *f.taRefsProveedor;
        // The reference goes in before the price: choosing a supplier clears the price, so a price
        // set earlier would be lost and the row refused.
        t.field("RefProveedor").setValue(QLatin1String(ref));
        t.field("DescMatProveedor").setValue(QStringLiteral("Según ") + QLatin1String(ref));
        t.field("Precio").setValue(Money::fromDouble(precio));
        t.field("Dto1").setValue(dto1);
        ASSERT_TRUE(t.post());
    }
    // Fills the widgets, not the dataset, so the form's own reading of the text is tested too. An
    // empty code on a new material lets the form make one: the first in AA.AB becomes AA.AB.AAA.
    static void teclear(TFormMaterialesFicha &f, const char *codigo, const char *descripcion, const char *precio)
    {
        f.edCodigo->setText(QString::fromUtf8(codigo));
        f.meDescrip->setPlainText(QString::fromUtf8(descripcion));
        f.dePrecio->setText(QString::fromUtf8(precio));
    }
    int cuenta(const char *sql) { return db().scalar(db::SqlStatement(sql)).toInt(); }
    // "ref/supplier/NumRef/price" of the material's stored references.
    QStringList referencias(const QString &codmat)
    {
        // Ordering by NumRef makes the list follow the stored numbering, so a test sees both which
        // references remain and how they are numbered.
        db::SqlStatement s("SELECT RefProveedor, Proveedor, NumRef, Precio FROM BD_MATREFPROV "
                           "WHERE BDMAT = 1 AND CODMAT = :c ORDER BY NumRef");
        QSqlQuery q = db().exec(s.bind(QStringLiteral("c"), codmat));
        QStringList r;
        // The price is written in its shortest form: 100.0 gives "100" and 2.5 gives "2.5".
        // Expected strings must be spelled that way. Discounts are not part of the text.
        while (q.next())
            r << QStringLiteral("%1/%2/%3/%4").arg(q.value(0).toString()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                     .arg(q.value(3).toDouble());
        return r;
    }
    // The path comes from the code under test, so the tests do not repeat its naming rule.
    QString imagen(const char *codmat) { return Ruta_Imagen_Material(externos, QLatin1String(codmat)); }
    // Inserts the row directly, without the form and its checks, so it can also store a family
    // that does not exist. CODMATUSU is LP-1, different from CODMAT, which lets a test see which
    // of the two codes is shown.
    void material(int numero, const char *codmat, const char *familia, const char *unidad = "Ud.")
    {
        insertar(QStringLiteral("BD_MATERIALES"),
                 QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT, esManual, CODMATUSU"),
                 {numero, 1, QLatin1String(codmat), QLatin1String(familia), QLatin1String(unidad),
                  QStringLiteral("Ladrillo perforado"), 0.25, 3.0, true, QStringLiteral("LP-1")});
    }
    // Stores a reference without the form. The caller gives NumRef and must keep it distinct
    // within a material; the price is fixed at 2.5, which the expected strings repeat.
    void referenciaGuardada(const char *codmat, int numRef, const char *ref, int proveedor)
    {
        insertar(QStringLiteral("BD_MATREFPROV"),
                 QStringLiteral("BdMat, CodMat, NumRef, Proveedor, RefProveedor, DescMatProveedor, Precio, DTO1, DTO2"),
                 {1, QLatin1String(codmat), numRef, proveedor, QLatin1String(ref), QStringLiteral("Guardada"), 2.5, 0, 0});
    }

    QString externos;
    // Paths handed to the desktop opener, in order. They add up during a test, so a test that
    // checks several cases must clear the list between them.
    QStringList abiertos;
};

} // namespace

// The "created" panel flashes without holding the form: the next material is typed and saved
// while it still shows.
TEST_F(FichaMaterial, TheNextMaterialIsSavedWhileTheCreatedPanelStillFlashes)
{
    TFormMaterialesFicha f;
    f.prepararNuevo(QStringLiteral("AA.AB"), [] {});
    teclear(f, "", "Ladrillo macizo", "0,20");
    f.Controlar_Aceptar();
    EXPECT_EQ(f.guardados(), 1);
    // Still flashing after Controlar_Aceptar has returned, which shows that the save did not wait
    // for the panel to finish.
    EXPECT_TRUE(f.PnlCreada->isFlashing());
    EXPECT_EQ(f.PnlCreada->text(), QStringLiteral("Ficha de material creada"));
    // There is no second prepararNuevo: after a save the form itself goes back to an empty new
    // material of the same family.
    teclear(f, "", "Ladrillo perforado", "0,25");
    f.Controlar_Aceptar();
    EXPECT_EQ(f.guardados(), 2);
    EXPECT_TRUE(f.PnlCreada->isFlashing());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATERIALES"), 2);
}

// A new material with two references and a picture, then read back and changed in "EDITAR".
TEST_F(FichaMaterial, ANewMaterialWithReferencesAndPictureIsEditedBack)
{
    // The chosen picture lies beside the folder of external files, not in it, so what is later
    // found in the folder was put there by the form.
    const QString elegida = QDir(externos).filePath(QStringLiteral("../elegida.jpg"));
    escribir(elegida, jpeg(Qt::red));
    int refrescos = 0;
    {
        // Declared before the form, so it is destroyed after it and is still in place while the
        // form closes.
        DialogScript guion;
        TFormMaterialesFicha f;
        f.setParpadeo(false);
        f.prepararNuevo(QStringLiteral("AA.AB"), [&] { ++refrescos; });
        EXPECT_EQ(f.edNombreFamilia->text(), QStringLiteral("Cerámica"));
        EXPECT_EQ(f.cbUnidad->currentText(), QStringLiteral("Ud."));
        teclear(f, "", "Ladrillo hueco doble", "0,1234");
        // B-22 is entered before A-11, against both alphabetical and supplier order, so the stored
        // numbers 1 and 2 can only follow the order of entry.
        anadirReferencia(f, guion, "B-22", 5, 10.0, 10);
        anadirReferencia(f, guion, "A-11", 3, 100.0);
        // The row just posted is still current: 100 without a discount gives a total of 100, and
        // supplier 3 gives the name.
        EXPECT_DOUBLE_EQ(f.taRefsProveedor->field("Total").asDouble(), 100.0);
        EXPECT_EQ(f.taRefsProveedor->field("NombreProveedor").asString(), QStringLiteral("HIERROS DEL NORTE"));
        // The file to pick has to be queued before the double click, which asks for it at once.
        guion.answerOpenFile(elegida);
        f.Image1DblClick();
        EXPECT_TRUE(f.hayImagen());
        f.Controlar_Aceptar();
        guion.verifyDone();

        // Saved; the form waits for the next material of the family, with nothing of the last.
        EXPECT_EQ(f.guardados(), 1);
        EXPECT_EQ(refrescos, 1);
        EXPECT_FALSE(f.hayImagen());
        EXPECT_TRUE(f.taRefsProveedor->isEmpty());
        // The form is already inserting again, and the family is the one value checked here that
        // is carried over from the last material.
        EXPECT_EQ(f.qrFichaMaterial->state(), db::Dataset::State::Insert);
        EXPECT_EQ(f.qrFichaMaterial->field("FAMILIA").asString(), QStringLiteral("AA.AB"));
    }
    QSqlQuery q = db().exec(QStringLiteral("SELECT NUM_MATERIAL, CODMAT, CODMATUSU, DESCRIP, PRECIO, esManual "
                                           "FROM BD_MATERIALES"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("AA.AB.AAA"));
    // With no code typed, the user's code receives the generated one as well.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("AA.AB.AAA"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Ladrillo hueco doble"));
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 0.1234);
    EXPECT_FALSE(q.next());
    // Read as reference, supplier, number and price: B-22 from supplier 5 is number 1 at 10. The
    // price is stored before its 10 % discount.
    EXPECT_EQ(referencias(QStringLiteral("AA.AB.AAA")),
              (QStringList{QStringLiteral("B-22/5/1/10"), QStringLiteral("A-11/3/2/100")}));
    // The stored file must equal the chosen one byte for byte; a picture that only looks the same
    // is not enough.
    EXPECT_EQ(leer(imagen("AA.AB.AAA")), leer(elegida));

    // Edited: the references and the picture come back; one reference goes, the text changes.
    {
        DialogScript guion;
        TFormMaterialesFicha f;
        f.prepararEditar(false, 1);
        EXPECT_EQ(f.edCodigo->text(), QStringLiteral("AA.AB.AAA"));
        EXPECT_TRUE(f.hayImagen());
        EXPECT_TRUE(f.SBAmpliarImagen->isVisibleTo(&f));
        // Fatal on purpose: the steps below move to a row and delete it, which makes sense only if
        // both references were loaded.
        ASSERT_EQ(f.taRefsProveedor->recordCount(), 2);
        // The first row is B-22, number 1. Its supplier 5 gives the name, and 10 less 10 % gives
        // the total of 9.
        f.taRefsProveedor->first();
        EXPECT_EQ(f.taRefsProveedor->field("NombreProveedor").asString(), QStringLiteral("ÁRIDOS SUR"));
        EXPECT_DOUBLE_EQ(f.taRefsProveedor->field("Total").asDouble(), 9.0);
        // Deletes the current row, which is B-22 after the call to first().
        f.sbEliminarRefClick();
        f.meDescrip->setPlainText(QStringLiteral("Ladrillo hueco triple"));
        f.Controlar_Aceptar();
        // Saving an edited material closes the form as accepted, while saving a new one leaves it
        // open for the next.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(db().scalar("SELECT DESCRIP FROM BD_MATERIALES WHERE NUM_MATERIAL = 1").toString(),
              QStringLiteral("Ladrillo hueco triple"));
    // A-11 was number 2 and is now number 1: saving numbers the remaining references again from 1,
    // without gaps.
    EXPECT_EQ(referencias(QStringLiteral("AA.AB.AAA")), QStringList{QStringLiteral("A-11/3/1/100")});
}

// The code is locked from the delivered materials' view; an odd unit joins the list.
TEST_F(FichaMaterial, EditingShowsTheLockedCodeAndAddsAnOddUnit)
{
    // The unit "m." is not among the fixed ones, so the list must grow by exactly one entry to
    // show it.
    material(4, "AA.AB.AAC", "AA.AB", "m.");
    for (bool bloqueado : {true, false}) {
        SCOPED_TRACE(bloqueado);
        TFormMaterialesFicha f;
        f.prepararEditar(bloqueado, 4);
        // The locked form shows CODMAT, the unlocked one the user's own code LP-1.
        EXPECT_EQ(f.edCodigo->text(), bloqueado ? QStringLiteral("AA.AB.AAC") : QStringLiteral("LP-1"));
        EXPECT_EQ(f.edCodigo->isReadOnly(), bloqueado);
        EXPECT_EQ(f.cbUnidad->currentText(), QStringLiteral("m."));
        EXPECT_EQ(f.cbUnidad->count(), TFormMaterialesFicha::UnidadesFijas().size() + 1);
        // Nothing to show and nothing said: the material has no picture file.
        EXPECT_FALSE(f.hayImagen());
        EXPECT_FALSE(f.SBAmpliarImagen->isVisibleTo(&f));
    }
}

// Prices are kept to four decimals, halves to the even digit; empty is 0.
TEST_F(FichaMaterial, PricesAreStoredWithFourDecimals)
{
    material(4, "AA.AB.AAC", "AA.AB");
    // The texts mix two notations. In "1.234,56789" the point groups thousands and the comma marks
    // decimals, giving 1234.5679; in "7.5", with no comma, the point is the decimal mark. 2,00005
    // lies halfway and goes down to the even 2.0000, while 2,00015 goes up to 2.0002.
    const struct {
        const char *tecleado;
        double guardado;
    } casos[] = {{"2,00005", 2.0}, {"2,00015", 2.0002}, {"1.234,56789", 1234.5679}, {"", 0.0}, {"7.5", 7.5}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        TFormMaterialesFicha f;
        // Each turn edits the same row and finds the price left by the one before. The empty text
        // follows 1234.5679, so the 0 proves that an empty price is written and not skipped.
        f.prepararEditar(false, 4);
        f.dePrecio->setText(QLatin1String(c.tecleado));
        f.Controlar_Aceptar();
        EXPECT_DOUBLE_EQ(db().scalar("SELECT PRECIO FROM BD_MATERIALES WHERE NUM_MATERIAL = 4").toDouble(),
                         c.guardado);
    }
}

// Each refusal says why, keeps the form open and leaves the tables and the folder as they were.
TEST_F(FichaMaterial, RefusalsLeaveTheDataUnchanged)
{
    material(4, "ZZ.ZZ.AAA", "ZZ.ZZ"); // its family does not exist
    referenciaGuardada("ZZ.ZZ.AAA", 1, "VIEJA", 3);
    const struct {
        const char *nombre;
        // Doubles as the material's number: 4 opens the row inserted above, whose family ZZ.ZZ is
        // not in BD_FAMILIAS.
        int editar; // 0: a new material of the family
        const char *familia;
        const char *precio;
        const char *mensaje;
    } casos[] = {
        {"negative price", 0, "AA.AB", "-0,01", "El valor del precio debe ser mayor o igual a cero. "},
        {"unknown family", 0, "XX.XX", "1", "Debe indicar la familia a la que pertenece el material. "},
        {"no family", 0, "", "1", "Debe indicar la familia a la que pertenece el material. "},
        {"family gone", 4, "", "1", "Debe indicar la familia a la que pertenece el material. "},
    };
    const QString elegida = QDir(externos).filePath(QStringLiteral("../elegida.jpg"));
    escribir(elegida, jpeg(Qt::blue));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogScript guion;
        // A fresh form for each case, because a refusal leaves the previous one with its row still
        // being edited.
        TFormMaterialesFicha f;
        f.setParpadeo(false);
        if (c.editar)
            f.prepararEditar(false, c.editar);
        else
            f.prepararNuevo(QLatin1String(c.familia), {});
        teclear(f, "", "Bloque", c.precio);
        // The reference and the picture are valid in themselves, so if anything were written
        // before the refusal, the checks below would find it.
        anadirReferencia(f, guion, "NUEVA", 3, 4.0);
        guion.answerOpenFile(elegida);
        f.Image1DblClick();
        // The exact text is part of the check, with its trailing space.
        guion.answerMessage(ui::Answer::Ok, QLatin1String(c.mensaje));
        f.Controlar_Aceptar();
        guion.verifyDone();
        EXPECT_EQ(f.guardados(), 0);
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_TRUE(f.qrFichaMaterial->isEditing()) << "the row stays as typed";
        // The one row is the material inserted at the start. Its description must still be the old
        // one, although "Bloque" was typed in the form.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATERIALES"), 1);
        EXPECT_EQ(db().scalar("SELECT DESCRIP FROM BD_MATERIALES").toString(), QStringLiteral("Ladrillo perforado"));
        EXPECT_EQ(referencias(QStringLiteral("ZZ.ZZ.AAA")), QStringList{QStringLiteral("VIEJA/3/1/2.5")});
        // The chosen picture is outside the folder, so an empty list means that the form copied
        // nothing into it.
        EXPECT_EQ(QDir(externos).entryList(QDir::Files), QStringList());
    }
}

// A reference row needs its reference, supplier, description and a price above zero.
TEST_F(FichaMaterial, AReferenceRowWithoutItsDataIsRefused)
{
    DialogScript guion;
    TFormMaterialesFicha f;
    f.prepararNuevo(QStringLiteral("AA.AB"), {});
    // Supplier 0 makes the script cancel the picker, which leaves the row without a supplier.
    elegirProveedor(guion, 0);
    f.sbNuevaRefClick();
    f.taRefsProveedor->field("RefProveedor").setValue(QStringLiteral("R-1"));
    EXPECT_EQ(f.taRefsProveedor->field("Proveedor").asInt(), 0) << "the picker was cancelled";
    f.taRefsProveedor->field("DescMatProveedor").setValue(QStringLiteral("Ladrillo"));
    f.taRefsProveedor->field("Precio").setValue(Money::fromInt(3));
    // The price is 3 and valid here, yet this message also mentions it: missing data gives the
    // combined text, and the shorter one comes when only the price is wrong.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar los datos de referencia, proveedor y descripción. \n"
                                                       "El precio debe ser superior a cero. "));
    // The refused row stays in editing, so the steps below correct this same row instead of
    // starting another.
    EXPECT_FALSE(f.taRefsProveedor->post());
    EXPECT_TRUE(f.taRefsProveedor->isEditing());
    guion.verifyDone();

    // Changing the reference text opens the picker again, so a second answer is needed.
    elegirProveedor(guion, 3);
    f.taRefsProveedor->field("RefProveedor").setValue(QStringLiteral("R-2"));
    EXPECT_TRUE(f.taRefsProveedor->field("Precio").asMoney().isZero()) << "a chosen supplier clears the price";
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El precio debe ser superior a cero."));
    EXPECT_FALSE(f.taRefsProveedor->post());
    // The price of 3 set before the picker was cleared by choosing supplier 3; setting it again is
    // all the row needs to be accepted.
    f.taRefsProveedor->field("Precio").setValue(Money::fromInt(3));
    EXPECT_TRUE(f.taRefsProveedor->post());
    guion.verifyDone();
}

// A reference that a purchase-order or stock-movement line carries is not deleted in "EDITAR";
// a new material has no stored references, so there it goes.
TEST_F(FichaMaterial, AReferenceUsedByPurchasingCannotBeDeleted)
{
    // Three stored references: one used by an order line, one by a stock movement and one by
    // neither.
    material(4, "AA.AB.AAC", "AA.AB");
    referenciaGuardada("AA.AB.AAC", 1, "PED-1", 3);
    referenciaGuardada("AA.AB.AAC", 2, "MOV-1", 3);
    referenciaGuardada("AA.AB.AAC", 3, "LIBRE", 3);
    // Lines of other materials and suppliers: the reference text alone counts.
    insertar(QStringLiteral("BD_PEDIDOSLIN"), QStringLiteral("IdPedido, IdLinPedido, Proveedor, RefMatProveedor, Material"),
             {1, 1, 9, QStringLiteral("PED-1"), QStringLiteral("OTRO")});
    insertar(QStringLiteral("BD_MOVSALMACENLIN"),
             QStringLiteral("IdMovAlmacen, IdLinMovAlmacen, Proveedor, RefMatProveedor, Material"),
             {1, 1, 9, QStringLiteral("MOV-1"), QStringLiteral("OTRO")});
    EXPECT_TRUE(Referencia_Usada_En_Compras(db(), QStringLiteral("PED-1")));
    // The trailing space shows that the reference is matched without regard to blanks at its end.
    // A null reference, checked below, counts as not used.
    EXPECT_TRUE(Referencia_Usada_En_Compras(db(), QStringLiteral("MOV-1 ")));
    EXPECT_FALSE(Referencia_Usada_En_Compras(db(), QStringLiteral("LIBRE")));
    EXPECT_FALSE(Referencia_Usada_En_Compras(db(), QString()));
    {
        DialogScript guion;
        TFormMaterialesFicha f;
        f.prepararEditar(false, 4);
        for (const char *usada : {"PED-1", "MOV-1"}) {
            SCOPED_TRACE(usada);
            // Deleting acts on the current row. If the reference were not found, another row could
            // be deleted, hence the fatal check.
            ASSERT_TRUE(f.taRefsProveedor->locate(QStringLiteral("RefProveedor"), {QLatin1String(usada)}));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminarla."));
            f.sbEliminarRefClick();
            guion.verifyDone();
            // The count is still 3: the refusal leaves the row in the grid as well as in the
            // table.
            EXPECT_EQ(f.taRefsProveedor->recordCount(), 3);
        }
        ASSERT_TRUE(f.taRefsProveedor->locate(QStringLiteral("RefProveedor"), {QStringLiteral("LIBRE")}));
        f.sbEliminarRefClick();
        EXPECT_EQ(f.taRefsProveedor->recordCount(), 2);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATREFPROV"), 3) << "stored rows change only on saving";
        f.Controlar_Aceptar();
    }
    // The two kept references hold numbers 1 and 2 as before, since the deleted one was the last.
    EXPECT_EQ(referencias(QStringLiteral("AA.AB.AAC")),
              (QStringList{QStringLiteral("PED-1/3/1/2.5"), QStringLiteral("MOV-1/3/2/2.5")}));

    DialogScript guion;
    TFormMaterialesFicha f;
    f.prepararNuevo(QStringLiteral("AA.AB"), {});
    // PED-1 is on an order line, yet here it is deleted without a message: no answer is queued for
    // one.
    anadirReferencia(f, guion, "PED-1", 3, 1.0);
    f.sbEliminarRefClick();
    EXPECT_TRUE(f.taRefsProveedor->isEmpty());
    guion.verifyDone();
}

// A failure while the references are written leaves no material, no reference and no picture.
TEST_F(FichaMaterial, AFailedSaveWritesNothing)
{
    const QString elegida = QDir(externos).filePath(QStringLiteral("../elegida.jpg"));
    escribir(elegida, jpeg(Qt::green));
    DialogScript guion;
    TFormMaterialesFicha f;
    f.prepararNuevo(QStringLiteral("AA.AB"), {});
    teclear(f, "M-1", "Cemento", "5");
    // The valid reference comes before the one that fails, so the failure arrives with rows
    // already accepted and the checks for zero rows prove that these are undone too. Both pass the
    // grid's own checks; 2e11 is refused only on saving.
    anadirReferencia(f, guion, "BUENA", 3, 1.0);
    // More than a money column can hold: the database layer refuses the row.
    anadirReferencia(f, guion, "DEMASIADO", 3, 2e11);
    guion.answerOpenFile(elegida);
    f.Image1DblClick();
    // Only the answer is given, not the wording of the message.
    guion.answerMessage(ui::Answer::Ok);
    f.Controlar_Aceptar();
    guion.verifyDone();
    EXPECT_EQ(f.guardados(), 0);
    // After the failure the form is still inserting, so the typed material is not lost.
    EXPECT_EQ(f.qrFichaMaterial->state(), db::Dataset::State::Insert);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATERIALES"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATREFPROV"), 0);
    EXPECT_EQ(QDir(externos).entryList(QDir::Files), QStringList());
}

// The picture goes to a temporary file of the folder renamed over the old one: a folder that
// refuses the temporary file keeps the old picture whole; a name in another case is replaced in
// its place.
TEST_F(FichaMaterial, ThePictureIsWrittenThroughATemporaryFile)
{
    const QByteArray vieja = jpeg(Qt::red);
    // Another colour and another size, so the bytes cannot equal those of the old picture.
    const QByteArray nueva = jpeg(Qt::yellow, 50, 50);
    // The code is in lower case and the extension in upper case, so only a search that ignores
    // case finds this file as the picture of AA.AB.AAA.
    escribir(QDir(externos).filePath(QStringLiteral("0-aa.ab.aaa.JPG")), vieja);
    ASSERT_TRUE(Escribir_Imagen_Material(externos, QStringLiteral("AA.AB.AAA"), nueva));
    // One file under its old name: a search that respected case would have left a second file
    // beside it on a file system that tells the two apart.
    EXPECT_EQ(QDir(externos).entryList(QDir::Files), QStringList{QStringLiteral("0-aa.ab.aaa.JPG")});
    EXPECT_EQ(leer(QDir(externos).filePath(QStringLiteral("0-aa.ab.aaa.JPG"))), nueva);

    ASSERT_TRUE(Escribir_Imagen_Material(externos, QStringLiteral("AA.AB.AAB"), vieja));
    EXPECT_EQ(leer(imagen("AA.AB.AAB")), vieja);
    // The superuser is not held back by permission bits, so for that user the folder would not
    // refuse the file and the check would mean nothing.
    if (::geteuid() != 0) {
        // 0500 allows listing and reading but not creating or renaming files in the folder. Write
        // permission must be given back afterwards, or the folder's files could not be removed.
        ASSERT_EQ(::chmod(QFile::encodeName(externos).constData(), 0500), 0);
        QString error;
        EXPECT_FALSE(Escribir_Imagen_Material(externos, QStringLiteral("AA.AB.AAB"), nueva, &error));
        EXPECT_FALSE(error.isEmpty());
        ::chmod(QFile::encodeName(externos).constData(), 0700);
        EXPECT_EQ(leer(imagen("AA.AB.AAB")), vieja);
    }
    // The two files are the pictures of AA.AB.AAA and AA.AB.AAB.
    EXPECT_EQ(QDir(externos).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

// Names from the data are reduced to bare names and looked up without regard to case; a name
// with a path, or a link, never reaches outside the folder.
TEST_F(FichaMaterial, ExternalFilesAreFoundWithoutCaseAndNeverOutsideTheFolder)
{
    // The file outside really exists, so an empty answer for it comes from the lookup rule and not
    // from a missing file.
    const QString fuera = QDir(externos).filePath(QStringLiteral("../secreto.pdf"));
    escribir(fuera, "fuera");
    escribir(QDir(externos).filePath(QStringLiteral("7-PLANO.PDF")), "plano");
    // The link has a plain name inside the folder, so the name alone does not give it away; its
    // target has to be looked at. Without the link the case would pass for the wrong reason, hence
    // the fatal check.
    ASSERT_TRUE(QFile::link(fuera, QDir(externos).filePath(QStringLiteral("7-enlace.pdf"))));
    QDir(externos).mkdir(QStringLiteral("sub"));
    escribir(QDir(externos).filePath(QStringLiteral("sub/7-hondo.pdf")), "hondo");
    // The first two names differ from the file only in case. The others climb with slashes or a
    // backslash, follow the link, enter a subfolder or name a file that is not there.
    const struct {
        const char *nombre;
        const char *encontrado; // file name inside the folder; empty: none
    } casos[] = {
        {"7-plano.pdf", "7-PLANO.PDF"},   {"7-Plano.Pdf", "7-PLANO.PDF"}, {"7-../secreto.pdf", ""},
        {"../secreto.pdf", ""},           {"7-/../../secreto.pdf", ""},   {"7-enlace.pdf", ""},
        {"sub/7-hondo.pdf", ""},          {"7-..\\secreto.pdf", ""},      {"7-falta.pdf", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString r = Buscar_En_Externos(externos, QLatin1String(c.nombre));
        // The answer carries the name as it is on disk, 7-PLANO.PDF, and not as it was asked for.
        EXPECT_EQ(r.isEmpty() ? QString() : QFileInfo(r).fileName(), QLatin1String(c.encontrado));
        if (!r.isEmpty()) {
            // Canonical paths have links and ".." resolved, so equal ones mean that the file lies
            // directly in the folder.
            EXPECT_EQ(QFileInfo(r).canonicalPath(), QDir(externos).canonicalPath());
        }
        // The list belongs to the fixture and would keep the paths of earlier cases, which would
        // spoil the count below.
        abiertos.clear();
        // An empty expected name begins with the terminating zero, so the comparison is false and
        // the opening must fail.
        EXPECT_EQ(Abrir_En_Externos(externos, QLatin1String(c.nombre)), *c.encontrado != 0);
        EXPECT_EQ(abiertos.size(), *c.encontrado ? 1 : 0);
    }
}

// "VER": the base's pictures in tabs (eight at most), the documents with their kind, opened from
// the folder when they are there and silently not when they are not.
TEST_F(FichaMaterial, ViewingShowsTheItemsPicturesAndDocuments)
{
    escribir(QDir(externos).filePath(QStringLiteral("7-F1.JPG")), jpeg(Qt::red));
    escribir(QDir(externos).filePath(QStringLiteral("7-f3.jpg")), jpeg(Qt::blue));
    escribir(QDir(externos).filePath(QStringLiteral("7-plano.pdf")), "plano");
    DialogScript guion; // nothing is asked or said
    TFormMaterialesFicha f;
    // The documents come in groups of three separated by backslashes: kind, files and description.
    // Several files are separated by semicolons, so "Planos" brings two rows. The picture list
    // holds nine names, one more than the tabs allow.
    f.prepararVer(QStringLiteral("7"), QStringLiteral("E01B"), QStringLiteral("E01"), QStringLiteral("Hormigones"),
                  QStringLiteral("m3"), QStringLiteral("Hormigón en masa"), 60.5,
                  QStringLiteral("f1.jpg\\f2.jpg\\f3.jpg\\f4.jpg\\f5.jpg\\f6.jpg\\f7.jpg\\f8.jpg\\f9.jpg"),
                  QStringLiteral("Planos\\plano.pdf;../secreto.pdf\\Detalle\\Video\\obra.avi\\\\"), 5.0, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ver ficha de material..."));
    EXPECT_FALSE(f.Btn_Aceptar->isVisibleTo(&f));
    EXPECT_EQ(f.edUnidadVer->text(), QStringLiteral("m3"));
    EXPECT_TRUE(f.edCodigo->isReadOnly());
    EXPECT_FALSE(f.deCobertura->isVisibleTo(&f));
    EXPECT_FALSE(f.grRefsProveedor->isVisibleTo(&f));
    EXPECT_EQ(f.TabControlImagenes->count(), 8);
    EXPECT_TRUE(f.hayImagen());
    f.TabControlImagenes->setCurrentIndex(1); // f2.jpg is missing: nothing shown, nothing said
    EXPECT_FALSE(f.hayImagen());
    // The third tab finds 7-f3.jpg, so the missing second picture does not stop later ones from
    // showing.
    f.TabControlImagenes->setCurrentIndex(2);
    EXPECT_TRUE(f.hayImagen());
    f.Image1DblClick(); // no picture is chosen here
    QStringList textos;
    QList<int> logos;
    for (f.taAdjuntos->first(); !f.taAdjuntos->eof(); f.taAdjuntos->next()) {
        textos << f.taAdjuntos->field("texto").asString();
        logos << f.taAdjuntos->field("logo").asInt();
    }
    // Both files of the first group share its description "Detalle". The second group has an empty
    // description, so its row shows the kind "Video" instead.
    EXPECT_EQ(textos, (QStringList{QStringLiteral("plano.pdf - Detalle"), QStringLiteral("../secreto.pdf - Detalle"),
                                   QStringLiteral("obra.avi - Video")}));
    // The number follows the kind of the group and not the file: 1 for both rows of "Planos", 3
    // for "Video".
    EXPECT_EQ(logos, (QList<int>{1, 1, 3}));
    EXPECT_TRUE(f.cxGridDBBandedTableView1->isVisibleTo(&f));
    for (int fila = 0; fila < 3; ++fila)
        f.cxGridDBBandedTableView1DblClick(fila);
    // Three rows were clicked and one path was opened: the row with "../secreto.pdf" and the one
    // with obra.avi find no file and do nothing.
    EXPECT_EQ(abiertos, QStringList{QDir(externos).filePath(QStringLiteral("7-plano.pdf"))});
    guion.verifyDone();
}

// "CREAR" copies a tree row and its first picture into a new user material without a window,
// and says nothing when it cannot.
TEST_F(FichaMaterial, CreatingFromATreeRowCopiesThePicture)
{
    const QByteArray foto = jpeg(Qt::cyan);
    // The item's number 12 and a hyphen precede the file name; "foto.jpg" in the list below must
    // find it in spite of the upper case.
    escribir(QDir(externos).filePath(QStringLiteral("12-FOTO.JPG")), foto);
    DialogScript guion;
    QString error;
    // Returns the number of the new material, or 0 with the reason in error. No answers are queued
    // in the script, so a message or dialog would show up as a failure.
    const int numero = TFormMaterialesFicha::Crear_Material_Desde_Arbol(
        QStringLiteral("12"), QStringLiteral("E01B"), QStringLiteral("foto.jpg\\otra.jpg"), 2.5, 60.12345,
        QStringLiteral("Hormigón en masa"), QStringLiteral("m3"), QStringLiteral("AA.AB"), &error);
    EXPECT_EQ(numero, 1) << error.toStdString();
    QSqlQuery q = db().exec(QStringLiteral("SELECT CODMAT, UNIDAD, DESCRIP, PRECIO, CR_MAT, esManual, FAMILIA "
                                           "FROM BD_MATERIALES"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("AA.AB.AAA"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("m3"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Hormigón en masa"));
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 60.1234);
    // 60.12345 lies halfway between two values of four decimals and goes to the even one, 60.1234.
    // The 2.5 passed before the price ends up in CR_MAT.
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 2.5);
    EXPECT_TRUE(q.value(5).toBool());
    EXPECT_EQ(leer(imagen("AA.AB.AAA")), foto);

    for (const char *familia : {"", "XX.XX"}) {
        SCOPED_TRACE(familia);
        // Without this, a text left by the previous turn would satisfy the check that a reason was
        // given.
        error.clear();
        EXPECT_EQ(TFormMaterialesFicha::Crear_Material_Desde_Arbol(QStringLiteral("12"), {}, {}, 0, -1,
                                                                   QStringLiteral("Otro"), QStringLiteral("m3"),
                                                                   QLatin1String(familia), &error),
                  0);
        EXPECT_FALSE(error.isEmpty());
    }
    // Only the first call left a row; the two failed ones added nothing.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_MATERIALES"), 1);
    guion.verifyDone();
}

// The enlarged picture is a fixed window of 586 × 426 with the code and description as caption.
TEST_F(FichaMaterial, TheEnlargedPictureShowsTheMaterial)
{
    material(4, "AA.AB.AAC", "AA.AB");
    // The picture must be in the folder before prepararEditar, which loads it into the form.
    escribir(imagen("AA.AB.AAC"), jpeg(Qt::magenta, 80, 40));
    DialogScript guion;
    QString titulo;
    QSize tamano;
    bool conImagen = false;
    // The handler runs while the enlarged window is open and copies out what it needs, since the
    // window cannot be relied on after the click returns. The locals it fills by reference outlive
    // the call.
    guion.answerDialog(
        [&](QDialog *d) {
            titulo = d->windowTitle();
            tamano = d->size();
            auto *v = qobject_cast<TFMaterialesFichaVerFoto *>(d);
            // A dialog of another type leaves conImagen false, so the test fails at its check
            // instead of using a null pointer.
            conImagen = v && !v->Image1->pixmap().isNull();
            return 0;
        },
        QStringLiteral("FMaterialesFichaVerFoto"));
    TFormMaterialesFicha f;
    f.prepararEditar(true, 4);
    f.SBAmpliarImagenClick();
    guion.verifyDone();
    EXPECT_EQ(titulo, QStringLiteral("AA.AB.AAC - Ladrillo perforado"));
    // The picture is only 80 × 40, so the size expected here is the window's own and does not come
    // from the picture.
    EXPECT_EQ(tamano, QSize(586, 426));
    EXPECT_TRUE(conImagen);
}
