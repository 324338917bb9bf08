#pragma once

#include <QDialog>
#include <QVariant>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::projects {
class EnlaceCampos;
}

namespace kuvo::planning {

// "Precios de Mano de Obra": the current project's hour prices of the three worker categories,
// edited on the project row the calling editor holds, passed on accept to every priced line of
// the project, which is then recalculated (the yields of quick and FIEBDC lines follow the hour
// prices). Made per use and shown modally.
class TSelectPreuMobraForm : public QDialog {
    Q_OBJECT
public:
    // On the one connected core data module and its current project row.
    explicit TSelectPreuMobraForm(QWidget *parent = nullptr);
    explicit TSelectPreuMobraForm(core::TDBKUVO &core, QWidget *parent = nullptr);
    ~TSelectPreuMobraForm() override;

    // Shown modally through the dialogs seam; true when accepted, the lines then holding the
    // prices and the project recalculated.
    static bool Cambiar_Precios(QWidget *parent = nullptr);

    // Every priced line of the project takes the three prices and the project is recalculated,
    // in one transaction: a failure changes nothing and reaches the caller.
    static void Aplicar_Precios(core::TDBKUVO &core, int idProyecto, double op, double ay, double pe);

    // A price left at 0 asks first; Cancel to that keeps the dialog open on the skilled-worker
    // price. A failure to write is told and keeps the dialog open, nothing changed.
    void accept() override;
    // The project row gets back the prices it held when the dialog was made.
    void reject() override;

    QLabel *lbAyuda = nullptr;
    QLabel *lbTHORA_OP = nullptr;
    QLabel *lbTHORA_AY = nullptr;
    QLabel *lbTHORA_PE = nullptr;
    QLineEdit *deTHORA_OP = nullptr;
    QLineEdit *deTHORA_AY = nullptr;
    QLineEdit *deTHORA_PE = nullptr;
    QDialogButtonBox *Botones = nullptr;

private:
    void retraducir();

    core::TDBKUVO &m_core;
    projects::EnlaceCampos *m_enlace = nullptr;
    QVariant m_guardados[3];
    // The dialog put the row in edit itself: it posts or cancels it when it closes.
    bool m_edicionPropia = false;
};

} // namespace kuvo::planning
