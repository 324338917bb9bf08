/*
 * Seeds FIEBDC projects, lines and decomposition rows with plain SQL and reads the figures back
 * the same way, so a test sees what the module stored and not what its dataset holds. SetUp builds
 * the module but no project: a test calls obraFiebdc first, then lineaFiebdc and desc, then the
 * module. Seeded rows are raw, with no price carried up until the module is asked to. The line and
 * row helpers work on project 1.
 */
#pragma once

#include "partidas/partidasfixture.h"

#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "platform/db/tabledataset.h"

#include "dialogscript.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>

namespace kuvo::test {

// The FIEBDC line module over the chapters module, registered as the FIEBDC kind's line module,
// with a FIEBDC project made current.
class FiebdcTest : public PartidasTest {
protected:
    void SetUp() override
    {
        // The base goes first because the module is built on the dm and partidas it leaves ready.
        PartidasTest::SetUp();
        fiebdc = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partidas);
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_FIEBDC();
    }
    void TearDown() override
    {
        // Undone in reverse: the module goes while dm and partidas still exist, then the entry for
        // kind 3 is emptied, since the registration belongs to no fixture object and would
        // otherwise reach the next test.
        fiebdc.reset();
        core::TDBKUVO::Registrar_Modulo_Lineas(3, {});
        PartidasTest::TearDown();
    }

    void obraFiebdc(int id = 1, int modo = 2, bool automatica = true)
    {
        // Kind 3 is the one TearDown unregisters. The percentages 4, 6 and 13 feed the figures of
        // a posted line, so changing them changes expected values in the tests.
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, AutoNumerar, "
                           "FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, THORA_OP, THORA_AY, THORA_PE, PC_REG, "
                           "CoefMatEstimat, CoefMoEstimat, CoefGastosGenEstimat, GV_TOTAL, PC_BFO, PC_GG) VALUES (:id, :cod, "
                           "'Obra FIEBDC', 3, :m, :auto, '%d', '%d', '%d', '.', 21, 18, 16, 4, 0.55, 0.35, 0.1, 0, 6, 13)");
        s.bind("id", id).bind("cod", QStringLiteral("F%1").arg(id)).bind("m", modo).bind("auto", automatica);
        dm->Ejecutar_SQL(s);
        // The row was inserted behind the dataset's back, so it is reread or opened before locate
        // can make the project current.
        db::TableDataset &p = dm->perfilTb();
        if (p.isActive())
            p.refresh();
        else
            p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
    }
    // A line of project 1 at a place, with its regulators.
    void lineaFiebdc(int numreg, int c, double medicion = 1, double tpcMO = 0)
    {
        // The unit price starts at 0, so a price found later was put there by the module or by the
        // test itself.
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, MEDICION, "
                           "T_PRECIO_UD, TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo) VALUES (1, :n, 5, 1, 1, :c, 'FIE', :m, 0, "
                           ":mo, 0, 0, 0)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("c", c).bind("m", medicion).bind("mo", tpcMO));
    }
    // A decomposition row of line `linea` of project 1: number `maestro` under `padre` (0 on level 1).
    void desc(int linea, int maestro, int padre, int tipo, double rendto, double precio, const char *codigo = "X")
    {
        db::SqlStatement s("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE, TIPO, "
                           "CODIGOFIEBDC, RENDTO, PRECIO, TOTAL) VALUES (1, :n, :l, :m, :d, :t, :c, :r, :p, :tot)");
        // Only level 1 rows carry the line's number in NUMREG; deeper ones get -35 and are tied to
        // the line by NUMREG2 and to their parent by NUMREG2DETALLE, which is null on level 1.
        s.bind("n", padre == 0 ? linea : -35).bind("l", linea).bind("m", maestro);
        s.bind("d", padre == 0 ? QVariant() : QVariant(padre)).bind("t", tipo).bind("c", QString::fromLatin1(codigo));
        dm->Ejecutar_SQL(s.bind("r", rendto).bind("p", precio).bind("tot", precio * rendto));
    }
    double enLinea(int numreg, const char *columna)
    {
        // A column name cannot be bound, so it is spliced into the text while the line number
        // stays a parameter.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(columna)));
        return dm->Real_SQL(s.bind("n", numreg));
    }
    double enFila(int linea, int maestro, const char *columna)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG2 = :l AND NUMREG2MAESTRO = :m")
                               .arg(QLatin1String(columna)));
        return dm->Real_SQL(s.bind("l", linea).bind("m", maestro));
    }
    // Every stored value of the project's decomposition rows and lines, to compare before and after.
    QStringList foto()
    {
        QStringList r;
        for (const char *sql : {"SELECT NUMREG2, NUMREG2MAESTRO, NIVEL, RENDTONIVEL1, PRECIO, TOTAL FROM REN_MATER "
                                "WHERE IDPROYECT = 1 ORDER BY NUMREG2, NUMREG2MAESTRO",
                                "SELECT NUMREG, T_PRECIO_UD, CostUdMo, CostUdMat, CostUdMaq, CostUdMedAux, REND_MO FROM "
                                "REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"}) {
            QSqlQuery q = db().exec(db::SqlStatement(QString::fromLatin1(sql)));
            while (q.next()) {
                QStringList v;
                // Nulls print as "-", so a null that turns into 0 shows up as a change.
                for (int i = 0; i < q.record().count(); ++i)
                    v << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toDouble()));
                r << v.join(u' ');
            }
        }
        return r;
    }
    db::TableDataset &lineas() { return fiebdc->PartidesProjecteTb(); }

    DialogScript dialogs;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> fiebdc;
};

} // namespace kuvo::test
