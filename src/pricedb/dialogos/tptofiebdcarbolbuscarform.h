#pragma once

#include "pricedb/dialogos/dialogobuscar.h"

#include <QString>

namespace kuvo::db {
class Dataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// "Buscar": the items whose description holds a text, or whose code begins with it, in one of
// three scopes; the user picks one with a double click or "Aceptar". Made and freed per search.
class TPtoFIEBDCArbolBuscarForm : public DialogoBuscar {
    Q_OBJECT

public:
    // A FIEBDC price base, the own-kind operations, or the user's own entries of every kind.
    enum class Modo { FIEBDC, Kuvo, Usuario };

    explicit TPtoFIEBDCArbolBuscarForm(Modo modo, QWidget *parent = nullptr);

    // Each returns the code picked: empty when nothing matches (the user is told) or the user
    // cancels. The user-entries search returns the code after its kind's letter: "F" a FIEBDC
    // item of the user base, "R" a user operation, "A" a quick user operation's number.
    static QString Buscar_Operacion_FIEBDC(const QString &texto, int base);
    static QString Buscar_Operacion_Kuvo(const QString &texto);
    static QString Buscar_Operacion_Usuario(const QString &texto);

    // The query of a search. The typed text is bound, upper-cased, as a LIKE pattern in which
    // '%' and '_' act as wildcards and a '\' stands for itself.
    static db::SqlStatement Consulta(Modo modo, const QString &texto, int base = 0);

    Modo modo() const { return m_modo; }
    void qrBuscarCalcFields(db::Dataset &fila) const;

private:
    static QString buscar(Modo modo, const QString &texto, int base);
    void retraducir();

    Modo m_modo;
};

} // namespace kuvo::pricedb
