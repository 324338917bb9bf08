#include "core/lib/registro.h"
#include "core/menu/tfsendfax.h"
#include "dialogscript.h"
#include "platform/report/faxpages.h"
#include "platform/sys/fax.h"
#include "testenv.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;
using core::TfSendFax;

namespace {

report::Document listing(int pages)
{
    report::Document d;
    d.title = QStringLiteral("Pedido 12");
    d.pages.resize(pages);
    for (int i = 0; i < pages; ++i) {
        report::PageItem t;
        t.rect = QRectF(50, 50, 300, 20);
        t.text = QStringLiteral("Página %1").arg(i + 1);
        t.font = QFont(QStringLiteral("Liberation Sans"), 12);
        d.pages[i].items << t;
    }
    return d;
}

// What the fax program would be given, answered at once.
struct RecordingFax : sys::FaxService {
    QList<QStringList> files;
    QStringList numbers;
    QList<sys::FaxResult> answers;
    void send(const sys::FaxProgram &, const QString &number, const QStringList &f,
              std::function<void(const sys::FaxResult &)> done) override
    {
        numbers << number;
        files << f;
        done(answers.isEmpty() ? sys::FaxResult{true, {}, 65000, {}} : answers.takeFirst());
    }
};

class FaxWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TEMP", QFile::encodeName(staging.path()));
        sys::setFaxService(&fax);
        QFile ini(QDir(test::programFolder()).filePath(QStringLiteral("Fax.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Oficina]\nPrograma=/usr/bin/true\n");
        ini.close();
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("FaxModem"), QStringLiteral("Oficina"));
        core::Impresion_Directa_Fax() = [this](const report::Document &d) { printed << d; };
    }
    void TearDown() override
    {
        sys::setFaxService(nullptr);
        qunsetenv("TEMP");
    }
    QStringList stagingFiles() const
    {
        return QDir(staging.path()).entryList(QDir::Files);
    }

    QTemporaryDir staging;
    RecordingFax fax;
    QList<report::Document> printed;
    test::DialogScript dialogs;
};

} // namespace

TEST_F(FaxWindow, TheNumberIsCheckedBeforeAnythingIsSent)
{
    TfSendFax w;
    w.Cargar_Listado(listing(1), QStringLiteral("Pedido 12"));
    const std::pair<const char *, const char *> refused[] = {{"", "No ha introducido el numero de fax."},
                                                            {"93 555 ext 12", "El número de fax sólo puede contener"}};
    for (const auto &[number, message] : refused) {
        w.edFax->setText(QString::fromUtf8(number));
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(message));
        w.Enviar();
    }
    dialogs.verifyDone();
    EXPECT_TRUE(fax.numbers.isEmpty());
    w.edFax->setText(QStringLiteral("(93) 555-12.34"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El fax se envío correctamente."));
    w.Enviar();
    EXPECT_EQ(fax.numbers, QStringList{QStringLiteral("935551234")});
    EXPECT_EQ(w.edFax->text(), QStringLiteral("935551234"));
}

TEST_F(FaxWindow, AFailedAttemptThenASuccessfulOneSendsExactlyOneCover)
{
    auto *w = new TfSendFax;
    w->Cargar_Listado(listing(3), QStringLiteral("Pedido 12"));
    w->show();
    w->cbPortada->setChecked(true);
    w->cbResguardo->setChecked(true);
    w->edFax->setText(QStringLiteral("935551234"));
    fax.answers << sys::FaxResult{false, QStringLiteral("Línea ocupada"), 0, {}};
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Finalizado: Línea ocupada"));
    w->Enviar();
    EXPECT_TRUE(w->isVisible()) << "the window stays for another attempt";
    EXPECT_EQ(w->listaEnvio().size(), 3) << "the cover left the list";
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El fax se envío correctamente."));
    w->Enviar();
    ASSERT_EQ(fax.files.size(), 2);
    for (const QStringList &sent : fax.files) {
        ASSERT_EQ(sent.size(), 4);
        EXPECT_TRUE(sent[0].endsWith(QLatin1String("~coverpage.tif")));
        int pages = 0;
        for (const QString &f : sent)
            pages += report::faxPageCount(f);
        EXPECT_EQ(pages, 4);
    }
    EXPECT_EQ(w->paginas(), 4);
    ASSERT_EQ(printed.size(), 1) << "the transmission report";
    EXPECT_TRUE(printed[0].pageTexts(0).contains(QStringLiteral("00:01'05")));
    EXPECT_TRUE(printed[0].pageTexts(0).contains(QStringLiteral("4")));
    EXPECT_TRUE(w->Portada().pageTexts(0).contains(QStringLiteral("4"))) << "Páginas: on the cover";
    EXPECT_FALSE(w->isVisible());
    delete w;
    EXPECT_TRUE(stagingFiles().isEmpty()) << stagingFiles().join(u' ').toStdString();
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("UseCoverPage")), QStringLiteral("yes"));
}

