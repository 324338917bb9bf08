/*
 * Compares what a task was planned and granted with what the attendance cards of a range of tasks
 * record. The constructor builds an empty window: a grid of named labels and four card lists, each
 * with its own dataset. Loading then fills the dates from the caller's day numbers, the hours from
 * the database and the lists from one shared statement, which a category can narrow. Labels are
 * found again by object name, so the name tables, the row captions and the fill methods have to
 * agree.
 */
#include "planning/presencia/tformpresenciatrabajos.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/gantt/timescale.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/displaymask.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace kuvo::planning {
namespace {

const QString MascaraHoras = QStringLiteral("#,##0.00");

// Granted hours come from the first task of the range alone; they are not summed over the range as
// the cards are.
const char *const SqlConcedidas = "select HorasConOp, HorasConAy, HorasConPe from gantt_tareas where idTask = :1 ";

// The cards of the range with their workers; a section keeps those of one category.
const char *const SqlFichas =
    "SELECT o.NOM, o.CATEGORIA, p.OBRERO, p.FECHA, "
    "COALESCE(p.HORAS, 0) + COALESCE(p.HORAS_EXTRAS, 0) AS TotalHoras "
    "FROM BD_PRESENCIA p LEFT OUTER JOIN BD_OBREROS o ON (o.NREG = p.OBRERO) "
    "WHERE (p.REFTRABAJO = :1 OR (p.REFTRABAJO >= :1 AND p.REFTRABAJO <= :2)) "
    "/*$IniCategoria*/AND (o.CATEGORIA = :categoria) /*$EndCategoria*/"
    "ORDER BY p.FECHA, p.OBRERO";

// The order is shared: Leer_Horas_Trabajos adds to the category by position, and card list i shows
// entry i - 1, under the tab caption that retraducir gives it. The texts are compared with the
// stored CATEGORIA values and must not be translated.
const char *const Categorias[] = {"OPERARIO", "AYUDANTE", "PEON"};

// Parts of the label names, not captions. The fill methods look cells up with the same words, so a
// name changed here has to change there too.
const char *const Filas[] = {"Inicio", "Final", "Dias", "Operario", "Ayudante", "Peon", "Horas"};
const char *const Columnas[] = {"Previsto", "Real", "Desviacion"};

// Builds the card statement for the range. With tasks 12 to 15 it takes the cards of 12, 13, 14
// and 15; with 12 and 0 the second condition matches nothing and only the equality with 12 is
// left. A null category means workers of all categories.
db::SqlStatement fichas(int primera, int ultima, const char *categoria)
{
    db::SqlStatement s(SqlFichas);
    s.bind("1", primera).bind("2", ultima);
    // The section and its value go together: without a category the condition is switched off and
    // nothing is bound for it.
    s.setSection(QStringLiteral("Categoria"), categoria != nullptr);
    if (categoria)
        s.bind("categoria", QString::fromLatin1(categoria));
    return s;
}

QString horas(double valor) { return ui::formatWithMask(valor, MascaraHoras); }

// A missing day gives an empty text, which clears the cell left from an earlier load.
QString fecha(std::optional<double> dia)
{
    return dia ? ui::formatDate(gantt::dateTimeOfDay(*dia).date()) : QString();
}

// Whole days of a difference, as the cards count them.
long long diasEnteros(double diferencia) { return std::llround(std::trunc(diferencia)); }

} // namespace

// Reads the granted hours of the first task and adds up the cards of the range. When the task has
// no row the granted hours stay at 0 and the cards are still counted.
HorasTrabajos Leer_Horas_Trabajos(db::Connection &conexion, int primera, int ultima)
{
    HorasTrabajos r;
    db::SqlStatement concedidas(SqlConcedidas);
    QSqlQuery q = conexion.exec(concedidas.bind("1", primera));
    if (q.next()) {
        r.concedidas.operario = db::values::toDouble(q.value(0));
        r.concedidas.ayudante = db::values::toDouble(q.value(1));
        r.concedidas.peon = db::values::toDouble(q.value(2));
    }
    // Read without a category, so that one pass gives both the total and the split.
    QSqlQuery f = conexion.exec(fichas(primera, ultima, nullptr));
    while (f.next()) {
        const double h = db::values::toDouble(f.value(4));
        // Added before the category is looked at: a card whose worker has another category, or no
        // worker row through the outer join, counts in the total only. Cards of 8 hours for
        // OPERARIO and 4 for an unknown worker give a total of 12 with 8 under operario.
        r.totalTrabajadas += h;
        // Surrounding blanks are cut first, as a padded value would match none of the categories.
        const QString categoria = db::values::toString(f.value(1)).trimmed();
        if (categoria == QLatin1String(Categorias[0]))
            r.trabajadas.operario += h;
        else if (categoria == QLatin1String(Categorias[1]))
            r.trabajadas.ayudante += h;
        else if (categoria == QLatin1String(Categorias[2]))
            r.trabajadas.peon += h;
    }
    return r;
}

