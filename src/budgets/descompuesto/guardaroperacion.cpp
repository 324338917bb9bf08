/*
 * Saves the budget line under the cursor as a user row of BD_UOPER, with its materials in
 * ROPERMATER. GrabarOperacio is the interactive entry: it posts a pending edit, refuses unsuitable
 * lines, shows the notice and passes the overwrite question as a callback to
 * Grabar_Operacion_Usuario. That function reads the line from the database, not from the dataset,
 * which is why the edit has to be posted first. The operation, its materials and the line's new
 * CODOPE are written in one transaction, and the operations tree is freed only after it has
 * succeeded.
 */
#include "budgets/descompuesto/guardaroperacion.h"

#include "budgets/operaciones/toperacionsdm.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPalette>
#include <QScopeGuard>
#include <QSqlQuery>

#include <stdexcept>

namespace kuvo::budgets {

namespace {

// The texts of saving a line as a user operation.
struct GuardarOperacion {
    // Gives the free functions of this unit a tr() with the context GuardarOperacion; renaming the
    // struct would detach the translations stored under that context.
    Q_DECLARE_TR_FUNCTIONS(GuardarOperacion)
};

// The line's values that the operation takes.
struct LineaOrigen {
    // leerLinea fills these by position, so the members here, the columns of its SELECT and its
    // return list have to change together.
    QString codbas, codcap, codobr, codcar, codope, texto, memo, unidad;
    double precio = 0, op = 0, ay = 0, pe = 0, crmo = 0, crmat = 0;
};

// Throws std::logic_error when no stored row matches; Grabar_Operacion_Usuario calls it before
// opening its transaction, so nothing has to be undone.
LineaOrigen leerLinea(db::Connection &c, int idProyect, int numreg)
{
    db::SqlStatement s("SELECT CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, TEXTO, OPMEMO, UNIDAD, T_PRECIO_UD, REND_OP, "
                       "REND_AY, REND_PE, TpcCRMO, TpcCRMAT FROM REN_PROY WHERE IDPROYECT = :id AND NUMREG = :n");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg));
    if (!q.next())
        throw std::logic_error("A budget line that is not stored is kept as a user operation.");
    // The codes and the unit lose their padding, because codope is later tested for emptiness and
    // compared with the code written. TEXTO and OPMEMO do not go through here and keep their
    // spaces.
    auto texto = [&](int i) { return q.value(i).toString().trimmed(); };
    auto real = [&](int i) { return q.value(i).toDouble(); };
    return {texto(0), texto(1), texto(2), texto(3), texto(4), q.value(5).toString(), q.value(6).toString(), texto(7),
            real(8),  real(9),  real(10), real(11), real(12), real(13)};
}

// The line's own user operation: the row at the line's position with its code and EsManual.
bool tieneOperacionPropia(db::Connection &c, const LineaOrigen &l)
{
    // A line without a code cannot own an operation, so it goes straight to a new one and the user
    // is not asked.
    if (l.codope.isEmpty())
        return false;
    // All five codes and EsManual have to match: a delivered operation with the same code, or a
    // user operation at another position, does not count as the line's own.
    db::SqlStatement s("SELECT COUNT(*) FROM BD_UOPER WHERE EsManual = TRUE AND CODBAS = :b AND CODCAP = :cap "
                       "AND CODOBR = :o AND CODCAR = :car AND CODOPE = :c");
    s.bind(QStringLiteral("b"), l.codbas).bind(QStringLiteral("cap"), l.codcap).bind(QStringLiteral("o"), l.codobr);
    s.bind(QStringLiteral("car"), l.codcar).bind(QStringLiteral("c"), l.codope);
    return c.scalar(s).toInt() > 0;
}

// The yields of the stored rows are texts with the decimal comma, as the readers take them.
QString rendimientoTexto(double valor)
{
    // A text such as "0.25" becomes "0,25".
    return core::RealATextoPunto(valor).replace(u'.', u',');
}

