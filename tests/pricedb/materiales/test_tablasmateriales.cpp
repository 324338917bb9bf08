/*
 * Checks saving materials with their supplier references, the net price of a reference, the upkeep
 * of families and the names of external files. The fixture keeps BD_MATERIALES open in `ficha`; a
 * test appends or edits a row there, passes it to Guardar_Material and reads the result back with
 * its own SQL. Material row and reference list have to be saved together or not at all, which is
 * why the failure cases compare both tables and the state of the row being edited.
 */
#include "basespreciosfixture.h"

#include "platform/db/tabledataset.h"
#include "pricedb/materiales/codigosmateriales.h"
#include "pricedb/materiales/ficherosexternos.h"
#include "pricedb/materiales/tablasmateriales.h"

#include <QFileInfo>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Discounts left out stay invalid QVariants, which is different from passing 0. The price is the
// part tests vary to make a reference impossible to store.
ReferenciaProveedor referencia(const char *ref, double precio, QVariant dto1 = {}, QVariant dto2 = {})
{
    ReferenciaProveedor r;
    r.Proveedor = 3;
    r.RefProveedor = QLatin1String(ref);
    r.DescMatProveedor = QStringLiteral("Según el proveedor ") + QLatin1String(ref);
    r.Precio = Money::fromDouble(precio);
    r.DTO1 = dto1;
    r.DTO2 = dto2;
    return r;
}

class TablasMateriales : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        ficha = std::make_unique<db::TableDataset>(db(), QStringLiteral("BD_MATERIALES"));
        ASSERT_TRUE(ficha->open());
    }
    void TearDown() override
    {
        // The dataset was built on db(), so it is released while the base fixture still holds the
        // connection.
        ficha.reset();
        BasesPreciosTest::TearDown();
    }
    // Leaves the row in insert state, unposted and without NUM_MATERIAL or CODMAT, which are for
    // Guardar_Material to fill. The texts are read as UTF-8 because descriptions contain accents.
    void nuevo(const char *familia, const char *descrip, const char *codmatusu = "")
    {
        ASSERT_TRUE(ficha->append());
        ficha->field("FAMILIA").setValue(QString::fromUtf8(familia));
        ficha->field("DESCRIP").setValue(QString::fromUtf8(descrip));
        ficha->field("CODMATUSU").setValue(QString::fromUtf8(codmatusu));
        ficha->field("PRECIO").setValue(Money::fromInt(12));
    }
    // Writes straight to the table, past `ficha`, as another user would. The open dataset needs a
    // refresh() before it can locate such a row.
    void material(int numero, const char *codmat, const char *familia)
    {
        insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, DESCRIP, esManual"),
                 {numero, 1, QLatin1String(codmat), QLatin1String(familia), QStringLiteral("Guardado"), false});
    }
    int cuenta(const QString &sql)
    {
        return db().scalar(sql).toInt();
    }
    // "ref:NumRef" of the material's references, in NumRef order.
    QStringList referencias(const char *codmat)
    {
        db::SqlStatement s("SELECT RefProveedor, NumRef, DTO1, DTO2 FROM BD_MATREFPROV WHERE BDMAT = 1 AND CODMAT = :c "
                           "ORDER BY NumRef");
        QSqlQuery q = db().exec(s.bind(QStringLiteral("c"), QLatin1String(codmat)));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1:%2:%3:%4").arg(q.value(0).toString()).arg(q.value(1).toInt())
                     .arg(q.value(2).toDouble()).arg(q.value(3).toDouble());
        return r;
    }

    std::unique_ptr<db::TableDataset> ficha;
};

