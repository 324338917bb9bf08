/*
 * Evaluates formulas in three stages: the text is rewritten with parentheses that spell out
 * precedence, a recursive-descent parser turns it into a vector of nodes, and a walk over those
 * nodes yields a QVariant. ROUND, ATAN2, ATOF, FTOA and the indexes of "$" and "%" variables are
 * computed during parsing, by nested parsers that share the same table of names and values. Names
 * must therefore be set before the formula, and so must the values that such calls read; other
 * variables are read on evaluation. Failures travel as exceptions, and each enclosing formula adds
 * its own text to the message. A per-thread depth counter bounds the recursion of parsing,
 * evaluating and nesting together. Templates with embedded variable references are expanded
 * through the same parser.
 */
#include "pricedb/calculo/tcalcparser.h"

#include "core/lib/funciones.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kuvo::pricedb {
namespace {

// A new value also needs its own branch in textoDe; without one the error is raised with an empty
// text.
enum class Mensaje {
    Numero,
    ParametrosRound,
    ParametrosAtan2,
    ParametrosAtof,
    ParametrosFtoa,
    Funcion,
    PrimerOperando,
    Potenciacion,
    Error,
    Expresion,
    Variable,
    Evaluando,
    DivisionCero,
    OperacionNoValida,
    Desbordamiento,
    Opcion,
};

// The text is translated on each call, so it follows the translator installed when the error
// happens. Context and source text are written out as literals in each branch because Qt's
// extraction tool reads them from the source.
QString textoDe(Mensaje m)
{
    switch (m) {
    case Mensaje::Numero:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error en número.");
    case Mensaje::ParametrosRound:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Número de parámetros incorrecto en la función ROUND");
    case Mensaje::ParametrosAtan2:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Número de parámetros incorrecto en la función ATAN2");
    case Mensaje::ParametrosAtof:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Número de parámetros incorrecto en la función ATOF");
    case Mensaje::ParametrosFtoa:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Número de parámetros incorrecto en la función FTOA");
    case Mensaje::Funcion:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error en función. Falta paréntesis.");
    case Mensaje::PrimerOperando:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error en primer operando.");
    case Mensaje::Potenciacion:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error en Potenciación.");
    case Mensaje::Error:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error");
    case Mensaje::Expresion:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error de expresión.");
    case Mensaje::Variable:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Variable no definida.");
    case Mensaje::Evaluando:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Error evaluando fórmula.");
    case Mensaje::DivisionCero:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "División por cero.");
    case Mensaje::OperacionNoValida:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Operación de coma flotante no válida.");
    case Mensaje::Desbordamiento:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "Desbordamiento en operación de coma flotante.");
    case Mensaje::Opcion:
        return QCoreApplication::translate("kuvo::pricedb::TCalcParser", "«%1» no es un número de opción.");
    }
    return QString();
}

[[noreturn]] void fallar(Mensaje m)
{
    throw ErrorCalculo(textoDe(m));
}

const QString kCrLf = QStringLiteral("\r\n");

// Messages nest: an error inside an argument of ROUND first gets the argument's text in front,
// then the outer formula's when it passes through the outer CalcularFormula. The user reads from
// the whole formula down to the part that failed.
[[noreturn]] void fallarEvaluando(const QString &formula, const QString &mensaje)
{
    throw ErrorCalculo(textoDe(Mensaje::Evaluando) + kCrLf + formula + kCrLf + mensaje);
}

// How deep the nested work of this thread is: parentheses being parsed, subtrees being
// evaluated and formulas evaluated inside the preparation of another.
thread_local int t_profundidad = 0;

// Scope guard over the thread's depth count. Parser, evaluator and nested formulas add to the same
// count, so a mix of the three hits the limit just as one kind alone does.
class Nivel
{
public:
    Nivel()
    {
        if (++t_profundidad > kProfundidadMaximaFormula) {
            // A constructor that throws gets no destructor call, so the level just taken has to be
            // given back here; otherwise each refusal would leave the thread one level deeper for
            // good.
            --t_profundidad;
            fallar(Mensaje::Expresion);
        }
    }
    ~Nivel() { --t_profundidad; }
    // A copy would run the destructor twice for one increment and drive the count below its true
    // depth.
    Nivel(const Nivel &) = delete;
    Nivel &operator=(const Nivel &) = delete;
};

// These characters end an operand in the scans of Salida and finOperando. The comma and "!" are
// left out: commas are handled by a mode of their own and "!" belongs to the operand that follows
// it.
bool esOperador(QChar c)
{
    switch (c.unicode()) {
    case '&': case '*': case '+': case '-': case '/': case '<': case '=': case '>': case '@': case '^':
        return true;
    default:
        return false;
    }
}

// ASCII digits only. QChar::isDigit would also take digits of other scripts, which the narrowing
// to char in leerNumero would mangle.
bool esDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool esLetra(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// ---------------------------------------------------------------------------------------------
// Numbers in texts.

// Reads [-]digits-and-separators[exponent] once trimmed, both '.' and ',' as the decimal point
// ('+' too with `signoMas`). Not of that form: `forma` false. Of that form but no number
// ("1.2.3", ".", out of range): `valor` NaN.
struct Lectura {
    bool forma = false;
    double valor = 0;
    bool desborda = false; // of that form, but too large for a double
};

// Whether a decimal text out of a double's range ("1E400", 400 digits) is too large rather than
// too small: its first significant digit stands at 10^magnitud.
bool demasiadoGrande(const std::string &s)
{
    // Tracks the power of ten of the first significant digit. "1e400" gives 0 + 400, too large;
    // "0.001e-400" gives -3 - 400, too small.
    qint64 magnitud = 0;
    bool significativa = false, punto = false;
    std::size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] == '.') {
            punto = true;
        } else if (!significativa && s[i] != '0') {
            significativa = true;
            if (punto)
                --magnitud;
        } else if (!significativa && punto) {
            --magnitud;
        } else if (significativa && !punto) {
            ++magnitud;
        }
    }
    // Zeros alone are zero whatever the exponent says.
    if (!significativa)
        return false;
    qint64 exponente = 0;
    if (i < s.size()) {
        bool negativo = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativo = s[i++] == '-';
        // The exponent is capped at 2^40, so a very long run of digits cannot overflow the
        // integer, while the cap is still far beyond a double's range.
        for (; i < s.size(); ++i)
            exponente = std::min<qint64>(exponente * 10 + (s[i] - '0'), qint64(1) << 40);
        if (negativo)
            exponente = -exponente;
    }
    // The sign is enough because the caller asks only after from_chars has reported the number out
    // of range.
    return magnitud + exponente > 0;
}

// Copies the text into a plain form that std::from_chars accepts, checking the shape on the way: "
// 1,5E3 " becomes "1.5e3" and reads as 1500. Both separators become "." because from_chars knows
// no other, whatever the locale.
Lectura leerNumero(QStringView t, bool signoMas)
{
    Lectura r;
    qsizetype i = 0, n = t.size();
    while (i < n && t[i].isSpace())
        ++i;
    while (n > i && t[n - 1].isSpace())
        --n;
    std::string s;
    s.reserve(std::size_t(n - i) + 2);
    // An accepted "+" is skipped rather than copied, since from_chars rejects a leading plus sign.
    if (i < n && (t[i] == u'-' || (signoMas && t[i] == u'+'))) {
        if (t[i] == u'-')
            s += '-';
        ++i;
    }
    int digitos = 0, separadores = 0;
    const qsizetype inicio = i;
    for (; i < n && (esDigito(t[i]) || t[i] == u'.' || t[i] == u','); ++i) {
        if (esDigito(t[i])) {
            ++digitos;
            s += char(t[i].unicode());
        } else {
            ++separadores;
            s += '.';
        }
    }
    // A lone sign, an empty text or one that starts with a letter ends here with `forma` false.
    if (i == inicio)
        return r;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        std::string e = "e";
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            e += char(t[i++].unicode());
        const qsizetype cifras = i;
        for (; i < n && esDigito(t[i]); ++i)
            e += char(t[i].unicode());
        // An "E" without digits, as in "3E", makes the whole text something other than a number,
        // not a 3 with a tail.
        if (i == cifras)
            return r;
        s += e;
    }
    // Leftover characters, as in "12 3" or "5m", also deny the form.
    if (i != n)
        return r;
    // From here the shape is right, so the default answer is NaN until a value is read; "." and
    // "1.2.3" leave with that NaN.
    r.forma = true;
    r.valor = std::numeric_limits<double>::quiet_NaN();
    if (digitos == 0 || separadores > 1)
        return r;
    double v = 0;
    const char *b = s.data(), *f = s.data() + s.size();
    const auto [fin, ec] = std::from_chars(b, f, v);
    if (ec == std::errc() && fin == f && std::isfinite(v)) {
        r.valor = v;
    } else if (ec == std::errc::result_out_of_range) {
        // Too small is 0; too large cannot be worked with.
        if (demasiadoGrande(s))
            r.desborda = true;
        else
            r.valor = 0;
    }
    return r;
}

