#include "budgets_quick_fiebdc/comun/ventanaeditor.h"

#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/mensajes.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kuvo::budgets_quick_fiebdc {
namespace {

constexpr int kTipusUObra = 3;
constexpr int kTipusLinea = 5;
// One to six characters: a level's own code.
const QString kMascaraBasica = QStringLiteral("..?.?.?.?.?");

QString escapar(const QString &codigo)
{
    return QRegularExpression::escape(codigo.trimmed());
}

} // namespace

QString Mascara_Codigo_Usuario(const db::Dataset &l, const db::Dataset &proyecto)
{
    if (!l.isActive() || l.isEmpty() || l.field("Tipus").isNull() || proyecto.field("Autonumerar").asBool())
        return kMascaraBasica;
    const int tipus = l.field("Tipus").asInt();
    const QString a = escapar(l.field("CodPartAUser").asString());
    const QString resto = QStringLiteral("\\.") + kMascaraBasica;
    if (tipus == kTipusUObra)
        return a + resto;
    if (tipus == kTipusLinea)
        return proyecto.field("ModoNumeraPartida").asInt() != 1
                   ? a + QStringLiteral("\\.") + escapar(l.field("CodPartBUser").asString()) + resto
                   : a + resto;
    return kMascaraBasica;
}

bool Ir_A_Posicion(db::TableDataset &l, const PosicionLinea &p)
{
    const db::Bookmark antes = l.bookmark();
    bool hallado = false;
    if (p.codPartA != 0 || p.codPartB != 0 || p.codPartC != 0)
        hallado = l.locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), {p.codPartA, p.codPartB, p.codPartC});
    else
        hallado = l.locate(QStringLiteral("CODBAS"), {p.codBas});
    if (!hallado)
        l.gotoBookmark(antes);
    return hallado;
}

void Mover_Linea_Editor(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &l, bool subir,
                        QWidget *ventana)
{
    const int numreg = l.field("NUMREG").asInt();
    const int c = l.field("CodPartC").asInt();
    try {
        db::Transaction tx(core.dbKuvoConst2());
        partides.Mover_Partida(l.field("CodPartA").asInt(), l.field("CodPartB").asInt(), subir ? c : c + 1,
                               l.field("idProyect").asInt());
        tx.commit();
    } catch (...) {
        ui::Application::handleException(ventana, std::current_exception());
        return;
    }
    l.refresh();
    core::LocalizarRegistro(l, QStringLiteral("NumReg"), numreg);
}

void Duplicar_Linea_Editor(db::TableDataset &l, int idProyect)
{
    const int numreg = l.field("NUMREG").asInt();
    budgets::TFrm_Duplicar::Duplicar(idProyect, numreg, l.field("CodPartA").asInt(), l.field("CodPartB").asInt(),
                                     l.field("CodPartC").asInt());
    l.refresh();
    core::LocalizarRegistro(l, QStringLiteral("NumReg"), numreg);
}

QString Ruta_Exportacion_Editor(const QString &nombre)
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core)
        throw std::logic_error("No core data module.");
    return QDir(QDir(core->programFolder()).filePath(QStringLiteral("Exportar"))).filePath(nombre + u'.');
}

void Exportar_Rejilla_Editor(ui::DataGrid *rejilla, const QString &nombre, int tipo, const char *extension,
                             QWidget *ventana)
{
    try {
        const QString ruta = Ruta_Exportacion_Editor(nombre) + QLatin1String(extension);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        core::ExportarRejilla(ruta, rejilla, false, true, true, tipo);
    } catch (...) {
        ui::Application::handleException(ventana, std::current_exception());
    }
}

bool PlanificacionEditor::Disponible(const db::TableDataset &lineas)
{
    return static_cast<bool>(Planificacion_Rapida()) && lineas.isActive() && !lineas.isEmpty();
}

bool PlanificacionEditor::Abrir(core::TDBKUVO &core, budgets::TPartidesDm &partides, db::TableDataset &l,
                                const std::function<bool()> &grabar, QWidget *ventana)
{
    const AbrirPlanificacionRapida &abrir = Planificacion_Rapida();
    if (!abrir)
        return false;
    if (!l.isActive() || l.isEmpty()) {
        core::MostrarMensajeInfo(tr("No hay líneas de presupuesto definidas."));
        return false;
    }
    const int id = core.perfilTb().field("IDPROYECT").asInt();
    db::SqlStatement lineas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND TIPUS = :t");
    if (core.Entero_SQL(lineas.bind(QStringLiteral("p"), id).bind(QStringLiteral("t"), kTipusLinea)) == 0) {
        core::MostrarMensajeInfo(tr("Debe definir líneas de operación antes de realizar el planning."));
        return false;
    }
    db::SqlStatement propias("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND ESANEXO = FALSE");
    if (core.Entero_SQL(propias.bind(QStringLiteral("p"), id)) == 0) {
        core::MostrarMensajeInfo(tr("Esta opción está disponible solamente para capítulos no anexos."));
        return false;
    }
    PosicionLinea posicion;
    {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Generando Planning..."), 8);
        if (!grabar())
            return false;
        core.Recalcular_Presupuesto();
        partides.Regenerar_Capitulos_Manual(id);
        partides.Regenerar_UObras_Manual(id);
        if (!l.isEmpty()) {
            posicion.codBas = l.field("CODBAS").asString();
            posicion.codPartA = l.field("CodPartA").asInt();
            posicion.codPartB = l.field("CodPartB").asInt();
            posicion.codPartC = l.field("CodPartC").asInt();
        }
    }
    abrir(ventana, posicion);
    core::ProcesarMensajesPendientes();
    l.refresh();
    Ir_A_Posicion(l, posicion);
    return true;
}

} // namespace kuvo::budgets_quick_fiebdc
