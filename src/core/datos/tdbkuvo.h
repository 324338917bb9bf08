#pragma once

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/sys/logwriter.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kuvo::db {
class TableDataset;
}

namespace kuvo::core {

class ImagenesKuvo;

// The core data module: the connection every module uses, the connection watch, the log,
// the per-connection views, the module locks, the scalar SQL helpers and key numbering.
// Exactly one exists, from the first step of start-up to the end.
class TDBKUVO : public QObject {
    Q_OBJECT
public:
    explicit TDBKUVO(QObject *parent = nullptr);
    ~TDBKUVO() override;

    static TDBKUVO *instance() { return s_instance; }

    // Runs the schema upgrade on a connection of its own during creation (by default the
    // versioned upgrade). Exceptions that leave it are logged and start-up goes on.
    static std::function<void(TDBKUVO &, db::Connection &)> &schemaUpgrade();

    // The creation steps. On an unreachable database it tells the user, asks the program to
    // end and leaves the module not connected.
    void DM_KUVOCreate();
    void DataModuleDestroy();

    bool connected() const { return m_main && m_main->isOpen(); }
    db::Connection &dbKuvoConst2() { return *m_main; }
    const db::ConnectionSettings &settings() const { return m_settings; }
    QString programFolder() const { return m_programFolder; }
    // The folder that holds the data ("Archivos" for the default), and the external files folder
    // (pictures of materials, files of FIEBDC items) with a "/" at its end.
    QString connectionFolder() const;
    QString CarpetaExternos() const { return m_externos; }
    // The external files folder: "CarpetaExternos" in section "Kuvo" of "ADS.INI" (relative to
    // the program folder unless absolute), so that workstations sharing a server database
    // share one folder; without it, or when it cannot be created or written, "Externos" beside
    // the data, and the log says why.
    static QString Resolver_Carpeta_Externos(const QString &configurada, const QString &carpetaPrograma,
                                             const QString &porDefecto,
                                             const std::function<void(const QString &)> &log);

    // The shared pictures of buttons, grids and trees.
    static const ImagenesKuvo &Imagenes();
    // Set by the caller of the simple budget printout: its text columns then do not stretch.
    bool TextoAbreviado = false;

    bool EsElEquipoServidor() const;
    bool HayAlgunUsuarioConectado();
    bool HayAlgunUsuarioConectado2();
    QString GetIdConexion() const;

    bool ExisteVista(const QString &name);
    bool CrearVista(const QString &sql, QString &name);
    bool BorrarVista(const QString &name);

    void Guardar_Alias_Ini();
    // Every stock row's average cost from its warehouse entries, in one transaction; rows
    // another workstation holds are left as they are and logged.
    void Recalcular_Costes_Medios();

    // Module locks ("Tools.db"): true when the part is open.
    bool Acceso_Presupuestos();
    bool Acceso_Certificaciones();
    bool Acceso_Compras();
    bool Acceso_Almacenes();
    bool Acceso_SegObra();
    bool Acceso_SegEconomico();
    // Store or clear a part's password; a failure is logged and shown, and gives false.
    bool Bloquear_Modulo(const QString &field, const QString &password);
    bool Desbloquear_Modulo(const QString &field);
    bool Clave_Modulo_Correcta(const QString &field, const QString &password);

    // The log: one line per call; dropped while the log is off.
    void log(const QString &text);
    // A line for the log before it is open (written as soon as it is).
    void logLater(const QString &text) { m_pendingLog << text; }
    bool logActive() const { return m_logActive; }

    // Scalar helpers over statements with bound values. Database errors reach the caller.
    void Ejecutar_SQL(const db::SqlStatement &statement);
    QVariant Valor_SQL(const db::SqlStatement &query);
    bool Logico_SQL(const db::SqlStatement &query);
    int Entero_SQL(const db::SqlStatement &query);
    double Real_SQL(const db::SqlStatement &query);
    QString Texto_SQL(const db::SqlStatement &query);
    // The statement's placeholders ":1", ":2", … take the values in order; the first column is
    // converted by the variant type code (2, 3, 16, 20 integer; 5, 18, 19 double; 6 currency;
    // 7 date and time; 11 boolean; 256 text); the type's zero value when there is no row.
    QVariant Valor_SQL_Formato(const QString &sql, const QVariantList &values, int typeCode);

