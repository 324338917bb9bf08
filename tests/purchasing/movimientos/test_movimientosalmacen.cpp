/*
 * Exercises stock movements through the test database: transfers between warehouses and sites, and
 * counts that correct the stock of one place. A typical test inserts stock rows, builds a document
 * from lines whose price and book stock are read at that moment, registers it and reads the stock
 * back, so the rows must exist before the lines are built. Refusals and provoked failures are
 * judged by comparing a snapshot taken before with one taken after. Tests driven by a table of
 * cases reuse one database and clear the stock rows between rounds where a case needs its own.
 * Document validation and movement types are checked without a database.
 */
#include "purchasing/movimientos/movimientosalmacen.h"
#include "purchasing/pedidos/pedidosdatos.h"

#include "falloprovocado.h"
#include "../estadocompras.h"
#include "../filascompras.h"
#include "proyectofixture.h"

#include <QSqlQuery>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;
using namespace kuvo::purchasing::movimientos;

namespace {

const LugarStock AlmA = LugarStock::Almacen("A");
const LugarStock AlmB = LugarStock::Almacen("B");
// The number matters beyond this line: one test updates the site's row by raw SQL with Proyecto =
// 7, so both must change together.
const LugarStock ObraP = LugarStock::Obra(7);
const LugarStock ObraQ = LugarStock::Obra(8);

class Movimientos : public ProyectoTest {
protected:
    void fila(const LugarStock &l, const QString &material, double stock, double coste)
    {
        filaStock(db(), l, material, stock, coste);
    }
    QVariantList stock(const LugarStock &l, const QString &material) { return leerStock(db(), l, material); }
    // A transfer line as the record fills it: the origin's average as price.
    LineaDocumentoStock traslado(const LugarStock &origen, const QString &material, double cantidad)
    {
        LineaDocumentoStock l;
        l.material = material;
        l.unidad = QStringLiteral("u");
        l.descMaterial = QStringLiteral("Material ") + material;
        double s = 0;
        // Stock and average are a snapshot taken while the line is built. A row inserted or
        // changed afterwards does not reach the line.
        Leer_Stock(db(), origen, 1, material, s, l.precio);
        l.stockActual = s;
        l.cantidad = cantidad;
        l.total = Total_Linea(l.precio, cantidad, 0, 0);
        return l;
    }
    // A count line carries the book stock and the counted stock. The journal later shows book
    // minus counted, so 8 counted as 5 is journalled as 3.
    static LineaDocumentoStock cuenta(const QString &material, double libro, double contado)
    {
        LineaDocumentoStock l;
        l.material = material;
        l.stockActual = libro;
        l.stockCorrecto = contado;
        return l;
    }
    static DocumentoStock documento(int tipo, const LugarStock &origen, const LugarStock &destino,
                                    QVector<LineaDocumentoStock> lineas)
    {
        DocumentoStock d;
        // The reference is filled because Comprobar_Documento refuses a document whose reference
        // is empty or blank.
        d.refProveedor = QStringLiteral("MOV-1");
        d.fecha = QDate(2026, 5, 4);
        d.tipoMov = tipo;
        d.origen = origen;
        d.destino = destino;
        d.lineas = std::move(lineas);
        return d;
    }
    Registro registrar(const DocumentoStock &d, int editado = 0) { return Registrar_Movimiento(db(), d, editado); }
    int registrado(const DocumentoStock &d, int editado = 0)
    {
        const Registro r = registrar(d, editado);
        // EXPECT rather than ASSERT, because fatal assertions need a void function. A failed
        // registration is reported, yet the caller goes on with whatever number came back.
        EXPECT_EQ(r.estado, Registro::Estado::Registrado) << r.detalle.toStdString();
        return r.numero;
    }
    QVariantList diario(int id)
    {
        // Ordered by line so that callers can compare the quantities by position.
        db::SqlStatement s("SELECT Cantidad FROM BD_STOCKSMOV WHERE IdMov = :n ORDER BY IdMovLin");
        QVariantList r;
        QSqlQuery q = db().exec(s.bind("n", id));
        while (q.next())
            r << q.value(0).toDouble();
        return r;
    }
    int cabeceras(int id)
    {
        db::SqlStatement s("SELECT COUNT(*) FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n");
        return db().scalar(s.bind("n", id)).toInt();
    }
};

struct CasoDisponible {
    const char *nombre;
    // Each quantity becomes a line of its own for the same material, all drawing on one stock of
    // 10.
    QVector<double> cantidades;
    bool aceptado;
};

// Lines of one material are added up before they are compared with the origin. 6 and 5 would each
// fit into 10, but together they ask for 11 and the document is refused, while 5 and 5 use up
// exactly 10 and pass.
TEST_F(Movimientos, SeveralLinesOfOneMaterialAreJudgedTogetherAgainstTheOriginsStock)
{
    const CasoDisponible casos[] = {
        {"6 and 5 against 10", {6, 5}, false},
        {"5 and 5 against 10", {5, 5}, true},
        {"exactly the stock", {10}, true},
        {"a hair beyond", {10.01}, false},
    };
    for (const CasoDisponible &c : casos) {
        db().execRaw("DELETE FROM BD_STOCKS");
        fila(AlmA, "M1", 10, 4);
        // Taken after the row is inserted, so that a refusal is compared with the state the
        // registration really started from.
        const QStringList antes = todoStock(db());
        QVector<LineaDocumentoStock> lineas;
        for (double q : c.cantidades)
            lineas << traslado(AlmA, "M1", q);
        const Registro r = registrar(documento(AlmacenAObra, AlmA, ObraP, lineas));
        if (c.aceptado) {
            EXPECT_EQ(r.estado, Registro::Estado::Registrado) << c.nombre;
            // The loop empties BD_STOCKS only, so the accepted document and its journal lines are
            // taken away here before the next case.
            Eliminar_Movimiento(db(), r.numero);
        } else {
            EXPECT_EQ(r.estado, Registro::Estado::StockInsuficiente) << c.nombre;
            // The refusal names the material by the description of the line, which traslado builds
            // as "Material " plus the code.
            EXPECT_EQ(r.descripcion, QStringLiteral("Material M1")) << c.nombre;
            EXPECT_EQ(todoStock(db()), antes) << c.nombre;
        }
    }
}

TEST_F(Movimientos, AMaterialTheOriginNeverHeldIsRefusedAndNothingIsWritten)
{
    fila(AlmA, "M1", 10, 4);
    const QStringList antes = todoStock(db());
    const Registro r =
        registrar(documento(AlmacenAAlmacen, AlmA, AlmB, {traslado(AlmA, "M1", 2), traslado(AlmA, "M9", 1)}));
    EXPECT_EQ(r.estado, Registro::Estado::StockInsuficiente);
    EXPECT_EQ(todoStock(db()), antes);
}

struct CasoMedio {
    const char *nombre;
    // Tells a destination without a row from one whose row holds zeros.
    bool filaDestino;
    double stockDestino, costeDestino, cantidad, costeOrigen;
    double stockFinal, costeFinal;
};

// The destination's cost is the weighted average: (10 x 5 + 10 x 7) / 20 = 6, and (3 x 1 + 3 x
// 4/3) / 6 = 1.1667, kept as 1.17. Negative stock does not enter the average: -10 at 3 receiving
// 12 at 2 would give -6 / 2 = -3, so the 2 units left take the incoming cost of 2. A resulting
// stock of 0 costs 0.
TEST_F(Movimientos, TheDestinationKeepsARunningAverageAndTheOriginKeepsItsOwn)
{
    const CasoMedio casos[] = {
        {"10 at 5.00 receiving 10 at 7.00", true, 10, 5, 10, 7, 20, 6},
        {"a new row at the incoming cost", false, 0, 0, 4, 2.5, 4, 2.5},
        {"a new row of quantity 0 costs 0", false, 0, 0, 0, 2.5, 0, 0},
        {"-10 receiving 10 gives 0 at 0", true, -10, 3, 10, 2, 0, 0},
        {"-10 receiving 12 at 24.00 costs 2.00, not -3.00", true, -10, 3, 12, 2, 2, 2},
        {"rounded to cents", true, 3, 1, 3, 4.0 / 3, 6, 1.17},
    };
    for (const CasoMedio &c : casos) {
        db().execRaw("DELETE FROM BD_STOCKS");
        // 50 units cover the largest quantity of the table, 12, so no case is refused for want of
        // stock. The average set here becomes the price of the line.
        fila(ObraP, "M1", 50, c.costeOrigen);
        if (c.filaDestino)
            fila(ObraQ, "M1", c.stockDestino, c.costeDestino);
        registrado(documento(ObraAObra, ObraP, ObraQ, {traslado(ObraP, "M1", c.cantidad)}));
        EXPECT_EQ(stock(ObraQ, "M1"), (QVariantList{c.stockFinal, c.costeFinal})) << c.nombre;
        // The origin loses the quantity but keeps its average unrounded, as the case of 4/3 shows.
        EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{50 - c.cantidad, c.costeOrigen})) << c.nombre;
    }
}

