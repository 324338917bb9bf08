/*
 * Checks the import of material price lists from Excel at three levels: the importer called
 * directly, the mapping dialog driven by a DialogScript, and the materials tree that launches
 * both. One sample sheet is written as .xls and as .xlsx through the Formatos table, and the tests
 * that loop over it expect the same result from either. The importer turns rows into a base with a
 * root node, family nodes and material nodes, which the fixture reads back with SQL. The fixture
 * keeps base 1, the user's own, out of its counts. Loops that import under a fixed name delete the
 * rows at the end of each pass, because a used name is refused.
 */
#include "arbolmateriales/arbolmaterialesfixture.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/herramientas/taboutform.h"
#include "core/lib/registro.h"
#include "platform/db/memdataset.h"
#include "platform/office/xlsxbook.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/importacionexcel/importadorexcel.h"
#include "pricedb/importacionexcel/tfrm_arbolgeneralmaterialesimportarexcel.h"

#include "dialogscript.h"
#include "libroxls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;
using Dialogo = TFrm_ArbolGeneralMaterialesImportarExcel;

namespace {

// A sheet as rows of cells from column A; an empty QVariant leaves the cell out.
using Hoja = QList<QVariantList>;

// A price list as a supplier keeps it: a heading row (none over the families), rows before the first family, families
// met as B, A, B, rows without a code, a code repeated in one family and in another, a row with
// no material and prices written as numbers and as texts.
//   A code, B family, C unit, D material, E price, F waste
Hoja listaProveedor()
{
    const QVariant _;
    // Twelve rows, of which eight become materials. The row with only "Bloques" and the M9 row
    // have no material, and "Otra vez M2" and "Bloque de vuelta" repeat code M2 within the family
    // BLOQUES. Row order matters: a row with no family belongs to the last one named above it.
    return {
        {QStringLiteral("Código"), _, QStringLiteral("Ud"), QStringLiteral("Material"),
         QStringLiteral("Precio"), QStringLiteral("% Cob")},
        {QStringLiteral("M1"), _, QStringLiteral("kg"), QStringLiteral("Cemento gris"), 0.12, 5.0},
        {_, QStringLiteral("Bloques"), _, _, _, _},
        {QStringLiteral("M2"), _, QStringLiteral("u"), QStringLiteral("  Bloque hueco  "), QStringLiteral("12.5"),
         QStringLiteral("2,5")},
        {_, _, QStringLiteral("u"), QStringLiteral("Bloque macizo"), QStringLiteral("1.234,56"), _},
        {QStringLiteral("M2"), _, QStringLiteral("u"), QStringLiteral("Otra vez M2"), 9.0, _},
        {QStringLiteral("M3"), QStringLiteral("áridos"), QStringLiteral("t"), QStringLiteral("Arena"), 18.0, _},
        {QStringLiteral("M9"), _, _, _, 4.0, _},
        {QStringLiteral("M2"), QStringLiteral("BLOQUES"), QStringLiteral("u"), QStringLiteral("Bloque de vuelta"),
         QStringLiteral("abc"), _},
        {1001.0, QStringLiteral("Áridos"), QStringLiteral("m3"), QStringLiteral("Grava"), 21.0, _},
        {QStringLiteral("M2"), _, QStringLiteral("u"), QStringLiteral("M2 entre los áridos"), _, _},
        {_, _, _, QStringLiteral("Sin código"), _, _},
    };
}

QString escribirXls(const QString &ruta, const Hoja &hoja)
{
    // Null cells are left out and not written as empty ones, so the reader meets real gaps, as in
    // a sheet where the user typed nothing.
    XlsSheet s{QStringLiteral("Materiales"), {}};
    for (int r = 0; r < hoja.size(); ++r)
        for (int c = 0; c < hoja.at(r).size(); ++c)
            if (!hoja.at(r).at(c).isNull())
                s.cells.append({r, c, hoja.at(r).at(c)});
    QFile f(ruta);
    // EXPECT because the function returns a value, which a GoogleTest ASSERT does not allow. The
    // file is flushed and closed when f goes out of scope, before the caller reads it.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xlsBytes({s}));
    return ruta;
}

QString escribirXlsx(const QString &ruta, const Hoja &hoja)
{
    office::XlsxBook libro(ruta);
    libro.addSheet(QStringLiteral("Materiales"));
    for (int r = 0; r < hoja.size(); ++r)
        for (int c = 0; c < hoja.at(r).size(); ++c) {
            const QVariant &v = hoja.at(r).at(c);
            // Strings are written as text cells and other values as numbers, so the price "12.5"
            // stays a text while 0.12 is a number; the import has to cope with both.
            if (v.typeId() == QMetaType::QString)
                libro.writeText(r, c, v.toString());
            else if (!v.isNull())
                libro.writeNumber(r, c, v.toDouble());
        }
    // Closed before the path is returned, as callers read the file straight away.
    libro.close();
    return ruta;
}

using Escritor = QString (*)(const QString &, const Hoja &);
// Pairs each extension with the function that writes it. The loops run over both; the extension
// also names the file and labels failures through SCOPED_TRACE.
const struct Formato {
    const char *extension;
    Escritor escribir;
} Formatos[] = {{"xls", &escribirXls}, {"xlsx", &escribirXlsx}};

// Column numbers start at 0, so 0 is column A and 5 is column F, in the layout of listaProveedor.
ColumnasExcel mapaCompleto()
{
    ColumnasExcel m;
    m[CampoExcel::Codigo] = 0;
    m[CampoExcel::Familia] = 1;
    m[CampoExcel::Unidad] = 2;
    m[CampoExcel::Material] = 3;
    m[CampoExcel::Precio] = 4;
    m[CampoExcel::Cobertura] = 5;
    return m;
}

class ImportacionExcel : public ArbolMaterialesTest {
protected:
    void SetUp() override
    {
        ArbolMaterialesTest::SetUp();
        // A failed ASSERT inside the parent's SetUp returns only from that function; without this
        // check the set-up would go on with a dm that may not exist.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(carpeta.isValid());
        // Resident in the program: it makes the user's own base, number 1.
        fiebdc = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
    }
    // Undoes things in reverse: the tree and the FIEBDC module go before the parent's TearDown,
    // since the module was built on the parent's dm. The support telephone is blanked because some
    // tests set it and another expects to start without one.
    void TearDown() override
    {
        LiberarArbolMateriales();
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("TelefonoSoporte"), QString());
        fiebdc.reset();
        ArbolMaterialesTest::TearDown();
    }
    QString ruta(const QString &nombre) const { return QDir(carpeta.path()).filePath(nombre); }
    // Writes the sheet to disk in the given format and reads it back, so the importer receives
    // what the real reader produces.
    office::Workbook libro(const Formato &f, const Hoja &hoja, const QString &nombre = QStringLiteral("lista"))
    {
        return office::readWorkbook(f.escribir(ruta(nombre + u'.' + QLatin1String(f.extension)), hoja));
    }
    int contar(const char *sql) { return db().scalar(db::SqlStatement(sql)).toInt(); }
    // Besides the user's own.
    int bases() { return contar("SELECT COUNT(*) FROM BD_FIEBDCBD WHERE ID <> 1"); }
    int nodos() { return contar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD <> 1"); }
    // "CODIGO|CODIGOPADRE|TIPONODO|TIPO|RESUMEN|UNIDAD|PRECIO|CRMATEXCEL" of every node of a base.
    QStringList filas(int base)
    {
        QStringList l;
        // The ORDER BY makes the whole list comparable as one text. The root comes first because
        // its parent is empty.
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CODIGO, CODIGOPADRE, TIPONODO, TIPO, RESUMEN, UNIDAD, PRECIO, "
                                                 "CRMATEXCEL, TEXTO, DESCRIPCION FROM BD_FIEBDCNODOS WHERE IDBD = :b "
                                                 "ORDER BY CODIGOPADRE, CODIGO")
                                    .bind(QStringLiteral("b"), base));
        while (q.next()) {
            QStringList c;
            // Columns 6 and 7, price and waste, pass through a double so that their stored form
            // does not matter: a null gives "0". Columns 8 and 9 are not in the joined line; they
            // are only compared with the summary.
            for (int i = 0; i < 8; ++i)
                c << (i >= 6 ? QString::number(q.value(i).toDouble()) : q.value(i).toString());
            // The three texts of a node are the same.
            EXPECT_EQ(q.value(8).toString(), q.value(4).toString());
            EXPECT_EQ(q.value(9).toString(), q.value(4).toString());
            l << c.join(u'|');
        }
        return l;
    }

    // Deletes itself and the workbooks in it when the test ends.
    QTemporaryDir carpeta;
    std::unique_ptr<TFrmImportarBDFIEBDCDM> fiebdc;
};

