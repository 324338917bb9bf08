/*
 * Reads a price base in BC3 records, works out the price and costs of its concepts and writes the
 * result to the database as one new base, or removes such a base again. One object holds the whole
 * run: the records are parsed to a list, turned into concepts kept by position and found by code,
 * then linked, freed of cycles, rolled up, written in one transaction and followed by the copy of
 * their files. The order matters, since codes must be settled before anything refers to them,
 * cycles must go before the roll-up, and file names and counts must exist before rows are written.
 * Problems in the data become incidents in the result, while database failures and a file that
 * cannot be opened leave as exceptions. A cancelled progress call ends the run before the commit.
 */
#include "pricedb/fiebdc/importadorbc3.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/materiales/ficherosexternos.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <source_location>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kuvo::pricedb {

// The order is a contract with nodo.add in escribir, which gives its 18 values by position; a
// column added or moved here needs the same change there.
QStringList ColumnasNodosFiebdc()
{
    return {"IDBD", "CODIGO", "CODIGOPADRE", "RESUMEN", "TEXTO", "DESCRIPCION", "TIPONODO", "UNIDAD", "PRECIO", "TIPO",
            "PARAMETRICA", "REND_MO", "CostUdMedAux", "CostUdMo", "CostUdMat", "CostUdMaq", "FICHEROSGRAFICOS",
            "FICHEROSADJUNTOS"};
}

