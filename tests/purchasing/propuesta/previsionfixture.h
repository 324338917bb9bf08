/*
 * Fills the database with two budgets of different kinds and gives the tests an empty forecast to
 * generate into. SetUp builds on the base fixture's budget, so its order matters: the base rows
 * first, then the additions, then the dataset. Tests generate the forecast, assign suppliers
 * through asignar or asignarEn, and read it back with filas. The window tests derive from the same
 * class but pass their window's own dataset to asignarEn.
 */
#pragma once

// The forecast tests' fixture: the small own-kind budget of project 1 (with one more material
// row: 10 × 2 + 5 % = 21 of sand), chapters named, stock and consumption at its site, a FIEBDC
// budget as project 2, and suppliers 1 and 11.
#include "purchasing/propuesta/previsioncompras.h"

#include "platform/db/memdataset.h"

#include "../filascompras.h"
#include "filasguardadas.h"
#include "presupuestofixture.h"

#include <QStringList>

#include <memory>

namespace kuvo::test {

class PrevisionTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        PresupuestoTest::SetUp();
        presupuesto();
        componente(1, "ARE", "Arena de río", "m3", 2, 12.5, 5, 3, 0);
        // Chapter C01 exists under two bases with different descriptions, so a lookup by chapter
        // code alone would give a wrong heading.
        ejecutar("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES ('EDI', 'C01', 'Obra civil'), ('URB', 'C01', "
                 "'Viales')");
        // The forecast for project 1 must show 3 of cement, from warehouse '-'. The 99 in AL01 are
        // there to be left out.
        ejecutar(
            "INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockDisponible, CosteMedio) VALUES ('-', 1, "
            "1, 'CEM', 3, 100), ('-', 2, 3, 'F.LAD', 40, 0.2), ('AL01', 1, 1, 'CEM', 99, 100)");
        // Two consumptions at '-' add up to 1.5 + 1 = 2.5; the 7 from AL01 must not count.
        ejecutar(
            "INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, StockConsumido) VALUES ('-', 1, 1, "
            "'CEM', '2026-03-02', 1.5), ('-', 1, 1, 'CEM', '2026-03-03', 1), ('AL01', 1, 1, 'CEM', '2026-03-03', 7)");
        ejecutar("INSERT INTO BD_PROVE (NREG, NOM) VALUES (1, 'Cementos Aragón'), (11, 'Ferralla Ebro')");
        fiebdc();
        prevision = purchasing::propuesta::Crear_Prevision();
    }
    void ejecutar(const char *sql) { db().execute(db::SqlStatement(sql)); }
    // Project 2, FIEBDC: two lines in chapters 1 and 2 with bricks (20), mortar (30) and labour (10).
    void fiebdc()
    {
        ejecutar("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (2, 'F2', 'Obra FIEBDC', 3)");
        ejecutar("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, ESANEXO) VALUES (2, 1, 'FIE', "
                 "'Fachadas', FALSE), (2, 2, 'FIE', 'Particiones', FALSE)");
        ejecutar(
            "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, MEDICION) VALUES "
            "(2, 1, 5, 1, 1, 1, 'FIE', 100), (2, 2, 5, 2, 1, 1, 'FIE', 50)");
        // A quantity is the line's measurement times both yields: mortar gives 100 × 0.5 × 0.06 =
        // 3. Bricks are used in both lines at different prices, 0.2 and 0.25, which tells merged
        // rows from separate ones.
        ejecutar(
            "INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, UNIDAD, DESCRIP, "
            "RENDTO, RENDTONIVEL1, PRECIO) VALUES (2, 1, 1, 1, 20, 'F.LAD', 'ud', 'Ladrillo perforado', 50, 1, "
            "0.2), (2, 1, 1, 2, 30, 'F.MORTERO.M5', 'm3', 'Mortero M-5', 0.5, 0.06, 60), (2, 1, 1, 3, 10, "
            "'F.OFI', 'h', 'Oficial', 1, 1, 21), (2, 2, 2, 1, 20, 'F.LAD', 'ud', 'Ladrillo perforado', 30, 1, "
            "0.25)");
    }
    // Each row of the forecast: kind|code|description|planned quantity|price|stock|consumed.
    QStringList filas()
    {
        QStringList r;
        db::MemDataset &t = *prevision;
        // The walk moves the dataset's cursor, so a check on the row that is current after
        // generating has to come before a call to this.
        for (t.first(); !t.eof(); t.next()) {
            QStringList f;
            for (const char *campo : {"IdLinea", "IdTipoLinea", "CodMat", "DescMaterialCapitulo", "CantidadPlanif",
                                      "PrecioPlanif", "StockDisp", "StockCons"})
                f << t.field(QLatin1String(campo)).asString();
            r << f.join(u'|');
        }
        return r;
    }
    // A material row given a supplier and a quantity, as the window posts it.
    void asignar(const char *codigo, int proveedor, const char *nombre, double cantidad, double precio,
                 const char *referencia = "")
    {
        asignarEn(*prevision, codigo, proveedor, nombre, cantidad, precio, referencia);
    }
    static void asignarEn(db::MemDataset &t, const char *codigo, int proveedor, const char *nombre, double cantidad,
                          double precio, const char *referencia = "")
    {
        // Finds a row by code alone, which is enough in a global forecast; by chapters a code can
        // repeat. A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_TRUE(t.locate(QStringLiteral("CodMat"), {QString::fromUtf8(codigo)}));
        t.edit();
        t.field("Proveedor").setValue(proveedor);
        t.field("NombreProveedor").setValue(QString::fromUtf8(nombre));
        t.field("Cantidad").setValue(cantidad);
        t.field("Precio").setValue(precio);
        t.field("RefMatProveedor").setValue(QString::fromUtf8(referencia));
        // Uses no discounts and does not set the discount fields, so 8 at 95 gives 760.
        t.field("Total").setValue(purchasing::propuesta::Total_Fila(cantidad, precio, 0, 0));
        t.post();
    }

    // Made anew for each test. Generating again replaces the rows it holds.
    std::unique_ptr<db::MemDataset> prevision;
};

} // namespace kuvo::test
