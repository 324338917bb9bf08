/*
 * Runs the steps that both editor windows share on the line dataset, grid and widgets each caller
 * hands in, keeping no state between calls. The modal commands follow one path: refuse when there
 * is nothing to work on, post the pending edit, recalculate, open the view, then put the lines
 * back on a row. What differs between the windows comes in as callbacks such as `grabar`,
 * `primera` and `configurar`, while the project's number, numbering and percentages are read from
 * perfilTb. NUMREG identifies a row across refreshes, because the CodPart positions change when
 * lines move.
 */
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/editor/piezaseditor.h"
#include "budgets/estructura/guardasestructura.h"
#include "budgets/mediciones/tformmediciones.h"
#include "budgets/numeracion/tpresupselectiponumform.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mensajes.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QFileInfo>
#include <QRegularExpression>

namespace kuvo::budgets_quick_fiebdc {
namespace {

// Values of the Tipus column: 3 is a work-unit header and 5 an operation line. The mask and the
// counts over REN_PROY both depend on them.
constexpr int kTipusUObra = 3;
constexpr int kTipusLinea = 5;
// One to six characters: a level's own code.
const QString kMascaraBasica = QStringLiteral("..?.?.?.?.?");

// Codes are free text, so a character such as "+" has to match itself in the pattern. Trimming
// keeps blanks around the stored code from being demanded in the typed one.
QString escapar(const QString &codigo)
{
    return QRegularExpression::escape(codigo.trimmed());
}

} // namespace

QString Mascara_Codigo_Usuario(const db::Dataset &l, const db::Dataset &proyecto)
{
    // The tests run left to right, so Tipus is read only once a current row is known to exist.
    if (!l.isActive() || l.isEmpty() || l.field("Tipus").isNull() || proyecto.field("Autonumerar").asBool())
        return kMascaraBasica;
    const int tipus = l.field("Tipus").asInt();
    const QString a = escapar(l.field("CodPartAUser").asString());
    // The separator is a literal dot. A work unit under chapter "A+1" gets the pattern A\+1\.
    // followed by one to six characters.
    const QString resto = QStringLiteral("\\.") + kMascaraBasica;
    if (tipus == kTipusUObra)
        return a + resto;
    // Mode 1 has no work-unit level, so a line in chapter 02 is typed as 02.x. In the other modes
    // the work unit's code comes between them, as in 02.05.x.
    if (tipus == kTipusLinea)
        return proyecto.field("ModoNumeraPartida").asInt() != 1
                   ? a + QStringLiteral("\\.") + escapar(l.field("CodPartBUser").asString()) + resto
                   : a + resto;
    // Other rows, chapters among them, have no code above their own to match.
    return kMascaraBasica;
}

bool Ir_A_Posicion(db::TableDataset &l, const PosicionLinea &p)
{
    // Taken before searching, so that a failed search can put the cursor back.
    const db::Bookmark antes = l.bookmark();
    bool hallado = false;
    // One part other than zero is enough to search by place: 2, 0, 0 looks for the row with those
    // three values and ignores codBas.
    if (p.codPartA != 0 || p.codPartB != 0 || p.codPartC != 0)
        hallado = l.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), {p.codPartA, p.codPartB, p.codPartC});
    else
        hallado = l.locate(QStringLiteral("CODBAS"), {p.codBas});
    if (!hallado)
        l.gotoBookmark(antes);
    return hallado;
}

void Mover_Linea_Editor(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &l, bool subir,
                        QWidget *ventana)
{
    // Read before the move, because the move changes CodPartC and the refresh can leave the cursor
    // on another row.
    const int numreg = l.field("NUMREG").asInt();
    const int c = l.field("CodPartC").asInt();
    try {
        // Both directions use the same call. For a line at place 3, up passes 3 and down passes 4,
        // the place of the line that follows it.
        db::Transaction tx(core.dbKuvoConst2());
        partides.Mover_Partida(l.field("CodPartA").asInt(), l.field("CodPartB").asInt(), subir ? c : c + 1,
                               l.field("idProyect").asInt());
        tx.commit();
    } catch (...) {
        // A failed move returns before the refresh, so the lines and their cursor are left alone.
        ui::Application::handleException(ventana, std::current_exception());
        return;
    }
    l.refresh();
    core::LocalizarRegistro(l, QStringLiteral("NumReg"), numreg);
}

