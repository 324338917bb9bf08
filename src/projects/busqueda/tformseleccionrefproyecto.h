#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;

namespace kuvo::db {
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

// "Selección de Referencia": a chapter, work unit or budget line of a planned project, among
// those its Gantt chart holds. The caller creates it, calls one entry point (which shows it
// modally) and frees it. Each entry point takes the chart id (GANTT_PROYECTOS.idproject) in
// `proyecto`; when a row is accepted it writes the chart's IDPROYECT there, the Gantt task in
// `tarea`, the result text ("-@+" between its fields) in `texto` and the annex flag, and
// returns true. Cancelled, or without a chart, project or list, nothing is written.
class TFormSeleccionRefProyecto : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionRefProyecto(QWidget *parent = nullptr);
    ~TFormSeleccionRefProyecto() override;

    // Attendance: the short text.
    bool Seleccionar_Referencia_Trabajo(int &proyecto, int &tarea, QString &texto, bool &anexo);
    // Consumption notes, any level: the long text, or the annex text for an annex row.
    bool Seleccionar_Referencia_Capitulo(int &proyecto, int &tarea, QString &texto, bool &anexo);
    // Consumption search: the level code chooses the list and the rows accepted (11/22 chapters;
    // 111/222 work units; 1111/2222 lines under work units; 11111/22222 lines under chapters;
    // 0, 1, 2 and -1 as the chart is).
    bool Seleccionar_Capitulo(int &proyecto, int &tarea, int codigoNivel, QString &texto, bool &anexo);

    // 0 no chapters; 1 chapters; 2 and work units; 3 and lines; 4 chapters and lines.
    static int Niveles_Gantt(int chart);
    // The list variant (1 to 4) for a level code and the chart; nothing when none applies.
    static std::optional<int> Consulta_Referencias(int codigoNivel, int nivelesGantt);

    int IdProyectoElegido = 0;
    int IdTareaElegida = 0;
    bool EsAnexoElegido = false;
    bool Cancelado = true;
    bool ModoCualquierNivel = false;
    int CodigoNivel = -1;
    int NivelesGantt = 0;

    QLabel *lbInstrucciones = nullptr;
    ui::DataGrid *grSelecRefTrabajo = nullptr;
    QPushButton *bbAceptarRefTrabajo = nullptr;
    QPushButton *bbCancelarRefTrabajo = nullptr;
    db::QueryDataset *qrSelecProyecto = nullptr;
    db::QueryDataset *qrSelecRefTrabajo = nullptr;

private:
    struct Fila {
        bool hay = false;
        int a = 0, b = 0, c = 0;
        int nivel = 0;
        bool anexo = false;
        QString numPartida, descripcion, unidades;
    };
    struct Numeracion {
        bool autoNumerar = false;
        int tipo = 0, modo = 0;
        QString fmtA, fmtB, fmtC, separador;
    };

    bool mostrar(int &proyecto, int &tarea, QString &texto, bool &anexo);
    void bbAceptarRefTrabajoClick();
    void bbCancelarRefTrabajoClick();
    void qrSelecRefTrabajoCalcFields(db::Dataset &d);
    QString codigo(int a, int b, int c, const QString &userA, const QString &userB, const QString &userC,
                   const QString &userCodigo) const;
    Fila filaActual() const;
    // The row of the list at those positions.
    std::optional<Fila> buscar(int a, int b, int c) const;
    QString textoResultado() const;

    int m_chart = 0;
    Numeracion m_num;
    Fila m_elegida;
};

} // namespace kuvo::projects
