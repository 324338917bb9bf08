#pragma once

#include <QObject>

namespace kuvo::pricedb {

// What a window that changed the entries of the price database tells the windows that show
// them: the operations tree frees itself when it hears it, so that its next use builds it
// again with the changed entries. The trees connect to the signal; the dialogs that change
// entries call the function.
class AvisosBasePrecios : public QObject {
    Q_OBJECT

public:
    static AvisosBasePrecios &instance();

    static void Liberar_Arbol_Operaciones();

signals:
    void arbolOperacionesCaducado();

private:
    AvisosBasePrecios() = default;
};

} // namespace kuvo::pricedb
