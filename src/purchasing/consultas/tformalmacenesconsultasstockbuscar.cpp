/*
 * Builds a modal dialog that collects the criteria for a stock search and hands them back as a
 * plain value. Preparar_Y_Mostrar resets the form, runs it, and turns the widgets and the private
 * members into a TBusquedaStock once the user accepts. The members hold the keys behind the two
 * text boxes, so the emptying methods and the Poner_ methods change key, text and tick together.
 * The texts meaning "all" also serve as markers when the caption is put together, which ties
 * busqueda to the translation code.
 */
#include "purchasing/consultas/tformalmacenesconsultasstockbuscar.h"

#include "purchasing/almacenes/tformseleccionalmacen.h"
#include "purchasing/comun/dialogocompras.h"
#include "purchasing/comun/fichacompras.h"

#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

// Positions in coLugar. The constructor adds the two items in this order, and the labels, the
// pickers and the side of the search all go by these indexes.
constexpr int Obra = 0;
constexpr int Almacen = 1;

} // namespace

TFormAlmacenesConsultasStockBuscar::TFormAlmacenesConsultasStockBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormAlmacenesConsultasStockBuscar"));
    using namespace dialogo_compras;
    cbFechas = Marca(this, "cbFechas");
    dtDesde = Fecha(this, "dtDesde");
    dtHasta = Fecha(this, "dtHasta");
    cbLugar = Marca(this, "cbLugar");
    coLugar = new QComboBox(this);
    coLugar->setObjectName(QStringLiteral("coLugar"));
    // The items start blank because retraducir can only rename items that already exist.
    coLugar->addItems({QString(), QString()});
    deLugar = ficha_compras::Caja(this, "deLugar", true);
    sbSelLugar = Boton_Elegir(this, "sbSelLugar");
    connect(sbSelLugar, &QPushButton::clicked, this, &TFormAlmacenesConsultasStockBuscar::sbSelLugarClick);
    cbMaterial = Marca(this, "cbMaterial");
    deMaterial = ficha_compras::Caja(this, "deMaterial", true);
    sbSelMaterial = Boton_Elegir(this, "sbSelMaterial");
    connect(sbSelMaterial, &QPushButton::clicked, this, &TFormAlmacenesConsultasStockBuscar::sbSelMaterialClick);
    // QComboBox::activated fires for a user's choice and not for setCurrentIndex, so vaciarLugar
    // can move the combo without calling itself again. Picking a kind of place drops the place
    // chosen before, since a project number means nothing for a warehouse.
    connect(coLugar, &QComboBox::activated, this, [this](int i) { vaciarLugar(i); });
    // The clicked signal is not sent by setChecked, so the ticks set in code do not come through
    // here. Unticking goes back to no place and to the site side; ticking by hand leaves the keys
    // empty, which stands for all places.
    connect(cbLugar, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            vaciarLugar(Obra);
    });
    connect(cbMaterial, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            vaciarMaterial();
    });

    QFormLayout *formulario = Formulario_Fechas(cbFechas, dtDesde, dtHasta);
    Fila(formulario, cbLugar, {coLugar, deLugar, sbSelLugar}, deLugar);
    Fila(formulario, cbMaterial, {deMaterial, sbSelMaterial}, deMaterial);
    Montar(*this, formulario, bbAceptarCriterios, "bbAceptarCriterios", bbCancelarCriterios, "bbCancelarCriterios",
           QSize(640, 220));
    connect(bbAceptarCriterios, &QPushButton::clicked, this, [this] { bbAceptarCriteriosClick(); });

    // Has to follow Montar, because it writes to the accept and cancel buttons, whose pointers are
    // null until then.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

QString TFormAlmacenesConsultasStockBuscar::todos(int elemento) const
{
    return elemento == Almacen ? tr("< Todos los almacenes >", "IDS_6") : tr("< Todas las obras >", "IDS_4");
}

