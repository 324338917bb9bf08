#pragma once

#include "pricedb/desglose/lineadescompuesto.h"
#include "pricedb/descomposicion/rutaexpansion.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/parametrica/toperacionparametrica.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// Works out what a list of components costs against one FIEBDC base, as both price trees do
// for a parametric item: each component's amount per unit of its parent, the five sums of the
// item (labour, machinery, materials, auxiliary means, labour hours) and the decomposition
// lines, level by level, in the pickers' form. A component with lines of its own is expanded
// (its stored lines, or the components its parametric definition gives); the path of codes
// being expanded is watched, and a code that comes back, a walk deeper than the limit or one
// that gives more lines than the limit stops the whole evaluation: nothing more is added and
// Ruta() says why. Each code's node, lines and parametric evaluation are read once.
class EvaluadorDescompuesto {
public:
    // `raiz` is the code of the item evaluated, the top of the path.
    EvaluadorDescompuesto(db::Connection &conexion, int base, const QString &raiz);

    // Code C on level L with multiplier A (the product of the quantities above it), quantity
    // Q and the running subtotal S of its parent: returns C's amount per unit of the parent,
    // adds A times it to the sum of its kind and appends its lines. 0 for a code the base
    // cannot price, and once the walk has stopped.
    double Evaluar_Componente(const QString &codigo, int nivel, double multiplicador, double cantidad, double subtotal);
    // The components of one evaluation on level L, in order: each quantity that is neither
    // empty nor "0", then the auxiliary means when they are a plain number, each over the
    // subtotal reached; returns that subtotal. `paso` hears of each component done.
    double Evaluar_Componentes(const ResultadoParametrica &r, int nivel, double multiplicador,
                               const std::function<void()> &paso = {});

    const CostesPartida &Sumas() const { return m_sumas; }
    const QList<LineaDescompuesto> &Lineas() const { return m_lineas; }
    QStringList Textos_Lineas() const;
    const RutaExpansion &Ruta() const { return m_ruta; }

private:
    struct Nodo {
        QString parametrica, unidad, resumen, descripcion;
        int tipo = 0;
        double precio = 0;
    };
    const Nodo *nodo(const QString &codigo);
    // Appends the line and, for a line of kind 35, evaluates what it is made of; its amount.
    double linea(const QString &codigo, int nivel, double multiplicador, double cantidad, double subtotal, int tipo,
                 double precio, const QString &unidad, const QString &resumen,
                 const std::function<double(int, double)> &partes);
    double parametrico(const QString &codigo, int nivel, double multiplicador, double cantidad, double subtotal);
    const QList<std::pair<QString, double>> &hojas(const QString &codigo);
    // What the family's definition gives for the options of the code's letters; nullptr when
    // the base has no such family or its definition fails.
    const ResultadoParametrica *evaluada(const QString &codigo);

    db::Connection &m_conexion;
    int m_base;
    RutaExpansion m_ruta;
    CostesPartida m_sumas;
    QList<LineaDescompuesto> m_lineas;
    QHash<QString, std::optional<Nodo>> m_nodos;
    QHash<QString, QList<std::pair<QString, double>>> m_hojas;
    QHash<QString, std::optional<ResultadoParametrica>> m_parametricas;
};

// What a price tree keeps of the parametric item last evaluated with "Paramétrica": one at a
// time, from that evaluation to the next one (or a cancelled one), whatever rows, nodes or
// bases are shown meanwhile.
struct EvaluacionParametrica {
    int base = -1;
    QString codigo;         // the item's CODIGO
    QString codigoDerivado; // with the option letters
    QString resumen, texto, descripcion;
    QString medAux; // the auxiliary means as a fraction, in the program's format
    QString precio;
    std::array<int, 4> opciones{-1, -1, -1, -1};
    QStringList componentes, cantidades1, cantidades2;
    QString REND_MO = QStringLiteral("0");
    QString CostUdMedAux = QStringLiteral("0");
    QString CostUdMo = QStringLiteral("0");
    QString CostUdMat = QStringLiteral("0");
    QString CostUdMaq = QStringLiteral("0");
    QStringList lineas;
    // Set while an evaluation runs: row changes and the level display wait for it.
    bool ejecutando = false;

    // Nothing evaluated, the five costs "0".
    void Olvidar();
    // The item of that base and code is the one evaluated.
    bool Es(int idbd, const QString &cod) const { return base >= 0 && idbd == base && cod == codigo; }
    // The evaluated price as a number.
    double Precio() const;
};

// What "Paramétrica" reads of the item in focus.
struct ItemParametrico {
    int base = -1;
    QString codigo, unidad, descripcion, parametrica;
};

// The "Paramétrica" button of both price trees: forgets the evaluation kept, and for an item
// with a definition lets the user choose its options; a direct price is taken as it is, else
// the components are evaluated against the item's base (the window disabled meanwhile, the
// progress shown for more than six of them, with `textoProgreso`). A cancelled choice, or a
// decomposition that leads back to itself or too deep (said once), leaves nothing evaluated.
// True when evaluated lines were made.
bool Evaluar_Item_Parametrico(QWidget &ventana, db::Connection &conexion, const ItemParametrico &item,
                              const QString &textoProgreso, EvaluacionParametrica &e);

} // namespace kuvo::pricedb
