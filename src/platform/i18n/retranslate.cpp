#include "platform/i18n/retranslate.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kuvo::i18n {
namespace {

// Lives as a child of the widget, so it dies with it.
class Retranslator : public QObject
{
public:
    Retranslator(QWidget *widget, std::function<void()> retranslate)
        : QObject(widget), m_widget(widget), m_retranslate(std::move(retranslate))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::LanguageChange)
            m_retranslate();
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_retranslate;
};

} // namespace

void onLanguageChange(QWidget *widget, std::function<void()> retranslate)
{
    if (!widget || !retranslate)
        return;
    retranslate();
    new Retranslator(widget, std::move(retranslate));
}

} // namespace kuvo::i18n
