#include "pricedb/desglose/lineadescompuesto.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"
#include "platform/ui/displaymask.h"

#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::pricedb {

namespace {

QString texto(const QString &t)
{
    QString s = t;
    return s.replace(u'|', u'¦');
}

double numero(const QString &t, double porDefecto)
{
    if (t.trimmed().isEmpty())
        return porDefecto;
    try {
        return core::VarianteAReal(t.trimmed());
    } catch (const core::ErrorConversion &) {
        return porDefecto;
    }
}

struct Hoja {
    QString codigo, unidad, resumen;
    double rendimiento = 0, precio = 0;
    int tipo = 0;
};

class LectorHojas {
public:
    LectorHojas(db::Connection &c, int idbd) : m_conexion(c), m_idbd(idbd) {}

    void leer(const QString &padre, int nivel, double factor, QStringList &lineas)
    {
        const QList<Hoja> hojas = hijas(padre);
        for (qsizetype i = 0; i < hojas.size(); ++i) {
            const Hoja &h = hojas[i];
            if (nivel == 1 && i > 0)
                core::ProcesarMensajesPendientes();
            lineas << LineaDescompuesto{nivel, h.codigo, h.unidad, h.resumen, h.rendimiento, h.precio, h.tipo, factor}
                          .escribir();
            if (nivel < NivelesDescompuesto)
                leer(h.codigo, nivel + 1, factor * h.rendimiento, lineas);
        }
    }

private:
    QList<Hoja> hijas(const QString &padre)
    {
        QSqlQuery q = m_conexion.exec(
            db::SqlStatement("SELECT CODIGO, UNIDAD, RESUMEN, RENDIMIENTO, PRECIO, TIPO FROM BD_FIEBDCHOJAS "
                             "WHERE IDBD = :b AND CODIGOPADRE = :p ORDER BY TIPO, CODIGO")
                .bind(QStringLiteral("b"), m_idbd)
                .bind(QStringLiteral("p"), padre));
        QList<Hoja> hojas;
        while (q.next())
            hojas.append({db::values::toString(q.value(0)), db::values::toString(q.value(1)),
                          db::values::toString(q.value(2)), db::values::toDouble(q.value(3)),
                          db::values::toDouble(q.value(4)), db::values::toInt(q.value(5))});
        return hojas;
    }

    db::Connection &m_conexion;
    int m_idbd;
};

} // namespace

QString LineaDescompuesto::escribir() const
{
    const QStringList campos{QStringLiteral("D") + QString::number(nivel),
                             texto(codigo),
                             texto(unidad),
                             texto(resumen),
                             ui::formatNumber(rendimiento),
                             ui::formatNumber(precio),
                             QString::number(tipo),
                             ui::formatNumber(factor)};
    return campos.join(u'|') + u'|';
}

LineaDescompuesto LineaDescompuesto::leer(const QString &linea)
{
    QStringList campos = linea.split(u'|');
    // The text after the last "|" is no field unless something is there.
    if (!campos.isEmpty() && campos.last().isEmpty())
        campos.removeLast();
    const auto campo = [&campos](int i) { return campos.value(i); };
    LineaDescompuesto l;
    const QString nivel = campo(0).trimmed();
    bool ok = false;
    const int n = nivel.startsWith(u'D', Qt::CaseInsensitive) ? nivel.mid(1).toInt(&ok) : 0;
    l.nivel = ok ? n : 0;
    l.codigo = campo(1);
    l.unidad = campo(2);
    l.resumen = campo(3);
    l.rendimiento = numero(campo(4), 0);
    l.precio = numero(campo(5), 0);
    l.tipo = static_cast<int>(numero(campo(6), 0));
    l.factor = numero(campo(7), 1);
    return l;
}

QStringList LeerDescompuestoFiebdc(db::Connection &conexion, int idbd, const QString &codigo)
{
    QStringList lineas;
    LectorHojas(conexion, idbd).leer(codigo, 1, 1, lineas);
    return lineas;
}

QStringList LeerDescompuestoFiebdc(int idbd, const QString &codigo)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw std::logic_error("Reading a decomposition needs the connected core data module.");
    return LeerDescompuestoFiebdc(dm->dbKuvoConst2(), idbd, codigo);
}

} // namespace kuvo::pricedb
