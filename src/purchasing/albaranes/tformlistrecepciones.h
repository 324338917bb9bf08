#pragma once

#include "purchasing/albaranes/criteriosalbaranes.h"
#include "purchasing/comun/listadocompras.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::db {
class MemDataset;
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing {

// The delivery-note listings over the list's selection.
class ListadoAlbaranes : public ListadoCompras {
public:
    // Reads the rows of the criteria; their caption goes under the title.
    virtual void Preparar(const albaranes::CriteriosAlbaranes &criterios) = 0;
};

// "Relación de albaranes": one row per note.
class TFormListRecepcionesRelacion : public ListadoAlbaranes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListRecepcionesRelacion)

public:
    TFormListRecepcionesRelacion();
    ~TFormListRecepcionesRelacion() override;
    void Preparar(const albaranes::CriteriosAlbaranes &criterios) override;
    db::QueryDataset &qrListado() const { return *m_query; }

private:
    std::unique_ptr<db::QueryDataset> m_query;
};

// "Ficha de albaranes": one row per note line, a return's quantity and amount negated, with
// their running total; the fourth column is the supplier's reference, or (by project) the
// destination project's code.
class TFormListRecepcionesTodos : public ListadoAlbaranes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListRecepcionesTodos)

public:
    explicit TFormListRecepcionesTodos(bool porProyecto = false);
    ~TFormListRecepcionesTodos() override;
    void Preparar(const albaranes::CriteriosAlbaranes &criterios) override;
    db::QueryDataset &qrListado() const { return *m_query; }

private:
    bool m_porProyecto;
    std::unique_ptr<db::QueryDataset> m_query;
};

class TFormListRecepcionesTodosProyecto : public TFormListRecepcionesTodos {
public:
    TFormListRecepcionesTodosProyecto() : TFormListRecepcionesTodos(true) {}
};

// "Resumen de Proyectos": the line totals per project code, site deliveries less site returns,
// with the project's customer.
class TFormListRecepcionesResumenProyectos : public ListadoAlbaranes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListRecepcionesResumenProyectos)

public:
    TFormListRecepcionesResumenProyectos();
    ~TFormListRecepcionesResumenProyectos() override;
    void Preparar(const albaranes::CriteriosAlbaranes &criterios) override;
    db::MemDataset &tbResumenProyectos() const { return *m_resumen; }

private:
    std::unique_ptr<db::MemDataset> m_resumen;
};

} // namespace kuvo::purchasing
