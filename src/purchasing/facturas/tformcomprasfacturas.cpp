/*
 * Shows supplier invoices and credit notes in a grid and starts the work on them: create, view,
 * modify, delete, search and print. What is listed depends on m_criterios: either the month's
 * criteria set here or those returned by the search dialog, and m_mes tells which of the two is
 * showing. Setting criteria is followed by reabrir, and sentencia builds the query from them. A
 * change or a delete goes first through rehusado, which tells the user why it is refused; the
 * writing itself is left to the document form and to RegistroFacturaProv.
 */
#include "purchasing/facturas/tformcomprasfacturas.h"

#include "purchasing/comun/barracompras.h"
#include "purchasing/facturas/registrofacturaprov.h"
#include "purchasing/facturas/tformcomprasfacturasbuscar.h"
#include "purchasing/facturas/tformcomprasfacturasficha.h"
#include "purchasing/facturas/tformcomprasfacturaslistados.h"

#include "core/datos/tdbkuvo.h"
#include "core/diario/diario.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace kuvo::purchasing {
namespace {

// The three sections are the formats for positive, negative and zero values, so a zero does not
// follow the 0.00 pattern of the other two.
const QString kMascaraFila = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kMascaraPorcentaje = QStringLiteral("#,##0.00;-#,##0.00;#");

} // namespace

