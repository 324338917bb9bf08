#include "budgets_quick_fiebdc/comun/editorlineas.h"

#include "budgets/editor/piezaseditor.h"
#include "budgets_quick_fiebdc/comun/ventanaeditor.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QShowEvent>

#include <utility>

namespace kuvo::budgets_quick_fiebdc {

EditorLineas::EditorLineas(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &lineas,
                           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_core(core), m_partides(partides), m_lineas(lineas)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int EditorLineas::Proyecto() const
{
    return m_core.perfilTb().field("IDPROYECT").asInt();
}

void EditorLineas::closeEvent(QCloseEvent *event)
{
    if (m_lineasVivas && m_abierto && !m_cerrado) {
        if (!budgets::Confirmar_Cierre_Editor({GridOperacions})) {
            event->ignore();
            return;
        }
        Cerrar();
    }
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- numbering, find, positions

void EditorLineas::Configurar_Numeracion()
{
    PiezasEditorRapido::Aplicar_Numeracion(m_core, *GridOperacions, AppendUObraAct, InsertUObraAct, SelectNumeracioAct);
    Habilitar_Acciones();
}

void EditorLineas::Ir_Primera_Operacion()
{
    db::TableDataset &l = Lineas();
    l.first();
    while (!l.eof() && !Es_Linea(l))
        l.next();
}

void EditorLineas::SetBookMarkRecord(const QString &codBas, int codPartA, int codPartB, int codPartC)
{
    m_marcaCodBas = codBas;
    m_marcaA = codPartA;
    m_marcaB = codPartB;
    m_marcaC = codPartC;
}

void EditorLineas::GotoBookMarkRecord()
{
    Ir_A_Posicion(Lineas(), {m_marcaCodBas, m_marcaA, m_marcaB, m_marcaC});
}

bool EditorLineas::Permitir_Cambio_Estructura(budgets::CambioEstructura cambio)
{
    return budgets::GuardasEstructura::Permitir_Cambio_Estructura(m_core, Proyecto(), cambio);
}

void EditorLineas::SelectNumeracioActExecute()
{
    if (grabar())
        PiezasEditorRapido::Numerar(m_core, Lineas(), this, [this] { Configurar_Numeracion(); },
                                    [this] { Ir_Primera_Operacion(); }, AppendAct);
}

void EditorLineas::BuscarActExecute()
{
    if (grabar() && hayLineas())
        PiezasEditorRapido::Buscar(m_core, m_partides, Lineas(), this);
}

void EditorLineas::AppendMnPopup()
{
    db::SqlStatement anexas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND ESANEXO = TRUE");
    AppendCapitolAct->setEnabled(m_core.Entero_SQL(anexas.bind(QStringLiteral("p"), Proyecto())) == 0);
}

// ---------------------------------------------------------------- the focused row

bool EditorLineas::esLinea() const
{
    const db::TableDataset &l = m_lineas;
    return l.isActive() && !l.isEmpty() && !l.eof() && Es_Linea(l);
}

bool EditorLineas::certificada() const
{
    const db::TableDataset &l = m_lineas;
    return l.isActive() && !l.isEmpty() && l.field("estaCertificat").asBool();
}

bool EditorLineas::hayLineas()
{
    if (Lineas().isActive() && !Lineas().isEmpty())
        return true;
    core::MostrarMensajeInfo(PiezasEditorRapido::tr("No hay líneas de presupuesto definidas."));
    return false;
}

bool EditorLineas::grabar()
{
    if (GridOperacions->isEditing())
        GridOperacions->commitEditor();
    Post_Pendientes();
    db::TableDataset &l = Lineas();
    return !l.isActive() || !l.isEditing() || l.post();
}

// ---------------------------------------------------------------- showing

void EditorLineas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_abierto)
        return;
    m_abierto = true;
    m_cerrado = false;
    Abrir_Presupuesto();
    // With the project's name in its band.
    budgets::Tamano_Editor(*this, *pnlSuperior);
    m_trasMostrar = true;
    update();
}

void EditorLineas::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // What follows showing waits until the window is on the screen.
    if (std::exchange(m_trasMostrar, false))
        QMetaObject::invokeMethod(this, &EditorLineas::WMTrasMostrar, Qt::QueuedConnection);
}

void EditorLineas::WMTrasMostrar()
{
    if (m_abierto && Lineas().isActive() && Lineas().isEmpty())
        SelectNumeracioAct->trigger();
}

void EditorLineas::log(const QString &donde, const std::exception &e)
{
    m_core.log(QStringLiteral("%1 %2: %3").arg(objectName(), donde, QString::fromUtf8(e.what())));
}

// ---------------------------------------------------------------- line entry

void EditorLineas::Preparar_Avisos()
{
    m_ceros = budgets::Ceros_Linea(Lineas());
    m_avisos = PiezasEditorRapido::Avisos_Linea(Lineas(), esLinea(), esLinea() && certificada());
    if (!m_avisos.isEmpty())
        MessageTmr->start();
}

bool EditorLineas::Medicion_Descompuesta(int idProyect, int numreg)
{
    return budgets::Medicion_Descompuesta(m_core, idProyect, numreg);
}

void EditorLineas::Actualizar_Barra_Estado()
{
    PiezasEditorRapido::Textos_Barra_Estado(m_core, Lineas(), *lbGrupo, *lbOperaciones);
}

void EditorLineas::MessageTmrTimer()
{
    PiezasEditorRapido::Tic_Barra_Estado(m_core, Lineas(), m_avisos, m_tics, *MessageTmr, *lbGrupo, *lbOperaciones,
                                         *MedicionCeroPnl, *BlinkPnl);
}

void EditorLineas::Editar_Unidad()
{
    Editar(QStringLiteral("UNIDAD"));
}

void EditorLineas::Editar_Medicion()
{
    Editar(QStringLiteral("Med"));
}

void EditorLineas::Editar(const QString &columna)
{
    core::ProcesarMensajesPendientes();
    Habilitar_Acciones();
    GridOperacions->setFocus();
    core::EditarSiNavegando(Lineas());
    GridOperacions->focusColumn(columna);
}

// ---------------------------------------------------------------- moves, duplicate

void EditorLineas::PujarOperacioActExecute()
{
    Mover_Linea(true);
}

void EditorLineas::BaixarOperacioActExecute()
{
    Mover_Linea(false);
}

void EditorLineas::Mover_Linea(bool subir)
{
    if (esLinea() && grabar())
        Mover_Linea_Editor(m_core, m_partides, Lineas(), subir, this);
}

void EditorLineas::DuplicarOpActExecute()
{
    if (esLinea() && grabar())
        Duplicar_Linea_Editor(Lineas(), Proyecto());
}

} // namespace kuvo::budgets_quick_fiebdc
