#include "platform/ui/statuspanels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace kuvo::ui {

StatusPanels::StatusPanels(int panels, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // The panels sit in a row of their own: the bar lays its items out again only when its
    // height changes, so widths set on every resize would not be followed.
    auto *fila = new QWidget(this);
    fila->setObjectName(QStringLiteral("paneles"));
    auto *columnas = new QHBoxLayout(fila);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->setSpacing(2);
    const int n = std::max(1, panels);
    for (int i = 0; i < n; ++i) {
        auto *l = new QLabel(fila);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        // A long text must not widen the bar beyond its window: the first two are as wide as
        // the resize says, the last takes what is left.
        const bool ultimo = i == n - 1;
        l->setSizePolicy(ultimo ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Preferred);
        if (!ultimo)
            l->setFixedWidth(0);
        columnas->addWidget(l, ultimo ? 1 : 0);
        m_panels.push_back(l);
    }
    addWidget(fila, 1);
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
