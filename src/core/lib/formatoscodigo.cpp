#include "core/lib/formatoscodigo.h"

#include "core/lib/funciones.h"
#include "core/lib/mascaras.h"
#include "core/lib/slkuvo.h"
#include "platform/db/dataset.h"

#include <QStringList>

#include <array>

namespace kuvo::core {
namespace {

// One "%..." conversion at t[i] ('%'): its flag, width and precision, and the index after it.
struct Conversion
{
    bool ceros = false;
    int ancho = 0;
    int precision = -1;
    qsizetype fin = 0;
};

// Up to two digits from t[j] on; false (no conversion) on three or more.
bool leerDigitos(QStringView t, qsizetype &j, int &valor)
{
    valor = 0;
    int n = 0;
    while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) {
        if (++n > 2)
            return false;
        valor = valor * 10 + (t[j].unicode() - '0');
        ++j;
    }
    return true;
}

bool leerConversionEntera(QStringView t, qsizetype i, Conversion &c)
{
    qsizetype j = i + 1;
    if (j < t.size() && t[j] == u'0') {
        c.ceros = true;
        ++j;
    }
    if (!leerDigitos(t, j, c.ancho))
        return false;
    if (j < t.size() && t[j] == u'.') {
        ++j;
        if (!leerDigitos(t, j, c.precision))
            return false;
    }
    if (j >= t.size() || t[j] != u'd')
        return false;
    c.fin = j + 1;
    return true;
}

QString entero(int valor, const Conversion &c)
{
    const bool negativo = valor < 0;
    QString digitos = QString::number(negativo ? -static_cast<qint64>(valor) : static_cast<qint64>(valor));
    if (c.precision > digitos.size())
        digitos.prepend(QString(c.precision - digitos.size(), u'0'));
    const qsizetype ancho = c.ancho - (negativo ? 1 : 0);
    // As printf: a precision turns the zero flag off.
    if (c.ceros && c.precision < 0 && ancho > digitos.size())
        digitos.prepend(QString(ancho - digitos.size(), u'0'));
    QString s = negativo ? QStringLiteral("-") + digitos : digitos;
    if (c.ancho > s.size())
        s.prepend(QString(c.ancho - s.size(), u' '));
    return s;
}

// Walks the template: "%%" is a percent sign, the first conversion that convertir accepts is
// replaced, anything else is copied.
template <typename Convertir> QString rellenar(QStringView plantilla, Convertir convertir)
{
    QString out;
    out.reserve(plantilla.size() + 8);
    bool usada = false;
    qsizetype i = 0;
    while (i < plantilla.size()) {
        const QChar ch = plantilla[i];
        if (ch == u'%' && i + 1 < plantilla.size() && plantilla[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        if (ch == u'%' && !usada) {
            qsizetype fin = 0;
            if (convertir(i, out, fin)) {
                usada = true;
                i = fin;
                continue;
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

const QString Grup = QStringLiteral("2Grup");
const QString SubG = QStringLiteral("3SubG");
const QString Data = QStringLiteral("4Data");
const QString Oper = QStringLiteral("5Oper");
const QString Mate = QStringLiteral("6Mate");

// The templates of the level's parts, in order; empty for a level without a code.
QList<const QString *> plantillasDelNivel(const QString &nivel, int modo, const QString &fmtA, const QString &fmtB,
                                          const QString &fmtC, bool conoceMate)
{
    if (nivel == Grup)
        return {&fmtA};
    if (nivel == SubG)
        return {&fmtA, &fmtB};
    if (nivel == Data || nivel == Oper || (conoceMate && nivel == Mate))
        return modo == 1 ? QList<const QString *>{&fmtA, &fmtC} : QList<const QString *>{&fmtA, &fmtB, &fmtC};
    return {};
}

template <typename V, typename Formatear>
QString codigoLinea(const V &a, const V &b, const V &c, const QString &nivel, int modo, const QString &fmtA,
                    const QString &fmtB, const QString &fmtC, const QString &separador, bool conoceMate,
                    Formatear formatear)
{
    const QList<const QString *> plantillas = plantillasDelNivel(nivel, modo, fmtA, fmtB, fmtC, conoceMate);
    // Mode 1 has no work units: its second part takes the line number.
    const std::array<const V *, 3> valores
        = modo == 1 ? std::array<const V *, 3>{&a, &c, &c} : std::array<const V *, 3>{&a, &b, &c};
    QString codigo;
    for (qsizetype k = 0; k < plantillas.size(); ++k) {
        if (k > 0)
            codigo += separador;
        codigo += formatear(*plantillas[k], *valores[static_cast<size_t>(k)]);
    }
    return codigo;
}

const QString OperacionsQu = QStringLiteral("OperacionsQu");

void codigoDeLinea(const LineaPresupuesto &l, const NumeracionProyecto &p, int nivel, QString &codigo,
                   bool desdeValores)
{
    const QString nombre = NombreNivel(nivel);
    if (p.AutoNumerar) {
        // Own kind in two levels: the line's number within its chapter is CodPartB.
        if (p.TipusPresupto == 1 && p.ModoNumeraPartida == 1)
            codigo = FormatearCodigoLinea(l.CodPartA, 0, l.CodPartB, nombre, 1, p.FmtPartA, p.FmtPartB, p.FmtPartC,
                                          p.SeparadorPartida);
        else
            codigo = FormatearCodigoLinea(l.CodPartA, l.CodPartB, l.CodPartC, nombre, p.ModoNumeraPartida, p.FmtPartA,
                                          p.FmtPartB, p.FmtPartC, p.SeparadorPartida);
        return;
    }
    if (p.TipusPresupto != 2 && p.TipusPresupto != 3)
        return;
    const bool codigoPropio
        = desdeValores ? !l.CodPartUser.isEmpty() : l.NombreConjunto.compare(OperacionsQu, Qt::CaseInsensitive) == 0;
    if (codigoPropio) {
        codigo = l.CodPartUser;
        return;
    }
    const QString s = QStringLiteral("%s");
    codigo = FormatearCodigoLineaTexto(l.CodPartAUser, l.CodPartBUser, l.CodPartCUser, nombre, p.ModoNumeraPartida, s,
                                       s, s, p.SeparadorPartida);
}

} // namespace

LineaPresupuesto LineaDeFila(const db::Dataset &fila, int tipus)
{
    LineaPresupuesto l;
    l.CodPartA = fila.field("CodPartA").asInt();
    l.CodPartB = fila.field("CodPartB").asInt();
    l.CodPartC = fila.field("CodPartC").asInt();
    l.Tipus = tipus;
    l.NombreConjunto = fila.objectName();
    for (auto [campo, destino] : {std::pair{"CodPartAUser", &l.CodPartAUser}, std::pair{"CodPartBUser", &l.CodPartBUser},
                                  std::pair{"CodPartCUser", &l.CodPartCUser}, std::pair{"CodPartUser", &l.CodPartUser}}) {
        if (fila.hasField(QLatin1String(campo)))
            *destino = fila.field(QLatin1String(campo)).asString();
    }
    return l;
}

NumeracionProyecto NumeracionDeProyecto(const db::Dataset &p)
{
    NumeracionProyecto n;
    n.AutoNumerar = p.field("AutoNumerar").asBool();
    n.ModoNumeraPartida = p.field("ModoNumeraPartida").asInt();
    n.FmtPartA = p.field("FmtPartA").asString();
    n.FmtPartB = p.field("FmtPartB").asString();
    n.FmtPartC = p.field("FmtPartC").asString();
    n.SeparadorPartida = p.field("SeparadorPartida").asString();
    n.TipusPresupto = p.field("TipusPresupto").asInt();
    return n;
}

int CodigoANumero(const QString &codigo)
{
    if (codigo.size() < 3)
        return -1;
    return codigo[0].unicode() * 676 + codigo[1].unicode() * 26 + codigo[2].unicode() - 68191;
}

QString NumeroACodigo(int n)
{
    // As the counting gives them past the range; NumeroCodigoEnRango tells.
    const auto letra = [](int x) { return QChar(static_cast<char16_t>(97 + x)); };
    QString s;
    s += letra(n / 676);
    s += letra((n % 676) / 26);
    s += letra(n % 26);
    return s;
}

bool NumeroCodigoEnRango(int n)
{
    return n >= 0 && n <= NumeroCodigoMaximo;
}

bool CodigoCorto(const QString &texto)
{
    return texto.size() < 8;
}

QString NombreNivel(int nivel)
{
    switch (nivel) {
    case 1:
        return QStringLiteral("1BASE");
    case 2:
        return Grup;
    case 3:
        return SubG;
    case 4:
        return Data;
    case 5:
        return Oper;
    case 6:
        return Mate;
    default:
        return {};
    }
}

QString NombreUnidadTiempo(int unidad)
{
    switch (unidad) {
    case 0:
        return slKuvo("IDS_109");
    case 1:
        return slKuvo("IDS_106");
    case 2:
        return slKuvo("IDS_107");
    case 3:
        return slKuvo("IDS_108");
    default:
        return {};
    }
}

QString FormatearParteCodigo(QStringView plantilla, int valor)
{
    return rellenar(plantilla, [&](qsizetype i, QString &out, qsizetype &fin) {
        Conversion c;
        if (!leerConversionEntera(plantilla, i, c))
            return false;
        out += entero(valor, c);
        fin = c.fin;
        return true;
    });
}

PartesPlantillaCodigo DividirPlantillaCodigo(QStringView plantilla)
{
    PartesPlantillaCodigo partes;
    bool hay = false;
    const QString texto = rellenar(plantilla, [&](qsizetype i, QString &out, qsizetype &fin) {
        Conversion c;
        if (!leerConversionEntera(plantilla, i, c))
            return false;
        partes.antes = out;
        partes.conversion = plantilla.mid(i, c.fin - i).toString();
        hay = true;
        fin = c.fin;
        return true;
    });
    partes.despues = hay ? texto.mid(partes.antes.size()) : texto;
    return partes;
}

bool EsConversionEntera(QStringView texto)
{
    Conversion c;
    return texto.startsWith(u'%') && leerConversionEntera(texto, 0, c) && c.fin == texto.size();
}

QString ComponerPlantillaCodigo(const QString &antes, const QString &conversion, const QString &despues)
{
    const auto literal = [](QString t) { return t.replace(u'%', QStringLiteral("%%")); };
    return literal(antes) + conversion + literal(despues);
}

QString FormatearParteCodigoTexto(QStringView plantilla, const QString &valor)
{
    return rellenar(plantilla, [&](qsizetype i, QString &out, qsizetype &fin) {
        if (i + 1 >= plantilla.size() || plantilla[i + 1] != u's')
            return false;
        out += valor;
        fin = i + 2;
        return true;
    });
}

QString FormatearCodigoLinea(int a, int b, int c, const QString &nivel, int modo, const QString &fmtA,
                             const QString &fmtB, const QString &fmtC, const QString &separador)
{
    return codigoLinea(a, b, c, nivel, modo, fmtA, fmtB, fmtC, separador, true,
                       [](const QString &p, int v) { return FormatearParteCodigo(p, v); });
}

QString FormatearCodigoLineaTexto(const QString &a, const QString &b, const QString &c, const QString &nivel, int modo,
                                  const QString &fmtA, const QString &fmtB, const QString &fmtC,
                                  const QString &separador)
{
    return codigoLinea(a, b, c, nivel, modo, fmtA, fmtB, fmtC, separador, false,
                       [](const QString &p, const QString &v) { return FormatearParteCodigoTexto(p, v); });
}

void CodigoLineaPresupuesto(const LineaPresupuesto &linea, const NumeracionProyecto &proyecto, int nivel,
                            QString &codigo)
{
    codigoDeLinea(linea, proyecto, nivel, codigo, false);
}

void CodigoLineaPorTipo(const LineaPresupuesto &linea, const NumeracionProyecto &proyecto, QString &codigo)
{
    codigoDeLinea(linea, proyecto, linea.Tipus, codigo, false);
}

void CodigoLineaDesdeValores(bool autoNumerar, int tipoPresupuesto, int modo, const QString &separador, int a, int b,
                             int c, const QString &fmtA, const QString &fmtB, const QString &fmtC, const QString &userA,
                             const QString &userB, const QString &userC, const QString &userCodigo, int nivel,
                             QString &codigo)
{
    LineaPresupuesto l;
    l.CodPartA = a;
    l.CodPartB = b;
    l.CodPartC = c;
    l.CodPartAUser = userA;
    l.CodPartBUser = userB;
    l.CodPartCUser = userC;
    l.CodPartUser = userCodigo;
    NumeracionProyecto p;
    p.AutoNumerar = autoNumerar;
    p.TipusPresupto = tipoPresupuesto;
    p.ModoNumeraPartida = modo;
    p.SeparadorPartida = separador;
    p.FmtPartA = fmtA;
    p.FmtPartB = fmtB;
    p.FmtPartC = fmtC;
    codigoDeLinea(l, p, nivel, codigo, true);
}

void TextoSegunTipo(const QVariant &valor, const QString &mascara, int tipusFila, QString &texto, bool &mostrado,
                    int nivel)
{
    mostrado = true;
    if (tipusFila != nivel || valor.isNull()) {
        texto.clear();
        return;
    }
    const double v = VarianteAReal(valor);
    texto = FormatearConMascara(v, mascara);
}

} // namespace kuvo::core
