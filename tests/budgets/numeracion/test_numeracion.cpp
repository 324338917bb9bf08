// The numbering dialog of the budget editors over the shared budget: the sample it numbers as the
// controls say, the formats it reads from the project and writes back on OK, the permissions.
#include "budgets/numeracion/tpresupselectiponumform.h"

#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "presupuestofixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

#include <functional>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using kuvo::budgets::TPresupSelecTipoNumForm;
using Dialogo = TPresupSelecTipoNumForm;

namespace {

using Codigos = std::vector<std::string>;

class Numeracion : public PresupuestoTest {
protected:
    void SetUp() override
    {
        PresupuestoTest::SetUp();
        // The number formats the program delivers.
        const struct {
            int id;
            const char *etiqueta, *conversion;
        } formatos[] = {{1, "Número sin ceros: 1, 2, 3 ...", "%d"},
                        {2, "Dos cifras: 01, 02, 03 ...", "%.2d"},
                        {3, "Tres cifras: 001, 002, 003 ...", "%.3d"},
                        {4, "Cuatro cifras: 0001, 0002 ...", "%.4d"}};
        for (const auto &f : formatos) {
            db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, VALOR2) "
                               "VALUES (1, 5, :i, :e, :c)");
            dm->Ejecutar_SQL(s.bind("i", f.id).bind("e", QString::fromUtf8(f.etiqueta)).bind("c", f.conversion));
        }
        presupuesto(2);
    }

    // The project's numbering as stored, read again from the database.
    void guardar(bool autonumerar, int modo, const QString &a, const QString &b, const QString &c)
    {
        db::SqlStatement s("UPDATE PROYECT SET AutoNumerar = :n, ModoNumeraPartida = :m, FmtPartA = :a, "
                           "FmtPartB = :b, FmtPartC = :c WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(s.bind("n", autonumerar).bind("m", modo).bind("a", a).bind("b", b).bind("c", c));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    }

    struct Guardado {
        bool autonumerar;
        int modo;
        std::string a, b, c;
        bool operator==(const Guardado &) const = default;
    };
    Guardado enBase()
    {
        const auto texto = [&](const char *campo) {
            db::SqlStatement s(QStringLiteral("SELECT %1 FROM PROYECT WHERE IDPROYECT = 1").arg(QLatin1String(campo)));
            return dm->Valor_SQL(s).toString().toStdString();
        };
        db::SqlStatement n("SELECT AutoNumerar FROM PROYECT WHERE IDPROYECT = 1");
        db::SqlStatement m("SELECT ModoNumeraPartida FROM PROYECT WHERE IDPROYECT = 1");
        return {dm->Valor_SQL(n).toBool(), dm->Valor_SQL(m).toInt(), texto("FmtPartA"), texto("FmtPartB"),
                texto("FmtPartC")};
    }

    static Codigos codigos(Dialogo &d)
    {
        Codigos r;
        for (int i = 0; i < d.EjemploGrd->rowCount(); ++i)
            r.push_back(d.EjemploGrd->displayText(i, QStringLiteral("EjemploTvNumPartida")).toStdString());
        return r;
    }

    // Shows the dialog with the permissions; `usuario` does what the user does while it is open
    // and closes it (a dialog left open is cancelled).
    int mostrar(const std::function<void(Dialogo &)> &usuario, bool tipo = true, bool estructura = true,
                const std::function<void(DialogScript &)> &mensajes = {})
    {
        DialogScript dialogos;
        Dialogo dialogo;
        dialogos.answerDialog(
            [&](QDialog *d) {
                auto &f = static_cast<Dialogo &>(*d);
                usuario(f);
                return f.isVisible() ? int(QDialog::Rejected) : f.result();
            },
            QStringLiteral("PresupSelecTipoNumForm"));
        // Messages the dialog shows while it is open.
        if (mensajes)
            mensajes(dialogos);
        dialogo.Permitir_Tipo_Numeracion(tipo);
        dialogo.Permitir_Estructura_Numeracion(estructura);
        return dialogo.Mostrar();
    }

    // The conversion chosen in a list; empty when none.
    static std::string elegido(QListWidget *l)
    {
        const QList<QListWidgetItem *> s = l->selectedItems();
        return s.isEmpty() ? std::string() : s.first()->data(Qt::UserRole).toString().toStdString();
    }
    static void elegir(QListWidget *l, const char *conversion)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toString() == QLatin1String(conversion))
                l->setCurrentRow(i);
    }
    static void escribir(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        emit e->editingFinished();
    }
};

