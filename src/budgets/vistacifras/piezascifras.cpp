#include "budgets/vistacifras/piezascifras.h"

#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/funciones.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>

#include <stdexcept>

namespace kuvo::budgets::cifras {
namespace {

Q_LOGGING_CATEGORY(lcCifras, "kuvo.budgets.cifras")

} // namespace

int Nivel_Vista(int ver)
{
    static constexpr int vista[] = {1, 2, 3, 5};
    return ver >= 0 && ver < 4 ? vista[ver] : 2;
}

QList<int> Tipos_Nivel(int ver, int modoNumeracion)
{
    switch (ver) {
    case VerUnidadesBase:
        return {1};
    case VerUnidadesObra:
        return {2, 3};
    case VerOperaciones:
        return modoNumeracion == 1 ? QList<int>{2, 5} : QList<int>{2, 3, 5};
    default:
        return {2};
    }
}

void Filtrar_Nivel(db::Dataset &figuras, int ver, int modoNumeracion)
{
    const QList<int> tipos = Tipos_Nivel(ver, modoNumeracion);
    figuras.setFilter([tipos](const db::Dataset &d) { return tipos.contains(d.field("Tipus").asInt()); });
}

QString Estilo_Fila(const QVariant &tipusValor, bool anexo)
{
    bool ok = false;
    const int tipus = tipusValor.toInt(&ok);
    if (!ok)
        return QStringLiteral("Normal");
    switch (tipus) {
    case 1:
        return QStringLiteral("TitulUObra");
    case 2:
        return anexo ? QStringLiteral("TitulCapitulAnexo") : QStringLiteral("TitulCapitul");
    case 3:
        return anexo ? QStringLiteral("TitulUObraAnexo") : QStringLiteral("TitulUObra");
    case 6:
        return anexo ? QStringLiteral("MaterialsAnexo") : QStringLiteral("Materials");
    default:
        return anexo ? QStringLiteral("OperacioAnexo") : QStringLiteral("Operacio");
    }
}

void Posicion::Guardar(const db::Dataset &f)
{
    if (!f.isActive() || f.isEmpty())
        return;
    CODBAS = f.field("CODBAS").asString();
    CodPartA = f.field("CodPartA").asInt();
    CodPartB = f.field("CodPartB").asInt();
    CodPartC = f.field("CodPartC").asInt();
}

bool Posicion::Restaurar(db::Dataset &q, int ver) const
{
    const QString partes = QStringLiteral("CodPartA;CodPartB;CodPartC");
    if ((CodPartA == 0 && CodPartB == 0 && CodPartC == 0) || ver == VerUnidadesBase)
        return q.locate(QStringLiteral("CODBAS"), {CODBAS});
    if (ver == VerCapitulos)
        return q.locate(partes, {CodPartA, 0, 0});
    if (ver == VerUnidadesObra)
        return q.locate(partes, {CodPartA, CodPartB, 0});
    return q.locate(partes, {CodPartA, CodPartB, CodPartC});
}

SeleccionEstructurada Seleccion_De_Filas(const ui::DataGrid &grid, const QList<int> &filas, int tipusFoco)
{
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(tipusFoco);
    for (int f : filas)
        s.Anadir_Fila(grid.value(f, QStringLiteral("CODBAS")), grid.value(f, QStringLiteral("CodPartA")).toInt(),
                      grid.value(f, QStringLiteral("CodPartB")).toInt(),
                      grid.value(f, QStringLiteral("CodPartC")).toInt());
    return s;
}

void Escribir_Importe(double importe)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        return;
    db::TableDataset &p = dm->perfilTb();
    bool propia = false;
    try {
        if (!p.isActive() || p.isEmpty())
            return;
        propia = !p.isEditing();
        if (propia)
            p.edit();
        p.field("ImportePresupuesto").setValue(core::RedondearValor(importe, 100));
        if (propia)
            p.post();
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "ImportePresupuesto" << e.what();
        if (propia && p.isEditing())
            p.cancel();
    }
}

void Mostrar_Estado(core::TDBKUVO &dm, const db::Dataset &q, int modoNumeracion, const QString &lineas,
                    QLabel *const paneles[3])
{
    if (!q.isActive())
        return;
    try {
        QString texto;
        if (!q.isEmpty())
            core::Resumen_Grupo_Operaciones(dm, q, modoNumeracion, texto);
        // A long chapter and work unit shows cut, whole in its tip.
        paneles[0]->setText(paneles[0]->fontMetrics().elidedText(texto, Qt::ElideRight, paneles[0]->width()));
        paneles[0]->setToolTip(texto);
        paneles[2]->setText(lineas);
    } catch (const std::exception &e) {
        qCWarning(lcCifras) << "status" << e.what();
    }
}

void Exportar(ui::DataGrid *grid, const QString &nombre, int tipo, const char *extension, bool nativo)
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm)
        throw std::logic_error("The figures export needs the core data module.");
    const QString ruta = QDir(QDir(dm->programFolder()).filePath(QStringLiteral("Exportar")))
                             .filePath(nombre + u'.' + QLatin1String(extension));
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    grid->collapseRow();
    core::ExportarRejilla(ruta, grid, false, true, nativo, tipo);
}

void Mostrar_Bandas(ui::DataGrid &grid, const QStringList &todas, const QStringList &mostradas)
{
    for (const QString &b : todas)
        grid.setBandVisible(b, mostradas.contains(b));
}

} // namespace kuvo::budgets::cifras
