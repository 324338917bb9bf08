#pragma once

#include "platform/db/sqldataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kuvo::projects {

// A dataset over a table without a key (the labour agreements, the countries): a row is found
// again by all its stored values. Of several identical rows exactly one is changed or deleted,
// and a row that another user changed or deleted meanwhile is refused rather than overwritten.
// Each change is written in one transaction.
class TablaSinClave : public db::SqlDataset {
    Q_OBJECT

public:
    TablaSinClave(db::Connection &connection, const QString &tabla, QObject *parent = nullptr);
    ~TablaSinClave() override;
    // One over the core data module's connection; throws when the database is not connected.
    static TablaSinClave *DelPrograma(const QString &tabla, QObject *parent);

    const QString &tabla() const { return updateTable(); }
    // Only the rows whose column (a name of the code's own) equals the value; an empty column
    // lists every row. Applies when the table opens again.
    void setCondicion(const QString &columna, const QVariant &valor);
    void quitarCondicion() { setCondicion({}, {}); }
    const QVariant &valorCondicion() const { return m_valor; }
    // The order of the rows: columns of the code's own ("PROVINCIA;CONVENIO").
    void setOrden(const QString &columnas);

protected:
    db::SqlStatement selectStatement() const override;
    bool sourceEditable() const override { return true; }
    void lockForEdit(const QVariant *row) override;
    void unlockEdit() override;
    void writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed) override;
    void writeDelete(const QVariant *row) override;

private:
    // "c1 = :w0 AND c2 IS NULL …" over every stored column of the row.
    db::SqlStatement coincidencia(const QString &inicio, const QVariant *fila) const;
    // How many stored rows are exactly this one; refused when none is left.
    int filasIguales(const QVariant *fila);
    void insertarFila(const QVariant *fila, int veces);
    QString claveBloqueo(const QVariant *fila) const;
    std::vector<int> columnas() const;

    QString m_columna;
    QVariant m_valor;
    QStringList m_orden;
    bool m_bloqueada = false;
    QString m_claveBloqueo;
};

} // namespace kuvo::projects