// A text where a number is needed: it must be one.
double textoComoNumero(const QString &t)
{
    const Lectura l = leerNumero(t, true);
    // Tested before the NaN check, because an overflowing text also carries NaN and would
    // otherwise be reported as a conversion error.
    if (l.desborda)
        fallar(Mensaje::Desbordamiento);
    if (!l.forma || std::isnan(l.valor))
        return core::VarianteAReal(QVariant(t)); // throws the program's conversion error
    return l.valor;
}

// ---------------------------------------------------------------------------------------------
// Values.

struct Valor {
    enum class Tipo { Real, Logico, Entero, Texto };
    Tipo tipo = Tipo::Real;
    double real = 0;
    qint64 entero = 0;
    QString txt;

    static Valor deReal(double v)
    {
        Valor r;
        r.real = v;
        return r;
    }
    static Valor deLogico(bool v)
    {
        Valor r;
        r.tipo = Tipo::Logico;
        r.entero = v ? 1 : 0;
        return r;
    }
    static Valor deEntero(qint64 v)
    {
        Valor r;
        r.tipo = Tipo::Entero;
        r.entero = v;
        return r;
    }
    static Valor deTexto(QString v)
    {
        Valor r;
        r.tipo = Tipo::Texto;
        r.txt = std::move(v);
        return r;
    }
    bool esTexto() const { return tipo == Tipo::Texto; }
    // Can throw: a Texto goes through the strict conversion.
    double numero() const
    {
        switch (tipo) {
        case Tipo::Real:
            return real;
        case Tipo::Logico:
        case Tipo::Entero:
            return double(entero);
        case Tipo::Texto:
            return textoComoNumero(txt);
        }
        return 0;
    }
    // On a text this asks for its numeric value and fails when it has none, so it does not mean
    // "empty".
    bool cero() const { return numero() == 0; }
    // A logical leaves as int and an integer as qlonglong. deVariante tells the two apart by
    // exactly those types, so changing one side without the other would change what nested
    // formulas return.
    QVariant variante() const
    {
        switch (tipo) {
        case Tipo::Real:
            return real;
        case Tipo::Logico:
            return int(entero);
        case Tipo::Entero:
            return qlonglong(entero);
        case Tipo::Texto:
            return txt;
        }
        return QVariant();
    }
};

// Gate for floating-point results: NaN becomes "invalid operation" and infinity "overflow", so
// that neither goes on into later comparisons or sums, where it would give a plausible but
// meaningless answer.
double comprobado(double v)
{
    if (std::isnan(v))
        fallar(Mensaje::OperacionNoValida);
    if (std::isinf(v))
        fallar(Mensaje::Desbordamiento);
    return v;
}

// Counterpart of Valor::variante for results that come back from a nested formula. A nonzero Int
// comes in as logical 1; types other than text, int and long long are read as a double.
Valor deVariante(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return Valor::deTexto(v.toString());
    if (v.typeId() == QMetaType::Int)
        return Valor::deLogico(v.toInt() != 0);
    if (v.typeId() == QMetaType::LongLong)
        return Valor::deEntero(v.toLongLong());
    return Valor::deReal(v.toDouble());
}

double numeroDe(const QVariant &v)
{
    return deVariante(v).numero();
}

// ---------------------------------------------------------------------------------------------
// Preparing the text. Each step reads the text once, left to right, and writes a new one; the
// parentheses a step adds in front of an operand already written are kept as counts beside
// the written characters, so that adding one costs nothing however long the operand is, and
// the scan back over an operand steps over each parenthesised group and quoted text at once.

// Where each "(" of a text closes and each opening quote ends (-1: never), quotes respected.
void cierres(const QString &t, std::vector<qsizetype> &c, std::vector<qsizetype> &abiertos)
{
    c.assign(std::size_t(t.size()), -1);
    abiertos.clear();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch == u'"') {
            const qsizetype f = t.indexOf(u'"', i + 1);
            c[std::size_t(i)] = f;
            // An unclosed quote swallows the rest of the text, so parentheses still open at this
            // point stay at -1.
            if (f < 0)
                break;
            i = f;
        } else if (ch == u'(') {
            abiertos.push_back(i);
        } else if (ch == u')' && !abiertos.empty()) {
            c[std::size_t(abiertos.back())] = i;
            abiertos.pop_back();
        }
    }
}

// The text being written: characters, the parentheses opened in front of each, and for each ")"
// and closing quote where its group begins.
// Its buffers are kept from one pass to the next (see borrador): most formulas are short, and
// making them anew each pass cost more than the pass.
class Salida
{
public:
    // Salida keeps references into this struct, which must therefore outlive it.
    struct Buffers {
        std::vector<QChar> car;
        std::vector<int> abre;
        std::vector<qsizetype> salto, pila;
    };
    explicit Salida(Buffers &b) : m_car(b.car), m_abre(b.abre), m_salto(b.salto), m_pila(b.pila)
    {
        // Clearing keeps the capacity, which is the point of passing the buffers in.
        m_car.clear();
        m_abre.clear();
        m_salto.clear();
        m_pila.clear();
        // `abre` holds one entry more than `car`: the extra one counts parentheses opened in front
        // of the character still to be written. append keeps this up by adding one entry to both.
        m_abre.push_back(0);
    }
    qsizetype size() const { return qsizetype(m_car.size()); }
    // Needs at least one character written; callers check size() first.
    QChar ultimo() const { return m_car.back(); }

