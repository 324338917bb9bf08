#pragma once

#include "followup/listadospresencia/sentenciaspresencia.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kuvo::db {
class Connection;
}

namespace kuvo::followup {

class InformePresencia;

// "Listados de Presencia": one of the four attendance listings of the cards the attendance
// window shows, by week, fortnight, month or reference, previewed. Created per use.
class TFormPresenciaListados : public QDialog {
    Q_OBJECT

public:
    TFormPresenciaListados(db::Connection &conexion, QWidget *parent = nullptr);
    ~TFormPresenciaListados() override;

    // Shows the dialog modally over the window's criteria and caption.
    void Listar(const CriteriosPresencia &criterios, const QString &caption);
    // Takes them over without showing the dialog.
    void Preparar(const CriteriosPresencia &criterios, const QString &caption);
    // The chosen listing's report, its statement, criteria line and period set as the dialog
    // would print it, its query not yet opened.
    std::unique_ptr<InformePresencia> Preparar_Listado() const;

    ListadoPresencia Listado() const;
    PeriodoPresencia Periodo() const;
    // The caption with "Control de Presencia." replaced by "Criterio de selección:".
    QString Criterio() const;

    void bbAceptarCriteriosClick();
    void bbCancelarCriteriosClick();

    QLabel *lbInstrucciones = nullptr;
    QRadioButton *rbControlPresenciaObrero = nullptr;
    QRadioButton *rbControlPresenciaProyecto = nullptr;
    QRadioButton *rbResumenProyecto = nullptr;
    QRadioButton *rbResumenReferencias = nullptr;
    QLabel *lbOpciones = nullptr;
    QComboBox *cbPeriodicidad = nullptr;
    QCheckBox *CheckBoxObservaciones = nullptr;
    QPushButton *bbAceptarCriterios = nullptr;
    QPushButton *bbCancelarCriterios = nullptr;

private:
    void retraducir();
    void elegido();

    db::Connection &m_conexion;
    CriteriosPresencia m_criterios;
    QString m_caption;
};

} // namespace kuvo::followup
