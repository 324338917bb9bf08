#pragma once

#include "core/informes/rutinasinforme.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// The cost printout of the project cost analysis: one row per line and component of the
// printout dataset, grouped by the scope of the level (base unit, chapter, work unit, line),
// the value columns of a report-column list, group totals and the project's total.
class TMaterialsFormInforme {
public:
    TMaterialsFormInforme();

    // The settings, before Ajustar_Columnas_Totales.
    void Establecer_Titulo(const QString &titulo, const QString &proyecto);
    // Left and width of the fixed columns (number, unit, description) and of the value columns.
    void Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho);
    void Establecer_Fuentes(int titulo, int detalle, int cabeceras, int pies);
    // Level code (6 whole work, 1, 2, 3, 5) and the project's numbering mode (work units with 2).
    void Establecer_Nivel(int nivel, int modoNumeracion);
    // Creates the bands' elements for the columns; call once.
    void Ajustar_Columnas_Totales(const core::TRptFieldList &campos);

    // Lays the pages out over the dataset (walked from its first row).
    std::shared_ptr<report::Document> Componer(db::Dataset *datos);

    report::Report &informe() { return m_informe; }

private:
    QFont fuente(int puntos, bool negrita = false) const;
    report::Element &campo(report::Band &banda, const QString &nombre, double left, double width, double top, int puntos,
                           bool negrita);
    void identificacion(report::Band &banda, const char *numero, const char *descripcion, int puntos, bool negrita);

    report::Report m_informe;
    report::Group *m_proyecto = nullptr;
    report::Group *m_base = nullptr;
    report::Group *m_capitulo = nullptr;
    report::Group *m_uobra = nullptr;
    report::Group *m_linea = nullptr;
    int m_fijaIzq = 17, m_fijaAncho = 370, m_valIzq = 387, m_valAncho = 343;
    int m_fTitulo = 8, m_fDetalle = 7, m_fCabeceras = 8, m_fPies = 7;
    int m_nivel = 6;
    int m_modo = 0;
    bool m_ajustado = false;
};

} // namespace kuvo::projects
