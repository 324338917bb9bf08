/*
 * Converts, rounds and formats figures, builds and checks names of external files, and scrambles
 * or unscrambles stored texts. Values of mixed types enter through VarianteAReal, which reads
 * texts with LeerReal; RedondearValor takes Money and integers on exact paths first and leaves
 * only the rest to double arithmetic. File names pass through LimpiarNombreFichero inside
 * Ruta_Externos, so the writer's path and the search in Buscar_En_Externos start from the same
 * reduced name. The decoders undo the key first and parse afterwards, and the encoders run the
 * same steps backwards. No call leaves state for the next: LeerGrupoDocumentos keeps its place in
 * the caller's variable, and the key is read from its file on each request.
 */
#include "core/lib/funciones.h"

#include "platform/db/money.h"
#include "platform/sys/inifile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace kuvo::core {
namespace {

[[noreturn]] void noEsNumero(const QVariant &valor)
{
    throw ErrorConversion(QCoreApplication::translate("kuvo::core::Funciones", "«%1» no es un valor numérico válido.")
                              .arg(valor.toString()));
}

bool esMoney(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Money>();
}

// ULongLong is left out on purpose of the exact path: values from 2^63 up do not fit the qint64
// that RedondearValor multiplies, so esReal takes that type and it goes through double. Bool
// counts as 0 or 1.
bool esEntero(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool esReal(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || v.typeId() == QMetaType::ULongLong;
}

// Nearest integer, ties to even, whatever the floating-point mode.
template <typename Real> Real enteroPar(Real x)
{
    const Real abajo = std::floor(x);
    const Real resto = x - abajo;
    if (resto > Real(0.5))
        return abajo + 1;
    if (resto < Real(0.5))
        return abajo;
    return std::fmod(abajo, Real(2)) == 0 ? abajo : abajo + 1;
}

double redondearProducto(double producto, int escala)
{
    // Beyond 2^53 a double has no fraction left to round (and beyond 2^63 no 64-bit integer
    // holds it).
    if (!std::isfinite(producto) || std::fabs(producto) >= 9007199254740992.0)
        return producto / escala;
    return static_cast<double>(static_cast<qint64>(enteroPar(producto))) / escala;
}

} // namespace

std::optional<double> LeerReal(const QString &texto)
{
    // The pattern is checked before converting because the C locale below expects '.' and would
    // read forms the program does not accept. A text with '.' is rejected here, so "1.234,5" gives
    // nothing instead of a wrong figure.
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    // The pattern sets no limit on the exponent, so a text such as "1e999" matches and is only
    // turned away here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double RedondearValor(const QVariant &valor, int escala)
{
    if (valor.isNull())
        return 0;
    if (esMoney(valor)) {
        // The product in ten-thousandths is exact; round it to units, ties to even.
        const __int128 p = static_cast<__int128>(valor.value<Money>().units()) * escala;
        __int128 q = p / Money::Scale;
        const __int128 r = p % Money::Scale;
        if (2 * r > Money::Scale || (2 * r == Money::Scale && (q & 1)))
            ++q;
        else if (2 * r < -Money::Scale || (2 * r == -Money::Scale && (q & 1)))
            --q;
        return static_cast<double>(q) / escala;
    }
    if (esEntero(valor)) {
        qint64 p = 0;
        // An integer has nothing to round, so the exact product is divided straight back. Only a
        // product too large for 64 bits falls to the double path.
        if (!__builtin_mul_overflow(valor.toLongLong(), static_cast<qint64>(escala), &p))
            return static_cast<double>(p) / escala;
        return redondearProducto(valor.toDouble() * escala, escala);
    }
    return redondearProducto(VarianteAReal(valor) * escala, escala);
}

double VarianteAReal(const QVariant &valor)
{
    if (valor.isNull())
        return 0;
    if (esMoney(valor))
        return valor.value<Money>().toDouble();
    if (esEntero(valor) || esReal(valor))
        return valor.toDouble();
    if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray) {
        // A text that does not parse leaves this block and reaches the throw below, as does any
        // type not handled above, such as a date. A text of blanks throws as well; callers that
        // want 0 for it use TextoARealOCero.
        if (const std::optional<double> v = LeerReal(valor.toString()))
            return *v;
    }
    noEsNumero(valor);
}

double TextoARealOCero(const QString &texto)
{
    try {
        return VarianteAReal(texto.trimmed());
    } catch (const ErrorConversion &) {
        return 0;
    }
}

QVariant NuloSiCero(const QVariant &valor)
{
    if (valor.isNull() || VarianteAReal(valor) == 0)
        return QVariant();
    // The original variant is returned, not the real read from it, so a Money or a text keeps its
    // type. A text that is no number throws from VarianteAReal.
    return valor;
}

QVariant NuloSiCeroReal(double valor)
{
    return valor == 0 ? QVariant() : QVariant(valor);
}

QString TextoPorcentaje(double hecho, double total)
{
    long double n = 100;
    if (total != 0) {
        // Rounding comes before the comparisons, so "Ok" and "Pte" cover near values: 199 of 200
        // is 99.5, a tie that goes to the even 100 and shows "Ok", while 1 of 200 is 0.5 and shows
        // "Pte".
        n = enteroPar(static_cast<long double>(hecho) * 100 / static_cast<long double>(total));
        if (!std::isfinite(n))
            return QString();
    }
    if (n == 100)
        return QStringLiteral("Ok");
    if (n == 0)
        return QStringLiteral("Pte");
    return QString::number(static_cast<double>(n), 'f', 0) + u'%';
}

QString RellenarConCeros(int numero, int ancho)
{
    // Widened to 64 bits before the sign change, since the lowest int has no positive counterpart.
    // The sign takes one place of the width: −5 at width 4 pads "5" to three digits and gives
    // "-005". A number longer than the width is not cut.
    QString digitos = QString::number(numero < 0 ? -static_cast<qint64>(numero) : static_cast<qint64>(numero));
    const qsizetype sinSigno = ancho - (numero < 0 ? 1 : 0);
    if (digitos.size() < sinSigno)
        digitos.prepend(QString(sinSigno - digitos.size(), u'0'));
    return numero < 0 ? QStringLiteral("-") + digitos : digitos;
}

QString PrimeraLinea(const QString &texto)
{
    // Texts typed here end their lines with a line feed alone.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\r' || texto[i] == u'\n')
            return texto.left(i);
    }
    return texto;
}

