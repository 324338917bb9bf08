#include "basespreciosfixture.h"

#include "core/lib/funciones.h"
#include "platform/db/tabledataset.h"
#include "pricedb/operaciones/tablasoperaciones.h"
#include "platform/db/keylessdataset.h"

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TablasOperaciones;

namespace {

// As the delivered database keeps it: scrambling is its own inverse.
QString cifrado(const char *claro)
{
    return core::DescodificarTexto(QString::fromUtf8(claro), core::ClaveDescodificacion());
}

class Operaciones : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        tablas = std::make_unique<TablasOperaciones>(*dm);
    }
    void TearDown() override
    {
        tablas.reset();
        BasesPreciosTest::TearDown();
    }
    void operacion(const char *codope, const char *posicion, const QVariant &esManual, const char *descrip = "")
    {
        const QString p = QString::fromLatin1(posicion);
        insertar(QStringLiteral("BD_UOPER"), QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, DESCRIP, EsManual"),
                 {p.mid(0, 3), p.mid(3, 3), p.mid(6, 3), p.mid(9, 3), QString::fromLatin1(codope),
                  QString::fromUtf8(descrip), esManual});
    }
    void material(const char *codope, const char *opc, const char *codmat, const QString &descrip,
                  const QString &rendto, const QVariant &esManual)
    {
        insertar(QStringLiteral("ROPERMATER"), QStringLiteral("CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual"),
                 {QString::fromLatin1(codope), QString::fromLatin1(opc), QString::fromUtf8(codmat), QStringLiteral("kg"),
                  descrip, rendto, esManual});
    }
    void materialBase(const char *codmat, double precio, double recargo)
    {
        insertar(QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, PRECIO, CR_MAT"),
                 {++numMaterial, 1, QString::fromUtf8(codmat), precio, recargo});
    }
    // The values of one field over the rows, in order.
    static QVariantList columna(db::Dataset &d, const char *campo)
    {
        QVariantList out;
        for (bool hay = d.first(); hay && !d.eof(); hay = d.next())
            out << d.field(campo).value();
        return out;
    }

    std::unique_ptr<TablasOperaciones> tablas;
    int numMaterial = 0;
};

} // namespace

TEST_F(Operaciones, OperationsComeInTreeOrderAndUserOnesCarryTheirPicture)
{
    operacion("0002", "AABAAAAAAAAA", false);
    operacion("abc", "AAAAAAAAAAAB", true);
    operacion("0001", "AAAAAAAAAAAA", QVariant());
    db::TableDataset &o = tablas->BDOperacions();
    ASSERT_TRUE(o.open());
    EXPECT_EQ(columna(o, "CODOPE"), (QVariantList{QStringLiteral("0001"), QStringLiteral("abc"), QStringLiteral("0002")}));
    EXPECT_EQ(columna(o, "imgEsManual"), (QVariantList{-1, 5, -1}));
}

TEST_F(Operaciones, AnEditedOperationIsNamedAfterItsDescriptionAndANewOneIsStamped)
{
    db::TableDataset &o = tablas->bd_oper();
    ASSERT_TRUE(o.open());
    ASSERT_TRUE(o.append());
    EXPECT_LT(o.field("TimeId").asInt(), 0);
    const QString larga = QStringLiteral("Muro de fábrica «ñ» ") + QString(130, u'x');
    o.field("CODOPE").setValue(QStringLiteral("aab"));
    o.field("DESCRIP").setValue(larga);
    ASSERT_TRUE(o.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT NOMBRE FROM BD_UOPER WHERE CODOPE = 'aab'")).toString(), larga.left(120));
    ASSERT_TRUE(o.edit());
    o.field("DESCRIP").setValue(QStringLiteral("Tabique"));
    ASSERT_TRUE(o.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT NOMBRE FROM BD_UOPER WHERE CODOPE = 'aab'")).toString(),
              QStringLiteral("Tabique"));
}

TEST_F(Operaciones, DeliveredMaterialsAreShownInClearAndUserOnesAsWritten)
{
    operacion("0001", "AAAAAAAAAAAA", false);
    operacion("0002", "AAAAAAAAAAAB", false);
    const struct {
        const char *codmat;
        QString descrip;
        QString rendto;
        QVariant esManual;
        const char *descripOpen;
        double rendToOpen;
    } casos[] = {
        {"01.AA.AAA", cifrado("Cemento gris"), cifrado("1,5"), false, "Cemento gris", 1.5},
        {"01.AA.AAB", QStringLiteral("Arena «fina»"), QStringLiteral("2,25"), true, "Arena «fina»", 2.25},
        // Without a flag the row is read as it is.
        {"01.AA.AAC", QStringLiteral("Grava"), QStringLiteral("4"), QVariant(), "Grava", 4},
        {"01.AA.AAD", cifrado("Agua"), QString(), false, "Agua", 0},
        {"01.AA.AAE", QStringLiteral("Yeso"), QString(), true, "Yeso", 0},
    };
    for (const auto &c : casos)
        material("0001", "D", c.codmat, c.descrip, c.rendto, c.esManual);
    material("0002", "D", "02.AA.AAA", QStringLiteral("Otra"), QStringLiteral("1"), true);

    db::TableDataset &o = tablas->BDOperacions();
    db::TableDataset &m = tablas->ROperMater();
    ASSERT_TRUE(o.open());
    ASSERT_TRUE(m.open());
    ASSERT_EQ(m.recordCount(), 5);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codmat);
        ASSERT_TRUE(m.locate(QStringLiteral("CodMat"), {QString::fromLatin1(c.codmat)}));
        EXPECT_EQ(m.field("DescripOpen").asString(), QString::fromUtf8(c.descripOpen));
        EXPECT_DOUBLE_EQ(m.field("RendToOpen").asDouble(), c.rendToOpen);
    }
    EXPECT_TRUE(o.next());
    EXPECT_EQ(columna(m, "CodMat"), QVariantList{QStringLiteral("02.AA.AAA")});
}

