#pragma once

#include "planning/kuvo/generarplanning.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace kuvo::planning {

// "Planificar": the project start and the way the chapters of the plan are placed.
class TFormTipoPlanificacion : public QDialog {
    Q_OBJECT
public:
    explicit TFormTipoPlanificacion(QWidget *parent = nullptr);

    struct Eleccion {
        bool aceptado = false;
        QDate inicio;
        TipoPlanificacion tipo = TipoPlanificacion::Automatica;
    };
    // Shown modally; the start defaults to tomorrow and the type to automatic.
    static Eleccion Elegir_Tipo_Planificacion(QWidget *parent = nullptr);

    QDate Fecha() const;
    TipoPlanificacion Tipo() const;

    QLabel *lbFecha = nullptr;
    QDateEdit *FechaInicioEdt = nullptr;
    QRadioButton *AutomaticaRb = nullptr;
    QRadioButton *LinealRb = nullptr;
    QRadioButton *ManualRb = nullptr;
    QLabel *AyudaAutomatica = nullptr;
    QLabel *AyudaLineal = nullptr;
    QLabel *AyudaManual = nullptr;
    QDialogButtonBox *Botones = nullptr;

protected:
    // The dialog from top to bottom, and the room between the types and the buttons where a
    // dialog made from this one adds its own.
    QVBoxLayout *Columna = nullptr;
    QVBoxLayout *Cuerpo = nullptr;
    // Called at once and whenever the language changes.
    virtual void retraducir();
};

} // namespace kuvo::planning
