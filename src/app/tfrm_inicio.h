#pragma once

#include <QWidget>

class QLabel;

namespace kuvo::app {

// The splash shown while the program creates its data modules and resident windows.
class TFrm_Inicio : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Inicio(QWidget *parent = nullptr);
    // Shows the text at once (the event loop is not running yet).
    void Mostrar_Texto(const QString &text);
    QString texto() const;

private:
    QLabel *m_loading = nullptr;
};

} // namespace kuvo::app
