/*
 * Sets up the program's database connection and keeps what depends on it: the log, the shared
 * settings row, the current project and the open module windows. DM_KUVOCreate reads the alias,
 * upgrades the schema on a separate connection and then opens m_main, which the SQL helpers use;
 * log lines produced earlier wait in m_pendingLog. A timed probe and the connection's lost handler
 * both lead to Conexion_Perdida, which acts once and ends the program. The project table is made
 * on first use over m_main and is destroyed before it. Opening a module first closes the ones
 * already open, and a window that refuses stops the new one.
 */
#include "core/datos/tdbkuvo.h"

#include "core/datos/actualizaresquema.h"
#include "core/lib/formatoscodigo.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "core/ajustes/configuracion.h"
#include "core/lib/estiloskuvo.h"
#include "core/lib/imageneskuvo.h"
#include "core/datos/horacoste.h"
#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/memdataset.h"
#include "core/lib/registro.h"
#include "core/datos/toolsfile.h"
#include "platform/db/tabledataset.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "platform/sys/inifile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/secrets.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <climits>
#include <utility>
#include <stdexcept>
#include <string>

namespace kuvo::core {

TDBKUVO *TDBKUVO::s_instance = nullptr;

namespace {
const QString kAlias = QStringLiteral("KuvoConstDEMO");

// Table and column names cannot be bound as parameters, so they become part of the SQL text. Names
// from callers pass through here first, and anything but a plain identifier throws.
void checkName(const QString &name)
{
    if (!db::isPlainIdentifier(name))
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Not a valid identifier: ") + name);
}

// "select max(col) from table [Where condition]" with the condition's own values.
db::SqlStatement withCondition(const QString &head, const db::SqlStatement &condition)
{
    // Copying the condition keeps its bound values and replaces just the text. Head "select max(N)
    // from T" with condition "A = :a" gives "select max(N) from T Where A = :a", with :a still
    // bound; an empty condition leaves the head alone.
    db::SqlStatement s = condition;
    const QString where = condition.effectiveText().trimmed();
    s.setText(where.isEmpty() ? head : head + QStringLiteral(" Where ") + where);
    return s;
}
} // namespace

// Returns a reference to the stored function, so a caller can replace the upgrade or set it empty;
// DM_KUVOCreate tests it before calling. The default reports through logLater because the log is
// not open at that point.
std::function<void(TDBKUVO &, db::Connection &)> &TDBKUVO::schemaUpgrade()
{
    static std::function<void(TDBKUVO &, db::Connection &)> hook = [](TDBKUVO &dm, db::Connection &c) {
        ActualizadorEsquema(c, dm.programFolder(), [&dm](const QString &line) { dm.logLater(line); }).Actualizar_Esquema();
    };
    return hook;
}

// Replaceable in the same way. The default asks the event loop to end with code 1 and then
// returns, so code that calls it must itself stop what it was doing.
std::function<void()> &TDBKUVO::terminateProgram()
{
    static std::function<void()> fn = [] { QCoreApplication::exit(1); };
    return fn;
}

TDBKUVO::TDBKUVO(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DBKUVO"));
    s_instance = this;
    // Five seconds between probes. The timer is only configured here; DM_KUVOCreate starts it once
    // there is a connection to watch.
    m_watch.setInterval(5000);
    connect(&m_watch, &QTimer::timeout, this, &TDBKUVO::TmrChkNetConTimer);
}

TDBKUVO::~TDBKUVO()
{
    DataModuleDestroy();
    // Cleared only while it still points here, so destroying an older module does not unregister a
    // newer one.
    if (s_instance == this)
        s_instance = nullptr;
}

// Runs the start-up steps in order. A failure to get the main connection ends it early through
// noConnection, with m_main empty; failures in the schema upgrade, the alias copy or the cost
// calculation are logged and the start goes on.
void TDBKUVO::DM_KUVOCreate()
{
    // The shared grid styles, editor items and pictures every window draws with.
    RegistrarEstilosKuvo();
    Imagenes();

    // 1. Number formats are fixed by the program: ',' for decimals, '.' for thousands.
    QLocale spanish(QLocale::Spanish, QLocale::Spain);
    spanish.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(spanish);

    // 2. The alias in ADS.INI, written with its default when missing.
    m_programFolder = sys::ProgramFolder::path();
    sys::IniFile ads(sys::ProgramFolder::filePath(u"ADS.INI"));
    // A blank entry counts as missing and gets the default too.
    m_alias = ads.readString(QStringLiteral("Databases"), kAlias).trimmed();
    if (m_alias.isEmpty()) {
        m_alias = db::ConnectionSettings::defaultAdsValue();
        try {
            ads.writeString(QStringLiteral("Databases"), kAlias, m_alias);
        } catch (const std::exception &e) {
            // A read-only program folder still lets the program start on the default.
            logLater(QStringLiteral("ADS.INI: ") + QString::fromUtf8(e.what()));
            MostrarMensajeAviso(QString::fromUtf8(e.what()) + QStringLiteral("\r\n")
                                + tr("El programa arranca con el origen de datos por defecto (%1).").arg(m_alias));
        }
    }

    // 3-6. Upgrade the schema on a connection of its own, then connect.
    try {
        m_settings = db::ConnectionSettings::fromAdsValue(m_alias, m_programFolder);
        m_settings.password = sys::Secrets().read(QStringLiteral("ClaveBaseDatos")).value_or(QString());
    } catch (const db::DbError &e) {
        noConnection(e);
        return;
    }
    try {
        // On a server the tables may belong to a role of their own, which then lets the
        // everyday role work on them.
        db::ConnectionSettings schemaRole = m_settings;
        const QString owner = ads.readString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMOEsquema")).trimmed();
        // A second role is used on PostgreSQL alone, and then only if ADS.INI names one that
        // differs from the everyday user. In the other cases the upgrade runs with the everyday
        // settings and no grants are made.
        const bool separate = m_settings.engine == db::Engine::PostgreSQL && !owner.isEmpty() && owner != m_settings.user;
        if (separate) {
            schemaRole.user = owner;
            schemaRole.password = sys::Secrets().read(QStringLiteral("ClaveBaseDatosEsquema")).value_or(QString());
        }
        // Lives inside this try block, so it is gone before the main connection opens.
        db::Connection upgrade;
        upgrade.open(schemaRole);
        if (schemaUpgrade())
            schemaUpgrade()(*this, upgrade);
        // Comes after the upgrade so that tables it has just created are covered by the grant.
        if (separate)
            db::schema::grantEverydayRole(upgrade, m_settings.user);
    } catch (const db::DbError &e) {
        // an unreachable database is reported by the connection below
        if (e.kind() != db::ErrorKind::ServerUnreachable)
            logLater(QStringLiteral("Esquema: ") + e.message());
    } catch (const std::exception &e) {
        logLater(QStringLiteral("Esquema: ") + QString::fromUtf8(e.what()));
    }
    m_main = std::make_unique<db::Connection>();
    try {
        m_main->open(m_settings);
        // A role that may log in but not read the tables is refused here, not at its first window.
        if (m_settings.engine == db::Engine::PostgreSQL)
            m_main->scalar(db::SqlStatement("SELECT COUNT(*) FROM PROYECT WHERE 1 = 0"));
    } catch (const db::DbError &e) {
        // Dropped before the message is shown, so nothing can use the refused connection while the
        // dialog is open.
        m_main.reset();
        noConnection(e);
        return;
    }

    // The handler captures this object, which is why DataModuleDestroy replaces it with an empty
    // one.
    db::Connection::setLostHandler([this](const db::DbError &e) { Conexion_Perdida(e); });

    // 7. The server is watched wherever it is (a socket on this machine may stop too); the
    // embedded database only when its folder is another machine's.
    if (m_settings.engine == db::Engine::PostgreSQL || !EsElEquipoServidor())
        m_watch.start();

    // 8. The log.
    m_log = sys::LogWriter(QDir(m_programFolder).filePath(QStringLiteral("Archivos/Kuvo.log")));
    // If the folder cannot be made, the flag stays false and log() drops its lines; the program
    // runs without a log.
    m_logActive = QDir().mkpath(QFileInfo(m_log.filePath()).absolutePath());
    // The queue is emptied as it is taken, and its lines are written in the order they arrived,
    // ahead of those from the later steps.
    for (const QString &line : std::exchange(m_pendingLog, {}))
        log(line);

    // 11. A copy of the alias for other tools.
    try {
        Guardar_Alias_Ini();
    } catch (const std::exception &e) {
        log(QStringLiteral("Kuvo.ini: ") + QString::fromUtf8(e.what()));
    }

    // 12. The external files folder: the installation's shared one, else beside the data.
    QString folder = connectionFolder();
    if (folder.isEmpty())
        folder = m_programFolder;
    m_externos = Resolver_Carpeta_Externos(ads.readString(QStringLiteral("Kuvo"), QStringLiteral("CarpetaExternos")),
                                           m_programFolder, QDir(folder).filePath(QStringLiteral("Externos")),
                                           [this](const QString &line) { log(line); });

    // 13. Average stock costs.
    try {
        // A database error here leaves the program usable, so it is logged and not shown.
        Recalcular_Costes_Medios();
    } catch (const db::DbError &e) {
        log(QStringLiteral("Recalcular_Costes_Medios: ") + e.message());
    }
}

// May run twice, since the destructor calls it again: an empty m_main skips the connection steps
// and the others do no harm when repeated.
void TDBKUVO::DataModuleDestroy()
{
    m_watch.stop();
    if (m_main)
        db::Connection::setLostHandler({});
    // The project table was built on *m_main, so it has to go before that connection is closed and
    // destroyed.
    m_perfil.reset();
    if (m_main) {
        m_main->close();
        m_main.reset();
    }
    m_logActive = false;
}

namespace {
// Made when missing, and a file can be written in it; otherwise why not.
QString carpetaInutilizable(const QString &carpeta)
{
    const QFileInfo info(carpeta);
    if (info.exists() && !info.isDir())
        return QStringLiteral("no es una carpeta");
    if (!QDir().mkpath(carpeta))
        return QStringLiteral("no se puede crear");
    // Creating a real file tests what permission flags may not tell, such as a read-only network
    // share. QTemporaryFile deletes the file when it goes out of scope.
    QTemporaryFile prueba(QDir(carpeta).filePath(QStringLiteral(".kuvo-XXXXXX")));
    if (!prueba.open())
        return QStringLiteral("no se puede escribir");
    return QString();
}
} // namespace

// Tries the configured folder, then the default. The result ends in '/', so a file name can be
// appended directly. The default is returned even if it proves unusable; the log line is then the
// only sign.
QString TDBKUVO::Resolver_Carpeta_Externos(const QString &configurada, const QString &carpetaPrograma,
                                           const QString &porDefecto, const std::function<void(const QString &)> &log)
{
    const QString defecto = QDir::cleanPath(porDefecto);
    QString texto = configurada.trimmed();
    if (!texto.isEmpty()) {
        // Lets a path written in Windows style work on other systems: "Datos\Externos" becomes
        // "Datos/Externos" and, being relative, is joined to the program folder.
        texto.replace(u'\\', u'/');
        const QString carpeta = QDir::isAbsolutePath(texto) ? QDir::cleanPath(texto)
                                                            : sys::ProgramFolder::join(carpetaPrograma, texto);
        const QString motivo = carpetaInutilizable(carpeta);
        if (motivo.isEmpty())
            return carpeta + u'/';
        log(QStringLiteral("CarpetaExternos: la carpeta %1 %2; se usa %3.")
                .arg(QDir::toNativeSeparators(carpeta), motivo, QDir::toNativeSeparators(defecto)));
    }
    const QString motivo = carpetaInutilizable(defecto);
    if (!motivo.isEmpty())
        log(QStringLiteral("Externos: la carpeta %1 %2.").arg(QDir::toNativeSeparators(defecto), motivo));
    return defecto + u'/';
}

const ImagenesKuvo &TDBKUVO::Imagenes()
{
    return ImagenesKuvo::instance();
}

QString TDBKUVO::connectionFolder() const
{
    return m_settings.dataFolder();
}

// On PostgreSQL the settings decide. With the embedded database this machine is the server when
// the data folder is the program folder's own Archivos. The cleaned paths are compared as text,
// ignoring case, so the same folder reached by another path counts as different.
bool TDBKUVO::EsElEquipoServidor() const
{
    if (m_settings.engine == db::Engine::PostgreSQL)
        return m_settings.isServerMachine();
    const QString own = QDir::cleanPath(QDir(m_programFolder).filePath(QStringLiteral("Archivos")));
    return QDir::cleanPath(connectionFolder()).compare(own, Qt::CaseInsensitive) == 0;
}

void TDBKUVO::TmrChkNetConTimer()
{
    // Stopped while the probe runs, so a slow answer cannot let ticks pile up. It starts again at
    // the end, except after a lost connection.
    m_watch.stop();
    try {
        db::Connection probe;
        db::ConnectionSettings s = m_settings;
        s.createIfMissing = false; // a vanished data folder is a lost server
        probe.open(s);
        probe.close();
        // The probe proves that the server accepts new connections; this statement checks that the
        // program's own connection still answers.
        if (m_main)
            m_main->scalar(db::SqlStatement("SELECT 1"));
    } catch (const db::DbError &e) {
        // Other database errors do not mean the server is gone, so the watch just carries on with
        // the next tick.
        if (e.kind() == db::ErrorKind::ServerUnreachable) {
            Conexion_Perdida(e);
            return;
        }
    }
    m_watch.start();
}

namespace {
// A host that starts with '/' is a socket folder, where "host:port" would read badly: "/tmp" with
// port 5432 gives "/tmp (5432)" on Unix. An empty host with the same port gives "localhost:5432".
QString direccion(const db::ConnectionSettings &s)
{
    if (s.host.startsWith(u'/'))
        return QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(s.host)).arg(s.port);
    return QStringLiteral("%1:%2").arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host).arg(s.port);
}
} // namespace

