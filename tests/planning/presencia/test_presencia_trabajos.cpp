// The work detail of a planned task: what its attendance cards record against what was planned
// and granted, for the task and the tasks below it.
#include "planning/presencia/tformpresenciatrabajos.h"

#include "platform/db/querydataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/gantt/timescale.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "nucleotest.h"
#include "presenciafixture.h"

#include <QDate>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace kuvo;
using planning::TFormPresenciaTrabajos;

namespace {

// A chapter 7001 with its work unit 7002 and two lines 7003 and 7004, then chapter 7005; four
// workers, one of a category the comparison does not list.
class PresenciaTrabajos : public test::NucleoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(test::NucleoTest::SetUp());
        tarea(7001, 0, 10, 6, 4);
        tarea(7002, 7001, 10, 6, 4);
        tarea(7003, 7002, 7, 6, 0);
        tarea(7004, 7002, 3, 0, 4);
        tarea(7005, 0, 20, 0, 0);
        obrero(1, "OPERARIO", "Ana Operaria");
        obrero(2, "AYUDANTE", "Blas Ayudante");
        obrero(3, "PEON", "Carla Peona");
        obrero(4, "ENCARGADO", "Dani Encargado");
    }

    void tarea(int id, int padre, double op, double ay, double pe)
    {
        db::SqlStatement s("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, HorasConOp, "
                           "HorasConAy, HorasConPe) VALUES (:i, :p, 7, :d, :op, :ay, :pe)");
        s.bind("i", id).bind("p", padre ? QVariant(padre) : QVariant()).bind("d", QStringLiteral("Tarea %1").arg(id));
        db().execute(s.bind("op", op).bind("ay", ay).bind("pe", pe));
    }
    void obrero(int nreg, const char *categoria, const char *nombre)
    {
        test::escribirObrero(db(), {.nreg = nreg, .categoria = categoria, .nombre = nombre});
    }
    void ficha(int numero, int tarea, int obrero, QDate dia, double horas, QVariant extras = {})
    {
        test::escribirFicha(db(), {.numero = numero, .chart = 7, .tarea = tarea, .obrero = obrero, .dia = dia,
                                   .horas = horas, .extras = extras});
    }
    // The cards a chapter's detail counts, and one of the next chapter, which it does not.
    void fichas()
    {
        ficha(1, 7003, 1, QDate(2026, 3, 3), 8, 1.5);
        ficha(2, 7003, 2, QDate(2026, 3, 2), 8);
        ficha(3, 7004, 3, QDate(2026, 3, 3), 4, 0);
        ficha(4, 7004, 4, QDate(2026, 3, 2), 6);
        ficha(5, 7001, 1, QDate(2026, 3, 4), 2);
        ficha(6, 7005, 1, QDate(2026, 3, 5), 8);
    }

    static std::optional<double> dia(int y, int m, int d, int hora = 0)
    {
        return gantt::dayNumber(QDateTime(QDate(y, m, d), QTime(hora, 0)));
    }

    QStringList fila(const TFormPresenciaTrabajos &f, const char *nombre) const
    {
        QStringList r;
        for (const char *c : {"Previsto", "Real", "Desviacion"}) {
            const QLabel *l = f.celda(QLatin1String(nombre), QLatin1String(c));
            r << (l ? l->text() : QStringLiteral("<none>"));
        }
        return r;
    }
};

TEST_F(PresenciaTrabajos, AChaptersWorkedHoursCountItsUnitsAndLinesByTheWorkersCategory)
{
    fichas();
    const planning::HorasTrabajos h = planning::Leer_Horas_Trabajos(db(), 7001, 7004);
    // Granted: the chapter's own figures, not a sum over its range.
    EXPECT_DOUBLE_EQ(h.concedidas.operario, 10);
    EXPECT_DOUBLE_EQ(h.concedidas.ayudante, 6);
    EXPECT_DOUBLE_EQ(h.concedidas.peon, 4);
    EXPECT_DOUBLE_EQ(h.trabajadas.operario, 11.5); // 8 + 1,5 extra on the line, 2 on the chapter
    EXPECT_DOUBLE_EQ(h.trabajadas.ayudante, 8);
    EXPECT_DOUBLE_EQ(h.trabajadas.peon, 4);
    // The foreman's hours count in the total only.
    EXPECT_DOUBLE_EQ(h.totalTrabajadas, 29.5);
}

