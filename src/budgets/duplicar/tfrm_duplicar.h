#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

// "Duplicar": the levels or heights of a project, of which the user ticks some; OK makes one
// copy of a budget line per ticked level, right after the line, with the level's name, its
// materials and its measurement lines. Resident: created once at start and shown modally by
// the three budget editors, which set the public fields and call Crear_Familia_Niveles first.
class TFrm_Duplicar : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Duplicar(QWidget *parent = nullptr);
    ~TFrm_Duplicar() override;

    static TFrm_Duplicar *instance() { return s_instance; }

    // The line to duplicate and its position.
    int IdProyectoOrigen = 0;
    int NumLineaOrigen = 0;
    int CodPartAOrigen = 0;
    int CodPartBOrigen = 0;
    int CodPartCOrigen = 0;

    // The resident dialog (a passing one when none was created) set to the line, prepared and
    // shown modally; true when the user pressed OK (the copies that could be made are made).
    static bool Duplicar(int idProyecto, int numLinea, int codPartA, int codPartB, int codPartC);

    // The project's levels family, made when it is missing; the level list opened again.
    void Crear_Familia_Niveles(int idProyecto);
    // One copy of the line at one level, in one transaction: room made after the source
    // position, the line, its materials and its measurement lines. Returns the copy's NUMREG.
    int CrearCopiaNivell(int numLinea, int idProyecto, const QString &nivel);
    // How many copies the last OK made.
    int Copias_Hechas() const { return m_copias; }

    QToolBar *tbNiveles = nullptr;
    QAction *NuevoAct = nullptr;
    QAction *InsertarAct = nullptr;
    QAction *BorrarAct = nullptr;
    QLabel *lbAyuda = nullptr;
    ui::DataGrid *NivelesGd = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::TableDataset *NivelesTb = nullptr;

    void NuevoActExecute();
    void InsertarActExecute();
    void BorrarActExecute();

public slots:
    void accept() override;
    void reject() override;

private:
    void retraducir();
    void NivelesTbNewRecord(db::Dataset &nivel);
    // The row being typed is stored; false when it could not be (the user has been told why).
    bool grabarPendiente();
    void editarNombre();
    struct Nivel {
        QString nombre;
        bool marcado = false;
    };
    // The levels as listed, stored again first, from the last to the first.
    QList<Nivel> recorrerNiveles();

    static TFrm_Duplicar *s_instance;
    int m_copias = 0;
};

inline TFrm_Duplicar *Frm_Duplicar() { return TFrm_Duplicar::instance(); }

} // namespace kuvo::budgets