// Builds the text in three parts: a fixed heading, the likely cause with what to check, and the
// engine's own detail. It takes the settings as an argument and shows nothing itself; noConnection
// displays and logs the result.
QString TDBKUVO::Texto_Error_Conexion(const db::DbError &error, const db::ConnectionSettings &settings)
{
    using C = db::DbError::Cause;
    QString porque;
    if (settings.engine == db::Engine::PostgreSQL) {
        const QString donde = direccion(settings);
        switch (error.cause()) {
        case C::ServerNotFound:
        case C::ServerStopped:
            porque = tr("No se llega al servidor %1: compruebe que está en marcha, su dirección y puerto en ADS.INI "
                        "y las conexiones de red de ambos equipos.")
                         .arg(donde);
            break;
        case C::LoginRefused:
            porque = tr("El servidor %1 ha rechazado el usuario «%2» o su contraseña: revise el usuario en ADS.INI "
                        "y la contraseña en Kuvo.secrets.")
                         .arg(donde, settings.user);
            break;
        case C::DatabaseMissing:
            porque = tr("El servidor %1 no tiene la base de datos «%2»: revise su nombre en ADS.INI.")
                         .arg(donde, settings.database);
            break;
        case C::NoPrivilege:
            porque = tr("El usuario «%1» no tiene permiso sobre la base de datos «%2» del servidor %3: el "
                        "administrador debe concedérselo.")
                         .arg(settings.user, settings.database, donde);
            break;
        case C::Unknown: break;
        }
    }
    // Reached with the embedded database and with causes the switch cannot name; both get the
    // general explanation.
    if (porque.isEmpty())
        porque = slKuvo("IDS_97");
    QString texto = slKuvo("IDS_96") + QStringLiteral("\r\n") + porque;
    // Falls back to the error's message when the engine gave no detail, so the last part is left
    // out only if both are empty.
    const QString detalle = error.detail().isEmpty() ? error.message() : error.detail();
    if (!detalle.isEmpty())
        texto += QStringLiteral("\r\n\r\n") + tr("Detalle: %1").arg(detalle);
    return texto;
}

