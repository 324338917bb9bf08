/*
 * Lets the user pick one chapter, work unit or operation of a project and returns its keys
 * together with a joined text describing it. The public entry methods set the mode and all end in
 * mostrar, which finds the project behind a Gantt chart, loads its numbering rules, chooses the
 * query that fits the chart's levels and runs the dialog. Accepting checks the level of the row
 * and stores the choice in members, from which mostrar fills the caller's variables. The numbering
 * in m_num must be loaded before the list is opened, because the calculated reference column
 * depends on it. Both datasets have to stay open until textoResultado has read them.
 */
#include "projects/busqueda/tformseleccionrefproyecto.h"

#include "core/lib/formatoscodigo.h"
#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {
namespace {

// Joins the parts of the returned text; whoever reads it has to split on the same three
// characters.
const QLatin1String kSep("-@+");

// The three selects are joined with UNION, so they need the same columns in the same order, and
// the names come from this first one. The fixed NivelTarea tells the levels apart: 0 chapter, 1
// unit, 2 operation. Codes of lower levels are 0, which also sorts a parent before its children.
const char *const kCapitulos =
    "SELECT CODPARTA AS CodPartA, 0 AS CodPartB, 0 AS CodPartC, SHORTDESCRI AS Descripcion, 0 AS NivelTarea,"
    " ESANEXO AS EsAnexo, CODPARTAUSER AS CodPartAUser, '' AS CodPartBUser, '' AS CodPartCUser,"
    " '' AS CodPartUser, '' AS Unidades FROM PARTIDESGRUP WHERE IDPROYECT = :p1";
const char *const kUnidades =
    " UNION SELECT CODPARTA, CODPARTB, 0, SHORTDESCRI, 1, ESANEXO, CODPARTAUSER, CODPARTBUSER, '', '', ''"
    " FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p2";
// Ends in its WHERE clause so that mostrar can append further AND conditions.
const char *const kLineas = " UNION SELECT CodPartA, CodPartB, CodPartC, TEXTO, 2, esAnexo, CodPartAUser,"
                            " CodPartBUser, CodPartCUser, CodPartUser, UNIDAD FROM REN_PROY WHERE IDPROYECT = :p3";

// Throws instead of returning null, so callers use the result without a check.
core::TDBKUVO &dm()
{
    core::TDBKUVO *d = core::DBKUVO();
    if (!d || !d->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *d;
}

// A column name cannot be a bound parameter, so it is put into the text; pass only fixed names
// from the code. The key is bound.
db::SqlStatement porProyecto(const char *columna, int id)
{
    db::SqlStatement s(QStringLiteral("select %1 from Proyect where IdProyect = :1").arg(QLatin1String(columna)));
    s.bind(QStringLiteral("1"), id);
    return s;
}

} // namespace

// Needs an open database: dm() throws here, before any widget is made, if there is no connection.
TFormSeleccionRefProyecto::TFormSeleccionRefProyecto(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSeleccionRefProyecto"));
    db::Connection &conexion = dm().dbKuvoConst2();
    qrSelecProyecto = new db::QueryDataset(conexion, this);
    qrSelecProyecto->setObjectName(QStringLiteral("qrSelecProyecto"));
    qrSelecProyecto->setReadOnly(true);
    qrSelecRefTrabajo = new db::QueryDataset(conexion, this);
    qrSelecRefTrabajo->setObjectName(QStringLiteral("qrSelecRefTrabajo"));
    qrSelecRefTrabajo->setReadOnly(true);
    // Not a column of the query: it is worked out for each row from the codes and the project's
    // numbering rules.
    qrSelecRefTrabajo->addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 35);
    qrSelecRefTrabajo->onCalcFields = [this](db::Dataset &d) { qrSelecRefTrabajoCalcFields(d); };

    auto *v = new QVBoxLayout(this);
    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    v->addWidget(lbInstrucciones);

