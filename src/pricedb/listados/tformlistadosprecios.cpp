#include "pricedb/listados/tformlistadosprecios.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/informes/tfrm_preview.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "pricedb/arbolmateriales/fuentesmateriales.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/listados/tformlistprecios.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::pricedb {
namespace {

// The families' query texts, each binding what it is given. A base's items are read as `n`.
QString descripcion()
{
    return SqlTextoNodo(TextoNodo::Descripcion, QStringLiteral("n"));
}

db::SqlStatement materialesDeFamilia(int fuente, const QString &familia)
{
    if (FuentesMateriales::EsBaseFiebdc(fuente))
        // A base's items have no materials database: the "Bd" column is empty.
        return db::SqlStatement(QStringLiteral("SELECT CAST(NULL AS INTEGER) AS BDMAT, CODIGO AS CODMAT, UNIDAD, %1 AS DESCRIP, "
                                               "PRECIO, CRMATEXCEL AS CR_MAT FROM BD_FIEBDCNODOS n WHERE IDBD = :b AND "
                                               "CODIGOPADRE = :f AND TIPONODO = 1 AND (TIPO = 20 OR TIPO = 30) ORDER BY CODIGO")
                                    .arg(descripcion()))
            .bind(QStringLiteral("b"), fuente)
            .bind(QStringLiteral("f"), familia);
    db::SqlStatement s("SELECT * FROM BD_MATERIALES WHERE FAMILIA = :f /*$IniUsuario*/ AND ESMANUAL = :m "
                       "/*$EndUsuario*/ ORDER BY CODMAT");
    s.setSection(QStringLiteral("Usuario"), fuente == fuente::Usuario);
    return s.bind(QStringLiteral("f"), familia).bind(QStringLiteral("m"), true);
}

db::SqlStatement materialesPorFamilia(int fuente)
{
    if (FuentesMateriales::EsBaseFiebdc(fuente))
        return db::SqlStatement(
                   QStringLiteral(
                       "SELECT n.CODIGO AS CODMAT, n.UNIDAD AS UNIDAD, %1 AS DESCRIP, n.PRECIO AS PRECIO, "
                       "n.CRMATEXCEL AS CR_MAT, n.CODIGOPADRE AS FAMILIA, m.RESUMEN AS DESC_FAMILIA FROM BD_FIEBDCNODOS n "
                       "LEFT OUTER JOIN BD_FIEBDCNODOS m ON (m.CODIGO = n.CODIGOPADRE) AND (m.IDBD = n.IDBD) "
                       "WHERE n.IDBD = :b AND n.TIPONODO = 1 AND (n.TIPO = 20 OR n.TIPO = 30) "
                       "ORDER BY n.CODIGOPADRE, m.RESUMEN, n.CODIGO")
                       .arg(descripcion()))
            .bind(QStringLiteral("b"), fuente);
    db::SqlStatement s("SELECT m.*, f.DESC_FAMILIA FROM BD_MATERIALES m LEFT OUTER JOIN BD_FAMILIAS f "
                       "ON (m.FAMILIA = f.FAMILIA) /*$IniUsuario*/ WHERE m.ESMANUAL = :m /*$EndUsuario*/ "
                       "ORDER BY m.FAMILIA, f.DESC_FAMILIA, m.BDMAT, m.CODMAT");
    s.setSection(QStringLiteral("Usuario"), fuente == fuente::Usuario);
    return s.bind(QStringLiteral("m"), true);
}

db::SqlStatement manoObraDeFamilia(int fuente, const QString &familia)
{
    if (FuentesMateriales::EsBaseFiebdc(fuente))
        return db::SqlStatement(QStringLiteral("SELECT %1 FROM BD_FIEBDCNODOS n WHERE IDBD = :b AND CODIGOPADRE = :f "
                                               "AND TIPONODO = 1 AND TIPO = 10 ORDER BY CODIGO")
                                    .arg(SqlColumnasNodo(QStringLiteral("n"))))
            .bind(QStringLiteral("b"), fuente)
            .bind(QStringLiteral("f"), familia);
    return db::SqlStatement("SELECT * FROM BD_MANOOBRA WHERE FAMILIA = :f ORDER BY CODIGO")
        .bind(QStringLiteral("f"), familia.toInt());
}

db::SqlStatement manoObraPorFamilia(int fuente)
{
    if (FuentesMateriales::EsBaseFiebdc(fuente))
        return db::SqlStatement(
                   QStringLiteral("SELECT n.CODIGO, n.UNIDAD, %1 AS DESCRIPCION, n.PRECIO, n.CODIGOPADRE AS FAMILIA, "
                                  "m.RESUMEN AS DESCRIPCIONFAM FROM BD_FIEBDCNODOS n LEFT OUTER JOIN BD_FIEBDCNODOS m "
                                  "ON (m.CODIGO = n.CODIGOPADRE) AND (m.IDBD = n.IDBD) WHERE n.IDBD = :b AND n.TIPONODO = 1 "
                                  "AND n.TIPO = 10 ORDER BY n.CODIGOPADRE, m.RESUMEN, n.CODIGO")
                       .arg(descripcion()))
            .bind(QStringLiteral("b"), fuente);
    return db::SqlStatement("SELECT m.*, f.DESCRIPCION AS DESCRIPCIONFAM FROM BD_MANOOBRA m LEFT OUTER JOIN "
                            "BD_FAMILIASMO f ON (m.FAMILIA = f.FAMILIA) ORDER BY m.FAMILIA, f.DESCRIPCION, m.CODIGO");
}

const TFormListadosPrecios::Textos TextosMateriales{
    "FormMaterialesListados", QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Listados de Materiales"),
    QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Materiales de la Familia Seleccionada"),
    QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Todos los Materiales Clasificados por Familias")};
const TFormListadosPrecios::Textos TextosManoObra{
    "FormMOListados", QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Listados de Mano de Obra"),
    QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Mano de Obra de la Familia Seleccionada"),
    QT_TRANSLATE_NOOP("kuvo::pricedb::TFormListadosPrecios", "Toda la Mano de Obra Clasificada por Familias")};

} // namespace

TFormListadosPrecios::TFormListadosPrecios(const Textos &textos, QWidget *parent)
    : projects::TFormArchivosDialogo(textos.nombreObjeto, parent), m_textos(textos)
{
    auto *grupo = new QGroupBox(this);
    rbFamilia = new QRadioButton(grupo);
    rbFamilia->setObjectName(QStringLiteral("rbFamilia"));
    rbFamilia->setChecked(true);
    rbTodos = new QRadioButton(grupo);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    auto *opciones = new QVBoxLayout(grupo);
    opciones->addWidget(rbFamilia);
    opciones->addWidget(rbTodos);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormListadosPrecios::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *controles = new QVBoxLayout;
    controles->addWidget(grupo);
    montar(controles, false, 400, 170);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormListadosPrecios::~TFormListadosPrecios() = default;

void TFormListadosPrecios::retraducir()
{
    setWindowTitle(tr(m_textos.titulo));
    lbAyuda->setText(tr("Seleccione el listado que desee visualizar"));
    rbFamilia->setText(tr(m_textos.familia));
    rbTodos->setText(tr(m_textos.todos));
    traducirBotones();
}

void TFormListadosPrecios::Establecer_Familia(const QString &familia)
{
    m_familia = familia;
    rbFamilia->setEnabled(!familia.isEmpty());
    if (familia.isEmpty())
        rbTodos->setChecked(true);
}

QString TFormListadosPrecios::Criterios(const QString &primera, bool deFamilia) const
{
    return primera + u'\n'
         + (deFamilia ? tr("Familia :") + u' ' + TextoFamilia : tr("Agrupados por Familia"));
}

void TFormListadosPrecios::Mostrar()
{
    ui::dialogs().execDialog(this);
}

std::shared_ptr<report::Document> TFormListadosPrecios::Documento()
{
    const bool deFamilia = rbFamilia->isChecked() && !m_familia.isEmpty();
    std::unique_ptr<TFormListPrecios> listado;
    if (deFamilia) {
        listado = Listado(true);
    } else {
        // Every row of a base may take a while to read.
        core::MensajeSiTarda aviso(tr("Preparando el listado..."));
        listado = Listado(false);
    }
    return listado ? listado->Documento() : nullptr;
}

void TFormListadosPrecios::bbAceptarClick()
{
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    hide();
    // The chooser closes whatever the preview does.
    struct Cerrar {
        QDialog *dialogo;
        ~Cerrar() { dialogo->accept(); }
    } cerrar{this};
    // The preview keeps the pages; nothing it shows depends on the listing.
    if (std::shared_ptr<report::Document> doc = Documento())
        core::MostrarPreview(std::move(doc), true);
}

TFormMaterialesListados::TFormMaterialesListados(QWidget *parent) : TFormListadosPrecios(TextosMateriales, parent)
{
}

std::unique_ptr<TFormListPrecios> TFormMaterialesListados::Listado(bool deFamilia)
{
    QString origen, titulo;
    if (Fuente == fuente::Kuvo) {
        origen = tr("Materiales Kuvo");
        titulo = tr("Listado de Materiales Kuvo");
    } else if (Fuente == fuente::Usuario) {
        origen = tr("Materiales de Usuario");
        titulo = tr("Listado de Materiales de Usuario");
    } else {
        origen = tr("Materiales de") + u' ' + NombreFuente;
        titulo = tr("Listado de Materiales de") + u' ' + NombreFuente;
    }
    std::unique_ptr<TFormListPrecios> l;
    if (deFamilia)
        l = std::make_unique<TFormListMateriales>();
    else
        l = std::make_unique<TFormListMaterialesFamilia>();
    l->Mostrar_Columna(QStringLiteral("CR_MAT"), Mermas);
    l->Preparar(deFamilia ? materialesDeFamilia(Fuente, m_familia) : materialesPorFamilia(Fuente), titulo,
                Criterios(origen, deFamilia));
    return l;
}

TFormMOListados::TFormMOListados(QWidget *parent) : TFormListadosPrecios(TextosManoObra, parent)
{
}

std::unique_ptr<TFormListPrecios> TFormMOListados::Listado(bool deFamilia)
{
    if (Fuente == fuente::Kuvo)
        return nullptr;
    const bool usuario = Fuente == fuente::Usuario;
    const QString origen = usuario ? tr("Mano de Obra de Usuario") : tr("Mano de Obra de") + u' ' + NombreFuente;
    const QString titulo =
        usuario ? tr("Listado de Mano de Obra de Usuario") : tr("Listado de Mano de Obra de") + u' ' + NombreFuente;
    std::unique_ptr<TFormListPrecios> l;
    if (deFamilia)
        l = std::make_unique<TFormListMO>();
    else
        l = std::make_unique<TFormListMOFamilia>();
    l->Preparar(deFamilia ? manoObraDeFamilia(Fuente, m_familia) : manoObraPorFamilia(Fuente), titulo,
                Criterios(origen, deFamilia));
    return l;
}

} // namespace kuvo::pricedb
