#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/db/keylessdataset.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

core::TDBKUVO &coreConectado()
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The price bases module needs the connected core data module.");
    return *core;
}

// The rows of a keyless table whose column equals the value, of one base, in an order.
std::unique_ptr<db::KeylessDataset> filas(db::Connection &c, const char *tabla, const char *columna,
                                               const QVariant &valor, int base, const char *orden)
{
    auto t = std::make_unique<db::KeylessDataset>(c, QLatin1String(tabla));
    t->setCondition(QLatin1String(columna), valor);
    t->setOrder(QLatin1String(orden));
    t->setFilter(db::Criteria::equals(QStringLiteral("IDBD"), base));
    return t;
}

// A keyless table open for appending only: no base has the number -1, so nothing is read.
std::unique_ptr<db::KeylessDataset> paraAnadir(db::Connection &c, const char *tabla)
{
    auto t = std::make_unique<db::KeylessDataset>(c, QLatin1String(tabla));
    t->setCondition(QStringLiteral("IDBD"), -1);
    return t;
}

} // namespace

TFrmImportarBDFIEBDCDM *TFrmImportarBDFIEBDCDM::s_instance = nullptr;

TFrmImportarBDFIEBDCDM::TFrmImportarBDFIEBDCDM(QObject *parent) : TFrmImportarBDFIEBDCDM(coreConectado(), parent) {}

TFrmImportarBDFIEBDCDM::TFrmImportarBDFIEBDCDM(core::TDBKUVO &core, QObject *parent)
    : QObject(parent), m_core(core), m_conexion(core.dbKuvoConst2()),
      m_taBD1(std::make_unique<db::TableDataset>(m_conexion, QStringLiteral("BD_FIEBDCBD"))),
      m_taNodos1(filas(m_conexion, "BD_FIEBDCNODOS", "CODIGO", QString(), BaseUsuario, "CODIGOPADRE")),
      m_taCap(filas(m_conexion, "BD_FIEBDCNODOS", "CODIGOPADRE", QStringLiteral("D"), BaseUsuario, "CODIGO")),
      m_taNodosAppend(paraAnadir(m_conexion, "BD_FIEBDCNODOS")),
      m_taHojasAppend(paraAnadir(m_conexion, "BD_FIEBDCHOJAS"))
{
    setObjectName(QStringLiteral("FrmImportarBDFIEBDCDM"));
    m_taBD1->setObjectName(QStringLiteral("taBD1"));
    m_taBD1->setIndexFields(QStringLiteral("ID"));
    m_taNodos1->setObjectName(QStringLiteral("taNodos1"));
    m_taCap->setObjectName(QStringLiteral("taCap"));
    m_taCap->setFilter(db::Criteria::equals(QStringLiteral("IDBD"), BaseUsuario)
                       && db::Criteria::equals(QStringLiteral("TIPONODO"), 0));
    m_taCap->onNewRecord = [this](db::Dataset &d) { taCapNewRecord(d); };
    m_taCap->beforePost = &TFrmImportarBDFIEBDCDM::taCapBeforePost;
    m_taNodosAppend->setObjectName(QStringLiteral("taNodosAppend"));
    m_taHojasAppend->setObjectName(QStringLiteral("TaHojasAppend"));
    s_instance = this;
    DataModuleCreate();
}

TFrmImportarBDFIEBDCDM::~TFrmImportarBDFIEBDCDM()
{
    DataModuleDestroy();
    if (s_instance == this)
        s_instance = nullptr;
}

void TFrmImportarBDFIEBDCDM::log(const QString &texto) const
{
    m_core.log(QStringLiteral("Bases de precios FIEBDC: ") + texto);
}

void TFrmImportarBDFIEBDCDM::DataModuleCreate()
{
    const auto abrir = [this](db::Dataset &d) {
        try {
            d.open();
        } catch (const db::DbError &e) {
            log(d.objectName() + QStringLiteral(": ") + e.message());
        }
    };
    abrir(*m_taBD1);
    try {
        Crear_Base_Usuario();
    } catch (const db::DbError &e) {
        log(QStringLiteral("la base de usuario no se ha podido crear: ") + e.message());
    }
    abrir(*m_taCap);
    abrir(*m_taNodosAppend);
    abrir(*m_taHojasAppend);
}