struct CasoCuenta {
    const char *nombre;
    bool fila;
    double libro, contado;
    // The journalled difference is book minus counted: positive when stock is missing, negative
    // when there is more than the book says.
    double diario, stockFinal, costeFinal;
};

// The counted figure replaces the stock and the average stays at 4 whether the stock falls to 5 or
// rises to 12. Where no row existed, one is made with the counted stock at cost 0. A count without
// a difference still leaves a journal line of 0.
TEST_F(Movimientos, ARegularisationSetsTheCountedStockAndNeverTheAverage)
{
    const CasoCuenta casos[] = {
        {"8 counted as 5", true, 8, 5, 3, 5, 4},
        {"8 counted as 12", true, 8, 12, -4, 12, 4},
        {"a count equal to the book is still written", true, 8, 8, 0, 8, 4},
        {"a place without the row gets the counted stock", false, 0, 6, -6, 6, 0},
    };
    for (const CasoCuenta &c : casos) {
        db().execRaw("DELETE FROM BD_STOCKS");
        if (c.fila)
            fila(AlmA, "M1", c.libro, 4);
        // The destination stays empty because a count concerns a single place.
        const int n = registrado(documento(RegularizacionAlmacen, AlmA, LugarStock(), {cuenta("M1", c.libro, c.contado)}));
        EXPECT_EQ(diario(n), (QVariantList{c.diario})) << c.nombre;
        EXPECT_EQ(stock(AlmA, "M1"), (QVariantList{c.stockFinal, c.costeFinal})) << c.nombre;
    }
}

