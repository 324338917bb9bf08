/*
 * Turns a list of master records into the data source of a mail merge and opens the document that
 * uses it. Combinar drives the run: EscribirFicheroCombinar walks the dataset, Valores turns each
 * row into 14 texts, Contenido puts the Titulos line before them and encodes the whole, and the
 * bytes replace the previous file. The document is opened only after a complete write, so it finds
 * the fresh data. Titles and values meet by position alone: a column added or moved in one has to
 * change in the other.
 */
#include "projects/etiquetas/combinarcorrespondencia.h"

#include "core/lib/mensajes.h"
#include "platform/db/dataset.h"
#include "platform/office/codepages.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QFile>

namespace kuvo::projects::combinar {
namespace {

// Each window keeps its own titles, so that a translation may differ per window.
const char *const titulosClientes[14] = {
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Nº"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Ref."),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "NIF"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Nombre"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Persona de Contacto"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Dirección"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "C.P."),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Población"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Provincia"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Teléfono"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Tel.Movil"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Fax"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "Web"),
    QT_TRANSLATE_NOOP("TFormArchivosClientes", "E-mail"),
};
// The order follows the list that Valores builds; a swapped entry would put a title over another
// column's data without any error.
const char *const titulosProveedores[14] = {
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Nº"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Ref."),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "NIF"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Nombre"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Persona de Contacto"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Dirección"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "C.P."),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Población"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Provincia"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Teléfono"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Tel.Movil"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Fax"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "Web"),
    QT_TRANSLATE_NOOP("TFormArchivosProveedores", "E-mail"),
};
const char *const titulosObreros[14] = {
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Nº"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Ref."),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "NIF"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Nombre"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Persona de Contacto"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Dirección"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "C.P."),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Población"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Provincia"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Teléfono"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Tel.Movil"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Fax"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "Web"),
    QT_TRANSLATE_NOOP("TFormArchivosObreros", "E-mail"),
};

// Works on its own copy and replaces one character by one, so the length stays: CR LF between two
// words becomes two blanks.
QString limpio(QString valor)
{
    // A tab or line break inside a value would shift the columns.
    for (QChar &c : valor)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return valor;
}

// A column the dataset lacks and a null field both give an empty text, so lists with different
// columns can share Valores.
QString texto(const db::Dataset &fila, const char *campo)
{
    if (!fila.hasField(QLatin1String(campo)))
        return {};
    const db::Field f = fila.field(QLatin1String(campo));
    return f.isNull() ? QString() : f.asString();
}

} // namespace

QStringList Titulos(TipoMaestro tipo)
{
    // The source texts are the same in the three tables, so the context is what selects a window's
    // own translation; it changes together with the table.
    const char *contexto = "TFormArchivosClientes";
    const char *const *titulos = titulosClientes;
    if (tipo == TipoMaestro::Proveedor) {
        contexto = "TFormArchivosProveedores";
        titulos = titulosProveedores;
    } else if (tipo == TipoMaestro::Obrero) {
        contexto = "TFormArchivosObreros";
        titulos = titulosObreros;
    }
    QStringList out;
    for (int i = 0; i < 14; ++i)
        out << QCoreApplication::translate(contexto, titulos[i]);
    return out;
}

QStringList Valores(const db::Dataset &fila, TipoMaestro tipo)
{
    // Worker rows are read from EMAIL instead of MAIL, and their contact person and web go out as
    // empty texts, which hold the place of those columns.
    const bool obrero = tipo == TipoMaestro::Obrero;
    // NREG is read without the hasField test made in texto, so the list has to carry it; a null
    // number gives an empty text, not 0.
    const db::Field nreg = fila.field("NREG");
    // The second value is blank for every kind of record: it fills the "Ref." column and keeps NIF
    // third.
    return {nreg.isNull() ? QString() : QString::number(nreg.asInt64()),
            QString(),
            texto(fila, "NIF"),
            texto(fila, "NOM"),
            obrero ? QString() : texto(fila, "PER"),
            texto(fila, "DIR"),
            texto(fila, "CP"),
            texto(fila, "POB"),
            texto(fila, "PRV"),
            texto(fila, "TEL1"),
            texto(fila, "TEL2"),
            texto(fila, "FAX"),
            obrero ? QString() : texto(fila, "WEB"),
            texto(fila, obrero ? "EMAIL" : "MAIL")};
}