    // A ")" pairs with the latest opening, whether that was a written "(" or one added by
    // abrirDelante. For an added one the jump leads to the character it stands before. An
    // unmatched ")" keeps -1.
    void poner(QChar c)
    {
        qsizetype salto = -1;
        if (c == u'(') {
            m_pila.push_back(size());
        } else if (c == u')' && !m_pila.empty()) {
            salto = m_pila.back();
            m_pila.pop_back();
        }
        append(c, salto);
    }
    // A quoted text, copied whole; `cerrado` when its closing quote is in it.
    void ponerComillas(QStringView t, bool cerrado)
    {
        const qsizetype inicio = size();
        for (qsizetype k = 0; k < t.size(); ++k)
            append(t[k], -1);
        if (cerrado)
            m_salto.back() = inicio;
    }
    // "(" in front of the character at `pos` (or of the next one written).
    void abrirDelante(qsizetype pos)
    {
        ++m_abre[std::size_t(pos)];
        m_pila.push_back(pos);
    }
    // Where the operand that ends here begins: back over characters, groups and quoted texts,
    // to an operator character (or a comma, for arguments), an open "(" or `desde`.
    qsizetype inicioOperando(qsizetype desde, bool argumentos) const
    {
        qsizetype p = size() - 1;
        while (p >= desde) {
            const QChar c = m_car[std::size_t(p)];
            if ((c == u')' || c == u'"') && m_salto[std::size_t(p)] >= 0) {
                p = m_salto[std::size_t(p)] - 1;
                continue;
            }
            if (c == u')')
                return desde; // closes nothing: the depth never comes back
            // Closed groups were jumped over above, so a "(" met here is still open and bounds the
            // operand.
            if (c == u'(' || (argumentos ? c == u',' : esOperador(c)))
                return p + 1;
            --p;
        }
        return desde;
    }
    // Counts the added parentheses too, which are not in `car`; a null QChar means nothing has
    // been written at `pos`.
    QChar primero(qsizetype pos) const
    {
        if (m_abre[std::size_t(pos)] > 0)
            return u'(';
        return pos < size() ? m_car[std::size_t(pos)] : QChar();
    }
    QString texto() const
    {
        qsizetype largo = size();
        for (const int a : m_abre)
            largo += a;
        // The buffer starts uninitialised, so the length must match what the loop writes: every
        // character plus every counted parenthesis.
        QString s(largo, Qt::Uninitialized);
        QChar *o = s.data();
        // Runs one past the last character to flush the extra entry of `abre`.
        for (std::size_t p = 0; p <= m_car.size(); ++p) {
            for (int k = 0; k < m_abre[p]; ++k)
                *o++ = u'(';
            if (p < m_car.size())
                *o++ = m_car[p];
        }
        return s;
    }

private:
    void append(QChar c, qsizetype salto)
    {
        m_car.push_back(c);
        m_abre.push_back(0);
        m_salto.push_back(salto);
    }
    std::vector<QChar> &m_car;
    std::vector<int> &m_abre;
    std::vector<qsizetype> &m_salto;
    std::vector<qsizetype> &m_pila;
};

// An operand (or argument) being rewritten in place: where it ends in the text read and where it
// begins in the text written. An argument is enclosed once it is written, unless it then begins
// with "(" and ends with ")" (rewriting may have closed it: «(a,b» ends as «((a),(b)»).
struct Pendiente {
    qsizetype fin;
    qsizetype inicio;
    bool argumento;
};

// Where the operand (or argument) that begins at `i` ends: at an operator character (or a
// comma), at a ")" that closes nothing, or at `limite`.
qsizetype finOperando(const QString &t, const std::vector<qsizetype> &cierre, qsizetype i, qsizetype limite,
                      bool argumentos)
{
    while (i < limite) {
        const QChar c = t[i];
        if (c == u'"' || c == u'(') {
            const qsizetype f = cierre[std::size_t(i)];
            // An unclosed group, or one that closes beyond the limit, makes the operand take
            // everything up to the limit.
            if (f < 0 || f >= limite)
                return limite;
            i = f + 1;
            continue;
        }
        if (c == u')' || (argumentos ? c == u',' : esOperador(c)))
            return i;
        ++i;
    }
    return limite;
}

// One pass of the rewriting: every argument around a comma (argumentos) or every operand pair
// of `op` is enclosed in parentheses. The operands on the right are rewritten in place as the
// pass goes on, which gives what rewriting each of them first would.
QString encerrar(const QString &t, QStringView op, bool argumentos)
{
    const qsizetype n = t.size();
    // A pass never starts another, so one set of buffers a thread serves every pass.
    struct Borrador {
        std::vector<qsizetype> cierre, abiertos;
        Salida::Buffers salida;
        std::vector<Pendiente> pendientes;
    };
    // Holds its buffers between calls on the same thread. A function called from inside the loop
    // must not start another pass, or it would overwrite them.
    thread_local Borrador b;
    cierres(t, b.cierre, b.abiertos);
    const std::vector<qsizetype> &cierre = b.cierre;
    Salida s(b.salida);
    std::vector<Pendiente> &pendientes = b.pendientes;
    pendientes.clear();
    qsizetype i = 0;
    while (true) {
        // Operands that end here are closed before the character at `i` is looked at, innermost
        // first, as several can end at one place. Only then does the scan back for a left operand
        // see a complete group.
        while (!pendientes.empty() && pendientes.back().fin <= i) {
            const Pendiente &p = pendientes.back();
            if (!p.argumento || !(s.size() > p.inicio && s.primero(p.inicio) == u'(' && s.ultimo() == u')')) {
                if (p.argumento)
                    s.abrirDelante(p.inicio);
                s.poner(u')');
            }
            pendientes.pop_back();
        }
        if (i >= n)
            break;
        // A nested operand cannot reach past the end of the one around it, so the ends on the
        // stack never grow towards the top and checking the last one is enough.
        const qsizetype limite = pendientes.empty() ? n : pendientes.back().fin;
        const qsizetype desde = pendientes.empty() ? 0 : pendientes.back().inicio;
        const QChar c = t[i];
        if (c == u'"') {
            const qsizetype f = cierre[std::size_t(i)];
            const qsizetype hasta = f < 0 ? n : f + 1;
            // Copied whole, so operators and commas inside a quoted text are left as they are.
            s.ponerComillas(QStringView(t).mid(i, hasta - i), f >= 0);
            i = hasta;
            continue;
        }
        bool es = false;
        if (argumentos) {
            es = c == u',';
        } else if (op.size() == 2) {
            // Both characters must lie within the current operand.
            es = c == op[0] && i + 1 < limite && t[i + 1] == op[1];
        } else if (c == op[0]) {
            const QChar sig = i + 1 < limite ? t[i + 1] : QChar();
            // Keeps one-character passes away from two-character operators. In a<=b the "=" pass
            // stops because "<" was just written, and the "<" pass because "=" follows.
            const bool previo = s.size() > desde && esOperador(s.ultimo());
            es = sig != u'=' && sig != u'>' && !previo;
        }
        if (!es) {
            s.poner(c);
            ++i;
            continue;
        }
        // The left operand has to be located before the operator is written, as the scan starts
        // from the last character out.
        const qsizetype izq = s.inicioOperando(desde, argumentos);
        const qsizetype derecha = i + op.size();
        const qsizetype fin = finOperando(t, cierre, derecha, limite, argumentos);
        if (argumentos) {
            // An argument that already has its parentheses gets no second pair. In f(a,b,c) the
            // "b" is enclosed on reaching the second comma and is then found enclosed as that
            // comma's left side.
            const bool encerrada = s.size() > izq && s.primero(izq) == u'(' && s.ultimo() == u')';
            if (!encerrada) {
                s.abrirDelante(izq);
                s.poner(u')');
            }
            s.poner(c);
            pendientes.push_back({fin, s.size(), true});
        } else {
            // Left-to-right grouping comes from here. For a*b*c the first "*" opens before a and
            // closes after b; the second "*" scans back over that group to the same start and
            // opens again, giving ((a*b)*c).
            s.abrirDelante(izq);
            for (qsizetype k = i; k < derecha; ++k)
                s.poner(t[k]);
            pendientes.push_back({fin, s.size(), false});
        }
        i = derecha;
    }
    return s.texto();
}

// "!" not followed by "(" gets its operand enclosed: up to the next operator character at depth
// zero, or the end.
QString encerrarNegaciones(const QString &t)
{
    QString s;
    s.reserve(t.size() + t.size() / 2);
    const qsizetype n = t.size();
    // Copies the quoted text at `i` and returns where reading goes on; an unclosed one runs to the
    // end.
    const auto copiarComillas = [&](qsizetype i) {
        const qsizetype f = t.indexOf(u'"', i + 1);
        const qsizetype hasta = f < 0 ? n : f + 1;
        s += QStringView(t).mid(i, hasta - i);
        return hasta;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'"') {
            i = copiarComillas(i);
            continue;
        }
        s += c;
        ++i;
        if (c != u'!')
            continue;
        while (i < n && t[i] == u' ')
            ++i;
        if (i < n && t[i] == u'(')
            continue;
        s += u'(';
        int nivel = 0;
        while (i < n && !(nivel == 0 && esOperador(t[i]))) {
            if (t[i] == u'"') {
                i = copiarComillas(i);
                continue;
            }
            if (t[i] == u'(')
                ++nivel;
            else if (t[i] == u')')
                --nivel;
            s += t[i++];
        }
        s += u')';
    }
    return s;
}

