/*
 * Sets up the data and the helpers with which tests drive the operations tree window. SetUp clears
 * what an earlier window left in the registry and in the shared state, stores a project and makes
 * it current, then fills the delivered, FIEBDC and user tables. A test runs a pick through elegir,
 * which scripts the modal window and the dialogs that follow before it starts the pick. The window
 * outlives a pick, so TearDown has to free it before the data modules it works on.
 */
#pragma once

#include "basespreciosfixture.h"
#include "dialogscript.h"

#include "core/lib/registro.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kuvo::test {

// The operations tree on a small price database of each kind, with a current project whose
// hour price and estimate coefficients a pick hands on:
// - delivered: base unit B01 "Edificación", chapter C01 "Cimentación", work O01 "Zapatas",
//   characteristic K01; operation "0001" (the user's, 1.5 h of the skilled worker at 12 and
//   2 kg of a material of price 10 and 5 %: unit price 39), "0002" with two generic materials,
//   "0003" delivered;
// - FIEBDC base 2 "Precios 2026": RAIZ > C1 > C2, the item P1 with the decomposition
//   L1 (S1, S2), L2, L3 and the parametric item "PAR$";
// - the user's: chapter C001 (serial 1) with the item U0000001, the quick group 5 "Grupo"
//   with operation 7.
class ArbolGeneralTest : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // A failed assertion in the base SetUp ends that function alone, so without this check the
        // lines below would go on with a database that may not be there.
        if (HasFatalFailure())
            return;
        fiebdc = std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm);
        // Puts the stored choice back to that of a first use: base -1, page 0 and, below, no name.
        // Windows write these values when they are freed, so one test would otherwise decide where
        // the next one starts.
        for (const QString &n : {pricedb::TFrm_ArbolGeneral::RegIdBase, pricedb::TFrm_ArbolGeneral::RegPagina})
            core::EscribirRegistroEntero(core::ClaveRegistroPrograma, n, n == pricedb::TFrm_ArbolGeneral::RegIdBase ? -1 : 0);
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegNombreBase, QString());
        // The state is shared by the whole process and has to be emptied for each test too.
        pricedb::Estado_Arbol_Operaciones() = {};
        sql("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, THORA_OP, THORA_AY, THORA_PE, CoefMOEstimat, "
            "CoefMatEstimat, CoefGastosGenEstimat) VALUES (1, 'P1', 'Obra', 12, 10, 8, 1.1, 1.2, 1.3)");
        // The pick takes its hour prices and coefficients from the project on which this table
        // stands, so it must be open and placed on project 1 before any pick.
        dm->perfilTb().open();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        datosKuvo();
        datosFiebdc();
        datosUsuario();
    }
    void TearDown() override
    {
        // The order matters: the window goes first, then the FIEBDC module that was built on dm,
        // and dm itself is left to the base class.
        pricedb::Liberar_Arbol_Operaciones_Existente();
        fiebdc.reset();
        BasesPreciosTest::TearDown();
    }

    // Runs one statement on the test database. The keys of valores are the parameter names without
    // their colon: "c" fills :c.
    void sql(const char *texto, const QVariantMap &valores = {})
    {
        db::SqlStatement s(texto);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    // Stores an operation under the one characteristic K01. The regulators are fixed at 3 for
    // labour and 4 for materials so that a test can recognise them in the result, and helper and
    // labourer yields are 0, which leaves the skilled worker as the only labour.
    void operacion(const QString &codope, bool usuario, double precio, double rendOp = 0, const QString &nte = {})
    {
        sql("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, NOMBRE, REND_OP, REND_AY, "
            "REND_PE, PRECIO, NTE, EsManual, CRMO, CRMAT) VALUES ('B01', 'C01', 'O01', 'K01', :c, 'm3', :d, :d, :r, 0, 0, "
            ":p, :nte, :u, 3, 4)",
            {{"c", codope}, {"d", QStringLiteral("Operación ") + codope}, {"r", rendOp}, {"p", precio}, {"nte", nte},
             {"u", usuario}});
    }
    // The row is marked as the user's, so rendto is plain text with a decimal comma. codmat may be
    // a full material code or just a family such as 01.AB, which makes the line generic.
    void materialDeOperacion(const QString &codope, const QString &codmat, const QString &unidad, const QString &texto,
                             const QString &rendto)
    {
        sql("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual) "
            "VALUES (:o, 'D', :m, :u, :d, :r, TRUE)",
            {{"o", codope}, {"m", codmat}, {"u", unidad}, {"d", texto}, {"r", rendto}});
    }
    // cr is the percentage added to the quantity of a line: with 5, a line of 2 kg counts as 2.1
    // kg.
    void material(int n, const QString &codmat, const QString &familia, const QString &texto, double precio, double cr)
    {
        sql("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT) "
            "VALUES (:n, 1, :c, :f, 'kg', :d, :p, :cr)",
            {{"n", n}, {"c", codmat}, {"f", familia}, {"d", texto}, {"p", precio}, {"cr", cr}});
    }
    void datosKuvo()
    {
        sql("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('B01', 'Edificación')");
        sql("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES ('B01', 'C01', 'Cimentación')");
        sql("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES ('B01', 'C01', 'O01', 'Zapatas')");
        sql("INSERT INTO BD_UCARA (CODBAS, CODCAP, CODOBR, CODCAR, DESCRI) VALUES ('B01', 'C01', 'O01', 'K01', 'Hormigón')");
        // The stored price 99 is deliberately unlike the calculated one: 1.5 x 12 = 18 for labour
        // and 2 x 1.05 x 10 = 21 for cement give 39. A result of 99 would show that the breakdown
        // was not used.
        operacion(QStringLiteral("0001"), true, 99, 1.5, QStringLiteral("EH"));
        materialDeOperacion(QStringLiteral("0001"), QStringLiteral("01.AA.AAA"), QStringLiteral("kg"),
                            QStringLiteral("Cemento"), QStringLiteral("2"));
        material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), QStringLiteral("Cemento"), 10, 5);
        // Its two lines name families, and the materials stored below them are the ones a user can
        // choose instead. With no labour and no priced material its own price is 0.
        operacion(QStringLiteral("0002"), true, 0);
        materialDeOperacion(QStringLiteral("0002"), QStringLiteral("01.AB"), QStringLiteral("m3"), QStringLiteral("Arena"),
                            QStringLiteral("3"));
        materialDeOperacion(QStringLiteral("0002"), QStringLiteral("01.AC"), QStringLiteral("ud"), QStringLiteral("Ladrillo"),
                            QStringLiteral("10"));
        material(2, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), QStringLiteral("Arena fina"), 12, 10);
        material(3, QStringLiteral("01.AC.AAA"), QStringLiteral("01.AC"), QStringLiteral("Ladrillo macizo"), 0.5, 0);
        // Has no materials and no labour, so its stored 7.25 is the only price it can show.
        operacion(QStringLiteral("0003"), false, 7.25);
        sql("INSERT INTO BD_NTE (CN, C1, C2, C3, C4, C5, C6, TITULO, DESCRI) "
            "VALUES ('EH', '', '', '', '', '', 'EH-01', 'Hormigones', 'Texto de la norma')");
    }
    // Stores a node of the FIEBDC tree: tipoNodo 0 for a chapter, 1 for an item. The price 100.5
    // is the sum of the cost columns, 1 + 20 + 70 + 9.5, and the regulators are 5, 6 and 7.
    void nodo(int base, const char *codigo, const char *padre, int tipoNodo, const char *resumen,
              const char *parametrica = "")
    {
        sql("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, DESCRIPCION, UNIDAD, PRECIO, "
            "PARAMETRICA, REND_MO, CostUdMedAux, CostUdMo, CostUdMat, CostUdMaq, CRMO, CRMAT, CRMAQ) "
            "VALUES (:b, :c, :p, :t, :r, :r, 'm3', 100.5, :par, 2, 1, 20, 70, 9.5, 5, 6, 7)",
            {{"b", base}, {"c", QString::fromUtf8(codigo)}, {"p", QString::fromUtf8(padre)}, {"t", tipoNodo},
             {"r", QString::fromUtf8(resumen)}, {"par", QString::fromUtf8(parametrica)}});
    }
    // Stores one line of the decomposition of padre. The parent may itself be the code of a line,
    // which is how S1 and S2 come to lie one level below L1.
    void linea(int base, const char *codigo, const char *padre, int tipo, double rendimiento, double precio)
    {
        sql("INSERT INTO BD_FIEBDCHOJAS (IDBD, CODIGO, CODIGOPADRE, RESUMEN, UNIDAD, PRECIO, TIPO, RENDIMIENTO) "
            "VALUES (:b, :c, :p, :r, 'u', :pr, :t, :y)",
            {{"b", base}, {"c", QString::fromUtf8(codigo)}, {"p", QString::fromUtf8(padre)},
             {"r", QStringLiteral("Línea ") + QString::fromUtf8(codigo)}, {"pr", precio}, {"t", tipo}, {"y", rendimiento}});
    }
    void datosFiebdc()
    {
        // Of the chapters only C2 has a marker in the conditions text, so C1 serves as the case
        // without one.
        sql("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, DESCRIPCION, PLIEGOS) VALUES (2, 'RAIZ', 'Precios 2026', :p)",
            {{"p", QStringLiteral("Generalidades\n[C2] Hormigones en obra\nFin")}});
        nodo(2, "RAIZ", "", 0, "Raíz");
        nodo(2, "C1", "RAIZ", 0, "Cimentaciones");
        nodo(2, "C2", "C1", 0, "Hormigones");
        nodo(2, "P1", "C2", 1, "Zapata de hormigón");
        nodo(2, "PAR$", "C2", 1, "Muro paramétrico", "\\ ALTURA \\ 1 \\ 2 \\");
        linea(2, "L1", "P1", 35, 2, 30);
        linea(2, "S1", "L1", 10, 0.5, 12);
        linea(2, "S2", "L1", 30, 3, 4);
        linea(2, "L2", "P1", 35, 1, 5);
        linea(2, "L3", "P1", 40, 0.02, 65);
    }
    void datosUsuario()
    {
        sql("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN, CODIGOVAL) "
            "VALUES (1, 'C001', 'D', 0, 'Mis partidas', 1)");
        // The item names its chapter by the serial 1 kept in CODIGOVAL, and not by the code C001.
        nodo(1, "U0000001", "1", 1, "Partida propia");
        sql("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1) VALUES (2, 3, 5, 'Grupo', 1)");
        sql("INSERT INTO OPERACIOUSUARI (IdOperacioGrup, IdOperacio, Descrip, Unidad, PreuUd, CoefMOEstimat) "
            "VALUES (5, 7, 'Rápida', 'ud', 15.5, 2.5)");
    }

    // The current database stored for the next window.
    static void guardarBase(int base, const QString &nombre)
    {
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegIdBase, base);
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegNombreBase, nombre);
    }

    // One pick: the window shown, what the user does in it, and the dialogs that follow.
    pricedb::OperacionElegida elegir(int modo, const std::function<void(pricedb::TFrm_ArbolGeneral &)> &usuario,
                                     const std::function<void(DialogScript &)> &despues = {})
    {
        // The script has to be filled before the pick starts, since Seleccionar_Operacion returns
        // only after the window has been answered.
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                // Any other dialog under this name is rejected without running the steps of the
                // user.
                auto *v = qobject_cast<pricedb::TFrm_ArbolGeneral *>(d);
                if (!v)
                    return static_cast<int>(QDialog::Rejected);
                usuario(*v);
                // Hands back what the window itself decided: a refused acceptance leaves its
                // result unaccepted, and forcing a value here would hide that.
                return v->result();
            },
            QStringLiteral("Frm_ArbolGeneral"));
        // Queued behind the window, for the messages and dialogs that its steps bring up.
        if (despues)
            despues(guion);
        pricedb::OperacionElegida r = pricedb::Seleccionar_Operacion(modo);
        // Called once the pick is over, when the scripted answers should have been used.
        guion.verifyDone();
        return r;
    }

    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> fiebdc;
};

} // namespace kuvo::test
