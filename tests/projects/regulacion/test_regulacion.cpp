/*
 * Checks the regulation of labour and material prices, from the bare arithmetic up to the windows
 * that apply it. The fixture seeds agreements in BD_ZONA and materials in BD_MATERIALES, then
 * reads them back by SQL, so results are judged by what reached the database. One window takes a
 * change rate and percentages, fills preview columns and opens the other with a mode and a factor;
 * that second one rewrites the prices. Both talk to the user through modal dialogs, so each test
 * queues its answers in a DialogScript, triggers the action and then calls verifyDone().
 */
#include "core/lib/registro.h"
#include "core/menu/registromodulos.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "projects/regulacion/modulosregulacion.h"
#include "projects/regulacion/regulacionprecios.h"
#include "projects/regulacion/tformregulaconvenioymateriales.h"
#include "projects/regulacion/tfrm_precios.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// Sets España as the configured country, which makes Lugo's agreement the one to convert and
// Portugal's Braga the one to leave alone.
class Regulacion : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        // Written after the base SetUp and again for each test, since the test of Aceptar changes
        // this setting to Portugal.
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Pais"), QStringLiteral("España"));
    }
    // An agreement whose n-th labour price is base + n / 10000; NIV, HPR and PUSER set as well.
    void zona(const QString &pais, const QString &provincia, double base)
    {
        QStringList columnas{QStringLiteral("PAIS"), QStringLiteral("PROVINCIA"), QStringLiteral("NIV_OP"),
                             QStringLiteral("HPR_OP"), QStringLiteral("PUSER_OP")};
        QStringList marcas{QStringLiteral(":pais"), QStringLiteral(":prov"), QStringLiteral(":niv"),
                           QStringLiteral(":hpr"), QStringLiteral(":puser")};
        const QStringList &campos = regulacion::CamposMObra();
        // Column names and markers grow in step, and the binding loop below uses the same index,
        // so :v5 always belongs to campos[5].
        for (int i = 0; i < campos.size(); ++i) {
            columnas << campos[i];
            marcas << QStringLiteral(":v%1").arg(i);
        }
        db::SqlStatement s(
            QStringLiteral("INSERT INTO BD_ZONA (%1) VALUES (%2)").arg(columnas.join(u','), marcas.join(u',')));
        // These three columns lie outside the converted list; their fixed values let a test notice
        // a conversion that reaches too far.
        s.bind("pais", pais).bind("prov", provincia).bind("niv", QStringLiteral("1")).bind("hpr", 1.5).bind(
            "puser", QVariant::fromValue(money("7.7777")));
        // Gives every price its own value: with base 10 they run from 10.0000 to 10.0062, so a
        // value written to the wrong column shows up.
        for (int i = 0; i < campos.size(); ++i)
            s.bind(QStringLiteral("v%1").arg(i), QVariant::fromValue(Money::fromDouble(base + i / 10000.0)));
        db().execute(s);
    }
    void material(int num, const char *precio)
    {
        db().execute(db::SqlStatement("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, DESCRIP, PRECIO) "
                                      "VALUES (:n, 1, :c, :d, :p)")
                         .bind("n", num)
                         .bind("c", QStringLiteral("M%1").arg(num))
                         .bind("d", QStringLiteral("Material %1").arg(num))
                         .bind("p", QVariant::fromValue(money(precio))));
    }
    Money zonaValor(const QString &provincia, const QString &campo)
    {
        // A column name cannot be a bound parameter, so it is put into the text; only the province
        // is bound.
        return moneyOf(db(), db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_ZONA WHERE PROVINCIA = :p").arg(campo))
                                 .bind("p", provincia));
    }
    Money precio(int num, const char *campo = "PRECIO")
    {
        return moneyOf(db(), db::SqlStatement(
                                 QStringLiteral("SELECT %1 FROM BD_MATERIALES WHERE NUM_MATERIAL = :n").arg(campo))
                                 .bind("n", num));
    }
    // The regulation window answered by `usuario`.
    static void precios(DialogScript &guion, const std::function<void(TFrm_Precios &)> &usuario)
    {
        // Only queues the answer; `usuario` runs later, when the window opens, and is therefore
        // captured by value.
        guion.answerDialog(
            [usuario](QDialog *d) {
                auto *p = qobject_cast<TFrm_Precios *>(d);
                EXPECT_TRUE(p);
                if (p)
                    usuario(*p);
                // The result comes from whatever `usuario` did to the window, not from a fixed
                // answer.
                return d->result();
            },
            QStringLiteral("Frm_Precios"));
    }
};

} // namespace

