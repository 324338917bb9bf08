#include "modulocoretest.h"

#include "core/lineas/tdatabasedm.h"
#include "platform/db/tabledataset.h"

#include <stdexcept>
#include <tuple>

using namespace kuvo;
using namespace kuvo::test;

namespace {

class DatabaseDm : public ModuloCoreTest<core::TDatabaseDm> {
protected:
    // A new user operation posted with the given group; returns its number.
    int nuevaOperacion()
    {
        db::TableDataset &t = modulo->OperacioUsuari();
        if (!t.isActive())
            t.open();
        EXPECT_TRUE(t.append());
        const int id = t.field("IdOperacio").asInt();
        t.field("IdOperacioGrup").setValue(1);
        EXPECT_TRUE(t.post());
        return id;
    }
};

} // namespace

TEST_F(DatabaseDm, ItsTablesAreClosedOnTheCoreConnection)
{
    EXPECT_EQ(core::DatabaseDm(), modulo.get());
    struct Componente {
        db::TableDataset *tabla;
        const char *nombre, *tablaBd;
    };
    for (const Componente &c : {Componente{&modulo->Medicions(), "Medicions", "REN_MEDI"},
                                Componente{&modulo->OperacioUsuari(), "OperacioUsuari", "OPERACIOUSUARI"},
                                Componente{&modulo->renProy(), "renProy", "REN_PROY"},
                                Componente{&modulo->ParamDetall(), "ParamDetall", "PARAMDETALL"}}) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.tabla->objectName(), QLatin1String(c.nombre));
        EXPECT_EQ(c.tabla->tableName(), QLatin1String(c.tablaBd));
        EXPECT_FALSE(c.tabla->isActive());
    }
    modulo.reset();
    EXPECT_EQ(core::DatabaseDm(), nullptr);
}

TEST_F(DatabaseDm, NeedsTheConnectedCore)
{
    dm.reset();
    EXPECT_THROW(core::TDatabaseDm(), std::logic_error);
}

TEST_F(DatabaseDm, NewMeasurementLineIsAMeasurement)
{
    db::TableDataset &m = modulo->Medicions();
    m.open();
    ASSERT_TRUE(m.append());
    EXPECT_TRUE(m.field("esMedicio").asBool());
    m.field("IDPROYECT").setValue(1);
    m.field("NUMREG").setValue(1);
    m.field("IDMEDI").setValue(1);
    ASSERT_TRUE(m.post());
    EXPECT_TRUE(dm->Logico_SQL(db::SqlStatement("SELECT ESMEDICIO FROM REN_MEDI WHERE IDPROYECT = 1")));
}

TEST_F(DatabaseDm, NewUserOperationIsNumberedOverTheWholeTable)
{
    EXPECT_EQ(nuevaOperacion(), 1);
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO OPERACIOUSUARI (IDOPERACIOGRUP, IDOPERACIO) VALUES (7, 41)"));
    modulo->OperacioUsuari().refresh();
    EXPECT_EQ(nuevaOperacion(), 42);
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT DESCRIP FROM OPERACIOUSUARI WHERE IDOPERACIO = 42")),
              QStringLiteral("Nuevo.."));

    ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(i18n::Catalan));
    ASSERT_TRUE(modulo->OperacioUsuari().append());
    EXPECT_EQ(modulo->OperacioUsuari().field("Descrip").asString(), QStringLiteral("Nou.."));
    modulo->OperacioUsuari().cancel();
}

TEST_F(DatabaseDm, ParameterValuesComeByGroupFamilyAndDetail)
{
    for (const auto &[grupo, familia, detalle, valor] :
         {std::tuple{2, 3, 2, "Cubiertas"}, {1, 6, 1, "aab"}, {2, 3, 1, "Fachadas"}, {2, 4, 1, "Otro"}})
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) "
                                          "VALUES (:1, :2, :3, :4)")
                             .bind("1", grupo).bind("2", familia).bind("3", detalle).bind("4", valor));
    db::TableDataset &p = modulo->ParamDetall();
    p.open();
    // Every column of the table, the counter row first.
    EXPECT_EQ(p.fieldCount(), 7);
    EXPECT_EQ(p.field("VALOR1").asString(), QStringLiteral("aab"));
    ASSERT_TRUE(p.setRange({2, 3}));
    QStringList grupos;
    for (p.first(); !p.eof(); p.next())
        grupos << p.field("Valor1").asString();
    EXPECT_EQ(grupos, QStringList({"Fachadas", "Cubiertas"}));
    // A row edited through it is written back by its key.
    p.first();
    ASSERT_TRUE(p.edit());
    p.field("IntValor1").setValue(5);
    ASSERT_TRUE(p.post());
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT INTVALOR1 FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 "
                                              "AND IDDETALL = 1")), 5);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PARAMDETALL WHERE INTVALOR1 IS NOT NULL")), 1);
}
