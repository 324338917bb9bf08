/*
 * Builds a small budget by direct inserts into the project, chapter, work unit and line tables,
 * then opens the quick budget window over it so that tests can drive a real window. The budget
 * must exist before the window: abrir finds the project row by id, puts it in edit and only then
 * constructs the window on the shared data modules. After that, tests move with enFila, read the
 * grid with fila and acceso, and probe the project lock from another seat. TearDown closes
 * whatever window is still open.
 */
#pragma once

// The quick budget window over a small quick budget, opened as the menu opens it.
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

#include "platform/db/sqlstatement.h"
#include "platform/ui/datagrid.h"

#include "rapidofixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <memory>

namespace kuvo::test {

class VentanaRapido : public RapidoTest {
protected:
    void TearDown() override
    {
        // The window works on the fixture's data modules, so it has to be gone before the base
        // teardown runs.
        cerrar();
        RapidoTest::TearDown();
    }

    // Chapters 1 and 2 with a work unit each, three lines, and an annex chapter 3 with one line;
    // the codes typed by hand are the chapter's and work unit's numbers.
    void presupuestoRapido(int id = 1, int modo = 2, bool automatica = true, double m2 = 100)
    {
        obraRapida(id, modo, automatica);
        db::SqlStatement p("UPDATE PROYECT SET M2_CONSTR = :m2 WHERE IDPROYECT = :p");
        dm->Ejecutar_SQL(p.bind("m2", m2).bind("p", id));
        // The third chapter is the annex: a == 3 sets ESANEXO here and on its work unit, and the
        // last line below is flagged to match.
        for (int a = 1; a <= 3; ++a) {
            db::SqlStatement g("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, "
                               "CODPARTAUSER, ESANEXO) VALUES (:p, :a, 'MAN', '', :d, :d, :u, :x)");
            g.bind("p", id).bind("a", a).bind("d", QStringLiteral("Capítulo %1").arg(a)).bind("u", QString::number(a));
            dm->Ejecutar_SQL(g.bind("x", a == 3));
            // Work units exist only in mode 2; in other modes the lines hang directly from the
            // chapter.
            if (modo != 2)
                continue;
            db::SqlStatement s("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, "
                               "DESCRI, SHORTDESCRI, CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (:p, :a, 1, 'MAN', '', '', "
                               ":d, :d, :u, '1', :x)");
            s.bind("p", id).bind("a", a).bind("d", QStringLiteral("Unidad %1.1").arg(a)).bind("u", QString::number(a));
            dm->Ejecutar_SQL(s.bind("x", a == 3));
        }
        // Without work units the second part of the key is 0, and linea then builds the code 1.1
        // where mode 2 gives 1.1.1.
        const int b = modo == 2 ? 1 : 0;
        // The lines are worth 2 × 10,5 = 21, nothing, 4 × 2,25 = 9 and 100 in the annex; the
        // second one covers a line with neither quantity nor price.
        linea(id, 1, 1, b, 1, 2, 10.5);
        linea(id, 2, 1, b, 2, 0, 0);
        linea(id, 3, 2, b, 1, 4, 2.25);
        linea(id, 4, 3, b, 1, 1, 100, true);
    }
    void linea(int id, int numreg, int a, int b, int c, double medicion, double precio, bool anexo = false)
    {
        // The amount is stored as quantity times price, so the line is consistent without a
        // recalculation.
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                           "CodPartAUser, CodPartBUser, CodPartCUser, CodPartUser, UNIDAD, OPMEMO, TEXTO, MEDICION, "
                           "T_PRECIO_UD, T_PRECIO_OPE, esAnexo) VALUES (:p, :n, 5, :a, :b, :c, 'MAN', :ua, :ub, :uc, :u, "
                           "'m2', :t, :t, :m, :pr, :po, :x)");
        const QString codigo = b != 0 ? QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c) : QStringLiteral("%1.%2").arg(a).arg(c);
        s.bind("p", id).bind("n", numreg).bind("a", a).bind("b", b).bind("c", c).bind("ua", QString::number(a));
        s.bind("ub", QString::number(b)).bind("uc", QString::number(c)).bind("u", codigo);
        s.bind("t", QStringLiteral("Partida %1 de la obra").arg(numreg)).bind("m", medicion).bind("pr", precio);
        dm->Ejecutar_SQL(s.bind("po", medicion * precio).bind("x", anexo));
    }

    void medicion(int numreg, int idmedi, double pigual, double largo, double alto, double ancho)
    {
        // TOTAL is stored as 6 whatever the factors, and the project is fixed to 1; a test that
        // needs a coherent row passes factors whose product is 6.
        db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, "
                           "ESMEDICIO) VALUES (1, :n, :m, 'Medida', :p, :l, :al, :an, 6, TRUE)");
        s.bind("n", numreg).bind("m", idmedi).bind("p", pigual).bind("l", largo).bind("al", alto);
        dm->Ejecutar_SQL(s.bind("an", ancho));
    }

    // As the menu opens it: the project current, its row in edit (the lock), the window shown
    // and painted once.
    void abrir(int id = 1)
    {
        db::TableDataset &p = dm->perfilTb();
        if (!p.isActive())
            p.open();
        // The budget was inserted by plain SQL, so a dataset that was already open has to be read
        // again before the row can be found.
        p.refresh();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
        // A failed assertion here only leaves abrir, with no window created, so callers should
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(p.edit());
        ventana = std::make_unique<budgets_quick_fiebdc::TPresupRapidForm>(*dm, *partidas, *rapido);
        ventana->resize(1100, 640);
        ventana->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ventana->MessageTmr->stop(); // the tests drive its ticks
    }
    void cerrar()
    {
        // A test may close the window itself; the call from TearDown then finds none and does
        // nothing.
        if (!ventana)
            return;
        ventana->close();
        ventana.reset();
    }
    void enFila(const char *campos, const QVariantList &valores)
    {
        ASSERT_TRUE(lineas().locate(QLatin1String(campos), valores)) << campos;
        // Stopped again after the move, so that no tick left running by the row change comes in
        // the middle of a test.
        ventana->MessageTmr->stop();
    }
    int fila() const { return rapido->PartidesProjecteTb().currentRow(); }
    ui::DataGrid::CellAccess acceso(const char *columna)
    {
        return ventana->GridOperacions->cellAccess(fila(), ventana->GridOperacions->column(QLatin1String(columna)));
    }
    int cabeceras(int id)
    {
        // Counts rows of type 2 or 3; linea writes type 5, so its rows are never counted.
        db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND (Tipus = 2 OR Tipus = 3)");
        return dm->Entero_SQL(s.bind("p", id));
    }
    bool puedeBloquear(OtroPuestoMaestro &otro, int id)
    {
        // The lock is released whatever the outcome, so the probe does not hold the project
        // against later steps.
        const bool ok = otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {id});
        otro.soltar();
        return ok;
    }
    // The shot of the window for a look by eye, when KUVO_TEST_SHOTS names a folder.
    void foto(const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        ventana->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    // Null until abrir gets past its assertions, and null again after cerrar.
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidForm> ventana;
};

} // namespace kuvo::test
