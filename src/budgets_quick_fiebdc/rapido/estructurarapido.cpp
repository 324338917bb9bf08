// The quick budget window's structure: chapters, work units and lines appended at the end or
// inserted at the focused row, and rows deleted, the places after them renumbered without a gap.
// The header rows among the lines are the working copy of the chapters and work units while the
// budget is open; every change is made by statements on the positions and read back by the grid.
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

#include "budgets/estructura/estructurapresupuesto.h"
#include "budgets/estructura/guardasestructura.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QScopeGuard>
#include <QSqlQuery>

namespace kuvo::budgets_quick_fiebdc {

namespace {

constexpr int kCapitulo = 2;
constexpr int kUObra = 3;
constexpr int kLinea = 5;
// The position key (A × 1000000 + B × 1000 + C) has room for 999 at each level.
constexpr int kMaximo = 999;

enum Nivel { NivelCapitulo, NivelUObra, NivelLinea };

const char *const kColumnasFila = "SELECT NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CodPartAUser, CodPartBUser, "
                                  "CodPartCUser, esAnexo FROM REN_PROY WHERE IDPROYECT = :p";
// Rows before (after) the place :a, :b, :c in budget order.
const char *const kAntes = " AND (CodPartA < :a OR (CodPartA = :a AND (CodPartB < :b OR (CodPartB = :b AND CodPartC < :c))))";
const char *const kDespues = " AND (CodPartA > :a OR (CodPartA = :a AND (CodPartB > :b OR (CodPartB = :b AND CodPartC > :c))))";

} // namespace

// ------------------------------------------------------------------------- the handlers

void TPresupRapidForm::AppendOperacioActExecute()
{
    Anadir_Operacion(nullptr);
}

void TPresupRapidForm::AppendCapitolActExecute()
{
    Anadir_Capitulo(false);
}

void TPresupRapidForm::AppendCapitulAnexoActExecute()
{
    Anadir_Capitulo(true);
}

void TPresupRapidForm::AppendUObraActExecute()
{
    if (Tres_Niveles() && Cambio_Estructura([this] { anadirUObra(Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::InsertOperacioActExecute()
{
    const bool hecho = Cambio_Estructura([this] {
        const FilaEstructura r = Fila_Enfocada();
        const bool anexo = Anexo_Insercion(r);
        Guardas_Estructura(tr("No puede insertar una operación no anexa en un proyecto con partidas certificadas."), !anexo,
                           tr("No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas."),
                           !anexo);
        insertarOperacion(nullptr, anexo, r);
    });
    if (hecho)
        Editar_Unidad();
}

void TPresupRapidForm::InsertCapitolActExecute()
{
    if (Cambio_Estructura([this] { insertarCapitulo(Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::InsertUObraActExecute()
{
    if (Tres_Niveles() && Cambio_Estructura([this] { insertarUObra(Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::BorrarActExecute()
{
    db::TableDataset &t = Lineas();
    if (!grabar() || !t.isActive() || t.isEmpty())
        return;
    // Certified lines stay as they were certified.
    if (t.field("EstaCertificat").asBool())
        return;
    Cambio_Estructura([this] { borrar(Fila_Enfocada()); });
}

// The new line is ready for its unit, or for its quantity when the tree gave the rest.
bool TPresupRapidForm::Anadir_Operacion(const OperacionArbol *arbol)
{
    if (!Cambio_Estructura([this, arbol] { anadirOperacion(arbol, Fila_Enfocada()); }))
        return false;
    arbol ? Editar_Medicion() : Editar_Unidad();
    return true;
}

bool TPresupRapidForm::Anadir_Capitulo(bool anexo)
{
    if (!Cambio_Estructura([this, anexo] { anadirCapitulo(anexo); }))
        return false;
    Editar_Unidad();
    return true;
}

bool TPresupRapidForm::Insertar_Operacion(const OperacionArbol *arbol, bool anexo)
{
    if (!Cambio_Estructura([this, arbol, anexo] { insertarOperacion(arbol, anexo, Fila_Enfocada()); }))
        return false;
    arbol ? Editar_Medicion() : Editar_Unidad();
    return true;
}

// ------------------------------------------------------------------------- the new rows

void TPresupRapidForm::Rellenar_Capitulo(db::Dataset &linea, int a, bool anexo)
{
    linea.field("NUMREG").setValue(m_partides.Numero_Cabecera_Nueva(Proyecto()));
    linea.field("Tipus").setValue(kCapitulo);
    linea.field("CodPartA").setValue(a);
    linea.field("CodPartB").setValue(0);
    linea.field("CodPartC").setValue(0);
    linea.field("MEDICION").clear();
    linea.field("T_PRECIO_UD").clear();
    linea.field("T_PRECIO_OPE").clear();
    const QString codigo = QString::number(a);
    linea.field("CodPartAUser").setValue(codigo);
    linea.field("CodPartBUser").setValue(QString());
    linea.field("CodPartCUser").setValue(QString());
    linea.field("CodPartUser").setValue(codigo.trimmed());
    linea.field("esAnexo").setValue(anexo);
    linea.field("OPMEMO").setValue(anexo ? tr("Nuevo Capitulo Anexo...") : tr("Nuevo Capitulo..."));
}

void TPresupRapidForm::Rellenar_UObra(db::Dataset &linea, int a, int b, bool anexo)
{
    linea.field("NUMREG").setValue(m_partides.Numero_Cabecera_Nueva(Proyecto()));
    linea.field("CodPartA").setValue(a);
    linea.field("CodPartB").setValue(b);
    linea.field("CodPartC").setValue(0);
    linea.field("MEDICION").clear();
    linea.field("T_PRECIO_UD").clear();
    linea.field("T_PRECIO_OPE").clear();
    linea.field("Tipus").setValue(kUObra);
    const QString ua = Codigo_Usuario_Capitulo(a);
    const QString ub = QString::number(b);
    linea.field("CodPartAUser").setValue(ua);
    linea.field("CodPartBUser").setValue(ub);
    linea.field("CodPartCUser").setValue(QString());
    linea.field("esAnexo").setValue(anexo);
    linea.field("OPMEMO").setValue(anexo ? tr("Nueva Unidad de Obra Anexa...") : tr("Nueva Unidad de Obra..."));
    linea.field("CodPartUser").setValue(Tres_Niveles() ? ua.trimmed() + u'.' + ub.trimmed() : ua.trimmed());
}

void TPresupRapidForm::Rellenar_Operacion(db::Dataset &linea, int a, int b, int c, const OperacionArbol *arbol, bool anexo)
{
    linea.field("CodPartA").setValue(a);
    linea.field("CodPartB").setValue(b);
    linea.field("CodPartC").setValue(c);
    linea.field("Tipus").setValue(kLinea);
    const QString ua = Codigo_Usuario_Capitulo(a);
    const QString ub = Codigo_Usuario_UObra(a, b);
    const QString uc = QString::number(c);
    linea.field("CodPartAUser").setValue(ua);
    linea.field("CodPartBUser").setValue(ub);
    linea.field("CodPartCUser").setValue(uc);
    linea.field("CodPartUser").setValue(Tres_Niveles() ? ua.trimmed() + u'.' + ub.trimmed() + u'.' + uc
                                                       : ua.trimmed() + u'.' + uc);
    linea.field("esAnexo").setValue(anexo);
    if (arbol) {
        linea.field("UNIDAD").setValue(arbol->unidad);
        linea.field("OPMEMO").setValue(arbol->descripcion);
        linea.field("T_PRECIO_UD").setValue(arbol->precio);
        linea.field("CoefMatEstimat").setValue(arbol->coefMat);
        linea.field("CoefMOEstimat").setValue(arbol->coefMO);
        linea.field("CoefGastosGenEstimat").setValue(arbol->coefGastosGen);
    } else {
        linea.field("OPMEMO").setValue(anexo ? tr("Descripción de la Partida Anexa...") : tr("Descripción de la Partida..."));
    }
}

QString TPresupRapidForm::Codigo_Usuario_Capitulo(int a)
{
    if (m_core.perfilTb().field("AutoNumerar").asBool())
        return QString::number(a);
    db::SqlStatement s("SELECT CodPartAUser FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND Tipus = :t");
    s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("a"), a).bind(QStringLiteral("t"), kCapitulo);
    return m_core.Texto_SQL(s);
}

QString TPresupRapidForm::Codigo_Usuario_UObra(int a, int b)
{
    if (m_core.perfilTb().field("AutoNumerar").asBool())
        return QString::number(b);
    db::SqlStatement s("SELECT CodPartBUser FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND CodPartB = :b "
                       "AND Tipus = :t");
    s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b);
    return m_core.Texto_SQL(s.bind(QStringLiteral("t"), kUObra));
}

// The rows are written through a dataset of their own with the line module's rules; the grid
// reads them when the change is over.
int TPresupRapidForm::Nueva_Fila(const std::function<void(db::Dataset &)> &rellenar)
{
    if (!m_filasNuevas) {
        m_filasNuevas = std::make_unique<db::TableDataset>(m_core.dbKuvoConst2(), QStringLiteral("REN_PROY"));
        m_filasNuevas->setObjectName(QStringLiteral("FilasNuevasRapido"));
        m_filasNuevas->onNewRecord = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbNewRecord(d); };
        m_filasNuevas->beforePost = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbBeforePost(d); };
        m_filasNuevas->afterPost = [this](db::Dataset &d) { m_rapido.PartidesProjecteTbAfterPost(d); };
    }
    db::TableDataset &d = *m_filasNuevas;
    const auto cerrar = qScopeGuard([&d] { d.close(); });
    // No row has number 0: the dataset holds only the new one.
    d.setRange({Proyecto(), 0});
    d.open();
    d.append();
    rellenar(d);
    if (!d.post())
        throw db::Abort();
    m_filaDestino = d.field("NUMREG").asInt();
    return m_filaDestino;
}

// ------------------------------------------------------------------------- reading the budget

bool TPresupRapidForm::Tres_Niveles() const
{
    return m_core.perfilTb().field("ModoNumeraPartida").asInt() == 2;
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Fila(const QString &donde, const QVariantList &valores,
                                                       bool descendente)
{
    db::SqlStatement s(QLatin1String(kColumnasFila) + donde
                       + (descendente ? QStringLiteral(" ORDER BY CodPartA DESC, CodPartB DESC, CodPartC DESC")
                                      : QStringLiteral(" ORDER BY CodPartA, CodPartB, CodPartC"))
                       + QStringLiteral(" LIMIT 1"));
    s.bind(QStringLiteral("p"), Proyecto());
    const QStringList nombres = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("n")};
    for (qsizetype i = 0; i < valores.size(); ++i)
        s.bindIfPresent(nombres[i], valores[i]);
    QSqlQuery q = m_core.dbKuvoConst2().exec(s);
    FilaEstructura f;
    if (!q.next())
        return f;
    f.hay = true;
    f.numreg = q.value(0).toInt();
    f.tipus = q.value(1).toInt();
    f.a = q.value(2).toInt();
    f.b = q.value(3).toInt();
    f.c = q.value(4).toInt();
    f.ua = q.value(5).toString();
    f.ub = q.value(6).toString();
    f.uc = q.value(7).toString();
    f.anexo = db::values::toBool(q.value(8));
    return f;
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Fila_Enfocada()
{
    // While a change runs the lines are closed: the row the grid was on.
    db::TableDataset &t = Lineas();
    const QVariant numreg = t.isActive() ? (t.isEmpty() ? QVariant() : t.field("NUMREG").value()) : m_numregFoco;
    if (!numreg.isValid())
        return {};
    const FilaEstructura f = Fila(QStringLiteral(" AND NUMREG = :a"), {numreg}, false);
    // A row the grid still shows but the budget no longer has: the budget is read again.
    if (!f.hay)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The focused row of the quick budget is gone."));
    return f;
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Leer_Posicion_Anterior(const FilaEstructura &r)
{
    FilaEstructura p = Fila(QLatin1String(kAntes), {r.a, r.b, r.c}, true);
    if (p.hay)
        return p;
    p = r;
    p.hay = false;
    p.numreg = 0;
    p.tipus = kCapitulo;
    p.a = r.a - 1;
    p.b = 0;
    p.c = 0;
    return p;
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Fila_Siguiente(const FilaEstructura &r)
{
    return Fila(QLatin1String(kDespues), {r.a, r.b, r.c}, false);
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Ultima_Fila()
{
    return Fila(QString(), {}, true);
}

bool TPresupRapidForm::Anexo_Insercion(const FilaEstructura &r)
{
    if (!r.hay || r.tipus != kCapitulo || !r.anexo)
        return r.anexo;
    db::SqlStatement s("SELECT esAnexo FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t AND CodPartA = :a");
    s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("t"), kCapitulo).bind(QStringLiteral("a"), r.a - 1);
    QSqlQuery q = m_core.dbKuvoConst2().exec(s);
    if (q.next() && !db::values::toBool(q.value(0)))
        return false;
    return r.anexo;
}

// ------------------------------------------------------------------------- guards and limits

void TPresupRapidForm::Guardas_Estructura(const QString &certificadas, bool conCertificadas, const QString &presencia,
                                          bool conPresencia)
{
    const int id = Proyecto();
    QString motivo;
    if (conCertificadas && budgets::GuardasEstructura::Proyecto_Con_Certificaciones(m_core, id))
        motivo = certificadas;
    else if (conPresencia && budgets::GuardasEstructura::Proyecto_Con_Presencia(m_core, id))
        motivo = presencia;
    if (motivo.isEmpty())
        return;
    core::MostrarMensajeInfo(motivo);
    throw db::Abort();
}

void TPresupRapidForm::Comprobar_Numero(int nivel, int numero, int a, int b)
{
    if (numero <= kMaximo)
        return;
    switch (nivel) {
    case NivelCapitulo:
        throw budgets::LimiteEstructura(tr("El presupuesto no admite más de %1 capítulos.").arg(kMaximo));
    case NivelUObra:
        throw budgets::LimiteEstructura(tr("El capítulo %1 no admite más de %2 unidades de obra.").arg(a).arg(kMaximo));
    default:
        throw budgets::LimiteEstructura(Tres_Niveles()
                                            ? tr("La unidad de obra %1.%2 no admite más de %3 líneas.").arg(a).arg(b).arg(kMaximo)
                                            : tr("El capítulo %1 no admite más de %2 líneas.").arg(a).arg(kMaximo));
    }
}

void TPresupRapidForm::Desplazar(int a0, int b0, int c0, int a1, int b1, int c1, int da, int db, int dc)
{
    if (da == 0 && db == 0 && dc == 0)
        return;
    m_partides.Desplazar_Partidas({a0, b0, c0}, {a1, b1, c1}, {da, db, dc}, Proyecto());
}

// ------------------------------------------------------------------------- one transaction

bool TPresupRapidForm::Cambio_Estructura(const std::function<void()> &cambio)
{
    db::TableDataset &t = Lineas();
    if (!grabar() || !t.isActive())
        return false;
    const QVariant antes = t.isEmpty() ? QVariant() : t.field("NUMREG").value();
    m_filaDestino = 0;
    m_numregFoco = antes;
    t.disableControls();
    // The grid's warnings and actions follow the row it ends on.
    const auto reanudar = qScopeGuard([this, &t] {
        m_numregFoco = QVariant();
        t.enableControls();
        try {
            GridOperacionsFocusedRecordChanged();
        } catch (const std::exception &e) {
            m_core.log(QStringLiteral("TPresupRapidForm: ") + QString::fromUtf8(e.what()));
        }
    });
    // The lines are open again by then.
    const auto volver = [&](const QVariant &numreg) {
        if (!numreg.isValid() || !t.locate(QStringLiteral("NUMREG"), {numreg}))
            t.first();
    };
    try {
        m_rapido.Con_Lineas_Cerradas([&] {
            db::Transaction tx(m_core.dbKuvoConst2());
            cambio();
            tx.commit();
        });
    } catch (...) {
        // The transaction has been rolled back: the grid shows the budget as it was.
        const std::exception_ptr error = std::current_exception();
        try {
            volver(antes);
        } catch (const std::exception &e) {
            m_core.log(QStringLiteral("TPresupRapidForm: ") + QString::fromUtf8(e.what()));
        }
        try {
            std::rethrow_exception(error);
        } catch (const db::Abort &) {
            return false;
        } catch (const budgets::LimiteEstructura &e) {
            core::MostrarMensajeInfo(QString::fromUtf8(e.what()));
            return false;
        }
    }
    volver(m_filaDestino != 0 ? QVariant(m_filaDestino) : antes);
    return true;
}

// ------------------------------------------------------------------------- appending

void TPresupRapidForm::anadirCapitulo(bool anexo)
{
    Guardas_Estructura(tr("No puede insertar capítulos en un proyecto con partidas certificadas."), !anexo,
                       tr("No puede insertar capítulos en un proyecto con fichas de presencia asignadas."), !anexo);
    const FilaEstructura u = Ultima_Fila();
    const int a = u.hay ? u.a + 1 : 1;
    Comprobar_Numero(NivelCapitulo, a);
    Nueva_Fila([&](db::Dataset &d) { Rellenar_Capitulo(d, a, anexo); });
}

void TPresupRapidForm::anadirUObra(const FilaEstructura &foco)
{
    Guardas_Estructura(tr("No puede insertar unidades de obra en un proyecto con partidas certificadas."), !foco.anexo,
                       tr("No puede insertar unidades de obra en un proyecto con fichas de presencia asignadas."),
                       !foco.anexo);
    FilaEstructura u = Ultima_Fila();
    if (!u.hay) {
        anadirCapitulo(false);
        u = Ultima_Fila();
    }
    const bool anexo = u.anexo;
    Comprobar_Numero(NivelUObra, u.b + 1, u.a);
    Nueva_Fila([&](db::Dataset &d) { Rellenar_UObra(d, u.a, u.b + 1, anexo); });
}

void TPresupRapidForm::anadirOperacion(const OperacionArbol *arbol, const FilaEstructura &foco)
{
    if (!foco.anexo && !Permitir_Cambio_Estructura(budgets::CambioEstructura::Insertar))
        throw db::Abort();
    FilaEstructura u = Ultima_Fila();
    if (!u.hay) {
        anadirCapitulo(false);
        u = Ultima_Fila();
    }
    const bool anexo = u.anexo;
    // After a chapter header of three levels the line goes into a new first work unit.
    if (u.tipus == kCapitulo && Tres_Niveles()) {
        anadirUObra(u);
        u = Ultima_Fila();
    }
    Comprobar_Numero(NivelLinea, u.c + 1, u.a, u.b);
    Nueva_Fila([&](db::Dataset &d) { Rellenar_Operacion(d, u.a, u.b, u.c + 1, arbol, anexo); });
}

// ------------------------------------------------------------------------- inserting

void TPresupRapidForm::insertarCapitulo(const FilaEstructura &r)
{
    Guardas_Estructura(tr("No puede insertar un capítulo no anexo en un proyecto con partidas certificadas."), true,
                       tr("No puede insertar un capítulo no anexo en un proyecto con fichas de presencia asignadas."),
                       true);
    const bool tres = Tres_Niveles();
    bool anexo = r.anexo;
    if (!r.hay) {
        const int n = m_rapido.Siguiente_Capitulo(Proyecto());
        Comprobar_Numero(NivelCapitulo, n);
        Nueva_Fila([&](db::Dataset &d) { Rellenar_Capitulo(d, n, false); });
        if (tres)
            Nueva_Fila([&](db::Dataset &d) { Rellenar_UObra(d, n, 1, false); });
        return;
    }
    if (r.tipus == kUObra && r.b == 1) {
        core::MostrarMensajeInfo(tr("No puede insertar un capítulo sobre una primera unidad de obra. "));
        throw db::Abort();
    }
    if (r.tipus == kLinea && r.c == 1) {
        core::MostrarMensajeInfo(tr("No puede insertar un capítulo sobre una primera línea de operación. "));
        throw db::Abort();
    }
    if (r.tipus == kCapitulo)
        anexo = Anexo_Insercion(r);
    const int n = r.tipus == kCapitulo ? r.a : r.a + 1;
    Comprobar_Numero(NivelCapitulo, Ultima_Fila().a + 1);

    // The focused row and everything after it move one chapter on; a work unit or line split off
    // becomes the first of the new chapter.
    Desplazar(r.a, r.b, r.c, kMaximo, kMaximo, kMaximo, 1, 0, 0);
    if (tres && (r.tipus == kUObra || r.tipus == kLinea))
        Desplazar(r.a + 1, r.b, r.c, r.a + 1, kMaximo, kMaximo, 0, 1 - r.b, 0);
    if (r.tipus == kLinea) {
        const int w = tres ? 1 : 0;
        Desplazar(r.a + 1, w, r.c, r.a + 1, 1, kMaximo, 0, 0, 1 - r.c);
    }

    Nueva_Fila([&](db::Dataset &d) { Rellenar_Capitulo(d, n, anexo); });
    if (tres && r.tipus != kUObra)
        Nueva_Fila([&](db::Dataset &d) { Rellenar_UObra(d, n, 1, anexo); });
    if (r.tipus == kCapitulo)
        Nueva_Fila([&](db::Dataset &d) { Rellenar_Operacion(d, n, tres ? 1 : 0, 1, nullptr, anexo); });
}

void TPresupRapidForm::insertarUObra(const FilaEstructura &foco)
{
    Guardas_Estructura(tr("No puede insertar una unidad de obra no anexa en un proyecto con partidas certificadas."),
                       !foco.anexo,
                       tr("No puede insertar una unidad de obra no anexa en un proyecto con fichas de presencia "
                          "asignadas."),
                       true);
    if (!foco.hay) {
        anadirUObra(foco);
        return;
    }
    const bool anexo = Anexo_Insercion(foco);
    FilaEstructura r = foco;
    if (r.tipus == kCapitulo && r.a == 1 && r.b == 0 && r.c == 0) {
        insertarCapitulo(r);
        r = Fila_Siguiente(Fila(QStringLiteral(" AND NUMREG = :a"), {m_filaDestino}, false));
    }

    // The new work unit: closing the chapter before a chapter header, in the place of a work-unit
    // header, after the work unit of a line.
    int a = r.a;
    int b = r.b + 1;
    if (r.tipus == kCapitulo) {
        const FilaEstructura p = Leer_Posicion_Anterior(r);
        a = p.a;
        b = p.b + 1;
        Comprobar_Numero(NivelUObra, b, a);
    } else {
        if (r.tipus == kUObra)
            b = r.b;
        db::SqlStatement s("SELECT MAX(CodPartB) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a");
        Comprobar_Numero(NivelUObra, m_core.Entero_SQL(s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("a"), r.a)) + 1,
                         r.a);
    }
    if (r.tipus == kUObra) {
        Desplazar(r.a, r.b, 0, r.a, kMaximo, kMaximo, 0, 1, 0);
    } else if (r.tipus == kLinea) {
        // The line and those after it in its work unit form the new work unit, numbered from 1.
        Desplazar(r.a, r.b, r.c, r.a, kMaximo, kMaximo, 0, 1, 0);
        Desplazar(r.a, r.b + 1, r.c, r.a, r.b + 1, kMaximo, 0, 0, 1 - r.c);
    }

    const int cabecera = Nueva_Fila([&](db::Dataset &d) { Rellenar_UObra(d, a, b, anexo); });
    // An empty new work unit gets a first line.
    const FilaEstructura siguiente = Fila_Siguiente(Fila(QStringLiteral(" AND NUMREG = :a"), {cabecera}, false));
    if (!siguiente.hay || siguiente.tipus != kLinea)
        Nueva_Fila([&](db::Dataset &d) { Rellenar_Operacion(d, a, b, 1, nullptr, anexo); });
}

void TPresupRapidForm::insertarOperacion(const OperacionArbol *arbol, bool anexo, FilaEstructura r)
{
    if (!r.hay) {
        anadirOperacion(arbol, r);
        return;
    }
    const bool tres = Tres_Niveles();
    // Before the first chapter a new one is made, with its work unit, and the line follows them.
    if (r.a == 1 && r.b == 0 && r.c == 0) {
        insertarCapitulo(r);
        r = Fila_Siguiente(Fila(QStringLiteral(" AND NUMREG = :a"), {m_filaDestino}, false));
        if (tres) {
            insertarUObra(r);
            r = Fila_Siguiente(Fila(QStringLiteral(" AND NUMREG = :a"), {m_filaDestino}, false));
        }
    }
    int a = r.a;
    int b = r.b;
    int c = r.c;
    if (r.tipus == kLinea) {
        db::SqlStatement s("SELECT MAX(CodPartC) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND CodPartB = :b");
        s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("a"), r.a).bind(QStringLiteral("b"), r.b);
        Comprobar_Numero(NivelLinea, m_core.Entero_SQL(s) + 1, r.a, r.b);
        Desplazar(r.a, r.b, r.c, r.a, r.b, kMaximo, 0, 0, 1);
    } else {
        // At a header the line closes the group before it.
        const FilaEstructura p = Leer_Posicion_Anterior(r);
        a = p.a;
        b = p.b;
        c = p.c + 1;
        if (p.tipus == kCapitulo && tres) {
            // A work unit is made there first, with its own first line; this line follows it.
            insertarUObra(r);
            b = p.b + 1;
            db::SqlStatement s("SELECT MAX(CodPartC) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a "
                               "AND CodPartB = :b");
            s.bind(QStringLiteral("p"), Proyecto()).bind(QStringLiteral("a"), a).bind(QStringLiteral("b"), b);
            c = m_core.Entero_SQL(s) + 1;
        }
        Comprobar_Numero(NivelLinea, c, a, b);
    }
    Nueva_Fila([&](db::Dataset &d) { Rellenar_Operacion(d, a, b, c, arbol, anexo); });
}

// ------------------------------------------------------------------------- deleting

void TPresupRapidForm::borrar(const FilaEstructura &r)
{
    if (!r.hay)
        return;
    if (!r.anexo && !Permitir_Cambio_Estructura(budgets::CambioEstructura::Eliminar))
        throw db::Abort();
    if (!core::PreguntarSiNo(tr("¿Confirma que desea borrar la linea seleccionada?")))
        throw db::Abort();

    const bool tres = Tres_Niveles();
    // Whether the line is the only one of its work unit (u) or of its chapter (h).
    bool u = r.c == 1 && tres;
    bool h = r.c == 1 && (tres ? r.b == 1 : r.b <= 1);
    const FilaEstructura siguiente = Fila_Siguiente(r);
    if (siguiente.hay) {
        u = u && siguiente.tipus != kLinea;
        h = h && siguiente.tipus == kCapitulo;
    }
    const FilaEstructura p = Leer_Posicion_Anterior(r);

    if (r.tipus == kCapitulo || r.tipus == kUObra) {
        if (r.tipus == kCapitulo)
            Borrar_Capitulo(r, p);
        else
            Borrar_UObra(r, p);
        m_filaDestino = p.hay ? p.numreg : Fila(QString(), {}, false).numreg;
        return;
    }
    if (r.tipus != kLinea)
        throw db::Abort();
    if (h) {
        if (!core::PreguntarSiNo(tr("Es la única operación del capítulo. ") + u'\n'
                                 + tr("Se borrará el capítulo completo. ¿Quiere borrar todo el capítulo? ")))
            throw db::Abort();
    } else if (u) {
        if (!core::PreguntarSiNo(tr("Es la única operación de la unidad de obra. ") + u'\n'
                                 + tr("Se borrará la unidad de obra completa. ¿Quiere borrar toda la unidad de obra? ")))
            throw db::Abort();
    }
    core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Eliminando la Operación..."), 4);
    // The headers above the line, read before anything goes; a group goes only under its own header.
    FilaEstructura antes = p;
    const FilaEstructura cabeceraUObra = p;
    u = u && cabeceraUObra.tipus == kUObra && cabeceraUObra.a == r.a && cabeceraUObra.b == r.b;
    const FilaEstructura anteriorUObra = u ? Leer_Posicion_Anterior(cabeceraUObra) : FilaEstructura();
    Borrar_Operacion(r);
    if (u) {
        Borrar_UObra(cabeceraUObra, anteriorUObra);
        antes = anteriorUObra;
    }
    // The chapter header is the row before what was deleted.
    if (h && antes.hay && antes.tipus == kCapitulo && antes.a == r.a) {
        const FilaEstructura cabeceraCapitulo = antes;
        const FilaEstructura anteriorCapitulo = Leer_Posicion_Anterior(cabeceraCapitulo);
        Borrar_Capitulo(cabeceraCapitulo, anteriorCapitulo);
        antes = anteriorCapitulo;
    }
    // The grid goes to the row before the last one deleted, or to the first.
    m_filaDestino = antes.hay ? antes.numreg : Fila(QString(), {}, false).numreg;
}

void TPresupRapidForm::Borrar_Operacion(const FilaEstructura &r)
{
    m_core.Borrar_Linea_Presupuesto(Proyecto(), r.numreg);
    Desplazar(r.a, r.b, r.c, r.a, r.b, kMaximo, 0, 0, -1);
}

void TPresupRapidForm::Borrar_UObra(const FilaEstructura &r, const FilaEstructura &p)
{
    const int id = Proyecto();
    if (r.tipus == kUObra && r.b == 1 && r.c == 0 && !m_partides.UObra_Vacia(r.a, r.b, id)) {
        core::MostrarMensajeError(tr("No se puede borrar la primera Ud. de Obra si esta contiene partidas."));
        throw db::Abort();
    }
    // Its lines continue the numbering after the row before it.
    db::SqlStatement s("SELECT MAX(CodPartC) FROM REN_PROY WHERE IDPROYECT = :p AND CodPartA = :a AND CodPartB = :b");
    s.bind(QStringLiteral("p"), id).bind(QStringLiteral("a"), r.a).bind(QStringLiteral("b"), r.b);
    Comprobar_Numero(NivelLinea, m_core.Entero_SQL(s) + p.c, p.a, p.b);
    db::SqlStatement borrar("DELETE FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG = :n");
    m_core.dbKuvoConst2().execute(borrar.bind(QStringLiteral("p"), id).bind(QStringLiteral("n"), r.numreg));
    Desplazar(p.a, p.b, p.c + 1, r.a, r.b, kMaximo, 0, 0, p.c);
    Desplazar(p.a, p.b, p.c + 1, r.a, kMaximo, kMaximo, 0, p.b - r.b, 0);
    if (!m_core.perfilTb().field("AutoNumerar").asBool())
        m_rapido.Propagar_Codigo_UObra(id, p.a, p.b, p.ub);
}

void TPresupRapidForm::Borrar_Capitulo(const FilaEstructura &r, const FilaEstructura &p)
{
    const int id = Proyecto();
    if (!m_partides.Capitulo_Vacio(r.a, id)) {
        core::MostrarMensajeError(tr("No se puede borrar el capítulo si este contiene datos."));
        throw db::Abort();
    }
    db::SqlStatement borrar("DELETE FROM REN_PROY WHERE IDPROYECT = :p AND NUMREG = :n");
    m_core.dbKuvoConst2().execute(borrar.bind(QStringLiteral("p"), id).bind(QStringLiteral("n"), r.numreg));
    Desplazar(p.a, p.b, p.c + 1, r.a, r.b, kMaximo, 0, 0, p.c);
    if (Tres_Niveles())
        Desplazar(p.a, p.b, p.c + 1, r.a, kMaximo, kMaximo, 0, p.b - r.b, 0);
    Desplazar(p.a, p.b, p.c + 1, kMaximo, kMaximo, kMaximo, p.a - r.a, 0, 0);
    if (!m_core.perfilTb().field("AutoNumerar").asBool())
        m_rapido.Propagar_Codigo_Capitulo(id, p.a, p.ua);
}

} // namespace kuvo::budgets_quick_fiebdc
