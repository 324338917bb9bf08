/*
 * Puts a waiting notice on screen while a report preview is opened, and runs the one listing that
 * can be asked for by its kind. The first instance built is the shared one until it is destroyed.
 * The "PERFIL" listing takes its table from the core data module, so without that module nothing
 * is printed.
 */
#include "projects/busqueda/tfrm_imprimir.h"

#include "core/lib/dialogos.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "projects/busqueda/tflist_perfil.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kuvo::projects {

TFrm_Imprimir *TFrm_Imprimir::s_instance = nullptr;

TFrm_Imprimir::TFrm_Imprimir(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_Imprimir"));
    auto *h = new QHBoxLayout(this);
    imImpresora = new QLabel(this);
    imImpresora->setObjectName(QStringLiteral("imImpresora"));
    imImpresora->setPixmap(core::ImagenImprimir());
    lbPreparando = new QLabel(this);
    lbPreparando->setObjectName(QStringLiteral("lbPreparando"));
    h->addWidget(imImpresora);
    h->addWidget(lbPreparando);
    i18n::onLanguageChange(this, [this] {
        setWindowTitle(tr("KUVO Construcción"));
        lbPreparando->setText(tr("Preparando Listado, Espere por favor..."));
    });
    // A later instance does not take the place of the first, and the test in the destructor keeps
    // it from clearing the first one's pointer.
    if (!s_instance)
        s_instance = this;
}

TFrm_Imprimir::~TFrm_Imprimir()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool TFrm_Imprimir::Imprimir_REPORT(const QString &tipo)
{
    if (tipo != QLatin1String("PERFIL"))
        return false;
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        return false;
    TFList_Perfil ficha(dm->perfilTb());
    ficha.Previsualizar();
    return true;
}

core::TFrm_Preview *TFrm_Imprimir::QREPORTPreview(std::shared_ptr<const report::Document> doc, bool modal)
{
    adjustSize();
    show();
    // Paints at once: an update left in the queue would wait for the event loop, which does not
    // run while the preview is being prepared.
    repaint();
    // Closed however the preview ends.
    struct Cerrar {
        TFrm_Imprimir *aviso;
        ~Cerrar() { aviso->hide(); }
    } cerrar{this};
    return core::MostrarPreview(std::move(doc), modal);
}

} // namespace kuvo::projects
