#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kuvo::certification {

class TCertificacioDm;

// The ways of certifying a selection of budget rows.
enum ModoCertificar {
    PorMedicion = 0,
    PorImporte = 1,
    PorPorcentaje = 2,
    Pendiente100 = 3,
    PorDescompuesta = 4,     // the measurement dialog wrote the rows (system 1)
    PorPrecioUnitario = 5    // the same, unit-price dialog (system 2)
};

// What to do with an operation the certification already holds.
enum AccionExistente { Incrementar = 1, Reemplazar = 2, Dejar = 3 };

// One row of the pending lines the user selected.
struct FilaPendiente {
    int tipus = 5;
    int CodPartA = 0, CodPartB = 0, CodPartC = 0;
    int NumReg = 0;
    double MedicioPresupost = 0;
    double MedicioPendent = 0; // 0 when empty
    double CosteOpeUd = 0;
    double TotalPresup = 0;    // 0 when empty
    QString NumPartida;
};

// One operation to certify.
struct TCertOperacio {
    int CodPartA = 0, CodPartB = 0, CodPartC = 0;
    int NumReg = 0;
    double MedicioPresupost = 0;
    double Medicion = 0; // rounded to cents
    double PreuUd = 0;   // rounded to four decimals
    QString NumPartida;
};

// The three figures a way of certifying gives.
struct FactoresModo {
    double pendiente = 0;  // 100 for the whole pending quantity
    double porcentaje = 0; // of the budget quantity
    double cantidad = 0;
};
// `valor` is the edit's value (quantity, amount or percentage), `descompuesta` the total the
// measurement dialog returned; an amount becomes the percentage of the selection's budget
// total (0 when that is 0).
FactoresModo Factores_Modo(int modo, double valor, double descompuesta, const std::vector<FilaPendiente> &filas);

// Certifies budget operations into the current certification of the data module.
class CertificadorLineas {
public:
    // Asked for each operation the certification holds already, before anything is written:
    // the action, and whether it stands for every later one of the run.
    using Preguntar = std::function<AccionExistente(const TCertOperacio &op, double actual, bool &aTodas)>;

    explicit CertificadorLineas(TCertificacioDm &dm);

    // The operations of the selected rows at the level shown: a chapter's or a work unit's
    // operations, or the operation row itself.
    std::vector<TCertOperacio> Preparar_Operaciones(int nivel, const std::vector<FilaPendiente> &filas,
                                                    const FactoresModo &f);
    // Asks about the operations present already, then writes, in one transaction, every
    // operation with a quantity (or every one in modes 4 and 5) and, for modes 0 to 3, its
    // certified measurement rows under the system. Returns the operations written. A failure
    // leaves the certification as it was and is thrown.
    int Grabar_Operaciones(const std::vector<TCertOperacio> &ops, int modo, int sistema, const Preguntar &preguntar,
                           const std::function<void()> &avance = {});

private:
    TCertificacioDm &m_dm;
};

} // namespace kuvo::certification
