/*
 * Saves one project as a pair of files, or as a password-protected zip holding that pair, and
 * restores either form as a new project. To save, each table's rows go into a part file in a
 * temporary folder, the parts are joined into one data file, and an index records the project's
 * id, the part sizes and a SHA-256. Restoring goes backwards: the index cuts the data file up
 * again, the checksum is compared, the parts are opened and checked, and the rows are inserted
 * under a new id in one transaction. New files are written under provisional names and take their
 * targets' places at the end.
 */
#include "projects/copias/tfrm_copiar.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/batchinsert.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/office/zipfile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/secrets.h"
#include "platform/ui/dialogs.h"
#include "projects/copias/copiatabla.h"
#include "projects/ficha/reglasproyecto.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

namespace kuvo::projects {

// Holds the first object built while none was registered. Later ones do not replace it, and it
// goes back to null when that same object is destroyed.
TFrm_Copiar *TFrm_Copiar::s_instance = nullptr;

// A copy whose parts are open and checked; the rows are read as they are inserted.
struct TFrm_Copiar::Copia {
    int idCopiado = 0;
    // Indexed by the table's position in Formato::tablas(), not by the part's position in the data
    // file. An entry stays null until leerPar opens its part, and Volcar_Proyecto_Completo
    // dereferences the entries of the restored tables without a test, so each of those tables
    // needs a part.
    std::array<std::unique_ptr<CopiaTabla::Lector>, CopiaFormato::NumTablas> partes;
};

// A private folder under "Temp" for one operation's parts, removed with everything in it.
class TFrm_Copiar::Trabajo
{
public:
    // QTemporaryDir makes the folder as it is constructed and reports failure through isValid().
    // Objects that keep files open in this folder must be declared after the Trabajo, so that they
    // close before its removal.
    explicit Trabajo(const QString &temp) : m_dir(plantilla(temp))
    {
        if (!m_dir.isValid())
            throw CopiaError(TFrm_Copiar::tr("No se puede crear la carpeta de trabajo de la copia."));
    }
    QString carpeta() const { return m_dir.path(); }
    QString ruta(const QString &nombre) const { return QDir(m_dir.path()).filePath(nombre); }

private:
    static QString plantilla(const QString &temp)
    {
        // The parent has to exist first: QTemporaryDir makes the last folder of the path but not
        // the ones above it. It replaces the XXXXXX with random characters, so two operations get
        // separate folders.
        QDir().mkpath(temp);
        return QDir(temp).filePath(QStringLiteral("copia-XXXXXX"));
    }