TEST_F(Movimientos, ASiteRegularisationIsNeverRefusedForWantOfStock)
{
    fila(ObraP, "M1", 2, 3);
    // Counting -4 against a book of 2 journals 2 - (-4) = 6, more than the site holds. That would
    // refuse a transfer, but a count goes through and leaves the stock negative.
    const int n = registrado(documento(RegularizacionObra, ObraP, LugarStock(), {cuenta("M1", 2, -4)}));
    EXPECT_EQ(diario(n), (QVariantList{6.0}));
    EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{-4.0, 3.0}));
}

// Reversal moves quantities, not costs. The transfer makes the site's average (10 x 6 + 10 x 4) /
// 20 = 5, and after the deletion the site has its 10 units back but still at 5 instead of the
// earlier 6. For a count the journalled difference is added back: 5 + 3 = 8.
TEST_F(Movimientos, DeletingPutsTheStockBackLeavingTheAveragesAndRemovesTheDocument)
{
    fila(AlmA, "M1", 10, 4);
    fila(ObraP, "M1", 10, 6);
    const int t = registrado(documento(AlmacenAObra, AlmA, ObraP, {traslado(AlmA, "M1", 10)}));
    EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{20.0, 5.0}));
    Eliminar_Movimiento(db(), t);
    EXPECT_EQ(stock(AlmA, "M1"), (QVariantList{10.0, 4.0}));
    EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{10.0, 5.0}));
    EXPECT_EQ(cabeceras(t), 0);
    EXPECT_TRUE(diario(t).isEmpty());

    fila(AlmB, "M1", 8, 2);
    const int r = registrado(documento(RegularizacionAlmacen, AlmB, LugarStock(), {cuenta("M1", 8, 5)}));
    Eliminar_Movimiento(db(), r);
    EXPECT_EQ(stock(AlmB, "M1"), (QVariantList{8.0, 2.0}));
}

