#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace kuvo::db {
class Dataset;
}

namespace kuvo::ui {

// A list of records that other workstations may change while it is shown: it is read again
// when its window becomes active again and by its "Actualizar" action (F5), back on the row it
// was on while that row still exists. A list being edited, walked by the code (controls
// disabled) or closed is left alone.
class ListRefresh : public QObject {
    Q_OBJECT

public:
    // `changed` runs after each re-read (counts, captions); the action belongs to the window.
    ListRefresh(QWidget *window, db::Dataset &list, std::function<void()> changed = {});

    QAction *action() const { return m_action; }
    // Only while this holds (a window that shows the list in one of its modes).
    void setCondition(std::function<bool()> condition) { m_condition = std::move(condition); }
    // Reads the list again now; false when it was left alone.
    bool refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    QPointer<QWidget> m_window;
    QPointer<db::Dataset> m_list;
    std::function<void()> m_changed;
    std::function<bool()> m_condition;
    QAction *m_action = nullptr;
    // The first activation comes with the opening, which has just read the list.
    bool m_activatedOnce = false;
    bool m_pending = false;
};

} // namespace kuvo::ui
