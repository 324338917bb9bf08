#include "purchasing/consultas/busquedastock.h"
#include "purchasing/consultas/tformalmacenesconsultasstock.h"
#include "purchasing/consultas/tformalmacenesconsultasstockbuscar.h"
#include "purchasing/consultas/tformalmacenesconsultasstocklistados.h"
#include "purchasing/movimientos/movimientosalmacen.h"

#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/statuspanels.h"

#include "../albaranes/albaranfixture.h"
#include "../enpantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;
using namespace kuvo::purchasing::consultas;

namespace {

const LugarStock Central = LugarStock::Almacen(QStringLiteral("AL01"));
const LugarStock Norte = LugarStock::Almacen(QStringLiteral("AL02"));
const LugarStock Nave = LugarStock::Obra(Obra);

struct CasoValor {
    double stock, coste, valor;
};

TEST(ValorStock, IsRoundedToCentsTiesToEven)
{
    for (const CasoValor &c : {CasoValor{1, 0.125, 0.12}, CasoValor{3, 0.125, 0.38}, CasoValor{10, 4.5, 45},
                               CasoValor{-2, 1.005, -2.01}, CasoValor{0, 7, 0}})
        EXPECT_DOUBLE_EQ(Valor_Stock(c.stock, c.coste), c.valor) << c.stock << " × " << c.coste;
}

class ConsultasStock : public FichaAlbaran {
protected:
    void SetUp() override
    {
        FichaAlbaran::SetUp();
        Ultima_Busqueda() = TBusquedaStock();
        db().execute(db::SqlStatement("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, ELIMINADO) VALUES ('AL02', "
                                      "'Norte', FALSE)"));
        db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:p, 'P-7', 'Nave "
                                      "Ebro')")
                         .bind("p", Obra));
        insertarMaterial(db(), 900002, 1, QStringLiteral("A-9"), QStringLiteral("kg"), QStringLiteral("Arena"));
        // Receipts at 10 into the warehouse, a supply to the site, a count at the warehouse.
        recibidoEnAlmacen(8);
        recibidoEnAlmacen(2, ProveedorAObra);
        filaStock(db(), Norte, QStringLiteral("A-9"), 3, 0.125);
        mover(AlmacenAObra, Central, Nave, 3, QDate::currentDate());
        mover(RegularizacionAlmacen, Central, LugarStock(), 4, QDate::currentDate().addMonths(-3));
    }
    void mover(int tipo, const LugarStock &origen, const LugarStock &destino, double q, const QDate &fecha)
    {
        DocumentoStock d;
        d.refProveedor = QStringLiteral("R-%1").arg(tipo);
        d.fecha = fecha;
        d.tipoMov = tipo;
        d.origen = origen;
        d.destino = destino;
        LineaDocumentoStock l;
        l.material = QStringLiteral("C-1");
        double s = 0;
        movimientos::Leer_Stock(db(), origen, 1, l.material, s, l.precio);
        if (movimientos::Es_Regularizacion(tipo)) {
            l.stockActual = s;
            l.stockCorrecto = q;
            l.precio = 0;
        } else {
            l.cantidad = q;
            l.total = q * l.precio;
        }
        d.lineas = {l};
        ASSERT_EQ(movimientos::Registrar_Movimiento(db(), d).estado, movimientos::Registro::Estado::Registrado);
    }
    static TBusquedaStock mes()
    {
        TBusquedaStock b;
        b.estado = TBusquedaStock::Estado::Aceptada;
        const QDate hoy = QDate::currentDate();
        b.desde = QDate(hoy.year(), hoy.month(), 1);
        b.hasta = b.desde.addMonths(1).addDays(-1);
        b.texto = QStringLiteral("Consultas de stock. ");
        b.textoMovimientos = QStringLiteral("Movimientos");
        return b;
    }
    static QStringList filas(db::QueryDataset &q, std::initializer_list<const char *> campos)
    {
        QStringList r;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f;
            for (const char *c : campos)
                f << q.field(QLatin1String(c)).asString();
            r << f.join(u'|');
        }
        return r;
    }
};

struct CasoBusqueda {
    const char *nombre;
    std::function<void(TBusquedaStock &)> poner;
    QStringList stock;
};

