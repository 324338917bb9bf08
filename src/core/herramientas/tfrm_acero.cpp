#include "core/herramientas/tfrm_acero.h"

#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace kuvo::core {

namespace {

const QString kDiametro = QStringLiteral("Diam");
const QString kPeso = QStringLiteral("KMl");
// The offcut allowance, a fixed share of the run.
constexpr double kDespunte = 10;
// A bar of d mm weighs d² × 6.16 / 1000 kg per metre.
constexpr double kFactorPeso = 6.16;
constexpr double kLargoComercial = 6;

QString columnaBarras(int n)
{
    return QStringLiteral("B%1").arg(n);
}

// The program's general form of a number: up to 15 significant digits, ',' for decimals.
QString general(double v)
{
    return RealATextoPunto(v).replace(u'.', u',');
}

double numero(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.isEmpty() ? 0 : t.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(TFrm_Acero::tr("'%1' no es un valor numérico válido")
                                        .arg(texto)
                                        .toStdString());
    return v;
}

int entero(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(TFrm_Acero::tr("'%1' no es un valor entero válido")
                                        .arg(texto)
                                        .toStdString());
    return v;
}

QLineEdit *campo(QWidget *padre, const char *nombre, bool soloLectura, int ancho = 72)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(soloLectura);
    e->setFixedWidth(ancho);
    e->setAlignment(Qt::AlignRight);
    if (soloLectura) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        e->setPalette(p);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    return e;
}

QPushButton *botonCalcular(QWidget *padre, const char *nombre)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(26, 24);
    b->setIcon(padre->style()->standardIcon(QStyle::SP_BrowserReload));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFrm_Acero::TFrm_Acero(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Acero"));

    // ---- the selection fields
    edSeccion = campo(this, "edSeccion", true);
    edNumBarras = campo(this, "edNumBarras", true, 60);
    edDiametro = campo(this, "edDiametro", true, 60);
    edAcero = campo(this, "edAcero", true, 360);
    edAcero->setAlignment(Qt::AlignLeft);
    auto *titulo = new QGridLayout;
    titulo->setHorizontalSpacing(10);
    titulo->setVerticalSpacing(2);
    int col = 0;
    for (auto [nombre, edit] : {std::pair{"lblSeccion", edSeccion}, std::pair{"lblNumBarras", edNumBarras},
                                std::pair{"lblDiametro", edDiametro}, std::pair{"lblAcero", edAcero}}) {
        titulo->addWidget(etiqueta(nombre), 0, col);
        titulo->addWidget(edit, 1, col++);
    }
    titulo->setColumnStretch(col, 1);

    // ---- the table: diameters down, numbers of bars across
    m_tabla = new db::MemDataset(this);
    m_tabla->setObjectName(QStringLiteral("tbAcero"));
    m_tabla->addField(kDiametro, db::FieldType::String, 4);
    m_tabla->addField(kPeso, db::FieldType::String, 8);
    for (int n = 1; n <= Barras; ++n)
        m_tabla->addField(columnaBarras(n), db::FieldType::String, 7);
    llenarTabla();

    sgAcero = new ui::DataGrid(this);
    sgAcero->setObjectName(QStringLiteral("sgAcero"));
    sgAcero->setEditable(false);
    sgAcero->setSelection(ui::DataGrid::Selection::Cell);
    sgAcero->setBandHeadersVisible(false);
    sgAcero->setRowIndicatorVisible(false);
    // Cells 35 pixels wide, or as wide as the font needs for the widest section.
    QFont pequena(QStringLiteral("Liberation Sans Narrow"));
    pequena.setStyleHint(QFont::SansSerif);
    pequena.setPixelSize(11);
    sgAcero->setFont(pequena);
    const int ancho = std::max(35, QFontMetrics(pequena).horizontalAdvance(QStringLiteral("565.499")) + 10);
    sgAcero->addBand({.name = QStringLiteral("Fijas"), .fixedLeft = true});
    sgAcero->addBand({.name = QStringLiteral("Secciones")});
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    // The headings are not sections: the cursor never stops on them.
    sgAcero->addColumn({.name = kDiametro, .field = kDiametro, .band = QStringLiteral("Fijas"), .width = ancho,
                        .focusable = false, .alignment = Qt::AlignCenter});
    sgAcero->addColumn({.name = kPeso, .field = kPeso, .band = QStringLiteral("Fijas"), .width = ancho,
                        .focusable = false, .alignment = derecha});
    for (int n = 1; n <= Barras; ++n)
        sgAcero->addColumn({.name = columnaBarras(n), .field = columnaBarras(n), .caption = QString::number(n),
                            .band = QStringLiteral("Secciones"), .width = ancho, .alignment = derecha});
    sgAcero->setDataset(m_tabla);
    sgAcero->setMinimumSize((2 + Barras) * ancho + 24, 330);
    connect(sgAcero, &ui::DataGrid::focusedColumnChanged, this, [this] { celdaSeleccionada(); });
    connect(sgAcero, &ui::DataGrid::focusedRowChanged, this, [this] { celdaSeleccionada(); });

    // ---- the calculation row
    edMLEsperas = campo(this, "edMLEsperas", false);
    btnCalcularML = botonCalcular(this, "btnCalcularML");
    edDespunte = campo(this, "edDespunte", true);
    edTotalML = campo(this, "edTotalML", true);
    edTotalKgUd = campo(this, "edTotalKgUd", true, 90);
    edMedicion = campo(this, "edMedicion", false);
    btnCalcularMedicion = botonCalcular(this, "btnCalcularMedicion");
    edBarras6m = campo(this, "edBarras6m", true);
    edTotalMLMedicion = campo(this, "edTotalMLMedicion", true);
    edTotalKgs = campo(this, "edTotalKgs", true, 90);
    for (QPushButton *b : {btnCalcularML, btnCalcularMedicion})
        connect(b, &QPushButton::clicked, this, &TFrm_Acero::Calcular);
    connect(edMLEsperas, &QLineEdit::returnPressed, this, &TFrm_Acero::Calcular);
    connect(edMedicion, &QLineEdit::returnPressed, this, &TFrm_Acero::Calcular);

    auto *calculo = new QGridLayout;
    calculo->setHorizontalSpacing(6);
    calculo->setVerticalSpacing(2);
    col = 0;
    const auto poner = [&](const char *nombre, QWidget *edit, QPushButton *boton) {
        calculo->addWidget(etiqueta(nombre), 0, col, 1, boton ? 2 : 1);
        calculo->addWidget(edit, 1, col++);
        if (boton)
            calculo->addWidget(boton, 1, col++);
        calculo->setColumnMinimumWidth(col++, 4);
    };
    poner("lblMLEsperas", edMLEsperas, btnCalcularML);
    poner("lblDespunte", edDespunte, nullptr);
    poner("lblTotalML", edTotalML, nullptr);
    poner("lblTotalKgUd", edTotalKgUd, nullptr);
    calculo->setColumnMinimumWidth(col++, 14);
    poner("lblMedicion", edMedicion, btnCalcularMedicion);
    poner("lblBarras6m", edBarras6m, nullptr);
    poner("lblTotalMLMedicion", edTotalMLMedicion, nullptr);
    poner("lblTotalKgs", edTotalKgs, nullptr);
    calculo->setColumnStretch(col, 1);

    btnAceptar = new QPushButton(this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setAutoDefault(false);
    btnAceptar->setMinimumWidth(90);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnAceptar);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 8, 10, 10);
    todo->addLayout(titulo);
    todo->addWidget(sgAcero, 1);
    todo->addLayout(calculo);
    todo->addLayout(pie);

    i18n::onLanguageChange(this, [this] { retraducir(); });
    SeleccionarCelda(1, 2);
}

