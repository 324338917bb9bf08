#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kuvo::sys {

// The program's log, "Archivos/Kuvo.log" under the program folder. One line per call:
// "dd/mm/yyyy hh:mm: text" ending in CRLF, the text in UTF-8 with each line break inside it
// written as "<EOL>". Writing never throws: a log that cannot be written is given up on
// silently, so that a failing disk never stops the program.
class LogWriter
{
public:
    explicit LogWriter(QString filePath = defaultPath());

    static QString defaultPath();
    QString filePath() const { return m_path; }

    // Appends one line stamped now; creates the file and its folder when missing. False when
    // the line could not be written.
    bool write(const QString &text) const noexcept;

    // The line as it goes to the file.
    static QByteArray formatLine(const QDateTime &when, const QString &text);

private:
    QString m_path;
};

} // namespace kuvo::sys