TEST(RegulacionCalculo, FactorAndRoundingOfLabourAndMaterialPrices)
{
    EXPECT_DOUBLE_EQ(regulacion::Factor(1, 0), 1.0);
    // The percentage acts on top of the change rate: 1.2 * (1 + 10 / 100) = 1.32, and -50 halves a
    // rate of 2 to 1.
    EXPECT_DOUBLE_EQ(regulacion::Factor(1.2, 10), 1.32);
    EXPECT_DOUBLE_EQ(regulacion::Factor(2, -50), 1.0);
    struct Caso {
        const char *precio;
        double factor;
        const char *mobra;
        const char *material;
    };
    // Labour keeps four decimals and materials two: 12.3456 * 1.1 = 13.58016 gives 13.5802 and
    // 13.58. The 10.1250 row tells the rounding rule apart, as rounding halves to even would give
    // 10.12.
    const Caso casos[] = {
        {"12.3456", 1.1, "13.5802", "13.58"},
        {"10.1250", 1.0, "10.1250", "10.13"}, // materials: halves away from zero
        {"10.1350", 1.0, "10.1350", "10.14"},
        {"-10.1250", 1.0, "-10.1250", "-10.13"},
        {"2.3449", 1.0, "2.3449", "2.34"},
        {"3.0000", 1.32, "3.9600", "3.96"},
        {"0.0000", 5.0, "0.0000", "0.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.precio);
        EXPECT_EQ(regulacion::PrecioMObra(money(c.precio), c.factor), money(c.mobra));
        EXPECT_EQ(regulacion::PrecioMaterial(money(c.precio), c.factor), money(c.material));
    }
    // zona() and the tests address prices by position in this list, so its size and both ends are
    // pinned here.
    EXPECT_EQ(regulacion::CamposMObra().size(), 63);
    EXPECT_EQ(regulacion::CamposMObra().first(), QStringLiteral("PBASE_OP"));
    EXPECT_EQ(regulacion::CamposMObra().last(), QStringLiteral("GRNTOT_PE"));
}

// Runs a whole labour conversion by 1.1 and compares every listed column in both countries, then
// two unlisted ones.
TEST_F(Regulacion, ConvertingLabourMultipliesTheMainCountrysSixtyThreePricesAndNothingElse)
{
    zona(QStringLiteral("España"), QStringLiteral("Lugo"), 10);
    zona(QStringLiteral("Portugal"), QStringLiteral("Braga"), 10);
    TFrm_Precios w;
    w.setModo(QStringLiteral("MOBRA"));
    w.setFactor(1.1);
    DialogScript guion;
    precios(guion, [](TFrm_Precios &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Regular Precios M.Obra..."));
        // Two agreements exist, but just the one of the configured country is counted.
        EXPECT_EQ(p.Pnl_Status->text(), QStringLiteral("1 Provincias en Archivo"));
        EXPECT_TRUE(p.Grid_Materiales->isHidden());
        p.Btn_Calcular->click();
        EXPECT_EQ(p.Pnl_Status->text(), QStringLiteral(" Proceso Finalizado, Precios de M.Obra Actualizados."));
    });
    // The question and the closing notice come up while Btn_Calcular's click is being handled, so
    // they are queued before Mostrar() starts it all.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma guardar los nuevos precios de m.obra?"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Recálculo de precios de convenio realizado. "));
    w.Mostrar();
    guion.verifyDone();
    const QStringList &campos = regulacion::CamposMObra();
    for (int i = 0; i < campos.size(); ++i) {
        SCOPED_TRACE(campos[i].toStdString());
        // Rebuilds the seeded price from its position; for i = 62 it is 10.0062, and times 1.1
        // that becomes 11.0068 after rounding.
        const Money antes = Money::fromDouble(10 + i / 10000.0);
        EXPECT_EQ(zonaValor(QStringLiteral("Lugo"), campos[i]), regulacion::PrecioMObra(antes, 1.1));
        EXPECT_EQ(zonaValor(QStringLiteral("Braga"), campos[i]), antes);
    }
    // PUSER_OP is a price too, but is not in CamposMObra(), so it keeps its seeded value.
    EXPECT_EQ(zonaValor(QStringLiteral("Lugo"), QStringLiteral("PUSER_OP")), money("7.7777"));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT HPR_OP FROM BD_ZONA WHERE PROVINCIA = 'Lugo'")).toDouble(), 1.5);
}

// A factor of 1 still rewrites the rows, which changes nothing for four-decimal labour prices but
// rounds materials to two. The cancelled runs go first because the last part needs the unrounded
// 10.1250.
TEST_F(Regulacion, CancelOrAFactorOfOneLeavesTheAgreementsAndMaterialsRoundToTwoDecimals)
{
    zona(QStringLiteral("España"), QStringLiteral("Lugo"), 10);
    material(1, "10.1250");
    material(2, "2.3449");
    struct Caso {
        const char *modo;
        ui::Answer respuesta;
        const char *pregunta;
        const char *aviso;
    };
    // A null `aviso` means that no closing notice is expected, as after Cancel.
    const Caso casos[] = {
        {"MOBRA", ui::Answer::Cancel, "¿Confirma guardar los nuevos precios de m.obra?", nullptr},
        {"MATER", ui::Answer::Cancel, "¿Confirma guardar los nuevos precios de materiales?", nullptr},
        {"MOBRA", ui::Answer::Ok, "¿Confirma guardar los nuevos precios de m.obra?",
         "Recálculo de precios de convenio realizado. "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        TFrm_Precios w;
        w.setModo(QLatin1String(c.modo));
        w.setFactor(1.0);
        DialogScript guion;
        precios(guion, [](TFrm_Precios &p) { p.Btn_Calcular->click(); });
        guion.answerMessage(c.respuesta, QString::fromUtf8(c.pregunta));
        if (c.aviso)
            guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.aviso));
        w.Mostrar();
        guion.verifyDone();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(zonaValor(QStringLiteral("Lugo"), QStringLiteral("PBASE_OP")), money("10.0000"));
        // Holds in all three cases: the materials run was cancelled and the labour runs do not
        // touch materials.
        EXPECT_EQ(precio(1), money("10.1250"));
    }
    TFrm_Precios w;
    w.setModo(QStringLiteral("MATER"));
    w.setFactor(1.0);
    DialogScript guion;
    precios(guion, [](TFrm_Precios &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Regular Precios Materiales..."));
        EXPECT_EQ(p.Pnl_Status->text(), QStringLiteral("2 Materiales en Archivo"));
        p.Btn_Calcular->click();
    });
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma guardar los nuevos precios de materiales?"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Recálculo de precios de materiales realizado. "));
    w.Mostrar();
    guion.verifyDone();
    // 10.1250 is a half and goes up to 10.13; 2.3449 lies below the half and goes down to 2.34.
    EXPECT_EQ(precio(1), money("10.13"));
    EXPECT_EQ(precio(2), money("2.34"));
}

