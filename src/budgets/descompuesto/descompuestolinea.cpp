#include "budgets/descompuesto/descompuestolinea.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/connection.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/money.h"
#include "pricedb/desglose/desglosekuvo.h"

#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::budgets {

namespace {

const TrabajadorLinea kTrabajadores[] = {{"MOOP", "REND_OP", "PHORA_OP", "THORA_OP"},
                                         {"MOAY", "REND_AY", "PHORA_AY", "THORA_AY"},
                                         {"MOPE", "REND_PE", "PHORA_PE", "THORA_PE"}};

QVariant dinero(double valor)
{
    return QVariant::fromValue(Money::fromDouble(core::RedondearValor(valor, 10000)));
}

void borrar(db::Connection &c, int idProyect, int numreg, bool soloManoObra)
{
    db::SqlStatement s(soloManoObra ? "DELETE FROM REN_MATER WHERE IDPROYECT = :id AND NUMREG = :n AND ORDEN1 = 0"
                                    : "DELETE FROM REN_MATER WHERE IDPROYECT = :id AND NUMREG = :n");
    c.execute(s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg));
}

} // namespace

const TrabajadorLinea &Trabajador(int trabajador)
{
    if (trabajador < 1 || trabajador > 3)
        throw std::out_of_range("A worker category is 1, 2 or 3.");
    return kTrabajadores[trabajador - 1];
}

QString Descripcion_Trabajador(int trabajador)
{
    switch (trabajador) {
    case 1:
        return pricedb::DesgloseKuvo::TextoOperario();
    case 2:
        return pricedb::DesgloseKuvo::TextoAyudante();
    case 3:
        return pricedb::DesgloseKuvo::TextoPeon();
    default:
        throw std::out_of_range("A worker category is 1, 2 or 3.");
    }
}

void Insertar_Material(core::TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString &unidad,
                       const QString &descripcion, const QString &cambio, double rendto, double precio, double crMat)
{
    db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, CODPROY, NUMREG, CAMBIO, CODMAT, UNIDAD, DESCRIP, RENDTO, PRECIO, "
                       "CR_MAT, TOTAL, ORDEN1, ORDEN2) VALUES (:id, :codproy, :n, :cambio, :codmat, :unidad, :descrip, "
                       ":rendto, :precio, :crmat, :total, :orden1, :orden2)");
    s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("codproy"), QStringLiteral(""));
    s.bind(QStringLiteral("n"), numreg).bind(QStringLiteral("cambio"), cambio);
    s.bind(QStringLiteral("codmat"), codigo.left(10)).bind(QStringLiteral("unidad"), unidad.left(5));
    s.bind(QStringLiteral("descrip"), descripcion.left(100)).bind(QStringLiteral("rendto"), rendto);
    s.bind(QStringLiteral("precio"), dinero(precio)).bind(QStringLiteral("crmat"), crMat);
    s.bind(QStringLiteral("total"), dinero(rendto * precio * (crMat / 100 + 1)));
    s.bind(QStringLiteral("orden1"), 1).bind(QStringLiteral("orden2"), 0);
    dm.Ejecutar_SQL(s);
}

void Insertar_Mano_Obra(core::TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString & /*unidad*/,
                        int trabajador, double precioHora, double rendto, const QString &descripcion)
{
    core::Insertar_Linea_Mano_Obra(dm, idProyect, numreg, codigo, descripcion, rendto, precioHora, trabajador);
}

void Borrar_Descompuesto(db::Connection &c, int idProyect, int numreg)
{
    borrar(c, idProyect, numreg, false);
}

void Borrar_Mano_Obra(db::Connection &c, int idProyect, int numreg)
{
    borrar(c, idProyect, numreg, true);
}

void Regenerar_Mano_Obra(core::TDBKUVO &dm, int idProyect, int numreg)
{
    db::Connection &c = dm.dbKuvoConst2();
    Borrar_Mano_Obra(c, idProyect, numreg);
    db::SqlStatement s("SELECT REND_OP, PHORA_OP, REND_AY, PHORA_AY, REND_PE, PHORA_PE FROM REN_PROY "
                       "WHERE IDPROYECT = :id AND NUMREG = :n");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg));
    if (!q.next())
        return;
    double valores[6];
    for (int i = 0; i < 6; ++i)
        valores[i] = db::values::toDouble(q.value(i));
    q.finish();
    for (int t = 1; t <= 3; ++t) {
        const double rendto = valores[2 * (t - 1)];
        if (rendto != 0)
            Insertar_Mano_Obra(dm, idProyect, numreg, QLatin1String(Trabajador(t).codigo), QStringLiteral("H."), t,
                               valores[2 * (t - 1) + 1], rendto, Descripcion_Trabajador(t));
    }
}

} // namespace kuvo::budgets
