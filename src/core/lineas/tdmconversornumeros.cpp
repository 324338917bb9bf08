/*
 * Writes an amount of money in words, in the active language and in the masculine or feminine
 * gender, followed by the currency of the current project and any cents. Each conversion reloads
 * the word list, adapts it to the gender, rounds the amount to whole cents and spells twelve
 * digits at a time: first the units, then the cents if there are some. The order matters because
 * the gender step overwrites entries of the shared word list, and only a reload brings them back.
 * Amounts outside the range and unknown genders end in an exception.
 */
#include "core/lineas/tdmconversornumeros.h"

#include "core/datos/tdbkuvo.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dberror.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

namespace kuvo::core {
namespace {

// The words of the four languages that have their own (ids "IDS_00" to "IDS_59"); an empty
// entry is a blank word. Euskera and Inglés use the Castellano column.
struct Palabra {
    const char *castellano, *catalan, *gallego, *portugues;
};
// Rows are found by position through the constants further down, so inserting, removing or moving
// one shifts the words of every language.
constexpr Palabra kPalabras[TDMConversorNumeros::NumeroPalabras] = {
    {"UNA", "UN", "UN", "UMA"},
    {"DOS", "DOS", "DOUS", "DOS"},
    {"TRES", "TRES", "TRES", "TRÊS"},
    {"CUATRO", "QUATRE", "CATRO", "QUATRO"},
    {"CINCO", "CINC", "CINCO", "CINCO"},
    {"SEIS", "SIS", "SEIS", "SEIS"},
    {"SIETE", "SET", "SETE", "SETE"},
    {"OCHO", "VUIT", "OITO", "OITO"},
    {"NUEVE", "NOU", "NOVE", "NOVE"},
    {"UN", "UN", "UN", "UM"},
    {"ONCE", "ONZE", "ONCE", "ONZE"},
    {"DOCE", "DOTZE", "DOCE", "DOZE"},
    {"TRECE", "TRETZE", "TRECE", "TREZE"},
    {"CATORCE", "CATORZE", "CATORCE", "QUATORZE"},
    {"QUINCE", "QUINZE", "QUINCE", "QUINZE"},
    {"DIECISEIS", "DIECISEIS", "DIECISEIS", "DIECISEIS"},
    {"DIECISIETE", "DISSET", "DEZASETE", "DEZESSETE"},
    {"DIECIOCHO", "DIVUIT", "DEZAOITO", "DEZOITO"},
    {"DIECINUEVE", "DINOU", "DEZANOVE", "DEZENOVE"},
    {"", "", "", ""},
    {"DIEZ", "DEU", "DEZ", "DEZ"},
    {"VEINTE", "VINT", "VINTE", "VINTE"},
    {"TREINTA", "TRENTA", "TRINTA", "TRINTA"},
    {"CUARENTA", "QUARANTA", "CORENTA", "QUARENTA"},
    {"CINCUENTA", "CINQUANTA", "CINCUENTA", "CINQUENTA"},
    {"SESENTA", "SEIXANTA", "SESENTA", "SESSENTA"},
    {"SETENTA", "SETANTA", "SETENTA", "SETENTA"},
    {"OCHENTA", "VUITANTA", "OITENTA", "OITENTA"},
    {"NOVENTA", "NORANTA", "NOVENTA", "NOVENTA"},
    {"VEINTI", "VEINTI", "VEINTI", "VEINTI"},
    {"CIEN", "CENT", "CEN", "CEM"},
    {"DOSCIENTAS", "DUES-CENT", "DUASCENTAS", "DUZENTAS"},
    {"TRESCIENTAS", "TRES-CENTES", "TRESCENTAS", "TREZENTAS"},
    {"CUATROCIENTAS", "QUATRE-CENTES", "CATROCENTAS", "QUATROCENTAS"},
    {"QUINIENTAS", "CINC-CENTES", "CINCOCENTAS", "QUINHENTAS"},
    {"SEISCIENTAS", "SIS-CENTES", "SEISCENTAS", "SEISCENTAS"},
    {"SETECIENTAS", "SET-CENTES", "SETECENTAS", "SETECENTAS"},
    {"OCHOCIENTAS", "VUIT-CENTES", "OITOCENTAS", "OITOCENTAS"},
    {"NOVECIENTAS", "NOU-CENTES", "NOVECENTAS", "NOVECENTAS"},
    {"CIENTO", "CEN", "CENTO", "CENTO"},
    {"CIEN", "CEN", "CEN", "CEM"},
    {"DOSCIENTOS", "DOS-CENTS", "DOUSCENTOS", "DUZENTOS"},
    {"TRESCIENTOS", "TRES-CENTS", "TRESCENTOS", "TREZENTOS"},
    {"CUATROCIENTOS", "QUATRE-CENTS", "CATROCENTOS", "QUATROCENTOS"},
    {"QUINIENTOS", "CINC-CENTS", "CINCOCENTOS", "QUINHENTOS"},
    {"SEISCIENTOS", "SIS-CENTS", "SEISCENTOS", "SEISCENTOS"},
    {"SETECIENTOS", "SET-CENTS", "SETECENTOS", "SETECENTOS"},
    {"OCHOCIENTOS", "VUIT-CENTS", "OITOCENTOS", "OITOCENTOS"},
    {"NOVECIENTOS", "NOU-CENTS", "NOVECENTOS", "NOVECENTOS"},
    {"CIENTO", "CEN", "CENTO", "CENTO"},
    {"MIL", "MIL", "MIL", "MIL"},
    {"MILLON", "MILLON", "MILLON", "MILLON"},
    {"MILLONES", "MILIONS", "MILLÓNS", "MILHÕES"},
    {"CERO", "ZERO", "CERO", "ZERO"},
    {"Y", "I", "E", "E"},
    {"UN", "UN", "UN", "UM"},
    {"DOS", "DOS", "DOUS", "DOIS"},
    {"con", "amb", "con", "com"},
    {"", "", "", ""},
    {"", "", "", ""},
};

// The word for cents ("IDS_100"), stored without a trailing blank.
constexpr Palabra kCentimos = {"Céntimos", "Cèntims", "Céntimos", "Cêntimos"};

const char *enIdioma(const Palabra &p, int idioma)
{
    switch (idioma) {
    case i18n::Catalan: return p.catalan;
    case i18n::Gallego: return p.gallego;
    case i18n::Portugues: return p.portugues;
    default: return p.castellano;
    }
}

// Asked anew on each use, so a change of language takes effect at the next conversion.
int idiomaActivo() { return i18n::LanguageManager::instance().language(); }

// Positions of the word rows.
constexpr int kUnidades = 0;         // W[0..8]: one to nine (feminine one and two)
constexpr int kUnMasculinoCorto = 9; // the one of the millions part
// The base is one less than the first row used, since u runs from 1: 15 reads W[14], QUINCE. W[9]
// itself is the separate masculine one.
constexpr int kOnce = 9;             // W[9 + u]: eleven to nineteen
// Here too the digit starts at 1: 3 reads W[22], TREINTA, and the blank W[19] is not reached.
constexpr int kDecenas = 19;         // W[19 + t]: ten to ninety
constexpr int kVeinti = 29;
constexpr int kCentenasFem = 30;
constexpr int kCentenasMasc = 40;
// Added to either hundreds base: 30 + 9 = 39 in the feminine and 40 + 9 = 49 in the masculine.
constexpr int kCientoYMas = 9;       // row offset of "one hundred followed by more"
constexpr int kMil = 50;
constexpr int kMillon = 51;
constexpr int kMillones = 52;
constexpr int kCero = 53;
constexpr int kConjuncion = 54;
constexpr int kUnoMasculino = 55;
constexpr int kDosMasculino = 56;
constexpr int kAntesCentimos = 57;

// 999,999,999,999.99 in ten-thousandths.
constexpr std::int64_t kMaximo = 9'999'999'999'999'900LL;

} // namespace

TDMConversorNumeros *TDMConversorNumeros::s_instance = nullptr;

TDMConversorNumeros::TDMConversorNumeros(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMConversorNumeros"));
    s_instance = this;
    Cargar_Palabras();
}

TDMConversorNumeros::~TDMConversorNumeros()
{
    // A later instance may have taken the pointer over, so only the current holder clears it.
    if (s_instance == this)
        s_instance = nullptr;
}

void TDMConversorNumeros::Cargar_Palabras()
{
    const int idioma = idiomaActivo();
    // The blank added to each word separates it from the next, so escribirCifras can simply
    // append.
    for (int i = 0; i < NumeroPalabras; ++i)
        m_palabras[static_cast<std::size_t>(i)] = QString::fromUtf8(enIdioma(kPalabras[i], idioma)) + u' ';
}

QString TDMConversorNumeros::Nombre_Moneda() const
{
    TDBKUVO *dm = DBKUVO();
    // Without a core module or a current project the name is empty and the amount is written
    // without a currency.
    return dm ? Campo_Proyecto_Actual(*dm, QStringLiteral("MONEDA")).toString() : QString();
}

QString TDMConversorNumeros::Nombre_Centimos() const { return QString::fromUtf8(enIdioma(kCentimos, idiomaActivo())); }

// The table's default is feminine, so only the masculine changes anything. It copies the masculine
// words over the feminine positions, which lets escribirCifras use the same indexes for both
// genders.
void TDMConversorNumeros::PrepararGenero(int genero)
{
    if (genero != Masculino)
        return;
    m_palabras[kUnidades] = m_palabras[kUnoMasculino];
    m_palabras[kUnidades + 1] = m_palabras[kDosMasculino];
    // Ten rows, not nine: the tenth is the word for one hundred followed by more.
    for (int i = 0; i < 10; ++i)
        m_palabras[static_cast<std::size_t>(kCentenasFem + i)] = m_palabras[static_cast<std::size_t>(kCentenasMasc + i)];
}

// Needs exactly twelve digits, read as four groups of three: thousands of millions, millions,
// thousands and units. In Castellano masculine, 000000001234 gives MIL at position 9, DOSCIENTOS
// at 10, TREINTA Y at 11 and CUATRO at 12. Twelve zeros append nothing.
void TDMConversorNumeros::escribirCifras(const QString &d, QString &r) const
{
    // d[p - 1] is the digit at position p = 1 … 12.
    auto cifra = [&d](int p) { return d[p - 1].unicode() - u'0'; };
    auto w = [this](int i) -> const QString & { return palabra(i); };
    bool empezado = false;
    for (int p = 1; p <= 12; ++p) {
        // Only leading zeros are skipped. Later ones must go through the switch, because a zero in
        // the units place may still have to close its group with the thousand or million word.
        if (!empezado && cifra(p) == 0)
            continue;
        empezado = true;
        const int n = cifra(p);
        switch (p % 3) {
        case 1: { // hundreds; the millions part is masculine whatever the gender
            if (n == 0)
                break;
            const int fila = p <= 6 ? kCentenasMasc : kCentenasFem;
            // Separates CIEN for exactly 100 from CIENTO in 101 to 199, looking only at the two
            // digits left in the group.
            const bool conMas = n == 1 && (cifra(p + 1) != 0 || cifra(p + 2) != 0);
            r += w(conMas ? fila + kCientoYMas : fila + n - 1);
            break;
        }
        case 2: { // tens
            if (n == 0)
                break;
            // Eleven to nineteen are written whole here, and the units step then skips its digit.
            // From 31 up, the ten and the conjunction are written and the unit follows: 35 is
            // TREINTA Y, then CINCO.
            const int u = cifra(p + 1);
            if (u == 0)
                r += w(kDecenas + n);
            else if (n == 1)
                r += w(kOnce + u);
            else if (n == 2)
                r += w(kVeinti);
            else
                r += w(kDecenas + n) + w(kConjuncion);
            break;
        }
        default: { // units, closing a group of three
            // Looking back two digits stays in range, since this case first occurs at position 3.
            const int t = cifra(p - 1);
            const bool grupoUno = cifra(p - 2) == 0 && t == 0 && n == 1;
            const bool grupoCero = cifra(p - 2) == 0 && t == 0 && n == 0;
            const bool miles = p == 3 || p == 9;
            // One thousand is the thousand word alone.
            if (n != 0 && t != 1 && !(grupoUno && miles))
                r += (n != 1 || p > 6) ? w(kUnidades + n - 1) : w(kUnMasculinoCorto);
            // A group of three zeros gets no thousand word: one million must not end in MIL.
            if (miles && !grupoCero)
                r += w(kMil);
            // Position 6 is reached only if one of the first six digits is not zero, so smaller
            // amounts get no million word. The singular needs exactly 000001; 001000 gives MIL
            // MILLONES.
            if (p == 6)
                r += d.left(6) == QLatin1String("000001") ? w(kMillon) : w(kMillones);
            break;
        }
        }
    }
}

void TDMConversorNumeros::Importe_En_Letras(int genero, QString &texto, Money importe)
{
    Cargar_Palabras();
    // The error text is stored before the throw, so the caller finds it in texto. The upper limit
    // has whole cents, so rounding cannot carry into a thirteenth digit.
    if (importe.units() < 0 || importe.units() > kMaximo || (genero != Masculino && genero != Femenino)) {
        texto = QString::fromLatin1(ErrorArgumentos);
        throw db::Abort();
    }
    PrepararGenero(genero);

    // Whole cents first, half up, so that 1.995 is two units and no cents rather than a
    // hundredth cent.
    const std::int64_t centimosTotales = (importe.units() + Money::Scale / 200) / (Money::Scale / 100);
    // For 1.995, 19950 + 50 = 20000 ten-thousandths make 200 cents: the remainder here is 0 and
    // the digits below are 000000000002.
    std::int64_t centimos = centimosTotales % 100;
    QString cifras = QString::number(centimosTotales / 100).rightJustified(12, u'0');

    QString r;
    bool primeraPasada = true;
    // Runs once for a whole amount and twice when there are cents; the second pass spells the
    // cents as a twelve-digit number of their own.
    for (;;) {
        // Kept before centimos is cleared below, or the loop would end without writing the cents.
        const bool habraCentimos = centimos != 0;
        escribirCifras(cifras, r);
        // Only the first pass can find the text empty, when the amount is below one unit: 0.50
        // starts with CERO.
        if (r.isEmpty())
            r = palabra(kCero);
        if (primeraPasada) {
            r += u' ' + Nombre_Moneda() + u' ';
            primeraPasada = false;
        } else {
            r += u' ' + Nombre_Centimos() + u'.';
        }
        if (centimos != 0) {
            r += palabra(kAntesCentimos);
            cifras = QString::number(centimos).rightJustified(12, u'0');
            centimos = 0;
        }
        if (!habraCentimos)
            break;
    }
    // A whole amount ends with the currency and a blank, which is cut here; one with cents ends
    // with the full stop after their name.
    texto = r.trimmed();
}

} // namespace kuvo::core
