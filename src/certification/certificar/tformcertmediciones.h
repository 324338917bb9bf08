#pragma once

#include "budgets/mediciones/tformmediciones.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace kuvo::db {
class Connection;
class MemDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}
namespace kuvo::budgets {
class PanelFormula;
class RotuloPie;
}

namespace kuvo::certification {

// One certified measurement row as written to CERTMEDI (empty numbers as 0; a null percentage
// is left unset).
struct LineaCertificada {
    int idMedi = 0;
    QString descrip;
    budgets::FactoresMedicion factores;
    QVariant porcentaje;
    bool esMedicio = true;
};

// The operation's certified measurement rows of that certification replaced by these, in one
// transaction: on a failure the rows stored before stay. Throws the database's error.
void Grabar_Medicion_Certificada(db::Connection &conexion, int idProyect, int numReg, int idCertificacio,
                                 const QList<LineaCertificada> &lineas);

// What both "Certificar Medición Descompuesta" windows share: the heading, the grid over the
// buffer, Aceptar (refused with a zero sum of the buffer's totals) and Cancelar, and the writing.
class DialogoMedicionCertificada : public QDialog {
    Q_OBJECT
public:
    ~DialogoMedicionCertificada() override;

    db::MemDataset &taMediciones() { return *m_lineas; }
    // The sum of the rows' current totals, rounded to 2 decimals: what Aceptar checks.
    double Total_Medicion() const;

    QLabel *Label1 = nullptr;
    ui::DataGrid *MedicionesGrd = nullptr;
    QPushButton *sbAceptar = nullptr;
    QPushButton *sbCancelar = nullptr;

public slots:
    // Accept keeps the row being typed and writes the rows; a zero sum keeps the window open.
    void done(int result) override;

protected:
    DialogoMedicionCertificada(db::Connection &conexion, const char *nombre, QWidget *parent);
    // Shows the window for one operation; true when the rows were written, `total` their sum.
    bool Editar(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total);
    virtual void cargar() = 0;
    virtual QList<LineaCertificada> lineas() const = 0;
    // The buttons row, last in the window's column.
    void colocarBotones();
    // A "Total Medición:" caption on the footer, left of that column.
    void rotuloPie(const QString &columna);
    void colocarRotulos();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool esMedicio(int fila) const;
    void cancelarPendiente();

    db::Connection &m_c;
    QVBoxLayout *m_columna = nullptr;
    db::MemDataset *m_lineas = nullptr;
    int m_idProyect = 0;
    int m_numReg = 0;
    int m_idCertificacio = 0;
    // The field reactions run only at zero.
    int m_suspendidas = 0;
    QList<budgets::RotuloPie *> m_rotulos;
    double m_total = 0;
    bool m_grabado = false;
};

// System 1: the budget measurement rows of the operation with what the other certifications
// certified of each and what is pending; each row is certified by percentage or by dimensions.
class TFormCertMediciones : public DialogoMedicionCertificada {
    Q_OBJECT
public:
    explicit TFormCertMediciones(db::Connection &conexion, QWidget *parent = nullptr);
    bool Certificar(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total)
    {
        return Editar(idProyect, numReg, idCertificacio, cabecera, total);
    }

protected:
    void cargar() override;
    QList<LineaCertificada> lineas() const override;

private:
    void retraducir();
    void CalcularPCT();
    void CalcularMED();
};

// System 2: free measurement rows and titles of the operation, with copy and paste between
// operations and the formula over A to D. Resident once made: its copy, its formula panel and its
// layout carry over to the next operation.
class TFormCertMedicionesPUni : public DialogoMedicionCertificada, public budgets::AccionesMedicion {
    Q_OBJECT
public:
    explicit TFormCertMedicionesPUni(db::Connection &conexion, QWidget *parent = nullptr);
    bool Certificar(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total)
    {
        return Editar(idProyect, numReg, idCertificacio, cabecera, total);
    }
    bool HayCopia() const { return m_hayCopia; }

    budgets::PanelFormula *pnlFormula = nullptr;

    void NewMedicioActExecute();
    void InsMedicioActExecute();
    void NewTitulActExecute();
    void InsTitulActExecute();
    void delMedicioActExecute();
    void CopyActExecute();
    void PasteActExecute();
    void CalcularFormulaActExecute();

protected:
    void cargar() override;
    QList<LineaCertificada> lineas() const override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    void nuevaLinea(bool alFinal, bool medicion);
    void lineaEnfocada();
    void colocarLetras();
    QList<LineaCertificada> m_copia;
    bool m_hayCopia = false;
};

// The entry routines of "por Med. Descompuesta", on the certification module's connection:
// true when the user accepted (the rows are written and `total` is their sum); false with total 0
// when cancelled, nothing written.
bool CertificarMedicionDescompuesta(int idProyect, int numReg, int idCertificacio, const QString &cabecera,
                                    double &total);
bool CertificarMedicionPUnitario(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total);
// The resident system-2 window, once made (tests).
TFormCertMedicionesPUni *FormCertMedicionesPUni();

} // namespace kuvo::certification
