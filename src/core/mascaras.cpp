#include "core/mascaras.h"

#include "core/funciones.h"

#include <QList>

#include <cmath>

namespace kuvo::core {
namespace {

// The digits of x (finite, not negative) rounded to d decimals, half away from zero on its 15
// significant digits: the integer digits without leading zeros, and exactly d decimals.
struct Digitos
{
    QString entero;
    QString decimales;
    bool esCero() const
    {
        for (QChar c : entero + decimales) {
            if (c != u'0')
                return false;
        }
        return true;
    }
};

Digitos redondear(double x, int d)
{
    const QString e = QString::number(x, 'e', 14); // "1.23450000000000e+03"
    const qsizetype pe = e.indexOf(u'e');
    QString cifras = e.left(1) + e.mid(2, pe - 2);
    int enteros = e.mid(pe + 1).toInt() + 1;
    qsizetype conservar = enteros + d;
    Digitos r;
    if (conservar < 0) {
        r.decimales = QString(d, u'0');
        return r;
    }
    if (conservar < cifras.size()) {
        const bool subir = cifras[conservar] >= u'5';
        cifras.truncate(conservar);
        if (subir) {
            qsizetype i = cifras.size() - 1;
            for (; i >= 0 && cifras[i] == u'9'; --i)
                cifras[i] = u'0';
            if (i >= 0) {
                cifras[i] = QChar(cifras[i].unicode() + 1);
            } else {
                cifras.prepend(u'1');
                ++enteros;
            }
        }
    } else {
        cifras += QString(conservar - cifras.size(), u'0');
    }
    if (enteros <= 0) {
        r.decimales = QString(-enteros, u'0') + cifras;
    } else {
        r.entero = cifras.left(enteros);
        r.decimales = cifras.mid(enteros);
    }
    qsizetype ceros = 0;
    while (ceros < r.entero.size() && r.entero[ceros] == u'0')
        ++ceros;
    r.entero.remove(0, ceros);
    return r;
}

struct Seccion
{
    QString prefijo;
    QString sufijo;
    QString literalesEnteros;
    int minEnteros = 0;
    int decimales = 0;
    int minDecimales = 0;
    bool agrupar = false;
    // The decimals' placeholders (an empty entry) and the literal text between them, in order.
    QList<QString> partesDecimales;
};

enum class Clase { Cero, Almohadilla, Punto, Coma, Literal };

struct Pieza
{
    Clase clase;
    QString texto;
};

QList<Pieza> piezas(QStringView s)
{
    QList<Pieza> out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fin = s.indexOf(c, i + 1);
            const qsizetype hasta = fin < 0 ? s.size() : fin;
            out.append({Clase::Literal, s.mid(i + 1, hasta - i - 1).toString()});
            i = hasta;
        } else if (c == u'0') {
            out.append({Clase::Cero, {}});
        } else if (c == u'#') {
            out.append({Clase::Almohadilla, {}});
        } else if (c == u'.') {
            out.append({Clase::Punto, {}});
        } else if (c == u',') {
            out.append({Clase::Coma, {}});
        } else {
            out.append({Clase::Literal, QString(c)});
        }
    }
    return out;
}

Seccion leerSeccion(QStringView s)
{
    const QList<Pieza> p = piezas(s);
    qsizetype primera = -1, ultima = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i].clase == Clase::Cero || p[i].clase == Clase::Almohadilla) {
            if (primera < 0)
                primera = i;
            ultima = i;
        }
    }
    Seccion sec;
    bool enDecimales = false;
    int enteros = 0, primerCero = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const Pieza &x = p[i];
        switch (x.clase) {
        case Clase::Coma:
            sec.agrupar = true;
            break;
        case Clase::Punto:
            if (enDecimales)
                sec.partesDecimales.append(QStringLiteral("."));
            enDecimales = true;
            break;
        case Clase::Cero:
        case Clase::Almohadilla:
            if (enDecimales) {
                sec.partesDecimales.append(QString());
                ++sec.decimales;
                if (x.clase == Clase::Cero)
                    sec.minDecimales = sec.decimales;
            } else {
                if (x.clase == Clase::Cero && primerCero < 0)
                    primerCero = enteros;
                ++enteros;
            }
            break;
        case Clase::Literal:
            if (primera < 0 || i < primera)
                sec.prefijo += x.texto;
            else if (i > ultima)
                sec.sufijo += x.texto;
            else if (enDecimales)
                sec.partesDecimales.append(x.texto);
            else
                sec.literalesEnteros += x.texto;
            break;
        }
    }
    sec.minEnteros = primerCero < 0 ? 0 : enteros - primerCero;
    return sec;
}

// ';' outside quotes separates the sections.
QList<QStringView> secciones(QStringView m)
{
    QList<QStringView> out;
    QChar comilla;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
        } else if (c == u'\'' || c == u'"') {
            comilla = c;
        } else if (c == u';') {
            out.append(m.mid(desde, i - desde));
            desde = i + 1;
        }
    }
    out.append(m.mid(desde));
    return out;
}

QString agrupar(const QString &entero)
{
    QString out;
    for (qsizetype i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0)
            out += u'.';
        out += entero[i];
    }
    return out;
}

QString componer(const Seccion &s, Digitos d)
{
    QString entero = d.entero;
    if (entero.size() < s.minEnteros)
        entero.prepend(QString(s.minEnteros - entero.size(), u'0'));
    if (s.agrupar)
        entero = agrupar(entero);
    QString decimales = d.decimales;
    while (decimales.size() > s.minDecimales && decimales.endsWith(u'0'))
        decimales.chop(1);

    QString out = s.prefijo + entero + s.literalesEnteros;
    if (!decimales.isEmpty()) {
        out += u',';
        qsizetype k = 0;
        for (const QString &parte : s.partesDecimales) {
            if (!parte.isEmpty())
                out += parte;
            else if (k < decimales.size())
                out += decimales[k++];
        }
    }
    return out + s.sufijo;
}

} // namespace

QString FormatearConMascara(double valor, QStringView mascara)
{
    if (mascara.isEmpty())
        return RealATextoPunto(valor).replace(u'.', u',');
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const QList<QStringView> partes = secciones(mascara);
    const bool negativo = valor < 0;
    const bool conNegativa = negativo && partes.size() > 1 && !partes[1].isEmpty();
    Seccion s = leerSeccion(conNegativa ? partes[1] : partes[0]);
    Digitos d = redondear(std::fabs(valor), s.decimales);
    if (d.esCero()) {
        // What rounds to zero shows as zero, without a sign.
        s = leerSeccion(partes.size() > 2 && !partes[2].isEmpty() ? partes[2] : partes[0]);
        return componer(s, redondear(0.0, s.decimales));
    }
    const QString texto = componer(s, d);
    return negativo && !conNegativa ? QStringLiteral("-") + texto : texto;
}

} // namespace kuvo::core
