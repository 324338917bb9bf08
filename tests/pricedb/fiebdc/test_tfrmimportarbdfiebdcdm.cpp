#include "basespreciosfixture.h"

#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "platform/db/keylessdataset.h"

#include <QSqlQuery>

#include <map>
#include <vector>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

class BasesFIEBDC : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        modulo = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
    }
    void TearDown() override
    {
        modulo.reset();
        BasesPreciosTest::TearDown();
    }
    void nodo(int base, const char *codigo, const char *padre, int tipoNodo, double precio = 0)
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, PRECIO"),
                 {base, QLatin1String(codigo), QLatin1String(padre), tipoNodo, precio});
    }
    void linea(int base, const char *padre, const char *codigo, int tipo, double rendimiento, double precio = 0)
    {
        insertar(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO"),
                 {base, QLatin1String(padre), QLatin1String(codigo), tipo, rendimiento, precio});
    }
    double precioLinea(int base, const char *padre, const char *codigo)
    {
        db::SqlStatement s("SELECT PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = :b AND CODIGOPADRE = :p AND CODIGO = :c");
        return db().scalar(s.bind("b", base).bind("p", QLatin1String(padre)).bind("c", QLatin1String(codigo))).toDouble();
    }
    double columnaNodo(int base, const char *codigo, const char *columna)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = :c")
                               .arg(QLatin1String(columna)));
        return db().scalar(s.bind("b", base).bind("c", QLatin1String(codigo))).toDouble();
    }
    // The item of the worked example: labour, material, an auxiliary item with two lines and a
    // percentage.
    void ejemplo(int base)
    {
        nodo(base, "I", "CAP", 1, 50);
        linea(base, "I", "A", 10, 2, 15);
        linea(base, "I", "B", 30, 1.05, 40);
        linea(base, "I", "X", 35, 0.5);
        linea(base, "I", "P", 40, 0.03);
        linea(base, "X", "C", 10, 1.5, 15);
        linea(base, "X", "D", 30, 2, 10);
    }
    QStringList nodosBaseUsuario()
    {
        QSqlQuery q = db().exec("SELECT CODIGO, CODIGOPADRE, TIPONODO, RESUMEN FROM BD_FIEBDCNODOS WHERE IDBD = 1 "
                                "ORDER BY TIPONODO, CODIGO");
        QStringList n;
        while (q.next())
            n << QStringLiteral("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                   q.value(2).toString(), q.value(3).toString());
        return n;
    }

    std::unique_ptr<TFrmImportarBDFIEBDCDM> modulo;
};

TEST_F(BasesFIEBDC, TheUserBaseIsSeededOnce)
{
    EXPECT_EQ(TFrmImportarBDFIEBDCDM::instance(), modulo.get());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = 1").toString(),
              QStringLiteral("Base de datos de usuario"));
    EXPECT_EQ(db().scalar("SELECT IDEXTERNO FROM BD_FIEBDCBD WHERE ID = 1").toString(),
              QStringLiteral("Base de datos de usuario"));
    const QStringList esperados{
        QStringLiteral("A|Base de datos de usuario|0|AUXILIARES"),
        QStringLiteral("Base de datos de usuario||0|"),
        QStringLiteral("D|Base de datos de usuario|0|DESCOMPUESTOS"),
        QStringLiteral("E|Base de datos de usuario|0|MATERIALES"),
        QStringLiteral("M|Base de datos de usuario|0|MANO DE OBRA"),
        QStringLiteral("Q|Base de datos de usuario|0|MAQUINARIA"),
    };
    EXPECT_EQ(nodosBaseUsuario(), esperados);
    EXPECT_EQ(modulo->taBD1().recordCount(), 1);

    // A second start, and every later caller, adds nothing.
    modulo->Crear_Base_Usuario();
    modulo.reset();
    modulo = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCBD").toInt(), 1);
    EXPECT_EQ(nodosBaseUsuario(), esperados);
}

TEST_F(BasesFIEBDC, TheUserBaseSpeaksTheLanguageActiveWhenItIsMade)
{
    modulo.reset();
    db().execute("DELETE FROM BD_FIEBDCNODOS");
    db().execute("DELETE FROM BD_FIEBDCBD");
    auto &idiomas = i18n::LanguageManager::instance();
    ASSERT_TRUE(idiomas.setLanguage(i18n::Ingles));
    modulo = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
    ASSERT_TRUE(idiomas.setLanguage(i18n::Castellano));
    const QString nombre = db().scalar("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = 1").toString();
    EXPECT_EQ(nombre, QStringLiteral("User database"));
    EXPECT_EQ(db().scalar("SELECT RESUMEN FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND CODIGO = 'M'").toString(),
              QStringLiteral("LABOUR"));
    EXPECT_EQ(db().scalar("SELECT CODIGOPADRE FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND CODIGO = 'M'").toString(), nombre);
}