void TFrmImportarBDFIEBDCDM::DataModuleDestroy()
{
    for (db::Dataset *d : std::initializer_list<db::Dataset *>{m_taBD1.get(), m_taNodos1.get(), m_taCap.get(),
                                                               m_taNodosAppend.get(), m_taHojasAppend.get()}) {
        try {
            if (d->isEditing())
                d->cancel();
            d->close();
        } catch (const db::DbError &) {
            // closing at the end: a lost connection has nothing left to close
        }
    }
}

void TFrmImportarBDFIEBDCDM::Crear_Base_Usuario()
{
    db::SqlStatement existe("SELECT COUNT(*) FROM BD_FIEBDCBD WHERE ID = :id");
    if (m_conexion.scalar(existe.bind(QStringLiteral("id"), BaseUsuario)).toInt() > 0)
        return;

    const QString nombre = tr("Base de datos de usuario");
    const std::pair<const char *, QString> grupos[] = {{"D", tr("DESCOMPUESTOS")},
                                                       {"M", tr("MANO DE OBRA")},
                                                       {"Q", tr("MAQUINARIA")},
                                                       {"E", tr("MATERIALES")},
                                                       {"A", tr("AUXILIARES")}};
    try {
        db::Transaction t(m_conexion);
        db::SqlStatement base("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, DESCRIPCION) VALUES (:id, :nombre, :nombre)");
        m_conexion.execute(base.bind(QStringLiteral("id"), BaseUsuario).bind(QStringLiteral("nombre"), nombre));
        db::SqlStatement raiz("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO) "
                              "VALUES (:idbd, :codigo, '', 0)");
        m_conexion.execute(raiz.bind(QStringLiteral("idbd"), BaseUsuario).bind(QStringLiteral("codigo"), nombre));
        for (const auto &[codigo, texto] : grupos) {
            db::SqlStatement g("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, RESUMEN, TEXTO, DESCRIPCION, "
                               "TIPONODO) VALUES (:idbd, :codigo, :padre, :texto, :texto, :texto, 0)");
            g.bind(QStringLiteral("idbd"), BaseUsuario)
                .bind(QStringLiteral("codigo"), QLatin1String(codigo))
                .bind(QStringLiteral("padre"), nombre)
                .bind(QStringLiteral("texto"), texto);
            m_conexion.execute(g);
        }
        t.commit();
    } catch (const db::DbError &e) {
        // Another workstation seeded it meanwhile.
        if (e.kind() != db::ErrorKind::UniqueViolation)
            throw;
    }
    if (m_taBD1->isActive())
        m_taBD1->refresh();
}

QString MascaraPorcentaje(const QString &codigo)
{
    const qsizetype i = codigo.indexOf(u'%');
    return i > 0 ? codigo.left(i) : QString();
}

bool CumpleMascaraPorcentaje(const QString &mascara, const QString &codigo)
{
    if (codigo.size() < mascara.size())
        return false;
    for (qsizetype i = 0; i < mascara.size(); ++i)
        if (mascara.at(i) != u'?' && mascara.at(i) != codigo.at(i))
            return false;
    return true;
}

struct CalculoCostesFIEBDC::Datos {
    static constexpr int Niveles = TFrmImportarBDFIEBDCDM::NivelesDescompuesto;
    static constexpr qint64 Tope = qint64(1) << 50;

    // One line of a concept walked at a level, as a later walk of it would add it.
    struct Linea {
        int tipo = 0;
        double rendimiento = 0;
        double precio = 0; // what it adds by (the price it is left with; a percentage's base)
        int hijo = -1;     // the entry of its child one level down, when descended into one with lines
    };
    // A concept walked at one level.
    struct Entrada {
        bool tieneLineas = false;
        double suma = 0;        // its lines' y·PRECIO, in their order
        CostesPartida costes;   // per unit of it
        CostesPartida totales;  // at level 1, those of the item walked path by path
        qint64 pasos = 0;       // the line steps of a walk of every path below it
        std::vector<Linea> lineas;
    };
    // A concept being walked: its lines open, the one under way waiting for its child.
    struct Marco {
        QString codigo;
        int nivel = 1;
        double m = 1;
        std::unique_ptr<db::KeylessDataset> lineas;
        double suma = 0;
        QList<std::pair<QString, double>> anteriores;
        Entrada nueva;
        bool esperando = false;
        int tipo = 0;
        double y = 0, sobre = 0;
        QString codigoLinea;
    };

    db::Connection &conexion;
    int base;
    Seguir seguir;
    std::vector<Entrada> entradas;
    QHash<QString, int> indice[Niveles + 1];
    QSet<QString> conLineas;
    bool leido = false;
    qint64 recorridas = 0, aviso = PasoAvance;