// Deeper than the limit fails before any work is done on the text.
void comprobarProfundidad(const QString &t)
{
    int nivel = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'"') {
            // Lands on the closing quote, and the loop's own increment steps past it.
            i = t.indexOf(u'"', i + 1);
            if (i < 0)
                return;
        } else if (c == u'(') {
            if (++nivel > kProfundidadMaximaFormula)
                fallar(Mensaje::Expresion);
        } else if (c == u')') {
            --nivel;
        }
    }
}

// Where the "(" at `k` closes, quoted texts stepped over; -1 when it never does.
qsizetype cierreDe(QStringView t, qsizetype k)
{
    int nivel = 0;
    for (qsizetype j = k; j < t.size(); ++j) {
        if (t[j] == u'"') {
            j = t.indexOf(u'"', j + 1);
            if (j < 0)
                return -1;
        } else if (t[j] == u'(') {
            ++nivel;
        } else if (t[j] == u')' && --nivel == 0) {
            return j;
        }
    }
    return -1;
}

// Writes precedence into the text, so the parser needs just two levels: sums, and everything else.
// The result is also what Formula() returns after a successful setFormula.
QString preparar(const QString &formula)
{
    QString t = formula;
    // Tabs and line breaks go everywhere, quoted texts included.
    t.remove(u'\t').remove(u'\n').remove(u'\r');
    comprobarProfundidad(t);
    // Which signs the text holds, read once: most formulas hold few of them, and a pass is
    // made only for those (a pass adds parentheses, never a sign).
    const auto presentes = [](const QString &texto) {
        std::array<bool, 128> hay{};
        for (const QChar c : texto)
            if (c.unicode() < hay.size())
                hay[c.unicode()] = true;
        return hay;
    };
    std::array<bool, 128> hay = presentes(t);
    // Commas must come first. An operand scan does not stop at a comma, so in f(a,b*c) the "*"
    // pass would take "a,b" as its left operand; once the arguments are enclosed it stays inside
    // the second one.
    if (hay[u','])
        t = encerrar(t, u",", true);
    if (hay[u'!']) {
        t = encerrarNegaciones(t);
        hay = presentes(t);
    }
    // The order is the precedence, tightest first. Comparisons group before "&" and "@", those
    // before "^", then "/" and last "*": a*b/c becomes (a*(b/c)), and a<b&c>d becomes
    // ((a<b)&(c>d)). "+" and "-" have no pass because the parser handles them as the loosest
    // level.
    static const char16_t *const operadores[] = {u"<>", u"=", u">=", u"<=", u">", u"<", u"&", u"@", u"^", u"/", u"*"};
    for (const char16_t *op : operadores) {
        const QStringView v(op);
        // `hay` knows single characters, so a two-character operator still needs a search for the
        // pair.
        if (hay[v[0].unicode()] && (v.size() == 1 || t.contains(v)))
            t = encerrar(t, v, false);
    }
    return t;
}

// The items of a list at commas outside parentheses and quoted texts; an empty list has none.
QStringList partirLista(QStringView lista)
{
    QStringList partes;
    if (lista.trimmed().isEmpty())
        return partes;
    int nivel = 0;
    qsizetype desde = 0;
    for (qsizetype k = 0; k < lista.size(); ++k) {
        if (lista[k] == u'"') {
            const qsizetype f = lista.indexOf(u'"', k + 1);
            // With an unclosed quote the remaining text becomes the last item.
            if (f < 0)
                break;
            k = f;
        } else if (lista[k] == u'(')
            ++nivel;
        else if (lista[k] == u')')
            --nivel;
        else if (lista[k] == u',' && nivel == 0) {
            partes << lista.mid(desde, k - desde).toString();
            desde = k + 1;
        }
    }
    partes << lista.mid(desde).toString();
    return partes;
}

// ---------------------------------------------------------------------------------------------
// Tokens and the tree.

enum class Tok {
    Nada, Fin, ParenA, ParenC, Mas, Menos, Por, Div, Pot, O, Y, Igual, Menor, Mayor, MenorIgual, MayorIgual,
    Distinto, No, Numero, Texto, Variable, Funcion, Desconocido,
};

// Functions of one argument that stay in the tree and run on evaluation. ROUND, ATAN2, ATOF and
// FTOA are absent because the scanner replaces them with their result.
enum class Fn { Cos, Sin, Tan, Abs, Sqrt, Asin, Acos, Atan, Int, No };

// Children are indexes into the node vector, not pointers, so they stay valid while the vector
// grows; -1 means none. `variable` is an index into the names, with -1 for an unknown name, which
// is reported only if the node is evaluated.
struct Nodo {
    Tok tipo = Tok::Numero;
    Fn fn = Fn::Cos;
    bool negacion = false; // a term that began with "-"
    double numero = 0;
    QString texto;
    int variable = -1;
    bool variableTexto = false;
    int izq = -1, der = -1;
};

} // namespace

// The names and values a parser reads; formulas evaluated while another is prepared (arguments of
// ROUND, indexes) read the same one, never a copy.
// Up to this many names are looked up one by one; more, through the hash.
constexpr qsizetype kNombresSinTabla = 16;

// `variables`, `claves` and `primera` run in parallel and grow together in anadirNombre. `valores`
// is set separately and may be shorter.
struct TablaVariables {
    QStringList variables, valores;
    // The names in upper case and, for each, the index of the first name equal to it.
    QStringList claves;
    QList<int> primera;
    // Empty until there are more names than the limit; indice and anadirNombre must agree on that
    // limit.
    QHash<QString, int> indices;
};

struct TCalcParser::Datos {
    QString formula = QStringLiteral("0");
    // Shared so that a nested parser sees the same table at no cost, including values set later.
    std::shared_ptr<TablaVariables> tabla = std::make_shared<TablaVariables>();
    QString error;
    std::vector<Nodo> nodos;
    // -1 until a formula has been parsed without error.
    int raiz = -1;

    // scanning
    QString t;
    qsizetype pos = 0;
    // Parentheses open at the current point. Whoever consumes a "(" adds one and expresion takes
    // it off at the ")", so a result other than 0 at the end reveals imbalance in either
    // direction.
    int profundidad = 0;
    Tok actual = Tok::Nada, previo = Tok::Nada;
    // Data of the current token when it is a leaf or a function. The scanner overwrites it, so the
    // parser copies it before moving on.
    Nodo hoja;

    // Ignores case and returns the first of several equal names, or -1. `nombre` is not stripped
    // of blanks here, unlike the stored names.
    int indice(QStringView nombre) const
    {
        // A few names are compared one by one, which costs less than making the key a hash needs.
        const TablaVariables &v = *tabla;
        if (v.claves.size() <= kNombresSinTabla) {
            for (qsizetype i = 0; i < v.claves.size(); ++i)
                if (v.claves[i].size() == nombre.size() && nombre.compare(v.claves[i], Qt::CaseInsensitive) == 0)
                    return v.primera[i];
            return -1;
        }
        return v.indices.value(nombre.toString().toUpper(), -1);
    }
    // A formula met while this one is prepared, over the same variables.
    QVariant subformula(const QString &formula) const
    {
        TCalcParser p;
        p.d->tabla = tabla;
        return CalcularFormula(formula, p);
    }
    void avanzar();
    qsizetype listaEntreParentesis(qsizetype desde, QStringView &lista) const;
    void calcularFuncion(const QString &nombre);
    int nuevo(Nodo n)
    {
        nodos.push_back(std::move(n));
        return int(nodos.size() - 1);
    }
    int binario(Tok op, int a, int b)
    {
        Nodo n;
        n.tipo = op;
        n.izq = a;
        n.der = b;
        return nuevo(std::move(n));
    }
    int expresion();
    int termino();
    int factor();
    int exponente();

