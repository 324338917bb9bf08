/*
 * Prints one of two stock listings for a search that has already been made. The dialog keeps
 * copies of the criteria and their captions, and on acceptance builds the listing object for the
 * chosen kind, has it run its query and sends the laid-out document to the preview. A listing
 * object fixes its fields and columns when constructed, so the order is construction, Preparar for
 * the rows, then Documento. Labels are kept apart from the columns so they can be written again in
 * the current language.
 */
#include "purchasing/consultas/tformalmacenesconsultasstocklistados.h"

#include "purchasing/comun/dialogocompras.h"
#include "purchasing/comun/listadocompras.h"
#include "purchasing/consultas/textosstock.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/layout.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormListConsultasStock::TFormListConsultasStock(Tipo tipo)
    : m_tipo(tipo), m_consulta(std::make_unique<db::QueryDataset>(projects::Conexion_Maestros()))
{
    m_consulta->setObjectName(tipo == Tipo::Stock ? QStringLiteral("qrStock") : QStringLiteral("qrMovStock"));
    m_consulta->setReadOnly(true);
    // The kind decides the fields and the columns once and for all; Preparar later picks the
    // statement by the same m_tipo, and the two have to agree on the field names.
    if (tipo == Tipo::Stock) {
        consultas::Anadir_Campos_Stock(*m_consulta);
        // The first text of each column is the name by which rotular finds it, the second is the
        // dataset field it prints. Renaming the first here means renaming it there too.
        m_titulo = &listado_compras::Montar(m_informe, m_consulta.get(),
                                            {{"Lugar", "DescAlmacenProyecto", 165},
                                             {"Codigo", "CodMat", 70},
                                             {"Unidad", "Unidad", 30},
                                             {"Material", "DescMaterial", 0},
                                             {"Stock", "StockDisponible", 64, "#,##0.00"},
                                             {"Coste", "CosteMedio", 76, ",0.00##;-,0.00##"},
                                             {"Valor", "ValorStock", 70, "#,##0.00"}},
                                            {"laCriterioSeleccion"});
        // The total hangs on the "Valor" column and adds up the same ValorStock field that the
        // column shows. The movements listing has no total.
        listado_compras::Anadir_Suma(m_informe, "Valor", "ValorStock");
    } else {
        consultas::Anadir_Campos_Movimientos(*m_consulta);
        m_titulo = &listado_compras::Montar(m_informe, m_consulta.get(),
                                            {{"Fecha", "Fecha", 56},
                                             {"TipoMov", "DescTipoMov", 140},
                                             {"Documento", "DescDocumento", 90},
                                             {"Origen", "DescOrigen", 0},
                                             {"Destino", "DescDestino", 150},
                                             {"Cantidad", "Cantidad", 60, "#,##0.00"}},
                                            {"laCriterioSeleccion"});
    }
}

// Defined here because the header only forward declares QueryDataset, and unique_ptr needs the
// complete type to delete it.
TFormListConsultasStock::~TFormListConsultasStock() = default;

void TFormListConsultasStock::Preparar(const consultas::TBusquedaStock &b, const QString &criterios, int bdMat,
                                       const QString &codMat)
{
    // Closed first so that Preparar can be called again on the same object with another search.
    m_consulta->close();
    // The material arguments matter for the movements alone; the stock statement takes everything
    // from the search itself.
    m_consulta->setSql(m_tipo == Tipo::Stock ? consultas::Sentencia_Stock(b)
                                             : consultas::Sentencia_Movimientos_Stock(b, bdMat, codMat));
    m_consulta->open();
    // Kept as a member because rotular runs again from Documento and has to put the same line
    // back.
    m_criterios = criterios;
    rotular();
}

