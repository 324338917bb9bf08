#pragma once

#include "platform/report/report.h"

#include <QCoreApplication>

#include <memory>

class QWidget;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing {

// "Ficha de albarán": one delivery note or return with its header by type, its lines and their
// sum. Without any pending quantity the "Pendiente" column gives its place to the quantity.
class TFormListRecepcionesFicha {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListRecepcionesFicha)

public:
    TFormListRecepcionesFicha();
    ~TFormListRecepcionesFicha();
    TFormListRecepcionesFicha(const TFormListRecepcionesFicha &) = delete;
    TFormListRecepcionesFicha &operator=(const TFormListRecepcionesFicha &) = delete;

    // Reads the note and its lines, and applies the pending-column rule.
    void Preparar(int idMovAlmacen);
    std::shared_ptr<report::Document> Documento();
    // Made for the note, previewed modally and freed.
    static void Imprimir_Albaran(int idMovAlmacen, QWidget *parent = nullptr);

    report::Report &informe() { return m_informe; }
    db::QueryDataset &qrCabecera() const { return *m_cabecera; }
    db::QueryDataset &qrLineas() const { return *m_lineas; }

private:
    void montar();
    void rotular();

    std::unique_ptr<db::QueryDataset> m_cabecera;
    std::unique_ptr<db::QueryDataset> m_lineas;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
};

} // namespace kuvo::purchasing