    grSelecRefTrabajo = new ui::DataGrid(this);
    grSelecRefTrabajo->setObjectName(QStringLiteral("grSelecRefTrabajo"));
    grSelecRefTrabajo->setEditable(false);
    grSelecRefTrabajo->setSelection(ui::DataGrid::Selection::Row);
    grSelecRefTrabajo->setBandHeadersVisible(false);
    grSelecRefTrabajo->addBand({.name = QStringLiteral("Referencias")});
    grSelecRefTrabajo->addColumn(
        {.name = QStringLiteral("NumPartida"), .field = QStringLiteral("NumPartida"), .width = 75});
    grSelecRefTrabajo->addColumn(
        {.name = QStringLiteral("Descripcion"), .field = QStringLiteral("Descripcion"), .width = 279});
    // Sets font and colour and paints nothing itself. Chapters are bold; chapters and units are
    // dark red, darker still for an annex; annex operations take the colour of disabled text.
    grSelecRefTrabajo->customDrawCell = [this](QPainter &, ui::CellDraw &celda) {
        QFont f(QStringLiteral("MS Sans Serif"), 8);
        const int nivel = grSelecRefTrabajo->value(celda.row, QStringLiteral("NivelTarea")).toInt();
        const bool anexo = grSelecRefTrabajo->value(celda.row, QStringLiteral("EsAnexo")).toBool();
        f.setBold(nivel == 0);
        celda.font = f;
        // A selected row keeps the colour it came with, so that it stays readable on the
        // highlight.
        if (!celda.selected) {
            if (nivel == 0 || nivel == 1)
                celda.textColor = anexo ? QColor(64, 0, 0) : QColor(128, 0, 0);
            else if (anexo)
                celda.textColor = palette().color(QPalette::Disabled, QPalette::Text);
        }
        return false;
    };
    grSelecRefTrabajo->setDataset(qrSelecRefTrabajo);
    // A double click goes through the accept handler, and so through the same level checks as the
    // button.
    connect(grSelecRefTrabajo, &ui::DataGrid::rowDoubleClicked, this,
            [this](int, const QString &) { bbAceptarRefTrabajoClick(); });
    v->addWidget(grSelecRefTrabajo);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    bbAceptarRefTrabajo = new QPushButton(this);
    bbAceptarRefTrabajo->setObjectName(QStringLiteral("bbAceptarRefTrabajo"));
    bbAceptarRefTrabajo->setDefault(true);
    bbCancelarRefTrabajo = new QPushButton(this);
    bbCancelarRefTrabajo->setObjectName(QStringLiteral("bbCancelarRefTrabajo"));
    botones->addWidget(bbAceptarRefTrabajo);
    botones->addWidget(bbCancelarRefTrabajo);
    v->addLayout(botones);
    connect(bbAceptarRefTrabajo, &QPushButton::clicked, this, &TFormSeleccionRefProyecto::bbAceptarRefTrabajoClick);
    connect(bbCancelarRefTrabajo, &QPushButton::clicked, this, &TFormSeleccionRefProyecto::bbCancelarRefTrabajoClick);

    resize(420, 420);
    i18n::onLanguageChange(this, [this] {
        lbInstrucciones->setText(tr("Seleccione la referencia del proyecto, según el Diagrama de") + u'\n'
                                 + tr("Gantt generado (Capítulos, Unidades de Obra y Operaciones)"));
        grSelecRefTrabajo->setColumnCaption(QStringLiteral("NumPartida"), tr("Referencia"));
        grSelecRefTrabajo->setColumnCaption(QStringLiteral("Descripcion"), tr("Descripción"));
        bbAceptarRefTrabajo->setText(tr("Aceptar"));
        bbCancelarRefTrabajo->setText(tr("Cancelar"));
    });
}

TFormSeleccionRefProyecto::~TFormSeleccionRefProyecto() = default;

// Sets no mode: it works with the ModoCualquierNivel and CodigoNivel the object already holds,
// including those left by an earlier call to one of the other two methods.
bool TFormSeleccionRefProyecto::Seleccionar_Referencia_Trabajo(int &proyecto, int &tarea, QString &texto,
                                                               bool &anexo)
{
    return mostrar(proyecto, tarea, texto, anexo);
}

// Level -1 lets the chart decide which list is shown. The flag changes the wording of the warnings
// and asks for the longer text with the position codes.
bool TFormSeleccionRefProyecto::Seleccionar_Referencia_Capitulo(int &proyecto, int &tarea, QString &texto,
                                                                bool &anexo)
{
    ModoCualquierNivel = true;
    CodigoNivel = -1;
    return mostrar(proyecto, tarea, texto, anexo);
}

