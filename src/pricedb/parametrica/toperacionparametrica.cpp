#include "pricedb/parametrica/toperacionparametrica.h"

namespace kuvo::pricedb {

void TOperacionParametrica::limpiar()
{
    *this = TOperacionParametrica();
}

void TOperacionParametrica::Cargar_Definicion(const QString &definicion)
{
    limpiar();
    definicion_ = definicion;
}

void TOperacionParametrica::Evaluar(int, int, int, int) {}

bool TOperacionParametrica::Es_Combinacion_Prohibida(int, int, int, int)
{
    return false;
}

bool TOperacionParametrica::ejecutar(int, int, int, int, QString *)
{
    return false;
}

TOperacionParametrica::Parametro TOperacionParametrica::ParametroN(int i) const
{
    return i >= 0 && i < parametros_.size() ? parametros_.at(i) : Parametro();
}

ResultadoParametrica TOperacionParametrica::Resultados(const QString &, const QString &) const
{
    return {};
}

QString TOperacionParametrica::Codigo_Derivado(const QString &familia, int, int, int, int)
{
    return familia;
}

bool EvaluarParametrica(const QString &, const QString &, int, int, int, int, const QString &, ResultadoParametrica &)
{
    return false;
}

} // namespace kuvo::pricedb
