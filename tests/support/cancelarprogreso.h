#pragma once

// Clicks the "Cancelar" of the shared progress window as soon as a loop shows it, from a timer
// that fires while the loop lets the window's events through, as a user's click lands.
#include "core/ajustes/tfprogressdialog.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace kuvo::test {

class CancelarProgreso {
public:
    // `antes` runs once, just before the click (to look at the window as it shows then).
    explicit CancelarProgreso(core::TfProgressDialog &progreso, std::function<void()> antes = {})
    {
        m_pulsar.setInterval(0);
        QObject::connect(&m_pulsar, &QTimer::timeout, &progreso, [this, &progreso, antes = std::move(antes)] {
            if (!progreso.btnCancelar->isVisible())
                return;
            m_visto = true;
            m_pulsar.stop();
            if (antes)
                antes();
            progreso.btnCancelar->click();
        });
        m_pulsar.start();
    }
    // Whether the button was seen and clicked.
    bool visto() const { return m_visto; }

private:
    QTimer m_pulsar;
    bool m_visto = false;
};

} // namespace kuvo::test
