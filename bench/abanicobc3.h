#pragma once

// A FIEBDC-3 file of levels of items, each decomposed into every item of the next (the last
// level of materials at 2): the paths through them grow as width^levels, the lines as
// levels·width².
#include <QByteArray>
#include <QString>

namespace kuvo::bench {

inline QByteArray abanicoBc3(int niveles, int ancho)
{
    QString t = QStringLiteral("~V|KUVO|FIEBDC-3/2020|Generador||ANSI|\n~C|OBRA##||Abanico|0||0|\n");
    const auto codigo = [](int v, int i) { return QStringLiteral("N%1_%2").arg(v).arg(i); };
    for (int v = 0; v < niveles; ++v)
        for (int i = 0; i < ancho; ++i)
            t += QStringLiteral("~C|%1|u|Nivel %2|2||%3|\n").arg(codigo(v, i)).arg(v).arg(v + 1 == niveles ? 3 : 0);
    for (int v = 0; v + 1 < niveles; ++v)
        for (int i = 0; i < ancho; ++i) {
            t += QStringLiteral("~D|%1|").arg(codigo(v, i));
            for (int j = 0; j < ancho; ++j)
                t += codigo(v + 1, j) + QStringLiteral("\\1\\1\\");
            t += QStringLiteral("|\n");
        }
    return t.toLatin1();
}

} // namespace kuvo::bench
