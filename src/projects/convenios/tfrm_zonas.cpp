/*
 * Edits the labour agreements of BD_ZONA country by country and copies the chosen one into a
 * project. The table returned by Lineas describes the sheet: construir makes the boxes from it,
 * Calcular_Totales adds up by it and the printed report follows it. Elegir_Convenio prepares the
 * country and province, and showing the window loads the list. Typing starts an edit through
 * eventFilter; leaving a name or level box, or entering a number, recalculates the totals and
 * posts the row. Each box carries its field's name as object name, which ties these steps
 * together.
 */
#include "projects/convenios/tfrm_zonas.h"

#include "core/ajustes/configuracion.h"
#include "core/datos/rutinasdatos.h"
#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/money.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windowfit.h"
#include "projects/convenios/botonesedicion.h"
#include "projects/maestros/ventanas/conexionmaestros.h"
#include "projects/maestros/fichas/enlacecampos.h"
#include "projects/ficha/reglasproyecto.h"
#include "platform/db/keylessdataset.h"
#include "projects/convenios/tfrm_paises.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

// The suffixes that complete a stem into a column name, PBASE_ + OP = PBASE_OP. Their order is
// also the left-to-right order on screen and in the report.
const char *const TFrm_Zonas::Categorias[3] = {"OP", "AY", "PE"};

// The order here is the order on screen and on paper. The number ties an amount to the total it
// adds to, and 0 serves both the lines that are not added and the grand total, told apart by their
// type. A new line needs its three columns in BD_ZONA and, for the report, the matching Z columns
// in the project. The two labels belong to different translation contexts, the dialog's and the
// report's.
const std::vector<TFrm_Zonas::Linea> &TFrm_Zonas::Lineas()
{
    using T = Linea::Tipo;
    static const std::vector<Linea> lineas = {
        {"NIV_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Nivel - Tarifa"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "NIVEL-TARIFA"), T::Nivel, 0},
        {"HPR_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Horas de Presencia"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "HORAS DE PRESENCIA"), T::Horas, 0},
        {"PBASE_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "S.Base + P. S/D/Fest."),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "S.BASE + P. S/D/FEST."), T::Importe, 1},
        {"PCONV_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Plus Convenio"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PLUS CONVENIO"), T::Importe, 1},
        {"PASIS_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Plus Asistencia"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PLUS ASISTENCIA"), T::Importe, 1},
        {"PEXTR_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Plus Extra Salarial"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PLUS EXTRA SALARIAL"), T::Importe, 1},
        {"PRESP_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Plus Resp. Especial"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PLUS RESP. ESPECIAL"), T::Importe, 1},
        {"PJNAV_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Paga Junio - Navidad"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PAGA JUNIO - NAVIDAD"), T::Importe, 1},
        {"PVACA_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Vacaciones"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "VACACIONES"), T::Importe, 1},
        {"PTOTAL1_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "1.Total S.Base"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "1.- TOTAL S.BASE"), T::Total, 1},
        {"PINDEM_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Indemnizaciones"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "INDEMNIZACIONES"), T::Importe, 2},
        {"PTRANS_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Plus Transporte"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "PLUS TRANSPORTE"), T::Importe, 2},
        {"PHERRA_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Desgaste Herramientas"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "DESGASTE HERRAMIENTAS"), T::Importe, 2},
        {"PROPAT_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Ropa de Trabajo"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "ROPA DE TRABAJO"), T::Importe, 2},
        {"PTOTAL2_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "2.Total Varios"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "2.- TOTAL VARIOS"), T::Total, 2},
        {"PSGSOC_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Seguridad Social"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "SEGURIDAD SOCIAL"), T::Importe, 3},
        {"PACCID_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Seguro Accidente"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "SEGURO ACCIDENTE"), T::Importe, 3},
        {"PDESEM_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Desempleo"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "DESEMPLEO"), T::Importe, 3},
        {"PFOGAS_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Fondo Garantía Social"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "FONDO GARANTIA SOCIAL"), T::Importe, 3},
        {"PFPROF_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Formación Profesional"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "FORMACION PROFESIONAL"), T::Importe, 3},
        {"PIMPRE_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Cobertura Imprevista"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "COBERTURA IMPREVISTA"), T::Importe, 3},
        {"PTOTAL3_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "3.Total Cotización"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "3.- TOTAL COTIZACION"), T::Total, 3},
        {"GRNTOT_", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Zonas", "Total Convenio"),
         QT_TRANSLATE_NOOP("TConveniMObraRpt", "TOTAL CONVENIO (hora)"), T::Total, 0},
    };
    return lineas;
}