TFrm_Acero::~TFrm_Acero()
{
    // The grid goes first: it must not hear of the table closing.
    delete sgAcero;
    sgAcero = nullptr;
}

QLabel *TFrm_Acero::etiqueta(const char *nombre)
{
    auto *l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    m_etiquetas << l;
    return l;
}

void TFrm_Acero::retraducir()
{
    setWindowTitle(tr("SECCION UTIL DE ACERO  (Según nº de Barras en cm2)"));
    const QHash<QString, QString> textos = {
        {QStringLiteral("lblSeccion"), tr("Sec. cm2")},
        {QStringLiteral("lblNumBarras"), tr("Nº Barras")},
        {QStringLiteral("lblDiametro"), tr("Diam.mm")},
        {QStringLiteral("lblAcero"), tr("Acero:")},
        {QStringLiteral("lblMLEsperas"), tr("ML+Esperas")},
        {QStringLiteral("lblDespunte"), tr("%Despunte")},
        {QStringLiteral("lblTotalML"), tr("Total ML")},
        {QStringLiteral("lblTotalKgUd"), tr("Total Kg/Ud .")},
        {QStringLiteral("lblMedicion"), tr("Medición")},
        {QStringLiteral("lblBarras6m"), tr("Barras 6 m.")},
        {QStringLiteral("lblTotalMLMedicion"), tr("Total ML")},
        {QStringLiteral("lblTotalKgs"), tr("Total Kgs.")},
    };
    for (QLabel *l : std::as_const(m_etiquetas))
        l->setText(textos.value(l->objectName()));
    sgAcero->setColumnCaption(kDiametro, tr("Diam.", "IDS_0"));
    sgAcero->setColumnCaption(kPeso, tr("K/Ml"));
    btnCalcularML->setToolTip(tr("Calcular"));
    btnCalcularMedicion->setToolTip(tr("Calcular"));
    btnAceptar->setText(tr("Aceptar"));
}

QString TFrm_Acero::Seccion(int diametro, int barras)
{
    // The diameter as a single-precision number and the section rounded to one, as the table
    // has always shown it.
    const float d = static_cast<float>(diametro);
    const double s = (d / 2.0) * (d / 2.0) * 3.14166 / 100.0 * barras;
    return QString::number(static_cast<double>(static_cast<float>(s)), 'f', 3).rightJustified(7, u' ');
}

