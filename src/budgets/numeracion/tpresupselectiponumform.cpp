/*
 * Lets the user choose how the lines of a budget are numbered: automatic or manual, two or three
 * levels, and for each level a text before, a number format and a text after. FormShow loads the
 * project's record into the boxes, and each change rebuilds a small in-memory sample whose numbers
 * are worked out from the boxes as they stand. Accepting checks that the formats fit their fields
 * and then writes all the choices into the project's record; cancelling writes nothing. The two
 * Permitir methods have an order: type first, structure second.
 */
#include "budgets/numeracion/tpresupselectiponumform.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/formatoscodigo.h"
#include "core/lib/imageneskuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace kuvo::budgets {
namespace {

// The values of tipus for the three levels of the sample. They are also handed to
// core::NombreNivel, so they have to agree with the numbering used there.
constexpr int kCapitulo = 2;
constexpr int kUObra = 3;
constexpr int kPartida = 5;

// The calculated field of the sample. The grid column and DadesExempleCalcFields both reach it by
// this name.
const QString kNumPartida = QStringLiteral("NumPartida");
const QString kColNumero = QStringLiteral("EjemploTvNumPartida");
const QString kColTexto = QStringLiteral("EjemploTvTexte");
const QString kSeparador = QStringLiteral(".");
// The plain conversion, a number without leading zeros: 7 gives 7. It stands in wherever no usable
// conversion is at hand.
const QString kPlano = QStringLiteral("%d");
// The conversion of a list item, and its label as stored.
constexpr int kConversion = Qt::UserRole;
constexpr int kEtiqueta = Qt::UserRole + 1;
// The labels of the delivered formats: stored in Castellano, shown in the interface language.
[[maybe_unused]] const char *const kEtiquetasEntregadas[] = {
    QT_TRANSLATE_NOOP("kuvo::budgets::TPresupSelecTipoNumForm", "Número sin ceros: 1, 2, 3 ..."),
    QT_TRANSLATE_NOOP("kuvo::budgets::TPresupSelecTipoNumForm", "Dos cifras: 01, 02, 03 ..."),
    QT_TRANSLATE_NOOP("kuvo::budgets::TPresupSelecTipoNumForm", "Tres cifras: 001, 002, 003 ..."),
    QT_TRANSLATE_NOOP("kuvo::budgets::TPresupSelecTipoNumForm", "Cuatro cifras: 0001, 0002 ...")};

// Gives the data module once it is known to exist and to be connected, and throws otherwise. It is
// asked for on each use instead of being kept, so a connection lost while the window is open shows
// up as an error at the next use.
core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return *dm;
}

// A row of the sample: the numbers of its chapter, work unit and line, with 0 for the levels below
// its own. So {1, 2, 0} is the second work unit of chapter 1 and {1, 2, 1} the first line in it.
struct Ejemplo {
    int a, b, c, tipus;
};
// The sample budget: two chapters, their work units and lines.
constexpr std::array<Ejemplo, 11> kEjemplo{{{1, 0, 0, kCapitulo},
                                             {1, 1, 0, kUObra},
                                             {1, 1, 1, kPartida},
                                             {1, 1, 2, kPartida},
                                             {1, 1, 3, kPartida},
                                             {1, 2, 0, kUObra},
                                             {1, 2, 1, kPartida},
                                             {2, 0, 0, kCapitulo},
                                             {2, 1, 0, kUObra},
                                             {2, 1, 1, kPartida},
                                             {2, 1, 2, kPartida}}};

// The name of the grid style for a row. The sample holds the types 2, 3 and 5, which give
// TitulCapitul, TitulUObra and Normal.
QString estiloFila(int tipus)
{
    switch (tipus) {
    case kCapitulo: return QStringLiteral("TitulCapitul");
    case 1:
    case kUObra: return QStringLiteral("TitulUObra");
    case 6: return QStringLiteral("Materials");
    default: return QStringLiteral("Normal");
    }
}

// The declared size of a field, or 0 when the dataset has no field of that name. formatosCaben
// takes 0 as "no limit to check".
int campoTamano(const db::Dataset &d, const char *campo)
{
    const int i = d.fieldIndex(QLatin1String(campo));
    return i >= 0 ? d.fieldDef(i).size : 0;
}

} // namespace