// Writes the four totals of each category into the current row, which the caller must have put in
// edit mode and must post afterwards.
void TFrm_Zonas::Calcular_Totales(db::Dataset &zona)
{
    // Each step for the three categories before the next: the grand total reads the others.
    for (int paso : {1, 2, 3, 0})
        for (const char *c : Categorias) {
            const QString cat = QLatin1String(c);
            Money suma;
            QString destino;
            // For step 1 and OP this adds the seven amounts from PBASE_OP to PVACA_OP and puts the
            // sum in PTOTAL1_OP. In step 0 it adds the three partial totals instead: 10, 2 and 3
            // give a GRNTOT_OP of 15. Levels and hours match neither branch and stay out of the
            // sums.
            for (const Linea &l : Lineas()) {
                const QString campo = QLatin1String(l.raiz) + cat;
                // Has to be tested first: in step 0 the grand total is itself a Total line and
                // would otherwise be added to its own sum. Each step needs one such line, or
                // destino stays empty.
                if (l.tipo == Linea::Tipo::Total && l.total == paso)
                    destino = campo;
                else if (paso == 0 ? l.tipo == Linea::Tipo::Total : l.tipo == Linea::Tipo::Importe && l.total == paso)
                    suma += zona.field(campo).asMoney();
            }
            zona.field(destino).setValue(suma);
        }
}

bool TFrm_Zonas::Elegir_Convenio(db::Dataset &proyecto, QWidget *parent)
{
    // The agreement is copied into the project's row, so that row must already be in edit mode;
    // the check comes before the user is asked anything.
    if (!proyecto.isEditing())
        return false;
    // With the resident table open, cargarPaises takes its list from there instead of running a
    // query of its own.
    if (TFrm_Paises *paises = Frm_Paises())
        paises->Abrir_Tabla();
    TFrm_Zonas f(parent);
    // Must precede execDialog, because the window loads its lists as it is shown and uses these
    // values then.
    f.Preparar(proyecto.field("ZONA_PAIS").asString(), proyecto.field("ZONA_PROV").asString());
    if (ui::dialogs().execDialog(&f) != QDialog::Accepted)
        return false;
    // Accepting is allowed with no agreement in the list, and then there is nothing to copy.
    if (!f.tbZonas->isActive() || f.tbZonas->isEmpty())
        return false;
    // Reads the row from the dialog's own table, so it has to run while f is alive. The project
    // stays in edit mode; posting or cancelling it is left to the caller.
    ReglasProyecto::CopiarConvenio(proyecto, *f.tbZonas);
    return true;
}

