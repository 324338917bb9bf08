#include "purchasing/albaranes/tformcomprasrecepcioneslistados.h"

#include "purchasing/albaranes/tformlistrecepciones.h"
#include "purchasing/albaranes/tformlistrecepcionesficha.h"

#include "core/informes/tfrm_preview.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormComprasRecepcionesListados::TFormComprasRecepcionesListados(const albaranes::CriteriosAlbaranes &criterios,
                                                                 int idMovAlmacen, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_criterios(criterios), m_idMovAlmacen(idMovAlmacen)
{
    setObjectName(QStringLiteral("FormComprasRecepcionesListados"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    const auto opcion = [this, columna](QRadioButton *&r, const char *nombre) {
        r = new QRadioButton(this);
        r->setObjectName(QLatin1String(nombre));
        columna->addWidget(r);
    };
    opcion(rbRelacionMovimientos, "rbRelacionMovimientos");
    opcion(rbFichaMovimiento, "rbFichaMovimiento");
    opcion(rbFichaTodosMaterial, "rbFichaTodosMaterial");
    opcion(rbFichaTodosProyecto, "rbFichaTodosProyecto");
    opcion(rbResumenPorProyectos, "rbResumenPorProyectos");
    rbRelacionMovimientos->setChecked(true);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormComprasRecepcionesListados::bbAceptarClick);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    columna->addStretch(1);
    columna->addLayout(pie);
    setFixedSize(500, 220);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormComprasRecepcionesListados::retraducir()
{
    setWindowTitle(tr("Listados de Albaranes de Proveedor"));
    rbRelacionMovimientos->setText(tr("Relación de Albaranes Seleccionados "));
    rbFichaMovimiento->setText(tr("Ficha del Albarán Seleccionado"));
    rbFichaTodosMaterial->setText(tr("Fichas Albaranes Seleccionados (Ref. Material)"));
    rbFichaTodosProyecto->setText(tr("Fichas Albaranes Seleccionados (Cod. Proyecto)"));
    rbResumenPorProyectos->setText(tr("Resumen por Proyectos"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormComprasRecepcionesListados::bbAceptarClick()
{
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    std::shared_ptr<report::Document> documento;
    if (rbFichaMovimiento->isChecked()) {
        TFormListRecepcionesFicha ficha;
        ficha.Preparar(m_idMovAlmacen);
        documento = ficha.Documento();
    } else {
        std::unique_ptr<ListadoAlbaranes> listado;
        if (rbFichaTodosMaterial->isChecked())
            listado = std::make_unique<TFormListRecepcionesTodos>();
        else if (rbFichaTodosProyecto->isChecked())
            listado = std::make_unique<TFormListRecepcionesTodosProyecto>();
        else if (rbResumenPorProyectos->isChecked())
            listado = std::make_unique<TFormListRecepcionesResumenProyectos>();
        else
            listado = std::make_unique<TFormListRecepcionesRelacion>();
        listado->Preparar(m_criterios);
        documento = listado->Documento();
    }
    hide();
    core::MostrarPreview(documento, true);
    accept();
}

void TFormComprasRecepcionesListados::Mostrar(const albaranes::CriteriosAlbaranes &criterios, int idMovAlmacen,
                                              QWidget *parent)
{
    TFormComprasRecepcionesListados f(criterios, idMovAlmacen, parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
