/*
 * Lets the user pick a chapter or work unit from a modal list and leaves the choice in
 * FiltreCapitul and FiltreUObra. Mostrar_Seleccion has abrir read the current project and its
 * numbering, run one query for both kinds of row and filter it to chapters; the grouping buttons
 * then change the filter without querying again. The visible code of each row is calculated from
 * that numbering as rows are read. Accepting copies the current row into the two entries before
 * done closes the query, and that order must hold.
 */
#include "budgets/buscar/tselecttitulspartidesform.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace kuvo::budgets {
namespace {

// These must match the literals 2 and 3 that the two halves of the query put in tipus; the filter,
// the row styles and the accepted choice all compare against them.
constexpr int kCapitulo = 2;
constexpr int kUObra = 3;

// Chapter rows first within their chapter: work unit 0 sorts ahead of the work units.
const char *const kSqlCapitulos =
    "SELECT 2 AS tipus, CodPartA, 0 AS CodPartB, 0 AS CodPartC, CodPartAUser, '' AS CodPartBUser, '' AS CodPartCUser, "
    "CodPartAUser AS CodPartUser, ShortDescri, idProyect, esAnexo FROM PARTIDESGRUP WHERE idProyect = :idProyect "
    "UNION ALL "
    "SELECT 3, CodPartA, CodPartB, 0, CodPartAUser, CodPartBUser, '', TRIM(CodPartAUser) || '.' || TRIM(CodPartBUser), "
    "ShortDescri, idProyect, esAnexo FROM PARTIDESSUBGRUP WHERE idProyect = :idProyect "
    "ORDER BY 2, 3";

const QString kNumPartida = QStringLiteral("NumPartida");
const QString kColNumero = QStringLiteral("CapitulTvNumPartida");
const QString kColCodigo = QStringLiteral("CapitulTvCodiManual");
const QString kColDescripcion = QStringLiteral("CapitulTvShortDescri");

// Throws instead of returning null, so callers can use the result directly. The constructor calls
// it too, which means the form cannot even be built without a connection.
core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *dm;
}

// A value that names a chapter or work unit: neither empty nor the mark of no choice.
bool elegido(const QVariant &valor)
{
    // Zero counts as chosen. A chapter row carries CodPartB 0, so Btn_AceptarClick must also look
    // at tipus before it activates the work unit.
    return !valor.isNull() && valor.toString().trimmed() != QString() &&
           valor.toInt() != TSelectTitulsPartidesForm::SinSeleccion;
}

} // namespace