void Duplicar_Linea_Editor(db::TableDataset &l, int idProyect)
{
    // Kept to find the original row again, since the refresh brings in the copies around it.
    const int numreg = l.field("NUMREG").asInt();
    budgets::TFrm_Duplicar::Duplicar(idProyect, numreg, l.field("CodPartA").asInt(), l.field("CodPartB").asInt(),
                                     l.field("CodPartC").asInt());
    l.refresh();
    core::LocalizarRegistro(l, QStringLiteral("NumReg"), numreg);
}

QString Ruta_Exportacion_Editor(const QString &nombre)
{
    // Without the core module there is no program folder to build on. Exportar_Rejilla_Editor
    // calls this inside its try, so there the exception ends as a message.
    core::TDBKUVO *core = core::DBKUVO();
    if (!core)
        throw std::logic_error("No core data module.");
    // The path ends in a dot and the caller adds the extension without one: "Obra" gives
    // Exportar/Obra. and "html" completes it.
    return QDir(QDir(core->programFolder()).filePath(QStringLiteral("Exportar"))).filePath(nombre + u'.');
}

void Exportar_Rejilla_Editor(ui::DataGrid *rejilla, const QString &nombre, int tipo, const char *extension,
                             QWidget *ventana)
{
    try {
        const QString ruta = Ruta_Exportacion_Editor(nombre) + QLatin1String(extension);
        // The export folder may not exist yet; mkpath creates the missing levels and accepts one
        // already there.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        core::ExportarRejilla(ruta, rejilla, false, true, true, tipo);
    } catch (...) {
        ui::Application::handleException(ventana, std::current_exception());
    }
}

bool PlanificacionEditor::Disponible(const db::TableDataset &lineas)
{
    // The hook is read on each call, so the action becomes available once the program has set it.
    return static_cast<bool>(Planificacion_Rapida()) && lineas.isActive() && !lineas.isEmpty();
}

bool PlanificacionEditor::Abrir(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &l,
                                const std::function<bool()> &grabar, QWidget *ventana)
{
    const AbrirPlanificacionRapida &abrir = Planificacion_Rapida();
    if (!abrir)
        return false;
    if (!l.isActive() || l.isEmpty()) {
        core::MostrarMensajeInfo(tr("No hay líneas de presupuesto definidas."));
        return false;
    }
    // Both counts are made in the database for the whole project, so they do not depend on the
    // cursor.
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    db::SqlStatement lineas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND TIPUS = :t");
    if (core.Entero_SQL(lineas.bind(QStringLiteral("p"), id).bind(QStringLiteral("t"), kTipusLinea)) == 0) {
        core::MostrarMensajeInfo(tr("Debe definir líneas de operación antes de realizar el planning."));
        return false;
    }
    // There is no TIPUS condition here: one row of any type outside the annexes lets the planning
    // open.
    db::SqlStatement propias("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND ESANEXO = FALSE");
    if (core.Entero_SQL(propias.bind(QStringLiteral("p"), id)) == 0) {
        core::MostrarMensajeInfo(tr("Esta opción está disponible solamente para capítulos no anexos."));
        return false;
    }
    // Stays at zeros with an empty base code if no rows are left after the posting and rebuilding
    // below.
    PosicionLinea posicion;
    {
        // The inner block ends the wait window before the planning opens, and also when `grabar`
        // refuses.
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Generando Planning..."), 8);
        if (!grabar())
            return false;
        // Recalculation comes after posting so that it works on the stored edits, and the chapter
        // and work-unit tables are rebuilt after it, before the planning opens.
        core.Recalcular_Presupuesto();
        partides.Regenerar_Capitulos_Manual(id);
        partides.Regenerar_UObras_Manual(id);
        // Tested again because the steps above may have changed the rows since the first check.
        if (!l.isEmpty()) {
            posicion.codBas = l.field("CODBAS").asString();
            posicion.codPartA = l.field("CodPartA").asInt();
            posicion.codPartB = l.field("CodPartB").asInt();
            posicion.codPartC = l.field("CodPartC").asInt();
        }
    }
    // The position goes by reference: it holds the focused row on entry and the view's last row on
    // return.
    abrir(ventana, posicion);
    core::ProcesarMensajesPendientes();
    // The refresh comes first so that the search runs over the rows as the planning left them. If
    // the place is gone, the cursor stays where the refresh put it.
    l.refresh();
    Ir_A_Posicion(l, posicion);
    return true;
}

