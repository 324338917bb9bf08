#pragma once

#include "pricedb/dialogos/dialogobuscar.h"

#include <QString>

namespace kuvo::pricedb {

// "Buscar" of the labour tree: the labour whose description holds a text, or whose code begins
// with it, among a FIEBDC base's labour items (type 10) or the user's labour.
class TFormArbolMOBuscar : public DialogoBuscar {
    Q_OBJECT

public:
    enum class Modo { FIEBDC, Usuario };

    explicit TFormArbolMOBuscar(QWidget *parent = nullptr);

    // Each returns the code picked: empty when nothing matches (the user is told) or the user
    // cancels.
    static QString BuscarManoObraFIEBDC(const QString &texto, int base);
    static QString BuscarManoObraUsuario(const QString &texto);

    // The query of a search, the typed text bound upper-cased as a LIKE pattern.
    static db::SqlStatement Consulta(Modo modo, const QString &texto, int base = 0);

private:
    static QString buscar(Modo modo, const QString &texto, int base);
    void retraducir();
};

} // namespace kuvo::pricedb