const QStringList &TFrm_Acero::PesosPorMetro()
{
    static const QStringList pesos = {
        "0,006",  "0,025",  "0,055",  "0,099",  "0,150",  "0,220",  "0,300",  "0,390",  "0,500",  "0,620",
        "0,750",  "0,890",  "1,040",  "1,210",  "1,390",  "1,580",  "1,780",  "2,000",  "2,230",  "2,470",
        "2,720",  "2,980",  "3,260",  "3,550",  "3,850",  "4,170",  "4,490",  "4,830",  "5,180",  "5,550",
        "5,930",  "6,310",  "6,710",  "7,130",  "7,550",  "7,990",  "8,440",  "8,900",  "9,380",  "9,860",
        "10,360", "10,880", "11,400", "11,940", "12,480", "13,050", "13,620", "14,210", "14,800", "15,410",
        "16,040", "16,670", "17,320", "17,980", "18,650", "19,330", "20,030", "20,740", "21,460", "22,200",
    };
    return pesos;
}

void TFrm_Acero::llenarTabla()
{
    // The figures never change: written once, while the calculation is cleared at every showing.
    m_tabla->open();
    m_tabla->disableControls();
    const QStringList &pesos = PesosPorMetro();
    for (int d = 1; d <= Diametros; ++d) {
        m_tabla->append();
        m_tabla->field(kDiametro).setValue(QString::number(d));
        m_tabla->field(kPeso).setValue(pesos[d - 1]);
        for (int n = 1; n <= Barras; ++n)
            m_tabla->field(columnaBarras(n)).setValue(Seccion(d, n));
        m_tabla->post();
    }
    m_tabla->first();
    m_tabla->enableControls();
}

void TFrm_Acero::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    for (QLineEdit *e : {edMLEsperas, edTotalML, edDespunte, edTotalMLMedicion, edTotalKgs})
        e->clear();
    edTotalKgUd->setText(QStringLiteral("0"));
    edBarras6m->setText(QStringLiteral("0"));
    celdaSeleccionada();
    edMLEsperas->setFocus();
}

void TFrm_Acero::SeleccionarCelda(int fila, int columna)
{
    if (fila < 1 || fila > Diametros || columna < 0 || columna >= 2 + Barras)
        return;
    m_tabla->setRecNo(fila);
    enfocar(columna == 0 ? kDiametro : columna == 1 ? kPeso : columnaBarras(columna - 1));
    celdaSeleccionada();
}

void TFrm_Acero::enfocar(const QString &columna)
{
    sgAcero->focusColumn(columna);
    // The cell chosen is the one shown selected.
    QTableView *v = sgAcero->view();
    v->selectionModel()->select(v->model()->index(sgAcero->focusedRow(), sgAcero->columnIndex(columna)),
                                QItemSelectionModel::ClearAndSelect);
}

void TFrm_Acero::celdaSeleccionada()
{
    const int fila = sgAcero->focusedRow();
    const QString columna = sgAcero->focusedColumn();
    if (fila < 0 || columna.isEmpty())
        return;
    if (columna == kDiametro || columna == kPeso) {
        // A click on a row's heading picks that diameter with the number of bars already chosen.
        QMetaObject::invokeMethod(this, [this] { enfocar(m_columnaBarras); }, Qt::QueuedConnection);
        return;
    }
    m_columnaBarras = columna;
    const int c = sgAcero->columnIndex(columna);
    edSeccion->setText(sgAcero->value(fila, sgAcero->columnAt(c).field).toString());
    edNumBarras->setText(sgAcero->columnAt(c).caption);
    edDiametro->setText(sgAcero->value(fila, kDiametro).toString());
}

void TFrm_Acero::Calcular()
{
    if (edMLEsperas->text().trimmed().isEmpty()) {
        ui::dialogs().message(ui::MessageKind::Information, tr("KUVO Construcción", "IDS_63"),
                              tr("Introduzca la longitud de las barras (ML)", "IDS_62"), ui::Buttons::Ok,
                              ui::Answer::Ok);
        return;
    }
    const double ml = numero(edMLEsperas->text());
    const double despunte = ml * kDespunte / 100;
    const double tramo = ml + despunte;
    edDespunte->setText(general(despunte));
    edTotalML->setText(general(tramo));
    if (edSeccion->text().isEmpty())
        return;
    const int d = entero(edDiametro->text());
    const int n = entero(edNumBarras->text());
    const int dn = d * d * n;
    const double kgUd = dn * tramo * kFactorPeso / 1000;
    edTotalKgUd->setText(general(kgUd));
    if (edMedicion->text().trimmed().isEmpty())
        return;
    const double medicion = numero(edMedicion->text());
    const double totalML = tramo * medicion * n;
    edTotalMLMedicion->setText(general(totalML));
    edTotalKgs->setText(general(kgUd * medicion));
    edBarras6m->setText(general(totalML / kLargoComercial));
}

double TFrm_Acero::TotalKgUd() const
{
    QString t = edTotalKgUd->text().trimmed();
    return t.replace(u',', u'.').toDouble();
}

QWidget *Crear_Tabla_Acero()
{
    return new TFrm_Acero();
}

} // namespace kuvo::core