    Valor evaluar(int n) const;
    Valor aplicar(const Nodo &n, Valor izq) const;
    Valor variable(const Nodo &n) const;
};

namespace {

// These share one level, left to right, because preparar has already expressed their relative
// precedence with parentheses.
bool esOperadorTermino(Tok t)
{
    switch (t) {
    case Tok::Por: case Tok::Div: case Tok::O: case Tok::Y: case Tok::Menor: case Tok::Mayor:
    case Tok::MenorIgual: case Tok::MayorIgual: case Tok::Igual: case Tok::Distinto:
        return true;
    default:
        return false;
    }
}

bool esHoja(Tok t)
{
    return t == Tok::Numero || t == Tok::Texto || t == Tok::Variable;
}

} // namespace

// From the "(" at `desde` (blanks before it skipped) to its ")" (or the end), quoted texts
// stepped over; returns where reading goes on, or `desde` when no "(" follows.
qsizetype TCalcParser::Datos::listaEntreParentesis(qsizetype desde, QStringView &lista) const
{
    qsizetype k = desde;
    while (k < t.size() && t[k] == u' ')
        ++k;
    if (k >= t.size() || t[k] != u'(')
        return desde;
    if (const qsizetype j = cierreDe(t, k); j >= 0) {
        lista = QStringView(t).mid(k + 1, j - k - 1);
        return j + 1;
    }
    lista = QStringView(t).mid(k + 1);
    return t.size();
}

// Works out the call while scanning and leaves its result as a leaf, so the parser sees a plain
// number or text. The arguments take the values present at setFormula; a later setValores does not
// alter the result.
void TCalcParser::Datos::calcularFuncion(const QString &nombre)
{
    QStringView lista;
    pos = listaEntreParentesis(pos, lista);
    const QStringList args = partirLista(lista);
    std::vector<Valor> v;
    const auto evaluarArgs = [&](int cuantos, Mensaje error) {
        if (args.size() != cuantos)
            fallar(error);
        for (const QString &a : args)
            v.push_back(deVariante(subformula(a)));
    };
    hoja = Nodo();
    if (nombre == u"ROUND") {
        evaluarArgs(2, Mensaje::ParametrosRound);
        // ROUND(12.345,1) scales by 10 to 123.45, rounds to 123 and gives 12.3; a negative count
        // works on the left side, so ROUND(1234,-2) gives 1200. In the default rounding mode ties
        // go to the even neighbour: ROUND(2.5,0) is 2.
        const double escala = std::pow(10.0, v[1].numero());
        const double r = comprobado(std::nearbyint(comprobado(v[0].numero() * escala)) / escala);
        hoja.tipo = Tok::Numero;
        hoja.texto = NumeroATexto(r);
    } else if (nombre == u"ATAN2") {
        evaluarArgs(2, Mensaje::ParametrosAtan2);
        const long double y = v[0].numero();
        long double x = v[1].numero();
        // A zero x is replaced by a tiny positive one, so ATAN2(1,0) gives about 89.994 degrees
        // rather than 90, and ATAN2(0,0) gives 0.
        if (x == 0)
            x = 0.0001L;
        hoja.tipo = Tok::Numero;
        hoja.texto = NumeroATexto(double(std::atan2(y, x) * 180.0L / 3.14159265358979323846264338327950288L));
    } else if (nombre == u"ATOF") {
        evaluarArgs(1, Mensaje::ParametrosAtof);
        hoja.tipo = Tok::Numero;
        // A text is passed on as it is and read leniently below: "1,5" gives 1.5, a blank text 0
        // and "abc" 1.
        hoja.texto = v[0].esTexto() ? v[0].txt : NumeroATexto(v[0].numero());
    } else {
        // FTOA; the caller lets no other name reach this branch.
        evaluarArgs(1, Mensaje::ParametrosFtoa);
        hoja.tipo = Tok::Texto;
        hoja.texto = NumeroATexto(v[0].numero());
    }
    // The number is read back from its text, so its precision is that of the text form.
    if (hoja.tipo == Tok::Numero)
        hoja.numero = TextoANumero(hoja.texto);
    actual = hoja.tipo;
}

// Moves to the next token: kind in `actual`, data in `hoja`, the former kind in `previo`. At the
// end of the text it keeps answering Fin.
void TCalcParser::Datos::avanzar()
{
    previo = actual;
    const qsizetype n = t.size();
    while (pos < n && t[pos] == u' ')
        ++pos;
    if (pos >= n) {
        actual = Tok::Fin;
        return;
    }
    const QChar c = t[pos];
    const auto simbolo = [&](Tok k, int largo) {
        actual = k;
        pos += largo;
    };
    const QChar sig = pos + 1 < n ? t[pos + 1] : QChar();
    switch (c.unicode()) {
    case '(': return simbolo(Tok::ParenA, 1);
    case ')': return simbolo(Tok::ParenC, 1);
    case '+': return simbolo(Tok::Mas, 1);
    case '*': return simbolo(Tok::Por, 1);
    case '/': return simbolo(Tok::Div, 1);
    case '^': return simbolo(Tok::Pot, 1);
    case '@': return simbolo(Tok::O, 1);
    case '&': return simbolo(Tok::Y, 1);
    case '=': return simbolo(Tok::Igual, 1);
    case '!': return simbolo(Tok::No, 1);
    case '<':
        if (sig == u'=')
            return simbolo(Tok::MenorIgual, 2);
        if (sig == u'>')
            return simbolo(Tok::Distinto, 2);
        return simbolo(Tok::Menor, 1);
    case '>':
        if (sig == u'=')
            return simbolo(Tok::MayorIgual, 2);
        return simbolo(Tok::Mayor, 1);
    default:
        break;
    }
    // A "-" belongs to the number only at the start or after "(". In 3-5 the previous token is a
    // number, so "-" is an operator; in (-5) the literal is -5. After preparation -5^2 reads
    // -(5^2), where the "-" is a sign for termino and the result is -25.
    const bool numeroNegativo = c == u'-' && (esDigito(sig) || sig == u'.')
        && (previo == Tok::Nada || previo == Tok::ParenA);
    if (c == u'-' && !numeroNegativo)
        return simbolo(Tok::Menos, 1);
    if (numeroNegativo || esDigito(c) || c == u'.') {
        // The literal is read where it stands: sign, digits, point, digits, exponent.
        const qsizetype literal = pos;
        if (numeroNegativo)
            ++pos;
        while (pos < n && esDigito(t[pos]))
            ++pos;
        if (pos < n && t[pos] == u'.') {
            ++pos;
            // A point needs a digit after it, so "1." is an error although ".5" is accepted.
            if (pos >= n || !esDigito(t[pos]))
                fallar(Mensaje::Numero);
            while (pos < n && esDigito(t[pos]))
                ++pos;
        }
        if (pos < n && (t[pos] == u'E' || t[pos] == u'e')) {
            ++pos;
            if (pos < n && (t[pos] == u'+' || t[pos] == u'-'))
                ++pos;
            if (pos >= n || !esDigito(t[pos]))
                fallar(Mensaje::Numero);
            while (pos < n && esDigito(t[pos]))
                ++pos;
        }
        const Lectura l = leerNumero(QStringView(t).mid(literal, pos - literal), false);
        if (l.desborda)
            fallar(Mensaje::Desbordamiento);
        hoja = Nodo();
        hoja.tipo = Tok::Numero;
        hoja.numero = std::isnan(l.valor) ? 0 : l.valor;
        actual = Tok::Numero;
        return;
    }
    if (c == u'"') {
        const qsizetype f = t.indexOf(u'"', pos + 1);
        hoja = Nodo();
        hoja.tipo = Tok::Texto;
        // An unclosed quote takes the text up to the end.
        hoja.texto = t.mid(pos + 1, (f < 0 ? n : f) - pos - 1);
        pos = f < 0 ? n : f + 1;
        actual = Tok::Texto;
        return;
    }
    if (c == u'$' || c == u'%') {
        const qsizetype inicio = pos;
        while (pos < n && (t[pos] == u'$' || t[pos] == u'%' || esLetra(t[pos])))
            ++pos;
        QString nombre = t.mid(inicio, pos - inicio);
        QStringView lista;
        const qsizetype tras = listaEntreParentesis(pos, lista);
        if (tras != pos) {
            pos = tras;
            QStringList indices;
            // Each index is evaluated and cut towards zero, and the results become part of the
            // name looked up: %A(1+1,2.7) reads the variable named %A(2,2). This happens once, at
            // parsing time.
            for (const QString &a : partirLista(lista)) {
                const double v = numeroDe(subformula(a));
                indices << QString::number(qint64(std::trunc(comprobado(v))));
            }
            nombre += u'(' + indices.join(u',') + u')';
        }
        hoja = Nodo();
        hoja.tipo = Tok::Variable;
        hoja.texto = nombre;
        hoja.variable = indice(nombre);
        // The first sign decides the type: "$" gives a text and "%" a number.
        hoja.variableTexto = c == u'$';
        actual = Tok::Variable;
        return;
    }
    if (esLetra(c) || c == u'_') {
        const qsizetype inicio = pos;
        while (pos < n && (esLetra(t[pos]) || esDigito(t[pos]) || t[pos] == u'_'))
            ++pos;
        // Looked at in place: most names are variables, and a text made for each would cost more
        // than the rest of the scan.
        const QStringView nombre = QStringView(t).mid(inicio, pos - inicio);
        static constexpr std::pair<std::u16string_view, Fn> funciones[] = {
            {u"COS", Fn::Cos},   {u"SIN", Fn::Sin},   {u"TAN", Fn::Tan},   {u"ABS", Fn::Abs}, {u"SQRT", Fn::Sqrt},
            {u"ASIN", Fn::Asin}, {u"ACOS", Fn::Acos}, {u"ATAN", Fn::Atan}, {u"INT", Fn::Int},
        };
        // Function names match in upper case only, while indice ignores case, so "cos" is looked
        // up as a variable.
        for (const auto &[texto, fn] : funciones)
            if (nombre.size() == qsizetype(texto.size()) && nombre == QStringView(texto)) {
                hoja = Nodo();
                hoja.tipo = Tok::Funcion;
                hoja.fn = fn;
                actual = Tok::Funcion;
                return;
            }
        if ((nombre.size() == 4 || nombre.size() == 5)
            && (nombre == u"ROUND" || nombre == u"ATAN2" || nombre == u"ATOF" || nombre == u"FTOA"))
            return calcularFuncion(nombre.toString());
        hoja = Nodo();
        hoja.tipo = Tok::Variable;
        hoja.variable = indice(nombre);
        actual = Tok::Variable;
        return;
    }
    // Not an error yet; the parser raises one because no rule accepts this token. Advancing keeps
    // the scanner from standing still.
    actual = Tok::Desconocido;
    ++pos;
}

