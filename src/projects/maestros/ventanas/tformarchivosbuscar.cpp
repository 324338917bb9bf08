/*
 * Shows a modal search dialog and turns its answers into a filter and a sentence that describes
 * it. The constructor builds the widgets from a Clase table supplied by the subclass, and
 * retraducir writes their texts again when the language changes. ejecutar then fills the type
 * list, runs the dialog and reads the widgets once it has closed. accept and ejecutar share
 * m_cancelado, which tells an accepted run from one closed in another way.
 */
#include "projects/maestros/ventanas/tformarchivosbuscar.h"

#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace kuvo::projects {
namespace {

// Whatever is typed or pasted becomes upper case.
class Mayusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        // The validator edits the text in place and accepts it, so QLineEdit takes over the
        // changed string and no keystroke is refused.
        texto = db::upperAsDatabase(texto);
        return Acceptable;
    }
};

} // namespace

// Only a reference to clase is kept, and it is read again at each language change and in ejecutar,
// so the table must outlive the dialog. A null etiquetaClase leaves lbClase and cbClase null,
// which is why later code tests them.
TFormArchivosBuscar::TFormArchivosBuscar(const Clase &clase, QWidget *parent)
    : TFormArchivosDialogo(clase.nombreObjeto, parent), m_clase(clase)
{
    auto *campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight);
    if (clase.etiquetaClase) {
        lbClase = new QLabel(this);
        lbClase->setObjectName(QStringLiteral("lbClase"));
        cbClase = new QComboBox(this);
        cbClase->setObjectName(QStringLiteral("cbClase"));
        cbClase->setMinimumWidth(260);
        lbClase->setBuddy(cbClase);
        campos->addRow(lbClase, cbClase);
    }
    lbCampo = new QLabel(this);
    lbCampo->setObjectName(QStringLiteral("lbCampo"));
    cbCampo = new QComboBox(this);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    // Entries are added blank because setItemText, used by retraducir, can only rename rows that
    // already exist.
    for (std::size_t i = 0; i < clase.campos.size(); ++i)
        cbCampo->addItem(QString());
    lbCampo->setBuddy(cbCampo);
    campos->addRow(lbCampo, cbCampo);
    lbTexto = new QLabel(this);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    deTexto = new QLineEdit(this);
    deTexto->setObjectName(QStringLiteral("deTexto"));
    deTexto->setValidator(new Mayusculas(deTexto));
    lbTexto->setBuddy(deTexto);
    campos->addRow(lbTexto, deTexto);

    connect(bbAceptar, &QPushButton::clicked, this, &TFormArchivosBuscar::accept);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormArchivosBuscar::reject);
    montar(campos, true, 420, clase.etiquetaClase ? 200 : 170);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormArchivosBuscar::~TFormArchivosBuscar() = default;

void TFormArchivosBuscar::retraducir()
{
    setWindowTitle(traducir(m_clase.titulo));
    lbAyuda->setText(tr("Introduzca aquí los criterios de selección que desee."));
    if (lbClase)
        lbClase->setText(traducir(m_clase.etiquetaClase));
    // The list stays empty until ejecutar fills it, so there may be nothing to rename yet.
    // Changing item texts keeps their data and the current choice. Types read from the database
    // are left alone, as categorias is then empty.
    if (cbClase && cbClase->count() > 0) {
        cbClase->setItemText(0, traducir(m_clase.todos));
        int i = 1;
        for (const auto &[texto, valor] : m_clase.categorias)
            cbClase->setItemText(i++, traducir(texto));
    }
    lbCampo->setText(tr("Buscar por:"));
    int i = 0;
    for (const char *campo : m_clase.campos)
        cbCampo->setItemText(i++, traducir(campo));
    lbTexto->setText(tr("Descripción:"));
    deTexto->setPlaceholderText(tr("Introduzca un fragmento de texto a localizar"));
    traducirBotones();
}

// The statement must give the value first and the description second. A row "03", "Hoteles" is
// shown as "03 - Hoteles"; the trimmed code is only for the label, while the item data keeps the
// field's value as read. cbClase must exist.
void TFormArchivosBuscar::anadirTipos(const db::SqlStatement &sentencia)
{
    db::QueryDataset tipos(Conexion_Maestros(), sentencia);
    tipos.open();
    for (tipos.first(); !tipos.eof(); tipos.next()) {
        const QString clave = tipos.field(0).asString().trimmed();
        cbClase->addItem(clave + QStringLiteral(" - ") + tipos.field(1).asString(), tipos.field(0).value());
    }
}

QString TFormArchivosBuscar::claveElegida() const
{
    // Index 0 is the entry for all records and -1 means no selection; both give an empty key.
    if (!cbClase || cbClase->currentIndex() <= 0)
        return {};
    return cbClase->currentData().toString().trimmed();
}

bool TFormArchivosBuscar::ejecutar(FiltroMaestro &filtro, QString &descripcion)
{
    if (cbClase) {
        cbClase->clear();
        cbClase->addItem(traducir(m_clase.todos));
        for (const auto &[texto, valor] : m_clase.categorias)
            cbClase->addItem(traducir(texto), QString::fromLatin1(valor));
        // Without fixed categories the subclass adds its types here, after the entry for all
        // records, so that entry stays at index 0.
        if (m_clase.categorias.size() == 0)
            llenarTipos();
        cbClase->setCurrentIndex(0);
    }
    cbCampo->setCurrentIndex(0);
    // Set again before each run, or an earlier acceptance would make a later cancel look accepted.
    m_cancelado = true;
    ui::dialogs().execDialog(this);
    // Both results are emptied before the cancel test, so a cancelled search leaves nothing of the
    // caller's old values.
    filtro = {};
    descripcion.clear();
    if (m_cancelado)
        return false;

    const int indice = cbClase ? cbClase->currentIndex() : 0;
    if (indice > 0)
        filtro.clase = cbClase->currentData();
    // One position serves as the CampoBusqueda value and as the index into aperturas and cierres,
    // so campos and those two lists must have the same order and length. qMax turns "no selection"
    // (-1) into the first column.
    const int campo = qMax(0, cbCampo->currentIndex());
    filtro.campo = static_cast<CampoBusqueda>(campo);
    filtro.texto = db::upperAsDatabase(db::typedSearchText(deTexto->text()).trimmed());

    descripcion = traducir(m_clase.archivo);
    if (cbClase) {
        const auto piezas = m_clase.piezas.begin();
        // With a single piece, index 0 takes it and index 2 falls through to "Tipo: " and the
        // entry's label. With one piece per entry, each index finds its own.
        if (indice < int(m_clase.piezas.size()))
            descripcion += traducir(piezas[indice]);
        else
            descripcion += tr("Tipo: ") + cbClase->currentText() + QStringLiteral(". ");
    }
    // Text that is blank after trimming adds nothing. Typing LUNA for a customer's name adds:
    // Clientes que contienen "LUNA" en el nombre.
    if (!filtro.texto.isEmpty())
        descripcion += traducir(m_clase.aperturas.begin()[campo]) + QLatin1String(m_clase.comilla)
                       + deTexto->text().trimmed() + u'"' + traducir(m_clase.cierres.begin()[campo]);
    return true;
}

void TFormArchivosBuscar::accept()
{
    // The flag must change before QDialog::accept ends the modal loop, since ejecutar reads it
    // afterwards.
    m_cancelado = false;
    QDialog::accept();
}

} // namespace kuvo::projects