TEST_F(ImportacionExcel, EveryMaterialRowBecomesAnItemOfItsFamilyInANewMarkedBase)
{
    // With base 4 already present the new ones must take 5 and 6, which is 4 + n for the two
    // formats. It also shows that an unrelated base does not get in the way.
    insertar(QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID, IDEXTERNO, DESCRIPCION"),
             {4, QStringLiteral("OTRA"), QStringLiteral("Otra base")});
    int n = 0;
    for (const Formato &f : Formatos) {
        SCOPED_TRACE(f.extension);
        // The spaces round the name must be trimmed from the base's row, from its root node and
        // from the parent code of the families. The number keeps the second format from meeting a
        // used name.
        const QString nombre = QStringLiteral("  Proveedor %1  ").arg(++n);
        const ResultadoImportacionExcel r =
            ImportadorExcelMateriales(*dm).Importar(libro(f, listaProveedor()), nombre, mapaCompleto());
        ASSERT_EQ(r.base, 4 + n);
        EXPECT_FALSE(r.cancelada);
        // The single family given to the rows before any family is named, plus BLOQUES and ÁRIDOS.
        // "áridos" and "Áridos" count as one, as do "Bloques" and "BLOQUES".
        EXPECT_EQ(r.familias, 3);
        EXPECT_EQ(r.materiales, 8);
        const QString base = nombre.trimmed();
        QSqlQuery q = db().exec(db::SqlStatement("SELECT DESCRIPCION, IDEXTERNO, PROPIEDAD, VERSION, DIVISA "
                                                 "FROM BD_FIEBDCBD WHERE ID = :b")
                                    .bind(QStringLiteral("b"), r.base));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), base);
        EXPECT_EQ(q.value(1).toString(), base);
        // A fixed text that does not depend on the workbook.
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("VARNO SL BASE IMPORTADA"));
        EXPECT_EQ(q.value(3).toString(), QString());
        EXPECT_EQ(q.value(4).toString(), QString());
        // Ordered by parent, then code. The heading row is a material like any other; B, A, B
        // number F 2 for BLOQUES and F 3 for ÁRIDOS after the single family of the first rows;
        // the second M2 of F 2 is passed over, the one among the áridos is another item; the
        // rows without a code count 1 and 2 whatever codes the others have.
        EXPECT_EQ(filas(r.base).join(u'\n').toStdString(),
                  (QStringList{
                      base + QStringLiteral("||0|0|||0|0"),
                      QStringLiteral("Código|F 1|1|30|Material|Ud|0|0"),
                      QStringLiteral("M1|F 1|1|30|Cemento gris|kg|0.12|5"),
                      QStringLiteral("C 1|F 2|1|30|Bloque macizo|u|0|0"),
                      QStringLiteral("M2|F 2|1|30|Bloque hueco|u|12.5|2.5"),
                      QStringLiteral("1001|F 3|1|30|Grava|m3|21|0"),
                      QStringLiteral("C 2|F 3|1|30|Sin código||0|0"),
                      QStringLiteral("M2|F 3|1|30|M2 entre los áridos|u|0|0"),
                      QStringLiteral("M3|F 3|1|30|Arena|t|18|0"),
                      QStringLiteral("F 1|") + base + QStringLiteral("|0|0|FAMILIA ÚNICA||0|0"),
                      QStringLiteral("F 2|") + base + QStringLiteral("|0|0|BLOQUES||0|0"),
                      QStringLiteral("F 3|") + base + QStringLiteral("|0|0|ÁRIDOS||0|0"),
                  })
                      .join(u'\n')
                      .toStdString());
    }
}

