#pragma once

#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::report {
class Document;
}
namespace kuvo::core {
class TFrm_Preview;
}

namespace kuvo::projects {

// The labour agreement of a project and its hour cost, as stored in the project's row: the
// agreement's sheet by worker category, the general-expenses scale, the variable costs and the
// hour cost. Portrait A4; it computes nothing.
class TConveniMObraRpt {
    Q_DECLARE_TR_FUNCTIONS(TConveniMObraRpt)

public:
    // `proyecto`: the cursor whose current row is printed (the core's perfilTb).
    explicit TConveniMObraRpt(db::Dataset &proyecto);
    ~TConveniMObraRpt();

    // The record window's " Imprimir Convenio": titled "Proyecto: " + DESCRIP and previewed.
    static void Imprimir_Convenio(db::Dataset &proyecto);

    // The line under the title ("Proyecto: " and the project's name).
    void setTitulo(const QString &linea);
    report::Report &Informe() { return m_informe; }
    std::shared_ptr<report::Document> Generar();
    // The preview, modeless (it frees itself when closed).
    core::TFrm_Preview *Previsualizar();

private:
    void construir();

    db::Dataset &m_proyecto;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
};

} // namespace kuvo::projects
