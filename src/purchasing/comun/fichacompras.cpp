/*
 * Gives document records their common layout, widgets and line handling. The layout functions only
 * arrange widgets that the caller has made, while the line functions work on the current row of
 * the caller's in-memory dataset and tell through their result whether the caller may go on.
 * Families come from the database and materials from a picker whose answer is one delimited text.
 */
#include "purchasing/comun/fichacompras.h"

#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/materiales/codigosmateriales.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace kuvo::purchasing::ficha_compras {

void Montar(QDialog &ficha, QLayout *cabecera, std::initializer_list<QPushButton *> botonesLinea,
            ui::DataGrid *lineas, QPushButton *imprimir, QPushButton *registrar, QPushButton *cancelar)
{
    auto *fila = new QHBoxLayout;
    for (QPushButton *b : botonesLinea)
        fila->addWidget(b);
    fila->addStretch(1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(imprimir);
    pie->addStretch(1);
    pie->addWidget(registrar);
    pie->addWidget(cancelar);
    for (QPushButton *b : {imprimir, registrar, cancelar})
        b->setMinimumWidth(90);
    auto *columna = new QVBoxLayout(&ficha);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(cabecera);
    columna->addLayout(fila);
    // The grid alone has a stretch factor, so it takes the height gained when the window grows.
    columna->addWidget(lineas, 1);
    columna->addLayout(pie);
    ficha.resize(1080, 600);
}

QLabel *Etiqueta(QWidget *ficha, const char *nombre)
{
    auto *l = new QLabel(ficha);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

QLineEdit *Caja(QWidget *ficha, const char *nombre, bool soloLectura)
{
    auto *e = new QLineEdit(ficha);
    e->setObjectName(QLatin1String(nombre));
    e->setReadOnly(soloLectura);
    return e;
}

QPushButton *Boton(QWidget *ficha, const char *nombre)
{
    auto *b = new QPushButton(ficha);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

const QStringList &Unidades()
{
    static const QStringList u{"cm3.", "dm3.", "Gr.", "H.",  "Kg.", "Kw.", "Lts.", "M2.", "M3.",   "Ml.",
                               "ML",   "Mm.",  "P.A.", "Tm.", "Tn.", "UD",  "Ud.",  "Cajas", "Bobinas", "Packs"};
    return u;
}

QStringList Familias()
{
    QStringList r;
    // The query runs on each call. If it fails, next() is false at once and the list comes back
    // empty.
    QSqlQuery q = projects::Conexion_Maestros().exec(
        db::SqlStatement("SELECT DESC_FAMILIA FROM BD_FAMILIAS ORDER BY DESC_FAMILIA"));
    while (q.next())
        r << q.value(0).toString().trimmed();
    return r;
}

// `l` is written only once a material is chosen, so a cancelled picker leaves the line as it was.
bool Material_De_Familia(const QString &familia, const QString &texto, int proveedor, LineaPedido &l)
{
    QString codigo, datos;
    pricedb::SeleccionarMaterialProveedor(familia, texto, QString::number(proveedor), codigo, datos);
    if (codigo.isEmpty())
        return false;
    // The fields are read by position, and value() gives an empty text for a missing one, so a
    // short answer leaves blanks and zeros instead of failing.
    const QStringList f = datos.split(pricedb::SeparadorDatosProveedor);
    l.material = codigo;
    l.unidad = f.value(0);
    l.descMaterial = f.value(1);
    l.precio = core::TextoARealOCero(f.value(2));
    l.bdMat = f.value(4).toInt();
    // The zero test matters because a missing or non-numeric supplier field also converts to 0:
    // without it, a line with supplier 0 would keep a reference that belongs to nobody it knows.
    l.refMatProveedor = f.value(6).toInt() == proveedor && proveedor != 0 ? f.value(5).trimmed() : QString();
    l.dto1 = core::TextoARealOCero(f.value(7));
    l.dto2 = core::TextoARealOCero(f.value(8));
    return true;
}

// The scan moves the current row: it stops on the first line with a reference, or runs to the end
// when there is none.
bool Alguna_Referencia(db::MemDataset &lineas)
{
    if (lineas.isEditing())
        lineas.cancel();
    for (bool mas = lineas.first(); mas && !lineas.eof(); mas = lineas.next())
        if (!lineas.field("RefMatProveedor").asString().trimmed().isEmpty())
            return true;
    return false;
}

// A line already in edit is left alone, so pressing modify twice keeps what has been typed.
void Modificar_Linea(db::MemDataset &lineas)
{
    if (lineas.isEmpty())
        lineas.append();
    else if (!lineas.isEditing())
        lineas.edit();
}

bool Grabar_Linea_Pendiente(ui::DataGrid &rejilla, db::MemDataset &lineas)
{
    // The cell editor goes first, so that its value is in the record before the post. If the cell
    // refuses it, nothing is posted.
    if (rejilla.isEditing() && !rejilla.commitEditor())
        return false;
    return !lineas.isEditing() || lineas.post();
}

// False means there is nothing left to delete: either the new line was just cancelled or the list
// is empty. An existing line in edit is not cancelled here and still gives true.
bool Descartar_Linea_Nueva(db::MemDataset &lineas)
{
    if (lineas.isEditing() && lineas.state() == db::Dataset::State::Insert) {
        lineas.cancel();
        return false;
    }
    return !lineas.isEmpty();
}

void Montar_Dialogo(QDialog &dialogo, QLayout *cuerpo, std::initializer_list<QPushButton *> botones)
{
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QPushButton *b : botones) {
        b->setMinimumWidth(90);
        pie->addWidget(b);
    }
    auto *columna = new QVBoxLayout(&dialogo);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(cuerpo);
    columna->addStretch(1);
    columna->addLayout(pie);
}

QString Texto_Proyecto(const QString &elegido)
{
    const qsizetype sep = elegido.indexOf(pricedb::SeparadorDatosProveedor);
    // Only the first separator cuts: if it were "#", "12#Nave#B" would give "Nave#B". A text
    // without one is returned whole.
    return sep < 0 ? elegido : elegido.mid(sep + pricedb::SeparadorDatosProveedor.size());
}

} // namespace kuvo::purchasing::ficha_compras
