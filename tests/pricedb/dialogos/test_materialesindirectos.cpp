/*
 * Runs the dialog that picks an indirect material against a small materials table and checks both
 * what it shows and what it hands back. Seleccionar_Material returns once the dialog has closed,
 * so the work of a user is given beforehand as a function that runs while the dialog is open, and
 * the returned Material is checked afterwards. The first test keeps one form alive and closes it
 * in several ways, expecting the same choice; the second needs no form to exist and asks for a
 * family without rows.
 */
#include "basespreciosfixture.h"

#include "dialogscript.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TFormMaterialesIndirectos;

namespace {

class MaterialesIndirectos : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is asked for here
        // before rows go into a database that may not be ready.
        if (HasFatalFailure())
            return;
        const struct {
            const char *codmat, *familia, *unidad, *descrip;
            double precio, recargo;
        } materiales[] = {
            {"01.AA.AAA", "01.AA", "kg", "Cemento gris", 0.1234, 3},
            {"01.AA.AAB", "01.AA", "kg", "Cemento blanco", 0.25, 5},
            {"01.AA.AAC", "01.AA", "t", "Cemento a granel", 98.5, 0},
            {"01.AB.AAA", "01.AB", "m3", "Arena", 12, 0},
        };
        // Numbers the rows 1 to 4. Three carry family 01.AA and one 01.AB, so a selection that
        // ignored the family would show 4 materials where 3 are expected.
        int n = 0;
        for (const auto &m : materiales)
            insertar(QStringLiteral("BD_MATERIALES"),
                     QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT"),
                     {++n, 1, QString::fromLatin1(m.codmat), QString::fromLatin1(m.familia), QString::fromLatin1(m.unidad),
                      QString::fromUtf8(m.descrip), m.precio, m.recargo});
    }
    // Opens the dialog for a family and a text, lets `usuario` act on it and returns the material
    // chosen. `usuario` has to close the dialog itself, because its result is read straight after.
    TFormMaterialesIndirectos::Material elegir(const QString &familia, const QString &texto,
                                               const std::function<void(TFormMaterialesIndirectos &)> &usuario)
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto &f = *qobject_cast<TFormMaterialesIndirectos *>(d);
                usuario(f);
                return f.result();
            },
            QStringLiteral("FormMaterialesIndirectos"));
        const TFormMaterialesIndirectos::Material m = TFormMaterialesIndirectos::Seleccionar_Material(familia, texto);
        guion.verifyDone();
        return m;
    }
};

} // namespace

TEST_F(MaterialesIndirectos, HoweverItClosesTheFocusedMaterialIsTheChoice)
{
    TFormMaterialesIndirectos residente;
    // While this form lives it is the one the accessor gives, and every case below works on the
    // same object.
    ASSERT_EQ(pricedb::FormMaterialesIndirectos(), &residente);
    const struct {
        const char *como;
        std::function<void(TFormMaterialesIndirectos &)> cerrar;
    } casos[] = {
        {"Aceptar", [](TFormMaterialesIndirectos &f) { f.Btn_Aceptar->click(); }},
        {"barra de título", [](TFormMaterialesIndirectos &f) { f.close(); }},
        {"Esc", [](TFormMaterialesIndirectos &f) { QTest::keyClick(f.MaterialesGrd->view(), Qt::Key_Escape); }},
        {"doble clic",
         [](TFormMaterialesIndirectos &f) {
             QTableView *vista = f.MaterialesGrd->view();
             const QModelIndex celda = vista->model()->index(
                 f.qrMateriales->currentRow(), f.MaterialesGrd->columnIndex(QStringLiteral("DESCRIP")));
             // The point comes from the current row, so the clicks land on the row already chosen
             // and do not move the choice. A single click goes first, as it does with a real
             // mouse.
             const QPoint punto = vista->visualRect(celda).center();
             QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
             QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        const TFormMaterialesIndirectos::Material m =
            elegir(QStringLiteral("01.AA"), QStringLiteral("CEMENTO PÓRTLAND"), [&](TFormMaterialesIndirectos &f) {
                EXPECT_EQ(&f, &residente);
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Archivo de Materiales"));
                EXPECT_EQ(f.Lbl_Tipo->text(), QStringLiteral("Tipo de material a seleccionar:"));
                // The text was passed in capitals and is shown in lower case, the accented letter
                // included.
                EXPECT_EQ(f.edt_Tipo->text(), QStringLiteral("cemento pórtland"));
                EXPECT_TRUE(f.edt_Tipo->isReadOnly());
                EXPECT_EQ(f.PnlStatusTexto->text(), QStringLiteral("3 materiales seleccionados"));
                EXPECT_EQ(f.MaterialesGrd->visibleColumns(),
                          (QStringList{"UNIDAD", "DESCRIP", "PRECIO", "CR_MAT"}));
                EXPECT_EQ(f.MaterialesGrd->column(QStringLiteral("CR_MAT")).caption, QStringLiteral("% C."));
                // The grid has the focus when the dialog comes up.
                EXPECT_TRUE(f.MaterialesGrd->isAncestorOf(f.focusWidget()));
                // The choice is made by moving the query to the second cement; each way of closing
                // must then return that row.
                EXPECT_TRUE(f.qrMateriales->locate(QStringLiteral("CODMAT"), {QStringLiteral("01.AA.AAB")}));
                c.cerrar(f);
            });
        EXPECT_EQ(m.codigo, QStringLiteral("01.AA.AAB"));
        EXPECT_EQ(m.unidad, QStringLiteral("kg"));
        EXPECT_EQ(m.descripcion, QStringLiteral("Cemento blanco"));
        EXPECT_DOUBLE_EQ(m.precio, 0.25);
        EXPECT_DOUBLE_EQ(m.regulador, 5);
        // The form outlives the selection but its query must be closed, so the next case has to
        // open it again.
        EXPECT_FALSE(residente.qrMateriales->isActive());
    }
}

TEST_F(MaterialesIndirectos, AFamilyWithoutMaterialsGivesNothing)
{
    // No resident one: a passing dialog serves.
    ASSERT_EQ(pricedb::FormMaterialesIndirectos(), nullptr);
    // Accepting an empty list gives a Material with empty texts and zero numbers; a caller knows
    // from the empty code that nothing was chosen.
    const TFormMaterialesIndirectos::Material m =
        elegir(QStringLiteral("09.ZZ"), QStringLiteral("Vidrio"), [](TFormMaterialesIndirectos &f) {
            EXPECT_EQ(f.PnlStatusTexto->text(), QStringLiteral("0 materiales seleccionados"));
            EXPECT_EQ(f.MaterialesGrd->rowCount(), 0);
            f.Btn_Aceptar->click();
        });
    EXPECT_TRUE(m.codigo.isEmpty());
    EXPECT_TRUE(m.unidad.isEmpty());
    EXPECT_TRUE(m.descripcion.isEmpty());
    EXPECT_EQ(m.precio, 0);
    EXPECT_EQ(m.regulador, 0);
}
