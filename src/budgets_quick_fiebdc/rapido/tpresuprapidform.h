#pragma once

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::budgets {
class TPartidesDm;
}

namespace kuvo::budgets_quick_fiebdc {

class TPresupRapidDm;

// "Presupuesto RAPIDO": the quick budget of the current project, its chapters, work units and
// lines in one grid over the quick line dataset. The main menu makes the project current and
// puts its row in edit before it shows the window: that row is the project's lock, kept while
// the window is open and posted when it closes. Closing only hides the window.
class TPresupRapidForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPresupRapidForm(QWidget *parent = nullptr);
    TPresupRapidForm(core::TDBKUVO &core, budgets::TPartidesDm &partides, TPresupRapidDm &rapido,
                     QWidget *parent = nullptr);
    ~TPresupRapidForm() override;

    // The current project's lines, closed and opened again (the line module rebuilds the
    // header rows).
    void Abrir_Lineas();
    db::TableDataset &Lineas();
    int Proyecto() const;

    // ---- Structure operations (estructurarapido.cpp) ----
    // Append at the end of the budget, insert at the focused row, delete the focused row; the
    // positions that follow are renumbered without a gap.
    void AppendOperacioActExecute();
    void AppendCapitolActExecute();
    void AppendCapitulAnexoActExecute();
    void AppendUObraActExecute();
    void InsertOperacioActExecute();
    void InsertCapitolActExecute();
    void InsertUObraActExecute();
    void BorrarActExecute();

    // What the operations tree gives a line it places: its unit, description, unit price and
    // estimate coefficients.
    struct OperacionArbol {
        QString unidad;
        QString descripcion;
        double precio = 0;
        double coefMat = 0, coefMO = 0, coefGastosGen = 0;
    };
    // The place, kind, user codes and annex flag of a row of the budget (hay false: no row).
    struct FilaEstructura {
        bool hay = false;
        int numreg = 0;
        int tipus = 0;
        int a = 0, b = 0, c = 0;
        QString ua, ub, uc;
        bool anexo = false;
    };

    // A line at the end of the budget (a blank one without `arbol`), under the guards; a chapter
    // at the end, annexed or not; a line at the focused row, the caller having applied the guards.
    // Each is one transaction: it returns false when it was refused or failed, the budget then
    // as it was and the grid on its row (a database error goes on to the caller).
    bool Anadir_Operacion(const OperacionArbol *arbol = nullptr);
    bool Anadir_Capitulo(bool anexo);
    bool Insertar_Operacion(const OperacionArbol *arbol, bool anexo);

    // A new row of the line dataset, being inserted, made a chapter header, a work-unit header or
    // a line at the place given.
    void Rellenar_Capitulo(db::Dataset &linea, int a, bool anexo);
    void Rellenar_UObra(db::Dataset &linea, int a, int b, bool anexo);
    void Rellenar_Operacion(db::Dataset &linea, int a, int b, int c, const OperacionArbol *arbol, bool anexo);
    // The code a new row takes for its chapter (work unit): its number under automatic numbering,
    // the header's code under manual numbering (empty without a header).
    QString Codigo_Usuario_Capitulo(int a);
    QString Codigo_Usuario_UObra(int a, int b);

    // The focused row of the grid, read as stored; the row before a row in budget order, or for the
    // first row the chapter before it (a chapter header with the row's own user codes).
    FilaEstructura Fila_Enfocada();
    FilaEstructura Leer_Posicion_Anterior(const FilaEstructura &r);
    // A row inserted at the focused row takes its annex flag, but at the first annexed chapter
    // after a plain one the new work is plain.
    bool Anexo_Insercion(const FilaEstructura &r);

private:
    // The bodies of the operations, run inside the transaction of Cambio_Estructura; a refusal
    // tells the user and throws db::Abort. `foco` is the row the operation works at.
    void anadirCapitulo(bool anexo);
    void anadirUObra(const FilaEstructura &foco);
    void anadirOperacion(const OperacionArbol *arbol, const FilaEstructura &foco);
    void insertarCapitulo(const FilaEstructura &r);
    void insertarUObra(const FilaEstructura &r);
    void insertarOperacion(const OperacionArbol *arbol, bool anexo, FilaEstructura r);
    void borrar(const FilaEstructura &r);
    void Borrar_Operacion(const FilaEstructura &r);
    void Borrar_UObra(const FilaEstructura &r, const FilaEstructura &p);
    void Borrar_Capitulo(const FilaEstructura &r, const FilaEstructura &p);

    // One structure change as one transaction with the grid's controls held; afterwards the grid
    // reads the budget again and goes to the row the change names (m_filaDestino), else stays on
    // its row. False when it was refused or failed.
    bool Cambio_Estructura(const std::function<void()> &cambio);
    // The guards of the certified lines and of the attendance cards, each when asked for.
    void Guardas_Estructura(const QString &certificadas, bool conCertificadas, const QString &presencia,
                            bool conPresencia);
    // The guards every budget editor applies to inserting (deleting) chapters, work units and lines.
    void Guardas_Comunes(bool eliminar);
    // A row made through the line module's rules for a new and a posted row; its NUMREG.
    int Nueva_Fila(const std::function<void(db::Dataset &)> &rellenar);
    FilaEstructura Fila(const QString &donde, const QVariantList &valores, bool descendente);
    FilaEstructura Fila_Siguiente(const FilaEstructura &r);
    FilaEstructura Ultima_Fila();
    void Desplazar(int a0, int b0, int c0, int a1, int b1, int c1, int da, int db, int dc);
    // Refuses a chapter, work unit or line numbered beyond what the position key holds.
    void Comprobar_Numero(int nivel, int numero, int a = 0, int b = 0);
    bool Tres_Niveles() const;

    std::unique_ptr<db::TableDataset> m_filasNuevas;
    int m_filaDestino = 0;
    QVariant m_numregFoco;

public:
    // ---- end of structure operations ----

private:
    core::TDBKUVO &m_core;
    budgets::TPartidesDm &m_partides;
    TPresupRapidDm &m_rapido;
};

} // namespace kuvo::budgets_quick_fiebdc