TEST_F(ConsultasStock, TheSearchSelectsThePlaceAndTheMaterial)
{
    const CasoBusqueda casos[] = {
        {"every row", [](TBusquedaStock &) {},
         {"Almacén: Norte|A-9|3|0.38", "Proyecto: Nave Ebro|C-1|5|50", "Almacén: Central|C-1|4|40"}},
        {"site ticked without a project adds nothing", [](TBusquedaStock &b) { b.porLugar = true; },
         {"Almacén: Norte|A-9|3|0.38", "Proyecto: Nave Ebro|C-1|5|50", "Almacén: Central|C-1|4|40"}},
        {"a site",
         [](TBusquedaStock &b) {
             b.porLugar = true;
             b.proyecto = Obra;
         },
         {"Proyecto: Nave Ebro|C-1|5|50"}},
        {"a warehouse",
         [](TBusquedaStock &b) {
             b.porLugar = true;
             b.lado = TBusquedaStock::Lado::Almacen;
             b.almacen = QStringLiteral("AL02");
         },
         {"Almacén: Norte|A-9|3|0.38"}},
        {"a material",
         [](TBusquedaStock &b) {
             b.porMaterial = true;
             b.codMat = QStringLiteral("C-1");
             b.bdMat = 1;
         },
         {"Proyecto: Nave Ebro|C-1|5|50", "Almacén: Central|C-1|4|40"}},
    };
    TFormAlmacenesConsultasStock w;
    for (const CasoBusqueda &c : casos) {
        TBusquedaStock b = mes();
        c.poner(b);
        w.Mostrar_Busqueda(b);
        EXPECT_EQ(filas(*w.qrStock, {"DescAlmacenProyecto", "CodMat", "StockDisponible", "ValorStock"}), c.stock)
            << c.nombre;
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Consultas de stock. "));
    EXPECT_EQ(w.lbRegistros->text(), QStringLiteral("2 registros seleccionados. "));
    // The count is the first of the bar's three panels, which resize by thirds.
    EXPECT_EQ(w.Pnl_Status->panelCount(), 3);
    EXPECT_EQ(w.lbRegistros, w.Pnl_Status->panel(0));
    EXPECT_EQ(w.grStock->footerText(0), QStringLiteral("90,00"));
}

TEST_F(ConsultasStock, TheMovementPageFollowsTheRowAndNeedsOne)
{
    TFormAlmacenesConsultasStock w;
    EXPECT_TRUE(w.qrStock->isEmpty());
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No hay seleccionado ningún material del cual ver los "
                                                       "movimientos. "));
    w.pcStock->setCurrentWidget(w.tsMovStock);
    EXPECT_EQ(w.pcStock->currentWidget(), w.tsStock);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir. "));
    w.sbImprimirClick();
    guion.verifyDone();

    TBusquedaStock b = mes();
    b.porLugar = true;
    b.lado = TBusquedaStock::Lado::Almacen;
    b.almacen = QStringLiteral("AL01");
    w.Mostrar_Busqueda(b);
    EXPECT_EQ(w.lbMovimientos->text(), QStringLiteral("Movimientos. Material: C-1, Cable"));
    ASSERT_TRUE(w.Ver_Movimientos());
    EXPECT_EQ(w.pcStock->currentWidget(), w.tsMovStock);
    // The receipt is not this month's; the count is older: only the supply.
    EXPECT_EQ(filas(*w.qrMovStock, {"DescTipoMov", "DescDocumento", "DescOrigen", "DescDestino", "Cantidad"}),
              QStringList{"Suministro de almacén a obra|Ref.: R-3|Almacén: Central|Proyecto: Nave Ebro|3"});
    // Every date and place: the journal of the material, oldest first.
    b.porLugar = false;
    b.porMaterial = true;
    b.codMat = QStringLiteral("C-1");
    b.bdMat = 1;
    b.desde = QDate(2000, 1, 1);
    w.Mostrar_Busqueda(b);
    ASSERT_TRUE(w.Ver_Movimientos());
    EXPECT_EQ(filas(*w.qrMovStock, {"DescTipoMov", "DescDocumento", "DescOrigen", "DescDestino"}),
              (QStringList{"Albarán entregado en almacén|Alb.: A-1|Proveedor: Suministros Ebro|Almacén: Central",
                           "Albarán entregado en obra|Alb.: A-1|Proveedor: Suministros Ebro|Proyecto: Nave Ebro",
                           "Regularización de stock en almacén|Ref.: R-8|Almacén: Central|Almacén: Central",
                           "Suministro de almacén a obra|Ref.: R-3|Almacén: Central|Proyecto: Nave Ebro"}));
}

TEST_F(ConsultasStock, ThePurchaseHistoryListsTheReceiptsIntoTheRowsProject)
{
    TFormAlmacenesConsultasStock w;
    TBusquedaStock b = mes();
    b.porMaterial = true;
    b.codMat = QStringLiteral("C-1");
    b.bdMat = 1;
    w.Mostrar_Busqueda(b);
    w.sbVerComprasClick();
    EXPECT_TRUE(w.grCompras->isVisibleTo(&w));
    // The site's row: its receipts; the warehouse row: every warehouse's.
    EXPECT_EQ(filas(*w.qrStockCompras, {"RefProveedor", "NOM", "Cantidad"}), QStringList{"A-1|Suministros Ebro|2"});
    w.qrStock->next();
    EXPECT_EQ(filas(*w.qrStockCompras, {"RefProveedor", "Cantidad"}), QStringList{"A-1|8"});
    w.sbVerComprasClick();
    EXPECT_FALSE(w.grCompras->isVisibleTo(&w));
    EXPECT_FALSE(w.qrStockCompras->isActive());
}

