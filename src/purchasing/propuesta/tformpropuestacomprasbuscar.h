#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// What the proposal's criteria chose: the project, whether its materials are grouped by
// chapters, and the caption that says so.
struct CriteriosPropuesta {
    int idProyecto = 0;
    bool porCapitulos = false;
    QString texto;
};

// "Criterios de la Propuesta": a project with an own-kind or FIEBDC budget and how its materials
// are grouped.
class TFormPropuestaComprasBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormPropuestaComprasBuscar(QWidget *parent = nullptr);

    // Shown modally; nothing when cancelled or closed.
    static std::optional<CriteriosPropuesta> Obtener_Criterios(QWidget *parent = nullptr);

    void sbProyectoClick();
    // "Aceptar": false, after telling the user, without a project.
    bool bbAceptarClick();
    const CriteriosPropuesta &criterios() const { return m_criterios; }

    QLabel *lbProyecto = nullptr;
    QLineEdit *edProyecto = nullptr;
    QPushButton *sbProyecto = nullptr;
    QLabel *lbAgrupar = nullptr;
    QComboBox *cbAgrupar = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    CriteriosPropuesta m_criterios;
};

} // namespace kuvo::purchasing
