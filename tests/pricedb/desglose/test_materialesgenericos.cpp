/*
 * Checks how the generic material lines of a breakdown are exchanged for real materials, and how
 * the item's price and material cost follow. Concretar_Materiales_Genericos takes the lines and
 * both amounts, asks a chooser for a material with the family and summary of each generic line,
 * and returns the new lines and amounts. Three checks pass a lambda as the chooser, so no window
 * opens; the last passes none and answers the picker through a dialog script over stored
 * materials.
 */
#include "basespreciosfixture.h"

#include "dialogscript.h"

#include "pricedb/desglose/lineadescompuesto.h"
#include "pricedb/desglose/materialesgenericos.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TFormMaterialesIndirectos;

namespace {

// A line is generic when it has type 30 and a code shorter than eight characters. MOOP and MAQ01
// are short too, but their types are 10 and 20; 01.AG.AAA has type 30 but nine characters.
const QStringList kLineas{
    "D1|MOOP|H.|Operario|1,5|12|10|1|",              // labour: a short code, no material
    "D1|04.LA|ud|Ladrillo genérico|20|0|30|1|",      // generic
    "D1|01.AG.AAA|t|Arena de río|0,5|17,4|30|1|",    // a material already
    "D1|10.CR|m2|Cerámica genérica|1,05|0|30|1|",    // generic
    "D1|MAQ01|h|Hormigonera|0,2|3|20|1|",            // machinery with a short code
};

struct Pregunta {
    QString familia, resumen;
    bool operator==(const Pregunta &) const = default;
};

} // namespace

TEST(MaterialesGenericos, EachGenericMaterialIsAskedForOnceAndRaisesPriceAndMaterialCost)
{
    QList<Pregunta> preguntas;
    const auto elegir = [&](const QString &familia, const QString &resumen) {
        preguntas.append({familia, resumen});
        // The last value raises the yield by a percentage: 10 turns the yield of 20 into 22, while
        // the 0 of the other material leaves 1,05 as it is.
        if (familia == u"04.LA")
            return TFormMaterialesIndirectos::Material{"04.LA.AAB", "ud", "Ladrillo perforado", 0.25, 10};
        return TFormMaterialesIndirectos::Material{"10.CR.AAA", "m2", "Baldosa | gres", 8, 0};
    };
    const pricedb::DescompuestoConcreto r = pricedb::Concretar_Materiales_Genericos(kLineas, 100, 40, elegir);
    EXPECT_EQ(preguntas, (QList<Pregunta>{{"04.LA", "Ladrillo genérico"}, {"10.CR", "Cerámica genérica"}}));
    // Code, unit, description and price come from the chosen material; type and factor stay. The
    // "|" in "Baldosa | gres" becomes "¦" so that the line keeps its eight fields.
    EXPECT_EQ(r.lineas, (QStringList{kLineas[0], "D1|04.LA.AAB|ud|Ladrillo perforado|22|0,25|30|1|", kLineas[2],
                                     "D1|10.CR.AAA|m2|Baldosa ¦ gres|1,05|8|30|1|", kLineas[4]}));
    // 22 × 0,25 + 1,05 × 8
    EXPECT_DOUBLE_EQ(r.precio, 100 + 5.5 + 8.4);
    EXPECT_DOUBLE_EQ(r.costeMaterial, 40 + 5.5 + 8.4);
}

TEST(MaterialesGenericos, ACancelledChoiceKeepsTheGenericLineAndItsAmount)
{
    int preguntas = 0;
    const auto nada = [&](const QString &, const QString &) {
        ++preguntas;
        // An empty Material stands for a cancelled choice. Cancelling the first question does not
        // end the round: the second generic line is still asked for.
        return TFormMaterialesIndirectos::Material{};
    };
    const pricedb::DescompuestoConcreto r = pricedb::Concretar_Materiales_Genericos(kLineas, 100, 40, nada);
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(r.lineas, kLineas);
    EXPECT_DOUBLE_EQ(r.precio, 100);
    EXPECT_DOUBLE_EQ(r.costeMaterial, 40);
}

TEST(MaterialesGenericos, APricedGenericLineIsReplacedNotCountedTwice)
{
    const auto elegir = [](const QString &, const QString &) {
        return TFormMaterialesIndirectos::Material{"04.LA.AAB", "ud", "Ladrillo", 3, 0};
    };
    const pricedb::DescompuestoConcreto r
        = pricedb::Concretar_Materiales_Genericos({"D1|04.LA|ud|Ladrillo|2|1|30|1|"}, 2, 2, elegir);
    EXPECT_EQ(r.lineas, QStringList{"D1|04.LA.AAB|ud|Ladrillo|2|3|30|1|"});
    // The old amount, 2 × 1 = 2, is already in the price, so it comes off before 2 × 3 = 6 goes
    // on. Adding alone would give 8.
    EXPECT_DOUBLE_EQ(r.precio, 6);
    EXPECT_DOUBLE_EQ(r.costeMaterial, 6);
}

TEST(MaterialesGenericos, AGenericCodeIsAnyNonEmptyCodeShorterThanEight)
{
    // The limit lies between seven and eight characters, and an empty code is not generic.
    const struct {
        const char *codigo;
        bool generico;
    } casos[] = {{"04.LA", true}, {"04.LA  ", true}, {"04.LA.A", true}, {"04.LA.AA", false}, {"04.LA.AAB", false},
                 {"", false}};
    for (const auto &c : casos)
        EXPECT_EQ(pricedb::Es_Material_Generico(QString::fromLatin1(c.codigo)), c.generico) << c.codigo;
}

namespace {

class MaterialesGenericosDialogo : public BasesPreciosTest {};

} // namespace

TEST_F(MaterialesGenericosDialogo, WithoutAChooserTheIndirectMaterialPickerAsksForEachFamily)
{
    int n = 0;
    // One material for each family, the first five characters of its code, with prices 1 and 2, so
    // the expected choice is known.
    for (const char *codmat : {"04.LA.AAA", "10.CR.AAA"})
        insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT"),
                 {++n, 1, QString::fromLatin1(codmat), QString::fromLatin1(codmat).left(5), "ud",
                  QStringLiteral("Material %1").arg(n), n * 1.0, 0});
    TFormMaterialesIndirectos residente;
    QStringList mostrados;
    DialogScript guion;
    // One answer for each generic line of kLineas, queued beforehand because the pickers open
    // inside the call below.
    for (int i = 0; i < 2; ++i)
        guion.answerDialog(
            [&](QDialog *d) {
                auto &f = *qobject_cast<TFormMaterialesIndirectos *>(d);
                mostrados << f.edt_Tipo->text();
                f.Btn_Aceptar->click();
                return f.result();
            },
            QStringLiteral("FormMaterialesIndirectos"));
    const pricedb::DescompuestoConcreto r = pricedb::Concretar_Materiales_Genericos(kLineas, 0, 0);
    guion.verifyDone();
    EXPECT_EQ(mostrados, (QStringList{"ladrillo genérico", "cerámica genérica"}));
    // The material focused when the picker closes is the choice.
    EXPECT_EQ(r.lineas.value(1), QStringLiteral("D1|04.LA.AAA|ud|Material 1|20|1|30|1|"));
    EXPECT_EQ(r.lineas.value(3), QStringLiteral("D1|10.CR.AAA|ud|Material 2|1,05|2|30|1|"));
    // Both amounts start at 0, so the price is just 20 × 1 + 1,05 × 2.
    EXPECT_DOUBLE_EQ(r.precio, 20 + 2.1);
}