TEST_F(ImportacionExcel, AWorkbookWithNoMaterialWritesNothingAndStillEnds)
{
    ColumnasExcel m = mapaCompleto();
    m[CampoExcel::Material] = 7; // a column no row fills
    for (const Formato &f : Formatos) {
        SCOPED_TRACE(f.extension);
        const ResultadoImportacionExcel r =
            ImportadorExcelMateriales(*dm).Importar(libro(f, listaProveedor()), QStringLiteral("Vacía"), m);
        // A base number of 0 means that none was created; cancelada stays false, so a caller can
        // tell an empty workbook from a cancel.
        EXPECT_EQ(r.base, 0);
        EXPECT_FALSE(r.cancelada);
        EXPECT_EQ(bases(), 0);
        EXPECT_EQ(nodos(), 0);
    }
}

TEST_F(ImportacionExcel, ACancelOrAFailureLeavesNoBaseAndTheNameFree)
{
    Hoja grande;
    // 300 rows in six families of fifty, so a stop at row 200 or 250 comes with several families
    // already begun.
    for (int i = 0; i < 300; ++i)
        grande.append({QStringLiteral("P%1").arg(i), QStringLiteral("Fam %1").arg(i / 50), QStringLiteral("u"),
                       QStringLiteral("Material %1").arg(i), double(i)});
    const QString nombre = QStringLiteral("Tarifa");
    // The same importer serves after a cancel and after an exception, which shows that neither
    // leaves state behind in it.
    ImportadorExcelMateriales importador(*dm);
    for (const Formato &f : Formatos) {
        SCOPED_TRACE(f.extension);
        const office::Workbook l = libro(f, grande);
        // Cancelled well after the first rows were written.
        const ResultadoImportacionExcel r =
            importador.Importar(l, nombre, mapaCompleto(), [](int fila, int) { return fila < 200; });
        EXPECT_TRUE(r.cancelada);
        EXPECT_EQ(r.base, 0);
        EXPECT_EQ(bases(), 0);
        EXPECT_EQ(nodos(), 0);
        // The name is checked apart from the counts because the next attempt would be refused if
        // it still counted as used.
        EXPECT_FALSE(importador.Nombre_Usado(nombre));
        // A failure on the way.
        EXPECT_THROW(importador.Importar(l, nombre, mapaCompleto(),
                                         [](int fila, int) -> bool {
                                             // The exception needs the callback to be called with
                                             // exactly 250; reporting progress in steps that skip
                                             // that row would let the import finish and fail the
                                             // test. EXPECT_THROW also requires the exception to
                                             // reach the caller after the writes are undone.
                                             if (fila == 250)
                                                 throw std::runtime_error("disco lleno");
                                             return true;
                                         }),
                     std::runtime_error);
        EXPECT_EQ(bases(), 0);
        EXPECT_EQ(nodos(), 0);
        // The name can be used again.
        const ResultadoImportacionExcel otra = importador.Importar(l, nombre, mapaCompleto());
        EXPECT_GT(otra.base, 0);
        EXPECT_EQ(otra.materiales, 300);
        // The search ignores spaces round the name, in line with the trimming done on import.
        EXPECT_TRUE(importador.Nombre_Usado(QStringLiteral(" Tarifa ")));
        // Nodes go first and then the bases they refer to. Without this the second format would
        // find the name taken and the counts above 0.
        db().execute(db::SqlStatement("DELETE FROM BD_FIEBDCNODOS WHERE IDBD <> 1"));
        db().execute(db::SqlStatement("DELETE FROM BD_FIEBDCBD WHERE ID <> 1"));
    }
}