QString RealATextoPunto(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (valor == 0)
        return QStringLiteral("0");
    // Fifteen significant digits: "1.23450000000000e+03".
    const QString e = QString::number(std::fabs(valor), 'e', 14);
    const qsizetype pe = e.indexOf(u'e');
    QString cifras = e.left(1) + e.mid(2, pe - 2);
    const int exponente = e.mid(pe + 1).toInt();
    while (cifras.size() > 1 && cifras.endsWith(u'0'))
        cifras.chop(1);

    QString s;
    // exponente + 1 is the number of digits before the decimal point. 1E14 has 15 and is written
    // out, 1E15 has 16 and takes the exponent form; at the small end 0.0001 gives −3 and stays
    // plain, while 0.00001 gives −4 and becomes "1E-5".
    if (exponente + 1 > 15 || exponente + 1 < -3) {
        s = cifras.left(1);
        if (cifras.size() > 1)
            s += u'.' + cifras.mid(1);
        s += u'E' + QString::number(exponente);
    } else if (exponente >= 0) {
        // 1200 leaves the digits "12" with exponent 3, so two zeros are added; 1234.5 leaves
        // "12345" with the same exponent, and the point goes after the fourth digit.
        if (cifras.size() <= exponente + 1)
            s = cifras + QString(exponente + 1 - cifras.size(), u'0');
        else
            s = cifras.left(exponente + 1) + u'.' + cifras.mid(exponente + 1);
    } else {
        s = QStringLiteral("0.") + QString(-exponente - 1, u'0') + cifras;
    }
    return valor < 0 ? u'-' + s : s;
}

