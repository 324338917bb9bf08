#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// How the readers of the delivered operations database see its scrambled columns
// (ROPERMATER.Descrip and RendTo of delivered rows, BD_RMOBRA.HOR_OP, HOR_AY, HOR_PE).
// One reader serves one loop: it reads the installation's key once, when it is made (a dataset
// that keeps one renews it when it opens). A quantity that does not decode counts as 0 and is
// logged once per row and column, so that a grid recomputing its rows neither stops nor floods
// the log. Reading the key throws sys::SysError when the installed one is not valid.
class LectorEntregados {
public:
    LectorEntregados();
    explicit LectorEntregados(char16_t clave);

    void Renovar();
    char16_t clave() const { return m_clave; }

    // A ROPERMATER row is scrambled only when its esManual is false; user rows (true) and rows
    // whose flag is null are plain.
    static bool Cifrada(const QVariant &esManual);

    QString Descripcion(const QVariant &descrip, const QVariant &esManual) const;
    // `fila` names the row in the log line ("0001 D 01.AB.AAA").
    double Cantidad(const QVariant &rendTo, const QVariant &esManual, const QString &fila);
    // BD_RMOBRA hours: always scrambled.
    double Horas(const QVariant &horas, const QString &fila);

    // The same for the current row of a ROPERMATER dataset (Descrip, RendTo, esManual).
    QString Descripcion(const db::Dataset &material) const;
    double Rendimiento(const db::Dataset &material);
    // Its calculated DescripOpen and RendToOpen (those of the two it has).
    void Calcular_Campos_Material(db::Dataset &material);

private:
    double importe(const QVariant &texto, char16_t clave, const QString &donde);

    char16_t m_clave;
    QSet<QString> m_avisados;
};

// The labour hours per unit of an operation in one option, read plain.
struct HorasManoObra {
    double Op = 0;
    double Ay = 0;
    double Pe = 0;
};

// A material row of an operation, read plain.
struct MaterialOperacion {
    QString CodMat;
    QString Unidad;
    QString Descrip;
    double RendTo = 0;
    QVariant esManual;
};

// The BD_RMOBRA row of the operation and option; nothing when there is none.
std::optional<HorasManoObra> Leer_Horas_Operacion(db::Connection &conexion, const QString &codope,
                                                  const QString &opc, LectorEntregados &lector);
// The ROPERMATER rows of the operation and option, by material code.
QList<MaterialOperacion> Leer_Materiales_Operacion(db::Connection &conexion, const QString &codope,
                                                   const QString &opc, LectorEntregados &lector);

} // namespace kuvo::pricedb
