#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class Dataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::projects {

// The one dialog through which every module chooses a project. Each mode operation creates it,
// shows it modally through the dialogs seam, frees it and returns the chosen IDPROYECT (0: none),
// writing it into `id` and the text "<chart id>-@+<CODPROY> - <DESCRIP>" into `texto` (empty
// when nothing was chosen). The incoming `id` is not used. `filtro` is the budget kind listed:
// 0 all, 1 own kind, 2 quick, 3 FIEBDC, 13 own kind or FIEBDC.
class TFormSeleccionProyecto : public QDialog
{
    Q_OBJECT

public:
    // Modes, by the operation that shows the dialog.
    enum Modo {
        ModoAbrir = 0,
        ModoCambiarRapido = 1,
        ModoAbrirPresupuesto = 2,
        ModoCambiar = 3,
        ModoAbrirCertificacion = 4,
        ModoElegir = 7,
        ModoCambiarFIEBDC = 8,
    };

    // Only returns the choice.
    static int Elegir_Proyecto(int &id, QString &texto, int filtro);
    // Make the choice the current project and take its record lock (the main menu, before it
    // opens an editor or certifications); a project another user holds is refused.
    static int Abrir_Proyecto(int &id, QString &texto, int filtro);
    static int Abrir_Proyecto_Presupuesto(int &id, QString &texto, int filtro);
    static int Abrir_Proyecto_Certificacion(int &id, QString &texto, int filtro);
    // Switch an open editor's current project; when the chosen one is refused the editor keeps
    // the project it had, locked again.
    static int Cambiar_Proyecto_Rapido(int &id, QString &texto, int filtro);
    static int Cambiar_Proyecto_FIEBDC(int &id, QString &texto, int filtro);
    static int Cambiar_Proyecto(int &id, QString &texto, int filtro);

    explicit TFormSeleccionProyecto(int modo, QWidget *parent = nullptr);
    ~TFormSeleccionProyecto() override;

    // Opens the list for the filter, shows the dialog modally and hands back the result.
    int Seleccionar_Proyecto(int &id, QString &texto, int filtro);

    int modo() const { return m_modo; }
    int filtro() const { return m_filtro; }
    int idElegido() const { return m_idElegido; }

    QLabel *lbInstrucciones = nullptr;
    QLabel *lbBuscar = nullptr;
    QLineEdit *deCadenaProyecto = nullptr;
    QPushButton *bbMostrarProyectos = nullptr;
    ui::DataGrid *grSelecProyecto = nullptr;
    QLabel *lbProyectoEnUso = nullptr;
    QPushButton *bbAceptarProyecto = nullptr;
    QPushButton *bbCancelarProyecto = nullptr;
    db::QueryDataset *qrSelecProyecto = nullptr;

public slots:
    void reject() override;

private:
    enum class Resultado { Hecho, Bloqueado, Rechazado };

    void bbMostrarProyectosClick();
    void bbAceptarProyectoClick();
    void bbCancelarProyectoClick();
    void grSelecProyectoDblClick();
    void qrSelecProyectoCalcFields(db::Dataset &lista);
    void qrSelecProyectoAfterScroll();
    void marcarEnUso();
    void retraducir();

    void abrirLista(const QString &busqueda);
    // Who holds the project a choice found locked, where the engine can tell.
    QString m_titular;
    Resultado abrirProyecto(int id);
    Resultado cambiarProyecto(int id);
    int proyectoActual() const;
    QString textoFila() const;

    int m_modo;
    int m_filtro = 0;
    QString m_ultimaBusqueda;
    int m_idElegido = 0;
    QString m_texto;
    // EnUso of each listed project, found when the list is (re)opened.
    QHash<int, bool> m_enUso;
    bool m_marcando = false;
    db::QueryDataset *m_qrBloqueo = nullptr;
};

} // namespace kuvo::projects