    QTemporaryDir m_dir;
};

namespace {

using Formato = CopiaFormato;

QString nombre(const char *archivo)
{
    return QString::fromLatin1(archivo);
}

const QList<db::ColumnDecl> &columnasDe(const char *tabla)
{
    // Writing, reading and inserting take their columns from this one list, and rows travel
    // between them by position. A table missing from the registry is a programming error:
    // protegido turns the logic_error into the general message.
    const db::TableDecl *t = db::SchemaRegistry::instance().table(nombre(tabla));
    if (!t)
        throw std::logic_error("a copied table is not declared");
    return t->columns;
}

int posicionColumna(const QList<db::ColumnDecl> &columnas, const char *columna)
{
    // The index found here is good for a row as well as for the column list, since a row holds its
    // values in the same order.
    for (qsizetype i = 0; i < columnas.size(); ++i)
        if (columnas[i].name.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
            return int(i);
    throw std::logic_error("a copied table lacks its key column");
}

void avanzar()
{
    // The dialog may not exist; pending messages are processed in either case.
    if (core::TfProgressDialog *p = core::fProgressDialog())
        p->Avanzar();
    core::ProcesarMensajesPendientes();
}

void cerrarProgreso()
{
    if (core::TfProgressDialog *p = core::fProgressDialog())
        p->close();
}

// The progress dialog is closed however the operation ends.
struct CierreProgreso {
    CierreProgreso() = default;
    // Not copyable, because the destruction of a copy would close the dialog while the operation
    // is still running.
    CierreProgreso(const CierreProgreso &) = delete;
    CierreProgreso &operator=(const CierreProgreso &) = delete;
    ~CierreProgreso() { cerrarProgreso(); }
};

// Copies n bytes from the current position of one file to the end of another, adding them to
// the data file's checksum.
bool copiarBytes(QFile &de, QFile &a, qint64 n, QCryptographicHash &suma)
{
    QByteArray buffer;
    // Works in blocks of 256 KiB so that memory use does not follow the file's size: 600 KiB goes
    // through as 256, 256 and 88. An empty read before n runs out means a short or unreadable
    // source and gives false; n = 0 gives true and adds nothing to the checksum.
    while (n > 0) {
        buffer = de.read(qMin<qint64>(n, 256 * 1024));
        if (buffer.isEmpty() || a.write(buffer) != buffer.size())
            return false;
        suma.addData(buffer);
        n -= buffer.size();
    }
    return true;
}

void comprobarEspacio(const QString &carpeta, qint64 bytes)
{
    // Asks for 16 MiB beyond the stated bytes, so 100 MiB of data needs 116 MiB free. When the
    // disk's free space can't be determined the check lets the operation go on, and a full disk
    // then shows up as a failed write.
    const QStorageInfo disco(carpeta);
    constexpr qint64 margen = 16 * 1024 * 1024;
    if (disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < bytes + margen)
        throw CopiaError(TFrm_Copiar::tr("No hay espacio libre suficiente en el disco para restaurar la copia."));
}

// A new file beside its target, under a name of its own until it takes the target's place;
// removed unless it was placed or kept.
class Provisional
{
public:
    explicit Provisional(const QString &destino) : m_destino(QFileInfo(destino).absoluteFilePath())
    {
        // The provisional file lies in the target's own folder so that the later rename stays
        // within one file system and needs no copying.
        const QFileInfo info(m_destino);
        QTemporaryFile f(info.dir().filePath(info.fileName() + QStringLiteral(".nueva-XXXXXX")));
        // The QTemporaryFile object ends with this constructor. Without this it would take the
        // file along, and with it the claim on the unique name that the writers open again through
        // ruta().
        f.setAutoRemove(false);
        if (!f.open())
            throw CopiaError(TFrm_Copiar::tr("No se puede escribir en la carpeta %1.").arg(info.absolutePath()));
        m_ruta = f.fileName();
    }
    ~Provisional()
    {
        // Covers the exits before colocar runs, such as a failed write: no half-written file is
        // left beside the target.
        if (!m_conservar)
            QFile::remove(m_ruta);
    }
    Provisional(const Provisional &) = delete;
    Provisional &operator=(const Provisional &) = delete;

    const QString &ruta() const { return m_ruta; }
    const QString &destino() const { return m_destino; }
    void conservar() { m_conservar = true; }

private:
    QString m_destino;
    QString m_ruta;
    bool m_conservar = false;
};

std::filesystem::path fsPath(const QString &p)
{
    return std::filesystem::path(QFile::encodeName(p).toStdString());
}

// Puts each new file in its target's place, all or none: when one fails, the targets placed
// before it get their earlier contents back and every new file stays under its own name.
// The position of the one that failed, or -1.
int colocar(const std::vector<Provisional *> &nuevos)
{
    namespace fs = std::filesystem;
    const int n = int(nuevos.size());
    // The earlier contents of every target but the last: its rename replaces it atomically and
    // nothing can fail after it.
    std::vector<QString> anteriores(nuevos.size());
    // Removes the reserve copies still listed. An entry that has been cleared is skipped.
    auto descartarAnteriores = [&] {
        for (const QString &a : anteriores)
            if (!a.isEmpty())
                QFile::remove(a);
    };
    // Undoes the targets at positions 0 to hasta - 1, last one first. The new file moves back to
    // its provisional name before the earlier contents return, since the other order would
    // overwrite it. A target that did not exist before is left absent again.
    auto deshacer = [&](int hasta) {
        std::error_code ec;
        for (int j = hasta - 1; j >= 0; --j) {
            fs::rename(fsPath(nuevos[j]->destino()), fsPath(nuevos[j]->ruta()), ec);
            if (!anteriores[j].isEmpty())
                fs::rename(fsPath(anteriores[j]), fsPath(nuevos[j]->destino()), ec);
            // Clearing the name takes the reserve off the list that descartarAnteriores deletes.
            // Should the rename back have failed, the earlier contents therefore remain on disk
            // under the reserve name.
            anteriores[j].clear();
        }
        descartarAnteriores();
        // The new files survive the failure so that errorRenombrando can tell the user where they
        // are.
        for (Provisional *p : nuevos)
            p->conservar();
    };
    for (int i = 0; i < n; ++i) {
        std::error_code ec;
        const QString destino = nuevos[i]->destino();
        // With two files the first gets a reserve and the second does not; with a single file, as
        // for the zip, no reserve is made. A target that does not exist yet has nothing to keep.
        if (i < n - 1 && QFileInfo(destino).isFile()) {
            QTemporaryFile reserva(destino + QStringLiteral(".anterior-XXXXXX"));
            reserva.setAutoRemove(false);
            if (!reserva.open()) {
                deshacer(i);
                return i;
            }
            anteriores[i] = reserva.fileName();
            reserva.close();
            // Copied rather than renamed, so the target stays in place until the new file replaces
            // it. overwrite_existing is needed because the QTemporaryFile has already created an
            // empty file under this name.
            fs::copy_file(fsPath(destino), fsPath(anteriores[i]), fs::copy_options::overwrite_existing, ec);
            if (ec) {
                // Target i has not been touched yet, so only those before it are undone. Its
                // partial reserve is already in the list and is removed with the others.
                deshacer(i);
                return i;
            }
        }
        fs::rename(fsPath(nuevos[i]->ruta()), fsPath(destino), ec);
        if (ec) {
            deshacer(i);
            return i;
        }
    }
    descartarAnteriores();
    for (Provisional *p : nuevos)
        p->conservar();
    // Reached only after every rename has succeeded; the reserves are dropped then and not
    // earlier, because until that point an undo may need them.
    return -1;
}

std::optional<QString> pedirClave()
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("TFrm_ClaveCopia"));
    dialogo.setWindowTitle(TFrm_Copiar::tr("Restaurar copia del proyecto"));
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addWidget(new QLabel(TFrm_Copiar::tr("La contraseña de copias de esta instalación no abre la copia.\n"
                                                 "Contraseña de la copia:"),
                                 &dialogo));
    auto *clave = new QLineEdit(&dialogo);
    clave->setObjectName(QStringLiteral("edClave"));
    clave->setEchoMode(QLineEdit::Password);
    layout->addWidget(clave);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(botones);
    // Cancelling gives nullopt, which the caller takes as the end of the restore without an error.
    // Accepting an empty field gives an empty text instead, which is then tried as a password.
    if (ui::dialogs().execDialog(&dialogo) != QDialog::Accepted)
        return std::nullopt;
    return clave->text();
}

// Every failure ends the operation with a message for the user: nothing else leaves the window.
template <class F>
auto protegido(F &&operacion)
{
    // Handlers are tried in order, so the specific ones must stay above std::exception. A
    // CopiaError already carries its text for the user and passes unchanged. The operation may
    // return void or a value; either goes through as it is.
    try {
        return operacion();
    } catch (const CopiaError &) {
        throw;
    } catch (const db::DbError &e) {
        throw CopiaError(TFrm_Copiar::tr("No se ha podido completar la operación con la copia del proyecto: %1")
                             .arg(QString::fromUtf8(e.what())));
    } catch (const std::bad_alloc &) {
        throw CopiaError(TFrm_Copiar::tr("No hay memoria suficiente para completar la operación con la copia del "
                                         "proyecto. No se ha modificado nada."));
    } catch (const std::exception &) {
        throw CopiaError(TFrm_Copiar::tr("No se ha podido completar la operación con la copia del proyecto."));
    }
}

QString errorRenombrando(const char *archivo, const std::vector<Provisional *> &nuevos)
{
    // Lists just the files that exist under their provisional names at this moment, so it has to
    // be called after colocar has undone its work and before the Provisional objects are
    // destroyed.
    QStringList donde;
    for (const Provisional *p : nuevos)
        if (QFile::exists(p->ruta()))
            donde << QDir::toNativeSeparators(p->ruta());
    // The first line is a fixed text of its own.
    return QStringLiteral("Error Renombrando Archivo Comprimido: ") + QLatin1String(archivo) + u'\n'
        + TFrm_Copiar::tr("La copia anterior no se ha modificado; la nueva está en: %1")
              .arg(donde.join(QStringLiteral(", ")));
}

} // namespace

