/*
 * Fixes the layout of a project copy and turns its index text into an Indice and back. Two
 * constant lists describe the parts, the second pointing into the first by position, and an Indice
 * carries one size per part in that same order. escribirIndice and leerIndice are a pair, so a
 * change to the lines of one has to be matched in the other. leerIndice stops at the first broken
 * rule and throws CopiaError with one of the messages kept at the end.
 */
#include "projects/copias/copiaformato.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace kuvo::projects {

// Parte::tabla stores positions in this list, so moving or inserting an entry makes partes() point
// to other tables.
const std::array<CopiaFormato::Tabla, CopiaFormato::NumTablas> &CopiaFormato::tablas()
{
    static const std::array<Tabla, NumTablas> t{{
        {"TMP_CP1", "PROYECT", "idProyect", true},
        {"TMP_CP2", "REN_PROY", "IDPROYECT", true},
        {"TMP_CP3", "REN_MATER", "idProyect", true},
        {"TMP_CP4", "REN_MEDI", "IDPROYECT", true},
        {"TMP_PG1", "PARTIDESGRUP", "IDPROYECT", true},
        {"TMP_PS1", "PARTIDESSUBGRUP", "IDPROYECT", true},
        {"TMP_GA1", "GANTT_PROYECTOS", "IDPROYECTO", false},
        {"TMP_GA2", "GANTT_TAREAS", "TaidProject", false},
    }};
    return t;
}

const std::array<CopiaFormato::Parte, CopiaFormato::NumPartes> &CopiaFormato::partes()
{
    // Eight entries point to tables 0 to 7 and five are memo parts with -1. A size in
    // Indice::tamanos belongs to the entry at the same position.
    static const std::array<Parte, NumPartes> p{{
        {"TMP_CP1.adt", 0},
        {"TMP_CP1.adm", -1},
        {"TMP_CP2.adt", 1},
        {"TMP_CP2.adm", -1},
        {"TMP_CP3.adt", 2},
        {"TMP_CP4.adt", 3},
        {"TMP_PG1.adt", 4},
        {"TMP_PG1.adm", -1},
        {"TMP_PS1.adt", 5},
        {"TMP_PS1.adm", -1},
        {"TMP_GA1.adt", 6},
        {"TMP_GA2.adt", 7},
        {"TMP_GA2.adm", -1},
    }};
    return p;
}

qint64 CopiaFormato::Indice::total() const
{
    return desplazamiento(NumPartes);
}

qint64 CopiaFormato::Indice::desplazamiento(int parte) const
{
    // Adds the sizes before the part asked for: with 8192, 0 and 4096 first, part 2 starts at 8192
    // and part 3 at 12288. `parte` may be NumPartes, which gives the whole length, but no more.
    qint64 sum = 0;
    for (int i = 0; i < parte; ++i)
        sum += tamanos[std::size_t(i)];
    return sum;
}

QByteArray CopiaFormato::escribirIndice(const Indice &indice)
{
    QByteArray out = Etiqueta.toLatin1() + "\r\n" + QByteArray::number(indice.idProyect) + "\r\n";
    for (const qint64 size : indice.tamanos)
        out += QByteArray::number(size) + "\r\n";
    // With no checksum the text ends after the sizes, a form leerIndice still accepts. toHex gives
    // lower-case digits, the only ones it takes.
    if (!indice.suma.isEmpty())
        out += PrefijoSuma + indice.suma.toHex() + "\r\n";
    return out;
}

namespace {

// Decimal digits only (no sign, no blanks), at most `digits` of them.
std::optional<qint64> numero(const QByteArray &text, int digits)
{
    if (text.isEmpty() || text.size() > digits)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

CopiaFormato::Indice CopiaFormato::leerIndice(const QByteArray &texto, qint64 tamanoDatos, qint64 limite)
{
    QList<QByteArray> lines = texto.split('\n');
    // 15 or 16 lines each ended by CR LF leave one empty piece after the last.
    if ((lines.size() != NumPartes + 3 && lines.size() != NumPartes + 4) || !lines.last().isEmpty())
        throw CopiaError(noEsCopia());
    lines.removeLast();
    for (QByteArray &line : lines) {
        // A line ended by LF alone is refused here, and so is an empty one, so chop always removes
        // a CR.
        if (!line.endsWith('\r'))
            throw CopiaError(noEsCopia());
        line.chop(1);
    }
    if (lines[0] != Etiqueta.toLatin1())
        throw CopiaError(noEsCopia());
    // Nine digits reach 999999999 at most, so the id fits the int it is cast to.
    const auto id = numero(lines[1], 9);
    if (!id || *id <= 0)
        throw CopiaError(noEsCopia());
    Indice indice;
    indice.idProyect = int(*id);
    for (int i = 0; i < NumPartes; ++i) {
        // 15 digits keep the sum of 13 far from overflowing.
        const auto size = numero(lines[i + 2], 15);
        if (!size)
            throw CopiaError(noEsCopia());
        if (*size > limite)
            throw CopiaError(demasiadoGrande());
        indice.tamanos[std::size_t(i)] = *size;
    }
    // Fifteen lines mean no checksum and `suma` stays empty; a sixteenth must be a well-formed
    // checksum line. Only its form is checked here, not whether it matches the data.
    if (lines.size() > NumPartes + 2) {
        const QByteArray &linea = lines[NumPartes + 2];
        const QByteArray hex = linea.mid(PrefijoSuma.size());
        const bool hexadecimal = std::all_of(hex.begin(), hex.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
        if (!linea.startsWith(PrefijoSuma) || hex.size() != 64 || !hexadecimal)
            throw CopiaError(noEsCopia());
        indice.suma = QByteArray::fromHex(hex);
    }
    // Comes before the memo check, so a cut file is reported as incomplete even when its memo
    // parts have sizes.
    if (indice.total() != tamanoDatos)
        throw CopiaError(incompleta());
    // Our memo parts are empty; the earlier table files kept memos apart.
    for (int i = 0; i < NumPartes; ++i)
        if (partes()[std::size_t(i)].tabla < 0 && indice.tamanos[std::size_t(i)] != 0)
            throw CopiaError(formatoAntiguo());
    return indice;
}

QString CopiaFormato::noEsCopia()
{
    return tr("El archivo no es una copia de proyecto válida.");
}

QString CopiaFormato::incompleta()
{
    return tr("La copia del proyecto está incompleta o dañada: el archivo de datos no tiene el tamaño que "
              "indica su índice.");
}

QString CopiaFormato::formatoAntiguo()
{
    return tr("La copia del proyecto está en el formato antiguo de tablas .adt, que esta versión no puede "
              "restaurar.");
}

QString CopiaFormato::demasiadoGrande()
{
    return tr("La copia del proyecto es mayor de lo admitido.");
}

QString CopiaFormato::sumaDistinta()
{
    return tr("La copia del proyecto está dañada: su archivo de datos no coincide con la suma de comprobación "
              "de su índice.");
}

} // namespace kuvo::projects
