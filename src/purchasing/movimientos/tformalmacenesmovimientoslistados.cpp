/*
 * Prints the movement list in one of two forms picked in a small modal dialog: a table of the
 * movements that meet the list's criteria, or the print of its focused movement. The dialog keeps
 * the criteria and the movement's number, and on accept either passes the number on or builds the
 * table here. The table is a report over a read-only dataset: the constructor sets its columns,
 * Preparar runs the select and Documento writes the captions and lays the pages out. Preparar has
 * to come first, since until then the dataset is closed and the criteria line is empty.
 */
#include "purchasing/movimientos/tformalmacenesmovimientoslistados.h"

#include "purchasing/comun/dialogocompras.h"
#include "purchasing/comun/listadocompras.h"
#include "purchasing/movimientos/tformalmacenesmovimientoslista.h"
#include "purchasing/movimientos/tformlistmovsalmacenficha.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/layout.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormListMovsAlmacenRelacion::TFormListMovsAlmacenRelacion()
    : m_consulta(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros()))
{
    m_consulta->setObjectName(QStringLiteral("qrMovimientos"));
    m_consulta->setReadOnly(true);
    // The list window's calculated fields are added before the dataset is first opened, so the
    // print describes types and places as the window does.
    TFormAlmacenesMovimientosLista::Anadir_Campos_Calculados(*m_consulta);
    // rotular finds the columns and "laCriterios" by the names given here, so a rename must be
    // made in both places.
    m_titulo = &listado_compras::Montar(m_informe, m_consulta.get(),
                                        {{"Fecha", "Fecha", 56},
                                         {"TipoMov", "DescTipoMov", 150},
                                         {"Referencia", "RefProveedor", 90},
                                         {"Origen", "DescOrigen", 0},
                                         {"Destino", "DescDestino", 150}},
                                        {"laCriterios"});
}

// Defined here because the header only declares QueryDataset, and unique_ptr needs the full type
// to delete it.
TFormListMovsAlmacenRelacion::~TFormListMovsAlmacenRelacion() = default;

void TFormListMovsAlmacenRelacion::Preparar(const movimientos::CriteriosMovimientos &criterios)
{
    // Closed first, so that a second call can put in the select of other criteria.
    m_consulta->close();
    m_consulta->setSql(movimientos::Sentencia_Movimientos(criterios));
    m_consulta->open();
    m_criterios = criterios.texto;
    rotular();
}

void TFormListMovsAlmacenRelacion::rotular()
{
    listado_compras::Rotular(m_informe, {{"Fecha", tr("Fecha")},
                                         {"TipoMov", tr("Tipo de movimiento")},
                                         {"Referencia", tr("Referencia")},
                                         {"Origen", tr("Origen")},
                                         {"Destino", tr("Destino")}});
    m_titulo->text = tr("Movimientos de almacén");
    m_informe.title = m_titulo->text;
    m_informe.findElement(QStringLiteral("laCriterios"))->text = m_criterios;
}

std::shared_ptr<report::Document> TFormListMovsAlmacenRelacion::Documento()
{
    // Captions are written again at this point, so they follow the language in force when the
    // pages are laid out.
    rotular();
    return report::layOut(m_informe);
}

TFormAlmacenesMovimientosListados::TFormAlmacenesMovimientosListados(const movimientos::CriteriosMovimientos &criterios,
                                                                     int idMovAlmacen, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_criterios(criterios), m_idMovAlmacen(idMovAlmacen)
{
    setObjectName(QStringLiteral("FormAlmacenesMovimientosListados"));
    auto *opciones = new QVBoxLayout;
    rbRelacionMovimientos = dialogo_compras::Opcion(this, "rbRelacionMovimientos");
    rbFichaMovimiento = dialogo_compras::Opcion(this, "rbFichaMovimiento");
    opciones->addWidget(rbRelacionMovimientos);
    opciones->addWidget(rbFichaMovimiento);
    rbRelacionMovimientos->setChecked(true);
    // Both buttons are null until Montar sets them, so the connect and retraducir have to come
    // after it.
    dialogo_compras::Montar(*this, opciones, bbAceptar, "bbAceptar", bbCancelar, "bbCancelar", QSize(540, 150));
    connect(bbAceptar, &QPushButton::clicked, this, &TFormAlmacenesMovimientosListados::bbAceptarClick);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormAlmacenesMovimientosListados::retraducir()
{
    setWindowTitle(tr("Listados de Movimientos de Almacén"));
    setToolTip(tr("Seleccione el listado que desee visualizar"));
    rbRelacionMovimientos->setText(tr("Relación de Movimientos Seleccionados"));
    rbFichaMovimiento->setText(tr("Ficha del Movimiento Seleccionado"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormAlmacenesMovimientosListados::bbAceptarClick()
{
    // The buttons go dead and the dialog hides before the preview, so a second click cannot start
    // another listing; accept comes once the preview call has returned.
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    hide();
    if (rbFichaMovimiento->isChecked()) {
        TFormListMovsAlmacenFicha::Imprimir(m_idMovAlmacen, parentWidget());
    } else {
        TFormListMovsAlmacenRelacion relacion;
        relacion.Preparar(m_criterios);
        core::MostrarPreview(relacion.Documento(), true);
    }
    accept();
}

void TFormAlmacenesMovimientosListados::Mostrar(const movimientos::CriteriosMovimientos &criterios, int idMovAlmacen,
                                                QWidget *parent)
{
    TFormAlmacenesMovimientosListados f(criterios, idMovAlmacen, parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
