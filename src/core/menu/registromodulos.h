#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kuvo::core {

// What the main menu opens lives in subsystems the core does not link: the program registers
// each one under the name of the menu action that opens it. An action whose module is not
// registered stays disabled.
struct Modulo {
    // A module window: created through TDBKUVO::Abrir_Modulo, shown modeless, listed as open.
    std::function<QWidget *()> crear;
    // A tool that runs modally (dialogs, the materials tree) and returns when it closes.
    std::function<void()> ejecutar;
};

class RegistroModulos {
public:
    static void Registrar(const QString &accion, Modulo modulo);
    static void Quitar(const QString &accion);
    static void Vaciar();
    // Null when nothing is registered for the action.
    static const Modulo *Buscar(const QString &accion);
    static bool Registrado(const QString &accion) { return Buscar(accion) != nullptr; }
};

// The modes of the project picker that the menu uses.
enum class ModoSeleccionProyecto { Abrir_Proyecto, Abrir_Proyecto_Presupuesto, Abrir_Proyecto_Certificacion };

// The footer and logo dialog's answer.
struct PieYLogos {
    QString pagina1;
    QString pagina2;
    bool sinLogos = false;
};

// The other services the menu calls on, registered by the program; empty until the subsystem
// that provides them is part of it.
struct ServiciosMenu {
    // Shows the picker in the mode; returns the chosen project's id (0 = none) and its text.
    // The picker has made the chosen project current and locked it.
    std::function<int(ModoSeleccionProyecto modo, int &id, QString &texto, int filtro)> seleccionarProyecto;
    // The Gantt chart of a project between two dates, shown modally.
    std::function<void(int idProyecto, const QString &descripcion, const QDate &inicio, const QDate &fin)>
        mostrarDiagramaGantt;
    // The attendance form listing with that many copies, as a module window with its preview.
    std::function<QWidget *(int copias)> impresoPresencia;
    // The footer and logo dialog; no value when it was cancelled.
    std::function<std::optional<PieYLogos>()> configurarPieYLogos;
    // The fax modem selection: the chosen device's name, empty when none was chosen.
    std::function<QString()> elegirModemFax;
    // The tips dialog with "No mostrar más ayudas al iniciar el programa" ticked as given;
    // returns whether it was ticked when the dialog closed.
    std::function<bool(bool noMostrarMas)> mostrarSabiaQue;
};

ServiciosMenu &Servicios_Menu();

} // namespace kuvo::core
