/*
 * Checks Secrets, a file of name=value lines whose mode is kept at 0600. The tests write through
 * the class, then look at the values it returns, at the raw bytes and at the mode on disk. Apart
 * from the one for the default location, each test has a folder of its own, because a secret left
 * by another would change the result. The error tests also require that a message names the secret
 * or the file but does not contain the value.
 */
#include "platform/sys/secrets.h"
#include "platform/sys/syserror.h"

#include "qtprint.h"
#include "testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using kuvo::sys::Secrets;
using kuvo::sys::SysError;

namespace {

QString folder(const QString &name)
{
    const QString f = QDir(kuvo::test::processRoot()).filePath(QStringLiteral("secrets/") + name);
    QDir().mkpath(f);
    return f;
}

// Keeps the permission bits and drops the file type. When stat fails, the result is 07777, which
// cannot pass for 0600.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 07777;
    return st.st_mode & 07777;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets the mode with chmod after writing, because the mode a new file gets is reduced by the
// umask, and an existing file keeps the one it had.
void put(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// The umask belongs to the whole process, so it is put back when the object goes out of scope.
class UmaskZero
{
public:
    UmaskZero() : m_old(::umask(0)) {}
    ~UmaskZero() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST(SecretsTest, KeptBesideAdsIniReadableByItsOwnerOnly)
{
    UmaskZero umask; // nothing of the process's umask should make the file looser or tighter
    Secrets secrets;
    EXPECT_EQ(secrets.filePath(), QDir(kuvo::test::programFolder()).filePath(QStringLiteral("Kuvo.secrets")));
    secrets.write(QStringLiteral("ClaveBaseDatos"), QStringLiteral("s3creta"));
    // With a umask of 0 nothing is masked away, so an ordinary new file would typically come out
    // as 0666; the 0600 has to be asked for explicitly.
    EXPECT_EQ(modeOf(secrets.filePath()), mode_t(0600));
    EXPECT_EQ(secrets.read(QStringLiteral("ClaveBaseDatos")), QStringLiteral("s3creta"));
    // Written into a file of its own beside the old one, then put in its place.
    EXPECT_EQ(QDir(kuvo::test::programFolder()).entryList(QStringList{QStringLiteral("Kuvo.secrets*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kuvo.secrets")});
}

TEST(SecretsTest, ValuesComeBackExactlyAndNamesIgnoreCase)
{
    Secrets secrets(QDir(folder(QStringLiteral("exact"))).filePath(QStringLiteral("Kuvo.secrets")));
    // Values that a looser parser would damage: outer blanks, further '=' signs, a leading '#',
    // quotes and text outside ASCII. The last one is empty and must still come back as present,
    // since an optional without a value does not equal an empty string.
    const QStringList values = {QStringLiteral("  blancos  "), QStringLiteral("a=b=c"), QStringLiteral("#no comentario"),
                                QStringLiteral("C:\\x;\"y\""), QStringLiteral("contraseña€"), QString()};
    for (int i = 0; i < values.size(); ++i)
        secrets.write(QStringLiteral("Clave%1").arg(i), values.at(i));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(secrets.read(QStringLiteral("CLAVE%1").arg(i)), values.at(i)) << i;
    EXPECT_FALSE(secrets.read(QStringLiteral("Otra")).has_value());

    secrets.write(QStringLiteral("clave1"), QStringLiteral("nueva"));
    EXPECT_EQ(secrets.read(QStringLiteral("Clave1")), QStringLiteral("nueva"));
    // The pattern leaves out the first letter, so it counts both "Clave1=" and "clave1=". One
    // match shows that the old line was replaced and not joined by a second.
    EXPECT_EQ(bytesOf(secrets.filePath()).count("lave1="), 1);
}

// The comment, the blank line and the other secret survive a write, and the new line goes to the
// end. The line ends do change: the whole file comes back with LF where it had CRLF.
TEST(SecretsTest, LinesWrittenByHandAreKept)
{
    const QString path = QDir(folder(QStringLiteral("hand"))).filePath(QStringLiteral("Kuvo.secrets"));
    put(path, "# puesto por el administrador\r\nClaveBaseDatos=de mano\r\n\r\n", 0600);
    Secrets secrets(path);
    EXPECT_EQ(secrets.read(QStringLiteral("clavebasedatos")), QStringLiteral("de mano"));
    secrets.write(QStringLiteral("ClaveCopias"), QStringLiteral("k"));
    EXPECT_EQ(bytesOf(path), QByteArray("# puesto por el administrador\nClaveBaseDatos=de mano\n\nClaveCopias=k\n"));
}

TEST(SecretsTest, AMissingFileHasNoSecrets)
{
    Secrets secrets(QDir(folder(QStringLiteral("none"))).filePath(QStringLiteral("Kuvo.secrets")));
    EXPECT_FALSE(secrets.read(QStringLiteral("ClaveBaseDatos")).has_value());
    // Looking a secret up must not create the file.
    EXPECT_FALSE(QFile::exists(secrets.filePath()));
}

// Reading is enough to tighten the mode, not just writing. 0700 is in the list although it gives
// nothing to group or others: the result has to be exactly 0600.
TEST(SecretsTest, ALooserFileIsTightened)
{
    for (const mode_t loose : {mode_t(0644), mode_t(0666), mode_t(0640), mode_t(0700)}) {
        const QString path = QDir(folder(QStringLiteral("loose"))).filePath(QStringLiteral("Kuvo.secrets"));
        put(path, "ClaveBaseDatos=x\n", loose);
        Secrets secrets(path);
        EXPECT_EQ(secrets.read(QStringLiteral("ClaveBaseDatos")), QStringLiteral("x"));
        EXPECT_EQ(modeOf(path), mode_t(0600)) << std::oct << loose;

        // Loosened again, because the read above has already tightened the file and the write
        // would otherwise have nothing to do.
        put(path, "ClaveBaseDatos=x\n", loose);
        secrets.write(QStringLiteral("ClaveCopias"), QStringLiteral("y"));
        EXPECT_EQ(modeOf(path), mode_t(0600)) << std::oct << loose;
    }
}

TEST(SecretsTest, ErrorsNameTheSecretNeverItsValue)
{
    const QString value = QStringLiteral("no-debe-verse");
    Secrets secrets(QDir(folder(QStringLiteral("errors"))).filePath(QStringLiteral("Kuvo.secrets")));
    try {
        // The line break gets the value refused, which is the moment when a careless message would
        // quote it.
        secrets.write(QStringLiteral("ClaveBaseDatos"), value + QStringLiteral("\nsegunda"));
        ADD_FAILURE() << "a line break was accepted";
    } catch (const SysError &e) {
        EXPECT_FALSE(e.message().contains(value)) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ClaveBaseDatos"))) << e.what();
    }
    // The refusal comes before any file is created.
    EXPECT_FALSE(QFile::exists(secrets.filePath()));

    // A file where the folder should be: cannot be written, whoever runs the test.
    const QString blocker = QDir(folder(QStringLiteral("errors"))).filePath(QStringLiteral("blocker"));
    put(blocker, "x", 0600);
    Secrets blocked(QDir(blocker).filePath(QStringLiteral("Kuvo.secrets")));
    try {
        blocked.write(QStringLiteral("ClaveBaseDatos"), value);
        ADD_FAILURE() << "no exception";
    } catch (const SysError &e) {
        EXPECT_FALSE(e.message().contains(value)) << e.what();
        // Here the fault lies with the file, so the message has to name that.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Kuvo.secrets"))) << e.what();
    }
}

// An empty name leaves nothing to look up, '=' would end the name early, '#' would turn the line
// into a comment and a line break would split it in two.
TEST(SecretsTest, NamesThatWouldBreakTheFileAreRefused)
{
    Secrets secrets(QDir(folder(QStringLiteral("names"))).filePath(QStringLiteral("Kuvo.secrets")));
    for (const QString &name : {QString(), QStringLiteral("a=b"), QStringLiteral("#x"), QStringLiteral("a\nb")})
        EXPECT_THROW(secrets.write(name, QStringLiteral("v")), SysError) << name.toStdString();
    EXPECT_FALSE(QFile::exists(secrets.filePath()));
}

} // namespace
