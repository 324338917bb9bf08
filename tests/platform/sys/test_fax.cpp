#include "platform/sys/fax.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;

// "Argumentos" of Fax.ini is split at blanks; double quotes group, and three double quotes stand for one
// literal double quote; single quotes and backslashes are ordinary characters; nothing is expanded.
TEST(FaxIni, ArgumentsAreSplitAtBlanksWithDoubleQuotesOnly)
{
    const struct {
        const char *argumentos;
        QStringList expected;
    } cases[] = {
        {"--dispositivo /dev/ttyACM0", {"--dispositivo", "/dev/ttyACM0"}},
        {"  -a   -b  ", {"-a", "-b"}},
        {"--modem \"ttyS 0\"", {"--modem", "ttyS 0"}},
        {"--titulo 'Obra nueva'", {"--titulo", "'Obra", "nueva'"}},
        {"\"dice \"\"\"hola\"\"\"\"", {"dice \"hola\""}},
        {"a\\ b $(rm) `x` ;|&", {"a\\", "b", "$(rm)", "`x`", ";|&"}},
        {"", {}},
    };
    QTemporaryDir dir;
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("Fax.ini"));
    for (const auto &c : cases) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Modem]\nPrograma=/usr/bin/enviar\nArgumentos=") + c.argumentos + "\n");
        f.close();
        const QList<sys::FaxProgram> programs = sys::readFaxPrograms(ini);
        ASSERT_EQ(programs.size(), 1) << c.argumentos;
        EXPECT_EQ(programs[0].arguments, c.expected) << c.argumentos;
    }
}