// Builds the window without reading the project: the lists are empty and the sample is closed
// until FormShow runs, which Mostrar sees to.
TPresupSelecTipoNumForm::TPresupSelecTipoNumForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PresupSelecTipoNumForm"));
    setModal(true);

    DadesExemple = new db::MemDataset(this);
    DadesExemple->setObjectName(QStringLiteral("DadesExemple"));
    // The order in which the stored fields are added fixes their positions: CodPartA, CodPartB and
    // CodPartC are 0 to 2, Texte 3 and tipus 4. refrescarMuestra fills its rows by these
    // positions, so a field put in between would shift them.
    for (const char *c : {"CodPartA", "CodPartB", "CodPartC"})
        DadesExemple->addField(QLatin1String(c), db::FieldType::Integer);
    DadesExemple->addField(QStringLiteral("Texte"), db::FieldType::String, 64);
    DadesExemple->addField(QStringLiteral("tipus"), db::FieldType::Integer);
    DadesExemple->addCalculatedField(kNumPartida, db::FieldType::String, 64);
    // A parent has zeros in the lower levels, so this order puts it ahead of its children: 1/0/0,
    // 1/1/0, 1/1/1, 1/1/2.
    DadesExemple->setIndexFields(QStringLiteral("CodPartA;CodPartB;CodPartC"));
    DadesExemple->onCalcFields = [this](db::Dataset &d) { DadesExempleCalcFields(d); };

    lbTitulo = new QLabel(this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setWordWrap(true);
    const auto imagen = [this](QLabel *&l, const char *nombre, int indice) {
        l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        l->setPixmap(core::TDBKUVO::Imagenes().icono(indice).pixmap(32, 32));
    };
    imagen(imgDosNiveles, "imgDosNiveles", core::imagen::NumeracionDosNiveles);
    imagen(imgTresNiveles, "imgTresNiveles", core::imagen::NumeracionTresNiveles);

    const auto grupo = [this](QGroupBox *&g, const char *nombre) {
        g = new QGroupBox(this);
        g->setObjectName(QLatin1String(nombre));
    };
    const auto casilla = [](QCheckBox *&c, QWidget *padre, const char *nombre) {
        c = new QCheckBox(padre);
        c->setObjectName(QLatin1String(nombre));
    };
    grupo(gbTipo, "gbTipo");
    casilla(AutonumerarCb, gbTipo, "AutonumerarCb");
    casilla(ManualCB, gbTipo, "ManualCB");
    grupo(gbEstructura, "gbEstructura");
    casilla(NumeraPerCapitulCb, gbEstructura, "NumeraPerCapitulCb");
    casilla(NumeraPerUObraCb, gbEstructura, "NumeraPerUObraCb");
    // Each box of a pair takes the opposite of the one clicked.
    const auto pareja = [this](QCheckBox *uno, QCheckBox *otro, bool muestra) {
        // Wires the pair in both directions. The signal is clicked, which setChecked does not
        // emit, so setting the other box does not come back here, and neither does the loading in
        // FormShow.
        for (auto [a, b] : {std::pair{uno, otro}, std::pair{otro, uno}})
            connect(a, &QCheckBox::clicked, this, [this, a, b, muestra] {
                // Clicking a box that was already on turns it off and its partner on, so one of
                // the two is on at any time after loading.
                b->setChecked(!a->isChecked());
                habilitar();
                if (muestra)
                    refrescarMuestra();
            });
    };
    pareja(AutonumerarCb, ManualCB, false);
    pareja(NumeraPerCapitulCb, NumeraPerUObraCb, true);

    grupo(gbFormato, "gbFormato");
    auto *formato = new QGridLayout(gbFormato);
    // Makes the widgets of a level in row f of the layout and stores them in the members passed by
    // reference. The three calls below have to run before nivel is used, since it reads those
    // members.
    const auto fila = [&](int f, QLabel *&etiqueta, const char *nombre, QLineEdit *&antes, const char *nAntes,
                          QListWidget *&numero, const char *nNumero, QLineEdit *&despues, const char *nDespues) {
        etiqueta = new QLabel(gbFormato);
        etiqueta->setObjectName(QLatin1String(nombre));
        antes = new QLineEdit(gbFormato);
        antes->setObjectName(QLatin1String(nAntes));
        numero = new QListWidget(gbFormato);
        numero->setObjectName(QLatin1String(nNumero));
        numero->setSelectionMode(QAbstractItemView::SingleSelection);
        numero->setFixedHeight(54);
        despues = new QLineEdit(gbFormato);
        despues->setObjectName(QLatin1String(nDespues));
        for (QLineEdit *e : {antes, despues}) {
            e->setMaximumWidth(110);
            // textEdited comes from the user's typing and not from setText, so loading a level
            // does not rebuild the sample once per box.
            connect(e, &QLineEdit::textEdited, this, [this, e] {
                if (e->hasFocus())
                    refrescarMuestra();
            });
            connect(e, &QLineEdit::editingFinished, this, &TPresupSelecTipoNumForm::refrescarMuestra);
        }
        connect(numero, &QListWidget::itemSelectionChanged, this, &TPresupSelecTipoNumForm::refrescarMuestra);
        formato->addWidget(etiqueta, f, 0);
        formato->addWidget(antes, f, 1);
        formato->addWidget(numero, f, 2);
        formato->addWidget(despues, f, 3);
    };
    fila(1, lbCapitulo, "lbCapitulo", PartAPreEdt, "PartAPreEdt", PartANumeroLb, "PartANumeroLb", PartAPostEdt,
         "PartAPostEdt");
    fila(2, lbUObra, "lbUObra", PartBPreEdt, "PartBPreEdt", PartBNumeroLb, "PartBNumeroLb", PartBPostEdt,
         "PartBPostEdt");
    fila(3, lbPartida, "lbPartida", PartCPreEdt, "PartCPreEdt", PartCNumeroLb, "PartCNumeroLb", PartCPostEdt,
         "PartCPostEdt");
    formato->setColumnStretch(2, 1);

    grupo(gbEjemplo, "gbEjemplo");
    EjemploGrd = new ui::DataGrid(gbEjemplo);
    EjemploGrd->setObjectName(QStringLiteral("EjemploGrd"));
    EjemploGrd->setEditable(false);
    EjemploGrd->setSelection(ui::DataGrid::Selection::Row);
    EjemploGrd->setBandHeadersVisible(false);
    EjemploGrd->setFitToWidth(true);
    EjemploGrd->setGridLinesVisible(true);
    EjemploGrd->addBand({.name = QStringLiteral("EjemploTv")});
    EjemploGrd->addColumn({.name = kColNumero, .field = kNumPartida, .width = 160});
    EjemploGrd->addColumn({.name = kColTexto, .field = QStringLiteral("Texte"), .width = 190});
    // The style comes from tipus, a field of the dataset that has no column of its own in the
    // grid.
    EjemploGrd->rowStyle = [this](int f) { return estiloFila(EjemploGrd->value(f, QStringLiteral("tipus")).toInt()); };
    EjemploGrd->setDataset(DadesExemple);

    AcceptarBtn = new QPushButton(this);
    AcceptarBtn->setObjectName(QStringLiteral("AcceptarBtn"));
    AcceptarBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    AcceptarBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBtn->setAutoDefault(false);
    for (QPushButton *b : {AcceptarBtn, CancelBtn})
        b->setMinimumWidth(90);
    connect(AcceptarBtn, &QPushButton::clicked, this, &TPresupSelecTipoNumForm::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TPresupSelecTipoNumForm::reject);

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(lbTitulo, 1);
    cabecera->addWidget(imgDosNiveles);
    cabecera->addWidget(imgTresNiveles);
    auto *tipo = new QVBoxLayout(gbTipo);
    tipo->addWidget(AutonumerarCb);
    tipo->addWidget(ManualCB);
    auto *estructura = new QVBoxLayout(gbEstructura);
    estructura->addWidget(NumeraPerCapitulCb);
    estructura->addWidget(NumeraPerUObraCb);
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(gbTipo);
    opciones->addWidget(gbEstructura, 1);
    auto *ejemplo = new QVBoxLayout(gbEjemplo);
    ejemplo->addWidget(EjemploGrd);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(AcceptarBtn);
    botones->addWidget(CancelBtn);
    auto *izquierda = new QVBoxLayout;
    izquierda->addLayout(opciones);
    izquierda->addWidget(gbFormato, 1);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addWidget(gbEjemplo, 1);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(cabecera);
    columna->addLayout(cuerpo, 1);
    columna->addLayout(botones);
    resize(980, 460);

    // Comes after all the widgets exist. The sample is not refreshed here, as it is first opened
    // by FormShow.
    retraducir();
    // The descriptions of the sample rows are translated when the rows are made, so after a
    // language change the sample has to be rebuilt as well as the captions.
    i18n::onLanguageChange(this, [this] {
        retraducir();
        refrescarMuestra();
    });
}