void TFormAlmacenesConsultasStockBuscar::retraducir()
{
    setWindowTitle(tr("Selección de Stock y Movimientos de Stock"));
    cbFechas->setText(tr("Movimientos de stock. Fecha Inicial y Final..."));
    cbLugar->setText(tr("Lugar:"));
    cbMaterial->setText(tr("Material:"));
    coLugar->setItemText(Obra, tr("Obra"));
    coLugar->setItemText(Almacen, tr("Almacén"));
    // With no project and the "-" warehouse the box shows the text for "all", which has to follow
    // the language. The text of a chosen place is data and stays as it is.
    if (m_proyecto == 0 && m_almacen == QLatin1String("-"))
        deLugar->setText(todos(coLugar->currentIndex()));
    if (m_codMat.isEmpty())
        deMaterial->setText(tr("< Todos los materiales >", "IDS_8"));
    bbAceptarCriterios->setText(tr("Aceptar"));
    bbCancelarCriterios->setText(tr("Cancelar"));
}

void TFormAlmacenesConsultasStockBuscar::vaciarLugar(int elemento)
{
    // "-" and 0 are the empty values of the two keys; retraducir tests for exactly this pair.
    m_almacen = QStringLiteral("-");
    m_proyecto = 0;
    coLugar->setCurrentIndex(elemento);
    deLugar->setText(todos(elemento));
    cbLugar->setChecked(false);
}

void TFormAlmacenesConsultasStockBuscar::vaciarMaterial()
{
    m_codMat.clear();
    m_unidad.clear();
    // Goes back to 0 together with the code; Poner_Material sets it to 1 for a chosen material.
    m_bdMat = 0;
    deMaterial->setText(tr("< Todos los materiales >", "IDS_8"));
    cbMaterial->setChecked(false);
}

void TFormAlmacenesConsultasStockBuscar::Poner_Lugar(int proyecto, const QString &almacen, const QString &texto)
{
    // The pickers pass either a project with "-" or 0 with a warehouse code, so one key at most is
    // filled. The combo is not moved here, and busqueda takes the side from it, so it must already
    // show the matching kind.
    m_proyecto = proyecto;
    m_almacen = almacen;
    deLugar->setText(texto);
    cbLugar->setChecked(true);
}

void TFormAlmacenesConsultasStockBuscar::Poner_Material(const QString &codMat, const QString &unidad,
                                                        const QString &descripcion)
{
    m_codMat = codMat;
    m_unidad = unidad;
    // The materials tree is the company's own database.
    m_bdMat = 1;
    deMaterial->setText(descripcion);
    cbMaterial->setChecked(true);
}

void TFormAlmacenesConsultasStockBuscar::sbSelLugarClick()
{
    if (coLugar->currentIndex() == Obra) {
        // The picker receives the current project in id and may change it. A zero result, a zero
        // id or the project already held leaves the place and its tick untouched.
        int id = m_proyecto;
        QString elegido;
        if (projects::TFormSeleccionProyecto::Elegir_Proyecto(id, elegido, 0) != 0 && id != 0 && id != m_proyecto)
            Poner_Lugar(id, QStringLiteral("-"), ficha_compras::Texto_Proyecto(elegido));
        return;
    }
    QString descripcion;
    const QString codigo = TFormSeleccionAlmacen::Elegir_Almacen(descripcion, this);
    // An empty code, "-" or the warehouse already held changes nothing, as with projects.
    if (!codigo.isEmpty() && codigo != QLatin1String("-") && codigo != m_almacen)
        Poner_Lugar(0, codigo, descripcion);
}

void TFormAlmacenesConsultasStockBuscar::sbSelMaterialClick()
{
    // The picker fills all these variables, but just the code, the unit and the description are
    // kept. A code that is blank after trimming leaves the current material in place.
    QString tipo, codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq;
    QStringList lista;
    pricedb::SeleccionarMaterial(tipo, codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq, lista);
    if (!codigo.trimmed().isEmpty())
        Poner_Material(codigo.trimmed(), unidad.trimmed(), descripcion.trimmed());
}

