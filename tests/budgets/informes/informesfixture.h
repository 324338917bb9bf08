#pragma once

#include "cifras/cifrasfixture.h"
#include "vistacifras/listadosfixture.h"

#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "budgets/informes/tkuvosimplerpt.h"
#include "core/lineas/tdmconversornumeros.h"
#include "platform/report/document.h"

#include <QStringList>

#include <memory>

namespace kuvo::test {

// The figures fixture's budget with the number converter, and ways to read laid-out pages.
class InformesTest : public CifrasTest {
protected:
    void SetUp() override
    {
        CifrasTest::SetUp();
        conversor = std::make_unique<core::TDMConversorNumeros>();
    }
    void TearDown() override
    {
        conversor.reset();
        CifrasTest::TearDown();
    }

    // The three value columns of the customer budget (weights 10, 10, 20) and its total.
    static void columnasCliente(budgets::TDadesProyMedicioBaseRpt &r)
    {
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Medición", "MEDICION", {}, "#,##0.00", 10);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Precio", "T_PRECIO_UD", {}, "#,##0.00", 10);
        core::AnadirCampoInformeSuma(r.CamposDetalle, "Presupuesto", "Importe", "T_PRESUPTO", "Sum(T_PRESUPTO)",
                                     "#,##0.00", 20);
        core::AnadirCampoResumen(r.CamposTotales, {}, "'T.Presupuesto'", "Sum(T_PRESUPTO) * (1 + PC_IVA / 100)",
                                 "#,##0.00", 10);
    }

    // A customer budget at a level, configured as the figures view does, laid out.
    std::shared_ptr<report::Document> cliente(budgets::TDadesProyMedicioBaseRpt &r, int nivel, bool mediciones = false)
    {
        r.Establecer_Columnas(17, 445, 462, 260);
        r.Establecer_Interno(false);
        r.Mostrar_Totales(true);
        r.ModoNumeracion = dm->perfilTb().field("ModoNumeraPartida").asInt();
        r.Mostrar_Mediciones(mediciones);
        r.Establecer_Nivel(nivel);
        if (r.CamposDetalle.isEmpty())
            columnasCliente(r);
        r.Ajustar_Columnas_Totales();
        return generar(r, mediciones);
    }
    std::shared_ptr<report::Document> generar(budgets::TDadesProyMedicioBaseRpt &r, bool mediciones = false)
    {
        cifras->NivelVista = 5;
        cifras->AbrirMediciones = mediciones;
        cifras->Abrir_Informe({});
        r.setDataset(&cifras->RenProyBaseRptQu());
        r.setSubDetalle(&cifras->RenProyMediRptQu());
        return r.Generar();
    }

    // Every text of every page, in reading order.
    static QStringList textos(const report::Document &d) { return textosDocumento(d); }
    // The text items on the line of the first item reading `texto`, left to right.
    static QStringList fila(const report::Document &d, const QString &texto) { return filaDocumento(d, texto); }
    static const report::PageItem *item(const report::Document &d, const QString &texto)
    {
        return itemDocumento(d, texto);
    }
    QString enLetras(const QString &impreso)
    {
        QString t;
        conversor->Importe_En_Letras(core::TDMConversorNumeros::Masculino, t,
                                     *Money::parse(QString(impreso).remove(u'.')));
        return t;
    }
    void empresa(const QString &nombre, const QString &calle, const QString &cp, const QString &poblacion,
                 const QString &provincia)
    {
        ASSERT_FALSE(dm->Guardar_Fila_Compartida({{"Empresa", nombre},
                                                  {"UserDir", calle},
                                                  {"UserCP", cp},
                                                  {"UserPob", poblacion},
                                                  {"UserPrv", provincia}}));
    }

    std::unique_ptr<core::TDMConversorNumeros> conversor;
};

} // namespace kuvo::test