TPresupSelecTipoNumForm::~TPresupSelecTipoNumForm()
{
    // The grid goes first: it must not hear of the sample closing.
    delete EjemploGrd;
    EjemploGrd = nullptr;
}

// Writes the texts of the window in the current language. The entries of the format lists are
// relabelled from the label stored in each item, so the selection and the conversions stay as they
// are; on the call from the constructor the lists are still empty.
void TPresupSelecTipoNumForm::retraducir()
{
    setWindowTitle(tr("Numeración del Presupuesto"));
    lbTitulo->setText(tr("Seleccione las opciones que dispone para ordenar el presupuesto"));
    gbTipo->setTitle(tr("Seleccione la numeración que desee."));
    AutonumerarCb->setText(tr("Automática"));
    ManualCB->setText(tr("Manual"));
    gbEstructura->setTitle(tr("Seleccione la composición del presupuesto."));
    NumeraPerCapitulCb->setText(tr("Capítulos y Partidas"));
    NumeraPerUObraCb->setText(tr("Capítulos, Unidades de Obra y Partidas"));
    gbFormato->setTitle(tr("Seleccione el formato de la numeración."));
    lbCapitulo->setText(tr("Capítulo"));
    lbUObra->setText(tr("Ud. de Obra"));
    lbPartida->setText(tr("Partida"));
    for (int i = 0; i < 3; ++i) {
        const Nivel n = nivel(i);
        for (int f = 0; f < n.numero->count(); ++f)
            rotularFormato(*n.numero->item(f));
        n.antes->setToolTip(tr("Si delante de la numeración quiere que aparezca algún texto introduzcalo aquí."));
        n.numero->setToolTip(
            tr("Si quiere que la numeración tenga una longitud fija seleccione el formato que corresponda."));
        n.despues->setToolTip(tr("Si detras de la numeración quiere que aparezca algún texto introduzcalo aquí."));
    }
    gbEjemplo->setTitle(tr("Ejemplo de Numeración"));
    EjemploGrd->setColumnCaption(kColNumero, tr("Nº"));
    EjemploGrd->setColumnCaption(kColTexto, tr("Descripción"));
    AcceptarBtn->setText(tr("Aceptar"));
    CancelBtn->setText(tr("Cancelar"));
}