// The level code can fix the shape of the list and the level that may be accepted; see
// Consulta_Referencias and the accept handler.
bool TFormSeleccionRefProyecto::Seleccionar_Capitulo(int &proyecto, int &tarea, int codigoNivel, QString &texto,
                                                     bool &anexo)
{
    ModoCualquierNivel = false;
    CodigoNivel = codigoNivel;
    return mostrar(proyecto, tarea, texto, anexo);
}

// The result names a shape, not a count: 0 no chapters, 1 chapters alone, 2 chapters and units, 3
// all three levels, 4 chapters with operations but no units. For example, 3 chapters, 0 units and
// 12 operations give 4. Without chapters the answer is 0 whatever else the chart holds.
int TFormSeleccionRefProyecto::Niveles_Gantt(int chart)
{
    auto contar = [chart](int nivel) {
        db::SqlStatement s(
            QStringLiteral("select count(NivelTarea) from gantt_tareas where NivelTarea = :n and TaidProject = :c"));
        s.bind(QStringLiteral("n"), nivel).bind(QStringLiteral("c"), chart);
        return dm().Entero_SQL(s);
    };
    const int a = contar(0), b = contar(1), c = contar(2);
    if (a == 0)
        return 0;
    if (b == 0)
        return c == 0 ? 1 : 4;
    return c == 0 ? 2 : 3;
}

// Codes -1 to 2 take the shape of the chart, and fail if it has none. Codes of repeated digits fix
// the variant without looking at the chart, one less than their number of digits: 11 gives 1, 222
// gives 2, 11111 gives 4. So (22, 0) gives 1, while (0, 0) gives nothing.
std::optional<int> TFormSeleccionRefProyecto::Consulta_Referencias(int codigoNivel, int nivelesGantt)
{
    switch (codigoNivel) {
    case -1:
    case 0:
    case 1:
    case 2:
        if (nivelesGantt >= 1 && nivelesGantt <= 4)
            return nivelesGantt;
        return std::nullopt;
    case 11:
    case 22: return 1;
    case 111:
    case 222: return 2;
    case 1111:
    case 2222: return 3;
    case 11111:
    case 22222: return 4;
    default: return std::nullopt;
    }
}

