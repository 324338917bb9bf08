#include "pricedb/importacionexcel/tfrm_arbolgeneralmaterialesimportarexcel.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/herramientas/taboutform.h"
#include "core/lib/mensajes.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The progress window and the event pass every so many rows: a repaint per row would cost more
// than the row.
constexpr int PasoProgreso = 64;

core::TDBKUVO &nucleo()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        throw std::logic_error("The Excel import needs the core data module.");
    return *dm;
}

void registrar(const QString &texto)
{
    if (core::TDBKUVO *dm = core::DBKUVO())
        dm->log(QStringLiteral("Importación de materiales (.xls): ") + texto);
}

} // namespace

QString TextoFalloImportacionExcel()
{
    QString texto = TFrm_ArbolGeneralMaterialesImportarExcel::tr(
        "No pudo realizarse la importación del fichero .xls. Contacte con el soporte técnico.");
    if (const QString telefono = core::TAboutForm::TelefonoSoporte(); !telefono.isEmpty())
        texto += TFrm_ArbolGeneralMaterialesImportarExcel::tr(" Tel.: ") + telefono;
    return texto;
}

TFrm_ArbolGeneralMaterialesImportarExcel::TFrm_ArbolGeneralMaterialesImportarExcel(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_ArbolGeneralMaterialesImportarExcel"));
    setModal(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsColumnas = new QWidget;
    tsColumnas->setObjectName(QStringLiteral("tsColumnas"));
    tsVistaPrevia = new QWidget;
    tsVistaPrevia->setObjectName(QStringLiteral("tsVistaPrevia"));
    PageControl1->addTab(tsColumnas, QString());
    PageControl1->addTab(tsVistaPrevia, QString());

    Label1 = new QLabel(tsColumnas);
    Label1->setObjectName(QStringLiteral("Label1"));
    NombreEdit = new QLineEdit(tsColumnas);
    NombreEdit->setObjectName(QStringLiteral("NombreEdit"));
    NombreEdit->setMaxLength(250);
    Label2 = new QLabel(tsColumnas);
    Label2->setObjectName(QStringLiteral("Label2"));
    crearMapa();
    auto *columnas = new QVBoxLayout(tsColumnas);
    columnas->addWidget(Label1);
    columnas->addWidget(NombreEdit);
    columnas->addSpacing(8);
    columnas->addWidget(Label2);
    columnas->addWidget(ColumnasGrd, 1);

    m_vista = std::make_unique<db::MemDataset>();
    m_vista->setObjectName(QStringLiteral("taVistaPrevia"));
    m_vista->setReadOnly(true);
    VistaPreviaGrd = new ui::DataGrid(tsVistaPrevia);
    VistaPreviaGrd->setObjectName(QStringLiteral("VistaPreviaGrd"));
    VistaPreviaGrd->setEditable(false);
    VistaPreviaGrd->setBandHeadersVisible(false);
    auto *vista = new QVBoxLayout(tsVistaPrevia);
    vista->addWidget(VistaPreviaGrd);

    Btn_Aceptar = new QPushButton(this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Aceptar->setAutoDefault(false);
    Btn_Cancelar = new QPushButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setAutoDefault(false);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &TFrm_ArbolGeneralMaterialesImportarExcel::Importar);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Btn_Aceptar);
    botones->addWidget(Btn_Cancelar);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 10);
    todo->addWidget(PageControl1, 1);
    todo->addLayout(botones);
    setFixedSize(620, 440);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFrm_ArbolGeneralMaterialesImportarExcel::~TFrm_ArbolGeneralMaterialesImportarExcel()
{
    // The grids go before the rows they show.
    delete ColumnasGrd;
    ColumnasGrd = nullptr;
    delete VistaPreviaGrd;
    VistaPreviaGrd = nullptr;
}

QString TFrm_ArbolGeneralMaterialesImportarExcel::SinColumna()
{
    return tr("<Seleccione la columna a IMPORTAR asociada>");
}