TEST_F(FaxWindow, TheSenderComesFromTheListingOrFromTheRegistry)
{
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("FaxDe"), QStringLiteral("Oficina técnica"));
    report::Document withSender = listing(1);
    withSender.description = {QStringLiteral("NOM=Hormigones Roca"), QStringLiteral("DE=Compras"),
                              QStringLiteral("FAX=93 555 00 00")};
    QString seenFrom, seenTo, seenFax;
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *w = qobject_cast<TfSendFax *>(d);
            seenFrom = w->edDe->text();
            seenTo = w->edPara->text();
            seenFax = w->edFax->text();
            w->edDe->setText(QStringLiteral("Otro"));
            return 0;
        },
        QStringLiteral("fSendFax"));
    core::Enviar_Fax_Listado(withSender, QStringLiteral("Pedido 12"));
    EXPECT_EQ(seenFrom, QStringLiteral("Compras"));
    EXPECT_EQ(seenTo, QStringLiteral("Hormigones Roca"));
    EXPECT_EQ(seenFax, QStringLiteral("93 555 00 00"));
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("FaxDe")),
              QStringLiteral("Oficina técnica"))
        << "a listing with a sender leaves FaxDe alone";

    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *w = qobject_cast<TfSendFax *>(d);
            seenFrom = w->edDe->text();
            w->edDe->setText(QStringLiteral("Jefe de obra"));
            return 0;
        },
        QStringLiteral("fSendFax"));
    core::Enviar_Fax_Listado(listing(1), QStringLiteral("Pedido 12"));
    EXPECT_EQ(seenFrom, QStringLiteral("Oficina técnica"));
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("FaxDe")),
              QStringLiteral("Jefe de obra"));
    EXPECT_TRUE(stagingFiles().isEmpty());
}

TEST_F(FaxWindow, SavedFaxDocumentsLeaveNothingBehindAndCanBeAttached)
{
    const QString saved = QDir(test::programFolder()).filePath(QStringLiteral("pedido.tif"));
    core::Guardar_Documento_Fax(listing(5), saved);
    EXPECT_EQ(report::faxPageCount(saved), 5);
    EXPECT_TRUE(stagingFiles().isEmpty());

    TfSendFax w;
    w.Cargar_Listado(listing(2), QStringLiteral("Pedido 12"));
    dialogs.answerOpenFile(saved);
    w.Adjuntar();
    EXPECT_EQ(w.listaEnvio().size(), 3);
    w.MostrarVistaPrevia();
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblPagina"))->text(), QStringLiteral("Página 1 de 7"));

    // No fax program chosen: said, nothing lost.
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("FaxModem"), QString());
    w.edFax->setText(QStringLiteral("935551234"));
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay ningún programa de fax configurado."));
    w.Enviar();
    EXPECT_TRUE(fax.numbers.isEmpty());
    EXPECT_EQ(w.listaEnvio().size(), 3);
}
