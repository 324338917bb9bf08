#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kuvo::planning {

// "Nueva fecha de inicio de capítulo o unidad de obra": the new start of a chapter or work unit
// of the chart, and whether the later chapters move with it; or only a date (the project's new
// start). Created per use and freed by the caller, who sets the caption and the help text
// (Lbl_Ayuda) before choosing.
class TFormDesplazarCapUObra : public QDialog
{
    Q_OBJECT

public:
    explicit TFormDesplazarCapUObra(QWidget *parent = nullptr);
    ~TFormDesplazarCapUObra() override;

    // Only the date: the choice between moving the later chapters or not is hidden. Shows the
    // date, then hands back the one picked and whether OK was pressed.
    void Elegir_Fecha_Inicio(QDate &fecha, bool &aceptado);
    // The whole dialog, "NO desplazar ..." chosen at start: the date picked, whether every
    // chapter starting on or after it moves too, and whether OK was pressed.
    void Elegir_Desplazamiento(QDate &fecha, bool &desplazarTodos, bool &aceptado);

    QLabel *Lbl_Fecha = nullptr;
    QDateEdit *dtFechaInicio = nullptr;
    QLabel *Lbl_Ayuda = nullptr;
    QRadioButton *rbDesplazarTodos = nullptr;
    QLabel *Lbl_DesplazarTodos = nullptr;
    QRadioButton *rbNoDesplazar = nullptr;
    QLabel *Lbl_NoDesplazar = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

    // The height of the date-only form.
    static constexpr int AltoSoloFecha = 230;

private:
    void retraducir();
    bool elegir(QDate &fecha, bool conOpciones);

    QString m_tituloDefecto;
    QString m_ayudaDefecto;
};

} // namespace kuvo::planning
