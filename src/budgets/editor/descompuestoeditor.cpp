// The own-kind editor's decomposition area (the line's labour and material rows, the labour
// dialog, the steel table) and its options strip.
#include "budgets/editor/tfrm_rendimiento.h"

#include "budgets/descompuesto/descompuestolinea.h"
#include "budgets/descompuesto/opcioneslinea.h"
#include "budgets/manoobra/tfrm_ptokuvomanoobra.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/herramientas/tfrm_acero.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <stdexcept>

namespace kuvo::budgets {

namespace {

// A number from a picker's text; what is no number counts 0.
double numeroElegido(const QString &texto)
{
    // Only a failed conversion is absorbed here; any other exception still reaches the caller.
    try {
        return core::VarianteAReal(texto.trimmed());
    } catch (const core::ErrorConversion &) {
        return 0.0;
    }
}

// Beginnings of the keys in m_cifras; the option's letter completes them, so "CostUdMoReg" with B
// looks up "CostUdMoRegB".
const char *const kFilaOpcion[] = {"CostUdMoReg", "CostUdMatReg", "CostUdOperReg", "CostOperReg"};
// Whole keys, paired by index with kFilaOpcion: Situar_Opcion_Actual places label i of this list
// over label i of the other, so both need the same order and the four entries its loop counts.
const char *const kFilaActual[] = {"CostUdMoReg", "CostUdMatReg", "CostUdOperReg", "CostOperReg2"};

} // namespace

// The picker fills the fields of m through its arguments; the labour, machinery and list results
// are received only because the call needs them, and are dropped. A code left empty makes
// NouMaterialActExecute stop without inserting.
TFrm_Rendimiento::MaterialElegido TFrm_Rendimiento::Elegir_Material_Arbol()
{
    MaterialElegido m;
    QString tipo, rendMo, medAux, costeMo, costeMat, costeMaq;
    QStringList lista;
    pricedb::SeleccionarMaterial(tipo, m.codigo, m.descripcion, m.precio, m.mermas, m.unidad, rendMo, medAux, costeMo,
                                 costeMat, costeMaq, lista);
    return m;
}

// The two datasets are told apart by address, not by content: anything other than the observed
// materials dataset is treated as a move in the operations grid.
void TFrm_Rendimiento::cursorMovido(db::Dataset &d)
{
    if (&d == m_materialesObservados)
        MaterialGrdFocusedRecordChanged();
    else
        GridOperacionsFocusedRecordChanged();
}

// Returns null for any letter outside A to D. The loops over the four fixed letters use the result
// unchecked, while Mostrar_Opciones, which passes a stored value, relies on null to mean that no
// button is checked.
QRadioButton *TFrm_Rendimiento::Boton_Opcion(QChar letra) const
{
    switch (letra.unicode()) {
    case u'A':
        return rbOpcionA;
    case u'B':
        return rbOpcionB;
    case u'C':
        return rbOpcionC;
    case u'D':
        return rbOpcionD;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- decomposition rows

void TFrm_Rendimiento::MaterialGrdFocusedRecordChanged()
{
    if (!m_abierto || !MaterialGrd)
        return;
    const bool libre = esOperacion() && !certificada() && pnlDescompuesto->isEnabled();
    // Depends on the row under the cursor, so it has to be worked out again at each move between
    // rows.
    AceroAct->setEnabled(libre && TOperacionsDm::Es_Material_Acero(m_materiales));
    MaterialGrd->moveOffUnfocusableCell();
}

void TFrm_Rendimiento::NouMaterialActExecute()
{
    if (!postLinea() || !m_lineas.isActive() || m_lineas.isEmpty())
        return;
    // ElegirMaterial, when set, takes the place of the tree picker; both give the same structure,
    // so the rest of the method does not depend on the source.
    const MaterialElegido m = ElegirMaterial ? ElegirMaterial() : Elegir_Material_Arbol();
    const QString codigo = m.codigo.trimmed();
    if (codigo.isEmpty())
        return;
    const int id = m_lineas.field("idProyect").asInt();
    const int numreg = m_lineas.field("NUMREG").asInt();
    // Up to the first line break of either kind: texts typed here end their lines with LF alone.
    Insertar_Material(m_dm, id, numreg, codigo, m.unidad, core::PrimeraLinea(m.descripcion),
                      QStringLiteral("*"), 0.0, numeroElegido(m.precio), numeroElegido(m.mermas));
    core::ProcesarMensajesPendientes();
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
    m_lineas.refresh();
    m_materiales.refresh();
    // The row just written: the last of that code.
    const QString guardado = codigo.left(10);
    // Searches backwards so that, with the same material present twice, the later row is found.
    // Only ten characters are compared: a picked "ABCDEFGHIJKL" is looked for as "ABCDEFGHIJ".
    // Without a match the walk ends at the first row.
    for (bool hay = m_materiales.last(); hay; hay = m_materiales.prior()) {
        if (m_materiales.field("CODMAT").asString() == guardado)
            break;
        if (m_materiales.bof())
            break;
    }
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
    MaterialGrd->setFocus();
    MaterialGrd->focusColumn(QStringLiteral("RENDTO"));
}

// Rows with ORDEN1 other than 0 are materials and are removed directly. Rows with 0 are labour,
// which is derived from the line: there the worker's yield on the line is set to zero and the
// labour rows are generated again.
void TFrm_Rendimiento::BorrarMaterialActExecute()
{
    if (!postLinea() || !m_lineas.isActive() || m_lineas.isEmpty())
        return;
    if (!m_materiales.isActive() || m_materiales.isEmpty())
        return;
    if (m_materiales.field("ORDEN1").asInt() != 0) {
        if (!core::PreguntarAceptarCancelar(tr("¿Confirma borrar el material seleccionado?")))
            return;
        // The line is priced from what is left of its breakdown, even with nothing left.
        m_ops.ForzarPrecioDescompuesto = true;
        // Lowers the flag on every way out, including an exception from the removal, so later
        // changes are not priced under it. It is still raised while the screen is updated below.
        const auto bajar = qScopeGuard([this] { m_ops.ForzarPrecioDescompuesto = false; });
        m_materiales.remove();
        Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
        return;
    }
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma borrar la mano de obra seleccionada?")))
        return;
    const int trabajador = m_materiales.field("ORDEN2").asInt();
    const int id = m_lineas.field("idProyect").asInt();
    const int numreg = m_lineas.field("NUMREG").asInt();
    // ORDEN2 picks which worker's yield field is cleared. With a value outside 1 to 3 no yield
    // changes, but the labour rows are still regenerated.
    if (trabajador >= 1 && trabajador <= 3) {
        if (!m_lineas.isEditing())
            m_lineas.edit();
        m_lineas.field(QLatin1String(Trabajador(trabajador).rendimiento)).setValue(0.0);
        if (!m_lineas.post())
            return;
    }
    Regenerar_Mano_Obra(m_dm, id, numreg);
    m_lineas.refresh();
    m_materiales.refresh();
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
}

void TFrm_Rendimiento::PtoKuvoEditMaObraActExecute()
{
    if (m_materiales.isActive() && m_materiales.isEditing() && !m_materiales.post())
        return;
    if (!esOperacion())
        return;
    // Starts as rejected so that an exception thrown while the dialog runs also counts as a
    // cancellation in the guard below.
    int resultado = QDialog::Rejected;
    {
        TFrm_PtoKuvoManoObra dialogo(m_ops, this);
        // Declared after the dialog, so it runs before the dialog is destroyed.
        const auto deshacer = qScopeGuard([&] {
            if (resultado == QDialog::Accepted)
                return;
            // Whatever closed it, the line goes back to what it was.
            try {
                // An exception must not leave the guard, since it would end the program; a failed
                // cancel is therefore only logged.
                if (m_lineas.isEditing())
                    m_lineas.cancel();
            } catch (const std::exception &e) {
                log(QStringLiteral("PtoKuvoEditMaObraAct"), e);
            }
        });
        resultado = ui::dialogs().execDialog(&dialogo);
    }
    if (resultado != QDialog::Accepted) {
        mostrarCifras();
        return;
    }
    const int id = m_lineas.field("idProyect").asInt();
    const int numreg = m_lineas.field("NUMREG").asInt();
    // The line and its labour rows change together.
    try {
        // Leaving the block without reaching commit, by the return or by an exception, keeps
        // neither the line's new figures nor the regenerated labour rows.
        db::Transaction tx(m_dm.dbKuvoConst2());
        if (!m_lineas.post())
            return; // refused by the line's rules, which told the user; it stays in edit
        Regenerar_Mano_Obra(m_dm, id, numreg);
        tx.commit();
    } catch (...) {
        // What was posted went back: the line is read again as it is stored.
        try {
            // This recovery has its own try so that a second failure is logged and the rethrow
            // below still delivers the original error.
            if (m_lineas.isEditing())
                m_lineas.cancel();
            m_lineas.refresh();
            m_materiales.refresh();
        } catch (const std::exception &e) {
            log(QStringLiteral("PtoKuvoEditMaObraAct"), e);
        }
        throw;
    }
    m_lineas.refresh();
    m_materiales.refresh();
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
}

void TFrm_Rendimiento::AceroActExecute()
{
    if (!m_lineas.isActive() || m_lineas.isEmpty())
        return;
    Controlar_AceroClick();
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
}

void TFrm_Rendimiento::Controlar_AceroClick()
{
    if (!TOperacionsDm::Es_Material_Acero(m_materiales)) {
        core::MostrarMensajeInfo(tr("La operación no contiene acero para calcular"));
        return;
    }
    core::TFrm_Acero acero(this);
    acero.edAcero->setText(m_materiales.field("DESCRIP").asString());
    double peso = 0.0;
    try {
        if (ui::dialogs().execDialog(&acero) != QDialog::Accepted)
            return;
        core::ProcesarMensajesPendientes();
        peso = acero.TotalKgUd();
    } catch (const std::invalid_argument &e) {
        // A weight that is no number leaves the row as it was.
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
        return;
    }
    // A weight of zero is taken as nothing to apply, so the row keeps its yield and total.
    if (peso != 0.0)
        pesoAcero(peso);
}

// Writes the weight as the row's yield and recalculates its total to match, putting the row in
// edit first if it is not already.
void TFrm_Rendimiento::pesoAcero(double peso)
{
    if (!m_materiales.isEditing())
        m_materiales.edit();
    m_materiales.field("CAMBIO").setValue(QStringLiteral("*"));
    m_materiales.field("RENDTO").setValue(peso);
    // CR_MAT is a percentage added to the price: with CR_MAT 5, PRECIO 1.20 and a weight of 100,
    // the total is 1.05 × 1.20 × 100 = 126.
    m_materiales.field("TOTAL").setValue((m_materiales.field("CR_MAT").asDouble() / 100 + 1)
                                         * m_materiales.field("PRECIO").asDouble() * peso);
    m_materiales.post();
}

// ---------------------------------------------------------------- options A to D

void TFrm_Rendimiento::Controlar_RadioButtons()
{
    // The flag turns away re-entry while a change is under way, which matters because pending
    // events are processed below and Mostrar_Opciones sets the buttons itself.
    if (m_cambiandoOpcion || !esOperacion())
        return;
    m_cambiandoOpcion = true;
    const auto fin = qScopeGuard([this] { m_cambiandoOpcion = false; });
    core::ProcesarMensajesPendientes();
    // When the line cannot be stored, the buttons go back to the option the line holds, undoing
    // the user's click on screen.
    if (!postLinea()) {
        Mostrar_Opciones();
        return;
    }
    // Kept before the option is applied, so that Relocalizar_Linea can return to the same line
    // afterwards.
    const int numreg = m_lineas.field("NUMREG").asInt();
    {
        // The inner block ends before the line is located again, so the controls are already
        // enabled by then, even if applying the option threw.
        m_lineas.disableControls();
        const auto reanudar = qScopeGuard([this] { m_lineas.enableControls(); });
        for (const QChar letra : {u'A', u'B', u'C', u'D'}) {
            QRadioButton *b = Boton_Opcion(letra);
            if (!b->isChecked())
                continue;
            try {
                Elegir_Opcion(m_dm, m_ops, letra,
                              ElegirIndirecto ? ElegirIndirecto
                                              : ElegirMaterialIndirecto(&pricedb::TFormMaterialesIndirectos::Seleccionar_Material));
            } catch (const db::Abort &) {
                // the line's rules told the user why
            }
            break;
        }
    }
    core::ProcesarMensajesPendientes();
    Relocalizar_Linea(numreg);
    Controlar_Pantalla(QStringLiteral("RADIO-BUTTONS"), true);
    Controlar_Pantalla(QStringLiteral("MOSTRAR-DATOS"), true);
}

void TFrm_Rendimiento::Habilitar_Opciones()
{
    // Without an operation under the cursor only D stays enabled.
    const QString letras =
        esOperacion() ? Opciones_Disponibles(m_ops, m_lineas.field("CODOPE").asString()) : QStringLiteral("D");
    for (const QChar letra : {u'A', u'B', u'C', u'D'})
        Boton_Opcion(letra)->setEnabled(letras.contains(letra));
}

void TFrm_Rendimiento::Mostrar_Opciones()
{
    if (!rbOpcionA)
        return;
    Habilitar_Opciones();
    const QString opcion = esOperacion() ? m_lineas.field("OPCION").asString().trimmed() : QString();
    QRadioButton *marcado = opcion.size() == 1 ? Boton_Opcion(opcion.at(0)) : nullptr;
    // A line without an option shows none checked.
    m_opciones->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so all four are set while
    // exclusivity is off and it is restored afterwards.
    for (const QChar letra : {u'A', u'B', u'C', u'D'})
        Boton_Opcion(letra)->setChecked(Boton_Opcion(letra) == marcado);
    m_opciones->setExclusive(true);
    Situar_Opcion_Actual();
}

void TFrm_Rendimiento::Situar_Opcion_Actual()
{
    if (!pnlOpcionActual)
        return;
    // A blank or unknown option is placed over row A, although Mostrar_Opciones checks no button
    // for it.
    const QString opcion = esOperacion() ? m_lineas.field("OPCION").asString().trimmed() : QString();
    const QString letra = opcion.size() == 1 && QStringLiteral("ABCD").contains(opcion) ? opcion : QStringLiteral("A");
    // Over the figures of that option's row, each over its column.
    QRect fila;
    // The panel's rectangle is the union of the labels found; starting from a null rectangle adds
    // nothing to it, and missing labels are skipped.
    for (const char *campo : kFilaOpcion)
        if (QLabel *l = m_cifras.value(QLatin1String(campo) + letra))
            fila = fila.united(l->geometry());
    pnlOpcionActual->setGeometry(fila);
    // Positions become relative to the panel's corner: with the row starting at (200, 80), a label
    // at (260, 80) is matched by one at (60, 0) inside the panel.
    for (int i = 0; i < 4; ++i) {
        QLabel *bajo = m_cifras.value(QLatin1String(kFilaOpcion[i]) + letra);
        QLabel *encima = m_cifras.value(QLatin1String(kFilaActual[i]));
        if (bajo && encima)
            encima->setGeometry(bajo->geometry().translated(-fila.topLeft()));
    }
    pnlOpcionActual->setVisible(esOperacion());
    pnlOpcionActual->raise();
}

void TFrm_Rendimiento::Mostrar_Opcion_Actual()
{
    if (pnlOpcionActual)
        pnlOpcionActual->setVisible(esOperacion());
    db::TableDataset &operacion = m_ops.bd_oper();
    try {
        // A dataset being edited is left open, so its unsaved changes are not lost. A failure to
        // close is only logged and does not interrupt the caller.
        if (operacion.isActive() && !operacion.isEditing())
            operacion.close();
    } catch (const std::exception &e) {
        log(QStringLiteral("bd_oper"), e);
    }
}

} // namespace kuvo::budgets