bool TFormAlmacenesConsultasStockBuscar::bbAceptarCriteriosClick()
{
    // The first broken rule gives the message. What counts is the tick and not the key, so "all
    // the sites" is accepted when cbLugar is ticked. A range of a single day passes, since the end
    // only has to be no earlier than the start.
    QString motivo;
    if (!cbLugar->isChecked() && !cbMaterial->isChecked())
        motivo = tr("Debe escoger un criterio de selección como mínimo. Lugar o material. ", "IDS_10");
    else if (dtHasta->date() < dtDesde->date())
        motivo = tr("El intervalo de fechas no es correcto.", "IDS_11");
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return false;
    }
    accept();
    return true;
}

consultas::TBusquedaStock TFormAlmacenesConsultasStockBuscar::busqueda() const
{
    consultas::TBusquedaStock b;
    b.estado = consultas::TBusquedaStock::Estado::Aceptada;
    b.porLugar = cbLugar->isChecked();
    // The side is filled in even when porLugar is false, so a reader has to look at porLugar
    // first.
    b.lado = coLugar->currentIndex() == Almacen ? consultas::TBusquedaStock::Lado::Almacen
                                                : consultas::TBusquedaStock::Lado::Obra;
    b.almacen = m_almacen;
    b.proyecto = m_proyecto;
    b.porMaterial = cbMaterial->isChecked();
    b.codMat = m_codMat;
    b.unidad = m_unidad;
    b.bdMat = m_bdMat;
    b.desde = dtDesde->date();
    b.hasta = dtHasta->date();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    b.textoMovimientos = tr("Movimientos de stock entre ", "IDS_0") + b.desde.toString(formato) + tr(" y ", "IDS_1") +
                         b.hasta.toString(formato);
    b.texto = tr("Consultas de stock. ", "IDS_3");
    // The place is named in the caption only when the box shows something other than the two "all"
    // texts. The comparison uses the current language, which works because retraducir rewrites
    // those texts whenever the language changes.
    if (b.porLugar && deLugar->text() != todos(Obra) && deLugar->text() != todos(Almacen))
        b.texto += (b.lado == consultas::TBusquedaStock::Lado::Obra ? tr("Proyecto: ", "IDS_5")
                                                                    : tr("Almacén: ", "IDS_7")) +
                   deLugar->text();
    if (b.porMaterial && deMaterial->text() != tr("< Todos los materiales >", "IDS_8"))
        b.texto += tr("Material: ", "IDS_9") + deMaterial->text();
    return b;
}

consultas::TBusquedaStock TFormAlmacenesConsultasStockBuscar::Preparar_Y_Mostrar(const QDate &hoy)
{
    // The first day of next month less one day gives the end of this month whatever its length:
    // any day in February of a leap year gives the 1st to the 29th.
    const QDate primero(hoy.year(), hoy.month(), 1);
    cbFechas->setChecked(true);
    dtDesde->setDate(primero);
    dtHasta->setDate(primero.addMonths(1).addDays(-1));
    vaciarLugar(Obra);
    vaciarMaterial();
    if (ui::dialogs().execDialog(this) != QDialog::Accepted) {
        // Any close without acceptance returns a fresh object, so nothing half chosen in the form
        // reaches the caller except the state Cancelada.
        consultas::TBusquedaStock cancelada;
        cancelada.estado = consultas::TBusquedaStock::Estado::Cancelada;
        return cancelada;
    }
    return busqueda();
}

consultas::TBusquedaStock TFormAlmacenesConsultasStockBuscar::Seleccionar_Criterios(QWidget *parent)
{
    // The dialog lives for this call alone; the criteria are returned by value and do not depend
    // on its widgets.
    TFormAlmacenesConsultasStockBuscar f(parent);
    return f.Preparar_Y_Mostrar();
}

} // namespace kuvo::purchasing
