#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/mensajes.h"
#include "platform/db/querydataset.h"
#include "platform/db/textsearch.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The text is matched in upper case against a description anywhere and a code from its start.
const char *const SqlFIEBDC =
    "SELECT * FROM BD_FIEBDCNODOS WHERE IDBD = :base AND TIPONODO = 1 "
    "AND (UPPER(RESUMEN) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\')";

const char *const SqlKuvo =
    "SELECT CODOPE AS CODIGO, UNIDAD, DESCRIP AS DESCRIPCION, CAST(PRECIO AS DOUBLE PRECISION) AS PRECIO "
    "FROM BD_UOPER "
    "WHERE UPPER(DESCRIP) LIKE :contiene ESCAPE '\\' OR UPPER(CODOPE) LIKE :empieza ESCAPE '\\'";

// A quick user operation is found by its description only: its number is no code anyone types.
const char *const SqlUsuario =
    "SELECT 'F' || CODIGO AS CODIGO, UNIDAD, DESCRIPCION, CAST(PRECIO AS DOUBLE PRECISION) AS PRECIO "
    "FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 1 "
    "AND (UPPER(DESCRIPCION) LIKE :contiene ESCAPE '\\' OR UPPER(CODIGO) LIKE :empieza ESCAPE '\\') "
    "UNION ALL "
    "SELECT 'R' || CODOPE, UNIDAD, DESCRIP, CAST(PRECIO AS DOUBLE PRECISION) "
    "FROM BD_UOPER WHERE EsManual = TRUE "
    "AND (UPPER(DESCRIP) LIKE :contiene ESCAPE '\\' OR UPPER(CODOPE) LIKE :empieza ESCAPE '\\') "
    "UNION ALL "
    "SELECT 'A' || CAST(IdOperacio AS VARCHAR(20)), Unidad, Descrip, CAST(PreuUd AS DOUBLE PRECISION) "
    "FROM OPERACIOUSUARI WHERE UPPER(Descrip) LIKE :contiene ESCAPE '\\'";

db::Connection &conexion()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The search needs the connected core data module.");
    return core->dbKuvoConst2();
}

} // namespace

TPtoFIEBDCArbolBuscarForm::TPtoFIEBDCArbolBuscarForm(Modo modo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_modo(modo)
{
    setObjectName(QStringLiteral("PtoFIEBDCArbolBuscarForm"));
    setModal(true);
    qrBuscar = new db::QueryDataset(conexion(), this);
    qrBuscar->setObjectName(QStringLiteral("qrBuscar"));
    qrBuscar->addCalculatedField(QStringLiteral("CODIGOCLC"), db::FieldType::String, 100);
    qrBuscar->onCalcFields = [this](db::Dataset &d) { qrBuscarCalcFields(d); };

    Lbl_Ayuda = new QLabel(this);
    Lbl_Ayuda->setObjectName(QStringLiteral("Lbl_Ayuda"));
    DetalleView = new ui::DataGrid(this);
    DetalleView->setObjectName(QStringLiteral("DetalleView"));
    DetalleView->setEditable(false);
    DetalleView->setSelection(ui::DataGrid::Selection::Row);
    DetalleView->setBandHeadersVisible(false);
    DetalleView->setFitToWidth(true);
    DetalleView->setAutoRowHeight(true);
    DetalleView->addBand({.name = QStringLiteral("Detalle")});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewCODOPE"), .field = QStringLiteral("CODIGOCLC"), .width = 110});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewUNIDAD"), .field = QStringLiteral("UNIDAD"), .width = 50});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewDESCRIP"),
                            .field = QStringLiteral("DESCRIPCION"),
                            .width = 430,
                            .wordWrap = true});
    DetalleView->addColumn({.name = QStringLiteral("DetalleViewDBPRECIO"),
                            .field = QStringLiteral("PRECIO"),
                            .width = 110,
                            .visible = modo != Modo::Kuvo,
                            .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
    DetalleView->setDataset(qrBuscar);
    connect(DetalleView, &ui::DataGrid::rowDoubleClicked, this, &QDialog::accept);

    core::CrearBotonesAceptarCancelar(this, AcceptarBtn, CancelBtn);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(AcceptarBtn);
    pie->addWidget(CancelBtn);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(Lbl_Ayuda);
    columna->addWidget(DetalleView, 1);
    columna->addLayout(pie);
    resize(760, 480);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TPtoFIEBDCArbolBuscarForm::~TPtoFIEBDCArbolBuscarForm()
{
    // The grid goes first: it must not hear of the query closing.
    delete DetalleView;
    DetalleView = nullptr;
}

void TPtoFIEBDCArbolBuscarForm::retraducir()
{
    setWindowTitle(tr("Buscar"));
    Lbl_Ayuda->setText(tr("Seleccione la operación que desee con doble clic."));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewCODOPE"), tr("Código"));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewUNIDAD"), tr("Ud."));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewDESCRIP"), tr("Operación"));
    DetalleView->setColumnCaption(QStringLiteral("DetalleViewDBPRECIO"), tr("Precio"));
    AcceptarBtn->setText(tr("Aceptar"));
    CancelBtn->setText(tr("Cancelar"));
}

db::SqlStatement TPtoFIEBDCArbolBuscarForm::Consulta(Modo modo, const QString &texto, int base)
{
    db::SqlStatement s(modo == Modo::FIEBDC ? SqlFIEBDC : modo == Modo::Kuvo ? SqlKuvo : SqlUsuario);
    s.bind(QStringLiteral("contiene"), db::containsPattern(texto, db::Wildcards::Active));
    s.bindIfPresent(QStringLiteral("empieza"), db::prefixPattern(texto, db::Wildcards::Active));
    s.bindIfPresent(QStringLiteral("base"), base);
    return s;
}

void TPtoFIEBDCArbolBuscarForm::qrBuscarCalcFields(db::Dataset &fila) const
{
    const QString codigo = fila.field("CODIGO").value().toString();
    QString mostrado = codigo;
    if (m_modo == Modo::Usuario)
        mostrado = codigo.isEmpty() || codigo.startsWith(u'A') ? QStringLiteral("-") : codigo.mid(1);
    fila.field("CODIGOCLC").setValue(mostrado);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_FIEBDC(const QString &texto, int base)
{
    return buscar(Modo::FIEBDC, texto, base);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Kuvo(const QString &texto)
{
    return buscar(Modo::Kuvo, texto, 0);
}

QString TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Usuario(const QString &texto)
{
    return buscar(Modo::Usuario, texto, 0);
}

QString TPtoFIEBDCArbolBuscarForm::buscar(Modo modo, const QString &texto, int base)
{
    const auto form = std::make_unique<TPtoFIEBDCArbolBuscarForm>(modo);
    db::QueryDataset &q = *form->qrBuscar;
    q.close();
    q.setSql(Consulta(modo, texto, base));
    q.open();
    if (q.isEmpty()) {
        core::MostrarMensajeInfo(tr("No se ha encontrado ninguna operación con el texto introducido."));
        return QString();
    }
    if (ui::dialogs().execDialog(form.get()) != QDialog::Accepted || q.isEmpty())
        return QString();
    return q.field("CODIGO").value().toString();
}

} // namespace kuvo::pricedb