TEST_F(ImportacionExcel, NumbersAndColumnLettersAreReadAsTheMapAndThePriceListsNeed)
{
    // A dot or a comma alone works as the decimal sign, so "12.5" and "12,5" are both 12.5. A text
    // with both, such as "1.234,56", is not taken as a number and gives 0, like "abc" and the
    // empty text.
    const struct {
        const char *texto;
        double valor;
    } numeros[] = {{"", 0},       {"0", 0},         {"12.5", 12.5},   {"12,5", 12.5}, {"1.234,56", 0},
                   {"-3", -3},    {"abc", 0},       {"7", 7},         {"1E3", 1000},  {"0.25", 0.25}};
    for (const auto &n : numeros)
        EXPECT_DOUBLE_EQ(ImportadorExcelMateriales::ValorNumericoExcel(QString::fromUtf8(n.texto)), n.valor) << n.texto;

    const QString ninguna = Dialogo::SinColumna();
    EXPECT_EQ(ninguna, QStringLiteral("<Seleccione la columna a IMPORTAR asociada>"));
    // Only one letter from A to Z is a column: "Z" gives 25 and "c" is stored as "C" and gives 2.
    // Anything else, "AA", "Ñ" or " b" with its space included, is stored as the no-column text
    // and gives -1. A null guardado stands for that text.
    const struct {
        const char *escrito;
        const char *guardado;
        int columna;
    } letras[] = {{"a", "A", 0}, {"Z", "Z", 25}, {"c", "C", 2}, {"AA", nullptr, -1}, {"1", nullptr, -1},
                  {"", nullptr, -1}, {"-", nullptr, -1}, {"Ñ", nullptr, -1}, {" b", nullptr, -1}};
    for (const auto &l : letras) {
        const QString escrito = QString::fromUtf8(l.escrito);
        EXPECT_EQ(Dialogo::Normalizar_Columna(escrito), l.guardado ? QString::fromUtf8(l.guardado) : ninguna) << l.escrito;
        EXPECT_EQ(ImportadorExcelMateriales::ColumnaDeLetra(escrito), l.columna) << l.escrito;
    }
    // A code typed as a number reaches Excel as a double; it must come back as "1001", without
    // decimals, to serve as a code.
    EXPECT_EQ(ImportadorExcelMateriales::TextoCelda(QVariant(1001.0)), QStringLiteral("1001"));
    EXPECT_EQ(ImportadorExcelMateriales::TextoCelda(QVariant(0.1)), QStringLiteral("0.1"));
    EXPECT_EQ(ImportadorExcelMateriales::TextoCelda(QVariant(QStringLiteral(" x "))), QStringLiteral("x"));
    EXPECT_EQ(ImportadorExcelMateriales::TextoCelda(QVariant()), QString());
}