TEST_F(Movimientos, DeletingATransferWhoseDestinationConsumedLeavesItNegative)
{
    fila(AlmA, "M1", 10, 4);
    const int t = registrado(documento(AlmacenAObra, AlmA, ObraP, {traslado(AlmA, "M1", 6)}));
    // Stands for the site using up 5 of the 6 units it received. The deletion is not refused for
    // that: it takes the 6 back from the 1 left, which gives -5.
    db().execRaw("UPDATE BD_STOCKS SET StockDisponible = 1 WHERE Proyecto = 7");
    Eliminar_Movimiento(db(), t);
    EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{-5.0, 4.0}));
    EXPECT_EQ(stock(AlmA, "M1"), (QVariantList{10.0, 4.0}));
}

TEST_F(Movimientos, ADeletionMakesTheRowsThatAreGone)
{
    fila(AlmA, "M1", 10, 4);
    fila(AlmB, "M2", 8, 2);
    const int t = registrado(documento(AlmacenAAlmacen, AlmA, AlmB, {traslado(AlmA, "M1", 5)}));
    const int r = registrado(documento(RegularizacionAlmacen, AlmB, LugarStock(), {cuenta("M2", 8, 5)}));
    // Both documents are already registered, so each deletion has to create the rows it would
    // otherwise update.
    db().execRaw("DELETE FROM BD_STOCKS");
    Eliminar_Movimiento(db(), t);
    // The origin gets the quantity at the line's unit cost, the destination minus it.
    EXPECT_EQ(stock(AlmA, "M1"), (QVariantList{5.0, 4.0}));
    EXPECT_EQ(stock(AlmB, "M1"), (QVariantList{-5.0, 4.0}));
    Eliminar_Movimiento(db(), r);
    // A count's missing row: minus the counted stock, at no cost.
    EXPECT_EQ(stock(AlmB, "M2"), (QVariantList{-5.0, 0.0}));
}

TEST_F(Movimientos, AnEditReversesTheStoredVersionFirstAndTakesANewNumber)
{
    fila(AlmA, "M1", 10, 4);
    const int primero = registrado(documento(AlmacenAObra, AlmA, ObraP, {traslado(AlmA, "M1", 10)}));
    // Registered in between so that the edit's number can be told apart: the edited document must
    // be numbered after this one, not keep or reuse its own. Counting 10 as 10 leaves the stock
    // alone.
    const int otro = registrado(documento(RegularizacionObra, ObraP, LugarStock(), {cuenta("M1", 10, 10)}));
    // The whole stock moved: saved again unchanged it passes, its own quantity counting.
    DocumentoStock d = documento(AlmacenAObra, AlmA, ObraP, {traslado(AlmA, "M1", 0)});
    d.lineas[0].cantidad = 10;
    d.lineas[0].precio = 4;
    d.lineas[0].total = 40;
    // The old version is undone first, which brings the origin back to 10, and only then is the
    // new quantity of 10 judged. Against the current stock of 0 it would be refused.
    const int nuevo = registrado(d, primero);
    EXPECT_EQ(nuevo, otro + 1);
    EXPECT_EQ(cabeceras(primero), 0);
    EXPECT_EQ(stock(AlmA, "M1"), (QVariantList{0.0, 4.0}));
    EXPECT_EQ(stock(ObraP, "M1"), (QVariantList{10.0, 4.0}));
    // Beyond the old quantity it is refused and the stored version stays.
    const QStringList antes = todoStock(db());
    // Undoing the stored version frees 10 units, so 11 is one too many. The snapshot shows that
    // this undoing is itself taken back when the edit is refused.
    d.lineas[0].cantidad = 11;
    EXPECT_EQ(registrar(d, nuevo).estado, Registro::Estado::StockInsuficiente);
    EXPECT_EQ(todoStock(db()), antes);
}

