#pragma once

#include "presupuestofixture.h"

#include "certification/datos/tcertificaciodm.h"
#include "platform/db/querydataset.h"

#include <memory>

namespace kuvo::test {

// The small own-kind budget with round figures, and the certification module on it.
//
//   line 1  1.1.1  10 × 100 = 1000
//   line 2  2.1.1   4 × 100 =  400
//   line 3  3.1.1  20 ×  15 =  300  (annex chapter)
//   line 4  1.1.2   0       =   50  (annex line in a chapter that is not: no budget quantity)
class LineasCertTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        PresupuestoTest::SetUp();
        presupuesto();
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, "
                                          "MEDICION, UNIDAD, TEXTO, OPMEMO, esAnexo) VALUES (1, 4, 5, 1, 1, 2, 0, 'ud', "
                                          "'Ayudas', 'Ayudas', TRUE)"));
        for (auto [n, coste] : {std::pair{1, 1000.0}, std::pair{2, 400.0}, std::pair{3, 300.0}, std::pair{4, 50.0}}) {
            db::SqlStatement s("UPDATE REN_PROY SET T_COSTE_REG = :c, T_PRECIO_UD = 1 WHERE IDPROYECT = 1 AND NUMREG = :n");
            dm->Ejecutar_SQL(s.bind("c", coste).bind("n", n));
        }
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
    }
    void TearDown() override
    {
        cert.reset();
        PresupuestoTest::TearDown();
    }

    // Two lines of chapter 1 whose amounts round down, so that summing them unrounded gains a cent:
    // line 1 at 100.254 and line 5 (1.1.3) at 412.244 a unit.
    void lineasDelCentimo()
    {
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, "
                                          "MEDICION, T_COSTE_REG, T_PRECIO_UD, UNIDAD, TEXTO, OPMEMO, esAnexo) VALUES "
                                          "(1, 5, 5, 1, 1, 3, 10, 4122.44, 1, 'm2', 'Solera', 'Solera', FALSE)"));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_COSTE_REG = 1002.54 WHERE IDPROYECT = 1 AND NUMREG = 1"));
    }

    void certificacion(int id)
    {
        db::SqlStatement s("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, TIPUSCERTIF, "
                           "DOCUMENTID, PC_IVA) VALUES (1, :i, :n, :n, 0, 0, 21)");
        dm->Ejecutar_SQL(s.bind("i", id).bind("n", QString::number(id)));
    }
    void certificar(int id, int operacio, double medicion, double preuud = 0, double anterior = 0)
    {
        db::SqlStatement s("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, MEDICIONANT, PREUUD, "
                           "CODPARTA, CODPARTB, CODPARTC) SELECT 1, :i, NUMREG, :m, :a, :p, CodPartA, CodPartB, CodPartC "
                           "FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :o");
        dm->Ejecutar_SQL(s.bind("i", id).bind("o", operacio).bind("m", medicion).bind("p", preuud).bind("a", anterior));
    }
    // The certifications of project 1, standing on the one of that id.
    void abrir(int id)
    {
        db::QueryDataset &m = cert->CertMaster();
        m.close();
        m.setParam(QStringLiteral("idProyect"), 1);
        ASSERT_TRUE(m.open());
        ASSERT_TRUE(m.locate("IDCERTIFICACIO", {id}));
    }
    // Stands on the row of that level and position; false when there is none.
    static bool fila(db::Dataset &d, int tipus, int a, int b, int c, bool anexo = false)
    {
        for (d.first(); !d.eof(); d.next())
            if (d.field("tipus").asInt() == tipus && d.field("CodPartA").asInt() == a && d.field("CodPartB").asInt() == b
                && d.field("CodPartC").asInt() == c && d.field("esAnexo").asBool() == anexo)
                return true;
        return false;
    }
    static double num(const db::Dataset &d, const char *campo) { return d.field(QLatin1String(campo)).asDouble(); }
    static bool nulo(const db::Dataset &d, const char *campo) { return d.field(QLatin1String(campo)).isNull(); }
    static double suma(db::Dataset &d, const char *campo)
    {
        double s = 0;
        for (d.first(); !d.eof(); d.next())
            s += num(d, campo);
        return s;
    }

    std::unique_ptr<certification::TCertificacioDm> cert;
};

} // namespace kuvo::test
