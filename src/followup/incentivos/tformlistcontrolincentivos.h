#pragma once

#include "followup/horas/horastareas.h"
#include "followup/horas/listadohoras.h"

#include <QCoreApplication>

namespace kuvo::followup {

// The listing of "Control de Incentivos": the rows of the window's list in its order and filter
// with their granted and used hours and incentives, and twelve totals of the leaf rows rounded
// to whole numbers.
class TFormListControlIncentivos : public ListadoHoras {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListControlIncentivos)

public:
    // lista: the window's list (its fields and the total mirrors); criterio: the window's
    // caption.
    TFormListControlIncentivos(db::Dataset &lista, const QString &proyecto, const QString &criterio,
                               const TarifasHora &tarifas);

    // A total as the summary prints it: rounded to a whole number, ties to even.
    static QString Total(double valor);
};

} // namespace kuvo::followup
