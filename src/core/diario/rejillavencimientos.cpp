/*
 * Shows an invoice's due dates in an editable grid over an in-memory dataset, and offers accounts
 * in a combo box. Cargar puts rows into the dataset, its hooks keep share and amount in step while
 * the user types, and Filas finishes any open edit before reading the rows back. The read-only
 * flag is shared by the grid, the posting hook and the bank button. The combo box keeps its own
 * list of accounts in the same order as its items.
 */
#include "core/diario/rejillavencimientos.h"

#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"

#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>

namespace kuvo::core {

namespace {
CrearSubcuenta &crearSubcuenta()
{
    // Built on first use, so the setter and the getter share one object even if called while other
    // statics are still being initialised.
    static CrearSubcuenta crear;
    return crear;
}
} // namespace

void Fijar_Crear_Subcuenta(CrearSubcuenta crear) { crearSubcuenta() = std::move(crear); }
const CrearSubcuenta &Crear_Subcuenta() { return crearSubcuenta(); }

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
constexpr double kPorcentajeMaximo = 100;

} // namespace

RejillaVencimientos::RejillaVencimientos(QWidget *parent)
    : QWidget(parent), m_datos(std::make_unique<db::MemDataset>())
{
    setObjectName(QStringLiteral("grListaVencimientos"));
    m_datos->addField(QStringLiteral("FechaVencimiento"), db::FieldType::Date);
    m_datos->addField(QStringLiteral("Porcentaje"), db::FieldType::Float);
    m_datos->addField(QStringLiteral("Importe"), db::FieldType::Float);
    m_datos->addField(QStringLiteral("FlagPagado"), db::FieldType::Boolean);
    m_datos->addField(QStringLiteral("NombreBanco"), db::FieldType::String, 255);
    m_datos->addField(QStringLiteral("IdBanco"), db::FieldType::String, 10);
    m_datos->onNewRecord = [](db::Dataset &d) {
        d.field("FechaVencimiento").setValue(QDate::currentDate());
        d.field("Porcentaje").setValue(0.0);
        d.field("Importe").setValue(0.0);
        d.field("FlagPagado").setValue(false);
    };
    // A share sets the amount and an amount the share; the one set here does not set back.
    m_datos->onFieldChange = [this](db::Dataset &d, db::Field f) {
        // With nothing pending, neither value can be derived from the other, so share and amount
        // are then left as typed.
        if (m_cambiando || m_pendiente.isZero())
            return;
        m_cambiando = true;
        if (f.name() == QLatin1String("Porcentaje")) {
            // A share above 100 counts as 100 when the amount is worked out. With 200 pending, 25
            // gives 50.00 and 120 gives 200.00.
            const double pc = std::min(f.asDouble(), kPorcentajeMaximo);
            d.field("Importe").setValue(RedondearValor(m_pendiente.toDouble() * pc / 100, 100));
        } else if (f.name() == QLatin1String("Importe")) {
            d.field("Porcentaje").setValue(Diario::Porcentaje(f.asMoney(), m_pendiente));
        }
        m_cambiando = false;
    };
    m_datos->beforePost = [this](db::Dataset &d) {
        // Rows posted while read-only keep their paid mark. In an editable grid each posted row
        // becomes unpaid, in line with how Escribir_Vencimientos stores it.
        if (m_soloLectura)
            return;
        d.field("FlagPagado").setValue(false);
        // The sub-account has no column in the grid, so it must go when the bank's name is
        // emptied, or Filas would return a bank the user no longer sees.
        if (d.field("NombreBanco").asString().isEmpty())
            d.field("IdBanco").clear();
    };
    m_datos->openRows({});

    m_rejilla = new ui::DataGrid(this);
    m_rejilla->setObjectName(QStringLiteral("grListaVencimientosTv"));
    m_rejilla->addBand({.name = QStringLiteral("Vencimientos")});
    const QString banda = QStringLiteral("Vencimientos");
    m_rejilla->addColumn({.name = QStringLiteral("Fecha"), .field = QStringLiteral("FechaVencimiento"), .band = banda, .width = 100});
    m_rejilla->addColumn({.name = QStringLiteral("Porcentaje"), .field = QStringLiteral("Porcentaje"), .band = banda, .width = 70});
    m_rejilla->addColumn({.name = QStringLiteral("Importe"), .field = QStringLiteral("Importe"), .band = banda, .width = 110});
    m_rejilla->addColumn({.name = QStringLiteral("Banco"), .field = QStringLiteral("NombreBanco"), .band = banda, .width = 240, .fill = true});
    m_rejilla->addColumn({.name = QStringLiteral("Pagado"), .field = QStringLiteral("FlagPagado"), .band = banda, .width = 70, .editable = false});
    m_rejilla->setColumnEditor(QStringLiteral("Fecha"), std::make_shared<ui::DateEditor>());
    m_rejilla->setColumnEditor(QStringLiteral("Porcentaje"), std::make_shared<ui::CurrencyEditor>(kMascara));
    m_rejilla->setColumnEditor(QStringLiteral("Importe"), std::make_shared<ui::CurrencyEditor>(kMascara));
    m_rejilla->setColumnEditor(QStringLiteral("Pagado"), std::make_shared<ui::CheckEditor>());
    m_editorBanco = std::make_shared<ui::ButtonEditor>(QStringLiteral("..."), [this](ui::DataGrid &, int) {
        // The button does nothing until the owner has set elegirBanco.
        if (m_soloLectura || !elegirBanco)
            return;
        const QString texto = elegirBanco();
        // An empty answer means that no bank was picked, and the row keeps the one it had.
        if (texto.isEmpty())
            return;
        // The button can be pressed on a row that is not being edited yet, so the row is put into
        // edit state before its fields are set.
        if (!m_datos->isEditing())
            m_datos->edit();
        m_datos->field("NombreBanco").setValue(texto);
        // The picker's text must begin with a sub-account of seven characters: "5720001 - Banco"
        // leaves "5720001" in IdBanco.
        m_datos->field("IdBanco").setValue(texto.left(7));
    });
    m_rejilla->setColumnEditor(QStringLiteral("Banco"), m_editorBanco);
    m_rejilla->addFooterSum(QStringLiteral("Porcentaje"), QStringLiteral("Porcentaje"), kMascara);
    m_rejilla->addFooterSum(QStringLiteral("Importe"), QStringLiteral("Importe"), kMascara);
    m_rejilla->setFitToWidth(true);
    m_rejilla->setAllowInsert(false);
    m_rejilla->setAllowDelete(false);
    m_rejilla->setAllowAppend(true);
    m_rejilla->setDataset(m_datos.get());

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(m_rejilla);
    // Sets the first captions; the same method runs again at each language change.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

RejillaVencimientos::~RejillaVencimientos()
{
    // The members, m_datos among them, are destroyed before QWidget's destructor deletes the child
    // grid. Without this detachment the grid would still point to a dataset that no longer exists.
    m_rejilla->setDataset(nullptr);
}

// The band's caption is not renewed here, since it comes from Fijar_Titulo; after a language
// change the owner has to set it again.
void RejillaVencimientos::retraducir()
{
    m_rejilla->setColumnCaption(QStringLiteral("Fecha"), tr("Fecha de Vto"));
    m_rejilla->setColumnCaption(QStringLiteral("Porcentaje"), tr("%"));
    m_rejilla->setColumnCaption(QStringLiteral("Importe"), tr("Importe"));
    m_rejilla->setColumnCaption(QStringLiteral("Banco"), tr("Banco"));
    m_rejilla->setColumnCaption(QStringLiteral("Pagado"), tr("Pagado?"));
}

void RejillaVencimientos::Fijar_Titulo(const QString &titulo)
{
    m_rejilla->setBandCaption(QStringLiteral("Vencimientos"), titulo);
}

void RejillaVencimientos::Fijar_Solo_Lectura(bool soloLectura)
{
    // The flag is needed besides the grid's own settings, because the posting hook and the bank
    // button check it themselves.
    m_soloLectura = soloLectura;
    m_rejilla->setEditable(!soloLectura);
    m_rejilla->setAllowAppend(!soloLectura);
    // Read-only, the bank shows as text, without the picker's button.
    m_rejilla->setColumnEditor(QStringLiteral("Banco"), soloLectura ? std::shared_ptr<const ui::ColumnEditor>() : m_editorBanco);
}

void RejillaVencimientos::Cargar(const QList<FilaVencimiento> &filas)
{
    // An unfinished edit belongs to the rows about to be replaced, so it is dropped and not
    // posted.
    if (m_datos->isEditing())
        m_datos->cancel();
    std::vector<QVariantList> datos;
    datos.reserve(std::size_t(filas.size()));
    // The values must follow the order of the addField calls in the constructor, as the rows carry
    // no field names.
    for (const FilaVencimiento &f : filas)
        datos.push_back({f.fecha, f.porcentaje, f.importe.toDouble(), f.pagado, f.nombreBanco, f.idBanco});
    m_datos->close();
    m_datos->openRows(datos);
    m_datos->first();
}

int RejillaVencimientos::Numero_Filas() const { return m_datos->rowCount(); }

std::optional<QList<FilaVencimiento>> RejillaVencimientos::Filas()
{
    // The open cell editor comes first, so that its text is in the dataset before the row itself
    // is completed. If either step refuses, the result is nullopt, which differs from the empty
    // list of a grid without rows.
    if (!m_rejilla->commitEditor() || !m_datos->checkBrowseMode())
        return std::nullopt;
    QList<FilaVencimiento> filas;
    // Reading moves the dataset's cursor, so the user's row is noted here and restored after the
    // loop.
    const int actual = m_datos->currentRow();
    for (int r = 0; r < m_datos->rowCount(); ++r) {
        m_datos->moveTo(r);
        FilaVencimiento f;
        f.fecha = m_datos->field("FechaVencimiento").asDate();
        f.porcentaje = m_datos->field("Porcentaje").asDouble();
        f.importe = m_datos->field("Importe").asMoney();
        f.pagado = m_datos->field("FlagPagado").asBool();
        f.nombreBanco = m_datos->field("NombreBanco").asString();
        f.idBanco = m_datos->field("IdBanco").asString();
        filas << f;
    }
    if (actual >= 0)
        m_datos->moveTo(actual);
    return filas;
}

ListaCuentas::ListaCuentas(QWidget *parent) : QComboBox(parent) {}

void ListaCuentas::Cargar(QList<CuentaContrapartida> cuentas, const QString &elegida)
{
    // A stable sort keeps accounts with the same text in the order the caller gave.
    std::stable_sort(cuentas.begin(), cuentas.end(),
                     [](const CuentaContrapartida &a, const CuentaContrapartida &b) { return a.texto() < b.texto(); });
    // Item i of the combo box and m_cuentas[i] must stay the same account, because Actual and
    // Es_De_Usuario look up by index. Sorting or inserting items on their own would break this.
    m_cuentas = cuentas;
    clear();
    const QColor azul(Qt::blue);
    for (int i = 0; i < m_cuentas.size(); ++i) {
        addItem(m_cuentas[i].texto());
        if (m_cuentas[i].usuario)
            setItemData(i, azul, Qt::ForegroundRole);
    }
    int elegir = -1;
    // Every text contains the empty string, so without this check an empty elegida would select
    // the first account. Otherwise the first account in sorted order whose text contains elegida
    // anywhere is taken.
    if (!elegida.isEmpty()) {
        for (int i = 0; i < m_cuentas.size() && elegir < 0; ++i)
            if (m_cuentas[i].texto().contains(elegida))
                elegir = i;
    }
    // QComboBox selects the first item by itself when an empty list is filled, so the index is set
    // even when it is -1, to show no choice.
    setCurrentIndex(elegir);
}

std::optional<CuentaContrapartida> ListaCuentas::Actual() const
{
    const int i = currentIndex();
    // The index is -1 while nothing is selected, which gives nullopt.
    if (i < 0 || i >= m_cuentas.size())
        return std::nullopt;
    return m_cuentas[i];
}

bool ListaCuentas::Es_De_Usuario(int indice) const
{
    // An index out of range, -1 included, gives false, so callers need not check it first.
    return indice >= 0 && indice < m_cuentas.size() && m_cuentas[indice].usuario;
}

} // namespace kuvo::core
