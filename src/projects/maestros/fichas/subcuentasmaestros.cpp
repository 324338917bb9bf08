#include "projects/maestros/fichas/subcuentasmaestros.h"

#include "core/lib/mensajes.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/sqldataset.h"
#include "platform/db/transaction.h"

#include <QSet>

#include <algorithm>

namespace kuvo::projects {
namespace {

// What names a record: a column of another table compared with the record's key or with its
// account number.
struct Uso {
    const char *tabla;
    const char *columna;
    bool porCuenta;
    const char *mensaje;
};

struct Clase {
    const char *tabla;
    const char *prefijo;
    // The refusals of a change of account: the flag, then each use.
    const char *cambioEliminado;
    std::initializer_list<Uso> cambioUsos;
    const char *cuentaRepetida;
    // The refusals of a deletion: the uses before the flag, the flag, the uses after it.
    std::initializer_list<Uso> borradoAntes;
    const char *borradoEliminado;
    std::initializer_list<Uso> borradoDespues;
};

// The texts are translated where they are shown.
const Clase &clase(TipoMaestro tipo)
{
    static const Clase proveedor{
        "BD_PROVE",
        "400",
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede modificar el número de cuenta de un proveedor que tenga proyectos guardados "
                          "anteriormente. "),
        {{"BD_FACPROVE", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen facturas asociadas a este proveedor. No puede modificar su número de cuenta. ")},
         {"BD_MOVSALMACENCAB", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen albaranes asociados a este proveedor. No puede modificar su número de cuenta. ")},
         {"BD_PEDIDOSCAB", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen pedidos asociados a este proveedor. No puede modificar su número de cuenta. ")}},
        QT_TRANSLATE_NOOP("SubcuentasMaestros", "El número de cuenta seleccionado ya existe. "),
        {},
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede eliminar un proveedor que tenga proyectos guardados anteriormente. "),
        {{"BD_FACPROVE", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros", "Existen facturas asociadas a este proveedor. No puede eliminarlo. ")},
         {"BD_MOVSALMACENCAB", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen albaranes asociados a este proveedor. No puede eliminarlo. ")},
         {"BD_PEDIDOSCAB", "PROVEEDOR", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros", "Existen pedidos asociados a este proveedor. No puede eliminarlo. ")}},
    };
    static const Clase cliente{
        "BD_CLIEN",
        "430",
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede modificar el número de cuenta de un cliente que tenga proyectos guardados "
                          "anteriormente. "),
        {{"BD_FACCLIEN", "CLIENTE", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen facturas asociadas a este cliente. No puede modificar su número de cuenta. ")},
         {"PROYECT", "PROP_NCONTABLE", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen proyectos asociados a este cliente. No puede modificar su número de cuenta. ")}},
        QT_TRANSLATE_NOOP("SubcuentasMaestros", "El número de cuenta seleccionado ya existe."),
        {},
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede eliminar un cliente que tenga proyectos guardados anteriormente. "),
        {{"BD_FACCLIEN", "CLIENTE", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros", "Existen facturas asociadas a este cliente. No puede eliminarlo. ")},
         {"PROYECT", "PROP_NCONTABLE", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen proyectos asociados a este cliente. No puede eliminarlo. ")}},
    };
    static const Clase obrero{
        "BD_OBREROS",
        "465",
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede modificar el número de cuenta de un obrero que tenga proyectos guardados "
                          "anteriormente. "),
        {{"BD_PERSONAL", "OBRERO", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen pagos a personal asociados a este obrero. No puede modificar su número de "
                            "cuenta. ")}},
        QT_TRANSLATE_NOOP("SubcuentasMaestros", "El número de cuenta seleccionado ya existe. "),
        // Attendance cards name the worker by key: deleting it would leave them orphaned.
        {{"BD_PERSONAL", "OBRERO", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "No puede eliminar un obrero que tenga fichas de pagos a personal asignadas. ")},
         {"BD_PRESENCIA", "OBRERO", false,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "No puede eliminar un obrero que tenga fichas de control de presencia asignadas. ")}},
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede eliminar un obrero que pertenezca a proyectos guardados anteriormente. "),
        {},
    };
    static const Clase banco{
        "BD_BANCS",
        "572",
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede modificar el número de cuenta de un banco que tenga proyectos guardados "
                          "anteriormente. "),
        {{"BD_FACPROVE", "CUENTAPAGOINICIAL", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen facturas asociadas a este banco. No puede modificar su número de cuenta. ")},
         {"BD_FACCLIEN", "CUENTAPAGOINICIAL", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen facturas asociadas a este banco. No puede modificar su número de cuenta. ")},
         {"BD_VTOS", "CUENTABANCO", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen vencimientos asociados a este banco. No puede modificar su número de cuenta. ")}},
        QT_TRANSLATE_NOOP("SubcuentasMaestros", "El número de cuenta seleccionado ya existe. "),
        {},
        QT_TRANSLATE_NOOP("SubcuentasMaestros",
                          "No puede eliminar un banco que tenga proyectos guardados anteriormente. "),
        {{"BD_FACPROVE", "CUENTAPAGOINICIAL", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros", "Existen facturas asociadas a este banco. No puede eliminarlo. ")},
         {"BD_FACCLIEN", "CUENTAPAGOINICIAL", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros", "Existen facturas asociadas a este banco. No puede eliminarlo. ")},
         {"BD_VTOS", "CUENTABANCO", true,
          QT_TRANSLATE_NOOP("SubcuentasMaestros",
                            "Existen vencimientos asociados a este banco. No puede eliminarlo. ")}},
    };
    switch (tipo) {
    case TipoMaestro::Proveedor: return proveedor;
    case TipoMaestro::Cliente: return cliente;
    case TipoMaestro::Obrero: return obrero;
    case TipoMaestro::Banco: break;
    }
    return banco;
}

QString traducir(const char *texto)
{
    return QCoreApplication::translate("SubcuentasMaestros", texto);
}

QString tabla(TipoMaestro tipo)
{
    return QString::fromLatin1(clase(tipo).tabla);
}

// An account as stored: the field drops trailing blanks, a typed one may still carry them.
QString limpia(const QVariant &v)
{
    return v.toString().trimmed();
}

bool usado(db::Connection &c, const Uso &uso, int nreg, const QString &cuenta)
{
    // An empty account names nothing: rows without one are not this record's.
    if (uso.porCuenta && cuenta.isEmpty())
        return false;
    db::SqlStatement s(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :1")
                           .arg(QLatin1String(uso.tabla), QLatin1String(uso.columna)));
    s.bind(QStringLiteral("1"), uso.porCuenta ? QVariant(cuenta) : QVariant(nreg));
    return c.scalar(s).toInt() > 0;
}

QString primerUso(db::Connection &c, std::initializer_list<Uso> usos, int nreg, const QString &cuenta)
{
    for (const Uso &u : usos)
        if (usado(c, u, nreg, cuenta))
            return traducir(u.mensaje);
    return {};
}

struct Fila {
    bool existe = false;
    bool eliminado = false;
    QString cuenta;
};

Fila leerFila(db::Connection &c, TipoMaestro tipo, int nreg)
{
    db::SqlStatement s(QStringLiteral("SELECT ELIMINADO, NCONTABLE FROM %1 WHERE NREG = :1").arg(tabla(tipo)));
    s.bind(QStringLiteral("1"), nreg);
    QSqlQuery q = c.exec(s);
    Fila f;
    if (q.next()) {
        f.existe = true;
        f.eliminado = db::values::toBool(q.value(0));
        f.cuenta = limpia(q.value(1));
    }
    return f;
}

// The numbers of the kind's range, 1 to 9999, that a column holds.
void numerosOcupados(db::Connection &c, const QString &sql, const QString &prefijo, QSet<int> &ocupados, int &mayor)
{
    db::SqlStatement s(sql);
    s.bind(QStringLiteral("1"), prefijo + u'%');
    QSqlQuery q = c.exec(s);
    while (q.next()) {
        const QString cuenta = limpia(q.value(0));
        if (cuenta.size() != 7)
            continue;
        bool ok = false;
        const int n = QStringView(cuenta).mid(3).toInt(&ok);
        if (!ok || !cuenta.mid(3).front().isDigit())
            continue;
        ocupados.insert(n);
        mayor = qMax(mayor, n);
    }
}

} // namespace

SubcuentasMaestros::CuentasAgotadas::CuentasAgotadas(const QString &mensaje)
    : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje)
{
}

QString SubcuentasMaestros::Tabla(TipoMaestro tipo)
{
    return tabla(tipo);
}

QString SubcuentasMaestros::Prefijo(TipoMaestro tipo)
{
    return QString::fromLatin1(clase(tipo).prefijo);
}

bool SubcuentasMaestros::CuentaValida(TipoMaestro tipo, const QString &cuenta)
{
    if (cuenta.size() != 7 || !cuenta.startsWith(Prefijo(tipo)))
        return false;
    return std::all_of(cuenta.begin(), cuenta.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

int SubcuentasMaestros::Siguiente_NReg(db::Connection &c, TipoMaestro tipo)
{
    const QVariant mayor = c.scalar(db::SqlStatement(QStringLiteral("SELECT MAX(NREG) FROM %1").arg(tabla(tipo))));
    return mayor.isNull() ? 1 : db::values::toInt(mayor) + 1;
}

QString SubcuentasMaestros::Siguiente_NContable(db::Connection &c, TipoMaestro tipo)
{
    const QString prefijo = Prefijo(tipo);
    QSet<int> ocupados;
    int mayor = 0;
    // Hand-made sub-accounts count too: a number already in the ledger is never given twice.
    numerosOcupados(c, QStringLiteral("SELECT NCONTABLE FROM %1 WHERE NCONTABLE LIKE :1").arg(tabla(tipo)), prefijo,
                    ocupados, mayor);
    numerosOcupados(c, QStringLiteral("SELECT CUENTA FROM BD_SUBCUENTAS WHERE CUENTA LIKE :1"), prefijo, ocupados,
                    mayor);
    int siguiente = mayor + 1;
    if (siguiente > 9999) {
        siguiente = 0;
        for (int n = 1; n <= 9999; ++n)
            if (!ocupados.contains(n)) {
                siguiente = n;
                break;
            }
        if (siguiente == 0)
            return {};
    }
    return prefijo + QString::number(siguiente).rightJustified(4, u'0');
}

void SubcuentasMaestros::Antes_De_Grabar(db::SqlDataset &ficha, TipoMaestro tipo)
{
    db::Connection &c = ficha.connection();
    const QString nombre = ficha.field("NOM").asString();
    if (ficha.state() == db::Dataset::State::Insert) {
        const QString cuenta = Siguiente_NContable(c, tipo);
        if (cuenta.isEmpty())
            throw CuentasAgotadas(tr("No quedan números de cuenta libres entre %1 y %2. No se puede crear la ficha.")
                                      .arg(Prefijo(tipo) + QStringLiteral("0001"), Prefijo(tipo) + QStringLiteral("9999")));
        ficha.field("NREG").setValue(Siguiente_NReg(c, tipo));
        ficha.field("NCONTABLE").setValue(cuenta);
        db::SqlStatement s("insert into bd_subcuentas (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                           "values (:cuenta, :desc, :user, :tipo, :utilizada)");
        s.bind(QStringLiteral("cuenta"), cuenta).bind(QStringLiteral("desc"), nombre);
        s.bind(QStringLiteral("user"), false).bind(QStringLiteral("tipo"), static_cast<int>(tipo));
        s.bind(QStringLiteral("utilizada"), false);
        c.execute(s);
        return;
    }
    if (ficha.state() != db::Dataset::State::Edit)
        return;
    const QString cuenta = limpia(ficha.field("NCONTABLE").value());
    const QString anterior = limpia(ficha.field("NCONTABLE").oldValue());
    db::SqlStatement s("update bd_subcuentas set descripcion = :1, cuenta = :2 where cuenta = :3");
    s.bind(QStringLiteral("1"), nombre).bind(QStringLiteral("2"), cuenta).bind(QStringLiteral("3"), anterior);
    // A record saved without its sub-account gets one now: every master record has its row.
    if (c.execute(s) == 0 && !cuenta.isEmpty()) {
        db::SqlStatement existe("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = :1");
        existe.bind(QStringLiteral("1"), cuenta);
        if (c.scalar(existe).toInt() == 0) {
            db::SqlStatement i("insert into bd_subcuentas (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                               "values (:1, :2, :3, :4, :5)");
            i.bind(QStringLiteral("1"), cuenta).bind(QStringLiteral("2"), nombre).bind(QStringLiteral("3"), false);
            i.bind(QStringLiteral("4"), static_cast<int>(tipo)).bind(QStringLiteral("5"), false);
            c.execute(i);
        }
    }
}

SubcuentasMaestros::Resultado SubcuentasMaestros::Grabar(db::SqlDataset &ficha, TipoMaestro tipo)
{
    if (!ficha.isEditing())
        return Resultado::Grabado;
    const bool nuevo = ficha.state() == db::Dataset::State::Insert;
    // A post that its before-event refuses takes the sub-account written for it back.
    struct Rehusado {};
    try {
        db::retryOnUniqueViolation(ficha.connection(), Intentos, [&] {
            Antes_De_Grabar(ficha, tipo);
            if (!ficha.post())
                throw Rehusado{};
        });
        return Resultado::Grabado;
    } catch (const Rehusado &) {
        if (nuevo) {
            ficha.field("NREG").clear();
            ficha.field("NCONTABLE").clear();
        }
        return Resultado::Anulado;
    } catch (const CuentasAgotadas &e) {
        core::MostrarMensajeInfo(e.mensaje());
    } catch (const db::DbError &e) {
        if (e.kind() == db::ErrorKind::UniqueViolation)
            core::MostrarMensajeInfo(tr("No se ha podido guardar la ficha: otros usuarios han ocupado cada nuevo "
                                        "número. Vuelva a intentarlo."));
        else if (e.kind() == db::ErrorKind::RecordLocked)
            core::MostrarMensajeInfo(tr("Este registro está siendo modificado por otro usuario."));
        else
            throw;
    }
    // The row goes on in insertion as the user left it: its numbers are taken at the next save.
    if (nuevo) {
        ficha.field("NREG").clear();
        ficha.field("NCONTABLE").clear();
    }
    return Resultado::Fallido;
}

QString SubcuentasMaestros::Motivo_Cambio_Cuenta(db::Connection &c, TipoMaestro tipo, int nreg,
                                                 const QString &anterior, const QString &nueva)
{
    const Clase &k = clase(tipo);
    const QString cuenta = nueva.trimmed();
    if (!CuentaValida(tipo, cuenta))
        return tr("El número de cuenta debe tener siete cifras y empezar por %1.").arg(Prefijo(tipo));
    if (leerFila(c, tipo, nreg).eliminado)
        return traducir(k.cambioEliminado);
    const QString uso = primerUso(c, k.cambioUsos, nreg, anterior.trimmed());
    if (!uso.isEmpty())
        return uso;
    db::SqlStatement otro(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NCONTABLE = :1 AND NREG <> :2").arg(tabla(tipo)));
    otro.bind(QStringLiteral("1"), cuenta).bind(QStringLiteral("2"), nreg);
    // A number the ledger already has (a hand-made sub-account) is taken just the same.
    db::SqlStatement subcuenta("SELECT COUNT(*) FROM BD_SUBCUENTAS WHERE CUENTA = :1 AND CUENTA <> :2");
    subcuenta.bind(QStringLiteral("1"), cuenta).bind(QStringLiteral("2"), anterior.trimmed());
    if (c.scalar(otro).toInt() > 0 || c.scalar(subcuenta).toInt() > 0)
        return traducir(k.cuentaRepetida);
    return {};
}

QString SubcuentasMaestros::Motivo_No_Eliminar(db::Connection &c, TipoMaestro tipo, int nreg)
{
    db::QueryDataset bloqueo(c);
    bloqueo.setUpdateTable(tabla(tipo), QStringLiteral("NREG"));
    if (core::HayRegistrosBloqueados(bloqueo, QStringLiteral("SELECT * FROM %1 WHERE NREG = :1").arg(tabla(tipo)),
                                     QStringLiteral("1"), nreg))
        return tr("Este registro está siendo modificado por otro usuario.");
    const Clase &k = clase(tipo);
    const Fila fila = leerFila(c, tipo, nreg);
    if (!fila.existe)
        return {};
    QString motivo = primerUso(c, k.borradoAntes, nreg, fila.cuenta);
    if (!motivo.isEmpty())
        return motivo;
    if (fila.eliminado)
        return traducir(k.borradoEliminado);
    return primerUso(c, k.borradoDespues, nreg, fila.cuenta);
}

QString SubcuentasMaestros::Eliminar_Maestro(db::Connection &c, TipoMaestro tipo, int nreg)
{
    db::Transaction tx(c);
    const QString motivo = Motivo_No_Eliminar(c, tipo, nreg);
    if (!motivo.isEmpty()) {
        tx.rollback();
        return motivo;
    }
    const Fila fila = leerFila(c, tipo, nreg);
    db::SqlStatement maestro(QStringLiteral("DELETE FROM %1 WHERE NREG = :1").arg(tabla(tipo)));
    maestro.bind(QStringLiteral("1"), nreg);
    try {
        // Refused when another workstation took the record since the lock test.
        c.executeGuarded(maestro);
    } catch (const db::DbError &e) {
        if (e.kind() != db::ErrorKind::RecordLocked)
            throw;
        tx.rollback();
        return tr("Este registro está siendo modificado por otro usuario.");
    }
    if (!fila.cuenta.isEmpty()) {
        // A hand-made sub-account that happens to carry the number is not the record's own.
        db::SqlStatement subcuenta("delete from bd_subcuentas where cuenta = :1 "
                                   "and (usuario IS NULL OR usuario = FALSE)");
        subcuenta.bind(QStringLiteral("1"), fila.cuenta);
        c.execute(subcuenta);
    }
    tx.commit();
    return {};
}

QString SubcuentasMaestros::NContable(db::Connection &c, TipoMaestro tipo, int nreg)
{
    db::SqlStatement s(QStringLiteral("SELECT NCONTABLE FROM %1 WHERE NREG = :1").arg(tabla(tipo)));
    s.bind(QStringLiteral("1"), nreg);
    return limpia(c.scalar(s));
}

int SubcuentasMaestros::NReg(db::Connection &c, TipoMaestro tipo, const QString &cuenta)
{
    db::SqlStatement s(QStringLiteral("SELECT NREG FROM %1 WHERE NCONTABLE = :1").arg(tabla(tipo)));
    s.bind(QStringLiteral("1"), cuenta);
    return db::values::toInt(c.scalar(s));
}

namespace {
db::Connection &conexion()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return dm->dbKuvoConst2();
}
} // namespace

QString SubcuentasMaestros::NContableCliente(int nreg)
{
    return NContable(conexion(), TipoMaestro::Cliente, nreg);
}

QString SubcuentasMaestros::NContableProveedor(int nreg)
{
    return NContable(conexion(), TipoMaestro::Proveedor, nreg);
}

QString SubcuentasMaestros::NContableObrero(int nreg)
{
    return NContable(conexion(), TipoMaestro::Obrero, nreg);
}

QString SubcuentasMaestros::NContableBanco(int nreg)
{
    return NContable(conexion(), TipoMaestro::Banco, nreg);
}

int SubcuentasMaestros::NRegCliente(const QString &cuenta)
{
    return NReg(conexion(), TipoMaestro::Cliente, cuenta);
}

int SubcuentasMaestros::NRegBanco(const QString &cuenta)
{
    return NReg(conexion(), TipoMaestro::Banco, cuenta);
}

} // namespace kuvo::projects
