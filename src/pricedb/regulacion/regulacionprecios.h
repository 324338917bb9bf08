#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace kuvo::pricedb {

class TFrmImportarBDFIEBDCDM;

// A new unit price for one item of a FIEBDC base.
struct PrecioRegulado {
    QString codigo;
    double precio = 0;
};

// What an apply wrote.
struct ResultadoRegulacion {
    int precios = 0;  // items given their new price
    int lineas = 0;   // decomposition lines that took a changed price
    int partidas = 0; // items re-costed from their lines
};

// The items that use a changed one lead back to themselves: nothing was written.
class ErrorRegulacion : public std::runtime_error {
public:
    explicit ErrorRegulacion(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// Writes new prices into a FIEBDC base: each item's node and every decomposition line of the
// base that uses it take the new price; then every item whose decomposition holds, at any
// depth, a changed item is re-costed from its lines (roll-up and store of the base's module)
// and its own price passed to the lines that use it. Each of those items is re-costed once,
// after every item it uses, so that a component shared by many decompositions costs one walk
// and not one per path. All in one transaction: a failure, or users that come back to a code
// already on the way up (ErrorRegulacion), leaves the base as it was. `paso` hears of each
// price written and each item re-costed: how many are done out of how many are known by then;
// `seguir` is asked between items and during a long roll-up, and false stops the apply with
// CalculoCancelado, leaving the base as it was.
class ReguladorPrecios {
    Q_DECLARE_TR_FUNCTIONS(ReguladorPrecios)

public:
    ReguladorPrecios(TFrmImportarBDFIEBDCDM &fiebdc, int base);

    using Paso = std::function<void(int hechos, int total)>;
    using Seguir = std::function<bool()>;
    ResultadoRegulacion Aplicar(const QList<PrecioRegulado> &precios, const Paso &paso = {}, const Seguir &seguir = {});

private:
    // The items whose decomposition uses `codigo` directly.
    QStringList usuarios(const QString &codigo);
    // Appends to m_orden each item that uses `codigo`, at any depth, and is not in it yet,
    // after every item that uses it in turn; ErrorRegulacion when they lead back to one on the way.
    void subir(const QString &codigo);
    int fijarLineas(const QString &codigo, double precio);

    TFrmImportarBDFIEBDCDM &m_fiebdc;
    int m_base;
    QSet<QString> m_hechos;
    // Users before the items they use.
    QStringList m_orden;
};

} // namespace kuvo::pricedb
