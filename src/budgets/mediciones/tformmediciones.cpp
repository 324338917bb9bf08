/*
 * Edits the measurement lines of one budget line in a modal window and hands back their sum as the
 * line's quantity. Editar_Mediciones loads the rows of REN_MEDI into a memory dataset, the grid
 * and the actions change only that buffer, and done() writes the whole set back when the user
 * accepts. m_grabado tells whether that write succeeded, and the caller's quantity changes only
 * then. Rows are of two kinds, measurements with factors and a total, and level lines with just a
 * description; each post brings the row to the form of its kind. Copied lines live outside the
 * window.
 */
#include "budgets/mediciones/tformmediciones.h"
#include "budgets/mediciones/accionesmedicion.h"
#include "budgets/mediciones/panelformula.h"

#include "platform/ui/windowfit.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "pricedb/calculo/tcalcparser.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::budgets {
namespace {

// The buffer's fields, in this order (the order of the columns of REN_MEDI).
constexpr int kIdProyect = 0, kNumReg = 1, kIdMedi = 2, kDescrip = 4, kPigual = 5, kLargo = 6, kAlto = 7, kAncho = 8,
              kTotal = 9, kEsMedicio = 10, kTotalClc = 11;

const QString kColDescrip = QStringLiteral("Descrip");
// Names both the stored field and the grid's column, although that column shows the calculated
// TotalClc.
const QString kColTotal = QStringLiteral("Total");
// The factor columns, in the order of the formula's letters A to D.
const QString kFactores[4] = {QStringLiteral("Pigual"), QStringLiteral("Largo"), QStringLiteral("Ancho"),
                              QStringLiteral("Alto")};
// "#,##0.00;-#,##0.00;#": a zero factor shows blank.
const QString kMascaraFactor = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kMascaraTotal = QStringLiteral("#,##0.00");
// Above this many lines the shared progress window says that they are being written.
constexpr int kLineasSinEspera = 30;

// What the window reads of its lines: the project and line are known, the project code is written
// empty and the total is worked out again.
const char *const kLeer = "SELECT IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, ESMEDICIO FROM REN_MEDI "
                          "WHERE IDPROYECT = ? AND NUMREG = ? ORDER BY IDPROYECT, NUMREG, IDMEDI";

double r2(const QVariant &v) { return core::RedondearValor(v, 100); }

double numero(const QVariant &v) { return core::VarianteAReal(v); }

// P/Iguales times each of length, width and height that is not 0, rounded to 2 decimals.
double producto(double pigual, double largo, double ancho, double alto)
{
    // A zero P/Iguales makes the total zero, while a zero in the other three counts as not given:
    // 2, 3.5, 0 and 1.2 give 8.4.
    double total = pigual;
    for (double factor : {largo, ancho, alto})
        if (factor != 0.0)
            total *= factor;
    return r2(total);
}

// A measurement line's four numbers as they are kept, into the slots of its factors and total.
void guardarFactores(const QVariant &pigual, const QVariant &largo, const QVariant &ancho, const QVariant &alto,
                     QVariant *destino[5])
{
    // The factors are rounded before they are multiplied, so the kept total is the product of the
    // kept factors. With P/Iguales 2 and length 1.234, the length is kept as 1.23 and the total is
    // 2.46, not 2.47. A zero length, width or height is kept as null; a zero P/Iguales stays 0.
    const double p = r2(pigual);
    const double l = r2(largo);
    const double an = r2(ancho);
    const double al = r2(alto);
    *destino[0] = p;
    *destino[1] = core::NuloSiCeroReal(l);
    *destino[2] = core::NuloSiCeroReal(an);
    *destino[3] = core::NuloSiCeroReal(al);
    *destino[4] = producto(p, l, an, al);
}

// The lines are read and written over the connection of the shared measurements table. Throws when
// the tables module does not exist, which the constructor uses as its check.
db::Connection &conexionLineas()
{
    core::TDatabaseDm *tablas = core::DatabaseDm();
    if (!tablas)
        throw std::logic_error("The measurement lines window needs the line tables module.");
    return tablas->Medicions().connection();
}

// The clipboard: lines copied from some budget line, kept until the next copy or the end.
struct Portapapeles {
    // Kept apart from the list because a copy of a window without lines is still a copy, with an
    // empty list.
    bool abierto = false;
    QList<LineaMedicion> lineas;
};
Portapapeles &portapapeles()
{
    // Made at first use and shared by all windows, so lines copied in one budget line can be
    // pasted in another.
    static Portapapeles p;
    return p;
}

FactoresMedicion factoresDe(const db::Dataset &d)
{
    // Width goes before height here, the reverse of the buffer's order. Raw values are taken so
    // that an empty factor stays null.
    return {d.field(kPigual).rawValue(), d.field(kLargo).rawValue(), d.field(kAncho).rawValue(),
            d.field(kAlto).rawValue(), d.field(kTotal).rawValue()};
}

} // namespace

