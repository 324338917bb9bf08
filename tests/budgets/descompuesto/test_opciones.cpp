// Options A to D of a budget line: the yields, labour rows and materials each option loads from
// the price tree, the generic materials resolved through the indirect picker, and the price of a
// line the change leaves without rows.
#include "descompuestofixture.h"

#include "budgets/descompuesto/opcioneslinea.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/tabledataset.h"

#include <functional>
#include <stdexcept>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::TFormMaterialesIndirectos;

namespace {

class Opciones : public DescompuestoTest {
public:
    // What the table's cases lay out.
    using DescompuestoTest::articulo;
    using DescompuestoTest::operacion;
    using DescompuestoTest::rendimiento;
    using DescompuestoTest::rendimientoClaro;

    // Line 1 of project 1 on option D of `codope`, measured 2, with one material put by hand.
    void linea(const char *codope, const char *opcion = "D")
    {
        obra(1);
        partida(1, 1, 1, 1, 1,
                {{"CODOPE", QLatin1String(codope)}, {"OPCION", QLatin1String(opcion)}, {"MEDICION", 2.0},
                 {"UNIDAD", "m"}, {"OPMEMO", "Línea"}, {"PHORA_OP", 20.0}, {"PHORA_AY", 17.0}, {"PHORA_PE", 15.0}});
        medicion(1, 1, 1, 2, 0, 0, 0, 2);
        material(1, 1, "A MANO", 3, 4);
        enLinea(1);
    }
    // A delivered operation with options A, B and D, and the materials database's prices.
    void entregada()
    {
        operacion("AE12", false, 50);
        horas("AE12", "D", 1.5, 0, 0.5);
        horas("AE12", "B", 2, 1, 0);
        horas("AE12", "A", 0.25, 0, 0);
        rendimiento("AE12", "D", "09.CU.AAF", "Pieza de vierteaguas", 2);
        rendimiento("AE12", "B", "09.CU.BBB", "Prefabricado", 1);
        rendimiento("AE12", "C", "09.CU.CCC", "Ferralla", 4);
        articulo("09.CU.AAF", 10, 5);
        articulo("09.CU.AAF", 99, 50, 2); // another materials database
        articulo("09.CU.BBB", 8, 0);
        articulo("09.CU.CCC", 1.5, 10);
    }
protected:
    void cambiar(QChar letra, const std::optional<QString> &precio = std::nullopt,
                 const budgets::ElegirMaterialIndirecto &elegir = sinPicker())
    {
        budgets::Cambiar_Opcion(*dm, ops(), lineasTb().field("CODOPE").asString(), letra, precio, elegir);
    }
    static budgets::ElegirMaterialIndirecto sinPicker()
    {
        return [](const QString &familia, const QString &) -> TFormMaterialesIndirectos::Material {
            ADD_FAILURE() << "no generic material here: " << familia.toStdString();
            return {};
        };
    }
    QString yields() const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(lineasTb().field("REND_OP").asDouble())
            .arg(lineasTb().field("REND_AY").asDouble())
            .arg(lineasTb().field("REND_PE").asDouble());
    }
    db::TableDataset &lineasTb() const { return operaciones->PartidesProjecteTb(); }
};

struct CasoOpcion {
    const char *nombre;
    std::function<void(Opciones &)> preparar;
    const char *codope;
    char letra;
    const char *disponibles;
    const char *rendimientos; // REND_OP REND_AY REND_PE after the change
    QStringList filas;
};

void PrintTo(const CasoOpcion &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class TablaOpciones : public Opciones, public ::testing::WithParamInterface<CasoOpcion> {};

} // namespace

TEST_P(TablaOpciones, TheOptionLoadsItsYieldsLabourRowsAndMaterials)
{
    const CasoOpcion &caso = GetParam();
    caso.preparar(*this);
    linea(caso.codope);
    EXPECT_EQ(budgets::Opciones_Disponibles(ops(), QLatin1String(caso.codope)), QLatin1String(caso.disponibles));

    cambiar(QChar::fromLatin1(caso.letra));

    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1) << "the cursor stays on the line";
    EXPECT_EQ(lineasTb().field("OPCION").asString(), QString(QChar::fromLatin1(caso.letra)));
    EXPECT_EQ(yields(), QLatin1String(caso.rendimientos));
    const QString letra(QChar::fromLatin1(caso.letra));
    const QStringList copia = QString::fromLatin1(caso.rendimientos).split(u' ');
    EXPECT_EQ(guardado(1, 1, QStringLiteral("RendOp%1").arg(letra).toLatin1().constData()), copia[0].toDouble());
    EXPECT_EQ(guardado(1, 1, QStringLiteral("RendPe%1").arg(letra).toLatin1().constData()), copia[2].toDouble());
    EXPECT_EQ(filas(1, 1), caso.filas);
    const double coste = core::Devolver_Coste_Materiales(*dm, 1, 1);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMat"), coste);
    EXPECT_DOUBLE_EQ(guardado(1, 1, QStringLiteral("CostUdMat%1").arg(letra).toLatin1().constData()), coste);
    EXPECT_EQ(ops().qu_proymat().recordCount(), caso.filas.size()) << "the rows are read again";
}