// On entry `proyecto` is the key of the chart; on success it becomes the key of the project, so
// the result cannot be passed in again as it is. When false is returned the four arguments are
// untouched.
bool TFormSeleccionRefProyecto::mostrar(int &proyecto, int &tarea, QString &texto, bool &anexo)
{
    setWindowTitle(tr("Selección de Referencia. "));
    // Set before the dialog runs, so closing it by the border counts as cancelling; only an
    // accepted row clears it.
    Cancelado = true;
    m_chart = proyecto;
    // Two of these columns differ by one letter: IDPROYECT is the project's key and idproject the
    // chart's. The outer join keeps the chart's row when the project is missing, with a null
    // IDPROYECT.
    db::SqlStatement sp(QStringLiteral("select p.idproyect, p.codproy, p.descrip, g.idproject from GANTT_PROYECTOS g "
                                       "left outer join PROYECT p on g.IDPROYECTO = p.IDPROYECT "
                                       "where g.idproject = :1"));
    sp.bind(QStringLiteral("1"), m_chart);
    qrSelecProyecto->close();
    qrSelecProyecto->setSql(sp);
    qrSelecProyecto->open();
    // A chart whose project is gone has nothing to choose from either.
    if (qrSelecProyecto->isEmpty() || qrSelecProyecto->field("IDPROYECT").isNull()) {
        core::MostrarMensajeInfo(tr("El proyecto seleccionado no existe. "));
        return false;
    }
    const int id = qrSelecProyecto->field("IDPROYECT").asInt();
    setWindowTitle(windowTitle() + tr("Proyecto: ") + qrSelecProyecto->field("CODPROY").asString().trimmed()
                   + QStringLiteral(", ") + qrSelecProyecto->field("DESCRIP").asString().trimmed());

    core::TDBKUVO &d = dm();
    // Has to be complete before the list is opened below, since opening it calculates the
    // references with these values.
    m_num.autoNumerar = d.Logico_SQL(porProyecto("AutoNumerar", id));
    m_num.tipo = d.Entero_SQL(porProyecto("TipusPresupto", id));
    m_num.modo = d.Entero_SQL(porProyecto("ModoNumeraPartida", id));
    m_num.fmtA = d.Texto_SQL(porProyecto("FmtPartA", id));
    m_num.fmtB = d.Texto_SQL(porProyecto("FmtPartB", id));
    m_num.fmtC = d.Texto_SQL(porProyecto("FmtPartC", id));
    m_num.separador = d.Texto_SQL(porProyecto("SeparadorPartida", id));

    NivelesGantt = Niveles_Gantt(m_chart);
    const std::optional<int> variante = Consulta_Referencias(CodigoNivel, NivelesGantt);
    if (!variante) {
        // No list fits: say so rather than show an empty one.
        core::MostrarMensajeInfo(NivelesGantt == 0
                                     ? tr("El Diagrama de Gantt del proyecto no tiene capítulos. ")
                                     : tr("El nivel de referencia pedido no es válido. "));
        return false;
    }
    // Variant 1 lists chapters, 2 adds units, 3 adds units and operations, and 4 adds operations
    // without units.
    QString sql = QLatin1String(kCapitulos);
    if (*variante == 2 || *variante == 3)
        sql += QLatin1String(kUnidades);
    // With units in the list, operations that have no unit code are left out; variant 4 does not
    // ask for one. Both drop the rows whose CodPartC is 0.
    if (*variante == 3)
        sql += QLatin1String(kLineas) + QStringLiteral(" AND (CodPartB <> 0 ) AND (CodPartC <> 0)");
    if (*variante == 4)
        sql += QLatin1String(kLineas) + QStringLiteral(" AND (CodPartC <> 0)");
    // Lower codes of 0 put each parent first: (1,0,0), (1,1,0), (1,1,1), (2,0,0).
    sql += *variante == 1 ? QStringLiteral(" ORDER BY CodPartA")
           : *variante == 2 ? QStringLiteral(" ORDER BY CodPartA, CodPartB")
                            : QStringLiteral(" ORDER BY CodPartA, CodPartB, CodPartC");
    db::SqlStatement sl(sql);
    // The shorter variants lack p2 or p3, so each marker is bound only where the text has it.
    for (const char *marca : {"p1", "p2", "p3"})
        sl.bindIfPresent(QLatin1String(marca), id);
    qrSelecRefTrabajo->close();
    qrSelecRefTrabajo->setSql(sl);
    qrSelecRefTrabajo->open();
    // buscar later goes through the loaded rows to find a parent, so the whole list must be in
    // memory.
    qrSelecRefTrabajo->fetchAll();
    qrSelecRefTrabajo->first();

    ui::dialogs().execDialog(this);
    if (Cancelado)
        return false;
    proyecto = IdProyectoElegido;
    tarea = IdTareaElegida;
    anexo = EsAnexoElegido;
    // Uses m_elegida and the project row still open in qrSelecProyecto.
    texto = textoResultado();
    return true;
}

// Builds the visible reference of a row. The grid column and buscar both use it, so a parent named
// in the result reads as it does in the list.
QString TFormSeleccionRefProyecto::codigo(int a, int b, int c, const QString &userA, const QString &userB,
                                          const QString &userC, const QString &userCodigo) const
{
    // These levels are those of the numbering routine, not NivelTarea: (3,0,0) gives 2, (3,2,0)
    // gives 3, and both (3,2,7) and (3,0,7) give 5. Without a chapter code it stays 0.
    int nivel = 0;
    if (a != 0 && b == 0 && c == 0)
        nivel = 2;
    else if (a != 0 && b != 0 && c == 0)
        nivel = 3;
    else if (a != 0 && c != 0)
        nivel = 5;
    QString resultado;
    core::CodigoLineaDesdeValores(m_num.autoNumerar, m_num.tipo, m_num.modo, m_num.separador, a, b, c, m_num.fmtA,
                                  m_num.fmtB, m_num.fmtC, userA.trimmed(), userB.trimmed(), userC.trimmed(),
                                  userCodigo.trimmed(), nivel, resultado);
    return resultado;
}