// The widgets of a level by number: 0 chapter, 1 work unit, any other value the line. Nivel holds
// pointers, so a copy works on the same widgets.
TPresupSelecTipoNumForm::Nivel TPresupSelecTipoNumForm::nivel(int i) const
{
    switch (i) {
    case 0: return {PartAPreEdt, PartANumeroLb, PartAPostEdt};
    case 1: return {PartBPreEdt, PartBNumeroLb, PartBPostEdt};
    default: return {PartCPreEdt, PartCNumeroLb, PartCPostEdt};
    }
}

// Makes a window for this one use. The outcome is in the project's record, which accept has
// edited; the return value tells whether the user accepted. The two permissions are set in this
// order because the second call applies both.
bool TPresupSelecTipoNumForm::Seleccionar(bool permitirTipo, bool permitirEstructura, QWidget *parent)
{
    TPresupSelecTipoNumForm dialogo(parent);
    dialogo.Permitir_Tipo_Numeracion(permitirTipo);
    dialogo.Permitir_Estructura_Numeracion(permitirEstructura);
    return dialogo.Mostrar() == QDialog::Accepted;
}

// Stores the permission and changes no box. Permitir_Estructura_Numeracion puts it into effect, so
// that one has to be called afterwards.
void TPresupSelecTipoNumForm::Permitir_Tipo_Numeracion(bool permitir)
{
    m_permitirTipo = permitir;
}