TEST_F(Operaciones, ADeliveredQuantityThatIsNoNumberShowsZeroAndIsLoggedOnce)
{
    operacion("0001", "AAAAAAAAAAAA", false);
    material("0001", "D", "01.AA.AAA", cifrado("Ladrillo"), cifrado("x1"), false);
    material("0001", "D", "01.AA.AAB", cifrado("Mortero"), cifrado("2"), false);
    ASSERT_TRUE(tablas->BDOperacions().open());
    db::TableDataset &m = tablas->ROperMater();
    ASSERT_TRUE(m.open());
    ASSERT_TRUE(m.refresh());
    ASSERT_TRUE(m.refresh());
    EXPECT_EQ(columna(m, "RendToOpen"), (QVariantList{0.0, 2.0}));
    EXPECT_EQ(columna(m, "DescripOpen"), (QVariantList{QStringLiteral("Ladrillo"), QStringLiteral("Mortero")}));
    EXPECT_EQ(programLog().count(QStringLiteral("«x1»")), 1) << programLog().toStdString();
}

TEST_F(Operaciones, TheLabourHoursOfAnOptionAreReadInClear)
{
    insertar(QStringLiteral("BD_RMOBRA"), QStringLiteral("CODOPE, OPC, HOR_OP, HOR_AY, HOR_PE"),
             {QStringLiteral("0001"), QStringLiteral("A"), cifrado("0,5"), cifrado("0,25"), cifrado("")});
    insertar(QStringLiteral("BD_RMOBRA"), QStringLiteral("CODOPE, OPC, HOR_OP, HOR_AY, HOR_PE"),
             {QStringLiteral("0001"), QStringLiteral("D"), cifrado("1,2"), cifrado("n/d"), cifrado("0,8")});
    db::TableDataset &r = tablas->rend_mobra();
    ASSERT_TRUE(r.open());
    ASSERT_TRUE(r.locate(QStringLiteral("CODOPE;OPC"), {QStringLiteral("0001"), QStringLiteral("A")}));
    TablasOperaciones::HorasManoObra h = tablas->Horas_Mano_Obra();
    EXPECT_DOUBLE_EQ(h.op, 0.5);
    EXPECT_DOUBLE_EQ(h.ay, 0.25);
    EXPECT_DOUBLE_EQ(h.pe, 0);
    ASSERT_TRUE(r.locate(QStringLiteral("CODOPE;OPC"), {QStringLiteral("0001"), QStringLiteral("D")}));
    h = tablas->Horas_Mano_Obra();
    EXPECT_DOUBLE_EQ(h.op, 1.2);
    EXPECT_DOUBLE_EQ(h.ay, 0);
    EXPECT_DOUBLE_EQ(h.pe, 0.8);
    EXPECT_EQ(programLog().count(QStringLiteral("«n/d»")), 1);
}

