#include "platform/ui/listrefresh.h"

#include "platform/db/dataset.h"
#include "platform/i18n/retranslate.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kuvo::ui {

ListRefresh::ListRefresh(QWidget *window, db::Dataset &list, std::function<void()> changed)
    : QObject(window), m_window(window), m_list(&list), m_changed(std::move(changed))
{
    setObjectName(QStringLiteral("ListRefresh"));
    m_action = new QAction(window);
    m_action->setObjectName(QStringLiteral("acActualizar"));
    m_action->setShortcut(QKeySequence(Qt::Key_F5));
    m_action->setShortcutContext(Qt::WindowShortcut);
    connect(m_action, &QAction::triggered, this, [this] { refresh(); });
    window->addAction(m_action);
    window->installEventFilter(this);
    retranslate();
    i18n::onLanguageChange(window, [this] { retranslate(); });
}

void ListRefresh::retranslate()
{
    m_action->setText(tr("Actualizar"));
}

bool ListRefresh::refresh()
{
    db::Dataset *list = m_list.data();
    if (!list || !list->isActive() || list->state() != db::Dataset::State::Browse || list->controlsDisabled()
        || (m_condition && !m_condition()))
        return false;
    list->refresh();
    if (m_changed)
        m_changed();
    return true;
}

bool ListRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        if (!m_activatedOnce) {
            m_activatedOnce = true;
        } else if (!m_pending) {
            // After the event: the window's own code that made it active again (a record form
            // closing) finishes first, and the list is read once however many activations came.
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                // Not under a dialog the window's code is still running.
                const QWidget *modal = QApplication::activeModalWidget();
                if (!modal || modal == m_window)
                    refresh();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kuvo::ui
