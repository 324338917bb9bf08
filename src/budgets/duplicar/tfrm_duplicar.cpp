/*
 * Copies a budget line, with its materials and measurements, once for each ticked level of a
 * project's list in PARAMDETALL. Duplicar puts the source line into the dialog's fields,
 * Crear_Familia_Niveles opens the list for that project and the user edits it in the grid.
 * accept() posts the pending edit, reads the ticks and calls CrearCopiaNivell for each ticked
 * level. Each copy has its own transaction, so a failure ends the run and keeps the copies already
 * made. Levels are stored as they are edited, so cancelling drops only the edit in progress.
 */
#include "budgets/duplicar/tfrm_duplicar.h"

#include "budgets/partidas/tpartidesdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

namespace kuvo::budgets {
namespace {

// The levels of a project are the parameter rows of group 5 under the project's number.
constexpr int kGrupoNiveles = 5;
// In a level's row VALOR1 holds the name, VALOR3 the tick and INTVALOR1 the place in the list.
const QString kNombre = QStringLiteral("VALOR1");
const QString kMarca = QStringLiteral("VALOR3");
const QString kLugar = QStringLiteral("INTVALOR1");
// The tick is stored as text. The grid's check editor writes these two words and recorrerNiveles
// compares with this one, so any other content counts as not ticked.
const QString kMarcado = QStringLiteral("true");
const QString kSinMarcar = QStringLiteral("false");

// What a copy of a line takes from its source unchanged; the number, the level and the
// position are its own.
const QStringList kColumnasLinea{
    "CODKUVO",      "CODOPE",       "UNIDAD",        "TEXTO",          "OPMEMO",       "REND_OP",
    "REND_AY",      "REND_PE",      "PHORA_OP",      "PHORA_AY",       "PHORA_PE",     "OPCION",
    "MEDICION",     "T_PRECIO_UD",  "T_PRECIO_OPE",  "T_COSTE_MO",     "T_COSTE_MAT",  "T_COSTE_VAR",
    "T_COSTE_OPE",  "T_VALOR_REG",  "T_COSTE_REG",   "T_VALOR_BFO",    "T_PRESUPTO",   "CODBAS",
    "CODCAP",       "CODOBR",       "CODCAR",        "EsManual",       "IDPROYECT",    "TpcCRMO",
    "TpcCRMAT",     "CosteMO",      "CosteMAT",      "TpcCRBfo",       "RENDTML",      "NumOp",
    "NumAy",        "NumPe",        "RendReqTML",    "CostUdMat",      "Tipus",        "CodPartAUser",
    "CodPartBUser", "CodPartCUser", "CodPartUser",   "CoefMatEstimat", "CoefMOEstimat", "CoefGastosGenEstimat",
    "esAnexo",      "CODIGOFIEBDC", "CostUdMaq",     "TpcCRMAQ",       "T_COSTE_MAQ",  "T_COSTE_MEDAUX",
    "CostUdMo",     "T_VALOR_GG",   "CostUdMedAux",  "CosteMAQ",       "CosteMEDAUX",  "TieneDescompuesto",
    "REND_MO"};
// NUMREG and NUMREG2 are left out because copiarMateriales gives them the new line's number. The
// same list serves the INSERT and the SELECT, which keeps the columns paired; a column missing
// here is not copied.
const QStringList kColumnasMaterial{"CODPROY", "CAMBIO",     "CODMAT",       "UNIDAD",         "DESCRIP",
                                    "RENDTO",  "PRECIO",     "CR_MAT",       "TOTAL",          "idProyect",
                                    "ORDEN1",  "ORDEN2",     "TIPO",         "CODIGOFIEBDC",   "NUMREG2MAESTRO",
                                    "NUMREG2DETALLE", "RENDTONIVEL1", "NIVEL"};
// IDMEDI is copied as it is, so the measurements of a copy differ from those of the source by
// NUMREG.
const QStringList kColumnasMedicion{"IDPROYECT", "IDMEDI", "CODPROY", "DESCRIP", "PIGUAL",
                                    "LARGO",     "ALTO",   "ANCHO",   "TOTAL",   "ESMEDICIO"};

// The width of a line's level: a longer name is cut to it.
int anchoNivel()
{
    // The width comes from the declared schema; 15 is used when the table or the column is not
    // registered or has no size.
    const db::TableDecl *t = db::SchemaRegistry::instance().table(QStringLiteral("REN_PROY"));
    const db::ColumnDecl *c = t ? t->column(QStringLiteral("NIVEL")) : nullptr;
    return c && c->size > 0 ? c->size : 15;
}

// The line: a new number, the level, the free place; everything else as the source has it.
void copiarLinea(db::Connection &c, int idProyecto, int numLinea, int nueva, const QString &nivel, int a, int b, int p)
{
    // The casts give the bound values a type, which a parameter standing alone in a select list
    // does not have. The first arg() fills both places of %1 with the column list and the second
    // fills the width.
    db::SqlStatement s(QStringLiteral("INSERT INTO REN_PROY (NUMREG, NIVEL, CodPartA, CodPartB, CodPartC, %1) "
                                      "SELECT CAST(:nueva AS INTEGER), CAST(:nivel AS VARCHAR(%2)), CAST(:a AS INTEGER), "
                                      "CAST(:b AS INTEGER), CAST(:c AS INTEGER), %1 FROM vwRenProy "
                                      "WHERE NUMREG = :linea AND IDPROYECT = :p")
                           .arg(kColumnasLinea.join(QStringLiteral(", ")))
                           .arg(anchoNivel()));
    s.bind(QStringLiteral("nueva"), nueva).bind(QStringLiteral("nivel"), nivel);
    s.bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b).bind(QStringLiteral("c"), p);
    s.bind(QStringLiteral("linea"), numLinea).bind(QStringLiteral("p"), idProyecto);
    // Anything but one row inserted means that the source could not be copied. The exception
    // leaves before the commit in CrearCopiaNivell, so the place already made for the copy is not
    // kept either.
    if (c.execute(s) != 1)
        throw db::DbError(db::ErrorKind::Other, TFrm_Duplicar::tr("La operación que desea duplicar no existe."));
}

// A FIEBDC line's whole decomposition hangs from it by NUMREG2, its deeper rows marked by
// NUMREG −35; the other kinds' materials belong to the line by NUMREG.
void copiarMateriales(db::Connection &c, int idProyecto, int numLinea, int nueva, bool fiebdc)
{
    // NUMREG and NUMREG2 both receive the new number, whichever of them selected the source rows.
    // No row count is checked, since a line may have no materials.
    db::SqlStatement s(QStringLiteral("INSERT INTO REN_MATER (NUMREG, NUMREG2, %1) "
                                      "SELECT CAST(:nueva AS INTEGER), CAST(:nueva AS INTEGER), %1 FROM vwRenMater "
                                      "WHERE idProyect = :p AND %2 = :linea")
                           .arg(kColumnasMaterial.join(QStringLiteral(", ")),
                                fiebdc ? QStringLiteral("NUMREG2") : QStringLiteral("NUMREG")));
    s.bind(QStringLiteral("nueva"), nueva).bind(QStringLiteral("p"), idProyecto).bind(QStringLiteral("linea"), numLinea);
    c.execute(s);
    if (!fiebdc)
        return;
    // The INSERT gave every row the new NUMREG, so the deeper ones have to be marked again: rows
    // of levels 1, 2 and 2 end with NUMREG new, -35 and -35. They are found by NUMREG2, which
    // still holds the new number.
    db::SqlStatement niveles("UPDATE REN_MATER SET NUMREG = -35 WHERE idProyect = :p AND NUMREG2 = :nueva AND NIVEL > 1");
    c.execute(niveles.bind(QStringLiteral("p"), idProyecto).bind(QStringLiteral("nueva"), nueva));
}

// A line without measurements inserts nothing, and that is not an error.
void copiarMediciones(db::Connection &c, int idProyecto, int numLinea, int nueva)
{
    db::SqlStatement s(QStringLiteral("INSERT INTO REN_MEDI (NUMREG, %1) SELECT CAST(:nueva AS INTEGER), %1 "
                                      "FROM REN_MEDI WHERE IDPROYECT = :p AND NUMREG = :linea")
                           .arg(kColumnasMedicion.join(QStringLiteral(", "))));
    s.bind(QStringLiteral("nueva"), nueva).bind(QStringLiteral("p"), idProyecto).bind(QStringLiteral("linea"), numLinea);
    c.execute(s);
}

// Throws a DbError when there is no core object or it is not connected, so callers can use the
// reference without testing it.
core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *dm;
}