QString FechaSQL(const QDate &fecha)
{
    if (!fecha.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

qint32 GenerarIdInstante()
{
    // One reading of the clock: two could straddle a second.
    return GenerarIdInstante(QDateTime::currentDateTime());
}

qint32 GenerarIdInstante(const QDateTime &momento)
{
    // Always negative: the exchange-file import tells the system's own rows by their sign.
    const QTime hora = momento.time();
    const qint32 segundoDeLaHora = hora.minute() * 60 + hora.second();
    // At 10:02:03.004 this is 123 × 1000 + 4 − 2147483647 = −2147360643. The hour and the date
    // take no part, so the same minute, second and millisecond of another hour gives the same
    // number.
    return segundoDeLaHora * 1000 + hora.msec() - 2147483647;
}

QString LimpiarNombreFichero(const QString &texto)
{
    QString s = texto;
    for (QChar &c : s) {
        if (c.unicode() < 0x20 || QStringView(u"\\/:*?\"><|").contains(c))
            c = u'_';
    }
    // Separators are already '_' at this point, so "../x" ends as "._x". The single pass turns
    // "..." into "..", which is why the test for whole names has to come after it.
    s.replace(QStringLiteral(".."), QStringLiteral("."));
    // "." and ".." name folders, not files.
    if (s.isEmpty() || s == u"." || s == u"..")
        return QStringLiteral("fichero");
    return s;
}

QString Ruta_Externos(const QString &carpeta, const QString &nombre)
{
    return QDir(carpeta).filePath(LimpiarNombreFichero(nombre.trimmed()));
}

QString Ruta_Fichero_Base(const QString &carpeta, int idbd, const QString &fichero)
{
    // The joined name is cleaned as a whole, so separators inside fichero become '_' and the
    // number stays in front: base 12 with "a/b.dxf" gives "12-a_b.dxf".
    return Ruta_Externos(carpeta, QString::number(idbd) + u'-' + fichero.trimmed());
}

QString Buscar_En_Externos(const QString &carpeta, const QString &nombre)
{
    if (carpeta.isEmpty())
        return QString();
    const QDir dir(carpeta);
    const QString exacta = Ruta_Externos(carpeta, nombre);
    QString encontrada;
    if (QFileInfo(exacta).isFile()) {
        encontrada = exacta;
    } else {
        // The comparison uses the reduced name, not the one received, so that it matches what a
        // writer using Ruta_Externos would have created. An exact match wins over names that
        // differ only in case.
        const QString buscado = QFileInfo(exacta).fileName();
        const QStringList nombres = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &n : nombres) {
            if (n.compare(buscado, Qt::CaseInsensitive) == 0) {
                encontrada = dir.filePath(n);
                break;
            }
        }
    }
    if (encontrada.isEmpty())
        return QString();
    const QString raiz = dir.canonicalPath();
    const QString real = QFileInfo(encontrada).canonicalFilePath();
    // Both paths have their links resolved before comparing. The added '/' matters: without it a
    // target in "/datos/ext2" would pass as being inside "/datos/ext". A link whose target does
    // not exist has an empty canonical path and counts as not found.
    if (raiz.isEmpty() || real.isEmpty() || !real.startsWith(raiz + u'/'))
        return QString();
    return encontrada;
}

bool Copiar_Fichero_Entero(const QString &origen, const QString &destino, QString *error)
{
    QFile de(origen);
    QSaveFile a(destino);
    // Never write the target in place, even where the folder refuses the temporary file.
    a.setDirectWriteFallback(false);
    const auto fallo = [&](const QString &motivo) {
        if (error)
            *error = motivo;
        a.cancelWriting();
        return false;
    };
    if (!de.open(QIODevice::ReadOnly))
        return fallo(de.errorString());
    if (!a.open(QIODevice::WriteOnly))
        return fallo(a.errorString());
    constexpr qint64 Trozo = 1 << 20;
    for (;;) {
        const QByteArray datos = de.read(Trozo);
        // An empty read means either the end or a failure, so the error is tested first; in the
        // other order a failed read would end the loop and commit a truncated copy.
        if (de.error() != QFileDevice::NoError)
            return fallo(de.errorString());
        if (datos.isEmpty())
            break;
        if (a.write(datos) != datos.size())
            return fallo(a.errorString());
    }
    // The target's name changes hands only here. Every earlier exit goes through fallo, which
    // discards the temporary file and leaves an existing target as it was.
    if (!a.commit()) {
        if (error)
            *error = a.errorString();
        return false;
    }
    return true;
}

QString LeerVariableEntorno(const QString &nombre)
{
    // The name and value of a variable are divided by '=', so a name containing it cannot match
    // one.
    if (nombre.isEmpty() || nombre.contains(u'='))
        return QString();
    return qEnvironmentVariable(nombre.toLocal8Bit().constData());
}

bool SepararListaArchivos(const QString &texto, QStringList &lista)
{
    lista.clear();
    if (texto.isEmpty())
        return false;
    // The backslash is always a separator here, so entries have to be bare names: a path with
    // folders would be split into its pieces.
    const QStringList partes = texto.split(u'\\');
    for (const QString &parte : partes) {
        if (!parte.trimmed().isEmpty())
            lista.append(parte);
    }
    return !lista.isEmpty();
}

bool LeerGrupoDocumentos(const QString &texto, int &posicion, QString &tipo, QStringList &lista, QString &descripcion)
{
    tipo.clear();
    descripcion.clear();
    lista.clear();
    if (texto.trimmed().isEmpty())
        return false;
    // The closing separator is added when absent, so a last group written without it still counts
    // three parts.
    const QString t = texto.endsWith(u'\\') ? texto : texto + u'\\';

    QString partes[3];
    int leidas = 0;
    qsizetype i = qMax(posicion, 1) - 1;
    for (; i < t.size() && leidas < 3; ++i) {
        if (t[i] == u'\\')
            ++leidas;
        else
            partes[leidas] += t[i];
    }
    // Stored before the checks below, so the position moves on even when the result is false. With
    // "P\a;b\d\" and position 1, the loop stops at index 8 and leaves 9, where the next group
    // would start. A group without files returns false with tipo and descripcion filled, and later
    // groups can still be read from the new position.
    posicion = static_cast<int>(i) + 1;
    if (leidas < 3)
        return false;
    tipo = partes[0];
    descripcion = partes[2];
    if (partes[1].trimmed().isEmpty())
        return false;
    for (const QString &nombre : partes[1].split(u';')) {
        if (!nombre.trimmed().isEmpty())
            lista.append(nombre.trimmed());
    }
    return !lista.isEmpty();
}

void DesactivarFantasmaVentanas() {}

char16_t ClaveDescodificacion()
{
    const sys::IniFile ads(sys::ProgramFolder::filePath(u"ADS.INI"));
    const QString valor = ads.readString(QStringLiteral("Kuvo"), QStringLiteral("ClaveDatosEntregados")).trimmed();
    if (valor.isEmpty())
        return ClaveDescodificacionDefecto;
    bool ok = false;
    const int clave = valor.toInt(&ok, 10);
    // A value that is present but invalid throws instead of falling back to the default, since a
    // wrong key would yield unreadable texts without any error. Only decimal digits are accepted,
    // so "0x13" is refused.
    if (!ok || clave < 1 || clave > 31)
        throw sys::SysError(
            QCoreApplication::translate("kuvo::core::Funciones",
                                        "La clave «ClaveDatosEntregados» de «%1» no es un código de 1 a 31.")
                .arg(ads.path()));
    return static_cast<char16_t>(clave);
}

QString DescodificarTexto(const QString &texto)
{
    return DescodificarTexto(texto, ClaveDescodificacion());
}

QString DescodificarTexto(const QString &texto, char16_t clave)
{
    QString s = texto;
    // With key 1, 'A' (65) becomes '@' (64), and the same step turns it back into 'A'; this is why
    // CodificarTexto can simply call this function.
    for (QChar &c : s)
        c = QChar(static_cast<char16_t>(c.unicode() ^ clave));
    return s;
}

double DescodificarImporte(const QString &texto)
{
    return DescodificarImporte(texto, ClaveDescodificacion());
}

double DescodificarImporte(const QString &texto, char16_t clave)
{
    // The trim must follow the unscrambling. With key 19 the digit '3' (51) is stored as a blank
    // (32), so trimming the stored text first could remove digits of the amount.
    const QString claro = DescodificarTexto(texto, clave).trimmed();
    if (claro.isEmpty())
        return 0;
    if (const std::optional<double> v = LeerReal(claro))
        return *v;
    throw ErrorConversion(
        QCoreApplication::translate("kuvo::core::Funciones", "«%1» no es un valor numérico válido.").arg(claro));
}

QString CodificarTexto(const QString &texto, char16_t clave)
{
    return DescodificarTexto(texto, clave);
}

QString CodificarImporte(double valor, char16_t clave)
{
    // RealATextoPunto writes '.', which LeerReal rejects, hence the change to ','. Its exponent
    // form, as in "1E20", is accepted on reading, but "INF" and "NAN" are not, so the value must
    // be finite to be read back.
    return CodificarTexto(RealATextoPunto(valor).replace(u'.', u','), clave);
}

} // namespace kuvo::core