// A chain of terms joined by "+" and "-", grouped to the left, up to a ")" or the end. It consumes
// the ")" itself, so callers find the token after the group.
int TCalcParser::Datos::expresion()
{
    const Nivel nivel;
    int n = termino();
    while (true) {
        switch (actual) {
        case Tok::Mas:
        case Tok::Menos: {
            const Tok op = actual;
            avanzar();
            n = binario(op, n, termino());
            break;
        }
        case Tok::ParenC:
            // A stray ")" at the outermost level brings the count to -1 and ends the parse there;
            // setFormula then rejects the formula.
            --profundidad;
            avanzar();
            return n;
        case Tok::Fin:
            return n;
        default:
            fallar(Mensaje::Error);
        }
    }
}

int TCalcParser::Datos::termino()
{
    bool negar = false;
    // A leading sign counts only at the start of a formula or group. In a+-b the second sign
    // reaches factor, which reports a missing operand.
    if (previo == Tok::Nada || previo == Tok::ParenA) {
        if (actual == Tok::Menos) {
            negar = true;
            avanzar();
        } else if (actual == Tok::Mas) {
            avanzar();
        }
    }
    int n = factor();
    while (esOperadorTermino(actual)) {
        const Tok op = actual;
        avanzar();
        n = binario(op, n, factor());
    }
    // The sign covers the whole term, not just its first factor, hence a node placed on top once
    // the term is complete.
    if (negar) {
        Nodo neg;
        neg.tipo = Tok::Menos;
        neg.negacion = true;
        neg.izq = n;
        n = nuevo(std::move(neg));
    }
    return n;
}

int TCalcParser::Datos::factor()
{
    int n = -1;
    if (actual == Tok::ParenA) {
        ++profundidad;
        avanzar();
        n = expresion();
    } else if (esHoja(actual)) {
        n = nuevo(hoja);
        avanzar();
    } else if (actual == Tok::Funcion || actual == Tok::No) {
        // "!" leaves no data of its own in `hoja`, so it starts from a fresh node; a function
        // needs its `fn` copied before the next token is read.
        Nodo f = actual == Tok::No ? Nodo() : hoja;
        f.tipo = Tok::Funcion;
        if (actual == Tok::No)
            f.fn = Fn::No;
        avanzar();
        if (actual != Tok::ParenA)
            fallar(Mensaje::Funcion);
        ++profundidad;
        avanzar();
        f.izq = expresion();
        n = nuevo(std::move(f));
    } else {
        fallar(Mensaje::PrimerOperando);
    }
    // Powers chain to the left, so 2^3^2 is (2^3)^2 = 64.
    while (actual == Tok::Pot) {
        avanzar();
        n = binario(Tok::Pot, n, exponente());
    }
    return n;
}

// A single literal or variable, in one pair of parentheses at most.
int TCalcParser::Datos::exponente()
{
    const bool parentesis = actual == Tok::ParenA;
    if (parentesis)
        avanzar();
    if (!esHoja(actual))
        fallar(Mensaje::Potenciacion);
    const int n = nuevo(hoja);
    avanzar();
    if (parentesis) {
        if (actual != Tok::ParenC)
            fallar(Mensaje::Potenciacion);
        avanzar();
    }
    return n;
}

// A name without a value is an error for a "$" variable and 0 for the others.
Valor TCalcParser::Datos::variable(const Nodo &n) const
{
    if (n.variable < 0)
        fallar(Mensaje::Variable);
    const QStringList &valores = tabla->valores;
    if (n.variable >= valores.size()) {
        if (n.variableTexto)
            fallar(Mensaje::Variable);
        return Valor::deReal(0);
    }
    const QString &v = valores[n.variable];
    if (n.variableTexto)
        return Valor::deTexto(v);
    if (v.isEmpty())
        return Valor::deReal(0);
    const Lectura l = leerNumero(v, false);
    if (l.desborda)
        fallar(Mensaje::Desbordamiento);
    // Numeric variables take the same lenient reading as TextoANumero: blank is 0, a text that is
    // no number is 1 and a malformed number such as "1.2.3" is 0. Here, though, a number too large
    // is an error.
    return Valor::deReal(!l.forma ? (v.trimmed().isEmpty() ? 0 : 1) : (std::isnan(l.valor) ? 0 : l.valor));
}

