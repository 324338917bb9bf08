#include "purchasing/albaranes/tformcomprasrecepciones.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include "../enpantalla.h"
#include "albaranfixture.h"

#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

class ListaAlbaranes : public FichaAlbaran {
protected:
    QStringList stock()
    {
        return filasGuardadas(db(), db::SqlStatement("SELECT Almacen, StockDisponible, CosteMedio FROM BD_STOCKS "
                                                     "ORDER BY Almacen"));
    }
};

TEST_F(ListaAlbaranes, TheListShowsMondayToSundayOfTheWeek)
{
    recibidoEnAlmacen(8);
    struct Caso {
        QDate hoy;
        QDate lunes;
        int filas;
    };
    const Caso casos[] = {{QDate(2026, 3, 8), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 2), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 4), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 9), QDate(2026, 3, 9), 0},
                          {QDate(2026, 3, 1), QDate(2026, 2, 23), 0}};
    TFormComprasRecepciones w;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        w.Mostrar_Semana(c.hoy);
        EXPECT_EQ(w.criterios().desde, c.lunes);
        EXPECT_EQ(w.criterios().hasta, c.lunes.addDays(6));
        EXPECT_EQ(w.qrRecepciones->recordCount(), c.filas);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Albaranes de proveedores. De %1 a %2. Todos los proveedores. Todos "
                                                  "los almacenes. Todos los proyectos.")
                                       .arg(c.lunes.toString(QStringLiteral("dd/MM/yyyy")),
                                            c.lunes.addDays(6).toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

TEST_F(ListaAlbaranes, EachRowNamesItsTypeItsPlacesAndItsOrderOrFreeCode)
{
    const int recibido = recibidoEnAlmacen(8);
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET COD_ALBARAN_CLIENTE = 'P-77' WHERE IdMovAlmacen = :n")
                     .bind("n", recibido));
    const int obra = recibidoEnAlmacen(2, ProveedorAObra);
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET PedidoAsociado = 5, COD_ALBARAN_CLIENTE = 'X' WHERE "
                                  "IdMovAlmacen = :n")
                     .bind("n", obra));
    devueltoDeAlmacen(3);
    db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:p, 'P-7', 'Nave Ebro')")
                     .bind("p", Obra));
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    QStringList filas;
    for (w.qrRecepciones->first(); !w.qrRecepciones->eof(); w.qrRecepciones->next()) {
        QStringList f;
        for (const char *campo : {"DescTipoMov", "DescOrigen", "DescDestino", "clcPedido"})
            f << w.qrRecepciones->field(QLatin1String(campo)).asString();
        filas << f.join(u'|');
    }
    const QString obraTexto = QStringLiteral("Proyecto: Nave Ebro");
    EXPECT_EQ(filas, (QStringList{"Albarán entregado en almacén|Proveedor: Suministros Ebro|Almacén: Central|P-77",
                                  "Albarán entregado en obra|Proveedor: Suministros Ebro|" + obraTexto + "|5",
                                  "Devolución a proveedor desde almacén|Almacén: Central|Proveedor: Suministros Ebro|"}));
}

TEST_F(ListaAlbaranes, DeletingPutsStockBackAndIsRefusedWhereItWouldGoBelowZero)
{
    const int recibido = recibidoEnAlmacen(10);
    const int devolucion = devueltoDeAlmacen(4);
    const QStringList antes = todoStock(db());
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    ASSERT_TRUE(w.qrRecepciones->locate(QStringLiteral("IdMovAlmacen"), {recibido}));
    DialogScript guion;
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar un albarán se rebajará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No es posible eliminar este albarán. Se producirían stocks "
                                                       "negativos."));
    w.sbEliminarClick();
    guion.verifyDone();
    EXPECT_EQ(todoStock(db()), antes);
    // The lock was given back: another workstation may take the note.
    {
        OtroPuestoMaestro otro(settings);
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {recibido}));
    }
    // A No changes nothing.
    ASSERT_TRUE(w.qrRecepciones->locate(QStringLiteral("IdMovAlmacen"), {devolucion}));
    guion.answerMessage(ui::Answer::No, QStringLiteral("Al eliminar una devolución se aumentará el stock"));
    w.sbEliminarClick();
    EXPECT_EQ(todoStock(db()), antes);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar una devolución se aumentará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Devolución eliminada. Stocks actualizados."));
    w.sbEliminarClick();
    EXPECT_EQ(stock(), QStringList{"AL01|10|10"});
    EXPECT_EQ(w.qrRecepciones->recordCount(), 1);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar un albarán se rebajará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Albarán eliminado. Stocks actualizados."));
    w.sbEliminarClick();
    guion.verifyDone();
    // The average cost stays as it was.
    EXPECT_EQ(stock(), QStringList{"AL01|0|10"});
    EXPECT_TRUE(w.qrRecepciones->isEmpty());
}

TEST_F(ListaAlbaranes, ANoteHeldElsewhereOrOfAStoredProjectIsNeitherModifiedNorDeleted)
{
    const int n = recibidoEnAlmacen(8);
    const QStringList antes = todoStock(db());
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    DialogScript guion;
    {
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        w.sbModificarClick();
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        w.sbEliminarClick();
        guion.verifyDone();
    }
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = TRUE"));
    w.Mostrar_Semana(QDate(2026, 3, 3));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede modificar un albarán que pertenezca a proyectos "
                                                       "guardados anteriormente. "));
    w.sbModificarClick();
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar un albarán que pertenezca a proyectos "
                                                       "guardados anteriormente. "));
    w.sbEliminarClick();
    EXPECT_EQ(w.grRecepciones->rowStyle(0), QStringLiteral("ProjecteEliminat"));
    guion.verifyDone();
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = FALSE"));
    EXPECT_EQ(todoStock(db()), antes);
}

TEST_F(ListaAlbaranes, ModifyHoldsTheNoteWhileTheRecordIsOpenAndAnEmptyListSaysWhy)
{
    const int n = recibidoEnAlmacen(8);
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->modo(), QStringLiteral("EDITAR"));
        OtroPuestoMaestro otro(settings);
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
    });
    w.sbModificarClick();
    guion.verifyDone();
    {
        OtroPuestoMaestro otro(settings);
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
    }
    EXPECT_EQ(w.Albaran_Actual(), n);
    w.Mostrar_Semana(QDate(2026, 3, 9));
    const std::pair<void (TFormComprasRecepciones::*)(), const char *> vacios[] = {
        {&TFormComprasRecepciones::sbVerClick, "Debe seleccionar un movimiento de almacén para visualizarlo."},
        {&TFormComprasRecepciones::sbModificarClick, "Debe seleccionar un albarán para modificar."},
        {&TFormComprasRecepciones::sbEliminarClick, "Debe seleccionar un albarán para eliminar."},
        {&TFormComprasRecepciones::sbImprimirClick, "La lista de resultados está vacía. No hay nada que imprimir. "}};
    for (const auto &[accion, mensaje] : vacios) {
        guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(mensaje));
        (w.*accion)();
    }
    guion.verifyDone();
}

TEST_F(ListaAlbaranes, TheListFitsTheScreenInEveryLanguage)
{
    recibidoEnAlmacen(8);
    enCadaIdioma([] {
        auto *w = new TFormComprasRecepciones;
        w->show();
        w->Mostrar_Semana(QDate(2026, 3, 3));
        EXPECT_TRUE(fitsWithButtonsInView(w));
        EXPECT_TRUE(textsWhole(w));
        EXPECT_EQ(castellanoLeftovers(w), QStringList());
        w->close();
    });
}

} // namespace