struct CasoFallo {
    const char *tabla;
    const char *suceso;
    // An edit is a reversal followed by a posting, so it is marked for the writes of either. A
    // plain posting deletes nothing.
    bool registrar, modificar, borrar; // the operations that write there
};

TEST_F(Movimientos, AFailureAfterTheFirstWriteLeavesStockJournalAndDocumentAsTheyWere)
{
    fila(AlmA, "M1", 10, 4);
    const DocumentoStock d = documento(AlmacenAAlmacen, AlmA, AlmB, {traslado(AlmA, "M1", 3)});
    // This document must survive the whole loop, since each edit and deletion below works on it.
    // Its registration also gives warehouse B its row, so deleting it updates BD_STOCKS and
    // inserts nothing there.
    const int n = registrado(d);
    const CasoFallo casos[] = {
        {"BD_MOVSALMACENLIN", "INSERT", true, true, false}, {"BD_STOCKSMOV", "INSERT", true, true, false},
        {"BD_STOCKS", "UPDATE", true, true, true},          {"BD_STOCKS", "INSERT", true, true, false},
        {"BD_STOCKSMOV", "DELETE", false, true, true},      {"BD_MOVSALMACENLIN", "DELETE", false, true, true},
        {"BD_MOVSALMACENCAB", "DELETE", false, true, true},
    };
    // Into a warehouse without a row, so that the posting inserts one.
    DocumentoStock nuevoDestino = d;
    nuevoDestino.destino = LugarStock::Almacen("C");
    // One snapshot serves all cases because each operation below is expected to fail and leave no
    // trace.
    const QStringList antes = todoStock(db());
    for (const CasoFallo &c : casos) {
        // The condition 1 = 1 holds for any row, so the first write of this kind to the table
        // fails. The object lives for one round of the loop.
        FalloProvocado fallo(db(), QLatin1String(c.tabla), QLatin1String(c.suceso), QStringLiteral("1 = 1"));
        const std::string caso = std::string(c.tabla) + " " + c.suceso;
        if (c.registrar) {
            // The two entry points report a failed write differently: registering returns the
            // state Fallo, whereas deleting lets DbError through.
            EXPECT_EQ(registrar(nuevoDestino).estado, Registro::Estado::Fallo) << caso;
            EXPECT_EQ(todoStock(db()), antes) << "posting, " << caso;
        }
        if (c.modificar) {
            EXPECT_EQ(registrar(nuevoDestino, n).estado, Registro::Estado::Fallo) << caso;
            EXPECT_EQ(todoStock(db()), antes) << "edit, " << caso;
        }
        if (c.borrar) {
            EXPECT_THROW(Eliminar_Movimiento(db(), n), db::DbError) << caso;
            EXPECT_EQ(todoStock(db()), antes) << "reversal, " << caso;
        }
    }
}

struct CasoDocumento {
    const char *nombre;
    int tipo;
    LugarStock origen, destino;
    QString ref;
    int lineas;
    const char *mensaje; // its start; empty: accepted
};

