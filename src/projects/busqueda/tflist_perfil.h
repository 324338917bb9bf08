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

namespace kuvo::projects {

// "Ficha de Proyecto": one page with the current row of the project cursor (identity, labour
// agreement and hourly prices, site and customer). It has no rows of its own.
class TFList_Perfil {
    Q_DECLARE_TR_FUNCTIONS(TFList_Perfil)

public:
    explicit TFList_Perfil(db::Dataset &proyecto);
    TFList_Perfil(const TFList_Perfil &) = delete;
    TFList_Perfil &operator=(const TFList_Perfil &) = delete;

    // "CODPROY - DESCRIP", or DESCRIP alone for a project without code.
    static QString Nombre_Proyecto(const db::Dataset &proyecto);

    report::Report &informe() { return m_informe; }
    std::shared_ptr<report::Document> Documento();
    // Shown in the preview; returns once it is closed.
    void Previsualizar();

private:
    // A section title on its silver bar; returns the top of its first row.
    double seccion(double top, const QString &titulo);
    // A label with the value in a rectangle beside it; no field: the element is returned empty.
    report::Element &valor(const char *etiqueta, double x, double top, double anchoEtiqueta, const char *campo,
                           double ancho, const char *mascara = nullptr);

    db::Dataset &m_proyecto;
    report::Report m_informe;
    report::Element *m_subtitulo = nullptr;
    report::Element *m_nombre = nullptr;
};

} // namespace kuvo::projects
