#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::projects {

// The deletion of a project with everything that hangs on it. The project row stays, marked
// deleted, with the warehouse movements of types 2, 3 and 5 that touch it (marked deleted too);
// every other row of the project goes. A project with certifications, supplier orders, stocks,
// customer invoices or supplier invoices is never deleted.
class EliminarProyecto {
    Q_DECLARE_TR_FUNCTIONS(EliminarProyecto)

public:
    // The first refusal that applies, in the order of the record window's texts; empty when
    // the project may be deleted.
    static QString Motivo_No_Eliminar(core::TDBKUVO &dm, int idProyect);

    // The refusal checks, then the deletion, all in one transaction: a refusal or a failure
    // deletes nothing. True when deleted; otherwise `motivo` (when given) receives the message
    // to show. A row that another workstation holds refuses the whole deletion.
    static bool Eliminar(core::TDBKUVO &dm, int idProyect, QString *motivo = nullptr);

    // The deletion itself, without the checks, in one transaction; throws DbError.
    static void Borrar_Proyecto_Completo(core::TDBKUVO &dm, int idProyect);

    // A project of a deletion of several, with the name the user knows it by.
    struct Elegido {
        int idProyect = 0;
        QString nombre;
    };
    struct Resultado {
        QList<Elegido> eliminados;
        // Each with the reason it stays.
        QList<std::pair<Elegido, QString>> rechazados;
        // For the user: what went, then what stayed and why.
        QString resumen() const;
    };
    // Names one a line, indented, the list cut short past a screenful.
    static QStringList Lineas(const QStringList &nombres);
    // Each project as a single deletion, with its checks and its own transaction: one that is
    // refused or fails stays as it was and the others go on. `paso` runs after each project.
    static Resultado Eliminar_Varios(core::TDBKUVO &dm, const QList<Elegido> &proyectos,
                                     const std::function<void()> &paso = {});
};

// The record window's entry point, on the core data module.
bool Eliminar_Proyecto(int idProyect, QString *motivo = nullptr);

} // namespace kuvo::projects
