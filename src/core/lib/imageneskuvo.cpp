#include "core/lib/imageneskuvo.h"

#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace kuvo::core {
namespace {

struct Entrada {
    int indice;
    const char *nombre;
};

// In index order.
constexpr Entrada kTabla[] = {
    {imagen::Material, "package"},
    {imagen::FilaUsuario, "user-identity"},
    {imagen::BaseDatos, "server-database"},
    {imagen::Maquinaria, "tools"},
    {imagen::NumeracionDosNiveles, "format-list-ordered"},
    {imagen::NumeracionTresNiveles, "view-list-tree"},
    {imagen::AgruparCapitulo, "folder"},
    {imagen::AgruparUnidadObra, "document-multiple"},
    {imagen::PresupuestoKuvo, "view-financial-budget"},
    {imagen::PresupuestoRapido, "quickopen"},
    {imagen::ManoObra, "group"},
    {imagen::Porcentaje, "format-number-percent"},
    {imagen::PresupuestoFiebdc, "database-index"},
    {imagen::GuardarCopia, "document-save"},
    {imagen::RestaurarCopia, "document-revert"},
    {imagen::Obreros, "user-group-properties"},
    {imagen::Clientes, "im-user"},
    {imagen::Proveedores, "address-book-new"},
    {imagen::Bancos, "view-bank"},
    {imagen::FichaProyecto, "document-properties"},
    {imagen::Certificaciones, "document-sign"},
    {imagen::FacturasClientes, "view-financial-list"},
    {imagen::PrevisionCompras, "view-statistics"},
    {imagen::PedidosProveedores, "document-export"},
    {imagen::AlbaranesProveedores, "document-import"},
    {imagen::FacturasProveedores, "view-currency-list"},
    {imagen::Almacenes, "view-catalog"},
    {imagen::MovimientosAlmacen, "go-next-view"},
    {imagen::Stocks, "table"},
    {imagen::Presencia, "clock"},
    {imagen::Planning, "view-time-schedule"},
    {imagen::Incentivos, "games-highscores"},
    {imagen::ComparativoManoObra, "office-chart-bar"},
    {imagen::ComparativoMateriales, "office-chart-area"},
    {imagen::ComparativoEconomico, "office-chart-pie"},
    {imagen::Vencimientos, "view-calendar-day"},
    {imagen::PagosPersonal, "view-financial-account-cash"},
    {imagen::CuentaResultados, "office-chart-line"},
    {imagen::CuentasCorrientes, "view-financial-transfer-reconcile"},
    {imagen::CuentasIva, "view-pim-journal"},
};

const Entrada *buscar(int indice)
{
    const auto it = std::lower_bound(std::begin(kTabla), std::end(kTabla), indice,
                                     [](const Entrada &e, int i) { return e.indice < i; });
    return it != std::end(kTabla) && it->indice == indice ? it : nullptr;
}

} // namespace

const ImagenesKuvo &ImagenesKuvo::instance()
{
    static const ImagenesKuvo lista;
    return lista;
}

ImagenesKuvo::ImagenesKuvo()
{
    // The platform may not name the system's icon folders (the offscreen one does not).
    QStringList carpetas = QIcon::themeSearchPaths();
    for (const QString &c :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!carpetas.contains(c))
            carpetas << c;
    QIcon::setThemeSearchPaths(carpetas);
    QIcon::setThemeName(tema());
}

QIcon ImagenesKuvo::icono(int indice) const
{
    const Entrada *e = buscar(indice);
    return e ? QIcon::fromTheme(QString::fromLatin1(e->nombre)) : QIcon();
}

QString ImagenesKuvo::nombre(int indice) const
{
    const Entrada *e = buscar(indice);
    return e ? QString::fromLatin1(e->nombre) : QString();
}

QList<int> ImagenesKuvo::indices() const
{
    QList<int> out;
    for (const Entrada &e : kTabla)
        out << e.indice;
    return out;
}

} // namespace kuvo::core
