#pragma once

#include <QCoreApplication>
#include <QString>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

// The changes of a budget's structure that work already recorded against the project holds
// back: certified lines and attendance cards refer to the lines by their places.
enum class CambioEstructura { Insertar, Numerar, Eliminar };

// The guards of the budget editors' structural changes. Annex lines, chapters and work units
// are not guarded; the callers leave them out. Database errors reach the caller.
class GuardasEstructura {
    Q_DECLARE_TR_FUNCTIONS(GuardasEstructura)

public:
    // The project has a certification of its budget lines (CERTMASTER, TipusCertif 0).
    static bool Proyecto_Con_Certificaciones(core::TDBKUVO &dm, int idProyect);
    // The project's Gantt chart; 0 when it has none.
    static int Id_Gantt_Proyecto(core::TDBKUVO &dm, int idProyect);
    // Attendance cards are booked on the project's Gantt chart. A project without a chart has
    // none: cards that name no chart belong to no project.
    static bool Proyecto_Con_Presencia(core::TDBKUVO &dm, int idProyect);

    // Why the change may not be made, certifications first; empty when it may.
    static QString Motivo_Cambio_Estructura(core::TDBKUVO &dm, int idProyect, CambioEstructura cambio);
    // True when the change may be made; otherwise the user is told why in an information box.
    static bool Permitir_Cambio_Estructura(core::TDBKUVO &dm, int idProyect, CambioEstructura cambio);
};

} // namespace kuvo::budgets