    // Key numbering: MAX + 1 (1 when empty), MIN − 1 (−1 when empty); DbError(Other) when the
    // next number would leave the 32-bit range. Table and column are names of the code's own;
    // the condition is a statement fragment with its own values.
    int Siguiente_Valor(const QString &table, const QString &column);
    int Siguiente_Valor_Donde(const QString &table, const QString &column, const db::SqlStatement &condition);
    int Anterior_Valor_Donde(const QString &table, const QString &column, const db::SqlStatement &condition);
    int Siguiente_Numero_Codigo(const QString &table, const QString &column, const db::SqlStatement &condition);
    static int PrefijoNumerico(const QString &text);
    // The next three-letter code of user operations that no operation has yet; empty after
    // "zzz" (the caller is told).
    QString Siguiente_Codigo_Usuario();

    // Copies into the target row (in edit or insert) every stored field of the same name,
    // except the excluded ones (comma text, any case).
    static void Copiar_Campos_Registro(db::Dataset &source, db::Dataset &target, const QString &excluded);
    static QString PrimeraLineaTexto(const QString &text);
    QString Leer_Pie_Pagina1();
    QString Leer_Pie_Pagina2();
    // The footer lines every workstation prints. When the shared row cannot be written the
    // user is told, the log says why, and the result is false (nothing was stored).
    bool Guardar_Pie_Pagina1(const QString &text);
    bool Guardar_Pie_Pagina2(const QString &text);
    // Both lines, or neither.
    bool Guardar_Pies_Pagina(const QString &linea1, const QString &linea2);
    // Writes columns of the one shared configuration row (BD_CFG_COMPARTIDA), making the row
    // when there is none, in one transaction; tried again for a while when another workstation
    // holds the row. The error of the last try when every one failed. Column names come from
    // the code's own lists.
    std::optional<db::DbError> Guardar_Fila_Compartida(const QList<QPair<QString, QVariant>> &columnas);
    // What a user reads of a failed write: the locked-record text, or the database's own.
    static QString Motivo_Error(const db::DbError &error);
    // A lock message naming who holds the record, when that is known (empty: the message alone).
    static QString Con_Titular(const QString &mensaje, const QString &quien);
    // What the user reads when a connection cannot be made: which of server, login, database
    // or rights failed, for the address in `settings`, with the engine's words as detail.
    // Refuses (DbError RecordLocked, naming who where known) a whole-project change of a project
    // whose row another workstation holds: recalculation, regulation.
    void Comprobar_Proyecto_Libre(int idProyect);
    static QString Texto_Error_Conexion(const db::DbError &error, const db::ConnectionSettings &settings);
    // The connection to the data is lost: told once (unsaved changes are lost), logged with its
    // cause, and the program ends. Later calls do nothing.
    void Conexion_Perdida(const db::DbError &error);
    bool conexionPerdida() const { return m_perdida; }
    // The same of any failure: a database error as above, else the failure's own text.
    static QString Motivo_Fallo(const std::exception_ptr &error);

    // ---- the current project
    // The cursor over PROYECT: newest budget date first, deleted projects hidden, the
    // calculated HoresConvDia and the defaults of a new project. Closed until a user opens it.
    db::TableDataset &perfilTb();
    void perfilTbNewRecord(db::Dataset &proyecto);
    static void perfilTbCalcFields(db::Dataset &proyecto);
    static bool perfilTbFilterRecord(const db::Dataset &proyecto);
    static QString Texto_Estado_Proyecto(const QVariant &estado);
    int Tipo_Presupuesto_Proyecto(int idProyect);
    // Publishes the cursor's row as the current project: configuration row and registry.
    void Configurar_Proyecto_Actual();
    // Display format and edit mask of the cursor's fields (for the windows that show them).
    struct FormatoCampo {
        QString mascara;     // display mask
        QString mascaraEdicion;
    };
    static const QHash<QString, FormatoCampo> &formatosProyecto();
    // The configuration row's share of the current project, set by Configurar_Proyecto_Actual.
    std::function<void(const db::Dataset &proyecto)> alConfigurarProyecto;

    // ---- hour cost and currency conversions of the current project (its row in edit for
    // the first three)
    void Calcular_Precio_HoraCoste(double factor);
    void Calcular_Cambio_Convenio(double factor);
    void Calcular_Cambio_Variables(double factor);
    void Calcular_Cambio_RendtosMater(double factor);
    void Calcular_Cambio_Rendimientos(double factor);

