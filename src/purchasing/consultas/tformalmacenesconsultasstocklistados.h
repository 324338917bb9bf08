#pragma once

#include "purchasing/consultas/busquedastock.h"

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

// "Relación de stocks" (the search's stock rows with their value and its sum) and "Relación de
// movimientos de stock" (one material's journal in the search's days).
class TFormListConsultasStock {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListConsultasStock)

public:
    enum class Tipo { Stock, Movimientos };
    explicit TFormListConsultasStock(Tipo tipo);
    ~TFormListConsultasStock();
    TFormListConsultasStock(const TFormListConsultasStock &) = delete;
    TFormListConsultasStock &operator=(const TFormListConsultasStock &) = delete;

    // The rows of the search (the movements: of the material given) under the criteria line.
    void Preparar(const consultas::TBusquedaStock &b, const QString &criterios, int bdMat = 0,
                  const QString &codMat = QString());
    std::shared_ptr<report::Document> Documento();
    report::Report &informe() { return m_informe; }

private:
    void rotular();

    Tipo m_tipo;
    std::unique_ptr<db::QueryDataset> m_consulta;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
    QString m_criterios;
};

// "Listados de Stocks": one of the two listings of the window's search, previewed.
class TFormAlmacenesConsultasStockListados : public QDialog {
    Q_OBJECT

public:
    TFormAlmacenesConsultasStockListados(const consultas::TBusquedaStock &b, const QString &texto,
                                         const QString &textoMovimientos, int bdMat, const QString &codMat,
                                         QWidget *parent = nullptr);

    static void Mostrar(const consultas::TBusquedaStock &b, const QString &texto, const QString &textoMovimientos,
                        int bdMat, const QString &codMat, QWidget *parent = nullptr);
    void bbAceptarClick();

    QRadioButton *rbRelacionStock = nullptr;
    QRadioButton *rbRelacionMovStock = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    consultas::TBusquedaStock m_busqueda;
    QString m_texto;
    QString m_textoMovimientos;
    int m_bdMat;
    QString m_codMat;
};

} // namespace kuvo::purchasing
