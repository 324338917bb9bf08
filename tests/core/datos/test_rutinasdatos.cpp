#include "core/datos/rutinasdatos.h"
#include "core/lib/slkuvo.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"

#include "dialogscript.h"
#include "testdb.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::core;

namespace {

class DataRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = test::freshDatabase();
        a = test::connect(settings);
        b = test::connect(settings);
        db::TableDecl obra;
        obra.name = QStringLiteral("OBRA");
        obra.columns = {db::ColumnDecl::parse("ID", "Integer"), db::ColumnDecl::parse("PROY", "Integer"),
                        db::ColumnDecl::parse("NOMBRE", "Char(20)"), db::ColumnDecl::parse("NOTAS", "Memo")};
        obra.primaryKey = {QStringLiteral("ID")};
        if (!db::SchemaRegistry::instance().table(obra.name))
            db::SchemaRegistry::instance().add(obra);
        db::schema::createTable(*a, obra);
        a->execRaw(QStringLiteral("CREATE TABLE ALM (ID INTEGER PRIMARY KEY, STOCK DOUBLE PRECISION)"));
        for (int i = 1; i <= 5; ++i) {
            db::SqlStatement s("INSERT INTO OBRA (ID, PROY, NOMBRE) VALUES (:i, :p, :n)");
            s.bind("i", i).bind("p", i <= 3 ? 10 : 20).bind("n", QStringLiteral("obra %1").arg(i));
            a->execute(s);
        }
        a->execRaw(QStringLiteral("INSERT INTO ALM (ID, STOCK) VALUES (1, 5)"));
    }
    std::unique_ptr<db::TableDataset> table(db::Connection &c, const char *name)
    {
        auto t = std::make_unique<db::TableDataset>(c, QString::fromLatin1(name));
        t->setKeyFields(QStringLiteral("ID"));
        return t;
    }
    db::ConnectionSettings settings;
    std::unique_ptr<db::Connection> a, b;
};

} // namespace

TEST_F(DataRoutines, ReopenRelocateAndSave)
{
    auto t = table(*a, "OBRA");
    t->open();
    ASSERT_TRUE(t->locate(QStringLiteral("ID"), {3}));
    ReabrirEnPosicion(*t);
    EXPECT_EQ(t->field("ID").asInt(), 3);
    ReabrirAlFinal(*t);
    EXPECT_EQ(t->field("ID").asInt(), 5);

    EXPECT_TRUE(LocalizarRegistro(*t, QStringLiteral("NOMBRE"), QStringLiteral("obra 2")));
    EXPECT_EQ(t->field("ID").asInt(), 2);
    {
        test::DialogScript dialogs;
        dialogs.answerMessage(ui::Answer::Ok, slKuvo("IDS_0"));
        EXPECT_FALSE(LocalizarRegistro(*t, QStringLiteral("NOMBRE"), QStringLiteral("OBRA 2"))); // exact, case too
        EXPECT_EQ(t->field("ID").asInt(), 1);
    }
    EditarSiNavegando(*t);
    EditarSiNavegando(*t); // already editing: nothing
    CopiarCampoTexto(t->field("NOTAS"), t->field("NOMBRE"));
    GrabarSiEditando(*t);
    EXPECT_FALSE(t->isEditing());
    EXPECT_EQ(b->scalar(db::SqlStatement("SELECT NOTAS FROM OBRA WHERE ID = 1")).toString(), QStringLiteral("obra 1"));
    EditarSiNavegando(*t);
    CopiarCampoTexto(t->field("NOMBRE"), t->field("PROY")); // text of a number
    CopiarCampoTexto(t->field("NOTAS"), t->field("NOTAS") /* itself */);
    t->field("NOTAS").setValue(QString());
    CopiarCampoTexto(t->field("NOMBRE"), t->field("NOTAS")); // an empty source clears
    GrabarSiEditando(*t);
    EXPECT_TRUE(b->scalar(db::SqlStatement("SELECT NOMBRE FROM OBRA WHERE ID = 1")).isNull());
}

TEST_F(DataRoutines, LockedRowsAreFoundAndLocksAreTakenPerValue)
{
    db::QueryDataset q(*a, db::SqlStatement(QString()));
    q.setUpdateTable(QStringLiteral("OBRA"), QStringLiteral("ID"));
    const QString sql = QStringLiteral("SELECT * FROM OBRA WHERE PROY = :1");
    EXPECT_FALSE(HayRegistrosBloqueados(q, sql, QStringLiteral("1"), 99)); // no rows
    EXPECT_FALSE(HayRegistrosBloqueados(q, sql, QStringLiteral("1"), 10));
    ASSERT_TRUE(b->locks().tryLockRow(QStringLiteral("OBRA"), db::LockService::rowKey({2})));
    EXPECT_TRUE(HayRegistrosBloqueados(q, sql, QStringLiteral("1"), 10));
    EXPECT_FALSE(q.isActive());
    EXPECT_TRUE(q.statement().text().isEmpty());
    EXPECT_FALSE(HayRegistrosBloqueados(q, sql, QStringLiteral("1"), 20)); // other rows are free
    b->locks().releaseRow(QStringLiteral("OBRA"), db::LockService::rowKey({2}));

    auto mine = table(*a, "OBRA");
    EXPECT_TRUE(BloquearRegistros(*mine, QStringLiteral("PROY"), 99)); // nothing to lock
    EXPECT_TRUE(mine->isActive());
    EXPECT_TRUE(mine->isEmpty());
    ASSERT_TRUE(BloquearRegistros(*mine, QStringLiteral("PROY"), 10));
    EXPECT_EQ(mine->recordCount(), 3);
    for (int id : {1, 2, 3})
        EXPECT_TRUE(b->locks().isRowHeldByOther(QStringLiteral("OBRA"), db::LockService::rowKey({id}))) << id;
    EXPECT_FALSE(b->locks().isRowHeldByOther(QStringLiteral("OBRA"), db::LockService::rowKey({4})));
    // This workstation already holds them: a second lock of the same rows says no.
    auto again = table(*a, "OBRA");
    EXPECT_FALSE(BloquearRegistros(*again, QStringLiteral("PROY"), 10));
    EXPECT_FALSE(again->isActive());
    // Another workstation is refused, and keeps nothing of a partial run.
    auto theirs = table(*b, "OBRA");
    EXPECT_FALSE(BloquearRegistros(*theirs, QStringLiteral("PROY"), 10));
    EXPECT_FALSE(theirs->isActive());
    EXPECT_TRUE(CerrarTabla(*mine));
    for (int id : {1, 2, 3})
        EXPECT_FALSE(b->locks().isRowHeldByOther(QStringLiteral("OBRA"), db::LockService::rowKey({id}))) << id;
    EXPECT_TRUE(BloquearRegistros(*theirs, QStringLiteral("PROY"), 10));
}

