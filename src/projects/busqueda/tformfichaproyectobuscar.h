#pragma once

#include "projects/ficha/tfrm_perfil_listado.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::projects {

// "Selección de Proyectos": a date interval, a customer and a project for the project list.
// The choice comes back as criteria (values, never filter or SQL text).
class TFormFichaProyectoBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormFichaProyectoBuscar(QWidget *parent = nullptr);

    // Presets the dates from today, shows the dialog modally and gives the criteria accepted;
    // nothing when cancelled. Closed by its border: criteria that add nothing. The state is
    // never set here. `descripcion` is not used by the system.
    std::optional<CriteriosListado> Seleccionar_Criterios(QString *descripcion = nullptr);
    // The record list's search button: the search part of `criterios` replaced by the choice,
    // the state kept; false (and `criterios` untouched) when cancelled.
    static bool Buscar_Proyectos(CriteriosListado &criterios);

    // The dates ticked on the current month, customer and project untouched.
    void Preparar(const QDate &hoy);
    // The first and the last day of the month of `hoy`.
    static std::pair<QDate, QDate> Intervalo_Mes(const QDate &hoy);

    const QString &clienteElegido() const { return m_cliente; }
    int proyectoElegido() const { return m_idProyecto; }

    QLabel *lbAyuda = nullptr;
    QCheckBox *cbFechas = nullptr;
    QDateEdit *deDesde = nullptr;
    QDateEdit *deHasta = nullptr;
    QCheckBox *cbCliente = nullptr;
    QLineEdit *edCliente = nullptr;
    QPushButton *sbCliente = nullptr;
    QCheckBox *cbProyecto = nullptr;
    QLineEdit *edProyecto = nullptr;
    QPushButton *sbProyecto = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void sbClienteClick();
    void sbProyectoClick();
    void bbAceptarClick();
    void bbCancelarClick();
    void habilitarBotones(bool si);
    void retraducir();

    QString m_cliente;
    int m_idProyecto = 0;
    QString m_proyecto; // "CODPROY - DESCRIP" of m_idProyecto
    CriteriosListado m_resultado;
    bool m_cancelado = false;
};

} // namespace kuvo::projects
