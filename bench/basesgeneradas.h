#pragma once

// Price databases of a chosen size for the tree benchmarks: a FIEBDC base and a KUVO tree of
// positions with their operations, written straight into the tables (tables already created).
#include "platform/db/connection.h"

#include <QString>
#include <QStringList>

namespace kuvo::bench {

// The shape for `nodos` nodes (50,000: 2,000 chapters on three levels under one root, 48,000
// items, 150,000 decomposition lines; smaller sizes scale every figure but the 20 chapters
// of the first level, so that the first level is the same whatever the size).
struct BaseFiebdcGenerada {
    int id = 0;
    QString raiz;                 // the root node's code (CODIGOPADRE null, as the importer writes it)
    QString capituloSubcapitulos; // a first-level chapter with nodos / 100 sub-chapters (500)
    int subcapitulos = 0;
    QString capituloPartidas; // a third-level chapter holding nodos / 50 items (1,000)
    int partidasCapitulo = 0;
    QString partidaProfunda;  // an item five levels down: root, three chapters, the item
    QString materialProfundo; // the first material among the items of that chapter
    QStringList ancestros;    // its four ancestors, from the root down
    int capitulos = 0;        // TIPONODO 0, the root not counted
    int capitulosPrimerNivel = 0;
    int partidas = 0;         // TIPONODO 1
    int partidasMateriales = 0; // of them, TIPO 20 or 30
    int lineas = 0;           // BD_FIEBDCHOJAS rows
};

// Writes base `id` (2 or more) of about `nodos` nodes, named `nombre`, in one transaction.
BaseFiebdcGenerada generarBaseFiebdc(db::Connection &c, int id, int nodos,
                                     const QString &nombre = QStringLiteral("Base generada"));

// `caracteristicas` BD_UCARA rows (50,000: 10 base units, a chapter with 500 works, the
// rest in chapters of 25 works of 10 characteristics) with their BD_UBASE, BD_UCAPI and
// BD_UOBRA rows, and one operation per tenth characteristic (a tenth of them the user's,
// EsManual true) besides a characteristic with caracteristicas / 50 operations (1,000).
struct ArbolKuvoGenerado {
    int bases = 0, capitulos = 0, obras = 0, caracteristicas = 0, operaciones = 0;
    // The chapter with caracteristicas / 100 works: CODBAS and CODCAP.
    QString baseObras, capituloObras;
    int obrasCapitulo = 0;
    // The characteristic with the many operations: its four codes.
    QStringList posicionOperaciones;
    int operacionesPosicion = 0;
    // An operation of the last characteristic, and its four position codes.
    QString operacionProfunda;
    QStringList posicionProfunda;
};

ArbolKuvoGenerado generarArbolKuvo(db::Connection &c, int caracteristicas);

} // namespace kuvo::bench
