#pragma once

#include "platform/db/sqlstatement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace kuvo::db {
class Connection;
}

namespace kuvo::pricedb {

// The databases the operations tree shows: the delivered one, the user's entries, and every
// imported FIEBDC base by its number (2 on); none before a choice.
struct BaseArbol {
    enum : int { Ninguna = -1, Kuvo = 0, Usuario = 1 };
};

// Keys of the tree's nodes: "KUVO." + the codes of the position, each followed by "."; under the
// user database "KUVOUSUARIO", "FIEBDCUSUARIO" and "RAPIDOUSUARIO" with the same pattern; a
// FIEBDC chapter by its code; the roots of the delivered and the user database by an empty key.
namespace claves {
inline const QString Kuvo = QStringLiteral("KUVO");
inline const QString KuvoUsuario = QStringLiteral("KUVOUSUARIO");
inline const QString FiebdcUsuario = QStringLiteral("FIEBDCUSUARIO");
inline const QString RapidoUsuario = QStringLiteral("RAPIDOUSUARIO");

// The text between the n-th dot and the next one (n from 1); empty when that dot is missing.
QString Componente(const QString &clave, int n);
// How many components the key holds (dots that close one).
int Componentes(const QString &clave);
// The prefix and the components, each followed by ".".
QString Componer(const QString &prefijo, const QStringList &codigos);
} // namespace claves

// One node of the tree as the loader hands it over.
struct NodoArbolOperaciones {
    QString clave;
    QString texto;
    int imagen = 0;
    // The node may hold children, read when it is first opened.
    bool conHijos = false;

    bool operator==(const NodoArbolOperaciones &) const = default;
};

// What the operations tree reads of a database, a level at a time: the top level when the
// database is chosen, a node's children when it is first opened or selected, and the chain of
// keys down to a node that a search needs. Every value is bound.
class CargadorArbolOperaciones {
public:
    CargadorArbolOperaciones(db::Connection &conexion, int base, const QString &nombreBase);

    int base() const { return m_base; }

    // Asked before every row: true stops the reading where it is (the rows read stay).
    std::function<bool()> detener;

    // The roots: "Base de Datos KUVO", "Base de Datos de Usuario" or, for a FIEBDC base, its root
    // nodes captioned with the base's name.
    QList<NodoArbolOperaciones> Nivel_Superior();
    // The chapters of a FIEBDC base whose parent is no node of the base: they go to the top level.
    // (One under an item has a parent, and no place in the tree.)
    QList<NodoArbolOperaciones> Capitulos_Sin_Padre();
    // The children of the node of that key and level (the roots are level 0).
    QList<NodoArbolOperaciones> Hijos(const QString &clave, int nivel);
    // The keys from the top level down to the node of that key, the node's own last. A FIEBDC
    // chapter's chain is read up its parents (at most 100, a loop stops it); a chain that leaves
    // the base ends at the chapter whose parent is missing, which is a top-level node.
    QStringList Cadena(const QString &clave);

    // The parent code of the FIEBDC node of that code and kind (0 chapter, 1 item, -1 either)
    // in a base; invalid when there is none.
    QVariant Padre(int base, const QString &codigo, int tipoNodo);

    // A FIEBDC chapter's caption: its code, " - " and its summary when it has one.

private:
    using Fila = std::function<void(const QList<QVariant> &valores)>;
    bool leer(const db::SqlStatement &consulta, const Fila &fila);
    // The codes of a level, in order, each with its caption (empty when its row is missing),
    // read by a statement of both.
    void leerConTextos(const db::SqlStatement &consulta,
                       const std::function<void(const QString &codigo, const QString &texto)> &fila);
    // The same from a statement of the codes and one of the captions by code.
    void leerConTextos(const db::SqlStatement &codigos, const db::SqlStatement &textos,
                       const std::function<void(const QString &codigo, const QString &texto)> &fila);
    QList<NodoArbolOperaciones> hijosKuvo(const QString &clave);
    QList<NodoArbolOperaciones> hijosUsuario(const QString &clave);
    QList<NodoArbolOperaciones> hijosFiebdc(const QString &clave, int nivel);

    db::Connection &m_conexion;
    int m_base;
    QString m_nombre;
};

} // namespace kuvo::pricedb