// Brings a row to the form in which it is kept: a level line loses its factors and total, a
// measurement gets them rounded and its total worked out.
void Ajustar_Medicion(FactoresMedicion &f, bool esMedicio)
{
    if (!esMedicio) {
        f = {};
        return;
    }
    const FactoresMedicion antes = f;
    QVariant *destino[5] = {&f.pigual, &f.largo, &f.ancho, &f.alto, &f.total};
    guardarFactores(antes.pigual, antes.largo, antes.ancho, antes.alto, destino);
}

QVariant Total_Medicion(const FactoresMedicion &f, bool esMedicio)
{
    // A level line has no total at all, which is not the same as a total of 0. For a measurement
    // only the product is rounded, not the factors given.
    if (!esMedicio)
        return {};
    return producto(numero(f.pigual), numero(f.largo), numero(f.ancho), numero(f.alto));
}

// Replaces the whole set of the budget line: its rows are deleted and the list is inserted in
// their place, so an empty list leaves none. Throws on failure.
void Grabar_Mediciones(db::Connection &c, int idProyect, int numReg, const QList<LineaMedicion> &lineas)
{
    // Delete and inserts share one transaction, so that a failure between them cannot leave the
    // budget line without its rows. The commit is reached only when every step has worked.
    db::Transaction tx(c);
    db::SqlStatement borrar("DELETE FROM REN_MEDI WHERE IDPROYECT = :1 AND NUMREG = :2");
    c.executeGuarded(borrar.bind(QStringLiteral("1"), idProyect).bind(QStringLiteral("2"), numReg));
    db::BatchInsert alta(c, QStringLiteral("REN_MEDI"),
                         {QStringLiteral("IDPROYECT"), QStringLiteral("NUMREG"), QStringLiteral("IDMEDI"),
                          QStringLiteral("CODPROY"), QStringLiteral("DESCRIP"), QStringLiteral("PIGUAL"),
                          QStringLiteral("LARGO"), QStringLiteral("ALTO"), QStringLiteral("ANCHO"),
                          QStringLiteral("TOTAL"), QStringLiteral("ESMEDICIO")});
    // Lines are numbered again from 1 in list order. Reading sorts by this number, so it is what
    // keeps the order the user saw.
    int idMedi = 0;
    for (const LineaMedicion &l : lineas) {
        const FactoresMedicion &f = l.factores;
        // The values follow the column list above, height before width. A null description is
        // written as empty text and numero() gives a plain number for each factor and the total,
        // so none of them goes in as NULL.
        alta.add({idProyect, numReg, ++idMedi, QStringLiteral(""), l.descrip.isNull() ? QStringLiteral("") : l.descrip,
                  numero(f.pigual), numero(f.largo), numero(f.alto),
                  numero(f.ancho), numero(f.total), l.esMedicio});
    }
    alta.flush();
    tx.commit();
}

// Set by the first window built and cleared by that same one; further windows leave it alone.
TFormMediciones *TFormMediciones::s_instance = nullptr;