// The sample as the stored numbering gives it, in both structures; texts stay literal, a stray
// "%" or "%s" among them too.
TEST_F(Numeracion, TheSampleIsNumberedByTheStoredFormats)
{
    const struct Caso {
        int modo;
        const char *a, *b, *c;
        Codigos esperados;
    } casos[] = {
        {2, "%d", "%d", "%d", {"1", "1.1", "1.1.1", "1.1.2", "1.1.3", "1.2", "1.2.1", "2", "2.1", "2.1.1", "2.1.2"}},
        {1, "%d", "%d", "%d", {"1", "1.1", "1.2", "1.3", "2", "2.1", "2.2"}},
        {2, "%d", "%d", "%.2d",
         {"1", "1.1", "1.1.01", "1.1.02", "1.1.03", "1.2", "1.2.01", "2", "2.1", "2.1.01", "2.1.02"}},
        {1, "%d", "%d", "%.2d", {"1", "1.01", "1.02", "1.03", "2", "2.01", "2.02"}},
        {1, "C%.2d", "%d", "%d", {"C01", "C01.1", "C01.2", "C01.3", "C02", "C02.1", "C02.2"}},
        // The texts as the dialog stores them: without the blanks around them.
        {1, "Cap %d", "x", "%d-", {"Cap1", "Cap1.1-", "Cap1.2-", "Cap1.3-", "Cap2", "Cap2.1-", "Cap2.2-"}},
        // Texts with "%" in them as the dialog stores them, and as another program may have.
        {1, "50%%%d%%s", "%d", "%d", {"50%1%s", "50%1%s.1", "50%1%s.2", "50%1%s.3", "50%2%s", "50%2%s.1", "50%2%s.2"}},
        {1, "%s%d", "%d", "%n%d%d", {"%s1", "%s1.%n1%d", "%s1.%n2%d", "%s1.%n3%d", "%s2", "%s2.%n1%d", "%s2.%n2%d"}},
        // No number at all: the text goes after the plain number.
        {1, "%", "%d", "%d", {"1%", "1%.1", "1%.2", "1%.3", "2%", "2%.1", "2%.2"}},
    };
    for (const Caso &c : casos) {
        guardar(true, c.modo, QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.c));
        Codigos vistos;
        mostrar([&](Dialogo &d) {
            vistos = codigos(d);
            d.reject();
        });
        EXPECT_EQ(vistos, c.esperados) << c.modo << " " << c.a << " " << c.b << " " << c.c;
    }
}

// What the user types and picks numbers the sample at once: a chapter text before the number
// stands in front of every code, two figures for lines, the structure filters the rows.
TEST_F(Numeracion, TheSampleFollowsTheControls)
{
    Codigos tres, conTexto, dosNiveles, conPorcentaje;
    std::vector<std::string> descripciones;
    mostrar([&](Dialogo &d) {
        elegir(d.PartCNumeroLb, "%.2d");
        tres = codigos(d);
        escribir(d.PartAPreEdt, QStringLiteral("Cap-"));
        conTexto = codigos(d);
        d.NumeraPerCapitulCb->click();
        dosNiveles = codigos(d);
        escribir(d.PartAPreEdt, QStringLiteral("%s%n"));
        escribir(d.PartCPostEdt, QStringLiteral("%"));
        conPorcentaje = codigos(d);
        for (int i = 0; i < d.EjemploGrd->rowCount(); ++i)
            descripciones.push_back(d.EjemploGrd->displayText(i, QStringLiteral("EjemploTvTexte")).toStdString());
        d.reject();
    });
    EXPECT_EQ(tres, (Codigos{"1", "1.1", "1.1.01", "1.1.02", "1.1.03", "1.2", "1.2.01", "2", "2.1", "2.1.01", "2.1.02"}));
    EXPECT_EQ(conTexto, (Codigos{"Cap-1", "Cap-1.1", "Cap-1.1.01", "Cap-1.1.02", "Cap-1.1.03", "Cap-1.2", "Cap-1.2.01",
                                 "Cap-2", "Cap-2.1", "Cap-2.1.01", "Cap-2.1.02"}));
    EXPECT_EQ(dosNiveles, (Codigos{"Cap-1", "Cap-1.01", "Cap-1.02", "Cap-1.03", "Cap-2", "Cap-2.01", "Cap-2.02"}));
    EXPECT_EQ(conPorcentaje,
              (Codigos{"%s%n1", "%s%n1.01%", "%s%n1.02%", "%s%n1.03%", "%s%n2", "%s%n2.01%", "%s%n2.02%"}));
    EXPECT_EQ(descripciones, (std::vector<std::string>{"Capítulo 1", "Partida", "Partida", "Partida", "Capítulo 2",
                                                       "Partida", "Partida"}));
}