TEST_F(BasesFIEBDC, TheWorkedExampleRollsUpTo96_0475)
{
    ejemplo(2);
    ejemplo(3);
    CostesPartida c;
    ASSERT_TRUE(modulo->Calcular_Costes_Partida(2, QStringLiteral("I"), c));
    EXPECT_NEAR(c.Mo, 41.25, 1e-9);
    EXPECT_NEAR(c.HorasMo, 2.75, 1e-9);
    EXPECT_NEAR(c.Mat, 52, 1e-9);
    EXPECT_NEAR(c.MedAux, 2.7975, 1e-9);
    EXPECT_NEAR(c.Maq, 0, 1e-9);
    EXPECT_NEAR(c.Precio(), 96.0475, 1e-9);
    EXPECT_NEAR(precioLinea(2, "I", "X"), 42.5, 1e-9);
    EXPECT_NEAR(precioLinea(2, "I", "P"), 93.25, 1e-9);
    // The item's node is not touched until the totals are stored.
    EXPECT_NEAR(columnaNodo(2, "I", "PRECIO"), 50, 1e-9);

    ASSERT_TRUE(modulo->Actualizar_Costes_Partida(2, QStringLiteral("I")));
    const std::pair<const char *, double> guardados[] = {{"PRECIO", 96.0475}, {"REND_MO", 2.75},
                                                         {"CostUdMo", 41.25},  {"CostUdMat", 52},
                                                         {"CostUdMedAux", 2.7975}, {"CostUdMaq", 0}};
    for (const auto &[columna, valor] : guardados)
        EXPECT_NEAR(columnaNodo(2, "I", columna), valor, 1e-9) << columna;
    // The same codes in another base are that base's own.
    EXPECT_NEAR(columnaNodo(3, "I", "PRECIO"), 50, 1e-9);
    EXPECT_NEAR(precioLinea(3, "I", "X"), 0, 1e-9);
}

