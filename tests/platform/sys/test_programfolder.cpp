/*
 * Checks where the program keeps its files and how Windows-style paths are placed below that
 * folder. KUVO_HOME comes first, then the executable's folder if it can be written to, then the
 * per-user data folder. path() reads the environment, while resolve() takes the two candidates as
 * arguments, which lets a test offer folders that cannot be used. join() does the path text, and
 * filePath() gives the same result for the current folder.
 */
#include "platform/sys/programfolder.h"

#include "qtprint.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

using kuvo::sys::ProgramFolder;

namespace {

// Only builds the path and creates nothing, since some tests need the place to be absent at first.
QString scratch(const QString &name)
{
    return QDir(kuvo::test::processRoot()).filePath(QStringLiteral("pf/") + name);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    // A null value means that the variable is to be unset. The old value has to be read before the
    // change below. Only the pointer to the name is kept, so it must outlive the object, as a
    // literal does.
    ScopedEnv(const char *name, const QString *value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Tells an unset variable from one set to empty, so that the destructor can unset it again
    // instead of leaving it empty.
    bool m_had;
    QByteArray m_old;
};

TEST(ProgramFolderTest, KuvoHomeWinsAndIsCreated)
{
    // Two levels, neither of which exists, so path() has to create the parent as well.
    const QString home = scratch(QStringLiteral("otra/casa"));
    ASSERT_FALSE(QFileInfo::exists(home));
    ScopedEnv env("KUVO_HOME", &home);
    EXPECT_EQ(ProgramFolder::path(), home);
    EXPECT_TRUE(QFileInfo(home).isDir());
    EXPECT_EQ(ProgramFolder::filePath(u"\\Archivos\\Kuvo.log"), home + QStringLiteral("/Archivos/Kuvo.log"));
}

TEST(ProgramFolderTest, WithoutKuvoHomeTheWritableExecutableFolder)
{
    const QString exe = scratch(QStringLiteral("bin"));
    QDir().mkpath(exe);
    // An empty first argument stands for no KUVO_HOME; the folder offered can be written to, so it
    // is returned as it is.
    EXPECT_EQ(ProgramFolder::resolve(QString(), exe), exe);

    // The test's own folder, unless whoever runs it may not write there.
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const QString expected = QFileInfo(ownFolder).isWritable()
                                 ? ownFolder
                                 : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ScopedEnv env("KUVO_HOME", nullptr);
    EXPECT_EQ(ProgramFolder::path(), expected);
}

TEST(ProgramFolderTest, AnExecutableFolderThatCannotTakeFilesGivesThePerUserFolder)
{
    // True whoever runs the test, root included: a file where the folder should be, and a
    // folder that cannot be made because a file stands in its way.
    const QString file = scratch(QStringLiteral("file"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile(file).open(QIODevice::WriteOnly);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Must hold before the loop removes this folder with all its content: outside the test's own
    // data folder that would delete the user's files.
    ASSERT_TRUE(appData.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    for (const QString &folder : {file, file + QStringLiteral("/bin")}) {
        SCOPED_TRACE(folder.toStdString());
        // Removed on each round, so that both times resolve() has to create the folder it returns.
        QDir(appData).removeRecursively();
        EXPECT_EQ(ProgramFolder::resolve(QString(), folder), appData);
        EXPECT_TRUE(QFileInfo(appData).isDir());
        // The file in the way must neither be deleted nor replaced by a folder.
        EXPECT_TRUE(QFileInfo(file).isFile());
    }
}

struct Relative
{
    const char *name;
    const char *given;
    const char *expected;
};

void PrintTo(const Relative &r, std::ostream *os)
{
    *os << r.name;
}

class ProgramFolderJoinTest : public ::testing::TestWithParam<Relative>
{
};

// Compares text only; the test does not create /casa/kuvo.
TEST_P(ProgramFolderJoinTest, WindowsStylePathsLandUnderTheFolder)
{
    EXPECT_EQ(ProgramFolder::join(QStringLiteral("/casa/kuvo"), QString::fromUtf8(GetParam().given)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, ProgramFolderJoinTest,
                         ::testing::Values(Relative{"backslashes", "\\Archivos\\Kuvo.log", "/casa/kuvo/Archivos/Kuvo.log"},
                                           Relative{"slashes", "Archivos/KUVODIC.ADD", "/casa/kuvo/Archivos/KUVODIC.ADD"},
                                           Relative{"mixed", "/Archivos\\Sub/x.txt", "/casa/kuvo/Archivos/Sub/x.txt"},
                                           Relative{"doubled", "\\\\Temp\\\\", "/casa/kuvo/Temp"},
                                           Relative{"dot", ".\\Exportar", "/casa/kuvo/Exportar"},
                                           Relative{"empty", "", "/casa/kuvo"}, Relative{"root", "\\", "/casa/kuvo"},
                                           Relative{"blanks", "Proyectos\\Obra 1.kvo", "/casa/kuvo/Proyectos/Obra 1.kvo"}));

} // namespace
