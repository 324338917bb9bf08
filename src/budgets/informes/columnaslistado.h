#pragma once

#include "core/informes/rutinasinforme.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"

#include <QFont>
#include <QList>

#include <optional>
#include <vector>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::budgets {

// The four positions Establecer_Columnas gives: the fixed columns (number, unit, description)
// and the value columns the caller describes.
struct RangoColumnas {
    int fijaIzq = 17;
    int fijaAncho = 445;
    int valIzq = 462;
    int valAncho = 260;
};

// Where a listing's totals block starts.
enum class InicioTotales {
    // 0 with more than three totals, else (fixed + values width) div 3; the rule under the
    // captions is shortened by as much.
    Desplazado,
    // At the fixed left over fixed + values width; the rule keeps its place.
    FijaIzquierda,
};

// What differs between the listings that share this layout.
struct OpcionesColumnas {
    // What the fitting adds up: every field, or only the ones switched on.
    report::ColumnSum suma = report::ColumnSum::All;
    InicioTotales inicioTotales = InicioTotales::Desplazado;
    // Not negative: a single totals column starts this far right of the fixed left.
    int totalUnico = -1;
    // Records of kind 8 (Alineacion) print the dataset field their ExprDetalle names, as text,
    // left-aligned under a left-aligned caption.
    bool columnasDato = false;
};

// A band that takes one value per column record.
struct BandaValores {
    report::Band *banda = nullptr;
    // The record's expression printed there.
    report::ExpressionText core::TRptField::*expresion = &core::TRptField::ExprDetalle;
    double top = 0;
    // Unset: the band's font.
    std::optional<QFont> fuente;
    // Footers: the sums start again after each print.
    bool reinicia = false;
    // The lines' band of a listing with kind-8 records: their text fields read this dataset.
    db::Dataset *datos = nullptr;
    // A text field grows downwards over the lines its text needs (else one line).
    bool estirar = true;
    // A text field of "DESCRIP" or "DESCRI" is justified.
    bool justificarDescripcion = false;
};

// The column layout of the budget listings: from the caller's column list, the headings over
// the columns (equal neighbours share one), their captions and their values on the bands that
// are switched on; then everything fitted side by side in proportion to Ancho (only proportions
// matter), and the totals block placed under the values. Each listing says what differs through
// OpcionesColumnas.
class ColumnasListado {
public:
    explicit ColumnasListado(const RangoColumnas &rango, const OpcionesColumnas &opciones = {});

    // For each record: its heading on `cabecera` (the previous one widened when its text is the
    // same), its caption on `titulos`, and a value on each band of `bandas` that is switched on
    // now. Runs once.
    void crear(const core::TRptFieldList &campos, report::Band &cabecera, report::Band &titulos,
               const QFont &fuenteTitulos, const std::vector<BandaValores> &bandas);

    const QList<report::Element *> &superiores() const { return m_superiores; }
    const QList<report::Element *> &titulos() const { return m_titulos; }
    // The values created on bandas[i] (empty for a band that was off).
    const QList<report::Element *> &valores(std::size_t i) const;

    // Side by side into [left, left + width], each switched-on field sharing the width by its
    // own width, rounded halves to even; a width equal to their sum keeps them as they stand.
    void ajustar(const QList<report::Element *> &campos, double left, double width) const;
    void ajustarFijas(const QList<report::Element *> &campos) const;
    void ajustarVariables(const QList<report::Element *> &campos) const;
    // The headings, the captions and every band's values over the values range, and `raya` (the
    // project footer's rule) along it.
    void ajustarValores(report::Element *raya = nullptr) const;
    // b takes a's left and width.
    static void bajo(const report::Element &a, report::Element &b);
    // Each switched-on reference gives its left and width to the follower at its position.
    static void alinear(const QList<report::Element *> &referencia, const QList<report::Element *> &seguidores);

    // How far right of the fixed left the totals block starts for `n` totals.
    int desplazamientoTotales(int n) const;
    // The totals block on `resumen`: each record's ExprDetalle as a centred heading 17 above
    // `raya` (a kind-8 record, with columnasDato, a left-aligned text of `datos`), fitted from
    // the fixed left plus the offset; `raya` moved with the offset under InicioTotales::Desplazado
    // (its left `rayaTitulo`'s plus the offset, its width shorter by it); then each record's
    // ExprProyecto 7 below the rule, under its heading, reset after each print.
    void crearTotales(const core::TRptFieldList &totales, report::Band &resumen, report::Element &raya,
                      const report::Element &rayaTitulo, const QFont &fuente, db::Dataset *datos = nullptr);
    const QList<report::Element *> &rotulosTotales() const { return m_rotulosTotales; }
    const QList<report::Element *> &valoresTotales() const { return m_valoresTotales; }

    const RangoColumnas &rango() const { return m_rango; }
    const OpcionesColumnas &opciones() const { return m_opciones; }

    // The kind of record that prints a dataset field as text.
    static constexpr qint16 kColumnaDato = 8;

private:
    RangoColumnas m_rango;
    OpcionesColumnas m_opciones;
    QList<report::Element *> m_superiores, m_titulos;
    std::vector<QList<report::Element *>> m_valores;
    QList<report::Element *> m_rotulosTotales, m_valoresTotales;
};

} // namespace kuvo::budgets
