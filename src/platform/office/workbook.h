#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace kuvo::office {

// A workbook that cannot be read (missing, damaged, not a workbook) or a sheet it lacks; the
// text names the file and the reason.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The cells of a workbook read whole into memory, .xls or .xlsx alike. Rows and columns from 0.
// A value is a QString, a double or null (empty cell, or outside the used range). Dates and times
// of .xls files come as text ("YYYY-MM-DD", "HH:MM:SS"), booleans of .xlsx as 1 or 0, error
// values as their text ("#DIV/0!").
class Workbook {
public:
    int sheetCount() const { return int(m_sheets.size()); }
    QStringList sheetNames() const;
    // -1 when there is no sheet of that name (compared as Excel does, without regard to case).
    int sheetIndex(const QString &name) const;

    // The used range: one past the last row and column holding a value. Throw WorkbookError for
    // a sheet the workbook lacks.
    int rowCount(int sheet) const;
    int columnCount(int sheet) const;
    QVariant cell(int sheet, int row, int column) const;
    QVariant cell(const QString &sheet, int row, int column) const;

    // Used by the readers.
    int addSheet(const QString &name);
    void setCell(int sheet, int row, int column, const QVariant &value);

private:
    struct Sheet {
        QString name;
        int rows = 0;
        int columns = 0;
        QHash<quint64, QVariant> cells;
    };
    const Sheet &sheet(int index) const;
    int requireSheet(const QString &name) const;

    QList<Sheet> m_sheets;
};

// A1-style reference ("B12", "$B$12") to row 11, column 1; false for anything else.
bool parseCellReference(QStringView reference, int &row, int &column);
// The letters Excel heads a column with: 0 is "A", 25 "Z", 26 "AA".
QString columnLetters(int column);

// Throw WorkbookError. readWorkbook tells the two formats apart by their first bytes.
Workbook readXlsxWorkbook(const QString &path);
Workbook readXlsWorkbook(const QString &path);
Workbook readWorkbook(const QString &path);

} // namespace kuvo::office
