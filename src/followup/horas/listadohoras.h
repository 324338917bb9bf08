#pragma once

#include "platform/report/report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::followup {

// A column of a listing's header: its caption, the group caption over it (empty: none) and
// where it stands.
struct TituloColumna {
    QString titulo;
    QString grupo;
    double left, ancho;
    Qt::Alignment alineacion;
};
// The captions at `top` and, above them at 0, each group caption centred over the run of
// neighbouring columns that share it.
void Anadir_Titulos_Columnas(report::Band &banda, const std::vector<TituloColumna> &columnas, double top, double alto,
                             const QFont &letra);

// The frame the listings of the hours windows share: an A4 page with the logo, the title and the
// lines under it in the page header, columns under group captions, one line per row of the
// window's list in its order and filter, a summary with the total's caption and the column
// totals of the leaf rows, and the footer lines with the page number.
class ListadoHoras {
public:
    enum class Tipo { Texto, Cifra, Si, Libre };
    struct Columna {
        QString grupo; // the caption over the column; equal neighbours share one
        QString titulo;
        QString campo; // of the list; Libre: the name of the label the line hook fills
        double ancho;
        Tipo tipo = Tipo::Cifra;
        QString espejo{}; // the total mirror summed under the column, empty for none
    };

    // lineas: the texts under the title, each a named element ("laProyecto", …) with its text.
    ListadoHoras(db::Dataset &lista, const QString &titulo, const std::vector<std::pair<QString, QString>> &lineas,
                 std::vector<Columna> columnas, const QString &textoTotal, const QString &si);
    virtual ~ListadoHoras();
    ListadoHoras(const ListadoHoras &) = delete;
    ListadoHoras &operator=(const ListadoHoras &) = delete;

    report::Report &informe() { return m_informe; }
    std::shared_ptr<report::Document> Documento();
    void Previsualizar();

    // A total rounded to a whole number, ties to even, in the mask.
    static QString Redondear(double valor, const QString &mascara);

protected:
    // The summary element under a column (named "la" + mirror, or as given).
    report::Element &anadirResumen(const QString &nombre, const QString &columna, const QString &texto = {});
    // The summed mirror's total of the print under way.
    double total(const QString &espejo) const;
    double left(const QString &columna) const;
    double ancho(const QString &columna) const;
    // Before each line; after the sums of the mirrors.
    std::function<void(report::Band &linea)> antesDeLinea;
    // Before the summary prints.
    std::function<void(report::Band &resumen)> antesDeResumen;
    db::Dataset &lista() const { return m_lista; }

private:
    report::Report m_informe;
    db::Dataset &m_lista;
    std::vector<Columna> m_columnas;
    std::vector<double> m_left;
    std::map<QString, double> m_totales;
};

} // namespace kuvo::followup
