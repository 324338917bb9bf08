/*
 * Feeds small FIEBDC-3 files, built in memory as bytes, through the importer and checks what is
 * left in the database and which warnings come back. Most situations are rows of one table, run by
 * a single parameterised test that imports the bytes, reads each expected value with SQL and then
 * compares the warnings in order. The tests after it use the same fixture for what needs more than
 * stored values: the data module's own roll-up, the evaluation of a stored parametric text, the
 * import summary and the re-costing of an item placed twice. An import is expected to create base
 * 2, so the queries look there.
 */
#include "importacionfixture.h"

#include "pricedb/fiebdc/importadorbc3.h"
#include "pricedb/parametrica/toperacionparametrica.h"

#include <QSqlQuery>

#include <cmath>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

using Gravedad = IncidenciaBc3::Gravedad;

// A value the import must leave: in a node (under a parent when one is given) or in a line.
struct Fila {
    // Only 'N' is tested for; any other letter reads the line table.
    char tabla; // 'N' node, 'H' line
    // Needed when a code has several nodes, as an item in two chapters has; for a line it is the
    // item that the line decomposes.
    const char *padre;
    const char *codigo;
    const char *columna;
    // Its type picks the comparison: a double is compared with a tolerance, anything else as text.
    QVariant valor;
};

// A warning the import must give, and no other.
struct Aviso {
    QChar registro;
    // Counted from 1 at the very start of the file, so text before the header shifts it.
    int linea;
    const char *codigo;
    // A fragment that the warning has to contain, not its whole wording.
    const char *texto;
};

struct Caso {
    const char *nombre;
    // Raw bytes rather than a QString, because the encoding is part of what is tested: one case
    // holds a lone \xF3 for "ó".
    QByteArray datos;
    QList<Fila> filas;
    // Empty means that any warning beyond those the test sets aside makes the case fail.
    QList<Aviso> avisos;
};

// Casos copies this and the next two constants during static initialisation, which follows the
// order of definition within a source file, so they have to stay above the table.
const QByteArray Capitulo = "~C|C1#||Capítulo|0||0|\n~C|I|m2|Partida|10||0|\n~D|R##|C1#\\1\\1\\|\n";

// Labour, materials and machinery under the masks "MO%" and "A%" and an unmasked "%".
const QByteArray Mascaras = cabecera() + "~C|I|m2|Partida|0||0|\n~C|MO1|h|Oficial|10||1|\n~C|MA1|kg|Arena|30||3|\n"
                                         "~C|A1|h|Grúa|5||2|\n~C|%|%|Medios auxiliares|0||0|\n"
                                         "~C|A%|%|Sobre maquinaria|0||0|\n~C|MO%|%|Sobre mano de obra|0||0|\n"
                                         "~D|I|MO1\\1\\2\\MA1\\1\\1\\A1\\1\\2\\%\\1\\0.02\\A%\\1\\0.5\\MO%\\1\\0.1\\|\n";

// The lines of this text are broken with CR LF, while the case that reads it back expects LF alone
// and nothing of the closing bars.
const QByteArray Parametrica = cabecera() + "~C|E$|m2|Muro|0||0|\n~C|I|m2|Partida|0||0|\n~D|I|E$\\1\\1\\|\n"
                                            "~P|E$|\\ ESPESOR \\ 10 cm \\ 20 cm \\\r\n\\ ALTURA \\ 1 m \\ 2 m \\\r\n"
                                            "\\ ACABADO \\ liso \\ rugoso \\\r\n\\ COLOR \\ gris \\ blanco \\\r\n"
                                            ":: 10+10*(%A=b)+20*(%B=b)+30*(%C=b)+40*(%D=b)||\n";