// Both statements use the same parameter names, so one list of bindings serves either. With
// `nueva` false the row must already exist: the UPDATE filters on the same codes and flag that
// tieneOperacionPropia counted.
void escribirOperacion(core::TDBKUVO &dm, const LineaOrigen &l, const QString &codigo, bool nueva)
{
    // NOMBRE holds the description, as every post of the operations table leaves it.
    db::SqlStatement s(nueva ? "INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, NOMBRE, EsManual, PRECIO, "
                               "UNIDAD, DESCRIP, REND_OP, REND_AY, REND_PE, CRMO, CRMAT, TimeId) VALUES (:b, :cap, :o, "
                               ":car, :c, :nombre, TRUE, :precio, :ud, :descrip, :op, :ay, :pe, :crmo, :crmat, :t)"
                             : "UPDATE BD_UOPER SET NOMBRE = :nombre, EsManual = TRUE, PRECIO = :precio, UNIDAD = :ud, "
                               "DESCRIP = :descrip, REND_OP = :op, REND_AY = :ay, REND_PE = :pe, CRMO = :crmo, "
                               "CRMAT = :crmat, TimeId = :t WHERE CODBAS = :b AND CODCAP = :cap AND CODOBR = :o AND "
                               "CODCAR = :car AND CODOPE = :c AND EsManual = TRUE");
    s.bind(QStringLiteral("b"), l.codbas).bind(QStringLiteral("cap"), l.codcap).bind(QStringLiteral("o"), l.codobr);
    s.bind(QStringLiteral("car"), l.codcar).bind(QStringLiteral("c"), codigo);
    // NOMBRE takes only the first 120 characters of the memo, while DESCRIP keeps it whole.
    s.bind(QStringLiteral("nombre"), l.memo.left(120)).bind(QStringLiteral("precio"), l.precio);
    s.bind(QStringLiteral("ud"), l.unidad.left(4)).bind(QStringLiteral("descrip"), l.memo);
    s.bind(QStringLiteral("op"), l.op).bind(QStringLiteral("ay"), l.ay).bind(QStringLiteral("pe"), l.pe);
    s.bind(QStringLiteral("crmo"), l.crmo).bind(QStringLiteral("crmat"), l.crmat);
    dm.Ejecutar_SQL(s.bind(QStringLiteral("t"), core::GenerarIdInstante()));
}

void escribirMateriales(core::TDBKUVO &dm, int idProyect, int numreg, const QString &codigo)
{
    // Only user rows of option D under this code are removed, so delivered rows and other options
    // stay. It runs for a new code too, before the line's own rows are added.
    db::SqlStatement borrar("DELETE FROM ROPERMATER WHERE CodOpe = :c AND Opc = 'D' AND esManual = TRUE");
    dm.Ejecutar_SQL(borrar.bind(QStringLiteral("c"), codigo));
    // ORDEN1 = 1 leaves the labour rows out, since labour is kept as the yields of the BD_UOPER
    // row. No price is read: the operation stores only code, unit, description and yield for a
    // material.
    db::SqlStatement filas("SELECT CODMAT, UNIDAD, DESCRIP, RENDTO FROM REN_MATER "
                           "WHERE IDPROYECT = :id AND NUMREG = :n AND ORDEN1 = 1 ORDER BY ORDEN2, CODMAT");
    // Read in full before writing: the connection runs one statement at a time.
    QList<QVariantList> materiales;
    {
        QSqlQuery q =
            dm.dbKuvoConst2().exec(filas.bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg));
        while (q.next())
            materiales.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    }
    for (const QVariantList &m : materiales) {
        db::SqlStatement s("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual, timeid) "
                           "VALUES (:c, 'D', :m, :u, :d, :r, TRUE, :t)");
        s.bind(QStringLiteral("c"), codigo).bind(QStringLiteral("m"), m[0].toString().trimmed());
        s.bind(QStringLiteral("u"), m[1].toString().trimmed().left(4));
        s.bind(QStringLiteral("d"), m[2].toString().left(100));
        s.bind(QStringLiteral("r"), rendimientoTexto(m[3].toDouble()));
        dm.Ejecutar_SQL(s.bind(QStringLiteral("t"), core::GenerarIdInstante()));
    }
}

} // namespace

QString Grabar_Operacion_Usuario(core::TDBKUVO &dm, int idProyect, int numreg, const SobrescribirOperacion &sobrescribir)
{
    db::Connection &c = dm.dbKuvoConst2();
    const LineaOrigen l = leerLinea(c, idProyect, numreg);
    // The question is asked before the transaction opens, so no transaction waits for the user. An
    // empty callback counts as "no" and leads to a new code.
    const bool sobre = tieneOperacionPropia(c, l) && sobrescribir && sobrescribir();

    db::Transaction tx(c);
    const QString codigo = sobre ? l.codope : dm.Siguiente_Codigo_Usuario();
    if (codigo.isEmpty()) {
        tx.rollback();
        return {};
    }
    escribirOperacion(dm, l, codigo, !sobre);
    escribirMateriales(dm, idProyect, numreg, codigo);
    // When the own operation was overwritten the codes are equal and the line needs no update; a
    // new code has to be stored in the line so that it refers to the operation just written.
    if (codigo != l.codope) {
        db::SqlStatement s("UPDATE REN_PROY SET CODOPE = :c WHERE IDPROYECT = :id AND NUMREG = :n");
        dm.Ejecutar_SQL(s.bind(QStringLiteral("c"), codigo).bind(QStringLiteral("id"), idProyect)
                            .bind(QStringLiteral("n"), numreg));
    }
    tx.commit();
    return codigo;
}