void TFormSeleccionRefProyecto::qrSelecRefTrabajoCalcFields(db::Dataset &d)
{
    d.field("NumPartida").setValue(codigo(d.field("CodPartA").asInt(), d.field("CodPartB").asInt(),
                                          d.field("CodPartC").asInt(), d.field("CodPartAUser").asString(),
                                          d.field("CodPartBUser").asString(), d.field("CodPartCUser").asString(),
                                          d.field("CodPartUser").asString()));
}

TFormSeleccionRefProyecto::Fila TFormSeleccionRefProyecto::filaActual() const
{
    Fila f;
    const db::QueryDataset &q = *qrSelecRefTrabajo;
    // With a closed or empty list `hay` stays unset, which the accept handler tests before
    // anything else.
    if (!q.isActive() || q.isEmpty())
        return f;
    f.hay = true;
    f.a = q.field("CodPartA").asInt();
    f.b = q.field("CodPartB").asInt();
    f.c = q.field("CodPartC").asInt();
    f.nivel = q.field("NivelTarea").asInt();
    f.anexo = q.field("EsAnexo").asBool();
    f.numPartida = q.field("NumPartida").asString();
    f.descripcion = q.field("Descripcion").asString().trimmed();
    f.unidades = q.field("Unidades").asString().trimmed();
    return f;
}

// Finds a row by its three codes without moving the cursor; (a, 0, 0) is a chapter and (a, b, 0) a
// unit. The annex flag and the units are not filled in, as the caller uses just the reference and
// the description.
std::optional<TFormSeleccionRefProyecto::Fila> TFormSeleccionRefProyecto::buscar(int a, int b, int c) const
{
    const db::QueryDataset &q = *qrSelecRefTrabajo;
    auto valor = [&q](int fila, const char *campo) { return q.valueAt(fila, q.fieldIndex(QLatin1String(campo))); };
    for (int r = 0; r < q.rowCount(); ++r) {
        if (valor(r, "CodPartA").toInt() != a || valor(r, "CodPartB").toInt() != b
            || valor(r, "CodPartC").toInt() != c)
            continue;
        Fila f;
        f.hay = true;
        f.a = a;
        f.b = b;
        f.c = c;
        f.nivel = valor(r, "NivelTarea").toInt();
        f.descripcion = valor(r, "Descripcion").toString().trimmed();
        f.numPartida = codigo(a, b, c, valor(r, "CodPartAUser").toString(), valor(r, "CodPartBUser").toString(),
                              valor(r, "CodPartCUser").toString(), valor(r, "CodPartUser").toString());
        return f;
    }
    return std::nullopt;
}

void TFormSeleccionRefProyecto::bbAceptarRefTrabajoClick()
{
    const Fila f = filaActual();
    // An empty list can still be accepted: the caller gets true with project and task 0, and any
    // position codes in the text are left blank.
    if (!f.hay) {
        IdProyectoElegido = 0;
        IdTareaElegida = 0;
        m_elegida = f;
        Cancelado = false;
        accept();
        return;
    }
    // The level the row must have; -1 accepts any. With CodigoNivel -1 it is the deepest level of
    // the chart, and a chart of chapters alone sets no demand. Example: level -1 on a chart of
    // shape 3 asks for 2, so a chapter, level 0, brings up the warning and the dialog stays open.
    int debe = -1;
    QString aviso;
    if (CodigoNivel == -1 && NivelesGantt == 2) {
        debe = 1;
        aviso = ModoCualquierNivel ? tr("Solo puede imputar materiales consumidos a las Unidades de Obra")
                                   : tr("Solo puede imputar horas de trabajo a las Unidades de Obra. ");
    } else if (CodigoNivel == -1 && (NivelesGantt == 3 || NivelesGantt == 4)) {
        debe = 2;
        aviso = ModoCualquierNivel ? tr("Solo puede imputar materiales consumidos a las Partidas")
                                   : tr("Solo puede imputar horas de trabajo a las Operaciones. ");
    } else if (CodigoNivel == 111 || CodigoNivel == 222) {
        debe = 1;
        aviso = tr("Sólo puede seleccionar Unidades de Obra");
    } else if (CodigoNivel == 1111 || CodigoNivel == 2222 || CodigoNivel == 11111 || CodigoNivel == 22222) {
        debe = 2;
        aviso = tr("Sólo puede seleccionar Operaciones");
    }
    if (debe >= 0 && f.nivel != debe) {
        core::MostrarMensajeInfo(aviso);
        return;
    }
    IdProyectoElegido = qrSelecProyecto->field("IDPROYECT").asInt();
    EsAnexoElegido = f.anexo;
    // An annex is not looked up among the tasks of the chart; it is returned with task 0.
    if (f.anexo) {
        IdTareaElegida = 0;
    } else {
        // The task is matched by its visible reference, not by the three codes, so a change in how
        // codigo writes references would break this search. The chart's key is used here, not the
        // project's.
        db::SqlStatement s(
            QStringLiteral("select IdTask from gantt_tareas where TaIdProject = :chart and NumPartida = :numpartida"));
        s.bind(QStringLiteral("chart"), m_chart).bind(QStringLiteral("numpartida"), f.numPartida);
        IdTareaElegida = dm().Entero_SQL(s);
    }
    m_elegida = f;
    Cancelado = false;
    accept();
}