// Each refused case breaks a single rule, so the message shows which check answered. A count is
// accepted without a destination, while a transfer is not.
TEST(ComprobarDocumento, RefusesInTheRecordsOrder)
{
    const CasoDocumento casos[] = {
        {"no reference", AlmacenAObra, AlmA, ObraP, QString(), 1, "Debe indicar una referencia"},
        {"blank reference", AlmacenAObra, AlmA, ObraP, QStringLiteral("  "), 1, "Debe indicar una referencia"},
        {"no origin", AlmacenAObra, LugarStock(), ObraP, QStringLiteral("R"), 1, "Debe indicar el origen"},
        {"no destination", AlmacenAObra, AlmA, LugarStock(), QStringLiteral("R"), 1, "Debe indicar el destino"},
        {"same site", ObraAObra, ObraP, ObraP, QStringLiteral("R"), 1, "El origen y destino del material no puede ser la misma obra"},
        {"same warehouse", AlmacenAAlmacen, AlmA, AlmA, QStringLiteral("R"), 1, "El origen y destino del material no puede ser el mismo almac"},
        {"no lines", AlmacenAAlmacen, AlmA, AlmB, QStringLiteral("R"), 0, "La lista de materiales"},
        {"a count has no destination", RegularizacionObra, ObraP, LugarStock(), QStringLiteral("R"), 1, ""},
        {"a transfer", ObraAAlmacen, ObraP, AlmA, QStringLiteral("R"), 1, ""},
    };
    for (const CasoDocumento &c : casos) {
        DocumentoStock d;
        d.tipoMov = c.tipo;
        d.origen = c.origen;
        d.destino = c.destino;
        d.refProveedor = c.ref;
        // The lines are default ones without material or quantity, and the accepted cases pass
        // with them: this check asks only whether there are lines.
        d.lineas.resize(c.lineas);
        const QString m = Comprobar_Documento(d);
        if (*c.mensaje == 0)
            EXPECT_TRUE(m.isEmpty()) << c.nombre << ": " << m.toStdString();
        else
            EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.mensaje))) << c.nombre << ": " << m.toStdString();
    }
}

// Positions count from 0 within the list, so type 8 is at 4, and a type outside it gives -1. Types
// below 8 are transfers and show a destination; 8 and 9 do not. By their sides, 2 goes from site
// to warehouse, 3 from warehouse to site, 4 between warehouses and 5 between sites.
TEST(TiposMovimiento, NameTheirSidesAndPositions)
{
    EXPECT_EQ(Tipos(), (QVector<int>{2, 3, 4, 5, 8, 9}));
    EXPECT_EQ(Posicion_De_Tipo(8), 4);
    EXPECT_EQ(Posicion_De_Tipo(1), -1);
    for (int t : Tipos()) {
        EXPECT_EQ(Destino_Visible(t), t < 8) << t;
        EXPECT_EQ(Origen_Es_Obra(t), t == 2 || t == 5 || t == 9) << t;
        EXPECT_EQ(Destino_Es_Obra(t), t == 3 || t == 5) << t;
    }
}

TEST_F(Movimientos, ACountLoadsEveryRowOfThePlaceInMaterialOrder)
{
    insertarMaterial(db(), 1, 1, "M2", "kg", "Arena");
    // M2 goes in before M1, so the expected order cannot come from the order of insertion. M3 lies
    // in another warehouse and must stay out.
    fila(AlmA, "M2", 4, 1);
    fila(AlmA, "M1", 3, 1);
    fila(AlmB, "M3", 9, 1);
    const QVector<LineaDocumentoStock> l = Lineas_Regularizacion(db(), AlmA);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].material, QStringLiteral("M1"));
    EXPECT_EQ(l[0].stockActual, 3.0);
    EXPECT_EQ(l[1].material, QStringLiteral("M2"));
    EXPECT_EQ(l[1].descMaterial, QStringLiteral("Arena"));
    EXPECT_EQ(l[1].unidad, QStringLiteral("kg"));
    // The counted stock starts equal to the book stock, so a line left untouched gives a
    // difference of 0.
    EXPECT_EQ(l[1].stockCorrecto, 4.0);
    fila(ObraP, "M4", 1, 1);
    EXPECT_EQ(Lineas_Regularizacion(db(), ObraP).size(), 1);
}

