#pragma once

// The supplier invoice tests' fixture: a supplier, a second one, a bank and user accounts of
// both kinds, the record as a user has it open, and invoices saved straight through it.
#include "purchasing/facturas/tformcomprasfacturasficha.h"

#include "core/diario/rejillavencimientos.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"

#include "dialogscript.h"
#include "falloprovocado.h"
#include "../../projects/ventanasfixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

namespace kuvo::test {

using purchasing::FacturaProveedor;
using purchasing::RegistroFacturaProv;
using purchasing::TFormComprasFacturasFicha;

inline const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");

class FacturasProvTest : public MaestrosTest {
protected:
    void SetUp() override
    {
        MaestrosTest::SetUp();
        ASSERT_EQ(fila(projects::TipoMaestro::Proveedor, 1, QStringLiteral("Suministros Ebro")), QStringLiteral("4000001"));
        fila(projects::TipoMaestro::Proveedor, 2, QStringLiteral("Áridos Miño"));
        // A name with a quote: shown, never spliced into a statement.
        ASSERT_EQ(fila(projects::TipoMaestro::Banco, 1, QStringLiteral("Caja d'Ourense")), QStringLiteral("5720001"));
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('6290009', 'Alquiler de grúas', TRUE, 6, FALSE)");
        ejecutar("INSERT INTO BD_SUBCUENTAS (CUENTA, DESCRIPCION, USUARIO, TIPOCUENTA, UTILIZADA) "
                 "VALUES ('6080009', 'Devoluciones propias', TRUE, 8, FALSE)");
        ficha = std::make_unique<TFormComprasFacturasFicha>();
    }
    void TearDown() override
    {
        ficha.reset();
        MaestrosTest::TearDown();
    }
    void ejecutar(const char *sql) { db().execute(db::SqlStatement(QString::fromUtf8(sql))); }
    int contar(const char *sql) { return MaestrosTest::contar(QString::fromUtf8(sql)); }
    using MaestrosTest::contar;

    // The first row of a master picker, double-clicked.
    void elegir(const char *formulario)
    {
        dialogs.answerDialog(
            [](QDialog *d) {
                emit qobject_cast<projects::TFormSeleccionMaestro *>(d)->grSeleccion->rowDoubleClicked(0, "NOM");
                return d->result();
            },
            QLatin1String(formulario));
    }
    void proveedor(TFormComprasFacturasFicha &f)
    {
        elegir("FormSeleccionProveedor");
        f.sbSelProveedorClick();
    }
    void banco(TFormComprasFacturasFicha &f)
    {
        elegir("FormSeleccionBanco");
        f.sbSelCuentaPagoClick();
    }
    static void importes(TFormComprasFacturasFicha &f, const char *base, const char *iva, const char *irpf = "0")
    {
        f.deImporte->setText(QString::fromLatin1(base));
        f.deIVA->setText(QString::fromLatin1(iva));
        f.deIRPF->setText(QString::fromLatin1(irpf));
        f.deImportePropertiesValidate();
    }
    static void pagado(TFormComprasFacturasFicha &f, const char *pago)
    {
        f.deCantidadPagada->setText(QString::fromLatin1(pago));
        f.deCantidadPagadaPropertiesValidate();
    }
    static void vencimientos(TFormComprasFacturasFicha &f, const QString &n)
    {
        f.deNumVencimientos->setText(n);
        f.deNumVencimientosExit();
    }
    // A document of supplier 1 dated 15 January 2027, its reference given, ready to accept:
    // paid at once through the bank, or on `plazos` due dates with nothing paid.
    void rellenar(TFormComprasFacturasFicha &f, const char *ref, const char *base, const char *iva, const char *irpf,
                  int plazos)
    {
        proveedor(f);
        f.dtFecha->setDate(QDate(2027, 1, 15));
        f.edRefFactura->setText(QString::fromLatin1(ref));
        f.edConcepto->setText(QStringLiteral("Material de obra"));
        importes(f, base, iva, irpf);
        if (plazos == 0) {
            banco(f);
        } else {
            pagado(f, "0");
            vencimientos(f, QString::number(plazos));
        }
    }
    // A saved invoice of 1,000.00 + 21 % on three due dates; its IdFactura.
    int guardada(const char *ref = "F-1", int plazos = 3)
    {
        TFormComprasFacturasFicha f;
        f.Preparar_Nuevo(false);
        rellenar(f, ref, "1000", "21", "0", plazos);
        f.bbAceptarClick();
        EXPECT_EQ(f.guardadas(), 1);
        return contar("SELECT MAX(IdFactura) FROM BD_FACPROVE");
    }
    // The entry's lines as "account debit haber concept", in order.
    QStringList apuntes(int idAsiento)
    {
        QStringList out;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT Cuenta, Debe, Haber, Concepto, TipoAsiento FROM BD_DIARIO "
                                                 "WHERE IdAsiento = :a ORDER BY IdApunte")
                                    .bind(QStringLiteral("a"), idAsiento));
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.value(0).toString().trimmed(), db::values::toMoney(q.value(1)).toString(),
                            db::values::toMoney(q.value(2)).toString(), q.value(3).toString().trimmed());
        return out;
    }
    bool nadaEscrito()
    {
        return contar("SELECT COUNT(*) FROM BD_FACPROVE") == 0 && contar("SELECT COUNT(*) FROM BD_DIARIO") == 0
               && contar("SELECT COUNT(*) FROM BD_VTOS") == 0;
    }
    // A document saved straight through the writer: base at 21 % VAT, paid at once.
    int insertar(const char *ref, const QDate &fecha, int proveedor, const char *base, bool abono = false,
                 int proyecto = 0)
    {
        FacturaProveedor f;
        f.refFactura = QLatin1String(ref);
        f.fechaFactura = fecha;
        f.proveedor = proveedor;
        f.proyecto = proyecto;
        f.cuentaProveedor = QStringLiteral("400000%1").arg(proveedor);
        f.cuentaContrapartida = QLatin1String(abono ? "6080001" : "6000001");
        f.flagAbono = abono;
        f.baseImponible = money(base);
        f.iva = money("21");
        const purchasing::ImportesFactura r = RegistroFacturaProv::Calcular(f.baseImponible, f.iva, Money());
        f.totalIva = r.totalIva;
        f.totalFactura = f.pagoInicial = r.totalFactura;
        f.cuentaPagoInicial = QStringLiteral("5720001");
        RegistroFacturaProv registro;
        EXPECT_EQ(registro.Grabar(db(), f, {}, QStringLiteral("Proveedor"), false), RegistroFacturaProv::Resultado::Grabada);
        return f.idFactura;
    }
    db::MemDataset &calendario(TFormComprasFacturasFicha &f) { return f.grListaVencimientos->datos(); }

    DialogScript dialogs;
    std::unique_ptr<TFormComprasFacturasFicha> ficha;
};

} // namespace kuvo::test
