#include "certification/pantalla/operacionescertificacion.h"

#include "core/datos/rutinasdatos.h"
#include "core/diario/diario.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QScopeGuard>

namespace kuvo::certification::operaciones {
namespace {

int entero(db::Connection &c, db::SqlStatement s)
{
    return db::values::toInt(c.scalar(s));
}

void borrarLinea(db::Connection &c, int idProyect, int idCertificacio, int operacion)
{
    db::SqlStatement medi("DELETE FROM CERTMEDI WHERE IdProyect = :p AND NumReg = :n AND IDCERTIFICACIO = :c");
    c.execute(medi.bind("p", idProyect).bind("n", operacion).bind("c", idCertificacio));
    db::SqlStatement linea("DELETE FROM CERTLINEES WHERE IDPROYECT = :p AND IDOPERACIO = :n AND IDCERTIFICACIO = :c");
    c.execute(linea.bind("p", idProyect).bind("n", operacion).bind("c", idCertificacio));
}

Anulacion comprobar(db::Connection &c, int idProyect, int idCertificacio, int idFactura)
{
    db::SqlStatement ultima("SELECT MAX(IdCertificacio) FROM CERTMASTER WHERE IdProyect = :p");
    if (entero(c, ultima.bind("p", idProyect)) > idCertificacio)
        return Anulacion::Posteriores;
    db::SqlStatement pagados("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'C' AND FlagPagado = TRUE");
    if (entero(c, pagados.bind("f", idFactura)) >= 1)
        return Anulacion::Pagados;
    db::SqlStatement fecha("SELECT FechaFactura FROM BD_FACCLIEN WHERE IdFactura = :f");
    const QDate d = c.scalar(fecha.bind("f", idFactura)).toDate();
    if (d.isValid() && core::Diario(c).Trimestre_Liquidado(d))
        return Anulacion::Liquidado;
    return Anulacion::Anulada;
}

} // namespace

void Eliminar_Lineas(db::Connection &c, int idProyect, int idCertificacio, const QList<int> &operaciones)
{
    db::Transaction tx(c);
    for (int n : operaciones)
        borrarLinea(c, idProyect, idCertificacio, n);
    tx.commit();
}

void Eliminar_Libres(db::Connection &c, int idProyect, int idCertificacio, const QList<int> &lineas)
{
    db::Transaction tx(c);
    db::SqlStatement s("DELETE FROM CERTLIBRE WHERE IdProyect = :p AND IDCERTIFICACIO = :c AND IDLINIA = :l");
    for (int l : lineas)
        c.execute(s.bind("p", idProyect).bind("c", idCertificacio).bind("l", l));
    tx.commit();
}

void Eliminar_Certificacion(db::Connection &c, int idProyect, int idCertificacio)
{
    db::Transaction tx(c);
    const auto todas = [&](const char *sql) {
        c.execute(db::SqlStatement(QString::fromLatin1(sql)).bind("p", idProyect).bind("c", idCertificacio));
    };
    // Each line's measurement rows go with it, whatever the screen shows.
    todas("DELETE FROM CERTMEDI WHERE IdProyect = :p AND IDCERTIFICACIO = :c");
    todas("DELETE FROM CERTLINEES WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
    todas("DELETE FROM CERTEXTRAS WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
    todas("DELETE FROM CERTLIBRE WHERE IdProyect = :p AND IDCERTIFICACIO = :c");
    todas("DELETE FROM CERTMASTER WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
    tx.commit();
}

int Sin_Registrar(db::Connection &c, int idProyect)
{
    db::SqlStatement s("SELECT COUNT(*) FROM CERTMASTER WHERE IdProyect = :p AND COALESCE(DocumentId, 0) = 0");
    return entero(c, s.bind("p", idProyect));
}

Anulacion Comprobar_Anulacion(db::Connection &c, int idProyect, int idCertificacio, int idFactura)
{
    return comprobar(c, idProyect, idCertificacio, idFactura);
}

Anulacion Anular_Registro(db::Connection &c, int idProyect, int idCertificacio, int idFactura)
{
    // The due dates held against a payment from another workstation until the undo ends.
    db::TableDataset vencimientos(c, QStringLiteral("BD_VTOS"));
    if (!core::BloquearRegistros(vencimientos, QStringLiteral("IdFactura"), idFactura, QStringLiteral("IdTipo"),
                                 QStringLiteral("C")))
        return Anulacion::Bloqueado;
    const auto soltar = qScopeGuard([&vencimientos] { core::CerrarTabla(vencimientos); });
    db::Transaction tx(c);
    if (const Anulacion a = comprobar(c, idProyect, idCertificacio, idFactura); a != Anulacion::Anulada)
        return a;
    db::SqlStatement asiento("SELECT IdAsientoFactura FROM BD_FACCLIEN WHERE IdFactura = :f");
    const int idAsiento = entero(c, asiento.bind("f", idFactura));
    core::Diario diario(c);
    diario.Borrar_Asiento(idAsiento);
    diario.Borrar_Vencimientos(idFactura, QStringLiteral("C"));
    c.execute(db::SqlStatement("DELETE FROM BD_FACCLIEN WHERE IdFactura = :f").bind("f", idFactura));
    db::SqlStatement cert("UPDATE CERTMASTER SET DocumentId = 0 WHERE IdProyect = :p AND IdCertificacio = :c");
    c.execute(cert.bind("p", idProyect).bind("c", idCertificacio));
    tx.commit();
    return Anulacion::Anulada;
}

} // namespace operaciones