TFrm_Zonas::TFrm_Zonas(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Zonas"));
    tbZonas = new db::KeylessDataset(Conexion_Maestros(), QStringLiteral("BD_ZONA"), this);
    tbZonas->setObjectName(QStringLiteral("tbZonas"));
    tbZonas->setOrder(QStringLiteral("PROVINCIA;CONVENIO"));
    // The widgets must exist before retraducir, which sets their texts.
    construir();
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFrm_Zonas::~TFrm_Zonas()
{
    // The grid and the boxes go first: they must not hear of the table closing.
    delete m_enlace;
    m_enlace = nullptr;
    delete Grid_Provincias;
    Grid_Provincias = nullptr;
    // An edit still open at this point is dropped, not stored.
    if (tbZonas->isEditing())
        tbZonas->cancel();
}

// Builds the sheet from Lineas, so a line added there gets its label and three boxes without
// changes here. Column 0 of the grid holds the labels and columns 1 to 3 the categories.
void TFrm_Zonas::construir()
{
    m_lblPaises = new QLabel(this);
    Box_Paises = new QComboBox(this);
    Box_Paises->setObjectName(QStringLiteral("Box_Paises"));
    Box_Paises->setMinimumWidth(200);
    // The activated signal comes only from a choice made by the user, so refilling the box in
    // cargarPaises does not load a country by itself.
    connect(Box_Paises, &QComboBox::activated, this, [this](int) { Box_PaisesClick(); });

    Grid_Provincias = new ui::DataGrid(this);
    Grid_Provincias->setObjectName(QStringLiteral("Grid_Provincias"));
    Grid_Provincias->setFitToWidth(true);
    Grid_Provincias->addBand({.name = QStringLiteral("Provincias")});
    Grid_Provincias->addColumn({.name = QStringLiteral("PROVINCIA"), .field = QStringLiteral("PROVINCIA"), .width = 120});
    Grid_Provincias->addColumn({.name = QStringLiteral("CONVENIO"), .field = QStringLiteral("CONVENIO"), .width = 120});
    Grid_Provincias->setDataset(tbZonas);
    Grid_Provincias->setMinimumWidth(260);

    m_enlace = new EnlaceCampos(*tbZonas, this);
    // Numbers take this route to the record, with totals and posting, while names and levels are
    // handled on leaving their box.
    m_enlace->alIntroducirNumero = [this](const QString &campo, const QVariant &valor) {
        dePE2PropertiesValidate(campo, valor);
    };
    // Links a text box to its field, records it under the field's name and watches its events. The
    // object name must be the field's name, since eventFilter looks the box up by it.
    auto texto = [this](const QString &campo, int ancho) {
        auto *e = new QLineEdit(this);
        e->setObjectName(campo);
        m_enlace->texto(e, campo, ancho);
        m_edits.insert(campo, e);
        e->installEventFilter(this);
        return e;
    };
    Edit_Pais = texto(QStringLiteral("PAIS"), 20);
    // The country of a row is given by Box_Paises when the row is created.
    Edit_Pais->setReadOnly(true);
    Edit_Provincia = texto(QStringLiteral("PROVINCIA"), 20);
    Edit_Convenio = texto(QStringLiteral("CONVENIO"), 20);
    m_lblPais = new QLabel(this);
    m_lblProvincia = new QLabel(this);
    m_lblConvenio = new QLabel(this);

    auto *ficha = new QGroupBox(this);
    // The country and the totals are not typed: they look so.
    ficha->setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"] { background: palette(window); }"));
    auto *rejilla = new QGridLayout(ficha);
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(2);
    rejilla->addWidget(m_lblPais, 0, 0);
    rejilla->addWidget(Edit_Pais, 0, 1, 1, 3);
    rejilla->addWidget(m_lblProvincia, 1, 0);
    rejilla->addWidget(Edit_Provincia, 1, 1, 1, 3);
    rejilla->addWidget(m_lblConvenio, 2, 0);
    rejilla->addWidget(Edit_Convenio, 2, 1, 1, 3);
    int fila = 3;
    for (int c = 0; c < 3; ++c) {
        auto *cabecera = new QLabel(QLatin1String(Categorias[c]), this);
        cabecera->setAlignment(Qt::AlignCenter);
        QFont negrita = cabecera->font();
        negrita.setBold(true);
        cabecera->setFont(negrita);
        m_cabeceras << cabecera;
        rejilla->addWidget(cabecera, fila, c + 1);
    }
    ++fila;
    for (const Linea &l : Lineas()) {
        auto *etiqueta = new QLabel(this);
        // Kept by stem so that retraducir can find the label when the language changes.
        m_etiquetas.insert(QLatin1String(l.raiz), etiqueta);
        if (l.tipo == Linea::Tipo::Total) {
            QFont negrita = etiqueta->font();
            negrita.setBold(true);
            etiqueta->setFont(negrita);
        }
        rejilla->addWidget(etiqueta, fila, 0);
        for (int c = 0; c < 3; ++c) {
            const QString campo = QLatin1String(l.raiz) + QLatin1String(Categorias[c]);
            QLineEdit *e = nullptr;
            // The level is text. The other lines go through numero, totals included, so that their
            // boxes show what Calcular_Totales writes.
            if (l.tipo == Linea::Tipo::Nivel) {
                e = texto(campo, 5);
            } else {
                e = new QLineEdit(this);
                e->setObjectName(campo);
                m_enlace->numero(e, campo, QStringLiteral("#,##0.00"));
                m_edits.insert(campo, e);
                e->installEventFilter(this);
            }
            e->setMinimumWidth(90);
            if (l.tipo == Linea::Tipo::Total) {
                // Totals are calculated, so they refuse typing and are skipped when moving with
                // the Tab key.
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                QFont negrita = e->font();
                negrita.setBold(true);
                e->setFont(negrita);
            }
            rejilla->addWidget(e, fila, c + 1);
        }
        ++fila;
    }
    rejilla->setColumnStretch(0, 1);

    m_botones = std::make_unique<BotonesEdicion>(this);
    Btn_Nuevo = m_botones->Btn_Nuevo;
    Btn_Borrar = m_botones->Btn_Borrar;
    Btn_Aceptar = m_botones->Btn_Aceptar;
    Btn_Cancelar = m_botones->Btn_Cancelar;
    connect(Btn_Nuevo, &QPushButton::clicked, this, &TFrm_Zonas::Btn_NuevoClick);
    connect(Btn_Borrar, &QPushButton::clicked, this, &TFrm_Zonas::Btn_BorrarClick);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(m_lblPaises);
    arriba->addWidget(Box_Paises);
    arriba->addStretch(1);
    auto *centro = new QHBoxLayout;
    centro->addWidget(Grid_Provincias, 2);
    // The agreement's lines scroll on a short screen; the buttons stay in view.
    centro->addWidget(new ui::ScrollPage(ficha, this), 3);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addLayout(arriba);
    columna->addLayout(centro, 1);
    columna->addLayout(m_botones->fila);
    // Tall enough for every line where the screen has room.
    resize(sizeHint().expandedTo(QSize(900, 720)));
}

