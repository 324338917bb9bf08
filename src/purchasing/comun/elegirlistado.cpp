/*
 * Lets the user choose one of several listings and previews it. The constructor makes one radio
 * button per name, in order, and a derived class reads them through opcion() when bbAceptarClick()
 * asks it for documento(). That virtual call comes only from the click, once the derived object is
 * complete.
 */
#include "purchasing/comun/elegirlistado.h"

#include "purchasing/comun/fichacompras.h"

#include "core/informes/tfrm_preview.h"
#include "platform/i18n/retranslate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

ElegirListadoCompras::ElegirListadoCompras(const char *nombre, std::initializer_list<const char *> opciones,
                                           const QSize &tamano, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QLatin1String(nombre));
    auto *columna = new QVBoxLayout;
    for (const char *nombreOpcion : opciones) {
        auto *boton = new QRadioButton(this);
        boton->setObjectName(QLatin1String(nombreOpcion));
        columna->addWidget(boton);
        m_opciones << boton;
    }
    // Needs at least one option: constFirst() may not be called on an empty list.
    m_opciones.constFirst()->setChecked(true);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, &ElegirListadoCompras::bbAceptarClick);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    ficha_compras::Montar_Dialogo(*this, columna, {bbAceptar, bbCancelar});
    setFixedSize(tamano);

    retraducirBotones();
    i18n::onLanguageChange(this, [this] { retraducirBotones(); });
}

void ElegirListadoCompras::retraducirBotones()
{
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void ElegirListadoCompras::bbAceptarClick()
{
    // Disabled before the listing is made, so a second click cannot start it again; they are not
    // enabled afterwards, as the chooser closes.
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    const std::shared_ptr<report::Document> pages = documento();
    hide();
    core::MostrarPreview(pages, true);
    // Comes after the preview and sets the result that a caller of exec() receives.
    accept();
}

} // namespace kuvo::purchasing
