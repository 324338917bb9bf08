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
        : QObject(widget), m_widget(widget), m_class(widget->metaObject()), m_retranslate(std::move(retranslate))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::LanguageChange) {
            m_retranslate();
        } else if (event->type() == QEvent::Show && m_class) {
            // Registered by a base class while the widget was being built: texts looked up by the
            // widget's class name are its own class's only now.
            if (m_widget->metaObject() != m_class)
                m_retranslate();
            m_class = nullptr;
        }
        return false;
    }

private:
    QWidget *m_widget;
    const QMetaObject *m_class;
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
