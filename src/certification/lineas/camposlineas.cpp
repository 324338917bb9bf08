/*
 * Declares and computes the calculated fields of the certification lists and printouts, one row at
 * a time. The declarar functions add fields to a dataset and have to run before the calcular
 * function that writes them. Values travel as optional doubles, so that a missing value stays
 * distinct from zero and ends up as an empty field. Rows with tipus 5 are worked out from quantity
 * and unit cost, while the others take totals already stored in the row or passed in. The clc
 * fields repeat a total only on rows that a footer should add.
 */
#include "certification/lineas/camposlineas.h"

#include "core/lib/funciones.h"
#include "platform/db/dataset.h"

#include <cmath>
#include <optional>

namespace kuvo::certification::campos {
namespace {

using Opt = std::optional<double>;

double r2(double x) { return core::RedondearValor(x, 100); }

// Keeps null apart from zero, which asDouble alone would not tell the caller.
Opt leer(const db::Dataset &d, const char *nombre)
{
    const db::Field f = d.field(QLatin1String(nombre));
    return f.isNull() ? Opt() : Opt(f.asDouble());
}

// No value is written as an empty QVariant, which also clears what the field held before.
void poner(const db::Dataset &d, const char *nombre, Opt v)
{
    d.field(QLatin1String(nombre)).setValue(v ? QVariant(*v) : QVariant());
}

// An amount below a tenth in absolute value counts as nothing pending.
double sinResto(double x) { return std::abs(x) < 0.1 ? 0 : x; }

// Compares with exact zero, so a tiny remainder survives unless sinResto has been applied first:
// 0.04 becomes 0 there and then no value here.
Opt nuloSiCero(Opt x) { return x && *x == 0 ? Opt() : x; }

// The caller must have ruled out a zero budget. An amount of 50 on a budget of 200 gives 25; a
// missing amount gives no percentage.
Opt tpc(Opt importe, double presupuesto)
{
    return importe ? Opt(*importe * 100 / presupuesto) : Opt();
}

void declarar(db::Dataset &d, std::initializer_list<const char *> reales)
{
    for (const char *n : reales)
        d.addCalculatedField(QString::fromLatin1(n), db::FieldType::Float);
}

// These names are looked up at run time by calcularVista, so a field written there has to be
// listed here with the same spelling.
const std::initializer_list<const char *> kVista = {
    "MedicioPendent", "MedicioCertAcum", "TotalPresup", "TotalCertAct", "TotalCertAnt", "TotalCertAcum",
    "TotalCertPendent", "TotalMedicioCertAnt", "TpcCertAct", "TpcCertAnt", "TpcCertPendent", "clcTotalPresup",
    "clcTotalCertAct", "clcTotalCertAnt", "clcTotalCertAcum", "clcTotalCertPendent"};

// The printed codes of the line's chapter and work unit.
void codigosInforme(db::Dataset &d, const core::NumeracionProyecto &n)
{
    // The row is read as tipus 5 whatever its own tipus, so that its codes at levels 2 and 3 can
    // both be asked for.
    const core::LineaPresupuesto l = core::LineaDeFila(d, 5);
    QString grupo, subgrupo;
    core::CodigoLineaPresupuesto(l, n, 2, grupo);
    core::CodigoLineaPresupuesto(l, n, 3, subgrupo);
    d.field("GrupNumPartida").setValue(grupo);
    d.field("SubGrupNumPartida").setValue(subgrupo);
}

} // namespace

double costeUnitario(double coste, double medicion)
{
    // Without a measurement there is nothing to divide by and the cost is 0. Otherwise 100 over 8
    // gives 12.5. The scale of 10000, finer than the 100 of r2, limits the error when the cost is
    // multiplied again.
    return medicion != 0 ? core::RedondearValor(coste / medicion, 10000) : 0;
}

void declararVista(db::Dataset &d)
{
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    d.addCalculatedField(QStringLiteral("SHORTDESCRI"), db::FieldType::String, 100);
    declarar(d, kVista);
}

void declararInforme(db::Dataset &d)
{
    // Includes all the fields of the view because calcularInforme ends by calling calcularVista on
    // the same row.
    declararVista(d);
    d.addCalculatedField(QStringLiteral("GrupNumPartida"), db::FieldType::String, 30);
    d.addCalculatedField(QStringLiteral("SubGrupNumPartida"), db::FieldType::String, 30);
}

void declararPendientes(db::Dataset &d)
{
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    d.addCalculatedField(QStringLiteral("ShortDesc"), db::FieldType::String, 100);
    d.addCalculatedField(QStringLiteral("GrupNumPartida"), db::FieldType::String, 30);
    d.addCalculatedField(QStringLiteral("SubGrupNumPartida"), db::FieldType::String, 30);
    declarar(d, {"CosteOpeUd", "MedicioPendent", "TotalPresup", "TotalCert", "TotalCertPendent", "TpcPendent", "TpcCert",
                 "clcTotalPresup", "clcTotalCert", "clcTotalCertPendent", "clcTotalPresupGrup", "clcTotalPresupSubGrup",
                 "clcTotalCertGrup", "clcTotalCertSubGrup", "clcTotalCertPendentGrup", "clcTotalCertPendentSubGrup"});
}

void declararOperaciones(db::Dataset &d)
{
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
    declarar(d, {"CosteOpeUd"});
}

void declararHistorial(db::Dataset &d)
{
    d.addCalculatedField(QStringLiteral("NumPartida"), db::FieldType::String, 30);
}

void declararMedicionesInforme(db::Dataset &d)
{
    declarar(d, {"TotalClc"});
}

void codigoYTexto(db::Dataset &d, const core::NumeracionProyecto &n, const char *campoTexto)
{
    const int tipus = d.field("tipus").asInt();
    QString codigo;
    core::CodigoLineaPorTipo(core::LineaDeFila(d, tipus), n, codigo);
    d.field("NumPartida").setValue(codigo);
    // A null campoTexto skips the text, for datasets that declare no field for it. The cut at 100
    // matches the size given to SHORTDESCRI and ShortDesc.
    if (campoTexto)
        d.field(QLatin1String(campoTexto)).setValue(core::PrimeraLinea(d.field("Texto").asString()).left(100));
}

// For a line with budget 10, unit cost 20, current 3 and previous 4, the accumulated quantity is 7
// and the pending one 3. The amounts are then 200 budgeted, 60 current, 80 previous, 140
// accumulated and 60 pending, with percentages of 30, 40 and 30.
void calcularVista(db::Dataset &d, const core::NumeracionProyecto &n, bool todas, const TotalesAnteriores &anteriores)
{
    codigoYTexto(d, n, "SHORTDESCRI");
    const bool linea = d.field("tipus").asInt() == 5;
    const double coste = d.field("CosteOpeUd").asDouble();
    const double presup = d.field("MedicioPresupost").asDouble();
    const double act = d.field("MedicioCertAct").asDouble();
    // Stays without value when nothing was certified before, so the previous amount and percentage
    // are empty; the sums below take it as 0.
    const Opt ant = leer(d, "MedicioCertAnt");
    poner(d, "TotalMedicioCertAnt", ant ? Opt(*ant * coste) : Opt());
    const double acum = act + ant.value_or(0);
    poner(d, "MedicioCertAcum", acum);
    const Opt pendiente = nuloSiCero(presup - ant.value_or(0) - act);
    poner(d, "MedicioPendent", pendiente);
    Opt totalPresup, totalAct, totalAnt, totalAcum, totalPend;
    if (linea) {
        totalPresup = presup * coste;
        totalAct = r2(coste * act);
        totalAnt = ant ? Opt(*ant * coste) : Opt();
        totalAcum = acum * coste;
        // A pending quantity emptied by nuloSiCero counts as 0 again here, so a finished line
        // shows a pending amount of 0 and not a blank.
        totalPend = sinResto(pendiente.value_or(0) * coste);
    } else {
        // Rows above the lines have no single quantity to multiply. Unless todas is set only their
        // current amount is known, and the remaining totals and the percentages stay empty.
        totalAct = d.field("TotalMedicioCertAct").asDouble();
        if (todas) {
            totalPresup = d.field("T_Coste_Reg").asDouble();
            // Previous amounts are found by the pair CodPartA and CodPartB; a pair not found means
            // no value, not 0. With a budget of 1000, 300 before and 200 now, 500 is pending.
            const auto it = anteriores.constFind({d.field("CodPartA").asInt(), d.field("CodPartB").asInt()});
            totalAnt = it != anteriores.constEnd() ? Opt(*it) : Opt();
            totalAcum = nuloSiCero(*totalAct + totalAnt.value_or(0));
            totalPend = sinResto(*totalPresup - totalAcum.value_or(0));
        }
    }
    poner(d, "TotalPresup", totalPresup);
    poner(d, "TotalCertAct", totalAct);
    poner(d, "TotalCertAnt", totalAnt);
    poner(d, "TotalCertAcum", totalAcum);
    poner(d, "TotalCertPendent", totalPend);
    // Only lines feed the footers, so that a column's sum never counts a header.
    poner(d, "clcTotalPresup", linea ? totalPresup : Opt());
    poner(d, "clcTotalCertAct", linea ? totalAct : Opt());
    poner(d, "clcTotalCertAnt", linea ? totalAnt : Opt());
    poner(d, "clcTotalCertAcum", linea ? totalAcum : Opt());
    poner(d, "clcTotalCertPendent", linea ? totalPend : Opt());
    // Guards the divisions in tpc against both a missing and a zero budget.
    const bool conPresupuesto = totalPresup && *totalPresup != 0;
    poner(d, "TpcCertAct", conPresupuesto ? tpc(totalAct, *totalPresup) : Opt());
    poner(d, "TpcCertAnt", conPresupuesto ? tpc(totalAnt, *totalPresup) : Opt());
    poner(d, "TpcCertPendent", conPresupuesto ? tpc(totalPend, *totalPresup) : Opt());
}

void calcularInforme(db::Dataset &d, const core::NumeracionProyecto &n, bool todas, const TotalesAnteriores &anteriores)
{
    codigosInforme(d, n);
    calcularVista(d, n, todas, anteriores);
}

void calcularPendientes(db::Dataset &d, const core::NumeracionProyecto &n, int nivel)
{
    const int tipus = d.field("tipus").asInt();
    codigosInforme(d, n);
    codigoYTexto(d, n, "ShortDesc");
    const double presup = d.field("MedicioPresupost").asDouble();
    // Unlike calcularVista, the unit cost is derived from the row's total. A total of 500 for 10
    // units gives 50; with 4 certified, 6 are pending, and the amounts are 500, 200 and 300, that
    // is 60 percent pending and 40 certified.
    const double coste = costeUnitario(d.field("T_Coste_Reg").asDouble(), presup);
    d.field("CosteOpeUd").setValue(tipus == 5 ? QVariant(coste) : QVariant());
    const Opt cert = leer(d, "MedicioCert");
    const Opt presupuesto = leer(d, "MedicioPresupost");
    // A missing certified quantity counts as 0 for what is pending, yet TotalCert stays empty.
    // Without a budgeted quantity nothing can be pending.
    const Opt pendiente = presupuesto ? Opt(*presupuesto - cert.value_or(0)) : Opt();
    Opt totalPresup, totalCert, totalPend;
    if (tipus == 5) {
        totalPresup = presupuesto ? Opt(r2(coste * *presupuesto)) : Opt();
        totalCert = cert ? Opt(r2(coste * *cert)) : Opt();
        totalPend = pendiente ? Opt(sinResto(r2(coste * *pendiente))) : Opt();
    } else {
        const double medida = d.field("TotalMedicioCert").asDouble();
        totalPresup = r2(d.field("T_Coste_Reg").asDouble());
        totalCert = r2(medida);
        // Subtracts the amounts already rounded, so the pending figure agrees with the two printed
        // beside it.
        totalPend = sinResto(r2(r2(*totalPresup) - r2(medida)));
    }
    // Comes after sinResto, so a remainder below a tenth leaves both the pending amount and its
    // percentage blank.
    totalPend = nuloSiCero(totalPend);
    poner(d, "MedicioPendent", nuloSiCero(pendiente));
    poner(d, "TotalPresup", totalPresup);
    poner(d, "TotalCert", totalCert);
    poner(d, "TotalCertPendent", totalPend);
    const bool conPresupuesto = totalPresup && *totalPresup != 0;
    poner(d, "TpcPendent", conPresupuesto && totalPend ? Opt(r2(*totalPend * 100 / *totalPresup)) : Opt());
    poner(d, "TpcCert", conPresupuesto && totalCert ? Opt(r2(*totalCert * 100 / *totalPresup)) : Opt());
    // The footers add the rows of the level shown, one level only.
    const bool delNivel = tipus == nivel;
    poner(d, "clcTotalPresup", delNivel ? totalPresup : Opt());
    poner(d, "clcTotalCert", delNivel ? totalCert : Opt());
    poner(d, "clcTotalCertPendent", delNivel ? totalPend : Opt());
}

void calcularOperaciones(db::Dataset &d, const core::NumeracionProyecto &n)
{
    // No text field is passed because declararOperaciones declares none.
    codigoYTexto(d, n, nullptr);
    d.field("CosteOpeUd").setValue(costeUnitario(d.field("T_Coste_Reg").asDouble(), d.field("MedicioPresupost").asDouble()));
}

void calcularMedicionInforme(db::Dataset &d)
{
    double total = 0;
    // A row that is not a measurement totals 0. In the others a zero dimension means it was not
    // given and is skipped: PIGUAL 2, LARGO 3, ANCHO 0 and ALTO 1.5 give 9, not 0.
    if (d.field("esMedicio").asBool()) {
        total = d.field("PIGUAL").asDouble();
        for (const char *dim : {"LARGO", "ANCHO", "ALTO"})
            if (const double v = d.field(QLatin1String(dim)).asDouble(); v != 0)
                total *= v;
    }
    d.field("TotalClc").setValue(total);
}

} // namespace kuvo::certification::campos
