#include "pricedb/fiebdc/lectorbc3.h"

namespace kuvo::pricedb {

LectorBc3::LectorBc3(QByteArray datos) : datos_(std::move(datos)) {}

bool LectorBc3::siguiente(RegistroBc3 &) { return false; }
qint64 LectorBc3::posicion() const { return pos_; }
qint64 LectorBc3::tamano() const { return datos_.size(); }
bool LectorBc3::hayError() const { return error_; }
QString LectorBc3::juegoCaracteres() const { return juego_; }
const QList<IncidenciaBc3> &LectorBc3::incidencias() const { return incidencias_; }
double LectorBc3::numeroBc3(const QString &, bool *ok)
{
    if (ok)
        *ok = false;
    return 0;
}

} // namespace kuvo::pricedb
