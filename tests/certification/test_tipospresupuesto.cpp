// The certifications of quick and FIEBDC budgets: what a certified line is worth comes from the
// figures the kind's own line module stored.
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "certification/certificar/certificarlineas.h"
#include "certification/datos/tcertificaciodm.h"
#include "fiebdc/fiebdcfixture.h"
#include "platform/db/querydataset.h"
#include "rapido/rapidofixture.h"

#include <cmath>

namespace kuvo::test {
namespace {

// What each certification test does on its budget's kind: a certification certifying part of
// a line, opened with its value.
struct Certificar {
    core::TDBKUVO &dm;
    std::unique_ptr<certification::TCertificacioDm> cert;

    explicit Certificar(core::TDBKUVO &d) : dm(d), cert(std::make_unique<certification::TCertificacioDm>(d)) {}
    void certificacion(int id, int numreg, double medicion)
    {
        dm.Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                         "TipusCertif, DocumentId, PC_IVA) VALUES (1, :i, :i, :i, 0, 0, 21)")
                            .bind("i", id));
        dm.Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION) "
                                         "VALUES (1, :i, :n, :m)")
                            .bind("i", id)
                            .bind("n", numreg)
                            .bind("m", medicion));
    }
    double valor(int id)
    {
        db::QueryDataset &m = cert->CertMaster();
        m.close();
        m.setParam(QStringLiteral("idProyect"), 1);
        m.open();
        return m.locate(QStringLiteral("IDCERTIFICACIO"), {id}) ? m.field("TotalValor").asDouble() : -1;
    }
    // Half of every budget line certified into the certification through the certify run; the
    // lines view of it opened.
    db::QueryDataset &certificarMitad(int id)
    {
        db::QueryDataset &m = cert->CertMaster();
        m.close();
        m.setParam(QStringLiteral("idProyect"), 1);
        m.open();
        EXPECT_TRUE(m.locate(QStringLiteral("IDCERTIFICACIO"), {id}));
        db::QueryDataset &p = cert->CertPendent();
        p.close();
        p.open();
        std::vector<certification::FilaPendiente> filas;
        for (p.first(); !p.eof(); p.next())
            if (p.field("tipus").asInt() == 5)
                filas.push_back({5, p.field("CodPartA").asInt(), p.field("CodPartB").asInt(), p.field("CodPartC").asInt(),
                                 p.field("NUMREG").asInt(), p.field("MedicioPresupost").asDouble(),
                                 p.field("MedicioPendent").asDouble(), p.field("CosteOpeUd").asDouble(),
                                 p.field("TotalPresup").asDouble(), p.field("NumPartida").asString()});
        certification::CertificadorLineas run(*cert);
        const auto ops = run.Preparar_Operaciones(5, filas, certification::Factores_Modo(2, 50, 0, filas));
        run.Grabar_Operaciones(ops, certification::PorPorcentaje, 2, {});
        cert->Abrir_Lineas();
        return cert->CertAcumulat();
    }
    // The line's stored value per unit times the certified quantity, to the cent.
    double esperado(int numreg, double medicion)
    {
        db::SqlStatement s("SELECT T_COSTE_REG / MEDICION FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
        return std::round(dm.Real_SQL(s.bind("n", numreg)) * medicion * 100) / 100;
    }
};

class CertificacionRapida : public RapidoTest {};

TEST_F(CertificacionRapida, ALineOfAQuickBudgetIsCertifiedAtTheValueTheQuickModuleStored)
{
    obraRapida();
    capitulo(1, 1);
    uobra(1, 1, 1);
    lineas().open();
    lineas().last();
    ASSERT_TRUE(lineas().append());
    lineas().field("CodPartA").setValue(1);
    lineas().field("CodPartB").setValue(1);
    lineas().field("CodPartC").setValue(1);
    lineas().field("MEDICION").setValue(8);
    lineas().field("T_PRECIO_UD").setValue(12.5);
    ASSERT_TRUE(lineas().post());
    const int numreg = lineas().field("NUMREG").asInt();
    dm->Recalcular_Presupuesto();
    Certificar c(*dm);
    EXPECT_GT(c.cert->Importe_Presupuesto(), 0) << "the quick module stored the line's value";
    c.certificacion(1, numreg, 3);
    EXPECT_GT(c.esperado(numreg, 3), 0);
    EXPECT_DOUBLE_EQ(c.valor(1), c.esperado(numreg, 3));
    // Certified by percentage through the certify run, then seen in the lines view.
    c.dm.Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                       "TipusCertif, DocumentId, PC_IVA) VALUES (1, 2, '2', '2', 0, 0, 21)"));
    db::QueryDataset &v = c.certificarMitad(2);
    bool vista = false;
    for (v.first(); !v.eof(); v.next())
        if (v.field("tipus").asInt() == 5) {
            vista = true;
            EXPECT_DOUBLE_EQ(v.field("MedicioCertAct").asDouble(), 4);
            EXPECT_DOUBLE_EQ(v.field("MedicioCertAnt").asDouble(), 3);
            EXPECT_DOUBLE_EQ(v.field("MedicioPendent").asDouble(), 1);
            EXPECT_DOUBLE_EQ(v.field("TotalCertAct").asDouble(), c.esperado(numreg, 4));
        }
    EXPECT_TRUE(vista);
}

class CertificacionFiebdc : public FiebdcTest {};

TEST_F(CertificacionFiebdc, ALineOfAFiebdcBudgetIsCertifiedAtItsStoredValueAndALineWithoutQuantityAtNothing)
{
    obraFiebdc();
    lineaFiebdc(1, 1, 4);
    lineaFiebdc(2, 2, 0);
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_UD = 33.3 WHERE IDPROYECT = 1"));
    dm->Recalcular_Presupuesto();
    Certificar c(*dm);
    EXPECT_GT(c.cert->Importe_Presupuesto(), 0) << "the FIEBDC module stored the line's value";
    c.certificacion(1, 1, 1);
    c.certificacion(2, 2, 1);
    EXPECT_GT(c.esperado(1, 1), 0);
    EXPECT_DOUBLE_EQ(c.valor(1), c.esperado(1, 1));
    EXPECT_DOUBLE_EQ(c.valor(2), 0);
    // The certify run on a FIEBDC budget: half of the line with quantity, nothing of the other.
    c.dm.Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                       "TipusCertif, DocumentId, PC_IVA) VALUES (1, 3, '3', '3', 0, 0, 21)"));
    db::QueryDataset &v = c.certificarMitad(3);
    int lineasVistas = 0;
    for (v.first(); !v.eof(); v.next())
        if (v.field("tipus").asInt() == 5) {
            ++lineasVistas;
            EXPECT_DOUBLE_EQ(v.field("MedicioCertAct").asDouble(), 2);
            EXPECT_DOUBLE_EQ(v.field("TotalCertAct").asDouble(), c.esperado(1, 2));
        }
    EXPECT_EQ(lineasVistas, 1);
}

} // namespace
} // namespace kuvo::test
