#pragma once

#include "platform/report/report.h"
#include "projects/ficha/tfrm_perfil_listado.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::projects {

// "Proyectos": the rows the project list shows (the cursor with its filter and order), one
// line each, with the criteria of the list and the total of the budgets.
class TFormListFichaProyectoBuscar {
    Q_DECLARE_TR_FUNCTIONS(TFormListFichaProyectoBuscar)

public:
    TFormListFichaProyectoBuscar(db::Dataset &proyectos, const CriteriosListado &criterios);
    TFormListFichaProyectoBuscar(const TFormListFichaProyectoBuscar &) = delete;
    TFormListFichaProyectoBuscar &operator=(const TFormListFichaProyectoBuscar &) = delete;

    // "Presupuestado" (null or 0), "Aceptado", "En Ejecución", "Finalizado"; else empty.
    static QString Texto_Estado(const QVariant &estado);
    // "Criterios de selección: " and what the list holds (the searched dates, not the rows').
    static QString Texto_Criterios(const CriteriosListado &criterios);

    report::Report &informe() { return m_informe; }
    // The laid-out pages; the cursor is left on the row it was on.
    std::shared_ptr<report::Document> Documento();
    // Shown in the preview; returns once it is closed.
    void Previsualizar();

    // The list's "Imprimir".
    static void Imprimir_Listado(db::Dataset &proyectos, const CriteriosListado &criterios);

private:
    db::Dataset &m_proyectos;
    CriteriosListado m_criterios;
    report::Report m_informe;
    report::Element *m_estado = nullptr;
    report::Element *m_total = nullptr;
    double m_suma = 0;
};

} // namespace kuvo::projects
