// Annex chapters and work units: their codes and numbers, their blank lines, the split of an
// annex work unit and the lines added to annex chapters.
#include "estructurafixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Builds budgets that end in annex chapters and checks the codes, places and blank lines that the
// structure operations give them. A test starts from two chapters of the price tree, adds annex
// chapters and work units, and compares the stored rows as text. Annex rows have the base code
// ZZZ, and their chapter codes are counted apart from the places: the first annex chapter is ZZZ/1
// although it stands at place 3. The numbering mode set while building the budget decides which
// calls the helpers make.
const QString kBlanco = QStringLiteral("Descripción de la Partida...");

class Anexos : public EstructuraTest {
protected:
    // Two chapters of the tree: 1.1.1 #1 EDI/C01/O01, 2.1.1 #2 URB/C01/O01.
    void presupuesto(int modo)
    {
        // This stores the mode first, because anadir() and capituloAnexo() choose their calls by
        // it.
        presupuestoVacio(modo);
        anadir(operacion("EDI", "C01", "O01"));
        anadir(operacion("URB", "C01", "O01"));
    }
    bool capituloAnexo()
    {
        return modo_ == 2 ? estructura->Nuevo_Capitulo_Anexo_Por_UObra(siguiente())
                          : estructura->Nuevo_Capitulo_Anexo_Por_Capitulo(siguiente());
    }
    // A free line at the end of the annex work unit of the codes.
    void lineaEn(const char *cap, const char *obr)
    {
        // Both flags are false because the chapter and the work unit already exist. With codes
        // ZZZ/1/2 the line goes to the end of annex work unit 2.
        ASSERT_TRUE(estructura->Anadir_Operacion_Por_UObra(false, false, siguiente(), libre("ZZZ", cap, obr)));
    }
    // After the two tree chapters, annex chapter 3 ("1") with work units 1 (one line #3),
    // 2 (five lines #4 … #8), 3 (#9) and 4 (#10).
    void anexoConCuatroUObras()
    {
        presupuesto(2);
        ASSERT_TRUE(capituloAnexo());
        ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
        for (int i = 0; i < 4; ++i)
            lineaEn("1", "2");
        ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
        ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
        ASSERT_EQ(partidasConCodigos().mid(2),
                  (QStringList{"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.2.3:ZZZ/1/2#6", "3.2.4:ZZZ/1/2#7",
                               "3.2.5:ZZZ/1/2#8", "3.3.1:ZZZ/1/3#9", "3.4.1:ZZZ/1/4#10"}));
        reabrir();
    }
};

class AnexosEnCadaModo : public Anexos, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(AnexosEnCadaModo, UnCapituloAnexoVaAlFinalConSuLineaEnBlanco)
{
    const int modo = GetParam();
    {
        presupuesto(modo);
        ASSERT_TRUE(capituloAnexo());
        // The line holds work unit code 1 in both modes, although with mode 1 no work unit row is
        // written.
        EXPECT_EQ(partidasConCodigos().last(), QStringLiteral("3.1.1:ZZZ/1/1#3"));
        EXPECT_EQ(grupos(), (modo == 2 ? QStringList{"1:EDI/C01", "2:URB/C01", "3:ZZZ/1*", "1.1:EDI/C01/O01",
                                                     "2.1:URB/C01/O01", "3.1:ZZZ/1/1*"}
                                       : QStringList{"1:EDI/C01", "2:URB/C01", "3:ZZZ/1*"}));
        EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 3);
        EXPECT_EQ(stored(1, 3, "OPMEMO").toString(), kBlanco);
        EXPECT_EQ(stored(1, 3, "TEXTO").toString().trimmed(), kBlanco);
        for (const char *c : {"CODOPE", "CODCAR"})
            EXPECT_EQ(stored(1, 3, c).toString().trimmed(), QStringLiteral("ZZZ")) << c;
        EXPECT_EQ(stored(1, 3, "UNIDAD").toString().trimmed(), QString());
        EXPECT_EQ(stored(1, 3, "OPCION").toString().trimmed(), QStringLiteral("D"));
        EXPECT_TRUE(stored(1, 3, "esAnexo").toBool());
        for (const char *c : {"REND_OP", "REND_AY", "REND_PE", "TpcCRMO", "TpcCRMAT", "T_PRECIO_UD", "MEDICION"})
            EXPECT_EQ(guardado(1, 3, c), 0.0) << c;
        // The general percentage is not zeroed like the others: it matches the project's PC_REG,
        // which presupuestoVacio() sets to 3.
        EXPECT_EQ(guardado(1, 3, "TpcCRBfo"), 3.0);
        EXPECT_EQ(guardado(1, 3, "PHORA_AY"), 17.0);
        QSqlQuery q = db().exec(db::SqlStatement("SELECT Tipus, TEXTO, esAnexo FROM REN_PROY WHERE IDPROYECT = 1 "
                                                 "AND CodPartA = 3 AND Tipus <> 5 ORDER BY Tipus"));
        QStringList cabeceras;
        while (q.next())
            cabeceras << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toString().trimmed(),
                                                                         q.value(2).toBool() ? "true" : "false");
        EXPECT_EQ(cabeceras, (modo == 2 ? QStringList{"2 Capítulo Anexo... true", "3 Unidad de Obra Anexa... true"}
                                        : QStringList{"2 Capítulo Anexo... true"}));
        // Header numbers are compared after the dataset has been opened again. At place 3 the
        // formula gives −(100000 + 300) = −100300 for the chapter and −(100000 + 300 + 1) =
        // −100301 for its work unit.
        reabrir();
        EXPECT_EQ(cabecerasFueraDeFormula(), QStringList());
    }
}