// The conversion is all or nothing: one locked row has to leave the others at their old prices as
// well.
TEST_F(Regulacion, AMaterialHeldByAnotherWorkstationFailsTheConversionAndNothingIsKept)
{
    material(1, "1.00");
    material(2, "2.00");
    material(3, "3.00");
    // A connection of its own is needed for the lock to count as another workstation's.
    auto otro = connect(settings);
    db::TableDataset fila(*otro, QStringLiteral("BD_MATERIALES"));
    fila.open();
    ASSERT_TRUE(fila.locate(QStringLiteral("NUM_MATERIAL"), {2}));
    // Holds the middle one of three rows, so a conversion going in number order would already have
    // changed material 1 when it fails.
    ASSERT_TRUE(fila.edit());

    TFrm_Precios w;
    w.setModo(QStringLiteral("MATER"));
    w.setFactor(2.0);
    DialogScript guion;
    precios(guion, [](TFrm_Precios &p) { p.Btn_Calcular->click(); });
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma guardar los nuevos precios de materiales?"));
    guion.answerMessage(ui::Answer::Ok); // the database's error, and no success message
    w.Mostrar();
    guion.verifyDone();
    fila.cancel();
    // With the factor of 2 a partly kept run would show here as 2.00 or 6.00 in materials 1 or 3.
    EXPECT_EQ(precio(1), money("1.00"));
    EXPECT_EQ(precio(2), money("2.00"));
    EXPECT_EQ(precio(3), money("3.00"));
}

