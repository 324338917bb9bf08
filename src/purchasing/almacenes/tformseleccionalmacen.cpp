#include "purchasing/almacenes/tformseleccionalmacen.h"

#include "purchasing/comun/marcoseleccion.h"

#include "core/datos/rutinasdatos.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QLabel>
#include <QPushButton>

namespace kuvo::purchasing {

TFormSeleccionAlmacen::TFormSeleccionAlmacen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSeleccionAlmacen"));
    qrSeleccion = new db::QueryDataset(projects::Conexion_Maestros(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    qrSeleccion->setUpdateTable(QString(), QStringLiteral("ALMACEN"));
    qrSeleccion->setReadOnly(true);
    qrSeleccion->setSql(db::SqlStatement(
        QStringLiteral("SELECT ALMACEN, DESC_ALMACEN FROM BD_ALMACENES ORDER BY DESC_ALMACEN, ALMACEN")));

    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    grSeleccion = Crear_Rejilla_Seleccion(this);
    grSeleccion->addColumn({.name = QStringLiteral("ALMACEN"), .field = QStringLiteral("ALMACEN"), .width = 70});
    grSeleccion->addColumn(
        {.name = QStringLiteral("DESC_ALMACEN"), .field = QStringLiteral("DESC_ALMACEN"), .width = 280, .fill = true});
    grSeleccion->setDataset(qrSeleccion);
    const MarcoSeleccion marco = Montar_Marco_Seleccion(this, lbInstrucciones, nullptr, grSeleccion);
    bbAceptar = marco.aceptar;
    bbCancelar = marco.cancelar;
    setFixedSize(560, 420);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormSeleccionAlmacen::~TFormSeleccionAlmacen()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    grSeleccion = nullptr;
}

void TFormSeleccionAlmacen::retraducir()
{
    setWindowTitle(tr("Selección de Almacén"));
    lbInstrucciones->setText(tr("Seleccione el almacén que desee"));
    grSeleccion->setColumnCaption(QStringLiteral("ALMACEN"), tr("Código"));
    grSeleccion->setColumnCaption(QStringLiteral("DESC_ALMACEN"), tr("Almacén"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

QString TFormSeleccionAlmacen::campoFila(const char *campo) const
{
    if (!qrSeleccion->isActive() || qrSeleccion->isEmpty())
        return {};
    return qrSeleccion->field(QLatin1String(campo)).asString();
}

void TFormSeleccionAlmacen::accept()
{
    if (qrSeleccion->isActive() && !qrSeleccion->isEmpty()
        && !core::ReleerEnRegistro(*qrSeleccion, QStringLiteral("ALMACEN")))
        return;
    QDialog::accept();
}

QString TFormSeleccionAlmacen::Seleccionar_Almacen(QString &descripcion)
{
    qrSeleccion->close();
    qrSeleccion->open();
    const bool aceptado = ui::dialogs().execDialog(this) == QDialog::Accepted;
    descripcion = campoFila("DESC_ALMACEN");
    return aceptado ? campoFila("ALMACEN") : QString();
}

QString TFormSeleccionAlmacen::Elegir_Almacen(QString &descripcion, QWidget *parent)
{
    TFormSeleccionAlmacen f(parent);
    return f.Seleccionar_Almacen(descripcion);
}

} // namespace kuvo::purchasing
