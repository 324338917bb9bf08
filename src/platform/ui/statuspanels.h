#pragma once

#include <QStatusBar>

#include <vector>

class QLabel;

namespace kuvo::ui {

// A status bar of text panels side by side; on every resize the first two take a third of
// the bar's width each (truncated) and the last takes what is left.
class StatusPanels : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusPanels(int panels, QWidget *parent = nullptr);
    QLabel *panel(int index) const { return m_panels.at(static_cast<std::size_t>(index)); }
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    // The panels follow the bar's width, so they never hold its window wider.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::vector<QLabel *> m_panels;
};

} // namespace kuvo::ui
