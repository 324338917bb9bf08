/*
 * Provides the shared ground for tests on the labour and material rows that break down a budget
 * line. The helpers write price-tree operations, their hours and materials, and articles, while
 * filas() reads a line's stored rows back as text for comparison. Delivered figures are scrambled
 * with the key in clave, which SetUp() fetches, so nothing delivered may be written before it has
 * run. Rows in clear go through the same writer but skip the scrambling.
 */
#pragma once

#include "operaciones/operacionesfixture.h"

#include "core/lib/funciones.h"

#include <QSqlQuery>
#include <QStringList>

namespace kuvo::test {

// The line store over a project with hour prices 20, 17 and 15, and the price tree's rows an
// option change reads: operations, their labour hours and materials per option, and the
// materials database.
class DescompuestoTest : public OperacionesTest {
protected:
    // A fixture that overrides this has to call it before anything else, because clave stays 0
    // until then and delivered figures would be stored with the wrong key.
    void SetUp() override
    {
        OperacionesTest::SetUp();
        clave = core::ClaveDescodificacion();
    }

    // Every operation lands in the same place of the tree, EDI / C01 / O01 / AAA, so a test tells
    // them apart by code alone. The yields here are stored in clear.
    void operacion(const char *codope, bool manual, double precio, double op = 0, double ay = 0, double pe = 0)
    {
        db::SqlStatement s("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, PRECIO, "
                           "EsManual, REND_OP, REND_AY, REND_PE) VALUES ('EDI', 'C01', 'O01', 'AAA', :c, 'm', "
                           "'Operación', :p, :m, :op, :ay, :pe)");
        s.bind("c", QLatin1String(codope)).bind("p", precio).bind("m", manual);
        dm->Ejecutar_SQL(s.bind("op", op).bind("ay", ay).bind("pe", pe));
    }
    // Delivered hours, stored scrambled.
    void horas(const char *codope, const char *opc, double op, double ay, double pe)
    {
        db::SqlStatement s("INSERT INTO BD_RMOBRA (CODOPE, OPC, HOR_OP, HOR_AY, HOR_PE) VALUES (:c, :o, :op, :ay, :pe)");
        s.bind("c", QLatin1String(codope)).bind("o", QLatin1String(opc));
        s.bind("op", core::CodificarImporte(op, clave)).bind("ay", core::CodificarImporte(ay, clave));
        dm->Ejecutar_SQL(s.bind("pe", core::CodificarImporte(pe, clave)));
    }
    // A delivered material of an option (scrambled), or a row in clear with the flag given.
    void rendimiento(const char *codope, const char *opc, const char *codmat, const char *descrip, double rendto)
    {
        // Only the description and the yield are scrambled. The codes and the unit stay readable,
        // and the manual flag is false.
        fila(codope, opc, codmat, core::CodificarTexto(QString::fromUtf8(descrip), clave),
             core::CodificarImporte(rendto, clave), false);
    }
    // The yield is taken as text and stored exactly as given. The flag is a QVariant so that it
    // can also be null.
    void rendimientoClaro(const char *codope, const char *opc, const char *codmat, const char *descrip,
                          const char *rendto, const QVariant &manual)
    {
        fila(codope, opc, codmat, QString::fromUtf8(descrip), QString::fromLatin1(rendto), manual);
    }
    void fila(const char *codope, const char *opc, const char *codmat, const QString &descrip, const QString &rendto,
              const QVariant &manual)
    {
        db::SqlStatement s("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual) "
                           "VALUES (:c, :o, :m, 'kg', :d, :r, :e)");
        s.bind("c", QLatin1String(codope)).bind("o", QLatin1String(opc)).bind("m", QLatin1String(codmat));
        dm->Ejecutar_SQL(s.bind("d", descrip).bind("r", rendto).bind("e", manual));
    }
    void articulo(const char *codmat, double precio, double crmat, int bdmat = 1)
    {
        db::SqlStatement s("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, PRECIO, CR_MAT) "
                           "VALUES (:n, :b, :c, :p, :cr)");
        // Counts up before use, so the articles of a test are numbered from 1 without repeats.
        s.bind("n", ++numMaterial).bind("b", bdmat).bind("c", QLatin1String(codmat)).bind("p", precio);
        dm->Ejecutar_SQL(s.bind("cr", crmat));
    }
    // The line's REN_MATER rows in grid order, "CODMAT UNIDAD RENDTO PRECIO CR_MAT TOTAL [CAMBIO] DESCRIP".
    QStringList filas(int id, int numreg)
    {
        // CODMAT settles ties between rows with the same order numbers, which keeps the expected
        // lists stable.
        db::SqlStatement s("SELECT CODMAT, UNIDAD, RENDTO, PRECIO, CR_MAT, TOTAL, CAMBIO, DESCRIP, ORDEN1, ORDEN2 "
                           "FROM REN_MATER WHERE IDPROYECT = :id AND NUMREG = :n ORDER BY ORDEN1, ORDEN2, CODMAT");
        QSqlQuery q = db().exec(s.bind("id", id).bind("n", numreg));
        QStringList r;
        // Numbers print without trailing zeros, so 43.0 reads "43". The description goes in with
        // the last arg call, so a percent sign followed by a digit inside it cannot be taken for a
        // placeholder.
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 [%7] %8")
                     .arg(q.value(0).toString(), q.value(1).toString())
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toDouble())
                     .arg(q.value(4).toDouble())
                     .arg(q.value(5).toDouble())
                     .arg(q.value(6).toString(), q.value(7).toString());
        return r;
    }

    // Key used for both texts and amounts; valid only after SetUp().
    char16_t clave = 0;
    int numMaterial = 0;
};

} // namespace kuvo::test
