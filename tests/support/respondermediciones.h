#pragma once

// The user in "Mediciones": the first measurement line's units set, then Aceptar or Cancelar.
#include "budgets/mediciones/tformmediciones.h"
#include "platform/db/memdataset.h"

#include "dialogscript.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kuvo::test {

inline void ResponderMediciones(DialogScript &dialogs, double unidades,
                                QPushButton *budgets::TFormMediciones::*boton = &budgets::TFormMediciones::sbAceptar)
{
    dialogs.answerDialog(
        [unidades, boton](QDialog *d) {
            auto *v = qobject_cast<budgets::TFormMediciones *>(d);
            EXPECT_TRUE(v);
            if (!v)
                return 0;
            db::MemDataset &t = v->taMediciones();
            EXPECT_TRUE(t.moveTo(0));
            t.edit();
            t.field("PIGUAL").setValue(unidades);
            EXPECT_TRUE(t.post());
            (v->*boton)->click();
            return d->result();
        },
        QStringLiteral("FormMediciones"));
}

} // namespace kuvo::test
