#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class MemDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::core {

// "SECCION UTIL DE ACERO  (Según nº de Barras en cm2)": the useful section of 1 to 20 bars of
// every diameter from 1 to 60 mm with each diameter's weight per metre, and for the chosen cell
// the weight of a bar run, of a measured number of runs and the 6-metre bars they need. The menu
// opens it as a module window; a budget editor may show it modally for one material, fill
// edAcero and, after "Aceptar", take TotalKgUd() as the material's yield. It reads and writes
// no data.
class TFrm_Acero : public QDialog
{
    Q_OBJECT

public:
    explicit TFrm_Acero(QWidget *parent = nullptr);
    ~TFrm_Acero() override;

    static constexpr int Diametros = 60;
    static constexpr int Barras = 20;

    // The section of n bars of d mm as the table shows it: seven characters, three decimals,
    // '.' for decimals ("  0.785" for one bar of 10 mm).
    static QString Seccion(int diametro, int barras);
    // The weight per metre of each diameter from 1 mm, as shown ("0,006", …, "22,200").
    static const QStringList &PesosPorMetro();

    // Both calculate buttons. A text that is not a number (or a cell outside the section
    // columns) throws std::invalid_argument, which the program's handler shows; the fields
    // computed before it keep their new values.
    void Calcular();
    // "Total Kg/Ud ." as a number (0 while it shows nothing computed).
    double TotalKgUd() const;

    ui::DataGrid *sgAcero = nullptr;
    QLineEdit *edSeccion = nullptr;
    QLineEdit *edNumBarras = nullptr;
    QLineEdit *edDiametro = nullptr;
    QLineEdit *edAcero = nullptr;
    QLineEdit *edMLEsperas = nullptr;
    QPushButton *btnCalcularML = nullptr;
    QLineEdit *edDespunte = nullptr;
    QLineEdit *edTotalML = nullptr;
    QLineEdit *edTotalKgUd = nullptr;
    QLineEdit *edMedicion = nullptr;
    QPushButton *btnCalcularMedicion = nullptr;
    QLineEdit *edBarras6m = nullptr;
    QLineEdit *edTotalMLMedicion = nullptr;
    QLineEdit *edTotalKgs = nullptr;
    QPushButton *btnAceptar = nullptr;

    // The cell the selection fields show: row 1 to 60 (the diameter), column 0 to 21 as in the
    // table (2 to 21 are 1 to 20 bars).
    void SeleccionarCelda(int fila, int columna);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void llenarTabla();
    void celdaSeleccionada();
    void enfocar(const QString &columna);
    void retraducir();
    QLabel *etiqueta(const char *nombre);

    db::MemDataset *m_tabla = nullptr;
    QList<QLabel *> m_etiquetas;
    QString m_columnaBarras = QStringLiteral("B1");
};

// The menu's module: a new window (the menu shows it and lists it as open).
QWidget *Crear_Tabla_Acero();

} // namespace kuvo::core
