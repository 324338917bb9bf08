#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace kuvo::db {
class Connection;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::planning {

// Hours of the three worker categories.
struct HorasCategorias {
    double operario = 0;
    double ayudante = 0;
    double peon = 0;
    double total() const { return operario + ayudante + peon; }
};

// What a task was granted and what the attendance cards of its range record.
struct HorasTrabajos {
    // The granted hours of the task looked at.
    HorasCategorias concedidas;
    // Hours and extra hours of the cards of the range, by the worker's category; total counts
    // workers of any category.
    HorasCategorias trabajadas;
    double totalTrabajadas = 0;
};

// The range is every task number from the first to the last; a last below the first counts the
// first alone. Nothing is written.
HorasTrabajos Leer_Horas_Trabajos(db::Connection &conexion, int primera, int ultima);

// "Fichas de Presencia de los Trabajos Realizados...": the planned dates and granted hours of a
// task against what its attendance cards (and those of the tasks below it) record. Created by
// the caller, shown modally by Mostrar_Detalle_Trabajos and freed by the caller.
class TFormPresenciaTrabajos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPresenciaTrabajos(QWidget *parent = nullptr);
    ~TFormPresenciaTrabajos() override;

    // primera: the task looked at; ultima: the largest task number of the range (the task, its
    // last child or that child's last child). Dates are day numbers; a missing one is nothing
    // (no attendance yet). titulo becomes the window's caption.
    void Mostrar_Detalle_Trabajos(int primera, int ultima, std::optional<double> inicioPrevisto,
                                  std::optional<double> finPrevisto, std::optional<double> inicioReal,
                                  std::optional<double> finReal, const QString &titulo);
    // Fills the window without showing it.
    void Cargar_Detalle_Trabajos(int primera, int ultima, std::optional<double> inicioPrevisto,
                                 std::optional<double> finPrevisto, std::optional<double> inicioReal,
                                 std::optional<double> finReal, const QString &titulo);

    QTabWidget *pcPaginas = nullptr;
    QTabWidget *pcFichas = nullptr;
    // Rows of the comparison, by name: Inicio, Final, Dias, Operario, Ayudante, Peon, Horas;
    // each with a planned, an actual and a deviation label ("lbInicioPrevisto", ...).
    QLabel *celda(const QString &fila, const QString &columna) const;
    // All the cards of the range, then those of each category.
    ui::DataGrid *grFichas[4] = {};
    db::QueryDataset *qrFichas[4] = {};
    QPushButton *bbCerrar = nullptr;

private:
    void retraducir();
    void mostrarFechas(std::optional<double> inicioPrevisto, std::optional<double> finPrevisto,
                       std::optional<double> inicioReal, std::optional<double> finReal);
    void mostrarHoras(const HorasTrabajos &horas);
    void abrirFichas(int primera, int ultima);

    QLabel *m_titulos[7] = {};
    QLabel *m_cabeceras[3] = {};
    QLabel *m_lbComparativa = nullptr;
};

} // namespace kuvo::planning
