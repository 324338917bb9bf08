/*
 * Edits the measurement rows that certify one budget operation and replaces the stored ones with
 * them. Editar loads the rows into a memory dataset through the derived class's cargar, runs the
 * dialog modally, and done posts the row being typed, asks lineas for the result and writes it in
 * one transaction. System 1 works on the budget's fixed rows and keeps factors and percentage in
 * step, while system 2 is a free list with insert, copy, paste and a formula panel. Field
 * positions in the Campo enums index the datasets directly, so the field creation order is part of
 * the contract. The routines at the end open the dialogs and turn exceptions into a message and a
 * false result.
 */
#include "certification/certificar/tformcertmediciones.h"

#include "budgets/mediciones/accionesmedicion.h"
#include "budgets/mediciones/panelformula.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "certification/datos/tcertificaciodm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/batchinsert.h"
#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gridstyles.h"
#include "platform/ui/windowfit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace kuvo::certification {
namespace {

// CustomizeWindowHint switches off Qt's default title bar hints, so the frame has just what is
// listed here: a title, the system menu and a close button, with no minimize or maximize.
constexpr Qt::WindowFlags kVentana = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// "#,##0.00;-#,##0.00;#": a zero shows blank.
const QString kMascaraCifra = QStringLiteral("#,##0.00;-#,##0.00;#");
// Without the third section of kMascaraCifra, a footer total of zero still reads 0.00 instead of
// going blank.
const QString kMascaraTotal = QStringLiteral("#,##0.00");
// Saving up to 30 rows shows no wait dialog; it appears from 31 on.
constexpr int kLineasSinEspera = 30;
// A total this close to what is pending certifies exactly what is pending.
constexpr double kAjustePendiente = 0.1;

// Returns a plain double, so an empty value cannot come out empty; use r2n where null has to be
// told apart from zero.
double r2(const QVariant &v) { return core::RedondearValor(v, 100); }
double numero(const QVariant &v) { return core::VarianteAReal(v); }
// Rounded to 2 decimals; an empty value stays empty.
QVariant r2n(const QVariant &v) { return v.isNull() ? QVariant() : QVariant(r2(v)); }
// A null flag counts as false, which makes the row a comment row.
bool verdadero(const QVariant &v) { return !v.isNull() && db::values::toBool(v); }

// The total a measurement row shows of its rounded factors.
double totalDe(const QVariant &pigual, const QVariant &largo, const QVariant &ancho, const QVariant &alto)
{
    // FactoresMedicion takes length, width, height, whereas the Campo enums and the queries list
    // Alto before Ancho. Passing values by position from one to the other needs this swap.
    return numero(budgets::Total_Medicion({r2(pigual), r2(largo), r2(ancho), r2(alto), {}}, true));
}

// A style name missing from the repository leaves the cell's look untouched.
void estilo(const QWidget &w, ui::CellDraw &celda, const QString &nombre)
{
    if (const ui::GridStyle *s = ui::StyleRepository::instance().find(nombre))
        s->applyTo(w.palette(), celda.background, celda.textColor, celda.font);
}

const QColor kGrisTotal(0xE0, 0xE0, 0xE0);

// ---- system 1: the buffer's fields, in this order.
enum Campo1 {
    // Each position is also the field's index in the dataset. The PRES, CERT and current blocks
    // share the order units, length, height, width, total, because cargar fills the three with one
    // offset loop. The fields from kTotalClc on are calculated and must stay last, since kTotalClc
    // doubles as the number of stored fields.
    kIdProyect, kNumReg, kIdMedi, kDescrip, kEsMedicio,
    kPigualPRES, kLargoPRES, kAltoPRES, kAnchoPRES, kTotalPRES,
    kPigualCERT, kLargoCERT, kAltoCERT, kAnchoCERT, kTotalCERT,
    kPigual, kLargo, kAlto, kAncho, kTotal, kPorcentaje,
    kTotalClc, kTotalPEND, kPigualPEND, kPctTotalPEND, kCampos1
};
// Parallel to Campo1: the constructor creates the fields by walking this table, so a name moved
// here without moving its enum value would make the handlers read the wrong field.
const char *const kNombres1[kCampos1] = {
    "idProyect", "NumReg", "IdMedi", "Descrip", "EsMedicio",
    "PigualPRES", "LargoPRES", "AltoPRES", "AnchoPRES", "TotalPRES",
    "PigualCERT", "LargoCERT", "AltoCERT", "AnchoCERT", "TotalCERT",
    "Pigual", "Largo", "Alto", "Ancho", "Total", "Porcentaje",
    "TotalClc", "TotalPEND", "PigualPEND", "pctTotalPEND"};

// The budget rows of the operation, what the other certifications (earlier and later alike)
// certified of each and what this one certifies.
const char *const kFuente1 =
    "SELECT m.IDMEDI, m.DESCRIP, m.ESMEDICIO, m.PIGUAL, m.LARGO, m.ALTO, m.ANCHO, m.TOTAL, "
    "o.PIGUAL, o.LARGO, o.ALTO, o.ANCHO, o.TOTAL, a.PIGUAL, a.LARGO, a.ALTO, a.ANCHO, a.TOTAL, a.PORCENTAJE "
    "FROM REN_MEDI m "
    "LEFT JOIN (SELECT IdMedi, SUM(PIGUAL) AS PIGUAL, SUM(LARGO) AS LARGO, SUM(ALTO) AS ALTO, SUM(ANCHO) AS ANCHO, "
    "SUM(TOTAL) AS TOTAL FROM CERTMEDI WHERE IdProyect = :p AND NUMREG = :n AND IDCERTIFICACIO <> :c "
    "AND COALESCE(FANTASMA, FALSE) = FALSE GROUP BY IdMedi) o ON o.IdMedi = m.IDMEDI "
    "LEFT JOIN CERTMEDI a ON a.IdProyect = m.IDPROYECT AND a.NUMREG = m.NUMREG AND a.IdMedi = m.IDMEDI "
    "AND a.IDCERTIFICACIO = :c AND COALESCE(a.FANTASMA, FALSE) = FALSE "
    "WHERE m.IDPROYECT = :p AND m.NUMREG = :n ORDER BY m.IDMEDI";

// May be negative: a row budgeted at 100 with 120 certified elsewhere has -20 pending. What the
// current certification takes is not subtracted.
double pendiente1(const QVariant *f) { return r2(numero(f[kTotalPRES]) - numero(f[kTotalCERT])); }

// The row as it is kept: rounded factors, the total of a measurement row (snapped to what is
// pending), a comment row's numbers and zero dimensions and percentage emptied.
void ajustar1(QVariant *f)
{
    // The factors travel in the structure's order, width before height, and come back one by one.
    // The total starts empty because Ajustar_Medicion works it out.
    const bool medicion = verdadero(f[kEsMedicio]);
    budgets::FactoresMedicion x{f[kPigual], f[kLargo], f[kAncho], f[kAlto], {}};
    budgets::Ajustar_Medicion(x, medicion);
    // With 10.00 budgeted and 6.67 certified elsewhere, 3.33 is pending; factors giving 3.30 are
    // 0.03 away, so 3.33 is stored. The stored total can therefore differ slightly from the
    // product of its factors.
    if (medicion && std::abs(numero(x.total) - pendiente1(f)) < kAjustePendiente)
        x.total = pendiente1(f);
    f[kPigual] = x.pigual;
    f[kLargo] = x.largo;
    f[kAncho] = x.ancho;
    f[kAlto] = x.alto;
    f[kTotal] = x.total;
    if (!medicion || numero(f[kPorcentaje]) == 0.0)
        f[kPorcentaje] = QVariant();
}

// The calculated fields of a row (measurement rows only).
void calcular1(QVariant *f)
{
    // A comment row has its calculated fields emptied rather than zeroed, so they do not read as a
    // measurement of nothing.
    if (!verdadero(f[kEsMedicio])) {
        for (int c : {kTotalClc, kTotalPEND, kPigualPEND, kPctTotalPEND})
            f[c] = QVariant();
        return;
    }
    const double pendiente = pendiente1(f);
    // Repeats the snap of ajustar1 on the factors as they stand, so the total on screen and in the
    // footer already shows the adjusted amount before the row is posted.
    double total = totalDe(f[kPigual], f[kLargo], f[kAncho], f[kAlto]);
    if (std::abs(total - pendiente) < kAjustePendiente)
        total = pendiente;
    f[kTotalClc] = total;
    f[kTotalPEND] = pendiente;
    const double presupuesto = numero(f[kTotalPRES]);
    // Share of the budget still pending: 50 pending of 200 gives 25. A row budgeted at zero gets 0
    // instead of a division by zero.
    f[kPctTotalPEND] = presupuesto == 0.0 ? 0.0 : r2(pendiente / presupuesto * 100);
    // Turns the pending total back into units of the budget's dimensions. A row of 4 units by 2.50
    // by 3.00 totals 30; with 15 pending the divisor is 7.50 and 2 units are pending. Dimensions
    // that are empty or zero are skipped, so they act as 1.
    double divisor = 1;
    bool alguno = false;
    for (int c : {kLargoPRES, kAnchoPRES, kAltoPRES})
        if (const double v = r2(f[c]); v != 0.0) {
            divisor *= v;
            alguno = true;
        }
    divisor = r2(divisor);
    // Without dimensions the pending total is itself the number of units. Very small ones end here
    // too: 0.05 by 0.05 is 0.0025, which rounds to 0.00 and could not divide.
    if (!alguno || divisor == 0.0)
        divisor = 1;
    f[kPigualPEND] = r2(pendiente / divisor);
}

// The row of the dataset as an array, every field (the calculated ones last).
void leerFila(const db::Dataset &d, QVariant *f, int campos)
{
    // Reads by position, so it relies on the dataset's fields having been created in enum order.
    for (int i = 0; i < campos; ++i)
        f[i] = d.field(i).rawValue();
}

// ---- system 2: the buffer's fields.
enum Campo2 { k2IdProyect, k2NumReg, k2IdMedi, k2Descrip, k2Pigual, k2Largo, k2Alto, k2Ancho, k2Total, k2EsMedicio,
              k2TotalClc, kCampos2 };
// Parallel to Campo2, with the same rule as kNombres1: the position is the field index and the
// calculated field goes last.
const char *const kNombres2[kCampos2] = {"idProyect", "NumReg", "IdMedi", "Descrip", "Pigual", "Largo",
                                         "Alto", "Ancho", "Total", "EsMedicio", "TotalClc"};
// Kept in the order of the formula's arguments, width before height, which differs from Campo2.
// Code that uses it by index has to allow for that, as the column setup does by taking 0, 1, 3, 2.
const QString kFactores2[4] = {QStringLiteral("Pigual"), QStringLiteral("Largo"), QStringLiteral("Ancho"),
                               QStringLiteral("Alto")};

// cargar reads these columns by position: 5 is the height and 6 the width. Reordering the SELECT
// means changing the indexes there.
const char *const kFuente2 = "SELECT IdMedi, DESCRIP, ESMEDICIO, PIGUAL, LARGO, ALTO, ANCHO, TOTAL FROM CERTMEDI "
                             "WHERE IdProyect = :p AND NUMREG = :n AND IDCERTIFICACIO = :c "
                             "AND COALESCE(FANTASMA, FALSE) = FALSE ORDER BY IdMedi";

// Both sources must keep the parameter names p, n and c. kFuente1 uses each of them twice, yet
// each is bound once by name.
db::SqlStatement fuente(const char *texto, int idProyect, int numReg, int idCertificacio)
{
    db::SqlStatement s(texto);
    s.bind(QStringLiteral("p"), idProyect).bind(QStringLiteral("n"), numReg).bind(QStringLiteral("c"), idCertificacio);
    return s;
}

// Throws rather than returning null, so callers can use the reference at once; the entry routines
// catch it and show the reason.
db::Connection &conexionCertificaciones()
{
    TCertificacioDm *dm = TCertificacioDm::instance();
    if (!dm)
        throw std::logic_error("Certifying a decomposed measurement needs the certification module.");
    return dm->conexion();
}

} // namespace

