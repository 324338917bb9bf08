/*
 * Asks for the criteria of a delivery-note search and returns them as a CriteriosAlbaranes, or
 * nothing when the user cancels. Elegir_Criterios creates the dialog; Seleccionar_Criterios resets
 * it, runs it and reads the result. In between, the selectors fill m_origen and m_destino, which
 * keep the codes behind the names on screen, and m_tipo keeps the list index of the chosen type.
 * Accepting closes the dialog only when the checks in bbAceptarCriteriosClick pass.
 */
#include "purchasing/albaranes/tformcomprasrecepcionesbuscar.h"

#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/stock/documentosstock.h"
#include "purchasing/comun/fichacompras.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

using Criterios = albaranes::CriteriosAlbaranes;
// This is both the last item of the type list and the last index of TiposMov, where it leads to
// 10, the value for which Condicion adds no type filter. Adding a type would move it.
constexpr int TodosLosTipos = 4;

// The list's types in order of their items.
constexpr int TiposMov[] = {ProveedorAObra, ProveedorAAlmacen, ObraAProveedor, AlmacenAProveedor, 10};

// Item 1 is a site and item 2 a warehouse; 0 and anything else, including the -1 of a list with no
// selection, give the supplier.
Criterios::Lado ladoDe(int elemento)
{
    return elemento == 1 ? Criterios::Lado::Obra : elemento == 2 ? Criterios::Lado::Almacen : Criterios::Lado::Proveedor;
}

} // namespace

