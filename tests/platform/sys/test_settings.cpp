#include "platform/sys/settings.h"
#include "platform/sys/syserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <gtest/gtest.h>

#include "qtprint.h"

#include <limits>

using kuvo::sys::Settings;
using kuvo::sys::SysError;

namespace {

QSettings raw()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Settings::Organization, Settings::Application);
}

QByteArray fileText()
{
    QFile f(Settings().fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, Settings::Organization, Settings::Application);
        s.clear();
        s.sync();
    }
};

TEST_F(SettingsTest, LivesInTheUserConfigurationFolder)
{
    Settings s;
    s.writeInt(QStringLiteral("idProyect"), 3);
    s.sync();
    const QString expected =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Varno/Kuvo Construccion DEMO.ini"));
    EXPECT_EQ(s.fileName(), expected);
    EXPECT_TRUE(QFile::exists(expected));
}

TEST_F(SettingsTest, NamesDifferingOnlyInCaseAreOneValue)
{
    {
        Settings s;
        s.writeInt(QStringLiteral("idProyect"), 5);
        EXPECT_EQ(s.readInt(QStringLiteral("IDPROYECT")), 5);
        EXPECT_TRUE(s.contains(QStringLiteral("idproyect")));
        s.writeInt(QStringLiteral("IdProyect"), 7);
        s.sync();
    }
    QSettings r = raw();
    EXPECT_EQ(r.childKeys(), QStringList{QStringLiteral("idProyect")});
    EXPECT_EQ(r.value(QStringLiteral("idProyect")).toInt(), 7);
    EXPECT_EQ(Settings().readInt(QStringLiteral("idPROYECT"), -1), 7);
}

TEST_F(SettingsTest, FindsAValueWrittenByHandInAnyCase)
{
    const QString path = Settings().fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[General]\nIDPROYECT=12\nRutaObras=Obras\nVerTips=0\n");
    f.close();

    Settings s;
    s.sync(); // takes in what changed on disk
    EXPECT_EQ(s.readInt(QStringLiteral("idProyect")), 12);
    EXPECT_EQ(s.readString(QStringLiteral("rutaobras")), QStringLiteral("Obras"));
    EXPECT_FALSE(s.readBool(QStringLiteral("VERTIPS"), true));
    s.writeString(QStringLiteral("rutaOBRAS"), QStringLiteral("Otras"));
    s.sync();
    EXPECT_TRUE(fileText().contains("RutaObras=Otras"));
    EXPECT_FALSE(fileText().contains("rutaOBRAS"));
}