TEST_F(Operaciones, UserMaterialsArePricedFromTheMaterialsDatabase)
{
    operacion("abc", "AAAAAAAAAAAA", true);
    materialBase("O'B.01", 10, 5);
    materialBase("01.AA.AAB", 4, 0);
    const struct {
        const char *codmat;
        const char *rendto;
        double precio, recargo, total;
    } casos[] = {
        {"O'B.01", "2", 10, 5, 21},
        {"01.AA.AAB", "1,5", 4, 0, 6},
        // No such material, or no quantity: nothing.
        {"99.ZZ.ZZZ", "3", 0, 0, 0},
        {"01.AA.AAB ", "", 4, 0, 0},
        {"", "2", 0, 0, 0},
    };
    for (const auto &c : casos)
        material("abc", "D", c.codmat, QStringLiteral("Material"), QString::fromLatin1(c.rendto), true);
    material("abc", "A", "O'B.01", QStringLiteral("Otra opción"), QStringLiteral("1"), true);
    material("abc", "D", "O'B.01", cifrado("Entregado"), cifrado("1"), false);

    const auto comprobar = [&](db::KeylessDataset &d) {
        ASSERT_EQ(d.recordCount(), int(std::size(casos)));
        int i = 0;
        for (bool hay = d.first(); hay && !d.eof(); hay = d.next(), ++i) {
            const auto &c = *std::find_if(std::begin(casos), std::end(casos), [&](const auto &k) {
                return QString::fromUtf8(k.codmat).trimmed() == d.field("CodMat").value().toString() &&
                       QString::fromLatin1(k.rendto) == d.field("RendTo").value().toString();
            });
            SCOPED_TRACE(c.codmat);
            EXPECT_DOUBLE_EQ(d.field("PreuClc").asDouble(), c.precio);
            EXPECT_DOUBLE_EQ(d.field("CrMatClc").asDouble(), c.recargo);
            EXPECT_DOUBLE_EQ(d.field("TotalClc").asDouble(), c.total);
            EXPECT_EQ(d.field("DescripOpen").asString(), QStringLiteral("Material"));
        }
    };
    tablas->Abrir_quRoperMater(QStringLiteral("abc"), true, QStringLiteral("D"));
    comprobar(tablas->quRoperMater());
    ASSERT_TRUE(tablas->bd_oper().open());
    ASSERT_TRUE(tablas->bd_oper().locate(QStringLiteral("CODOPE"), {QStringLiteral("abc")}));
    ASSERT_TRUE(tablas->ROperMaterManual().open());
    comprobar(tablas->ROperMaterManual());

    // The delivered row of the query's other flag is read in clear too.
    tablas->Abrir_quRoperMater(QStringLiteral("abc"), false, QStringLiteral("D"));
    db::KeylessDataset &q = tablas->quRoperMater();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("DescripOpen").asString(), QStringLiteral("Entregado"));
    EXPECT_DOUBLE_EQ(q.field("TotalClc").asDouble(), 10.5);
}

TEST_F(Operaciones, ANewUserMaterialIsOfTheOperationAndOptionD)
{
    operacion("abc", "AAAAAAAAAAAA", true);
    operacion("abd", "AAAAAAAAAAAB", true);
    db::TableDataset &o = tablas->bd_oper();
    ASSERT_TRUE(o.open());
    ASSERT_TRUE(o.locate(QStringLiteral("CODOPE"), {QStringLiteral("abd")}));
    db::KeylessDataset &m = tablas->ROperMaterManual();
    ASSERT_TRUE(m.open());
    EXPECT_TRUE(m.isEmpty());
    ASSERT_TRUE(m.append());
    EXPECT_EQ(m.field("Descrip").asString(), QStringLiteral("Nuevo..."));
    EXPECT_EQ(m.field("Opc").asString(), QStringLiteral("D"));
    EXPECT_EQ(m.field("RendTo").asString(), QStringLiteral("0"));
    EXPECT_TRUE(m.field("esManual").asBool());
    EXPECT_LT(m.field("timeid").asInt(), 0);
    m.field("CodMat").setValue(QStringLiteral("01.AA.AAA"));
    ASSERT_TRUE(m.post());
    ASSERT_TRUE(m.append());
    ASSERT_TRUE(m.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM ROPERMATER WHERE CodOpe = 'abd' AND Opc = 'D' "
                                           "AND esManual = TRUE AND RendTo = '0'"))
                  .toInt(),
              2);
    // Two rows alike: one of them is changed.
    ASSERT_TRUE(m.locate(QStringLiteral("CodMat"), {QStringLiteral("01.AA.AAA")}));
    ASSERT_TRUE(m.edit());
    m.field("RendTo").setValue(QStringLiteral("2,5"));
    ASSERT_TRUE(m.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT RendTo FROM ROPERMATER WHERE CodMat = '01.AA.AAA'")).toString(),
              QStringLiteral("2,5"));

    tablas->Abrir_quRoperMater(QStringLiteral("abc"), true, QStringLiteral("D"));
    db::KeylessDataset &q = tablas->quRoperMater();
    ASSERT_TRUE(q.append());
    EXPECT_EQ(q.field("CodOpe").asString(), QStringLiteral("abc"));
    ASSERT_TRUE(q.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM ROPERMATER WHERE CodOpe = 'abc'")).toInt(), 1);
}