TFormComprasRecepcionesBuscar::TFormComprasRecepcionesBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormComprasRecepcionesBuscar"));
    const auto marca = [this](const char *nombre) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    const auto fecha = [this](const char *nombre) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    const auto lista = [this](const char *nombre, int elementos) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nombre));
        // The items start blank and retraducir sets their texts by index, so the count asked for
        // here must match its arrays: 3 for the sides, 5 for the types.
        for (int i = 0; i < elementos; ++i)
            c->addItem(QString());
        return c;
    };
    const auto texto = [this](const char *nombre) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(true);
        return e;
    };
    const auto boton = [this](const char *nombre) {
        auto *b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nombre));
        // With autoDefault off, Enter goes to the accept button even when one of these has the
        // focus.
        b->setAutoDefault(false);
        b->setFixedWidth(32);
        return b;
    };
    cbFechas = marca("cbFechas");
    dtDesde = fecha("dtDesde");
    dtHasta = fecha("dtHasta");
    cbOrigen = marca("cbOrigen");
    coOrigen = lista("coOrigen", 3);
    deOrigen = texto("deOrigen");
    sbSelOrigen = boton("sbSelOrigen");
    cbDestino = marca("cbDestino");
    coDestino = lista("coDestino", 3);
    deDestino = texto("deDestino");
    sbSelDestino = boton("sbSelDestino");
    cbTipoMov = marca("cbTipoMov");
    coTipoMovimiento = lista("coTipoMovimiento", 5);
    // Each side is tied to its own three widgets, which lets vaciar and elegir serve both without
    // knowing which one they handle.
    m_origen = {cbOrigen, coOrigen, deOrigen};
    m_destino = {cbDestino, coDestino, deDestino};

    connect(sbSelOrigen, &QPushButton::clicked, this, &TFormComprasRecepcionesBuscar::sbSelOrigenClick);
    connect(sbSelDestino, &QPushButton::clicked, this, &TFormComprasRecepcionesBuscar::sbSelDestinoClick);
    // activated reports only the user's choices, so the setCurrentIndex inside vaciar does not
    // come back here. It also fires when the same item is picked again, which clears the side's
    // chosen code too.
    connect(coOrigen, &QComboBox::activated, this, [this](int i) { vaciar(m_origen, i); });
    connect(coDestino, &QComboBox::activated, this, [this](int i) { vaciar(m_destino, i); });
    // Unticking drops the chosen code and returns the list to its starting kind: supplier for the
    // origin, site for the destination. Ticking by hand chooses nothing, and a side without a code
    // does not filter.
    connect(cbOrigen, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            vaciar(m_origen, 0);
    });
    connect(cbDestino, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            vaciar(m_destino, 1);
    });
    // Picking a type ticks the box and picking the last item unticks it. In the second case m_tipo
    // keeps its earlier value, which has no effect because Condicion and texto() look at the box
    // first.
    connect(coTipoMovimiento, &QComboBox::activated, this, [this](int i) {
        cbTipoMov->setChecked(i != TodosLosTipos);
        if (i != TodosLosTipos)
            m_tipo = i;
    });
    // Ticking takes over the item on show; if that is still the last one, the type becomes 10 and
    // nothing is filtered. Unticking puts list and m_tipo back to that item together.
    connect(cbTipoMov, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado) {
            m_tipo = coTipoMovimiento->currentIndex();
        } else {
            m_tipo = TodosLosTipos;
            coTipoMovimiento->setCurrentIndex(TodosLosTipos);
        }
    });

    bbAceptarCriterios = new QPushButton(this);
    bbAceptarCriterios->setObjectName(QStringLiteral("bbAceptarCriterios"));
    bbAceptarCriterios->setDefault(true);
    connect(bbAceptarCriterios, &QPushButton::clicked, this, [this] { bbAceptarCriteriosClick(); });
    bbCancelarCriterios = new QPushButton(this);
    bbCancelarCriterios->setObjectName(QStringLiteral("bbCancelarCriterios"));
    bbCancelarCriterios->setAutoDefault(false);
    connect(bbCancelarCriterios, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {bbAceptarCriterios, bbCancelarCriterios})
        b->setMinimumWidth(90);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(cbFechas, 0, 0, 1, 4);
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(dtDesde);
    fechas->addWidget(dtHasta);
    fechas->addStretch(1);
    rejilla->addLayout(fechas, 1, 1, 1, 3);
    const auto fila = [rejilla](int f, QCheckBox *c, QComboBox *l, QLineEdit *t, QPushButton *b) {
        rejilla->addWidget(c, f, 0);
        rejilla->addWidget(l, f, 1);
        if (t)
            rejilla->addWidget(t, f, 2);
        if (b)
            rejilla->addWidget(b, f, 3);
    };
    fila(2, cbOrigen, coOrigen, deOrigen, sbSelOrigen);
    fila(3, cbDestino, coDestino, deDestino, sbSelDestino);
    rejilla->addWidget(cbTipoMov, 4, 0);
    rejilla->addWidget(coTipoMovimiento, 4, 1, 1, 3);
    // Only the column with the chosen names stretches, so they get the spare width.
    rejilla->setColumnStretch(2, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(bbAceptarCriterios);
    pie->addWidget(bbCancelarCriterios);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(rejilla);
    columna->addStretch(1);
    columna->addLayout(pie);
    setFixedSize(640, 250);

    // Must follow the creation of the widgets and of both sides, because it writes to all of them.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// The wording for a side with nothing chosen. texto() compares the side's text with it to decide
// whether to mention the side, so both must use this method.
QString TFormComprasRecepcionesBuscar::todos(int elemento) const
{
    return elemento == 1 ? tr("< Todas las obras >", "IDS_8")
           : elemento == 2 ? tr("< Todos los almacenes >", "IDS_10")
                           : tr("< Todos los proveedores >", "IDS_6");
}

void TFormComprasRecepcionesBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Albaranes de Proveedor"));
    cbFechas->setText(tr("Conjunto de Albaranes a Seleccionar. Fecha Inicial y Final..."));
    cbOrigen->setText(tr("Origen:"));
    cbDestino->setText(tr("Destino:"));
    cbTipoMov->setText(tr("Tipo:"));
    // The order is the one ladoDe and elegir read by index: 0 supplier, 1 site, 2 warehouse.
    const QString lados[] = {tr("Proveedor"), tr("Obra"), tr("Almacén")};
    for (int i = 0; i < 3; ++i) {
        coOrigen->setItemText(i, lados[i]);
        coDestino->setItemText(i, lados[i]);
    }
    // Same order as TiposMov; moving a text here alone would search for a different type from the
    // one shown.
    const QString tipos[] = {tr("De proveedor a obra"), tr("De proveedor a almacén "),
                             tr("De obra a proveedor (Devoluciones)"), tr("De almacén a proveedor (Devoluciones)"),
                             tr("< Todos los tipos de albarán >")};
    for (int i = 0; i < 5; ++i)
        coTipoMovimiento->setItemText(i, tipos[i]);
    // Only a side without a code gets its text replaced in the new language; a chosen name is data
    // and stays.
    for (Lado *l : {&m_origen, &m_destino})
        if (l->proveedor == 0 && l->proyecto == 0 && l->almacen == QLatin1String("-"))
            l->texto->setText(todos(l->lista->currentIndex()));
    bbAceptarCriterios->setText(tr("Aceptar"));
    bbCancelarCriterios->setText(tr("Cancelar"));
}

