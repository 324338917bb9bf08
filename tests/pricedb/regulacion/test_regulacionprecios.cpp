#include "basespreciosfixture.h"

#include "platform/db/dberror.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/regulacion/regulacionprecios.h"

#include <QSqlQuery>

#include <cmath>
#include <map>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

using Foto = std::map<QString, double>;

class RegulacionFiebdc : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        if (HasFatalFailure())
            return;
        modulo = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
    }
    void TearDown() override
    {
        modulo.reset();
        BasesPreciosTest::TearDown();
    }
    void nodo(int base, const char *codigo, int tipo, double precio, const char *padre = "CAP")
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, PRECIO"),
                 {base, QLatin1String(codigo), QLatin1String(padre), 1, tipo, precio});
    }
    void linea(int base, const char *padre, const char *codigo, int tipo, double rendimiento, double precio = 0)
    {
        insertar(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO"),
                 {base, QLatin1String(padre), QLatin1String(codigo), tipo, rendimiento, precio});
    }
    // Leaves A (labour), B and C (materials) and Q (machinery); X is made of A and B, Y of X
    // and C; P1 uses A and X with a percentage, P2 uses X, Y and Q, and T uses Y and B: A and B
    // reach T by several paths and X is shared by three decompositions, up to four levels
    // deep. Stored consistent, as an import leaves it.
    void compartida(int base)
    {
        nodo(base, "A", TipoFIEBDC::ManoObra, 15);
        nodo(base, "B", TipoFIEBDC::Materiales, 40);
        nodo(base, "C", TipoFIEBDC::Materiales, 7.5);
        nodo(base, "Q", TipoFIEBDC::Maquinaria, 30);
        nodo(base, "X", TipoFIEBDC::Auxiliar, 0, "AUX");
        nodo(base, "Y", TipoFIEBDC::Auxiliar, 0, "AUX");
        nodo(base, "P1", 0, 0, "PAR");
        nodo(base, "P2", 0, 0, "PAR");
        nodo(base, "T", 0, 0, "PAR");
        linea(base, "X", "A", TipoFIEBDC::ManoObra, 1.5, 15);
        linea(base, "X", "B", TipoFIEBDC::Materiales, 2, 40);
        linea(base, "Y", "X", TipoFIEBDC::Auxiliar, 2);
        linea(base, "Y", "C", TipoFIEBDC::Materiales, 1, 7.5);
        linea(base, "P1", "A", TipoFIEBDC::ManoObra, 2, 15);
        linea(base, "P1", "X", TipoFIEBDC::Auxiliar, 0.5);
        linea(base, "P1", "%", TipoFIEBDC::Porcentaje, 0.03);
        linea(base, "P2", "X", TipoFIEBDC::Auxiliar, 1);
        linea(base, "P2", "Y", TipoFIEBDC::Auxiliar, 0.5);
        linea(base, "P2", "Q", TipoFIEBDC::Maquinaria, 0.2, 30);
        linea(base, "T", "Y", TipoFIEBDC::Auxiliar, 3);
        linea(base, "T", "B", TipoFIEBDC::Materiales, 1, 40);
        modulo->Actualizar_Costes_Base(base);
    }
    // Every price and cost of a base's nodes and lines.
    Foto foto(int base)
    {
        Foto f;
        db::SqlStatement n("SELECT CODIGO, PRECIO, REND_MO, CostUdMedAux, CostUdMo, CostUdMat, CostUdMaq "
                           "FROM BD_FIEBDCNODOS WHERE IDBD = :b");
        const char *columnas[] = {"PRECIO", "REND_MO", "MEDAUX", "MO", "MAT", "MAQ"};
        for (QSqlQuery q = db().exec(n.bind("b", base)); q.next();)
            for (int i = 0; i < 6; ++i)
                f[q.value(0).toString() + QLatin1Char('.') + QLatin1String(columnas[i])] = q.value(i + 1).toDouble();
        db::SqlStatement l("SELECT CODIGOPADRE, CODIGO, PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = :b");
        for (QSqlQuery q = db().exec(l.bind("b", base)); q.next();)
            f[q.value(0).toString() + QLatin1Char('>') + q.value(1).toString()] = q.value(2).toDouble();
        return f;
    }
    static void iguales(const Foto &a, const Foto &b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            ASSERT_EQ(i->first, j->first);
            EXPECT_NEAR(i->second, j->second, 1e-9) << qPrintable(i->first);
        }
    }
    double precio(int base, const char *codigo)
    {
        db::SqlStatement s("SELECT PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = :c");
        return db().scalar(s.bind("b", base).bind("c", QLatin1String(codigo))).toDouble();
    }

    // The walk the regulation replaces, one path at a time from each line of a changed item
    // up to the top: what it leaves is what the regulation must leave.
    void porCamino(int base, const QString &codigo, double nuevo, const QString &padre)
    {
        db::SqlStatement hay("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = :b AND CODIGO = :c AND CODIGOPADRE = :p");
        if (db().scalar(hay.bind("b", base).bind("c", codigo).bind("p", padre)).toInt() == 0)
            return;
        db::SqlStatement fijar("UPDATE BD_FIEBDCHOJAS SET PRECIO = :v WHERE IDBD = :b AND CODIGO = :c AND CODIGOPADRE = :p");
        db().execute(fijar.bind("v", nuevo).bind("b", base).bind("c", codigo).bind("p", padre));
        const QStringList usuarios = padres(base, padre);
        CostesPartida c;
        if (modulo->Calcular_Costes_Partida(base, padre, c))
            for (const QString &g : usuarios)
                porCamino(base, padre, c.Precio(), g);
        if (modulo->Calcular_Costes_Partida(base, padre, c))
            modulo->Guardar_Costes_Partida(base, padre, c);
    }
    void aplicarPorCamino(int base, const QList<PrecioRegulado> &precios)
    {
        for (const PrecioRegulado &p : precios) {
            db::SqlStatement n("UPDATE BD_FIEBDCNODOS SET PRECIO = :v WHERE IDBD = :b AND TIPONODO = 1 AND CODIGO = :c");
            db().execute(n.bind("v", p.precio).bind("b", base).bind("c", p.codigo));
            for (const QString &padre : padres(base, p.codigo))
                porCamino(base, p.codigo, p.precio, padre);
        }
    }
    QStringList padres(int base, const QString &codigo)
    {
        db::SqlStatement s("SELECT CODIGOPADRE FROM BD_FIEBDCHOJAS WHERE IDBD = :b AND CODIGO = :c ORDER BY CODIGOPADRE");
        QStringList r;
        for (QSqlQuery q = db().exec(s.bind("b", base).bind("c", codigo)); q.next();)
            r << q.value(0).toString();
        return r;
    }
    // A trigger that refuses to write the node of that code.
    void fallarAlGuardar(const QString &codigo)
    {
        if (db().engine() == db::Engine::PostgreSQL) {
            db().execRaw(QStringLiteral("CREATE FUNCTION falla_nodo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                        "IF NEW.CODIGO = '%1' THEN RAISE EXCEPTION 'disco lleno'; END IF; "
                                        "RETURN NEW; END $$")
                             .arg(codigo));
            db().execRaw(QStringLiteral("CREATE TRIGGER TR_NODO BEFORE UPDATE ON BD_FIEBDCNODOS FOR EACH ROW "
                                        "EXECUTE FUNCTION falla_nodo()"));
        } else {
            db().execRaw(QStringLiteral("CREATE TRIGGER TR_NODO BEFORE UPDATE ON BD_FIEBDCNODOS WHEN NEW.CODIGO = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                             .arg(codigo));
        }
    }

    std::unique_ptr<TFrmImportarBDFIEBDCDM> modulo;
};

TEST_F(RegulacionFiebdc, SharedComponentsEndAsThePathByPathWalkLeavesThem)
{
    const QList<QList<PrecioRegulado>> casos{
        {{QStringLiteral("B"), 44}},
        {{QStringLiteral("A"), 18.25}, {QStringLiteral("B"), 38}},
        {{QStringLiteral("C"), 9}, {QStringLiteral("Q"), 27.5}, {QStringLiteral("A"), 16}},
        // An item that has its own lines is typed too: its users take the price of its lines.
        {{QStringLiteral("X"), 100}, {QStringLiteral("B"), 41}},
    };
    for (const QList<PrecioRegulado> &precios : casos) {
        SCOPED_TRACE(precios.constFirst().codigo.toStdString());
        db().execute("DELETE FROM BD_FIEBDCNODOS WHERE IDBD > 1");
        db().execute("DELETE FROM BD_FIEBDCHOJAS");
        compartida(5);
        compartida(6);
        aplicarPorCamino(6, precios);
        ReguladorPrecios(*modulo, 5).Aplicar(precios);
        ASSERT_NO_FATAL_FAILURE(iguales(foto(5), foto(6)));
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

TEST_F(RegulacionFiebdc, ANewPriceReachesEveryLineAndEveryItemAboveItOnce)
{
    compartida(5);
    compartida(6);
    const Foto otra = foto(6);
    QList<std::pair<int, int>> pasos;
    const ResultadoRegulacion r = ReguladorPrecios(*modulo, 5).Aplicar(
        {{QStringLiteral("B"), 50}}, [&](int hechos, int total) { pasos.append({hechos, total}); });
    // B's node and its lines in X and T; X, Y, P1, P2 and T re-costed, one time each.
    EXPECT_EQ(r.precios, 1);
    EXPECT_EQ(r.lineas, 2);
    EXPECT_EQ(r.partidas, 5);
    // The price first, out of what is known then; then the five items, out of all six.
    const QList<std::pair<int, int>> esperados{{1, 1}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
    EXPECT_EQ(pasos, esperados);
    const Foto f = foto(5);
    EXPECT_NEAR(f.at("B.PRECIO"), 50, 1e-9);
    EXPECT_NEAR(f.at("X>B"), 50, 1e-9);
    EXPECT_NEAR(f.at("T>B"), 50, 1e-9);
    // X = 1.5·15 + 2·50; Y = 2·X + 7.5; T = 3·Y + 50.
    EXPECT_NEAR(f.at("Y>X"), 122.5, 1e-9);
    EXPECT_NEAR(f.at("T>Y"), 252.5, 1e-9);
    EXPECT_NEAR(f.at("T.PRECIO"), 3 * 252.5 + 50, 1e-9);
    EXPECT_NEAR(f.at("T.MAT"), 3 * (2 * 2 * 50 + 7.5) + 50, 1e-9);
    EXPECT_NEAR(f.at("T.MO"), 3 * 2 * 1.5 * 15, 1e-9);
    EXPECT_NEAR(f.at("T.REND_MO"), 3 * 2 * 1.5, 1e-9);
    // P1 = 2·15 + 0.5·X, plus 3 %.
    EXPECT_NEAR(f.at("P1.PRECIO"), (30 + 0.5 * 122.5) * 1.03, 1e-9);
    EXPECT_NEAR(f.at("P1>%"), 30 + 0.5 * 122.5, 1e-9);
    // Another base with the same codes keeps its prices.
    iguales(foto(6), otra);
}

TEST_F(RegulacionFiebdc, AnItemNoDecompositionUsesChangesOnlyItsOwnPrice)
{
    compartida(5);
    nodo(5, "SUELTO", TipoFIEBDC::Materiales, 3);
    Foto antes = foto(5);
    const ResultadoRegulacion r = ReguladorPrecios(*modulo, 5).Aplicar({{QStringLiteral("SUELTO"), 4.5}});
    EXPECT_EQ(r.lineas, 0);
    EXPECT_EQ(r.partidas, 0);
    antes["SUELTO.PRECIO"] = 4.5;
    iguales(foto(5), antes);
}

TEST_F(RegulacionFiebdc, NothingToApplyWritesNothing)
{
    compartida(5);
    const Foto antes = foto(5);
    const ResultadoRegulacion r = ReguladorPrecios(*modulo, 5).Aplicar({});
    EXPECT_EQ(r.precios + r.lineas + r.partidas, 0);
    iguales(foto(5), antes);
}

TEST_F(RegulacionFiebdc, UsersThatComeBackToThemselvesStopTheApplyBeforeAnythingIsWritten)
{
    compartida(5);
    // Z uses W, which uses Z again and the leaf L; T uses Z.
    nodo(5, "L", TipoFIEBDC::Materiales, 2);
    nodo(5, "Z", 0, 0, "PAR");
    nodo(5, "W", TipoFIEBDC::Auxiliar, 0, "AUX");
    linea(5, "W", "L", TipoFIEBDC::Materiales, 1, 2);
    linea(5, "W", "Z", TipoFIEBDC::Auxiliar, 1, 0);
    linea(5, "Z", "W", TipoFIEBDC::Auxiliar, 1, 0);
    linea(5, "T", "Z", TipoFIEBDC::Auxiliar, 1, 0);
    const Foto antes = foto(5);
    try {
        ReguladorPrecios(*modulo, 5).Aplicar({{QStringLiteral("B"), 45}, {QStringLiteral("L"), 3}});
        ADD_FAILURE() << "the apply went through a cycle";
    } catch (const ErrorRegulacion &e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("W > Z > W")) || e.mensaje().contains(QStringLiteral("Z > W > Z")))
            << qPrintable(e.mensaje());
    }
    iguales(foto(5), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
    // An item of the same base outside the cycle is regulated.
    EXPECT_NO_THROW(ReguladorPrecios(*modulo, 5).Aplicar({{QStringLiteral("Q"), 31}}));
    EXPECT_NEAR(precio(5, "Q"), 31, 1e-9);
}

TEST_F(RegulacionFiebdc, UsersOfAnyDepthAreReCostedInOrder)
{
    // A chain of items far deeper than a walk used to be let go, each using the one below it
    // and a leaf of its own: the new price of the bottom leaf goes up the whole chain, each
    // item after the one it uses, as the path-by-path walk leaves it.
    constexpr int Niveles = 120;
    const auto cadena = [&](int base) {
        nodo(base, "I0", TipoFIEBDC::Materiales, 2);
        nodo(base, "H", TipoFIEBDC::ManoObra, 1);
        for (int i = 1; i <= Niveles; ++i) {
            const QByteArray codigo = "I" + QByteArray::number(i), usado = "I" + QByteArray::number(i - 1);
            nodo(base, codigo.constData(), TipoFIEBDC::Auxiliar, 0, "AUX");
            linea(base, codigo.constData(), usado.constData(),
                  i == 1 ? TipoFIEBDC::Materiales : TipoFIEBDC::Auxiliar, 1.01, i == 1 ? 2 : 0);
            linea(base, codigo.constData(), "H", TipoFIEBDC::ManoObra, 1, 1);
        }
        modulo->Actualizar_Costes_Base(base);
    };
    cadena(5);
    cadena(6);
    const QList<PrecioRegulado> precios{{QStringLiteral("I0"), 3}};
    aplicarPorCamino(6, precios);
    const ResultadoRegulacion r = ReguladorPrecios(*modulo, 5).Aplicar(precios);
    EXPECT_EQ(r.partidas, Niveles);
    EXPECT_NEAR(precio(5, "I1"), 3 * 1.01 + 1, 1e-9);
    iguales(foto(5), foto(6));
}

TEST_F(RegulacionFiebdc, ALongCycleIsToldByItsEndsAndWritesNothing)
{
    // Forty items in a ring, one of them using the leaf.
    nodo(5, "L", TipoFIEBDC::Materiales, 2);
    for (int i = 0; i < 40; ++i) {
        const QByteArray codigo = "R" + QByteArray::number(i), usuario = "R" + QByteArray::number((i + 1) % 40);
        nodo(5, codigo.constData(), TipoFIEBDC::Auxiliar, 0, "AUX");
        linea(5, usuario.constData(), codigo.constData(), TipoFIEBDC::Auxiliar, 1);
    }
    linea(5, "R0", "L", TipoFIEBDC::Materiales, 1, 2);
    const Foto antes = foto(5);
    try {
        ReguladorPrecios(*modulo, 5).Aplicar({{QStringLiteral("L"), 3}});
        ADD_FAILURE() << "the apply went through a cycle";
    } catch (const ErrorRegulacion &e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("(R0 > R1 > R2 > R3 > R4 > R5 > … > R35 > R36 > R37 > R38 > "
                                                        "R39 > R0)")))
            << qPrintable(e.mensaje());
    }
    iguales(foto(5), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(RegulacionFiebdc, AFailureHalfWayLeavesTheBaseAsItWas)
{
    compartida(5);
    const Foto antes = foto(5);
    // T is re-costed after X and Y are written.
    fallarAlGuardar(QStringLiteral("T"));
    EXPECT_THROW(ReguladorPrecios(*modulo, 5).Aplicar({{QStringLiteral("A"), 20}, {QStringLiteral("B"), 45}}),
                 db::DbError);
    EXPECT_EQ(db().transactionDepth(), 0);
    iguales(foto(5), antes);
}

} // namespace
