#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kuvo::db {
class SqlStatement;
}

namespace kuvo::followup {

// The criteria of the attendance window's list, as values beside the statement's condition and
// the caption's description, so that the listings can build their statements from them.
struct CriteriosPresencia {
    QString condicion; // appended to the statement; "-" when cancelled
    int obrero = 0;
    int chart = 0;
    int tarea = 0;
    bool anexo = false;
    QString numAnexa;
    QDate desde;
    QDate hasta;
    QString descripcion;
};

// Binds the criteria's values to the parameters the statement holds: worker :1 and chart :2 as
// integers, days :3 and :4 as dates, the reference :5 as the annex number (text) when the
// condition is on NUMPARTIDAANEXA, else as the task id.
void Enlazar_Criterios(db::SqlStatement &s, const CriteriosPresencia &criterios);

// "Selección de Fichas de Presencia": the worker, project, reference and days the attendance
// window lists. Created per use; starts from its defaults every time.
class TFormPresenciaBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormPresenciaBuscar(QWidget *parent = nullptr);

    // Shows the dialog modally. False when it was cancelled or closed by its close box; the
    // criteria then hold "-" as condition and nothing else changes.
    bool Seleccionar_Criterios(CriteriosPresencia &criterios);

    // The steps behind the dialog's buttons (the tests call them directly).
    void Preparar();
    void sbObreroClick();
    void sbProyectoClick();
    void sbRefTrabajoClick();
    void bbAceptarCriteriosClick();
    // What the dialog answers now (the condition empty until it is accepted).
    CriteriosPresencia Criterios() const;

    QLabel *lbInstrucciones = nullptr;
    QCheckBox *chObrero = nullptr;
    QLineEdit *deObrero = nullptr;
    QToolButton *sbObrero = nullptr;
    QCheckBox *chProyecto = nullptr;
    QLineEdit *deProyecto = nullptr;
    QToolButton *sbProyecto = nullptr;
    QCheckBox *chRefTrabajo = nullptr;
    QLineEdit *deRefTrabajo = nullptr;
    QToolButton *sbRefTrabajo = nullptr;
    QCheckBox *chFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QPushButton *bbAceptarCriterios = nullptr;
    QPushButton *bbCancelarCriterios = nullptr;

    // The Monday on or before the day.
    static QDate Lunes(const QDate &dia);

private:
    void retraducir();
    void botones(bool si);
    QString todosObreros() const;
    QString todosProyectos() const;
    QString todasReferencias() const;

    int m_obrero = 0;
    int m_chart = 0;
    int m_tarea = 0;
    bool m_anexo = false;
    QString m_numAnexa;
    QString m_condicion;
    QList<QLabel *> m_etiquetas;
};

} // namespace kuvo::followup
