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

// "Pedido nº: …": one order with where it is delivered, its supplier,
// destination and dates, every line and their sum; the supplier's mail and fax
// travel with it for the preview's sending.
class TFormListPedidosFicha {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListPedidosFicha)

public:
    TFormListPedidosFicha();
    ~TFormListPedidosFicha();
    TFormListPedidosFicha(const TFormListPedidosFicha &) = delete;
    TFormListPedidosFicha &operator=(const TFormListPedidosFicha &) = delete;

    // Reads the order and its lines.
    void Preparar(int idPedido);
    std::shared_ptr<report::Document> Documento();
    // Made for the order, previewed modally and freed.
    static void Imprimir_Pedido(int idPedido, QWidget *parent = nullptr);

    report::Report &informe() { return m_informe; }
    db::QueryDataset &qrCabecera() const { return *m_cabecera; }
    db::QueryDataset &qrLineas() const { return *m_lineas; }

private:
    void rotular();

    std::unique_ptr<db::QueryDataset> m_cabecera;
    std::unique_ptr<db::QueryDataset> m_lineas;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
};

} // namespace kuvo::purchasing