void TFrm_Zonas::retraducir()
{
    setWindowTitle(tr("Configuración M.Obra"));
    m_lblPaises->setText(tr("País"));
    m_lblPais->setText(tr("Pais"));
    m_lblProvincia->setText(tr("Provincia"));
    m_lblConvenio->setText(tr("Convenio"));
    Grid_Provincias->setBandCaption(QStringLiteral("Provincias"), tr("Provincias"));
    Grid_Provincias->setColumnCaption(QStringLiteral("PROVINCIA"), tr("Provincia"));
    Grid_Provincias->setColumnCaption(QStringLiteral("CONVENIO"), tr("Convenio"));
    // Takes for granted that construir made a label for each line; both loops run over the same
    // table, which keeps that true.
    for (const Linea &l : Lineas())
        m_etiquetas.value(QLatin1String(l.raiz))->setText(tr(l.etiqueta));
    m_botones->traducir();
}

// Only remembers what was asked for; the values are used when the window is shown.
void TFrm_Zonas::Preparar(const QString &pais, const QString &provincia)
{
    m_paisPedido = pais.trimmed();
    m_provincia = provincia;
}

QString TFrm_Zonas::Pais() const
{
    return Box_Paises->currentText();
}

// Fills the box with the countries and selects one: the country asked for, else the one in the
// configuration, else the first of the list.
void TFrm_Zonas::cargarPaises()
{
    QStringList paises;
    TFrm_Paises *resident = Frm_Paises();
    if (resident && resident->tbPaises->isActive()) {
        db::Dataset &t = *resident->tbPaises;
        // The loop needs the whole table loaded to see every row. It goes by row number and not
        // with first and next, so it does not move the cursor of a table shared with the countries
        // window.
        t.fetchAll();
        const int campo = t.fieldIndex("PAIS");
        for (int r = 0; r < t.rowCount(); ++r)
            paises << db::values::toString(t.valueAt(r, campo));
    } else {
        // A passing table on the same connection, used when the resident one is not there or is
        // closed.
        db::KeylessDataset t(tbZonas->connection(), QStringLiteral("BD_ZPAIS"));
        t.setOrder(QStringLiteral("PAIS"));
        t.open();
        for (t.first(); !t.eof(); t.next())
            paises << t.field("PAIS").asString();
    }
    paises.removeAll(QString());
    paises.removeDuplicates();
    // With no country asked for, Spain in the configuration and a list of France and Portugal,
    // Spain is chosen here, put at the head of the list below and selected at position 0.
    QString pais = m_paisPedido;
    if (pais.isEmpty() && core::tb_config().isActive() && !core::tb_config().isEmpty())
        pais = core::tb_config().field("PAIS").asString();
    if (pais.isEmpty() && !paises.isEmpty())
        pais = paises.first();
    // The project's country stays on offer even when the list no longer has it.
    if (!pais.isEmpty() && !paises.contains(pais))
        paises.prepend(pais);
    Box_Paises->clear();
    Box_Paises->addItems(paises);
    // If there is no country at all, indexOf gives -1: nothing is selected, the box's text is
    // empty and cargarPais leaves the table closed.
    Box_Paises->setCurrentIndex(static_cast<int>(paises.indexOf(pais)));
}

