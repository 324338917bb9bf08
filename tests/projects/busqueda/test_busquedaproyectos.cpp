/*
 * Checks the project search and what is built on its result: the criteria dialog, the filtered
 * list, the printed listing and card, the print notice, and the picker that turns a Gantt chart
 * into a work reference. Records are written straight into the tables and the real dialogs are
 * run. A DialogScript holds the user's actions, queued before the modal call that needs them.
 * BusquedaProyectos supplies the project records and scripted pickers, and RefProyecto adds a
 * planned project with its chart.
 */
#include "core/datos/tdbkuvo.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "projects/busqueda/tflist_perfil.h"
#include "projects/busqueda/tformfichaproyectobuscar.h"
#include "projects/busqueda/tformlistfichaproyectobuscar.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/busqueda/tformseleccionrefproyecto.h"
#include "projects/busqueda/tfrm_imprimir.h"

#include "ventanasfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

class BusquedaProyectos : public MaestrosTest {
protected:
    void insertar(const char *tabla, const QVariantMap &valores)
    {
        // Builds one numbered marker per column: keys A and B give (A,B) VALUES (:v0,:v1). Values
        // are bound and not pasted into the text, so names with quotes go in as they are; table
        // and column names do become part of the SQL.
        QStringList columnas, marcas;
        int i = 0;
        for (auto it = valores.begin(); it != valores.end(); ++it, ++i) {
            columnas << it.key();
            marcas << QStringLiteral(":v%1").arg(i);
        }
        db::SqlStatement s(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QLatin1String(tabla), columnas.join(u','), marcas.join(u',')));
        // Walks the same map again. QVariantMap iterates in key order, so marker i meets the value
        // of column i.
        i = 0;
        for (auto it = valores.begin(); it != valores.end(); ++it, ++i)
            s.bind(QStringLiteral("v%1").arg(i), it.value());
        db().execute(s);
    }
    void proyecto(int id, const QString &codigo, const QString &nombre, const QString &cliente, const QDate &fecha,
                  int estado, double importe, const QVariantMap &mas = {})
    {
        QVariantMap v{{"IDPROYECT", id},         {"CODPROY", codigo},      {"DESCRIP", nombre},
                      {"PROPIEDAD", cliente},    {"PRES_FECHA", fecha},    {"ESTADOPROYECTO", estado},
                      {"IMPORTEPRESUPUESTO", importe}, {"ELIMINADO", false}, {"MONEDA", "Euro"}};
        // Extra values are laid over the defaults: a key already present is replaced, a new one
        // adds a column to the INSERT.
        for (auto it = mas.begin(); it != mas.end(); ++it)
            v.insert(it.key(), it.value());
        insertar("PROYECT", v);
    }
    // The cursor of the list, filtered as the list filters it.
    db::TableDataset &lista(const CriteriosListado &c)
    {
        // There is one shared table behind every call. A second call changes the filter under a
        // reference obtained earlier, so read the first result before asking for another.
        db::TableDataset &p = dm->perfilTb();
        if (!p.isActive())
            p.open();
        // The criteria are captured by value because the filter stays on the table after this call
        // returns.
        p.setFilter([c](const db::Dataset &d) { return c.admite(d); });
        p.first();
        return p;
    }
    static QList<int> ids(db::Dataset &p)
    {
        // Walks the whole list and leaves the cursor at its end, so a test that needs a current
        // row must locate it afterwards.
        QList<int> out;
        for (bool hay = p.first(); hay && !p.eof(); hay = p.next())
            out << p.field("IDPROYECT").asInt();
        return out;
    }
    // Runs the search dialog with what the user does in it.
    std::optional<CriteriosListado> buscar(DialogScript &guion,
                                           const std::function<void(TFormFichaProyectoBuscar &)> &usuario,
                                           const std::function<void()> &anidados = {})
    {
        // The lambda can hold usuario by reference because the dialog runs before buscar returns.
        // It hands back the result that the user's clicks left in the dialog.
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormFichaProyectoBuscar *>(d);
                EXPECT_TRUE(f);
                if (f)
                    usuario(*f);
                return d->result();
            },
            QStringLiteral("FormFichaProyectoBuscar"));
        // Answers for pickers opened from inside the search dialog are queued after its own, in
        // the order in which the windows appear.
        if (anidados)
            anidados();
        TFormFichaProyectoBuscar dialogo;
        return dialogo.Seleccionar_Criterios();
    }
    // Answers the project picker by choosing that project.
    static void elegirProyecto(DialogScript &guion, int id)
    {
        // The id is captured by value: this function has returned long before the picker opens.
        guion.answerDialog(
            [id](QDialog *d) {
                auto *p = qobject_cast<TFormSeleccionProyecto *>(d);
                // Accepting takes the picker's current row, so the cursor is moved to the project
                // first. An id that is not there fails the expectation but still closes the
                // picker.
                EXPECT_TRUE(p && p->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {id})) << id;
                if (p)
                    p->bbAceptarProyecto->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionProyecto"));
    }
    // Answers the customer picker by choosing that record.
    static void elegirCliente(DialogScript &guion, int nreg)
    {
        // Works like elegirProyecto, with the customer found by NREG.
        guion.answerDialog(
            [nreg](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionMaestro *>(d);
                EXPECT_TRUE(f && f->qrSeleccion->locate(QStringLiteral("NREG"), {nreg})) << nreg;
                if (f)
                    f->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionCliente"));
    }
};

TEST_F(BusquedaProyectos, PresetsTheCurrentMonth)
{
    struct Caso {
        QDate hoy, desde, hasta;
    };
    // Covers a leap February (the 29th), the turn of the year, a plain February and a 30-day month
    // entered on its first day.
    const Caso casos[] = {
        {{2024, 2, 15}, {2024, 2, 1}, {2024, 2, 29}},
        {{2023, 12, 10}, {2023, 12, 1}, {2023, 12, 31}},
        {{2023, 2, 28}, {2023, 2, 1}, {2023, 2, 28}},
        {{2024, 4, 1}, {2024, 4, 1}, {2024, 4, 30}},
    };
    TFormFichaProyectoBuscar f;
    for (const Caso &c : casos) {
        // The form is reused for each case, so the tick is removed first; otherwise one left from
        // the previous round would pass for the work of Preparar.
        f.cbFechas->setChecked(false);
        f.Preparar(c.hoy);
        EXPECT_TRUE(f.cbFechas->isChecked());
        EXPECT_EQ(f.deDesde->date(), c.desde) << c.hoy.toString().toStdString();
        EXPECT_EQ(f.deHasta->date(), c.hasta) << c.hoy.toString().toStdString();
    }
    EXPECT_FALSE(f.cbCliente->isChecked());
    EXPECT_EQ(f.edCliente->text(), QStringLiteral("< Todos los clientes >"));
    EXPECT_EQ(f.edProyecto->text(), QStringLiteral("< Todas las obras >"));
}

TEST_F(BusquedaProyectos, RefusesNoCriterionAndReversedDatesThenAcceptsEqualDates)
{
    DialogScript guion;
    const QDate dia(2024, 3, 5);
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormFichaProyectoBuscar *>(d);
            // With the dates unticked no criterion is left, so accepting must be refused. A result
            // still at zero shows that the dialog was not closed.
            f->cbFechas->setChecked(false);
            f->bbAceptar->click();
            EXPECT_FALSE(d->result()) << "stays open";
            f->cbFechas->setChecked(true);
            f->deDesde->setDate(dia);
            // The end is one day before the start, which is refused too. Moving it to the same day
            // afterwards makes a valid one-day range.
            f->deHasta->setDate(dia.addDays(-1));
            f->bbAceptar->click();
            EXPECT_FALSE(d->result()) << "stays open";
            f->deHasta->setDate(dia);
            f->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormFichaProyectoBuscar"));
    // Both messages come up while the dialog's answer is running, so they are queued behind it in
    // the order of the two refused clicks.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
    TFormFichaProyectoBuscar dialogo;
    const std::optional<CriteriosListado> c = dialogo.Seleccionar_Criterios();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->desde, dia);
    EXPECT_EQ(c->hasta, dia);
    EXPECT_TRUE(c->cliente.isEmpty());
    EXPECT_EQ(c->idProyecto, 0);
}

// Names with quotes, wildcards and accents: the search finds the projects of that customer only,
// in the cursor's filter and in SQL alike.
TEST_F(BusquedaProyectos, CustomerSearchFindsExactlyThatCustomer)
{
    // Each name comes with a near twin that a careless comparison would also find: a doubled
    // quote, a percent sign or underscore acting as a wildcard, and letters without their accents.
    const QStringList nombres{QStringLiteral("O'Brien & Hijos"), QStringLiteral("O''Brien & Hijos"),
                              QStringLiteral("50% Obras"),       QStringLiteral("50x Obras"),
                              QStringLiteral("Reformas_Ñú"),     QStringLiteral("ReformasXÑú"),
                              QStringLiteral("Ñández"),          QStringLiteral("Nandez")};
    for (int i = 0; i < nombres.size(); ++i) {
        // Customer i + 1 owns project 10 + i, so the expected id can be worked out from the
        // position in the list.
        fila(TipoMaestro::Cliente, i + 1, nombres[i]);
        proyecto(10 + i, QStringLiteral("P%1").arg(i), QStringLiteral("Obra %1").arg(i), nombres[i],
                 QDate(2024, 2, 10), 0, 100);
    }
    // A second project for the first customer, so that one search has to return two records.
    proyecto(30, QStringLiteral("P30"), QStringLiteral("Otra"), nombres[0], QDate(2024, 2, 11), 0, 100);
    for (int i = 0; i < nombres.size(); ++i) {
        DialogScript guion;
        const auto c = buscar(
            guion,
            [&](TFormFichaProyectoBuscar &f) {
                f.cbFechas->setChecked(false);
                // Choosing through the picker fills in the name and ticks the criterion by itself.
                f.sbCliente->click();
                EXPECT_EQ(f.edCliente->text(), nombres[i]);
                EXPECT_TRUE(f.cbCliente->isChecked());
                f.bbAceptar->click();
            },
            [&] { elegirCliente(guion, i + 1); });
        ASSERT_TRUE(c);
        EXPECT_EQ(c->cliente, nombres[i]);
        QList<int> esperados{10 + i};
        if (i == 0)
            esperados << 30;
        // The list puts the newest first, which would give 30 before 10 for the first customer, so
        // the ids are sorted before comparing.
        QList<int> hallados = ids(lista(*c));
        std::sort(hallados.begin(), hallados.end());
        EXPECT_EQ(hallados, esperados) << nombres[i].toStdString();
        // The same criteria turned into SQL must count as many records as the filter let through;
        // the two ways of searching may not drift apart.
        EXPECT_EQ(dm->Entero_SQL(c->consulta(QStringLiteral("COUNT(*)"))), esperados.size())
            << nombres[i].toStdString();
    }
}

TEST_F(BusquedaProyectos, ProjectChoiceCancelAndBorderClose)
{
    proyecto(5, QStringLiteral("P-05"), QStringLiteral("Nave"), QStringLiteral("Ebro"), QDate(2024, 2, 1), 1, 10);
    proyecto(6, QStringLiteral("P-06"), QStringLiteral("Casa"), QStringLiteral("Ebro"), QDate(2024, 2, 2), 1, 10);
    {
        DialogScript guion;
        const auto c = buscar(
            guion,
            [](TFormFichaProyectoBuscar &f) {
                f.cbFechas->setChecked(false);
                f.sbProyecto->click();
                EXPECT_TRUE(f.cbProyecto->isChecked());
                EXPECT_EQ(f.proyectoElegido(), 6);
                f.bbAceptar->click();
            },
            [&] { elegirProyecto(guion, 6); });
        ASSERT_TRUE(c);
        EXPECT_EQ(c->idProyecto, 6);
        // The criteria carry the code and name joined for display along with the id that does the
        // filtering.
        EXPECT_EQ(c->proyecto, QStringLiteral("P-06 - Casa"));
        EXPECT_EQ(ids(lista(*c)), QList<int>{6});
    }
    {
        // Clearing the tick forgets the project: only the dates remain.
        DialogScript guion;
        // Ticks the box without opening a picker, then clears it. The dates are still there
        // because the dialog presets the current month.
        const auto c = buscar(guion, [](TFormFichaProyectoBuscar &f) {
            f.cbProyecto->setChecked(true);
            f.cbProyecto->setChecked(false);
            EXPECT_EQ(f.edProyecto->text(), QStringLiteral("< Todas las obras >"));
            f.bbAceptar->click();
        });
        ASSERT_TRUE(c);
        EXPECT_EQ(c->idProyecto, 0);
        EXPECT_TRUE(c->desde.isValid());
    }
    // The record list's entry: cancelled it leaves the criteria; closed by the border it clears
    // the search and keeps the state.
    CriteriosListado actuales;
    // Starts with a state and a customer, so that each way of closing shows which of the two it
    // touches.
    actuales.estado = 2;
    actuales.cliente = QStringLiteral("Ebro");
    {
        DialogScript guion;
        guion.answerDialog(
            [](QDialog *d) {
                // The Cancel button gives false and leaves the caller's criteria as they were.
                qobject_cast<TFormFichaProyectoBuscar *>(d)->bbCancelar->click();
                return d->result();
            },
            QStringLiteral("FormFichaProyectoBuscar"));
        EXPECT_FALSE(TFormFichaProyectoBuscar::Buscar_Proyectos(actuales));
        EXPECT_EQ(actuales.cliente, QStringLiteral("Ebro"));
    }
    {
        DialogScript guion;
        // Closes the dialog without pressing any button, as the window border does. Here the call
        // returns true and the search part is emptied, while state 2 survives.
        guion.answerDialog([](QDialog *) { return int(QDialog::Rejected); },
                           QStringLiteral("FormFichaProyectoBuscar"));
        EXPECT_TRUE(TFormFichaProyectoBuscar::Buscar_Proyectos(actuales));
        EXPECT_TRUE(actuales.cliente.isEmpty());
        EXPECT_FALSE(actuales.desde.isValid());
        EXPECT_EQ(actuales.estado, std::optional<int>(2));
    }
}

TEST_F(BusquedaProyectos, StateAndCriteriaTexts)
{
    // A null state reads like 0, and a number outside 0 to 3 gives an empty text.
    const std::pair<QVariant, const char *> estados[] = {{QVariant(), "Presupuestado"}, {0, "Presupuestado"},
                                                         {1, "Aceptado"},               {2, "En Ejecución"},
                                                         {3, "Finalizado"},             {7, ""}};
    for (const auto &[valor, texto] : estados)
        EXPECT_EQ(TFormListFichaProyectoBuscar::Texto_Estado(valor), QString::fromUtf8(texto));

    // Three cases: no criterion, a state alone, and a full search without a state. The trailing
    // spaces are part of the expected texts, and the quote and percent sign in the customer must
    // come out unchanged.
    CriteriosListado todo;
    CriteriosListado estado;
    estado.estado = 3;
    CriteriosListado busqueda;
    busqueda.desde = QDate(2024, 2, 1);
    busqueda.hasta = QDate(2024, 2, 29);
    busqueda.cliente = QStringLiteral("O'Brien 50%");
    busqueda.idProyecto = 4;
    busqueda.proyecto = QStringLiteral("P-04 - Nave");
    const std::pair<CriteriosListado, const char *> casos[] = {
        {todo, "Criterios de selección: Todos los Proyectos "},
        {estado, "Criterios de selección: Proyectos Finalizados. Todos los Clientes. Todos los Proyectos "},
        {busqueda, "Criterios de selección: Todos los Proyectos De 01/02/2024 a 29/02/2024. Cliente: O'Brien 50%. "
                   "Proyecto: P-04 - Nave. "},
    };
    for (const auto &[c, texto] : casos)
        EXPECT_EQ(TFormListFichaProyectoBuscar::Texto_Criterios(c), QString::fromUtf8(texto));
}

TEST_F(BusquedaProyectos, ListingPrintsTheListedRowsAndTheirTotal)
{
    proyecto(1, QStringLiteral("P-01"), QStringLiteral("Nave"), QStringLiteral("O'Brien"), QDate(2024, 2, 3), 1,
             1234.5, {{"M2_CONSTR", 250.0}, {"PROP_TELEF", "976000001"}});
    proyecto(2, QStringLiteral("P-02"), QStringLiteral("Casa"), QStringLiteral("O'Brien"), QDate(2024, 2, 20), 2,
             1000, {{"M2_CONSTR", 90.0}, {"PROP_TELEF", "976000002"}});
    // Falls inside the dates but belongs to another customer, so its absence shows that the
    // customer criterion is applied.
    proyecto(3, QStringLiteral("P-03"), QStringLiteral("Fuera"), QStringLiteral("Otro"), QDate(2024, 2, 21), 1, 5);
    CriteriosListado c;
    c.cliente = QStringLiteral("O'Brien");
    c.desde = QDate(2024, 2, 1);
    c.hasta = QDate(2024, 2, 29);
    db::TableDataset &p = lista(c);
    // Puts the cursor on the older project, the second row of the list. Printing walks the rows,
    // and the check after it shows that the cursor was put back.
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {1}));
    TFormListFichaProyectoBuscar listado(p, c);
    const QStringList t = textos(*listado.Documento());
    EXPECT_EQ(p.field("IDPROYECT").asInt(), 1) << "the cursor stays on its row";
    const QStringList cabecera{"Fecha", "Código", "Proyectos", "M2", "Importe", "Estado", "Propiedad", "Teléfono"};
    ASSERT_GE(t.indexOf(QStringLiteral("Fecha")), 0) << t.join(u'|').toStdString();
    // Compares a run of eight neighbouring texts, so the order of the headings counts too.
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Fecha")), 8), cabecera);
    EXPECT_TRUE(t.contains(QStringLiteral("Criterios de selección: Todos los Proyectos De 01/02/2024 a 29/02/2024. "
                                          "Cliente: O'Brien. Todos los Proyectos ")))
        << t.join(u'|').toStdString();
    // The cursor's order: the newest first.
    const QStringList filas{"20/02/2024", "P-02", "Casa", "90,00", "1.000,00", "En Ejecución", "O'Brien", "976000002",
                            "03/02/2024", "P-01", "Nave", "250,00", "1.234,50", "Aceptado", "O'Brien", "976000001",
                            "2.234,50"};
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("20/02/2024")), filas.size()), filas) << t.join(u'|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Fuera")));

    // An empty list still prints its headers, its criteria and a total of 0,00.
    CriteriosListado nadie;
    nadie.cliente = QStringLiteral("Nadie");
    // This refilters the table that p also refers to. The texts of the first listing were taken
    // before, so they are not affected.
    TFormListFichaProyectoBuscar vacio(lista(nadie), nadie);
    const QStringList v = textos(*vacio.Documento());
    EXPECT_TRUE(v.contains(QStringLiteral("Fecha")));
    EXPECT_TRUE(v.contains(QStringLiteral("0,00"))) << v.join(u'|').toStdString();
    EXPECT_TRUE(v.contains(QStringLiteral("Criterios de selección: Todos los Proyectos Cliente: Nadie. Todos los Proyectos ")))
        << v.join(u'|').toStdString();
}

