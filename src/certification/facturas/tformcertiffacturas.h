#pragma once

#include "certification/facturas/criteriosfacturas.h"

#include <QWidget>

class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::certification {

// "Resumen de Facturas": the month's customer invoices and credit notes of every project (or
// those of the last search) beside the certifications still to invoice, with their sums; an
// invoice opens read-only, the list prints three ways. Writes nothing; frees itself when closed.
class TFormCertifFacturas : public QWidget {
    Q_OBJECT

public:
    explicit TFormCertifFacturas(QWidget *parent = nullptr);
    ~TFormCertifFacturas() override;

    const CriteriosFacturas &criterios() const { return m_criterios; }
    // The month of that day, every customer and project, both kinds.
    void Mostrar_Mes(const QDate &hoy);
    // An accepted search's criteria, with their caption.
    void Mostrar_Criterios(const CriteriosFacturas &criterios);
    // "Ver" only on a registered invoice.
    void Actualizar_Ver();
    bool vacia() const;

    void sbVerClick();
    void sbBuscarClick();
    void sbImprimirClick();

    QToolBar *tbBotones = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    ui::DataGrid *grFacturasTv = nullptr;
    db::QueryDataset *qrFacturas = nullptr;
    QStatusBar *sbEstado = nullptr;
    QLabel *paneles[3] = {};

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void retraducir();
    void abrir();

    CriteriosFacturas m_criterios;
    bool m_mes = true;
    int m_pieTotales = 0;
};

} // namespace kuvo::certification
