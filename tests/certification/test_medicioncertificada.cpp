// The two "Certificar Medición Descompuesta" windows, driven as the user does, alone and from
// "Certificar Descompuesto", with a shot of each (KUVO_TEST_SHOTS).
#include "lineasfixture.h"

#include "dialogscript.h"
#include "fotoprueba.h"
#include "falloprovocado.h"

#include "budgets/mediciones/panelformula.h"
#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/certificar/tformcertmediciones.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kuvo::test {
namespace {

using namespace certification;
using db::SqlStatement;

bool sistemaUno(QDialog *d) { return qobject_cast<TFormCertMediciones *>(d) != nullptr; }

int aceptar(QDialog *d)
{
    d->accept();
    return d->result();
}

// Line 2 (4 units of 100) measured as a title, 4 × 2,5 and 2 × 3; certification 1 certified 1 ×
// 2,5 of the first row and certification 3, a later one, 1 × 3 of the second.
class MedicionCertificada : public LineasCertTest {
protected:
    void SetUp() override
    {
        LineasCertTest::SetUp();
        medicion(2, 1, "Planta baja", false, 0, 0, 0, 0);
        medicion(2, 2, "Muro", true, 4, 2.5, 0, 0);
        medicion(2, 3, "Pilar", true, 2, 3, 0, 0);
        dm->Ejecutar_SQL(SqlStatement("UPDATE REN_MEDI SET TOTAL = PIGUAL * LARGO WHERE IDPROYECT = 1 AND NUMREG = 2"));
        for (int id : {1, 2, 3})
            certificacion(id);
        fila(1, 2, 1, 2.5, 2.5);
        fila(3, 3, 1, 3, 3);
        abrir(2);
    }
    void fila(int cert, int idMedi, double pigual, double largo, double total, bool fantasma = false)
    {
        SqlStatement s("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, "
                       "DESCRIP, ESMEDICIO, FANTASMA, PORCENTAJE) VALUES (1, 2, :c, :i, :p, :l, 0, 0, :t, 'x', TRUE, :f, 0)");
        dm->Ejecutar_SQL(s.bind("c", cert).bind("i", idMedi).bind("p", pigual).bind("l", largo).bind("t", total).bind("f", fantasma));
    }
    double valor(const char *sql) { return dm->Real_SQL(SqlStatement(sql)); }
    static QVariant campo(db::Dataset &d, const char *nombre) { return d.field(QLatin1String(nombre)).rawValue(); }
    static void poner(db::Dataset &d, const char *nombre, const QVariant &v)
    {
        if (!d.isEditing())
            d.edit();
        d.field(QLatin1String(nombre)).setValue(v);
    }
};

TEST_F(MedicionCertificada, TheSystemOneWindowShowsWhatIsPendingAndCertifiesAPercentageOfARow)
{
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = static_cast<TFormCertMediciones *>(d);
            db::MemDataset &t = f->taMediciones();
            EXPECT_EQ(t.rowCount(), 3);
            EXPECT_EQ(f->Label1->text(), QStringLiteral("2.1.1   ud   Muros"));
            // The title row shows no figures.
            t.first();
            EXPECT_TRUE(campo(t, "TotalPEND").isNull());
            // 10 budgeted, 2,5 certified before: 7,5 pending, 75 %, 3 units of 2,5.
            t.next();
            EXPECT_DOUBLE_EQ(campo(t, "TotalPEND").toDouble(), 7.5);
            EXPECT_DOUBLE_EQ(campo(t, "pctTotalPEND").toDouble(), 75);
            EXPECT_DOUBLE_EQ(campo(t, "PigualPEND").toDouble(), 3);
            // A later certification counts as another one too.
            t.next();
            EXPECT_DOUBLE_EQ(campo(t, "TotalPEND").toDouble(), 3);
            EXPECT_DOUBLE_EQ(campo(t, "TotalCERT").toDouble(), 3);
            // 50 % of 4 units × 2,5.
            t.prior();
            poner(t, "Porcentaje", 50.0);
            EXPECT_DOUBLE_EQ(campo(t, "Pigual").toDouble(), 2);
            EXPECT_DOUBLE_EQ(campo(t, "Largo").toDouble(), 2.5);
            EXPECT_DOUBLE_EQ(campo(t, "TotalClc").toDouble(), 5);
            t.post();
            EXPECT_DOUBLE_EQ(campo(t, "Total").toDouble(), 5);
            EXPECT_DOUBLE_EQ(f->Total_Medicion(), 5);
            foto(d, QStringLiteral("certificar_medicion_descompuesta"));
            return aceptar(d);
        },
        QStringLiteral("FormCertMediciones"));
    double total = -1;
    EXPECT_TRUE(CertificarMedicionDescompuesta(1, 2, 2, QStringLiteral("2.1.1   ud   Muros"), total));
    EXPECT_DOUBLE_EQ(total, 5);
    // Every row written, the title too, with the budget row's IdMedi.
    EXPECT_EQ(static_cast<int>(valor("SELECT COUNT(*) FROM CERTMEDI WHERE IDCERTIFICACIO = 2")), 3);
    EXPECT_DOUBLE_EQ(valor("SELECT PIGUAL FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND IdMedi = 2"), 2);
    EXPECT_DOUBLE_EQ(valor("SELECT TOTAL FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND IdMedi = 2"), 5);
    EXPECT_DOUBLE_EQ(valor("SELECT PORCENTAJE FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND IdMedi = 2"), 50);
    EXPECT_DOUBLE_EQ(valor("SELECT TOTAL FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND IdMedi = 3"), 0);
    // The other certifications keep theirs.
    EXPECT_EQ(static_cast<int>(valor("SELECT COUNT(*) FROM CERTMEDI WHERE IDCERTIFICACIO <> 2")), 2);
}