// What a user reads of a failure.
QString motivo(const std::exception_ptr &error)
{
    return core::TDBKUVO::Motivo_Fallo(error);
}

// The grid's repainting held back for the length of an action.
struct SinRepintar {
    // The destructor ends the update, so repainting comes back on an early return or an exception
    // too. Copying is deleted because a copy would call endUpdate() a second time.
    explicit SinRepintar(ui::DataGrid *g) : grid(g) { grid->beginUpdate(); }
    ~SinRepintar() { grid->endUpdate(); }
    SinRepintar(const SinRepintar &) = delete;
    SinRepintar &operator=(const SinRepintar &) = delete;
    ui::DataGrid *grid;
};

} // namespace

// Set by the first dialog created; a further one leaves it alone, and the destructor clears it
// only when it points to the dialog being destroyed.
TFrm_Duplicar *TFrm_Duplicar::s_instance = nullptr;

TFrm_Duplicar::TFrm_Duplicar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Duplicar"));
    setModal(true);
    core::TDBKUVO &dm = nucleo();
    NivelesTb = new db::TableDataset(dm.dbKuvoConst2(), QStringLiteral("PARAMDETALL"), this);
    NivelesTb->setObjectName(QStringLiteral("NivelesTb"));
    // The list as the user sees it: by place; two levels at one place by number.
    NivelesTb->setIndexFields(QStringLiteral("IDGRUP;IDFAMILIA;INTVALOR1;IDDETALL"));
    // Runs for each new row, whether it comes from the toolbar or from the grid's own appending,
    // so both get their keys and their place.
    NivelesTb->onNewRecord = [this](db::Dataset &d) { NivelesTbNewRecord(d); };

    tbNiveles = new QToolBar(this);
    tbNiveles->setObjectName(QStringLiteral("tbNiveles"));
    tbNiveles->setMovable(false);
    tbNiveles->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The actions are created without text; retraducir() gives them their captions, at the end of
    // the constructor and at each language change.
    const auto accion = [this](QAction *&a, const char *nombre, QStyle::StandardPixmap icono, void (TFrm_Duplicar::*f)()) {
        a = tbNiveles->addAction(style()->standardIcon(icono), QString());
        a->setObjectName(QLatin1String(nombre));
        connect(a, &QAction::triggered, this, f);
    };
    accion(NuevoAct, "NuevoAct", QStyle::SP_FileDialogNewFolder, &TFrm_Duplicar::NuevoActExecute);
    accion(InsertarAct, "InsertarAct", QStyle::SP_ArrowUp, &TFrm_Duplicar::InsertarActExecute);
    accion(BorrarAct, "BorrarAct", QStyle::SP_TrashIcon, &TFrm_Duplicar::BorrarActExecute);

    lbAyuda = new QLabel(this);
    lbAyuda->setObjectName(QStringLiteral("lbAyuda"));
    lbAyuda->setWordWrap(true);

    NivelesGd = new ui::DataGrid(this);
    NivelesGd->setObjectName(QStringLiteral("NivelesGd"));
    NivelesGd->setEditable(true);
    NivelesGd->setSelection(ui::DataGrid::Selection::Cell);
    NivelesGd->setAlwaysShowEditor(true);
    NivelesGd->setAllowAppend(true);
    // Inserting and deleting are closed to the grid and left to the toolbar: an insertion has to
    // move the places below it first, which InsertarActExecute does.
    NivelesGd->setAllowInsert(false);
    NivelesGd->setAllowDelete(false);
    NivelesGd->setInsertDeleteKeysIgnored(true);
    NivelesGd->setBandHeadersVisible(false);
    NivelesGd->setFitToWidth(true);
    NivelesGd->setGridLinesVisible(true);
    NivelesGd->addBand({.name = QStringLiteral("Niveles")});
    NivelesGd->addColumn({.name = kNombre, .field = kNombre, .width = 240,
                          .editor = std::make_shared<ui::TextEditor>(64)});
    NivelesGd->addColumn({.name = kMarca, .field = kMarca, .width = 50,
                          .editor = std::make_shared<ui::CheckEditor>(kMarcado, kSinMarcar)});
    NivelesGd->setDataset(NivelesTb);
    NivelesGd->onError = [](const std::exception_ptr &error) { core::MostrarMensajeError(motivo(error)); };

    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Enter belongs to the grid's cells; only a click or the keyboard focus presses a button.
    for (QPushButton *b : {bbAceptar, bbCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    connect(bbAceptar, &QPushButton::clicked, this, &TFrm_Duplicar::accept);
    connect(bbCancelar, &QPushButton::clicked, this, &TFrm_Duplicar::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 6, 10, 10);
    columna->addWidget(tbNiveles);
    columna->addWidget(lbAyuda);
    columna->addWidget(NivelesGd, 1);
    columna->addLayout(botones);
    resize(380, 400);

    // Has to come after the widgets, actions and columns exist, since it sets the captions of all
    // of them.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    if (!s_instance)
        s_instance = this;
}

TFrm_Duplicar::~TFrm_Duplicar()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The grid goes first: it must not hear of the list closing.
    delete NivelesGd;
    NivelesGd = nullptr;
}