void TFormSeleccionRefProyecto::bbCancelarRefTrabajoClick()
{
    Cancelado = true;
    reject();
}

// Gives one of three forms. The short one has four parts: chart key, "code, name" of the project,
// reference and description. The second adds the three position codes and a closing separator, as
// in "12-@+P01, Nave-@+1.2-@+Muros-@+1-@+2-@+0-@+". For an annex, a reference and a description
// for chapter, unit and operation follow, and an operation also adds its units.
QString TFormSeleccionRefProyecto::textoResultado() const
{
    const Fila &f = m_elegida;
    const QString cabeza = qrSelecProyecto->field("idproject").asString() + kSep
                           + qrSelecProyecto->field("CODPROY").asString().trimmed() + QStringLiteral(", ")
                           + qrSelecProyecto->field("DESCRIP").asString().trimmed() + kSep + f.numPartida + kSep
                           + f.descripcion;
    if (!ModoCualquierNivel && CodigoNivel == -1)
        return cabeza;
    // Blank rather than 0 when no row was chosen, as 0 is a real code for a level that does not
    // apply.
    auto num = [&f](int v) { return f.hay ? QString::number(v) : QString(); };
    const QString posiciones = kSep + num(f.a) + kSep + num(f.b) + kSep + num(f.c) + kSep;
    if (!f.anexo)
        return cabeza + posiciones;
    // The last separator is cut off because join puts one there; otherwise an empty part would
    // slip in.
    QStringList campos{cabeza + posiciones.chopped(kSep.size())};
    // Adds two parts whether or not the row exists, so the position of each part stays fixed for
    // the reader.
    auto par = [&campos](const std::optional<Fila> &p, const QString &faltaCodigo, const QString &faltaTexto) {
        campos << (p ? p->numPartida : faltaCodigo) << (p ? p->descripcion : faltaTexto);
    };
    // Marks the levels below the chosen one.
    const QString menosUno = QStringLiteral("-1");
    const std::optional<Fila> yo = f;
    switch (f.nivel) {
    case 0:
        par(yo, {}, {});
        par(std::nullopt, menosUno, menosUno);
        par(std::nullopt, menosUno, menosUno);
        break;
    case 1:
        // A chapter that is not in the list leaves blank parts here, whereas the operation case
        // below writes -1 for it.
        par(buscar(f.a, 0, 0), QString(), QString());
        par(yo, {}, {});
        par(std::nullopt, menosUno, menosUno);
        break;
    default:
        par(buscar(f.a, 0, 0), menosUno, menosUno);
        // An operation may hang directly from a chapter. With b at 0 the search would find the
        // chapter itself, so it is skipped and the unit reads -1.
        par(f.b != 0 ? buscar(f.a, f.b, 0) : std::nullopt, menosUno, menosUno);
        par(yo, {}, {});
        // Only operations carry this part: 14 in all, against 13 for a chapter or a unit.
        campos << f.unidades;
        break;
    }
    // Closes with a separator, like the form without annex.
    return campos.join(kSep) + kSep;
}

} // namespace kuvo::projects
