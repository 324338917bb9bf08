/*
 * Tests the wage agreement sheets in BD_ZONA, the countries in BD_ZPAIS, the two dialogs that
 * maintain them, and the report printed from a project. The dialog tests queue a script of answers
 * first, then open the dialog; the scripted user works on its widgets from inside that call, and
 * the result is checked through SQL or in the project row. Amounts flow from the boxes of a sheet
 * into its totals, from the chosen sheet into the project's Z fields, and from there to paper.
 * Several tests open a second connection to play another workstation, since these tables have no
 * key and their rows are recognised by content.
 */
#include "proyectofixture.h"

#include "dialogscript.h"

#include "core/ajustes/configuracion.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "projects/convenios/datosentregadosconvenios.h"
#include "projects/ficha/reglasproyecto.h"
#include "platform/db/keylessdataset.h"
#include "projects/convenios/tconvenimobrarpt.h"
#include "projects/convenios/tfrm_paises.h"
#include "projects/convenios/tfrm_zonas.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// Fixture shared by the tests below: short queries, row makers, and the driver for the agreements
// dialog. Its helpers work on the database and the project cursor supplied by the base fixture.
class Convenios : public ProyectoTest {
protected:
    void TearDown() override
    {
        // The configuration dataset is reached through a global accessor, so rows put there by the
        // report test would outlive it. It is closed before the base fixture takes down its own
        // state.
        core::tb_config().close();
        ProyectoTest::TearDown();
    }
    // Runs a query that yields one number. The value is bound to :v only when one is given,
    // because a default QVariant is invalid; a query that contains :v must therefore come with a
    // value.
    int cuenta(const QString &sql, const QVariant &valor = {})
    {
        db::SqlStatement s(sql);
        if (valor.isValid())
            s.bind(QStringLiteral("v"), valor);
        return db().scalar(s).toInt();
    }
    // Same convention for :v as cuenta, but the result is Money, so amounts are compared as
    // decimals and not as doubles.
    Money importe(const QString &sql, const QVariant &valor = {})
    {
        db::SqlStatement s(sql);
        if (valor.isValid())
            s.bind(QStringLiteral("v"), valor);
        return moneyOf(db(), s);
    }
    // Inserts a sheet with no amounts. Without the last argument BORRAR is NULL, which marks a
    // user's row; "N" marks a delivered one, which the dialog refuses to delete. Names pass
    // through fromUtf8 because they may carry accents.
    void convenio(const char *pais, const char *provincia, const char *borrar = nullptr)
    {
        db::SqlStatement s("INSERT INTO BD_ZONA (PAIS, PROVINCIA, CONVENIO, BORRAR) VALUES (:p, :v, 'Propio', :b)");
        db().execute(s.bind("p", QString::fromUtf8(pais))
                         .bind("v", QString::fromUtf8(provincia))
                         .bind("b", borrar ? QVariant(QString::fromLatin1(borrar)) : QVariant()));
    }
    // Inserts a country with its currency, rate and insurance value. BORRAR follows the same rule
    // as in convenio: NULL can be deleted from the dialog, "N" cannot.
    void pais(const char *nombre, const char *moneda, double cambio, double seguro, const char *borrar = nullptr)
    {
        db::SqlStatement s("INSERT INTO BD_ZPAIS (PAIS, MONEDA, CAMBIO, SEGURO, BORRAR) VALUES (:p, :m, :c, :s, :b)");
        db().execute(s.bind("p", QString::fromUtf8(nombre))
                         .bind("m", QString::fromUtf8(moneda))
                         .bind("c", cambio)
                         .bind("s", seguro)
                         .bind("b", borrar ? QVariant(QString::fromLatin1(borrar)) : QVariant()));
    }
    // The agreements dialog as the project record window shows it.
    bool elegir(db::Dataset &proyecto, const std::function<int(TFrm_Zonas &)> &usuario,
                const std::function<void(DialogScript &)> &luego = {})
    {
        // The script must be complete before Elegir_Convenio is called, because the dialog and its
        // message boxes all appear within that call. What usuario returns is taken as the dialog's
        // result.
        DialogScript guion;
        guion.answerDialog([&](QDialog *d) { return usuario(*qobject_cast<TFrm_Zonas *>(d)); },
                           QStringLiteral("Frm_Zonas"));
        // Message answers are queued after the dialog's own answer, since the boxes come up while
        // the dialog is already open and usuario is clicking in it.
        if (luego)
            luego(guion);
        const bool copiado = TFrm_Zonas::Elegir_Convenio(proyecto);
        guion.verifyDone();
        return copiado;
    }
    // A number typed into a box of the sheet and confirmed with Return.
    static void teclear(QLineEdit *e, const QString &texto)
    {
        // Backspace on the selection is what empties the box when texto is empty; keyClicks alone
        // would send nothing and the old number would stay. Return then confirms the entry.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    static void salir(QWidget *w)
    {
        // The event is delivered directly, so this does not depend on which window is active.
        // sendEvent is synchronous: the handlers have run when it returns, and the event can live
        // on the stack.
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &fuera);
    }
    // A new project row in the core cursor, with the project rules.
    db::TableDataset &proyectoNuevo(const char *pais, const char *provincia)
    {
        // The reference is to the data module's own cursor. It is handed back with the new row
        // still unposted, and that is the state in which Elegir_Convenio will copy into it.
        db::TableDataset &p = dm->perfilTb();
        ReglasProyecto::Conectar(p, *dm);
        EXPECT_TRUE(p.open());
        EXPECT_TRUE(p.append());
        p.field("DESCRIP").setValue(QStringLiteral("Vivienda"));
        p.field("ZONA_PAIS").setValue(QString::fromUtf8(pais));
        p.field("ZONA_PROV").setValue(QString::fromUtf8(provincia));
        // The number of workers goes in through the project rules and not by a plain setValue.
        // Five workers lead to the 7 % used for the hour cost in AProjectTakesTheChosenAgreement.
        EXPECT_TRUE(ReglasProyecto::Introducir(p, QStringLiteral("N_EMPLE"), 5));
        return p;
    }
};