QString TFrm_ArbolGeneralMaterialesImportarExcel::Normalizar_Columna(const QString &texto)
{
    return ImportadorExcelMateriales::ColumnaDeLetra(texto) < 0 ? SinColumna() : texto.toUpper();
}

void TFrm_ArbolGeneralMaterialesImportarExcel::crearMapa()
{
    m_columnas = std::make_unique<db::MemDataset>();
    m_columnas->setObjectName(QStringLiteral("taColumnas"));
    m_columnas->addField(QStringLiteral("CODINTERNO"), db::FieldType::String, 100);
    m_columnas->addField(QStringLiteral("CAMPO"), db::FieldType::String, 100);
    m_columnas->addField(QStringLiteral("CORRESPONDENCIA"), db::FieldType::String, 100);
    m_columnas->addField(QStringLiteral("OBLIGATORIO"), db::FieldType::Boolean);
    m_columnas->open();
    const struct {
        const char *campo;
        bool obligatorio;
    } campos[NumCamposExcel] = {{QT_TR_NOOP("CÓDIGO"), true},    {QT_TR_NOOP("FAMILIA"), false},
                                {QT_TR_NOOP("UNIDAD"), false},   {QT_TR_NOOP("MATERIAL"), true},
                                {QT_TR_NOOP("PRECIO"), false},   {QT_TR_NOOP("% COB."), false}};
    for (int i = 0; i < NumCamposExcel; ++i) {
        m_columnas->append();
        m_columnas->field("CODINTERNO").setValue(QString::number(i + 1));
        m_columnas->field("CAMPO").setValue(tr(campos[i].campo));
        m_columnas->field("CORRESPONDENCIA").setValue(SinColumna());
        m_columnas->field("OBLIGATORIO").setValue(campos[i].obligatorio);
        m_columnas->post();
    }
    m_columnas->first();
    // What is typed or picked is kept as a letter or as no column at all.
    m_columnas->beforePost = [](db::Dataset &d) {
        const db::Field f = d.field("CORRESPONDENCIA");
        f.setValue(Normalizar_Columna(f.asString()));
    };

    ColumnasGrd = new ui::DataGrid(tsColumnas);
    ColumnasGrd->setObjectName(QStringLiteral("ColumnasGrd"));
    ColumnasGrd->setBandHeadersVisible(false);
    ColumnasGrd->setFitToWidth(true);
    // The column of each field is chosen in its cell: a click on it opens the list.
    ColumnasGrd->setEditable(true);
    ColumnasGrd->setAlwaysShowEditor(true);
    ColumnasGrd->addBand({.name = QStringLiteral("ColumnasGrdTv")});
    ColumnasGrd->addColumn({.field = QStringLiteral("CAMPO"), .width = 160, .editable = false, .focusable = false});
    ColumnasGrd->addColumn({.field = QStringLiteral("CORRESPONDENCIA"),
                            .width = 300,
                            .editor = std::make_shared<ui::ComboEditor>(
                                [] {
                                    QStringList l{SinColumna()};
                                    for (int c = 0; c < 26; ++c)
                                        l << office::columnLetters(c);
                                    return l;
                                },
                                ui::ComboEditor::Kind::Completion)});
    ColumnasGrd->customDrawCell = [](QPainter &, ui::CellDraw &celda) {
        if (celda.column == QLatin1String("CAMPO")) {
            celda.font.setBold(true);
            if (!celda.selected)
                celda.textColor = QColor(0x80, 0, 0);
        }
        return false;
    };
    ColumnasGrd->setDataset(m_columnas.get());
}