TEST_F(ImportacionExcel, TheFailureTextGivesTheSupportTelephoneTheInstallationSets)
{
    const QString texto =
        QStringLiteral("No pudo realizarse la importación del fichero .xls. Contacte con el soporte técnico.");
    // Checked before the telephone is written: with none set, the text ends without the "Tel.:"
    // part.
    EXPECT_EQ(TextoFalloImportacionExcel(), texto);
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("TelefonoSoporte"),
                                QStringLiteral(" 900 100 200 "));
    EXPECT_EQ(core::TAboutForm::TelefonoSoporte(), QStringLiteral("900 100 200"));
    EXPECT_EQ(TextoFalloImportacionExcel(), texto + QStringLiteral(" Tel.: 900 100 200"));
}

// The dialog as the user meets it: the name, the refusals, the map typed in, the preview and
// the import.
TEST_F(ImportacionExcel, TheDialogRefusesAMissingNameAUsedNameAndAnUnmappedFieldThenImports)
{
    // Its name is the one the dialog must refuse further down. As base 2 it stays through both
    // formats, so the clean-up at the end deletes only above 2.
    insertar(QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID, IDEXTERNO, DESCRIPCION"),
             {2, QStringLiteral("OTRA"), QStringLiteral("Usada")});
    for (const Formato &f : Formatos) {
        SCOPED_TRACE(f.extension);
        const QString fichero =
            f.escribir(ruta(QStringLiteral("Tarifa 2027.") + QLatin1String(f.extension)), listaProveedor());
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *v = qobject_cast<Dialogo *>(d);
                EXPECT_NE(v, nullptr);
                if (!v)
                    return int(QDialog::Rejected);
                EXPECT_EQ(v->windowTitle(), QStringLiteral("Importar Fichero Excel (.xls)"));
                // The name offered is the file's name without folder or extension.
                EXPECT_EQ(v->NombreEdit->text(), QStringLiteral("Tarifa 2027"));
                // The preview: every row of the sheet, numbered, the cells as the import reads them.
                EXPECT_EQ(v->taVistaPrevia().rowCount(), listaProveedor().size());
                EXPECT_EQ(v->VistaPreviaGrd->column(QStringLiteral("C3")).caption, QStringLiteral("D"));
                // Grid rows and the C columns count from 0 while FILA counts from 1: index 9 is
                // the tenth row, the one with code 1001, and C3 is column D. The number is shown
                // as the text the import will use.
                EXPECT_EQ(v->VistaPreviaGrd->value(9, QStringLiteral("C0")), QVariant(QStringLiteral("1001")));
                EXPECT_EQ(v->VistaPreviaGrd->value(9, QStringLiteral("FILA")), QVariant(10));
                db::MemDataset &mapa = v->taColumnas();
                EXPECT_EQ(mapa.rowCount(), 6);
                // All six fields start unmapped; nothing is guessed from the headings.
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(mapa.valueAt(i, mapa.fieldIndex("CORRESPONDENCIA")).toString(), Dialogo::SinColumna());
                // Edits the map as a user would in the grid. Record numbers start at 1, hence fila
                // + 1. The value is read back after the post, where "a" has become "A".
                const auto asociar = [&](int fila, const QString &letra) {
                    mapa.setRecNo(fila + 1);
                    mapa.edit();
                    mapa.field("CORRESPONDENCIA").setValue(letra);
                    mapa.post();
                };

                v->NombreEdit->setText(QStringLiteral("   "));
                guion.answerMessage(ui::Answer::Ok, QStringLiteral("Es obligatorio introducir un nombre"));
                // Moves to the preview page first, so that the check after the click proves that
                // the refusal brings the user back to the page with the name.
                v->PageControl1->setCurrentIndex(1);
                v->Btn_Aceptar->click();
                EXPECT_EQ(v->PageControl1->currentIndex(), 0);

                // The surrounding spaces must not let a used name through.
                v->NombreEdit->setText(QStringLiteral(" Usada "));
                guion.answerMessage(ui::Answer::Ok, QStringLiteral("Este nombre ya se ha utilizado para otra base de precios"));
                v->Btn_Aceptar->click();
                // Quotes in the name are only a name.
                v->NombreEdit->setText(QStringLiteral("Tarifa O'Brien"));
                // The name is now accepted and the next check speaks. The refusals come one at a
                // time: first the name, then the code column, then the material column.
                guion.answerMessage(ui::Answer::Ok, QStringLiteral("Es obligatorio asociar la columna CÓDIGO"));
                v->Btn_Aceptar->click();
                asociar(0, QStringLiteral("a"));
                // "AA" is not a valid column and falls back to none, so the material is still
                // unmapped and the next click is refused for that reason.
                asociar(3, QStringLiteral("AA"));
                EXPECT_EQ(mapa.valueAt(0, mapa.fieldIndex("CORRESPONDENCIA")).toString(), QStringLiteral("A"));
                EXPECT_EQ(mapa.valueAt(3, mapa.fieldIndex("CORRESPONDENCIA")).toString(), Dialogo::SinColumna());
                guion.answerMessage(ui::Answer::Ok, QStringLiteral("Es obligatorio asociar la columna MATERIAL"));
                v->Btn_Aceptar->click();
                // Only "Usada" exists: the refused attempts wrote nothing.
                EXPECT_EQ(bases(), 1);
                // Material, family and price get columns D, B and E. Fields 2 and 5, unit and
                // waste, stay unmapped on purpose for the check on the stored node.
                asociar(3, QStringLiteral("d"));
                asociar(1, QStringLiteral("B"));
                asociar(4, QStringLiteral("e"));
                // KUVO_TEST_SHOTS=<folder>: the dialog as it looks, on both pages.
                if (const QString shots = qEnvironmentVariable("KUVO_TEST_SHOTS"); !shots.isEmpty()) {
                    v->resize(v->size());
                    v->grab().save(QDir(shots).filePath(QStringLiteral("ImportarExcel-columnas.png")));
                    v->PageControl1->setCurrentIndex(1);
                    v->grab().save(QDir(shots).filePath(QStringLiteral("ImportarExcel-vista.png")));
                    v->PageControl1->setCurrentIndex(0);
                }
                guion.answerMessage(ui::Answer::Ok, QStringLiteral("IMPORTACIÓN FINALIZADA"));
                v->Btn_Aceptar->click();
                // The dialog has set its own result during the click, and the script passes it on
                // unchanged.
                return v->result();
            },
            QStringLiteral("Frm_ArbolGeneralMaterialesImportarExcel"));
        EXPECT_TRUE(ImportarExcelMateriales(fichero));
        guion.verifyDone();
        // The name is bound as a parameter, so its quote cannot break the SQL.
        const int base = db().scalar(db::SqlStatement("SELECT ID FROM BD_FIEBDCBD WHERE DESCRIPCION = :d")
                                         .bind(QStringLiteral("d"), QStringLiteral("Tarifa O'Brien")))
                             .toInt();
        ASSERT_GT(base, 2);
        // Unit and waste unmapped: empty and 0.
        EXPECT_TRUE(filas(base).contains(QStringLiteral("M2|F 2|1|30|Bloque hueco||12.5|0"))) << filas(base).join(u'\n').toStdString();
        db().execute(db::SqlStatement("DELETE FROM BD_FIEBDCNODOS WHERE IDBD <> 1"));
        // Frees the name for the next format but keeps base 2, whose name must be refused again.
        db().execute(db::SqlStatement("DELETE FROM BD_FIEBDCBD WHERE ID > 2"));
    }
}