// Also matched by position, with the 14 values that escribir gives linea.add. CODIGO is the child
// of the line and CODIGOPADRE the concept it decomposes.
QStringList ColumnasHojasFiebdc()
{
    return {"IDBD", "CODIGO", "CODIGOPADRE", "RESUMEN", "TEXTO", "DESCRIPCION", "UNIDAD", "PRECIO", "TIPO", "FACTOR",
            "RENDIMIENTO", "PARAMETRICA", "FICHEROSGRAFICOS", "FICHEROSADJUNTOS"};
}
namespace {

using Gravedad = IncidenciaBc3::Gravedad;

// Bounds both roll-up loops of calcular: sums and costs look this many levels down and no further.
constexpr int Niveles = TFrmImportarBDFIEBDCDM::NivelesDescompuesto;
// Records between two progress calls while reading, rows while writing.
constexpr int Paso = 256;

// One child inside a decomposition. The first fields come from the record; the last four stay at
// their defaults until enlazar and calcular fill them.
struct Linea {
    QString hijo;
    double factor = 1;
    // Factor times the yield read, and the quantity the roll-up multiplies by; a factor of 2 with
    // a yield of 0.5 gives 1.
    double rendimiento = 1;
    double rendimientoLeido = 1; // the yield as the file gives it
    int linea = 0;
    // Worked out after reading.
    int indice = -1; // of the child concept
    // Set by calcular from the child, and the first key of the sort that fixes the order of the
    // sum.
    int tipo = 0;
    // Stays 0 when no ~C defines the child.
    double precioBase = 0; // the child's own price
    // Rewritten by each pass of sumarLineas. On a percentage line it holds the amount the
    // percentage applies to, not a price of the child.
    double precio = 0;
};

// One group of a ~F record. Groups without an admitted name are dropped, so nombres is not empty
// in a stored one.
struct Adjunto {
    QString tipo;
    QStringList nombres;
    QString descripcion;
};

// Everything the records say about one code, gathered from several of them. It may exist before
// its definition is known, because whatever record names a code creates it.
struct Concepto {
    QString codigo;
    QStringList padres; // a node per chapter that places it
    int linea = 0;
    // False while the code has been named but no ~C gave it. Such a concept gets no node and
    // counts as price 0 in the lines that use it.
    bool definido = false;
    bool capitulo = false;
    QString resumen;
    QString unidad;
    double precio = 0;
    int tipo = 0;
    QString texto;
    int lineaTexto = 0; // of its ~T; 0 without one
    QString parametrica;
    QStringList graficos;
    QList<Adjunto> adjuntos;
    // Children with quantities, used by the roll-up. The children of a chapter become nodes
    // through padres and do not enter here.
    QList<Linea> lineas;
    int lineaDescomposicion = 0; // of the ~D that gave its lines; 0 without one
    // Kept so that a repeated ~D can undo exactly the placements of the earlier one.
    QStringList colocados;       // a chapter: the children its ~D placed
    CostesPartida costes;
};

// A measurement, checked once the whole file is read.
struct Medicion {
    // Line and letter are copied from the record because the records are discarded before the run
    // ends and the check comes after the reading loop.
    int linea = 0;
    QChar letra;
    QString padre;
    QString hijo;
    double total = 0;
};

// Length of the summary column. A longer summary is cut there and kept whole among the texts when
// the concept has no ~T.
constexpr int LargoResumen = 250;

// Takes off trailing marks alone: "01##" gives "01", while "0#1" stays as it is.
QString sinMarcas(QString codigo)
{
    while (codigo.endsWith(u'#'))
        codigo.chop(1);
    return codigo;
}

// Subfield j of field i. A record shorter than expected reads as empty text, so the readers need
// no size checks of their own.
QString campo(const RegistroBc3 &r, int i, int j = 0)
{
    return i < r.campos.size() && j < r.campos.at(i).size() ? r.campos.at(i).at(j) : QString();
}

// Only a regular file is read or copied: a device or a FIFO would never end.
bool esFicheroNormal(const QString &ruta)
{
    // stat follows links, so a link is judged by its target; a missing path fails the call and
    // gives false.
    struct stat st {};
    return !ruta.isEmpty() && ::stat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The state of a single import. Concepts, counts and incidents pile up and are not reset, so an
// object serves one call of ejecutar.
class Importacion {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::ImportadorBc3)

public:
    Importacion(core::TDBKUVO &core, const QString &nombre, const QString &carpeta,
                const ImportadorBc3::Progreso &progreso, const ImportadorBc3::ConfirmarRepetida &confirmar)
        : m_core(core), m_nombre(nombre), m_carpeta(carpeta), m_progreso(progreso), m_confirmar(confirmar)
    {
        // canonicalFilePath gives an empty string for a folder that does not exist, and
        // leerFicheros then admits no file for copying.
        if (!carpeta.isEmpty())
            m_carpetaReal = QFileInfo(carpeta).canonicalFilePath();
    }

    ResultadoImportacionBc3 ejecutar(QByteArray datos);

private:
    // The default argument is evaluated where the call is written, so the incident carries the
    // place of its caller. aviso passes its own on for the same reason.
    void incidencia(Gravedad g, int linea, QChar letra, const QString &codigo, const QString &texto,
                    std::source_location donde = std::source_location::current())
    {
        m_incidencias.anadir({g, linea, letra, codigo, texto}, donde);
    }
    void aviso(const RegistroBc3 &r, const QString &codigo, const QString &texto,
               std::source_location donde = std::source_location::current())
    {
        incidencia(Gravedad::Aviso, r.linea, r.letra, codigo, texto, donde);
    }
    // The one place where a refusal of the callback is noted. Callers just unwind on false, and
    // ejecutar tells a cancel from a failure by the flag. Without a callback nothing cancels.
    bool avanzar(qint64 posicion, qint64 total)
    {
        if (m_progreso && !m_progreso(posicion, total)) {
            m_resultado.cancelada = true;
            return false;
        }
        return true;
    }
    // Every Paso steps of a phase (0 reading, 1 the roll-up, 2 writing) of n; false cancels.
    bool paso(int fase, qint64 hecho, qint64 n)
    {
        // Each phase takes m_total units of a bar of 3 * m_total. Writing (fase 2) 512 of 1024
        // concepts gives 2.5 * m_total. The max avoids a division by zero when n is 0.
        return hecho % Paso != 0 || avanzar(fase * m_total + m_total * hecho / std::max<qint64>(n, 1), 3 * m_total);
    }
    double numero(const RegistroBc3 &r, const QString &codigo, const QString &texto, double vacio);
    QString clave(const QString &codigo) const;
    Concepto &concepto(const RegistroBc3 &r, const QString &codigo);
    void leerV(const RegistroBc3 &r);
    void leerK(const RegistroBc3 &r);
    void leerC(const RegistroBc3 &r);
    void leerD(const RegistroBc3 &r, bool anadir);
    void leerT(const RegistroBc3 &r);
    void leerP(const RegistroBc3 &r);
    void leerL(const RegistroBc3 &r);
    void leerFicheros(const RegistroBc3 &r, bool graficos);
    void leerM(const RegistroBc3 &r);
    void comprobarMediciones();
    void enlazar();
    void quitarCiclos();
    bool calcular();
    bool confirmarRepetida();
    double sumarLineas(Concepto &k, bool descender, const std::vector<double> &debajo);
    void nombrarFicheros();
    void escribir();
    void copiarFicheros(int base);
    void resumir();

    core::TDBKUVO &m_core;
    QString m_nombre;
    QString m_carpeta;
    // Compared with resolved paths in leerFicheros, so a folder reached through a link still
    // matches its own files.
    QString m_carpetaReal; // after resolving links: where the files may lie
    ImportadorBc3::Progreso m_progreso;
    ImportadorBc3::ConfirmarRepetida m_confirmar;
    // Fingerprint of the bytes, stored with the import and looked up by confirmarRepetida.
    QString m_huella;
    ResultadoImportacionBc3 m_resultado;
    IncidenciasBc3 m_incidencias;

    QString m_propiedad, m_version, m_juego, m_divisa;
    // The code of the first concept marked "##", without its marks unless they had to be kept;
    // ejecutar makes one from the file name when none is found.
    QString m_raiz;
    // Other records refer to its elements by position. Appending may move them, so a reference
    // taken from it must not be held across a call that can create a concept.
    QList<Concepto> m_conceptos;
    // Code to position in m_conceptos. Nothing is removed from the list, so a position stays good
    // for the whole run.
    QHash<QString, int> m_indice;
    // The code each ~C gave, by the code as written with its marks.
    QHash<QString, QString> m_claves;
    // Codes already reported as undefined, so a code named by many records gives one warning.
    QSet<QString> m_sinDefinir;
    bool m_avisoTipo = false;
    // The quantity of every ~D line, chapters' too, by parent and child: what a ~M is checked against.
    QHash<QString, QHash<QString, double>> m_cantidades;
    // Kept aside while reading, since a measurement may come before the ~D it refers to.
    QList<Medicion> m_mediciones;
    // How far a measurement may differ from its line: half a unit of the file's last decimal.
    double m_tolerancia = 0.005;
    // ~L: the titles of the sections, and the text per concept in the order they came.
    QHash<QString, QString> m_titulos;
    // One text for the whole base, to which leerL appends a block per concept; stored in the
    // base's own row.
    QString m_pliegos;
    // Files found and admitted. The map is ordered by name, which makes the numbering of clashing
    // names repeatable.
    QMap<QString, QString> m_ficheros; // bare name -> source path
    QHash<QString, QString> m_guardados; // bare name -> its name in the external files folder
    int m_copiados = 0;
    // The size of the file in bytes, and the length of one phase on the progress bar. At least 1,
    // so an empty file does not give a bar of length 0.
    qint64 m_total = 1;
};

// Missing and unreadable differ: empty text gives the caller's default, such as 1 for a yield,
// while text that cannot be read gives 0 and a warning.
double Importacion::numero(const RegistroBc3 &r, const QString &codigo, const QString &texto, double vacio)
{
    if (texto.isEmpty())
        return vacio;
    bool ok = false;
    const double v = LectorBc3::numeroBc3(texto, &ok);
    if (ok)
        return v;
    aviso(r, codigo, tr("El número «%1» no se puede leer; cuenta 0.").arg(texto));
    return 0;
}

// Depends on m_claves being complete, which ejecutar sees to before the first reader runs. A code
// without an entry there loses its trailing marks.
QString Importacion::clave(const QString &codigo) const
{
    const auto it = m_claves.constFind(codigo);
    return it != m_claves.cend() ? *it : sinMarcas(codigo);
}

// The concept a record names; one never defined is reported once, at its first line.
Concepto &Importacion::concepto(const RegistroBc3 &r, const QString &codigo)
{
    const QString c = clave(codigo);
    auto it = m_indice.constFind(c);
    if (it == m_indice.cend()) {
        Concepto nuevo;
        nuevo.codigo = c;
        nuevo.linea = r.linea;
        // Without a ~C the mark in this first mention is the one hint that the code is a chapter.
        nuevo.capitulo = codigo.endsWith(u'#');
        m_indice.insert(c, int(m_conceptos.size()));
        m_conceptos.append(nuevo);
        it = m_indice.constFind(c);
    }
    // Valid until the next concept is appended. leerD therefore keeps an index when it has more
    // codes to look up.
    Concepto &k = m_conceptos[*it];
    if (!k.definido && !m_sinDefinir.contains(c)) {
        m_sinDefinir.insert(c);
        aviso(r, c, tr("El concepto no está definido (~C); sus líneas quedan con precio 0 y tipo 0."));
    }
    return k;
}

// Version and date are joined with a space into one text, and the date is left out when the record
// has none.
void Importacion::leerV(const RegistroBc3 &r)
{
    m_propiedad = campo(r, 0);
    m_version = campo(r, 1);
    const QString fecha = campo(r, 1, 1);
    if (!fecha.isEmpty())
        m_version += u' ' + fecha;
    m_juego = campo(r, 4);
}

void Importacion::leerK(const RegistroBc3 &r)
{
    // The currency is looked for in the first field and, when empty there, in the third.
    m_divisa = campo(r, 0, 8).isEmpty() ? campo(r, 2, 10) : campo(r, 0, 8);
    // The decimals of a measurement line and of a yield; the measurement is checked to the coarser.
    int decimales = -1;
    // Either count may be missing. With 3 and 2 the smaller wins, so two decimals decide.
    for (int j : {2, 3}) {
        bool ok = false;
        const int d = campo(r, 0, j).toInt(&ok);
        if (ok && d >= 0 && d <= 9)
            decimales = decimales < 0 ? d : std::min(decimales, d);
    }
    // Two decimals give 0.5 * 0.01 = 0.005, and none gives 0.5. When neither count is readable the
    // default stays.
    if (decimales >= 0)
        m_tolerancia = 0.5 * std::pow(10.0, -decimales);
}

// Builds the concept from the record alone, then either appends it or puts it over an earlier one
// of the same code, keeping the position that others may already refer to.
void Importacion::leerC(const RegistroBc3 &r)
{
    const QString original = campo(r, 0);
    if (original.isEmpty()) {
        aviso(r, QString(), tr("Concepto sin código: no se importa."));
        return;
    }
    const QString c = clave(original);
    // A separate object, so a second definition does not inherit unit, price or summary from the
    // first.
    Concepto k;
    k.codigo = c;
    k.linea = r.linea;
    k.definido = true;
    k.capitulo = original.endsWith(u'#');
    k.unidad = campo(r, 1);
    k.resumen = campo(r, 2);
    // Only announced here; the cut and the move of the whole summary to the texts happen in
    // escribir.
    if (k.resumen.size() > LargoResumen)
        aviso(r, c, tr("El resumen pasa de %1 caracteres: se guarda entero en la descripción cuando el concepto "
                       "no tiene texto, y cortado en el resumen.")
                        .arg(LargoResumen));
    k.precio = numero(r, c, campo(r, 3), 0);
    const QString tipo = campo(r, 5);
    // toInt gives 0 for text that is no number, so it ends as unclassified along with missing and
    // unknown types.
    switch (tipo.isEmpty() ? 0 : tipo.toInt()) {
    case 1: k.tipo = TipoFIEBDC::ManoObra; break;
    case 2: k.tipo = TipoFIEBDC::Maquinaria; break;
    case 3: k.tipo = TipoFIEBDC::Materiales; break;
    case 4:
    case 5:
        // Said once per file, at the first such concept, as a base may hold thousands of them.
        if (!m_avisoTipo) {
            m_avisoTipo = true;
            aviso(r, c, tr("Los conceptos de tipo 4 y 5 se importan sin clasificar."));
        }
        [[fallthrough]];
    default: k.tipo = TipoFIEBDC::SinClasificar; break;
    }
    // The first "##" wins; a later one is read as an ordinary chapter.
    if (original.endsWith(QLatin1String("##")) && m_raiz.isEmpty())
        m_raiz = c;
    const auto it = m_indice.constFind(c);
    if (it == m_indice.cend()) {
        m_indice.insert(c, int(m_conceptos.size()));
        m_conceptos.append(k);
        return;
    }
    Concepto &antes = m_conceptos[*it];
    // The last definition wins. The warning names the line of the one replaced, which is why it is
    // given before the overwrite.
    if (antes.definido)
        aviso(r, c, tr("Concepto repetido: sustituye al de la línea %1.").arg(antes.linea));
    // What other records gave it stays; the definition is the last one.
    k.padres = antes.padres;
    k.lineas = antes.lineas;
    k.lineaDescomposicion = antes.lineaDescomposicion;
    k.colocados = antes.colocados;
    k.texto = antes.texto;
    k.lineaTexto = antes.lineaTexto;
    k.parametrica = antes.parametrica;
    k.graficos = antes.graficos;
    k.adjuntos = antes.adjuntos;
    antes = k;
}

// Reads ~D, which replaces an earlier decomposition, and ~Y (anadir), which adds to it. Under a
// chapter the children are placed as nodes; under another concept they become priced lines.
void Importacion::leerD(const RegistroBc3 &r, bool anadir)
{
    const QString original = campo(r, 0);
    // An index, not a reference: the loop below may append concepts and move the list.
    const int indicePadre = m_indice.value(concepto(r, original).codigo);
    const QString codigoPadre = m_conceptos.at(indicePadre).codigo;
    // The root counts as a chapter even when its definition did not mark it as one.
    const bool capitulo = m_conceptos.at(indicePadre).capitulo || codigoPadre == m_raiz;
    const QStringList hijos = r.campos.value(1);
    QList<Linea> lineas;
    // Children come as triples of code, factor and yield. A truncated last triple reads its
    // missing numbers as 1.
    for (int i = 0; i < hijos.size(); i += 3) {
        const QString hijo = hijos.at(i);
        if (hijo.isEmpty())
            continue;
        const QString c = clave(hijo);
        Linea l;
        l.hijo = c;
        l.linea = r.linea;
        l.factor = numero(r, c, hijos.value(i + 1), 1);
        // Kept apart from the product because a measurement is compared with the quantity as
        // written, without the factor.
        l.rendimientoLeido = numero(r, c, hijos.value(i + 2), 1);
        l.rendimiento = l.factor * l.rendimientoLeido;
        // Called for its effect: it creates the child when new and reports it when undefined. It
        // makes later lookups of the child in m_indice succeed.
        concepto(r, hijo);
        lineas.append(l);
    }
    {
        Concepto &p = m_conceptos[indicePadre];
        // A repeated ~D must erase what the first one left in three places: the quantities for the
        // measurements, the lines, and the parent noted in the children it placed. Otherwise old
        // children would still show under the chapter.
        if (!anadir && p.lineaDescomposicion > 0) {
            aviso(r, codigoPadre, tr("La descomposición se repite: sustituye a la de la línea %1.").arg(p.lineaDescomposicion));
            m_cantidades.remove(codigoPadre);
            p.lineas.clear();
            // The list is emptied while its old content is walked, so the placements made below
            // start from nothing.
            const QStringList colocados = std::exchange(p.colocados, {});
            for (const QString &h : colocados)
                m_conceptos[m_indice.value(h)].padres.removeAll(codigoPadre);
        }
        // A ~Y that comes first also sets the line, so a ~D after it counts as a repetition and
        // replaces its lines.
        if (!anadir || p.lineaDescomposicion == 0)
            p.lineaDescomposicion = r.linea;
    }
    // Filled for chapters too, before the branch below, because a ~M may measure a child of a
    // chapter.
    QHash<QString, double> &cantidades = m_cantidades[codigoPadre];
    for (const Linea &l : std::as_const(lineas))
        cantidades.insert(l.hijo, l.rendimientoLeido);
    if (capitulo) {
        // Each placement is a node: a concept under two chapters shows under both.
        for (const Linea &l : std::as_const(lineas)) {
            Concepto &h = m_conceptos[m_indice.value(l.hijo)];
            // Leaves out a chapter listed inside itself, the root as somebody's child, and a
            // second placement under the same chapter, which would give two equal nodes.
            if (h.codigo == codigoPadre || h.codigo == m_raiz || h.padres.contains(codigoPadre))
                continue;
            h.padres.append(codigoPadre);
            m_conceptos[indicePadre].colocados.append(h.codigo);
        }
        // Chapters end here without lines, so the roll-up gives them neither a sum nor costs.
        return;
    }
    m_conceptos[indicePadre].lineas.append(lineas);
}

void Importacion::leerT(const RegistroBc3 &r)
{
    Concepto &k = concepto(r, campo(r, 0));
    if (k.lineaTexto > 0)
        aviso(r, k.codigo, tr("El texto se repite: sustituye al de la línea %1.").arg(k.lineaTexto));
    // The reader has split the text at each backslash; joining puts them back, so a path or a
    // formula in the text survives.
    k.texto = r.campos.value(1).join(u'\\');
    k.lineaTexto = r.linea;
}

void Importacion::leerP(const RegistroBc3 &r)
{
    // Checked before concepto is called, which would otherwise create a concept with an empty
    // code.
    if (campo(r, 0).isEmpty()) {
        aviso(r, QString(), tr("Definición paramétrica sin código de familia: no se guarda."));
        return;
    }
    // The definition as the parametric language reads it: its lines, each "\" in its place.
    concepto(r, campo(r, 0)).parametrica = r.campos.value(1).value(0);
}

// Two forms share the letter: without a concept the record gives titles to section codes, with one
// it gives the text of those sections. A text takes the titles read up to that point.
void Importacion::leerL(const RegistroBc3 &r)
{
    const QStringList secciones = r.campos.value(1);
    if (campo(r, 0).isEmpty()) {
        // Code and title alternate; a last code without a title is ignored.
        for (int i = 0; i + 1 < secciones.size(); i += 2)
            m_titulos.insert(secciones.at(i), secciones.at(i + 1));
        return;
    }
    const Concepto &k = concepto(r, campo(r, 0));
    // Sections given as RTF or HTML files are not read.
    QStringList ficheros;
    // In both fields the entries go in pairs with the file name second, hence the start at 1. The
    // names serve just for the warning.
    for (int c : {2, 3}) {
        const QStringList f = r.campos.value(c);
        for (int i = 1; i < f.size(); i += 2)
            if (!f.at(i).isEmpty())
                ficheros << f.at(i);
    }
    if (!ficheros.isEmpty())
        aviso(r, k.codigo, tr("El pliego da secciones en ficheros RTF o HTML (%1), que no se importan.")
                               .arg(ficheros.join(QStringLiteral(", "))));
    // Not even one pair of section and text, so no empty heading is added for the concept.
    if (secciones.size() < 2)
        return;
    QString texto = u'[' + k.codigo + u']' + u' ' + k.resumen + u'\n';
    // A section without a known title is headed by its own code.
    for (int i = 0; i + 1 < secciones.size(); i += 2)
        texto += m_titulos.value(secciones.at(i), secciones.at(i)) + u'\n' + secciones.at(i + 1) + u'\n';
    m_pliegos += texto;
}

// Separates two questions: whether a name is listed with the concept, which is the result of
// admitir, and whether the file will be copied, which is being in m_ficheros.
void Importacion::leerFicheros(const RegistroBc3 &r, bool graficos)
{
    Concepto &k = concepto(r, campo(r, 0));
    const QStringList partes = r.campos.value(1);
    // The files to copy: each a bare name of a regular file that lies, its links resolved, in the
    // file's folder or below it.
    const auto admitir = [&](const QString &fichero) {
        if (fichero.isEmpty())
            return false;
        if (fichero.contains(u'/') || fichero.contains(u'\\') || fichero.contains(QLatin1String(".."))) {
            aviso(r, k.codigo, tr("El fichero «%1» lleva una ruta: no se copia.").arg(fichero));
            return false;
        }
        // Already accepted for another concept: the file is copied once and its checks are not
        // repeated.
        if (m_ficheros.contains(fichero))
            return true;
        const QString origen = QDir(m_carpeta).filePath(fichero);
        const QFileInfo info(origen);
        // exists() is false for a link whose target is gone. Such a link passes on to the next
        // check, where its empty resolved path refuses it. A file that is simply missing keeps its
        // name in the concept, with a warning, and is not copied.
        if (m_carpeta.isEmpty() || (!info.exists() && !info.isSymLink())) {
            aviso(r, k.codigo, tr("El fichero «%1» no está junto al fichero importado.").arg(fichero));
            return true;
        }
        const QString real = info.canonicalFilePath();
        // The slash after the folder matters: without it "/obras/base2/a.jpg" would pass as lying
        // in "/obras/base".
        if (m_carpetaReal.isEmpty() || !real.startsWith(m_carpetaReal + u'/') || !esFicheroNormal(real)) {
            aviso(r, k.codigo, tr("«%1» no es un fichero normal de la carpeta del fichero importado (o es un enlace "
                                  "que sale de ella): no se copia.")
                                   .arg(fichero));
            return false;
        }
        // The resolved path is stored, so the copy reads the file that was checked rather than
        // following the link again.
        m_ficheros.insert(fichero, real);
        return true;
    };
    // Pictures are a flat list, and one named twice is kept once.
    if (graficos) {
        for (const QString &f : partes)
            if (!k.graficos.contains(f) && admitir(f))
                k.graficos.append(f);
        return;
    }
    // Groups of type, files and description, with the files separated by ";". The loop asks for
    // the first two, so a last group without a description is still read.
    for (int i = 0; i + 1 < partes.size(); i += 3) {
        Adjunto a{partes.at(i), {}, partes.value(i + 2)};
        for (const QString &f : partes.at(i + 1).split(u';', Qt::SkipEmptyParts))
            if (admitir(f.trimmed()))
                a.nombres << f.trimmed();
        // A group whose names were all refused would show as a document with nothing to open.
        if (!a.nombres.isEmpty())
            k.adjuntos.append(a);
    }
}

// Serves ~M and ~N. It stores nothing in the concepts: measurements only check the quantities that
// ~D and ~Y gave.
void Importacion::leerM(const RegistroBc3 &r)
{
    const QStringList codigos = r.campos.value(0);
    // Without a child there is no line to compare with; a measurement that names no parent has
    // nothing to be looked up under either.
    if (codigos.size() < 2 || codigos.at(1).isEmpty())
        return;
    const QString padre = concepto(r, codigos.at(0)).codigo;
    const QString hijo = concepto(r, codigos.at(1)).codigo;
    const QString total = campo(r, 2);
    // Comes after both concepts are looked up, so undefined codes are reported even when the total
    // is missing.
    if (total.isEmpty())
        return;
    m_mediciones.append({r.linea, r.letra, padre, hijo, numero(r, hijo, total, 0)});
}

// Once every ~D is read, whatever the order of the records and the kind of the parent.
void Importacion::comprobarMediciones()
{
    for (const Medicion &m : std::as_const(m_mediciones)) {
        const auto p = m_cantidades.constFind(m.padre);
        // An empty iterator stands in when the parent has no quantities. The condition below tests
        // the parent first, so the empty one is not compared.
        const auto l = p != m_cantidades.cend() ? p->constFind(m.hijo) : QHash<QString, double>::const_iterator();
        if (p == m_cantidades.cend() || l == p->cend()) {
            incidencia(Gravedad::Aviso, m.linea, m.letra, m.hijo,
                       tr("La medición no corresponde a ninguna línea de la descomposición de %1.").arg(m.padre));
            continue;
        }
        // With a tolerance of 0.005, 12.344 against 12.34 passes and 12.35 warns. The relative
        // term absorbs the rounding of large binary numbers, which would otherwise fail at the
        // very limit.
        if (std::abs(*l - m.total) > m_tolerancia + 1e-9 * std::abs(*l))
            incidencia(Gravedad::Aviso, m.linea, m.letra, m.hijo,
                       tr("La medición (%1) no coincide con la cantidad de la descomposición de %2 (%3).")
                           .arg(m.total)
                           .arg(m.padre)
                           .arg(*l));
    }
}

// Turns codes into positions once, so the walks and the roll-up do no hashing. It must run after
// the last concept is added, which includes a root made from the file name.
void Importacion::enlazar()
{
    for (Concepto &k : m_conceptos)
        for (Linea &l : k.lineas)
            l.indice = m_indice.value(l.hijo, -1);
}

// A decomposition line that would close a cycle is left out, so the base holds none. The walk
// keeps its path in a list of its own: a chain of any depth is walked.
void Importacion::quitarCiclos()
{
    // Not seen, on the current path, and finished with everything below it. A child on the path
    // closes a cycle; a finished one cannot, so it is not walked again.
    enum : char { Nuevo, EnCamino, Hecho };
    std::vector<char> estado(std::size_t(m_conceptos.size()), Nuevo);
    // A step of the path: the concept and the line to look at next, in place of the frame a
    // recursive call would have.
    struct Marco {
        int concepto;
        int siguiente;
    };
    std::vector<Marco> pila;
    for (int inicio = 0; inicio < m_conceptos.size(); ++inicio) {
        if (estado[std::size_t(inicio)] != Nuevo)
            continue;
        estado[std::size_t(inicio)] = EnCamino;
        pila.push_back({inicio, 0});
        while (!pila.empty()) {
            // A copy, since adding to pila further down may move its elements.
            const Marco m = pila.back();
            Concepto &k = m_conceptos[m.concepto];
            if (m.siguiente >= k.lineas.size()) {
                estado[std::size_t(m.concepto)] = Hecho;
                pila.pop_back();
                continue;
            }
            const Linea &l = k.lineas.at(m.siguiente);
            const int h = l.indice;
            // The line leads back to a concept the walk is still inside, possibly the same one.
            // With A → B → A the line of A inside B goes, and the line of B inside A stays.
            if (h >= 0 && estado[std::size_t(h)] == EnCamino) {
                // Steps back to where the cycle starts; the child is on the path, so the search
                // ends there.
                std::size_t desde = pila.size() - 1;
                while (pila[desde].concepto != h)
                    --desde;
                QStringList ciclo;
                constexpr std::size_t Mostrados = 12;
                for (std::size_t i = desde; i < pila.size(); ++i) {
                    // Long cycles are shortened in the message. One of 20 concepts shows the first
                    // 12, an ellipsis, the 20th and the repeated child; one of 13 is shown whole,
                    // as the ellipsis would replace nothing.
                    if (i - desde == Mostrados && pila.size() - desde > Mostrados + 1) {
                        ciclo << QStringLiteral("…");
                        i = pila.size() - 1;
                    }
                    ciclo << m_conceptos.at(pila[i].concepto).codigo;
                }
                ciclo << l.hijo;
                incidencia(Gravedad::Aviso, l.linea, u'D', k.codigo,
                           tr("Descomposición cíclica (%1): la línea de %2 no se importa.")
                               .arg(ciclo.join(QStringLiteral(" → ")), l.hijo));
                // siguiente is not advanced, because the following line has slid into this
                // position. The reference l is dead from here on.
                k.lineas.removeAt(m.siguiente);
                continue;
            }
            // Advanced before the push, which may move the top element. On coming back the walk
            // goes on with the next line.
            ++pila.back().siguiente;
            if (h >= 0 && estado[std::size_t(h)] == Nuevo) {
                estado[std::size_t(h)] = EnCamino;
                pila.push_back({h, 0});
            }
        }
    }
}

// The sum of a concept's lines in the roll-up's order: percentages last, each on the amounts
// before it that its mask takes; a decomposed line at the price its own lines give when it is
// descended into (debajo), its own price when not.
double Importacion::sumarLineas(Concepto &k, bool descender, const std::vector<double> &debajo)
{
    double suma = 0;
    for (int i = 0; i < k.lineas.size(); ++i) {
        Linea &l = k.lineas[i];
        // The child's own price stands unless the line is a percentage or its child is taken from
        // its own lines.
        double p = l.precioBase;
        if (l.tipo == TipoFIEBDC::Porcentaje) {
            // With an empty mask the base is the sum so far: after amounts of 10 and 20, a yield
            // of 0.03 gives a price of 30 and adds 0.9.
            p = suma;
            if (const QString mascara = MascaraPorcentaje(l.hijo); !mascara.isEmpty()) {
                p = 0;
                // Stops before the line itself. The prices of those before it were already set in
                // this pass, so one percentage can apply to another that precedes it.
                for (int j = 0; j < i; ++j)
                    if (CumpleMascaraPorcentaje(mascara, k.lineas.at(j).hijo))
                        p += k.lineas.at(j).rendimiento * k.lineas.at(j).precio;
            }
        } else if (descender && l.indice >= 0 && !m_conceptos.at(l.indice).lineas.isEmpty()) {
            // Needs acyclic lines: with a cycle the result would depend on how many levels are
            // run.
            p = debajo[std::size_t(l.indice)];
        }
        // The last pass leaves here the price that escribir stores for the line.
        l.precio = p;
        suma += l.rendimiento * p;
    }
    return suma;
}

// The roll-up, level by level: each concept's sum and costs are worked out once per level from
// those of the level below, so the work grows with the lines, never with the paths through them.
bool Importacion::calcular()
{
    // Every concept named somewhere is a node; what no chapter lists hangs from the root.
    for (Concepto &k : m_conceptos) {
        // The root itself keeps no parent, which escribir turns into a single node with an empty
        // one.
        if (k.codigo != m_raiz && k.padres.isEmpty())
            k.padres.append(m_raiz);
    }
    for (Concepto &k : m_conceptos) {
        for (Linea &l : k.lineas) {
            // Indexed without a check: leerD created every child, and enlazar gave its position.
            const Concepto &h = m_conceptos.at(l.indice);
            l.precioBase = h.definido ? h.precio : 0;
            l.precio = l.precioBase;
            // Comes first, so a code with "%" is a percentage even when its concept has another
            // type or lines of its own. Lines left after the cycle removal decide between
            // auxiliary and plain.
            if (l.hijo.contains(u'%'))
                l.tipo = TipoFIEBDC::Porcentaje;
            else if (!h.lineas.isEmpty())
                l.tipo = TipoFIEBDC::Auxiliar;
            else
                l.tipo = h.definido ? h.tipo : TipoFIEBDC::SinClasificar;
        }
        // The order the roll-up reads them in: by kind, then code.
        std::stable_sort(k.lineas.begin(), k.lineas.end(), [](const Linea &a, const Linea &b) {
            // Percentages depend on what precedes them, so this order changes prices. The sort is
            // stable: lines equal in kind and code stay in file order.
            return a.tipo != b.tipo ? a.tipo < b.tipo : a.hijo < b.hijo;
        });
    }
    const std::size_t n = std::size_t(m_conceptos.size());
    qint64 total = 0;
    for (const Concepto &k : std::as_const(m_conceptos))
        total += k.lineas.size();
    // Upper bound of the lines visited by the two loops, used for progress alone; the max covers a
    // base without lines.
    total = std::max<qint64>(total * 2 * Niveles, 1);
    qint64 hecho = 0, siguiente = Paso;
    const auto seguir = [&](qsizetype lineas) {
        // Counts lines, not concepts, and may jump past a multiple of Paso, so it keeps the next
        // threshold instead of testing a remainder.
        hecho += lineas;
        if (hecho < siguiente)
            return true;
        siguiente = hecho + Paso;
        return avanzar(m_total + m_total * hecho / total, 3 * m_total);
    };
    // The sums: r levels below a concept are taken from those of r - 1 levels.
    std::vector<double> debajo(n, 0), ahora(n, 0);
    // If A takes 2 of B and B takes 3 of C at 5, the first pass gives B = 15 and A twice B's
    // stated price. The second reads 15 for B and gives A = 30.
    for (int r = 1; r <= Niveles; ++r) {
        for (std::size_t i = 0; i < n; ++i) {
            Concepto &k = m_conceptos[qsizetype(i)];
            // Its entry stays 0 but is not read, because sumarLineas descends just into children
            // that have lines.
            if (k.lineas.isEmpty())
                continue;
            ahora[i] = sumarLineas(k, r > 1, debajo);
            if (!seguir(k.lineas.size()))
                return false;
        }
        // Two arrays, so a level reads finished sums of the level below and the order of the
        // concepts does not matter.
        std::swap(debajo, ahora);
    }
    // The costs the same way: those of a concept r levels deep are its own lines' plus, for each
    // line, its yield times those of the child r - 1 levels deep.
    std::vector<CostesPartida> propios(n), previos(n), actuales(n);
    // Uses the line prices left by the last pass above, so the sums must be complete first. These
    // are the costs of a concept one level deep.
    for (std::size_t i = 0; i < n; ++i)
        for (const Linea &l : std::as_const(m_conceptos.at(qsizetype(i)).lineas))
            propios[i].Sumar(l.tipo, 1.0, l.rendimiento, l.precio);
    previos = propios;
    for (int r = 2; r <= Niveles; ++r) {
        for (std::size_t i = 0; i < n; ++i) {
            // Starts again from the own costs at each level; adding to the previous result would
            // count the children twice.
            CostesPartida c = propios[i];
            for (const Linea &l : std::as_const(m_conceptos.at(qsizetype(i)).lineas)) {
                const CostesPartida &h = previos[std::size_t(l.indice)];
                c.MedAux += l.rendimiento * h.MedAux;
                c.Maq += l.rendimiento * h.Maq;
                c.Mat += l.rendimiento * h.Mat;
                c.Mo += l.rendimiento * h.Mo;
                c.HorasMo += l.rendimiento * h.HorasMo;
            }
            actuales[i] = c;
            if (!seguir(m_conceptos.at(qsizetype(i)).lineas.size()))
                return false;
        }
        std::swap(previos, actuales);
    }
    // After the last swap the deepest level is in previos, and actuales holds the one before it.
    for (std::size_t i = 0; i < n; ++i)
        m_conceptos[qsizetype(i)].costes = previos[i];
    return true;
}

// Two names the external files folder would take for one get distinct names there.
void Importacion::nombrarFicheros()
{
    // Lower case, so names that differ in capitals alone are told apart even where the file system
    // does not do so.
    QSet<QString> usados;
    for (auto it = m_ficheros.cbegin(); it != m_ficheros.cend(); ++it) {
        const QString limpio = core::LimpiarNombreFichero(it.key().trimmed());
        QString nombre = limpio;
        // The number goes before the suffix to keep the file type. If cleaning leaves them
        // unchanged, "FOTO.JPG" and "foto.jpg" become "FOTO.JPG" and "foto-2.jpg".
        const QFileInfo partes(limpio);
        const QString sufijo = partes.suffix().isEmpty() ? QString() : u'.' + partes.suffix();
        const QString raiz = sufijo.isEmpty() ? limpio : limpio.left(limpio.size() - sufijo.size());
        // Tries numbers until one is free, as "foto-2.jpg" may itself be the name of another file.
        for (int n = 2; usados.contains(nombre.toLower()); ++n)
            nombre = raiz + u'-' + QString::number(n) + sufijo;
        usados.insert(nombre.toLower());
        m_guardados.insert(it.key(), nombre);
    }
}

// A length of 0 means no cut. Texts are cut here to the width the caller gives for the column.
QVariant texto(const QString &t, int largo = 0)
{
    return largo > 0 ? t.left(largo) : t;
}

// Stores a missing text as NULL rather than as an empty string.
QVariant vacioNulo(const QString &t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Writes the base in one transaction: its own row first, as its number goes into the others, then
// nodes, lines and texts, and last the record of the import. Needs the summary and the stored file
// names, and throws when cancelled.
void Importacion::escribir()
{
    db::Connection &c = m_core.dbKuvoConst2();
    db::Transaction t(c);
    const Concepto *raiz = m_indice.contains(m_raiz) ? &m_conceptos.at(m_indice.value(m_raiz)) : nullptr;
    // A root without a summary, such as one made from the file name, leaves the base described by
    // the name of the file.
    const QString descripcion = raiz && !raiz->resumen.isEmpty() ? raiz->resumen : m_nombre;
    const int base = Crear_Base_Fiebdc(m_core, {m_raiz, m_propiedad, m_version, m_juego, descripcion, m_divisa, m_pliegos});
    db::BatchInsert nodo(c, QStringLiteral("BD_FIEBDCNODOS"), ColumnasNodosFiebdc());
    db::BatchInsert linea(c, QStringLiteral("BD_FIEBDCHOJAS"), ColumnasHojasFiebdc());
    db::BatchInsert textos(c, QStringLiteral("BD_FIEBDCTEXTOS"), ColumnasTextosFiebdc());
    // Codes are cut to their column: of two that become one, the first keeps its texts.
    QSet<QString> conTextos;
    // The pictures and documents of a concept as its rows list them, under their stored names.
    const auto ficheros = [this](const Concepto &k) {
        // A name without an entry in m_guardados belongs to a file that was not found; it is
        // listed as the record gave it.
        QStringList graficos;
        for (const QString &f : k.graficos)
            graficos << m_guardados.value(f, f);
        // Builds the list that Eliminar_Base later reads back: type A with x.pdf and y.pdf and the
        // description Plano gives "A\x.pdf;y.pdf;\Plano\".
        QString adjuntos;
        for (const Adjunto &a : k.adjuntos) {
            QString nombres;
            for (const QString &f : a.nombres)
                nombres += m_guardados.value(f, f) + u';';
            adjuntos += a.tipo + u'\\' + nombres + u'\\' + a.descripcion + u'\\';
        }
        return std::pair{graficos.join(u'\\'), adjuntos};
    };
    qint64 filas = 0;
    const qint64 total = m_conceptos.size();
    for (const Concepto &k : std::as_const(m_conceptos)) {
        // A summary too long for its column is kept whole as the text of a concept without one.
        const QString largo = k.lineaTexto > 0 || k.resumen.size() <= LargoResumen ? k.texto : k.resumen;
        // Three cases. With a ~T both texts are equal and the description is stored as NULL. With
        // a short summary and no ~T the text is NULL and the description holds the summary. With a
        // long one the whole summary goes to the text and the description is NULL.
        const QString desc = k.lineaTexto > 0 || !largo.isEmpty() ? largo : k.resumen;
        const auto [graficos, adjuntos] = ficheros(k);
        // A code that no ~C defines has no node: only the lines that name it.
        if (k.definido) {
            // The texts once, whatever the chapters that place the concept: its nodes read them there.
            const QString codigo = k.codigo.left(100);
            // A concept with nothing to say gets no row. The cut code is compared, since two long
            // codes may share their first 100 characters.
            if ((!largo.isEmpty() || !desc.isEmpty() || !k.parametrica.isEmpty()) && !conTextos.contains(codigo)) {
                conTextos.insert(codigo);
                textos.add({base, codigo, vacioNulo(largo), desc == largo ? QVariant() : vacioNulo(desc),
                            vacioNulo(k.parametrica)});
            }
            // The root has no parent, so one empty entry makes the loop write its node once. A
            // concept under two chapters gets two nodes with the same costs.
            const QStringList padres = k.padres.isEmpty() ? QStringList{QString()} : k.padres;
            for (const QString &padre : padres)
                nodo.add({base,
                          codigo,
                          texto(padre, 100),
                          texto(k.resumen, LargoResumen),
                          QVariant(),
                          QVariant(),
                          k.capitulo || k.codigo == m_raiz ? 0 : 1,
                          texto(k.unidad, 50),
                          k.precio,
                          k.tipo,
                          QVariant(),
                          k.costes.HorasMo,
                          k.costes.MedAux,
                          k.costes.Mo,
                          k.costes.Mat,
                          k.costes.Maq,
                          graficos,
                          adjuntos});
        }
        // Outside the test above, so the lines of an undefined parent are written as well.
        for (const Linea &l : k.lineas) {
            const Concepto &h = m_conceptos.at(l.indice);
            const auto [graficosHijo, adjuntosHijo] = ficheros(h);
            // The child's long text and parametric definition stay in its node alone: a line
            // shows its summary, and whoever evaluates the family reads the node.
            linea.add({base,
                       texto(h.codigo, 100),
                       texto(k.codigo, 100),
                       texto(h.resumen, LargoResumen),
                       QString(),
                       texto(h.resumen, LargoResumen),
                       texto(h.unidad, 50),
                       l.precio,
                       l.tipo,
                       l.factor,
                       l.rendimiento,
                       QString(),
                       graficosHijo,
                       adjuntosHijo});
        }
        // Counts concepts whatever their number of lines. The exception leaves before the commit,
        // and the flag set by avanzar tells ejecutar that it was a cancel.
        if (!paso(2, ++filas, total))
            throw std::runtime_error("cancelled");
    }
    // The batches are emptied here, inside the transaction, so their last rows are part of what is
    // committed.
    nodo.flush();
    linea.flush();
    textos.flush();
    // What confirmarRepetida searches by name and fingerprint. The name is cut to 250 characters
    // in both places, or a long one would not be found again.
    c.execute(db::SqlStatement("INSERT INTO BD_FIEBDCIMPORTADAS (IDBD, FICHERO, FECHA, HUELLA, CONCEPTOS, LINEAS) "
                               "VALUES (:b, :f, :d, :h, :c, :l)")
                  .bind(QStringLiteral("b"), base)
                  .bind(QStringLiteral("f"), m_nombre.left(250))
                  .bind(QStringLiteral("d"), QDateTime::currentDateTime())
                  .bind(QStringLiteral("h"), m_huella)
                  .bind(QStringLiteral("c"), m_resultado.resumen.conceptos())
                  .bind(QStringLiteral("l"), qint64(m_resultado.resumen.lineas)));
    c.refreshStatistics({QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("BD_FIEBDCTEXTOS")});
    // The last chance to cancel: after the commit the base exists and the copying asks no more.
    if (!avanzar(3 * m_total, 3 * m_total))
        throw std::runtime_error("cancelled");
    t.commit();
    // Set after the commit, so a cancelled or failed run does not report a base number.
    m_resultado.base = base;
}

// After the commit: a kill while copying leaves files of a base that exists, never of one that
// does not. A file that cannot be copied is an incident; the base stays.
void Importacion::copiarFicheros(int base)
{
    const QString externos = m_core.CarpetaExternos();
    for (auto it = m_ficheros.cbegin(); it != m_ficheros.cend(); ++it) {
        // The same path function that Eliminar_Base uses, with the same base number and stored
        // name, so removal finds these files.
        const QString destino = Ruta_Fichero_Base(externos, base, m_guardados.value(it.key(), it.key()));
        QDir().mkpath(QFileInfo(destino).absolutePath());
        if (core::Copiar_Fichero_Entero(it.value(), destino))
            ++m_copiados;
        else
            incidencia(Gravedad::Aviso, 0, QChar(), it.key(),
                       tr("No se puede copiar «%1» en %2.").arg(it.key(), externos));
    }
}

// Must run after the cycles are removed, for the lines to match those written, and before
// escribir, which stores the counts.
void Importacion::resumir()
{
    ResumenImportacionBc3 &r = m_resultado.resumen;
    for (const Concepto &k : std::as_const(m_conceptos)) {
        // Undefined codes and the root are left out, together with whatever lines they have.
        if (!k.definido || k.codigo == m_raiz)
            continue;
        // Being a chapter goes before the type, so a concept falls in one group alone.
        if (k.capitulo)
            ++r.capitulos;
        else if (k.tipo == TipoFIEBDC::ManoObra)
            ++r.manoObra;
        else if (k.tipo == TipoFIEBDC::Maquinaria)
            ++r.maquinaria;
        else if (k.tipo == TipoFIEBDC::Materiales)
            ++r.materiales;
        else
            ++r.sinClasificar;
        if (!k.lineas.isEmpty())
            ++r.descompuestos;
        r.lineas += k.lineas.size();
        if (k.lineaTexto > 0)
            ++r.textos;
    }
}

// A file of the same name and bytes imported before is imported again only when the user says so.
bool Importacion::confirmarRepetida()
{
    // Without a callback nobody can be asked, and the file is imported again.
    if (!m_confirmar)
        return true;
    // The join drops records whose base is gone; of several earlier imports the one with the
    // highest number is offered.
    QSqlQuery q = m_core.dbKuvoConst2().exec(
        db::SqlStatement("SELECT i.IDBD, b.DESCRIPCION, i.FECHA FROM BD_FIEBDCIMPORTADAS i, BD_FIEBDCBD b "
                         "WHERE b.ID = i.IDBD AND i.FICHERO = :f AND i.HUELLA = :h ORDER BY i.IDBD DESC LIMIT 1")
            .bind(QStringLiteral("f"), m_nombre.left(250))
            .bind(QStringLiteral("h"), m_huella));
    if (!q.next())
        return true;
    return m_confirmar({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDateTime()});
}

// Runs the phases in order and returns the incidents gathered so far wherever it stops. A result
// without a base means it was cancelled, or that the file was refused by an incident of kind
// Error.
ResultadoImportacionBc3 Importacion::ejecutar(QByteArray datos)
{
    // Taken before the bytes are moved into the reader, and asked about before the work of
    // parsing.
    m_huella = ImportadorBc3::Huella(datos);
    if (!confirmarRepetida()) {
        m_resultado.cancelada = true;
        return m_resultado;
    }
    LectorBc3 lector(std::move(datos));
    m_total = std::max<qint64>(lector.tamano(), 1);
    QList<RegistroBc3> registros;
    QMap<QChar, int> omitidos;
    QMap<QChar, int> primera;
    RegistroBc3 r;
    const auto terminar = [this] {
        m_resultado.incidencias = m_incidencias.lista();
        return m_resultado;
    };
    while (lector.siguiente(r)) {
        registros.append(r);
        if (registros.size() % Paso == 0 && !avanzar(lector.posicion(), 3 * m_total)) {
            // The reader keeps its own incidents. They are taken over on both ways out of the
            // loop, and before this object adds others, as the assignment replaces the collection.
            m_incidencias = lector.coleccion();
            return terminar();
        }
    }
    m_incidencias = lector.coleccion();
    if (lector.hayError())
        return terminar();
    if (registros.isEmpty() || registros.first().letra != u'V') {
        incidencia(Gravedad::Error, registros.isEmpty() ? 1 : registros.first().linea,
                   registros.isEmpty() ? QChar() : registros.first().letra, QString(),
                   tr("El fichero no empieza por un registro ~V."));
        return terminar();
    }
    // The codes first: a code keeps its "#" marks when without them it would be another's.
    QSet<QString> sinMarca;
    // Codes written without a mark. Collected in a pass of their own, because the plain code may
    // come after the marked one.
    for (const RegistroBc3 &c : std::as_const(registros))
        if (c.letra == u'C' && !campo(c, 0).endsWith(u'#'))
            sinMarca.insert(campo(c, 0));
    for (const RegistroBc3 &c : std::as_const(registros)) {
        const QString original = campo(c, 0);
        if (c.letra != u'C' || !original.endsWith(u'#'))
            continue;
        const QString limpio = sinMarcas(original);
        // With both "01#" and "01" in the file the first keeps its mark, or the two would merge
        // into one concept. "02#" alone becomes "02".
        if (sinMarca.contains(limpio)) {
            m_claves.insert(original, original);
            aviso(c, original, tr("El código sin «#» sería el de otro concepto: se conserva «%1».").arg(original));
        } else {
            m_claves.insert(original, limpio);
        }
    }
    // Definitions go before the other records, so a ~D that names a concept defined further down
    // does not report it as undefined.
    for (const RegistroBc3 &c : std::as_const(registros))
        if (c.letra == u'C')
            leerC(c);
    for (const RegistroBc3 &c : std::as_const(registros)) {
        switch (c.letra.unicode()) {
        case u'V': leerV(c); break;
        case u'K': leerK(c); break;
        case u'C': break;
        case u'D': leerD(c, false); break;
        case u'Y': leerD(c, true); break;
        case u'T': leerT(c); break;
        case u'P': leerP(c); break;
        case u'L': leerL(c); break;
        case u'G': leerFicheros(c, true); break;
        case u'F': leerFicheros(c, false); break;
        case u'M':
        case u'N': leerM(c); break;
        default:
            // The line of the first omitted record of a letter is kept, so a single incident can
            // point at it and give the count.
            if (!omitidos.contains(c.letra))
                primera.insert(c.letra, c.linea);
            ++omitidos[c.letra];
            break;
        }
    }
    // The concepts now hold what is needed; the raw records of a large file would otherwise stay
    // in memory through the roll-up.
    registros.clear();
    for (auto it = omitidos.cbegin(); it != omitidos.cend(); ++it)
        incidencia(Gravedad::Informacion, primera.value(it.key()), it.key(), QString(),
                   tr("Registros ~%1 omitidos: %2.").arg(it.key()).arg(it.value()));
    // Runs before a root is made up, since it compares codes as the records gave them.
    comprobarMediciones();
    if (m_raiz.isEmpty()) {
        // Without a root the base takes the file's name for it.
        m_raiz = QFileInfo(m_nombre).completeBaseName();
        if (m_raiz.isEmpty())
            m_raiz = QStringLiteral("BC3");
        Concepto k;
        k.codigo = m_raiz;
        k.definido = true;
        k.capitulo = true;
        m_indice.insert(m_raiz, int(m_conceptos.size()));
        m_conceptos.append(k);
        incidencia(Gravedad::Aviso, 1, u'C', m_raiz,
                   tr("El fichero no tiene concepto raíz (##): la base lo toma del nombre del fichero."));
    }
    // Links first, because the walk follows positions; cycles next, because the roll-up and the
    // choice of auxiliary lines count on their absence.
    enlazar();
    quitarCiclos();
    if (!calcular())
        return terminar();
    nombrarFicheros();
    resumir();
    try {
        escribir();
    } catch (...) {
        // The exception of a cancel becomes a normal result. Others go on to the caller unchanged.
        if (m_resultado.cancelada)
            return terminar();
        throw;
    }
    copiarFicheros(m_resultado.base);
    // Known only after the copy, and the incident count waits for it too, since failed copies add
    // to it.
    m_resultado.resumen.ficheros = m_copiados;
    m_resultado.resumen.incidencias = m_incidencias.total();
    return terminar();
}

} // namespace

// Gives the new base its number and its row. Short fields are cut to their columns and the
// specifications are stored whole.
int Crear_Base_Fiebdc(core::TDBKUVO &core, const DatosBaseFiebdc &datos)
{
    db::Connection &c = core.dbKuvoConst2();
    // Two imports may read the same next number; the one whose insert collides tries again with a
    // fresh number, up to the limit given here.
    return db::retryOnUniqueViolation(c, 5, [&] {
        // Never the user's own number, even when that base could not be made.
        const int id = std::max(core.Siguiente_Valor(QStringLiteral("BD_FIEBDCBD"), QStringLiteral("ID")),
                                TFrmImportarBDFIEBDCDM::BaseUsuario + 1);
        c.execute(db::SqlStatement("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, PROPIEDAD, VERSION, JUEGOCARACTERES, "
                                   "DESCRIPCION, DIVISA, PLIEGOS) VALUES (:id, :e, :p, :v, :j, :d, :m, :l)")
                      .bind(QStringLiteral("id"), id)
                      .bind(QStringLiteral("e"), datos.idExterno.left(100))
                      .bind(QStringLiteral("p"), datos.propiedad.left(100))
                      .bind(QStringLiteral("v"), datos.version.left(100))
                      .bind(QStringLiteral("j"), datos.juego.left(100))
                      .bind(QStringLiteral("d"), datos.descripcion.left(250))
                      .bind(QStringLiteral("m"), datos.divisa.left(20))
                      .bind(QStringLiteral("l"), datos.pliegos));
        // Texts left under a number no base held would be read as the new base's.
        c.execute(db::SqlStatement("DELETE FROM BD_FIEBDCTEXTOS WHERE IDBD = :id").bind(QStringLiteral("id"), id));
        // The value of the attempt that succeeded, which is why the number is chosen inside the
        // lambda.
        return id;
    });
}

ImportadorBc3::ImportadorBc3(core::TDBKUVO &core) : m_core(core) {}

// SHA-256 as 64 hexadecimal digits. It covers the bytes alone, so the same content under another
// name has the same fingerprint.
QString ImportadorBc3::Huella(const QByteArray &datos)
{
    return QString::fromLatin1(QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex());
}

QString ImportadorBc3::Texto_Resumen(const ResumenImportacionBc3 &r)
{
    // Successive arg calls replace the lowest marker left, so their order must follow the numbers
    // in the text. A translation may move the markers but must keep them all.
    return tr("Importados %1 conceptos (%2 capítulos, %3 sin clasificar, %4 de mano de obra, %5 de maquinaria y %6 "
              "de materiales), %7 descomposiciones con %8 líneas, %9 textos y %10 ficheros copiados; %11 incidencias.")
        .arg(r.conceptos())
        .arg(r.capitulos)
        .arg(r.sinClasificar)
        .arg(r.manoObra)
        .arg(r.maquinaria)
        .arg(r.materiales)
        .arg(r.descompuestos)
        .arg(r.lineas)
        .arg(r.textos)
        .arg(r.ficheros)
        .arg(r.incidencias);
}

// Checks the file, reads it whole and hands it on with its folder, where pictures and documents
// are looked for. Refusals come back as an incident; a file that cannot be opened throws.
ResultadoImportacionBc3 ImportadorBc3::Importar(const QString &ruta, const Progreso &progreso)
{
    // Only made here; nothing is opened until the checks below have passed.
    QFile f(ruta);
    const QFileInfo info(ruta);
    // A device or a FIFO is never opened: it could be read forever.
    if (info.exists() && !esFicheroNormal(info.canonicalFilePath())) {
        ResultadoImportacionBc3 r;
        r.incidencias.append({IncidenciaBc3::Gravedad::Error, 0, QChar(), QString(),
                              tr("«%1» no es un fichero normal: no se importa.").arg(ruta)});
        return r;
    }
    // Tested on the size before reading, so an oversized file is not loaded into memory.
    if (info.size() > LectorBc3::kTamanoMaximo) {
        ResultadoImportacionBc3 r;
        r.incidencias.append({IncidenciaBc3::Gravedad::Error, 0, QChar(), QString(),
                              tr("El fichero pasa de 512 MB: no se importa.")});
        return r;
    }
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("No se puede abrir el fichero %1: %2").arg(ruta, f.errorString()).toStdString());
    return Importar_Datos(f.readAll(), info.fileName(), info.absolutePath(), progreso);
}