TEST_F(DataRoutines, TableLocksAsASet)
{
    EXPECT_FALSE(BloquearTablas({}));
    EXPECT_FALSE(DesbloquearTablas({}));
    auto obra = table(*a, "OBRA");
    auto alm = table(*a, "ALM");
    ListaTablas list;
    QObject notATable;
    ASSERT_TRUE(ReunirTablas({obra.get(), &notATable, alm.get()}, list));
    ASSERT_EQ(list.size(), 2);
    ASSERT_TRUE(b->locks().tryLockTable(QStringLiteral("OBRA")));
    EXPECT_FALSE(BloquearTablas(list));
    EXPECT_TRUE(alm->isActive()); // the walk goes on past the table it could not lock
    EXPECT_TRUE(a->locks().holdsTable(QStringLiteral("ALM")));
    EXPECT_TRUE(DesbloquearTablas(list));
    b->locks().releaseTable(QStringLiteral("OBRA"));
    ASSERT_TRUE(BloquearTablas(list));
    EXPECT_TRUE(b->locks().isTableHeldByOther(QStringLiteral("ALM")));

    db::SqlStatement take("UPDATE ALM SET STOCK = STOCK - 2 WHERE ID = 1");
    EXPECT_TRUE(EjecutarConTablaLiberada(list, take, QStringLiteral("alm")));
    EXPECT_DOUBLE_EQ(b->scalar(db::SqlStatement("SELECT STOCK FROM ALM")).toDouble(), 3.0);
    EXPECT_TRUE(a->locks().holdsTable(QStringLiteral("ALM"))); // locked again
    EXPECT_TRUE(EjecutarConTablaLiberada(list, take, QStringLiteral("NINGUNA"))); // no match: nothing run
    EXPECT_DOUBLE_EQ(b->scalar(db::SqlStatement("SELECT STOCK FROM ALM")).toDouble(), 3.0);
    EXPECT_FALSE(EjecutarConTablaLiberada(list, db::SqlStatement("UPDATE NOWHERE SET X = 1"), QStringLiteral("ALM")));
    EXPECT_TRUE(DesbloquearTablas(list));
    EXPECT_FALSE(b->locks().isTableHeldByOther(QStringLiteral("ALM")));
    EXPECT_TRUE(VaciarListaTablas(list));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(DataRoutines, RecordCopyAndBoundEdit)
{
    a->execRaw(QStringLiteral("CREATE TABLE OPE (ID INTEGER PRIMARY KEY, CODOPE VARCHAR(10), CODMAT VARCHAR(10), "
                              "NOMBRE VARCHAR(20), NOTAS TEXT)"));
    a->execRaw(QStringLiteral("INSERT INTO OPE (ID, CODOPE, CODMAT, NOMBRE, NOTAS) VALUES (1, 'OLD', 'OLDM', 'x', 'y')"));
    auto src = table(*a, "OBRA");
    src->open();
    src->locate(QStringLiteral("ID"), {4});
    auto dst = table(*a, "OPE");
    dst->open();
    dst->edit();
    TDBKUVO::Copiar_Campos_Registro(*src, *dst, QStringLiteral("ID, CodOpe,codmat"));
    dst->post();
    EXPECT_EQ(b->scalar(db::SqlStatement("SELECT NOMBRE FROM OPE WHERE ID = 1")).toString(), QStringLiteral("obra 4"));
    EXPECT_EQ(b->scalar(db::SqlStatement("SELECT CODOPE FROM OPE WHERE ID = 1")).toString(), QStringLiteral("OLD"));
    EXPECT_EQ(b->scalar(db::SqlStatement("SELECT CODMAT FROM OPE WHERE ID = 1")).toString(), QStringLiteral("OLDM"));

    QWidget form;
    QLineEdit *edit = AnadirCampoEdicion(&form, 10, 10, 100, 21, *src, QStringLiteral("NOMBRE"));
    EXPECT_EQ(edit->text(), QStringLiteral("obra 4"));
    EXPECT_EQ(edit->maxLength(), 20);
    src->next();
    EXPECT_EQ(edit->text(), QStringLiteral("obra 5"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Nave"));
    EXPECT_TRUE(src->isEditing());
    EXPECT_EQ(src->field("NOMBRE").asString(), QStringLiteral("Nave"));
    src->post();
    EXPECT_EQ(b->scalar(db::SqlStatement("SELECT NOMBRE FROM OBRA WHERE ID = 5")).toString(), QStringLiteral("Nave"));
}