// A stored format splits into the text before, the number format and the text after.
TEST_F(Numeracion, StoredFormatsLoadIntoTheirControls)
{
    const struct Caso {
        const char *formato;
        const char *antes, *conversion, *despues;
    } casos[] = {
        {"%d", "", "%d", ""},
        {"Cap.%.3d-", "Cap.", "%.3d", "-"},
        {"Cd%d", "Cd", "%d", ""},     // a "d" in the text before stays there
        {"Obra", "", "", "Obra"},     // no number: all text after, nothing chosen
        {"50%%%d", "50%", "%d", ""},  // the dialog's own escaped "%"
        {"%05d", "", "%05d", ""},     // a number format that is not delivered keeps its place
    };
    for (const Caso &c : casos) {
        guardar(true, 2, QStringLiteral("%d"), QStringLiteral("%d"), QString::fromUtf8(c.formato));
        std::string antes, conversion, despues, capitulo;
        mostrar([&](Dialogo &d) {
            antes = d.PartCPreEdt->text().toStdString();
            conversion = elegido(d.PartCNumeroLb);
            despues = d.PartCPostEdt->text().toStdString();
            capitulo = elegido(d.PartANumeroLb);
            d.reject();
        });
        EXPECT_EQ(antes, c.antes) << c.formato;
        EXPECT_EQ(conversion, c.conversion) << c.formato;
        EXPECT_EQ(despues, c.despues) << c.formato;
        EXPECT_EQ(capitulo, "%d") << c.formato;
    }
}