void PiezasEditorRapido::Abrir_Lineas_Proyecto(core::TDBKUVO &core, db::TableDataset &lineas, QLineEdit &banda,
                                               const std::function<void()> &primera)
{
    db::TableDataset &proyecto = core.perfilTb();
    lineas.disableControls();
    // Covers the exits by exception too. The guard's destructor must not throw, since that would
    // end the program, so errors from enabling the controls are swallowed. The wait window is
    // declared later and therefore closes first.
    const auto reanudar = qScopeGuard([&lineas] {
        try {
            lineas.enableControls();
        } catch (...) {
        }
    });
    core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Cargando proyecto... "), 4);
    budgets::Mostrar_Proyecto_Banda(banda, proyecto.field("CODPROY").asString() + QStringLiteral(" - ")
                                               + proyecto.field("DESCRIP").asString());
    // Only Null percentages become 0; a stored one is kept. The project row is put in edit at the
    // first Null found and is not posted here.
    for (const char *campo : {"PC_GG", "PC_BFO"}) {
        if (!proyecto.field(QLatin1String(campo)).isNull())
            continue;
        core::EditarSiNavegando(proyecto);
        proyecto.field(QLatin1String(campo)).setValue(0.0);
    }
    // Closing and reopening runs the query again for the current project; `primera` needs the open
    // rows.
    lineas.close();
    lineas.open();
    primera();
}

bool PiezasEditorRapido::Abrir_Cifras(core::TDBKUVO &core, db::TableDataset &l, const std::function<bool()> &grabar,
                                      const std::function<void(core::ProgresoEnCurso &)> &mostrar)
{
    // Posting comes before the checks, so a line just typed already counts as one.
    if (!grabar())
        return false;
    if (!l.isActive() || l.isEmpty()) {
        core::MostrarMensajeInfo(tr("No hay líneas de presupuesto definidas."));
        return false;
    }
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    db::SqlStatement cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND TIPUS = :t");
    if (core.Entero_SQL(cuenta.bind(QStringLiteral("p"), id).bind(QStringLiteral("t"), kTipusLinea)) == 0) {
        core::MostrarMensajeInfo(tr("Debe definir líneas de operación antes de realizar el presupuesto."));
        return false;
    }
    {
        // Of the five steps, the recalculation takes the first and `mostrar` receives the window
        // with four left.
        core::ProgresoEnCurso progreso(0, 5, tr("Generando Presupuesto..."), 4);
        core::ProcesarMensajesPendientes();
        core.Recalcular_Presupuesto();
        progreso.avanzar();
        mostrar(progreso);
    }
    core::ProcesarMensajesPendientes();
    return true;
}

void PiezasEditorRapido::Cerrar_Lineas_Proyecto(core::TDBKUVO &core, db::TableDataset &lineas, const QString &origen)
{
    // The log entry reads origin, step and error text, so a failure can be traced to the window
    // and the step.
    auto log = [&core, &origen](const char *donde, const std::exception &e) {
        core.log(QStringLiteral("%1 %2: %3").arg(origen, QLatin1String(donde), QString::fromUtf8(e.what())));
    };
    try {
        // A post that is refused or throws ends in a cancel, so the row is not still in edit when
        // the dataset closes.
        if (lineas.isActive() && lineas.isEditing() && !lineas.post())
            lineas.cancel();
    } catch (const std::exception &e) {
        log("PartidesProjecteTb", e);
        lineas.cancel();
    }
    // The project row in edit again (it is the lock); a row that cannot be does not stop the
    // recalculation.
    try {
        core::EditarSiNavegando(core.perfilTb());
    } catch (const std::exception &e) {
        log("perfilTb", e);
    }
    try {
        // Runs even if the post failed, on the data that did get stored, and before the lines
        // close.
        core.Recalcular_Presupuesto();
    } catch (const std::exception &e) {
        log("Recalcular_Presupuesto", e);
    }
    try {
        lineas.close();
    } catch (const std::exception &e) {
        log("PartidesProjecteTb", e);
    }
}