TEST_F(Anexos, LosCapitulosAnexosSeNumeranYElUltimoBorradoSeReutiliza)
{
    presupuesto(2);
    ASSERT_TRUE(capituloAnexo());
    ASSERT_TRUE(capituloAnexo());
    EXPECT_EQ(partidasConCodigos().mid(2), (QStringList{"3.1.1:ZZZ/1/1#3", "4.1.1:ZZZ/2/1#4"}));
    // The annex chapter of the highest number deleted: its number is given again.
    lineasTb().close();
    // The chapter has rows in three tables, so all three are cleared. The dataset is closed
    // meanwhile because these statements do not go through it.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND CodPartA = 4"));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP WHERE IDPROYECT = 1 AND CODPARTA = 4"));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1 AND CODPARTA = 4"));
    lineasTb().open();
    ASSERT_TRUE(capituloAnexo());
    // Line number 4 is free again as well, so the list equals the one before the deletion.
    EXPECT_EQ(partidasConCodigos().mid(2), (QStringList{"3.1.1:ZZZ/1/1#3", "4.1.1:ZZZ/2/1#4"}));
}

TEST_P(AnexosEnCadaModo, LasLineasAnadidasOInsertadasEnUnCapituloAnexoSonAnexas)
{
    const int modo = GetParam();
    {
        presupuesto(modo);
        ASSERT_TRUE(capituloAnexo());
        const int anadida = siguiente();
        ASSERT_TRUE(modo == 2 ? estructura->Anadir_Operacion_Por_UObra(false, false, anadida, libre("ZZZ", "1", "1"))
                              : estructura->Anadir_Operacion_Por_Capitulo(false, anadida, libre("ZZZ", "1", "1")));
        // The cursor is put on the line whose place is passed to the insertion below.
        ASSERT_TRUE(foco(5, 3, 1, 1));
        const int insertada = siguiente();
        // This line is not built with libre() and still has to become annex, because that depends
        // on the chapter it enters.
        budgets::LineaNueva l = operacion("ZZZ", "1", "1", "OPA");
        ASSERT_TRUE(modo == 2 ? estructura->Insertar_Operacion_Por_UObra(insertada, 3, 1, 1, l)
                              : estructura->Insertar_Operacion_Por_Capitulo(insertada, 3, 1, l));
        EXPECT_EQ(partidasConCodigos().mid(2),
                  (modo == 2 ? QStringList{"3.1.1:ZZZ/1/1#5", "3.1.2:ZZZ/1/1#3", "3.1.3:ZZZ/1/1#4"}
                             : QStringList{"3.1.1:ZZZ/1/1#5", "3.2.1:ZZZ/1/1#3", "3.3.1:ZZZ/1/1#4"}));
        for (int n : {anadida, insertada})
            EXPECT_TRUE(stored(1, n, "esAnexo").toBool()) << n;
        EXPECT_FALSE(stored(1, 1, "esAnexo").toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(Estructura, AnexosEnCadaModo, ::testing::Values(2, 1),
                         [](const auto &info) { return info.param == 2 ? std::string("TresNiveles") : std::string("DosNiveles"); });


TEST_F(Anexos, UnaUnidadDeObraAnexaAnadidaSigueALaUltima)
{
    presupuesto(2);
    ASSERT_TRUE(capituloAnexo());
    ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
    EXPECT_EQ(partidasConCodigos().mid(2), (QStringList{"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4"}));
    EXPECT_EQ(grupos().last(), QStringLiteral("3.2:ZZZ/1/2*"));
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 4);
    EXPECT_EQ(stored(1, 4, "OPMEMO").toString(), kBlanco);
}

TEST_F(Anexos, SinCapituloAnexoAlFinalNoSeAnadeUnidadDeObraAnexa)
{
    presupuesto(2);
    const QStringList antes = todo();
    // The last chapter is URB/C01, from the tree, so the call returns false, and the comparison of
    // whole rows shows that nothing was written.
    EXPECT_FALSE(estructura->Anadir_UObra_Anexa(siguiente()));
    EXPECT_EQ(todo(), antes);
}

namespace {

// One focus and the layout expected after the split. A header has 0 in the places below its level:
// 3, 3, 3, 0 is the header of work unit 3.3 and 2, 3, 0, 0 that of chapter 3.
struct CasoPartir {
    const char *nombre;
    int tipus, a, b, c; // the focused row
    bool conLinea;
    bool hecho;
    QStringList partidas; // of the annex chapter(s), after the two tree lines
    QStringList uobras;   // the annex work units
};

// Cases print by their names.
void PrintTo(const CasoPartir &caso, std::ostream *os) { *os << caso.nombre; }

// The layout that anexoConCuatroUObras() leaves. Both lists must be defined before kPartir, which
// copies them while the globals are initialised in order of definition.
const QStringList kSinCambio{"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.2.3:ZZZ/1/2#6", "3.2.4:ZZZ/1/2#7",
                             "3.2.5:ZZZ/1/2#8", "3.3.1:ZZZ/1/3#9", "3.4.1:ZZZ/1/4#10"};
const QStringList kUObrasSinCambio{"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*"};

const CasoPartir kPartir[] = {
    {"EnLaTerceraLineaConLineaEnBlanco",
     5, 3, 2, 3, true, true,
     {"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.3.1:ZZZ/1/3#11", "3.3.2:ZZZ/1/3#6", "3.3.3:ZZZ/1/3#7",
      "3.3.4:ZZZ/1/3#8", "3.4.1:ZZZ/1/4#9", "3.5.1:ZZZ/1/5#10"},
     {"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*", "3.5:ZZZ/1/5*"}},
    {"EnLaTerceraLineaSinLineaEnBlanco",
     5, 3, 2, 3, false, true,
     {"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.3.1:ZZZ/1/3#6", "3.3.2:ZZZ/1/3#7", "3.3.3:ZZZ/1/3#8",
      "3.4.1:ZZZ/1/4#9", "3.5.1:ZZZ/1/5#10"},
     {"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*", "3.5:ZZZ/1/5*"}},
    {"EnLaCabeceraDeLaUnidadDeObra3",
     3, 3, 3, 0, true, true,
     {"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.2.3:ZZZ/1/2#6", "3.2.4:ZZZ/1/2#7", "3.2.5:ZZZ/1/2#8",
      "3.3.1:ZZZ/1/3#11", "3.4.1:ZZZ/1/4#9", "3.5.1:ZZZ/1/5#10"},
     {"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*", "3.5:ZZZ/1/5*"}},
    {"EnLaCabeceraDeLaUnidadDeObra3SinLinea",
     3, 3, 3, 0, false, true,
     {"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.2.2:ZZZ/1/2#5", "3.2.3:ZZZ/1/2#6", "3.2.4:ZZZ/1/2#7", "3.2.5:ZZZ/1/2#8",
      "3.4.1:ZZZ/1/4#9", "3.5.1:ZZZ/1/5#10"},
     {"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*", "3.5:ZZZ/1/5*"}},
    {"EnLaCabeceraDeLaUnidadDeObra1",
     3, 3, 1, 0, true, true,
     {"3.1.1:ZZZ/1/1#11", "3.2.1:ZZZ/1/2#3", "3.3.1:ZZZ/1/3#4", "3.3.2:ZZZ/1/3#5", "3.3.3:ZZZ/1/3#6", "3.3.4:ZZZ/1/3#7",
      "3.3.5:ZZZ/1/3#8", "3.4.1:ZZZ/1/4#9", "3.5.1:ZZZ/1/5#10"},
     {"3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "3.4:ZZZ/1/4*", "3.5:ZZZ/1/5*"}},
    {"EnLaCabeceraDelCapituloAnexoTrasUnCapituloDelArbolNada", 2, 3, 0, 0, true, false, kSinCambio, kUObrasSinCambio},
    {"EnUnaLineaQueNoEsAnexaNada", 5, 2, 1, 1, true, false, kSinCambio, kUObrasSinCambio},
};

class Partir : public Anexos, public ::testing::WithParamInterface<CasoPartir> {};

} // namespace

TEST_P(Partir, LaUnidadDeObraAnexaSeParteEnElFoco)
{
    const CasoPartir &caso = GetParam();
    anexoConCuatroUObras();
    ASSERT_TRUE(foco(caso.tipus, caso.a, caso.b, caso.c));
    const QStringList antes = todo();
    // Without a blank line no number is used up, and −1 is passed instead.
    const int n = caso.conLinea ? siguiente() : -1;
    EXPECT_EQ(estructura->Insertar_UObra_Anexa(n, caso.conLinea), caso.hecho);
    EXPECT_EQ(partidasConCodigos().mid(2), caso.partidas) << texto(partidasConCodigos());
    // Work unit entries have a dot, as in 3.2:ZZZ/1/2*, and the chapter entry 3:ZZZ/1* has none,
    // so the second filter drops it.
    QStringList uobras = grupos().filter(QStringLiteral("ZZZ")).filter(QStringLiteral("."));
    EXPECT_EQ(uobras, caso.uobras) << texto(uobras);
    // A refusal must also leave headers and texts as they were, which the two lists above do not
    // cover.
    if (!caso.hecho) {
        EXPECT_EQ(todo(), antes);
        return;
    }
    // The work-unit header rows moved with their work units; the new one is current without a line.
    QSqlQuery q = db().exec(db::SqlStatement("SELECT CodPartB, CODOBR, TEXTO FROM REN_PROY WHERE IDPROYECT = 1 "
                                             "AND CodPartA = 3 AND Tipus = 3 ORDER BY CodPartB"));
    QStringList cabeceras;
    while (q.next())
        cabeceras << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString().trimmed());
    // Place and code are renumbered in step, so the headers run from 1 to 5 wherever the new one
    // went.
    EXPECT_EQ(cabeceras, (QStringList{"1:1", "2:2", "3:3", "4:4", "5:5"}));
    if (caso.conLinea) {
        EXPECT_EQ(lineasTb().field("NUMREG").asInt(), n);
        EXPECT_EQ(stored(1, n, "OPMEMO").toString(), kBlanco);
    } else {
        // A work unit without lines has just its header to focus, and the cursor must be there.
        EXPECT_EQ(lineasTb().field("Tipus").asInt(), 3);
        EXPECT_EQ(lineasTb().field("TEXTO").asString().trimmed(), QStringLiteral("Unidad de Obra Anexa..."));
    }
    reabrir();
    EXPECT_EQ(cabecerasFueraDeFormula(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Estructura, Partir, ::testing::ValuesIn(kPartir),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Anexos, EnLaCabeceraDeUnCapituloAnexoTrasOtroAnexoLaUnidadDeObraVaAlFinalDeAquel)
{
    presupuesto(2);
    ASSERT_TRUE(capituloAnexo());
    ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
    ASSERT_TRUE(capituloAnexo());
    ASSERT_TRUE(foco(2, 4, 0, 0));
    const int n = siguiente();
    ASSERT_TRUE(estructura->Insertar_UObra_Anexa(n, true));
    EXPECT_EQ(partidasConCodigos().mid(2),
              (QStringList{"3.1.1:ZZZ/1/1#3", "3.2.1:ZZZ/1/2#4", "3.3.1:ZZZ/1/3#6", "4.1.1:ZZZ/2/1#5"}));
    EXPECT_EQ(grupos().filter(QStringLiteral("ZZZ")),
              (QStringList{"3:ZZZ/1*", "4:ZZZ/2*", "3.1:ZZZ/1/1*", "3.2:ZZZ/1/2*", "3.3:ZZZ/1/3*", "4.1:ZZZ/2/1*"}));
}

TEST_F(Anexos, LaOperacionInsertadaAntesDeLaPrimeraUnidadDeObraAnexaVaALaNueva)
{
    // The editor's steps at the header of annex work unit 1: a new empty work unit 1, then the
    // operation at the header that follows it.
    presupuesto(2);
    ASSERT_TRUE(capituloAnexo());
    ASSERT_TRUE(foco(3, 3, 1, 0));
    // No line is written, so the cursor is left on the header of the new work unit 1 and the next
    // row is the header of the old one, now 2.
    ASSERT_TRUE(estructura->Insertar_UObra_Anexa(-1, false));
    ASSERT_TRUE(lineasTb().next());
    ASSERT_EQ(lineasTb().field("CodPartB").asInt(), 2);
    const int n = siguiente();
    ASSERT_TRUE(estructura->Insertar_Operacion_Por_UObra(n, 3, 2, 0, operacion("ZZZ", "1", "1", "OPB")));
    EXPECT_EQ(partidasConCodigos().mid(2), (QStringList{"3.1.1:ZZZ/1/1#4", "3.2.1:ZZZ/1/2#3"}));
    EXPECT_TRUE(stored(1, n, "esAnexo").toBool());
    EXPECT_EQ(stored(1, n, "CODOPE").toString().trimmed(), QStringLiteral("OPB"));
}
