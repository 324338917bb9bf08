#include "platform/office/xlsxbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <stdexcept>
#include <utility>

namespace kuvo::office {

struct XlsxBook::Impl {
    QString path;
    // The library writes here; the target gets the whole book at close.
    QTemporaryDir scratch;
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    QHash<QString, lxw_format *> formats;
    QSet<QString> sheetNames;

    lxw_format *formatFor(const XlsxCellStyle &style);
};

namespace {

// The text of a failure to write a workbook, told to the user.
struct BookTexts {
    Q_DECLARE_TR_FUNCTIONS(XlsxBook)
};

QByteArray utf8(const QString &s)
{
    return s.toUtf8();
}

[[noreturn]] void fail(const QString &path, const QString &why)
{
    throw std::runtime_error(BookTexts::tr("No se ha podido escribir el libro %1: %2")
                                 .arg(QDir::toNativeSeparators(path), why)
                                 .toStdString());
}

[[noreturn]] void fail(const QString &path, const char *why)
{
    fail(path, QString::fromUtf8(why));
}

QString scratchFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("libro.xlsx"));
}
} // namespace

XlsxBook::XlsxBook(const QString &path) : d(std::make_unique<Impl>())
{
    d->path = path;
    if (!d->scratch.isValid())
        fail(path, d->scratch.errorString());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    d->book = workbook_new_opt(utf8(scratchFile(d->scratch)).constData(), &options);
    if (!d->book)
        fail(path, "cannot create the workbook");
}

XlsxBook::~XlsxBook()
{
    if (d->book) {
        // A book its owner did not close frees what it holds and leaves the target alone.
        workbook_close(d->book);
    }
}

void XlsxBook::addSheet(const QString &name)
{
    QString clean;
    for (QChar c : name)
        clean += QStringLiteral("[]:*?/\\").contains(c) ? QChar(u'_') : c;
    clean = clean.trimmed().left(31);
    // Excel refuses a name that starts or ends with an apostrophe.
    while (clean.startsWith(u'\''))
        clean.remove(0, 1);
    while (clean.endsWith(u'\''))
        clean.chop(1);
    if (clean.isEmpty())
        clean = QStringLiteral("Hoja");
    QString unique = clean;
    for (int n = 2; d->sheetNames.contains(unique.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = clean.left(31 - suffix.size()) + suffix;
    }
    d->sheetNames.insert(unique.toLower());
    d->sheet = workbook_add_worksheet(d->book, utf8(unique).constData());
    if (!d->sheet)
        fail(d->path, "cannot add a sheet");
}

lxw_format *XlsxBook::Impl::formatFor(const XlsxCellStyle &style)
{
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(style.bold).arg(style.numberFormat).arg(style.align).arg(style.wrap);
    if (key == QLatin1String("0||0|0"))
        return nullptr;
    auto it = formats.find(key);
    if (it != formats.end())
        return *it;
    lxw_format *f = workbook_add_format(book);
    if (style.bold)
        format_set_bold(f);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(f, style.numberFormat.toUtf8().constData());
    switch (style.align) {
    case 1: format_set_align(f, LXW_ALIGN_LEFT); break;
    case 2: format_set_align(f, LXW_ALIGN_CENTER); break;
    case 3: format_set_align(f, LXW_ALIGN_RIGHT); break;
    default: break;
    }
    if (style.wrap)
        format_set_text_wrap(f);
    formats.insert(key, f);
    return f;
}

void XlsxBook::writeText(int row, int column, const QString &text, const CellStyle &style)
{
    if (!d->sheet)
        addSheet(QString());
    if (text.isEmpty())
        return;
    const lxw_error e =
        worksheet_write_string(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               utf8(text.left(32767)).constData(), d->formatFor(style));
    if (e != LXW_NO_ERROR)
        fail(d->path, lxw_strerror(e));
}

void XlsxBook::writeNumber(int row, int column, double value, const CellStyle &style)
{
    if (!d->sheet)
        addSheet(QString());
    const lxw_error e = worksheet_write_number(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                               value, d->formatFor(style));
    if (e != LXW_NO_ERROR)
        fail(d->path, lxw_strerror(e));
}

void XlsxBook::setColumnWidth(int column, double width)
{
    if (!d->sheet)
        addSheet(QString());
    worksheet_set_column(d->sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
}

void XlsxBook::close()
{
    if (!d->book)
        return;
    if (!d->sheet)
        addSheet(QString()); // a workbook needs a sheet
    lxw_workbook *book = std::exchange(d->book, nullptr);
    const lxw_error e = workbook_close(book);
    if (e != LXW_NO_ERROR)
        fail(d->path, lxw_strerror(e));
    // Replaced whole, with the permissions every other file of the program gets.
    QFile written(scratchFile(d->scratch));
    if (!written.open(QIODevice::ReadOnly))
        fail(d->path, written.errorString());
    const QByteArray bytes = written.readAll();
    QSaveFile out(d->path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        fail(d->path, out.errorString());
}

} // namespace kuvo::office