// The warnings add up in a fixed order: a certified line with zero quantity and zero price gives
// three texts. Headers give none.
QStringList PiezasEditorRapido::Avisos_Linea(const db::Dataset &l, bool esLinea, bool certificada)
{
    QStringList avisos;
    if (!esLinea)
        return avisos;
    if (certificada)
        avisos << tr("Partida Certificada!!!");
    if (l.field("MEDICION").asDouble() == 0.0)
        avisos << tr("Medición con valor cero");
    if (l.field("T_PRECIO_UD").asDouble() == 0.0)
        avisos << tr("Precio unitario con valor cero");
    return avisos;
}

void PiezasEditorRapido::Textos_Barra_Estado(core::TDBKUVO &core, db::TableDataset &l, QLabel &grupo, QLabel &operaciones)
{
    QString texto;
    // Without a current row the text stays empty, which clears the label instead of leaving the
    // last group in it.
    if (l.isActive() && !l.isEmpty() && !l.eof())
        core::Resumen_Grupo_Operaciones(core, l, core.perfilTb().field("ModoNumeraPartida").asInt(), texto);
    grupo.setText(texto);
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    operaciones.setText(core::Texto_Operaciones_Presupuesto(core::Contar_Lineas_Tipo(core, id, kTipusLinea)));
}

void PiezasEditorRapido::Tic_Barra_Estado(core::TDBKUVO &core, db::TableDataset &lineas, const QStringList &avisos,
                                          int &tics, QTimer &reloj, QLabel &grupo, QLabel &operaciones, QLabel &texto,
                                          QLabel &marca)
{
    // These texts query the database, so they are read once per run of ticks; setting `tics` back
    // to 0 makes the next tick read them again.
    if (tics == 0)
        Textos_Barra_Estado(core, lineas, grupo, operaciones);
    const budgets::TicAvisos tic = budgets::Tic_Avisos(avisos, tics, reloj.interval());
    if (!tic.seguir)
        reloj.stop();
    texto.setVisible(tic.visible);
    marca.setVisible(tic.visible);
    // With no text in the tick the label keeps the one it had.
    if (tic.texto)
        texto.setText(*tic.texto);
    marca.setText(tic.marca);
    // Counted last, so that the first tick is handled as number 0.
    ++tics;
}

void PiezasEditorRapido::Aplicar_Numeracion(core::TDBKUVO &core, ui::DataGrid &rejilla, QAction *anadirUObra,
                                            QAction *insertarUObra, QAction *numerar)
{
    const db::TableDataset &proyecto = core.perfilTb();
    const bool automatica = proyecto.field("Autonumerar").asBool();
    const bool tres = proyecto.field("ModoNumeraPartida").asInt() == 2;
    // The two code columns exclude each other: manual codes are typed in CodiManual, automatic
    // ones are shown in NumPartida.
    rejilla.setColumnVisible(QStringLiteral("CodiManual"), !automatica);
    rejilla.setColumnVisible(QStringLiteral("NumPartida"), automatica);
    // Both states are set each time, so going back from two levels to three restores the actions.
    for (QAction *a : {anadirUObra, insertarUObra}) {
        a->setEnabled(tres);
        a->setVisible(tres);
    }
    numerar->setIcon(core::TDBKUVO::Imagenes().icono(tres ? core::imagen::NumeracionTresNiveles
                                                          : core::imagen::NumeracionDosNiveles));
}