// Whether the texts hold these ones one after the other.
bool seguidos(const QStringList &textos, const QStringList &buscados)
{
    // Slides a window over the texts. With 4 texts and 2 wanted, i runs from 0 to 2; when more are
    // wanted than there are, the loop does not start and the answer is false. An empty list of
    // wanted texts is found at once.
    for (qsizetype i = 0; i + buscados.size() <= textos.size(); ++i)
        if (textos.mid(i, buscados.size()) == buscados)
            return true;
    return false;
}

} // namespace

// Each of the two tables is judged by itself: a row in one keeps the delivered rows out of that
// table but not out of the other.
TEST_F(Convenios, TheDeliveredRowsGoOnlyIntoTablesWithoutRows)
{
    struct Caso {
        const char *antes; // what the database holds already
        int paises;
        int convenios;
    };
    // With one country already there the countries stay at 1 while the 6 agreements are loaded;
    // with one agreement there the 8 countries are loaded and the agreements stay at 1.
    const Caso casos[] = {{"nada", 8, 6}, {"un país", 1, 6}, {"un convenio", 8, 1}};
    for (const Caso &c : casos) {
        // Both tables are emptied for each case, so the rows loaded by the previous one do not
        // count as already present.
        db().execute(db::SqlStatement("DELETE FROM BD_ZPAIS"));
        db().execute(db::SqlStatement("DELETE FROM BD_ZONA"));
        if (QLatin1String(c.antes) == QLatin1String("un país"))
            pais("Chile", "Pesos chilenos", 1000, 3);
        if (QLatin1String(c.antes) == QLatin1String("un convenio"))
            convenio("Chile", "Santiago");
        Cargar_Datos_Entregados_Convenios(db());
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZPAIS"), c.paises) << c.antes;
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), c.convenios) << c.antes;
        // Nothing comes twice.
        EXPECT_EQ(Cargar_Datos_Entregados_Convenios(db()), 0) << c.antes;
    }
    // The agreements of the first case: delivered, with their totals.
    db().execute(db::SqlStatement("DELETE FROM BD_ZPAIS"));
    db().execute(db::SqlStatement("DELETE FROM BD_ZONA"));
    // The return value counts the rows inserted in both tables together: 8 countries and 6
    // agreements make 14.
    EXPECT_EQ(Cargar_Datos_Entregados_Convenios(db()), 14);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PAIS = 'España' AND BORRAR = 'N'"), 6);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZPAIS WHERE BORRAR = 'N'"), 8);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT MONEDA FROM BD_ZPAIS WHERE PAIS = 'España'")).toString(),
              QStringLiteral("Euros"));
    EXPECT_DOUBLE_EQ(db().scalar(db::SqlStatement("SELECT CAMBIO FROM BD_ZPAIS WHERE PAIS = 'España'")).toDouble(), 1);
    // The column is put in with arg because a column name cannot be a bound parameter.
    const char *zaragoza = "SELECT %1 FROM BD_ZONA WHERE PROVINCIA = 'Zaragoza'";
    EXPECT_EQ(importe(QString::fromLatin1(zaragoza).arg("PTOTAL1_OP")), money("14.18"));
    EXPECT_EQ(importe(QString::fromLatin1(zaragoza).arg("PTOTAL2_OP")), money("1.37"));
    EXPECT_EQ(importe(QString::fromLatin1(zaragoza).arg("PTOTAL3_OP")), money("5.34"));
    // The grand total is the sum of the three partial ones: 14.18 + 1.37 + 5.34 = 20.89.
    EXPECT_EQ(importe(QString::fromLatin1(zaragoza).arg("GRNTOT_OP")), money("20.89"));
    // Madrid's sheet is the sample at 104 %, to the cent.
    EXPECT_EQ(importe("SELECT PBASE_OP FROM BD_ZONA WHERE PROVINCIA = 'Madrid'"), money("9.46"));
    EXPECT_EQ(importe("SELECT PBASE_PE FROM BD_ZONA WHERE PROVINCIA = 'Madrid'"), money("7.9"));
}

