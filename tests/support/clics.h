#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kuvo::test {

// A direct child of the window by its object name.
template <typename T> T *hijo(QWidget *w, const QString &nombre)
{
    return w->findChild<T *>(nombre, Qt::FindDirectChildrenOnly);
}

// A click as the user gives it: radio buttons and check boxes take it on their indicator, not on
// the blank beyond the text.
inline void pulsar(QAbstractButton *b)
{
    ASSERT_NE(b, nullptr);
    if (qobject_cast<QPushButton *>(b))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

} // namespace kuvo::test
