#include "pricedb/descomposicion/evaluaciondescompuesto.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"
#include "platform/ui/displaymask.h"
#include "pricedb/calculo/tcalcparser.h"
#include "pricedb/fiebdc/textosnodo.h"
#include "pricedb/parametrica/toperacionparametrica.h"
#include "pricedb/parametrica/tptofiebdcparametricafrm.h"

#include <QApplication>
#include <QSqlQuery>
#include <QWidget>

namespace kuvo::pricedb {

namespace {

// "" and "0" stand for no quantity.
bool hayCantidad(const QString &t)
{
    const QString s = t.trimmed();
    return !s.isEmpty() && s != u'0';
}

// A text that is not a plain number counts as 0 (the formula reader would take it as 1).
double numeroSencillo(const QString &t)
{
    return EsNumero(t) ? TextoANumero(t.trimmed()) : 0.0;
}

// A quantity as the definitions write it, a sign allowed; anything else 0.
double cantidad(const QString &t)
{
    try {
        return core::VarianteAReal(t.trimmed());
    } catch (const core::ErrorConversion &) {
        return 0.0;
    }
}

} // namespace

EvaluadorDescompuesto::EvaluadorDescompuesto(db::Connection &conexion, int base, const QString &raiz)
    : m_conexion(conexion), m_base(base)
{
    m_ruta.Empezar(raiz);
}

QStringList EvaluadorDescompuesto::Textos_Lineas() const
{
    QStringList t;
    t.reserve(m_lineas.size());
    for (const LineaDescompuesto &l : m_lineas)
        t << l.escribir();
    return t;
}

const EvaluadorDescompuesto::Nodo *EvaluadorDescompuesto::nodo(const QString &codigo)
{
    auto it = m_nodos.find(codigo);
    if (it == m_nodos.end()) {
        QSqlQuery q = m_conexion.exec(
            db::SqlStatement(QStringLiteral("SELECT %1, TIPO, PRECIO, UNIDAD, RESUMEN, %2 FROM BD_FIEBDCNODOS n "
                                            "WHERE IDBD = :b AND CODIGO = :c ORDER BY CODIGOPADRE")
                                 .arg(SqlTextoNodo(TextoNodo::Parametrica, QStringLiteral("n")),
                                      SqlTextoNodo(TextoNodo::Descripcion, QStringLiteral("n"))))
                .bind(QStringLiteral("b"), m_base)
                .bind(QStringLiteral("c"), codigo));
        std::optional<Nodo> n;
        if (q.next())
            n = Nodo{db::values::toString(q.value(0)), db::values::toString(q.value(3)), db::values::toString(q.value(4)),
                     db::values::toString(q.value(5)), db::values::toInt(q.value(1)), db::values::toDouble(q.value(2))};
        it = m_nodos.insert(codigo, n);
    }
    return it->has_value() ? &**it : nullptr;
}

double EvaluadorDescompuesto::linea(const QString &codigo, int nivel, double multiplicador, double cant,
                                    double subtotal, int tipo, double precio, const QString &unidad,
                                    const QString &resumen, const std::function<double(int, double)> &partes)
{
    if (!m_ruta.Anadir_Linea())
        return 0;
    const bool porcentaje = codigo.contains(u'%');
    QString ud = unidad, res = resumen;
    if (porcentaje)
        tipo = TipoFIEBDC::Porcentaje;
    if (tipo == TipoFIEBDC::Porcentaje) {
        // A percentage of what its siblings add up to so far.
        precio = subtotal;
        if (!porcentaje)
            ud.clear(), res.clear();
    }
    if (tipo != TipoFIEBDC::Auxiliar) {
        m_sumas.Sumar(tipo, multiplicador, cant, precio);
        m_lineas.append({nivel, codigo, ud, res, cant, precio, tipo, multiplicador});
        return cant * precio;
    }
    // The line's price is what its own lines add up to, known once they are evaluated.
    const qsizetype donde = m_lineas.size();
    m_lineas.append({nivel, codigo, ud, res, cant, 0, tipo, multiplicador});
    double v = 0;
    {
        const RutaExpansion::Paso paso(m_ruta, codigo);
        if (paso)
            v = partes(nivel + 1, multiplicador * cant);
    }
    m_lineas[donde].precio = v;
    return cant * v;
}

double EvaluadorDescompuesto::Evaluar_Componente(const QString &codigo, int nivel, double multiplicador, double cant,
                                                 double subtotal)
{
    if (m_ruta.Detenida())
        return 0;
    if (codigo.contains(u'$'))
        return parametrico(codigo, nivel, multiplicador, cant, subtotal);
    if (codigo.contains(u'%'))
        return linea(codigo, nivel, multiplicador, cant, subtotal, TipoFIEBDC::Porcentaje, 0, QStringLiteral("%"),
                     QStringLiteral("Medios Auxiliares"), {});
    const Nodo *n = nodo(codigo);
    // A code the base does not hold may still be an option of a parametric family.
    if (!n || !n->parametrica.isEmpty())
        return parametrico(codigo, nivel, multiplicador, cant, subtotal);
    const Nodo datos = *n;
    return linea(codigo, nivel, multiplicador, cant, subtotal, datos.tipo, datos.precio, datos.unidad, datos.resumen,
                 [this, &codigo](int abajo, double mult) {
                     // A copy: the walk below may read other codes' lines.
                     const QList<std::pair<QString, double>> lineas = hojas(codigo);
                     double v = 0;
                     for (const auto &[hijo, rendimiento] : lineas)
                         if (!hijo.isEmpty() && rendimiento != 0)
                             v += Evaluar_Componente(hijo, abajo, mult, rendimiento, v);
                     return v;
                 });
}

const QList<std::pair<QString, double>> &EvaluadorDescompuesto::hojas(const QString &codigo)
{
    auto it = m_hojas.find(codigo);
    if (it == m_hojas.end()) {
        QSqlQuery q = m_conexion.exec(db::SqlStatement("SELECT CODIGO, RENDIMIENTO FROM BD_FIEBDCHOJAS "
                                                       "WHERE IDBD = :b AND CODIGOPADRE = :p ORDER BY TIPO, CODIGO")
                                          .bind(QStringLiteral("b"), m_base)
                                          .bind(QStringLiteral("p"), codigo));
        QList<std::pair<QString, double>> lineas;
        while (q.next())
            lineas.append({db::values::toString(q.value(0)), db::values::toDouble(q.value(1))});
        it = m_hojas.insert(codigo, lineas);
    }
    return *it;
}

const ResultadoParametrica *EvaluadorDescompuesto::evaluada(const QString &codigo)
{
    auto it = m_parametricas.find(codigo);
    if (it == m_parametricas.end()) {
        // Six characters name the family; the next four, when there, choose options A to D.
        const QString familia = codigo.left(6);
        std::array<int, 4> op{-1, -1, -1, -1};
        for (int i = 0; i < 4; ++i)
            if (codigo.size() > 6 + i)
                op[static_cast<std::size_t>(i)] = LetraAIndice(codigo.mid(6 + i, 1));
        std::optional<ResultadoParametrica> r;
        if (const Nodo *n = nodo(familia + u'$')) {
            r.emplace();
            bool hecha = false;
            try {
                hecha = EvaluarParametrica(n->parametrica, familia, op[0], op[1], op[2], op[3], n->descripcion, *r);
            } catch (...) {
                hecha = false;
            }
            if (!hecha)
                r.reset();
        }
        it = m_parametricas.insert(codigo, r);
    }
    return it->has_value() ? &**it : nullptr;
}

double EvaluadorDescompuesto::parametrico(const QString &codigo, int nivel, double multiplicador, double cant,
                                          double subtotal)
{
    const ResultadoParametrica *evaluado = evaluada(codigo);
    if (!evaluado)
        return 0;
    // Copies: the walk below may add to both caches.
    const ResultadoParametrica r = *evaluado;
    const Nodo datos = *nodo(codigo.left(6) + u'$');
    const bool sinPrecio = !hayCantidad(r.Precio);
    const int tipo = sinPrecio && !r.Componentes.isEmpty() ? TipoFIEBDC::Auxiliar : datos.tipo;
    return linea(codigo, nivel, multiplicador, cant, subtotal, tipo, numeroSencillo(r.Precio), datos.unidad, r.Resumen,
                 [this, &r](int abajo, double mult) { return Evaluar_Componentes(r, abajo, mult); });
}

double EvaluadorDescompuesto::Evaluar_Componentes(const ResultadoParametrica &r, int nivel, double multiplicador,
                                                  const std::function<void()> &paso)
{
    double s = 0;
    for (qsizetype i = 0; i < r.Componentes.size(); ++i) {
        const QString &c = r.Componentes[i];
        if (!c.isEmpty())
            for (const QString &q : {r.Cantidades1.value(i), r.Cantidades2.value(i)})
                if (hayCantidad(q))
                    s += Evaluar_Componente(c, nivel, multiplicador, cantidad(q), s);
        if (paso)
            paso();
    }
    if (hayCantidad(r.MediosAuxiliares) && EsNumero(r.MediosAuxiliares))
        s += Evaluar_Componente(QStringLiteral("%"), nivel, multiplicador, TextoANumero(r.MediosAuxiliares.trimmed()), s);
    return s;
}

// ------------------------------------------------------------------ the kept evaluation

void EvaluacionParametrica::Olvidar()
{
    const bool corriendo = ejecutando;
    *this = EvaluacionParametrica();
    ejecutando = corriendo;
}

double EvaluacionParametrica::Precio() const
{
    return cantidad(precio);
}

bool Evaluar_Item_Parametrico(QWidget &ventana, db::Connection &conexion, const ItemParametrico &item,
                              const QString &textoProgreso, EvaluacionParametrica &e)
{
    e.Olvidar();
    if (item.parametrica.isEmpty())
        return false;
    ResultadoParametrica r;
    r.Codigo = item.codigo;
    r.Descripcion = item.descripcion;
    bool aceptada = false;
    try {
        aceptada = SeleccionarParametrica(item.parametrica, item.codigo, item.unidad, item.descripcion, r, &ventana);
    } catch (...) {
        aceptada = false;
    }
    if (!aceptada)
        return false;
    e.base = item.base;
    e.codigo = item.codigo;
    e.codigoDerivado = r.Codigo;
    e.resumen = r.Resumen;
    e.texto = r.Texto;
    e.descripcion = r.Descripcion;
    e.medAux = r.MediosAuxiliares;
    e.opciones = {r.OpcionA, r.OpcionB, r.OpcionC, r.OpcionD};
    e.componentes = r.Componentes;
    e.cantidades1 = r.Cantidades1;
    e.cantidades2 = r.Cantidades2;
    if (hayCantidad(r.Precio)) {
        e.precio = r.Precio;
        return false;
    }
    EvaluadorDescompuesto evaluador(conexion, item.base, item.codigo);
    {
        ventana.setEnabled(false);
        struct Fin {
            QWidget &v;
            ~Fin()
            {
                v.setEnabled(true);
                QApplication::restoreOverrideCursor();
            }
        } fin{ventana};
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto n = static_cast<int>(r.Componentes.size());
        const bool progreso = n > 6;
        std::optional<core::ProgresoEnCurso> barra;
        if (progreso)
            barra.emplace(0, n, textoProgreso, 0);
        evaluador.Evaluar_Componentes(r, 1, 1, [&barra] {
            if (barra)
                barra->avanzar();
        });
    }
    if (evaluador.Ruta().Detenida()) {
        e.Olvidar();
        core::MostrarMensajeAviso(evaluador.Ruta().Mensaje());
        return false;
    }
    const CostesPartida &s = evaluador.Sumas();
    e.REND_MO = ui::formatNumber(s.HorasMo);
    e.CostUdMedAux = ui::formatNumber(s.MedAux);
    e.CostUdMo = ui::formatNumber(s.Mo);
    e.CostUdMat = ui::formatNumber(s.Mat);
    e.CostUdMaq = ui::formatNumber(s.Maq);
    e.precio = ui::formatNumber(s.Precio());
    e.lineas = evaluador.Textos_Lineas();
    return !e.lineas.isEmpty();
}

} // namespace kuvo::pricedb