QByteArray Contenido(const QStringList &titulos, const QList<QStringList> &filas, bool *sustituidos)
{
    // Reset first so that the caller's old value does not survive; the same pointer, which may be
    // null, then goes to the conversion of each line.
    if (sustituidos)
        *sustituidos = false;
    auto linea = [sustituidos](const QStringList &valores) {
        // Values are cleaned before the join; cleaning the joined line would wipe out the
        // separating tabs too.
        QStringList limpios;
        for (const QString &v : valores)
            limpios << limpio(v);
        return office::Windows1252(limpios.join(u'\t'), sustituidos) + "\r\n";
    };
    // The title line is written even without rows, so an empty or inactive list gives a file of
    // one line.
    QByteArray out = linea(titulos);
    for (const QStringList &f : filas)
        out += linea(f);
    return out;
}

QString RutaFichero()
{
    return sys::ProgramFolder::filePath(QString::fromLatin1(NombreFichero));
}

QString RutaMuestra(const char *nombre)
{
    return sys::ProgramFolder::filePath(QString::fromLatin1(nombre));
}

Resultado EscribirFicheroCombinar(db::Dataset &lista, TipoMaestro tipo)
{
    Resultado r;
    QList<QStringList> filas;
    if (lista.isActive())
        for (lista.first(); !lista.eof(); lista.next())
            filas << Valores(lista, tipo);
    if (lista.isActive())
        lista.first();
    const QByteArray bytes = Contenido(Titulos(tipo), filas, &r.sustituidos);
    QFile f(RutaFichero());
    // Opened without the Text flag: on Windows Qt would expand each LF again and the lines would
    // end in CR CR LF. Truncate drops the old contents at once, so a later failure does not leave
    // the previous list in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        r.error = f.errorString();
        return r;
    }
    // QFile buffers its output, so a full disk may show only at the flush; a short count or a
    // failed flush returns with escrito still false.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        r.error = f.errorString();
        return r;
    }
    // Closed here because Combinar opens the document next, and another program may then read the
    // file.
    f.close();
    r.escrito = true;
    return r;
}

bool Combinar(db::Dataset &lista, TipoMaestro tipo, const QString &documento)
{
    const Resultado r = EscribirFicheroCombinar(lista, tipo);
    if (!r.escrito) {
        core::MostrarMensajeError(QCoreApplication::translate("TFormArchivos", "No se puede escribir el archivo ")
                                  + RutaFichero() + QStringLiteral(": ") + r.error);
        return false;
    }
    // Replaced characters do not stop the merge: the file is complete, so the user is warned and
    // the document is still opened.
    if (r.sustituidos)
        core::MostrarMensajeAviso(QCoreApplication::translate(
            "TFormArchivos", "Algunos caracteres no caben en el archivo de combinación y se han escrito como \"?\"."));
    return core::AbrirConEscritorio(documento);
}

bool Combinar_Personalizado(db::Dataset &lista, TipoMaestro tipo, QWidget *ventana)
{
    Q_UNUSED(ventana)
    ui::FileDialogOptions opciones;
    opciones.folder = sys::ProgramFolder::path();
    const std::optional<ui::FileChoice> elegido = ui::dialogs().openFile(opciones);
    // No choice and an empty path both count as a cancel, and the previous merge file stays
    // untouched.
    if (!elegido || elegido->path.isEmpty())
        return false;
    return Combinar(lista, tipo, elegido->path);
}

} // namespace kuvo::projects::combinar