TFrm_Copiar::TFrm_Copiar(QObject *parent) : QObject(parent), m_temp(sys::ProgramFolder::filePath(u"Temp"))
{
    setObjectName(QStringLiteral("Frm_Copiar"));
    if (!s_instance)
        s_instance = this;
}

TFrm_Copiar::~TFrm_Copiar()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TFrm_Copiar::fijarBarra(int posicion)
{
    // The scale is fixed at 10. Writing and restoring report i + 1 after table i and set 10
    // themselves at the end, so the bar fills whatever the number of tables; on restore it jumps
    // over the tables that are not restored.
    m_barra = posicion;
    emit barraCambiada(posicion, 10);
}

int TFrm_Copiar::proyectoActual() const
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw CopiaError(tr("No hay conexión con la base de datos."));
    db::TableDataset &p = dm->perfilTb();
    if (!p.isActive() || p.isEmpty() || p.recNo() == 0)
        throw CopiaError(tr("No hay ningún proyecto seleccionado."));
    return p.field("idProyect").asInt();
}

QString TFrm_Copiar::claveCopias(bool crear) const
{
    // Returns the stored password. When there is none, or it is empty, `crear` decides: a restore
    // passes false and gets an empty text, while a save passes true and gets a new password.
    try {
        sys::Secrets secretos;
        const std::optional<QString> clave = secretos.read(NombreClaveCopias);
        if (clave && !clave->isEmpty())
            return *clave;
        if (!crear)
            return QString();
        // sodium_init returns 1 when the library was already initialised, so only a negative value
        // is a failure.
        if (sodium_init() < 0)
            throw CopiaError(tr("No se puede generar la contraseña de las copias."));
        QString nueva;
        // randombytes_uniform(n) draws from 0 to n - 1 without bias. The 1 taken from sizeof
        // leaves out the alphabet's closing null character.
        for (int i = 0; i < LongitudClaveCopias; ++i)
            nueva += QLatin1Char(AlfabetoClaveCopias[randombytes_uniform(sizeof AlfabetoClaveCopias - 1)]);
        // Stored before it is returned: if the write throws, no zip is made with a password that
        // this installation does not hold.
        secretos.write(NombreClaveCopias, nueva);
        return nueva;
    } catch (const CopiaError &) {
        throw;
    } catch (const std::exception &) {
        throw CopiaError(tr("No se puede leer ni guardar la contraseña de las copias en el archivo de claves."));
    }
}