void Preparar_Aviso_Guardar(QDialog *form)
{
    const QString lineas[] = {GuardarOperacion::tr("ADVERTENCIA: KUVO no se hace responsable de los"),
                              GuardarOperacion::tr("cambios efectuados por parte del usuario en rendimientos"),
                              GuardarOperacion::tr("de mano de obra, materiales, precios y textos descriptivos"),
                              GuardarOperacion::tr("de la operación actual.")};
    // 350 × 240 with lines 15 apart, grown where the font or the language needs more room.
    const QFontMetrics medida(form->font());
    int ancho = 0;
    for (const QString &t : lineas)
        ancho = std::max(ancho, medida.horizontalAdvance(t) + 4);
    const int alto = std::max(15, medida.height() + 2);
    const int anchoForm = std::max(350, 35 + ancho + 35);
    // With a font 13 high, `alto` is 15 and 85 + 60 + 90 = 235, so the height stays 240. A text
    // area 300 wide needs 35 + 300 + 35 = 370, which replaces the 350.
    const int altoForm = std::max(240, 85 + 4 * alto + 90);
    core::PrepararDialogo(form, 0, 0, anchoForm, altoForm, GuardarOperacion::tr("Guardar partida"),
                          GuardarOperacion::tr("Guardar partida en el archivo usuario"));
    form->setBackgroundRole(QPalette::Button);
    core::AnadirIconoAviso(form, 25, 20, 32, 32);
    int top = 85;
    for (const QString &t : lineas) {
        core::AnadirEtiqueta(form, 35, top, ancho, alto, t);
        top += alto;
    }
    core::AnadirBotonesAceptarCancelar(form, QStringLiteral("DERECHA"));
}

bool GrabarOperacio(core::TDBKUVO &dm, TOperacionsDm &ops)
{
    db::TableDataset &l = ops.PartidesProjecteTb();
    if (l.isEditing() && !l.post())
        return false;
    // Handlers that run here can change the dataset, so the line is examined after this call and
    // not before.
    QCoreApplication::processEvents();
    if (!l.isActive() || l.isEmpty() || !TOperacionsDm::Es_Linea_Presupuesto(l)) {
        core::MostrarMensajeError(GuardarOperacion::tr("Proyecto no tiene operaciones para guardar"));
        return false;
    }
    if (l.field("esAnexo").asBool()) {
        core::MostrarMensajeError(GuardarOperacion::tr("No se pueden guardar partidas anexas."));
        return false;
    }
    {
        QDialog aviso;
        aviso.setObjectName(QStringLiteral("AvisoGuardarPartida"));
        Preparar_Aviso_Guardar(&aviso);
        if (ui::dialogs().execDialog(&aviso) != QDialog::Accepted)
            return false;
    }
    // Both keys are copied now because the refresh in `releer` can leave the cursor on another
    // row, and NUMREG is then what finds the line again.
    const int idProyect = l.field("idProyect").asInt();
    const int numreg = l.field("NUMREG").asInt();
    // Declared before the writing so that it also runs when an exception leaves. It catches what
    // it meets, because a second exception thrown during unwinding would end the program.
    const auto releer = qScopeGuard([&] {
        // The line as it now is, with the cursor on it, whatever the writing did.
        try {
            l.refresh();
            if (l.field("NUMREG").asInt() != numreg)
                l.locate(QStringLiteral("NUMREG"), {numreg});
        } catch (const std::exception &e) {
            dm.log(QStringLiteral("GrabarOperacio: ") + QString::fromUtf8(e.what()));
        }
    });
    const QString codigo = Grabar_Operacion_Usuario(dm, idProyect, numreg, [] {
        return core::PreguntarSiNo(GuardarOperacion::tr("La operación ya existe. ¿Quiere sobreescribir la operación? ")
                                   + GuardarOperacion::tr("En caso contrario se creara un código de operación nuevo."));
    });
    if (codigo.isEmpty())
        return false;
    pricedb::AvisosBasePrecios::Liberar_Arbol_Operaciones();
    core::MostrarMensajeInfo(GuardarOperacion::tr("Partida de Usuario Guardada en el Archivo"));
    return true;
}

} // namespace kuvo::budgets