// Clears the three codes together, so that after a change of kind no supplier is left behind a
// site or a warehouse. setChecked does not emit clicked, so the tick box handlers do not run
// again.
void TFormComprasRecepcionesBuscar::vaciar(Lado &lado, int elemento)
{
    lado.proveedor = 0;
    lado.almacen = QStringLiteral("-");
    lado.proyecto = 0;
    lado.lista->setCurrentIndex(elemento);
    lado.texto->setText(todos(elemento));
    lado.marca->setChecked(false);
}

// Opens the selector for the side's current kind and stores the code with its name. Cancelling,
// choosing nothing or choosing the same code again returns before the side is touched. In the last
// case the box is already ticked, because a code is set only here, together with the tick, and
// vaciar removes both.
void TFormComprasRecepcionesBuscar::elegir(Lado &lado)
{
    switch (lado.lista->currentIndex()) {
    case 0: {
        // Starts from the current code, so that the comparison below can tell a new choice from an
        // unchanged one.
        int nreg = lado.proveedor;
        QString nombre;
        if (projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) == 0 || nreg == 0
            || nreg == lado.proveedor)
            return;
        lado.proveedor = nreg;
        lado.texto->setText(nombre);
        break;
    }
    case 1: {
        int id = lado.proyecto;
        QString elegido;
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) == 0 || id == 0 || id == lado.proyecto)
            return;
        lado.proyecto = id;
        lado.texto->setText(ficha_compras::Texto_Proyecto(elegido));
        break;
    }
    default: {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        // "-" stands for no warehouse, as in the criteria, so it is turned down like an empty
        // code.
        if (codigo.isEmpty() || codigo == QLatin1String("-") || codigo == lado.almacen)
            return;
        lado.almacen = codigo;
        lado.texto->setText(descripcion);
        break;
    }
    }
    lado.marca->setChecked(true);
}

void TFormComprasRecepcionesBuscar::sbSelOrigenClick() { elegir(m_origen); }
void TFormComprasRecepcionesBuscar::sbSelDestinoClick() { elegir(m_destino); }

