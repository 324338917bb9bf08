/*
 * Collects the search criteria for stock movements and returns them as one CriteriosMovimientos,
 * or nothing when the dialog is left without accepting. Preparar_Y_Mostrar resets the widgets,
 * runs the dialog modally and reads the result back once bbAceptarCriteriosClick has let it close.
 * Origin and destination work alike: a Lado groups each side's tick, kind list, text box and
 * chosen project or warehouse, and the same helpers serve both. The movement type is kept in
 * m_tipo beside its combo box, and the two must be changed together.
 */
#include "purchasing/movimientos/tformalmacenesmovimientosbuscar.h"

#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/comun/dialogocompras.h"
#include "purchasing/comun/fichacompras.h"
#include "purchasing/movimientos/movimientosalmacen.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

using Criterios = movimientos::CriteriosMovimientos;
// The type list ends with "every type".
constexpr int TodosLosTipos = 6;
// Positions in both sides' kind lists. The items are filled, emptied and read by these numbers, so
// the lists must keep this order.
constexpr int Obra = 0;
constexpr int Almacen = 1;

} // namespace

// Widgets are created and connected first, then laid out, and given their texts last, because
// retraducir touches nearly all of them.
TFormAlmacenesMovimientosBuscar::TFormAlmacenesMovimientosBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormAlmacenesMovimientosBuscar"));
    using namespace dialogo_compras;
    cbFechas = Marca(this, "cbFechas");
    dtDesde = Fecha(this, "dtDesde");
    dtHasta = Fecha(this, "dtHasta");
    // Builds one side for either place. The inner handlers keep a reference to l, which is the
    // member m_origen or m_destino and so lives as long as the dialog, not a local of this
    // constructor.
    const auto lado = [&](Lado &l, const char *marca, const char *lista, const char *texto, const char *boton,
                          QPushButton *&b, void (TFormAlmacenesMovimientosBuscar::*accion)()) {
        l.marca = Marca(this, marca);
        l.lista = new QComboBox(this);
        l.lista->setObjectName(QLatin1String(lista));
        // Two blank items hold the places of site and warehouse; retraducir fills them with
        // setItemText, which has no effect on an item that does not exist.
        l.lista->addItems({QString(), QString()});
        l.texto = ficha_compras::Caja(this, texto, true);
        b = Boton_Elegir(this, boton);
        connect(b, &QPushButton::clicked, this, accion);
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // vaciar can set the list without calling itself again. Choosing a kind drops the place
        // picked before, which may be of the other kind.
        connect(l.lista, &QComboBox::activated, this, [this, &l](int i) { vaciar(l, i); });
        // Unticking a side forgets its place and returns the list to site. Ticking it by hand
        // changes nothing else, so a side can be ticked with no place chosen.
        connect(l.marca, &QCheckBox::clicked, this, [this, &l](bool marcado) {
            if (!marcado)
                vaciar(l, Obra);
        });
    };
    lado(m_origen, "cbOrigen", "coOrigen", "deOrigen", "sbSelOrigen", sbSelOrigen,
         &TFormAlmacenesMovimientosBuscar::sbSelOrigenClick);
    lado(m_destino, "cbDestino", "coDestino", "deDestino", "sbSelDestino", sbSelDestino,
         &TFormAlmacenesMovimientosBuscar::sbSelDestinoClick);
    // The public pointers name the same widgets as the two Lado structures; they are second names,
    // not copies.
    cbOrigen = m_origen.marca;
    coOrigen = m_origen.lista;
    deOrigen = m_origen.texto;
    cbDestino = m_destino.marca;
    coDestino = m_destino.lista;
    deDestino = m_destino.texto;
    cbTipoMov = Marca(this, "cbTipoMov");
    coTipoMovimiento = new QComboBox(this);
    coTipoMovimiento->setObjectName(QStringLiteral("coTipoMovimiento"));
    // Seven blank items, positions 0 to 6: the six types and the closing entry for every type.
    for (int i = 0; i <= TodosLosTipos; ++i)
        coTipoMovimiento->addItem(QString());
    // Choosing one of the types 0 to 5 ticks the box, and choosing position 6 unticks it, so the
    // tick follows the list.
    connect(coTipoMovimiento, &QComboBox::activated, this, [this](int i) {
        m_tipo = i;
        cbTipoMov->setChecked(i != TodosLosTipos);
    });
    // Unticking moves the list to every type. That setCurrentIndex does not emit activated, so
    // m_tipo is read back here by hand.
    connect(cbTipoMov, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            coTipoMovimiento->setCurrentIndex(TodosLosTipos);
        m_tipo = coTipoMovimiento->currentIndex();
    });

    QFormLayout *formulario = Formulario_Fechas(cbFechas, dtDesde, dtHasta);
    Fila(formulario, cbOrigen, {coOrigen, deOrigen, sbSelOrigen}, deOrigen);
    Fila(formulario, cbDestino, {coDestino, deDestino, sbSelDestino}, deDestino);
    formulario->addRow(cbTipoMov, coTipoMovimiento);
    Montar(*this, formulario, bbAceptarCriterios, "bbAceptarCriterios", bbCancelarCriterios, "bbCancelarCriterios",
           QSize(640, 250));
    connect(bbAceptarCriterios, &QPushButton::clicked, this, [this] { bbAceptarCriteriosClick(); });

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// The text shown for a side with no place chosen, according to the kind at that position.
QString TFormAlmacenesMovimientosBuscar::todos(int elemento) const
{
    return elemento == Almacen ? tr("< Todos los almacenes >", "IDS_8") : tr("< Todas las obras >", "IDS_6");
}

void TFormAlmacenesMovimientosBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Movimientos de Almacén"));
    setToolTip(tr("Introduzca aquí los criterios de selección que desee."));
    cbFechas->setText(tr("Conjunto de Movimientos de Almacén. Fecha Inicial y Final..."));
    cbOrigen->setText(tr("Origen:"));
    cbDestino->setText(tr("Destino:"));
    cbTipoMov->setText(tr("Tipo:"));
    for (QComboBox *c : {coOrigen, coDestino}) {
        c->setItemText(Obra, tr("Obra"));
        c->setItemText(Almacen, tr("Almacén"));
    }
    sbSelOrigen->setToolTip(tr("Seleccione el origen del material"));
    sbSelDestino->setToolTip(tr("Seleccione el destino del material"));
    const QString tipos[] = {tr("De obra a almacén (Material sobrante)"),
                             tr("De almacén a obra"),
                             tr("De almacén a almacén (Movimientos entre almacenes)"),
                             tr("De obra a obra (Movimientos entre obras)"),
                             tr("Regularización en almacén"),
                             tr("Regularización en obra"),
                             tr("< Todos los tipos de movimiento >")};
    for (int i = 0; i <= TodosLosTipos; ++i)
        coTipoMovimiento->setItemText(i, tipos[i]);
    // A chosen side keeps its text, since that is the name of a project or warehouse; the others
    // get their "every place" text again in the new language.
    for (Lado *l : {&m_origen, &m_destino})
        if (!l->elegido())
            l->texto->setText(todos(l->lista->currentIndex()));
    bbAceptarCriterios->setText(tr("Aceptar"));
    bbCancelarCriterios->setText(tr("Cancelar"));
}

// Returns a side to "nothing chosen": warehouse "-" and project 0 together are what elegido()
// tests for, so both must be reset. The tick goes off too, until Poner_Lado or the user sets it
// again.
void TFormAlmacenesMovimientosBuscar::vaciar(Lado &lado, int elemento)
{
    lado.almacen = QStringLiteral("-");
    lado.proyecto = 0;
    lado.lista->setCurrentIndex(elemento);
    lado.texto->setText(todos(elemento));
    lado.marca->setChecked(false);
}

// Stores the place and ticks the side but leaves the kind list alone. The criteria and the text
// take the kind from that list, so it must already show site for a project or warehouse for a
// code. One of proyecto and almacen carries the place and the other its empty value, 0 or "-".
void TFormAlmacenesMovimientosBuscar::Poner_Lado(bool origen, int proyecto, const QString &almacen,
                                                 const QString &texto)
{
    Lado &lado = origen ? m_origen : m_destino;
    lado.proyecto = proyecto;
    lado.almacen = almacen;
    lado.texto->setText(texto);
    lado.marca->setChecked(true);
}

void TFormAlmacenesMovimientosBuscar::elegir(Lado &lado)
{
    // The dialog's own buttons wait while a picker runs.
    bbAceptarCriterios->setEnabled(false);
    bbCancelarCriterios->setEnabled(false);
    // Which side this is comes from its address, so lado must be one of the two members and not a
    // copy.
    const bool origen = &lado == &m_origen;
    if (lado.lista->currentIndex() == Obra) {
        int id = lado.proyecto;
        QString elegido;
        // The side changes when the picker returns non-zero with a project that is neither 0 nor
        // the one already held. Otherwise the earlier choice, its text and its tick stay as they
        // were.
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) != 0 && id != 0 && id != lado.proyecto)
            Poner_Lado(origen, id, QStringLiteral("-"), ficha_compras::Texto_Proyecto(elegido));
    } else {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        // An empty code, "-" or the warehouse already held leaves the side untouched.
        if (!codigo.isEmpty() && codigo != QLatin1String("-") && codigo != lado.almacen)
            Poner_Lado(origen, 0, codigo, descripcion);
    }
    bbAceptarCriterios->setEnabled(true);
    bbCancelarCriterios->setEnabled(true);
}