    Datos(db::Connection &c, int b, Seguir s) : conexion(c), base(b), seguir(std::move(s)) {}

    void contar(qint64 n)
    {
        recorridas += n;
        if (recorridas < aviso)
            return;
        aviso = recorridas + PasoAvance;
        if (seguir && !seguir(recorridas))
            throw CalculoCancelado();
    }
    static qint64 sumarPasos(qint64 a, qint64 b) { return std::min(a + b, Tope); }
    static void sumarPor(CostesPartida &a, double f, const CostesPartida &b)
    {
        a.MedAux += f * b.MedAux;
        a.Maq += f * b.Maq;
        a.Mat += f * b.Mat;
        a.Mo += f * b.Mo;
        a.HorasMo += f * b.HorasMo;
    }

    Marco abrir(const QString &codigo, int nivel, double m)
    {
        Marco f;
        f.codigo = codigo;
        f.nivel = nivel;
        f.m = m;
        // The lines of one parent in the order of IDBD;CODIGOPADRE;TIPO: percentages come last.
        f.lineas = filas(conexion, "BD_FIEBDCHOJAS", "CODIGOPADRE", codigo, base, "TIPO;CODIGO");
        f.lineas->open();
        f.nueva.tieneLineas = !f.lineas->isEmpty();
        f.lineas->first();
        return f;
    }
    static void fijarPrecio(Marco &f, double precio)
    {
        db::Field campo = f.lineas->field("PRECIO");
        if (!campo.isNull() && campo.asDouble() == precio)
            return;
        f.lineas->edit();
        f.lineas->field("PRECIO").setValue(precio);
        if (!f.lineas->post())
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("A decomposition line refused its new price."));
    }
    // The line under way once its child (entry `hijo`, or none) is done.
    void terminarLinea(Marco &f, int hijo)
    {
        if (hijo >= 0 && !entradas[std::size_t(hijo)].tieneLineas)
            hijo = -1;
        if (hijo >= 0) {
            const Entrada &h = entradas[std::size_t(hijo)];
            fijarPrecio(f, h.suma);
            sumarPor(f.nueva.costes, f.y, h.costes);
            f.nueva.pasos = sumarPasos(f.nueva.pasos, h.pasos);
        }
        const double precio = f.lineas->field("PRECIO").asDouble();
        const double importe = f.y * precio;
        f.suma += importe;
        f.anteriores.append({f.codigoLinea, importe});
        f.nueva.lineas.push_back({f.tipo, f.y, f.tipo == TipoFIEBDC::Porcentaje ? f.sobre : precio, hijo});
        f.lineas->next();
    }
    // A concept already walked at this level, named again with multiplier m.
    void reutilizar(int e, double m, CostesPartida &costes)
    {
        if (entradas[std::size_t(e)].pasos > AnadidoExacto) {
            sumarPor(costes, m, entradas[std::size_t(e)].costes);
            contar(1);
            return;
        }
        // Line by line, each child's lines after its own, as the walk of every path adds them.
        struct Paso {
            int e;
            double m;
            std::size_t i;
        };
        std::vector<Paso> pila{{e, m, 0}};
        while (!pila.empty()) {
            Paso &p = pila.back();
            const Entrada &x = entradas[std::size_t(p.e)];
            if (p.i == x.lineas.size()) {
                pila.pop_back();
                continue;
            }
            const Linea &l = x.lineas[p.i++];
            costes.Sumar(l.tipo, p.m, l.rendimiento, l.precio);
            contar(1);
            if (l.hijo >= 0) {
                const double mh = p.m * l.rendimiento;
                pila.push_back({l.hijo, mh, 0});
            }
        }
    }
    // The entry of the concept at that level, walked now if it was not; its lines add to
    // `costes` with multiplier m.
    int visitar(const QString &codigo, int nivel, double m, CostesPartida &costes)
    {
        if (const auto i = indice[nivel].constFind(codigo); i != indice[nivel].cend()) {
            reutilizar(*i, m, costes);
            return *i;
        }
        std::vector<Marco> pila;
        pila.push_back(abrir(codigo, nivel, m));
        int hecho = -1;
        while (!pila.empty()) {
            Marco &f = pila.back();
            if (f.esperando) {
                f.esperando = false;
                terminarLinea(f, hecho);
                continue;
            }
            if (f.lineas->eof()) {
                f.lineas->close();
                f.nueva.suma = f.suma;
                hecho = int(entradas.size());
                indice[f.nivel].insert(f.codigo, hecho);
                entradas.push_back(std::move(f.nueva));
                pila.pop_back();
                continue;
            }
            f.y = f.lineas->field("RENDIMIENTO").asDouble();
            const double p = f.lineas->field("PRECIO").asDouble();
            f.tipo = f.lineas->field("TIPO").asInt();
            f.codigoLinea = f.lineas->field("CODIGO").asString();
            f.sobre = f.suma;
            if (f.tipo == TipoFIEBDC::Porcentaje) {
                if (const QString mascara = MascaraPorcentaje(f.codigoLinea); !mascara.isEmpty()) {
                    f.sobre = 0;
                    for (const auto &[codigoAnterior, importe] : std::as_const(f.anteriores))
                        if (CumpleMascaraPorcentaje(mascara, codigoAnterior))
                            f.sobre += importe;
                }
                fijarPrecio(f, f.sobre);
            }
            const double precio = f.tipo == TipoFIEBDC::Porcentaje ? f.sobre : p;
            costes.Sumar(f.tipo, f.m, f.y, precio);
            f.nueva.costes.Sumar(f.tipo, 1.0, f.y, precio);
            f.nueva.pasos = sumarPasos(f.nueva.pasos, 1);
            contar(1);
            if (f.nivel >= Niveles || !conLineas.contains(f.codigoLinea)) {
                terminarLinea(f, -1);
                continue;
            }
            const double mh = f.m * f.y;
            if (const auto i = indice[f.nivel + 1].constFind(f.codigoLinea); i != indice[f.nivel + 1].cend()) {
                const int h = *i;
                reutilizar(h, mh, costes);
                terminarLinea(f, h);
                continue;
            }
            f.esperando = true;
            Marco hijo = abrir(f.codigoLinea, f.nivel + 1, mh);
            pila.push_back(std::move(hijo));
        }
        return hecho;
    }
};