void TFormListConsultasStock::rotular()
{
    // One table of labels serves both kinds. Seven names belong to the stock columns and six to
    // the movement columns, with none in common, so each report finds part of the list and the
    // rest has no column there.
    listado_compras::Rotular(m_informe, {{"Lugar", tr("Almacén / Proyecto")},
                                         {"Codigo", tr("Código")},
                                         {"Unidad", tr("Ud.")},
                                         {"Material", tr("Material")},
                                         {"Stock", tr("Stock")},
                                         {"Coste", tr("Coste medio")},
                                         {"Valor", tr("Valor")},
                                         {"Fecha", tr("Fecha")},
                                         {"TipoMov", tr("Tipo de movimiento")},
                                         {"Documento", tr("Albarán / Ref.")},
                                         {"Origen", tr("Origen")},
                                         {"Destino", tr("Destino")},
                                         {"Cantidad", tr("Cantidad")}});
    m_titulo->text = m_tipo == Tipo::Stock ? tr("Relación de stocks") : tr("Relación de movimientos de stock");
    m_informe.title = m_titulo->text;
    // The result is used without a test: the element exists because both Montar calls in the
    // constructor ask for "laCriterioSeleccion".
    m_informe.findElement(QStringLiteral("laCriterioSeleccion"))->text = m_criterios;
}

std::shared_ptr<report::Document> TFormListConsultasStock::Documento()
{
    // Labels are written again before the layout, so a language change after Preparar shows in the
    // document. The criteria line keeps the wording it was given.
    rotular();
    return report::layOut(m_informe);
}

TFormAlmacenesConsultasStockListados::TFormAlmacenesConsultasStockListados(const consultas::TBusquedaStock &b,
                                                                           const QString &texto,
                                                                           const QString &textoMovimientos, int bdMat,
                                                                           const QString &codMat, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_busqueda(b), m_texto(texto), m_textoMovimientos(textoMovimientos), m_bdMat(bdMat), m_codMat(codMat)
{
    setObjectName(QStringLiteral("FormAlmacenesConsultasStockListados"));
    auto *opciones = new QVBoxLayout;
    rbRelacionStock = dialogo_compras::Opcion(this, "rbRelacionStock");
    rbRelacionMovStock = dialogo_compras::Opcion(this, "rbRelacionMovStock");
    opciones->addWidget(rbRelacionStock);
    opciones->addWidget(rbRelacionMovStock);
    // One option is ticked from the start, and bbAceptarClick reads this button alone, taking
    // anything else as the movements.
    rbRelacionStock->setChecked(true);
    dialogo_compras::Montar(*this, opciones, bbAceptar, "bbAceptar", bbCancelar, "bbCancelar", QSize(540, 150));
    connect(bbAceptar, &QPushButton::clicked, this, &TFormAlmacenesConsultasStockListados::bbAceptarClick);

    // Comes after Montar, which supplies the two buttons whose texts are set.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormAlmacenesConsultasStockListados::retraducir()
{
    setWindowTitle(tr("Listados de Stocks"));
    rbRelacionStock->setText(tr("Relación de Stocks Seleccionados"));
    rbRelacionMovStock->setText(tr("Relación de Movimientos de Stock Seleccionados"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

void TFormAlmacenesConsultasStockListados::bbAceptarClick()
{
    // The query and the preview run inside this click, so both buttons are disabled to keep a
    // second click from starting another listing. They are not enabled again because the dialog
    // ends here.
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    const bool stock = rbRelacionStock->isChecked();
    TFormListConsultasStock listado(stock ? TFormListConsultasStock::Tipo::Stock
                                          : TFormListConsultasStock::Tipo::Movimientos);
    // Each kind has its own caption: the stock listing shows the place and material criteria, the
    // movements listing the range of days.
    listado.Preparar(m_busqueda, stock ? m_texto : m_textoMovimientos, m_bdMat, m_codMat);
    // The dialog is hidden before the preview opens, and accept comes after MostrarPreview has
    // returned. The local listing object, with its dataset and report, stays alive until then.
    hide();
    core::MostrarPreview(listado.Documento(), true);
    accept();
}

void TFormAlmacenesConsultasStockListados::Mostrar(const consultas::TBusquedaStock &b, const QString &texto,
                                                   const QString &textoMovimientos, int bdMat, const QString &codMat,
                                                   QWidget *parent)
{
    TFormAlmacenesConsultasStockListados f(b, texto, textoMovimientos, bdMat, codMat, parent);
    // The result of the dialog is dropped, since the listing has already been shown by the time it
    // closes.
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
