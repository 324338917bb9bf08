#pragma once

#include <QMainWindow>

namespace kuvo::app {

// The main window until the main menu takes its place: it writes the log's entry and exit
// lines as the main menu does.
class ProvisionalMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit ProvisionalMenu(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_entered = false;
};

} // namespace kuvo::app
