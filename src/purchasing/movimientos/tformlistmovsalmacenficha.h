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

// The print of one internal movement: its header by type and its lines, the quantities of a
// transfer or the book and counted stock of a count.
class TFormListMovsAlmacenFicha {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListMovsAlmacenFicha)

public:
    TFormListMovsAlmacenFicha();
    ~TFormListMovsAlmacenFicha();
    TFormListMovsAlmacenFicha(const TFormListMovsAlmacenFicha &) = delete;
    TFormListMovsAlmacenFicha &operator=(const TFormListMovsAlmacenFicha &) = delete;

    // Reads the movement and its lines and lays the report out for its type; false when it is gone.
    bool Preparar(int idMovAlmacen);
    std::shared_ptr<report::Document> Documento();
    // Made for the movement, previewed modally and freed; a movement gone meanwhile is told.
    static void Imprimir(int idMovAlmacen, QWidget *parent = nullptr);

    report::Report &informe() { return *m_informe; }

private:
    void rotular();

    std::unique_ptr<db::QueryDataset> m_cabecera;
    std::unique_ptr<db::QueryDataset> m_lineas;
    std::unique_ptr<report::Report> m_informe;
    report::Element *m_titulo = nullptr;
    int m_tipo = 0;
};

} // namespace kuvo::purchasing
