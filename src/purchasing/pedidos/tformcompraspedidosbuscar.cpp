/*
 * Asks the user which purchase orders to list and returns the choice as CriteriosPedidos, or
 * nothing on cancel. Obtener_Criterios puts the controls back to their starting values, runs the
 * dialog and, once it is accepted, copies them into the result. Supplier, project and warehouse
 * are kept as keys in m_proveedor, m_proyecto and m_almacen while the line edits show only names;
 * 0 and "-" mean that none is chosen. A check box says whether its criterion counts, and the
 * handlers keep boxes, keys and texts in step.
 */
#include "purchasing/pedidos/tformcompraspedidosbuscar.h"

#include "purchasing/almacenes/tformseleccionalmacen.h"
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

// Position in coTipo of the entry for all types. Positions 0 and 1 are site and warehouse, the
// same numbers as tipoPedido, so the index goes into the criteria unconverted.
constexpr int TodosLosTipos = 2;
// Position of the warehouse in coDestino; position 0 is the site.
constexpr int Almacen = 1;

} // namespace

// Creates the controls without texts, connects them and leaves the wording to retraducir(), which
// therefore runs after the last one exists. Dates and ticks get their starting values later, in
// Obtener_Criterios.
TFormComprasPedidosBuscar::TFormComprasPedidosBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormComprasPedidosBuscar"));
    const auto marca = [this](QCheckBox *&c, const char *nombre) {
        c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nombre));
    };
    const auto fecha = [this](QDateEdit *&d, const char *nombre, QCheckBox *caja) {
        d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Changing a date ticks its interval.
        connect(d, &QDateEdit::userDateChanged, caja, [caja] { caja->setChecked(true); });
    };
    const auto texto = [this](QLineEdit *&e, const char *nombre) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        // Read only, because the text is just the name of a key picked with the "..." button;
        // typed text would have no key behind it.
        e->setReadOnly(true);
    };
    const auto boton = [this](QPushButton *&b, const char *nombre) {
        b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nombre));
        // A QDialog makes a focused auto-default button its default one; switching that off keeps
        // Enter for bbAceptar.
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    };
    marca(cbFechas, "cbFechas");
    fecha(dtDesde, "dtDesde", cbFechas);
    fecha(dtHasta, "dtHasta", cbFechas);
    marca(cbEntrega, "cbEntrega");
    fecha(dtEntregaDesde, "dtEntregaDesde", cbEntrega);
    fecha(dtEntregaHasta, "dtEntregaHasta", cbEntrega);
    marca(cbOrigen, "cbOrigen");
    texto(deOrigen, "deOrigen");
    boton(sbSelOrigen, "sbSelOrigen");
    marca(cbDestino, "cbDestino");
    coDestino = new QComboBox(this);
    coDestino->setObjectName(QStringLiteral("coDestino"));
    // The blank entries fix the positions. retraducir() only changes the text of existing entries,
    // so they have to be added here.
    coDestino->addItems({QString(), QString()});
    texto(deDestino, "deDestino");
    boton(sbSelDestino, "sbSelDestino");
    marca(cbTipo, "cbTipo");
    coTipo = new QComboBox(this);
    coTipo->setObjectName(QStringLiteral("coTipo"));
    coTipo->addItems({QString(), QString(), QString()});

    connect(sbSelOrigen, &QPushButton::clicked, this, &TFormComprasPedidosBuscar::sbSelOrigenClick);
    connect(sbSelDestino, &QPushButton::clicked, this, &TFormComprasPedidosBuscar::sbSelDestinoClick);
    // clicked comes from the user and not from setChecked(), so ticking or clearing the box in
    // code does not run this. Unticking forgets the supplier as well as its name.
    connect(cbOrigen, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado) {
            m_proveedor = 0;
            deOrigen->setText(tr("< Todos los proveedores >"));
        }
    });
    // activated also fires when the same kind is picked again, so that clears the chosen
    // destination too.
    connect(coDestino, &QComboBox::activated, this, [this](int i) { vaciarDestino(i, false); });
    connect(cbDestino, &QCheckBox::clicked, this, [this](bool marcado) {
        // The kind goes back to the sites its text names.
        if (!marcado)
            vaciarDestino(0, false);
    });
    // Picking a type ticks the box and picking all types unticks it. Setting the index in code
    // does not fire activated, so the reset below does not come back here.
    connect(coTipo, &QComboBox::activated, this, [this](int i) { cbTipo->setChecked(i != TodosLosTipos); });
    connect(cbTipo, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            coTipo->setCurrentIndex(TodosLosTipos);
    });

    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, [this] { bbAceptarClick(); });
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout;
    // An interval takes two grid rows, the box on one and its dates on the next. That is why the
    // calls use rows 0 and 2 and the other criteria start at row 4.
    const auto intervalo = [rejilla](int fila, QCheckBox *c, QDateEdit *a, QDateEdit *b) {
        rejilla->addWidget(c, fila, 0, 1, 4);
        auto *fechas = new QHBoxLayout;
        fechas->addWidget(a);
        fechas->addWidget(b);
        fechas->addStretch(1);
        rejilla->addLayout(fechas, fila + 1, 1, 1, 3);
    };
    intervalo(0, cbFechas, dtDesde, dtHasta);
    intervalo(2, cbEntrega, dtEntregaDesde, dtEntregaHasta);
    rejilla->addWidget(cbOrigen, 4, 0);
    rejilla->addWidget(deOrigen, 4, 1, 1, 2);
    rejilla->addWidget(sbSelOrigen, 4, 3);
    rejilla->addWidget(cbDestino, 5, 0);
    rejilla->addWidget(coDestino, 5, 1);
    rejilla->addWidget(deDestino, 5, 2);
    rejilla->addWidget(sbSelDestino, 5, 3);
    rejilla->addWidget(cbTipo, 6, 0);
    rejilla->addWidget(coTipo, 6, 1, 1, 3);
    rejilla->setColumnStretch(2, 1);
    ficha_compras::Montar_Dialogo(*this, rejilla, {bbAceptar, bbCancelar});
    setFixedSize(640, 320);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasPedidosBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Pedidos a Proveedor"));
    cbFechas->setText(tr("Seleccionar los Pedidos con Fecha en el Intervalo..."));
    cbEntrega->setText(tr("Seleccionar los Pedidos con Fecha de Entrega en el Intervalo..."));
    cbOrigen->setText(tr("Origen:"));
    cbDestino->setText(tr("Destino:"));
    cbTipo->setText(tr("Tipo:"));
    coDestino->setItemText(0, tr("Obra"));
    coDestino->setItemText(1, tr("Almacén"));
    coTipo->setItemText(0, tr("A servir en obra"));
    coTipo->setItemText(1, tr("A servir en almacén"));
    coTipo->setItemText(2, tr("< Todos los tipos de pedido >"));
    // Only the placeholders are translated again. Once a supplier or a destination is chosen, its
    // name is data and stays as it is.
    if (m_proveedor == 0)
        deOrigen->setText(tr("< Todos los proveedores >"));
    if (m_proyecto == 0 && m_almacen == QLatin1String("-"))
        deDestino->setText(coDestino->currentIndex() == Almacen ? tr("< Todos los almacenes >")
                                                                : tr("< Todas las obras >"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// Forgets project and warehouse together, whichever kind was shown. Every change of kind passes
// through here, so at most one of the two keys is set at a time, and texto() can choose its label
// by the kind alone.
void TFormComprasPedidosBuscar::vaciarDestino(int elemento, bool marcar)
{
    m_proyecto = 0;
    m_almacen = QStringLiteral("-");
    coDestino->setCurrentIndex(elemento);
    deDestino->setText(elemento == Almacen ? tr("< Todos los almacenes >") : tr("< Todas las obras >"));
    cbDestino->setChecked(marcar);
}

void TFormComprasPedidosBuscar::sbSelOrigenClick()
{
    // The selection works on a copy, so m_proveedor changes only after a real choice. A result of
    // 0, a key of 0 or the same supplier again leaves everything as it was, the check box
    // included.
    int nreg = m_proveedor;
    QString nombre;
    if (projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) == 0 || nreg == 0 || nreg == m_proveedor)
        return;
    m_proveedor = nreg;
    deOrigen->setText(nombre);
    cbOrigen->setChecked(true);
}

void TFormComprasPedidosBuscar::sbSelDestinoClick()
{
    if (coDestino->currentIndex() == Almacen) {
        QString descripcion;
        const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
        // An empty code, "-" and the present code all mean no new warehouse, and the function ends
        // without touching the box.
        if (codigo.isEmpty() || codigo == QLatin1String("-") || codigo == m_almacen)
            return;
        m_almacen = codigo;
        deDestino->setText(descripcion);
    } else {
        int id = m_proyecto;
        QString elegido;
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) == 0 || id == 0 || id == m_proyecto)
            return;
        m_proyecto = id;
        deDestino->setText(ficha_compras::Texto_Proyecto(elegido));
    }
    cbDestino->setChecked(true);
}