void PiezasEditorRapido::Numerar(core::TDBKUVO &core, db::TableDataset &l, QWidget *ventana,
                                 const std::function<void()> &configurar, const std::function<void()> &primera,
                                 QAction *anadir)
{
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    if (!budgets::GuardasEstructura::Permitir_Cambio_Estructura(core, id, budgets::CambioEstructura::Numerar))
        return;
    // NUMREG is read only from an existing row; 0 then stands for no row to return to.
    const bool vacio = !l.isActive() || l.isEmpty();
    const int numreg = vacio ? 0 : l.field("NUMREG").asInt();
    budgets::TPresupSelecTipoNumForm::Seleccionar(true, vacio, ventana);
    core::ProcesarMensajesPendientes();
    configurar();
    // The numbering chosen changes the codes the rows show and which header rows there are.
    l.close();
    l.open();
    // Nothing to locate in an empty budget, so it goes straight to adding the first row.
    if (l.isEmpty()) {
        anadir->trigger();
        return;
    }
    // The old row may have been a header that the new numbering no longer has, hence the fallback
    // to `primera`.
    if (numreg != 0 && !l.locate(QStringLiteral("NUMREG"), {numreg}))
        primera();
}

void PiezasEditorRapido::Buscar(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &l, QWidget *ventana)
{
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    // The dialog searches these tables, so they must match the header rows before it opens.
    partides.Regenerar_Capitulos_Manual(id);
    partides.Regenerar_UObras_Manual(id);
    budgets::TSelectTitulsPartidesForm buscar(ventana);
    if (buscar.Mostrar_Seleccion(core.perfilTb().field("ModoNumeraPartida").asInt() == 2) != 1)
        return;
    core::ProcesarMensajesPendientes();
    const bool capitulo = buscar.FiltreCapitul.Actiu;
    const bool uobra = buscar.FiltreUObra.Actiu;
    // With neither filter set the lines stay put and no message is shown.
    if ((capitulo || uobra)
        && !budgets::Localizar_Capitulo_UObra(l, buscar.FiltreCapitul.Valor.toInt(), capitulo, buscar.FiltreUObra.Valor.toInt(),
                                              uobra))
        core::MostrarMensajeInfo(tr("No se ha podido localizar el capítulo o unidad de obra "));
}

void PiezasEditorRapido::Medir(db::TableDataset &l, ui::DataGrid &rejilla, bool &midiendo)
{
    if (midiendo)
        return;
    // Pending messages are processed further down, so a second call can arrive while this one
    // runs. The guard clears the flag on every return.
    midiendo = true;
    l.disableControls();
    const auto fin = qScopeGuard([&l, &midiendo] {
        l.enableControls();
        midiendo = false;
    });
    // Moves a value still in the cell editor into the dataset, so that the quantity read next
    // includes it.
    if (rejilla.isEditing())
        rejilla.commitEditor();
    double medicion = l.field("MEDICION").asDouble();
    if (l.isEditing()) {
        // A new line gets its measurement line when posted.
        if (!l.post())
            return;
        // The row was in edit on entry and is put back in edit, now with its posted values
        // underneath.
        l.edit();
    }
    const bool ok = budgets::TFormMediciones::Mostrar_Mediciones(l.field("idProyect").asInt(), l.field("NUMREG").asInt(),
                                                                 medicion);
    core::ProcesarMensajesPendientes();
    if (!ok)
        return;
    // Reached only when the dialog was accepted; a cancelled one leaves the old quantity.
    core::EditarSiNavegando(l);
    l.field("MEDICION").setValue(medicion);
}

bool PiezasEditorRapido::Tecla_Anade(QKeyEvent *e, db::TableDataset &l, ui::DataGrid &rejilla, QAction *anadir)
{
    if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // The last loaded row is the real end only when no more rows wait to be fetched. With 10 rows
    // loaded, that is index 9.
    if (!l.isActive() || l.isEmpty() || l.canFetchMore() || l.currentRow() != l.rowCount() - 1)
        return false;
    // Tab in another column keeps its usual step to the next cell.
    const bool tab = e->key() == Qt::Key_Tab && rejilla.focusedColumn() == QLatin1String("NIVEL");
    if (!tab && e->key() != Qt::Key_Down)
        return false;
    // The key is marked as handled before the action runs, and true tells the caller not to pass
    // it on.
    e->accept();
    anadir->trigger();
    return true;
}

} // namespace kuvo::budgets_quick_fiebdc
