/*
 * Checks the text of a log line and what happens to it on disk. formatLine is tested alone with
 * fixed times, since its bytes can then be compared exactly; write() stamps the current time, so
 * its lines are matched by pattern and the stamp is checked against a range. The last test gives
 * the writer paths that cannot take a line and expects false, not an exception.
 */
#include "platform/sys/logwriter.h"

#include "qtprint.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using kuvo::sys::LogWriter;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One text and the full line it must give, stamp and line end included. The expected bytes are
// UTF-8.
struct Line
{
    const char *name;
    const char *text;
    const char *expected;
};

void PrintTo(const Line &l, std::ostream *os)
{
    *os << l.name;
}

class LogLineTest : public ::testing::TestWithParam<Line>
{
};

TEST_P(LogLineTest, OneLineEndingInCrLf)
{
    // 59 seconds, to show that the stamp cuts to the minute and does not round: 09:07:59 gives
    // 09:07.
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 59));
    EXPECT_EQ(LogWriter::formatLine(when, QString::fromUtf8(GetParam().text)), QByteArray(GetParam().expected));
}

// A CR followed by LF counts as one break, but LF followed by CR as two. So "a\r\nb\nc\rd" gets
// three marks, and "\n\r" gives two. Since the breaks are replaced, one message stays one line in
// the file.
INSTANTIATE_TEST_SUITE_P(Texts, LogLineTest,
                         ::testing::Values(Line{"plain", "Inicio", "05/03/2024 09:07: Inicio\r\n"},
                                           Line{"each_break", "a\r\nb\nc\rd", "05/03/2024 09:07: a<EOL>b<EOL>c<EOL>d\r\n"},
                                           Line{"lf_then_cr", "\n\r", "05/03/2024 09:07: <EOL><EOL>\r\n"},
                                           Line{"trailing_break", "fin\r\n", "05/03/2024 09:07: fin<EOL>\r\n"},
                                           Line{"utf8", "Construcción €", "05/03/2024 09:07: Construcci\xC3\xB3n \xE2\x82\xAC\r\n"},
                                           Line{"empty", "", "05/03/2024 09:07: \r\n"}));

TEST(LogWriterTest, TheHourIsOnTwentyFourHours)
{
    EXPECT_EQ(LogWriter::formatLine(QDateTime(QDate(1999, 12, 31), QTime(23, 59)), QStringLiteral("x")),
              QByteArray("31/12/1999 23:59: x\r\n"));
}

TEST(LogWriterTest, AppendsStampedLinesCreatingTheFolder)
{
    const QString archivos = QDir(kuvo::test::programFolder()).filePath(QStringLiteral("Archivos"));
    // Earlier tests may have left a log here; it must go so that write() has to create the folder
    // and the line count starts at zero.
    QDir(archivos).removeRecursively();
    LogWriter log;
    EXPECT_EQ(log.filePath(), archivos + QStringLiteral("/Kuvo.log"));

    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(log.write(QStringLiteral("primera")));
    // A second writer on the same default path has to append to the first one's line, not replace
    // it.
    ASSERT_TRUE(LogWriter().write(QStringLiteral("segunda\nparte")));
    const QDateTime after = QDateTime::currentDateTime();

    const QList<QByteArray> lines = bytesOf(log.filePath()).split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and what follows the last line end
    EXPECT_TRUE(lines.at(2).isEmpty());
    // Splitting at the line feed leaves the carriage return on each piece, so the pattern requires
    // it.
    const QRegularExpression form(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d): (.*)\r$"));
    const char *texts[] = {"primera", "segunda<EOL>parte"};
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = form.match(QString::fromUtf8(lines.at(i)));
        ASSERT_TRUE(m.hasMatch()) << lines.at(i).toStdString();
        EXPECT_EQ(m.captured(2), QString::fromUtf8(texts[i]));
        const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy hh:mm"));
        // The stamp has no seconds, so the lower bound goes back to the start of the minute, with
        // one second of slack: 09:07:42 becomes 09:06:59, and a stamp of 09:07 passes.
        EXPECT_GE(stamp, before.addSecs(-before.time().second() - 1));
        EXPECT_LE(stamp, after);
    }
}

TEST(LogWriterTest, AFailingDiskNeverStopsTheProgram)
{
    const QString root = QDir(kuvo::test::processRoot()).filePath(QStringLiteral("log"));
    QDir().mkpath(root);
    QFile(root + QStringLiteral("/file")).open(QIODevice::WriteOnly);
    // Makes a folder with the log's own name, so that opening it for writing fails.
    QDir().mkpath(root + QStringLiteral("/dir/Kuvo.log"));
    // Whoever runs the test: the folder cannot be made (a file stands in its way), the log is a
    // folder, and a log that opens but takes no line (a full disk).
    for (const QString &path : {root + QStringLiteral("/file/Archivos/Kuvo.log"), root + QStringLiteral("/dir/Kuvo.log"),
                                QStringLiteral("/dev/full")}) {
        const LogWriter log(path);
        EXPECT_FALSE(log.write(QStringLiteral("no cabe"))) << path.toStdString();
    }
}

} // namespace