INSTANTIATE_TEST_SUITE_P(
    Opcion, TablaOpciones,
    ::testing::Values(
        // Labour at the project's hour prices (the line's are 20, 17, 15 as well, the project's too:
        // the D→B→D test tells them apart), then the materials with the materials database's price.
        CasoOpcion{"DeliveredD", [](Opciones &t) { t.entregada(); }, "AE12", 'D', "ABD", "1.5 0 0.5",
                   {"MOOP H. 1.5 20 0 30 [ ] Operario", "MOPE H. 0.5 15 0 7.5 [ ] Peón",
                    "09.CU.AAF kg 2 10 5 21 [] Pieza de vierteaguas"}},
        CasoOpcion{"DeliveredB", [](Opciones &t) { t.entregada(); }, "AE12", 'B', "ABD", "2 1 0",
                   {"MOOP H. 2 20 0 40 [ ] Operario", "MOAY H. 1 17 0 17 [ ] Ayudante",
                    "09.CU.BBB kg 1 8 0 8 [] Prefabricado"}},
        // No labour times for C: yields 0 and no labour rows, the materials still come.
        CasoOpcion{"WithoutLabourTimes", [](Opciones &t) { t.entregada(); }, "AE12", 'C', "ABD", "0 0 0",
                   {"09.CU.CCC kg 4 1.5 10 6.6 [] Ferralla"}},
        // A user operation: only D, its yields from its own row, its materials in clear.
        CasoOpcion{"UserOperation",
                   [](Opciones &t) {
                       t.operacion("abc", true, 30, 1.25, 0, 2);
                       t.rendimientoClaro("abc", "D", "09.CU.AAF", "Pieza propia", "1,5", true);
                       t.articulo("09.CU.AAF", 10, 5);
                   },
                   "abc", 'D', "D", "1.25 0 2",
                   {"MOOP H. 1.25 20 0 25 [ ] Operario", "MOPE H. 2 15 0 30 [ ] Peón",
                    "09.CU.AAF kg 1.5 10 5 15.75 [] Pieza propia"}},
        // A row whose user flag is null is read as stored, like a user row.
        CasoOpcion{"NullFlagReadPlain",
                   [](Opciones &t) {
                       t.operacion("AE13", false, 0);
                       t.rendimientoClaro("AE13", "D", "01.AR.000", "Arena fina", "2,5", QVariant());
                       t.articulo("01.AR.000", 2, 0);
                   },
                   "AE13", 'D', "D", "0 0 0", {"01.AR.000 kg 2.5 2 0 5 [] Arena fina"}},
        // A material the materials database does not hold: price and waste 0.
        CasoOpcion{"UnknownMaterial",
                   [](Opciones &t) {
                       t.operacion("AE14", false, 0);
                       t.rendimiento("AE14", "D", "99.ZZ.999", "Desconocido", 3);
                   },
                   "AE14", 'D', "D", "0 0 0", {"99.ZZ.999 kg 3 0 0 0 [] Desconocido"}}),
    [](const ::testing::TestParamInfo<CasoOpcion> &info) { return std::string(info.param.nombre); });

TEST_F(Opciones, DToBAndBackToDRebuildsTheRowsFromThePriceTreeWithTodaysPrices)
{
    entregada();
    linea("AE12");
    cambiar(u'D');
    // Hand changes to the rows, a new material price and new hour prices of the project.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET PRECIO = 77, CAMBIO = '*' WHERE NUMREG = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE BD_MATERIALES SET PRECIO = 12 WHERE CODMAT = '09.CU.AAF' AND BDMAT = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET THORA_OP = 30, THORA_PE = 10 WHERE IDPROYECT = 1"));
    actual(1);
    lineasTb().refresh();

    cambiar(u'B');
    EXPECT_EQ(filas(1, 1), (QStringList{"MOOP H. 2 30 0 60 [ ] Operario", "MOAY H. 1 17 0 17 [ ] Ayudante",
                                        "09.CU.BBB kg 1 8 0 8 [] Prefabricado"}));
    cambiar(u'D');
    EXPECT_EQ(filas(1, 1), (QStringList{"MOOP H. 1.5 30 0 45 [ ] Operario", "MOPE H. 0.5 10 0 5 [ ] Peón",
                                        "09.CU.AAF kg 2 12 5 25.2 [] Pieza de vierteaguas"}));
    EXPECT_EQ(yields(), QStringLiteral("1.5 0 0.5"));
    // The line keeps the yields of every option it was on.
    EXPECT_DOUBLE_EQ(guardado(1, 1, "RendOpB"), 2);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "RendOpD"), 1.5);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMatB"), 8);
    EXPECT_DOUBLE_EQ(guardado(1, 1, "CostUdMatD"), 25.2);
}

