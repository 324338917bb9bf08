/*
 * Runs a list window over one query. The derived class supplies the statement, the columns and the
 * captions; the first showing calls its primeraVista(), and reabrir() reads the list and settles
 * the current row before calling listaLeida(). The key field given to the constructor serves both
 * to read the current document's number and to find it again.
 */
#include "purchasing/comun/listacompras.h"

#include "purchasing/comun/barracompras.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace kuvo::purchasing {

ListaCompras::ListaCompras(const char *nombre, const char *clave, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_clave(QLatin1String(clave))
{
    setObjectName(QLatin1String(nombre));
    // Closing deletes the window, so it must be made with new, and plain pointers to it are
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_consulta = new db::QueryDataset(projects::Conexion_Maestros(), this);
    // A key without a table to write: the list stays read-only and a reopen finds its row again.
    m_consulta->setUpdateTable(QString(), m_clave);
    m_consulta->setReadOnly(true);
    m_barra = Crear_Barra(this);
    m_rejilla = new ui::DataGrid(this);
    m_rejilla->setEditable(false);
    m_rejilla->setSelection(ui::DataGrid::Selection::Row);
    m_rejilla->setRowIndicatorVisible(true);
    m_rejilla->setGridLinesVisible(true);
    m_rejilla->setInsertDeleteKeysIgnored(true);
    m_rejilla->setFitToWidth(true);
}

ListaCompras::~ListaCompras()
{
    // The grid goes first: it must not hear of the list closing.
    delete m_rejilla;
    m_rejilla = nullptr;
}

void ListaCompras::montar()
{
    m_rejilla->setDataset(m_consulta);
    auto *columnas = new QVBoxLayout(this);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->setSpacing(0);
    columnas->addWidget(m_barra);
    columnas->addWidget(m_rejilla, 1);
    resize(1180, 560);
}

// The field's name is also the column's name, which is what rotular() looks up.
void ListaCompras::columna(const char *campo, const char *banda, int ancho, bool llenar, bool marca)
{
    m_rejilla->addColumn({.name = QLatin1String(campo), .field = QLatin1String(campo), .band = QLatin1String(banda),
                          .width = ancho,
                          .editor = marca ? std::make_shared<ui::CheckEditor>() : nullptr,
                          .fill = llenar});
}

void ListaCompras::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrado)
        return;
    // Set before primeraVista(), so that another show event arriving while it runs does not start
    // the first reading again.
    m_mostrado = true;
    primeraVista();
    m_rejilla->setFocus();
}

void ListaCompras::rotular(Rotulos bandas, Rotulos columnas)
{
    for (const auto &[banda, titulo] : bandas)
        m_rejilla->setBandCaption(QLatin1String(banda), titulo);
    for (const auto &[columna, titulo] : columnas)
        m_rejilla->setColumnCaption(QLatin1String(columna), titulo);
    // Before the first opening there are no rows to read again, so only the captions change.
    if (m_consulta->isActive())
        m_consulta->refresh();
}

// `lunes` is taken as a Monday without a check. Both ends are shown, hence six days and not seven:
// Monday the 3rd gives the 3rd to the 9th.
QString ListaCompras::Texto_Semana(const QString &antes, const QDate &lunes, const QString &a, const QString &despues)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return antes + lunes.toString(formato) + a + lunes.addDays(6).toString(formato) + despues;
}

// 0 stands for no document, and reabrir() takes it the same way, so passing it on from an empty
// list leads to the first row.
int ListaCompras::actual() const { return vacia() ? 0 : m_consulta->field(m_clave).asInt(); }

bool ListaCompras::vacia() const { return !m_consulta->isActive() || m_consulta->isEmpty(); }

void ListaCompras::reabrir(int numero)
{
    m_consulta->close();
    m_consulta->setSql(sentencia());
    m_consulta->open();
    // locate() is skipped for 0; when it fails, the document is no longer in the list and the
    // first row is taken.
    if (numero == 0 || !m_consulta->locate(m_clave, {numero}))
        m_consulta->first();
    // Last, so that an override sees the row the list has settled on.
    listaLeida();
}

} // namespace kuvo::purchasing