// Only captions change. The names of stored levels are data and stay in the language they were
// created in.
void TFrm_Duplicar::retraducir()
{
    setWindowTitle(tr("Duplicar"));
    lbAyuda->setText(tr("Introduzca los niveles o cotas que desee."));
    NivelesGd->setColumnCaption(kNombre, tr("Nivel / Cota"));
    NivelesGd->setColumnCaption(kMarca, tr("Selec."));
    NuevoAct->setText(tr("Nuevo"));
    NuevoAct->setToolTip(tr("Nuevo/a Nivel / Cota al final"));
    InsertarAct->setText(tr("Insertar"));
    InsertarAct->setToolTip(tr("Nuevo/a Nivel / Cota"));
    BorrarAct->setText(tr("Borrar"));
    BorrarAct->setToolTip(tr("Borrar Nivel / Cota"));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
}

// True means that the dialog was accepted, not that copies were made: it is also the result with
// no level ticked or when a copy failed. False covers both cancelling and a list that could not be
// opened.
bool TFrm_Duplicar::Duplicar(int idProyecto, int numLinea, int codPartA, int codPartB, int codPartC)
{
    return core::ConDialogoResidente(Frm_Duplicar(), [&](TFrm_Duplicar &f) {
        // The fields are set before the list is opened, because Crear_Familia_Niveles takes the
        // range from IdProyectoOrigen, and so do the rows added later.
        f.IdProyectoOrigen = idProyecto;
        f.NumLineaOrigen = numLinea;
        f.CodPartAOrigen = codPartA;
        f.CodPartBOrigen = codPartB;
        f.CodPartCOrigen = codPartC;
        try {
            f.Crear_Familia_Niveles(idProyecto);
        } catch (...) {
            core::MostrarMensajeError(motivo(std::current_exception()));
            return false;
        }
        return ui::dialogs().execDialog(&f) == QDialog::Accepted;
    });
}