namespace {

bool contiene(const report::PageItem &a, const report::PageItem &b)
{
    // An item fully inside another counts as framed by it and not as a collision.
    return a.rect.contains(b.rect);
}

QString describir(const report::PageItem &i)
{
    const QRectF &r = i.rect;
    return QStringLiteral("«%1» (%2, %3, %4 × %5)").arg(i.text).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// What on a page runs into something it does not frame, and what shows less than its text. A
// name filled to its length with 'W' may be cut at its box's end, its start shown.
QStringList choques(const report::Document &d)
{
    QStringList fallos;
    for (int pag = 0; pag < d.pageCount(); ++pag) {
        const QList<report::PageItem> &items = d.pages[pag].items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const report::PageItem &a = items[i];
            // Starts at i + 1 so that each pair is looked at once. Items that overlap are reported
            // unless one holds the other, as a box holds its text.
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                const report::PageItem &b = items[j];
                if (a.rect.intersects(b.rect) && !contiene(a, b) && !contiene(b, a))
                    fallos << describir(a) + QStringLiteral(" sobre ") + describir(b);
            }
            if (a.kind != report::PageItem::Kind::Text || a.text.isEmpty())
                continue;
            // Wrapped text is measured by the height it needs at the box's width, unwrapped text
            // by its width. Half a unit of slack keeps rounding from being reported as a cut.
            const bool cabe = a.wordWrap
                                  ? report::textHeight(a.text, a.font, a.rect.width(), true) <= a.rect.height() + 0.5
                                  : report::textWidth(a.text, a.font) <= a.rect.width() + 0.5;
            // Five W in a row mark a name filled to its length. Its cut is accepted on a single
            // left-aligned line, where the start stays visible; wrapped or aligned otherwise, it
            // is reported.
            const bool nombre = a.text.contains(QStringLiteral("WWWWW"));
            if (!cabe && (!nombre || a.wordWrap || !(a.alignment & Qt::AlignLeft)))
                fallos << describir(a) + QStringLiteral(" cortado");
        }
    }
    return fallos;
}

} // namespace

