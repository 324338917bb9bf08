/*
 * Checks how files and addresses are handed to the desktop, using a fake xdg-open in a temporary
 * directory. SetUp() puts that directory first on PATH, xdgOpen() writes the script there,
 * openWithDesktop() runs it, and arguments() reads what the script recorded. A test must call
 * xdgOpen() before it expects anything to open. The last test swaps the desktop for a callback.
 */
#include "platform/sys/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;

namespace {

// xdg-open replaced by a script on PATH that writes its arguments, one a line, and ends as told.
class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        oldPath = qgetenv("PATH");
        // The old PATH stays behind the new entry because the script itself needs dirname and
        // sleep from it.
        qputenv("PATH", QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("bin"))) + ":" + oldPath);
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    void xdgOpen(const QByteArray &ending)
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("bin/xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The arguments are written before the ending runs, so they are recorded even when the
        // ending fails or kills the shell. The script's own path leads to bin/../args, which is
        // the file arguments() reads.
        f.write("#!/bin/sh\nexec 2>/dev/null\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/../args\"\n"
                + ending + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    QStringList arguments() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("args")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        // Each argument ends in a newline, so "a\nb\n" splits into "a", "b" and an empty piece,
        // which is dropped here.
        lines.removeLast();
        return lines;
    }

    QTemporaryDir dir;
    QByteArray oldPath;
};

TEST_F(DesktopTest, XdgOpensExitStatusIsTheAnswerAndTheFileGoesAsOneArgument)
{
    // Spaces, quotes, the semicolon and "-x" would split or change the name if it passed through a
    // shell unquoted.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Lista de obras; 'rm' -x.xlsx"));
    struct Case
    {
        const char *ending;
        bool opened;
    };
    // 0: opened; 2: no such file; 3: no program for it; 4: the program failed.
    for (const Case &c : {Case{"exit 0", true}, Case{"exit 2", false}, Case{"exit 3", false}, Case{"exit 4", false},
                          Case{"kill -9 $$", false}}) {
        SCOPED_TRACE(c.ending);
        xdgOpen(c.ending);
        // Without this, a run that never started the script would pass on the arguments left by
        // the case before.
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("args")));
        EXPECT_EQ(sys::openWithDesktop(file), c.opened);
        EXPECT_EQ(arguments(), QStringList{file});
    }
    // Addresses go as they are; a relative name as the whole path.
    xdgOpen("exit 0");
    for (const char *address : {"mailto:ayuda@obras.example", "https://obras.example/"}) {
        EXPECT_TRUE(sys::openWithDesktop(QString::fromLatin1(address)));
        EXPECT_EQ(arguments(), QStringList{QString::fromLatin1(address)});
    }
    // The full path begins with "/", so a name with a leading dash can't be taken for an option.
    EXPECT_TRUE(sys::openWithDesktop(QStringLiteral("-Manual.doc")));
    EXPECT_EQ(arguments(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("-Manual.doc"))});
}

TEST_F(DesktopTest, WithoutXdgOpenNothingOpens)
{
    // PATH is now the empty bin alone, which hides any xdg-open the machine has.
    qputenv("PATH", QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("bin"))));
    EXPECT_FALSE(sys::openWithDesktop(QDir(dir.path()).filePath(QStringLiteral("informe.pdf"))));
    EXPECT_FALSE(sys::openWithDesktop(QString()));
}

// Without a desktop of its own xdg-open runs the program in the foreground until it is closed.
TEST_F(DesktopTest, AnXdgOpenStillRunningAfterAMomentHasOpenedTheFile)
{
    xdgOpen("exec sleep 10");
    EXPECT_TRUE(sys::openWithDesktop(QDir(dir.path()).filePath(QStringLiteral("informe.pdf"))));
}

TEST_F(DesktopTest, TheRecordingOpenerTakesThePlaceOfTheDesktop)
{
    xdgOpen("exit 0");
    QStringList recorded;
    // The callback returns false where the script would exit with 0, so the answer shows which of
    // the two was asked.
    sys::setDesktopOpener([&](const QString &p) {
        recorded << p;
        return false;
    });
    EXPECT_FALSE(sys::openWithDesktop(QStringLiteral("/obras/carta.doc")));
    // An empty function brings the desktop back. The callback holds a reference to recorded, so it
    // must not outlive this test.
    sys::setDesktopOpener({});
    EXPECT_EQ(recorded, QStringList{QStringLiteral("/obras/carta.doc")});
    EXPECT_TRUE(arguments().isEmpty());
    EXPECT_TRUE(sys::openWithDesktop(QStringLiteral("/obras/carta.doc")));
}

} // namespace