TFormComprasFacturas::TFormComprasFacturas(QWidget *parent) : ListaCompras("FormComprasFacturas", "IdFactura", parent)
{
    // The public qr, sb and gr pointers are filled here from objects of the base class or from
    // widgets made below, so they can be used once the constructor has run.
    qrFacturas = m_consulta;
    qrFacturas->setObjectName(QStringLiteral("qrFacturas"));
    // Credit notes are stored with positive amounts, so the list needs signed ones for its totals
    // to subtract them. The calc columns further down refer to these fields by name.
    facturas_prov::Anadir_Importes_Firmados(*qrFacturas);

    QToolBar *barra = m_barra;
    // Takes the member pointer by reference, so one call creates the button, stores it and
    // connects it. Buttons get no caption here; retraducir gives them one.
    const auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                           void (TFormComprasFacturas::*accion)()) {
        b = Anadir_Boton(barra, nombre, icono);
        connect(b, &QToolButton::clicked, this, accion);
    };
    // "Nuevo" makes an invoice; its drop-down offers a credit note too.
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormComprasFacturas::acNuevaFacturaExecute);
    auto *menu = new QMenu(sbNuevo);
    // The actions are created without text because retraducir sets it, at the end of the
    // constructor and again when the language changes.
    acNuevaFactura = menu->addAction(QString());
    acNuevaFactura->setObjectName(QStringLiteral("acNuevaFactura"));
    acNuevoAbono = menu->addAction(QString());
    acNuevoAbono->setObjectName(QStringLiteral("acNuevoAbono"));
    connect(acNuevaFactura, &QAction::triggered, this, &TFormComprasFacturas::acNuevaFacturaExecute);
    connect(acNuevoAbono, &QAction::triggered, this, &TFormComprasFacturas::acNuevoAbonoExecute);
    sbNuevo->setMenu(menu);
    // With this mode a click on the button itself still emits clicked and starts an invoice; only
    // the arrow beside it opens the menu.
    sbNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormComprasFacturas::sbVerClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormComprasFacturas::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormComprasFacturas::sbEliminarClick);
    barra->addSeparator();
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormComprasFacturas::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormComprasFacturas::sbImprimirClick);

    grFacturas = m_rejilla;
    grFacturas->setObjectName(QStringLiteral("grFacturasTv"));
    grFacturas->addBand({.name = QStringLiteral("Datos")});
    grFacturas->addBand({.name = QStringLiteral("Cifras")});
    columna("FechaFactura", "Datos", 86);
    columna("NomProveedor", "Datos", 170, true);
    columna("CuentaContrapartida", "Datos", 70);
    columna("RefFactura", "Datos", 90);
    columna("DescProyecto", "Datos", 150, true);
    columna("Concepto", "Cifras", 160, true);
    const auto importe = [this](const char *campo, int ancho, const QString &mascara) {
        grFacturas->addColumn({.name = QLatin1String(campo), .field = QLatin1String(campo), .band = QStringLiteral("Cifras"),
                               .width = ancho, .editor = std::make_shared<ui::CurrencyEditor>(mascara, 2, true)});
    };
    importe("calcBaseImponible", 90, kMascaraFila);
    importe("Iva", 50, kMascaraPorcentaje);
    importe("calcTotalIva", 80, kMascaraFila);
    importe("Irpf", 50, kMascaraPorcentaje);
    importe("calcTotalIrpf", 80, kMascaraFila);
    importe("calcTotalFactura", 90, kMascaraFila);
    // The label starts empty and retraducir fills it through footer index 0, so a footer added
    // before this one would have to change that index too.
    grFacturas->addFooterText(QStringLiteral("DescProyecto"), QString(), Qt::AlignRight | Qt::AlignVCenter,
                              ui::GridStyle{.background = ui::StyleColor::system(QPalette::Button)});
    // VAT and IRPF amounts carry four decimals when the base has more than two, so these sums show
    // up to four: 2.1259 stays 2.1259, while 2.1 shows as 2.10. The document total is rounded to
    // cents and needs only two.
    for (const char *campo : {"calcBaseImponible", "calcTotalIva", "calcTotalIrpf"})
        grFacturas->addFooterSum(QLatin1String(campo), QLatin1String(campo), QStringLiteral("#,##0.00##"));
    grFacturas->addFooterSum(QStringLiteral("calcTotalFactura"), QStringLiteral("calcTotalFactura"),
                             QStringLiteral("#,##0.00"));
    grFacturas->setFooterVisible(true);
    connect(grFacturas, &ui::DataGrid::rowDoubleClicked, this, [this] { sbVerClick(); });

    montar();

    // Has to come after the buttons, actions and footer exist, since it uses their pointers
    // unchecked. m_mes starts as true, so this first call already composes a month title;
    // Mostrar_Mes composes it again once it has set the dates.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasFacturas::retraducir()
{
    // Only the month's title can be composed again in the new language. After a search the text
    // came ready from the dialog, and it stays as it was written then.
    if (m_mes) {
        const QString formato = QStringLiteral("dd/MM/yyyy");
        // The title is kept inside the criteria, so the print dialog receives it with them. With
        // dates 1 and 31 May 2024 it begins "Facturas de proveedores. De 01/05/2024 a 31/05/2024".
        m_criterios.texto = tr("Facturas de proveedores. De ", "IDS_0") + m_criterios.desde.toString(formato)
                            + tr(" a ", "IDS_1") + m_criterios.hasta.toString(formato)
                            + tr(". Todos los proveedores. Todos los proyectos.", "IDS_2");
    }
    setWindowTitle(m_criterios.texto);
    sbNuevo->setText(tr("Nuevo"));
    acNuevaFactura->setText(tr("Nueva Factura..."));
    acNuevoAbono->setText(tr("Nuevo Abono..."));
    sbVer->setText(tr("Ver"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    grFacturas->setFooterText(0, tr("Totales:", "IDS_267"));
    // The keys are the band and column names given in the constructor; a renamed column must be
    // renamed here as well.
    rotular({{"Datos", tr("Datos de factura, proveedor y proyecto")}, {"Cifras", tr("Concepto y cifras de factura")}},
            {{"FechaFactura", tr("Fecha")},
             {"NomProveedor", tr("Proveedor")},
             {"CuentaContrapartida", tr("Nº Cuenta")},
             {"RefFactura", tr("Nº Factura")},
             {"DescProyecto", tr("Proyecto")},
             {"Concepto", tr("Concepto")},
             {"calcBaseImponible", tr("Importe")},
             {"Iva", tr("% IVA")},
             {"calcTotalIva", tr("Total Iva")},
             {"Irpf", tr("% IRPF")},
             {"calcTotalIrpf", tr("Total IRPF")},
             {"calcTotalFactura", tr("Total Factura")}});
}

db::SqlStatement TFormComprasFacturas::sentencia() const { return facturas_prov::Sentencia_Facturas(m_criterios); }

void TFormComprasFacturas::primeraVista() { Mostrar_Mes(QDate::currentDate()); }

void TFormComprasFacturas::Mostrar_Mes(const QDate &hoy)
{
    m_criterios = facturas_prov::CriteriosFacturasProv::Mes(hoy);
    // Set before retraducir, which composes the month's title only while this is true.
    m_mes = true;
    retraducir();
    reabrir(0);
}

void TFormComprasFacturas::Mostrar_Criterios(const facturas_prov::CriteriosFacturasProv &criterios)
{
    m_criterios = criterios;
    // Keeps a later language change from replacing the search's title with the month's.
    m_mes = false;
    setWindowTitle(m_criterios.texto);
    reabrir(0);
}

int TFormComprasFacturas::Factura_Actual() const { return actual(); }

void TFormComprasFacturas::acNuevaFacturaExecute()
{
    // Read before the form opens, so the reload afterwards can return to the document that was
    // focused. The reload happens whether or not the form saved something.
    const int numero = Factura_Actual();
    TFormComprasFacturasFicha ficha(this);
    ficha.Nueva_Factura();
    reabrir(numero);
}

void TFormComprasFacturas::acNuevoAbonoExecute()
{
    const int numero = Factura_Actual();
    TFormComprasFacturasFicha ficha(this);
    ficha.Nuevo_Abono();
    reabrir(numero);
}

void TFormComprasFacturas::sbVerClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar una factura para consultar.", "IDS_23"));
        return;
    }
    // Viewing skips the refusals of rehusado, so a paid, settled or locked document can still be
    // opened. Nothing is reloaded afterwards.
    TFormComprasFacturasFicha ficha(this);
    ficha.Ver_Factura(Factura_Actual());
}

