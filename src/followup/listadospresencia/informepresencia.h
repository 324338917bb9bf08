#pragma once

#include "platform/db/querydataset.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kuvo::db {
class Connection;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::followup {

// What the four attendance listings share: the report query `qrPresencia`, an A4 page whose
// header names the worker or project of the page with the criteria line, columns under group
// captions, a main group that starts a page per worker or project, an optional period group
// whose key is set at run time, the observations line under a card, group footers with the
// column sums and the footer lines with the page number. Created for one print.
class InformePresencia {
    Q_DECLARE_TR_FUNCTIONS(kuvo::followup::InformePresencia)

public:
    virtual ~InformePresencia();
    InformePresencia(const InformePresencia &) = delete;
    InformePresencia &operator=(const InformePresencia &) = delete;

    db::QueryDataset qrPresencia;
    report::Report &informe() { return m_informe; }

    // The criteria line (`laCriterioSeleccion`).
    void Poner_Criterio(const QString &texto);
    // The period group: the field it breaks on and shows, its header and footer labels.
    void Poner_Periodo(const QString &campo, const QString &cabecera, const QString &pie);
    bool Tiene_Periodo() const { return m_periodo != nullptr; }
    QString Campo_Periodo() const { return m_campoPeriodo; }
    // Observations lines under the cards that have them (control listings).
    void Poner_Observaciones(bool si) { m_observaciones = si; }
    bool Observaciones() const { return m_observaciones; }

    // The pages, the query opened when it is not.
    std::shared_ptr<report::Document> Documento();
    // The pages in the preview; returns once it has been closed.
    void Previsualizar();

protected:
    enum class Tipo { Texto, Cifra, Fecha, Libre };
    struct Columna {
        QString campo; // of the query; Libre: the name of the element its hook fills
        QString titulo;
        QString grupo{}; // the caption over the column; equal neighbours share one
        double ancho = 40;
        Tipo tipo = Tipo::Cifra;
        bool suma = false;
        bool negrita = false;
        bool centrada = false;
    };
    struct Forma {
        QString titulo;
        QString campoPrincipal;
        QString totalPrincipal; // "TOTAL OBRERO:" / "TOTAL PROYECTO:"
        std::vector<Columna> columnas;
        bool periodo = true;
        bool observaciones = false;
        bool categoria = false; // a category line under the worker's line
        QString cabeceraIzquierda{}; // a caption at the left edge over the first column
    };

    InformePresencia(db::Connection &conexion, Forma forma);

    // The worker's or project's line of the page header, on the page's first row.
    virtual QString Linea_Titulo() const = 0;
    virtual QString Linea_Categoria() const { return {}; }
    // The text of a Libre column on the current row.
    virtual QString Texto_Libre(const QString &) const { return {}; }
    // The period header's text on the group's first row (the key itself by default).
    virtual QString Texto_Periodo() const;

    // A text of the current row, trimmed.
    QString campo(const QString &nombre) const;
    // NIF + " - " + name of the row's worker.
    QString Obrero() const;
    bool Sin_Filas() const;

private:
    report::Report m_informe;
    Forma m_forma;
    report::Group *m_periodo = nullptr;
    report::Element *m_criterio = nullptr;
    report::Element *m_laPeriodo = nullptr;
    report::Element *m_laTotalPeriodo = nullptr;
    QString m_campoPeriodo;
    bool m_observaciones = false;
};

} // namespace kuvo::followup