TEST_F(BasesFIEBDC, TheRollUpKeepsToItsLevels)
{
    // Two percentages under one parent: the second includes the first.
    nodo(2, "DOS", "CAP", 1);
    linea(2, "DOS", "A", 10, 1, 100);
    linea(2, "DOS", "%1", 40, 0.1);
    linea(2, "DOS", "%2", 40, 0.05);
    // A percentage at level 3 takes its own siblings only.
    nodo(2, "TRES", "CAP", 1);
    linea(2, "TRES", "M", 30, 1, 1000);
    linea(2, "TRES", "X", 35, 1);
    linea(2, "X", "Y", 35, 2);
    linea(2, "Y", "C", 10, 1, 10);
    linea(2, "Y", "%", 40, 0.5);
    // An auxiliary item without lines keeps its price and adds nothing.
    nodo(2, "SOLA", "CAP", 1);
    linea(2, "SOLA", "Z", 35, 2, 7);
    // Five levels are walked, the sixth is not.
    nodo(2, "HONDA", "CAP", 1);
    linea(2, "HONDA", "N1", 35, 1);
    linea(2, "N1", "N2", 35, 1);
    linea(2, "N2", "N3", 35, 1);
    linea(2, "N3", "N4", 35, 1);
    linea(2, "N4", "N5", 35, 1, 3);
    linea(2, "N5", "N6", 10, 1, 5);
    // No line at all (those of the same code in another base are not its own).
    nodo(2, "VACIA", "CAP", 1, 80);
    linea(3, "VACIA", "Q", 10, 1, 5);

    struct Caso {
        const char *item;
        bool lineas;
        double mo, mat, aux, precio;
    };
    const Caso casos[] = {
        {"DOS", true, 100, 0, 15.5, 115.5},
        {"TRES", true, 20, 1000, 10, 1030},
        {"SOLA", true, 0, 0, 0, 0},
        {"HONDA", true, 0, 0, 0, 0},
        {"VACIA", false, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        CostesPartida costes;
        EXPECT_EQ(modulo->Calcular_Costes_Partida(2, QLatin1String(c.item), costes), c.lineas);
        EXPECT_NEAR(costes.Mo, c.mo, 1e-9);
        EXPECT_NEAR(costes.Mat, c.mat, 1e-9);
        EXPECT_NEAR(costes.MedAux, c.aux, 1e-9);
        EXPECT_NEAR(costes.Precio(), c.precio, 1e-9);
        modulo->Guardar_Costes_Partida(2, QLatin1String(c.item), costes);
        EXPECT_NEAR(columnaNodo(2, c.item, "PRECIO"), c.precio, 1e-9);
    }
    struct Precio {
        const char *padre, *codigo;
        double precio;
    };
    const Precio precios[] = {{"DOS", "%1", 100}, {"DOS", "%2", 110}, {"Y", "%", 10},    {"X", "Y", 15},
                              {"TRES", "X", 30},  {"SOLA", "Z", 7},   {"N4", "N5", 3}, {"HONDA", "N1", 3}};
    for (const Precio &p : precios)
        EXPECT_NEAR(precioLinea(2, p.padre, p.codigo), p.precio, 1e-9) << p.padre << " " << p.codigo;
    // Storing the totals of an item that is not there does nothing.
    modulo->Guardar_Costes_Partida(2, QStringLiteral("NINGUNA"), CostesPartida{1, 1, 1, 1, 1});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE CODIGO = 'NINGUNA'").toInt(), 0);
}

// The roll-up as the walk of every path gives it, on a copy of the base's lines in the order
// the program reads them: what a shared roll-up must leave, to the last bit.
class RollUpPorCaminos {
public:
    RollUpPorCaminos(db::Connection &c, int base)
    {
        db::SqlStatement s("SELECT CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = :b "
                           "ORDER BY CODIGOPADRE, TIPO, CODIGO");
        for (QSqlQuery q = c.exec(s.bind("b", base)); q.next();)
            m_lineas[q.value(0).toString()].push_back(
                {q.value(1).toString(), q.value(2).toInt(), q.value(3).toDouble(), q.value(4).toDouble()});
    }
    CostesPartida calcular(const QString &item)
    {
        CostesPartida c;
        bool tiene = false;
        recorrer(item, 1, 1.0, c, tiene);
        return c;
    }
    double precio(const QString &padre, const QString &codigo) const
    {
        for (const Linea &l : m_lineas.at(padre))
            if (l.codigo == codigo)
                return l.precio;
        return -1;
    }
    struct Linea {
        QString codigo;
        int tipo;
        double y, precio;
    };
    std::map<QString, std::vector<Linea>> m_lineas;

private:
    double recorrer(const QString &padre, int nivel, double m, CostesPartida &c, bool &tiene)
    {
        const auto it = m_lineas.find(padre);
        tiene = it != m_lineas.end();
        if (!tiene)
            return 0;
        double suma = 0;
        std::vector<std::pair<QString, double>> anteriores;
        for (Linea &l : it->second) {
            const double p = l.precio;
            double sobre = suma;
            if (l.tipo == TipoFIEBDC::Porcentaje) {
                if (const QString mascara = MascaraPorcentaje(l.codigo); !mascara.isEmpty()) {
                    sobre = 0;
                    for (const auto &[codigo, importe] : anteriores)
                        if (CumpleMascaraPorcentaje(mascara, codigo))
                            sobre += importe;
                }
                l.precio = sobre;
            }
            c.Sumar(l.tipo, m, l.y, l.tipo == TipoFIEBDC::Porcentaje ? sobre : p);
            if (nivel < TFrmImportarBDFIEBDCDM::NivelesDescompuesto) {
                bool debajo = false;
                const double s = recorrer(l.codigo, nivel + 1, m * l.y, c, debajo);
                if (debajo)
                    l.precio = s;
            }
            suma += l.y * l.precio;
            anteriores.emplace_back(l.codigo, l.y * l.precio);
        }
        return suma;
    }
};

TEST_F(BasesFIEBDC, SharedComponentsCostWhatTheWalkOfEveryPathGivesToTheLastBit)
{
    // Amounts that round: A is reached at level 2 from J and at level 3 through B and C, from
    // I and K by two paths of one length; B and C are shared by three items.
    for (const char *c : {"A", "B", "C", "I", "J", "K"})
        nodo(2, c, "CAP", 1);
    linea(2, "A", "MO2", 10, 0.263, 11.83);
    linea(2, "A", "M1", 30, 1.17, 0.873);
    linea(2, "A", "M3", 30, 0.35, 1.115);
    linea(2, "A", "MO%", 40, 0.015);
    linea(2, "A", "%", 40, 0.02);
    linea(2, "B", "A", 35, 0.37);
    linea(2, "B", "M2", 30, 0.071, 57.19);
    linea(2, "B", "Q1", 20, 0.113, 31.07);
    linea(2, "C", "A", 35, 1.33);
    linea(2, "C", "MO1", 10, 0.5, 14.37);
    linea(2, "I", "B", 35, 2.17);
    linea(2, "I", "C", 35, 0.61);
    linea(2, "I", "MO1", 10, 1.25, 14.37);
    linea(2, "I", "%", 40, 0.03);
    linea(2, "J", "B", 35, 0.83);
    linea(2, "J", "A", 35, 3.1);
    linea(2, "J", "M2", 30, 0.2, 57.19);
    linea(2, "K", "C", 35, 1.9);
    linea(2, "K", "B", 35, 0.44);
    RollUpPorCaminos caminos(db(), 2);
    // Items in the order of their codes, as the whole base is costed.
    std::map<QString, CostesPartida> esperados;
    for (const char *c : {"A", "B", "C", "I", "J", "K"})
        esperados[QLatin1String(c)] = caminos.calcular(QLatin1String(c));

    modulo->Actualizar_Costes_Base(2);
    for (const auto &[codigo, e] : esperados) {
        SCOPED_TRACE(codigo.toStdString());
        const QByteArray c = codigo.toLatin1();
        EXPECT_EQ(columnaNodo(2, c.constData(), "CostUdMo"), e.Mo);
        EXPECT_EQ(columnaNodo(2, c.constData(), "CostUdMat"), e.Mat);
        EXPECT_EQ(columnaNodo(2, c.constData(), "CostUdMaq"), e.Maq);
        EXPECT_EQ(columnaNodo(2, c.constData(), "CostUdMedAux"), e.MedAux);
        EXPECT_EQ(columnaNodo(2, c.constData(), "REND_MO"), e.HorasMo);
        EXPECT_EQ(columnaNodo(2, c.constData(), "PRECIO"), e.Precio());
    }
    for (const auto &[padre, lineas] : caminos.m_lineas)
        for (const RollUpPorCaminos::Linea &l : lineas) {
            const QByteArray p = padre.toLatin1(), c = l.codigo.toLatin1();
            EXPECT_EQ(precioLinea(2, p.constData(), c.constData()), l.precio) << p.constData() << ">" << c.constData();
        }
    // One item alone gives the same.
    CostesPartida solo;
    ASSERT_TRUE(modulo->Calcular_Costes_Partida(2, QStringLiteral("K"), solo));
    EXPECT_EQ(solo.Precio(), esperados.at(QStringLiteral("K")).Precio());
}

TEST_F(BasesFIEBDC, ALayeredFanOutIsWalkedOnceAConceptAndLevel)
{
    // Six levels of ten, each item made of every item of the next: 111,110 line visits for a
    // walk of every path from a top item, 500 lines.
    constexpr int Ancho = 10, Niveles = 6;
    const auto codigo = [](int v, int i) { return QStringLiteral("N%1_%2").arg(v).arg(i).toLatin1(); };
    {
        db::Transaction t(db());
        for (int v = 0; v + 1 < Niveles; ++v)
            for (int i = 0; i < Ancho; ++i) {
                nodo(2, codigo(v, i).constData(), "CAP", 1);
                for (int j = 0; j < Ancho; ++j)
                    linea(2, codigo(v, i).constData(), codigo(v + 1, j).constData(), v + 2 == Niveles ? 30 : 35, 1,
                          v + 2 == Niveles ? 2 : 0);
            }
        t.commit();
    }
    constexpr qint64 Lineas = (Niveles - 1) * Ancho * Ancho;
    int preguntas = 0;
    CalculoCostesFIEBDC calculo(db(), 2, [&](qint64) { return ++preguntas > 0; });
    CostesPartida c;
    ASSERT_TRUE(calculo.Calcular(QStringLiteral("N0_0"), c));
    EXPECT_EQ(c.Mat, 2.0 * Ancho * Ancho * Ancho * Ancho * Ancho);
    EXPECT_EQ(precioLinea(2, "N0_0", "N1_3"), 2.0 * Ancho * Ancho * Ancho * Ancho);
    EXPECT_EQ(precioLinea(2, "N3_9", "N4_0"), 2.0 * Ancho);
    // Each line at most once a level, and a reuse of at most AnadidoExacto steps again.
    const qint64 primera = calculo.LineasRecorridas();
    EXPECT_LE(primera, (CalculoCostesFIEBDC::AnadidoExacto + 1) * TFrmImportarBDFIEBDCDM::NivelesDescompuesto * Lineas);
    EXPECT_LT(primera, 111110 / 50);
    EXPECT_EQ(preguntas, primera / CalculoCostesFIEBDC::PasoAvance);
    // The next top item finds every level below it done.
    ASSERT_TRUE(calculo.Calcular(QStringLiteral("N0_1"), c));
    EXPECT_EQ(c.Mat, 2.0 * Ancho * Ancho * Ancho * Ancho * Ancho);
    EXPECT_LE(calculo.LineasRecorridas() - primera, 2 * Ancho);

    // A stop asked for ends the roll-up with nothing written.
    db().execute("UPDATE BD_FIEBDCHOJAS SET PRECIO = 0 WHERE TIPO = 35");
    CalculoCostesFIEBDC parado(db(), 2, [](qint64) { return false; });
    EXPECT_THROW(
        {
            db::Transaction t(db());
            parado.Calcular(QStringLiteral("N0_0"), c);
            t.commit();
        },
        CalculoCancelado);
    EXPECT_EQ(db().scalar("SELECT SUM(PRECIO) FROM BD_FIEBDCHOJAS WHERE TIPO = 35").toDouble(), 0);
}

// A line held by another user stops the roll-up: nothing of it stays.
TEST_F(BasesFIEBDC, AFailedRollUpLeavesThePricesAsTheyWere)
{
    ejemplo(2);
    const std::unique_ptr<db::Connection> otro = connect(settings);
    db::KeylessDataset ajena(*otro, QStringLiteral("BD_FIEBDCHOJAS"));
    ajena.setCondition(QStringLiteral("CODIGO"), QStringLiteral("P"));
    ASSERT_TRUE(ajena.open());
    ASSERT_TRUE(ajena.edit());
    EXPECT_ANY_THROW(modulo->Actualizar_Costes_Partida(2, QStringLiteral("I")));
    ajena.cancel();
    EXPECT_NEAR(precioLinea(2, "I", "X"), 0, 1e-9);
    EXPECT_NEAR(columnaNodo(2, "I", "PRECIO"), 50, 1e-9);
    ASSERT_TRUE(modulo->Actualizar_Costes_Partida(2, QStringLiteral("I")));
    EXPECT_NEAR(columnaNodo(2, "I", "PRECIO"), 96.0475, 1e-9);
}

TEST_F(BasesFIEBDC, AUserChapterTakesTheNextSerialAndANameWhenLeftEmpty)
{
    nodo(1, "C001", "D", 0);
    db().execute("UPDATE BD_FIEBDCNODOS SET CODIGOVAL = 7 WHERE CODIGO = 'C001'");
    nodo(1, "U0000020", "7", 1);
    db().execute("UPDATE BD_FIEBDCNODOS SET CODIGOVAL = 20 WHERE CODIGO = 'U0000020'");
    db::KeylessDataset &cap = modulo->taCap();
    ASSERT_TRUE(cap.refresh());
    EXPECT_EQ(cap.recordCount(), 1);
    ASSERT_TRUE(cap.append());
    EXPECT_EQ(cap.field("IDBD").asInt(), 1);
    EXPECT_EQ(cap.field("TIPONODO").asInt(), 0);
    EXPECT_EQ(cap.field("CODIGOPADRE").asString(), QStringLiteral("D"));
    EXPECT_EQ(cap.field("CODIGOVAL").asInt(), 8);
    cap.field("CODIGO").setValue(QStringLiteral("C002"));
    ASSERT_TRUE(cap.post());
    EXPECT_EQ(db().scalar("SELECT RESUMEN FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND CODIGO = 'C002'").toString(),
              QStringLiteral("Capítulo sin descripción"));

    EXPECT_TRUE(modulo->Capitulo_Con_Partidas(QStringLiteral("7")));
    EXPECT_FALSE(modulo->Capitulo_Con_Partidas(QStringLiteral("8")));
    nodo(2, "U1", "9", 1);
    EXPECT_FALSE(modulo->Capitulo_Con_Partidas(QStringLiteral("9")));
}

// What the FIEBDC budget editor relies on: both append tables are open and take new rows.
TEST_F(BasesFIEBDC, TheAppendTablesAreOpenForNewRows)
{
    for (db::KeylessDataset *t : {&modulo->taNodosAppend(), &modulo->TaHojasAppend()}) {
        SCOPED_TRACE(t->objectName().toStdString());
        EXPECT_TRUE(t->isActive());
        EXPECT_EQ(t->recordCount(), 0);
        ASSERT_TRUE(t->append());
        t->field("IDBD").setValue(1);
        t->field("CODIGO").setValue(QStringLiteral("U0000001"));
        t->field("CODIGOPADRE").setValue(QStringLiteral("8"));
        ASSERT_TRUE(t->post());
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE CODIGO = 'U0000001'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE CODIGO = 'U0000001'").toInt(), 1);
}

} // namespace