// Checks the arithmetic of Calcular_Totales on a bare dataset, without opening the dialog. The
// category is the suffix of the field name, and each suffix is added up separately.
TEST_F(Convenios, TotalsAddTheAmountsOfEachCategory)
{
    struct Caso {
        std::vector<std::pair<const char *, const char *>> importes;
        const char *t1, *t2, *t3, *total; // of the category checked
        const char *categoria;
    };
    // In the AY case PBASE and PVACA make the first total, 10.1234 + 1 = 11.1234; PROPAT is the
    // second, 0.5, and PIMPRE the third, 0.0001. Together they give 11.6235, so nothing may be
    // rounded to cents on the way.
    const Caso casos[] = {
        {{}, "0", "0", "0", "0", "OP"},
        {{{"PBASE_AY", "10.1234"}, {"PVACA_AY", "1"}, {"PROPAT_AY", "0.5"}, {"PIMPRE_AY", "0.0001"}},
         "11.1234", "0.5", "0.0001", "11.6235", "AY"},
        // The stored totals of a sheet are replaced, not added to.
        {{{"PSGSOC_PE", "3"}, {"PTOTAL1_PE", "99"}, {"GRNTOT_PE", "99"}}, "0", "0", "3", "3", "PE"},
        // Other categories' amounts stay out.
        {{{"PBASE_OP", "7"}, {"PTRANS_PE", "2"}}, "0", "0", "0", "0", "AY"},
    };
    db::KeylessDataset zona(db(), QStringLiteral("BD_ZONA"));
    ASSERT_TRUE(zona.open());
    for (const Caso &c : casos) {
        EXPECT_TRUE(zona.append());
        for (const auto &[campo, valor] : c.importes)
            zona.field(QLatin1String(campo)).setValue(money(valor));
        // The totals are written into the row being entered; nothing is posted here.
        TFrm_Zonas::Calcular_Totales(zona);
        const QString cat = QLatin1String(c.categoria);
        EXPECT_EQ(zona.field(QStringLiteral("PTOTAL1_") + cat).asMoney(), money(c.t1)) << c.categoria;
        EXPECT_EQ(zona.field(QStringLiteral("PTOTAL2_") + cat).asMoney(), money(c.t2)) << c.categoria;
        EXPECT_EQ(zona.field(QStringLiteral("PTOTAL3_") + cat).asMoney(), money(c.t3)) << c.categoria;
        EXPECT_EQ(zona.field(QStringLiteral("GRNTOT_") + cat).asMoney(), money(c.total)) << c.categoria;
        // Dropping the row keeps it out of the table and lets the next case append a fresh one,
        // without the amounts of this case.
        zona.cancel();
    }
}

// Opening the dialog for a country that has no sheet creates one with an empty province. The name
// with an apostrophe checks that a country reaches the query intact, not as text that ends the SQL
// literal early.
TEST_F(Convenios, ACountryWithoutAgreementsGetsAnEmptyOneAndAnyCountryNameLoads)
{
    pais("España", "Euros", 1, 0, "N");
    pais("Côte d'Ivoire", "Francos CFA", 655.957, 2);
    convenio("Côte d'Ivoire", "Abidjan");
    convenio("España", "Girona");
    db::TableDataset &p = proyectoNuevo("Portugal", "");
    elegir(p, [&](TFrm_Zonas &f) -> int {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Configuración M.Obra"));
        EXPECT_EQ(f.Pais(), QStringLiteral("Portugal"));
        EXPECT_EQ(f.tbZonas->recordCount(), 1);
        EXPECT_EQ(f.Edit_Pais->text(), QStringLiteral("Portugal"));
        EXPECT_TRUE(f.Edit_Provincia->text().isEmpty());
        // The lookup lists the countries of the countries table.
        const int ivoire = f.Box_Paises->findText(QStringLiteral("Côte d'Ivoire"));
        EXPECT_GE(ivoire, 0);
        EXPECT_GE(f.Box_Paises->findText(QStringLiteral("España")), 0);
        f.Box_Paises->setCurrentIndex(ivoire);
        // setCurrentIndex does not emit activated, the signal for a choice made by the user, so
        // the handler is called directly. It reloads the sheets for the country now shown in the
        // box.
        f.Box_PaisesClick();
        EXPECT_EQ(f.tbZonas->recordCount(), 1);
        EXPECT_EQ(f.tbZonas->field("PROVINCIA").asString(), QStringLiteral("Abidjan"));
        return QDialog::Rejected;
    });
    // COALESCE lets the province be stored as NULL or as an empty text.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PAIS = 'Portugal' AND COALESCE(PROVINCIA, '') = ''"), 1);
    // Two sheets inserted above plus the one for Portugal, which stays although the dialog was
    // rejected.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), 3);
}