// Replaces the whole measurement of the operation in that certification: the old rows are deleted
// and the list is inserted, so an empty list just clears it. The delete does not filter on
// FANTASMA, so rows that the loading queries leave out go as well.
void Grabar_Medicion_Certificada(db::Connection &c, int idProyect, int numReg, int idCertificacio,
                                 const QList<LineaCertificada> &lineas)
{
    // Delete and insert share one transaction, and the commit is the last step. A failure in
    // between never reaches it, which keeps the old measurement from being lost with only part of
    // the new one written.
    db::Transaction tx(c);
    db::SqlStatement borrar("DELETE FROM CERTMEDI WHERE IdProyect = :1 AND NumReg = :2 AND IDCERTIFICACIO = :3");
    c.executeGuarded(borrar.bind(QStringLiteral("1"), idProyect).bind(QStringLiteral("2"), numReg)
                         .bind(QStringLiteral("3"), idCertificacio));
    // The values added below follow this column list by position, with ALTO ahead of ANCHO, unlike
    // the order of FactoresMedicion.
    db::BatchInsert alta(c, QStringLiteral("CERTMEDI"),
                         {QStringLiteral("IdProyect"), QStringLiteral("NUMREG"), QStringLiteral("IDCERTIFICACIO"),
                          QStringLiteral("IdMedi"), QStringLiteral("PIGUAL"), QStringLiteral("LARGO"),
                          QStringLiteral("ALTO"), QStringLiteral("ANCHO"), QStringLiteral("TOTAL"),
                          QStringLiteral("PORCENTAJE"), QStringLiteral("ESMEDICIO"), QStringLiteral("DESCRIP"),
                          QStringLiteral("FANTASMA")});
    for (const LineaCertificada &l : lineas) {
        const budgets::FactoresMedicion &f = l.factores;
        // Empty factors are written as numbers, while an empty percentage stays NULL. System 2
        // depends on that, as it has no percentage to give. A null description becomes an empty
        // text.
        alta.add({idProyect, numReg, idCertificacio, l.idMedi, numero(f.pigual), numero(f.largo), numero(f.alto),
                  numero(f.ancho), numero(f.total), l.porcentaje.isNull() ? QVariant() : QVariant(numero(l.porcentaje)),
                  l.esMedicio, l.descrip.isNull() ? QStringLiteral("") : l.descrip, false});
    }
    // Sends what the batch still holds while the transaction is open; after the commit those rows
    // would fall outside it.
    alta.flush();
    tx.commit();
}