struct CasoDescripcion {
    const char *texto;
    // When false, the fields after it are not compared.
    bool hallado;
    int bdMat;
    const char *codigo;
    const char *unidad;
};

// Case is ignored, also for Ñ and Ú. Two materials share one description, and Z9 of BdMat 1 wins
// over B1 of BdMat 2, although B1 comes first by code and by insertion. Percent signs and
// underscores count as plain characters: "Tubo 5_%" does not find "Tubo 50%", nor does "Cemento%"
// find "Cemento_gris". That last text belongs to a reference, which leads to its material R1 and
// the unit kg.
TEST_F(Movimientos, ATypedDescriptionFindsTheFirstMaterialThenAReferenceAsTyped)
{
    insertarMaterial(db(), 1, 2, "B1", "m2", "Yeso ñandú");
    insertarMaterial(db(), 2, 1, "Z9", "m3", "Yeso ñandú");
    insertarMaterial(db(), 3, 1, "Q1", "u", "Tubo 50% \"PVC\"");
    insertarMaterial(db(), 4, 1, "R1", "kg", "Otro");
    insertarReferencia(db(), 1, "R1", 3, "REF", "Cemento_gris", 1, 0, 0);
    const CasoDescripcion casos[] = {
        {"YESO ÑANDÚ", true, 1, "Z9", "m3"},
        {"tubo 50% \"pvc\"", true, 1, "Q1", "u"},
        {"Tubo 5_% \"PVC\"", false, 0, "", ""},
        {"cemento_gris", true, 1, "R1", "kg"},
        {"Cemento%", false, 0, "", ""},
        {"nada", false, 0, "", ""},
    };
    for (const CasoDescripcion &c : casos) {
        int bdMat = 0;
        QString codigo, unidad;
        const bool hallado = Material_Por_Descripcion(db(), QString::fromUtf8(c.texto), bdMat, codigo, unidad);
        EXPECT_EQ(hallado, c.hallado) << c.texto;
        if (c.hallado) {
            EXPECT_EQ(bdMat, c.bdMat) << c.texto;
            EXPECT_EQ(codigo, QLatin1String(c.codigo)) << c.texto;
            EXPECT_EQ(unidad, QLatin1String(c.unidad)) << c.texto;
        }
    }
}

TEST_F(Movimientos, TheFourTableLocksExcludeAnotherWorkstationUntilReleased)
{
    // A second connection plays the other workstation, since the locks have to be told apart by
    // who holds them.
    auto otro = connect(settings);
    fila(AlmA, "M1", 10, 4);
    {
        BloqueoMovimientos mio(db());
        ASSERT_TRUE(mio.tomado());
        EXPECT_EQ(mio.lista().size(), 4);
        {
            BloqueoMovimientos suyo(*otro);
            EXPECT_FALSE(suyo.tomado());
        }
        // The holder writes under its locks, and the other's failed try took nothing of them.
        registrado(documento(AlmacenAAlmacen, AlmA, AlmB, {traslado(AlmA, "M1", 3)}));
        EXPECT_EQ(stock(AlmB, "M1"), (QVariantList{3.0, 4.0}));
        // Tried again after the posting, to show that registering a document does not release the
        // locks its caller holds.
        BloqueoMovimientos suyo(*otro);
        EXPECT_FALSE(suyo.tomado());
    }
    // The first holder has gone out of scope and released its locks. Now the roles are swapped, so
    // the exclusion is seen to work in both directions.
    BloqueoMovimientos suyo(*otro);
    EXPECT_TRUE(suyo.tomado());
    BloqueoMovimientos mio(db());
    EXPECT_FALSE(mio.tomado());
}

} // namespace
