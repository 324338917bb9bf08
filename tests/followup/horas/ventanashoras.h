/*
 * Fills the test database with labour cards, two extra projects and a current project, and gives
 * window tests the helpers to read rows, footers and printed texts. The rows are written by plain
 * SQL first; only then is the current project located through the shared data module, whose
 * dataset must see them. A fixture built on this one has to run this SetUp before its own and stop
 * if it failed fatally. Locks are tested through a second connection made from the same settings,
 * so the window and its rival are separate sessions.
 */
#pragma once

#include "../presencia/presenciatest.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "followup/horas/listadohoras.h"
#include "followup/horas/tformhorastareas.h"
#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "testdb.h"

#include <gtest/gtest.h>

namespace kuvo::test {

// The card plan made the current project, with cards on two operations of the first chapter
// and one of the second, and project 4 planned by chart 8 (one chapter), project 5 unplanned.
struct VentanasHorasTest : PresenciaTest {
    void SetUp() override
    {
        PresenciaTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked before more rows are written.
        if (HasFatalFailure())
            return;
        // Used hours per operation: 7003 has 6 + 1 skilled and 2 helper, 7004 has 3 skilled, 7007
        // has 4 labourer, 16 in all. The window tests count on these figures.
        ficha(1, 3, QDate(2027, 3, 2), 6, "OPERARIO", 1);
        ficha(2, 3, QDate(2027, 3, 4), 2, "AYUDANTE");
        ficha(3, 4, QDate(2027, 3, 5), 3, "OPERARIO");
        ficha(4, 7, QDate(2027, 3, 9), 4, "PEON");
        db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TipusPresupto, ELIMINADO) VALUES "
                                      "(4, 'P-04', 'Vivienda', 3, FALSE), (5, 'P-05', 'Local', 2, FALSE)"));
        // Only project 4 gets a chart here; project 5 stays without one for the refusal tests.
        db().execute(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, prstart, ELIMINADO) "
                                      "VALUES (8, 4, 1, :1, FALSE)")
                         .bind("1", dia(40)));
        db().execute(db::SqlStatement("INSERT INTO GANTT_TAREAS (IdTask, TaidProject, TaDescription, TaStart, TaStop, "
                                      "TaWork, NumPartida, NivelTarea, IdAbuelo, HorasConOp) VALUES "
                                      "(8001, 8, 'Solera', :1, :2, 2, '1', 0, 0, 5)")
                         .bind("1", dia(40))
                         .bind("2", dia(42)));
        actual(kProyecto);
    }
    void ficha(int numero, int tarea, QDate dia, double horas, const char *categoria, double extras = 0)
    {
        escribirFicha(db(), {.numero = numero, .chart = kPlan, .tarea = int(id(tarea)), .dia = dia, .horas = horas,
                             .extras = extras, .categoria = categoria});
    }
    void actual(int proyecto)
    {
        // The dataset may be open from an earlier call, and the refresh lets it find rows written
        // by SQL since then.
        db::TableDataset &p = dm->perfilTb();
        if (p.isActive())
            p.refresh();
        else
            p.open();
        // The current project is configured from the located row, so the search must succeed
        // first. This assertion leaves only this method; a test calling it needs
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {proyecto}));
        dm->Configurar_Proyecto_Actual();
    }
    static QStringList ids(const followup::TFormHorasTareas &w)
    {
        QStringList r;
        for (const followup::FilaHoras &f : w.Filas())
            r << QString::number(f.idTask);
        return r;
    }
    // A footer's text under the column.
    static QString pie(const followup::TFormHorasTareas &w, const char *columna)
    {
        // Footers have their own numbering, apart from the grid's columns, so the match is by
        // column name. A column without a footer gives an empty text.
        for (int i = 0; i < w.grHoras->footerCount(); ++i)
            if (w.grHoras->footerColumn(i) == QLatin1String(columna))
                return w.grHoras->footerText(i);
        return {};
    }
    // Every text a listing prints, page by page.
    static QStringList textos(followup::ListadoHoras &listado)
    {
        auto doc = listado.Documento();
        QStringList r;
        for (int p = 0; p < doc->pageCount(); ++p)
            r << doc->pageTexts(p);
        return r;
    }
    // The other workstation's hold on a chart.
    struct OtroPuesto {
        // The connection is declared before the dataset built on it, so the dataset is destroyed
        // first.
        std::unique_ptr<db::Connection> c;
        std::unique_ptr<db::TableDataset> t;
        bool tomar(int chart)
        {
            // Each attempt replaces the dataset of the previous one, so one of these objects is
            // not meant to hold two charts at once.
            t = std::make_unique<db::TableDataset>(*c, QStringLiteral("GANTT_PROYECTOS"));
            return core::BloquearRegistros(*t, QStringLiteral("IDPROJECT"), chart);
        }
    };
    OtroPuesto otroPuesto() { return {kuvo::test::connect(settings), nullptr}; }
};

} // namespace kuvo::test
