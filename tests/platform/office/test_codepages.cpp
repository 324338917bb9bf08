#include "platform/office/codepages.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kuvo::office;

TEST(CodePages, SpanishLettersTakeEachPagesOwnBytes)
{
    struct Caso {
        CodePage page;
        const char *texto;
        QByteArray bytes;
        bool replaced;
    };
    const Caso casos[] = {
        {CodePage::Cp850, "áéíóúñÑüÁÉÍÓÚºª",
         QByteArray("\xA0\x82\xA1\xA2\xA3\xA4\xA5\x81\xB5\x90\xD6\xE0\xE9\xA7\xA6"), false},
        {CodePage::Cp437, "áéíóúñÑüÉ¿¡", QByteArray("\xA0\x82\xA1\xA2\xA3\xA4\xA5\x81\x90\xA8\xAD"), false},
        {CodePage::Cp437, "Á", QByteArray("?"), true},
        {CodePage::Windows1252, "áéíóúñÑüÁ€", QByteArray("\xE1\xE9\xED\xF3\xFA\xF1\xD1\xFC\xC1\x80"), false},
        {CodePage::Cp850, "€😀", QByteArray("??"), true},
        {CodePage::Windows1252, "Łódź", QByteArray("?\xF3" "d?"), true},
        {CodePage::Cp850, "plain ASCII |\\~", QByteArray("plain ASCII |\\~"), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        bool replaced = false;
        EXPECT_EQ(Encode(texto, c.page, &replaced), c.bytes);
        EXPECT_EQ(replaced, c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(Decode(c.bytes, c.page), texto);
        }
    }
}

TEST(CodePages, EveryDefinedByteRoundTripsToOneCharacterOfItsOwn)
{
    for (const CodePage page : {CodePage::Cp850, CodePage::Cp437, CodePage::Windows1252}) {
        SCOPED_TRACE(int(page));
        QSet<QChar> vistos;
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            const QString texto = Decode(byte, page);
            ASSERT_EQ(texto.size(), 1);
            if (texto[0] == QChar(0xFFFD)) {
                // Only Windows-1252 leaves bytes undefined.
                EXPECT_EQ(page, CodePage::Windows1252) << b;
                continue;
            }
            EXPECT_FALSE(vistos.contains(texto[0])) << b;
            vistos.insert(texto[0]);
            bool replaced = false;
            EXPECT_EQ(Encode(texto, page, &replaced), byte) << b;
            EXPECT_FALSE(replaced) << b;
        }
    }
}

TEST(CodePages, ReplacedIsNeverClearedAndWindows1252IsTheSameEncoder)
{
    bool replaced = true;
    EXPECT_EQ(Windows1252(QStringLiteral("Peña"), &replaced), QByteArray("Pe\xF1" "a"));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(Windows1252(QString()), QByteArray());
    // The C1 controls are no characters of Windows-1252.
    replaced = false;
    EXPECT_EQ(Windows1252(QString(QChar(0x81)), &replaced), QByteArray("?"));
    EXPECT_TRUE(replaced);
}