// For bytes already in memory. With an empty folder the files they name are not copied.
ResultadoImportacionBc3 ImportadorBc3::Importar_Datos(QByteArray datos, const QString &nombre, const QString &carpeta,
                                                      const Progreso &progreso)
{
    Importacion importacion(m_core, nombre, carpeta, progreso, m_confirmarRepetida);
    return importacion.ejecutar(std::move(datos));
}

// Deletes the rows of a base in one transaction and its files afterwards. A failure before the
// commit leaves the files in place for the rows that still list them.
void ImportadorBc3::Eliminar_Base(int base)
{
    if (base == TFrmImportarBDFIEBDCDM::BaseUsuario)
        throw std::invalid_argument("The user base is never removed.");
    db::Connection &c = m_core.dbKuvoConst2();
    // Filled before the deletes, as the rows are where the names of the base's files are kept.
    QStringList ficheros;
    {
        db::Transaction t(c);
        for (const char *tabla : {"BD_FIEBDCNODOS", "BD_FIEBDCHOJAS"}) {
            QSqlQuery q = c.exec(db::SqlStatement(QStringLiteral("SELECT FICHEROSGRAFICOS, FICHEROSADJUNTOS FROM %1 "
                                                                 "WHERE IDBD = :b AND (FICHEROSGRAFICOS <> '' "
                                                                 "OR FICHEROSADJUNTOS <> '')")
                                                      .arg(QLatin1String(tabla)))
                                     .bind(QStringLiteral("b"), base));
            while (q.next()) {
                QStringList lista;
                if (core::SepararListaArchivos(q.value(0).toString(), lista))
                    ficheros += lista;
                const QString adjuntos = q.value(1).toString();
                // Positions in this list count from 1. The reading function moves it past each
                // group and gives false when no group is left.
                int posicion = 1;
                QString tipo, descripcion;
                while (core::LeerGrupoDocumentos(adjuntos, posicion, tipo, lista, descripcion))
                    ficheros += lista;
            }
        }
        // Dependent rows go first and the row of the base last.
        for (const char *sql : {"DELETE FROM BD_FIEBDCHOJAS WHERE IDBD = :b", "DELETE FROM BD_FIEBDCNODOS WHERE IDBD = :b",
                                "DELETE FROM BD_FIEBDCTEXTOS WHERE IDBD = :b",
                                "DELETE FROM BD_FIEBDCIMPORTADAS WHERE IDBD = :b", "DELETE FROM BD_FIEBDCBD WHERE ID = :b"})
            c.execute(db::SqlStatement(sql).bind(QStringLiteral("b"), base));
        t.commit();
    }
    // A picture is listed by the node and again by the lines that use the concept.
    ficheros.removeDuplicates();
    const QString externos = m_core.CarpetaExternos();
    // The result is ignored: a listed file may have been missing at the import and so not be
    // there.
    for (const QString &f : std::as_const(ficheros))
        QFile::remove(Ruta_Fichero_Base(externos, base, f));
    AvisosBasePrecios::Liberar_Arbol_Operaciones();
}

} // namespace kuvo::pricedb
