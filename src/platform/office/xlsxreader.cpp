#include "platform/office/workbook.h"
#include "platform/office/zipfile.h"

#include <QHash>
#include <QXmlStreamReader>

namespace kuvo::office {
namespace {

// No part of a workbook this program reads comes near it; a larger one is a zip bomb.
constexpr qint64 partLimit = 256LL * 1024 * 1024;

struct Context {
    QString path;
    ZipReader &zip;

    [[noreturn]] void fail(const QString &why) const
    {
        throw WorkbookError(QStringLiteral("Cannot read the workbook %1: %2").arg(path, why));
    }
    bool has(const QString &entry) const
    {
        for (const ZipEntry &e : zip.entries())
            if (e.name == entry)
                return true;
        return false;
    }
    QByteArray part(const QString &entry) const
    {
        try {
            return zip.read(entry, partLimit);
        } catch (const ZipError &e) {
            fail(QStringLiteral("%1: %2").arg(entry, QString::fromUtf8(e.what())));
        }
    }
    void check(const QXmlStreamReader &xml, const QString &entry) const
    {
        if (xml.hasError())
            fail(QStringLiteral("%1 line %2: %3").arg(entry).arg(xml.lineNumber()).arg(xml.errorString()));
    }
};

// A relationship target is relative to the folder of the part that names it, or absolute.
QString resolve(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QString t = target;
    while (t.startsWith(QLatin1String("./")))
        t = t.mid(2);
    return QStringLiteral("xl/") + t;
}

// The text of an <si> or <is> element: its <t>, or the <t> of each run; phonetic runs left out.
QString richText(QXmlStreamReader &xml)
{
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"t")
                text += xml.readElementText();
            else if (xml.name() == u"rPh")
                xml.skipCurrentElement();
        } else if (xml.isEndElement() && xml.name() == end) {
            break;
        }
    }
    return text;
}

QStringList sharedStrings(const Context &c, const QString &entry)
{
    QStringList strings;
    if (entry.isEmpty() || !c.has(entry))
        return strings;
    QXmlStreamReader xml(c.part(entry));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings << richText(xml);
    }
    c.check(xml, entry);
    return strings;
}

void readSheet(const Context &c, const QString &entry, const QStringList &strings, Workbook &book, int sheet)
{
    QXmlStreamReader xml(c.part(entry));
    int row = -1, column = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const auto r = xml.attributes().value(QLatin1String("r"));
            bool ok = true;
            row = r.isEmpty() ? row + 1 : r.toInt(&ok) - 1;
            if (!ok || row < 0)
                c.fail(QStringLiteral("%1: a row numbered \"%2\"").arg(entry, r.toString()));
            column = -1;
        } else if (xml.name() == u"c") {
            const QXmlStreamAttributes attributes = xml.attributes();
            const auto ref = attributes.value(QLatin1String("r"));
            if (ref.isEmpty()) {
                ++column;
                if (row < 0)
                    row = 0;
            } else if (!parseCellReference(ref, row, column)) {
                c.fail(QStringLiteral("%1: a cell named \"%2\"").arg(entry, ref.toString()));
            }
            const auto type = attributes.value(QLatin1String("t"));
            QString raw;
            bool inlineText = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == u"v") {
                        raw = xml.readElementText();
                    } else if (xml.name() == u"is") {
                        raw = richText(xml);
                        inlineText = true;
                    } else {
                        xml.skipCurrentElement(); // formulas and extensions
                    }
                } else if (xml.isEndElement() && xml.name() == u"c") {
                    break;
                }
            }
            QVariant value;
            if (inlineText || type == u"str" || type == u"inlineStr") {
                value = raw;
            } else if (type == u"s") {
                bool ok = false;
                const int i = raw.toInt(&ok);
                if (!ok || i < 0 || i >= strings.size())
                    c.fail(QStringLiteral("%1: cell %2 names a text the workbook lacks").arg(entry, ref.toString()));
                value = strings[i];
            } else if (type == u"e" || type == u"d") {
                value = raw; // "#DIV/0!" and the like as Excel shows them; ISO dates as written
            } else if (!raw.isEmpty()) {
                bool ok = false;
                const double d = raw.toDouble(&ok);
                if (!ok)
                    c.fail(QStringLiteral("%1: cell %2 holds \"%3\", not a number").arg(entry, ref.toString(), raw));
                value = d; // numbers and booleans (1, 0)
            }
            book.setCell(sheet, row, column, value);
        }
    }
    c.check(xml, entry);
}

} // namespace

Workbook readXlsxWorkbook(const QString &path)
{
    std::unique_ptr<ZipReader> zip;
    try {
        zip = std::make_unique<ZipReader>(path);
    } catch (const ZipError &e) {
        throw WorkbookError(QStringLiteral("Cannot read the workbook %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
    const Context c{path, *zip};
    const QString workbookEntry = QStringLiteral("xl/workbook.xml");
    const QString relsEntry = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!c.has(workbookEntry) || !c.has(relsEntry))
        c.fail(QStringLiteral("the archive is not an Excel workbook."));

    QHash<QString, QString> targets;
    QString sharedEntry;
    {
        QXmlStreamReader xml(c.part(relsEntry));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship") {
                const QXmlStreamAttributes a = xml.attributes();
                const QString target = resolve(a.value(QLatin1String("Target")).toString());
                targets.insert(a.value(QLatin1String("Id")).toString(), target);
                if (a.value(QLatin1String("Type")).endsWith(u"/sharedStrings"))
                    sharedEntry = target;
            }
        }
        c.check(xml, relsEntry);
    }

    QList<QPair<QString, QString>> sheets; // name, part
    {
        QXmlStreamReader xml(c.part(workbookEntry));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet") {
                const QXmlStreamAttributes a = xml.attributes();
                QString id;
                for (const QXmlStreamAttribute &attribute : a)
                    if (attribute.name() == u"id")
                        id = attribute.value().toString();
                const QString name = a.value(QLatin1String("name")).toString();
                if (!targets.contains(id))
                    c.fail(QStringLiteral("the sheet \"%1\" has no part.").arg(name));
                sheets.append({name, targets.value(id)});
            }
        }
        c.check(xml, workbookEntry);
    }

    const QStringList strings = sharedStrings(c, sharedEntry);
    Workbook book;
    for (const auto &[name, entry] : sheets)
        readSheet(c, entry, strings, book, book.addSheet(name));
    return book;
}

} // namespace kuvo::office
