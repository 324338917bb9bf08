#pragma once

#include "budgets_quick_fiebdc/informes/tdadesfiebdcproymedmatrpt.h"
#include "core/menu/valoresinforme.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"

#include <QString>

#include <functional>
#include <memory>

namespace kuvo::test {

// The three datasets the FIEBDC decomposed listing reads, over a project's stored lines and
// decomposition rows: the priced lines in place order, the measurement rows of the current line,
// and its decomposition (labour, machinery and materials, the auxiliary items' through their
// yield, then its one auxiliary-means row or, without exactly one, its indirect costs). Shared
// by the listing's tests and its benchmark.
struct DatosDescompuestoFiebdc {
    std::unique_ptr<db::QueryDataset> lineas, mediciones, descompuesto;

    DatosDescompuestoFiebdc(db::Connection &c, int idProyect)
    {
        lineas = std::make_unique<db::QueryDataset>(c, consultaLineas(idProyect));
        lineas->setReadOnly(true);
        for (const char *n : {"NUMPARTIDA", "GrupNUMPARTIDA", "SubGrupNUMPARTIDA"})
            lineas->addCalculatedField(QLatin1String(n), db::FieldType::String, 20);
        lineas->addCalculatedField(QStringLiteral("TotalCoste"), db::FieldType::Float);
        lineas->onCalcFields = [](db::Dataset &l) {
            l.field("TotalCoste").setValue(l.field("T_PRECIO_OPE").asDouble());
            const QString a = l.field("CodPartA").asString(), b = l.field("CodPartB").asString();
            l.field("GrupNUMPARTIDA").setValue(a);
            l.field("SubGrupNUMPARTIDA").setValue(a + u'.' + b);
            l.field("NUMPARTIDA").setValue(a + u'.' + b + u'.' + l.field("CodPartC").asString());
        };

        mediciones = std::make_unique<db::QueryDataset>(
            c, db::SqlStatement("SELECT NUMREG, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, IDPROYECT AS idProyect, "
                                   "ESMEDICIO AS esMedicio FROM REN_MEDI WHERE IDPROYECT = :idProyect AND "
                                   "NUMREG = :NumReg ORDER BY IDMEDI"));
        mediciones->setReadOnly(true);
        mediciones->addCalculatedField(QStringLiteral("TotalClc"), db::FieldType::Float);
        mediciones->onCalcFields = [](db::Dataset &m) {
            double t = 0;
            if (m.field("esMedicio").asBool()) {
                t = m.field("PIGUAL").asDouble();
                for (const char *f : {"LARGO", "ANCHO", "ALTO"})
                    if (const double v = m.field(QLatin1String(f)).asDouble(); v != 0.0)
                        t *= v;
            }
            m.field("TotalClc").setValue(t);
        };
        mediciones->setMaster(lineas.get(), QStringLiteral("IDPROYECT;NUMREG"), QStringLiteral("idProyect;NumReg"));

        descompuesto = std::make_unique<db::QueryDataset>(c, consultaDescompuesto());
        descompuesto->setReadOnly(true);
        for (const char *n : {"PreuUnitariClc", "PreuTotalMOClc", "PreuTotalMatClc", "PreuTotalMedClc"})
            descompuesto->addCalculatedField(QLatin1String(n), db::FieldType::Float);
        // As the figures data compute them: an auxiliary-means row's amount is its price alone.
        descompuesto->onCalcFields = [](db::Dataset &d) {
            const QString tipo = d.field("Tipus").asString().trimmed();
            const double unitario = tipo == u"MED" ? d.field("PRECIO").asDouble()
                                                   : (1 + d.field("CReg").asDouble() / 100) * d.field("PRECIO").asDouble();
            d.field("PreuUnitariClc").setValue(unitario);
            if (tipo == u"MO")
                d.field("PreuTotalMOClc").setValue(unitario * d.field("RENDTO").asDouble());
            else if (tipo == u"MAT")
                d.field("PreuTotalMatClc").setValue(unitario * d.field("RENDTO").asDouble());
            else
                d.field("PreuTotalMedClc").setValue(unitario);
        };
        descompuesto->setMaster(lineas.get(), QStringLiteral("IDPROYECT;NUMREG"), QStringLiteral("idProyect;NumReg"));
    }
    // The listing laid out as the FIEBDC figures view sets up the decomposed budget, with one
    // total; `ajuste` changes the setup before the columns are laid out.
    std::shared_ptr<report::Document>
    listado(const budgets::OpcionesDescompuesto &opciones,
            const std::function<void(budgets_quick_fiebdc::TDadesFIEBDCProyMedMatRpt &)> &ajuste = {})
    {
        budgets_quick_fiebdc::TDadesFIEBDCProyMedMatRpt rpt;
        budgets::Preparar_Presupuesto_Descompuesto(rpt, 2, opciones, true);
        if (ajuste)
            ajuste(rpt);
        core::AnadirCampoResumen(rpt.CamposTotales, {}, "'Total Importe'", "Sum(TotalCoste)", "#,##0.00", 10);
        rpt.Ajustar_Columnas_Totales();
        rpt.CamposTotales.clear();
        abrir();
        rpt.setDataset(lineas.get());
        rpt.setSubDetalle(mediciones.get());
        rpt.setDescompuesto(descompuesto.get());
        auto doc = rpt.Generar();
        cerrar();
        return doc;
    }

