#include "tdbkuvofixture.h"

#include "core/lineas/tdbkuvocopias.h"
#include "platform/db/locks.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::core;

namespace {

// The tables a project duplication copies, keyed by project.
const QStringList kTablas{"PROYECT", "PARTIDESGRUP", "PARTIDESSUBGRUP", "REN_PROY", "REN_MATER", "REN_MEDI"};

bool esColumna(const QString &name, const char *column) { return name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0; }

class CopiasProyecto : public CoreTest {
protected:
    void sql(const QString &text, const QVariantMap &values = {})
    {
        db::SqlStatement s(text);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    // Two projects' worth of rows in every copied table; every column of project 1 has a value
    // of its own, so a column left out or swapped shows.
    void datos(int id, const QString &codigo)
    {
        const QVariantMap v{{"id", id}, {"cod", codigo}};
        sql("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, GV_01, CR_MO3, PRES_FECHA, AUTONUMERAR, OBSERVACIONES) "
            "VALUES (:id, :cod, 'Obra', 'Euros', 12.3456, 1.5, :fecha, TRUE, 'Notas')",
            {{"id", id}, {"cod", codigo}, {"fecha", QDate(2024, 5, 17)}});
        sql("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, DESCRI, ESANEXO) VALUES (:id, 1, 'B1', 'Capitulo', FALSE)",
            v);
        sql("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, DESCRI) VALUES (:id, 1, 1, 'Unidad')", v);
        for (int n = 1; n <= 2; ++n) {
            QVariantMap w = v;
            w.insert("n", n);
            sql("INSERT INTO REN_PROY (IDPROYECT, NUMREG, CODPROY, TEXTO, OPMEMO, MEDICION, TIPUS, ESANEXO) "
                "VALUES (:id, :n, :cod, 'Linea', 'Memoria larga', 2.5, 5, TRUE)",
                w);
            sql("INSERT INTO REN_MATER (IDPROYECT, CODPROY, NUMREG, CODMAT, RENDTO, PRECIO, TOTAL, ORDEN1) "
                "VALUES (:id, :cod, :n, 'M1', 2, 10.1234, 20.2468, :n)",
                w);
            sql("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, LARGO, ESMEDICIO) "
                "VALUES (:id, 1, :n, :cod, 'Muro', 3.25, TRUE)",
                w);
        }
    }
    // The project's rows of a table, every declared column, in one order.
    QList<QVariantList> filas(const QString &tabla, int id)
    {
        const db::TableDecl *decl = db::SchemaRegistry::instance().table(tabla);
        QStringList columnas, orden;
        for (const db::ColumnDecl &c : decl->columns) {
            columnas << c.name;
            if (!esColumna(c.name, "IDPROYECT") && !esColumna(c.name, "CODPROY") && c.type != db::ColumnType::Memo)
                orden << c.name;
        }
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM %2 WHERE IDPROYECT = :id ORDER BY %3")
                               .arg(columnas.join(u','), decl->name, orden.join(u',')));
        s.bind("id", id);
        QSqlQuery q = db().exec(s);
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < columnas.size(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }
    int cuenta(const QString &tabla, int id)
    {
        db::SqlStatement s(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDPROYECT = :id").arg(tabla));
        s.bind("id", id);
        return dm->Entero_SQL(s);
    }
    // Every row and column of project `desde` is in project `hasta`, with the new id and, when
    // given, the new code.
    void comprobarCopia(const QString &tabla, int desde, int hasta, const QString &codigo)
    {
        SCOPED_TRACE(tabla.toStdString());
        const db::TableDecl *decl = db::SchemaRegistry::instance().table(tabla);
        const QList<QVariantList> origen = filas(tabla, desde), copia = filas(tabla, hasta);
        ASSERT_FALSE(origen.isEmpty());
        ASSERT_EQ(copia.size(), origen.size());
        for (qsizetype r = 0; r < origen.size(); ++r) {
            for (qsizetype c = 0; c < decl->columns.size(); ++c) {
                const QString &name = decl->columns[c].name;
                SCOPED_TRACE(name.toStdString());
                if (esColumna(name, "IDPROYECT"))
                    EXPECT_EQ(copia[r][c].toInt(), hasta);
                else if (esColumna(name, "CODPROY") && !codigo.isEmpty())
                    EXPECT_EQ(copia[r][c].toString(), codigo);
                else
                    EXPECT_EQ(copia[r][c], origen[r][c]);
            }
        }
    }
};

} // namespace

TEST_F(CopiasProyecto, EveryRowAndColumnUnderTheNewProject)
{
    datos(1, "P1");
    datos(3, "P3");
    EXPECT_EQ(Copiar_Datos_Proyecto_Tablas(*dm, 1, 2, "P2", kTablas), 1 + 1 + 1 + 2 + 2 + 2);
    for (const QString &t : kTablas)
        comprobarCopia(t, 1, 2, "P2");
    // The source and the other project are as they were.
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT CODPROY FROM PROYECT WHERE IDPROYECT = 1")), QStringLiteral("P1"));
    for (const QString &t : kTablas)
        EXPECT_EQ(cuenta(t, 3), t == "PROYECT" || t.startsWith("PARTIDES") ? 1 : 2) << t.toStdString();
}

TEST_F(CopiasProyecto, ProjectRowWithAndWithoutANewCode)
{
    datos(1, "P1");
    EXPECT_EQ(Copiar_Datos_Proyecto_Codigo(*dm, 1, 2, "O'Nuevo", "PROYECT"), 1);
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT CODPROY FROM PROYECT WHERE IDPROYECT = 2")), QStringLiteral("O'Nuevo"));
    comprobarCopia("PROYECT", 1, 2, "O'Nuevo");
    EXPECT_EQ(Copiar_Datos_Proyecto(*dm, 1, 4, "REN_MEDI"), 2);
    EXPECT_EQ(Copiar_Datos_Proyecto(*dm, 1, 4, "PROYECT"), 1);
    comprobarCopia("PROYECT", 1, 4, QString());
    comprobarCopia("REN_MEDI", 1, 4, QString());
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT CODPROY FROM PROYECT WHERE IDPROYECT = 4")), QStringLiteral("P1"));
    // A code in a table without CODPROY changes nothing else.
    EXPECT_EQ(Copiar_Datos_Proyecto_Codigo(*dm, 1, 2, "P2", "PARTIDESGRUP"), 1);
    comprobarCopia("PARTIDESGRUP", 1, 2, "P2");
}

TEST_F(CopiasProyecto, AFailureHalfWayLeavesNothing)
{
    datos(1, "P1");
    // Project 2 already holds one measurement line under the same key: the last table fails.
    sql("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP) VALUES (2, 1, 2, 'Ya estaba')");
    try {
        Copiar_Datos_Proyecto_Tablas(*dm, 1, 2, "P2", kTablas);
        ADD_FAILURE() << "the copy should fail";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
    for (const QString &t : kTablas)
        EXPECT_EQ(cuenta(t, 2), t == "REN_MEDI" ? 1 : 0) << t.toStdString();

    // Inside the caller's transaction the failed copy is undone alone.
    {
        db::Transaction tx(db());
        sql("INSERT INTO PROYECT (IDPROYECT, CODPROY) VALUES (9, 'P9')");
        EXPECT_THROW(Copiar_Datos_Proyecto_Tablas(*dm, 1, 2, "P2", {"REN_PROY", "REN_MEDI"}), db::DbError);
        EXPECT_EQ(Copiar_Datos_Proyecto(*dm, 1, 9, "REN_PROY"), 2);
        tx.commit();
    }
    EXPECT_EQ(cuenta("PROYECT", 9), 1);
    EXPECT_EQ(cuenta("REN_PROY", 9), 2);
    EXPECT_EQ(cuenta("REN_PROY", 2), 0);
}

TEST_F(CopiasProyecto, RefusedCopiesChangeNothing)
{
    datos(1, "P1");
    EXPECT_THROW(Copiar_Datos_Proyecto_Codigo(*dm, 1, 2, "UNCODIGOLARGO", "PROYECT"), db::DbError);
    EXPECT_THROW(Copiar_Datos_Proyecto(*dm, 1, 2, "NO_EXISTE"), db::DbError);
    EXPECT_THROW(Copiar_Datos_Proyecto(*dm, 1, 2, "BD_UBASE"), db::DbError); // not keyed by project
    EXPECT_THROW(Copiar_Datos_Proyecto(*dm, 1, 2, "PROYECT; DROP TABLE REN_PROY"), db::DbError);
    EXPECT_THROW(Copiar_Datos_Proyecto_Tablas(*dm, 1, 2, QString(), {"REN_PROY", "NO_EXISTE"}), db::DbError);
    for (const QString &t : kTablas)
        EXPECT_EQ(cuenta(t, 2), 0) << t.toStdString();
    EXPECT_EQ(cuenta("REN_PROY", 1), 2);
}

TEST_F(CopiasProyecto, DeletingAProjectsRows)
{
    datos(1, "P1");
    datos(3, "P3");
    auto other = connect(settings);
    const QString fila = db::LockService::rowKey({1, 1, 2});
    ASSERT_TRUE(other->locks().tryLockRow("REN_MEDI", fila));
    const db::SqlStatement borrar("DELETE FROM REN_MEDI WHERE IDPROYECT = :X1");
    try {
        Ejecutar_BORRAR(*dm, borrar, 1);
        ADD_FAILURE() << "a held row should refuse the deletion";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    EXPECT_EQ(cuenta("REN_MEDI", 1), 2);
    other->locks().releaseRow("REN_MEDI", fila);
    Ejecutar_BORRAR(*dm, borrar, 1);
    EXPECT_EQ(cuenta("REN_MEDI", 1), 0);
    EXPECT_EQ(cuenta("REN_MEDI", 3), 2);
    EXPECT_THROW(Ejecutar_BORRAR(*dm, db::SqlStatement("DELETE FROM REN_MEDI"), 3), db::DbError);
    EXPECT_EQ(cuenta("REN_MEDI", 3), 2);
}
