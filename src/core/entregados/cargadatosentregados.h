#pragma once

// The delivered price database: rows the program ships as text and writes into a database
// that holds none of them yet.
//
// Files: one UTF-8 file per table, data/precios/<TABLE>.tsv (the table's declared name, e.g.
// BD_UOPER.tsv), compiled into the program as a resource under /kuvo/precios (not installed into
// the program folder). Every .tsv in data/precios is taken; a table without a file gets nothing.
//  - A line starting with "#" is a comment; blank lines are ignored.
//  - The first other line holds the column names, tab-separated: any subset of the table's
//    columns, in any order (names compared without case).
//  - Then one row per line, fields tab-separated, as many as there are names. Escapes: "\t" tab,
//    "\n" line feed, "\r" carriage return, "\\" backslash; a field that is exactly "\N" is NULL.
//  - An empty field is an empty text, and NULL in a number, logical or date column.
//  - Numbers with "." for decimals and no thousands separator; logicals "true" / "false";
//    dates "yyyy-MM-dd".
//  - The scrambled columns (ROPERMATER.Descrip and RendTo, BD_RMOBRA.HOR_OP, HOR_AY, HOR_PE) are
//    written plain: RendTo and HOR_* as numbers with "." (or empty). The loader writes them
//    scrambled with the installation's key, amounts first written in the program's number form
//    with a decimal comma. ROPERMATER rows whose esManual is NULL are read as they are, so they
//    are written plain (amounts still with the decimal comma).
//  - EsManual / esManual, when present, is "false" or NULL (the files hold no user rows); a
//    table that has it and whose file leaves it out gets false.
//  - Left out, and filled by the loader: BD_MATERIALES.NUM_MATERIAL (numbered after the largest),
//    BD_FIEBDCBD.ID and BD_FIEBDCNODOS/BD_FIEBDCHOJAS.IDBD (the next base number, 2 on a new
//    database). The five cost columns of the FIEBDC items are computed after loading.
//  - ROPERMATER.CodMat names a BD_MATERIALES.CODMAT of the file, or is empty, or is a generic
//    family code of five characters ("06.AD"); every CODOPE of BD_RMOBRA and ROPERMATER names a
//    BD_UOPER row of the file.
//  - A text of a scrambled column must not hold the key character (a control character from 1
//    to 31), which would scramble to NUL.
//  - data/precios/externos/<name>: files copied into the external-files folder as the base
//    number + "-" + name, never over a file that exists.
// A file that breaks any of this is refused with its name and line, and nothing is written.
//
// Tables are loaded parents first: PARAMFAMILIA, PARAMDETALL, BD_FAMILIAS, BD_MATERIALES,
// BD_NTE, BD_UBASE, BD_UCAPI, BD_UOBRA, BD_UCARA, BD_UOPER, BD_RMOBRA, ROPERMATER, GANTT_KUVOPRED,
// GANTT_RAPIDOPRED, BD_FIEBDCBD, BD_FIEBDCNODOS, BD_FIEBDCHOJAS.
//
// The planning rules GANTT_KUVOPRED and GANTT_RAPIDOPRED hold no user rows: each is written
// whenever its table is empty, also into a database whose price rows were delivered before them.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace kuvo::db {
class Connection;
}

namespace kuvo::core {

// A delivered file that does not read: the message names the file and the line.
class ErrorDatosEntregados : public std::runtime_error {
public:
    explicit ErrorDatosEntregados(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

struct OpcionesDatosEntregados {
    // Folder holding <TABLE>.tsv and externos/; by default the compiled-in resource.
    QString carpeta;
    // Where the files of externos/ go; empty: the core data module's external-files folder.
    QString carpetaExternos;
    // The scrambling key; 0: the installation's.
    char16_t clave = 0;
    // Fills the five cost columns of the FIEBDC base just written (the price database's roll-up,
    // which the core does not link); wired by the application.
    std::function<void(db::Connection &, int idbd)> calcularBaseFiebdc;
};

// What a load wrote.
struct ResultadoDatosEntregados {
    int filas = 0;
    int idbd = 0;           // the FIEBDC base written, 0 when none
    QStringList tablas;     // the tables written
    QStringList bloqueadas; // left to the workstation that holds their lock
    QStringList ficheros;   // external files copied
};

// Writes the delivered rows, in one transaction, when no delivered price table holds a delivered
// row (and the rules whenever their table is empty); user rows (EsManual true) are never touched, and a row whose key exists is kept. Each table
// is locked while it is written; one locked by another workstation is left. Throws
// ErrorDatosEntregados for a file that does not read (nothing written) and db::DbError.
ResultadoDatosEntregados Cargar_Datos_Entregados_Precios(db::Connection &connection,
                                                         const OpcionesDatosEntregados &opciones = {});
// The same on the core data module's connection at start; a failure is logged and start-up
// goes on.
void Cargar_Datos_Entregados_Precios(const std::function<void(db::Connection &, int idbd)> &calcularBaseFiebdc);

// Reads and checks the files of the folder (empty: the compiled-in ones) with this key, writing
// nothing; the rows of each table. Throws ErrorDatosEntregados as the load does.
QHash<QString, int> Comprobar_Datos_Entregados(const QString &carpeta, char16_t clave);

// The tables in load order.
QStringList Tablas_Datos_Entregados();

} // namespace kuvo::core