TEST_F(ConsultasStock, ACancelledSearchKeepsTheGridsAndHeadersThenDoNothing)
{
    TFormAlmacenesConsultasStock w;
    // Before any search a header lists every row.
    w.Ordenar(OrdenStock::Material);
    EXPECT_EQ(filas(*w.qrStock, {"DescMaterial", "CodMat"}), (QStringList{"Arena|A-9", "Cable|C-1", "Cable|C-1"}));
    DialogScript guion;
    guion.answerDialog([](QDialog *d) {
        d->reject();
        return d->result();
    }, QStringLiteral("FormAlmacenesConsultasStockBuscar"));
    w.sbBuscarClick();
    guion.verifyDone();
    EXPECT_EQ(Ultima_Busqueda().estado, TBusquedaStock::Estado::Cancelada);
    EXPECT_EQ(w.qrStock->recordCount(), 3);
    w.qrStock->close();
    w.Ordenar(OrdenStock::Codigo);
    EXPECT_FALSE(w.qrStock->isActive());
}

TEST_F(ConsultasStock, TheDialogRefusesNoCriterionAndReversedDatesAndTellsWhatItChose)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormAlmacenesConsultasStockBuscar *>(d);
            EXPECT_EQ(f->deLugar->text(), QStringLiteral("< Todas las obras >"));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "
                                                               "Lugar o material. "));
            EXPECT_FALSE(f->bbAceptarCriteriosClick());
            f->coLugar->setCurrentIndex(1);
            emit f->coLugar->activated(1);
            EXPECT_EQ(f->deLugar->text(), QStringLiteral("< Todos los almacenes >"));
            f->Poner_Lugar(0, QStringLiteral("AL01"), QStringLiteral("Central"));
            f->Poner_Material(QStringLiteral("C-1"), QStringLiteral("m"), QStringLiteral("Cable"));
            f->dtHasta->setDate(f->dtDesde->date().addDays(-1));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
            EXPECT_FALSE(f->bbAceptarCriteriosClick());
            f->dtDesde->setDate(QDate(2026, 3, 4));
            f->dtHasta->setDate(QDate(2026, 3, 4));
            EXPECT_TRUE(f->bbAceptarCriteriosClick());
            return d->result();
        },
        QStringLiteral("FormAlmacenesConsultasStockBuscar"));
    const TBusquedaStock b = TFormAlmacenesConsultasStockBuscar::Seleccionar_Criterios();
    guion.verifyDone();
    EXPECT_EQ(b.estado, TBusquedaStock::Estado::Aceptada);
    EXPECT_EQ(b.almacen, QStringLiteral("AL01"));
    EXPECT_EQ(b.bdMat, 1);
    EXPECT_EQ(b.texto, QStringLiteral("Consultas de stock. Almacén: CentralMaterial: Cable"));
    EXPECT_EQ(b.textoMovimientos, QStringLiteral("Movimientos de stock entre 04/03/2026 y 04/03/2026"));
}

TEST_F(ConsultasStock, TheListingsPrintTheRowsWithTheirValueAndTheMovements)
{
    TBusquedaStock b = mes();
    b.desde = QDate(2000, 1, 1);
    TFormListConsultasStock stock(TFormListConsultasStock::Tipo::Stock);
    stock.Preparar(b, QStringLiteral("Todo el stock"));
    QStringList s;
    auto documento = stock.Documento();
    for (int p = 0; p < documento->pageCount(); ++p)
        s << documento->pageTexts(p);
    for (const char *e : {"Relación de stocks", "Todo el stock", "Almacén: Norte", "0,38", "40,00", "90,38"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(e))) << e;
    TFormListConsultasStock movs(TFormListConsultasStock::Tipo::Movimientos);
    movs.Preparar(b, QStringLiteral("Movimientos de C-1"), 1, QStringLiteral("C-1"));
    documento = movs.Documento();
    s.clear();
    for (int p = 0; p < documento->pageCount(); ++p)
        s << documento->pageTexts(p);
    for (const char *e : {"Relación de movimientos de stock", "Movimientos de C-1", "Albarán entregado en obra",
                          "Regularización de stock en almacén", "Ref.: R-3"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(e))) << e;
}

TEST_F(ConsultasStock, TheStockWindowsFitTheScreenInEveryLanguage)
{
    enCadaIdioma([] {
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormAlmacenesConsultasStockBuscar"));
        TFormAlmacenesConsultasStockBuscar::Seleccionar_Criterios();
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormAlmacenesConsultasStockListados"));
        TFormAlmacenesConsultasStockListados::Mostrar(TBusquedaStock(), QString(), QString(), 0, QString());
        guion.verifyDone();
    });
}

} // namespace
