#pragma once

#include "budgets/mediciones/accionesmedicion.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;

namespace kuvo::db {
class Connection;
class Dataset;
class MemDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// The four numbers of a measurement line and its total; null where the line shows nothing.
struct FactoresMedicion {
    QVariant pigual;
    QVariant largo;
    QVariant ancho;
    QVariant alto;
    QVariant total;
};

// A line about to be kept: each factor rounded to 2 decimals; a measurement line's total is
// P/Iguales times each of length, width and height that is not 0, rounded to 2 decimals (so
// P/Iguales 0 gives 0). Zero length, width and height are emptied. A level line keeps only its
// text: every number empty.
void Ajustar_Medicion(FactoresMedicion &f, bool esMedicio);
// The total a line shows as it is being typed: the same product of the current values, rounded
// to 2 decimals; null on a level line.
QVariant Total_Medicion(const FactoresMedicion &f, bool esMedicio);

// One line as it is written to REN_MEDI (empty numbers as 0, the project code empty).
struct LineaMedicion {
    QString descrip;
    FactoresMedicion factores;
    bool esMedicio = true;
};

// The measurement lines of a budget line replaced by these, numbered 1..n in their order, in one
// transaction: on a failure the lines stored before stay. Throws the database's error.
void Grabar_Mediciones(db::Connection &conexion, int idProyect, int numReg, const QList<LineaMedicion> &lineas);

// "Mediciones": the measurement and level lines of one budget line, which the user edits, copies
// and pastes between lines of any project, and computes from a formula over A to D. Accept
// writes them and hands the new quantity back; Cancel and the close box leave the lines and the
// quantity as they were when the window opened. Resident: created once at start and shown
// modally by the budget editors.
class TFormMediciones : public QDialog, public AccionesMedicion {
    Q_OBJECT

public:
    explicit TFormMediciones(QWidget *parent = nullptr);
    ~TFormMediciones() override;

    static TFormMediciones *instance() { return s_instance; }

    // What the budget editors call for the focused line, its quantity in `medicion`: the resident
    // window (a passing one when none was made) on the line, shown modally. True when the lines
    // were written; `medicion` then holds their sum, which the caller puts into the line's
    // MEDICION. False, with `medicion` as it was and the lines stored before, when the window was
    // cancelled, already open, or the lines could not be read or written (the user has been told
    // why).
    static bool Mostrar_Mediciones(int idProyect, int numReg, double &medicion);
    bool Editar_Mediciones(int idProyect, int numReg, double &medicion);

    // The buffer of the open line: what the grid shows.
    db::MemDataset &taMediciones() { return *m_lineas; }
    // Lines copied from any budget line since the program started; none before the first copy.
    static bool HayMedicionesCopiadas();
    // The copied lines forgotten, as before the first copy.
    static void Olvidar_Mediciones_Copiadas();

    ui::DataGrid *MedicionesGrd = nullptr;
    QLabel *lbTotalMedicion = nullptr;
    QWidget *pnlFormula = nullptr;
    QLabel *lbFormula = nullptr;
    QLineEdit *edFormula = nullptr;
    QPushButton *btnCalcular = nullptr;
    QLabel *lbLetras[4] = {};
    QPushButton *sbAceptar = nullptr;
    QPushButton *sbCancelar = nullptr;

    void NewMedicioActExecute();
    void InsMedicioActExecute();
    void NewTitulActExecute();
    void InsTitulActExecute();
    void delMedicioActExecute();
    void Controlar_CopiarMedicion();
    void Controlar_PegarMedicion();
    void CalcularFormulaActExecute();

public slots:
    // Accept writes the lines (a negative sum keeps the window open); the other ways write nothing.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    void cargar();
    void cancelarPendiente();
    void nuevaLinea(bool alFinal, bool esMedicio);
    void lineaEnfocada();
    void colocarLetras();
    bool esMedicio(int fila) const;
    double suma() const;
    QList<LineaMedicion> lineas() const;

    static TFormMediciones *s_instance;
    db::MemDataset *m_lineas = nullptr;
    int m_idProyect = 0;
    int m_numReg = 0;
    double m_medicion = 0;
    bool m_grabado = false;
};

inline TFormMediciones *FormMediciones() { return TFormMediciones::instance(); }

} // namespace kuvo::budgets