QString TFormComprasFacturas::textoLiquidado(bool eliminar) const
{
    // Only the first and last sentences depend on the action; the middle one is shared. The three
    // are joined by line breaks.
    return (eliminar ? tr("La fecha de factura o abono indicada pertenece a un trimestre del cual ", "IDS_30")
                     : tr("La fecha de esta factura o abono pertenece a un trimestre del cual ", "IDS_8"))
           + u'\n' + tr("ya se ha realizado la liquidación de IVA y/o IRPF. ", "IDS_9") + u'\n'
           + (eliminar ? tr("No puede eliminar una factura con la fecha indicada. ", "IDS_32")
                       : tr("No puede modificar una factura con la fecha indicada. ", "IDS_10"));
}

// Checks in turn whether the document is in use, has paid due dates or falls in a settled quarter,
// and stops at the first that applies, so the user gets one message. It reads the flag and date
// from the focused row, so idFactura must be that row's document. Database errors pass to the
// caller.
bool TFormComprasFacturas::rehusado(int idFactura, bool eliminar)
{
    db::Connection &c = qrFacturas->connection();
    QString quien;
    // This only looks and holds nothing, so a false result may be out of date a moment later. The
    // delete therefore takes its own lock afterwards.
    if (BloqueoFacturaProv::En_Uso(c, idFactura, &quien)) {
        core::MostrarMensajeInfo(core::TDBKUVO::Con_Titular(core::slKuvo("IDS_99"), quien));
        return true;
    }
    core::Diario diario(c);
    const bool abono = qrFacturas->field("FlagAbono").asBool();
    if (diario.Hay_Vencimientos_Pagados(idFactura, QStringLiteral("P"))) {
        if (!eliminar)
            core::MostrarMensajeInfo(tr("Existen vencimientos pagados de esta factura. No puede modificarla. ", "IDS_5"));
        else if (abono)
            core::MostrarMensajeInfo(tr("Existen vencimientos pagados de este abono. No puede eliminarlo. ", "IDS_27"));
        else
            core::MostrarMensajeInfo(tr("Existen vencimientos pagados de esta factura. No puede eliminarla. ", "IDS_26"));
        return true;
    }
    // The date is the one loaded in the list, which another workstation may have changed since.
    // For a delete, RegistroFacturaProv checks the quarter again inside its transaction.
    if (diario.Trimestre_Liquidado(qrFacturas->field("FechaFactura").asDate())) {
        core::MostrarMensajeInfo(textoLiquidado(eliminar));
        return true;
    }
    return false;
}