TEST_F(PresenciaTrabajos, TheRangeRunsFromTheFirstTaskToTheLastOnly)
{
    fichas();
    struct Caso {
        int primera, ultima;
        double operario, total;
    };
    for (const Caso &c : {Caso{7003, 7003, 9.5, 17.5}, Caso{7004, 7004, 0, 10}, Caso{7002, 7004, 9.5, 27.5},
                          Caso{7005, 7005, 8, 8}, Caso{7003, 0, 9.5, 17.5}, Caso{7006, 7010, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.primera << ".." << c.ultima);
        const planning::HorasTrabajos h = planning::Leer_Horas_Trabajos(db(), c.primera, c.ultima);
        EXPECT_DOUBLE_EQ(h.trabajadas.operario, c.operario);
        EXPECT_DOUBLE_EQ(h.totalTrabajadas, c.total);
    }
}

TEST_F(PresenciaTrabajos, WithoutAttendanceThePlanShowsAndTheActualCellsStayEmpty)
{
    TFormPresenciaTrabajos f;
    f.Cargar_Detalle_Trabajos(7001, 7004, dia(2026, 3, 2), dia(2026, 3, 12, 12), std::nullopt, std::nullopt,
                              QStringLiteral("1, Cimentaciones"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("1, Cimentaciones"));
    EXPECT_EQ(fila(f, "Inicio"), (QStringList{"02/03/2026", "", ""}));
    EXPECT_EQ(fila(f, "Final"), (QStringList{"12/03/2026", "", ""}));
    EXPECT_EQ(fila(f, "Dias"), (QStringList{"10,50 días", "", ""}));
    EXPECT_EQ(fila(f, "Operario"), (QStringList{"10,00", "0,00", "-10,00"}));
    EXPECT_EQ(fila(f, "Ayudante"), (QStringList{"6,00", "0,00", "-6,00"}));
    EXPECT_EQ(fila(f, "Peon"), (QStringList{"4,00", "0,00", "-4,00"}));
    EXPECT_EQ(fila(f, "Horas"), (QStringList{"20,00", "0,00", "-20,00"}));
    for (ui::DataGrid *g : f.grFichas)
        EXPECT_EQ(g->dataset()->recordCount(), 0) << g->objectName().toStdString();
}

// The start of the first day of 1900's calendar is a date like any other: only a missing date
// means no attendance.
TEST_F(PresenciaTrabajos, DayZeroIsADateNotTheAbsenceOfOne)
{
    TFormPresenciaTrabajos f;
    f.Cargar_Detalle_Trabajos(7001, 7004, dia(1899, 12, 30), dia(1899, 12, 31), dia(1899, 12, 30), dia(1900, 1, 2),
                              QString());
    EXPECT_EQ(fila(f, "Inicio"), (QStringList{"30/12/1899", "30/12/1899", "0"}));
    EXPECT_EQ(fila(f, "Final"), (QStringList{"31/12/1899", "02/01/1900", "2"}));
    EXPECT_EQ(fila(f, "Dias"), (QStringList{"1,00 días", "3 días", "2 días"}));
}

TEST_F(PresenciaTrabajos, DeviationsCountWholeDaysOfTheDifferences)
{
    struct Caso {
        const char *nombre;
        std::optional<double> inicio, fin, inicioReal, finReal;
        QStringList inicioFila, finFila, diasFila;
    };
    const Caso casos[] = {
        {"late by days", dia(2026, 3, 2), dia(2026, 3, 6), dia(2026, 3, 4), dia(2026, 3, 10),
         {"02/03/2026", "04/03/2026", "2"}, {"06/03/2026", "10/03/2026", "4"}, {"4,00 días", "6 días", "2 días"}},
        {"early", dia(2026, 3, 10), dia(2026, 3, 20), dia(2026, 3, 7), dia(2026, 3, 18),
         {"10/03/2026", "07/03/2026", "-3"}, {"20/03/2026", "18/03/2026", "-2"}, {"10,00 días", "11 días", "1 días"}},
        // A planned fraction of a day: the actual dates are whole days, the differences cut.
        {"fractions cut", dia(2026, 3, 2, 18), dia(2026, 3, 5, 6), dia(2026, 3, 4), dia(2026, 3, 5),
         {"02/03/2026", "04/03/2026", "1"}, {"05/03/2026", "05/03/2026", "0"}, {"2,50 días", "1 días", "-1 días"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TFormPresenciaTrabajos f;
        f.Cargar_Detalle_Trabajos(7003, 7003, c.inicio, c.fin, c.inicioReal, c.finReal, QString());
        EXPECT_EQ(fila(f, "Inicio"), c.inicioFila);
        EXPECT_EQ(fila(f, "Final"), c.finFila);
        EXPECT_EQ(fila(f, "Dias"), c.diasFila);
    }
}

TEST_F(PresenciaTrabajos, TheCardListsHoldTheRangesCardsByDateAndWorker)
{
    fichas();
    TFormPresenciaTrabajos f;
    f.Cargar_Detalle_Trabajos(7001, 7004, dia(2026, 3, 2), dia(2026, 3, 6), dia(2026, 3, 2), dia(2026, 3, 5),
                              QString());
    EXPECT_EQ(fila(f, "Operario"), (QStringList{"10,00", "11,50", "1,50"}));
    EXPECT_EQ(fila(f, "Ayudante"), (QStringList{"6,00", "8,00", "2,00"}));
    EXPECT_EQ(fila(f, "Peon"), (QStringList{"4,00", "4,00", "0,00"}));
    EXPECT_EQ(fila(f, "Horas"), (QStringList{"20,00", "29,50", "9,50"}));

    const auto lista = [](db::QueryDataset *q) {
        QStringList r;
        for (q->first(); !q->eof(); q->next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q->field("FECHA").asDate().toString(Qt::ISODate), q->field("NOM").asString())
                     .arg(q->field("OBRERO").asInt())
                     .arg(q->field("TotalHoras").asDouble());
        return r;
    };
    EXPECT_EQ(lista(f.qrFichas[0]), (QStringList{"2026-03-02 Blas Ayudante 2 8", "2026-03-02 Dani Encargado 4 6",
                                                 "2026-03-03 Ana Operaria 1 9.5", "2026-03-03 Carla Peona 3 4",
                                                 "2026-03-04 Ana Operaria 1 2"}));
    EXPECT_EQ(lista(f.qrFichas[1]), (QStringList{"2026-03-03 Ana Operaria 1 9.5", "2026-03-04 Ana Operaria 1 2"}));
    EXPECT_EQ(lista(f.qrFichas[2]), QStringList{"2026-03-02 Blas Ayudante 2 8"});
    EXPECT_EQ(lista(f.qrFichas[3]), QStringList{"2026-03-03 Carla Peona 3 4"});
    EXPECT_EQ(f.grFichas[0]->displayText(2, QStringLiteral("TotalHoras")), QStringLiteral("9,50"));
    EXPECT_EQ(f.grFichas[0]->displayText(0, QStringLiteral("FECHA")), QStringLiteral("02/03/2026"));
}

TEST_F(PresenciaTrabajos, TheDetailShowsModallyAndWritesNothing)
{
    fichas();
    const QVariant antes = db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PRESENCIA"));
    test::DialogScript dialogs;
    QString visto;
    dialogs.answerDialog([&visto](QDialog *d) {
        visto = d->windowTitle() + QStringLiteral(" | ") +
                d->findChild<QTabWidget *>(QStringLiteral("pcPaginas"))->tabText(0);
        return QDialog::Accepted;
    }, QStringLiteral("FormPresenciaTrabajos"));
    TFormPresenciaTrabajos f;
    f.Mostrar_Detalle_Trabajos(7003, 7003, dia(2026, 3, 2), dia(2026, 3, 6), std::nullopt, std::nullopt,
                               QStringLiteral("1.1.1, Zapatas"));
    EXPECT_EQ(visto, QStringLiteral("1.1.1, Zapatas | Horas Empleadas"));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PRESENCIA")).toInt(), antes.toInt());
}

} // namespace
