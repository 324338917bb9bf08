#pragma once

#include "pricedb/arbolmateriales/fuentesmateriales.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QSqlQuery;

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// A node of the materials tree as the loader reads it.
struct NodoMateriales {
    QString clave;
    QString texto;
    int imagen = 0;
    // It may have children, read when they are first needed.
    bool conHijos = false;
    bool operator==(const NodoMateriales &) const = default;
};

// The FIEBDC items a tree is about: materials and machinery (types 20 and 30), or labour (10).
enum class HojasArbol { Materiales, ManoDeObra };

// The statements of the trees' loaders on one connection, each prepared once and kept while
// the connection's plans hold, so that a tree built anew (another base chosen) reuses them.
class SentenciasCarga {
public:
    explicit SentenciasCarga(db::Connection &conexion);
    ~SentenciasCarga();
    // The statement of the text, prepared (forward-only) when first asked for. Throws DbError.
    QSqlQuery &preparada(const QString &sql);

private:
    db::Connection &m_conexion;
    quint64 m_generacion = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_sentencias;
};

// Reads the materials tree of one source a level at a time, so that a base of any size opens
// at once: the top level, then the children of a node when the tree first needs them.
// - BD_MATERIALES: a root (empty key) whose children are the families, "KUVO." or "KUVOUSU."
//   followed by the family code; the KUVO view first deletes the families no material uses.
// - A FIEBDC base: its roots, keyed by code and captioned with the base's name, and the
//   chapters that hold items of the tree's types somewhere below them, each under its
//   parent, or at the top level when its parent is missing; captioned code - summary.
class CargaMateriales {
public:
    // Without `sentencias` the loader prepares its own.
    CargaMateriales(db::Connection &conexion, const FuenteMateriales &fuente, HojasArbol hojas = HojasArbol::Materiales,
                    std::shared_ptr<SentenciasCarga> sentencias = nullptr);
    ~CargaMateriales();
    CargaMateriales(CargaMateriales &&) noexcept;

    const FuenteMateriales &fuente() const { return m_fuente; }
    bool esFiebdc() const { return FuentesMateriales::EsBaseFiebdc(m_fuente.valor); }

    // Called between the rows of a step; false stops it, keeping what was read.
    std::function<bool()> paso;
    bool interrumpida() const { return m_interrumpida; }

    // The top level: the roots and then the chapters placed at the top (Sin_Padre).
    QList<NodoMateriales> Raices();
    // The roots alone: what the tree shows first.
    QList<NodoMateriales> Raices_Propias();
    // The chapters of a FIEBDC base whose parent is not in it, and of items that hang from
    // nothing, placed at the top; finding them reads every chapter of the base.
    QList<NodoMateriales> Sin_Padre();
    // The children of the node of the key, which is at that level of the tree (top level 0).
    QList<NodoMateriales> Hijos(const QString &clave, int nivel);
    // The keys from the top of the tree down to the node of the key, as the tree places it;
    // empty when the source has no such chapter. Whether the tree shows it is the children's
    // business: a chapter without materials below it is in no level.
    QStringList Cadena(const QString &clave);

    // The statement that reads the chapters under a chapter of a FIEBDC base (parameters: the
    // base, the parent's code): code, summary, whether items of the tree's types hang from it
    // (2) or from a chapter one or two levels below (1), whether chapters hang from it.
    static QString SentenciaHijos(HojasArbol hojas);
    // The statement that reads the roots of a FIEBDC base (parameters: the base, twice): code.
    static QString SentenciaRaices();

    // The chapter that the item of the code, of the tree's types, hangs from in FIEBDC base
    // `base` (the first in parent order); nullopt when the base has no such item.
    static std::optional<QString> CapituloDeHoja(db::Connection &conexion, int base, const QString &codigo,
                                                 HojasArbol hojas);

    // The family code of a node: what follows the key's first ".".
    static QString Familia(const QString &clave);
    static QString ClaveFamilia(int fuente, const QString &familia);
    // The picture of a node by its level.
    static int ImagenNivel(int nivel);
    // A chapter's caption: its code, and " - " and its summary when it has one.

private:
    struct Capitulo {
        QString codigo;
        QString resumen;
        bool directo = false;      // material items hang from it or from chapters up to two levels below
        bool subcapitulos = false; // has chapters below it
    };
    QSqlQuery &ejecutar(const QString &sql, const QVariantList &valores);
    static Capitulo capitulo(const QSqlQuery &q);
    QList<Capitulo> capitulosDe(const QString &padre);
    // Whether items of the tree's types hang somewhere below the chapter; nullopt while the
    // chapter's own row and what was worked out before do not tell.
    std::optional<bool> conocido(const Capitulo &capitulo) const;
    bool conMateriales(const Capitulo &capitulo);
    bool seguir();
    QList<NodoMateriales> familias();
    QList<NodoMateriales> nodosCapitulos(const QList<Capitulo> &capitulos, int nivel);

    db::Connection &m_conexion;
    FuenteMateriales m_fuente;
    // The columns of a chapter read, with the tree's item types.
    QString m_columnas;
    QString m_sentenciaHijos;
    bool m_interrumpida = false;
    // Whether a chapter holds materials below it, as worked out so far.
    QHash<QString, bool> m_conMateriales;
    std::shared_ptr<SentenciasCarga> m_sentencias;
};

} // namespace kuvo::pricedb