CalculoCostesFIEBDC::CalculoCostesFIEBDC(db::Connection &conexion, int base, Seguir seguir)
    : d(std::make_unique<Datos>(conexion, base, std::move(seguir)))
{
}

CalculoCostesFIEBDC::~CalculoCostesFIEBDC() = default;

qint64 CalculoCostesFIEBDC::LineasRecorridas() const
{
    return d->recorridas;
}

bool CalculoCostesFIEBDC::Calcular(const QString &codigo, CostesPartida &costes)
{
    costes = CostesPartida();
    if (!d->leido) {
        // Which codes have lines of their own: a leaf is never opened.
        db::SqlStatement s("SELECT DISTINCT CODIGOPADRE FROM BD_FIEBDCHOJAS WHERE IDBD = :b");
        for (QSqlQuery q = d->conexion.exec(s.bind(QStringLiteral("b"), d->base)); q.next();)
            d->conLineas.insert(q.value(0).toString());
        d->leido = true;
    }
    if (!d->conLineas.contains(codigo))
        return false;
    if (const auto i = d->indice[1].constFind(codigo); i != d->indice[1].cend()) {
        costes = d->entradas[std::size_t(*i)].totales;
        return d->entradas[std::size_t(*i)].tieneLineas;
    }
    CostesPartida calculados;
    const int e = d->visitar(codigo, 1, 1.0, calculados);
    d->entradas[std::size_t(e)].totales = calculados;
    costes = calculados;
    return d->entradas[std::size_t(e)].tieneLineas;
}

bool TFrmImportarBDFIEBDCDM::Calcular_Costes_Partida(int base, const QString &codigo, CostesPartida &costes)
{
    costes = CostesPartida();
    db::Transaction t(m_conexion);
    CostesPartida calculados;
    const bool tieneLineas = CalculoCostesFIEBDC(m_conexion, base).Calcular(codigo, calculados);
    t.commit();
    costes = calculados;
    return tieneLineas;
}

