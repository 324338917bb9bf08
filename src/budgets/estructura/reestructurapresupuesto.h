#pragma once

#include <QCoreApplication>
#include <QString>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

class EstructuraPresupuesto;
class TPartidesDm;

// Deleting, moving and renumbering the lines of the open own-kind budget of the current
// project. Each call is one transaction run as the structure operations run theirs: the line
// dataset is closed while it writes and opened again afterwards, also on failure, when the
// budget is as before and the exception reaches the caller. They return false when they did
// nothing.
class ReestructuraPresupuesto {
    Q_DECLARE_TR_FUNCTIONS(ReestructuraPresupuesto)

public:
    ReestructuraPresupuesto(core::TDBKUVO &dm, EstructuraPresupuesto &estructura, TPartidesDm &partides);

    // Whether the price-tree chapter (work unit) has exactly one line in the project.
    bool Capitulo_Con_Una_Operacion(int idProyect, const QString &codbas, const QString &codcap);
    bool UObra_Con_Una_Operacion(int idProyect, const QString &codbas, const QString &codcap, const QString &codobr);

    // Deletes the line at the line dataset's current row with its measurement and decomposition
    // rows and closes the gap: the chapter (work unit) goes when it empties and the later ones
    // move up one number with their records, otherwise the later lines of its group do. The
    // dataset is then on the line that took its place, else the one before, else the first row.
    // Three-level numbering:
    bool Eliminar_Operacion_Por_UObra(bool capituloVacio, bool uobraVacia);
    // Two-level numbering (lines A.B within their chapter):
    bool Eliminar_Operacion_Por_Capitulo(bool capituloVacio);

    // The line at the current row exchanges places with the one before (after) it in its work
    // unit, or in its chapter in two-level numbering; nothing at the first (last) line. The
    // dataset stays on the moved line.
    bool Subir_Operacion();
    bool Bajar_Operacion();

    // The budget numbered again in price-tree order in the structure of the mode (1 two-level,
    // 2 three-level), which becomes the project's; two-level numbering keeps no work units.
    // The dataset is then on its first row.
    void Renumerar(int modoNumeracion);

    // The texts the editor shows around a delete.
    static QString Mensaje_Sin_Operaciones();
    static QString Pregunta_Borrar_Operacion();

private:
    bool eliminar(bool porUObra, bool capituloVacio, bool uobraVacia);
    bool mover(bool subir);
    void borrarLineas(int idProyect, int a, int b, int c);
    void quitarCapitulo(int idProyect, int a);

    core::TDBKUVO &m_dm;
    EstructuraPresupuesto &m_estructura;
    TPartidesDm &m_partides;
};

} // namespace kuvo::budgets