// Enables the four boxes from both permissions. The type boxes follow their own. The structure
// boxes are disabled in a single case, when the type may be changed and the structure may not;
// with (false, false) they are enabled.
void TPresupSelecTipoNumForm::Permitir_Estructura_Numeracion(bool permitir)
{
    m_permitirEstructura = permitir;
    AutonumerarCb->setEnabled(m_permitirTipo);
    ManualCB->setEnabled(m_permitirTipo);
    NumeraPerCapitulCb->setEnabled(m_permitirEstructura || !m_permitirTipo);
    NumeraPerUObraCb->setEnabled(m_permitirEstructura || !m_permitirTipo);
}

// Loads the project before each showing, so choices left from an earlier cancelled showing are
// replaced.
int TPresupSelecTipoNumForm::Mostrar()
{
    FormShow();
    return ui::dialogs().execDialog(this);
}

// Fills the boxes from the project's record. Without an open record the window starts as
// automatic, two levels and "%d" in each format.
void TPresupSelecTipoNumForm::FormShow()
{
    // The lists have to be filled first: cargarNivel looks for the stored conversion among their
    // items.
    cargarFormatos();
    db::TableDataset &proyecto = nucleo().perfilTb();
    const bool hay = proyecto.isActive() && !proyecto.isEmpty();
    const bool automatica = hay ? proyecto.field("Autonumerar").asBool() : true;
    AutonumerarCb->setChecked(automatica);
    ManualCB->setChecked(!automatica);
    // A ModoNumeraPartida of 2 means three levels and any other value two; accept writes 2 or 1
    // back.
    const bool tres = hay && proyecto.field("ModoNumeraPartida").asInt() == 2;
    NumeraPerUObraCb->setChecked(tres);
    NumeraPerCapitulCb->setChecked(!tres);
    const std::array<const char *, 3> campos{"FmtPartA", "FmtPartB", "FmtPartC"};
    for (int i = 0; i < 3; ++i)
        cargarNivel(nivel(i), hay ? proyecto.field(QLatin1String(campos[static_cast<size_t>(i)])).asString() : kPlano);
    // Setting the boxes by code emits no clicked, so the enabling and the sample are brought up to
    // date by hand, once all is loaded.
    habilitar();
    refrescarMuestra();
}

// Reads the number formats on offer once and puts the same choices into the three lists. Clearing
// them first also drops an item that cargarNivel may have added on an earlier showing.
void TPresupSelecTipoNumForm::cargarFormatos()
{
    db::QueryDataset opciones(nucleo().dbKuvoConst2(),
                              db::SqlStatement("SELECT Valor1, Valor2 FROM PARAMDETALL WHERE idGrup = 1 AND "
                                               "idFamilia = 5 ORDER BY idDetall"));
    opciones.open();
    for (int i = 0; i < 3; ++i)
        nivel(i).numero->clear();
    for (opciones.first(); !opciones.eof(); opciones.next()) {
        const QString etiqueta = opciones.field("Valor1").asString();
        const QString conversion = opciones.field("Valor2").asString().trimmed();
        for (int i = 0; i < 3; ++i) {
            // A widget item belongs to a single list, so each of the three gets its own, which the
            // list then owns.
            auto *item = new QListWidgetItem(nivel(i).numero);
            item->setData(kConversion, conversion);
            item->setData(kEtiqueta, etiqueta);
            rotularFormato(*item);
        }
    }
}

// Shows the stored label in the interface language. The visible text is for display: the format is
// read from kConversion. Keeping the stored label apart in kEtiqueta is what allows translating it
// again after the language changes.
void TPresupSelecTipoNumForm::rotularFormato(QListWidgetItem &item)
{
    // A label the user changed has no translation and shows as stored.
    const QVariant etiqueta = item.data(kEtiqueta);
    // An item added by cargarNivel has no stored label and keeps its conversion as its text.
    if (etiqueta.isValid())
        item.setText(tr(etiqueta.toString().toUtf8().constData()));
}