void TFrmImportarBDFIEBDCDM::Guardar_Costes_Partida(int base, const QString &codigo, const CostesPartida &costes)
{
    db::KeylessDataset &nodo = *m_taNodos1;
    if (nodo.isActive() && !nodo.checkBrowseMode())
        nodo.cancel();
    nodo.close();
    nodo.setCondition(QStringLiteral("CODIGO"), codigo);
    nodo.setFilter(db::Criteria::equals(QStringLiteral("IDBD"), base));
    nodo.open();
    if (!nodo.first())
        return;
    db::Transaction t(m_conexion);
    // A concept that a base places under several chapters has a node under each: all take the costs.
    for (; !nodo.eof(); nodo.next()) {
        try {
            nodo.edit();
            nodo.field("REND_MO").setValue(costes.HorasMo);
            nodo.field("CostUdMedAux").setValue(costes.MedAux);
            nodo.field("CostUdMaq").setValue(costes.Maq);
            nodo.field("CostUdMat").setValue(costes.Mat);
            nodo.field("CostUdMo").setValue(costes.Mo);
            nodo.field("PRECIO").setValue(costes.Precio());
            if (!nodo.post())
                throw db::DbError(db::ErrorKind::Other, QStringLiteral("The item's node refused its costs."));
        } catch (...) {
            nodo.cancel();
            throw;
        }
    }
    t.commit();
}

bool TFrmImportarBDFIEBDCDM::Actualizar_Costes_Partida(int base, const QString &codigo)
{
    db::Transaction t(m_conexion);
    CostesPartida costes;
    const bool tieneLineas = Calcular_Costes_Partida(base, codigo, costes);
    Guardar_Costes_Partida(base, codigo, costes);
    t.commit();
    return tieneLineas;
}

void TFrmImportarBDFIEBDCDM::Actualizar_Costes_Base(int base)
{
    db::Transaction t(m_conexion);
    // An item without lines keeps the price it was given.
    db::SqlStatement s("SELECT DISTINCT n.CODIGO FROM BD_FIEBDCNODOS n WHERE n.IDBD = :idbd AND n.TIPONODO = 1 "
                       "AND EXISTS (SELECT 1 FROM BD_FIEBDCHOJAS h WHERE h.IDBD = n.IDBD AND h.CODIGOPADRE = n.CODIGO) "
                       "ORDER BY n.CODIGO");
    s.bind(QStringLiteral("idbd"), base);
    QStringList codigos;
    for (QSqlQuery q = m_conexion.exec(s); q.next();)
        codigos << q.value(0).toString();
    // One roll-up for all: a component shared by many items is walked once per level.
    CalculoCostesFIEBDC calculo(m_conexion, base);
    for (const QString &codigo : codigos) {
        CostesPartida costes;
        calculo.Calcular(codigo, costes);
        Guardar_Costes_Partida(base, codigo, costes);
    }
    t.commit();
}

void TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada(db::Connection &conexion, int base)
{
    TFrmImportarBDFIEBDCDM *fiebdc = s_instance;
    std::unique_ptr<TFrmImportarBDFIEBDCDM> propio;
    if (!fiebdc) {
        propio = std::make_unique<TFrmImportarBDFIEBDCDM>(coreConectado());
        fiebdc = propio.get();
    }
    if (&fiebdc->m_conexion != &conexion)
        throw std::logic_error("The delivered base is written on another connection than the price bases' module.");
    fiebdc->Actualizar_Costes_Base(base);
}

bool TFrmImportarBDFIEBDCDM::Capitulo_Con_Partidas(const QString &serial)
{
    try {
        db::SqlStatement s("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = :idbd AND TIPONODO = 1 "
                           "AND CODIGOPADRE = :padre");
        s.bind(QStringLiteral("idbd"), BaseUsuario).bind(QStringLiteral("padre"), serial.trimmed());
        return m_conexion.scalar(s).toInt() > 0;
    } catch (const db::DbError &e) {
        log(e.message());
        return false;
    }
}

void TFrmImportarBDFIEBDCDM::taCapNewRecord(db::Dataset &capitulo)
{
    capitulo.field("IDBD").setValue(BaseUsuario);
    capitulo.field("TIPONODO").setValue(0);
    capitulo.field("CODIGOPADRE").setValue(QStringLiteral("D"));
    db::SqlStatement donde("IDBD = :idbd AND TIPONODO = 0");
    donde.bind(QStringLiteral("idbd"), BaseUsuario);
    capitulo.field("CODIGOVAL").setValue(
        m_core.Siguiente_Valor_Donde(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("CODIGOVAL"), donde));
}

void TFrmImportarBDFIEBDCDM::taCapBeforePost(db::Dataset &capitulo)
{
    if (capitulo.field("RESUMEN").asString().trimmed().isEmpty())
        capitulo.field("RESUMEN").setValue(TextoCapituloSinDescripcion());
}

QString TFrmImportarBDFIEBDCDM::TextoCapituloSinDescripcion()
{
    return tr("Capítulo sin descripción");
}

} // namespace kuvo::pricedb
