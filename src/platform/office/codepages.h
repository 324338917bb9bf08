#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kuvo::office {

// The single-byte code pages that old exchange files are written in. Their lower half is ASCII.
enum class CodePage { Cp850, Cp437, Windows1252 };

// The text of the bytes; a byte the page leaves undefined becomes U+FFFD.
QString Decode(QByteArrayView bytes, CodePage page);
// The bytes of the text; a character outside the page becomes "?", and `replaced` (when given)
// is set to true; it is never set to false.
QByteArray Encode(QStringView text, CodePage page, bool *replaced = nullptr);

// Text in Windows-1252; a character outside it becomes "?".
inline QByteArray Windows1252(QStringView text, bool *replaced = nullptr)
{
    return Encode(text, CodePage::Windows1252, replaced);
}

} // namespace kuvo::office
