#pragma once

#include "platform/db/money.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

// "Anotación de Incidencias": the hours a chapter lost to each of six causes and whether it is
// finished, stored on its task; other rows only consult them.
class TFormSegObEvolucionObraFicha : public QDialog {
    Q_OBJECT

public:
    struct Resultado {
        bool finalizada = false;
        Money total;
    };

    TFormSegObEvolucionObraFicha(db::Connection &c, bool editable, QWidget *parent = nullptr);

    // The task's record shown; what was saved, nothing when it was not (cancelled, consulted, or
    // the task is gone: "IDS_4", the dialog not shown).
    std::optional<Resultado> Editar_Incidencias(qint64 idTask);

    // The six amounts in order ABS, PFM, CUT, EAT, FSE, PIT.
    std::array<QLineEdit *, 6> campos{};
    QLineEdit *deTotal = nullptr;
    QCheckBox *cbTareaFinalizada = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

    void bbAceptarClick();
    // The total of the fields as they read now.
    Money Total() const;

private:
    void recalcular();
    Money valor(int i) const;

    db::Connection &m_c;
    bool m_editable;
    qint64 m_idTask = 0;
    bool m_grabado = false;
};

} // namespace kuvo::followup