TFormPresenciaTrabajos::TFormPresenciaTrabajos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormPresenciaTrabajos"));
    setModal(true);

    // Checked before any widget is built, because the datasets below are created on this
    // connection.
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));

    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));

    // The comparison: a row per figure, planned, actual and deviation.
    auto *horasPagina = new QWidget(pcPaginas);
    horasPagina->setObjectName(QStringLiteral("tsHorasEmpleadas"));
    auto *marco = new QGroupBox(horasPagina);
    marco->setObjectName(QStringLiteral("gbComparativa"));
    auto *tabla = new QGridLayout(marco);
    tabla->setHorizontalSpacing(24);
    m_lbComparativa = new QLabel(marco);
    m_lbComparativa->setObjectName(QStringLiteral("lbComparativa"));
    QFont negrita = m_lbComparativa->font();
    negrita.setBold(true);
    m_lbComparativa->setFont(negrita);
    tabla->addWidget(m_lbComparativa, 0, 0, 1, 4);
    for (int c = 0; c < 3; ++c) {
        m_cabeceras[c] = new QLabel(marco);
        m_cabeceras[c]->setFont(negrita);
        m_cabeceras[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabla->addWidget(m_cabeceras[c], 1, c + 1);
    }
    for (int f = 0; f < 7; ++f) {
        // A gap between the dates and the hours.
        const int fila = f + 2 + (f >= 3 ? 1 : 0);
        m_titulos[f] = new QLabel(marco);
        // The two total rows, days and hours, stand out in bold like the headings.
        if (f == 2 || f == 6)
            m_titulos[f]->setFont(negrita);
        tabla->addWidget(m_titulos[f], fila, 0);
        for (int c = 0; c < 3; ++c) {
            auto *l = new QLabel(marco);
            // This name is the only handle on the label, since no pointer is kept: row Dias and
            // column Real give "lbDiasReal", which celda searches for.
            l->setObjectName(QStringLiteral("lb%1%2").arg(QLatin1String(Filas[f]), QLatin1String(Columnas[c])));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(110);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            tabla->addWidget(l, fila, c + 1);
        }
    }
    // Row 5 is the one left free above: the title and headings take rows 0 and 1, the three date
    // figures rows 2 to 4 and the four hour figures rows 6 to 9.
    tabla->setRowMinimumHeight(5, 12);
    tabla->setColumnStretch(0, 1);
    auto *horasColumna = new QVBoxLayout(horasPagina);
    horasColumna->addWidget(marco);
    horasColumna->addStretch(1);
    pcPaginas->addTab(horasPagina, QString());

    // The cards: all of the range, then each category's.
    auto *fichasPagina = new QWidget(pcPaginas);
    fichasPagina->setObjectName(QStringLiteral("tsFichas"));
    pcFichas = new QTabWidget(fichasPagina);
    pcFichas->setObjectName(QStringLiteral("pcFichas"));
    for (int i = 0; i < 4; ++i) {
        // Owned by the dialog through its parent and created without a statement; abrirFichas
        // supplies one for each load.
        qrFichas[i] = new db::QueryDataset(dm->dbKuvoConst2(), this);
        qrFichas[i]->setObjectName(QStringLiteral("qrFichas%1").arg(i));
        qrFichas[i]->setReadOnly(true);
        grFichas[i] = new ui::DataGrid(pcFichas);
        grFichas[i]->setObjectName(QStringLiteral("grFichas%1").arg(i));
        grFichas[i]->setSelection(ui::DataGrid::Selection::Row);
        grFichas[i]->setRowIndicatorVisible(false);
        grFichas[i]->setFitToWidth(true);
        // The field names have to match the columns of the card statement, with TotalHoras being
        // its alias for hours plus extra hours. The column names are what retraducir uses to set
        // the captions.
        grFichas[i]->addColumn({.name = QStringLiteral("NOM"), .field = QStringLiteral("NOM"), .width = 230, .fill = true});
        grFichas[i]->addColumn({.name = QStringLiteral("CATEGORIA"), .field = QStringLiteral("CATEGORIA"), .width = 100});
        grFichas[i]->addColumn({.name = QStringLiteral("OBRERO"), .field = QStringLiteral("OBRERO"), .width = 70});
        grFichas[i]->addColumn({.name = QStringLiteral("FECHA"), .field = QStringLiteral("FECHA"), .width = 90});
        grFichas[i]->addColumn({.name = QStringLiteral("TotalHoras"),
                                .field = QStringLiteral("TotalHoras"),
                                .width = 90,
                                .editor = std::make_shared<ui::CurrencyEditor>(MascaraHoras, 2, true),
                                .alignment = Qt::AlignRight | Qt::AlignVCenter});
        grFichas[i]->setDataset(qrFichas[i]);
        pcFichas->addTab(grFichas[i], QString());
    }
    auto *fichasColumna = new QVBoxLayout(fichasPagina);
    fichasColumna->addWidget(pcFichas);
    pcPaginas->addTab(fichasPagina, QString());

    bbCerrar = new QPushButton(this);
    bbCerrar->setObjectName(QStringLiteral("bbCerrar"));
    bbCerrar->setDefault(true);
    connect(bbCerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(pcPaginas, 1);
    columna->addLayout(botones);
    resize(720, 500);

    // Comes after all the widgets exist, since it writes to every one of them. The same method
    // runs again on each change of language.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormPresenciaTrabajos::~TFormPresenciaTrabajos() = default;

void TFormPresenciaTrabajos::retraducir()
{
    // Sets the default only while there is no title, so the caption given by
    // Cargar_Detalle_Trabajos survives a change of language.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("Fichas de Presencia de los Trabajos Realizados..."));
    pcPaginas->setTabText(0, tr("Horas Empleadas"));
    pcPaginas->setTabText(1, tr("Fichas de presencia de los trabajos realizados"));
    m_lbComparativa->setText(tr("Comparativa de los tiempos previstos y reales"));
    m_cabeceras[0]->setText(tr("Previsto"));
    m_cabeceras[1]->setText(tr("Real"));
    m_cabeceras[2]->setText(tr("Desviación"));
    // Same order as the row names in Filas; a row inserted in one has to be inserted in the other.
    m_titulos[0]->setText(tr("Fecha Inicio:"));
    m_titulos[1]->setText(tr("Fecha Final:"));
    m_titulos[2]->setText(tr("TOTAL DÍAS:"));
    m_titulos[3]->setText(tr("Horas Totales de Operario:"));
    m_titulos[4]->setText(tr("Horas Totales de Ayudante:"));
    m_titulos[5]->setText(tr("Horas Totales de Peón:"));
    m_titulos[6]->setText(tr("TOTAL HORAS:"));
    pcFichas->setTabText(0, tr("Todas las fichas"));
    pcFichas->setTabText(1, tr("Horas de Operario"));
    pcFichas->setTabText(2, tr("Horas de Ayudante"));
    pcFichas->setTabText(3, tr("Horas de Peón"));
    for (ui::DataGrid *g : grFichas) {
        g->setColumnCaption(QStringLiteral("NOM"), tr("Nombre"));
        g->setColumnCaption(QStringLiteral("CATEGORIA"), tr("Categoría"));
        g->setColumnCaption(QStringLiteral("OBRERO"), tr("Obrero"));
        g->setColumnCaption(QStringLiteral("FECHA"), tr("Fecha"));
        g->setColumnCaption(QStringLiteral("TotalHoras"), tr("Horas"));
    }
    bbCerrar->setText(tr("Cerrar"));
}

// Searches the whole tree below the dialog, and returns null when no label has that name.
QLabel *TFormPresenciaTrabajos::celda(const QString &fila, const QString &columna) const
{
    return findChild<QLabel *>(QStringLiteral("lb") + fila + columna);
}

void TFormPresenciaTrabajos::Mostrar_Detalle_Trabajos(int primera, int ultima, std::optional<double> inicioPrevisto,
                                                      std::optional<double> finPrevisto,
                                                      std::optional<double> inicioReal,
                                                      std::optional<double> finReal, const QString &titulo)
{
    // Loaded before the dialog runs, so the window opens with its figures in place.
    Cargar_Detalle_Trabajos(primera, ultima, inicioPrevisto, finPrevisto, inicioReal, finReal, titulo);
    ui::dialogs().execDialog(this);
}

void TFormPresenciaTrabajos::Cargar_Detalle_Trabajos(int primera, int ultima, std::optional<double> inicioPrevisto,
                                                     std::optional<double> finPrevisto,
                                                     std::optional<double> inicioReal,
                                                     std::optional<double> finReal, const QString &titulo)
{
    // Can be called again for another task: every comparison cell is rewritten, the card lists are
    // reopened and both tab sets go back to their first page.
    setWindowTitle(titulo);
    mostrarFechas(inicioPrevisto, finPrevisto, inicioReal, finReal);
    mostrarHoras(Leer_Horas_Trabajos(core::DBKUVO()->dbKuvoConst2(), primera, ultima));
    abrirFichas(primera, ultima);
    pcPaginas->setCurrentIndex(0);
    pcFichas->setCurrentIndex(0);
}

// Fills the three date rows. With a planned span of 100 to 110.5 and an actual one of 102 to 115,
// the start deviates by 2 days and the end by 4 (4.5 cut). The planned length is 10.5 days, the
// actual one 13 and the deviation of the total 2.
void TFormPresenciaTrabajos::mostrarFechas(std::optional<double> inicioPrevisto, std::optional<double> finPrevisto,
                                           std::optional<double> inicioReal, std::optional<double> finReal)
{
    const QString dias = tr(" días", "IDS_1");
    const auto fila = [this](const char *nombre, const QString &previsto, const QString &real,
                             const QString &desviacion) {
        celda(QLatin1String(nombre), QStringLiteral("Previsto"))->setText(previsto);
        celda(QLatin1String(nombre), QStringLiteral("Real"))->setText(real);
        celda(QLatin1String(nombre), QStringLiteral("Desviacion"))->setText(desviacion);
    };
    // Without attendance there is no actual date: its cells stay empty.
    std::optional<long long> desvInicio, desvFin;
    // Differences are cut towards zero, so starting 0.9 days early shows 0 and 1.5 days early
    // shows -1.
    if (inicioReal && inicioPrevisto)
        desvInicio = diasEnteros(*inicioReal - *inicioPrevisto);
    // An actual end counts only together with an actual start, here and in the cell of the final
    // date.
    if (inicioReal && finReal && finPrevisto)
        desvFin = diasEnteros(*finReal - *finPrevisto);
    const auto numero = [](std::optional<long long> v) { return v ? QString::number(*v) : QString(); };
    fila("Inicio", fecha(inicioPrevisto), fecha(inicioReal), numero(desvInicio));
    fila("Final", fecha(finPrevisto), inicioReal ? fecha(finReal) : QString(), numero(desvFin));

    QString previstos, reales, desviacion;
    // The planned length keeps its decimals, unlike the actual one, which is cut to whole days.
    if (inicioPrevisto && finPrevisto)
        previstos = ui::formatWithMask(core::RedondearValor(*finPrevisto - *inicioPrevisto, 100),
                                       MascaraHoras) + dias;
    if (inicioReal && finReal)
        reales = QString::number(diasEnteros(*finReal - *inicioReal)) + dias;
    // Taken from the two deviations already cut to whole days, not from the two lengths shown
    // beside it; in the example above that gives 4 - 2 = 2, where the lengths differ by 2.5. It
    // stays empty unless all four dates are known.
    if (desvInicio && desvFin)
        desviacion = QString::number(*desvFin - *desvInicio) + dias;
    fila("Dias", previstos, reales, desviacion);
}

// The deviation is worked minus granted: 40 granted and 46.5 worked hours show 6.5, and a negative
// figure means hours left over.
void TFormPresenciaTrabajos::mostrarHoras(const HorasTrabajos &h)
{
    const auto fila = [this](const char *nombre, double concedidas, double trabajadas) {
        celda(QLatin1String(nombre), QStringLiteral("Previsto"))->setText(horas(concedidas));
        celda(QLatin1String(nombre), QStringLiteral("Real"))->setText(horas(trabajadas));
        celda(QLatin1String(nombre), QStringLiteral("Desviacion"))->setText(horas(trabajadas - concedidas));
    };
    fila("Operario", h.concedidas.operario, h.trabajadas.operario);
    fila("Ayudante", h.concedidas.ayudante, h.trabajadas.ayudante);
    fila("Peon", h.concedidas.peon, h.trabajadas.peon);
    // The worked total comes from all the cards, so it can exceed the sum of the three rows above
    // it, while the granted total is exactly that sum.
    fila("Horas", h.concedidas.total(), h.totalTrabajadas);
}

void TFormPresenciaTrabajos::abrirFichas(int primera, int ultima)
{
    for (int i = 0; i < 4; ++i) {
        // Closed first because the dataset may still be open on the range of an earlier load.
        qrFichas[i]->close();
        // List 0 takes no category; lists 1 to 3 take entries 0 to 2 of Categorias.
        qrFichas[i]->setSql(fichas(primera, ultima, i == 0 ? nullptr : Categorias[i - 1]));
        qrFichas[i]->open();
    }
}

} // namespace kuvo::planning