void TFrm_Duplicar::Crear_Familia_Niveles(int idProyecto)
{
    core::TDBKUVO &dm = nucleo();
    db::SqlStatement cuenta("SELECT COUNT(*) FROM PARAMFAMILIA WHERE idGrup = :g AND idFamilia = :f");
    cuenta.bind(QStringLiteral("g"), kGrupoNiveles).bind(QStringLiteral("f"), idProyecto);
    // The family row is created the first time a project's levels are opened; later openings find
    // it and insert nothing.
    if (dm.Entero_SQL(cuenta) == 0) {
        db::SqlStatement alta("INSERT INTO PARAMFAMILIA (idGrup, idFamilia, Descripcion, TitulValor1, TitulValor2, "
                              "TitulValor3) VALUES (:g, :f, :d, :t1, :t2, :t3)");
        alta.bind(QStringLiteral("g"), kGrupoNiveles).bind(QStringLiteral("f"), idProyecto);
        alta.bind(QStringLiteral("d"), QStringLiteral("Niveles del proyecto %1").arg(idProyecto));
        alta.bind(QStringLiteral("t1"), QStringLiteral("Nivel/Cota")).bind(QStringLiteral("t2"), QString());
        dm.Ejecutar_SQL(alta.bind(QStringLiteral("t3"), QStringLiteral("Orden")));
    }
    // The list may still be open on another project. The cell's editor goes first, then the row's
    // edit, and only then is the table closed, so nothing half typed is stored under the new
    // range.
    NivelesGd->cancelEdit();
    if (NivelesTb->isEditing())
        NivelesTb->cancel();
    NivelesTb->close();
    // The two values fix the first two index fields, IDGRUP and IDFAMILIA: for project 12 the list
    // shows only the rows of group 5 and family 12.
    NivelesTb->setRange({kGrupoNiveles, IdProyectoOrigen});
    NivelesTb->open();
}

