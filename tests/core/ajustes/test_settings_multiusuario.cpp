#include "core/ajustes/tfrmsetdirbd.h"
#include "platform/db/connection.h"
#include "platform/sys/inifile.h"

#include "dialogscript.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kuvo;
using core::TFrmSetDirBD;

namespace {

QString adsPath()
{
    return QDir(test::programFolder()).filePath(QStringLiteral("ADS.INI"));
}

void escribirAds(const QByteArray &contenido)
{
    QFile f(adsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

QByteArray leerAds()
{
    QFile f(adsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString valorAds()
{
    return sys::IniFile(adsPath()).readString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"));
}

void pulsar(QDialog *d, const char *nombre)
{
    auto *b = d->findChild<QAbstractButton *>(QString::fromLatin1(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
}

// A data folder with its database file.
QString carpetaDeDatos(const char *nombre)
{
    const QString carpeta = QDir(test::programFolder()).filePath(QString::fromLatin1(nombre));
    QDir().mkpath(carpeta);
    QFile f(QDir(carpeta).filePath(QStringLiteral("KUVODIC.sqlite")));
    f.open(QIODevice::WriteOnly);
    return carpeta;
}

TEST(SettingsMultiusuario, ShowsTheFirstDatabasesValueUpToItsSemicolon)
{
    struct Caso {
        const char *ini;
        const char *mostrado;
    };
    const Caso casos[] = {
        {"[Databases]\r\nKuvoConstDEMO=Archivos\\KUVODIC.ADD;D\r\n", "Archivos\\KUVODIC.ADD"},
        {"[Databases]\nKuvoConstDEMO=/srv/kuvo/KUVODIC.ADD\n", "/srv/kuvo/KUVODIC.ADD"},
        {"[Databases]\nKuvoConstDEMO=postgresql://obra.local:5432/kuvo?user=obra\n",
         "postgresql://obra.local:5432/kuvo?user=obra"},
        {"[Otros]\nA=1;2\n[Databases]\nOtro=/datos/a.add;D;X\nKuvoConstDEMO=/b;D\n", "/datos/a.add"},
        {"[Otros]\nA=1\n", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ini);
        escribirAds(c.ini);
        EXPECT_EQ(TFrmSetDirBD::origenActual(), QString::fromUtf8(c.mostrado));
        test::DialogScript dialogs;
        dialogs.answerDialog(
            [&c](QDialog *d) {
                auto *e = d->findChild<QLineEdit *>(QStringLiteral("deDatos"));
                EXPECT_TRUE(e && e->isReadOnly());
                EXPECT_EQ(e ? e->text() : QString(), QString::fromUtf8(c.mostrado));
                pulsar(d, "btnCancelar");
                return d->result();
            },
            QStringLiteral("FrmSetDirBD"));
        core::ConfigurarMultiusuario();
        EXPECT_EQ(leerAds(), QByteArray(c.ini));
    }
}

TEST(SettingsMultiusuario, AChosenDatabaseFileIsWrittenForTheNextStart)
{
    escribirAds("; datos de Kuvo\r\n[Databases]\r\nKuvoConstDEMO=Archivos\\KUVODIC.ADD;D\r\n");
    const QString actual = carpetaDeDatos("Archivos");
    const QString nueva = carpetaDeDatos("Compartida");
    const QString fichero = QDir(nueva).filePath(QStringLiteral("KUVODIC.sqlite"));

    test::DialogScript dialogs;
    dialogs.answerDialog([](QDialog *d) {
        pulsar(d, "sbDatos");
        pulsar(d, "btnAceptar");
        return d->result();
    });
    dialogs.answerOpenFile(fichero);
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("próxima vez"));
    core::ConfigurarMultiusuario();
    dialogs.verifyDone();

    // The chooser starts at the database in use.
    ASSERT_GE(dialogs.shown().size(), 2);
    EXPECT_EQ(QDir::cleanPath(dialogs.shown()[1].file.folder),
              QDir::cleanPath(QDir(actual).filePath(QStringLiteral("KUVODIC.sqlite"))));
    EXPECT_EQ(valorAds(), fichero + QStringLiteral(";D"));
    EXPECT_TRUE(leerAds().startsWith("; datos de Kuvo\r\n[Databases]\r\n"));
    const db::ConnectionSettings s = db::ConnectionSettings::fromAdsValue(valorAds(), test::programFolder());
    EXPECT_EQ(s.engine, db::Engine::SQLite);
    EXPECT_EQ(QDir::cleanPath(s.sqliteFile), QDir::cleanPath(fichero));
}

TEST(SettingsMultiusuario, NothingIsWrittenWithoutAUsableChoice)
{
    const QByteArray ini = "[Databases]\nKuvoConstDEMO=Archivos\\KUVODIC.ADD;D\n";
    const QString otra = QDir(carpetaDeDatos("Otra")).filePath(QStringLiteral("presupuestos.sqlite"));
    QFile(otra).open(QIODevice::WriteOnly);
    const QString buena = QDir(carpetaDeDatos("Buena")).filePath(QStringLiteral("KUVODIC.sqlite"));

    struct Caso {
        const char *nombre;
        std::function<void(test::DialogScript &)> guion;
    };
    const auto pulsando = [](std::initializer_list<const char *> botones) {
        return [botones = std::vector<const char *>(botones)](QDialog *d) {
            for (const char *b : botones)
                pulsar(d, b);
            return d->result();
        };
    };
    const Caso casos[] = {
        {"accepted as it was", [&](test::DialogScript &g) { g.answerDialog(pulsando({"btnAceptar"})); }},
        {"chooser cancelled",
         [&](test::DialogScript &g) {
             g.answerDialog(pulsando({"sbDatos", "btnAceptar"}));
             g.answerOpenFile(QString());
         }},
        {"another file than the database",
         [&](test::DialogScript &g) {
             g.answerDialog(pulsando({"sbDatos", "btnAceptar"}));
             g.answerOpenFile(otra);
             g.answerMessage(ui::Answer::Ok, QStringLiteral("KUVODIC.sqlite"));
         }},
        {"chosen, then cancelled",
         [&](test::DialogScript &g) {
             g.answerDialog(pulsando({"sbDatos", "btnCancelar"}));
             g.answerOpenFile(buena);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirAds(ini);
        test::DialogScript dialogs;
        c.guion(dialogs);
        core::ConfigurarMultiusuario();
        dialogs.verifyDone();
        EXPECT_EQ(leerAds(), ini);
    }
}

} // namespace
