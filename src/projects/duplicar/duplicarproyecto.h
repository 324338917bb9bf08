#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::projects {

// Duplicates of a whole project: its PROYECT row under a new key and code with its budget
// (lines, line materials, measurements, chapters, work units), never its chart, certifications,
// documents or attendance. Each duplicate is one transaction: a failure leaves nothing, and
// throws the database's DbError. On success the new project becomes the current one.
class DuplicarProyecto {
    Q_DECLARE_TR_FUNCTIONS(DuplicarProyecto)

public:
    // The budget tables each duplicate copies after PROYECT, in its order.
    static const QStringList &TablasFases();
    static const QStringList &TablasMonedas();

    // Whether a project that is not deleted has this code, ignoring case.
    static bool CodigoExiste(core::TDBKUVO &dm, const QString &codigo);

    // A new phase: the next free idProyect, the code and the name; its id.
    static int Duplicar_Proyecto_Fases(core::TDBKUVO &dm, int desde, const QString &codigo, const QString &nombre);

    struct Cambio {
        QString moneda;
        double cambio = 1;  // units of the new currency for one of the project's
        double seguro = 0;  // exchange insurance, %
        double factor() const { return cambio * (1.0 + seguro / 100.0); }
    };
    // The duplicate in another currency: every amount of the row and of its budget × the
    // factor, the hour costs recomputed with it, MONEDA the new currency; its id.
    static int Duplicar_Proyecto_Monedas(core::TDBKUVO &dm, int desde, const QString &codigo, const QString &nombre,
                                         const Cambio &cambio);

    // Makes the project the current one when the core's cursor is not in edit; false when
    // it could not (the duplicate stays all the same).
    static bool Hacer_Actual(core::TDBKUVO &dm, int idProyect);
};

} // namespace kuvo::projects
