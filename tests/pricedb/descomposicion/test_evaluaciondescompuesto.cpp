#include "basespreciosfixture.h"

#include "pricedb/descomposicion/evaluaciondescompuesto.h"
#include "pricedb/descomposicion/rutaexpansion.h"
#include "pricedb/parametrica/toperacionparametrica.h"

#include "pilapequena.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::EvaluadorDescompuesto;
using pricedb::ResultadoParametrica;
using pricedb::RutaExpansion;

namespace {

constexpr int Base = 2;

// A FIEBDC base's nodes and lines, and the components an evaluation of the item "ITEM$" gave.
class Evaluacion : public BasesPreciosTest {
protected:
    void nodo(const QString &codigo, int tipo, double precio, const QString &parametrica = {})
    {
        insertar(QStringLiteral("BD_FIEBDCNODOS"),
                 QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, RESUMEN, DESCRIPCION, UNIDAD, PRECIO, "
                                "PARAMETRICA"),
                 {Base, codigo, QStringLiteral("CAP"), 1, tipo, QStringLiteral("Resumen ") + codigo,
                  QStringLiteral("Texto ") + codigo, QStringLiteral("kg"), precio, parametrica});
    }
    void hoja(const QString &padre, const QString &codigo, int tipo, double rendimiento)
    {
        insertar(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO"),
                 {Base, padre, codigo, tipo, rendimiento});
    }
    static ResultadoParametrica componentes(const QList<QStringList> &filas, const QString &medAux = {})
    {
        ResultadoParametrica r;
        for (const QStringList &f : filas) {
            r.Componentes << f.value(0);
            r.Cantidades1 << f.value(1);
            r.Cantidades2 << f.value(2, QStringLiteral("0"));
        }
        r.MediosAuxiliares = medAux;
        return r;
    }
    EvaluadorDescompuesto evaluador() { return EvaluadorDescompuesto(dm->dbKuvoConst2(), Base, QStringLiteral("ITEM$")); }
};

TEST_F(Evaluacion, TheAuxiliaryMeansAreAShareOfWhatPrecedesThem)
{
    nodo(QStringLiteral("MAT"), 30, 10);
    EvaluadorDescompuesto e = evaluador();
    const double total = e.Evaluar_Componentes(componentes({{"MAT", "2"}}, QStringLiteral("0,02")), 1, 1);
    EXPECT_DOUBLE_EQ(total, 20.4);
    EXPECT_DOUBLE_EQ(e.Sumas().Mat, 20);
    EXPECT_DOUBLE_EQ(e.Sumas().MedAux, 0.4);
    EXPECT_DOUBLE_EQ(e.Sumas().Precio(), 20.4);
    EXPECT_EQ(e.Textos_Lineas(), (QStringList{QStringLiteral("D1|MAT|kg|Resumen MAT|2|10|30|1|"),
                                              QStringLiteral("D1|%|%|Medios Auxiliares|0,02|20|40|1|")}));
    EXPECT_FALSE(e.Ruta().Detenida());
}