TEST_F(TablasMateriales, ANewMaterialTakesTheNextKeyAndCodeOfItsFamily)
{
    nuevo("AA.AB", "Ladrillo hueco doble");
    // nullptr means that no reference list is given. An empty list is something else: it removes
    // the references stored for the material.
    ASSERT_TRUE(Guardar_Material(*ficha, nullptr));
    EXPECT_EQ(ficha->field("NUM_MATERIAL").asInt(), 1);
    EXPECT_EQ(ficha->field("CODMAT").asString(), QStringLiteral("AA.AB.AAA"));
    // A blank user code is filled with the generated code; one that was typed, like LM-7 below, is
    // kept.
    EXPECT_EQ(ficha->field("CODMATUSU").asString(), QStringLiteral("AA.AB.AAA"));
    EXPECT_EQ(ficha->field("BDMAT").asInt(), 1);
    EXPECT_TRUE(ficha->field("esManual").asBool());

    nuevo("AA.AB", "Ladrillo macizo", "LM-7");
    ASSERT_TRUE(Guardar_Material(*ficha, nullptr));
    EXPECT_EQ(ficha->field("NUM_MATERIAL").asInt(), 2);
    EXPECT_EQ(ficha->field("CODMAT").asString(), QStringLiteral("AA.AB.AAB"));
    EXPECT_EQ(ficha->field("CODMATUSU").asString(), QStringLiteral("LM-7"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM BD_MATERIALES WHERE esManual = TRUE AND BDMAT = 1")), 2);
}

// Another user took the key between the question and the post: the save asks again.
TEST_F(TablasMateriales, AKeyTakenMeanwhileIsAskedForAgain)
{
    // This row holds both key 7 and code AA.AB.AAA, so the new material has to move past it in
    // both: to key 8 and code AAB.
    material(7, "AA.AB.AAA", "AA.AB");
    nuevo("AA.AB", "Bloque de hormigón");
    int preguntas = 0;
    const QList<ReferenciaProveedor> refs{referencia("R1", 10)};
    // The first answer, 7, collides when the row is posted; the second, 8, goes through. The
    // counter proves that the question was asked exactly twice.
    ASSERT_TRUE(Guardar_Material(*ficha, &refs, [&] { return ++preguntas == 1 ? 7 : 8; }));
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(ficha->field("NUM_MATERIAL").asInt(), 8);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM BD_MATERIALES")), 2);
    // The reference is filed under the code finally given, and once only, so the failed first try
    // left nothing behind.
    EXPECT_EQ(referencias("AA.AB.AAB"), QStringList{QStringLiteral("R1:1:0:0")});
}

// Every refusal leaves the tables as they were and the row as it was typed.
TEST_F(TablasMateriales, AFailedSaveWritesNothing)
{
    // One row serves two cases: its key 7 makes the first one collide, and its code uses up family
    // AB.CD for the second. With the VIEJA reference it is also all that may be left after a
    // refusal, hence the counts of 1.
    material(7, "AB.CD.ZZZZ", "AB.CD");
    Reescribir_Referencias(db(), 1, QStringLiteral("AB.CD.ZZZZ"), {referencia("VIEJA", 1)});
    struct Caso {
        const char *nombre;
        const char *familia;
        std::function<int()> clave;
        QList<ReferenciaProveedor> refs;
    };
    // A key question that keeps answering 7 must end in an exception, not in endless retries. In
    // the last case R1 could be stored and R2 could not, so R1 and the material must not remain
    // either.
    const Caso casos[] = {
        {"every try collides", "AA.AB", [] { return 7; }, {referencia("R1", 10)}},
        {"family used up", "AB.CD", {}, {referencia("R1", 10)}},
        {"no family", "", {}, {}},
        {"reference that cannot be stored", "AA.AB", {}, {referencia("R1", 10), referencia("R2", 2e12)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo(c.familia, "Panel sándwich");
        EXPECT_ANY_THROW(Guardar_Material(*ficha, &c.refs, c.clave));
        // The row stays in insert state with its typed texts, so the user can correct it and save
        // again.
        EXPECT_EQ(ficha->state(), db::Dataset::State::Insert);
        EXPECT_EQ(ficha->field("DESCRIP").asString(), QStringLiteral("Panel sándwich"));
        // Drops the refused row, so that the next case can append a fresh one.
        ficha->cancel();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM BD_MATERIALES")), 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM BD_MATREFPROV")), 1);
    }
    nuevo("AA.AB", "Panel sándwich");
    // The loop accepts any exception; here a repeated collision must arrive as ErrorMateriales
    // with a message that can be shown.
    try {
        Guardar_Material(*ficha, nullptr, [] { return 7; });
        FAIL() << "saved";
    } catch (const ErrorMateriales &e) {
        EXPECT_FALSE(e.texto().isEmpty());
    }
    ficha->cancel();
}

TEST_F(TablasMateriales, TheReferencesAreRewrittenInTheRecordsOrder)
{
    material(1, "AA.AB.AAA", "AA.AB");
    material(2, "AA.AB.AAB", "AA.AB");
    // A reference of the neighbouring material, there to show at the end that rewriting one list
    // leaves the other alone.
    Reescribir_Referencias(db(), 1, QStringLiteral("AA.AB.AAB"), {referencia("OTRO", 5)});
    // Both materials were inserted past the open dataset, so it is read again before the row is
    // looked up.
    ASSERT_TRUE(ficha->refresh());
    ASSERT_TRUE(ficha->locate(QStringLiteral("NUM_MATERIAL"), {1}));
    ASSERT_TRUE(ficha->edit());
    ficha->field("DESCRIP").setValue(QStringLiteral("Con tres proveedores"));
    // NumRef comes from the position in the list: B, A, C must be stored as 1, 2, 3 and not in
    // alphabetical order.
    const QList<ReferenciaProveedor> tres{referencia("B", 10, 5), referencia("A", 20, QVariant(), 2.5),
                                          referencia("C", 30)};
    ASSERT_TRUE(Guardar_Material(*ficha, &tres));
    EXPECT_EQ(referencias("AA.AB.AAA"),
              (QStringList{QStringLiteral("B:1:5:0"), QStringLiteral("A:2:0:2.5"), QStringLiteral("C:3:0:0")}));

    // A failing insert leaves the old list and the old row.
    ASSERT_TRUE(ficha->edit());
    ficha->field("DESCRIP").setValue(QStringLiteral("No se guarda"));
    // D could be stored, E could not. The three old references must survive, so replacing them has
    // to be undone as a whole together with the change of DESCRIP.
    const QList<ReferenciaProveedor> mala{referencia("D", 1), referencia("E", 3e12)};
    EXPECT_ANY_THROW(Guardar_Material(*ficha, &mala));
    ficha->cancel();
    EXPECT_EQ(referencias("AA.AB.AAA").size(), 3);
    // Read with SQL and not from `ficha`, because the stored row is what matters here.
    EXPECT_EQ(db().scalar("SELECT DESCRIP FROM BD_MATERIALES WHERE NUM_MATERIAL = 1").toString(),
              QStringLiteral("Con tres proveedores"));

    // All removed: none left, and the other material keeps its own.
    ASSERT_TRUE(ficha->edit());
    const QList<ReferenciaProveedor> ninguna;
    ASSERT_TRUE(Guardar_Material(*ficha, &ninguna));
    EXPECT_TRUE(referencias("AA.AB.AAA").isEmpty());
    EXPECT_EQ(referencias("AA.AB.AAB"), QStringList{QStringLiteral("OTRO:1:0:0")});
}

TEST(NetoReferencia, EachDiscountIsRoundedToCentsBeforeTheNext)
{
    struct Caso {
        double precio, dto1, dto2, neto;
    };
    // Rounding once per discount shows in the results: 19.99 less 15 % would otherwise be 16.9915.
    // For 33.33 the first discount leaves exactly 30.00, so the second is 3.00 and the net 27.00,
    // where unrounded steps give 26.9973.
    const Caso casos[] = {
        {100, 10, 5, 85.5}, // 10.00, then 4.50
        {100, 0, 0, 100},
        {19.99, 15, 0, 16.99}, // 2.9985 rounds to 3.00
        {33.33, 10, 10, 27.0}, // 3.33, then 3.00
        {0, 50, 50, 0},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(Neto_Referencia(c.precio, c.dto1, c.dto2), c.neto) << c.precio << " " << c.dto1 << " " << c.dto2;
}

TEST_F(TablasMateriales, FamiliesWithoutMaterialsArePurgedDespiteAMaterialWithoutFamily)
{
    for (const char *f : {"AA.AA", "AA.AB", "AA.AC"})
        insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"),
                 {QLatin1String(f), QStringLiteral("Familia ") + QLatin1String(f)});
    insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, esManual"),
             {1, 1, QStringLiteral("AA.AA.AAA"), QStringLiteral("AA.AA"), true});
    // A NULL family is the trap here: in SQL, NOT IN over a list that contains NULL is not true
    // for any row, so a purge built on it would delete nothing.
    insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, esManual"),
             {2, 1, QStringLiteral("SUELTO"), QVariant(), false});
    EXPECT_EQ(Materiales_De_Familia(db(), QStringLiteral("AA.AA")), 1);
    EXPECT_EQ(Materiales_De_Familia(db(), QStringLiteral("AA.AB")), 0);
    Purgar_Familias_Vacias(db());
    QSqlQuery q = db().exec("SELECT FAMILIA FROM BD_FAMILIAS ORDER BY FAMILIA");
    QStringList quedan;
    while (q.next())
        quedan << q.value(0).toString();
    // AA.AB and AA.AC have no materials and go; AA.AA has one and stays.
    EXPECT_EQ(quedan, QStringList{QStringLiteral("AA.AA")});
}