// Takes a sheet through its whole life in the dialog: created, renamed, filled in, kept when
// deletion is cancelled and deleted when it is confirmed in a second session.
TEST_F(Convenios, AgreementsAreAddedTypedIntoAndDeleted)
{
    convenio("España", "Girona", "N");
    db::TableDataset &p = proyectoNuevo("España", "Girona");
    elegir(
        p,
        [&](TFrm_Zonas &f) -> int {
            f.Btn_Nuevo->click();
            // The new sheet is already in the database here, under its provisional name, before
            // anything has been typed.
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PROVINCIA = 'Nueva...' AND PAIS = 'España'"), 1);
            f.Edit_Provincia->selectAll();
            QTest::keyClicks(f.Edit_Provincia, QStringLiteral("Lleida"));
            // Typing alone puts the dataset in edit mode; leaving the box is what posts the row.
            // The new name can be found by a query only after salir.
            EXPECT_EQ(f.tbZonas->state(), db::Dataset::State::Edit);
            salir(f.Edit_Provincia);
            EXPECT_EQ(f.tbZonas->state(), db::Dataset::State::Browse);
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PROVINCIA = 'Lleida'"), 1);
            // Every category's amounts reach the totals as they are entered.
            teclear(f.Edit(QStringLiteral("PBASE_OP")), QStringLiteral("10,5"));
            teclear(f.Edit(QStringLiteral("PSGSOC_AY")), QStringLiteral("3"));
            // A point is taken as the decimal mark just as the comma was above; the box shows the
            // amount with a comma afterwards.
            teclear(f.Edit(QStringLiteral("PTRANS_PE")), QStringLiteral("1.25"));
            teclear(f.Edit(QStringLiteral("PINDEM_PE")), QStringLiteral("2"));
            // Had the earlier 2 survived, the PE grand total would come out as 3.25 and not as the
            // 1.25 expected below.
            teclear(f.Edit(QStringLiteral("PINDEM_PE")), QString()); // an emptied box stores 0
            // The hours are kept on the same sheet but are not an amount: 1736 does not enter the
            // PE total.
            teclear(f.Edit(QStringLiteral("HPR_PE")), QStringLiteral("1736"));
            EXPECT_EQ(f.Edit(QStringLiteral("GRNTOT_OP"))->text(), QStringLiteral("10,50"));
            EXPECT_TRUE(f.Edit(QStringLiteral("GRNTOT_OP"))->isReadOnly());
            // The delivered row stays; the user's row goes once confirmed.
            EXPECT_TRUE(f.tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Girona")}));
            f.Btn_Borrar->click();
            EXPECT_TRUE(f.tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Lleida")}));
            // This time the question is answered with Cancel, so both sheets are still there at
            // the next count.
            f.Btn_Borrar->click();
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), 2);
            return QDialog::Rejected;
        },
        [](DialogScript &g) {
            // The answers stand in the order of the two clicks on Btn_Borrar: first the refusal
            // for Girona, then the question for Lleida.
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar una provincia del archivo general"));
            g.answerMessage(ui::Answer::Cancel,
                            QStringLiteral("¿Confirma que desea eliminar la provincia y el convenio actual?"));
        });
    const char *lleida = "SELECT %1 FROM BD_ZONA WHERE PROVINCIA = 'Lleida'";
    struct Esperado {
        const char *campo;
        const char *valor;
    };
    // The first element names its type so that the type of the list can be deduced; the others are
    // converted to it. The values are read from the table, which shows that rejecting the dialog
    // does not undo entries already confirmed.
    for (const Esperado &e : {Esperado{"PTOTAL1_OP", "10.5"}, {"GRNTOT_OP", "10.5"}, {"PTOTAL3_AY", "3"},
                              {"GRNTOT_AY", "3"}, {"PINDEM_PE", "0"}, {"PTOTAL2_PE", "1.25"}, {"GRNTOT_PE", "1.25"}})
        EXPECT_EQ(importe(QString::fromLatin1(lleida).arg(QLatin1String(e.campo))), money(e.valor)) << e.campo;
    EXPECT_DOUBLE_EQ(db().scalar(db::SqlStatement(QString::fromLatin1(lleida).arg("HPR_PE"))).toDouble(), 1736);

    elegir(
        p,
        [&](TFrm_Zonas &f) -> int {
            EXPECT_TRUE(f.tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Lleida")}));
            f.Btn_Borrar->click();
            return QDialog::Rejected;
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea eliminar la provincia y el convenio actual?"));
        });
    // What is left is Girona, the delivered sheet.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), 1);
}

// BD_ZONA rows may be identical in every column, so KeylessDataset has to identify a row by its
// values and touch a single one. If the values it read are no longer in the table, the change must
// fail and leave the other user's data alone.
TEST_F(Convenios, RowsWithoutAKeyAreChangedOneAtATimeAndNeverOverwritten)
{
    convenio("España", "Nueva...");
    convenio("España", "Nueva...");
    convenio("España", "Huesca");
    db::KeylessDataset t(db(), QStringLiteral("BD_ZONA"));
    t.setCondition(QStringLiteral("PAIS"), QStringLiteral("España"));
    t.setOrder(QStringLiteral("PROVINCIA"));
    ASSERT_TRUE(t.open());
    ASSERT_EQ(t.recordCount(), 3);
    // Of two identical rows one is renamed, the other stays.
    ASSERT_TRUE(t.locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Nueva...")}));
    ASSERT_TRUE(t.edit());
    t.field("PROVINCIA").setValue(QStringLiteral("Teruel"));
    // From here on the row is searched for by these contents. The next edit of Teruel works only
    // if 1/3 and 0.1 + 0.2, which are stored as inexact doubles, still match what was written.
    t.field("PBASE_OP").setValue(money("8.5"));
    // Floating values that no decimal text gives exactly are found again all the same.
    t.field("HPR_OP").setValue(1.0 / 3.0);
    t.field("CAMBIO").setValue(0.1 + 0.2);
    ASSERT_TRUE(t.post());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PROVINCIA = 'Nueva...'"), 1);
    EXPECT_EQ(importe("SELECT PBASE_OP FROM BD_ZONA WHERE PROVINCIA = 'Teruel'"), money("8.5"));
    // Once the row has changed it is found by its new values.
    ASSERT_TRUE(t.edit());
    t.field("PBASE_OP").setValue(money("8.75"));
    ASSERT_TRUE(t.post());
    EXPECT_EQ(importe("SELECT PBASE_OP FROM BD_ZONA WHERE PROVINCIA = 'Teruel'"), money("8.75"));
    ASSERT_TRUE(t.locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Nueva...")}));
    // One of the twins became Teruel, so a single "Nueva..." is left to remove; Teruel and Huesca
    // make the two rows counted below.
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PROVINCIA = 'Nueva...'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), 2);

    // Another workstation: a row it edits cannot be edited here; one it changed is not overwritten.
    auto otra = connect(settings);
    // A dataset on a second connection to the same database, with its own copy of the rows.
    // Calling edit on it holds the row until post.
    db::KeylessDataset suya(*otra, QStringLiteral("BD_ZONA"));
    ASSERT_TRUE(suya.open());
    ASSERT_TRUE(suya.locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Huesca")}));
    ASSERT_TRUE(suya.edit());
    ASSERT_TRUE(t.locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Huesca")}));
    try {
        // A try block is used and not EXPECT_THROW because the kind of the error matters: a held
        // row must be reported as RecordLocked and not as a general failure.
        t.edit();
        ADD_FAILURE() << "edited a row another workstation holds";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    suya.field("CONVENIO").setValue(QStringLiteral("Otro"));
    ASSERT_TRUE(suya.post());
    // The other workstation has posted, so the row can be edited again, but t still has the values
    // it read before. The difference comes out at post, which throws.
    ASSERT_TRUE(t.edit());
    t.field("CONVENIO").setValue(QStringLiteral("Mío"));
    EXPECT_THROW(t.post(), db::DbError);
    // After the failed post the dataset stays in Edit with what was typed, so the caller has to
    // cancel before going on.
    EXPECT_EQ(t.state(), db::Dataset::State::Edit);
    t.cancel();
    // Deleting follows the same rule: the row as t knows it no longer exists, so nothing is
    // deleted.
    EXPECT_THROW(t.remove(), db::DbError);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE CONVENIO = 'Otro'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA"), 2);
}

// Covers the three outcomes of Elegir_Convenio: cancelled, accepted, and refused because the
// project row is not in an editing state.
TEST_F(Convenios, AProjectTakesTheChosenAgreement)
{
    Cargar_Datos_Entregados_Convenios(db());
    db::TableDataset &p = proyectoNuevo("España", "Sevilla");
    // Cancelled: the row keeps what it had.
    EXPECT_FALSE(elegir(p, [&](TFrm_Zonas &f) -> int {
        // The dialog opens on the sheet of the project's own province, among the six of its
        // country.
        EXPECT_EQ(f.tbZonas->field("PROVINCIA").asString(), QStringLiteral("Sevilla"));
        EXPECT_EQ(f.tbZonas->recordCount(), 6);
        return QDialog::Rejected;
    }));
    EXPECT_TRUE(p.field("ZCONVENIO").isNull());
    EXPECT_TRUE(elegir(p, [&](TFrm_Zonas &f) -> int {
        EXPECT_TRUE(f.tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Valencia")}));
        f.Btn_Aceptar->click();
        return f.result();
    }));
    // The sheet is read again from the table, so the project is compared with stored values and
    // not with those held by the dialog.
    db::QueryDataset zona(db(), db::SqlStatement("SELECT * FROM BD_ZONA WHERE PROVINCIA = 'Valencia'"));
    ASSERT_TRUE(zona.open());
    EXPECT_EQ(p.field("ZONA_PAIS").asString(), QStringLiteral("España"));
    EXPECT_EQ(p.field("ZONA_PROV").asString(), QStringLiteral("Valencia"));
    EXPECT_EQ(p.field("ZCONVENIO").asString(), zona.field("CONVENIO").asString());
    EXPECT_EQ(p.field("ZNIV_OP").asString(), QStringLiteral("VIII"));
    EXPECT_DOUBLE_EQ(p.field("ZHPR_PE").asDouble(), 1736);
    // Each pair differs only in its first letter: PBASE_OP of the sheet goes to ZBASE_OP of the
    // project. The grand total is called GRNTOT in the sheet, without the P, and is therefore
    // checked apart.
    for (const char *par : {"BASE_OP", "VACA_AY", "ROPAT_PE", "TOTAL1_OP", "TOTAL2_AY", "TOTAL3_PE"})
        EXPECT_EQ(p.field(QStringLiteral("Z") + QLatin1String(par)).asMoney(),
                  zona.field(QStringLiteral("P") + QLatin1String(par)).asMoney())
            << par;
    const Money total = zona.field("GRNTOT_OP").asMoney();
    EXPECT_EQ(p.field("ZGRNTOT_OP").asMoney(), total);
    // The hour cost follows at 7 % for five workers.
    EXPECT_EQ(p.field("THGDI_OP").asMoney(), total * money("0.07"));
    // With a total of 20.00 the 7 % is 1.40 and the hour cost 21.40. Both fields follow from the
    // copied total; the test does not ask for the calculation.
    EXPECT_EQ(p.field("TCONV_OP").asMoney(), total + total * money("0.07"));

    // Nothing is copied into a row that is not being edited, and no dialog is shown.
    p.cancel();
    // A script without answers, in place before the call, so that a dialog opened by mistake would
    // be recorded in shown.
    DialogScript guion;
    EXPECT_FALSE(TFrm_Zonas::Elegir_Convenio(p));
    EXPECT_TRUE(guion.shown().isEmpty());
}

// The list in the dialog may be older than the table. Accepting has to read the chosen sheet
// again, and the project must get the current amounts or nothing.
TEST_F(Convenios, AnAgreementDeletedOrChangedElsewhereIsNotCopiedFromTheOldList)
{
    Cargar_Datos_Entregados_Convenios(db());
    db::TableDataset &p = proyectoNuevo("España", "Sevilla");
    auto otra = connect(settings);
    EXPECT_TRUE(elegir(
        p,
        [&](TFrm_Zonas &f) -> int {
            EXPECT_EQ(f.tbZonas->field("PROVINCIA").asString(), QStringLiteral("Sevilla"));
            otra->execute(db::SqlStatement("DELETE FROM BD_ZONA WHERE PROVINCIA = 'Sevilla'"));
            otra->execute(db::SqlStatement("UPDATE BD_ZONA SET PBASE_OP = 123.45 WHERE PROVINCIA = 'Valencia'"));
            // The sheet selected here has just been deleted. The message appears, the dialog stays
            // open and the list is loaded again, down from 6 to 5.
            f.Btn_Aceptar->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.tbZonas->recordCount(), 5);
            EXPECT_TRUE(f.tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Valencia")}));
            // Valencia was changed after the list was first read; 123.45 in the project below
            // shows that the new amount was the one copied.
            f.Btn_Aceptar->click();
            return f.result();
        },
        [](DialogScript &guion) {
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el registro."));
        }));
    EXPECT_EQ(p.field("ZONA_PROV").asString(), QStringLiteral("Valencia"));
    EXPECT_EQ(p.field("ZBASE_OP").asMoney(), money("123.45"));
}

// Fills a project row directly by SQL and looks for its figures among the texts of the generated
// page. No agreement is loaded, so the report has to take them from the project.
TEST_F(Convenios, TheReportPrintsTheProjectsStoredAgreement)
{
    db::MemDataset &cfg = core::tb_config();
    // Reopening gives the dataset a new start whatever an earlier user left in it. The two texts
    // set here are expected at the end of the printed lines.
    cfg.close();
    cfg.open();
    cfg.append();
    cfg.field("PAGINA1").setValue(QStringLiteral("Construcciones Roca, S.L."));
    cfg.field("PAGINA2").setValue(QStringLiteral("C/ Mayor 1 - 08001 Barcelona"));
    cfg.post();
    // The figures do not add up on purpose of the check: the first total is 14.18 and the grand
    // total 99. A report that recalculated the total could not print 99,00.
    db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, ZONA_PAIS, ZONA_PROV, ZCONVENIO,"
                       " M2_CONSTR, ZNIV_OP, ZNIV_AY, ZNIV_PE, ZHPR_OP, ZBASE_OP, ZTOTAL1_OP, ZGRNTOT_OP, ZGRNTOT_AY,"
                       " ZGRNTOT_PE, PC_GUSER, DIETAS_PE, THGTO_PE, THGDI_OP, TCONV_OP, THORA_OP, THORA_AY, THORA_PE,"
                       " ELIMINADO) VALUES (1, 'OB1', 'Vivienda', 'Euros', 'España', 'Sevilla', 'Ejemplo a revisar',"
                       " 1250.5, 'VIII', 'IX', 'XI', 1736, 9.1, 14.18, 99, 18.5, 16.25, 12, 30, 3.75, 1.4, 21.36,"
                       " 22, 19.75, 17.5, FALSE)");
    db().execute(s);
    db::TableDataset &p = dm->perfilTb();
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {1}));

    TConveniMObraRpt rpt(p);
    rpt.setTitulo(QStringLiteral("Proyecto: Vivienda"));
    EXPECT_DOUBLE_EQ(rpt.Informe().topMargin, 10);
    EXPECT_DOUBLE_EQ(rpt.Informe().leftMargin, 7);
    const std::shared_ptr<report::Document> doc = rpt.Generar();
    // ASSERT stops the test here if the page count is wrong, before the texts of page 0 are asked
    // for.
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_FALSE(doc->landscape());
    const QStringList t = doc->pageTexts(0);
    EXPECT_TRUE(seguidos(t, {"Convenio", "Proyecto: Vivienda"})) << t.join(u'|').toStdString();
    // Each inner list is a run of texts that must appear one right after the other. Numbers are
    // expected in Spanish form: 1250.5 prints as 1.250,50. A line with only its label checks the
    // label and says nothing about the values.
    const QList<QStringList> lineas = {
        {"Coste Hora", "OP", "AY", "PE"},
        {"PAIS", "España"},
        {"PROVINCIA", "Sevilla"},
        {"CONVENIO", "Ejemplo a revisar", "M2", "1.250,50"},
        {"NIVEL-TARIFA", "VIII", "IX", "XI"},
        {"HORAS DE PRESENCIA", "1.736,00"},
        {"S.BASE + P. S/D/FEST.", "9,10"},
        {"1.- TOTAL S.BASE", "14,18"},
        {"2.- TOTAL VARIOS"},
        {"3.- TOTAL COTIZACION"},
        // The stored total, however it was reached.
        {"TOTAL CONVENIO (hora)", "99,00", "18,50", "16,25"},
        {"Gastos Directos e Indirectos (G.D. + G.I.)", "Repercusión Gastos Variables"},
        {"De 1 a 5..........................  7%"},
        {"De 750 a 1000................. 10%"},
        {"USUARIO........................    %", "12,00"},
        {"DIETAS (dia)", "30,00"},
        {"MEDIA DIETA (dia)"},
        {"KILOMETRAJE (dia)"},
        {"ANTIGUEDAD (dia)"},
        {"Total Hora Coste + Gastos"},
        {"TOTAL GASTOS (hora)", "3,75"},
        {"TOTAL G.D.+ G.I. (hora)", "1,40"},
        {"P.HORA CONVENIO", "21,36"},
        {"P.HORA USUARIO", "22,00", "19,75", "17,50"},
        {"Construcciones Roca, S.L."},
        {"C/ Mayor 1 - 08001 Barcelona"},
    };
    // On failure both the run and all the texts of the page are shown, so the difference can be
    // seen without generating the report by hand.
    for (const QStringList &l : lineas)
        EXPECT_TRUE(seguidos(t, l)) << l.join(u'|').toStdString() << "\n" << t.join(u'|').toStdString();
    // The cursor is where it was.
    EXPECT_EQ(p.field("IDPROYECT").asInt(), 1);
}

// Two workstations: a country the other one deleted after the list was read is told, not
// picked; the one picked comes with the rate the database holds now.
TEST_F(Convenios, ACountryDeletedOrChangedElsewhereIsNotPickedFromTheOldList)
{
    pais("Chile", "Pesos chilenos", 1000, 3);
    pais("Perú", "Soles", 4, 1);
    TFrm_Paises paises;
    // Elegir_Pais is static and takes no form, so the one built above must stay alive until it has
    // returned.
    auto otra = connect(settings);
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto &f = *qobject_cast<TFrm_Paises *>(d);
            EXPECT_TRUE(f.tbPaises->locate(QStringLiteral("PAIS"), {QStringLiteral("Chile")}));
            otra->execute(db::SqlStatement("DELETE FROM BD_ZPAIS WHERE PAIS = 'Chile'"));
            otra->execute(db::SqlStatement("UPDATE BD_ZPAIS SET CAMBIO = 4.25 WHERE PAIS = 'Perú'"));
            // Chile is gone from the table by now: the message comes up, the dialog stays open,
            // and Perú is the one country left in the reloaded list.
            f.Btn_Aceptar->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.tbPaises->recordCount(), 1);
            EXPECT_TRUE(f.tbPaises->locate(QStringLiteral("PAIS"), {QStringLiteral("Perú")}));
            f.Btn_Aceptar->click();
            return f.result();
        },
        QStringLiteral("Frm_Paises"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el registro."));
    const std::optional<TFrm_Paises::Pais> elegido = TFrm_Paises::Elegir_Pais();
    guion.verifyDone();
    // The optional has to hold a value before it is dereferenced; EXPECT would carry on and read
    // an empty one.
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->pais, QStringLiteral("Perú"));
    EXPECT_DOUBLE_EQ(elegido->cambio, 4.25);
}