void TFrm_Zonas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFrm_Zonas::FormActivate()
{
    // Comes first because it decides which country the box shows, and the next call loads that
    // one.
    cargarPaises();
    cargarPais(Box_Paises->currentText());
}

void TFrm_Zonas::Box_PaisesClick()
{
    // The province asked for belongs to the project's country, so it is forgotten once the user
    // picks another.
    m_provincia.clear();
    cargarPais(Box_Paises->currentText());
}

// Shows the agreements of one country. The table is closed before the condition changes, and any
// edit in progress is dropped with it.
void TFrm_Zonas::cargarPais(const QString &pais)
{
    if (tbZonas->isEditing())
        tbZonas->cancel();
    tbZonas->close();
    // The table remains closed, which is why the other methods check isActive before touching the
    // row.
    if (pais.isEmpty())
        return;
    tbZonas->setCondition(QStringLiteral("PAIS"), pais);
    tbZonas->open();
    // A country without agreements gets a first row, stored at once, so that the sheet has a
    // record to type into; the cursor waits in the province box.
    if (tbZonas->isEmpty()) {
        tbZonas->append();
        tbZonas->field("PAIS").setValue(pais);
        tbZonas->field("PROVINCIA").setValue(QString());
        tbZonas->post();
        Edit_Provincia->setFocus();
        return;
    }
    // Looks for the project's province. The result is not checked, so a province no longer in the
    // list is no obstacle to showing the others.
    if (!m_provincia.isEmpty())
        tbZonas->locate(QStringLiteral("PROVINCIA"), {m_provincia});
    Grid_Provincias->setFocus();
}

void TFrm_Zonas::Btn_NuevoClick()
{
    if (!tbZonas->isActive() || Box_Paises->currentText().isEmpty())
        return;
    // Whatever is pending in the boxes is confirmed first and then the row is settled; if either
    // fails, the user stays on the current row.
    if (!m_enlace->confirmarEdicion() || !tbZonas->checkBrowseMode())
        return;
    tbZonas->append();
    tbZonas->field("PAIS").setValue(Box_Paises->currentText());
    tbZonas->field("PROVINCIA").setValue(tr("Nueva..."));
    // Stored before the user has named it, so cancelling the window does not remove it. The
    // provisional name is then selected so that typing replaces it.
    tbZonas->post();
    Edit_Provincia->setFocus();
    Edit_Provincia->selectAll();
}

void TFrm_Zonas::Btn_BorrarClick()
{
    // The first text is the refusal and the second the question put to the user before deleting.
    BotonesEdicion::BorrarSiNoEntregada(*tbZonas, tr("No puede eliminar una provincia del archivo general"),
                                        tr("¿Confirma que desea eliminar la provincia y el convenio actual?"));
}

// Puts the current row in edit mode and tells whether it is so. A row already being edited counts
// as success, so it can be called at each step that needs to write.
bool TFrm_Zonas::editarAlEscribir()
{
    if (!tbZonas->isActive() || tbZonas->isEmpty())
        return false;
    if (tbZonas->isEditing())
        return true;
    try {
        return tbZonas->edit();
    } catch (const db::DbError &e) {
        // Only a row locked by another user is an expected case and ends in a message; any other
        // database error goes on to the caller.
        if (e.kind() != db::ErrorKind::RecordLocked)
            throw;
        core::MostrarMensajeInfo(tr("Este registro está siendo modificado por otro usuario."));
        return false;
    }
}

