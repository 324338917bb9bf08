#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace kuvo::core {

// A value that is not a number where one is needed (a text such as "abc", a date).
class ErrorConversion : public std::runtime_error
{
public:
    explicit ErrorConversion(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The one rounding of money and quantity figures: value × scale (100, 10000, 100000 or
// 1000000) as the value's own type multiplies (a double product for reals, an exact one for
// integers and Money), to the nearest integer with ties to even, divided by the scale. The
// tie is taken on the double product, so 2.675 gives 2.68 and 1.005 gives 1.00. Null gives 0;
// a text is read as a number ("2,675"); anything else that is no number throws ErrorConversion.
double RedondearValor(const QVariant &valor, int escala);
// a / b, and 0 where b is 0: the guard of every share and average of the figures.
inline double Cociente(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

// The value as a real: null 0, Money its amount, a text read with ',' for decimals (no
// thousands separator). Throws ErrorConversion for what is no number.
double VarianteAReal(const QVariant &valor);
// The same for a text a picker or a field hands over, trimmed: what is no number gives 0.
double TextoARealOCero(const QString &texto);
// Null when the value is null or equals 0, else the value.
QVariant NuloSiCero(const QVariant &valor);
QVariant NuloSiCeroReal(double valor);

// done × 100 / total rounded with ties to even: 100 gives "Ok", 0 "Pte", any other n "n%".
// A total of 0 counts as 100.
QString TextoPorcentaje(double hecho, double total);
// The decimal text padded with "0" to the width ("007"); the sign stays in front ("-005").
QString RellenarConCeros(int numero, int ancho);
// The text up to its first line break (carriage return or line feed), the whole text without one.
QString PrimeraLinea(const QString &texto);
// The program's form of a number in a text: optional sign, digits, ',' and decimals, optional
// exponent; blanks around it are ignored. No thousands separator. Nothing for anything else.
std::optional<double> LeerReal(const QString &texto);
// The general form of a real, up to 15 significant digits with no trailing zeros, '.' for
// decimals and no thousands separator, exponent form where it is shorter ("1E20", "1E-5").
QString RealATextoPunto(double valor);
// "mm/dd/yyyy"; empty for an invalid date. A text to show or write to files: SQL takes dates as
// bound values.
QString FechaSQL(const QDate &fecha);
// An identifier of the current moment: the millisecond of the hour (local time) − 2147483647,
// from −2147483647 on the first millisecond of an hour to −2143883648 on its last; always
// negative.
qint32 GenerarIdInstante();
qint32 GenerarIdInstante(const QDateTime &momento);
// A text usable as a bare file name: "\ / : * ? \" > < |" and control characters become '_',
// ".." becomes "." in one pass; what is left empty, "." or ".." becomes "fichero".
QString LimpiarNombreFichero(const QString &texto);
// The files that the materials and the FIEBDC items keep in the external-files folder are named
// from data (a material code, a file name of an imported base). The name is reduced to a bare
// one (LimpiarNombreFichero: no separators, no "..") so that the path never leaves the folder;
// writers and readers build it here alike.
QString Ruta_Externos(const QString &carpeta, const QString &nombre);
// The base number, "-" and the file name: a graphic or attached file of an item of a base.
QString Ruta_Fichero_Base(const QString &carpeta, int idbd, const QString &fichero);
// The existing file of the folder with that name reduced to a bare one, found without regard to
// case (the files come from Windows bases, whose names differ in case from what the data says);
// empty when there is none, or when what it is (a link) lies outside the folder.
QString Buscar_En_Externos(const QString &carpeta, const QString &nombre);
// Copies a file whole or not at all: the copy is written under a temporary name beside the
// target and takes the target's name only once complete, so that a copy cut short (a full disk,
// a killed program) never stands under that name; an existing target is replaced. False, with
// the reason in `error`, when it could not be done.
bool Copiar_Fichero_Entero(const QString &origen, const QString &destino, QString *error = nullptr);

// The value of the environment variable; empty when it is not set.
QString LeerVariableEntorno(const QString &nombre);
// The names of a "\"-separated list of files, each kept as written when it is not blank.
// False when there is none; the list is cleared first.
bool SepararListaArchivos(const QString &texto, QStringList &lista);
// The next group of an attachments text ("type\file;file\description\" ...) from the 1-based
// position on; the position is left after the group, so that calls walk the groups in turn.
// False when the text ends before three parts or the group names no file.
bool LeerGrupoDocumentos(const QString &texto, int &posicion, QString &tipo, QStringList &lista, QString &descripcion);

// Called once at start-up; here there is no window ghosting to turn off, so it does nothing.
void DesactivarFantasmaVentanas();

// The texts and amounts of the delivered operations price database are stored scrambled: each
// character combined by exclusive or with the installation's key character. The key is
// "ClaveDatosEntregados" in section "Kuvo" of "ADS.INI" in the program folder, a character
// code from 1 to 31 (printable text stays printable and never turns into NUL); without it
// ClaveDescodificacionDefecto. A key outside that range throws kuvo::sys::SysError.
inline constexpr char16_t ClaveDescodificacionDefecto = 0x13;
char16_t ClaveDescodificacion();
// Its own inverse. Loops over many rows read the key once and pass it.
QString DescodificarTexto(const QString &texto);
QString DescodificarTexto(const QString &texto, char16_t clave);
// Unscrambled and trimmed: empty gives 0, else a number with ',' for decimals; throws
// ErrorConversion otherwise.
double DescodificarImporte(const QString &texto);
double DescodificarImporte(const QString &texto, char16_t clave);
// What writes the delivered rows: the text scrambled, and the amount written in the program's
// number form with ',' for decimals ("12,5"), then scrambled, so that the decoders above read
// back the same value.
QString CodificarTexto(const QString &texto, char16_t clave);
QString CodificarImporte(double valor, char16_t clave);

} // namespace kuvo::core