TEST_F(BusquedaProyectos, ListAndCardAtTheirWidestKeepEveryColumnApart)
{
    // With the company logo in the header.
    const QString logo = QDir(programFolder()).filePath(QStringLiteral("LogoEmpresa.png"));
    QImage imagen(400, 240, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    ASSERT_TRUE(imagen.save(logo));
    // The logo path is shared by the whole program, so the old value is kept here and put back at
    // the end of the test.
    const QString logoAntes = core::RutaLogoEmpresa;
    core::RutaLogoEmpresa = logo;
    // One project for each state, so every state text is printed; proyectoAlMaximo then widens
    // each record.
    for (int estado = 0; estado < 4; ++estado) {
        proyecto(estado + 1, QStringLiteral("P"), QStringLiteral("Obra"), QString(), QDate(2088, 8, 28), estado, 0);
        proyectoAlMaximo(db(), estado + 1);
    }
    // These criteria are there for the header text, with names at full length. The table itself is
    // filtered by empty criteria, so all four projects are listed whatever c says.
    CriteriosListado c;
    c.estado = 2;
    c.desde = QDate(2088, 8, 1);
    c.hasta = QDate(2088, 8, 31);
    c.cliente = QString(40, u'W');
    c.idProyecto = 3;
    c.proyecto = QString(10, u'W') + QStringLiteral(" - ") + QString(40, u'W');
    db::TableDataset &p = lista(CriteriosListado());
    ASSERT_EQ(ids(p).size(), 4);
    const auto listado = TFormListFichaProyectoBuscar(p, c).Documento();
    const QStringList t = textos(*listado);
    for (const char *estado : {"Presupuestado", "Aceptado", "En Ejecución", "Finalizado"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(estado))) << estado;
    EXPECT_TRUE(t.contains(QStringLiteral("99.999.999.999,99"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("399.999.999.999,96"))) << t.join(u'|').toStdString();
    // Comparing the joined list with an empty text makes a failure show each collision and not
    // just their number.
    EXPECT_EQ(choques(*listado).join(u'\n').toStdString(), "");

    // The card prints the current row, and the earlier count through ids left the cursor at the
    // end.
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {1}));
    const auto ficha = TFList_Perfil(p).Documento();
    EXPECT_TRUE(textos(*ficha).contains(QStringLiteral("Sistema Construcción")));
    EXPECT_EQ(choques(*ficha).join(u'\n').toStdString(), "");
    core::RutaLogoEmpresa = logoAntes;
}