void TFrm_Duplicar::NivelesTbNewRecord(db::Dataset &nivel)
{
    core::TDBKUVO &dm = nucleo();
    db::SqlStatement delProyecto("idGrup = :g AND idFamilia = :f");
    delProyecto.bind(QStringLiteral("g"), kGrupoNiveles).bind(QStringLiteral("f"), IdProyectoOrigen);
    // The number is counted within this project's levels only, so different projects can use the
    // same ones.
    const int numero = dm.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), QStringLiteral("idDetall"), delProyecto);
    // Group and family have to be those of the open range, or the new level would not belong to
    // the list on screen.
    nivel.field("IDGRUP").setValue(kGrupoNiveles);
    nivel.field("IDFAMILIA").setValue(IdProyectoOrigen);
    nivel.field("IDDETALL").setValue(numero);
    nivel.field(kNombre).setValue(tr("Nuevo Nivel..."));
    nivel.field("VALOR2").setValue(QString::number(numero));
    // A new level starts ticked, so it is copied unless the user clears it.
    nivel.field(kMarca).setValue(kMarcado);
    // The next free place puts the level at the end; InsertarActExecute overwrites it with the
    // place it has just opened.
    nivel.field(kLugar).setValue(dm.Siguiente_Valor_Donde(QStringLiteral("PARAMDETALL"), kLugar, delProyecto));
}

// False means that the row could not be posted; callers then stop and leave the user on it. A
// closed list has nothing pending and counts as done.
bool TFrm_Duplicar::grabarPendiente()
{
    if (!NivelesTb->isActive())
        return true;
    // The text in the open cell has to reach the dataset first; otherwise the post would store the
    // row without it.
    NivelesGd->commitEditor();
    return NivelesGd->post();
}

void TFrm_Duplicar::editarNombre()
{
    NivelesGd->setFocus();
    NivelesGd->focusColumn(kNombre);
}

void TFrm_Duplicar::NuevoActExecute()
{
    // The current row is stored before another is started, so what the user typed there is not
    // lost.
    if (!NivelesTb->isActive() || !grabarPendiente())
        return;
    try {
        NivelesGd->setFocus();
        NivelesTb->append();
    } catch (...) {
        core::MostrarMensajeError(motivo(std::current_exception()));
        return;
    }
    editarNombre();
}

