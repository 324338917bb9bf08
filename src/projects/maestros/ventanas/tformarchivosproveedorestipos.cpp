#include "projects/maestros/ventanas/tformarchivosproveedorestipos.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::projects {

void TFormArchivosProveedoresTipos::Mostrar_Tipos_Proveedor()
{
    TFormArchivosProveedoresTipos form;
    form.Configurar_Familia(2, 1, true, false, false);
    form.Establecer_Control_Borrado(QStringLiteral("SELECT idSector FROM BD_PROVE WHERE (idSector = :idDetall)"));
    form.Mostrar();
}

TFormArchivosProveedoresTipos::TFormArchivosProveedoresTipos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormArchivosProveedoresTipos"));
    setWindowTitle(tr("Tipos de Proveedores"));
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    qrDetalle = new db::QueryDataset(dm->dbKuvoConst2(), this);
    qrDetalle->setObjectName(QStringLiteral("qrDetalle"));
    qrDetalle->setSql(db::SqlStatement("SELECT idGrup, idFamilia, idDetall, Valor1, Valor2, Valor3 FROM PARAMDETALL "
                                       "WHERE idGrup = :grupo AND idFamilia = :familia ORDER BY idDetall"));
    qrDetalle->setUpdateTable(QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP;IDFAMILIA;IDDETALL"));
    qrDetalle->onNewRecord = [this](db::Dataset &d) { qrDetalleNewRecord(d); };
    qrDetalle->beforePost = [this](db::Dataset &d) { qrDetalleBeforePost(d); };
    qrControlBorrado = new db::QueryDataset(dm->dbKuvoConst2(), this);
    qrControlBorrado->setObjectName(QStringLiteral("qrControlBorrado"));

    lbAyuda = new QLabel(this);
    lbAyuda->setObjectName(QStringLiteral("lbAyuda"));
    sbNuevo = new QToolButton(this);
    sbNuevo->setObjectName(QStringLiteral("sbNuevo"));
    sbNuevo->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    sbNuevo->setToolTip(tr("Nuevo"));
    connect(sbNuevo, &QToolButton::clicked, this, &TFormArchivosProveedoresTipos::sbNuevoClick);
    sbBorrar = new QToolButton(this);
    sbBorrar->setObjectName(QStringLiteral("sbBorrar"));
    sbBorrar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    sbBorrar->setToolTip(tr("Borrar"));
    connect(sbBorrar, &QToolButton::clicked, this, &TFormArchivosProveedoresTipos::sbBorrarClick);

    grDetalle = new ui::DataGrid(this);
    grDetalle->setObjectName(QStringLiteral("grDetalle"));
    grDetalle->setEditable(true);
    grDetalle->setAllowInsert(false);
    grDetalle->setAllowDelete(false);
    grDetalle->setAllowAppend(false);
    grDetalle->setInsertDeleteKeysIgnored(true);
    grDetalle->setBandHeadersVisible(false);
    grDetalle->setFitToWidth(true);
    grDetalle->addBand({.name = QStringLiteral("Detalle")});
    grDetalle->addColumn({.name = QStringLiteral("Valor1"), .field = QStringLiteral("Valor1"), .width = 300});
    grDetalle->addColumn({.name = QStringLiteral("Valor2"), .field = QStringLiteral("Valor2"), .width = 110});
    grDetalle->addColumn({.name = QStringLiteral("Valor3"), .field = QStringLiteral("Valor3"), .width = 110});
    grDetalle->setDataset(qrDetalle);

    bbAceptar = new QPushButton(tr("Aceptar"), this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setAutoDefault(false);
    bbAceptar->setMinimumWidth(90);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormArchivosProveedoresTipos::accept);

    auto *barra = new QHBoxLayout;
    barra->addWidget(sbNuevo);
    barra->addWidget(sbBorrar);
    barra->addSpacing(8);
    barra->addWidget(lbAyuda, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(bbAceptar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(barra);
    columna->addWidget(grDetalle, 1);
    columna->addLayout(pie);
    resize(420, 360);
}

TFormArchivosProveedoresTipos::~TFormArchivosProveedoresTipos()
{
    delete grDetalle;
    grDetalle = nullptr;
}

void TFormArchivosProveedoresTipos::Configurar_Familia(int grupo, int familia, bool valor1, bool valor2, bool valor3)
{
    m_grupo = grupo;
    m_familia = familia;
    qrDetalle->close();
    qrDetalle->setParam(QStringLiteral("grupo"), grupo);
    qrDetalle->setParam(QStringLiteral("familia"), familia);
    qrDetalle->open();

    db::SqlStatement s("SELECT Descripcion, TitulValor1, TitulValor2, TitulValor3 FROM PARAMFAMILIA "
                       "WHERE idGrup = :1 AND idFamilia = :2");
    s.bind(QStringLiteral("1"), grupo).bind(QStringLiteral("2"), familia);
    QSqlQuery q = qrDetalle->connection().exec(s);
    QString descripcion;
    QString titulos[3];
    if (q.next()) {
        descripcion = q.value(0).toString().trimmed();
        for (int i = 0; i < 3; ++i)
            titulos[i] = q.value(i + 1).toString().trimmed();
    }
    if (!descripcion.isEmpty())
        setWindowTitle(descripcion);
    lbAyuda->setText(tr("Introducción de ") + descripcion);
    const bool visibles[3] = {valor1, valor2, valor3};
    for (int i = 0; i < 3; ++i) {
        const QString columna = QStringLiteral("Valor%1").arg(i + 1);
        grDetalle->setColumnVisible(columna, visibles[i]);
        grDetalle->setColumnCaption(columna, titulos[i]);
    }
}

void TFormArchivosProveedoresTipos::Establecer_Control_Borrado(const QString &sql)
{
    qrControlBorrado->close();
    qrControlBorrado->setSql(db::SqlStatement(sql));
}

void TFormArchivosProveedoresTipos::Mostrar()
{
    ui::dialogs().execDialog(this);
    qrDetalle->close();
    qrControlBorrado->close();
}

void TFormArchivosProveedoresTipos::qrDetalleNewRecord(db::Dataset &d)
{
    d.field("idGrup").setValue(m_grupo);
    d.field("idFamilia").setValue(m_familia);
}

void TFormArchivosProveedoresTipos::qrDetalleBeforePost(db::Dataset &d)
{
    if (d.state() != db::Dataset::State::Insert)
        return;
    // The number is taken when the row is stored, so that two users adding at once rarely meet.
    db::SqlStatement s("SELECT MAX(idDetall) FROM PARAMDETALL WHERE idGrup = :1 AND idFamilia = :2");
    s.bind(QStringLiteral("1"), m_grupo).bind(QStringLiteral("2"), m_familia);
    const QVariant mayor = qrDetalle->connection().scalar(s);
    d.field("idDetall").setValue(mayor.isNull() ? 1 : db::values::toInt(mayor) + 1);
}

void TFormArchivosProveedoresTipos::sbNuevoClick()
{
    if (grDetalle->isEditing() && !grDetalle->post())
        return;
    if (!qrDetalle->checkBrowseMode())
        return;
    qrDetalle->append();
    grDetalle->setFocus();
}

void TFormArchivosProveedoresTipos::sbBorrarClick()
{
    if (!qrDetalle->isActive() || qrDetalle->isEmpty())
        return;
    if (qrDetalle->state() == db::Dataset::State::Insert) {
        qrDetalle->cancel();
        return;
    }
    if (qrDetalle->isEditing())
        qrDetalle->cancel();
    // Suppliers keep the number of the type they carry: a type in use stays.
    if (!qrControlBorrado->statement().text().isEmpty()) {
        qrControlBorrado->close();
        qrControlBorrado->setParam(QStringLiteral("idDetall"), qrDetalle->field("idDetall").asInt());
        qrControlBorrado->open();
        const bool usado = !qrControlBorrado->isEmpty();
        qrControlBorrado->close();
        if (usado) {
            core::MostrarMensajeInfo(tr("No se pueden borrar los Tipos que tienen Proveedores asignados"));
            return;
        }
    }
    if (core::PreguntarAceptarCancelar(tr("¿Confirma que desea eliminar el dato seleccionado?")))
        qrDetalle->remove();
}

bool TFormArchivosProveedoresTipos::cerrando()
{
    if (!grDetalle->isEditing() && !qrDetalle->isEditing())
        return true;
    if (core::PreguntarAceptarCancelar(tr("Esta editando un registro. ¿Quiere guardar los cambios en el registro "
                                          "actual?")))
        // A refused row stays in editing and the dialog open.
        return grDetalle->post();
    grDetalle->cancelEdit();
    qrDetalle->cancel();
    return true;
}

void TFormArchivosProveedoresTipos::accept()
{
    if (cerrando())
        QDialog::accept();
}

void TFormArchivosProveedoresTipos::reject()
{
    if (cerrando())
        QDialog::reject();
}

} // namespace kuvo::projects
