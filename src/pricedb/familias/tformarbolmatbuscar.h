#pragma once

#include "pricedb/dialogos/dialogobuscar.h"

#include <QString>

namespace kuvo::pricedb {

class TFrm_ArbolGeneralMateriales;

// "Buscar" of the materials tree: the materials whose description holds a text, or whose code
// begins with it, among the material items of a FIEBDC base (types 20 and 30), every material,
// or the users' materials.
class TFormArbolMatBuscar : public DialogoBuscar {
    Q_OBJECT

public:
    enum class Modo { FIEBDC, Kuvo, Usuario };

    explicit TFormArbolMatBuscar(QWidget *parent = nullptr);

    // Each returns the code picked: empty when nothing matches (the user is told) or the user
    // cancels.
    static QString Buscar_Material_FIEBDC(const QString &texto, int base);
    static QString Buscar_Material_Kuvo(const QString &texto);
    static QString Buscar_Material_Usuario(const QString &texto);

    // The query of a search. The typed text is bound, upper-cased, as a LIKE pattern in which
    // '%' and '_' act as wildcards and a '\' stands for itself.
    static db::SqlStatement Consulta(Modo modo, const QString &texto, int base = 0);

private:
    static QString buscar(Modo modo, const QString &texto, int base);
    void retraducir();
};

// The search of the tree's box: the text as an exact code of the tree's source, else the
// code picked in "Buscar" (nothing more is said when that one is not in the tree either). The
// tree then shows the material's family or chapter with its row current; false when it does not.
bool Buscar_Material_Arbol(TFrm_ArbolGeneralMateriales &arbol, const QString &texto);

} // namespace kuvo::pricedb
