#pragma once

#include "purchasing/movimientos/criteriosmovimientos.h"

#include "platform/report/report.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>

class QPushButton;
class QRadioButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing {

// "Movimientos de almacén": the list's selection, one line per movement with its type and places.
class TFormListMovsAlmacenRelacion {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListMovsAlmacenRelacion)

public:
    TFormListMovsAlmacenRelacion();
    ~TFormListMovsAlmacenRelacion();
    TFormListMovsAlmacenRelacion(const TFormListMovsAlmacenRelacion &) = delete;
    TFormListMovsAlmacenRelacion &operator=(const TFormListMovsAlmacenRelacion &) = delete;

    void Preparar(const movimientos::CriteriosMovimientos &criterios);
    std::shared_ptr<report::Document> Documento();
    report::Report &informe() { return m_informe; }

private:
    void rotular();

    std::unique_ptr<db::QueryDataset> m_consulta;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
    QString m_criterios;
};

// "Listados de Movimientos de Almacén": the relation of the list's selection or the print of
// its focused movement, previewed.
class TFormAlmacenesMovimientosListados : public QDialog {
    Q_OBJECT

public:
    TFormAlmacenesMovimientosListados(const movimientos::CriteriosMovimientos &criterios, int idMovAlmacen,
                                      QWidget *parent = nullptr);

    // Shown modally; the chosen listing's preview runs before it closes.
    static void Mostrar(const movimientos::CriteriosMovimientos &criterios, int idMovAlmacen,
                        QWidget *parent = nullptr);
    void bbAceptarClick();

    QRadioButton *rbRelacionMovimientos = nullptr;
    QRadioButton *rbFichaMovimiento = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    movimientos::CriteriosMovimientos m_criterios;
    int m_idMovAlmacen;
};

} // namespace kuvo::purchasing