TEST_F(ImportacionExcel, ADamagedWorkbookIsRefusedWithTheFailureTextAndNothingWritten)
{
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("TelefonoSoporte"),
                                QStringLiteral("900 100 200"));
    for (const Formato &f : Formatos) {
        SCOPED_TRACE(f.extension);
        // An intact workbook is written first and then copied up to each cut, so the damage is the
        // only difference.
        const QString bueno = f.escribir(ruta(QStringLiteral("bueno.") + QLatin1String(f.extension)), listaProveedor());
        QFile b(bueno);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const QByteArray bytes = b.readAll();
        // Empty, inside the header, inside the allocation table or the records of an .xls; inside
        // the entries or the directory of an .xlsx.
        const bool xls = QLatin1String(f.extension) == QLatin1String("xls");
        // An .xls starts with a 512-byte header, so 600 falls 88 bytes after it and 1636 is 100
        // bytes into the fourth 512-byte block. An .xlsx is a ZIP whose size varies, so its cuts
        // are relative; losing the last 40 bytes takes away the end record with which readers
        // locate the directory.
        const QList<qsizetype> cortes = xls ? QList<qsizetype>{0, 10, 600, 1536 + 100}
                                            : QList<qsizetype>{0, 10, bytes.size() / 3, bytes.size() - 40};
        for (const qsizetype corte : cortes) {
            const QString roto = ruta(QStringLiteral("roto%1.").arg(corte) + QLatin1String(f.extension));
            QFile r(roto);
            ASSERT_TRUE(r.open(QIODevice::WriteOnly));
            r.write(bytes.left(corte));
            // Closed so that the cut bytes are on disk before the import opens the file.
            r.close();
            DialogScript guion;
            // Only the failure message is queued, with no answer for the mapping dialog: a
            // workbook that cannot be read must stop before it.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Contacte con el soporte técnico. Tel.: 900 100 200"));
            EXPECT_FALSE(ImportarExcelMateriales(roto)) << corte;
            guion.verifyDone();
            EXPECT_EQ(bases(), 0);
        }
    }
}