// Spreads a stored format over the widgets of a level. Parts "C", "%02d" and "." go to the box
// before, the list item whose conversion is "%02d", and the box after.
void TPresupSelecTipoNumForm::cargarNivel(const Nivel &n, const QString &formato)
{
    const core::PartesPlantillaCodigo partes = core::DividirPlantillaCodigo(formato);
    n.antes->setText(partes.antes);
    n.despues->setText(partes.despues);
    // Clearing and choosing would each emit itemSelectionChanged and rebuild the sample from a
    // level half loaded. FormShow refreshes it once at the end.
    const QSignalBlocker quieto(n.numero);
    n.numero->clearSelection();
    n.numero->setCurrentItem(nullptr);
    // A format without a conversion leaves the list with nothing chosen; accept then picks the
    // "%d" entry if the list has one.
    if (partes.conversion.isEmpty())
        return;
    for (int i = 0; i < n.numero->count(); ++i) {
        if (n.numero->item(i)->data(kConversion).toString() == partes.conversion) {
            n.numero->setCurrentRow(i);
            return;
        }
    }
    // A conversion that is not among the choices stays chosen under its own text.
    auto *item = new QListWidgetItem(partes.conversion, n.numero);
    item->setData(kConversion, partes.conversion);
    n.numero->setCurrentItem(item);
}

// Joins the three parts into one format. The spaces at the ends of each part are lost: " Cap "
// before the number becomes "Cap". A conversion that EsConversionEntera does not take is replaced
// by "%d", so text from the list cannot put some other kind of conversion into the format.
QString TPresupSelecTipoNumForm::Formato(const QString &antes, const QString &conversion, const QString &despues)
{
    const QString c = conversion.trimmed();
    return core::ComponerPlantillaCodigo(antes.trimmed(), core::EsConversionEntera(c) ? c : kPlano,
                                         despues.trimmed());
}

// The format as the widgets of the level have it now. With nothing chosen in the list an empty
// conversion goes to Formato.
QString TPresupSelecTipoNumForm::formatoDe(const Nivel &n)
{
    const QList<QListWidgetItem *> elegidos = n.numero->selectedItems();
    const QString conversion = elegidos.isEmpty() ? QString() : elegidos.first()->data(kConversion).toString();
    return Formato(n.antes->text(), conversion, n.despues->text());
}

// Reads the boxes at the moment of the call, accepted or not, as the two methods below do.
// Disabled boxes count the same, so a level that is not in use still gives its format.
QString TPresupSelecTipoNumForm::FormatoCapitulo() const
{
    return formatoDe(nivel(0));
}

QString TPresupSelecTipoNumForm::FormatoUObra() const
{
    return formatoDe(nivel(1));
}

QString TPresupSelecTipoNumForm::FormatoPartida() const
{
    return formatoDe(nivel(2));
}

// Opens the format widgets that have an effect. With automatic numbering and two levels, levels 0
// and 2 are enabled and 1, the work unit, is not; with manual numbering all three are disabled.
// Their contents stay, and the picture follows the number of levels in either case.
void TPresupSelecTipoNumForm::habilitar()
{
    const bool automatica = AutonumerarCb->isChecked();
    const bool tres = NumeraPerUObraCb->isChecked();
    for (int i = 0; i < 3; ++i) {
        const Nivel n = nivel(i);
        const bool si = automatica && (i != 1 || tres);
        for (QWidget *w : {static_cast<QWidget *>(n.antes), static_cast<QWidget *>(n.numero),
                           static_cast<QWidget *>(n.despues)})
            w->setEnabled(si);
    }
    imgTresNiveles->setVisible(tres);
    imgDosNiveles->setVisible(!tres);
}

// Rebuilds the sample: closes it, sets where its rows come from and which are shown, and opens it
// again. The numbers are not among the values supplied; DadesExempleCalcFields works them out from
// the boxes, which is why each change of a box ends here.
void TPresupSelecTipoNumForm::refrescarMuestra()
{
    const QString capitulo = tr("Capítulo %1");
    const QString uobra = tr("Ud. de Obra");
    const QString partida = tr("Partida");
    // The dataset asks for one row per call, so the position has to last from call to call. It is
    // shared because the function below captures by value and could not change a plain counter,
    // and because copies of it must go on counting together.
    auto fila = std::make_shared<std::size_t>(0);
    DadesExemple->close();
    DadesExemple->setOpeningRows([=](QVariant *r) {
        if (*fila >= kEjemplo.size())
            return false;
        const Ejemplo &e = kEjemplo[(*fila)++];
        // The positions follow the order of addField in the constructor. The row {2, 0, 0, 2}
        // gives "Capítulo 2" as its text; the other levels take a fixed one.
        r[0] = e.a;
        r[1] = e.b;
        r[2] = e.c;
        r[3] = e.tipus == kCapitulo ? capitulo.arg(e.a) : e.tipus == kUObra ? uobra : partida;
        r[4] = e.tipus;
        return true;
    });
    if (NumeraPerCapitulCb->isChecked())
        DadesExemple->setFilter([](const db::Dataset &d) {
            return d.field("tipus").asInt() != kUObra && d.field("CodPartB").asInt() < 2;
        });
    else
        DadesExemple->clearFilter();
    DadesExemple->open();
    DadesExemple->first();
}