TSelectTitulsPartidesForm::TSelectTitulsPartidesForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SelectTitulsPartidesForm"));
    setModal(true);
    CapitulQu = new db::QueryDataset(nucleo().dbKuvoConst2(), this);
    CapitulQu->setObjectName(QStringLiteral("CapitulQu"));
    CapitulQu->addCalculatedField(kNumPartida, db::FieldType::String, 50);
    // The handler reads m_numeracion, so the numbering has to be in place before the query is
    // opened.
    CapitulQu->onCalcFields = [this](db::Dataset &d) { CapitulQuCalcFields(d); };

    Lbl_Seleccion = new QLabel(this);
    Lbl_Seleccion->setObjectName(QStringLiteral("Lbl_Seleccion"));
    Lbl_Seleccion->setWordWrap(true);

    SeleccioTb = new QToolBar(this);
    SeleccioTb->setObjectName(QStringLiteral("SeleccioTb"));
    SeleccioTb->setMovable(false);
    SeleccioTb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *grupo = new QActionGroup(this);
    grupo->setExclusive(true);
    // The pointer is taken by reference so that the member itself is set. The text stays empty
    // until retraducir fills it, and both actions share one slot, which works out the grouping
    // from the checked state.
    const auto boton = [&](QAction *&a, const char *nombre, int imagen) {
        a = SeleccioTb->addAction(core::TDBKUVO::Imagenes().icono(imagen), QString());
        a->setObjectName(QLatin1String(nombre));
        a->setCheckable(true);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, &TSelectTitulsPartidesForm::AgrupaCapitulBtnClick);
    };
    boton(AgrupaCapitulBtn, "AgrupaCapitulBtn", core::imagen::AgruparCapitulo);
    boton(AgrupaUObraBtn, "AgrupaUObraBtn", core::imagen::AgruparUnidadObra);
    AgrupaCapitulBtn->setChecked(true);

    CapitulGrd = new ui::DataGrid(this);
    CapitulGrd->setObjectName(QStringLiteral("CapitulGrd"));
    CapitulGrd->setEditable(false);
    CapitulGrd->setSelection(ui::DataGrid::Selection::Row);
    CapitulGrd->setBandHeadersVisible(false);
    CapitulGrd->setFitToWidth(true);
    CapitulGrd->setGridLinesVisible(true);
    CapitulGrd->addBand({.name = QStringLiteral("CapitulTv")});
    CapitulGrd->addColumn({.name = kColNumero, .field = kNumPartida, .width = 80});
    // The user's own codes, for the editors that number by hand.
    CapitulGrd->addColumn({.name = kColCodigo, .field = QStringLiteral("CodPartUser"), .width = 80, .visible = false});
    CapitulGrd->addColumn({.name = kColDescripcion, .field = QStringLiteral("ShortDescri"), .width = 360});
    // Values are read by row number, because the grid paints many rows while the dataset has one
    // current record.
    CapitulGrd->rowStyle = [this](int fila) {
        return Estilo_Fila(CapitulGrd->value(fila, QStringLiteral("tipus")),
                           db::values::toBool(CapitulGrd->value(fila, QStringLiteral("esAnexo"))));
    };
    CapitulGrd->setDataset(CapitulQu);
    connect(CapitulGrd, &ui::DataGrid::rowDoubleClicked, this, &TSelectTitulsPartidesForm::accept);

    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Btn_Aceptar->setDefault(true);
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Without this, giving Cancel the focus would make it the dialog's default button in place of
    // Btn_Aceptar.
    Btn_Cancelar->setAutoDefault(false);
    for (QPushButton *b : {Btn_Aceptar, Btn_Cancelar})
        b->setMinimumWidth(90);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TSelectTitulsPartidesForm::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &TSelectTitulsPartidesForm::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(Lbl_Seleccion);
    columna->addWidget(SeleccioTb);
    columna->addWidget(CapitulGrd, 1);
    columna->addLayout(botones);
    resize(520, 480);

    // The captions are set in retraducir alone, so the first display and a later change of
    // language follow the same path.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Both the grid and the query are children of the dialog, and the query was created first, so the
// order cannot be left to Qt's own clean-up. Deleting a child detaches it from its parent, so it
// is not freed twice.
TSelectTitulsPartidesForm::~TSelectTitulsPartidesForm()
{
    // The grid goes first: it must not hear of the query closing.
    delete CapitulGrd;
    CapitulGrd = nullptr;
}