TEST_F(ImportacionExcel, TheProgressWindowsCancelButtonLeavesNoBase)
{
    Hoja grande;
    // No row names a family, so all the materials go to the single one. The 3000 rows give the
    // import time to let events through.
    for (int i = 0; i < 3000; ++i)
        grande.append({QStringLiteral("P%1").arg(i), QVariant(), QStringLiteral("u"), QStringLiteral("Material %1").arg(i)});
    const QString fichero = escribirXls(ruta(QStringLiteral("grande.xls")), grande);
    core::TfProgressDialog progreso;
    bool visto = false;
    QTimer pulsar;
    // An interval of 0 makes the timer fire each time events are processed, including those the
    // import lets through while it runs.
    pulsar.setInterval(0);
    QObject::connect(&pulsar, &QTimer::timeout, &progreso, [&] {
        // The timer may fire before the import has shown its button; those calls do nothing and it
        // tries again.
        if (!progreso.btnCancelar->isVisible())
            return;
        visto = true;
        // Stopped before the click so that the button is pressed just once.
        pulsar.stop();
        EXPECT_EQ(progreso.Mensaje(), QStringLiteral("Importando fichero (.xls) ..."));
        progreso.btnCancelar->click();
    });
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *v = qobject_cast<Dialogo *>(d);
            db::MemDataset &mapa = v->taColumnas();
            // These are record numbers counted from 1: 1 is the code and 4 the material, the two
            // fields the dialog requires.
            for (const auto &[fila, letra] : {std::pair{1, "A"}, std::pair{4, "D"}}) {
                mapa.setRecNo(fila);
                mapa.edit();
                mapa.field("CORRESPONDENCIA").setValue(QLatin1String(letra));
                mapa.post();
            }
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("cancelada"));
            // Started just before the click that begins the import, which does not return until
            // the import has ended.
            pulsar.start();
            v->Btn_Aceptar->click();
            return v->result();
        },
        QStringLiteral("Frm_ArbolGeneralMaterialesImportarExcel"));
    EXPECT_FALSE(ImportarExcelMateriales(fichero));
    guion.verifyDone();
    EXPECT_TRUE(visto);
    EXPECT_EQ(bases(), 0);
    EXPECT_EQ(nodos(), 0);
}