bool TFormComprasPedidosBuscar::bbAceptarClick()
{
    QString motivo;
    // The first test that fails gives the message. An interval is examined only when its box is
    // ticked, and equal dates pass, so a single day is a valid interval.
    if (!cbFechas->isChecked() && !cbEntrega->isChecked() && !cbOrigen->isChecked() && !cbDestino->isChecked()
        && !cbTipo->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. ", "IDS_15");
    else if (cbFechas->isChecked() && dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.", "IDS_16");
    else if (cbEntrega->isChecked() && dtEntregaHasta->date() < dtEntregaDesde->date())
        motivo = tr("El intervalo de fechas de entrega no es correcto.", "IDS_17");
    // Returning before accept() keeps the dialog open with the user's entries in place.
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    accept();
    return true;
}

// Puts the choice into words in the current language; the list shows the result as its window
// title. It reads the controls directly, so it has to run while they still hold the accepted
// choice.
QString TFormComprasPedidosBuscar::texto() const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QString y = tr(" y ", "IDS_1");
    const QString fin = tr(". ", "IDS_2");
    QString t = cbFechas->isChecked() ? tr("Pedidos a proveedor entre ", "IDS_0") + dtDesde->date().toString(formato) +
                                            y + dtHasta->date().toString(formato) + fin
                                      : tr("Pedidos a proveedor. ", "IDS_3");
    if (cbEntrega->isChecked())
        t += tr("Fecha de entrega entre ", "IDS_4") + dtEntregaDesde->date().toString(formato) + y +
             dtEntregaHasta->date().toString(formato) + fin;
    // A ticked box with nothing specific behind it adds no words; the same goes for supplier and
    // destination below.
    if (cbTipo->isChecked() && coTipo->currentIndex() != TodosLosTipos)
        t += tr("Tipo de pedido: ", "IDS_7") + coTipo->currentText() + fin;
    if (cbOrigen->isChecked() && m_proveedor != 0)
        t += tr("Proveedor: ", "IDS_10") + deOrigen->text();
    if (cbDestino->isChecked() && (m_proyecto != 0 || m_almacen != QLatin1String("-")))
        t += (coDestino->currentIndex() == Almacen ? tr(" Almacén de destino: ", "IDS_14")
                                                   : tr(" Proyecto de destino: ", "IDS_12")) +
             deDestino->text();
    return t;
}

// Starts each search afresh: hoy gives the month offered in both intervals, and only the order
// date is ticked.
std::optional<pedidos::CriteriosPedidos> TFormComprasPedidosBuscar::Obtener_Criterios(const QDate &hoy)
{
    const QDate primero(hoy.year(), hoy.month(), 1);
    for (QDateEdit *d : {dtDesde, dtEntregaDesde})
        d->setDate(primero);
    // The first of the month, plus a month, less a day, is the last day whatever the length of the
    // month: in February of a leap year it gives the 29th.
    for (QDateEdit *d : {dtHasta, dtEntregaHasta})
        d->setDate(primero.addMonths(1).addDays(-1));
    // The boxes are set after the dates on purpose. setDate() fires userDateChanged when the date
    // changes, and the handler ticks the interval, so clearing cbEntrega earlier could leave it
    // ticked.
    cbFechas->setChecked(true);
    cbEntrega->setChecked(false);
    cbOrigen->setChecked(false);
    m_proveedor = 0;
    deOrigen->setText(tr("< Todos los proveedores >"));
    vaciarDestino(0, false);
    cbTipo->setChecked(false);
    coTipo->setCurrentIndex(TodosLosTipos);
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return std::nullopt;
    pedidos::CriteriosPedidos c;
    // Values are copied even where their box is unticked; the flags that begin with "por" tell
    // which of them count.
    c.porFechas = cbFechas->isChecked();
    c.desde = dtDesde->date();
    c.hasta = dtHasta->date();
    c.porEntrega = cbEntrega->isChecked();
    c.entregaDesde = dtEntregaDesde->date();
    c.entregaHasta = dtEntregaHasta->date();
    c.porOrigen = cbOrigen->isChecked();
    c.proveedor = m_proveedor;
    c.porDestino = cbDestino->isChecked();
    c.destinoAlmacen = coDestino->currentIndex() == Almacen;
    c.proyecto = m_proyecto;
    c.almacen = m_almacen;
    c.porTipo = cbTipo->isChecked();
    c.tipoPedido = coTipo->currentIndex();
    c.texto = texto();
    return c;
}

// The dialog lives only for this one question. The criteria are returned by value and do not
// depend on it afterwards.
std::optional<pedidos::CriteriosPedidos> TFormComprasPedidosBuscar::Elegir_Criterios(QWidget *parent)
{
    TFormComprasPedidosBuscar f(parent);
    return f.Obtener_Criterios();
}

} // namespace kuvo::purchasing