void TPresupSelecTipoNumForm::DadesExempleCalcFields(db::Dataset &fila) const
{
    const int modo = NumeraPerUObraCb->isChecked() ? 2 : 1;
    fila.field(kNumPartida).setValue(core::FormatearCodigoLinea(
        fila.field("CodPartA").asInt(), fila.field("CodPartB").asInt(), fila.field("CodPartC").asInt(),
        core::NombreNivel(fila.field("tipus").asInt()), modo, FormatoCapitulo(), FormatoUObra(), FormatoPartida(),
        kSeparador));
}

// Checks each format against the size of the field that will hold it, before anything is written.
// A format of 23 characters for a field of 20 warns and gives false at the first one found; one of
// exactly 20 passes. The work unit's format is checked even with two levels, because accept writes
// it then too.
bool TPresupSelecTipoNumForm::formatosCaben()
{
    const db::TableDataset &proyecto = nucleo().perfilTb();
    const std::array<std::pair<const char *, QString>, 3> formatos{
        {{"FmtPartA", FormatoCapitulo()}, {"FmtPartB", FormatoUObra()}, {"FmtPartC", FormatoPartida()}}};
    const std::array<QString, 3> niveles{tr("Capítulo"), tr("Ud. de Obra"), tr("Partida")};
    for (std::size_t i = 0; i < formatos.size(); ++i) {
        const int tamano = campoTamano(proyecto, formatos[i].first);
        if (tamano > 0 && formatos[i].second.size() > tamano) {
            ui::dialogs().message(ui::MessageKind::Warning, windowTitle(),
                                  tr("El formato de %1 «%2» ocupa más de %3 caracteres. Acorte los textos de "
                                     "delante o de detrás de la numeración.")
                                      .arg(niveles[i], formatos[i].second)
                                      .arg(tamano),
                                  ui::Buttons::Ok, ui::Answer::Ok);
            return false;
        }
    }
    return true;
}

// Writes the choices into the project's record and closes. With no open record it closes as
// accepted and writes nothing; with a format that is too long it returns without closing, so the
// user can shorten it.
void TPresupSelecTipoNumForm::accept()
{
    db::TableDataset &proyecto = nucleo().perfilTb();
    if (!proyecto.isActive() || proyecto.isEmpty()) {
        QDialog::accept();
        return;
    }
    if (!formatosCaben())
        return;
    // A level with nothing chosen gets the plain "%d" entry, if its list has one, so that the list
    // shows the conversion that is going to be written.
    for (int i = 0; i < 3; ++i) {
        const Nivel n = nivel(i);
        if (n.numero->selectedItems().isEmpty()) {
            for (int k = 0; k < n.numero->count(); ++k)
                if (n.numero->item(k)->data(kConversion).toString() == kPlano)
                    n.numero->setCurrentRow(k);
        }
    }
    // The record may already be in editing by the caller, and that edit is carried on. No post is
    // made here: the new values stay in the open edit.
    if (!proyecto.isEditing())
        proyecto.edit();
    proyecto.field("Autonumerar").setValue(AutonumerarCb->isChecked());
    proyecto.field("ModoNumeraPartida").setValue(NumeraPerUObraCb->isChecked() ? 2 : 1);
    // The three formats are written whatever the type and the number of levels, so those of a
    // level not in use are kept for when it is used again.
    proyecto.field("FmtPartA").setValue(FormatoCapitulo());
    proyecto.field("FmtPartB").setValue(FormatoUObra());
    proyecto.field("FmtPartC").setValue(FormatoPartida());
    QDialog::accept();
}

// Accepting and rejecting both end here, so the sample is closed on either way out. The boxes keep
// their values, so the formats can still be read afterwards, and another Mostrar opens the sample
// again through FormShow.
void TPresupSelecTipoNumForm::done(int result)
{
    QDialog::done(result);
    DadesExemple->close();
}

} // namespace kuvo::budgets