void TFrm_ArbolGeneralMaterialesImportarExcel::retraducir()
{
    setWindowTitle(tr("Importar Fichero Excel (.xls)"));
    PageControl1->setTabText(0, tr("Columnas Asociadas"));
    PageControl1->setTabText(1, tr("Vista Previa"));
    Label1->setText(tr("Introduzca el nombre de la base de materiales a importar"));
    Label2->setText(tr("Seleccione las columnas asociadas de los materiales que desea importar"));
    ColumnasGrd->setColumnCaption(QStringLiteral("CAMPO"), tr("Columnas Definidas"));
    ColumnasGrd->setColumnCaption(QStringLiteral("CORRESPONDENCIA"), tr("Columnas Asociadas"));
    if (VistaPreviaGrd->columnIndex(QStringLiteral("FILA")) >= 0)
        VistaPreviaGrd->setColumnCaption(QStringLiteral("FILA"), tr("Fila"));
    Btn_Aceptar->setText(tr("Aceptar"));
    Btn_Cancelar->setText(tr("Cancelar"));
}

namespace {

// The columns the preview shows: those of the sheet, up to the last letter the map offers.
int columnasVistaPrevia(const office::Workbook &libro)
{
    return libro.sheetCount() > 0 ? std::min(libro.columnCount(0), 26) : 0;
}

} // namespace

void TFrm_ArbolGeneralMaterialesImportarExcel::Abrir(const QString &ruta)
{
    // Only the first sheet is imported: the others are not read.
    m_libro = office::readWorkbook(ruta, 0);
    // The preview holds every used row in every column the map can name: a sheet scattered
    // over rows and columns would fill it far past the cells it has.
    if (m_libro.sheetCount() > 0
        && qint64(m_libro.usedRows(0).size()) * columnasVistaPrevia(m_libro) > 2 * office::kWorkbookCellLimit)
        throw office::WorkbookError(office::workbookTooLargeText(ruta));
    const QString nombre = QFileInfo(ruta).completeBaseName();
    NombreEdit->setText(nombre.isEmpty() ? tr("Nombre de Archivo") : nombre);
    mostrarHoja();
}

void TFrm_ArbolGeneralMaterialesImportarExcel::mostrarHoja()
{
    VistaPreviaGrd->setDataset(nullptr);
    VistaPreviaGrd->clearColumns();
    m_vista->close();
    m_vista->clearFields();
    const QList<int> filas = m_libro.sheetCount() > 0 ? m_libro.usedRows(0) : QList<int>();
    const int columnas = columnasVistaPrevia(m_libro);
    m_vista->addField(QStringLiteral("FILA"), db::FieldType::Integer);
    VistaPreviaGrd->addBand({.name = QStringLiteral("VistaPreviaGrdTv")});
    VistaPreviaGrd->addColumn(
        {.field = QStringLiteral("FILA"), .caption = tr("Fila"), .width = 44, .alignment = Qt::AlignRight});
    for (int c = 0; c < columnas; ++c) {
        const QString nombre = QStringLiteral("C%1").arg(c);
        m_vista->addField(nombre, db::FieldType::String);
        VistaPreviaGrd->addColumn({.field = nombre, .caption = office::columnLetters(c), .width = 110});
    }
    // The rows that hold a cell, each under its number in the sheet.
    qsizetype k = 0;
    m_vista->setOpeningRows([this, k, filas, columnas](QVariant *valores) mutable {
        if (k >= filas.size())
            return false;
        const int fila = filas[k++];
        valores[0] = fila + 1;
        for (int c = 0; c < columnas; ++c)
            valores[c + 1] = ImportadorExcelMateriales::TextoCelda(m_libro.cell(0, fila, c));
        return true;
    });
    m_vista->open();
    VistaPreviaGrd->setDataset(m_vista.get());
}

ColumnasExcel TFrm_ArbolGeneralMaterialesImportarExcel::Columnas() const
{
    ColumnasExcel columnas;
    for (int i = 0; i < m_columnas->rowCount(); ++i) {
        const int campo = m_columnas->valueAt(i, m_columnas->fieldIndex("CODINTERNO")).toInt() - 1;
        if (campo >= 0 && campo < NumCamposExcel)
            columnas.columna[std::size_t(campo)] = ImportadorExcelMateriales::ColumnaDeLetra(
                m_columnas->valueAt(i, m_columnas->fieldIndex("CORRESPONDENCIA")).toString());
    }
    return columnas;
}

