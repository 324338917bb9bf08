#include "core/ajustes/editardatosempresa.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/datos/rutinasdatos.h"
#include "core/lib/slkuvo.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/sys/syserror.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QStyle>

#include <optional>

namespace kuvo::core {

namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(EditarDatosEmpresa)
};

// The shared columns and the configuration fields they come from.
struct Columna {
    const char *columna;
    const char *campo;
    int ancho;
};
constexpr Columna kColumnas[] = {
    {"UserNif", "USERNIF", 15}, {"Empresa", "EMPRESA", 30}, {"UserDir", "USERDIR", 30},
    {"UserCP", "USERCP", 5},    {"UserPob", "USERPOB", 25}, {"UserPrv", "USERPRV", 25},
};

// An empty value clears the column.
QVariant valorColumna(const db::MemDataset &cfg, const Columna &c)
{
    const QString texto = cfg.field(c.campo).asString().left(c.ancho);
    return texto.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

// The six shared fields, in one transaction.
std::optional<db::DbError> guardarFilaCompartida(const db::MemDataset &cfg)
{
    TDBKUVO *dm = DBKUVO();
    if (!dm)
        return db::DbError(db::ErrorKind::ServerUnreachable, Tr::tr("No hay conexión con la base de datos."));
    QList<QPair<QString, QVariant>> columnas;
    for (const Columna &col : kColumnas)
        columnas.append({QString::fromLatin1(col.columna), valorColumna(cfg, col)});
    return dm->Guardar_Fila_Compartida(columnas);
}

QPixmap imagenRegistro()
{
    return QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(32, 32);
}

} // namespace

void EditarDatosEmpresa()
{
    db::MemDataset &cfg = tb_config();
    if (!cfg.isActive() || cfg.isEmpty())
        Cargar_Configuracion();

    QDialog form;
    form.setObjectName(QStringLiteral("EditarDatosEmpresaForm"));
    PrepararDialogo(&form, 10, 10, 360, 320, slKuvo("IDS_307"), slKuvo("IDS_308"));
    AnadirImagen(&form, 25, 25, imagenRegistro(), 32, 32)->setObjectName(QStringLiteral("ImagenImg"));
    // The captions end where the edits begin, whatever their length in the language shown.
    const auto etiqueta = [&form](int top, const char *id, const char *nombre) {
        QLabel *l = AnadirEtiqueta(&form, 5, top - 2, 71, 17, slKuvo(id));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setObjectName(QString::fromLatin1(nombre));
    };
    etiqueta(85, "IDS_309", "NifLbl");
    etiqueta(110, "IDS_310", "UsuarioLbl");
    etiqueta(135, "IDS_311", "EmpresaLbl");
    etiqueta(160, "IDS_312", "DireccionLbl");
    etiqueta(185, "IDS_313", "PoblacionLbl");
    etiqueta(210, "IDS_314", "ProvinciaLbl");

    // The shared row may have changed on another workstation since the start; the user name
    // keeps this run's value.
    const DatosEmpresa empresa = LeerDatosEmpresa();
    cfg.edit();
    try {
        cfg.field("USERNIF").setValue(empresa.UserNif);
        cfg.field("EMPRESA").setValue(empresa.Empresa);
        cfg.field("USERDIR").setValue(empresa.UserDir);
        cfg.field("USERCP").setValue(empresa.UserCP);
        cfg.field("USERPOB").setValue(empresa.UserPob);
        cfg.field("USERPRV").setValue(empresa.UserPrv);
        cfg.post();
    } catch (...) {
        cfg.cancel();
        throw;
    }

    AnadirCampoEdicion(&form, 80, 80, 120, 21, cfg, QStringLiteral("USERNIF"));
    AnadirCampoEdicion(&form, 80, 105, 240, 21, cfg, QStringLiteral("USERNOM"));
    AnadirCampoEdicion(&form, 80, 130, 240, 21, cfg, QStringLiteral("EMPRESA"));
    AnadirCampoEdicion(&form, 80, 155, 240, 21, cfg, QStringLiteral("USERDIR"));
    AnadirCampoEdicion(&form, 80, 180, 45, 21, cfg, QStringLiteral("USERCP"));
    AnadirCampoEdicion(&form, 125, 180, 195, 21, cfg, QStringLiteral("USERPOB"));
    AnadirCampoEdicion(&form, 80, 205, 240, 21, cfg, QStringLiteral("USERPRV"));
    AnadirBotonesAceptarCancelar(&form, QStringLiteral("DERECHA"));

    cfg.edit();
    int resultado = QDialog::Rejected;
    try {
        resultado = ui::dialogs().execDialog(&form);
    } catch (...) {
        cfg.cancel();
        throw;
    }
    if (resultado != QDialog::Accepted) {
        cfg.cancel();
        return;
    }
    cfg.post();

    try {
        const auto escribir = [&cfg](const char *nombre, const char *campo) {
            EscribirRegistroTexto(ClaveRegistroPrograma, QString::fromLatin1(nombre), cfg.field(campo).asString());
        };
        escribir("UserNif", "USERNIF");
        escribir("UserNom", "USERNOM");
        escribir("Empresa", "EMPRESA");
        escribir("UserDir", "USERDIR");
        escribir("UserCp", "USERCP");
        escribir("UserPob", "USERPOB");
        escribir("UserPrv", "USERPRV");
    } catch (const sys::SysError &e) {
        MostrarMensajeError(Tr::tr("No se han podido guardar los datos del usuario en la configuración.")
                            + QStringLiteral("\r\n") + e.message());
    }

    if (const std::optional<db::DbError> error = guardarFilaCompartida(cfg)) {
        if (TDBKUVO *dm = DBKUVO())
            dm->log(QStringLiteral("BD_CFG_COMPARTIDA: ") + error->message());
        MostrarMensajeError(Tr::tr("No se han podido guardar los datos de la empresa en la base de datos; los demás "
                                   "puestos seguirán viendo los anteriores.")
                            + QStringLiteral("\r\n") + TDBKUVO::Motivo_Error(*error));
    }
}

} // namespace kuvo::core
