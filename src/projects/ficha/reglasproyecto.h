#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class SqlDataset;
} // namespace kuvo::db

namespace kuvo::projects {

// The rules of a PROYECT row: the values entered into its fields, the copies of a labour
// agreement and of a customer, and the checked save with its key retries.
class ReglasProyecto {
    Q_DECLARE_TR_FUNCTIONS(ReglasProyecto)

public:
    // The colour a project's state is shown in: budgeted black, accepted green, in execution
    // blue, finished red.
    static QColor ColorEstado(int estado);

    // The characters a text column of the row holds; 0 for any other column.
    static int Caracteres(const char *campo);
    // "CODPROY - DESCRIP", as the selectors show a project, at its longest.
    static int CaracteresNombre() { return Caracteres("CODPROY") + 3 + Caracteres("DESCRIP"); }

    // Attempts of a save whose key another user took meanwhile.
    static constexpr int IntentosGuardar = 25;

    // Attaches the rules to a dataset over PROYECT. The calculated HoresConvDia is added while
    // the dataset is closed; the new-record and calculated-field events it already has (the
    // core cursor's) stay, otherwise they are the core's; a field-change event it has is kept
    // and runs first.
    static void Conectar(db::Dataset &proyecto, core::TDBKUVO &dm);

    // A value the user entered: ignored (false) unless the row is in edit or insert. The
    // attached rules then do the rest.
    static bool Introducir(db::Dataset &proyecto, const QString &campo, const QVariant &valor);

    // PC_GDGI for a company of that many workers; none outside the bands.
    static std::optional<int> PorcentajeGastosGenerales(int empleados);

    // Copies the agreement under `zona` (a BD_ZONA row) into the row in edit, then recomputes
    // the hour cost.
    static void CopiarConvenio(db::Dataset &proyecto, const db::Dataset &zona);
    // Copies the customer of that NREG into the row in edit. An existing project with
    // invoiced certifications keeps its customer: the user is told and false returned.
    static bool CopiarCliente(db::Dataset &proyecto, db::Connection &connection, int nreg);

    enum class Fallo { Ninguno, Codigo, Descripcion, M2Construidos, Moneda, TipoPresupuesto, Propiedad, Clave, Anulado };
    struct Resultado {
        Fallo fallo = Fallo::Ninguno;
        QString campo; // the field to put the focus on (on "Datos Generales")
        bool guardado() const { return fallo == Fallo::Ninguno; }
    };
    // The checks, then the post: a new row takes its key again before each attempt, each under
    // its own savepoint, retried on unique-key violations only. A failed save says so and leaves
    // the row in edit; only a saved row runs `alGuardar` (which makes it the current project).
    // `siguienteClave`: the next idProyect (by default the core's numbering).
    static Resultado Guardar(db::SqlDataset &proyecto, core::TDBKUVO &dm, const std::function<void()> &alGuardar,
                             std::function<int()> siguienteClave = {});
};

} // namespace kuvo::projects
