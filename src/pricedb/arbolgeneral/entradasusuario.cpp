#include "pricedb/arbolgeneral/entradasusuario.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"

namespace kuvo::pricedb::entradas {

namespace {

db::SqlStatement grupos()
{
    return db::SqlStatement("IDGRUP = 2 AND IDFAMILIA = 3");
}

db::SqlStatement conGrupo(const char *texto, int idDetall)
{
    db::SqlStatement s(texto);
    s.bind(QStringLiteral("d"), idDetall);
    return s;
}

} // namespace

int Nuevo_Grupo(core::TDBKUVO &dm, const QString &nombre, std::optional<int> posicion)
{
    db::Transaction tx(dm.dbKuvoConst2());
    if (posicion)
        dm.Ejecutar_SQL(db::SqlStatement("UPDATE PARAMDETALL SET INTVALOR1 = INTVALOR1 + 1 "
                                         "WHERE IDGRUP = 2 AND IDFAMILIA = 3 AND INTVALOR1 >= :p")
                            .bind(QStringLiteral("p"), *posicion));
    const int id = dm.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), QStringLiteral("IDDETALL"), grupos());
    const int lugar = posicion ? *posicion
                               : dm.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), QStringLiteral("INTVALOR1"), grupos());
    db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, VALOR3, INTVALOR1) "
                       "VALUES (2, 3, :d, :v1, :v3, :p)");
    s.bind(QStringLiteral("d"), id).bind(QStringLiteral("v1"), nombre);
    s.bind(QStringLiteral("v3"), QString::number(core::GenerarIdInstante())).bind(QStringLiteral("p"), lugar);
    dm.Ejecutar_SQL(s);
    tx.commit();
    return id;
}

int Posicion_Grupo(core::TDBKUVO &dm, int idDetall)
{
    return dm.Entero_SQL(conGrupo("SELECT INTVALOR1 FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 AND IDDETALL = :d",
                                  idDetall));
}

bool Renombrar_Grupo(core::TDBKUVO &dm, int idDetall, const QString &nombre)
{
    db::SqlStatement s = conGrupo("UPDATE PARAMDETALL SET VALOR1 = :v WHERE IDGRUP = 2 AND IDFAMILIA = 3 AND IDDETALL = :d",
                                  idDetall);
    return dm.dbKuvoConst2().execute(s.bind(QStringLiteral("v"), nombre)) > 0;
}

bool Borrar_Grupo(core::TDBKUVO &dm, int idDetall)
{
    return dm.dbKuvoConst2().execute(
               conGrupo("DELETE FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 AND IDDETALL = :d", idDetall))
           > 0;
}

bool Grupo_Tiene_Operaciones(core::TDBKUVO &dm, int idDetall)
{
    return dm.Entero_SQL(conGrupo("SELECT COUNT(*) FROM OPERACIOUSUARI WHERE IdOperacioGrup = :d", idDetall)) > 0;
}

int Nueva_Operacion_Rapida(core::TDBKUVO &dm, int grupo, const QString &texto, std::optional<int> antesDe)
{
    db::Transaction tx(dm.dbKuvoConst2());
    const int siguiente = dm.Siguiente_Valor(QStringLiteral("OPERACIOUSUARI"), QStringLiteral("IdOperacio"));
    int numero = siguiente;
    if (antesDe) {
        numero = std::max(1, *antesDe);
        // IdOperacio is the key: the numbers from N on go first past every number in use, then
        // to their places one up, so no statement ever meets a number still taken.
        db::SqlStatement fuera("UPDATE OPERACIOUSUARI SET IdOperacio = IdOperacio + :m WHERE IdOperacio >= :n");
        dm.Ejecutar_SQL(fuera.bind(QStringLiteral("m"), siguiente).bind(QStringLiteral("n"), numero));
        db::SqlStatement vuelta("UPDATE OPERACIOUSUARI SET IdOperacio = IdOperacio - :m + 1 WHERE IdOperacio >= :mn");
        dm.Ejecutar_SQL(vuelta.bind(QStringLiteral("m"), siguiente).bind(QStringLiteral("mn"), siguiente + numero));
    }
    db::SqlStatement s("INSERT INTO OPERACIOUSUARI (IdOperacioGrup, IdOperacio, Descrip) VALUES (:g, :n, :d)");
    dm.Ejecutar_SQL(s.bind(QStringLiteral("g"), grupo).bind(QStringLiteral("n"), numero).bind(QStringLiteral("d"), texto));
    tx.commit();
    return numero;
}

void Borrar_Operacion_Rapida(core::TDBKUVO &dm, int idOperacio)
{
    dm.Ejecutar_SQL(db::SqlStatement("DELETE FROM OPERACIOUSUARI WHERE IdOperacio = :n").bind(QStringLiteral("n"), idOperacio));
}

void Borrar_Operacion_Kuvo(core::TDBKUVO &dm, const QString &codope)
{
    db::Transaction tx(dm.dbKuvoConst2());
    dm.Ejecutar_SQL(db::SqlStatement("DELETE FROM ROPERMATER WHERE CODOPE = :c").bind(QStringLiteral("c"), codope));
    dm.Ejecutar_SQL(
        db::SqlStatement("DELETE FROM BD_UOPER WHERE EsManual = TRUE AND CODOPE = :c").bind(QStringLiteral("c"), codope));
    tx.commit();
}

void Borrar_Item_Fiebdc(core::TDBKUVO &dm, const QString &codigo)
{
    db::Transaction tx(dm.dbKuvoConst2());
    dm.Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 1 AND CODIGO = :c")
                        .bind(QStringLiteral("c"), codigo));
    dm.Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_FIEBDCHOJAS WHERE IDBD = 1 AND CODIGOOPUSU = :c")
                        .bind(QStringLiteral("c"), codigo));
    tx.commit();
}

} // namespace kuvo::pricedb::entradas
