#pragma once

#include <QSet>
#include <QString>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::pricedb {

// Reads what the delivered price database keeps scrambled: the descriptions and quantities of
// the operations' materials (ROPERMATER.Descrip, RendTo) and the labour hours (BD_RMOBRA.HOR_OP,
// HOR_AY, HOR_PE). The installation's key is read on first use and again when the reader is
// renewed (a dataset renews its reader when it opens), so that a walk over many rows reads it
// once. A quantity that is no number reads 0, so that a
// grid or a sum goes on, and is logged once by each reader.
class LectorEntregado {
public:
    // Reading the key throws sys::SysError when the installed one is not valid.
    void Renovar();

    QString Texto(const QString &guardado);
    double Importe(const QString &guardado);
    // A number the user wrote in clear (user rows): empty 0; what is no number 0, logged.
    double ImporteClaro(const QString &texto);

    // A row of ROPERMATER: a delivered row (esManual false) is unscrambled; a user row, and a
    // row whose flag is empty, is read as it is.
    static bool EsEntregado(const db::Dataset &material);
    QString Descripcion(const db::Dataset &material);
    double Rendimiento(const db::Dataset &material);

private:
    char16_t clave();
    double leer(const QString &guardado, char16_t clave);

    char16_t m_clave = 0;
    bool m_leida = false;
    QSet<QString> m_avisados;
};

} // namespace kuvo::pricedb
