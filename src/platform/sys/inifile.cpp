#include "platform/sys/inifile.h"

#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace kuvo::sys {
namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::sys::IniFile)
};

// The file as lines, with what it takes to write it back as it came.
struct Document
{
    QStringList lines;
    QString eol = QStringLiteral("\n");
    bool endsWithEol = true;
    bool bom = false;
    bool latin1 = false; // files written by Windows programs are often not UTF-8
};

Document load(const QString &path)
{
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return doc;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.bom = true;
        bytes.remove(0, 3);
    }
    QString text;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) {
        doc.latin1 = true;
        text = QString::fromLatin1(bytes);
    }
    if (text.isEmpty())
        return doc;
    const qsizetype firstLf = text.indexOf(QLatin1Char('\n'));
    if (firstLf > 0 && text.at(firstLf - 1) == QLatin1Char('\r'))
        doc.eol = QStringLiteral("\r\n");
    doc.lines = text.split(QLatin1Char('\n'));
    doc.endsWithEol = doc.lines.constLast().isEmpty();
    if (doc.endsWithEol)
        doc.lines.removeLast();
    for (QString &line : doc.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return doc;
}

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

std::optional<IniFile::Entry> entry(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return IniFile::Entry{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line range [begin, end) of the first section of that name, the header excluded.
struct Range
{
    qsizetype header = -1;
    qsizetype end = -1;
};

Range findSection(const QStringList &lines, const QString &section)
{
    Range r;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines.at(i));
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (same(*name, section.trimmed()))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = lines.size();
    return r;
}

bool breaksForm(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Document doc = load(m_path);
    const Range r = findSection(doc.lines, section);
    for (qsizetype i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
        const std::optional<Entry> e = entry(doc.lines.at(i));
        if (e && same(e->key, key.trimmed()))
            return e->value;
    }
    return std::nullopt;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

std::optional<IniFile::Entry> IniFile::firstEntry(const QString &section) const
{
    const Document doc = load(m_path);
    const Range r = findSection(doc.lines, section);
    for (qsizetype i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
        if (std::optional<Entry> e = entry(doc.lines.at(i)))
            return e;
    }
    return std::nullopt;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString k = key.trimmed();
    if (breaksForm(section) || section.contains(QLatin1Char(']')) || breaksForm(k) || k.isEmpty()
        || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('['))
        || breaksForm(value)) {
        throw SysError(Tr::tr("La clave «%1» de la sección «%2» no se puede escribir en «%3».")
                           .arg(k, section, QDir::toNativeSeparators(m_path)));
    }

    Document doc = load(m_path);
    const Range r = findSection(doc.lines, section);
    if (r.header < 0) {
        doc.lines << QStringLiteral("[%1]").arg(section.trimmed()) << k + QLatin1Char('=') + value;
        doc.endsWithEol = true;
    } else {
        qsizetype insertAt = r.header + 1;
        bool replaced = false;
        for (qsizetype i = r.header + 1; i < r.end; ++i) {
            const std::optional<Entry> e = entry(doc.lines.at(i));
            if (!e)
                continue;
            if (same(e->key, k)) {
                doc.lines[i] = e->key + QLatin1Char('=') + value;
                replaced = true;
                break;
            }
            insertAt = i + 1;
        }
        if (!replaced) {
            doc.lines.insert(insertAt, k + QLatin1Char('=') + value);
            if (insertAt == doc.lines.size() - 1)
                doc.endsWithEol = true;
        }
    }

    QString text = doc.lines.join(doc.eol);
    if (doc.endsWithEol)
        text += doc.eol;
    bool latin1 = doc.latin1;
    if (latin1) {
        for (const QChar c : std::as_const(text)) {
            if (c.unicode() > 0xFF) {
                latin1 = false;
                break;
            }
        }
    }
    QByteArray bytes = latin1 ? text.toLatin1() : text.toUtf8();
    if (doc.bom && !latin1)
        bytes.prepend("\xEF\xBB\xBF");

    const QString folder = QFileInfo(m_path).absolutePath();
    QSaveFile file(m_path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        throw SysError(Tr::tr("No se puede escribir el fichero «%1».").arg(QDir::toNativeSeparators(m_path)));
    }
}

} // namespace kuvo::sys
