#pragma once

#include "followup/horas/horastareas.h"
#include "platform/report/report.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::followup {

// The listing of "Control de Incentivos": the rows of the window's list in its order and filter
// with their granted and used hours and incentives, and twelve totals of the leaf rows rounded
// to whole numbers.
class TFormListControlIncentivos {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListControlIncentivos)

public:
    // lista: the window's list (its fields and the total mirrors); criterio: the window's
    // caption.
    TFormListControlIncentivos(db::Dataset &lista, const QString &proyecto, const QString &criterio,
                               const TarifasHora &tarifas);

    report::Report &informe() { return m_informe; }
    std::shared_ptr<report::Document> Documento();
    void Previsualizar();

    // A total as the summary prints it: rounded to a whole number, ties to even.
    static QString Total(double valor);

private:
    report::Report m_informe;
    db::Dataset &m_lista;
    double m_totales[12] = {};
};

} // namespace kuvo::followup
