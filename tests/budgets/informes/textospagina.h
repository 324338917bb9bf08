#pragma once

#include "platform/report/document.h"

#include <QStringList>

#include <algorithm>

namespace kuvo::test {

// Every text of every page, in reading order.
inline QStringList textosDocumento(const report::Document &d)
{
    QStringList r;
    for (int i = 0; i < d.pageCount(); ++i)
        r << d.pageTexts(i);
    return r;
}

// The text items of the page that stand on the same line as the first item reading `texto`,
// left to right; empty when there is none.
inline QStringList filaDocumento(const report::Document &d, const QString &texto)
{
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::PageItem::Kind::Text && i.text == texto) {
                QList<const report::PageItem *> linea;
                for (const report::PageItem &j : p.items)
                    if (j.kind == report::PageItem::Kind::Text && !j.text.isEmpty()
                        && qAbs(j.rect.top() - i.rect.top()) < 1.0)
                        linea << &j;
                std::sort(linea.begin(), linea.end(),
                          [](const auto *a, const auto *b) { return a->rect.left() < b->rect.left(); });
                QStringList r;
                for (const auto *j : linea)
                    r << j->text;
                return r;
            }
    return {};
}

} // namespace kuvo::test
