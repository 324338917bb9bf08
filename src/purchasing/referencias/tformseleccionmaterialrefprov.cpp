/*
 * Lets the user pick among the materials that share one supplier reference text, whoever the
 * supplier is. The static entry makes a dialog for a single use; Seleccionar_Material_Referencia
 * loads the list, runs the dialog and reads the focused row. The row's unit is then fetched again
 * by the full material key, since the list joins materials on the code alone.
 */
#include "purchasing/referencias/tformseleccionmaterialrefprov.h"

#include "purchasing/comun/marcoseleccion.h"

#include "platform/db/connection.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QLabel>
#include <QPushButton>

namespace kuvo::purchasing {

TFormSeleccionMaterialRefProv::TFormSeleccionMaterialRefProv(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSeleccionMaterialRefProv"));
    qrSeleccion = new db::QueryDataset(projects::Conexion_Maestros(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    qrSeleccion->setReadOnly(true);

    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    grSeleccion = new ui::DataGrid(this);
    grSeleccion->setObjectName(QStringLiteral("grSeleccion"));
    // The columns are set up before the dataset is attached, and retraducir gives them their
    // captions later.
    Preparar_Rejilla_Referencias(grSeleccion);
    grSeleccion->setDataset(qrSeleccion);
    // The null argument stands where the other picker passes its search row; this list is fixed by
    // the reference, so there is nothing to search.
    const MarcoSeleccion marco = Montar_Marco_Seleccion(this, lbInstrucciones, nullptr, grSeleccion);
    bbAceptar = marco.aceptar;
    bbCancelar = marco.cancelar;
    setFixedSize(760, 420);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// This body runs before the QDialog destructor, which deletes the children still left. Deleting
// the grid here also takes it off the child list, so it is not freed twice.
TFormSeleccionMaterialRefProv::~TFormSeleccionMaterialRefProv()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    grSeleccion = nullptr;
}

void TFormSeleccionMaterialRefProv::retraducir()
{
    setWindowTitle(tr("Selección de Material con Idéntica Referencia de Proveedor"));
    lbInstrucciones->setText(tr("Seleccione el material que desee"));
    Rotular_Rejilla_Referencias(grSeleccion, tr("%Dto1"), tr("%Dto2"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

ReferenciaElegida TFormSeleccionMaterialRefProv::Seleccionar_Material_Referencia(const QString &referencia)
{
    db::SqlStatement s(QLatin1String(ConsultaReferencias) +
                       QStringLiteral(" WHERE mrp.RefProveedor = :ref ORDER BY mrp.DescMatProveedor, mrp.Proveedor"));
    // Closing first lets the same dialog be asked again with another reference.
    qrSeleccion->close();
    qrSeleccion->setSql(s.bind("ref", referencia.trimmed()));
    qrSeleccion->open();
    if (ui::dialogs().execDialog(this) != QDialog::Accepted)
        return {};
    // Accepting hides the dialog but leaves the dataset open, so the focused row can still be
    // read.
    ReferenciaElegida r = Referencia_De_Fila(*qrSeleccion);
    if (r.vacia())
        return r;
    // The unit of the material under its own database, not the one the join on the code found.
    db::SqlStatement unidad("SELECT UNIDAD FROM BD_MATERIALES WHERE BDMAT = :b AND CODMAT = :c");
    // If code A1 exists in databases 1 and 2 with units m and kg, a reference from database 2 is
    // listed twice, once with each unit. Whichever row is chosen, this lookup by both key parts
    // returns kg.
    r.unidad = projects::Conexion_Maestros()
                   .scalar(unidad.bind("b", r.bdMat).bind("c", r.codMat))
                   .toString()
                   .trimmed();
    return r;
}

ReferenciaElegida TFormSeleccionMaterialRefProv::Elegir_Material_Referencia(const QString &referencia,
                                                                           QWidget *parent)
{
    TFormSeleccionMaterialRefProv f(parent);
    return f.Seleccionar_Material_Referencia(referencia);
}

} // namespace kuvo::purchasing