// --------------------------------------------------------------------------- shared

DialogoMedicionCertificada::DialogoMedicionCertificada(db::Connection &conexion, const char *nombre, QWidget *parent)
    : QDialog(parent, kVentana),
      m_c(conexion)
{
    // The object name is set before rememberGeometry because it is the key under which the
    // window's geometry is kept; each derived dialog passes its own name.
    setObjectName(QLatin1String(nombre));
    setModal(true);
    ui::rememberGeometry(this, objectName());
    m_lineas = new db::MemDataset(this);
    m_lineas->setObjectName(QStringLiteral("taMediciones"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    MedicionesGrd = new ui::DataGrid(this);
    MedicionesGrd->setObjectName(QStringLiteral("MedicionesGrd"));
    MedicionesGrd->setEditable(true);
    MedicionesGrd->setSelection(ui::DataGrid::Selection::Cell);
    MedicionesGrd->setGridLinesVisible(true);
    MedicionesGrd->setFitToWidth(true);
    MedicionesGrd->rowStyle = [this](int fila) {
        return esMedicio(fila) ? QStringLiteral("Normal") : QStringLiteral("TitulMedicio");
    };
    MedicionesGrd->onError = [](const std::exception_ptr &error) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(error));
    };
    sbAceptar = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Aceptar"), this);
    sbAceptar->setObjectName(QStringLiteral("sbAceptar"));
    sbCancelar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancelar"), this);
    sbCancelar->setObjectName(QStringLiteral("sbCancelar"));
    // Enter belongs to the grid's cells; only a click presses a button.
    for (QPushButton *b : {sbAceptar, sbCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    connect(sbAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The derived constructors complete this column: system 2 puts its toolbar at the top and the
    // formula panel under the grid, and then both add the buttons.
    m_columna = new QVBoxLayout(this);
    m_columna->setContentsMargins(10, 6, 10, 10);
    m_columna->addWidget(Label1);
    m_columna->addWidget(MedicionesGrd, 1);
}

DialogoMedicionCertificada::~DialogoMedicionCertificada()
{
    // The grid goes first: it must not hear of the buffer closing.
    delete MedicionesGrd;
    MedicionesGrd = nullptr;
}

// Adds a caption for the footer of a column. The texts are set later by retraducir, so a new
// caption needs its text there.
void DialogoMedicionCertificada::rotuloPie(const QString &columna)
{
    m_rotulos.append(new budgets::RotuloPie(*MedicionesGrd, columna));
    // A single connection is enough, because colocarRotulos places the whole list; connecting for
    // each caption would repeat the same work on every column change.
    if (m_rotulos.size() == 1)
        connect(MedicionesGrd, &ui::DataGrid::columnGeometryChanged, this, [this] { colocarRotulos(); });
}

void DialogoMedicionCertificada::colocarRotulos()
{
    for (budgets::RotuloPie *r : m_rotulos)
        r->colocar();
}

void DialogoMedicionCertificada::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    colocarRotulos();
}

void DialogoMedicionCertificada::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    colocarRotulos();
}

// Derived constructors call this after adding their own widgets. The layout appends at the bottom,
// so an earlier call would leave the buttons above the formula panel of system 2.
void DialogoMedicionCertificada::colocarBotones()
{
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(sbAceptar);
    botones->addWidget(sbCancelar);
    m_columna->addLayout(botones);
    setWindowTitle(tr("Certificar Medición Descompuesta"));
}

// The row number is used for grid and dataset alike: callers also pass the dataset's currentRow.
bool DialogoMedicionCertificada::esMedicio(int fila) const
{
    return verdadero(MedicionesGrd->value(fila, QStringLiteral("EsMedicio")));
}

// Discards typing instead of saving it. The cell's editor is closed first, so that its text is not
// left pending over a row whose edit has been cancelled.
void DialogoMedicionCertificada::cancelarPendiente()
{
    MedicionesGrd->cancelEdit();
    if (m_lineas->isEditing())
        m_lineas->cancel();
}

// Adds the calculated totals, which follow the factors, and not the stored Total field, which is
// set when a row is loaded or posted. Comment rows have TotalClc empty. The sum is rounded once
// more to remove binary residue, so it can be compared with zero.
double DialogoMedicionCertificada::Total_Medicion() const
{
    double total = 0;
    const int campo = m_lineas->fieldIndex("TotalClc");
    for (int fila = 0; fila < m_lineas->rowCount(); ++fila)
        total += numero(m_lineas->valueAt(fila, campo));
    return r2(total);
}

// Returns true just when done has saved the rows; on any other path total stays 0. A dialog
// already on screen refuses the call, since loading another operation would replace the rows being
// edited.
bool DialogoMedicionCertificada::Editar(int idProyect, int numReg, int idCertificacio, const QString &cabecera,
                                        double &total)
{
    total = 0;
    if (isVisible())
        return false;
    m_idProyect = idProyect;
    m_numReg = numReg;
    m_idCertificacio = idCertificacio;
    m_grabado = false;
    m_total = 0;
    Label1->setText(cabecera);
    try {
        // While the rows load, field changes must not trigger the recalculation between factors
        // and percentage, and the grid does not repaint. Both guards are released at the end of
        // the try block, also when cargar throws.
        ++m_suspendidas;
        const auto reanudar = qScopeGuard([this] { --m_suspendidas; });
        MedicionesGrd->beginUpdate();
        const auto dibujar = qScopeGuard([this] { MedicionesGrd->endUpdate(); });
        cargar();
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return false;
    }
    ui::dialogs().execDialog(this);
    // The buffer is emptied after the dialog closes, so the next Editar starts from a closed
    // dataset. The result survives in m_grabado and m_total, which done has set by now.
    cancelarPendiente();
    m_lineas->close();
    if (m_grabado)
        total = m_total;
    return m_grabado;
}

// Accept, cancel and the window's close button end up here. Returning without calling
// QDialog::done keeps the dialog open, which is how an invalid row or an empty measurement sends
// the user back to the grid.
void DialogoMedicionCertificada::done(int result)
{
    if (!m_lineas->isActive() || result != QDialog::Accepted) {
        if (m_lineas->isActive())
            cancelarPendiente();
        m_grabado = false;
        QDialog::done(result);
        return;
    }
    // The row still being typed has to be posted before anything is added up or written; posting
    // runs beforePost, which rounds its factors and sets its stored total.
    if (!MedicionesGrd->post())
        return;
    // The buffer's own totals decide, never a footer's text.
    if (Total_Medicion() == 0.0) {
        // The check is on the sum, so lines of 5.00 and -5.00 are refused just like an empty list,
        // while a negative total is accepted.
        core::MostrarMensajeError(tr("Introduzca la medición que quiere certificar."));
        return;
    }
    const QList<LineaCertificada> escritas = lineas();
    core::TfProgressDialog *progreso = escritas.size() > kLineasSinEspera ? core::fProgressDialog() : nullptr;
    if (progreso)
        progreso->Mostrar_Espera(tr("Actualizando mediciones..."), 4);
    MedicionesGrd->beginUpdate();
    try {
        Grabar_Medicion_Certificada(m_c, m_idProyect, m_numReg, m_idCertificacio, escritas);
        // The caller receives the sum of the totals actually written, snapped ones included,
        // counting measurement rows only.
        double total = 0;
        for (const LineaCertificada &l : escritas)
            if (l.esMedicio)
                total += numero(l.factores.total);
        m_total = r2(total);
        m_grabado = true;
    } catch (...) {
        m_grabado = false;
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    if (progreso)
        progreso->close();
    MedicionesGrd->endUpdate();
    // If the save failed the dialog still closes, but as Rejected and with m_grabado false, so
    // Editar reports that nothing was certified.
    QDialog::done(m_grabado ? result : QDialog::Rejected);
}

// --------------------------------------------------------------------------- system 1

TFormCertMediciones::TFormCertMediciones(db::Connection &conexion, QWidget *parent)
    : DialogoMedicionCertificada(conexion, "FormCertMediciones", parent)
{
    // Creates the stored fields in Campo1 order. The handlers below use the enum values as field
    // indexes, so the loop must not skip or reorder any.
    for (int i = 0; i < kTotalClc; ++i) {
        const QString nombre = QLatin1String(kNombres1[i]);
        if (i <= kNumReg || i == kIdMedi)
            m_lineas->addField(nombre, db::FieldType::Integer);
        else if (i == kDescrip)
            m_lineas->addField(nombre, db::FieldType::String, 40);
        else if (i == kEsMedicio)
            m_lineas->addField(nombre, db::FieldType::Boolean);
        else
            m_lineas->addField(nombre, db::FieldType::Float);
    }
    for (int i = kTotalClc; i < kCampos1; ++i)
        m_lineas->addCalculatedField(QLatin1String(kNombres1[i]), db::FieldType::Float);
    m_lineas->beforePost = [this](db::Dataset &d) {
        // Writing the adjusted factors would otherwise reach onFieldChange, and CalcularPCT would
        // overwrite the percentage the user typed.
        ++m_suspendidas;
        const auto reanudar = qScopeGuard([this] { --m_suspendidas; });
        QVariant f[kCampos1];
        // Just the stored fields are read; ajustar1 does not need the calculated ones, which stay
        // empty in the array.
        leerFila(d, f, kTotalClc);
        ajustar1(f);
        for (int c : {kPigual, kLargo, kAlto, kAncho, kTotal, kPorcentaje})
            d.field(c).setValue(f[c]);
    };
    // Needs no suspension: it writes calculated fields only, and onFieldChange reacts to the
    // factors and the percentage alone.
    m_lineas->onCalcFields = [](db::Dataset &d) {
        QVariant f[kCampos1];
        leerFila(d, f, kTotalClc);
        calcular1(f);
        for (int c = kTotalClc; c < kCampos1; ++c)
            d.field(c).setValue(f[c]);
    };
    m_lineas->onFieldChange = [this](db::Dataset &, db::Field campo) {
        if (m_suspendidas)
            return;
        // Factors and percentage are computed from each other. The counter stops the write made by
        // one from starting the other, which would loop or round away what was typed.
        ++m_suspendidas;
        const auto reanudar = qScopeGuard([this] { --m_suspendidas; });
        const int c = campo.index();
        if (c == kPigual || c == kLargo || c == kAlto || c == kAncho)
            CalcularPCT();
        else if (c == kPorcentaje)
            CalcularMED();
    };

    // The rows are those of the budget, matched by IdMedi, so none can be added or removed here;
    // only the current figures change.
    MedicionesGrd->setAllowAppend(false);
    MedicionesGrd->setAllowInsert(false);
    MedicionesGrd->setAllowDelete(false);
    MedicionesGrd->setInsertDeleteKeysIgnored(true);
    MedicionesGrd->addBand({.name = QStringLiteral("Pendiente")});
    MedicionesGrd->addBand({.name = QStringLiteral("Actual")});
    const auto cifra = std::make_shared<ui::CurrencyEditor>(kMascaraCifra, 2, true);
    const auto factor = std::make_shared<ui::CurrencyEditor>(kMascaraCifra, 4);
    const auto columna = [this](const char *nombre, const char *campo, const char *banda, int ancho,
                                std::shared_ptr<const ui::ColumnEditor> editor, bool editable) {
        MedicionesGrd->addColumn({.name = QLatin1String(nombre), .field = QLatin1String(campo),
                                  .band = QLatin1String(banda), .width = ancho, .editable = editable,
                                  .focusable = editable, .editor = std::move(editor),
                                  .alignment = Qt::AlignRight | Qt::AlignVCenter});
    };
    MedicionesGrd->addColumn({.name = QStringLiteral("DescripPend"), .field = QStringLiteral("Descrip"),
                              .band = QStringLiteral("Pendiente"), .width = 120, .editable = false,
                              .focusable = false, .fill = true});
    // Pending units stand beside the budget's own dimensions, so the band reads as a measurement
    // of what is left, such as 2 units by 2.50 by 3.00.
    for (const char *f : {"PigualPEND", "LargoPRES", "AltoPRES", "AnchoPRES"})
        columna(f, f, "Pendiente", 54, cifra, false);
    columna("TotalPEND", "TotalPEND", "Pendiente", 70, cifra, false);
    columna("pctTotalPEND", "pctTotalPEND", "Pendiente", 48, cifra, false);
    columna("Porcentaje", "Porcentaje", "Actual", 54, std::make_shared<ui::SpinEditor>(-1e6, 1e6, 2, 1, kMascaraCifra),
            true);
    for (const char *f : {"Pigual", "Largo", "Alto", "Ancho"})
        columna(f, f, "Actual", 54, factor, true);
    columna("TotalClc", "TotalClc", "Actual", 70, cifra, false);
    // Hidden, but esMedicio asks the grid for this value by name to tell measurement rows from
    // comment rows.
    MedicionesGrd->addColumn({.name = QStringLiteral("EsMedicio"), .field = QStringLiteral("EsMedicio"),
                              .visible = false, .editor = std::make_shared<ui::CheckEditor>()});
    MedicionesGrd->addFooterSum(QStringLiteral("TotalPEND"), QStringLiteral("TotalPEND"), kMascaraTotal);
    MedicionesGrd->addFooterSum(QStringLiteral("TotalClc"), QStringLiteral("TotalClc"), kMascaraTotal);
    rotuloPie(QStringLiteral("TotalPEND"));
    rotuloPie(QStringLiteral("TotalClc"));
    // Only the current factors and percentage of measurement rows can be entered. The rest refuses
    // focus, so the keyboard skips the pending band, the totals and the comment rows.
    MedicionesGrd->cellAccess = [this](int fila, const ui::GridColumn &c) {
        const bool actual = c.band == QLatin1String("Actual") && c.name != QLatin1String("TotalClc");
        return actual && esMedicio(fila) ? ui::DataGrid::CellAccess::Edit : ui::DataGrid::CellAccess::NoFocus;
    };
    MedicionesGrd->customDrawCell = [this](QPainter &, ui::CellDraw &celda) {
        // Total columns are settled first and return, so they stay grey and bold, and the styles
        // below reach just the other columns of the pending band. A selected cell keeps the
        // selection's background.
        if (celda.column == QLatin1String("TotalPEND") || celda.column == QLatin1String("pctTotalPEND")
            || celda.column == QLatin1String("TotalClc")) {
            if (!celda.selected)
                celda.background = kGrisTotal;
            celda.font.setBold(true);
            return false;
        }
        if (MedicionesGrd->column(celda.column).band != QLatin1String("Pendiente"))
            return false;
        // Three states colour the pending band: comment row, something left to certify, and
        // nothing left. A negative pending amount falls in the last one.
        if (!esMedicio(celda.row))
            estilo(*this, celda, QStringLiteral("TitulMedicio"));
        else if (numero(MedicionesGrd->value(celda.row, QStringLiteral("TotalPEND"))) > 0)
            estilo(*this, celda, QStringLiteral("InfoBlk"));
        else
            estilo(*this, celda, QStringLiteral("MedicioCertificada"));
        return false;
    };
    MedicionesGrd->setDataset(m_lineas);
    // Moving to a measurement row puts the cursor on its units, ready for typing. On a comment row
    // that cell takes no focus, so the cursor is only moved off where it cannot stay.
    connect(MedicionesGrd, &ui::DataGrid::focusedRowChanged, this, [this] {
        if (m_lineas->isActive() && !m_lineas->isEmpty() && esMedicio(m_lineas->currentRow()))
            MedicionesGrd->focusColumn(QStringLiteral("Pigual"));
        MedicionesGrd->moveOffUnfocusableCell();
    });
    colocarBotones();
    resize(1040, 460);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Runs at the end of the constructor and again when the language changes. The columns are created
// without captions, so a new one needs its text here. Texts common to both dialogs use the base
// class's tr, which gives them one shared translation context.
void TFormCertMediciones::retraducir()
{
    setWindowTitle(DialogoMedicionCertificada::tr("Certificar Medición Descompuesta"));
    MedicionesGrd->setBandCaption(QStringLiteral("Pendiente"), tr("Pendiente"));
    MedicionesGrd->setBandCaption(QStringLiteral("Actual"), tr("Actual"));
    const auto titulo = [this](const char *c, const QString &t) { MedicionesGrd->setColumnCaption(QLatin1String(c), t); };
    titulo("DescripPend", tr("Descripción"));
    for (const char *c : {"PigualPEND", "Pigual"})
        titulo(c, tr("P/Iguales"));
    for (const char *c : {"LargoPRES", "Largo"})
        titulo(c, tr("Largo"));
    for (const char *c : {"AltoPRES", "Alto"})
        titulo(c, tr("Alto"));
    for (const char *c : {"AnchoPRES", "Ancho"})
        titulo(c, tr("Ancho"));
    for (const char *c : {"TotalPEND", "TotalClc"})
        titulo(c, tr("Total"));
    for (const char *c : {"pctTotalPEND", "Porcentaje"})
        titulo(c, QStringLiteral("%"));
    for (budgets::RotuloPie *r : m_rotulos)
        r->setText(DialogoMedicionCertificada::tr("Total Medición:"));
    // The captions have new texts and perhaps new widths, so they are placed again.
    colocarRotulos();
    sbAceptar->setText(DialogoMedicionCertificada::tr("Aceptar"));
    sbCancelar->setText(DialogoMedicionCertificada::tr("Cancelar"));
}

void TFormCertMediciones::cargar()
{
    if (m_lineas->isEditing())
        m_lineas->cancel();
    m_lineas->close();
    // The query is captured by reference in the row reader below, so the dataset must be opened
    // inside this function, while the query is alive.
    QSqlQuery q = m_c.exec(fuente(kFuente1, m_idProyect, m_numReg, m_idCertificacio));
    // Each source row as if posted.
    m_lineas->setOpeningRows([this, &q](QVariant *fila) {
        if (!q.next())
            return false;
        fila[kIdProyect] = m_idProyect;
        fila[kNumReg] = m_numReg;
        fila[kIdMedi] = q.value(0).toInt();
        fila[kDescrip] = q.value(1);
        fila[kEsMedicio] = verdadero(q.value(2));
        // Three parallel blocks of five: columns 3 to 7 are the budget, 8 to 12 the other
        // certifications and 13 to 17 this one. It works because SELECT and Campo1 both use the
        // order units, length, height, width, total.
        for (int i = 0; i < 5; ++i) {
            fila[kPigualPRES + i] = r2n(q.value(3 + i));
            fila[kPigualCERT + i] = r2n(q.value(8 + i));
            fila[kPigual + i] = r2n(q.value(13 + i));
        }
        fila[kPorcentaje] = q.value(18).isNull() ? QVariant(0.0) : QVariant(numero(q.value(18)));
        ajustar1(fila);
        return true;
    });
    m_lineas->open();
    m_lineas->first();
}

// Budget rows with nothing certified are included too. Each keeps the IdMedi of its budget row,
// the key by which kFuente1 finds it on the next load.
QList<LineaCertificada> TFormCertMediciones::lineas() const
{
    QList<LineaCertificada> out;
    out.reserve(m_lineas->rowCount());
    for (int fila = 0; fila < m_lineas->rowCount(); ++fila) {
        const auto v = [&](int campo) { return m_lineas->valueAt(fila, campo); };
        out.append({v(kIdMedi).toInt(), v(kDescrip).toString(), {v(kPigual), v(kLargo), v(kAncho), v(kAlto), v(kTotal)},
                    numero(v(kPorcentaje)), verdadero(v(kEsMedicio))});
    }
    return out;
}

// The percentage is taken over the whole budgeted total, not over what is pending. With 200
// budgeted and 150 certified elsewhere, factors giving 49.95 are snapped to the pending 50 and
// show 25, not 24.98.
void TFormCertMediciones::CalcularPCT()
{
    const db::MemDataset &d = *m_lineas;
    const auto v = [&d](int c) { return d.field(c).rawValue(); };
    double total = totalDe(v(kPigual), v(kLargo), v(kAncho), v(kAlto));
    if (std::abs(total - r2(numero(v(kTotalPRES)) - numero(v(kTotalCERT)))) < kAjustePendiente)
        total = r2(numero(v(kTotalPRES)) - numero(v(kTotalCERT)));
    const double presupuesto = r2(v(kTotalPRES));
    m_lineas->field(kPorcentaje).setValue(presupuesto == 0.0 ? 0.0 : r2(total / presupuesto * 100));
}

void TFormCertMediciones::CalcularMED()
{
    db::MemDataset &d = *m_lineas;
    d.field(kPigual).setValue(0.0);
    d.field(kAlto).setValue(d.field(kAltoPRES).rawValue());
    d.field(kAncho).setValue(d.field(kAnchoPRES).rawValue());
    d.field(kLargo).setValue(d.field(kLargoPRES).rawValue());
    d.field(kPigual).setValue(r2(numero(d.field(kPorcentaje).rawValue()) * numero(d.field(kPigualPRES).rawValue()) / 100));
}

// --------------------------------------------------------------------------- system 2

TFormCertMedicionesPUni::TFormCertMedicionesPUni(db::Connection &conexion, QWidget *parent)
    : DialogoMedicionCertificada(conexion, "FormCertMedicionesPUni", parent),
      AccionesMedicion(this)
{
    // Same rule as in system 1: fields are created in Campo2 order, because the code addresses
    // them by index.
    for (int i = 0; i < k2TotalClc; ++i) {
        const QString nombre = QLatin1String(kNombres2[i]);
        if (i <= k2IdMedi)
            m_lineas->addField(nombre, db::FieldType::Integer);
        else if (i == k2Descrip)
            m_lineas->addField(nombre, db::FieldType::String, 40);
        else if (i == k2EsMedicio)
            m_lineas->addField(nombre, db::FieldType::Boolean);
        else
            m_lineas->addField(nombre, db::FieldType::Float);
    }
    m_lineas->addCalculatedField(QLatin1String(kNombres2[k2TotalClc]), db::FieldType::Float);
    // A new row starts as a measurement of one unit. The -1 is a placeholder that does not reach
    // the table, since lineas numbers the rows again.
    m_lineas->onNewRecord = [this](db::Dataset &d) {
        d.field(k2IdProyect).setValue(m_idProyect);
        d.field(k2NumReg).setValue(m_numReg);
        d.field(k2IdMedi).setValue(-1);
        d.field(k2Pigual).setValue(1.0);
        d.field(k2Total).setValue(1.0);
        d.field(k2EsMedicio).setValue(true);
    };
    // There is no snap to a pending amount here, as this list is not tied to budget rows. No
    // suspension is needed either, since this dialog sets no onFieldChange.
    m_lineas->beforePost = [](db::Dataset &d) {
        budgets::FactoresMedicion f{d.field(k2Pigual).rawValue(), d.field(k2Largo).rawValue(),
                                    d.field(k2Ancho).rawValue(), d.field(k2Alto).rawValue(), {}};
        budgets::Ajustar_Medicion(f, d.field(k2EsMedicio).asBool());
        d.field(k2Pigual).setValue(f.pigual);
        d.field(k2Largo).setValue(f.largo);
        d.field(k2Ancho).setValue(f.ancho);
        d.field(k2Alto).setValue(f.alto);
        d.field(k2Total).setValue(f.total);
    };
    m_lineas->onCalcFields = [](db::Dataset &d) {
        const auto v = [&d](int c) { return d.field(c).rawValue(); };
        d.field(k2TotalClc).setValue(d.field(k2EsMedicio).asBool()
                                         ? QVariant(totalDe(v(k2Pigual), v(k2Largo), v(k2Ancho), v(k2Alto)))
                                         : QVariant());
    };

    connect(CopyAct, &QAction::triggered, this, &TFormCertMedicionesPUni::CopyActExecute);
    connect(PasteAct, &QAction::triggered, this, &TFormCertMedicionesPUni::PasteActExecute);
    // The letters are placed again after the panel is shown or hidden, as they must line up with
    // the grid's factor columns.
    connect(CalculadoraAct, &QAction::toggled, this, [this](bool on) {
        pnlFormula->setVisible(on);
        colocarLetras();
    });
    budgets::Conectar_Acciones(*this, this, MedicionesGrd);
    m_columna->insertWidget(0, tbMediciones);

    MedicionesGrd->setAllowAppend(true);
    MedicionesGrd->setBandHeadersVisible(false);
    MedicionesGrd->addBand({.name = QStringLiteral("Actual")});
    MedicionesGrd->addColumn({.name = QStringLiteral("Descrip"), .field = QStringLiteral("Descrip"), .width = 220,
                              .editor = std::make_shared<ui::TextEditor>(40), .fill = true});
    const auto factor = std::make_shared<ui::CurrencyEditor>(kMascaraCifra, 4);
    // The indexes 0, 1, 3, 2 show height before width, as in system 1, although kFactores2 holds
    // them the other way round.
    for (const QString &f : {kFactores2[0], kFactores2[1], kFactores2[3], kFactores2[2]})
        MedicionesGrd->addColumn({.name = f, .field = f, .width = 72, .editor = factor,
                                  .alignment = Qt::AlignRight | Qt::AlignVCenter});
    // The column is called Total but shows TotalClc, so the figure follows the factors while they
    // are typed; the stored Total changes on posting.
    MedicionesGrd->addColumn({.name = QStringLiteral("Total"), .field = QStringLiteral("TotalClc"), .width = 110,
                              .editable = false, .focusable = false,
                              .editor = std::make_shared<ui::CurrencyEditor>(kMascaraCifra, 2, true),
                              .alignment = Qt::AlignRight | Qt::AlignVCenter});
    MedicionesGrd->addColumn({.name = QStringLiteral("EsMedicio"), .field = QStringLiteral("EsMedicio"),
                              .visible = false, .editor = std::make_shared<ui::CheckEditor>()});
    MedicionesGrd->addFooterSum(QStringLiteral("Total"), QStringLiteral("TotalClc"), kMascaraTotal);
    rotuloPie(QStringLiteral("Total"));
    // On a comment row only the description can be edited; its factors refuse focus, and the total
    // does so on any row.
    MedicionesGrd->cellAccess = [this](int fila, const ui::GridColumn &c) {
        if (c.name == QLatin1String("Total") || (c.name != QLatin1String("Descrip") && !esMedicio(fila)))
            return ui::DataGrid::CellAccess::NoFocus;
        return ui::DataGrid::CellAccess::Edit;
    };
    MedicionesGrd->customDrawCell = [](QPainter &, ui::CellDraw &celda) {
        if (celda.column == QLatin1String("Total")) {
            if (!celda.selected)
                celda.background = kGrisTotal;
            celda.font.setBold(true);
        }
        return false;
    };
    MedicionesGrd->setDataset(m_lineas);
    connect(MedicionesGrd, &ui::DataGrid::focusedRowChanged, this, [this] { lineaEnfocada(); });
    connect(MedicionesGrd, &ui::DataGrid::columnGeometryChanged, this, [this] { colocarLetras(); });

    pnlFormula = new budgets::PanelFormula(this);
    // The button and the Return key in the formula box go through the same action, so both end in
    // CalcularFormulaActExecute with its checks.
    connect(pnlFormula->btnCalcular, &QPushButton::clicked, CalcularFormulaAct, &QAction::trigger);
    connect(pnlFormula->edFormula, &QLineEdit::returnPressed, CalcularFormulaAct, &QAction::trigger);
    m_columna->addWidget(pnlFormula);
    colocarBotones();
    resize(900, 480);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void TFormCertMedicionesPUni::retraducir()
{
    setWindowTitle(DialogoMedicionCertificada::tr("Certificar Medición Descompuesta"));
    budgets::Traducir_Acciones(*this);
    pnlFormula->retraducir();
    MedicionesGrd->setBandCaption(QStringLiteral("Actual"), tr("Certificación Actual"));
    MedicionesGrd->setColumnCaption(QStringLiteral("Descrip"), tr("Descripción"));
    MedicionesGrd->setColumnCaption(kFactores2[0], tr("P/Iguales"));
    MedicionesGrd->setColumnCaption(kFactores2[1], tr("Largo"));
    MedicionesGrd->setColumnCaption(kFactores2[2], tr("Ancho"));
    MedicionesGrd->setColumnCaption(kFactores2[3], tr("Alto"));
    MedicionesGrd->setColumnCaption(QStringLiteral("Total"), tr("Total"));
    m_rotulos.front()->setText(DialogoMedicionCertificada::tr("Total Medición:"));
    sbAceptar->setText(DialogoMedicionCertificada::tr("Aceptar"));
    sbCancelar->setText(DialogoMedicionCertificada::tr("Cancelar"));
    // Translated texts can make the toolbar wider. The 20 covers the layout's side margins, 10 on
    // each side; the dialog grows when needed but is not shrunk.
    const int ancho = tbMediciones->sizeHint().width() + 20;
    if (width() < ancho)
        resize(ancho, height());
    colocarLetras();
}

void TFormCertMedicionesPUni::cargar()
{
    if (m_lineas->isEditing())
        m_lineas->cancel();
    m_lineas->close();
    pnlFormula->edFormula->clear();
    QSqlQuery q = m_c.exec(fuente(kFuente2, m_idProyect, m_numReg, m_idCertificacio));
    m_lineas->setOpeningRows([this, &q](QVariant *fila) {
        if (!q.next())
            return false;
        fila[k2IdProyect] = m_idProyect;
        fila[k2NumReg] = m_numReg;
        fila[k2IdMedi] = q.value(0).toInt();
        fila[k2Descrip] = q.value(1);
        fila[k2EsMedicio] = verdadero(q.value(2));
        // Columns 6 and 5 are swapped on purpose: the structure takes width before height and the
        // query returns height first. The stored total is not read; Ajustar_Medicion works it out
        // again from the rounded factors.
        budgets::FactoresMedicion f{r2n(q.value(3)), r2n(q.value(4)), r2n(q.value(6)), r2n(q.value(5)), {}};
        budgets::Ajustar_Medicion(f, verdadero(q.value(2)));
        fila[k2Pigual] = f.pigual;
        fila[k2Largo] = f.largo;
        fila[k2Ancho] = f.ancho;
        fila[k2Alto] = f.alto;
        fila[k2Total] = f.total;
        return true;
    });
    m_lineas->open();
    // Never certified this way: the whole operation as one line of 1 unit, still being typed.
    if (m_lineas->isEmpty()) {
        // onNewRecord has already set one unit. The row is left unposted: done posts it on accept,
        // and cancelling drops it.
        m_lineas->append();
        m_lineas->field(k2Descrip).setValue(budgets::Texto_Medicion_Partida());
    } else {
        m_lineas->first();
    }
    lineaEnfocada();
}

// The percentage is left empty, which Grabar_Medicion_Certificada stores as NULL. Comment rows are
// returned too, so titles keep their place among the measurements.
QList<LineaCertificada> TFormCertMedicionesPUni::lineas() const
{
    QList<LineaCertificada> out;
    out.reserve(m_lineas->rowCount());
    for (int fila = 0; fila < m_lineas->rowCount(); ++fila) {
        const auto v = [&](int campo) { return m_lineas->valueAt(fila, campo); };
        // Renumbered 1..n on every save.
        out.append({fila + 1, v(k2Descrip).toString(), {v(k2Pigual), v(k2Largo), v(k2Ancho), v(k2Alto), v(k2Total)},
                    QVariant(), verdadero(v(k2EsMedicio))});
    }
    return out;
}

void TFormCertMedicionesPUni::nuevaLinea(bool alFinal, bool medicion)
{
    if (!m_lineas->isActive())
        return;
    // Typing in progress is dropped before the new row is made; it is not posted.
    cancelarPendiente();
    try {
        if (alFinal)
            m_lineas->append();
        else
            m_lineas->insert();
        // onNewRecord has filled the row as a measurement of one unit, so a title must lose the
        // flag, the units and the total before it is posted.
        if (!medicion) {
            m_lineas->field(k2EsMedicio).setValue(false);
            m_lineas->field(k2Pigual).clear();
            m_lineas->field(k2Total).clear();
        }
        m_lineas->post();
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return;
    }
    lineaEnfocada();
    MedicionesGrd->setFocus();
    MedicionesGrd->focusColumn(QStringLiteral("Descrip"));
}

void TFormCertMedicionesPUni::NewMedicioActExecute() { nuevaLinea(true, true); }
void TFormCertMedicionesPUni::InsMedicioActExecute() { nuevaLinea(false, true); }
void TFormCertMedicionesPUni::NewTitulActExecute() { nuevaLinea(true, false); }
void TFormCertMedicionesPUni::InsTitulActExecute() { nuevaLinea(false, false); }

void TFormCertMedicionesPUni::delMedicioActExecute()
{
    if (!m_lineas->isActive())
        return;
    // The cancel comes before the isEmpty test because dropping an unposted row can leave the list
    // with nothing to delete. The removal touches the buffer only; the table changes when the
    // dialog is accepted.
    cancelarPendiente();
    if (m_lineas->isEmpty() || !core::PreguntarAceptarCancelar(tr("¿Confirma que desea borrar la medición?")))
        return;
    m_lineas->remove();
    lineaEnfocada();
}

// The copy lives in the dialog, which stays alive between calls, so lines copied in one operation
// can be pasted into another. A separate flag records that a copy was made, because the copied
// list itself may be empty.
void TFormCertMedicionesPUni::CopyActExecute()
{
    if (!m_lineas->isActive())
        return;
    cancelarPendiente();
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma que desea copiar la medición?")))
        return;
    m_copia = lineas();
    for (LineaCertificada &l : m_copia)
        l.idMedi = -1;
    m_hayCopia = true;
    core::MostrarMensajeInfo(tr("Mediciones copiadas en memoria."));
}

void TFormCertMedicionesPUni::PasteActExecute()
{
    if (!m_lineas->isActive())
        return;
    cancelarPendiente();
    if (!m_hayCopia) {
        core::MostrarMensajeInfo(tr("No hay mediciones copiadas en memoria..."));
        return;
    }
    if (!core::PreguntarAceptarCancelar(tr("¿Confirma que desea pegar la medición?")))
        return;
    // Pasted lines are added after the existing ones, which are kept. If one fails, those already
    // posted stay in the list and the message gives the reason.
    MedicionesGrd->beginUpdate();
    const auto reanudar = qScopeGuard([this] { MedicionesGrd->endUpdate(); });
    try {
        for (const LineaCertificada &l : m_copia) {
            m_lineas->append();
            m_lineas->field(k2Descrip).setValue(l.descrip);
            // An empty copied value keeps the new row's default, except the units, emptied.
            if (l.factores.pigual.isNull())
                m_lineas->field(k2Pigual).clear();
            const QVariant *factores[] = {&l.factores.pigual, &l.factores.largo, &l.factores.ancho, &l.factores.alto,
                                          &l.factores.total};
            // Matches the array above by position, translating the structure's order into field
            // indexes.
            const int campos[] = {k2Pigual, k2Largo, k2Ancho, k2Alto, k2Total};
            for (int i = 0; i < 5; ++i)
                if (!factores[i]->isNull())
                    m_lineas->field(campos[i]).setValue(*factores[i]);
            // Has to be set before the post, because beforePost uses the flag to decide how the
            // factors are adjusted.
            m_lineas->field(k2EsMedicio).setValue(l.esMedicio);
            m_lineas->post();
        }
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
    }
    lineaEnfocada();
}

void TFormCertMedicionesPUni::CalcularFormulaActExecute()
{
    if (!m_lineas->isActive() || m_lineas->isEmpty() || !esMedicio(m_lineas->currentRow()))
        return;
    // Takes in the cell still being typed, so the formula works with the values the user sees.
    MedicionesGrd->commitEditor();
    double resultado = 0;
    try {
        const auto v = [this](int c) { return numero(m_lineas->field(c).rawValue()); };
        resultado = budgets::Calcular_Formula_Medicion(pnlFormula->edFormula->text(), v(k2Pigual), v(k2Largo),
                                                       v(k2Ancho), v(k2Alto));
    } catch (...) {
        // On a wrong formula the row is left as it was and the text stays in the box to be
        // corrected.
        QString motivo = core::TDBKUVO::Motivo_Fallo(std::current_exception());
        motivo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        core::MostrarMensajeError(tr("La fórmula introducida no es correcta.") + QStringLiteral("\n\n") + motivo);
        return;
    }
    if (!m_lineas->isEditing())
        m_lineas->edit();
    // The result goes into the units and the dimensions are zeroed, so they do not multiply it
    // again. With length 4 and width 3, a formula using both and giving 6 leaves 6 units and no
    // dimensions.
    m_lineas->field(k2Pigual).setValue(resultado);
    for (int c : {k2Largo, k2Ancho, k2Alto})
        m_lineas->field(c).setValue(0.0);
    pnlFormula->edFormula->clear();
}

// Called by the grid's focus signal and also directly after loading, adding, pasting or deleting,
// when the current row's kind may change without relying on that signal. The formula is available
// on measurement rows only.
void TFormCertMedicionesPUni::lineaEnfocada()
{
    const bool medicion = m_lineas->isActive() && !m_lineas->isEmpty() && esMedicio(m_lineas->currentRow());
    CalcularFormulaAct->setEnabled(medicion);
    pnlFormula->btnCalcular->setEnabled(medicion);
    MedicionesGrd->moveOffUnfocusableCell();
}

void TFormCertMedicionesPUni::colocarLetras()
{
    // The grid's signals are connected in the constructor before the panel is created, so this can
    // be reached while there is no panel yet.
    if (pnlFormula && MedicionesGrd)
        pnlFormula->colocarLetras(*MedicionesGrd, kFactores2);
}

void TFormCertMedicionesPUni::resizeEvent(QResizeEvent *event)
{
    DialogoMedicionCertificada::resizeEvent(event);
    colocarLetras();
}

void TFormCertMedicionesPUni::showEvent(QShowEvent *event)
{
    DialogoMedicionCertificada::showEvent(event);
    colocarLetras();
    MedicionesGrd->setFocus();
}

// --------------------------------------------------------------------------- entry routines

namespace {
// Made on first use; it goes with the certification module, whose connection it writes on.
QPointer<TFormCertMedicionesPUni> &residente()
{
    // A QPointer clears itself when the dialog is destroyed, for instance along with its parent
    // window, so the next call sees null and makes a new one.
    static QPointer<TFormCertMedicionesPUni> f;
    return f;
}
} // namespace

// Null until CertificarMedicionPUnitario has been used for the first time, and again once the
// dialog is destroyed.
TFormCertMedicionesPUni *FormCertMedicionesPUni() { return residente().data(); }

// Builds a new dialog for each call, so nothing is carried from one operation to the next.
// Failures are shown and come back as false with total 0 unless it had been set, so the caller
// need not handle exceptions.
bool CertificarMedicionDescompuesta(int idProyect, int numReg, int idCertificacio, const QString &cabecera,
                                    double &total)
{
    total = 0;
    try {
        TFormCertMediciones f(conexionCertificaciones(), ui::dialogParent());
        return f.Certificar(idProyect, numReg, idCertificacio, cabecera, total);
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return false;
    }
}

// Reuses one dialog across calls, which is what keeps the copied lines available; cargar replaces
// its rows each time.
bool CertificarMedicionPUnitario(int idProyect, int numReg, int idCertificacio, const QString &cabecera, double &total)
{
    total = 0;
    try {
        if (!residente()) {
            residente() = new TFormCertMedicionesPUni(conexionCertificaciones(), ui::dialogParent());
            // Ties the dialog to the module that owns its connection. The module exists here,
            // because conexionCertificaciones would have thrown otherwise. If the dialog has gone
            // earlier, the pointer is null and the delete does nothing.
            QObject::connect(TCertificacioDm::instance(), &QObject::destroyed, [] { delete residente().data(); });
        }
        return residente()->Certificar(idProyect, numReg, idCertificacio, cabecera, total);
    } catch (...) {
        core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        return false;
    }
}

} // namespace kuvo::certification