// Returns true only when the dialog has been accepted. The checks form one chain, so the user sees
// the first reason alone and the dialog stays open to correct it.
bool TFormComprasRecepcionesBuscar::bbAceptarCriteriosClick()
{
    bbAceptarCriterios->setEnabled(false);
    bbCancelarCriterios->setEnabled(false);
    QString motivo;
    if (!cbOrigen->isChecked() && !cbDestino->isChecked() && !cbTipoMov->isChecked() && !cbFechas->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. ", "IDS_18");
    else if (dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.", "IDS_19");
    else if (cbOrigen->isChecked() && cbDestino->isChecked() && coOrigen->currentIndex() == 0
             && coDestino->currentIndex() == 0)
        motivo = tr("Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. ", "IDS_20");
    bbAceptarCriterios->setEnabled(true);
    bbCancelarCriterios->setEnabled(true);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    accept();
    return true;
}

// Composes the caption that travels with the criteria and becomes the list window's title. It
// mentions only what narrows the search, in the language in force at that moment.
QString TFormComprasRecepcionesBuscar::texto() const
{
    const QString fin = tr(". ", "IDS_2");
    QString t = cbFechas->isChecked() ? tr("Albaranes entre ", "IDS_0") + dtDesde->date().toString(QStringLiteral("dd/MM/yyyy")) +
                                            tr(" y ", "IDS_1") + dtHasta->date().toString(QStringLiteral("dd/MM/yyyy")) + fin
                                      : tr("Albaranes. ", "IDS_3");
    if (cbTipoMov->isChecked() && m_tipo != TodosLosTipos)
        t += tr("Tipo de albarán: ", "IDS_4") + coTipoMovimiento->itemText(m_tipo) + fin;
    const auto lado = [this](const Lado &l, const QString &proveedor, const QString &proyecto, const QString &almacen) {
        // A ticked side that still shows its "all" text is left out, in line with Condicion, which
        // adds nothing for it.
        if (!l.marca->isChecked() || l.texto->text() == todos(l.lista->currentIndex()))
            return QString();
        const int i = l.lista->currentIndex();
        return (i == 1 ? proyecto : i == 2 ? almacen : proveedor) + l.texto->text();
    };
    t += lado(m_origen, tr("Proveedor de origen: ", "IDS_7"), tr("Proyecto de origen: ", "IDS_9"),
              tr("Almacén de origen: ", "IDS_11"));
    // These labels begin with a space because the origin's part has no closing mark: "Almacén de
    // origen: Central" is followed by " Proyecto de destino: Puente".
    t += lado(m_destino, tr(" Proveedor de destino: ", "IDS_13"), tr(" Proyecto de destino: ", "IDS_15"),
              tr(" Almacén de destino: ", "IDS_17"));
    return t;
}

// Resets the whole dialog before showing it, so choices from an earlier run on the same object do
// not carry over. The starting range is the month of hoy.
std::optional<albaranes::CriteriosAlbaranes> TFormComprasRecepcionesBuscar::Seleccionar_Criterios(const QDate &hoy)
{
    const QDate primero(hoy.year(), hoy.month(), 1);
    dtDesde->setDate(primero);
    // Going to the next month's first day and back one avoids month lengths: 1 February becomes 1
    // March and then 28 or 29 February.
    dtHasta->setDate(primero.addMonths(1).addDays(-1));
    cbFechas->setChecked(true);
    vaciar(m_origen, 0);
    vaciar(m_destino, 1);
    cbTipoMov->setChecked(false);
    coTipoMovimiento->setCurrentIndex(TodosLosTipos);
    // Set by hand because setChecked and setCurrentIndex do not trigger the handlers that normally
    // keep m_tipo in step.
    m_tipo = TodosLosTipos;
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return std::nullopt;
    Criterios c;
    c.porOrigen = cbOrigen->isChecked();
    c.ladoOrigen = ladoDe(coOrigen->currentIndex());
    c.porDestino = cbDestino->isChecked();
    c.ladoDestino = ladoDe(coDestino->currentIndex());
    // The codes are copied whatever the boxes say; Condicion uses a side's code only when its flag
    // is set, and only the one that matches its kind.
    c.proveedorOrigen = m_origen.proveedor;
    c.proveedorDestino = m_destino.proveedor;
    c.almacenOrigen = m_origen.almacen;
    c.almacenDestino = m_destino.almacen;
    c.proyectoOrigen = m_origen.proyecto;
    c.proyectoDestino = m_destino.proyecto;
    c.porTipo = cbTipoMov->isChecked();
    // Turns the list index into the stored type: item 2 gives ObraAProveedor and item 4 gives 10.
    c.tipoMov = TiposMov[m_tipo];
    c.porFechas = cbFechas->isChecked();
    c.desde = dtDesde->date();
    c.hasta = dtHasta->date();
    c.texto = texto();
    return c;
}

std::optional<albaranes::CriteriosAlbaranes> TFormComprasRecepcionesBuscar::Elegir_Criterios(QWidget *parent)
{
    // The dialog lives only for this call; the criteria are returned by value, caption included,
    // so nothing refers to its widgets afterwards.
    TFormComprasRecepcionesBuscar f(parent);
    return f.Seleccionar_Criterios();
}

} // namespace kuvo::purchasing