void TFrm_Duplicar::InsertarActExecute()
{
    if (!NivelesTb->isActive() || !grabarPendiente())
        return;
    try {
        SinRepintar espera(NivelesGd);
        // The new level takes the place of the current one, or place 1 in an empty list. With
        // places 1, 2, 3 and the cursor on 2, the update gives 1, 3, 4 and the new level gets 2.
        const int lugar = NivelesTb->isEmpty() ? 1 : NivelesTb->field(kLugar).asInt();
        db::SqlStatement s("UPDATE PARAMDETALL SET IntValor1 = IntValor1 + 1 WHERE idGrup = :g AND idFamilia = :f "
                           "AND IntValor1 >= :lugar");
        s.bind(QStringLiteral("g"), kGrupoNiveles).bind(QStringLiteral("f"), IdProyectoOrigen);
        NivelesTb->connection().executeGuarded(s.bind(QStringLiteral("lugar"), lugar));
        // The levels below read again at their new places; the cursor stays on the current one.
        NivelesTb->refresh();
        // Inserting runs NivelesTbNewRecord, which proposes the last place, so the wanted one can
        // only be set after this call.
        NivelesTb->insert();
        NivelesTb->field(kLugar).setValue(lugar);
        // Posting stores the row at its place in the index order; it is then opened again so that
        // the user can type the name.
        NivelesTb->post();
        NivelesTb->edit();
    } catch (...) {
        core::MostrarMensajeError(motivo(std::current_exception()));
        return;
    }
    editarNombre();
}

void TFrm_Duplicar::BorrarActExecute()
{
    if (!NivelesTb->isActive())
        return;
    try {
        // A level never stored is only dropped.
        if (NivelesTb->state() == db::Dataset::State::Insert) {
            // The grid's editor is dropped before the dataset's edit, the same order as in
            // reject() and Crear_Familia_Niveles.
            NivelesGd->cancelEdit();
            NivelesTb->cancel();
            return;
        }
        if (!grabarPendiente() || NivelesTb->isEmpty())
            return;
        // The places are not closed up: removing 2 from 1, 2, 3 leaves 1 and 3, which sort just
        // the same.
        NivelesTb->remove();
    } catch (...) {
        core::MostrarMensajeError(motivo(std::current_exception()));
    }
}

// Gives all the levels, ticked or not, because accept() also moves the progress on for those it
// skips. A closed list gives none.
QList<TFrm_Duplicar::Nivel> TFrm_Duplicar::recorrerNiveles()
{
    QList<Nivel> niveles;
    if (!NivelesTb->isActive())
        return niveles;
    NivelesTb->refresh();
    // rowCount() has to cover the whole list before the walk starts from its end, so all the rows
    // are fetched first.
    NivelesTb->fetchAll();
    const int nombre = NivelesTb->fieldIndex(kNombre);
    const int marca = NivelesTb->fieldIndex(kMarca);
    // Each copy goes right after the source line, ahead of those made before it: walked from
    // the last level to the first, the copies end up in the order of the list.
    for (int fila = NivelesTb->rowCount() - 1; fila >= 0; --fila) {
        // For the list A, B, C this collects C, B, A. The copies then stand after the source as C,
        // next as B C, and finally as A B C.
        niveles.append({NivelesTb->valueAt(fila, nombre).toString(),
                        NivelesTb->valueAt(fila, marca).toString().trimmed() == kMarcado});
    }
    return niveles;
}

