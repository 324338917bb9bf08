/*
 * Offers three customer invoice listings as radio buttons and previews the chosen one for a fixed
 * set of criteria. The constructor builds the controls, Mostrar runs the dialog modally, and
 * bbAceptarClick turns the checked button into a listing object, previews it and closes the
 * dialog. The criteria are copied at construction, so later changes to the caller's object do not
 * reach the listing.
 */
#include "certification/facturas/tformcertiffacturaslistados.h"

#include "certification/facturas/listadosfacturas.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/expression.h"
#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::certification {

TFormCertifFacturasListados::TFormCertifFacturasListados(const CriteriosFacturas &criterios, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_criterios(criterios)
{
    setObjectName(QStringLiteral("FormCertifFacturasListados"));
    auto *grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("gbListados"));
    auto *opciones = new QVBoxLayout(grupo);
    // The pairs hold the addresses of the member pointers, so each new button is stored in its own
    // field through the loop.
    for (auto [boton, nombre] : {std::pair{&rbRelacion, "rbRelacion"}, std::pair{&rbAcumulados, "rbAcumulados"},
                                 std::pair{&rbModelo347, "rbModelo347"}}) {
        *boton = new QRadioButton(grupo);
        (*boton)->setObjectName(QLatin1String(nombre));
        opciones->addWidget(*boton);
    }
    // Buttons under one parent exclude each other, so starting with one checked means
    // bbAceptarClick finds a choice made.
    rbRelacion->setChecked(true);

    bbAceptar = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print-preview")), QString(), this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormCertifFacturasListados::bbAceptarClick);
    bbCancelar = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-cancel")), QString(), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addLayout(pie);
    setFixedSize(500, 210);

    // Texts are set only here, so this call must come after the group box and all the buttons
    // exist; retraducir dereferences them without checks.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormCertifFacturasListados::retraducir()
{
    setWindowTitle(tr("Listados de Facturas a Clientes"));
    // Finds the group box by type alone, which relies on the dialog having just one.
    findChild<QGroupBox *>()->setTitle(tr("Seleccione el listado que desee visualizar"));
    rbRelacion->setText(tr("Relación de Facturas Seleccionadas"));
    rbAcumulados->setText(tr("Relación de Facturas Registradas. Acumulados por Cliente"));
    rbModelo347->setText(tr("Relación de Facturas Registradas. Modelo 347."));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormCertifFacturasListados::Mostrar() { ui::dialogs().execDialog(this); }

void TFormCertifFacturasListados::bbAceptarClick()
{
    // Both buttons stay disabled from here on, because the dialog closes at the end whether the
    // preview worked or an error was shown.
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    try {
        std::unique_ptr<ListadoFacturasClientes> listado;
        // Two classes serve three choices: the accumulated listing and Modelo 347 share one, told
        // apart by its second argument, which is true for Modelo 347.
        if (rbRelacion->isChecked())
            listado = std::make_unique<TFormListCertifFacturasRelacion>(m_criterios);
        else
            listado = std::make_unique<TFormListCertifFacturasRelacionAcum>(m_criterios, rbModelo347->isChecked());
        listado->Previsualizar();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    } catch (const report::ReportError &e) {
        core::MostrarMensajeError(e.message());
    }
    accept();
}

} // namespace kuvo::certification