    void abrir()
    {
        lineas->open();
        mediciones->open();
        descompuesto->open();
    }
    void cerrar()
    {
        descompuesto->close();
        mediciones->close();
        lineas->close();
    }

    static db::SqlStatement consultaLineas(int idProyect)
    {
        return db::SqlStatement(
            "SELECT REN_PROY.IDPROYECT AS idProyect, REN_PROY.NUMREG AS NUMREG, REN_PROY.CODBAS AS CODBAS, "
            "REN_PROY.CodPartA AS CodPartA, REN_PROY.CodPartB AS CodPartB, REN_PROY.CodPartC AS CodPartC, "
            "REN_PROY.NIVEL AS NIVEL, REN_PROY.UNIDAD AS UNIDAD, REN_PROY.OPMEMO AS OPMEMO, "
            "REN_PROY.CODIGOFIEBDC AS CODIGOFIEBDC, REN_PROY.MEDICION AS MEDICION, REN_PROY.T_PRECIO_UD AS T_PRECIO_UD, "
            "REN_PROY.T_COSTE_MO AS T_COSTE_MO, REN_PROY.T_COSTE_MAT AS T_COSTE_MAT, REN_PROY.T_COSTE_MAQ AS T_COSTE_MAQ, "
            "REN_PROY.T_COSTE_MEDAUX AS T_COSTE_MEDAUX, REN_PROY.T_PRECIO_OPE AS T_PRECIO_OPE, "
            "REN_PROY.T_COSTE_REG AS T_COSTE_REG, "
            "CASE WHEN EXISTS (SELECT 1 FROM REN_MATER M WHERE M.IDPROYECT = REN_PROY.IDPROYECT AND "
            "M.NUMREG = REN_PROY.NUMREG) THEN 1 ELSE 0 END AS TieneDescompuesto, PROYECT.PC_IVA AS PC_IVA "
            "FROM REN_PROY INNER JOIN PROYECT ON PROYECT.IDPROYECT = REN_PROY.IDPROYECT "
            "WHERE REN_PROY.IDPROYECT = :idProyect AND REN_PROY.Tipus = 5 ORDER BY REN_PROY.CodPartA, REN_PROY.CodPartB, "
            "REN_PROY.CodPartC").bind("idProyect", idProyect);
    }
    // Labour, machinery and materials (the auxiliary items' through their yield), then the line's
    // one auxiliary-means row or, without exactly one, its indirect costs.
    static db::SqlStatement consultaDescompuesto()
    {
        return db::SqlStatement(
            "SELECT M.TIPO AS Ordre, CASE WHEN M.TIPO IN (0, 10) THEN 'MO' ELSE 'MAT' END AS Tipus, M.UNIDAD AS UNIDAD, "
            "M.DESCRIP AS DESCRIP, SUM(M.RENDTO * M.RENDTONIVEL1) AS RENDTO, M.PRECIO AS PRECIO, "
            "CASE WHEN M.TIPO IN (0, 10) THEN L.TpcCRMO WHEN M.TIPO = 20 THEN L.TpcCRMAQ ELSE L.TpcCRMAT END AS CReg "
            "FROM REN_MATER M INNER JOIN REN_PROY L ON L.IDPROYECT = M.IDPROYECT AND L.NUMREG = M.NUMREG2 "
            "WHERE M.IDPROYECT = :idProyect AND M.NUMREG2 = :NumReg AND M.TIPO IN (0, 10, 20, 30) "
            "GROUP BY M.TIPO, M.UNIDAD, M.DESCRIP, M.PRECIO, L.TpcCRMO, L.TpcCRMAQ, L.TpcCRMAT "
            "UNION ALL SELECT 40, 'MED', M.UNIDAD, M.DESCRIP, M.RENDTO, M.PRECIO, 0 FROM REN_MATER M "
            "WHERE M.IDPROYECT = :idProyect AND M.NUMREG2 = :NumReg AND M.TIPO = 40 AND (SELECT COUNT(*) FROM "
            "REN_MATER X WHERE X.IDPROYECT = M.IDPROYECT AND X.NUMREG2 = M.NUMREG2 AND X.TIPO = 40) = 1 "
            "UNION ALL SELECT 40, 'MED', ' % ', 'Costes Indirectos', 1, L.CostUdMedAux, 0 FROM REN_PROY L "
            "WHERE L.IDPROYECT = :idProyect AND L.NUMREG = :NumReg AND (SELECT COUNT(*) FROM REN_MATER X WHERE "
            "X.IDPROYECT = L.IDPROYECT AND X.NUMREG2 = L.NUMREG AND X.TIPO = 40) <> 1 ORDER BY 1, 4");
    }
};

} // namespace kuvo::test
