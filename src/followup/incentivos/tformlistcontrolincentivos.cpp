#include "followup/incentivos/tformlistcontrolincentivos.h"

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/dataset.h"
#include "platform/report/layout.h"
#include "platform/ui/displaymask.h"

#include <cmath>

namespace kuvo::followup {
namespace {

constexpr const char *kCifra = "#,##0.00;-#,##0.00;#";
constexpr double kRef = 46, kOperacion = 157, kCol = 44;
// The twelve totals, by the mirror each sums and the label that prints it.
constexpr const char *kMirrors[12][2] = {
    {"SumHorasConOp", "laSumHorasConOp"},     {"SumHorasConAy", "laSumHorasConAy"},
    {"SumHorasConPe", "laSumHorasConPe"},     {"SumTotalConcedidas", "laSumaTotalConcedidas"},
    {"SumSumaOp", "laSumHorasEmpOp"},         {"SumSumaAy", "laSumHorasEmpAy"},
    {"SumSumaPe", "laSumHorasEmpPe"},         {"SumTotalEmpleadas", "laSumaTotalEmpleadas"},
    {"SumIncentivosOp", "laSumIncOp"},        {"SumIncentivosAy", "laSumIncAy"},
    {"SumIncentivosPe", "laSumIncPe"},        {"SumTotalIncentivos", "laSumaTotalIncentivos"},
};
constexpr const char *kCampos[12] = {"HorasConOp", "HorasConAy", "HorasConPe", "TotalConcedidas",
                                     "SumaOp",     "SumaAy",     "SumaPe",     "TotalEmpleadas",
                                     "IncentivosOp", "IncentivosAy", "IncentivosPe", "TotalIncentivos"};

QFont arial(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

double columna(int i)
{
    return kRef + kOperacion + i * kCol;
}

} // namespace

QString TFormListControlIncentivos::Total(double valor)
{
    // The default rounding mode rounds ties to even.
    return ui::formatWithMask(std::nearbyint(valor), QStringLiteral("#,##0"));
}

TFormListControlIncentivos::TFormListControlIncentivos(db::Dataset &lista, const QString &proyecto,
                                                       const QString &criterio, const TarifasHora &tarifas)
    : m_lista(lista)
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = 8;
    r.topMargin = 8;
    r.bottomMargin = 10;
    core::AjustarMargenesInforme(r);
    r.font = arial(7);
    r.dataset = &lista;
    r.printIfEmpty = true;
    const QString titulo = tr("Control de Incentivos");
    r.title = titulo;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 150;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, titulo);
    const double ancho = r.contentWidth();
    const auto linea = [&](const QString &texto, double top, const char *nombre) {
        report::Element &e = cabecera.addLabel(texto, ancho - 460, top, 460, 14, QLatin1String(nombre));
        e.font = arial(9);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
        return &e;
    };
    linea(tr("Proyecto: ") + proyecto, 84, "laProyecto");
    QString sinPrefijo = criterio;
    sinPrefijo.remove(tr("Control de incentivos. "), Qt::CaseInsensitive);
    linea(tr("Criterio de selección: ") + sinPrefijo, 100, "laCriterioSeleccion");
    const QString mascara = QStringLiteral("#,##0.00");
    linea(tr(" Precios Hora: OP = ") + ui::formatWithMask(tarifas.op, mascara) + tr("€, AY = ")
              + ui::formatWithMask(tarifas.ay, mascara) + tr("€, PE = ") + ui::formatWithMask(tarifas.pe, mascara)
              + QStringLiteral("€"),
          116, "laPreciosHora");

    report::Band &titulos = r.columnHeader();
    titulos.height = 32;
    const auto rotulo = [&](const QString &texto, double left, double top, double w, Qt::Alignment a) {
        report::Element &e = titulos.addLabel(texto, left, top, w, 14);
        e.font = arial(7, true);
        e.alignment = a | Qt::AlignVCenter;
        return &e;
    };
    rotulo(tr("Ref."), 0, 16, kRef, Qt::AlignLeft);
    rotulo(tr("Operación"), kRef, 16, kOperacion, Qt::AlignLeft);
    const QString grupos[] = {tr("Horas Concedidas"), tr("Horas Empleadas"), tr("Incentivos")};
    const QString columnas[] = {tr("OP "), tr("AY "), tr("PE "), tr("Total ")};
    for (int g = 0; g < 3; ++g) {
        rotulo(grupos[g], columna(g * 4), 0, 4 * kCol, Qt::AlignHCenter);
        for (int c = 0; c < 4; ++c)
            rotulo(columnas[c], columna(g * 4 + c), 16, kCol, Qt::AlignRight);
    }
    report::Element &raya = titulos.add(report::ElementKind::Line);
    raya.left = 0;
    raya.top = 31;
    raya.width = ancho;
    raya.height = 0;

    report::Band &detalle = r.detail();
    detalle.height = 13;
    core::AnadirCampoDatos(detalle, 20, 0, int(kRef) - 2, 12, false, &lista, QStringLiteral("NumPartida"));
    core::AnadirCampoDatos(detalle, int(kRef) + 20, 0, int(kOperacion) - 2, 12, false, &lista,
                           QStringLiteral("taDescription"));
    for (int i = 0; i < 12; ++i) {
        report::Element &e = detalle.addField(&lista, QLatin1String(kCampos[i]), columna(i), 0, kCol, 12);
        e.mask = QLatin1String(kCifra);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    detalle.beforePrint = [this](report::Band &, bool &) {
        for (int i = 0; i < 12; ++i)
            m_totales[i] += m_lista.field(kMirrors[i][0]).asDouble();
    };
    r.beforePrint = [this](report::Report &) {
        for (double &t : m_totales)
            t = 0;
    };

    report::Band &resumen = r.summary();
    resumen.height = 40;
    report::Element &raya2 = resumen.add(report::ElementKind::Line);
    raya2.left = 0;
    raya2.top = 1;
    raya2.width = ancho;
    raya2.height = 0;
    report::Element &total = resumen.addLabel(criterio.contains(tr("Capítulo:")) ? tr("TOTAL CAPITULO: ") : tr("TOTAL PROYECTO: "),
                                              kRef, 4, kOperacion, 12, QStringLiteral("laTotal"));
    total.font = arial(7, true);
    for (int i = 0; i < 12; ++i) {
        report::Element &e = resumen.addLabel(QString(), columna(i), 4, kCol, 12, QLatin1String(kMirrors[i][1]));
        e.font = arial(7, true);
        e.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    resumen.addLabel(tr("* Incentivos = (Horas Concedidas - Horas Empleadas) * 0.7 * Precio hora"), 0, 22, ancho, 12);
    resumen.beforePrint = [this](report::Band &b, bool &) {
        for (int i = 0; i < 12; ++i)
            b.element(QLatin1String(kMirrors[i][1]))->text = Total(m_totales[i]);
    };

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);
}

std::shared_ptr<report::Document> TFormListControlIncentivos::Documento()
{
    auto doc = report::layOut(m_informe);
    m_lista.first();
    return doc;
}

void TFormListControlIncentivos::Previsualizar()
{
    core::MostrarPreview(Documento());
}

} // namespace kuvo::followup