// ---------------------------------------------------------------- writing

void TFrm_Copiar::Copiar_Proyecto_Completo(int idProyect, const Trabajo &trabajo)
{
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    fijarBarra(0);
    const QVariant gantt = c.scalar(db::SqlStatement("SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = :id")
                                        .bind(QStringLiteral("id"), idProyect));
    // 0 stands for a project without a chart, whether the query gave no value or a null.
    const int idGantt = gantt.isValid() && !gantt.isNull() ? db::values::toInt(gantt) : 0;
    for (int i = 0; i < Formato::NumTablas; ++i) {
        const Formato::Tabla &t = Formato::tablas()[std::size_t(i)];
        const QList<db::ColumnDecl> &columnas = columnasDe(t.origen);
        const QString libre = nombre(t.libre);
        // escribirPar later opens the parts by the names in Formato::partes(), so the name built
        // here has to match the one listed there for this table. The file is created even when no
        // row follows, because a missing part stops the copy.
        CopiaTabla::Escritor escritor(trabajo.ruta(libre + QStringLiteral(".adt")), libre, columnas);
        // The chart's tasks hang from the chart; without a chart that table stays empty.
        const bool tareas = qstrcmp(t.origen, "GANTT_TAREAS") == 0;
        if (!tareas || idGantt != 0) {
            const QStringList clave = db::SchemaRegistry::instance().primaryKey(nombre(t.origen));
            // The column list of the SELECT comes from `columnas`, the list the writer was given,
            // so value k of the result belongs to column k of the file. Ordering by the primary
            // key, where one is declared, gives the rows a fixed order.
            db::SqlStatement s(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id%4")
                                   .arg(CopiaTabla::listaColumnas(columnas), nombre(t.origen), nombre(t.clave),
                                        clave.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + clave.join(u',')));
            // The task table is filtered by the chart's id and the other tables by the project's,
            // though the parameter has the same name.
            s.bind(QStringLiteral("id"), tareas ? idGantt : idProyect);
            QSqlQuery q = c.exec(s);
            QVariantList fila;
            while (q.next()) {
                fila.clear();
                for (qsizetype k = 0; k < columnas.size(); ++k)
                    fila << q.value(int(k));
                escritor.anadir(fila);
            }
        }
        // Closed before the next table, and so before escribirPar measures and reads the file.
        escritor.cerrar();
        fijarBarra(i + 1);
        core::ProcesarMensajesPendientes();
    }
    for (const Formato::Parte &p : Formato::partes()) {
        QFile memo(trabajo.ruta(nombre(p.archivo)));
        // Parts with no table behind them are created empty. The test on p.tabla must come first:
        // opening with Truncate would wipe the table files written above.
        if (p.tabla < 0 && !memo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw CopiaError(tr("No se ha podido escribir la copia del proyecto."));
    }
    fijarBarra(10);
}

CopiaFormato::Indice TFrm_Copiar::escribirPar(int idProyect, const Trabajo &trabajo, const QString &datos,
                                              const QString &indice)
{
    Formato::Indice ix;
    ix.idProyect = idProyect;
    QCryptographicHash suma(QCryptographicHash::Sha256);
    QFile out(datos);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw CopiaError(tr("No se ha podido escribir la copia del proyecto."));
    // The order of Formato::partes() is the layout of the data file, with no separators. Parts of
    // 8192, 4096 and 0 bytes start at 0, 8192 and 12288, and only the sizes in the index tell
    // where one ends.
    for (int i = 0; i < Formato::NumPartes; ++i) {
        QFile parte(trabajo.ruta(nombre(Formato::partes()[std::size_t(i)].archivo)));
        if (!parte.open(QIODevice::ReadOnly))
            throw CopiaError(tr("Copia de Proyecto no valida. Error Comprimiendo. "));
        ix.tamanos[std::size_t(i)] = parte.size();
        if (!copiarBytes(parte, out, parte.size(), suma))
            throw CopiaError(tr("No se ha podido escribir la copia del proyecto."));
        avanzar();
    }
    ix.suma = suma.result();
    QFile idx(indice);
    const QByteArray texto = Formato::escribirIndice(ix);
    // The flushes are checked because writes are buffered: a full disk may show up here and not in
    // write().
    if (!out.flush() || !idx.open(QIODevice::WriteOnly | QIODevice::Truncate) || idx.write(texto) != texto.size()
        || !idx.flush())
        throw CopiaError(tr("No se ha podido escribir la copia del proyecto."));
    return ix;
}

void TFrm_Copiar::Comprimir_Proyecto(const QString &archivoDatos, const QString &archivoIndice)
{
    protegido([&] {
        CierreProgreso cierre;
        const int id = proyectoActual();
        // With one path for both, the second rename would replace the data file with the index.
        // Absolute paths are compared so that a relative and a full spelling of the same place
        // count as equal.
        if (QFileInfo(archivoDatos).absoluteFilePath() == QFileInfo(archivoIndice).absoluteFilePath())
            throw CopiaError(tr("El archivo de datos y el de índice de la copia deben ser distintos."));
        Trabajo trabajo(m_temp);
        Copiar_Proyecto_Completo(id, trabajo);
        // Created after the tables have been read, so a failure in the database leaves the target
        // folder untouched. escribirPar reopens both files by name and truncates them.
        Provisional datos(archivoDatos);
        Provisional indice(archivoIndice);
        escribirPar(id, trabajo, datos.ruta(), indice.ruta());
        // colocar answers with a position in this list, and the message below relies on data being
        // 0 and index 1.
        const std::vector<Provisional *> nuevos{&datos, &indice};
        const int fallo = colocar(nuevos);
        if (fallo >= 0)
            throw CopiaError(errorRenombrando(fallo == 0 ? "KUVO.KVO" : "KUVO.DAT", nuevos));
        // Closed before the message so that the progress dialog is not open beside it; the guard's
        // own call comes later, when the lambda ends.
        cerrarProgreso();
        core::MostrarMensajeInfo(tr("COPIA DEL PROYECTO FINALIZADA"));
        fijarBarra(0);
    });
}

void TFrm_Copiar::Comprimir_ProyectoKV2(const QString &archivoCopia)
{
    protegido([&] {
        CierreProgreso cierre;
        const int id = proyectoActual();
        Trabajo trabajo(m_temp);
        Copiar_Proyecto_Completo(id, trabajo);
        // The plain pair stays in the work folder and goes away with it. Only the zip is written
        // beside the target.
        const QString datos = trabajo.ruta(Formato::NombreDatos);
        const QString indice = trabajo.ruta(Formato::NombreIndice);
        escribirPar(id, trabajo, datos, indice);
        Provisional copia(archivoCopia);
        try {
            // The writer lives in this block so that it is destroyed before colocar renames its
            // file; Windows may refuse to rename a file that is still open.
            office::ZipWriter zip(copia.ruta());
            zip.setPassword(claveCopias(true));
            zip.addFile(Formato::NombreDatos, datos);
            zip.addFile(Formato::NombreIndice, indice);
            zip.commit();
        } catch (const office::ZipError &) {
            throw CopiaError(tr("No se ha podido escribir la copia del proyecto."));
        }
        const std::vector<Provisional *> nuevos{&copia};
        if (colocar(nuevos) >= 0)
            throw CopiaError(errorRenombrando("KUVO.KV2", nuevos));
        cerrarProgreso();
        core::MostrarMensajeInfo(tr("COPIA DEL PROYECTO FINALIZADA"));
        fijarBarra(0);
    });
}

// ---------------------------------------------------------------- reading

std::optional<TFrm_Copiar::Copia> TFrm_Copiar::leerPar(const QString &datos, const QString &indice,
                                                       const Trabajo &trabajo, bool avisarSinSuma)
{
    QFile idx(indice);
    QFile in(datos);
    if (!idx.open(QIODevice::ReadOnly) || !in.open(QIODevice::ReadOnly))
        throw CopiaError(tr("No se pueden leer los archivos de la copia."));
    // Sizes are checked before anything is read, so an oversized index is not loaded into memory.
    // A size equal to the limit is accepted.
    if (idx.size() > Formato::LimiteIndice)
        throw CopiaError(Formato::noEsCopia());
    if (in.size() > m_limite)
        throw CopiaError(Formato::demasiadoGrande());
    const Formato::Indice ix = Formato::leerIndice(idx.read(Formato::LimiteIndice), in.size(), m_limite);
    // An index without a checksum can't be verified, so the user decides when the caller asks for
    // that. A refusal returns nullopt and nothing has been extracted yet.
    if (ix.suma.isEmpty() && avisarSinSuma
        && !core::PreguntarSiNo(tr("Esta copia del proyecto se hizo con una versión anterior del programa y no "
                                   "lleva suma de comprobación: no se puede comprobar que su archivo de datos "
                                   "esté intacto.")
                                + u'\n' + tr("¿Desea restaurarla de todos modos?")))
        return std::nullopt;
    comprobarEspacio(trabajo.carpeta(), in.size());

    // The parts follow one another from the data file's first byte to its last: what they add
    // to the checksum as they are copied out is the whole file.
    QCryptographicHash suma(QCryptographicHash::Sha256);
    for (int i = 0; i < Formato::NumPartes; ++i) {
        QFile out(trabajo.ruta(nombre(Formato::partes()[std::size_t(i)].archivo)));
        if (!in.seek(ix.desplazamiento(i)) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !copiarBytes(in, out, ix.tamanos[std::size_t(i)], suma) || !out.flush())
            throw CopiaError(Formato::incompleta());
    }
    // Compared once the last part is out and before SQLite opens any of them, so a data file
    // altered on the way is refused by its checksum and not by a confusing message about one
    // table.
    if (!ix.suma.isEmpty() && suma.result() != ix.suma)
        throw CopiaError(Formato::sumaDistinta());

    Copia copia;
    copia.idCopiado = ix.idProyect;
    // Opens a part that has a table and stores its reader under the table's position. It must not
    // be called for a part whose p.tabla is negative, since that value is used as an index.
    auto abrir = [&](int parte) -> CopiaTabla::Lector & {
        const Formato::Parte &p = Formato::partes()[std::size_t(parte)];
        const Formato::Tabla &t = Formato::tablas()[std::size_t(p.tabla)];
        auto &lector = copia.partes[std::size_t(p.tabla)];
        lector = std::make_unique<CopiaTabla::Lector>(trabajo.ruta(nombre(p.archivo)), nombre(t.libre),
                                                      nombre(t.origen), columnasDe(t.origen), nombre(p.archivo));
        return *lector;
    };
    // The project's row before the rest: one project, the one the index names.
    QVariantList fila;
    CopiaTabla::Lector &proyecto = abrir(0);
    const int clave = posicionColumna(columnasDe("PROYECT"), "idProyect");
    // The three tests depend on their order: the first call fills `fila`, the second test uses it,
    // and the last call must find no further row. An empty table, another id or a second project
    // is refused. The reader ends up past its row, which is why the insertion rewinds it.
    if (!proyecto.siguiente(fila) || db::values::toInt(fila[clave]) != ix.idProyect || proyecto.siguiente(fila))
        throw CopiaError(Formato::noEsCopia());
    avanzar();
    for (int i = 1; i < Formato::NumPartes; ++i) {
        const Formato::Parte &p = Formato::partes()[std::size_t(i)];
        if (p.tabla >= 0) {
            // Opening runs the reader's checks of the file's structure, so a bad part is found
            // before the first row is inserted.
            CopiaTabla::Lector &lector = abrir(i);
            // What is not restored is read through here; the rest as it is inserted.
            if (!Formato::tablas()[std::size_t(p.tabla)].seRestaura)
                while (lector.siguiente(fila)) {
                }
        }
        avanzar();
    }
    return copia;
}

std::optional<int> TFrm_Copiar::restaurar(Copia &copia)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw CopiaError(tr("No hay conexión con la base de datos."));
    // Counts a project with this id unless it is marked as deleted. The answer affects the
    // question alone: the restore takes a new id in both cases and does not overwrite the existing
    // project.
    const int existe = dm->Entero_SQL(
        db::SqlStatement("SELECT COUNT(*) FROM PROYECT WHERE idProyect = :id "
                         "AND (ELIMINADO IS NULL OR ELIMINADO = :no)")
            .bind(QStringLiteral("id"), copia.idCopiado)
            .bind(QStringLiteral("no"), false));
    if (existe > 0
        && !core::PreguntarSiNo(tr("EL PROYECTO QUE VA A RESTAURAR YA EXISTE.") + u'\n'
                                + tr("Se restaurará una copia del mismo, con sólo los datos de presupuesto.") + u'\n'
                                + tr("¿Confirma que desea restaurarlo?")))
        return std::nullopt;
    const int nuevo = Volcar_Proyecto_Completo(copia);
    cerrarProgreso();
    core::MostrarMensajeInfo(tr("Proyecto Restaurado."));
    fijarBarra(0);
    db::TableDataset &p = dm->perfilTb();
    // While the user is editing a record the dataset is left as it is, neither refreshed nor
    // moved. Otherwise it is brought up to date first, since the new project can't be located
    // among rows loaded earlier.
    if (!p.isEditing()) {
        p.isActive() ? p.refresh() : p.open();
        p.locate(QStringLiteral("idProyect"), {nuevo});
    }
    return nuevo;
}