TEST_F(MedicionCertificada, DimensionsCloseToWhatIsPendingCertifyItExactlyAndReopenAsWritten)
{
    DialogScript dialogs;
    dialogs.answerDialog([](QDialog *d) {
        db::MemDataset &t = static_cast<TFormCertMediciones *>(d)->taMediciones();
        t.first();
        t.next();
        poner(t, "Pigual", 3.0);
        poner(t, "Largo", 2.49); // 7,47: within 0,1 of 7,5
        EXPECT_DOUBLE_EQ(campo(t, "TotalClc").toDouble(), 7.5);
        EXPECT_DOUBLE_EQ(campo(t, "Porcentaje").toDouble(), 75);
        return aceptar(d);
    });
    double total = 0;
    ASSERT_TRUE(CertificarMedicionDescompuesta(1, 2, 2, QString(), total));
    EXPECT_DOUBLE_EQ(total, 7.5);
    dialogs.answerDialog([](QDialog *d) {
        db::MemDataset &t = static_cast<TFormCertMediciones *>(d)->taMediciones();
        t.first();
        t.next();
        EXPECT_DOUBLE_EQ(campo(t, "Pigual").toDouble(), 3);
        EXPECT_DOUBLE_EQ(campo(t, "Porcentaje").toDouble(), 75);
        EXPECT_DOUBLE_EQ(campo(t, "TotalCERT").toDouble(), 2.5); // its own row does not count
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(CertificarMedicionDescompuesta(1, 2, 2, QString(), total));
    EXPECT_DOUBLE_EQ(total, 0);
}

TEST_F(MedicionCertificada, AZeroTotalIsRefusedAndCancelWritesNothing)
{
    DialogScript dialogs;
    dialogs.answerDialog([&dialogs](QDialog *d) {
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Introduzca la medición que quiere certificar."));
        d->accept();
        EXPECT_TRUE(d->result() != QDialog::Accepted || d->isVisible());
        return static_cast<int>(QDialog::Rejected);
    });
    double total = 0;
    EXPECT_FALSE(CertificarMedicionDescompuesta(1, 2, 2, QString(), total));
    EXPECT_EQ(static_cast<int>(valor("SELECT COUNT(*) FROM CERTMEDI WHERE IDCERTIFICACIO = 2")), 0);
    // An operation without budget rows opens empty and cannot be accepted.
    dialogs.answerDialog([&dialogs](QDialog *d) {
        EXPECT_EQ(static_cast<TFormCertMediciones *>(d)->taMediciones().rowCount(), 0);
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Introduzca la medición"));
        d->accept();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(CertificarMedicionDescompuesta(1, 1, 2, QString(), total));
}

TEST_F(MedicionCertificada, AFailingSaveLeavesTheRowsAsTheyWere)
{
    fila(2, 2, 1, 1, 1);
    FalloProvocado fallo(db(), QStringLiteral("CERTMEDI"), QStringLiteral("INSERT"), QStringLiteral("NEW.IdMedi = 3"));
    DialogScript dialogs;
    dialogs.answerDialog([&dialogs](QDialog *d) {
        db::MemDataset &t = static_cast<TFormCertMediciones *>(d)->taMediciones();
        t.first();
        t.next();
        poner(t, "Porcentaje", 100.0);
        t.post();
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("disco lleno"));
        return aceptar(d);
    });
    double total = 0;
    EXPECT_FALSE(CertificarMedicionDescompuesta(1, 2, 2, QString(), total));
    EXPECT_DOUBLE_EQ(total, 0);
    EXPECT_EQ(static_cast<int>(valor("SELECT COUNT(*) FROM CERTMEDI WHERE IDCERTIFICACIO = 2")), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT TOTAL FROM CERTMEDI WHERE IDCERTIFICACIO = 2"), 1);
}

TEST_F(MedicionCertificada, TheUnitPriceWindowStartsWithTheWholeOperationAndRenumbersItsRows)
{
    DialogScript dialogs;
    dialogs.answerDialog(
        [](QDialog *d) {
            db::MemDataset &t = static_cast<TFormCertMedicionesPUni *>(d)->taMediciones();
            EXPECT_TRUE(t.isEditing());
            EXPECT_EQ(campo(t, "Descrip").toString(), QStringLiteral("Medición Partida"));
            EXPECT_DOUBLE_EQ(campo(t, "TotalClc").toDouble(), 1);
            return aceptar(d);
        },
        QStringLiteral("FormCertMedicionesPUni"));
    double total = 0;
    ASSERT_TRUE(CertificarMedicionPUnitario(1, 1, 2, QStringLiteral("1.1.1"), total));
    EXPECT_DOUBLE_EQ(total, 1);
    EXPECT_DOUBLE_EQ(valor("SELECT PIGUAL FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1 AND IdMedi = 1"), 1);
    EXPECT_TRUE(db().scalar(SqlStatement("SELECT PORCENTAJE FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1"))
                    .isNull());

    // A title and a row of 3 units doubled by the formula: 1 + 6; the title does not count.
    dialogs.answerDialog([](QDialog *d) {
        auto *f = static_cast<TFormCertMedicionesPUni *>(d);
        db::MemDataset &t = f->taMediciones();
        EXPECT_EQ(t.rowCount(), 1);
        f->InsTitulActExecute();
        poner(t, "Descrip", QStringLiteral("Planta"));
        t.post();
        f->NewMedicioActExecute();
        poner(t, "Pigual", 3.0);
        poner(t, "Largo", 1.5);
        f->CalculadoraAct->setChecked(true);
        f->pnlFormula->edFormula->setText(QStringLiteral("a*2"));
        f->pnlFormula->btnCalcular->click();
        EXPECT_DOUBLE_EQ(campo(t, "Pigual").toDouble(), 6);
        EXPECT_TRUE(f->pnlFormula->edFormula->text().isEmpty());
        t.post();
        EXPECT_TRUE(campo(t, "Largo").isNull());
        foto(d, QStringLiteral("certificar_medicion_punitario_formula"));
        return aceptar(d);
    });
    ASSERT_TRUE(CertificarMedicionPUnitario(1, 1, 2, QStringLiteral("1.1.1"), total));
    EXPECT_DOUBLE_EQ(total, 7);
    EXPECT_EQ(db().scalar(SqlStatement("SELECT DESCRIP FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1 AND "
                                            "IdMedi = 1")).toString().trimmed(),
              QStringLiteral("Planta"));
    EXPECT_DOUBLE_EQ(valor("SELECT MAX(IdMedi) FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1"), 3);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(TOTAL) FROM CERTMEDI WHERE IDCERTIFICACIO = 2 AND NUMREG = 1"), 7);
}

TEST_F(MedicionCertificada, AWrongFormulaLeavesTheRowAndACopyIsPastedIntoAnotherOperation)
{
    DialogScript dialogs;
    dialogs.answerDialog([&dialogs](QDialog *d) {
        auto *f = static_cast<TFormCertMedicionesPUni *>(d);
        db::MemDataset &t = f->taMediciones();
        poner(t, "Pigual", 4.0);
        t.post();
        f->pnlFormula->edFormula->setText(QStringLiteral("a*("));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("La fórmula introducida no es correcta."));
        f->CalcularFormulaActExecute();
        EXPECT_DOUBLE_EQ(campo(t, "Pigual").toDouble(), 4);
        EXPECT_EQ(f->pnlFormula->edFormula->text(), QStringLiteral("a*("));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea copiar"));
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Mediciones copiadas en memoria."));
        f->CopyActExecute();
        return static_cast<int>(QDialog::Rejected);
    });
    double total = 0;
    EXPECT_FALSE(CertificarMedicionPUnitario(1, 1, 2, QString(), total));
    ASSERT_NE(FormCertMedicionesPUni(), nullptr);
    EXPECT_TRUE(FormCertMedicionesPUni()->HayCopia());
    // The resident window keeps its copy for the next operation.
    dialogs.answerDialog([&dialogs](QDialog *d) {
        auto *f = static_cast<TFormCertMedicionesPUni *>(d);
        dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea pegar"));
        f->PasteActExecute(); // the new row being typed is given up first
        EXPECT_EQ(f->taMediciones().rowCount(), 1);
        EXPECT_DOUBLE_EQ(f->Total_Medicion(), 4);
        return aceptar(d);
    });
    EXPECT_TRUE(CertificarMedicionPUnitario(1, 3, 2, QString(), total));
    EXPECT_DOUBLE_EQ(total, 4);
}

TEST_F(MedicionCertificada, CertificarDescompuestoWritesTheMeasuredTotalAsTheOperationsQuantity)
{
    for (int sistema : {1, 2}) {
        SCOPED_TRACE(sistema);
        dm->Ejecutar_SQL(SqlStatement("DELETE FROM CERTMEDI WHERE IDCERTIFICACIO = 2"));
        dm->Ejecutar_SQL(SqlStatement("DELETE FROM CERTLINEES WHERE IDCERTIFICACIO = 2"));
        TCertificacioPendentForm f(*cert);
        f.Establecer_Sistema(sistema);
        f.resize(1366, 700);
        f.show();
        int r = -1;
        for (int i = 0; i < f.LineesTv->rowCount(); ++i)
            if (f.LineesTv->value(i, "tipus").toInt() == 5 && f.LineesTv->value(i, "NUMREG").toInt() == 2)
                r = i;
        ASSERT_GE(r, 0);
        ASSERT_TRUE(cert->CertPendent().locate("NUMREG", {2}));
        f.LineesTv->selectRows({r});
        f.cxImageComboBox[0]->setCurrentIndex(f.cxImageComboBox[0]->findData(1));
        ASSERT_TRUE(f.btnDescompuesto->isEnabled());
        DialogScript dialogs;
        dialogs.answerDialog([](QDialog *d) {
            auto *m = static_cast<DialogoMedicionCertificada *>(d);
            db::MemDataset &t = m->taMediciones();
            t.last();
            poner(t, sistemaUno(m) ? "Porcentaje" : "Pigual", sistemaUno(m) ? 50.0 : 3.0);
            t.post();
            return aceptar(d);
        });
        f.btnDescompuesto->click();
        SqlStatement s("SELECT MEDICION FROM CERTLINEES WHERE IDPROYECT = 1 AND IDCERTIFICACIO = 2 AND IDOPERACIO = 2");
        // System 1: 50 % of the row of 2 × 3; system 2: 3 units.
        EXPECT_DOUBLE_EQ(dm->Real_SQL(s), 3);
    }
}

} // namespace
} // namespace kuvo::test
