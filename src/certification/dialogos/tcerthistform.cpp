/*
 * Shows how one budget operation was certified over the project, as a grid of certifications whose
 * rows open onto their measurement rows. Both grids show data sets that belong to TCertificacioDm,
 * so the form only borrows them: it hooks the scroll event and sets a filter while it lives, and
 * undoes both when destroyed. The operation must be set before the history is opened, because the
 * query runs with those parameters. From then on each move in the history replaces the filter of
 * the detail.
 */
#include "certification/dialogos/tcerthistform.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "certification/datos/tcertificaciodm.h"
#include "core/lib/mensajes.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::certification {
namespace {

std::shared_ptr<const ui::ColumnEditor> mascara(const QString &m)
{
    return std::make_shared<ui::CurrencyEditor>(m, 4, true);
}

} // namespace

// dm is kept by reference and must outlive the form. HistorialQu has a single afterScroll
// callback, which this constructor replaces, so two of these forms on the same dm would take it
// from each other.
TCertHistForm::TCertHistForm(TCertificacioDm &dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_dm(dm)
{
    setObjectName(QStringLiteral("CertHistForm"));
    setModal(true);
    setWindowTitle(tr("Historial de la Operación"));
    resize(760, 460);
    const QString total = QStringLiteral("#,##0.00");
    HistorialTv = new ui::DataGrid(this);
    HistorialTv->setObjectName(QStringLiteral("HistorialTv"));
    HistorialTv->setEditable(false);
    HistorialTv->addBand({.name = QStringLiteral("Numeracion"), .caption = tr("Numeración")});
    HistorialTv->addBand({.name = QStringLiteral("Certificado"), .caption = tr("Certificado")});
    HistorialTv->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    HistorialTv->addColumn({.field = QStringLiteral("NumPartida"), .caption = tr("Nº"), .band = QStringLiteral("Numeracion"), .width = 80});
    HistorialTv->addColumn({.field = QStringLiteral("NUMCERTIFICACIO"), .caption = tr("Nº Certif"),
                            .band = QStringLiteral("Numeracion"), .width = 90});
    HistorialTv->addColumn({.field = QStringLiteral("NUMFACTURA"), .caption = tr("Nº Factura"),
                            .band = QStringLiteral("Numeracion"), .width = 90, .fill = true});
    HistorialTv->addColumn({.field = QStringLiteral("MedicioCert"), .caption = tr("Medición"), .band = QStringLiteral("Certificado"),
                            .width = 100, .editor = mascara(total)});
    // The unit price has four decimals where the amounts have two, and no footer sum, since unit
    // prices do not add up.
    HistorialTv->addColumn({.field = QStringLiteral("CosteOpeUd"), .caption = tr("Precio Ud."), .band = QStringLiteral("Certificado"),
                            .width = 100, .editor = mascara(QStringLiteral("#,##0.0000"))});
    HistorialTv->addColumn({.field = QStringLiteral("TotalMedicioCert"), .caption = tr("Total"),
                            .band = QStringLiteral("Certificado"), .width = 110, .editor = mascara(total)});
    for (const char *oculto : {"tipus", "esAnexo", "IDCERTIFICACIO"})
        HistorialTv->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    HistorialTv->addFooterText(QStringLiteral("NUMFACTURA"), tr("Totales:"), Qt::AlignRight | Qt::AlignVCenter);
    HistorialTv->addFooterSum(QStringLiteral("MedicioCert"), QStringLiteral("MedicioCert"), total);
    HistorialTv->addFooterSum(QStringLiteral("TotalMedicioCert"), QStringLiteral("TotalMedicioCert"), total);
    HistorialTv->rowStyle = [this](int fila) {
        return budgets::TSelectTitulsPartidesForm::Estilo_Fila(
            5, db::values::toBool(HistorialTv->value(fila, QStringLiteral("esAnexo"))));
    };
    HistorialTv->canExpandRow = [](int) { return true; };
    DetalleTv = HistorialTv->addDetailLevel(tr("Medición Descompuesta"));
    DetalleTv->setObjectName(QStringLiteral("DetalleTv"));
    DetalleTv->setEditable(false);
    const QString medida = QStringLiteral("#,##0.00;-#,##0.00;#");
    DetalleTv->addColumn({.field = QStringLiteral("DESCRIP"), .caption = tr("Descripción"), .width = 220, .fill = true});
    for (auto [campo, titulo] : {std::pair{"PIGUAL", tr("P/Iguales")}, std::pair{"LARGO", tr("Largo")},
                                 std::pair{"ANCHO", tr("Ancho")}, std::pair{"ALTO", tr("Alto")}, std::pair{"TOTAL", tr("Total")}})
        DetalleTv->addColumn({.field = QLatin1String(campo), .caption = titulo, .width = 80, .editor = mascara(medida)});
    DetalleTv->rowStyle = [this](int fila) {
        return db::values::toBool(DetalleTv->value(fila, QStringLiteral("ESMEDICIO"))) ? QStringLiteral("SkyBlue")
                                                                                       : QStringLiteral("SkyBlueNivell");
    };
    HistorialTv->setDetailHeight(140);

    CerrarBtn = new QPushButton(tr("Cerrar"), this);
    CerrarBtn->setObjectName(QStringLiteral("CerrarBtn"));
    connect(CerrarBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(HistorialTv, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CerrarBtn);
    columna->addLayout(botones);

    // Each certification opens onto its own measurement rows.
    m_dm.HistorialQu().afterScroll = [this](db::Dataset &) { seguirCertificacion(); };
    HistorialTv->setDataset(&m_dm.HistorialQu());
    DetalleTv->setDataset(&m_dm.qrHistoDetalle());
}

// The data sets outlive the form, so the order matters: the grids let go first, then the callback
// that captures this is removed, and only then is the query closed, so that neither grid nor
// callback reacts to the closing. Clearing the filter leaves the detail rows whole for later use.
TCertHistForm::~TCertHistForm()
{
    HistorialTv->setDataset(nullptr);
    DetalleTv->setDataset(nullptr);
    m_dm.HistorialQu().afterScroll = nullptr;
    m_dm.HistorialQu().close();
    m_dm.qrHistoDetalle().clearFilter();
}

// Closes first, so the rows of the former operation do not stay on show under the new parameters.
// Nothing is opened here; Abrir or Mostrar has to follow.
void TCertHistForm::Establecer_Operacion(int idProyect, int numReg)
{
    m_dm.HistorialQu().close();
    m_dm.HistorialQu().setParam(QStringLiteral("NUMREG"), numReg).setParam(QStringLiteral("IDPROYECT"), idProyect);
}

void TCertHistForm::seguirCertificacion()
{
    db::QueryDataset &h = m_dm.HistorialQu();
    db::QueryDataset &d = m_dm.qrHistoDetalle();
    if (!d.isActive())
        return;
    // With no current certification the filter looks for -1, which leaves the detail empty as long
    // as no row carries that id.
    const int certificacion = h.isActive() && !h.isEmpty() ? h.field("IDCERTIFICACIO").asInt() : -1;
    // The id is captured by value, so the filter does not follow the history by itself and is set
    // anew on each scroll: on certification 7 it keeps the rows with 7, on 8 those with 8.
    d.setFilter([certificacion](const db::Dataset &f) { return f.field("IDCERTIFICACIO").asInt() == certificacion; });
}

void TCertHistForm::Abrir()
{
    try {
        m_dm.HistorialQu().open();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
        return;
    }
    // Called directly as well, so that the filter is right for an empty history too, without
    // relying on afterScroll to fire.
    seguirCertificacion();
    if (!m_dm.HistorialQu().isEmpty())
        setWindowTitle(tr("Historial de la Operación: %1", "IDS_1").arg(m_dm.HistorialQu().field("NumPartida").asString()));
}

// If opening fails, Abrir has already shown the error and the dialog still appears, with an empty
// history. The query is closed afterwards, and another call runs it again for the operation last
// set.
void TCertHistForm::Mostrar()
{
    Abrir();
    ui::dialogs().execDialog(this);
    m_dm.HistorialQu().close();
}

} // namespace kuvo::certification