int TFrm_Copiar::Volcar_Proyecto_Completo(Copia &copia)
{
    core::TDBKUVO &dm = *core::DBKUVO();
    db::Connection &c = dm.dbKuvoConst2();
    fijarBarra(0);
    QVariantList fila;
    // The new key is MAX + 1; another workstation may take it meanwhile. A value refused on the
    // way leaves the transaction, and with it every row inserted before.
    const int nuevo = db::retryOnUniqueViolation(c, ReglasProyecto::IntentosGuardar, [&] {
        // Taken inside the retried block, so another attempt computes the id again and does not
        // repeat the one that was refused.
        const int id = dm.Siguiente_Valor(QStringLiteral("PROYECT"), QStringLiteral("idProyect"));
        for (int i = 0; i < Formato::NumTablas; ++i) {
            const Formato::Tabla &t = Formato::tablas()[std::size_t(i)];
            if (!t.seRestaura)
                continue;
            const QList<db::ColumnDecl> &columnas = columnasDe(t.origen);
            const int clave = posicionColumna(columnas, t.clave);
            // Only the first table, the project's own, has its description trimmed; -1 turns this
            // off for the others.
            const int descripcion = i == 0 ? posicionColumna(columnas, "DESCRIP") : -1;
            QStringList nombres;
            for (const db::ColumnDecl &d : columnas)
                nombres << d.name;
            // Many rows a statement, as imports write: a server engine spends most on round trips.
            // Under SQLite's 32,766 parameters a statement, whatever the table's width.
            db::BatchInsert insertar(c, nombre(t.origen), nombres,
                                     std::clamp(30000 / int(std::max<qsizetype>(columnas.size(), 1)), 1, 64));
            CopiaTabla::Lector &lector = *copia.partes[std::size_t(i)];
            // leerPar has already read from some of the readers, and an earlier attempt may have
            // run through them. Without the rewind, a retry would insert nothing from a table
            // already read to its end.
            lector.reiniciar();
            while (lector.siguiente(fila)) {
                // Replaces the id from the copy with the new one in the table's key column, so
                // that the restored rows hang from the new project.
                fila[clave] = id;
                // A null description stays null; turning it into text and trimming it would store
                // an empty one.
                if (descripcion >= 0 && !fila[descripcion].isNull())
                    fila[descripcion] = db::values::trimRight(fila[descripcion].toString());
                fila.resize(columnas.size());
                insertar.add(fila);
            }
            // Sends the rows short of a full batch: with batches of 64, 150 rows leave 22 for this
            // call. `insertar` ends with this turn of the loop, so they have to go out now.
            insertar.flush();
            fijarBarra(i + 1);
        }
        return id;
    });
    QStringList restauradas;
    for (const Formato::Tabla &t : Formato::tablas())
        if (t.seRestaura)
            restauradas << nombre(t.origen);
    // Done once, after the retried transaction, for the tables that received rows.
    c.refreshStatistics(restauradas);
    fijarBarra(10);
    return nuevo;
}

