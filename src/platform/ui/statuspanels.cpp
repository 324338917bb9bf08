#include "platform/ui/statuspanels.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace kuvo::ui {

StatusPanels::StatusPanels(int panels, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    const int n = std::max(1, panels);
    for (int i = 0; i < n; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        // A long text must not widen the bar beyond its window.
        l->setMinimumWidth(0);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addWidget(l, i == n - 1 ? 1 : 0);
        m_panels.push_back(l);
    }
}

QSize StatusPanels::minimumSizeHint() const
{
    return {0, QStatusBar::minimumSizeHint().height()};
}

void StatusPanels::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    const int tercio = width() / 3;
    for (std::size_t i = 0; i + 1 < m_panels.size() && i < 2; ++i)
        m_panels[i]->setFixedWidth(tercio);
}

} // namespace kuvo::ui
