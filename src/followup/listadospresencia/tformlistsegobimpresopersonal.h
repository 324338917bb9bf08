#pragma once

#include "platform/report/report.h"

#include <QCoreApplication>

#include <memory>

class QWidget;

namespace kuvo::db {
class MemDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::followup {

// "CONTROL PERSONAL": blank staff-control sheets on which site staff write a worker's days by
// hand, two to an A4 page, one page per copy.
class TFormListSegObImpresoPersonal {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::TFormListSegObImpresoPersonal)

public:
    TFormListSegObImpresoPersonal();
    ~TFormListSegObImpresoPersonal();

    // Two sheets for each copy, from rows of this print alone (another workstation's count never
    // mixes in).
    void Generar_NumCopias(int copias);
    int Hojas();

    report::Report &informe() { return m_informe; }
    std::shared_ptr<report::Document> Documento();

    // The sheets of that many copies in the preview, shown modeless (the menu's module window).
    static QWidget *Previsualizar(int copias);

private:
    report::Report m_informe;
    std::unique_ptr<db::MemDataset> m_hojas;
};

} // namespace kuvo::followup