void TSelectTitulsPartidesForm::retraducir()
{
    setWindowTitle(tr("Buscar"));
    Lbl_Seleccion->setText(tr("Seleccione el Capítulo o Unidad de Obra que desee."));
    AgrupaCapitulBtn->setText(tr("Agrupar Por Capítulo"));
    AgrupaUObraBtn->setText(tr("Agrupar Por Ud. Obra"));
    CapitulGrd->setColumnCaption(kColNumero, tr("Nº"));
    CapitulGrd->setColumnCaption(kColCodigo, tr("Nº"));
    CapitulGrd->setColumnCaption(kColDescripcion, tr("Descripción"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

// One bind serves both halves of the union, which use the same parameter name. With two units in
// chapter 1 and none in chapter 2, the rows (tipus, CodPartA, CodPartB) come as (2,1,0), (3,1,1),
// (3,1,2), (2,2,0).
db::SqlStatement TSelectTitulsPartidesForm::Consulta(int idProyect)
{
    db::SqlStatement s(kSqlCapitulos);
    return s.bind(QStringLiteral("idProyect"), idProyect);
}

// Null is tested first because toInt would turn it into 0 and give it the default case's style.
// Consulta produces tipus 2 and 3, so this form's own rows use those two cases; tipus 1 ignores
// the annex mark.
QString TSelectTitulsPartidesForm::Estilo_Fila(const QVariant &tipus, bool anexo)
{
    if (tipus.isNull())
        return QStringLiteral("TitulCapitul");
    switch (tipus.toInt()) {
    case 1: return QStringLiteral("TitulUObra");
    case kCapitulo: return anexo ? QStringLiteral("TitulCapitulAnexo") : QStringLiteral("TitulCapitul");
    case kUObra: return anexo ? QStringLiteral("TitulUObraAnexo") : QStringLiteral("TitulUObra");
    case 6: return anexo ? QStringLiteral("MaterialsAnexo") : QStringLiteral("Materials");
    default: return anexo ? QStringLiteral("OperacioAnexo") : QStringLiteral("Operacio");
    }
}

void TSelectTitulsPartidesForm::CapitulQuCalcFields(db::Dataset &fila) const
{
    const int tipus = fila.field("tipus").asInt();
    QString codigo;
    // A row marked SinSeleccion has no position to number, so its code stays empty.
    if (tipus != SinSeleccion)
        core::CodigoLineaPorTipo(core::LineaDeFila(fila, tipus), m_numeracion, codigo);
    fila.field(kNumPartida).setValue(codigo);
}

// tresNiveles decides whether the grouping bar is visible. With the bar hidden the list stays on
// chapters, as abrir left it. Cancelling does not touch the two entries, so they may still hold an
// earlier choice and the caller must check for 1 first.
int TSelectTitulsPartidesForm::Mostrar_Seleccion(bool tresNiveles)
{
    m_tresNiveles = tresNiveles;
    SeleccioTb->setVisible(tresNiveles);
    abrir();
    return ui::dialogs().execDialog(this) == QDialog::Accepted ? 1 : 0;
}

void TSelectTitulsPartidesForm::abrir()
{
    core::TDBKUVO &dm = nucleo();
    db::TableDataset &proyecto = dm.perfilTb();
    // With no open project the query still runs, for project 0 and with default numbering, so
    // values from an earlier opening are not carried over.
    int idProyect = 0;
    m_numeracion = {};
    if (proyecto.isActive() && !proyecto.isEmpty()) {
        idProyect = proyecto.field("idProyect").asInt();
        m_numeracion = core::NumeracionDeProyecto(proyecto);
    }
    CapitulQu->close();
    CapitulQu->setSql(Consulta(idProyect));
    AgrupaCapitulBtn->setChecked(true);
    // Checking the action from code does not emit triggered, so the filter has to be set here as
    // well. Doing it before open makes first land on a chapter.
    soloCapitulos(true);
    CapitulQu->open();
    CapitulQu->first();
}

void TSelectTitulsPartidesForm::soloCapitulos(bool si)
{
    if (si)
        CapitulQu->setFilter([](const db::Dataset &d) { return d.field("tipus").asInt() == kCapitulo; });
    else
        CapitulQu->clearFilter();
}

void TSelectTitulsPartidesForm::AgrupaCapitulBtnClick()
{
    if (!CapitulQu->isActive())
        return;
    // The chapter is noted before the filter changes, since the current row may vanish with it.
    // From work unit (3,4,2), switching to chapters hides that row and locate moves to chapter 4.
    const bool habia = !CapitulQu->isEmpty();
    const QVariant capitulo = habia ? CapitulQu->field("CodPartA").value() : QVariant();
    soloCapitulos(AgrupaCapitulBtn->isChecked());
    if (habia)
        CapitulQu->locate(QStringLiteral("CodPartA"), {capitulo});
}

void TSelectTitulsPartidesForm::Btn_AceptarClick()
{
    // With no row to read, both entries get the mark and are inactive, so an earlier choice does
    // not survive an accepted empty list.
    if (!CapitulQu->isActive() || CapitulQu->isEmpty()) {
        FiltreCapitul.Valor = SinSeleccion;
        FiltreUObra.Valor = SinSeleccion;
        FiltreCapitul.Actiu = false;
        FiltreUObra.Actiu = false;
        return;
    }
    FiltreCapitul.Valor = CapitulQu->field("CodPartA").value();
    FiltreUObra.Valor = CapitulQu->field("CodPartB").value();
    FiltreCapitul.Actiu = elegido(FiltreCapitul.Valor);
    // Row (3,4,2) gives chapter 4 and work unit 2, both active. Row (2,4,0) gives chapter 4 active
    // and work unit 0 inactive.
    FiltreUObra.Actiu = CapitulQu->field("tipus").asInt() == kUObra && elegido(FiltreUObra.Valor);
}

void TSelectTitulsPartidesForm::accept()
{
    // The row must be copied first: QDialog::accept calls done, which closes the query.
    Btn_AceptarClick();
    QDialog::accept();
}

// Accept, reject and the window's close button all end here, so the query is closed whichever way
// the dialog finishes.
void TSelectTitulsPartidesForm::done(int result)
{
    QDialog::done(result);
    CapitulQu->close();
}

} // namespace kuvo::budgets
