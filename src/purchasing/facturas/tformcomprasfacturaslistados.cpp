#include "purchasing/facturas/tformcomprasfacturaslistados.h"

#include "purchasing/facturas/tformlistfacturas.h"

#include "core/informes/tfrm_preview.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormComprasFacturasListados::TFormComprasFacturasListados(const facturas_prov::CriteriosFacturasProv &criterios,
                                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_criterios(criterios)
{
    setObjectName(QStringLiteral("FormComprasFacturasListados"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    const auto opcion = [this, columna](QRadioButton *&r, const char *nombre) {
        r = new QRadioButton(this);
        r->setObjectName(QLatin1String(nombre));
        columna->addWidget(r);
    };
    opcion(rbRelacion, "rbRelacion");
    opcion(rbAcumulados, "rbAcumulados");
    opcion(rbModelo347, "rbModelo347");
    rbRelacion->setChecked(true);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptarCriterios"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormComprasFacturasListados::bbAceptarCriteriosClick);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelarCriterios"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, [this] {
        bbAceptar->setEnabled(false);
        bbCancelar->setEnabled(false);
        reject();
    });
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    columna->addStretch(1);
    columna->addLayout(pie);
    setFixedSize(540, 170);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasFacturasListados::retraducir()
{
    setWindowTitle(tr("Listados de Facturas de Proveedores"));
    rbRelacion->setText(tr("Relación de Facturas Seleccionadas"));
    rbAcumulados->setText(tr("Relación de Facturas. Acumulados por Proveedor."));
    rbModelo347->setText(tr("Relación de Facturas. Modelo 347."));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormComprasFacturasListados::bbAceptarCriteriosClick()
{
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    std::shared_ptr<report::Document> documento;
    try {
        if (rbRelacion->isChecked()) {
            TFormListFacturasRelacion listado;
            listado.Preparar(m_criterios);
            documento = listado.Documento();
        } else {
            TFormListFacturasRelacionAcum listado(rbModelo347->isChecked());
            // "Modelo 347" without a supplier above the threshold is told, not printed empty.
            if (!listado.Preparar(m_criterios) && rbModelo347->isChecked()) {
                accept();
                core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir.", "IDS_22"));
                return;
            }
            documento = listado.Documento();
        }
    } catch (const db::DbError &e) {
        accept();
        core::MostrarMensajeError(e.message());
        return;
    }
    hide();
    core::MostrarPreview(documento, true);
    accept();
}

void TFormComprasFacturasListados::Mostrar(const facturas_prov::CriteriosFacturasProv &criterios, QWidget *parent)
{
    TFormComprasFacturasListados f(criterios, parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