void TFormComprasFacturas::sbModificarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar una factura para modificar.", "IDS_3"));
        return;
    }
    const int numero = Factura_Actual();
    // Covers the checks alone; the form opens outside this block, once they have passed.
    try {
        if (rehusado(numero, false))
            return;
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
        return;
    }
    TFormComprasFacturasFicha ficha(this);
    ficha.Editar_Factura(numero);
    // An edit keeps the invoice number, so the same number still finds the document after the
    // reload.
    reabrir(numero);
}

void TFormComprasFacturas::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar una factura o abono para eliminar.", "IDS_24"));
        return;
    }
    const int numero = Factura_Actual();
    const bool abono = qrFacturas->field("FlagAbono").asBool();
    using Resultado = RegistroFacturaProv::Resultado;
    // The starting value is never used: each path past the try block has assigned the result of
    // Eliminar, and the others return.
    Resultado r = Resultado::Grabada;
    try {
        if (rehusado(numero, true))
            return;
        // Held through the question and the delete, so no edit starts in between.
        BloqueoFacturaProv bloqueo(qrFacturas->connection(), numero);
        // Another workstation may have taken the document after rehusado looked, so the lock can
        // still fail here. Once taken, it is released when the block is left, be it by a "no", an
        // exception or the end of the delete.
        if (!bloqueo.tomado()) {
            core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
            return;
        }
        if (!core::PreguntarSiNo(abono ? tr("¿Está seguro de eliminar el abono seleccionado? ", "IDS_34")
                                       : tr("¿Está seguro de eliminar la factura seleccionada? ", "IDS_33")))
            return;
        r = RegistroFacturaProv::Eliminar(qrFacturas->connection(), numero);
    } catch (const db::DbError &e) {
        // A record locked by someone else is an ordinary situation and gets the same notice as a
        // failed lock; other errors show the engine's message too.
        if (e.kind() == db::ErrorKind::RecordLocked)
            core::MostrarMensajeInfo(core::slKuvo("IDS_99"));
        else
            core::MostrarMensajeError(tr("No se ha podido eliminar la factura. No se ha borrado nada. ") + u'\n' + e.message());
        return;
    }
    // Eliminar repeats the checks inside its transaction, so these refusals can appear even though
    // rehusado found nothing.
    if (r == Resultado::Pagada)
        core::MostrarMensajeInfo(abono ? tr("Existen vencimientos pagados de este abono. No puede eliminarlo. ", "IDS_27")
                                       : tr("Existen vencimientos pagados de esta factura. No puede eliminarla. ", "IDS_26"));
    else if (r == Resultado::TrimestreLiquidado)
        core::MostrarMensajeInfo(textoLiquidado(true));
    // Grabada here means the delete went through. Desaparecida means someone else had already
    // deleted the document, which leaves the user with the same outcome and so gets no message. In
    // both cases there is no row to return to, hence 0; after a refusal the document still exists
    // and its number is passed.
    reabrir(r == Resultado::Grabada || r == Resultado::Desaparecida ? 0 : numero);
}

void TFormComprasFacturas::sbBuscarClick()
{
    // A cancelled dialog returns no value, and the list keeps its criteria and rows.
    if (const auto criterios = TFormComprasFacturasBuscar::Elegir_Criterios(this))
        Mostrar_Criterios(*criterios);
}

void TFormComprasFacturas::sbImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir. ", "IDS_22"));
        return;
    }
    // Printing receives the criteria, not the rows on screen; the list only serves to tell whether
    // there is something to print.
    TFormComprasFacturasListados::Mostrar(m_criterios, this);
}

} // namespace kuvo::purchasing
