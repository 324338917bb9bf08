/*
 * Exercises IniFile against real files, comparing bytes rather than parsed values wherever a write
 * is involved. The read cases share one sample text, which put() writes afresh before each lookup.
 * The write cases each start from their own bytes, call writeString once, and compare the whole
 * file afterwards, so a change to a neighbouring line, a line end or the encoding also fails. The
 * remaining tests cover absent files, refused text and a target that cannot be created. All the
 * files live in one folder below the test process's root, so a test must put the content it needs
 * before reading.
 */
#include "platform/sys/inifile.h"
#include "platform/sys/syserror.h"

#include "qtprint.h"
#include "testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using kuvo::sys::IniFile;
using kuvo::sys::SysError;

namespace {

// mkpath also succeeds when the folder is already there, so each caller can ask for it without
// caring which test ran first.
QString folder()
{
    const QString f = QDir(kuvo::test::processRoot()).filePath(QStringLiteral("ini"));
    QDir().mkpath(f);
    return f;
}

// Truncates, so a name used by an earlier test starts over with exactly these bytes. The file is
// closed when f goes out of scope, that is, before the caller opens the returned path.
QString put(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder()).filePath(name);
    QFile f(path);
    // ADD_FAILURE and not ASSERT_TRUE: the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    f.write(bytes);
    return path;
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison with
// empty bytes cannot pass by accident.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// As a Windows program leaves it: CRLF, comments, blanks around '=', mixed case.
const QByteArray adsIni = "; conexiones\r\n"
                          "Suelto=fuera de sección\r\n"
                          "[Databases]\r\n"
                          "\r\n"
                          "; la de siempre\r\n"
                          "KuvoConstDEMO=Archivos\\KUVODIC.ADD;D\r\n"
                          "  Otra = \"C:\\Datos\\x.add\"  \r\n"
                          "Formula=a=b=c\r\n"
                          "[Empty]\r\n"
                          "; nada\r\n"
                          "[databases]\r\n"
                          "KuvoConstDEMO=segunda\r\n"
                          "Solo=en la segunda\r\n";

// One lookup in adsIni. The strings are UTF-8 literals, so copies of the struct can share the
// pointers.
struct Lookup
{
    const char *name;
    const char *section;
    const char *key;
    const char *expected; // nullptr: missing
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Lookup. It makes a failing case show its name instead of raw bytes.
void PrintTo(const Lookup &l, std::ostream *os)
{
    *os << l.name;
}

class IniReadTest : public ::testing::TestWithParam<Lookup>
{
};

TEST_P(IniReadTest, FindsValuesVerbatim)
{
    const IniFile ini(put(QStringLiteral("ADS.INI"), adsIni));
    const std::optional<QString> v = ini.value(QString::fromUtf8(GetParam().section), QString::fromUtf8(GetParam().key));
    if (GetParam().expected) {
        // ASSERT, because dereferencing an empty optional on the next line would be undefined.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, QString::fromUtf8(GetParam().expected));
    } else {
        EXPECT_FALSE(v.has_value()) << v->toStdString();
    }
}

// Section and key match without regard to case or surrounding blanks, and the value is cut at the
// first '=' only: "Formula=a=b=c" gives "a=b=c". [Databases] and [databases] are the same name,
// but they are not merged: the first one answers, so KuvoConstDEMO is never "segunda", and Solo,
// present only in the second, is missing. An empty section name does not reach the lines above the
// first header.
INSTANTIATE_TEST_SUITE_P(
    AdsIni, IniReadTest,
    ::testing::Values(Lookup{"plain", "Databases", "KuvoConstDEMO", "Archivos\\KUVODIC.ADD;D"},
                      Lookup{"other_case", "DATABASES", "kuvoconstdemo", "Archivos\\KUVODIC.ADD;D"}, // first section counts
                      Lookup{"quotes_stay", "Databases", "OTRA", "\"C:\\Datos\\x.add\""},
                      Lookup{"equals_in_value", "Databases", "Formula", "a=b=c"},
                      Lookup{"blanks_around", " Databases ", " Otra ", "\"C:\\Datos\\x.add\""},
                      Lookup{"repeated_section", "Databases", "Solo", nullptr},
                      Lookup{"comment", "Databases", "la de siempre", nullptr},
                      Lookup{"commented_key", "Empty", "nada", nullptr},
                      Lookup{"before_any_section", "", "Suelto", nullptr},
                      Lookup{"missing_section", "Nada", "KuvoConstDEMO", nullptr}));

// The lookup ignores case, yet the entry returns the key as the file spells it. In [Databases] a
// blank line and a comment come before the first key, and neither may be taken for an entry.
TEST(IniFileTest, FirstEntrySkipsCommentsAndBlankLines)
{
    const IniFile ini(put(QStringLiteral("ADS.INI"), adsIni));
    const std::optional<IniFile::Entry> e = ini.firstEntry(QStringLiteral("databases"));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->key, QStringLiteral("KuvoConstDEMO"));
    EXPECT_EQ(e->value, QStringLiteral("Archivos\\KUVODIC.ADD;D"));
    // An empty section does not lend the next section's first key.
    EXPECT_FALSE(ini.firstEntry(QStringLiteral("Empty")).has_value());
    EXPECT_FALSE(ini.firstEntry(QStringLiteral("Nada")).has_value());
}

// Constructing an IniFile on a path that does not exist must not throw. value() then reports
// nothing, while readString() hands back the caller's default.
TEST(IniFileTest, MissingFileReadsAsEmpty)
{
    const IniFile ini(QDir(folder()).filePath(QStringLiteral("no-such.ini")));
    EXPECT_FALSE(ini.value(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO")).has_value());
    EXPECT_EQ(ini.readString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_FALSE(ini.firstEntry(QStringLiteral("Databases")).has_value());
}

// One write and the file around it. The contents are byte arrays and not text, so that CRLF, a
// byte order mark and bytes that are not UTF-8 are compared exactly.
struct Write
{
    const char *name;
    QByteArray before;
    const char *section;
    const char *key;
    const char *value;
    QByteArray after;
};

void PrintTo(const Write &w, std::ostream *os)
{
    *os << w.name;
}

class IniWriteTest : public ::testing::TestWithParam<Write>
{
};

TEST_P(IniWriteTest, ChangesOnlyWhatItWrites)
{
    const Write &w = GetParam();
    // The case name doubles as the file name, so it must hold only characters that a file name may
    // have.
    IniFile ini(put(QStringLiteral("%1.ini").arg(QString::fromUtf8(w.name)), w.before));
    ini.writeString(QString::fromUtf8(w.section), QString::fromUtf8(w.key), QString::fromUtf8(w.value));
    EXPECT_EQ(bytesOf(ini.path()), w.after);
    // The same object has to see its own write, also when the section or key was given in another
    // case than the file's.
    EXPECT_EQ(ini.readString(QString::fromUtf8(w.section), QString::fromUtf8(w.key)), QString::fromUtf8(w.value));
}

// Where a line lands depends on what the section already holds: with no key in it, the new line
// goes straight under the header, above any comment. A last line without a line end gets one only
// when something must follow it: adding y to "x=1" gives "x=1\ny=2\n", but replacing x leaves
// "x=3" unterminated. In "latin1", the byte F3 followed by a line feed is not valid UTF-8, so the
// new value, given as C3 B1, is stored as the single byte F1.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        // The key keeps its spelling, the comments and CRLF stay.
        Write{"replace", "; c\r\n[Databases]\r\nKuvoConstDEMO = viejo\r\n; fin\r\n", "DATABASES", "kuvoconstdemo",
              "Archivos\\KUVODIC.ADD;D", "; c\r\n[Databases]\r\nKuvoConstDEMO=Archivos\\KUVODIC.ADD;D\r\n; fin\r\n"},
        // A new key goes after the section's last key, not after the next header.
        Write{"insert", "[A]\nx=1\n\n[B]\ny=2\n", "a", "Nueva", "v", "[A]\nx=1\nNueva=v\n\n[B]\ny=2\n"},
        Write{"header_only", "[A]\n; nada\n[B]\n", "A", "k", "v", "[A]\nk=v\n; nada\n[B]\n"},
        Write{"append_section", "[A]\nx=1", "Nueva", "k", "v", "[A]\nx=1\n[Nueva]\nk=v\n"},
        Write{"last_line_no_eol", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        Write{"replace_no_eol", "[A]\nx=1", "A", "x", "3", "[A]\nx=3"},
        // Nothing of QSettings' escaping: backslashes, quotes, commas, '@', ';' go as they are.
        Write{"verbatim", "", "Databases", "KuvoConstDEMO", "C:\\a b\\\"x\",y;@z",
              "[Databases]\nKuvoConstDEMO=C:\\a b\\\"x\",y;@z\n"},
        Write{"bom", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "Obra ñ", "\xEF\xBB\xBF[A]\r\nx=Obra \xC3\xB1\r\n"},
        // A file in the Windows code page stays in it.
        Write{"latin1", "[A]\nRuta=Construcci\xF3n\nx=1\n", "A", "x", "\xC3\xB1", "[A]\nRuta=Construcci\xF3n\nx=\xF1\n"}));
// Both missing folder levels have to be made by the first write. The second must find the section
// just written and add below its key instead of appending another [Kuvo].
TEST(IniFileTest, WriteCreatesTheFileAndItsFolderAndLeavesNoTemporaries)
{
    const QString dir = QDir(folder()).filePath(QStringLiteral("nueva/carpeta"));
    IniFile ini(QDir(dir).filePath(QStringLiteral("Kuvo.ini")));
    ini.writeString(QStringLiteral("Kuvo"), QStringLiteral("Idioma"), QStringLiteral("1"));
    ini.writeString(QStringLiteral("Kuvo"), QStringLiteral("Ruta"), QStringLiteral("x"));
    EXPECT_EQ(bytesOf(ini.path()), QByteArray("[Kuvo]\nIdioma=1\nRuta=x\n"));
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
    // noticed.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Kuvo.ini")});
}

// Each text would read back as something else: a line break in the value would start a new line,
// here even a header "[B]"; "a=b" would be cut into key "a" and value "b=1"; ";x" would become a
// comment; a key of blanks trims to nothing. The check must come before the file is touched, hence
// the byte comparison after all the refusals.
TEST(IniFileTest, TextThatWouldBreakTheFileIsRefusedAndTheFileKept)
{
    const QByteArray before = "[A]\nx=1\n";
    IniFile ini(put(QStringLiteral("refuse.ini"), before));
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1\n[B]")), SysError);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1\r2")), SysError);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("a=b"), QStringLiteral("1")), SysError);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral(";x"), QStringLiteral("1")), SysError);
    EXPECT_THROW(ini.writeString(QStringLiteral("A]"), QStringLiteral("x"), QStringLiteral("1")), SysError);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("1")), SysError);
    EXPECT_EQ(bytesOf(ini.path()), before);
}

TEST(IniFileTest, WriteThatCannotLandThrowsNamingTheFile)
{
    // A file where the folder should be: the folder cannot be made, whoever runs the test.
    const QString blocker = put(QStringLiteral("blocker"), "x");
    IniFile ini(QDir(blocker).filePath(QStringLiteral("Kuvo.ini")));
    // Written as try and catch because EXPECT_THROW checks the type of the exception but gives no
    // access to its message.
    try {
        ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
        ADD_FAILURE() << "no exception";
    } catch (const SysError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Kuvo.ini"))) << e.what();
    }
}

} // namespace
