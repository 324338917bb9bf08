#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::core {

// Three-letter codes count in base 26 from "aaa" (0) to "zzz" (17575).
inline constexpr int NumeroCodigoMaximo = 17575;

// c1 × 676 + c2 × 26 + c3 − 68191 over the first three characters ('a' counts 0). A text
// shorter than three characters is no code: −1, the number before "aaa".
int CodigoANumero(const QString &codigo);
// The three characters of n. From 17576 on the first one passes 'z' (17576 gives "{aa"), and
// below 0 they fall under 'a': NumeroCodigoEnRango tells the caller.
QString NumeroACodigo(int n);
bool NumeroCodigoEnRango(int n);

// True when the text has fewer than 8 characters.
bool CodigoCorto(const QString &texto);

// "1BASE", "2Grup", "3SubG", "4Data", "5Oper", "6Mate" for levels 1 to 6; empty for others.
QString NombreNivel(int nivel);
// Hours, days, weeks, months for units 0 to 3, in the active language; empty for others.
QString NombreUnidadTiempo(int unidad);

// One part of a code from its template. A template holds at most one conversion,
// "%[0][width][.prec]d" (width and precision of up to two digits), and "%%" for a percent sign;
// every other character, a second conversion too, is literal text.
QString FormatearParteCodigo(QStringView plantilla, int valor);
// The same for text parts, whose one conversion is "%s".
QString FormatearParteCodigoTexto(QStringView plantilla, const QString &valor);

// A number template read as FormatearParteCodigo reads it: the literal text before its
// conversion, the conversion, and the literal text after it ("%%" read as "%"). A template
// without a conversion is all text after.
struct PartesPlantillaCodigo
{
    QString antes;
    QString conversion;
    QString despues;
};
PartesPlantillaCodigo DividirPlantillaCodigo(QStringView plantilla);
// True when the text is exactly one "%[0][width][.prec]d" conversion.
bool EsConversionEntera(QStringView texto);
// The template that DividirPlantillaCodigo reads back as these parts: the texts written as
// literal text ("%" doubled), the conversion as it is.
QString ComponerPlantillaCodigo(const QString &antes, const QString &conversion, const QString &despues);

// The code of a line of the given level ("2Grup", "3SubG", "4Data", "5Oper", "6Mate"): chapter;
// chapter and work unit; chapter, work unit and line (mode 1: chapter and line). Each part with
// its own template, joined by the separator as literal text. Mode 1 fills the parts with A and
// C, any other mode with A, B and C. An unknown level gives an empty code.
QString FormatearCodigoLinea(int a, int b, int c, const QString &nivel, int modo, const QString &fmtA,
                             const QString &fmtB, const QString &fmtC, const QString &separador);
// The same with text parts; it does not know "6Mate" (empty code).
QString FormatearCodigoLineaTexto(const QString &a, const QString &b, const QString &c, const QString &nivel, int modo,
                                  const QString &fmtA, const QString &fmtB, const QString &fmtC,
                                  const QString &separador);

// A budget line's position, read from its row (REN_PROY).
struct LineaPresupuesto
{
    int CodPartA = 0;
    int CodPartB = 0;
    int CodPartC = 0;
    QString CodPartAUser;
    QString CodPartBUser;
    QString CodPartCUser;
    QString CodPartUser;
    int Tipus = 0;
    // The name of the dataset the row was read from: the quick editor's line query
    // ("OperacionsQu") holds the whole user code.
    QString NombreConjunto;
};

// The numbering settings of the line's project (PROYECT).
struct NumeracionProyecto
{
    bool AutoNumerar = false;
    int ModoNumeraPartida = 0;
    QString FmtPartA;
    QString FmtPartB;
    QString FmtPartC;
    QString SeparadorPartida;
    int TipusPresupto = 0;
};

// The position and user codes of a row that carries the REN_PROY columns (those it lacks stay
// empty), as a line of the given level; and the numbering of a PROYECT row.
LineaPresupuesto LineaDeFila(const db::Dataset &fila, int tipus);
NumeracionProyecto NumeracionDeProyecto(const db::Dataset &proyecto);

// The code of the line at the given level from the project's numbering. Without automatic
// numbering an own-kind project (kind 1) leaves the code as the caller gave it.
void CodigoLineaPresupuesto(const LineaPresupuesto &linea, const NumeracionProyecto &proyecto, int nivel,
                            QString &codigo);
// The same at the line's own level (Tipus).
void CodigoLineaPorTipo(const LineaPresupuesto &linea, const NumeracionProyecto &proyecto, QString &codigo);
// The same on values already read; without automatic numbering a quick or FIEBDC line's own
// user code, when it has one, is the code, else its three user texts are joined.
void CodigoLineaDesdeValores(bool autoNumerar, int tipoPresupuesto, int modo, const QString &separador, int a, int b,
                             int c, const QString &fmtA, const QString &fmtB, const QString &fmtC, const QString &userA,
                             const QString &userB, const QString &userC, const QString &userCodigo, int nivel,
                             QString &codigo);

// For grid columns that show a value only on rows of one level: when the row's Tipus is the
// level, the value through the display mask (FormatearConMascara; a null value: empty);
// otherwise empty. The shown flag is set.
void TextoSegunTipo(const QVariant &valor, const QString &mascara, int tipusFila, QString &texto, bool &mostrado,
                    int nivel);

} // namespace kuvo::core
