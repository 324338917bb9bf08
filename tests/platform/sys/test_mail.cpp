/*
 * Checks which addresses and attachment names may reach the desktop's mail program, and what that
 * program is then given. The first two tests call the filters directly. The last replaces xdg-mime
 * and xdg-email with scripts found first on PATH, then reads back the arguments that the second
 * one recorded. It changes environment variables of the whole process, so they are put back at its
 * end.
 */
#include "platform/sys/mail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kuvo;

// Refused are forms that a mail program could take for more than an address: a leading '-' reads
// as an option, and "mailto:" or "?attach=" as parts of a link. The cases ending in a line break
// matter because '$' in a regular expression also matches just before a final line feed.
TEST(Mail, OnlyPlainAddressesAreRecipients)
{
    const std::pair<const char *, bool> cases[] = {
        {"obra@construcciones-roca.es", true},
        {"j.garcia+pedidos@example.com", true},
        {"-oProxyCommand=evil@example.com", false},
        {"mailto:jefe@example.com", false},
        {"jefe@example.com?attach=/etc/passwd", false},
        {"a b@example.com", false},
        {"\"quoted\"@example.com", false},
        {"sinarroba.example.com", false},
        {"doble@@example.com", false},
        {"x@example..com", false},
        {"x@%41.com", false},
        {"", false},
        {"a@b.com\n", false},
        {"a@b.com\r\n", false},
        {"\na@b.com", false},
    };
    for (const auto &[address, plain] : cases)
        EXPECT_EQ(sys::isPlainAddress(QString::fromUtf8(address)), plain) << address;

    QStringList out;
    // Blanks around a piece are trimmed and the empty piece between ";;" is dropped without being
    // reported. What remains is either returned or, when it is no plain address, put in the second
    // list in its order.
    EXPECT_EQ(sys::splitAddresses(QStringLiteral("a@x.es; b@y.es;;  -x@z.es ; c d@w.es"), &out),
              (QStringList{"a@x.es", "b@y.es"}));
    EXPECT_EQ(out, (QStringList{"-x@z.es", "c d@w.es"}));
}

TEST(Mail, AttachmentNamesKeepOnlySafeCharacters)
{
    EXPECT_EQ(sys::safeAttachmentName(QStringLiteral("Presupuesto fase 1.2_.pdf")),
              QStringLiteral("Presupuesto_fase_1.2_.pdf"));
    // Each character outside the kept set becomes one underscore: the "ñ" gives one, the blank,
    // '$' and '(' give three, and ')' gives one.
    EXPECT_EQ(sys::safeAttachmentName(QStringLiteral("Año $(rm).pdf")), QStringLiteral("A_o___rm_.pdf"));
    // Two dots are kept characters, yet they name the parent folder, so a fixed name takes their
    // place.
    EXPECT_EQ(sys::safeAttachmentName(QStringLiteral("..")), QStringLiteral("adjunto"));
}

// The desktop's programs replaced by scripts that write what they were given.
TEST(Mail, TheDesktopMailProgramGetsAnArgumentListAndNeedsAMailClient)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir d(dir.path());
    d.mkpath(QStringLiteral("bin"));
    d.mkpath(QStringLiteral("share/applications"));
    const auto script = [&](const QString &name, const QByteArray &body) {
        QFile f(d.filePath(QStringLiteral("bin/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    script(QStringLiteral("xdg-mime"), "echo correo.desktop\n");
    // Writes one argument per line to the file "args" beside the bin folder, so the test can see
    // how they were divided.
    script(QStringLiteral("xdg-email"), "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/../args\"\n");
    // Rewrites the same desktop entry with other categories; available() therefore has to look
    // again on each call.
    const auto desktop = [&](const char *categories) {
        QFile f(d.filePath(QStringLiteral("share/applications/correo.desktop")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Desktop Entry]\nType=Application\nName=Correo\nCategories=") + categories + "\n");
    };
    const QByteArray oldPath = qgetenv("PATH"), oldData = qgetenv("XDG_DATA_DIRS"), oldHome = qgetenv("XDG_DATA_HOME");
    // Put in front so that the scripts hide installed programs of the same name; the rest stays
    // because the scripts themselves need tools such as dirname.
    qputenv("PATH", QFile::encodeName(d.filePath(QStringLiteral("bin"))) + ":" + oldPath);
    qputenv("XDG_DATA_DIRS", QFile::encodeName(d.filePath(QStringLiteral("share"))));
    // Points to a folder that is not created, so no desktop entry of the user's can answer
    // instead.
    qputenv("XDG_DATA_HOME", QFile::encodeName(d.filePath(QStringLiteral("nohome"))));

    desktop("Network;WebBrowser;");
    EXPECT_FALSE(sys::mailService().available()) << "a browser would drop the attachment";
    desktop("Office;Network;Email;");
    EXPECT_TRUE(sys::mailService().available());

    sys::MailMessage m;
    // The second recipient looks like an option. It is left out and the message still goes to the
    // first.
    m.to = {QStringLiteral("obra@example.com"), QStringLiteral("--help")};
    m.subject = QStringLiteral("Presupuesto; rm -rf ~");
    m.body = QStringLiteral("Línea 1\n$(whoami)");
    m.attachments = {d.filePath(QStringLiteral("p.pdf"))};
    QString error;
    EXPECT_TRUE(sys::mailService().send(m, &error)) << error.toStdString();
    QFile args(d.filePath(QStringLiteral("args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The body is a single argument, but its line break spreads it over two entries here. That
    // "$(whoami)" arrives as written shows that no shell expanded it.
    EXPECT_EQ(got, (QStringList{"--subject", "Presupuesto; rm -rf ~", "--body", "Línea 1", "$(whoami)", "--attach",
                                d.filePath(QStringLiteral("p.pdf")), "obra@example.com"}));

    qputenv("PATH", oldPath);
    qputenv("XDG_DATA_DIRS", oldData);
    qputenv("XDG_DATA_HOME", oldHome);
}