namespace {

// One degree in radians. The trigonometric functions take and return degrees.
constexpr long double kGrado = 3.14159265358979323846264338327950288L / 180.0L;

// Whole exponents go by repeated squaring, which also allows negative bases. For 3^5, k = 5 takes
// b = 3, k = 2 skips b = 9, and k = 1 takes b = 81, giving 243. An exponent of 0 gives 1 for 0 as
// well.
double potencia(double base, double e)
{
    if (e == 0)
        return 1;
    if (base == 0 && e > 0)
        return 0;
    // The bound keeps the conversion to a 64-bit integer defined.
    if (std::trunc(e) == e && std::fabs(e) < 9.0e18) {
        auto k = static_cast<unsigned long long>(std::fabs(e));
        double r = 1, b = base;
        while (k) {
            if (k & 1)
                r *= b;
            k >>= 1;
            if (k)
                b *= b;
        }
        if (e < 0) {
            // The inverse of zero, as in 0^(-1), is reported as a division by zero instead of
            // coming out as infinity.
            if (r == 0)
                fallar(Mensaje::DivisionCero);
            r = 1 / r;
        }
        return comprobado(r);
    }
    // A negative base has no real result for a fractional exponent, and its logarithm would be
    // NaN.
    if (base < 0)
        fallar(Mensaje::OperacionNoValida);
    return comprobado(std::exp(e * std::log(base)));
}

// Two texts compare as texts, case included, so "10" comes before "9". As soon as one side is a
// number both are compared as numbers, and a text that is none raises an error.
bool compara(Tok op, const Valor &a, const Valor &b)
{
    int c = 0;
    if (a.esTexto() && b.esTexto()) {
        c = a.txt.compare(b.txt);
    } else {
        const double x = a.numero(), y = b.numero();
        c = x < y ? -1 : (x > y ? 1 : 0);
    }
    switch (op) {
    case Tok::Menor: return c < 0;
    case Tok::Mayor: return c > 0;
    case Tok::MenorIgual: return c <= 0;
    case Tok::MayorIgual: return c >= 0;
    case Tok::Igual: return c == 0;
    default: return c != 0;
    }
}

// Integers and logicals keep their type; a text is converted and becomes a real.
Valor negar(const Valor &v)
{
    if (v.tipo == Valor::Tipo::Logico || v.tipo == Valor::Tipo::Entero) {
        Valor r = v;
        r.entero = -r.entero;
        return r;
    }
    return Valor::deReal(-v.numero());
}

Valor funcion(Fn f, const Valor &v)
{
    // Negation reads a text leniently: "abc" counts as 1 and gives 0, while an empty text gives 1.
    // The other functions insist on a number.
    if (f == Fn::No)
        return Valor::deLogico(v.esTexto() ? TextoANumero(v.txt) == 0 : v.numero() == 0);
    const double x = v.numero();
    switch (f) {
    case Fn::Cos: return Valor::deReal(comprobado(double(std::cos(x * kGrado))));
    case Fn::Sin: return Valor::deReal(comprobado(double(std::sin(x * kGrado))));
    case Fn::Tan: return Valor::deReal(comprobado(double(std::tan(x * kGrado))));
    case Fn::Abs: return Valor::deReal(std::fabs(x));
    case Fn::Sqrt:
        if (x < 0)
            fallar(Mensaje::OperacionNoValida);
        return Valor::deReal(std::sqrt(x));
    case Fn::Asin:
    case Fn::Acos:
        if (x < -1 || x > 1)
            fallar(Mensaje::OperacionNoValida);
        return Valor::deReal(double((f == Fn::Asin ? std::asin((long double)x) : std::acos((long double)x)) / kGrado));
    case Fn::Atan: return Valor::deReal(double(std::atan((long double)x) / kGrado));
    case Fn::Int: {
        // Cuts towards zero, so INT(-2.7) is -2. The limit lies just under 2^63, beyond which the
        // conversion to qint64 would be undefined.
        const double r = std::trunc(comprobado(x));
        if (std::fabs(r) >= 9.2e18)
            fallar(Mensaje::Desbordamiento);
        return Valor::deEntero(qint64(r));
    }
    case Fn::No: break;
    }
    return Valor();
}

} // namespace

// The node's operation on the value of its left operand; the right operand, when there is one,
// is evaluated here. The left value is taken over, so a chain of texts joined by "+" grows one
// text instead of copying it at every step.
Valor TCalcParser::Datos::aplicar(const Nodo &n, Valor a) const
{
    switch (n.tipo) {
    case Tok::Funcion:
        return funcion(n.fn, a);
    case Tok::Menos:
        if (n.negacion)
            return negar(a);
        break;
    case Tok::Y:
        // A zero on the left settles the "and" without evaluating the right side, so a division by
        // zero there goes unnoticed. "@" does the same for a nonzero left.
        if (a.cero())
            return Valor::deLogico(false);
        return Valor::deLogico(!evaluar(n.der).cero());
    case Tok::O:
        if (!a.cero())
            return Valor::deLogico(true);
        return Valor::deLogico(!evaluar(n.der).cero());
    default:
        break;
    }
    const Valor b = evaluar(n.der);
    switch (n.tipo) {
    case Tok::Mas:
        // "+" joins only when both sides are texts; with one number it adds, and the text must
        // then be numeric.
        if (a.esTexto() && b.esTexto()) {
            a.txt += b.txt;
            return a;
        }
        return Valor::deReal(comprobado(a.numero() + b.numero()));
    case Tok::Menos:
        return Valor::deReal(comprobado(a.numero() - b.numero()));
    case Tok::Por:
        // Multiplying a text by a condition keeps it or empties it: "abc"*(2>1) gives "abc" and
        // "abc"*(2<1) an empty text. With two texts, the right one is the condition.
        if (a.esTexto())
            return Valor::deTexto(b.cero() ? QString() : a.txt);
        if (b.esTexto())
            return Valor::deTexto(a.cero() ? QString() : b.txt);
        return Valor::deReal(comprobado(a.numero() * b.numero()));
    case Tok::Div: {
        const double x = a.numero(), y = b.numero();
        if (y == 0)
            fallar(Mensaje::DivisionCero);
        return Valor::deReal(comprobado(x / y));
    }
    case Tok::Pot:
        return Valor::deReal(potencia(a.numero(), b.numero()));
    // The comparison operators are what remains; compara picks the one to apply.
    default:
        return Valor::deLogico(compara(n.tipo, a, b));
    }
}

// Down the chain of left operands without recursion (a long sum is a deep chain), then back up
// applying each node; only right operands and groups recurse, and those are as deep as the
// parentheses the parser allowed.
Valor TCalcParser::Datos::evaluar(int raizNodo) const
{
    const Nivel nivel;
    QVarLengthArray<int, 64> cadena;
    int n = raizNodo;
    // Relies on leaves having no left child and operations having one. For 1-2+3 the chain is "+",
    // "-" and ends at the leaf 1; walking back applies -2, then +3, and gives 2.
    while (nodos[std::size_t(n)].izq >= 0) {
        cadena.push_back(n);
        n = nodos[std::size_t(n)].izq;
    }
    const Nodo &h = nodos[std::size_t(n)];
    Valor v = h.tipo == Tok::Variable ? variable(h)
        : h.tipo == Tok::Texto        ? Valor::deTexto(h.texto)
                                      : Valor::deReal(h.numero);
    for (auto it = cadena.rbegin(); it != cadena.rend(); ++it)
        v = aplicar(nodos[std::size_t(*it)], std::move(v));
    return v;
}

TCalcParser::TCalcParser() : d(std::make_unique<Datos>()) {}

// Defined here because unique_ptr needs the complete type of Datos to delete it.
TCalcParser::~TCalcParser() = default;

QString TCalcParser::Formula() const
{
    return d->formula;
}

// Parses at once and throws on failure. After a failure there is no tree, Evaluar returns 0 and
// ultimoError keeps the message. Variable positions are fixed here, so changed names call for
// setting the formula again.
void TCalcParser::setFormula(const QString &formula)
{
    d->nodos.clear();
    d->raiz = -1;
    d->error.clear();
    // The text as given stands until preparation succeeds, so Formula() still has it when preparar
    // itself fails.
    d->formula = formula;
    try {
        // Inside the try, so that exceeding the depth limit is recorded like any other error.
        const Nivel nivel;
        d->formula = preparar(formula);
        d->t = d->formula;
        d->nodos.reserve(std::size_t(d->t.size() / 2 + 4));
        d->pos = 0;
        d->profundidad = 0;
        d->actual = d->previo = Tok::Nada;
        d->avanzar();
        const int raiz = d->expresion();
        // Catches both an unclosed "(" and a ")" too many.
        if (d->profundidad != 0)
            fallar(Mensaje::Expresion);
        d->raiz = raiz;
    } catch (const std::exception &e) {
        d->nodos.clear();
        d->raiz = -1;
        d->error = QString::fromUtf8(e.what());
        d->t.clear();
        // Whatever exception came in, callers get one type.
        throw ErrorCalculo(d->error);
    }
    // The nodes hold their own copies of literals, so the scanned text is no longer needed.
    d->t.clear();
}