    // ---- the whole project's budget
    // A change of some of the current project's lines made within its recalculation, so that
    // each line is read, locked and written once (a line module's bulk change).
    struct CambioRecalculo {
        QSet<int> lineas; // NUMREG of the project's lines (Tipus 5) to change
        // Applied to each of them in edit, before its money chain.
        std::function<void(db::Dataset &linea)> aplicar;
        // The value a column of such a line, read as stored, holds once changed: the share of the
        // project's variable costs is taken over the lines as changed.
        std::function<QVariant(const db::Dataset &linea, const char *columna)> valor;
    };
    // A line's budget (T_PRESUPTO) from its regulated cost, with its profit and general expenses
    // each rounded to the cent as the recalculation stores them.
    static double Presupuesto_Linea(double costeReg, double pcBfo, double pcGg);
    // Recalculates the current project's operation lines by its budget kind, in one transaction,
    // with a change of some of them first when one is given.
    void Recalcular_Presupuesto(const CambioRecalculo *cambio = nullptr);
    void Recalcular_Presupuesto_Propio(const CambioRecalculo *cambio = nullptr);
    void Recalcular_Presupuesto_FIEBDC(const CambioRecalculo *cambio = nullptr);
    void Recalcular_Presupuesto_Rapido(const CambioRecalculo *cambio = nullptr);
    // The bulk change of selected lines belongs to each kind's line module, which the program
    // registers (1 own kind, 2 quick, 3 FIEBDC): fields, values, the lines' condition ("WHERE …")
    // with its values, and whether to show progress. A module that recalculates the project does
    // it once, at the end of the change; callers do not recalculate again.
    using CambioLineas = std::function<void(const QStringList &campos, const QVariantList &valores,
                                            const db::SqlStatement &donde, bool progreso)>;
    static void Registrar_Modulo_Lineas(int tipus, CambioLineas cambio);
    // Whether the current project's kind has a line module (a change asked of a kind without
    // one is refused before anything is written).
    bool Hay_Modulo_Lineas();
    // Refused before anything is written (Comprobar_Cambio_Lineas) when the lists are unequal or
    // name a column REN_PROY lacks.
    void Modificar_Lineas_Presupuesto(const QStringList &campos, const QVariantList &valores,
                                      const db::SqlStatement &donde, bool progreso);
    // Throws DbError when the lists differ in length or a name is no column of REN_PROY.
    static void Comprobar_Cambio_Lineas(const QStringList &campos, const QVariantList &valores);
    // One line with its measurements and materials (also those linked to it), in one transaction.
    void Borrar_Linea_Presupuesto(int idProyect, int numreg);

    // ---- one module at a time
    using FabricaModulo = std::function<QWidget *()>;
    // Null, and nothing created, when an open module would not close.
    QWidget *Abrir_Modulo(const FabricaModulo &crear, QPointer<QWidget> &referencia);
    QWidget *Abrir_Modulo_Con_Parametros(const FabricaModulo &crear, QPointer<QWidget> &referencia,
                                         const QString &parametros);
    // False when a module stayed open (its user kept a record with unsaved changes); it and the
    // modules not reached yet are still listed.
    bool Cerrar_Modulos_Abiertos();
    QStringList &ListaModulosAbiertos() { return m_modulosAbiertos; }
    const QStringList &ListaParametrosModulo() const { return m_parametrosModulo; }
    // The value of "name=value" in the module's parameters, names compared ignoring case.
    QString ParametroModulo(const QString &nombre) const;
    // What closing the open modules also closes (the progress dialog).
    std::function<void()> alCerrarModulos;

    // For tests: the watch interval and what "ask the program to end" does.
    void setWatchInterval(int ms) { m_watch.setInterval(ms); }
    bool watchActive() const { return m_watch.isActive(); }
    static std::function<void()> &terminateProgram();

public slots:
    void TmrChkNetConTimer();

private:
    bool moduleOpen(const char *field);
    void recalcular(int tipus, const CambioRecalculo *cambio);
    QString readFooter(const char *column);
    bool writeFooters(const QList<QPair<QString, QVariant>> &lines);
    int extremeValue(const QString &fn, const QString &table, const QString &column, const db::SqlStatement &condition,
                     bool &isNull);
    void noConnection(const db::DbError &e);

    static TDBKUVO *s_instance;
    QString m_programFolder;
    QString m_alias;
    QString m_externos;
    db::ConnectionSettings m_settings;
    std::unique_ptr<db::Connection> m_main;
    QTimer m_watch;
    bool m_perdida = false;
    sys::LogWriter m_log;
    bool m_logActive = false;
    QStringList m_pendingLog;
    std::unique_ptr<db::TableDataset> m_perfil;
    QStringList m_modulosAbiertos;
    QStringList m_parametrosModulo;
};

// The one instance, named after its class as every module reaches it.
inline TDBKUVO *DBKUVO() { return TDBKUVO::instance(); }
// The one core data module when it is connected; otherwise std::logic_error, saying that `quien`
// needs it.
TDBKUVO &DBKUVO_Conectado(const char *quien);

} // namespace kuvo::core
