// Small in-memory tables for the engine's tests.
#pragma once

#include "platform/db/memdataset.h"
#include "platform/report/document.h"

#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kuvo::reporttest {

using Fields = std::initializer_list<std::pair<const char *, db::FieldType>>;

// An open table with these fields and rows (values in field order).
inline std::unique_ptr<db::MemDataset> table(Fields fields, const QList<QVariantList> &rows)
{
    auto m = std::make_unique<db::MemDataset>();
    for (const auto &[name, type] : fields)
        m->addField(QString::fromLatin1(name), type, type == db::FieldType::String ? 200 : 0);
    m->open();
    for (const QVariantList &row : rows) {
        m->append();
        for (int i = 0; i < row.size(); ++i)
            m->field(i).setValue(row[i]);
        m->post();
    }
    m->first();
    return m;
}

// The text items of a page whose text starts with prefix, in reading order.
inline QStringList textsStarting(const report::Document &d, int page, const QString &prefix)
{
    QStringList out;
    for (const QString &t : d.pageTexts(page))
        if (t.startsWith(prefix))
            out << t;
    return out;
}

inline const report::PageItem *findText(const report::Document &d, int page, const QString &text)
{
    for (const report::PageItem &item : d.pages[page].items)
        if (item.kind == report::PageItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

} // namespace kuvo::reporttest