// Makes one copy and gives its NUMREG. An exception before the commit undoes the place opened, the
// line and its rows together, and accept() reports it.
int TFrm_Duplicar::CrearCopiaNivell(int numLinea, int idProyecto, const QString &nivel)
{
    core::TDBKUVO &dm = nucleo();
    db::Connection &c = dm.dbKuvoConst2();
    db::SqlStatement delProyecto("idProyect = :p");
    delProyecto.bind(QStringLiteral("p"), idProyecto);
    db::SqlStatement modo("SELECT ModoNumeraPartida FROM PROYECT WHERE idProyect = :p");
    modo.bind(QStringLiteral("p"), idProyecto);
    const int tipus = dm.Tipo_Presupuesto_Proyecto(idProyecto);

    db::Transaction tx(c);
    // The number is taken inside the transaction that also inserts the line, and it is counted
    // within the project alone.
    const int nueva = dm.Siguiente_Valor_Donde(QStringLiteral("REN_PROY"), QStringLiteral("NUMREG"), delProyecto);
    // Hacer_Hueco_Copia works on these local values, so the fields still hold the source's
    // position when the next level is copied.
    int a = CodPartAOrigen;
    int b = CodPartBOrigen;
    int p = CodPartCOrigen;
    const int numeracion = dm.Entero_SQL(modo);
    // The place is opened before the line is inserted, because copiarLinea writes the position
    // left in a, b and p.
    core::ConDialogoResidente(PartidesDm(), [&](TPartidesDm &partidas) {
        partidas.Hacer_Hueco_Copia(idProyecto, numeracion, tipus, a, b, p);
    });
    // Blanks are trimmed after the cut, since the cut itself can leave one at the end: at width
    // 15, "Planta primera izquierda" is cut to "Planta primera " and stored as "Planta primera".
    copiarLinea(c, idProyecto, numLinea, nueva, db::values::trimRight(nivel.left(anchoNivel())), a, b, p);
    // Budget type 3 is the one whose material rows are selected by NUMREG2 and marked again by
    // level.
    copiarMateriales(c, idProyecto, numLinea, nueva, tipus == 3);
    copiarMediciones(c, idProyecto, numLinea, nueva);
    tx.commit();
    return nueva;
}

void TFrm_Duplicar::accept()
{
    // If the row being edited cannot be stored the dialog stays open and nothing is copied.
    if (!grabarPendiente())
        return;
    QList<Nivel> niveles;
    try {
        niveles = recorrerNiveles();
    } catch (...) {
        core::MostrarMensajeError(motivo(std::current_exception()));
        return;
    }
    // The dialog is hidden and the pending messages handled first, so that it is off the screen
    // while the copies are made.
    hide();
    core::ProcesarMensajesPendientes();
    m_copias = 0;
    std::optional<QString> detenido;
    QString error;
    {
        // The maximum is at least 1, so an empty list does not give a range of 0 to 0. The
        // enclosing block ends the progress before an error message is shown.
        core::ProgresoEnCurso progreso(0, qMax(1, int(niveles.size())), tr("Duplicando operación..."), 4);
        for (const Nivel &nivel : niveles) {
            // Comes before the test of the tick, because the maximum counts every level and not
            // only the ticked ones.
            progreso.avanzar();
            if (!nivel.marcado)
                continue;
            try {
                CrearCopiaNivell(NumLineaOrigen, IdProyectoOrigen, nivel.nombre);
                ++m_copias;
            } catch (...) {
                // The name is kept for the message and the remaining levels are not tried. As the
                // walk starts at the end of the list, a failure on B in A, B, C leaves only the
                // copy for C.
                detenido = nivel.nombre;
                error = motivo(std::current_exception());
                break;
            }
        }
    }
    if (detenido)
        core::MostrarMensajeError(
            tr("No se ha podido duplicar la operación en el nivel «%1»; las copias ya hechas se conservan.").arg(*detenido)
            + QStringLiteral("\r\n") + error);
    // The dialog ends as accepted after a failure too, since copies made before it are already
    // stored; m_copias holds how many there are.
    QDialog::accept();
}

// Qt also calls this for the Escape key and the window's close button. Only the row being edited
// is given up: levels posted, inserted or deleted before stay as they are.
void TFrm_Duplicar::reject()
{
    NivelesGd->cancelEdit();
    if (NivelesTb->isEditing())
        NivelesTb->cancel();
    QDialog::reject();
}

} // namespace kuvo::budgets