TEST_F(SettingsTest, MissingValuesReadTheDefault)
{
    Settings s;
    EXPECT_FALSE(s.contains(QStringLiteral("Nada")));
    EXPECT_EQ(s.readString(QStringLiteral("Nada"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(s.readInt(QStringLiteral("Nada"), -42), -42);
    EXPECT_TRUE(s.readBool(QStringLiteral("Nada"), true));
    EXPECT_FALSE(s.readBool(QStringLiteral("Nada"), false));
}

TEST_F(SettingsTest, ValuesSurviveTheFileUnchanged)
{
    const QStringList texts = {
        QStringLiteral("Archivos\\KUVODIC.ADD;D"), QStringLiteral("uno, dos"), QStringLiteral("@Variant(x)"),
        QStringLiteral("  con blancos  "), QStringLiteral("Construcción €"), QStringLiteral("a=b;c"),
        QString(),
    };
    {
        Settings s;
        for (int i = 0; i < texts.size(); ++i)
            s.writeString(QStringLiteral("Texto%1").arg(i), texts.at(i));
        s.writeInt(QStringLiteral("Minimo"), std::numeric_limits<qint32>::min());
        s.writeInt(QStringLiteral("Maximo"), std::numeric_limits<qint32>::max());
        s.writeBool(QStringLiteral("Si"), true);
        s.writeBool(QStringLiteral("No"), false);
        s.sync();
    }
    Settings s;
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(s.readString(QStringLiteral("texto%1").arg(i), QStringLiteral("x")), texts.at(i)) << i;
    EXPECT_EQ(s.readInt(QStringLiteral("minimo")), std::numeric_limits<qint32>::min());
    EXPECT_EQ(s.readInt(QStringLiteral("maximo")), std::numeric_limits<qint32>::max());
    EXPECT_TRUE(s.readBool(QStringLiteral("si")));
    EXPECT_FALSE(s.readBool(QStringLiteral("no"), true));
    // Flags are stored as the numbers the registry kept.
    EXPECT_TRUE(fileText().contains("Si=1"));
    EXPECT_TRUE(fileText().contains("No=0"));
}

TEST_F(SettingsTest, FlagsReadAnyNonZeroNumberAsSet)
{
    Settings s;
    s.writeInt(QStringLiteral("Flag"), 2);
    EXPECT_TRUE(s.readBool(QStringLiteral("Flag")));
    s.writeInt(QStringLiteral("Flag"), -1);
    EXPECT_TRUE(s.readBool(QStringLiteral("Flag")));
    s.writeString(QStringLiteral("Flag"), QStringLiteral(" 0 "));
    EXPECT_FALSE(s.readBool(QStringLiteral("Flag"), true));
}

struct WrongType
{
    const char *name;
    const char *stored;
    bool asFlag;
};

void PrintTo(const WrongType &w, std::ostream *os)
{
    *os << w.name;
}

class SettingsWrongTypeTest : public SettingsTest, public ::testing::WithParamInterface<WrongType>
{
};

TEST_P(SettingsWrongTypeTest, ThrowsNamingTheValue)
{
    Settings s;
    s.writeString(QStringLiteral("NumCopias"), QString::fromUtf8(GetParam().stored));
    s.sync();
    Settings fresh; // read back from the file, where everything is text
    try {
        if (GetParam().asFlag)
            fresh.readBool(QStringLiteral("numcopias"));
        else
            fresh.readInt(QStringLiteral("numcopias"));
        ADD_FAILURE() << "no exception for " << GetParam().stored;
    } catch (const SysError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NumCopias"))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingsWrongTypeTest,
                         ::testing::Values(WrongType{"letters", "abc", false}, WrongType{"trailing", "12abc", false},
                                           WrongType{"decimal", "3.5", false}, WrongType{"empty", "", false},
                                           WrongType{"hex", "0x10", false}, WrongType{"above_32_bits", "4294967296", false},
                                           WrongType{"below_32_bits", "-2147483649", false},
                                           WrongType{"flag_word", "true", true}, WrongType{"flag_si", "sí", true},
                                           WrongType{"flag_empty", "", true}));

TEST_F(SettingsTest, ValueNamesThatWouldBecomeSubKeysAreRefused)
{
    Settings s;
    EXPECT_THROW(s.writeString(QStringLiteral("Opciones/Ruta"), QStringLiteral("x")), SysError);
    EXPECT_THROW(s.readString(QStringLiteral("Opciones\\Ruta")), SysError);
    EXPECT_THROW(s.readInt(QString()), SysError);
}

TEST_F(SettingsTest, SyncThatCannotWriteThrows)
{
    const QString path = Settings().fileName();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    Settings s;
    s.writeInt(QStringLiteral("idProyect"), 1);
    EXPECT_THROW(s.sync(), SysError);
    QDir(path).removeRecursively();
}

TEST_F(SettingsTest, ALockLeftByAKilledWriterGoesAndOneHeldStays)
{
    const QString lock = Settings().fileName() + QStringLiteral(".lock");
    QDir().mkpath(QFileInfo(lock).absolutePath());
    {
        // Held by a live writer: it stays, and that writer's sync is not disturbed.
        QLockFile holder(lock);
        ASSERT_TRUE(holder.tryLock());
        Settings s;
        EXPECT_TRUE(QFile::exists(lock));
        holder.unlock();
    }
    // What a writer killed in its sync leaves: an empty lock file nobody holds. QLockFile
    // would wait until it is 30 s old; the store takes it away before it writes.
    QFile(lock).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(lock));
    {
        Settings s;
        EXPECT_FALSE(QFile::exists(lock));
        s.writeInt(QStringLiteral("idProyect"), 9);
        s.sync();
    }
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(raw().value(QStringLiteral("idProyect")).toInt(), 9);
    EXPECT_TRUE(fileText().contains("idProyect=9"));
}

} // namespace