std::optional<int> TFrm_Copiar::DesComprimir_Proyecto(const QString &archivoDatos, const QString &archivoIndice)
{
    return protegido([&]() -> std::optional<int> {
        CierreProgreso cierre;
        Trabajo trabajo(m_temp);
        // Declared after `trabajo`, so it is destroyed first: the readers close their files before
        // the folder that holds them is removed.
        std::optional<Copia> copia = leerPar(archivoDatos, archivoIndice, trabajo, true);
        return copia ? restaurar(*copia) : std::nullopt;
    });
}

std::optional<int> TFrm_Copiar::DesComprimir_ProyectoKV2(const QString &archivoCopia)
{
    return protegido([&]() -> std::optional<int> {
        using Kind = office::ZipError::Kind;
        CierreProgreso cierre;
        Trabajo trabajo(m_temp);
        const QString datos = trabajo.ruta(Formato::NombreDatos);
        const QString indice = trabajo.ruta(Formato::NombreIndice);
        try {
            // The user's file is only read: never renamed, never written.
            office::ZipReader zip(archivoCopia);
            const QList<office::ZipEntry> &entradas = zip.entries();
            QStringList nombres;
            for (const office::ZipEntry &e : entradas)
                nombres << e.name;
            QStringList esperados{Formato::NombreDatos, Formato::NombreIndice};
            nombres.sort();
            esperados.sort();
            // Both lists are sorted, so the order inside the zip doesn't matter. Comparing whole
            // lists also refuses a repeated name: the data entry twice plus the index gives three
            // names against two.
            if (nombres != esperados)
                throw CopiaError(tr("La copia contiene archivos que no son de una copia de proyecto."));
            qint64 total = 0;
            for (const office::ZipEntry &e : entradas) {
                if (e.encryption == office::ZipEncryption::Traditional)
                    throw CopiaError(Formato::formatoAntiguo());
                if (e.encryption != office::ZipEncryption::Aes256)
                    throw CopiaError(Formato::noEsCopia());
                // The index has its own, separate limit. These are the sizes the zip declares; the
                // extractions below are given the same limits again.
                if (e.size < 0 || e.size > (e.name == Formato::NombreIndice ? Formato::LimiteIndice : m_limite))
                    throw CopiaError(Formato::demasiadoGrande());
                total += e.size;
            }
            // Room for the pair and for its parts.
            comprobarEspacio(trabajo.carpeta(), 2 * total);

            const QString clave = claveCopias(false);
            zip.setPassword(clave);
            // The installation's own password is tried first and the user is asked only if it is
            // missing or does not open the index. The user gets one attempt; a wrong password ends
            // the restore with an error, a cancelled dialog without one.
            if (clave.isEmpty() || !zip.passwordOpens(Formato::NombreIndice)) {
                const std::optional<QString> dada = pedirClave();
                if (!dada)
                    return std::nullopt;
                zip.setPassword(*dada);
                if (!zip.passwordOpens(Formato::NombreIndice))
                    throw CopiaError(tr("La contraseña no abre la copia del proyecto."));
            }
            zip.extract(Formato::NombreIndice, indice, Formato::LimiteIndice);
            zip.extract(Formato::NombreDatos, datos, m_limite);
        } catch (const office::ZipError &e) {
            // Turns the zip library's failures into texts for the user. A CopiaError thrown inside
            // the block is not caught here and reaches protegido as it is.
            switch (e.kind()) {
            case Kind::TooLarge: throw CopiaError(Formato::demasiadoGrande());
            case Kind::WrongPassword: throw CopiaError(tr("La contraseña no abre la copia del proyecto."));
            case Kind::Io: throw CopiaError(tr("No se puede leer el archivo de la copia."));
            case Kind::Damaged: throw CopiaError(Formato::incompleta());
            default: throw CopiaError(Formato::noEsCopia());
            }
        }
        // The zip's AES entries carry their own authentication: an older pair inside needs no warning.
        std::optional<Copia> copia = leerPar(datos, indice, trabajo, false);
        return copia ? restaurar(*copia) : std::nullopt;
    });
}

} // namespace kuvo::projects
