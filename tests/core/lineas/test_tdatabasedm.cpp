#include "modulocoretest.h"

#include "core/lineas/tdatabasedm.h"
#include "platform/db/tabledataset.h"

#include <stdexcept>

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

TEST_F(DatabaseDm, ThreeClosedTablesOnTheCoreConnection)
{
    EXPECT_EQ(core::DatabaseDm(), modulo.get());
    struct Componente {
        db::TableDataset *tabla;
        const char *nombre, *tablaBd;
    };
    for (const Componente &c : {Componente{&modulo->Medicions(), "Medicions", "REN_MEDI"},
                                Componente{&modulo->OperacioUsuari(), "OperacioUsuari", "OPERACIOUSUARI"},
                                Componente{&modulo->renProy(), "renProy", "REN_PROY"}}) {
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