TEST_F(Opciones, ChoosingTheOptionTheLineIsOnWritesNothing)
{
    entregada();
    linea("AE12");
    const QStringList antes = filas(1, 1);
    EXPECT_FALSE(budgets::Elegir_Opcion(*dm, ops(), u'D', sinPicker()));
    EXPECT_EQ(filas(1, 1), antes) << "the hand-made row stays";
    EXPECT_TRUE(budgets::Elegir_Opcion(*dm, ops(), u'B', sinPicker()));
    EXPECT_EQ(lineasTb().field("OPCION").asString(), QStringLiteral("B"));
    EXPECT_NE(filas(1, 1), antes);
}

TEST_F(Opciones, EachGenericMaterialAsksThePickerOnceBeforeAnythingIsWritten)
{
    operacion("AE20", false, 0);
    rendimiento("AE20", "D", "06.AD", "Acero genérico", 10);
    rendimiento("AE20", "D", "07.LA", "Ladrillo genérico", 20);
    rendimiento("AE20", "D", "07.LA.0001", "Ladrillo concreto", 1);
    articulo("07.LA.0001", 0.5, 0);
    linea("AE20");
    QStringList preguntas;
    const auto elegir = [&](const QString &familia, const QString &resumen) {
        preguntas << familia + u'|' + resumen;
        EXPECT_EQ(filas(1, 1).size(), 1) << "the line's old row is still there while the user chooses";
        if (familia == QLatin1String("06.AD"))
            return TFormMaterialesIndirectos::Material{QStringLiteral("06.AD.0016"), QStringLiteral("kg"),
                                                       QStringLiteral("Acero B500S 16 mm"), 1.25, 8};
        return TFormMaterialesIndirectos::Material{};
    };
    cambiar(u'D', std::nullopt, elegir);
    EXPECT_EQ(preguntas, (QStringList{"06.AD|Acero genérico", "07.LA|Ladrillo genérico"}));
    // Nothing chosen for the bricks: the family's code and text at price 0.
    EXPECT_EQ(filas(1, 1), (QStringList{"06.AD.0016 kg 10 1.25 8 13.5 [] Acero B500S 16 mm",
                                        "07.LA kg 20 0 0 0 [] Ladrillo genérico",
                                        "07.LA.0001 kg 1 0.5 0 0.5 [] Ladrillo concreto"}));
}

TEST_F(Opciones, AFailingPickerLeavesTheLineAsItWas)
{
    operacion("AE20", false, 0);
    rendimiento("AE20", "D", "06.AD", "Acero genérico", 10);
    linea("AE20", "B");
    const QStringList antes = filas(1, 1);
    EXPECT_THROW(cambiar(u'D', std::nullopt,
                         [](const QString &, const QString &) -> TFormMaterialesIndirectos::Material {
                             throw std::runtime_error("picker failed");
                         }),
                 std::runtime_error);
    EXPECT_EQ(filas(1, 1), antes);
    EXPECT_EQ(stored(1, 1, "OPCION").toString(), QStringLiteral("B"));
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
}

TEST_F(Opciones, AFailureHalfWayLeavesTheLineAndItsRowsAsTheyWere)
{
    entregada();
    rendimiento("AE12", "B", "06.AD", "Acero genérico", 10);
    linea("AE12");
    const QStringList antes = filas(1, 1);
    // The chosen material's price is beyond what an amount may hold: its row cannot be written,
    // after the line was posted, its rows deleted and its labour rows written.
    EXPECT_ANY_THROW(cambiar(u'B', std::nullopt, [](const QString &, const QString &) {
        return TFormMaterialesIndirectos::Material{QStringLiteral("06.AD.0016"), QStringLiteral("kg"),
                                                   QStringLiteral("Acero"), 1e12, 0};
    }));
    EXPECT_EQ(filas(1, 1), antes);
    EXPECT_EQ(stored(1, 1, "OPCION").toString(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(guardado(1, 1, "REND_OP"), 0);
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_EQ(lineasTb().field("OPCION").asString(), QStringLiteral("D")) << "the dataset reads the line again";
    EXPECT_FALSE(lineasTb().isEditing());
}

struct CasoPrecio {
    const char *nombre;
    std::optional<QString> elegido;
    double precio;
};

void PrintTo(const CasoPrecio &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class PrecioSinFilas : public Opciones, public ::testing::WithParamInterface<CasoPrecio> {};

TEST_P(PrecioSinFilas, ALineLeftWithoutRowsTakesThePickedPriceElseTheOperationsOwn)
{
    operacion("AE30", false, 48.75); // neither labour nor materials in D
    linea("AE30");
    cambiar(u'D', GetParam().elegido);
    EXPECT_TRUE(filas(1, 1).isEmpty());
    EXPECT_DOUBLE_EQ(guardado(1, 1, "T_PRECIO_UD"), GetParam().precio);
    EXPECT_DOUBLE_EQ(lineasTb().field("T_PRECIO_UD").asDouble(), GetParam().precio);
}

INSTANTIATE_TEST_SUITE_P(Opcion, PrecioSinFilas,
                         ::testing::Values(CasoPrecio{"AfterATreePick", QStringLiteral("12,5"), 12.5},
                                           CasoPrecio{"RadioButtons", std::nullopt, 48.75},
                                           CasoPrecio{"Nomenclator", QString(), 48.75}),
                         [](const ::testing::TestParamInfo<CasoPrecio> &info) { return std::string(info.param.nombre); });
