#pragma once

#include "projects/maestros/fichas/subcuentasmaestros.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace kuvo::db {
class Dataset;
}

namespace kuvo::projects {

// The mail merge of the master-file windows: the listed records written to the tab-separated
// "Combinar Correspondecia.txt" of the program folder, which the sample documents (or one the
// user picks) take as their data source.
namespace combinar {

inline constexpr const char *NombreFichero = "Combinar Correspondecia.txt";
inline constexpr const char *CartaMuestra = "Carta Mostra Kuvo.doc";
inline constexpr const char *FaxMuestra = "Fax Mostra Kuvo.doc";
inline constexpr const char *EtiquetasMuestra = "Etiquetes Mostra Kuvo.doc";

// The 14 column titles in the interface language, from the translations of the window of
// that kind (banks have no merge: the customers' titles).
QStringList Titulos(TipoMaestro tipo);
// The 14 values of the dataset's current row.
QStringList Valores(const db::Dataset &fila, TipoMaestro tipo);

// The file's bytes in Windows-1252, CR LF after each line, fields joined by one tab; a tab or
// line break inside a value becomes a blank. `sustituidos` tells whether some character has no
// place in the code page (written as "?").
QByteArray Contenido(const QStringList &titulos, const QList<QStringList> &filas, bool *sustituidos = nullptr);

// The file's path in the program folder.
QString RutaFichero();

struct Resultado {
    bool escrito = false;
    bool sustituidos = false;
    QString error;
};
// Writes the file anew from every row of the list (left on its first row). Nothing is thrown:
// a failure comes back in the result.
Resultado EscribirFicheroCombinar(db::Dataset &lista, TipoMaestro tipo);

// The sample document's path in the program folder.
QString RutaMuestra(const char *nombre);

// What the window's merge actions run: the file is written (the user told of a failure, or
// once of characters the code page lacks) and then the document is opened with the desktop
// (the user told, with its path, when it cannot be). False when nothing was opened.
bool Combinar(db::Dataset &lista, TipoMaestro tipo, const QString &documento);
// The custom document: asked for first (no filter); a cancel ends the action before anything is
// written.
bool Combinar_Personalizado(db::Dataset &lista, TipoMaestro tipo, QWidget *ventana);

} // namespace combinar
} // namespace kuvo::projects