TEST_F(BusquedaProyectos, TheSearchBoxesShowTheChosenNamesFromTheirStart)
{
    proyecto(6, QStringLiteral("P-06"), QStringLiteral("Casa"), QString(), QDate(2024, 2, 2), 1, 10);
    proyectoAlMaximo(db(), 6);
    DialogScript guion;
    buscar(
        guion,
        [](TFormFichaProyectoBuscar &f) {
            f.sbProyecto->click();
            // 53 characters: a code of 10, the separator of 3 and a name of 40.
            muestraDesdeElPrincipio(*f.edProyecto, 10 + 3 + 40);
            EXPECT_EQ(f.edProyecto->text(), QString(10, u'W') + QStringLiteral(" - ") + QString(40, u'W'));
            muestraDesdeElPrincipio(*f.edCliente, 40);
            f.bbAceptar->click();
        },
        [&] { elegirProyecto(guion, 6); });
}

TEST_F(BusquedaProyectos, CardPrintsTheCurrentProject)
{
    proyecto(1, QStringLiteral("P-01"), QStringLiteral("Nave"), QStringLiteral("Ebro S.A."), QDate(2024, 2, 3), 1, 10,
             {{"SIST_CONST", "Hormigón"},
              {"ZCONVENIO", "Zaragoza"},
              {"M2_CONSTR", 250.0},
              {"THORA_OP", 21.5},
              {"THORA_AY", 18.0},
              {"THORA_PE", 15.25},
              {"OBRA", "Nave Plaza"},
              {"OBRA_CP", "50001"},
              {"PROP_NIF", "A50000001"}});
    // Has neither code nor customer, for the second half of the test.
    proyecto(2, QString(), QStringLiteral("Sin código"), QString(), QDate(2024, 2, 4), 0, 0);
    db::TableDataset &p = lista(CriteriosListado());
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {1}));
    const QStringList t = textos(*TFList_Perfil(p).Documento());
    // Joining the texts lets one expected string check that a label is followed directly by its
    // value, as in "C.P.|50001".
    const QString todo = t.join(u'|');
    for (const char *s : {"Ficha de Proyecto|Proyecto: Nave", " PROYECTO|PROYECTO|P-01 - Nave|Sistema Construcción|Hormigón",
                          "Convenio|Zaragoza", "M2 CONSTRUIDOS|250,00|Moneda|Euro",
                          "Precio Hora/OP|21,50|Precio Hora/AY|18,00|Precio Hora/PE|15,25", " OBRA|OBRA|Nave Plaza",
                          "C.P.|50001", " CLIENTE|CLIENTE|Ebro S.A.|DNI/NIF|A50000001"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(s))) << s << " in " << todo.toStdString();

    // Without code: the name alone; without customer: the labels over empty boxes.
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {2}));
    // The bars on both sides of the name show that no code or dash stands before it.
    const QString s = textos(*TFList_Perfil(p).Documento()).join(u'|');
    EXPECT_TRUE(s.contains(QStringLiteral("|PROYECTO|Sin código|"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral(" CLIENTE|CLIENTE|DNI/NIF|Dirección|"))) << s.toStdString();
}

