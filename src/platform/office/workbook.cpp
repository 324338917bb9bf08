#include "platform/office/workbook.h"

#include <QFile>

namespace kuvo::office {
namespace {

quint64 keyOf(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &s : m_sheets)
        names << s.name;
    return names;
}

int Workbook::sheetIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const Workbook::Sheet &Workbook::sheet(int index) const
{
    if (index < 0 || index >= m_sheets.size())
        throw WorkbookError(QStringLiteral("The workbook has no sheet %1.").arg(index + 1));
    return m_sheets[index];
}

int Workbook::requireSheet(const QString &name) const
{
    const int index = sheetIndex(name);
    if (index < 0)
        throw WorkbookError(QStringLiteral("The workbook has no sheet named \"%1\".").arg(name));
    return index;
}

int Workbook::rowCount(int index) const
{
    return sheet(index).rows;
}

int Workbook::columnCount(int index) const
{
    return sheet(index).columns;
}

QVariant Workbook::cell(int index, int row, int column) const
{
    const Sheet &s = sheet(index);
    if (row < 0 || column < 0)
        return {};
    return s.cells.value(keyOf(row, column));
}

QVariant Workbook::cell(const QString &name, int row, int column) const
{
    return cell(requireSheet(name), row, column);
}

int Workbook::addSheet(const QString &name)
{
    m_sheets.append(Sheet{name, 0, 0, {}});
    return int(m_sheets.size() - 1);
}

void Workbook::setCell(int index, int row, int column, const QVariant &value)
{
    if (value.isNull() || row < 0 || column < 0)
        return;
    Sheet &s = m_sheets[index];
    s.cells.insert(keyOf(row, column), value);
    s.rows = std::max(s.rows, row + 1);
    s.columns = std::max(s.columns, column + 1);
}

QString columnLetters(int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

bool parseCellReference(QStringView reference, int &row, int &column)
{
    // The largest sheet Excel writes: 16384 columns ("XFD"), 1048576 rows.
    constexpr int maxColumns = 16384, maxRows = 1048576;
    qsizetype i = 0;
    const qsizetype n = reference.size();
    if (i < n && reference[i] == u'$')
        ++i;
    int col = 0, letters = 0;
    for (; i < n && reference[i].isLetter() && reference[i].unicode() < 128; ++i, ++letters) {
        col = col * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
        if (letters >= 3 || col > maxColumns)
            return false;
    }
    if (letters == 0)
        return false;
    if (i < n && reference[i] == u'$')
        ++i;
    qint64 r = 0;
    int digits = 0;
    for (; i < n && reference[i] >= u'0' && reference[i] <= u'9'; ++i, ++digits) {
        r = r * 10 + (reference[i].unicode() - '0');
        if (r > maxRows)
            return false;
    }
    if (digits == 0 || i != n || r < 1)
        return false;
    row = int(r - 1);
    column = col - 1;
    return true;
}

Workbook readWorkbook(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw WorkbookError(QStringLiteral("Cannot open the workbook %1.").arg(path));
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK"))
        return readXlsxWorkbook(path);
    if (head == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        return readXlsWorkbook(path);
    throw WorkbookError(QStringLiteral("%1 is not an Excel workbook.").arg(path));
}

} // namespace kuvo::office