// To work out a warning's line, count two for cabecera() and one for each record after it: with ~K
// on 3 and Capitulo on 4 to 6, ~D is 7 and ~M is 8. In the repeated records the last one wins, and
// the warning stands on the later line and names the earlier: ~D on 8 replaces the one on 6, which
// leaves only B at 40. A line added to a case moves these numbers.
const Caso Casos[] = {
    {"a chapter's measurement after its decomposition",
     cabecera() + "~K|\\2\\2\\3\\2\\2\\2\\2\\EUR\\|\n" + Capitulo + "~D|C1#|I\\1\\12.5\\|\n~M|C1#\\I|1\\|12.5||\n",
     {{'N', "C1", "I", "PRECIO", 10.0}},
     {}},
    {"a chapter's measurement before its decomposition",
     cabecera() + Capitulo + "~M|C1#\\I|1\\|12.5||\n~D|C1#|I\\1\\12.5\\|\n",
     {{'N', "C1", "I", "PRECIO", 10.0}},
     {}},
    {"a measurement within the file's decimals",
     cabecera() + "~K|\\2\\2\\2\\2\\2\\2\\2\\EUR\\|\n" + Capitulo + "~D|C1#|I\\1\\12.5\\|\n~M|C1#\\I|1\\|12.504||\n",
     {},
     {}},
    {"a measurement that differs from its line",
     cabecera() + "~K|\\2\\2\\3\\2\\2\\2\\2\\EUR\\|\n" + Capitulo + "~D|C1#|I\\1\\12.5\\|\n~M|C1#\\I|1\\|12||\n",
     {},
     {{u'M', 8, "I", "C1 (12.5)"}}},
    {"a measurement of no line",
     cabecera() + Capitulo + "~C|J|m2|Otra|1||0|\n~D|C1#|I\\1\\1\\|\n~M|C1#\\J|1\\|1||\n",
     {},
     {{u'M', 8, "J", "ninguna línea"}}},
    {"percentages with masks and without",
     Mascaras,
     {{'H', "I", "%", "PRECIO", 60.0},
      {'H', "I", "A%", "PRECIO", 10.0},
      {'H', "I", "MO%", "PRECIO", 20.0},
      {'N', nullptr, "I", "CostUdMedAux", 8.2},
      {'N', nullptr, "I", "CostUdMo", 20.0},
      {'N', nullptr, "I", "CostUdMaq", 10.0}},
     {}},
    {"a parametric text of four parameters",
     Parametrica,
     {{'N', nullptr, "E$", "PARAMETRICA",
       QStringLiteral("\\ ESPESOR \\ 10 cm \\ 20 cm \\\n\\ ALTURA \\ 1 m \\ 2 m \\\n\\ ACABADO \\ liso \\ rugoso \\\n"
                      "\\ COLOR \\ gris \\ blanco \\\n:: 10+10*(%A=b)+20*(%B=b)+30*(%C=b)+40*(%D=b)")}},
     {}},
    {"text before the header",
     "Exportado el 27/12/2026\r\n" + cabecera() + "~C|A|h|Oficial|15||1|\n",
     {{'N', nullptr, "A", "PRECIO", 15.0}},
     {{u'V', 2, "", "25 bytes"}}},
    {"a concept in two chapters",
     cabecera() + "~C|C1#||Uno|0||0|\n~C|C2#||Dos|0||0|\n~C|I|m2|Partida|10||0|\n"
                  "~D|R##|C1#\\1\\1\\C2#\\1\\1\\|\n~D|C1#|I\\1\\1\\|\n~D|C2#|I\\1\\1\\|\n",
     {{'N', "C1", "I", "PRECIO", 10.0}, {'N', "C2", "I", "PRECIO", 10.0}},
     {}},
    {"a repeated decomposition and text",
     cabecera() + "~C|I|m2|Partida|0||0|\n~C|A|h|Oficial|15||1|\n~C|B|kg|Cemento|40||3|\n"
                  "~D|I|A\\1\\2\\|\n~T|I|Primero|\n~D|I|B\\1\\1\\|\n~T|I|Segundo|\n",
     {{'H', "I", "B", "PRECIO", 40.0}, {'N', nullptr, "I", "TEXTO", QStringLiteral("Segundo")},
      {'N', nullptr, "I", "CostUdMat", 40.0}},
     {{u'D', 8, "I", "línea 6"}, {u'T', 9, "I", "línea 7"}}},
    {"conditions given as RTF and HTML files",
     cabecera() + "~C|I|m2|Partida|0||0|\n~L|I||S1\\pliego.rtf\\|S1\\pliego.htm\\|\n",
     {},
     {{u'L', 4, "I", "pliego.rtf, pliego.htm"}}},
    {"an ANSI file with one high byte",
     "~V|KUVO|FIEBDC-3/2020|Pruebas||ANSI|\n~C|R##||Raiz|0||0|\n~C|A|m3|Hormig\xF3n|1||0|\n",
     {{'N', nullptr, "A", "RESUMEN", QStringLiteral("Hormigón")}},
     {}},
    {"a summary longer than its column",
     cabecera() + "~C|A|u|" + QByteArray(300, 'x') + "|1||0|\n",
     {{'N', nullptr, "A", "RESUMEN", QString(250, u'x')}, {'N', nullptr, "A", "DESCRIPCION", QString(300, u'x')}},
     {{u'C', 3, "A", "250"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must share the namespace of Caso;
// without it a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nombre;
}

class CasosBc3 : public ImportarBc3, public ::testing::WithParamInterface<Caso> {
protected:
    QVariant valor(int base, const Fila &f)
    {
        // A node's column goes through columnaNodo, since the long texts of a node can be kept
        // outside its own row; a line's column is used as it is.
        const bool enNodo = f.tabla == 'N';
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the values are bound. The parent's condition is added only when there is a parent,
        // and :p is bound under the same test.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM %2 n WHERE IDBD = :b AND CODIGO = :c%3")
                               .arg(enNodo ? columnaNodo(f.columna) : QString::fromLatin1(f.columna),
                                    enNodo ? u"BD_FIEBDCNODOS" : u"BD_FIEBDCHOJAS", f.padre ? u" AND CODIGOPADRE = :p" : u""));
        s.bind("b", base).bind("c", QString::fromUtf8(f.codigo));
        if (f.padre)
            s.bind("p", QString::fromUtf8(f.padre));
        return db().scalar(s);
    }
};

TEST_P(CasosBc3, LeavesItsRowsAndItsWarnings)
{
    const Caso &c = GetParam();
    const ResultadoImportacionBc3 r = importar(c.datos);
    ASSERT_EQ(r.base, 2);
    for (const Fila &f : c.filas) {
        SCOPED_TRACE(std::string(f.codigo) + " " + f.columna);
        const QVariant v = valor(r.base, f);
        // A missing row or a NULL would otherwise turn into 0 or an empty text in the conversions
        // below and be reported as a wrong value.
        ASSERT_TRUE(v.isValid() && !v.isNull());
        if (f.valor.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), f.valor.toDouble(), 1e-9);
        else
            EXPECT_EQ(v.toString(), f.valor.toString());
    }
    // These small files are written in UTF-8 under an ANSI header: the header's warning is left aside.
    QList<IncidenciaBc3> avisos;
    // The record letter alone is not enough to leave the header's warning out: the one about text
    // before the header is also a ~V and has to be kept.
    for (const IncidenciaBc3 &i : r.incidencias)
        if (i.gravedad != Gravedad::Informacion && !(i.registro == u'V' && i.texto.contains(u"UTF-8")))
            avisos << i;
    std::string vistos;
    for (const IncidenciaBc3 &i : std::as_const(avisos))
        vistos += QStringLiteral("~%1 %2 %3: %4\n").arg(i.registro).arg(i.linea).arg(i.codigo, i.texto).toStdString();
    // Stops here on a different count, because the loop below indexes both lists with the same k;
    // the message lists the warnings that did come.
    ASSERT_EQ(avisos.size(), c.avisos.size()) << vistos;
    for (qsizetype k = 0; k < avisos.size(); ++k) {
        const Aviso &a = c.avisos.at(k);
        const IncidenciaBc3 &i = avisos.at(k);
        SCOPED_TRACE(i.texto.toStdString());
        EXPECT_EQ(i.registro, a.registro);
        EXPECT_EQ(i.linea, a.linea);
        EXPECT_EQ(i.codigo, QString::fromUtf8(a.codigo));
        EXPECT_TRUE(i.texto.contains(QString::fromUtf8(a.texto)));
    }
}

// Test names admit only letters, digits and underscores, so every other byte becomes '_': "a
// chapter's" gives "a_chapter_s". Names must also be unique, so two cases may not differ in
// punctuation alone. The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Ficheros, CasosBc3, ::testing::ValuesIn(Casos), [](const auto &info) {
    std::string n;
    for (const char *p = info.param.nombre; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST_F(ImportarBc3, TheDataModulesRollUpAppliesTheMasksAsTheImportDoes)
{
    ASSERT_EQ(importar(Mascaras).base, 2);
    CostesPartida c;
    ASSERT_TRUE(modulo->Calcular_Costes_Partida(2, QStringLiteral("I"), c));
    // The direct lines add up to 60: labour 10·2, material 30·1 and machinery 5·2. "%" takes 0.02
    // of all 60 (1.2), "A%" 0.5 of the 10 of A1 (5) and "MO%" 0.1 of the 20 of MO1 (2), which
    // makes 8.2. No percentage enters the base of another.
    EXPECT_NEAR(c.MedAux, 8.2, 1e-9);
    EXPECT_NEAR(c.Precio(), 68.2, 1e-9);
    EXPECT_NEAR(linea(2, "I", "A%", "PRECIO").toDouble(), 10, 1e-9);
}

TEST_F(ImportarBc3, AnImportedParametricItemPricesEachCombination)
{
    ASSERT_EQ(importar(Parametrica).base, 2);
    TOperacionParametrica p;
    p.Cargar_Definicion(nodo(2, "E$", "PARAMETRICA").toString());
    ASSERT_EQ(p.NumParametros(), 4);
    EXPECT_EQ(p.ParametroN(3).NumOpciones(), 2);
    // Options count from 1, and the first is the letter a: every "=b" is false and adds nothing,
    // so the fixed 10 remains.
    p.Evaluar(1, 1, 1, 1);
    ASSERT_FALSE(p.Error()) << p.MensajeError().toStdString();
    EXPECT_NEAR(p.ResPrecio().toDouble(), 10, 1e-9);
    p.Evaluar(2, 2, 2, 2);
    // With every second option each comparison is worth 1: 10+10+20+30+40.
    EXPECT_NEAR(p.ResPrecio().toDouble(), 110, 1e-9);
    // A NULL column also reads as an empty string here, so either one passes.
    EXPECT_EQ(linea(2, "I", "E$", "PARAMETRICA").toString(), QString()) << "the line leaves it to the node";
}

TEST_F(ImportarBc3, TheSummaryCountsWhatWasStored)
{
    // The file has to exist before the import, which copies it and counts it.
    escribir(QStringLiteral("foto.jpg"), "imagen");
    // The only incidence expected is the repeated ~D of I, so the header must not add one about
    // its encoding, as the other header does.
    const QByteArray f = cabeceraAnsi() + "~C|C1#||Uno|0||0|\n~C|I|m2|Partida|0||0|\n~C|A|h|Oficial|15||1|\n"
                                      "~C|Q|h|Grua|40||2|\n~C|B|kg|Cemento|4||3|\n~C|X|m3|Mortero|0||0|\n"
                                      "~D|R##|C1#\\1\\1\\|\n~D|C1#|I\\1\\1\\|\n~D|I|A\\1\\1\\X\\1\\1\\|\n"
                                      "~D|X|B\\1\\1\\Q\\1\\1\\|\n~T|I|Texto|\n~G|I|foto.jpg\\|\n~D|I|A\\1\\2\\|\n";
    const ResultadoImportacionBc3 r = importar(f);
    ASSERT_EQ(r.base, 2);
    const ResumenImportacionBc3 &s = r.resumen;
    EXPECT_EQ(s.capitulos, 1);
    EXPECT_EQ(s.sinClasificar, 2);
    EXPECT_EQ(s.manoObra, 1);
    EXPECT_EQ(s.maquinaria, 1);
    EXPECT_EQ(s.materiales, 1);
    EXPECT_EQ(s.conceptos(), 6);
    EXPECT_EQ(s.descompuestos, 2);
    EXPECT_EQ(s.lineas, 3);
    EXPECT_EQ(s.textos, 1);
    EXPECT_EQ(s.ficheros, 1);
    // They agree only while the list is short: it keeps a limited number of each class, while the
    // summary goes on counting.
    EXPECT_EQ(s.incidencias, r.incidencias.size());
    EXPECT_EQ(s.incidencias, 1);
    EXPECT_EQ(ImportadorBc3::Texto_Resumen(s),
              QStringLiteral("Importados 6 conceptos (1 capítulos, 2 sin clasificar, 1 de mano de obra, 1 de maquinaria "
                             "y 1 de materiales), 2 descomposiciones con 3 líneas, 1 textos y 1 ficheros copiados; "
                             "1 incidencias."));
}

TEST_F(ImportarBc3, EveryPlacementOfAnItemTakesItsNewCosts)
{
    const QByteArray f = cabecera() + "~C|C1#||Uno|0||0|\n~C|C2#||Dos|0||0|\n~C|I|m2|Partida|0||0|\n"
                                      "~C|A|h|Oficial|15||1|\n~D|R##|C1#\\1\\1\\C2#\\1\\1\\|\n"
                                      "~D|C1#|I\\1\\1\\|\n~D|C2#|I\\1\\1\\|\n~D|I|A\\1\\2\\|\n";
    ASSERT_EQ(importar(f).base, 2);
    db().execute(db::SqlStatement("UPDATE BD_FIEBDCHOJAS SET PRECIO = 20 WHERE IDBD = 2 AND CODIGO = 'A'"));
    ASSERT_TRUE(modulo->Actualizar_Costes_Partida(2, QStringLiteral("I")));
    QSqlQuery q = db().exec(db::SqlStatement("SELECT CODIGOPADRE, PRECIO, CostUdMo FROM BD_FIEBDCNODOS "
                                             "WHERE IDBD = 2 AND CODIGO = 'I' ORDER BY CODIGOPADRE"));
    QStringList vistos;
    while (q.next())
        vistos << QStringLiteral("%1 %2 %3").arg(q.value(0).toString()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
    // Yield 2 at the new price of 20 gives 40, all of it labour, under both chapters; the old
    // price would leave 30.
    EXPECT_EQ(vistos, (QStringList{"C1 40 40", "C2 40 40"}));
}

} // namespace