TEST_F(BusquedaProyectos, PrintNoticePrintsTheCardOnlyForPerfil)
{
    proyecto(1, QStringLiteral("P-01"), QStringLiteral("Nave"), QStringLiteral("Ebro"), QDate(2024, 2, 3), 1, 10);
    db::TableDataset &p = lista(CriteriosListado());
    ASSERT_TRUE(p.locate(QStringLiteral("IDPROYECT"), {1}));
    TFrm_Imprimir aviso;
    // While a notice exists, the global function returns that same instance.
    EXPECT_EQ(Frm_Imprimir(), &aviso);
    // The name must match exactly: empty, in lower case or any other word, it returns false and
    // shows no dialog.
    for (const char *otro : {"", "perfil", "LISTADO"}) {
        DialogScript guion;
        EXPECT_FALSE(aviso.Imprimir_REPORT(QString::fromLatin1(otro))) << otro;
        EXPECT_TRUE(guion.shown().isEmpty()) << otro;
    }
    DialogScript guion;
    std::shared_ptr<const report::Document> doc;
    // Queues the answer to the preview and keeps its document in doc, which is used again for the
    // direct call further down.
    guardarPreview(guion, doc);
    EXPECT_TRUE(aviso.Imprimir_REPORT(QStringLiteral("PERFIL")));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(textos(*doc).contains(QStringLiteral("P-01 - Nave")));

    // As a preview hook: the notice shows while the preview opens and is gone after.
    bool visible = false;
    guion.answerDialog(
        [&](QDialog *) {
            // Read while the preview is open, since the notice is hidden again by the time the
            // call returns.
            visible = aviso.isVisible();
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
    aviso.QREPORTPreview(doc, true);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(aviso.isVisible());
    EXPECT_EQ(aviso.windowTitle(), QStringLiteral("KUVO Construcción"));
    EXPECT_EQ(aviso.lbPreparando->text(), QStringLiteral("Preparando Listado, Espere por favor..."));
}


// A planned project: two chapters (the second an annex), a work unit and two lines. Without
// automatic numbering the codes are the user codes joined; one holds a quote.
class RefProyecto : public BusquedaProyectos {
protected:
    // The base SetUp prepares the database, so it runs before the inserts. Chart 7 belongs to
    // project 1; with different numbers a test can tell whether the chart's id was turned into the
    // project's.
    void SetUp() override
    {
        BusquedaProyectos::SetUp();
        proyecto(1, QStringLiteral("P-01"), QStringLiteral("Nave"), QStringLiteral("Ebro"), QDate(2024, 2, 3), 1, 10,
                 {{"AUTONUMERAR", false}, {"TIPUSPRESUPTO", 2}, {"MODONUMERAPARTIDA", 0}});
        insertar("GANTT_PROYECTOS", {{"IDPROJECT", 7}, {"IDPROYECTO", 1}, {"ELIMINADO", false}});
        insertar("PARTIDESGRUP", {{"IDPROYECT", 1}, {"CODPARTA", 1}, {"SHORTDESCRI", "Cimentación"},
                                  {"CODPARTAUSER", "C'1"}, {"ESANEXO", false}});
        insertar("PARTIDESGRUP", {{"IDPROYECT", 1}, {"CODPARTA", 2}, {"SHORTDESCRI", "Anexo"},
                                  {"CODPARTAUSER", "C2"}, {"ESANEXO", true}});
        insertar("PARTIDESSUBGRUP", {{"IDPROYECT", 1}, {"CODPARTA", 1}, {"CODPARTB", 1}, {"SHORTDESCRI", "Zapatas"},
                                     {"CODPARTAUSER", "C'1"}, {"CODPARTBUSER", "U1"}, {"ESANEXO", false}});
        // Its user codes C'1, U1 and L1 join to C'1U1L1, the code a task must carry to be matched
        // with this line.
        insertar("REN_PROY", {{"IDPROYECT", 1}, {"NUMREG", 1}, {"CodPartA", 1}, {"CodPartB", 1}, {"CodPartC", 1},
                              {"TEXTO", "Hormigón"}, {"UNIDAD", "m3"}, {"CodPartAUser", "C'1"},
                              {"CodPartBUser", "U1"}, {"CodPartCUser", "L1"}, {"esAnexo", false}});
        // This line hangs directly from the annex chapter: unit 0 and no unit code, so its joined
        // code is C2L2.
        insertar("REN_PROY", {{"IDPROYECT", 1}, {"NUMREG", 2}, {"CodPartA", 2}, {"CodPartB", 0}, {"CodPartC", 1},
                              {"TEXTO", "Valla"}, {"UNIDAD", "ml"}, {"CodPartAUser", "C2"}, {"CodPartCUser", "L2"},
                              {"esAnexo", true}});
    }
    void tarea(int id, int nivel, const QString &numPartida)
    {
        // Adds a task to chart 7. Each test creates just the tasks it needs; a picked row whose
        // code has no task yields id 0.
        insertar("GANTT_TAREAS", {{"IdTask", id}, {"TaidProject", 7}, {"NivelTarea", nivel}, {"NumPartida", numPartida}});
    }
    // The rows listed: code, description and level.
    static QStringList listado(TFormSeleccionRefProyecto &f)
    {
        // Leaves the picker's cursor at the end, so the rows to pick are located afterwards.
        QStringList out;
        db::QueryDataset &q = *f.qrSelecRefTrabajo;
        for (bool hay = q.first(); hay && !q.eof(); hay = q.next())
            out << q.field("NumPartida").asString() + u'/' + q.field("Descripcion").asString().trimmed() + u'/'
                       + q.field("NivelTarea").asString();
        return out;
    }
    // Shows the picker: the user picks the rows of those descriptions in turn and accepts each.
    void elegir(DialogScript &guion, const QStringList &filas, QStringList *lista = nullptr)
    {
        // The row names and the pointer are copied because the dialog opens after this function
        // has returned. The list behind the pointer has to live until then.
        guion.answerDialog(
            [filas, lista](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionRefProyecto *>(d);
                if (lista)
                    *lista = listado(*f);
                // A refused row leaves the picker open, so the next one can be tried. A test that
                // lists a refused row first also queues the message it causes.
                for (const QString &fila : filas) {
                    EXPECT_TRUE(f->qrSelecRefTrabajo->locate(QStringLiteral("Descripcion"), {fila})) << fila.toStdString();
                    f->bbAceptarRefTrabajo->click();
                }
                return d->result();
            },
            QStringLiteral("FormSeleccionRefProyecto"));
    }
};

TEST_F(RefProyecto, AttendanceOnChaptersAndLines)
{
    tarea(7001, 0, QStringLiteral("C'1"));
    tarea(7002, 2, QStringLiteral("C'1U1L1"));
    DialogScript guion;
    QStringList lista;
    // The chapter is picked first and refused, since hours can be charged to lines only. The line
    // picked next is accepted.
    elegir(guion, {QStringLiteral("Cimentación"), QStringLiteral("Hormigón")}, &lista);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Solo puede imputar horas de trabajo a las Operaciones. "));
    // The first argument goes in as chart 7 and comes back as project 1. The others start with
    // values that differ from the expected ones, so each must really have been written.
    int proyecto = 7, id = -5;
    QString texto = QStringLiteral("antes");
    bool anexo = true;
    TFormSeleccionRefProyecto f;
    ASSERT_TRUE(f.Seleccionar_Referencia_Trabajo(proyecto, id, texto, anexo));
    EXPECT_EQ(f.NivelesGantt, 4);
    // Level 0 is a chapter and level 2 a line. The work unit U1 is not among the rows, although
    // its code is part of the line's.
    EXPECT_EQ(lista, QStringList({"C'1/Cimentación/0", "C'1U1L1/Hormigón/2", "C2/Anexo/0", "C2L2/Valla/2"}));
    EXPECT_EQ(proyecto, 1);
    EXPECT_EQ(id, 7002);
    EXPECT_FALSE(anexo);
    // The parts are joined by -@+: the chart, the project's code and name, then the code and
    // description of the line.
    EXPECT_EQ(texto, QStringLiteral("7-@+P-01, Nave-@+C'1U1L1-@+Hormigón"));
}

TEST_F(RefProyecto, AnyLevelGivesTheAnnexTextWithItsParents)
{
    tarea(7001, 0, QStringLiteral("C'1"));
    tarea(7002, 2, QStringLiteral("C'1U1L1"));
    DialogScript guion;
    // Valla has no task in the chart, so the id comes back as 0 while the reference is still
    // accepted.
    elegir(guion, {QStringLiteral("Valla")});
    int proyecto = 7, id = -5;
    QString texto;
    bool anexo = false;
    TFormSeleccionRefProyecto f;
    ASSERT_TRUE(f.Seleccionar_Referencia_Capitulo(proyecto, id, texto, anexo));
    EXPECT_EQ(proyecto, 1);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(anexo);
    // After the line's code and name come its numbers 2, 0 and 1, then its chapter. The pair of -1
    // stands where a work unit would be, as this line has none, and the line follows again with
    // its unit ml.
    EXPECT_EQ(texto, QStringLiteral("7-@+P-01, Nave-@+C2L2-@+Valla-@+2-@+0-@+1-@+C2-@+Anexo-@+-1-@+-1-@+C2L2-@+Valla-@+ml-@+"));
}

TEST_F(RefProyecto, LevelCodesChooseTheListAndTheRowsAccepted)
{
    tarea(7001, 0, QStringLiteral("C'1"));
    tarea(7003, 1, QStringLiteral("C'1U1"));
    {
        // 22: chapters only, any accepted; the code with a quote finds its task.
        DialogScript guion;
        QStringList lista;
        elegir(guion, {QStringLiteral("Cimentación")}, &lista);
        int proyecto = 7, id = 0;
        QString texto;
        bool anexo = true;
        TFormSeleccionRefProyecto f;
        ASSERT_TRUE(f.Seleccionar_Capitulo(proyecto, id, 22, texto, anexo));
        EXPECT_EQ(lista, QStringList({"C'1/Cimentación/0", "C2/Anexo/0"}));
        // The task is found through C'1, so the quote in the code must not upset the lookup.
        EXPECT_EQ(id, 7001);
        EXPECT_EQ(texto, QStringLiteral("7-@+P-01, Nave-@+C'1-@+Cimentación-@+1-@+0-@+0-@+"));
    }
    {
        DialogScript guion;
        QStringList lista;
        // Code 222 lists chapters and work units but accepts units only: the chapter brings up the
        // message and Zapatas closes the picker.
        elegir(guion, {QStringLiteral("Cimentación"), QStringLiteral("Zapatas")}, &lista);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Sólo puede seleccionar Unidades de Obra"));
        int proyecto = 7, id = 0;
        QString texto;
        bool anexo = true;
        TFormSeleccionRefProyecto f;
        ASSERT_TRUE(f.Seleccionar_Capitulo(proyecto, id, 222, texto, anexo));
        // The annex chapter has no row below it, as its one line belongs to no work unit and lines
        // are not listed here.
        EXPECT_EQ(lista, QStringList({"C'1/Cimentación/0", "C'1U1/Zapatas/1", "C2/Anexo/0"}));
        EXPECT_EQ(id, 7003);
        EXPECT_FALSE(anexo);
        EXPECT_EQ(texto, QStringLiteral("7-@+P-01, Nave-@+C'1U1-@+Zapatas-@+1-@+1-@+0-@+"));
    }
}

TEST_F(RefProyecto, NothingWrittenWhenCancelledOrWithoutChartOrList)
{
    struct Caso {
        int chart;
        const char *mensaje; // nullptr: the dialog shows and is cancelled
    };
    tarea(7001, 0, QStringLiteral("C'1"));
    // A second chart of the same project but without tasks, for the case that has no chapters to
    // offer.
    insertar("GANTT_PROYECTOS", {{"IDPROJECT", 8}, {"IDPROYECTO", 1}, {"ELIMINADO", false}});
    // Chart 7 opens the picker and is cancelled, 99 does not exist, and 8 has no tasks. The last
    // two end with a message in place of the picker.
    const Caso casos[] = {{7, nullptr},
                          {99, "El proyecto seleccionado no existe. "},
                          {8, "El Diagrama de Gantt del proyecto no tiene capítulos. "}};
    for (const Caso &c : casos) {
        DialogScript guion;
        if (c.mensaje)
            guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        else
            guion.answerDialog(
                [](QDialog *d) {
                    qobject_cast<TFormSeleccionRefProyecto *>(d)->bbCancelarRefTrabajo->click();
                    return d->result();
                },
                QStringLiteral("FormSeleccionRefProyecto"));
        // Values that no successful call would give, so any write to an argument shows up in the
        // checks below.
        int proyecto = c.chart, id = -5;
        QString texto = QStringLiteral("antes");
        bool anexo = true;
        TFormSeleccionRefProyecto f;
        EXPECT_FALSE(f.Seleccionar_Referencia_Trabajo(proyecto, id, texto, anexo)) << c.chart;
        EXPECT_EQ(proyecto, c.chart);
        EXPECT_EQ(id, -5);
        EXPECT_EQ(texto, QStringLiteral("antes"));
        EXPECT_TRUE(anexo);
    }
}

TEST_F(RefProyecto, AcceptingAnEmptyListGivesProjectAndTaskZero)
{
    // A project without chapters or lines. Its chart does have a task, so the call gets past the
    // check for chapters and opens the picker with nothing in it.
    proyecto(2, QStringLiteral("P-02"), QStringLiteral("Vacía"), QString(), QDate(2024, 2, 3), 0, 0);
    insertar("GANTT_PROYECTOS", {{"IDPROJECT", 9}, {"IDPROYECTO", 2}, {"ELIMINADO", false}});
    insertar("GANTT_TAREAS", {{"IdTask", 9001}, {"TaidProject", 9}, {"NivelTarea", 0}, {"NumPartida", "01"}});
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            qobject_cast<TFormSeleccionRefProyecto *>(d)->bbAceptarRefTrabajo->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionRefProyecto"));
    int proyecto = 9, id = -5;
    QString texto;
    bool anexo = true;
    TFormSeleccionRefProyecto f;
    ASSERT_TRUE(f.Seleccionar_Referencia_Trabajo(proyecto, id, texto, anexo));
    // Accepting with no current row still counts as a choice: the call returns true, with project
    // and task at 0 and the annex flag cleared.
    EXPECT_EQ(proyecto, 0);
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(anexo);
    // The chart and its project are still named; the code and description of the missing row are
    // left empty between the separators.
    EXPECT_EQ(texto, QStringLiteral("9-@+P-02, Vacía-@+-@+"));
}

} // namespace