TFormMediciones::TFormMediciones(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      AccionesMedicion(this)
{
    // The name must be set before rememberGeometry() is called, since it is the key passed to it.
    setObjectName(QStringLiteral("FormMediciones"));
    setModal(true);
    ui::rememberGeometry(this, objectName());
    conexionLineas(); // refused at once without the module

    m_lineas = new db::MemDataset(this);
    m_lineas->setObjectName(QStringLiteral("taMediciones"));
    // The fields are read and written by the k constants, which are positions, so this order must
    // not change without them. Codproy takes position 3, which has no constant.
    m_lineas->addField(QStringLiteral("idProyect"), db::FieldType::Integer);
    m_lineas->addField(QStringLiteral("NumReg"), db::FieldType::Integer);
    m_lineas->addField(QStringLiteral("IdMedi"), db::FieldType::Integer);
    m_lineas->addField(QStringLiteral("Codproy"), db::FieldType::String, 10);
    m_lineas->addField(kColDescrip, db::FieldType::String, 40);
    // Height comes before width here, as in the table; kFactores has them the other way round, so
    // it cannot simply be looped over.
    for (const QString &f : {kFactores[0], kFactores[1], QStringLiteral("Alto"), QStringLiteral("Ancho"), kColTotal})
        m_lineas->addField(f, db::FieldType::Float);
    m_lineas->addField(QStringLiteral("EsMedicio"), db::FieldType::Boolean);
    m_lineas->addCalculatedField(QStringLiteral("TotalClc"), db::FieldType::Float);
    m_lineas->onNewRecord = [this](db::Dataset &d) {
        d.field(kIdProyect).setValue(m_idProyect);
        d.field(kNumReg).setValue(m_numReg);
        d.field(kIdMedi).setValue(-1);
        d.field(kPigual).setValue(1.0);
        d.field(kTotal).setValue(1.0);
        d.field(kEsMedicio).setValue(true);
    };
    // Every posted row passes through here, whether typed, pasted or worked out from a formula, so
    // those routines need not round the factors, set the total or empty a level line themselves.
    m_lineas->beforePost = [](db::Dataset &d) {
        FactoresMedicion f = factoresDe(d);
        Ajustar_Medicion(f, d.field(kEsMedicio).asBool());
        d.field(kPigual).setValue(f.pigual);
        d.field(kLargo).setValue(f.largo);
        d.field(kAncho).setValue(f.ancho);
        d.field(kAlto).setValue(f.alto);
        d.field(kTotal).setValue(f.total);
    };
    m_lineas->onCalcFields = [](db::Dataset &d) {
        // A kept line's total is already the product of its kept factors.
        if (!d.isEditing()) {
            d.field(kTotalClc).setValue(d.field(kTotal).rawValue());
            return;
        }
        // During an edit the stored total lags behind the factors, so the shown one is worked out
        // from them each time. A level line shows none.
        const auto v = [&d](int campo) { return d.field(campo).asDouble(); };
        d.field(kTotalClc).setValue(d.field(kEsMedicio).asBool() ? QVariant(producto(v(kPigual), v(kLargo), v(kAncho), v(kAlto)))
                                                               : QVariant());
    };

    // Conectar_Acciones, called further down, does not cover copy, paste or the calculator switch,
    // so they are connected here.
    connect(CopyAct, &QAction::triggered, this, &TFormMediciones::Controlar_CopiarMedicion);
    connect(PasteAct, &QAction::triggered, this, &TFormMediciones::Controlar_PegarMedicion);
    connect(CalculadoraAct, &QAction::toggled, this, [this](bool on) {
        pnlFormula->setVisible(on);
        colocarLetras();
    });

    MedicionesGrd = new ui::DataGrid(this);
    MedicionesGrd->setObjectName(QStringLiteral("MedicionesGrd"));
    MedicionesGrd->setEditable(true);
    MedicionesGrd->setSelection(ui::DataGrid::Selection::Cell);
    MedicionesGrd->setAllowAppend(true);
    MedicionesGrd->setBandHeadersVisible(false);
    MedicionesGrd->setFitToWidth(true);
    MedicionesGrd->setGridLinesVisible(true);
    MedicionesGrd->addBand({.name = QStringLiteral("Mediciones")});
    MedicionesGrd->addColumn({.name = kColDescrip, .field = kColDescrip, .width = 220,
                              .editor = std::make_shared<ui::TextEditor>(40), .fill = true});
    // One editor object serves the four factor columns.
    const auto factor = std::make_shared<ui::CurrencyEditor>(kMascaraFactor, 4);
    for (const QString &f : kFactores)
        MedicionesGrd->addColumn({.name = f, .field = f, .width = 72, .editor = factor,
                                  .alignment = Qt::AlignRight | Qt::AlignVCenter});
    MedicionesGrd->addColumn({.name = kColTotal, .field = QStringLiteral("TotalClc"), .width = 120,
                              .editable = false, .focusable = false,
                              .editor = std::make_shared<ui::CurrencyEditor>(kMascaraFactor, 2, true),
                              .alignment = Qt::AlignRight | Qt::AlignVCenter});
    // Not shown, but esMedicio() asks the grid for the kind of a row by this name.
    MedicionesGrd->addColumn({.name = QStringLiteral("EsMedicio"), .field = QStringLiteral("EsMedicio"), .visible = false,
                              .editor = std::make_shared<ui::CheckEditor>()});
    MedicionesGrd->addFooterSum(kColTotal, QStringLiteral("TotalClc"), kMascaraTotal);
    // Decides where the cursor may stand: nowhere in the total, and only in the description on a
    // level line.
    MedicionesGrd->cellAccess = [this](int fila, const ui::GridColumn &columna) {
        if (columna.name == kColTotal)
            return ui::DataGrid::CellAccess::NoFocus;
        if (columna.name != kColDescrip && !esMedicio(fila))
            return ui::DataGrid::CellAccess::NoFocus;
        return ui::DataGrid::CellAccess::Edit;
    };
    MedicionesGrd->rowStyle = [this](int fila) {
        return esMedicio(fila) ? QStringLiteral("Normal") : QStringLiteral("TitulMedicio");
    };
    // The total stands out, bold on light grey, on every row.
    MedicionesGrd->customDrawCell = [](QPainter &, ui::CellDraw &celda) {
        // A selected cell keeps its selection colour and only turns bold.
        if (celda.column == kColTotal && !celda.selected) {
            celda.background = QColor(0xE0, 0xE0, 0xE0);
            celda.font.setBold(true);
        } else if (celda.column == kColTotal) {
            celda.font.setBold(true);
        }
        return false;
    };
    Conectar_Acciones(*this, this, MedicionesGrd);
    MedicionesGrd->onError = [](const std::exception_ptr &error) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(error));
    };
    MedicionesGrd->setDataset(m_lineas);
    connect(MedicionesGrd, &ui::DataGrid::focusedRowChanged, this, [this] { lineaEnfocada(); });
    connect(MedicionesGrd, &ui::DataGrid::columnGeometryChanged, this, [this] { colocarLetras(); });

    // "Total Medición:" beside the footer's sum, 5 pixels left of the total's column.
    lbTotalMedicion = new RotuloPie(*MedicionesGrd, kColTotal);
    lbTotalMedicion->setObjectName(QStringLiteral("lbTotalMedicion"));

    // The panel's widgets are also kept as members of the window. pnlFormula always holds a
    // PanelFormula, which the casts in retraducir() and colocarLetras() rely on.
    auto *panel = new PanelFormula(this);
    pnlFormula = panel;
    lbFormula = panel->lbFormula;
    edFormula = panel->edFormula;
    btnCalcular = panel->btnCalcular;
    for (int i = 0; i < 4; ++i)
        lbLetras[i] = panel->lbLetras[i];
    // The button and Enter in the formula both go through the action, so there is a single way
    // into CalcularFormulaActExecute.
    connect(btnCalcular, &QPushButton::clicked, CalcularFormulaAct, &QAction::trigger);
    connect(edFormula, &QLineEdit::returnPressed, CalcularFormulaAct, &QAction::trigger);

    sbAceptar = new QPushButton(this);
    sbAceptar->setObjectName(QStringLiteral("sbAceptar"));
    sbAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    sbCancelar = new QPushButton(this);
    sbCancelar->setObjectName(QStringLiteral("sbCancelar"));
    sbCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Enter belongs to the grid's cells and the formula; only a click presses a button.
    for (QPushButton *b : {sbAceptar, sbCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    // Both end in done(), where the lines are written or dropped.
    connect(sbAceptar, &QPushButton::clicked, this, &TFormMediciones::accept);
    connect(sbCancelar, &QPushButton::clicked, this, &TFormMediciones::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(sbAceptar);
    botones->addWidget(sbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 6, 10, 10);
    columna->addWidget(tbMediciones);
    columna->addWidget(MedicionesGrd, 1);
    columna->addWidget(pnlFormula);
    columna->addLayout(botones);
    resize(940, 480);

    // Comes last because it writes to nearly every widget built above.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    if (!s_instance)
        s_instance = this;
}

TFormMediciones::~TFormMediciones()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The grid goes first: it must not hear of the buffer closing.
    delete MedicionesGrd;
    // colocarLetras() tests this pointer first, which also keeps it away from the total's caption,
    // destroyed together with the grid.
    MedicionesGrd = nullptr;
}

void TFormMediciones::retraducir()
{
    setWindowTitle(tr("Mediciones"));
    Traducir_Acciones(*this);
    static_cast<PanelFormula *>(pnlFormula)->retraducir();
    MedicionesGrd->setColumnCaption(kColDescrip, tr("Descripción"));
    MedicionesGrd->setColumnCaption(kFactores[0], tr("P/Iguales"));
    MedicionesGrd->setColumnCaption(kFactores[1], tr("Largo"));
    MedicionesGrd->setColumnCaption(kFactores[2], tr("Ancho"));
    MedicionesGrd->setColumnCaption(kFactores[3], tr("Alto"));
    MedicionesGrd->setColumnCaption(kColTotal, tr("Total"));
    lbTotalMedicion->setText(tr("Total Medición:"));
    sbAceptar->setText(tr("Aceptar"));
    sbCancelar->setText(tr("Cancelar"));
    // Every button of the bar in view, in any language.
    const int ancho = tbMediciones->sizeHint().width() + layout()->contentsMargins().left()
                      + layout()->contentsMargins().right();
    // The window is widened when the new texts need it but never narrowed, so a size chosen by the
    // user stays.
    if (width() < ancho)
        resize(ancho, height());
    // The caption's width depends on its text, so it is placed again after the translation.
    colocarLetras();
}

bool TFormMediciones::HayMedicionesCopiadas()
{
    return portapapeles().abierto;
}

void TFormMediciones::Olvidar_Mediciones_Copiadas()
{
    // Drops the lines and the mark together, so that HayMedicionesCopiadas() answers false again.
    portapapeles() = {};
}

bool TFormMediciones::Mostrar_Mediciones(int idProyect, int numReg, double &medicion)
{
    return core::ConDialogoResidente(FormMediciones(), [&](TFormMediciones &f) {
        return f.Editar_Mediciones(idProyect, numReg, medicion);
    });
}

// Returns true only when the lines were written, and only then changes medicion. If loading fails,
// the reason is shown and the window does not open.
bool TFormMediciones::Editar_Mediciones(int idProyect, int numReg, double &medicion)
{
    // The same window serves every call, so a second one while it is on screen is refused before
    // it can replace the lines being edited.
    if (isVisible())
        return false;
    m_idProyect = idProyect;
    m_numReg = numReg;
    m_medicion = medicion;
    m_grabado = false;
    try {
        cargar();
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return false;
    }
    edFormula->clear();
    // A line without measurement lines starts with one: its whole quantity, as the line stores
    // would write it, so that Aceptar without a change keeps the quantity; none, the usual new line.
    if (m_lineas->isEmpty() && m_medicion != 0.0) {
        // A quantity of 12.5 without rows becomes one row with P/Iguales 12.5 and no other factor,
        // whose total is again 12.5.
        m_lineas->append();
        m_lineas->field(kDescrip).setValue(Texto_Medicion_Partida());
        m_lineas->field(kPigual).setValue(m_medicion);
        m_lineas->field(kTotal).setValue(m_medicion);
        m_lineas->post();
    }
    // Reached with no rows only when the quantity was 0 as well.
    if (m_lineas->isEmpty())
        NewMedicioActExecute();
    m_lineas->first();
    lineaEnfocada();
    ui::dialogs().execDialog(this);
    // An edit still open is dropped before the buffer closes. The dialog's own result is not
    // looked at, because it can be accepted and still have failed to write.
    cancelarPendiente();
    m_lineas->close();
    if (m_grabado)
        medicion = m_medicion;
    return m_grabado;
}

// Fills the buffer with the rows of m_idProyect and m_numReg, which must be set before. Throws if
// the query fails; the guard resumes the grid's updates in that case too.
void TFormMediciones::cargar()
{
    MedicionesGrd->beginUpdate();
    const auto reanudar = qScopeGuard([this] { MedicionesGrd->endUpdate(); });
    if (m_lineas->isEditing())
        m_lineas->cancel();
    m_lineas->close();
    db::Connection &c = conexionLineas();
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    // Float columns only: read as doubles, not as the exact texts that money is read by.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(QLatin1String(kLeer)))
        throw db::DbError::fromSql(c.engine(), q.lastError());
    q.bindValue(0, m_idProyect);
    q.bindValue(1, m_numReg);
    if (!q.exec())
        throw db::DbError::fromSql(c.engine(), q.lastError());
    // Each stored line as if posted: totals worked out again, zero factors shown empty.
    m_lineas->setOpeningRows([this, &q](QVariant *fila) {
        if (!q.next())
            return false;
        fila[kIdProyect] = m_idProyect;
        fila[kNumReg] = m_numReg;
        fila[kIdMedi] = q.value(0).toInt();
        fila[kDescrip] = q.value(1);
        // A null mark leaves the field empty, and esMedicio() takes an empty one for a level line.
        const QVariant marca = q.value(6);
        if (!marca.isNull())
            fila[kEsMedicio] = db::values::toBool(marca);
        if (db::values::toBool(marca)) {
            QVariant *destino[5] = {&fila[kPigual], &fila[kLargo], &fila[kAncho], &fila[kAlto], &fila[kTotal]};
            // The query gives height as 4 and width as 5, while guardarFactores() expects width
            // first.
            guardarFactores(q.value(2), q.value(3), q.value(5), q.value(4), destino);
        }
        return true;
    });
    // The callback holds q by reference, so the rows have to be fetched before q ends with this
    // method.
    m_lineas->open();
}

bool TFormMediciones::esMedicio(int fila) const
{
    const QVariant v = MedicionesGrd->value(fila, QStringLiteral("EsMedicio"));
    return !v.isNull() && db::values::toBool(v);
}

void TFormMediciones::cancelarPendiente()
{
    // The cell's editor is closed first, then the row's edit, so no typed text is left to go into
    // the row.
    MedicionesGrd->cancelEdit();
    if (m_lineas->isEditing())
        m_lineas->cancel();
}

void TFormMediciones::nuevaLinea(bool alFinal, bool medicion)
{
    if (!m_lineas->isActive())
        return;
    // The line being typed is kept first; a text refused keeps the user on it.
    if (!MedicionesGrd->post())
        return;
    try {
        if (alFinal)
            m_lineas->append();
        else
            m_lineas->insert();
        // onNewRecord has already filled the row as a measurement of one unit; a level line has to
        // undo that.
        if (!medicion) {
            m_lineas->field(kEsMedicio).setValue(false);
            m_lineas->field(kPigual).clear();
            m_lineas->field(kTotal).clear();
        }
        // Posted at once, so cancelling what is typed later does not take the new row away.
        m_lineas->post();
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return;
    }
    lineaEnfocada();
    MedicionesGrd->setFocus();
    MedicionesGrd->focusColumn(kColDescrip);
}

void TFormMediciones::NewMedicioActExecute() { nuevaLinea(true, true); }
void TFormMediciones::InsMedicioActExecute() { nuevaLinea(false, true); }
void TFormMediciones::NewTitulActExecute() { nuevaLinea(true, false); }
void TFormMediciones::InsTitulActExecute() { nuevaLinea(false, false); }

void TFormMediciones::delMedicioActExecute()
{
    if (!m_lineas->isActive())
        return;
    // Text being typed is given up even if the question is then answered with no. The row leaves
    // only the buffer; the table is untouched until the window is accepted.
    cancelarPendiente();
    if (m_lineas->isEmpty() || !core::PreguntarAceptarCancelar(tr("¿Confirma que desea borrar la medición?")))
        return;
    m_lineas->remove();
    lineaEnfocada();
}

void TFormMediciones::Controlar_CopiarMedicion()
{
    if (!m_lineas->isActive())
        return;
    cancelarPendiente();
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma que desea copiar la medición?")))
        return;
    Portapapeles &p = portapapeles();
    p.abierto = true;
    // The whole set is copied, not just the focused row, and as values, so later changes to the
    // rows do not reach the copy.
    p.lineas = lineas();
    core::MostrarMensajeInfo(tr("Mediciones copiadas en memoria."));
}

void TFormMediciones::Controlar_PegarMedicion()
{
    if (!m_lineas->isActive())
        return;
    cancelarPendiente();
    const Portapapeles &p = portapapeles();
    if (!p.abierto) {
        core::MostrarMensajeInfo(tr("No hay mediciones copiadas en memoria..."));
        return;
    }
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma que desea pegar la medición?")))
        return;
    MedicionesGrd->beginUpdate();
    const auto reanudar = qScopeGuard([this] { MedicionesGrd->endUpdate(); });
    try {
        // The lines go after those already there, each posted by itself, so if one fails those
        // before it stay. The total is not copied across, since beforePost works it out.
        for (const LineaMedicion &l : p.lineas) {
            m_lineas->append();
            m_lineas->field(kDescrip).setValue(l.descrip);
            const QVariant *factores[] = {&l.factores.pigual, &l.factores.largo, &l.factores.ancho, &l.factores.alto};
            const int campos[] = {kPigual, kLargo, kAncho, kAlto};
            // Null factors are skipped and the new row's defaults remain. On a level line that
            // leaves P/Iguales at 1 until beforePost empties it.
            for (int i = 0; i < 4; ++i)
                if (!factores[i]->isNull())
                    m_lineas->field(campos[i]).setValue(*factores[i]);
            m_lineas->field(kEsMedicio).setValue(l.esMedicio);
            m_lineas->post();
        }
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    lineaEnfocada();
}

void TFormMediciones::CalcularFormulaActExecute()
{
    // Enter in the formula edit also leads here, so the kind of row is checked again.
    if (!m_lineas->isActive() || m_lineas->isEmpty() || !esMedicio(m_lineas->currentRow()))
        return;
    // What is typed in a factor's cell counts.
    MedicionesGrd->commitEditor();
    double resultado = 0.0;
    try {
        const FactoresMedicion actual = factoresDe(*m_lineas);
        // The order gives the letters their meaning: A is P/Iguales, B length, C width and D
        // height.
        resultado = Calcular_Formula_Medicion(edFormula->text(), numero(actual.pigual), numero(actual.largo),
                                              numero(actual.ancho), numero(actual.alto));
    } catch (...) {
        QString motivo = core::TDBKUVO::Motivo_Fallo(std::current_exception());
        motivo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        core::MostrarMensajeError(tr("La fórmula introducida no es correcta.") + QStringLiteral("\n\n") + motivo);
        return;
    }
    // Committing the cell may already have put the row in edit.
    if (!m_lineas->isEditing())
        m_lineas->edit();
    // The result takes the place of P/Iguales and the other factors become 0, so the total equals
    // the result: a*b+c over 2, 3 and 4 leaves 10, 0, 0, 0 and a total of 10. The row stays in
    // edit.
    m_lineas->field(kPigual).setValue(resultado);
    for (int campo : {kLargo, kAncho, kAlto})
        m_lineas->field(campo).setValue(0.0);
    // Cleared only after success; a formula that failed stays for correction.
    edFormula->clear();
}

void TFormMediciones::lineaEnfocada()
{
    const bool medicion = m_lineas->isActive() && !m_lineas->isEmpty() && esMedicio(m_lineas->currentRow());
    CalcularFormulaAct->setEnabled(medicion);
    btnCalcular->setEnabled(medicion);
    // The focus may have come from a factor's cell onto a level line, where that column cannot be
    // entered.
    MedicionesGrd->moveOffUnfocusableCell();
}

double TFormMediciones::suma() const
{
    double total = 0.0;
    const int campo = m_lineas->fieldIndex("TotalClc");
    for (int fila = 0; fila < m_lineas->rowCount(); ++fila)
        total += numero(m_lineas->valueAt(fila, campo));
    // Rounded once more because adding doubles leaves traces: 0.1 + 0.2 is not exactly 0.3.
    return r2(total);
}

// Takes all rows in the buffer's order, which Grabar_Mediciones turns into their numbers. An edit
// in progress must be posted or cancelled before.
QList<LineaMedicion> TFormMediciones::lineas() const
{
    QList<LineaMedicion> out;
    out.reserve(m_lineas->rowCount());
    for (int fila = 0; fila < m_lineas->rowCount(); ++fila) {
        const auto v = [&](int campo) { return m_lineas->valueAt(fila, campo); };
        out.append({v(kDescrip).toString(), {v(kPigual), v(kLargo), v(kAncho), v(kAlto), v(kTotal)},
                    !v(kEsMedicio).isNull() && db::values::toBool(v(kEsMedicio))});
    }
    return out;
}

// Both buttons, Escape and the title bar's close button come through here. Accepting can be
// refused, and the window then stays open.
void TFormMediciones::done(int result)
{
    if (!m_lineas->isActive()) {
        QDialog::done(result);
        return;
    }
    // Accept keeps the row being typed and writes the lines; the other ways leave the lines as
    // they were when the window opened.
    if (result != QDialog::Accepted) {
        cancelarPendiente();
        m_grabado = false;
        QDialog::done(result);
        return;
    }
    // A row that cannot be posted keeps the window open with the user on it.
    if (!MedicionesGrd->post())
        return;
    const double total = suma();
    // Only the sum is checked, so a negative row may subtract from the others: 10 and -3 give 7
    // and pass, 3 and -10 give -7 and are refused.
    if (total < 0.0) {
        core::MostrarMensajeError(tr("Los datos de Medición y precio/unidad no pueden ser negativos. ", "IDS_265"));
        return;
    }
    const QList<LineaMedicion> escritas = lineas();
    // 30 lines are written without the progress window, 31 with it; the pointer may therefore be
    // null.
    core::TfProgressDialog *progreso = escritas.size() > kLineasSinEspera ? core::fProgressDialog() : nullptr;
    if (progreso)
        progreso->Mostrar_Espera(tr("Actualizando mediciones..."), 4);
    MedicionesGrd->beginUpdate();
    try {
        Grabar_Mediciones(conexionLineas(), m_idProyect, m_numReg, escritas);
        // Set only after the write has succeeded, so a failure leaves the quantity as it was.
        m_medicion = total;
        m_grabado = true;
    } catch (...) {
        m_grabado = false;
        core::MostrarMensajeError(tr("No se han podido guardar las mediciones; la partida conserva las que tenía.")
                                  + QStringLiteral("\n\n") + core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    if (progreso)
        progreso->close();
    MedicionesGrd->endUpdate();
    // The window closes after a failed write too; m_grabado is then false and Editar_Mediciones
    // reports it to its caller.
    QDialog::done(result);
}

void TFormMediciones::colocarLetras()
{
    // The grid's signals are connected before the caption exists, so a change of the columns could
    // arrive too early.
    if (!MedicionesGrd || !lbTotalMedicion)
        return;
    static_cast<PanelFormula *>(pnlFormula)->colocarLetras(*MedicionesGrd, kFactores);
    static_cast<RotuloPie *>(lbTotalMedicion)->colocar();
}

void TFormMediciones::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    colocarLetras();
}

void TFormMediciones::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The columns' final places are known only once the window is laid out, so letters and caption
    // are placed again at each showing.
    colocarLetras();
    MedicionesGrd->setFocus();
}

} // namespace kuvo::budgets