void TDBKUVO::noConnection(const db::DbError &e)
{
    // The log is not open yet: its line waits, and goes even when the program ends here.
    const QString texto = Texto_Error_Conexion(e, m_settings);
    const sys::LogWriter registro(QDir(m_programFolder).filePath(QStringLiteral("Archivos/Kuvo.log")));
    for (const QString &line : std::exchange(m_pendingLog, {}))
        registro.write(line);
    // Line breaks become blanks so that the failure takes one line in the log.
    registro.write(QStringLiteral("Sin conexión: ") + QString(texto).replace(QLatin1String("\r\n"), QLatin1String(" ")));
    MostrarMensajeError(texto);
    terminateProgram()();
}

// Called both by the timer's probe and by the connection's lost handler, whichever notices first.
void TDBKUVO::Conexion_Perdida(const db::DbError &error)
{
    if (m_perdida)
        return;
    // Set before the message box opens: the dialog runs its own event loop, where another failing
    // query could enter here again and show a second message.
    m_perdida = true;
    m_watch.stop();
    db::Connection::noteLost();
    const QString causa = error.detail().isEmpty() ? error.message() : error.detail();
    // Logged before the dialog, so the cause is on record even if the program is killed while the
    // message waits.
    log(slKuvo("IDS_94") + QStringLiteral(" ") + causa);
    log(QStringLiteral("Salida (conexión perdida)"));
    MostrarMensajeError(slKuvo("IDS_94") + QStringLiteral("\r\n")
                        + tr("Los cambios que no se hayan guardado se han perdido.") + QStringLiteral("\r\n")
                        + slKuvo("IDS_95"));
    terminateProgram()();
}

// With no connection the answer is false; an error while asking gives true.
bool TDBKUVO::HayAlgunUsuarioConectado()
{
    try {
        return connected() && m_main->locks().othersConnected();
    } catch (const std::exception &) {
        return true; // unknown: assume someone is there
    }
}

bool TDBKUVO::HayAlgunUsuarioConectado2()
{
    return HayAlgunUsuarioConectado();
}

// Used as a suffix for temporary view names, which keeps those of different connections apart.
// Without a connection it returns ten zeros.
QString TDBKUVO::GetIdConexion() const
{
    return m_main ? m_main->id() : QStringLiteral("0000000000");
}

// Takes the name without its suffix: "V" on connection "12" is looked up as "V_12". Each engine
// lists temporary views in its own catalog, so views of the same name in the permanent schema are
// not counted.
bool TDBKUVO::ExisteVista(const QString &name)
{
    const QString full = name + u'_' + GetIdConexion();
    checkName(full);
    db::SqlStatement s(m_main->engine() == db::Engine::SQLite
                           ? QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'view' AND name = :n")
                           : QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relkind = 'v' "
                                            "AND relnamespace = pg_my_temp_schema() AND relname = LOWER(:n)"));
    // The PostgreSQL query lowers this value because that engine stores unquoted names in lower
    // case.
    s.bind(QStringLiteral("n"), full);
    return m_main->scalar(s).toInt() > 0;
}