// Follows the first window from a refused rate, through a declined question, to both previews. The
// regulation it opens is always rejected, so the real prices must stay as seeded.
TEST_F(Regulacion, CalcularFillsThePreviewColumnsAndOpensTheRegulationWithTheFactor)
{
    zona(QStringLiteral("España"), QStringLiteral("Lugo"), 10);
    zona(QStringLiteral("Portugal"), QStringLiteral("Braga"), 10);
    material(1, "10.00");
    TFrm_Precios residente;
    TFormRegulaConvenioYMateriales w;
    // The window lives on the stack, so Qt must not delete it when it closes.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    EXPECT_TRUE(w.Barrita->isHidden());
    EXPECT_EQ(w.edt_REGCAMBIO->value(), 1.0);
    EXPECT_EQ(w.edt_PAIS->text(), QStringLiteral("España"));

    DialogScript guion;
    // A rate of zero is stopped by a message before any question is asked, as no other answer is
    // queued.
    w.edt_REGCAMBIO->setValue(0);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe introducir el valor de cambio de los precios"));
    w.Btn_Manobra->click();
    guion.verifyDone();

    w.edt_REGCAMBIO->setValue(1.2);
    w.edt_REGMOBRA->setValue(10);
    w.edt_REGMATER->setValue(-50);
    // No to the question: nothing is written and nothing opens.
    guion.answerMessage(ui::Answer::No, QStringLiteral("¿Confirma que desea regular los precios de m.obra?"));
    w.Btn_Manobra->click();
    guion.verifyDone();
    // zona() leaves CAMBIO_OP unset, which reads as zero money; still zero means that the declined
    // run wrote no preview.
    EXPECT_EQ(zonaValor(QStringLiteral("Lugo"), QStringLiteral("CAMBIO_OP")), Money());

    struct Caso {
        QPushButton *boton;
        const char *pregunta;
        const char *modo;
        double factor;
    };
    // The factors combine the rate with each percentage: 1.2 * 1.10 = 1.32 for labour and 1.2 *
    // 0.50 = 0.6 for materials.
    for (const Caso &c : {Caso{w.Btn_Manobra, "¿Confirma que desea regular los precios de m.obra?", "MOBRA", 1.32},
                          Caso{w.Btn_Material, "¿Confirma que desea regular los precios de materiales?", "MATER", 0.6}}) {
        SCOPED_TRACE(c.modo);
        guion.answerMessage(ui::Answer::Yes, QString::fromUtf8(c.pregunta));
        guion.answerDialog(
            [&c](QDialog *d) {
                auto *p = qobject_cast<TFrm_Precios *>(d);
                EXPECT_EQ(p->modo(), QLatin1String(c.modo));
                // The factor is a product of doubles, so it is compared within a tolerance and not
                // for equality.
                EXPECT_NEAR(p->factor(), c.factor, 1e-12);
                return int(QDialog::Rejected);
            },
            QStringLiteral("Frm_Precios"));
        c.boton->click();
        guion.verifyDone();
    }
    // The labour preview starts from the price at position 60 of the list, seeded as 10.0060;
    // times 1.32 it rounds to 13.2079.
    const Money grntot = Money::fromDouble(10 + 60 / 10000.0);
    EXPECT_EQ(zonaValor(QStringLiteral("Lugo"), QStringLiteral("CAMBIO_OP")), regulacion::PrecioMObra(grntot, 1.32));
    EXPECT_EQ(zonaValor(QStringLiteral("Braga"), QStringLiteral("CAMBIO_OP")), Money());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT PC_REG FROM BD_ZONA WHERE PROVINCIA = 'Lugo'")).toDouble(), 10.0);
    // The preview goes to PRECIO2, 10.00 * 0.6 = 6.00, while PRECIO keeps 10.00.
    EXPECT_EQ(precio(1, "PRECIO2"), money("6.00"));
    EXPECT_EQ(precio(1), money("10.00"));
    // CAMBIO stores the bare rate of 1.2, not the combined 0.6. With a single material seeded, the
    // query needs no condition.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT CAMBIO FROM BD_MATERIALES")).toDouble(), 1.2);
}

TEST_F(Regulacion, AceptarKeepsTheCountryInTheSettingsAndTheMenuOpensTheWindow)
{
    TFormRegulaConvenioYMateriales w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    w.edt_PAIS->setText(QStringLiteral("Portugal"));
    w.edt_MONEDA->setText(QStringLiteral("Euro"));
    w.Btn_Aceptar->click();
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Pais")), QStringLiteral("Portugal"));
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Moneda")), QStringLiteral("Euro"));
    EXPECT_EQ(PaisConfigurado(), QStringLiteral("Portugal"));

    Registrar_Modulo_Regulacion();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("RegularBancosPreciosAct"));
    ASSERT_TRUE(m && m->crear);
    // The module's factory hands over a new window, which the test owns and destroys.
    std::unique_ptr<QWidget> creada(m->crear());
    EXPECT_TRUE(qobject_cast<TFormRegulaConvenioYMateriales *>(creada.get()));
    // The registry is reached through static calls and outlives the test, so the entry is taken
    // out again for those that follow.
    core::RegistroModulos::Quitar(QStringLiteral("RegularBancosPreciosAct"));
}
