/*
 * Reads the first worksheet of an .xlsx into a map of cells, with the text and look that each
 * cell's indexes lead to. The unzip program extracts each XML part. Shared strings and styles are
 * loaded first, because the sheet's cells refer to both by position. A failed extraction is
 * recorded as a test failure, yet reading goes on with whatever output came.
 */
#include "xlsxsheet.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kuvo::test {

QByteArray unzipMember(const QString &zip, const QString &member)
{
    // With -p, unzip writes the member's bytes to standard output, so no temporary file is needed.
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << member.toStdString();
    return p.readAllStandardOutput();
}

XSheet readXlsx(const QString &path)
{
    // Each si appends an entry even if it has no text, so that later indexes stay right; several t
    // runs within one are joined.
    QStringList strings;
    {
        QXmlStreamReader x(unzipMember(path, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si")
                strings.append(QString());
            else if (x.isStartElement() && x.name() == u"t")
                strings.last() += x.readElementText();
        }
    }
    struct Xf
    {
        int numFmt = 0;
        int font = 0;
        QString align;
    };
    // Built-in format ids normally have no numFmt element in the styles, so these are seeded here.
    QHash<int, QString> formats = {{0, {}},           {1, "0"},     {2, "0.00"},
                                   {3, "#,##0"},      {4, "#,##0.00"}};
    QList<bool> boldFonts;
    QList<Xf> xfs;
    {
        QXmlStreamReader x(unzipMember(path, QStringLiteral("xl/styles.xml")));
        // Other lists hold xf elements too, but a cell's style index counts only those in cellXfs.
        bool inXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                const auto a = x.attributes();
                if (x.name() == u"numFmt")
                    formats.insert(a.value("numFmtId").toInt(), a.value("formatCode").toString());
                else if (x.name() == u"font")
                    boldFonts.append(false);
                else if (x.name() == u"b" && !boldFonts.isEmpty())
                    boldFonts.last() = true;
                else if (x.name() == u"cellXfs")
                    inXfs = true;
                else if (inXfs && x.name() == u"xf")
                    xfs.append({a.value("numFmtId").toInt(), a.value("fontId").toInt(), {}});
                else if (inXfs && x.name() == u"alignment")
                    xfs.last().align = a.value("horizontal").toString();
            } else if (x.isEndElement() && x.name() == u"cellXfs") {
                inXfs = false;
            }
        }
    }
    XSheet sheet;
    QXmlStreamReader x(unzipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != u"c")
            continue;
        const QString ref = x.attributes().value("r").toString();
        const QString type = x.attributes().value("t").toString();
        const int style = x.attributes().value("s").toInt();
        // Letters are base-26 digits from A = 1: "AB12" gives 1, then 1 * 26 + 2 = 28, stored as
        // column 27, row 11.
        int column = 0;
        qsizetype i = 0;
        for (; i < ref.size() && ref[i].isLetter(); ++i)
            column = column * 26 + (ref[i].unicode() - 'A' + 1);
        const int row = ref.mid(i).toInt() - 1;
        XCell cell;
        while (!(x.isEndElement() && x.name() == u"c") && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"v")
                cell.text = x.readElementText();
        }
        cell.number = type.isEmpty() || type == u"n";
        if (type == u"s")
            cell.text = strings.value(cell.text.toInt());
        // A style index out of range yields a default Xf: empty alignment, format 0, font 0.
        const Xf xf = xfs.value(style);
        cell.format = formats.value(xf.numFmt);
        cell.align = xf.align;
        cell.bold = boldFonts.value(xf.font);
        sheet.cells[{row, column - 1}] = cell;
    }
    return sheet;
}

} // namespace kuvo::test
