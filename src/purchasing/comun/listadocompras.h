#pragma once

#include "platform/report/report.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace kuvo::db {
class Dataset;
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing::listado_compras {

// The purchasing listings' frame: the company logo, the title and, under it, right-aligned
// lines; a row of headings over one line per row of the data; the footer lines with the page
// number. Element names: "lb" + the column's name for its heading, "qr" + it for its value.
struct Columna {
    const char *nombre;
    const char *campo;
    double ancho;                  // 0: what the others leave
    const char *mascara = nullptr; // an amount, right-aligned
};

inline constexpr double Hueco = 4;

// A read-only query of the listings, on the master files' connection.
std::unique_ptr<db::QueryDataset> Consulta(const char *nombre);

// A4 (landscape when `apaisado`); returns the title element. `lineas` labels under it, named as given.
report::Element &Montar(report::Report &r, db::Dataset *datos, std::initializer_list<Columna> columnas,
                        std::initializer_list<const char *> lineas, bool apaisado = false);
// A row of headings in `titulos` over the fields of `datos` in `filas`, from `x` to the right edge.
void Anadir_Columnas(report::Band &titulos, report::Band &filas, db::Dataset *datos,
                     std::initializer_list<Columna> columnas, double x = 0);
// The sum of the field under its column in the summary, with a rule over it.
void Anadir_Suma(report::Report &r, const char *columna, const char *campo);
// The headings' texts, by column name.
void Rotular(report::Report &r, std::initializer_list<std::pair<const char *, QString>> titulos);

} // namespace kuvo::purchasing::listado_compras

namespace kuvo::purchasing {

// What a listing over a list's selection keeps: its report, its title and the selection's
// caption under it ("laCriterioSeleccion"), and the laid-out pages.
class ListadoCompras {
public:
    virtual ~ListadoCompras();
    ListadoCompras(const ListadoCompras &) = delete;
    ListadoCompras &operator=(const ListadoCompras &) = delete;

    std::shared_ptr<report::Document> Documento();
    report::Report &informe() { return m_informe; }

protected:
    ListadoCompras() = default;
    void rotularCabecera(const QString &titulo, const QString &criterios);

    report::Report m_informe;
    report::Element *m_titulo = nullptr;
};

} // namespace kuvo::purchasing
