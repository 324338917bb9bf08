#include "core/herramientas/tformherramientasdesactivar.h"

#include "core/datos/tdbkuvo.h"
#include "core/datos/toolsfile.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "core/menu/tfrm_menu.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <optional>

namespace kuvo::core {

namespace {

// At most this many characters per password, as the edits take them.
constexpr int kLongitudClave = 12;
// The master password's field in "Tools.db".
constexpr const char *kClaveMaestra = "ClaveMaestraModulos";

} // namespace

TFormHerramientasDesactivar::TFormHerramientasDesactivar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormHerramientasDesactivar"));
    setFixedSize(440, 300);

    lblTexto = new QLabel(this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setGeometry(20, 15, 400, 18);
    QFont negrita = lblTexto->font();
    negrita.setBold(true);
    lblTexto->setFont(negrita);

    lblContrasena = new QLabel(this);
    lblContrasena->setObjectName(QStringLiteral("lblContrasena"));
    lblContrasena->setGeometry(210, 48, 90, 16);
    lblRepita = new QLabel(this);
    lblRepita->setObjectName(QStringLiteral("lblRepita"));
    lblRepita->setGeometry(305, 48, 90, 16);

    struct Fila {
        const char *campo;
        const char *nombre;
        QCheckBox **cb;
        QLineEdit **psw1;
        QLineEdit **psw2;
        QPushButton **btn;
    };
    const Fila filas[5] = {
        {"AutCertificaciones", "Certificaciones", &cbCertificaciones, &edCertificacionesPsw1, &edCertificacionesPsw2,
         &btnCertificacionesAut},
        {"AutCompras", "Compras", &cbCompras, &edComprasPsw1, &edComprasPsw2, &btnComprasAut},
        {"AutAlmacenes", "Almacenes", &cbAlmacenes, &edAlmacenesPsw1, &edAlmacenesPsw2, &btnAlmacenesAut},
        {"AutSegObra", "SegObra", &cbSegObra, &edSegObraPsw1, &edSegObraPsw2, &btnSegObraAut},
        {"AutSegEconomico", "SegEconomico", &cbSegEconomico, &edSegEconomicoPsw1, &edSegEconomicoPsw2,
         &btnSegEconomicoAut},
    };
    const QIcon visto = style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (int i = 0; i < 5; ++i) {
        const Fila &f = filas[i];
        const QString n = QString::fromLatin1(f.nombre);
        const int y = 70 + i * 34;
        auto *cb = new QCheckBox(this);
        cb->setObjectName(QStringLiteral("cb") + n);
        cb->setGeometry(20, y, 180, 22);
        auto *psw1 = new QLineEdit(this);
        psw1->setObjectName(QStringLiteral("ed%1Psw1").arg(n));
        psw1->setGeometry(210, y, 88, 22);
        auto *psw2 = new QLineEdit(this);
        psw2->setObjectName(QStringLiteral("ed%1Psw2").arg(n));
        psw2->setGeometry(305, y, 88, 22);
        for (QLineEdit *e : {psw1, psw2}) {
            e->setEchoMode(QLineEdit::Password);
            e->setMaxLength(kLongitudClave);
        }
        auto *btn = new QPushButton(this);
        btn->setObjectName(QStringLiteral("btn%1Aut").arg(n));
        btn->setGeometry(400, y, 24, 22);
        btn->setIcon(visto);
        btn->setAutoDefault(false);
        *f.cb = cb;
        *f.psw1 = psw1;
        *f.psw2 = psw2;
        *f.btn = btn;
        m_partes[i] = {f.campo, cb, psw1, psw2, btn};
        connect(cb, &QCheckBox::clicked, this, [this, i] { cbClick(i); });
        connect(btn, &QPushButton::clicked, this, [this, i] { btnAutClick(i); });
        // Return in the second edit accepts that part, not the whole dialog.
        connect(psw2, &QLineEdit::returnPressed, this, [this, i] { btnAutClick(i); });
    }

    btnAceptar = new QPushButton(this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setGeometry(345, 255, 80, 27);
    btnAceptar->setAutoDefault(false);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);

    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormHerramientasDesactivar::retraducir()
{
    setWindowTitle(tr("Desactivar partes del programa"));
    lblTexto->setText(tr("Seleccione las partes del programa que desea desactivar."));
    lblContrasena->setText(tr("Contraseña"));
    lblRepita->setText(tr("Repita"));
    cbCertificaciones->setText(tr("Certificaciones"));
    cbCompras->setText(tr("Compras"));
    cbAlmacenes->setText(tr("Almacenes"));
    cbSegObra->setText(tr("Seguimiento de Obras"));
    cbSegEconomico->setText(tr("Seguimiento Económico"));
    for (const Parte &p : m_partes)
        p.btn->setToolTip(tr("Aceptar"));
    btnAceptar->setText(tr("Aceptar"));
    colocar();
}

// The design's places, moved right as far as the longest part's name needs in this language.
void TFormHerramientasDesactivar::colocar()
{
    int nombres = 180;
    for (const Parte &p : m_partes)
        nombres = std::max(nombres, p.cb->sizeHint().width());
    const int dx = nombres - 180;
    lblTexto->setGeometry(20, 15, 400 + dx, 18);
    lblContrasena->setGeometry(210 + dx, 48, 90, 16);
    lblRepita->setGeometry(305 + dx, 48, 90, 16);
    for (int i = 0; i < 5; ++i) {
        const int y = 70 + i * 34;
        m_partes[i].cb->setGeometry(20, y, nombres, 22);
        m_partes[i].psw1->setGeometry(210 + dx, y, 88, 22);
        m_partes[i].psw2->setGeometry(305 + dx, y, 88, 22);
        m_partes[i].btn->setGeometry(400 + dx, y, 24, 22);
    }
    btnAceptar->setGeometry(345 + dx, 255, 80, 27);
    setFixedSize(440 + dx, 300);
}

void TFormHerramientasDesactivar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Refrescar();
}

bool TFormHerramientasDesactivar::abierta(const char *campo)
{
    TDBKUVO *dm = DBKUVO();
    if (!dm)
        return false;
    if (std::strcmp(campo, "AutCertificaciones") == 0)
        return dm->Acceso_Certificaciones();
    if (std::strcmp(campo, "AutCompras") == 0)
        return dm->Acceso_Compras();
    if (std::strcmp(campo, "AutAlmacenes") == 0)
        return dm->Acceso_Almacenes();
    if (std::strcmp(campo, "AutSegObra") == 0)
        return dm->Acceso_SegObra();
    if (std::strcmp(campo, "AutSegEconomico") == 0)
        return dm->Acceso_SegEconomico();
    return false;
}

void TFormHerramientasDesactivar::Refrescar()
{
    m_ocupado = true;
    for (const Parte &p : m_partes) {
        p.cb->setChecked(abierta(p.campo));
        for (QLineEdit *e : {p.psw1, p.psw2}) {
            e->clear();
            e->setEnabled(false);
        }
        p.btn->hide();
    }
    if (TFrm_Menu *menu = TFrm_Menu::instance())
        menu->Aplicar_Accesos();
    m_ocupado = false;
}

void TFormHerramientasDesactivar::cbClick(int parte)
{
    if (m_ocupado)
        return;
    const Parte &p = m_partes[parte];
    p.btn->show();
    for (QLineEdit *e : {p.psw1, p.psw2}) {
        e->setEnabled(true);
        e->clear();
    }
    p.psw1->setFocus();
}

void TFormHerramientasDesactivar::btnAutClick(int parte)
{
    const Parte &p = m_partes[parte];
    TDBKUVO *dm = DBKUVO();
    const QString clave = p.psw1->text();
    if (clave != p.psw2->text()) {
        MostrarMensajeInfo(tr("Compruebe la Contraseña"));
        Refrescar();
        return;
    }
    const QString campo = QString::fromLatin1(p.campo);
    const bool estabaAbierta = abierta(p.campo);
    if (!p.cb->isChecked() && estabaAbierta) {
        // An empty password stores an empty value: the part stays open.
        if (dm)
            dm->Bloquear_Modulo(campo, clave);
        Refrescar();
        return;
    }
    if (p.cb->isChecked() && !estabaAbierta) {
        // The part's own password, or the master password when one is set, opens it.
        const bool vale = dm && (dm->Clave_Modulo_Correcta(campo, clave)
                                 || dm->Clave_Modulo_Correcta(QString::fromLatin1(kClaveMaestra), clave));
        if (!vale) {
            MostrarMensajeInfo(tr("Compruebe la Contraseña"));
            Refrescar();
            return;
        }
        dm->Desbloquear_Modulo(campo);
        Refrescar();
    }
    // The box agrees with what is stored: nothing to do, the edits stay as they are.
}

bool TFormHerramientasDesactivar::Crear_Clave_Maestra()
{
    TDBKUVO *dm = DBKUVO();
    if (!dm)
        return false;
    const QString campo = QString::fromLatin1(kClaveMaestra);
    // Without Tools.db there is nowhere to keep it.
    const std::optional<QString> guardada = ToolsFile(dm->programFolder()).storedHash(campo);
    if (!guardada || !guardada->isEmpty())
        return false;

    QDialog form(this);
    form.setObjectName(QStringLiteral("FormClaveMaestra"));
    const QString texto = tr("La clave maestra abre cualquier parte desactivada, aunque se olvide su "
                             "contraseña. Escríbala dos veces.");
    // Two lines in Castellano; a translation that takes more moves the rows under it down.
    const int alto =
        std::max(32, form.fontMetrics().boundingRect(QRect(0, 0, 330, 1000), Qt::TextWordWrap, texto).height());
    const int abajo = alto - 32;
    PrepararDialogo(&form, 10, 10, 380, 240 + abajo, tr("Clave maestra"), tr("Todavía no hay clave maestra."));
    AnadirEtiqueta(&form, 25, 70, 330, alto, texto)->setWordWrap(true);
    // The boxes stand right of the longer of their two labels.
    const QString clave = tr("Clave maestra"), repita = tr("Repita");
    const int etiquetas = std::max(
        {110, form.fontMetrics().horizontalAdvance(clave) + 4, form.fontMetrics().horizontalAdvance(repita) + 4});
    AnadirEtiqueta(&form, 25, 115 + abajo, etiquetas, 16, clave);
    AnadirEtiqueta(&form, 25, 145 + abajo, etiquetas, 16, repita);
    auto *clave1 = new QLineEdit(&form);
    clave1->setObjectName(QStringLiteral("edClave1"));
    clave1->setGeometry(30 + etiquetas, 112 + abajo, 120, 22);
    auto *clave2 = new QLineEdit(&form);
    clave2->setObjectName(QStringLiteral("edClave2"));
    clave2->setGeometry(30 + etiquetas, 142 + abajo, 120, 22);
    for (QLineEdit *e : {clave1, clave2}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(kLongitudClave);
    }
    AnadirBotonesAceptarCancelar(&form, QStringLiteral("DERECHA"));

    for (;;) {
        clave1->clear();
        clave2->clear();
        clave1->setFocus();
        if (ui::dialogs().execDialog(&form) != QDialog::Accepted)
            return false;
        if (clave1->text().isEmpty())
            MostrarMensajeInfo(tr("La clave maestra no puede quedar vacía."));
        else if (clave1->text() != clave2->text())
            MostrarMensajeInfo(tr("Compruebe la Contraseña"));
        else
            return dm->Bloquear_Modulo(campo, clave1->text());
    }
}

void Desactivar_Partes_Programa()
{
    TFormHerramientasDesactivar form;
    form.Crear_Clave_Maestra();
    ui::dialogs().execDialog(&form);
}

} // namespace kuvo::core