// Called on leaving a name or level box. Takes over the text of the box, makes sure the row is in
// edit mode, recalculates the totals and posts, so leaving the box is enough to store it.
void TFrm_Zonas::Calcular_Convenio_Exit()
{
    if (!tbZonas->isActive() || tbZonas->isEmpty())
        return;
    // If the text is not accepted or the row is locked, nothing is calculated or posted.
    if (!m_enlace->confirmarEdicion() || !editarAlEscribir())
        return;
    Calcular_Totales(*tbZonas);
    tbZonas->post();
}

void TFrm_Zonas::dePE2PropertiesValidate(const QString &campo, const QVariant &valor)
{
    // Typing has already started the edit through eventFilter; without one there is no row ready
    // to be written.
    if (!tbZonas->isEditing())
        return;
    const db::Field f = tbZonas->field(campo);
    // An emptied box counts as zero, in the type of its column: a Money for amounts, a plain
    // number for the rest.
    if (valor.isNull())
        f.setValue(f.type() == db::FieldType::Money ? QVariant::fromValue(Money()) : QVariant(0.0));
    else
        f.setValue(valor);
    if (!tbZonas->isEmpty())
        Calcular_Totales(*tbZonas);
    // Posting ends the edit, so the next key typed in a box starts a new one.
    tbZonas->post();
}

// Watches the boxes of the sheet, starting an edit on the first key that changes text and storing
// the row when a name or level box is left.
bool TFrm_Zonas::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !m_edits.contains(edit->objectName()))
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && !edit->isReadOnly()) {
        // Typing into the sheet starts editing its row, as any record form does.
        auto *k = static_cast<QKeyEvent *>(event);
        // A digit or letter is printable and starts the edit, while arrows, Tab and the copy
        // shortcut are not. Backspace, Delete, paste and cut change the text without a printable
        // character, so they are named one by one.
        const bool escribe = (!k->text().isEmpty() && k->text().at(0).isPrint()) || k->key() == Qt::Key_Backspace
                             || k->key() == Qt::Key_Delete || k->matches(QKeySequence::Paste)
                             || k->matches(QKeySequence::Cut);
        if (escribe && !tbZonas->isEditing()) {
            // Starting the edit shows the row again: the key goes where the user put the cursor.
            const QString texto = edit->text();
            const int cursor = edit->cursorPosition();
            const int inicio = edit->selectionStart();
            const int largo = static_cast<int>(edit->selectedText().size());
            // The key is swallowed when the row cannot be edited, so the box does not show a
            // change that cannot be stored.
            if (!editarAlEscribir())
                return true;
            if (edit->text() != texto)
                edit->setText(texto);
            // selectionStart gives -1 when nothing is selected. With all six characters of 125,00
            // selected, the 0 and 6 kept above select them again, and the key typed replaces the
            // whole amount as the user expects.
            if (inicio >= 0)
                edit->setSelection(inicio, largo);
            else
                edit->setCursorPosition(cursor);
        }
    } else if (event->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent *>(event)->reason();
        const QString campo = edit->objectName();
        // Number boxes are left out because they report their value through alIntroducirNumero.
        const bool nombre = campo == QLatin1String("PAIS") || campo == QLatin1String("PROVINCIA")
                            || campo == QLatin1String("CONVENIO") || campo.startsWith(QLatin1String("NIV_"));
        // Switching to another window or opening a popup menu is not leaving the box, and a window
        // being hidden must not post a row as its focus goes.
        if (nombre && isVisible() && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            Calcular_Convenio_Exit();
    }
    // The box still receives the event, so the key is typed and the focus change completes as
    // normal.
    return QDialog::eventFilter(watched, event);
}

void TFrm_Zonas::accept()
{
    // Pending text and the open edit are stored before the row is reread. A failure at any step
    // keeps the window open.
    if (!m_enlace->confirmarEdicion() || !tbZonas->checkBrowseMode())
        return;
    // The agreement as the database holds it now: another workstation may have changed its
    // amounts, or deleted it, since the list was read.
    if (!tbZonas->isEmpty() && !core::ReleerEnRegistro(*tbZonas, QStringLiteral("PROVINCIA;CONVENIO")))
        return;
    QDialog::accept();
}

// Drops the edit in progress; rows and amounts already posted while the window was open remain.
void TFrm_Zonas::reject()
{
    if (tbZonas->isEditing())
        tbZonas->cancel();
    QDialog::reject();
}

} // namespace kuvo::projects