QStringList TCalcParser::Variables() const
{
    return d->tabla->variables;
}

// Empties the shared table in place and leaves the values alone.
void TCalcParser::setVariables(const QStringList &nombres)
{
    d->tabla->variables.clear();
    d->tabla->claves.clear();
    d->tabla->primera.clear();
    d->tabla->indices.clear();
    d->tabla->variables.reserve(nombres.size());
    d->tabla->claves.reserve(nombres.size());
    d->tabla->primera.reserve(nombres.size());
    for (const QString &nombre : nombres)
        anadirNombre(nombre);
}

// Blanks are removed from the name. Equal names keep their own slots but point to the first: for
// A, B, a the list `primera` is 0, 1, 0, so looking up "a" reads the value of A.
void TCalcParser::anadirNombre(const QString &nombre)
{
    TablaVariables &t = *d->tabla;
    QString sin = nombre;
    sin.remove(u' ');
    // The first of two equal names is the one found.
    const QString clave = sin.toUpper();
    int primera = int(t.variables.size());
    if (t.claves.size() < kNombresSinTabla) {
        if (const qsizetype igual = t.claves.indexOf(clave); igual >= 0)
            primera = t.primera[igual];
    } else {
        // The hash is made when the names pass the limit, and kept from then on.
        if (t.indices.isEmpty())
            for (qsizetype i = 0; i < t.claves.size(); ++i)
                t.indices.insert(t.claves[i], t.primera[i]);
        primera = t.indices.value(clave, primera);
        t.indices.insert(clave, primera);
    }
    t.primera << primera;
    t.claves << clave;
    t.variables << sin;
}

QStringList TCalcParser::Valores() const
{
    return d->tabla->valores;
}

// New values take effect at the next Evaluar without parsing again, except in the parts already
// computed by setFormula.
void TCalcParser::setValores(const QStringList &valores)
{
    d->tabla->valores = valores;
}

void TCalcParser::anadirVariable(const QString &nombre, const QString &valor)
{
    // Values stand by index: a list shorter than the names gets its gaps first.
    TablaVariables &t = *d->tabla;
    while (t.valores.size() < t.variables.size())
        t.valores << QString();
    anadirNombre(nombre);
    t.valores << valor;
}

// Without a parsed formula the result is an int 0. Evaluation may throw, for example on an
// undefined variable or a zero divisor.
QVariant TCalcParser::Evaluar() const
{
    if (d->raiz < 0)
        return 0;
    return d->evaluar(d->raiz).variante();
}

QString TCalcParser::ultimoError() const
{
    return d->error;
}

// Replaces the formula held by `parser`; an empty one counts as "0". Its level also covers nested
// formulas, so an argument within an argument counts towards the same limit.
QVariant CalcularFormula(const QString &formula, TCalcParser &parser)
{
    try {
        const Nivel nivel;
        parser.setFormula(formula.isEmpty() ? QStringLiteral("0") : formula);
        return parser.Evaluar();
    } catch (const std::exception &e) {
        fallarEvaluando(formula, QString::fromUtf8(e.what()));
    }
}

QVariant CalcularFormula(const QString &formula, const QStringList &nombres, const QStringList &valores)
{
    TCalcParser p;
    p.setVariables(nombres);
    p.setValores(valores);
    return CalcularFormula(formula, p);
}

void FallarEvaluando(const QString &formula, const QString &mensaje)
{
    fallarEvaluando(formula, mensaje);
}

QString NormalizarDecimal(const QString &texto)
{
    return QString(texto).replace(u',', u'.');
}

QString NumeroATexto(double valor)
{
    return core::RealATextoPunto(valor);
}

QString ExpandirVariables(const QString &texto, const QStringList &nombres, const QStringList &valores, bool letras)
{
    if (!texto.contains(u'%') && !texto.contains(u'$'))
        return texto;
    TCalcParser p;
    p.setVariables(nombres);
    p.setValores(valores);
    return ExpandirVariables(texto, p, letras);
}

// A reference is a sign, one capital letter and an optional list of indexes in parentheses, which
// may hold expressions. The surrounding text is copied unchanged.
QString ExpandirVariables(const QString &texto, TCalcParser &parser, bool letras)
{
    QString r;
    r.reserve(texto.size());
    try {
        const qsizetype n = texto.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = texto[i];
            if ((c != u'%' && c != u'$') || i + 1 >= n) {
                r += c;
                ++i;
                continue;
            }
            const QChar letra = texto[i + 1];
            // The sign and the character after it are copied together, so in "%%A" the second sign
            // does not start a reference and the text stays as it is.
            if (letra < u'A' || letra > u'Z') {
                r += c;
                r += letra;
                i += 2;
                continue;
            }
            QString ref = QString(c) + letra;
            i += 2;
            // Blanks are looked past to find a "(", but `i` moves only if there is one; otherwise
            // they are copied as ordinary text.
            qsizetype k = i;
            while (k < n && texto[k] == u' ')
                ++k;
            if (k < n && texto[k] == u'(') {
                qsizetype j = cierreDe(texto, k);
                if (j < 0)
                    j = n;
                const QStringView lista = QStringView(texto).mid(k + 1, (j < n ? j : n) - k - 1);
                ref += u'(' + partirLista(lista).join(u',') + u')';
                i = j < n ? j + 1 : n;
            }
            const QVariant v = CalcularFormula(ref, parser);
            // Numbers are written in the program's form, ',' for decimals, as any text shown.
            QString valor = v.typeId() == QMetaType::QString ? v.toString()
                                                             : core::RealATextoPunto(numeroDe(v)).replace(u'.', u',');
            // With `letras`, whole numbers from 1 to 26 become a to z and other whole numbers an
            // empty text; one such as "1,5" is an error. A negative value does not pass EsNumero
            // and stays written as a number.
            if (letras && EsNumero(valor)) {
                const Lectura l = leerNumero(valor, false);
                if (std::isnan(l.valor) || std::trunc(l.valor) != l.valor)
                    throw ErrorCalculo(textoDe(Mensaje::Opcion).arg(valor));
                valor = IndiceALetra(l.valor);
            }
            r += valor;
        }
    } catch (const std::exception &e) {
        fallarEvaluando(texto, QString::fromUtf8(e.what()));
    }
    return r;
}

QString IndiceALetra(double indice)
{
    if (indice >= 1 && indice <= 26 && std::trunc(indice) == indice)
        return QString(QChar(u'a' + int(indice) - 1));
    return QString();
}

// Looks at the first letter only, in either case: "C" gives 3. Anything outside a to z gives -1.
int LetraAIndice(const QString &texto)
{
    if (texto.isEmpty())
        return -1;
    const QChar c = texto[0].toLower();
    return c >= u'a' && c <= u'z' ? c.unicode() - u'a' + 1 : -1;
}

// A test of characters, not of form: "1.2.3" and "." pass, while signs and exponents do not.
// Callers that need a value still have to check for NaN.
bool EsNumero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (!esDigito(c) && c != u',' && c != u'.')
            return false;
    return true;
}

// Lenient reading that raises no calculation error: blank gives 0, a text that is no number gives
// 1, and one that is malformed or too large gives 0.
double TextoANumero(const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    const Lectura l = leerNumero(texto, false);
    if (!l.forma)
        return texto.trimmed().isEmpty() ? 0 : 1;
    return std::isnan(l.valor) ? 0 : l.valor;
}

} // namespace kuvo::pricedb