// False covers both a view that was not there and an error while dropping it.
bool TDBKUVO::BorrarVista(const QString &name)
{
    try {
        if (!ExisteVista(name))
            return false;
        m_main->dropTempView(name + u'_' + GetIdConexion());
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The name goes in plain and comes out with the connection's suffix, which is what later queries
// must use. Passing the returned name in again would add a second suffix. It already carries the
// suffix when createTempView fails.
bool TDBKUVO::CrearVista(const QString &sql, QString &name)
{
    try {
        if (ExisteVista(name))
            BorrarVista(name);
        name = name + u'_' + GetIdConexion();
        m_main->createTempView(name, sql);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TDBKUVO::Guardar_Alias_Ini()
{
    // The copy for other tools lives in the user's configuration folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    sys::IniFile ini(QDir(folder).filePath(QStringLiteral("Varno/Kuvo.ini")));
    // With SQLite the part of the alias from the last ';' on is left out of the copy: "datos;x" is
    // written as "datos". A PostgreSQL alias is copied whole.
    const qsizetype semi = m_alias.lastIndexOf(u';');
    ini.writeString(QStringLiteral("Databases"), kAlias,
                    m_settings.engine == db::Engine::SQLite && semi >= 0 ? m_alias.left(semi) : m_alias);
}

// Gives each free stock row the average cost of its entries. The keys are read first, so the lock
// service can be asked once about all of them; rows in use elsewhere are then excluded from both
// updates by their four key values.
void TDBKUVO::Recalcular_Costes_Medios()
{
    if (!connected())
        return;
    db::Connection &c = *m_main;
    db::LockService &locks = c.locks();
    if (locks.isTableHeldByOther(QStringLiteral("BD_STOCKS"))) {
        log(QStringLiteral("Costes medios: BD_STOCKS está bloqueada por otro usuario."));
        return;
    }
    // Rows another workstation is editing keep their cost.
    QStringList keys;
    QList<QVariantList> keyValues;
    {
        QSqlQuery q = c.exec(db::SqlStatement("SELECT Almacen, Proyecto, BdMat, CodMat FROM BD_STOCKS"));
        while (q.next()) {
            const QVariantList v = {q.value(0), q.value(1), q.value(2), q.value(3)};
            keys << db::LockService::rowKey(v);
            keyValues << v;
        }
    }
    const QStringList held = locks.heldByOthers(QStringLiteral("BD_STOCKS"), keys);
    QString skip;
    db::SqlStatement zero;
    db::SqlStatement update;
    // i runs over all rows and n counts the held ones, so parameter numbers have no gaps. If the
    // second and fifth rows are held, i = 1 uses :a0 to :c0 and i = 4 uses :a1 to :c1.
    for (qsizetype i = 0, n = 0; i < keys.size(); ++i) {
        if (!held.contains(keys[i]))
            continue;
        skip += QStringLiteral(" AND NOT (BD_STOCKS.Almacen = :a%1 AND BD_STOCKS.Proyecto = :p%1 AND "
                               "BD_STOCKS.BdMat = :b%1 AND BD_STOCKS.CodMat = :c%1)").arg(n);
        // The same exclusion text is appended to both statements, so each needs the same values
        // bound.
        for (db::SqlStatement *s : {&zero, &update}) {
            s->bind(QStringLiteral("a%1").arg(n), keyValues[i][0]);
            s->bind(QStringLiteral("p%1").arg(n), keyValues[i][1]);
            s->bind(QStringLiteral("b%1").arg(n), keyValues[i][2]);
            s->bind(QStringLiteral("c%1").arg(n), keyValues[i][3]);
        }
        ++n;
        log(QStringLiteral("Costes medios: fila en uso por otro usuario: %1 %2 %3 %4")
                .arg(keyValues[i][0].toString(), keyValues[i][1].toString(), keyValues[i][2].toString(),
                     keyValues[i][3].toString()));
    }
    // Rows without entries (or whose quantities add up to nothing) cost 0.
    zero.setText(QStringLiteral("UPDATE BD_STOCKS SET CosteMedio = 0 WHERE (1 = 1)") + skip);
    // Entries of 10 units for 25 and 5 units for 20 give 45 / 15 = 3.0000. NULLIF turns a zero
    // quantity into null, avoiding a division by zero, and the last condition then leaves the row
    // at 0. Almacen is not part of the grouping, so rows that differ just in it get the same cost.
    update.setText(QStringLiteral(
        "UPDATE BD_STOCKS SET CosteMedio = a.Coste FROM ("
        " SELECT l.BdMat AS BdMat, l.Material AS Material, c.ProyectoDestino AS Proyecto,"
        " ROUND_EVEN(SUM(l.Total) / NULLIF(SUM(l.Cantidad), 0), 4) AS Coste"
        " FROM BD_MOVSALMACENLIN l INNER JOIN BD_MOVSALMACENCAB c ON (l.IdMovAlmacen = c.IdMovAlmacen)"
        " WHERE (c.TipoMov = 0 OR c.TipoMov = 1)"
        " GROUP BY l.BdMat, l.Material, c.ProyectoDestino) a"
        " WHERE BD_STOCKS.BdMat = a.BdMat AND BD_STOCKS.CodMat = a.Material AND BD_STOCKS.Proyecto = a.Proyecto"
        " AND a.Coste IS NOT NULL") + skip);
    db::Transaction tx(c);
    // Zero goes first: the second statement touches only rows with a computed cost, and in the
    // reverse order the zeros would wipe out its results.
    c.execute(zero);
    c.execute(update);
}

// Open means that a value is stored and is empty. A missing value counts as closed, as does a
// stored hash.
bool TDBKUVO::moduleOpen(const char *field)
{
    const std::optional<QString> hash = ToolsFile(m_programFolder).storedHash(QString::fromLatin1(field));
    return hash && hash->isEmpty();
}

bool TDBKUVO::Acceso_Presupuestos() { return moduleOpen("AutPresupuestos"); }
bool TDBKUVO::Acceso_Certificaciones() { return moduleOpen("AutCertificaciones"); }
bool TDBKUVO::Acceso_Compras() { return moduleOpen("AutCompras"); }
bool TDBKUVO::Acceso_Almacenes() { return moduleOpen("AutAlmacenes"); }
bool TDBKUVO::Acceso_SegObra() { return moduleOpen("AutSegObra"); }
bool TDBKUVO::Acceso_SegEconomico() { return moduleOpen("AutSegEconomico"); }

// Failures are logged and shown here, so the caller only needs the result to decide whether to go
// on.
bool TDBKUVO::Bloquear_Modulo(const QString &field, const QString &password)
{
    try {
        ToolsFile(m_programFolder).setPassword(field, password);
        return true;
    } catch (const std::exception &e) {
        log(QStringLiteral("Tools.db: %1: %2").arg(field, QString::fromUtf8(e.what())));
        MostrarMensajeError(tr("No se ha podido guardar el bloqueo de la parte del programa en %1.")
                                .arg(QDir::toNativeSeparators(ToolsFile(m_programFolder).path()))
                            + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Unlocking is saving an empty password, so it shares the error handling of Bloquear_Modulo.
bool TDBKUVO::Desbloquear_Modulo(const QString &field)
{
    return Bloquear_Modulo(field, QString());
}

bool TDBKUVO::Clave_Modulo_Correcta(const QString &field, const QString &password)
{
    return ToolsFile(m_programFolder).passwordMatches(field, password);
}

// Lines sent before the log is open, or after DataModuleDestroy, are dropped; start-up code uses
// logLater for that reason.
void TDBKUVO::log(const QString &text)
{
    if (m_logActive)
        m_log.write(text);
}

// ---------------------------------------------------------------- scalar helpers

void TDBKUVO::Ejecutar_SQL(const db::SqlStatement &statement)
{
    m_main->execute(statement);
}

QVariant TDBKUVO::Valor_SQL(const db::SqlStatement &query)
{
    const QVariant v = m_main->scalar(query);
    return v.isValid() ? v : QVariant();
}

// No row and a null value both read as false.
bool TDBKUVO::Logico_SQL(const db::SqlStatement &query)
{
    const QVariant v = m_main->scalar(query);
    return v.isValid() && !v.isNull() && v.toBool();
}

int TDBKUVO::Entero_SQL(const db::SqlStatement &query)
{
    const QVariant v = m_main->scalar(query);
    if (!v.isValid() || v.isNull())
        return 0;
    // The C locale reads '.' as the decimal sign, whatever default locale start-up has set. The
    // conversion to int drops the fraction: "12.70" gives 12.
    if (v.typeId() == QMetaType::QString) // exact numbers arrive as text
        return QLocale::c().toDouble(v.toString());
    return v.toInt();
}

// For code that cannot work without the database: it throws a logic_error naming the caller, so a
// wrong start order shows up at once and not as a null pointer later.
TDBKUVO &DBKUVO_Conectado(const char *quien)
{
    TDBKUVO *core = DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error(std::string(quien) + " needs the connected core data module.");
    return *core;
}

double TDBKUVO::Real_SQL(const db::SqlStatement &query)
{
    const QVariant v = m_main->scalar(query);
    if (!v.isValid() || v.isNull())
        return 0.0;
    // Same reading of exact numbers as in Entero_SQL, here with the fraction kept.
    if (v.typeId() == QMetaType::QString)
        return QLocale::c().toDouble(v.toString());
    return v.toDouble();
}

QString TDBKUVO::Texto_SQL(const db::SqlStatement &query)
{
    const QVariant v = m_main->scalar(query);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Runs the query and returns its value in the type the caller's code asks for, so that a missing
// value still arrives with a usable type.
QVariant TDBKUVO::Valor_SQL_Formato(const QString &sql, const QVariantList &values, int typeCode)
{
    db::SqlStatement s(sql);
    // Parameters are numbered from 1: the first value goes to :1, the second to :2.
    for (qsizetype i = 0; i < values.size(); ++i)
        s.bind(QString::number(i + 1), values[i]);
    const QVariant v = m_main->scalar(s);
    const bool none = !v.isValid() || v.isNull();
    switch (typeCode) {
    case 2: case 3: case 16: case 20:
        return none ? 0 : v.toInt();
    case 5: case 18: case 19:
        return none ? 0.0 : (v.typeId() == QMetaType::QString ? QLocale::c().toDouble(v.toString()) : v.toDouble());
    case 6:
        // Exact amounts that arrive as text are parsed directly, without passing through a double;
        // text that is not an amount gives zero.
        return QVariant::fromValue(none ? Money() : (v.typeId() == QMetaType::QString ? Money::parse(v.toString()).value_or(Money())
                                                                                      : Money::fromDouble(v.toDouble())));
    case 7:
        return none ? QVariant(QDateTime()) : QVariant(v.toDateTime());
    case 11:
        return none ? false : v.toBool();
    case 256:
        return none ? QString() : v.toString();
    default:
        return v;
    }
}

// max and min over no rows give null, so isNull tells an empty set apart from a real extreme of 0.
int TDBKUVO::extremeValue(const QString &fn, const QString &table, const QString &column,
                          const db::SqlStatement &condition, bool &isNull)
{
    checkName(table);
    checkName(column);
    const QVariant v = Valor_SQL(withCondition(QStringLiteral("select %1(%2) from %3").arg(fn, column, table), condition));
    isNull = v.isNull();
    return isNull ? 0 : v.toInt();
}

int TDBKUVO::Siguiente_Valor(const QString &table, const QString &column)
{
    return Siguiente_Valor_Donde(table, column, db::SqlStatement());
}

// One above the highest value among the rows that meet the condition: 41 gives 42, and no rows
// give 1. Nothing is reserved, so the number is taken only once the caller has saved its row.
int TDBKUVO::Siguiente_Valor_Donde(const QString &table, const QString &column, const db::SqlStatement &condition)
{
    bool isNull = false;
    const int v = extremeValue(QStringLiteral("max"), table, column, condition, isNull);
    // v + 1 would overflow an int here, which is undefined in C++, so the case is refused first.
    if (!isNull && v == INT_MAX)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("No number above the highest of %1.%2").arg(table, column));
    return isNull ? 1 : v + 1;
}

// The mirror of Siguiente_Valor_Donde, counting down: a lowest value of -3 gives -4, and no rows
// give -1.
int TDBKUVO::Anterior_Valor_Donde(const QString &table, const QString &column, const db::SqlStatement &condition)
{
    bool isNull = false;
    const int v = extremeValue(QStringLiteral("min"), table, column, condition, isNull);
    if (!isNull && v == INT_MIN)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("No number below the lowest of %1.%2").arg(table, column));
    return isNull ? -1 : v - 1;
}

// Reads the digits at the start of a code: "12B3" gives 12 and "B12" gives 0. Digits too long for
// an int, such as "99999999999", also give 0.
int TDBKUVO::PrefijoNumerico(const QString &text)
{
    qsizetype n = 0;
    // Compared with '0' to '9' because QChar::isDigit() also accepts digits of other scripts.
    while (n < text.size() && text[n] >= u'0' && text[n] <= u'9')
        ++n;
    if (n == 0)
        return 0;
    bool ok = false;
    const int v = text.left(n).toInt(&ok);
    return ok ? v : 0;
}

// Codes are text, where "9" sorts above "10", so max() in SQL would pick the wrong one. Each code
// is read and compared by its leading number: "9" and "10A" give 11. No rows, or no code that
// starts with a digit, gives 1.
int TDBKUVO::Siguiente_Numero_Codigo(const QString &table, const QString &column, const db::SqlStatement &condition)
{
    checkName(table);
    checkName(column);
    int best = 0;
    QSqlQuery q = m_main->exec(withCondition(QStringLiteral("select %1 from %2").arg(column, table), condition));
    while (q.next())
        best = std::max(best, PrefijoNumerico(q.value(0).toString()));
    return best + 1;
}

QString TDBKUVO::Siguiente_Codigo_Usuario()
{
    // Take the counter row first, then read and advance it in one transaction, so two
    // workstations never get one code.
    db::Transaction tx(*m_main);
    m_main->execute(db::SqlStatement(
        "UPDATE PARAMDETALL SET VALOR1 = VALOR1 WHERE IDGRUP = 1 AND IDFAMILIA = 6 AND IDDETALL = 1"));
    const db::SqlStatement read("SELECT VALOR1 FROM PARAMDETALL WHERE IDGRUP = 1 AND IDFAMILIA = 6 AND IDDETALL = 1");
    const QVariant stored = m_main->scalar(read);
    const QString current = stored.isValid() && !stored.isNull() ? stored.toString().trimmed() : QString();
    // A missing, short or lower-sorting stored value starts the count at 0; otherwise it goes on
    // from the number after the stored code.
    int next = current.size() < 3 || current < QLatin1String("aaa") ? 0 : CodigoANumero(current) + 1;
    // Codes that operations already carry (brought by an exchange file, say) are passed over.
    const QString first = NumeroACodigo(std::min(next, 17575));
    db::SqlStatement taken("SELECT CODOPE FROM BD_UOPER WHERE CODOPE >= :1");
    taken.bind(QStringLiteral("1"), first);
    // Read once into a set so the search below needs no query per candidate. The codes are trimmed
    // because a stored code may carry padding blanks.
    QSet<QString> used;
    QSqlQuery q = m_main->exec(taken);
    while (q.next())
        used.insert(q.value(0).toString().trimmed());
    // With next at 5 and the codes for 5 and 6 in use, this stops at 7. The limit is tested first,
    // so no number above 17575 is turned into a code.
    while (next <= 17575 && used.contains(NumeroACodigo(next)))
        ++next;
    // No code is left: the transaction is undone, so the counter row keeps its value, and the
    // empty result tells the caller to create nothing.
    if (next > 17575) {
        tx.rollback();
        MostrarMensajeError(QCoreApplication::translate("TDBKUVO", "No quedan códigos libres para nuevas operaciones de usuario."));
        return QString();
    }
    const QString code = NumeroACodigo(next);
    db::SqlStatement write("UPDATE PARAMDETALL SET VALOR1 = :1 WHERE IDGRUP = 1 AND IDFAMILIA = 6 AND IDDETALL = 1 ");
    write.bind(QStringLiteral("1"), code);
    // Zero rows changed means the counter row does not exist yet, so it is created with this code.
    if (m_main->execute(write) == 0) {
        db::SqlStatement ins("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (1, 6, 1, :1)");
        ins.bind(QStringLiteral("1"), code);
        m_main->execute(ins);
    }
    return code;
}

// Copies by field name into the target's current row. It neither starts the edit nor posts it: the
// caller does both, and can still change fields in between.
void TDBKUVO::Copiar_Campos_Registro(db::Dataset &source, db::Dataset &target, const QString &excluded)
{
    QStringList skip;
    // Blanks around the commas and letter case do not matter: "Id, Codigo" skips ID and CODIGO.
    for (const QString &name : excluded.split(u',', Qt::SkipEmptyParts))
        skip << name.trimmed().toUpper();
    for (int i = 0; i < target.fieldCount(); ++i) {
        const db::Field to = target.field(i);
        const db::FieldDef &def = to.def();
        // Calculated fields and others that are not plain data are left out, here on the target
        // side and below on the source side.
        if (def.kind != db::FieldKind::Data || skip.contains(def.name.toUpper()))
            continue;
        const int from = source.fieldIndex(def.name);
        if (from < 0 || source.field(from).def().kind != db::FieldKind::Data)
            continue;
        const db::Field f = source.field(from);
        // A null source clears the target, except for a memo, which is assigned its value even
        // when null.
        if (f.isNull() && def.type != db::FieldType::Memo)
            to.clear();
        else
            to.setValue(f.value());
    }
}

// Cuts at the first carriage return; text broken by '\n' alone comes back whole.
QString TDBKUVO::PrimeraLineaTexto(const QString &text)
{
    const qsizetype cr = text.indexOf(u'\r');
    return cr < 0 ? text : text.left(cr);
}

// An error gives an empty line, so a report can still be printed without its footer. The column
// name goes straight into the SQL, so it must be a literal from the code.
QString TDBKUVO::readFooter(const char *column)
{
    try {
        return Texto_SQL(db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_CFG_COMPARTIDA LIMIT 1").arg(QLatin1String(column))));
    } catch (const std::exception &) {
        return QString();
    }
}

// Writes the given columns of the single shared row. An empty result means success; database
// errors while saving are returned, not thrown, so the caller chooses how to tell the user. At
// least one column is needed to form valid SQL.
std::optional<db::DbError> TDBKUVO::Guardar_Fila_Compartida(const QList<QPair<QString, QVariant>> &columnas)
{
    // Another workstation holds the row only while it posts: a second is plenty.
    constexpr int kIntentos = 25;
    // 25 attempts have 24 pauses between them: 24 x 40 ms is 960 ms of waiting at most, besides
    // the time of the statements themselves.
    constexpr int kPausaMs = 40;
    if (!connected())
        return db::DbError(db::ErrorKind::ServerUnreachable, tr("No hay conexión con la base de datos."));
    QStringList nombres, parametros, asignaciones;
    // Both statements are built from one numbering. Two columns A and B give "(A, B) VALUES (:v0,
    // :v1)" and "SET A = :v0, B = :v1", so one loop can bind the values for either.
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        nombres << columnas[i].first;
        parametros << QStringLiteral(":v%1").arg(i);
        asignaciones << QStringLiteral("%1 = :v%2").arg(columnas[i].first).arg(i);
    }
    db::SqlStatement insertar(QStringLiteral("INSERT INTO BD_CFG_COMPARTIDA (%1) VALUES (%2)")
                                  .arg(nombres.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
    db::SqlStatement actualizar(QStringLiteral("UPDATE BD_CFG_COMPARTIDA SET %1").arg(asignaciones.join(QStringLiteral(", "))));
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        insertar.bind(QStringLiteral("v%1").arg(i), columnas[i].second);
        actualizar.bind(QStringLiteral("v%1").arg(i), columnas[i].second);
    }
    std::optional<db::DbError> ultimo;
    for (int intento = 0; intento < kIntentos; ++intento) {
        if (intento > 0)
            QThread::msleep(kPausaMs);
        try {
            // Made inside the try block, so an attempt that fails ends its transaction before the
            // next pause.
            db::Transaction tx(*m_main);
            // The count and the write share the transaction. The UPDATE has no WHERE because the
            // table is treated as having one row, created by the first save.
            if (m_main->scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_CFG_COMPARTIDA")).toInt() == 0)
                m_main->execute(insertar);
            else
                m_main->executeGuarded(actualizar);
            tx.commit();
            return std::nullopt;
        } catch (const db::DbError &e) {
            // Any database error is tried again, not just a lock; the last one is what the caller
            // gets.
            ultimo = e;
        }
    }
    return ultimo;
}

// For a lock conflict the user gets the program's own wording and, if known, who holds the row;
// other errors keep their message.
QString TDBKUVO::Motivo_Error(const db::DbError &error)
{
    if (error.kind() != db::ErrorKind::RecordLocked)
        return error.message();
    return Con_Titular(slKuvo("IDS_99"), error.detail());
}

QString TDBKUVO::Con_Titular(const QString &mensaje, const QString &quien)
{
    return quien.isEmpty() ? mensaje : mensaje + QStringLiteral("\r\n") + tr("Lo tiene %1.").arg(quien);
}

// Returns quietly when the project is free or held by this workstation, and throws otherwise. It
// only looks and takes no lock. The holder travels in the exception so that the message can name
// it.
void TDBKUVO::Comprobar_Proyecto_Libre(int idProyect)
{
    db::LockService &locks = m_main->locks();
    const QString clave = db::LockService::rowKey({idProyect});
    if (!locks.isRowHeldByOther(QStringLiteral("PROYECT"), clave))
        return;
    throw db::DbError(db::ErrorKind::RecordLocked,
                      tr("Otro puesto tiene abierto este proyecto: no se puede recalcular ni regular mientras lo tenga."),
                      db::DbError::Cause::Unknown, locks.rowHolder(QStringLiteral("PROYECT"), clave));
}

// Rethrowing is how a stored exception gives back its type: a DbError gets the wording of
// Motivo_Error, and the rest, a null pointer included, go to the general text.
QString TDBKUVO::Motivo_Fallo(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        return Motivo_Error(e);
    } catch (...) {
    }
    return ui::exceptionMessage(error);
}

// Reports a failed save itself, in the log and to the user.
bool TDBKUVO::writeFooters(const QList<QPair<QString, QVariant>> &lines)
{
    const std::optional<db::DbError> error = Guardar_Fila_Compartida(lines);
    if (!error)
        return true;
    log(QStringLiteral("BD_CFG_COMPARTIDA: ") + error->message());
    MostrarMensajeError(tr("No se ha podido guardar el pie de página en la base de datos; los listados siguen "
                           "con el anterior.")
                        + QStringLiteral("\r\n") + Motivo_Error(*error));
    return false;
}

QString TDBKUVO::Leer_Pie_Pagina1() { return readFooter("PiePag01"); }
QString TDBKUVO::Leer_Pie_Pagina2() { return readFooter("PiePag02"); }
bool TDBKUVO::Guardar_Pie_Pagina1(const QString &text) { return writeFooters({{QStringLiteral("PiePag01"), text}}); }
bool TDBKUVO::Guardar_Pie_Pagina2(const QString &text) { return writeFooters({{QStringLiteral("PiePag02"), text}}); }
bool TDBKUVO::Guardar_Pies_Pagina(const QString &linea1, const QString &linea2)
{
    // Both lines go in one statement, so the footer cannot end up with one new line and one old.
    return writeFooters({{QStringLiteral("PiePag01"), linea1}, {QStringLiteral("PiePag02"), linea2}});
}

} // namespace kuvo::core

// ---------------------------------------------------------------- current project

namespace kuvo::core {

// Built on first use and not opened here: the caller opens it. The reference holds until
// DataModuleDestroy, so it should not be kept beyond that.
db::TableDataset &TDBKUVO::perfilTb()
{
    if (!m_perfil) {
        if (!connected())
            throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
        m_perfil = std::make_unique<db::TableDataset>(*m_main, QStringLiteral("PROYECT"));
        m_perfil->setObjectName(QStringLiteral("perfilTb"));
        m_perfil->setIndexName(QStringLiteral("PRES_FECHA"));
        m_perfil->addCalculatedField(QStringLiteral("HoresConvDia"), db::FieldType::Float);
        m_perfil->onCalcFields = [](db::Dataset &d) { perfilTbCalcFields(d); };
        m_perfil->onNewRecord = [this](db::Dataset &d) { perfilTbNewRecord(d); };
        // The explicit Predicate type picks the overload that tests rows in the program; setFilter
        // also accepts Criteria.
        m_perfil->setFilter(db::Dataset::Predicate(&TDBKUVO::perfilTbFilterRecord));
    }
    return *m_perfil;
}

void TDBKUVO::perfilTbNewRecord(db::Dataset &p)
{
    // Queries the table itself, not this filtered dataset, so the numbers of projects marked as
    // deleted are counted and not used again.
    p.field("idProyect").setValue(Siguiente_Valor_Donde(QStringLiteral("PROYECT"), QStringLiteral("idProyect"),
                                                        db::SqlStatement()));
    p.field("Autonumerar").setValue(true);
    p.field("ModoNumeraPartida").setValue(1);
    // The three shares add up to 1: 0.51 + 0.4 + 0.09. Changing one default means adjusting the
    // others.
    p.field("CoefMatEstimat").setValue(0.51);
    p.field("CoefMoEstimat").setValue(0.4);
    p.field("CoefGastosGenEstimat").setValue(0.09);
    for (const char *f : {"FmtPartA", "FmtPartB", "FmtPartC"})
        p.field(f).setValue(QStringLiteral("%d"));
    p.field("SeparadorPartida").setValue(QStringLiteral("."));
    p.field("PROP_NCONTABLE").setValue(QString());
    p.field("EstadoProyecto").setValue(0);
}

// Spreads the hours over 365 days: 1752 gives 4.8, which is also the value used when the hours are
// zero.
void TDBKUVO::perfilTbCalcFields(db::Dataset &p)
{
    const double horas = p.field("ZHPR_OP").asDouble();
    p.field("HoresConvDia").setValue(horas != 0.0 ? horas / 365.0 : 4.8);
}

bool TDBKUVO::perfilTbFilterRecord(const db::Dataset &p)
{
    return !p.field("ELIMINADO").asBool(); // null counts as not deleted
}

// A null state and numbers outside 1 to 3 share the text of state 0.
QString TDBKUVO::Texto_Estado_Proyecto(const QVariant &estado)
{
    switch (estado.isNull() ? 0 : estado.toInt()) {
    case 1: return slKuvo("IDS_1123");
    case 2: return slKuvo("IDS_1124");
    case 3: return slKuvo("IDS_1125");
    default: return slKuvo("IDS_1122");
    }
}

// A project that does not exist gives 0, as Entero_SQL does for no row, so it cannot be told apart
// from a stored 0.
int TDBKUVO::Tipo_Presupuesto_Proyecto(int idProyect)
{
    db::SqlStatement s("SELECT TipusPresupto FROM PROYECT WHERE IdProyect = :id");
    s.bind(QStringLiteral("id"), idProyect);
    return Entero_SQL(s);
}

// Built once on the first call. Number fields fill the first member of their entry and leave the
// second empty; dates and the account fill the second.
const QHash<QString, TDBKUVO::FormatoCampo> &TDBKUVO::formatosProyecto()
{
    static const QHash<QString, FormatoCampo> formats = {
        {QStringLiteral("N_DIAS"), {QStringLiteral("##0.00"), {}}},
        {QStringLiteral("N_OBREROS"), {QStringLiteral("##0.00"), {}}},
        {QStringLiteral("M2_CONSTR"), {QStringLiteral("#,##0.00"), {}}},
        {QStringLiteral("M2_ANEXOS"), {QStringLiteral("#,##0.00"), {}}},
        {QStringLiteral("FEC_PLANINI"), {{}, QStringLiteral("99/99/9999")}},
        {QStringLiteral("FEC_PLANFIN"), {{}, QStringLiteral("99/99/9999")}},
        {QStringLiteral("PRES_FECHA"), {{}, QStringLiteral("99/99/9999")}},
        {QStringLiteral("PROP_CUENTA"), {{}, QStringLiteral("9999-9999-99-9999999999")}},
    };
    return formats;
}

// Publishes the current row of perfilTb as the working project: first to the configuration
// dataset, then to the callback, last to the registry. The table must already be open on the
// wanted row.
void TDBKUVO::Configurar_Proyecto_Actual()
{
    db::TableDataset &p = perfilTb();
    // 1. The configuration row; an error here leaves the registry as it was.
    db::MemDataset &cfg = tb_config();
    if (!cfg.isActive())
        cfg.open();
    // The configuration dataset holds one row: it is added the first time and edited afterwards,
    // and an edit already under way is reused.
    if (cfg.isEmpty())
        cfg.append();
    else if (!cfg.isEditing())
        cfg.edit();
    cfg.field("CODPROY").setValue(p.field("CODPROY").asString());
    cfg.field("idProyect").setValue(p.field("idProyect").asInt());
    cfg.field("TipusPresupto").setValue(p.field("TipusPresupto").asInt());
    cfg.field("DESCRIP").setValue(p.field("DESCRIP").asString());
    cfg.field("Arquitecto").setValue(p.field("NOM_ARQUIT").asString());
    cfg.field("Aparejador").setValue(p.field("NOM_ARQTEC").asString());
    cfg.post();
    // Runs after the post, so it can read the new configuration, and before the registry is
    // written, so an exception from it also leaves the registry unchanged.
    if (alConfigurarProyecto)
        alConfigurarProyecto(p);
    const int id = p.field("idProyect").asInt();
    const int kind = p.field("TipusPresupto").asInt();
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CodProy"), p.field("CODPROY").asString());
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("Descrip"), p.field("DESCRIP").asString());
    EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("TipusPresupto"), kind);
    EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("IdProyect"), id);
    EscribirUltimoProyecto(id, kind);
}

// The core:: prefix is needed: inside the class the plain name finds this method, which hides the
// free function of the same name.
void TDBKUVO::Calcular_Precio_HoraCoste(double factor) { core::Calcular_Precio_HoraCoste(perfilTb(), factor); }
void TDBKUVO::Calcular_Cambio_Convenio(double factor) { core::Calcular_Cambio_Convenio(perfilTb(), factor); }
void TDBKUVO::Calcular_Cambio_Variables(double factor) { core::Calcular_Cambio_Variables(perfilTb(), factor); }

void TDBKUVO::Calcular_Cambio_RendtosMater(double factor)
{
    // Works by connection and project number instead of the project's dataset, so only the id is
    // read from the current row.
    core::Calcular_Cambio_RendtosMater(*m_main, perfilTb().field("idProyect").asInt(), factor);
}

void TDBKUVO::Calcular_Cambio_Rendimientos(double factor)
{
    core::Calcular_Cambio_Rendimientos(*m_main, perfilTb().field("idProyect").asInt(), factor);
}

// ---------------------------------------------------------------- modules

QWidget *TDBKUVO::Abrir_Modulo(const FabricaModulo &crear, QPointer<QWidget> &referencia)
{
    return Abrir_Modulo_Con_Parametros(crear, referencia, QString());
}

QWidget *TDBKUVO::Abrir_Modulo_Con_Parametros(const FabricaModulo &crear, QPointer<QWidget> &referencia,
                                              const QString &parametros)
{
    // Null means that an open window refused to close. Nothing has changed then: the reference and
    // the earlier parameters stay as they were.
    if (!Cerrar_Modulos_Abiertos())
        return nullptr;
    // Set before crear() runs, so the new window can already call ParametroModulo in its
    // constructor. "Id=5, Modo=2" is stored as "Id=5" and "Modo=2"; a value therefore cannot
    // contain a comma.
    m_parametrosModulo.clear();
    for (const QString &p : parametros.split(u',', Qt::SkipEmptyParts))
        m_parametrosModulo << p.trimmed();
    referencia = crear();
    return referencia;
}

QString TDBKUVO::ParametroModulo(const QString &nombre) const
{
    for (const QString &p : m_parametrosModulo) {
        const qsizetype eq = p.indexOf(u'=');
        // Entries without '=' or without a name are passed over. Names match whatever their case,
        // and the first match wins. The value is all that follows the first '=': "Filtro=a=b"
        // gives "a=b".
        if (eq > 0 && p.left(eq).trimmed().compare(nombre, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}

bool TDBKUVO::Cerrar_Modulos_Abiertos()
{
    // Taken out of the member first, so names that are added while windows close go to a fresh
    // list and do not disturb this loop.
    QStringList names = std::exchange(m_modulosAbiertos, {});
    while (!names.isEmpty()) {
        const QString name = names.first();
        // A module that lets events through while it closes may see other windows go meanwhile.
        QList<QPointer<QWidget>> ventanas;
        // Guarded pointers, since closing one window may delete others in this copy; those turn
        // null and are skipped.
        for (QWidget *w : QApplication::topLevelWidgets())
            ventanas << w;
        for (const QPointer<QWidget> &w : ventanas) {
            if (!w || w->objectName() != name)
                continue;
            // A window whose user chose to keep the record being edited stays, and so does
            // every module after it.
            if (w->isVisible() && !w->close() && w) {
                // The refused name is still first in names, because it is removed only after its
                // windows close. It goes back ahead of names added meanwhile, and a later call
                // starts again from it.
                m_modulosAbiertos = names + m_modulosAbiertos;
                return false;
            }
            // Deletion waits for the event loop, because the window may still be inside one of its
            // own handlers. Hidden windows of the same name are deleted too.
            if (w)
                w->deleteLater();
        }
        names.removeFirst();
    }
    // Reached only when no window refused, so the progress dialog and the callback are left alone
    // after a refusal.
    if (TfProgressDialog *progress = fProgressDialog())
        progress->close();
    if (alCerrarModulos)
        alCerrarModulos();
    return true;
}

} // namespace kuvo::core