TEST_F(TablasMateriales, ANewFamilyTakesTheNextCode)
{
    EXPECT_EQ(Insertar_Familia(db(), QStringLiteral("Cerámica")), QStringLiteral("AA.AA"));
    EXPECT_EQ(Insertar_Familia(db(), QStringLiteral("Vidrio")), QStringLiteral("AA.AB"));
    // Jumps close to the end of the range, so that the next code has to carry over the dot, from
    // AA.ZZ to AB.AA.
    insertar(QStringLiteral("BD_FAMILIAS"), QStringLiteral("FAMILIA, DESC_FAMILIA"),
             {QStringLiteral("AA.ZZ"), QStringLiteral("Pinturas")});
    EXPECT_EQ(Insertar_Familia(db(), QStringLiteral("Maderas")), QStringLiteral("AB.AA"));
    EXPECT_EQ(db().scalar("SELECT DESC_FAMILIA FROM BD_FAMILIAS WHERE FAMILIA = 'AB.AA'").toString(),
              QStringLiteral("Maderas"));
}

// Names made from data stay bare names inside the folder, whatever they hold.
TEST(FicherosExternos, ThePathStaysInsideTheFolder)
{
    const QString carpeta = QStringLiteral("/datos/Externos/");
    struct Caso {
        QString ruta;
        const char *nombre;
    };
    // The prefix is 0 for a material's image and the base number for a base's file. Slash,
    // backslash and colon each become an underscore and two dots shrink to one, so
    // "../../etc/passwd" turns into "._._etc_passwd".
    const Caso casos[] = {
        {Ruta_Imagen_Material(carpeta, QStringLiteral("AB.CD.AAA")), "0-AB.CD.AAA.jpg"},
        {Ruta_Imagen_Material(carpeta, QStringLiteral("AB.CD/AAA")), "0-AB.CD_AAA.jpg"},
        {Ruta_Fichero_Base(carpeta, 2, QStringLiteral("foto.jpg")), "2-foto.jpg"},
        {Ruta_Fichero_Base(carpeta, 2, QStringLiteral("../../etc/passwd")), "2-._._etc_passwd"},
        {Ruta_Fichero_Base(carpeta, 12, QStringLiteral("C:\\planos\\a.pdf")), "12-C__planos_a.pdf"},
        {Ruta_Fichero_Base(carpeta, 3, QStringLiteral("..")), "3-."},
    };
    for (const Caso &c : casos) {
        // Both halves are needed: the name shows the replacement, and the folder shows that no
        // separator survived to move the file elsewhere.
        EXPECT_EQ(QFileInfo(c.ruta).fileName(), QLatin1String(c.nombre)) << c.ruta.toStdString();
        EXPECT_EQ(QFileInfo(c.ruta).absolutePath(), QStringLiteral("/datos/Externos")) << c.ruta.toStdString();
    }
}

TEST_F(TablasMateriales, TheProgramsPathsAreInItsExternalFilesFolder)
{
    // QDir normalises the configured folder, so a trailing slash in the setting does not upset the
    // comparisons. The overloads used below take no folder and must find this one by themselves.
    const QString externos = QDir(dm->CarpetaExternos()).absolutePath();
    EXPECT_EQ(QFileInfo(Ruta_Imagen_Material(QStringLiteral("AB.CD.AAA"))).absolutePath(), externos);
    EXPECT_EQ(QFileInfo(Ruta_Fichero_Base(4, QStringLiteral("../plano.pdf"))).absoluteFilePath(),
              QDir(externos).filePath(QStringLiteral("4-._plano.pdf")));
}

} // namespace
