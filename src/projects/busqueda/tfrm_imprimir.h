#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

namespace kuvo::core {
class TFrm_Preview;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::projects {

// The print notice: "Preparando Listado, Espere por favor..." while a listing is prepared. It
// lives from start-up to exit and is the preview hook of reports built at run time.
class TFrm_Imprimir : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Imprimir(QWidget *parent = nullptr);
    ~TFrm_Imprimir() override;

    static TFrm_Imprimir *instance() { return s_instance; }

    // "PERFIL": the card of the core's current project, previewed (returns once the preview is
    // closed). Any other kind prints nothing; the result says whether something was printed.
    bool Imprimir_REPORT(const QString &tipo);
    // Shows the notice, opens the preview of the pages and closes the notice. Modeless, the
    // preview is returned (it frees itself on close); modal the call returns once it is closed.
    core::TFrm_Preview *QREPORTPreview(std::shared_ptr<const report::Document> doc, bool modal = false);

    QLabel *imImpresora = nullptr;
    QLabel *lbPreparando = nullptr;

private:
    static TFrm_Imprimir *s_instance;
};

// The one instance, named after its class.
inline TFrm_Imprimir *Frm_Imprimir() { return TFrm_Imprimir::instance(); }

} // namespace kuvo::projects