void TFrm_ArbolGeneralMaterialesImportarExcel::error(const QString &texto, QWidget *foco)
{
    core::MostrarMensajeError(texto);
    PageControl1->setCurrentIndex(0);
    foco->setFocus();
}

bool TFrm_ArbolGeneralMaterialesImportarExcel::Validar_Columnas()
{
    for (int i = 0; i < m_columnas->rowCount(); ++i) {
        if (!m_columnas->valueAt(i, m_columnas->fieldIndex("OBLIGATORIO")).toBool())
            continue;
        if (ImportadorExcelMateriales::ColumnaDeLetra(
                m_columnas->valueAt(i, m_columnas->fieldIndex("CORRESPONDENCIA")).toString())
            < 0) {
            error(tr("Es obligatorio asociar la columna") + u' '
                      + m_columnas->valueAt(i, m_columnas->fieldIndex("CAMPO")).toString(),
                  ColumnasGrd);
            return false;
        }
    }
    return true;
}

void TFrm_ArbolGeneralMaterialesImportarExcel::Importar()
{
    ColumnasGrd->commitEditor();
    if (m_columnas->isEditing() && !ColumnasGrd->post())
        return;
    const QString nombre = NombreEdit->text().trimmed();
    NombreEdit->setText(nombre);
    ImportadorExcelMateriales importador(nucleo());
    if (nombre.isEmpty()) {
        error(tr("Es obligatorio introducir un nombre"), NombreEdit);
        return;
    }
    bool usado = false;
    try {
        usado = importador.Nombre_Usado(nombre);
    } catch (const std::exception &e) {
        registrar(QString::fromUtf8(e.what()));
        core::MostrarMensajeError(TextoFalloImportacionExcel());
        return;
    }
    if (usado) {
        error(tr("Este nombre ya se ha utilizado para otra base de precios"), NombreEdit);
        return;
    }
    if (!Validar_Columnas())
        return;
    const ColumnasExcel columnas = Columnas();

    hide();
    core::TfProgressDialog *progreso = core::fProgressDialog();
    const int filas = m_libro.sheetCount() > 0 ? int(m_libro.usedRows(0).size()) : 0;
    if (progreso) {
        progreso->Mostrar_Progreso(0, filas, 1, tr("Importando fichero (.xls) ..."), 4);
        progreso->Permitir_Cancelar();
    }
    const auto avanzar = [progreso](int fila, int total) {
        if (!progreso || (fila % PasoProgreso != 0 && fila != total))
            return true;
        progreso->Fijar_Posicion(fila);
        core::ProcesarMensajesPendientes();
        return !progreso->Cancelado();
    };
    ResultadoImportacionExcel resultado;
    try {
        resultado = importador.Importar(m_libro, nombre, columnas, avanzar);
    } catch (const std::exception &e) {
        if (progreso)
            progreso->close();
        registrar(QString::fromUtf8(e.what()));
        core::MostrarMensajeInfo(TextoFalloImportacionExcel());
        reject();
        return;
    }
    if (progreso)
        progreso->close();
    if (resultado.cancelada) {
        core::MostrarMensajeInfo(tr("Importación cancelada: no se ha guardado nada."));
        reject();
        return;
    }
    m_resultado = true;
    core::MostrarMensajeInfo(tr("IMPORTACIÓN FINALIZADA"));
    accept();
}

bool ImportarExcelMateriales(const QString &ruta)
{
    TFrm_ArbolGeneralMaterialesImportarExcel dialogo(QApplication::activeWindow());
    try {
        dialogo.Abrir(ruta);
    } catch (const office::WorkbookError &e) {
        registrar(e.message());
        core::MostrarMensajeInfo(TextoFalloImportacionExcel() + u'\n' + e.message());
        return false;
    }
    ui::dialogs().execDialog(&dialogo);
    return dialogo.Resultado();
}

} // namespace kuvo::pricedb