// "Importar Materiales Excel" in the materials tree: the workbook picked, imported, and the
// window opened again on the new base.
TEST_F(ImportacionExcel, TheMaterialsTreeImportsAWorkbookAndOpensAgainOnTheNewBase)
{
    familia(QStringLiteral("01"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("CEM"), QStringLiteral("01"), false);
    const QString fichero = escribirXlsx(ruta(QStringLiteral("Tarifa.xlsx")), listaProveedor());
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *v = qobject_cast<TFrm_ArbolGeneralMateriales *>(d);
            // The menu entry has to be visible in the tree as opened here, before it is triggered.
            EXPECT_TRUE(v->Menu()->ImportarMaterialesExcel1->isVisible());
            guion.answerOpenFile(fichero, {}, QStringLiteral("Importar Materiales en Archivo de Excel"));
            // Queued from inside the tree's own answer, after the file picker's: the trigger below
            // opens both in that order and returns when they are done.
            guion.answerDialog(
                [&](QDialog *i) {
                    auto *e = qobject_cast<Dialogo *>(i);
                    db::MemDataset &mapa = e->taColumnas();
                    // Adds the family as record 2, so the workbook's families are imported besides
                    // the required code and material.
                    for (const auto &[fila, letra] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{4, "D"}}) {
                        mapa.setRecNo(fila);
                        mapa.edit();
                        mapa.field("CORRESPONDENCIA").setValue(QLatin1String(letra));
                        mapa.post();
                    }
                    guion.answerMessage(ui::Answer::Ok, QStringLiteral("IMPORTACIÓN FINALIZADA"));
                    e->Btn_Aceptar->click();
                    return e->result();
                },
                QStringLiteral("Frm_ArbolGeneralMaterialesImportarExcel"));
            v->Menu()->ImportarMaterialesExcel1->trigger();
            // The tree leaves a request to be rebuilt on the latest base; the next call to
            // AbrirArbolMateriales shows its effect.
            EXPECT_EQ(v->Reconstruccion(), PeticionReconstruccion::UltimaBase);
            return v->result();
        },
        QStringLiteral("Frm_ArbolGeneralMateriales"));
    AbrirArbolMateriales();
    guion.verifyDone();
    const QList<ui::ShownDialog> vistos = guion.shown();
    // Guards the reads of entry 1, the file picker; entry 0 is the tree.
    ASSERT_GE(vistos.size(), 2);
    EXPECT_TRUE(vistos.at(1).file.folder.endsWith(QStringLiteral("/Bc3"))) << vistos.at(1).file.folder.toStdString();
    EXPECT_TRUE(vistos.at(1).file.filter.contains(QStringLiteral("*.xls")));
    EXPECT_TRUE(vistos.at(1).file.filter.contains(QStringLiteral("*.xlsx")));
    // Opened again: on the new base, its materials' waste column shown.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *v = qobject_cast<TFrm_ArbolGeneralMateriales *>(d);
            // The base took the file's name, since the script did not edit the one offered.
            EXPECT_EQ(v->Fuente().descripcion.toStdString(), "Tarifa");
            EXPECT_TRUE(v->Mermas_Visibles());
            return int(QDialog::Rejected);
        },
        QStringLiteral("Frm_ArbolGeneralMateriales"));
    AbrirArbolMateriales();
    guion.verifyDone();
}

} // namespace
