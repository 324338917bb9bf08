#pragma once

#include <QCoreApplication>
#include <QString>

#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::budgets {

class TOperacionsDm;
class TPartidesDm;

// What a structure operation writes into the new priced line besides its place.
struct LineaNueva {
    // The target codes: the operation's own when it goes to its own group, the focused (or
    // last) row's otherwise.
    QString codbas, codcap, codobr, codcar;
    bool libre = false; // free operation: CODOPE "ZZZ", yields 0, price from precioLibre
    // The operation's fields (from its BD_UOPER row) or the free operation's.
    QString codope, unidad, descrip /* OPMEMO */, nombre /* TEXTO */;
    double rendOp = 0, rendAy = 0, rendPe = 0;
    QString precioLibre;        // free operation's unit price as text ("0" for a blank one)
    double crmo = 0, crmat = 0; // picker's regulators; both 0: the project's for CODBAS
};

// A chapter or work-unit number that would reach the limit of the numbering: what() is the
// translated message for the user. Nothing has been written.
class LimiteEstructura : public std::runtime_error {
public:
    explicit LimiteEstructura(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

// The structure operations of the open own-kind budget of the current project. Each call is one
// transaction; on failure the budget is as before, the line dataset is reopened and the
// exception reaches the caller. They return false when they did nothing (the silent refusals).
class EstructuraPresupuesto {
    Q_DECLARE_TR_FUNCTIONS(EstructuraPresupuesto)

public:
    EstructuraPresupuesto(core::TDBKUVO &dm, TOperacionsDm &ops, TPartidesDm &partides);
    ~EstructuraPresupuesto();

    // The EsAnexo of the chapter's PARTIDESGRUP row; false when there is none.
    static bool Capitulo_Es_Anexo(db::Connection &c, int idProyect, int capitulo);
    // Whether the current project has no line of the price-tree chapter (work unit) yet.
    bool Capitulo_Nuevo(const QString &codbas, const QString &codcap);
    bool UObra_Nueva(const QString &codbas, const QString &codcap, const QString &codobr);

    // Appending at the end of the line's group, creating chapter and work unit as needed.
    bool Anadir_Operacion_Por_UObra(bool capituloNuevo, bool uobraNueva, int numreg, const LineaNueva &l);
    bool Anadir_Operacion_Por_Capitulo(bool capituloNuevo, int numreg, const LineaNueva &l);
    // At the line dataset's current row, whose position the caller passes.
    bool Insertar_Operacion_Por_UObra(int numreg, int a, int b, int c, const LineaNueva &l);
    bool Insertar_Operacion_Por_Capitulo(int numreg, int a, int b, const LineaNueva &l);

    // Annex chapters and work units, each started with a blank line numbered numreg.
    bool Nuevo_Capitulo_Anexo_Por_Capitulo(int numreg);
    bool Nuevo_Capitulo_Anexo_Por_UObra(int numreg);
    bool Anadir_UObra_Anexa(int numreg);
    // Splits the current work unit at the current row; numreg -1 with conLinea false.
    bool Insertar_UObra_Anexa(int numreg, bool conLinea);

private:
    // Deleting, moving and renumbering run through the same transaction and shifts.
    friend class ReestructuraPresupuesto;

    // What the operations read of a row of the line dataset.
    struct Fila {
        bool hay = false;
        int tipus = 0, a = 0, b = 0, c = 0;
        QString codbas, codcap, codobr, codcar;
        bool anexo = false;
    };
    // Where the line dataset goes after the operation ("A;B" and their values).
    struct Destino {
        QString campos;
        QVariantList valores;
    };

    db::Connection &con();
    db::TableDataset &lineas();
    int proyecto();
    // Runs the operation in one transaction with the line dataset closed, then opens it on the
    // new row; on failure it opens it on the row it was on and the exception goes on.
    bool enTransaccion(const std::function<bool()> &operacion);
    static Fila leerFila(const db::Dataset &t);
    std::pair<Fila, Fila> filasEnFoco();

    void comprobarCapitulos(int idProyect);
    void comprobarUObras(int idProyect, int capitulo);
    void correrNumeros(const char *tabla, const char *columna, int idProyect, int capitulo, int desde, int paso = 1);
    void hacerHuecoCapitulo(int idProyect, int g);
    void hacerHuecoUObra(int idProyect, int e, int w);
    bool presupuestoVacio(int idProyect);
    void partirUObra(int idProyect, int a, int b, int c, int desde);

    QString textoCapitulo(const QString &codbas, const QString &codcap);
    void nuevoCapitulo(int idProyect, int a, const QString &codbas, const QString &codcap, const QString &texto, bool anexo);
    void nuevaUObra(int idProyect, int a, int b, const QString &codbas, const QString &codcap, const QString &codobr,
                    const QString &texto, bool anexo);
    void nuevaLinea(int idProyect, int numreg, int a, int b, int c, const LineaNueva &l, bool anexo);
    LineaNueva lineaEnBlanco(const QString &codcap, const QString &codobr) const;
    static void trasFila(const Fila &f, int &a, int &b, int &c, LineaNueva &l);
    int ultimaLinea(int idProyect, int a, int b, const char *columna);
    bool nuevoCapituloAnexo(int numreg, bool conUObra);

    core::TDBKUVO &m_dm;
    TOperacionsDm &m_ops;
    TPartidesDm &m_partides;
    // The new line, written through a dataset of its own with the line store's rules.
    std::unique_ptr<db::TableDataset> m_nueva;
    Destino m_destino;
};

} // namespace kuvo::budgets