TEST_F(Operaciones, GroupsOfQuickOperationsAreNumberedAndPlacedLast)
{
    db::TableDataset &g = tablas->OperacioGrup();
    ASSERT_TRUE(g.open());
    EXPECT_TRUE(g.isEmpty());
    ASSERT_TRUE(g.append());
    EXPECT_EQ(g.field("IDDETALL").asInt(), 1);
    EXPECT_EQ(g.field("INTVALOR1").asInt(), 1);
    EXPECT_EQ(g.field("VALOR1").asString(), QStringLiteral("Nuevo.."));
    bool numero = false;
    EXPECT_LT(g.field("VALOR3").asString().toInt(&numero), 0);
    EXPECT_TRUE(numero);
    ASSERT_TRUE(g.post());
    g.close();

    // Other groups and families of the table are not groups of quick operations.
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 7, QStringLiteral("Fachadas"), 3});
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 4, QStringLiteral("Cubiertas"), 2});
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 4, 50, QStringLiteral("Otra familia"), 90});
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {1, 6, 1, QStringLiteral("aab"), 95});
    ASSERT_TRUE(g.open());
    EXPECT_EQ(columna(g, "VALOR1"),
              (QVariantList{QStringLiteral("Nuevo.."), QStringLiteral("Cubiertas"), QStringLiteral("Fachadas")}));
    ASSERT_TRUE(g.append());
    EXPECT_EQ(g.field("IDDETALL").asInt(), 8);
    EXPECT_EQ(g.field("INTVALOR1").asInt(), 4);
    ASSERT_TRUE(g.post());
    EXPECT_EQ(g.recordCount(), 4);
}

TEST_F(Operaciones, AQuickOperationIsNumberedOverTheWholeTableInItsGroup)
{
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 1, QStringLiteral("Fachadas"), 1});
    insertar(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1"),
             {2, 3, 2, QStringLiteral("Cubiertas"), 2});
    insertar(QStringLiteral("OPERACIOUSUARI"), QStringLiteral("IdOperacioGrup, IdOperacio, Descrip"),
             {1, 41, QStringLiteral("Enfoscado")});
    db::TableDataset &g = tablas->OperacioGrup();
    db::TableDataset &u = tablas->OperacioUsuari();
    ASSERT_TRUE(g.open());
    ASSERT_TRUE(u.open());
    EXPECT_EQ(columna(u, "IdOperacio"), QVariantList{41});
    ASSERT_TRUE(g.locate(QStringLiteral("IDDETALL"), {2}));
    EXPECT_TRUE(u.isEmpty());
    ASSERT_TRUE(u.append());
    EXPECT_EQ(u.field("IdOperacio").asInt(), 42);
    EXPECT_EQ(u.field("IdOperacioGrup").asInt(), 2);
    EXPECT_EQ(u.field("Descrip").asString(), QStringLiteral("Nuevo.."));
    ASSERT_TRUE(u.post());
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT IdOperacioGrup FROM OPERACIOUSUARI WHERE IdOperacio = 42")).toInt(), 2);
}

TEST_F(Operaciones, ANewOperationCodeIsTheNextUserCodeWhereverItGoes)
{
    EXPECT_EQ(tablas->Nuevo_Codigo_Operacion(QStringLiteral("AAA"), QStringLiteral("AAA"), QStringLiteral("AAA"),
                                             QStringLiteral("AAA")),
              QStringLiteral("aaa"));
    EXPECT_EQ(tablas->Nuevo_Codigo_Operacion(QStringLiteral("ZZZ"), QStringLiteral("ABC"), QString(), QString()),
              QStringLiteral("aab"));
}