TEST_F(Evaluacion, EachKindAddsToItsOwnSum)
{
    struct Caso {
        int tipo;
        double mo, maq, mat, horas;
    };
    const Caso casos[] = {{10, 6, 0, 0, 0.5}, {0, 6, 0, 0, 0}, {20, 0, 6, 0, 0}, {30, 0, 0, 6, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString codigo = QStringLiteral("K%1").arg(c.tipo);
        nodo(codigo, c.tipo, 12);
        EvaluadorDescompuesto e = evaluador();
        EXPECT_DOUBLE_EQ(e.Evaluar_Componente(codigo, 1, 1, 0.5, 0), 6);
        EXPECT_DOUBLE_EQ(e.Sumas().Mo, c.mo);
        EXPECT_DOUBLE_EQ(e.Sumas().Maq, c.maq);
        EXPECT_DOUBLE_EQ(e.Sumas().Mat, c.mat);
        EXPECT_DOUBLE_EQ(e.Sumas().HorasMo, c.horas);
    }
}

TEST_F(Evaluacion, ALineWithLinesOfItsOwnIsPricedByThemAndTheyCarryItsQuantity)
{
    nodo(QStringLiteral("AUX"), 35, 999);
    nodo(QStringLiteral("S1"), 10, 12);
    nodo(QStringLiteral("S2"), 30, 4);
    hoja(QStringLiteral("AUX"), QStringLiteral("S2"), 30, 3);
    hoja(QStringLiteral("AUX"), QStringLiteral("S1"), 10, 0.5);
    hoja(QStringLiteral("AUX"), QStringLiteral("S3"), 30, 0); // no yield: not read
    EvaluadorDescompuesto e = evaluador();
    EXPECT_DOUBLE_EQ(e.Evaluar_Componentes(componentes({{"AUX", "2", "1"}}), 1, 1), 54);
    EXPECT_EQ(e.Textos_Lineas(), (QStringList{QStringLiteral("D1|AUX|kg|Resumen AUX|2|18|35|1|"),
                                              QStringLiteral("D2|S1|kg|Resumen S1|0,5|12|10|2|"),
                                              QStringLiteral("D2|S2|kg|Resumen S2|3|4|30|2|"),
                                              QStringLiteral("D1|AUX|kg|Resumen AUX|1|18|35|1|"),
                                              QStringLiteral("D2|S1|kg|Resumen S1|0,5|12|10|1|"),
                                              QStringLiteral("D2|S2|kg|Resumen S2|3|4|30|1|")}));
    EXPECT_DOUBLE_EQ(e.Sumas().Mo, 18);
    EXPECT_DOUBLE_EQ(e.Sumas().Mat, 36);
    EXPECT_DOUBLE_EQ(e.Sumas().HorasMo, 1.5);
}

TEST_F(Evaluacion, AParametricComponentIsItsFamilyWithTheOptionsOfItsLetters)
{
    nodo(QStringLiteral("FAMILI$"), 30, 0,
         QStringLiteral("\\ A \\ x \\ y \\ z \\\n\\ B \\ p \\ q \\ r \\\n\\ RESUMEN \\ Tubo $A $B \\\n:: 10*%A+%B\n"));
    EvaluadorDescompuesto e = evaluador();
    EXPECT_DOUBLE_EQ(e.Evaluar_Componente(QStringLiteral("FAMILIbc"), 1, 1, 2, 0), 46);
    EXPECT_EQ(e.Textos_Lineas(), QStringList{QStringLiteral("D1|FAMILIbc|kg|Tubo y r|2|23|30|1|")});
    EXPECT_DOUBLE_EQ(e.Sumas().Mat, 46);
}

TEST_F(Evaluacion, AFamilyWhoseDefinitionIsStoredOnceIsEvaluatedAsBefore)
{
    nodo(QStringLiteral("FAMILI$"), 30, 0,
         QStringLiteral("\\ A \\ x \\ y \\ z \\\n\\ B \\ p \\ q \\ r \\\n\\ RESUMEN \\ Tubo $A $B \\\n:: 10*%A+%B\n"));
    nodo(QStringLiteral("S1"), 10, 12);
    textosUnaVez(Base);
    EvaluadorDescompuesto e = evaluador();
    EXPECT_DOUBLE_EQ(e.Evaluar_Componente(QStringLiteral("FAMILIbc"), 1, 1, 2, 0), 46);
    EXPECT_DOUBLE_EQ(e.Evaluar_Componente(QStringLiteral("S1"), 1, 1, 1, 0), 12);
    EXPECT_EQ(e.Textos_Lineas(), (QStringList{QStringLiteral("D1|FAMILIbc|kg|Tubo y r|2|23|30|1|"),
                                              QStringLiteral("D1|S1|kg|Resumen S1|1|12|10|1|")}));
}

TEST_F(Evaluacion, ACodeTheBaseCannotPriceAddsNothing)
{
    nodo(QStringLiteral("ROTO$"), 30, 0, QStringLiteral("\\ A \\ x \\\n:: 1/0\n"));
    EvaluadorDescompuesto e = evaluador();
    for (const char *codigo : {"NOEXISTE", "OTRO$", "ROTOa"})
        EXPECT_DOUBLE_EQ(e.Evaluar_Componente(QString::fromLatin1(codigo), 1, 1, 2, 0), 0) << codigo;
    EXPECT_TRUE(e.Lineas().isEmpty());
    EXPECT_DOUBLE_EQ(e.Sumas().Precio(), 0);
    EXPECT_FALSE(e.Ruta().Detenida());
}

TEST_F(Evaluacion, ADecompositionThatLeadsBackToItselfStopsTheWholeWalk)
{
    nodo(QStringLiteral("A1"), 35, 0);
    nodo(QStringLiteral("B1"), 35, 0);
    nodo(QStringLiteral("MAT"), 30, 10);
    hoja(QStringLiteral("A1"), QStringLiteral("B1"), 35, 2);
    hoja(QStringLiteral("B1"), QStringLiteral("A1"), 35, 3);
    EvaluadorDescompuesto e = evaluador();
    e.Evaluar_Componentes(componentes({{"A1", "1"}, {"MAT", "1"}}), 1, 1);
    ASSERT_TRUE(e.Ruta().Detenida());
    EXPECT_EQ(e.Ruta().motivo(), RutaExpansion::Motivo::Ciclo);
    EXPECT_EQ(e.Ruta().Camino(), QStringLiteral("ITEM$ > A1 > B1 > A1"));
    // What follows the stop adds nothing either.
    EXPECT_DOUBLE_EQ(e.Sumas().Mat, 0);
    EXPECT_FALSE(e.Ruta().Mensaje().isEmpty());
}

TEST_F(Evaluacion, FiftyLevelsAreReadAndOneMoreStopsTheWalk)
{
    // N1 > N2 > ... each decomposed into the next; the last of each chain a material.
    const auto cadena = [&](const QString &prefijo, int niveles) {
        for (int i = 1; i < niveles; ++i) {
            nodo(prefijo + QString::number(i), 35, 0);
            hoja(prefijo + QString::number(i), prefijo + QString::number(i + 1), 35, 1);
        }
        nodo(prefijo + QString::number(niveles), 30, 7);
    };
    cadena(QStringLiteral("N"), RutaExpansion::ProfundidadMaxima);
    EvaluadorDescompuesto cabe = evaluador();
    EXPECT_DOUBLE_EQ(cabe.Evaluar_Componente(QStringLiteral("N1"), 1, 1, 1, 0), 7);
    EXPECT_FALSE(cabe.Ruta().Detenida());
    ASSERT_EQ(cabe.Lineas().size(), RutaExpansion::ProfundidadMaxima);
    EXPECT_EQ(cabe.Lineas().constLast().nivel, RutaExpansion::ProfundidadMaxima);

    cadena(QStringLiteral("M"), RutaExpansion::ProfundidadMaxima + 1);
    EvaluadorDescompuesto pasa = evaluador();
    EXPECT_DOUBLE_EQ(pasa.Evaluar_Componente(QStringLiteral("M1"), 1, 1, 1, 0), 0);
    ASSERT_TRUE(pasa.Ruta().Detenida());
    EXPECT_EQ(pasa.Ruta().motivo(), RutaExpansion::Motivo::Profundidad);
    EXPECT_DOUBLE_EQ(pasa.Sumas().Mat, 0);
}

TEST_F(Evaluacion, FiftyLevelsFitASmallStack)
{
    for (int i = 1; i < RutaExpansion::ProfundidadMaxima; ++i) {
        nodo(QStringLiteral("N%1").arg(i), 35, 0);
        hoja(QStringLiteral("N%1").arg(i), QStringLiteral("N%1").arg(i + 1), 35, 1);
    }
    nodo(QStringLiteral("N%1").arg(RutaExpansion::ProfundidadMaxima), 30, 7);
    const db::ConnectionSettings ajustes = dm->dbKuvoConst2().settings();
    double total = 0;
    qsizetype lineas = 0;
    EnPilaPequena(256 * 1024, [&] {
        const auto conexion = connect(ajustes);
        EvaluadorDescompuesto e(*conexion, Base, QStringLiteral("ITEM$"));
        total = e.Evaluar_Componente(QStringLiteral("N1"), 1, 1, 1, 0);
        lineas = e.Lineas().size();
    });
    EXPECT_DOUBLE_EQ(total, 7);
    EXPECT_EQ(lineas, RutaExpansion::ProfundidadMaxima);
}

TEST_F(Evaluacion, SharedPartsThatWouldGiveTooManyLinesStopTheWalkAtOnce)
{
    // Twenty levels, each item made of the next one four times: four to the twentieth paths,
    // each read once per path it is on.
    constexpr int Niveles = 20;
    for (int i = 1; i < Niveles; ++i) {
        nodo(QStringLiteral("F%1").arg(i), 35, 0);
        for (int j = 0; j < 4; ++j)
            hoja(QStringLiteral("F%1").arg(i), QStringLiteral("F%1").arg(i + 1), 35, 1);
    }
    nodo(QStringLiteral("F%1").arg(Niveles), 30, 1);
    EvaluadorDescompuesto e = evaluador();
    e.Evaluar_Componentes(componentes({{"F1", "1"}, {"F1", "2"}}), 1, 1);
    ASSERT_TRUE(e.Ruta().Detenida());
    EXPECT_EQ(e.Ruta().motivo(), RutaExpansion::Motivo::Lineas);
    EXPECT_EQ(e.Lineas().size(), RutaExpansion::LineasMaximas);
    EXPECT_EQ(e.Ruta().Mensaje(),
              QStringLiteral("La descomposición de «ITEM$» pasa de 20000 líneas. No se ha calculado."));
    // A walk of that size that fits is read whole: the same item four levels deep.
    EvaluadorDescompuesto cabe(dm->dbKuvoConst2(), Base, QStringLiteral("ITEM$"));
    EXPECT_DOUBLE_EQ(cabe.Evaluar_Componente(QStringLiteral("F16"), 1, 1, 1, 0), 256);
    EXPECT_FALSE(cabe.Ruta().Detenida());
    EXPECT_EQ(cabe.Lineas().size(), 1 + 4 + 16 + 64 + 256);
}

TEST(RutaExpansionTest, ALongListOfCodesIsToldByItsEnds)
{
    QStringList codigos;
    for (int i = 0; i < 13; ++i)
        codigos << QString::number(i);
    EXPECT_EQ(RutaExpansion::Abreviar(codigos), QStringLiteral("0 > 1 > 2 > 3 > 4 > 5 > 6 > 7 > 8 > 9 > 10 > 11 > 12"));
    codigos << QStringLiteral("13");
    EXPECT_EQ(RutaExpansion::Abreviar(codigos), QStringLiteral("0 > 1 > 2 > 3 > 4 > 5 > … > 8 > 9 > 10 > 11 > 12 > 13"));
}

TEST(RutaExpansionTest, OnlyTheCodesAboveALineCountAndTheFirstStopIsKept)
{
    RutaExpansion r;
    r.Empezar(QStringLiteral("R"));
    ASSERT_TRUE(r.Entrar(QStringLiteral("A")));
    r.Salir();
    // A sibling with the same code is no cycle.
    ASSERT_TRUE(r.Entrar(QStringLiteral("A")));
    {
        const RutaExpansion::Paso paso(r, QStringLiteral("B"));
        EXPECT_TRUE(paso);
        EXPECT_EQ(r.Longitud(), 3);
    }
    EXPECT_EQ(r.Longitud(), 2);
    EXPECT_FALSE(r.Entrar(QStringLiteral("R")));
    EXPECT_FALSE(r.Entrar(QStringLiteral("C"))) << "a stopped walk stays stopped";
    EXPECT_EQ(r.Camino(), QStringLiteral("R > A > R"));
    EXPECT_EQ(r.Mensaje(),
              QStringLiteral("La descomposición de «R» vuelve a contenerse a sí misma (R > A > R). No se ha calculado."));
    r.Empezar(QStringLiteral("X"));
    EXPECT_FALSE(r.Detenida());
    EXPECT_TRUE(r.Mensaje().isEmpty());
}

} // namespace