void TFormAlmacenesMovimientosBuscar::sbSelOrigenClick() { elegir(m_origen); }
void TFormAlmacenesMovimientosBuscar::sbSelDestinoClick() { elegir(m_destino); }

// Checks run in order and the first that fails gives the message. The dates are compared only when
// their box is ticked, and equal dates pass: from 5 May to 5 May is a one-day interval.
bool TFormAlmacenesMovimientosBuscar::bbAceptarCriteriosClick()
{
    QString motivo;
    if (!cbOrigen->isChecked() && !cbDestino->isChecked() && !cbTipoMov->isChecked() && !cbFechas->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. ", "IDS_14");
    else if (cbFechas->isChecked() && dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.", "IDS_15");
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    accept();
    return true;
}

// Describes the criteria in words, in the language current at the moment of accepting. With the
// dates 01/02/2024 and 29/02/2024 and nothing else ticked, the Spanish text is "Movimientos de
// almacén entre 01/02/2024 y 29/02/2024. ".
QString TFormAlmacenesMovimientosBuscar::texto() const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString t = cbFechas->isChecked() ? tr("Movimientos de almacén entre ", "IDS_0") +
                                            dtDesde->date().toString(formato) + tr(" y ", "IDS_1") +
                                            dtHasta->date().toString(formato) + QStringLiteral(". ")
                                      : tr("Movimientos de almacén. ", "IDS_3");
    if (cbTipoMov->isChecked() && m_tipo != TodosLosTipos)
        t += tr("Tipo de movimiento: ", "IDS_4") + coTipoMovimiento->itemText(m_tipo) + QStringLiteral(". ");
    // A side that is ticked but has no place chosen adds nothing to the text.
    const auto lado = [](const Lado &l, const QString &proyecto, const QString &almacen) {
        if (!l.marca->isChecked() || !l.elegido())
            return QString();
        return (l.lista->currentIndex() == Obra ? proyecto : almacen) + l.texto->text();
    };
    t += lado(m_origen, tr("Proyecto de origen: ", "IDS_7"), tr("Almacén de origen: ", "IDS_9"));
    t += lado(m_destino, tr(" Proyecto de destino: ", "IDS_11"), tr(" Almacén de destino: ", "IDS_13"));
    return t;
}

// Every criterion is reset before the dialog is shown, so a place set earlier with Poner_Lado does
// not survive this call.
std::optional<movimientos::CriteriosMovimientos> TFormAlmacenesMovimientosBuscar::Preparar_Y_Mostrar(const QDate &hoy)
{
    const QDate primero(hoy.year(), hoy.month(), 1);
    dtDesde->setDate(primero);
    // Last day of the month, reached by going to the first of the next month and back one day: for
    // 10 February 2024, 1 February becomes 1 March and then 29 February.
    dtHasta->setDate(primero.addMonths(1).addDays(-1));
    cbFechas->setChecked(true);
    vaciar(m_origen, Obra);
    vaciar(m_destino, Obra);
    cbTipoMov->setChecked(false);
    coTipoMovimiento->setCurrentIndex(TodosLosTipos);
    // Set by hand because setCurrentIndex does not run the handler that updates m_tipo.
    m_tipo = TodosLosTipos;
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return std::nullopt;
    Criterios c;
    c.porOrigen = cbOrigen->isChecked();
    c.ladoOrigen = coOrigen->currentIndex() == Almacen ? Criterios::Lado::Almacen : Criterios::Lado::Obra;
    c.almacenOrigen = m_origen.almacen;
    c.proyectoOrigen = m_origen.proyecto;
    c.porDestino = cbDestino->isChecked();
    c.ladoDestino = coDestino->currentIndex() == Almacen ? Criterios::Lado::Almacen : Criterios::Lado::Obra;
    c.almacenDestino = m_destino.almacen;
    c.proyectoDestino = m_destino.proyecto;
    // A ticked box with the list on every type does not filter by type. When porTipo is true,
    // m_tipo is therefore between 0 and 5, a valid position in Tipos().
    c.porTipo = cbTipoMov->isChecked() && m_tipo != TodosLosTipos;
    c.tipoMov = c.porTipo ? movimientos::Tipos().value(m_tipo) : 10;
    c.porFechas = cbFechas->isChecked();
    c.desde = dtDesde->date();
    c.hasta = dtHasta->date();
    c.texto = texto();
    return c;
}

std::optional<movimientos::CriteriosMovimientos> TFormAlmacenesMovimientosBuscar::Seleccionar_Criterios(QWidget *parent)
{
    TFormAlmacenesMovimientosBuscar f(parent);
    return f.Preparar_Y_Mostrar();
}

} // namespace kuvo::purchasing