// OK writes the choice into the project row (posted by the caller); the texts trimmed, a "%" in
// them kept as text, an empty choice of number stored as the plain number.
TEST_F(Numeracion, OkWritesTheChoiceIntoTheProjectRow)
{
    guardar(true, 2, QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d"));
    Codigos muestra;
    const int r = mostrar([&](Dialogo &d) {
        d.ManualCB->click();
        d.NumeraPerCapitulCb->click();
        escribir(d.PartAPreEdt, QStringLiteral("  C "));
        elegir(d.PartANumeroLb, "%.2d");
        escribir(d.PartAPostEdt, QStringLiteral("% "));
        d.PartBNumeroLb->clearSelection();
        escribir(d.PartCPreEdt, QStringLiteral("%s"));
        d.PartCNumeroLb->clearSelection();
        muestra = codigos(d);
        d.AcceptarBtn->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(muestra, (Codigos{"C01%", "C01%.%s1", "C01%.%s2", "C01%.%s3", "C02%", "C02%.%s1", "C02%.%s2"}));
    db::TableDataset &p = dm->perfilTb();
    EXPECT_TRUE(p.isEditing());
    EXPECT_FALSE(p.field("Autonumerar").asBool());
    EXPECT_EQ(p.field("ModoNumeraPartida").asInt(), 1);
    EXPECT_EQ(p.field("FmtPartA").asString(), QStringLiteral("C%.2d%%"));
    EXPECT_EQ(p.field("FmtPartB").asString(), QStringLiteral("%d"));
    EXPECT_EQ(p.field("FmtPartC").asString(), QStringLiteral("%%s%d"));
    ASSERT_TRUE(p.post());
    EXPECT_EQ(enBase(), (Guardado{false, 1, "C%.2d%%", "%d", "%%s%d"}));

    // Shown again, the controls read as they were typed.
    std::string antesA, despuesA, antesC, conversionC;
    mostrar([&](Dialogo &d) {
        antesA = d.PartAPreEdt->text().toStdString();
        despuesA = d.PartAPostEdt->text().toStdString();
        antesC = d.PartCPreEdt->text().toStdString();
        conversionC = elegido(d.PartCNumeroLb);
        d.reject();
    });
    EXPECT_EQ(antesA, "C");
    EXPECT_EQ(despuesA, "%");
    EXPECT_EQ(antesC, "%s");
    EXPECT_EQ(conversionC, "%d");
}

// Cancel writes nothing, whatever the user changed.
TEST_F(Numeracion, CancelWritesNothing)
{
    guardar(true, 2, QStringLiteral("A%d"), QStringLiteral("%d"), QStringLiteral("%.3d"));
    const int r = mostrar([&](Dialogo &d) {
        d.ManualCB->click();
        d.NumeraPerCapitulCb->click();
        escribir(d.PartAPreEdt, QStringLiteral("X"));
        elegir(d.PartCNumeroLb, "%.2d");
        d.CancelBtn->click();
    });
    EXPECT_EQ(r, QDialog::Rejected);
    db::TableDataset &p = dm->perfilTb();
    EXPECT_FALSE(p.isEditing());
    EXPECT_EQ(p.field("FmtPartA").asString(), QStringLiteral("A%d"));
    EXPECT_EQ(p.field("FmtPartC").asString(), QStringLiteral("%.3d"));
    EXPECT_EQ(enBase(), (Guardado{true, 2, "A%d", "%d", "%.3d"}));
}

// Manual numbering leaves the formats as they are shown, and OK still stores them.
TEST_F(Numeracion, ManualNumberingDisablesTheFormatsButStoresThem)
{
    guardar(true, 2, QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d"));
    std::vector<bool> automatica, manual, dosNiveles;
    bool imagenTres = false, imagenDos = true;
    mostrar([&](Dialogo &d) {
        const QList<QWidget *> b{d.PartBPreEdt, d.PartBNumeroLb, d.PartBPostEdt};
        const QList<QWidget *> todos{d.PartAPreEdt, d.PartANumeroLb, d.PartAPostEdt, d.PartBPreEdt, d.PartBNumeroLb,
                                     d.PartBPostEdt, d.PartCPreEdt, d.PartCNumeroLb, d.PartCPostEdt};
        imagenTres = !d.imgTresNiveles->isHidden();
        imagenDos = !d.imgDosNiveles->isHidden();
        for (QWidget *w : todos)
            automatica.push_back(w->isEnabled());
        d.NumeraPerCapitulCb->click();
        for (QWidget *w : todos)
            dosNiveles.push_back(w->isEnabled());
        d.AutonumerarCb->click();
        for (QWidget *w : todos)
            manual.push_back(w->isEnabled());
        elegir(d.PartCNumeroLb, "%.4d");
        d.AcceptarBtn->click();
    });
    EXPECT_TRUE(imagenTres);
    EXPECT_FALSE(imagenDos);
    EXPECT_EQ(automatica, std::vector<bool>(9, true));
    EXPECT_EQ(dosNiveles, (std::vector<bool>{true, true, true, false, false, false, true, true, true}));
    EXPECT_EQ(manual, std::vector<bool>(9, false));
    ASSERT_TRUE(dm->perfilTb().post());
    EXPECT_EQ(enBase(), (Guardado{false, 1, "%d", "%d", "%.4d"}));
}

// The callers' permissions: the numbering type only when allowed, the structure when allowed
// or when the type is not.
TEST_F(Numeracion, PermissionsEnableTheTypeAndTheStructure)
{
    const struct Caso {
        bool tipo, estructura;
        bool tipoHabilitado, estructuraHabilitada;
    } casos[] = {{false, false, false, true}, {false, true, false, true}, {true, false, true, false},
                 {true, true, true, true}};
    for (const Caso &c : casos) {
        bool automatica = false, manual = false, capitulos = false, uobras = false;
        mostrar(
            [&](Dialogo &d) {
                automatica = d.AutonumerarCb->isEnabled();
                manual = d.ManualCB->isEnabled();
                capitulos = d.NumeraPerCapitulCb->isEnabled();
                uobras = d.NumeraPerUObraCb->isEnabled();
                d.reject();
            },
            c.tipo, c.estructura);
        EXPECT_EQ(automatica, c.tipoHabilitado) << c.tipo << c.estructura;
        EXPECT_EQ(manual, c.tipoHabilitado) << c.tipo << c.estructura;
        EXPECT_EQ(capitulos, c.estructuraHabilitada) << c.tipo << c.estructura;
        EXPECT_EQ(uobras, c.estructuraHabilitada) << c.tipo << c.estructura;
    }
}

// A format longer than the project's column is not stored: the user is told and the dialog
// stays open.
TEST_F(Numeracion, AFormatTooLongForTheProjectIsRefusedWithAMessage)
{
    guardar(true, 2, QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d"));
    bool abierto = false;
    mostrar(
        [&](Dialogo &d) {
            escribir(d.PartAPreEdt, QStringLiteral("Capítulo "));
            elegir(d.PartANumeroLb, "%.2d");
            d.AcceptarBtn->click();
            abierto = d.result() != QDialog::Accepted;
            d.reject();
        },
        true, true,
        [](DialogScript &s) { s.answerMessage(ui::Answer::Ok, QStringLiteral("El formato de Capítulo «Capítulo%.2d»")); });
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(dm->perfilTb().isEditing());
    EXPECT_EQ(enBase(), (Guardado{true, 2, "%d", "%d", "%d"}));
}

// The number format choices are the delivered rows of their parameter family, by their labels.
TEST_F(Numeracion, TheNumberFormatsAreTheDeliveredChoices)
{
    QStringList etiquetas;
    mostrar([&](Dialogo &d) {
        for (int i = 0; i < d.PartBNumeroLb->count(); ++i)
            etiquetas << d.PartBNumeroLb->item(i)->text();
        d.reject();
    });
    EXPECT_EQ(etiquetas, (QStringList{QStringLiteral("Número sin ceros: 1, 2, 3 ..."),
                                      QStringLiteral("Dos cifras: 01, 02, 03 ..."),
                                      QStringLiteral("Tres cifras: 001, 002, 003 ..."),
                                      QStringLiteral("Cuatro cifras: 0001, 0002 ...")}));
}

// Their labels follow the interface language, also when it changes with the dialog open.
TEST_F(Numeracion, TheNumberFormatLabelsFollowTheInterfaceLanguage)
{
    auto &idiomas = i18n::LanguageManager::instance();
    ASSERT_TRUE(idiomas.setLanguage(i18n::Ingles));
    const auto castellano = qScopeGuard([&] { idiomas.setLanguage(i18n::Castellano); });
    QStringList ingles, vuelta;
    mostrar([&](Dialogo &d) {
        for (int i = 0; i < d.PartANumeroLb->count(); ++i)
            ingles << d.PartANumeroLb->item(i)->text();
        idiomas.setLanguage(i18n::Castellano);
        vuelta << d.PartCNumeroLb->item(1)->text();
        d.reject();
    });
    EXPECT_EQ(ingles, (QStringList{QStringLiteral("Number without zeros: 1, 2, 3 ..."),
                                   QStringLiteral("Two digits: 01, 02, 03 ..."),
                                   QStringLiteral("Three digits: 001, 002, 003 ..."),
                                   QStringLiteral("Four digits: 0001, 0002 ...")}));
    EXPECT_EQ(vuelta, QStringList{QStringLiteral("Dos cifras: 01, 02, 03 ...")});
}

// The one call the budget editors make.
TEST_F(Numeracion, SeleccionarShowsItOverTheCurrentProject)
{
    guardar(true, 1, QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d"));
    DialogScript dialogos;
    bool uobras = true;
    dialogos.answerDialog(
        [&](QDialog *d) {
            auto &f = static_cast<Dialogo &>(*d);
            uobras = f.NumeraPerUObraCb->isEnabled();
            f.NumeraPerUObraCb->click();
            f.accept();
            return f.result();
        },
        QStringLiteral("PresupSelecTipoNumForm"));
    EXPECT_TRUE(Dialogo::Seleccionar(true, true));
    EXPECT_TRUE(uobras);
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), 2);
}

} // namespace