// Two sessions with the countries dialog: in the first a country is added and picked, in the
// second deletions are refused, cancelled and confirmed.
TEST_F(Convenios, CountriesAreAddedEditedPickedAndDeleted)
{
    pais("España", "Euros", 1, 0, "N");
    pais("Chile", "Pesos chilenos", 1000, 3);
    convenio("Chile", "Santiago");
    TFrm_Paises paises;
    // Building the form is enough to make it the one that Frm_Paises returns.
    EXPECT_EQ(Frm_Paises(), &paises);
    // Does for the countries what elegir does for the agreements: queue the answers, open the
    // dialog, check the script. The optional comes back empty when the dialog is cancelled.
    auto mostrar = [&](const std::function<int(TFrm_Paises &)> &usuario,
                       const std::function<void(DialogScript &)> &luego = {}) {
        DialogScript guion;
        guion.answerDialog([&](QDialog *d) { return usuario(*qobject_cast<TFrm_Paises *>(d)); },
                           QStringLiteral("Frm_Paises"));
        if (luego)
            luego(guion);
        const std::optional<TFrm_Paises::Pais> elegido = TFrm_Paises::Elegir_Pais();
        guion.verifyDone();
        return elegido;
    };
    const std::optional<TFrm_Paises::Pais> elegido = mostrar([](TFrm_Paises &f) -> int {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Paises y Monedas Internacionales"));
        EXPECT_EQ(f.Grid_Paises->column(QStringLiteral("CAMBIO")).caption, QStringLiteral("Cambio Actual"));
        EXPECT_EQ(f.tbPaises->recordCount(), 2);
        // Two new rows without touching the first: two alike.
        f.Btn_Nuevo->click();
        f.Btn_Nuevo->click();
        EXPECT_EQ(f.tbPaises->recordCount(), 4);
        db::Dataset &t = *f.tbPaises;
        // The cursor is on one of the two identical new rows; the changes must reach that row and
        // not its twin.
        EXPECT_TRUE(t.edit());
        t.field("PAIS").setValue(QStringLiteral("Perú"));
        t.field("MONEDA").setValue(QStringLiteral("Soles"));
        t.field("CAMBIO").setValue(4.0375);
        t.field("SEGURO").setValue(1.5);
        EXPECT_TRUE(f.Grid_Paises->post());
        f.Btn_Aceptar->click();
        return f.result();
    });
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->pais, QStringLiteral("Perú"));
    EXPECT_EQ(elegido->moneda, QStringLiteral("Soles"));
    EXPECT_DOUBLE_EQ(elegido->cambio, 4.0375);
    EXPECT_DOUBLE_EQ(elegido->seguro, 1.5);
    // The twin still has its provisional texts, which proves that a single row was renamed.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZPAIS WHERE PAIS = :v AND MONEDA = 'moneda...'", QStringLiteral("país...")), 1);

    // A delivered country stays; a user's goes, and its agreements stay.
    const std::optional<TFrm_Paises::Pais> ninguno = mostrar(
        [](TFrm_Paises &f) -> int {
            db::Dataset &t = *f.tbPaises;
            EXPECT_TRUE(t.locate(QStringLiteral("PAIS"), {QStringLiteral("España")}));
            f.Btn_Borrar->click();
            EXPECT_TRUE(t.locate(QStringLiteral("PAIS"), {QStringLiteral("Chile")}));
            f.Btn_Borrar->click();
            // The cancelled deletion left the cursor on Chile, so the second click asks about the
            // same country and is confirmed.
            f.Btn_Borrar->click();
            f.Btn_Cancelar->click();
            return f.result();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar una pais del archivo general"));
            g.answerMessage(ui::Answer::Cancel, QStringLiteral("¿Confirma que desea eliminar el pais actual?"));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea eliminar el pais actual?"));
        });
    EXPECT_FALSE(ninguno);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZPAIS WHERE PAIS = 'Chile'"), 0);
    // Four countries less Chile: España, Perú and the untouched new row.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZPAIS"), 3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_ZONA WHERE PAIS = 'Chile'"), 1);
}
