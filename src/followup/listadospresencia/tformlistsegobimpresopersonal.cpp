/*
 * Builds the blank control sheet as a one-band report and prints it once per row of an in-memory
 * dataset. The constructor draws the whole band in millimetres, with headings, a 14-row grid,
 * totals boxes and two signature boxes; nothing in it reads the row, so the rows serve as a sheet
 * counter. Generar_NumCopias fills those rows and must run before Documento, since the dataset
 * starts empty. Previsualizar takes the whole path: a local form, its rows, the laid-out document,
 * the preview window.
 */
#include "followup/listadospresencia/tformlistsegobimpresopersonal.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"

namespace kuvo::followup {
namespace {

using report::mmToUnits;

QFont arial(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// The grid's columns, millimetres.
constexpr double kAnchos[12] = {17.2, 43.7, 17.2, 12.4, 12.4, 12.4, 12.4, 14.8, 14.8, 13.2, 14.8, 12.7};
// The columns the totals row boxes: hours, the first amount, overtime, the second amount, absences.
constexpr int kTotales[5] = {5, 7, 8, 10, 11};
constexpr double kFila = 5.3;
constexpr int kFilas = 14;

void caja(report::Band &b, double x, double y, double w, double h)
{
    report::Element &e = b.add(report::ElementKind::Frame);
    e.left = mmToUnits(x);
    e.top = mmToUnits(y);
    e.width = mmToUnits(w);
    e.height = mmToUnits(h);
    e.penWidth = 1;
}

report::Element &texto(report::Band &b, const QString &t, double x, double y, double w, double h, const QFont &f,
                       Qt::Alignment a = Qt::AlignLeft)
{
    report::Element &e = b.addLabel(t, mmToUnits(x), mmToUnits(y), mmToUnits(w), mmToUnits(h));
    e.font = f;
    e.alignment = a | Qt::AlignVCenter;
    return e;
}

} // namespace

TFormListSegObImpresoPersonal::TFormListSegObImpresoPersonal()
    : m_hojas(std::make_unique<db::MemDataset>())
{
    m_hojas->setObjectName(QStringLiteral("tb_hojas"));
    m_hojas->addField(QStringLiteral("CODPROY"), db::FieldType::String, 10);
    m_hojas->addField(QStringLiteral("DESCRIP"), db::FieldType::String, 30);
    m_hojas->openRows({});

    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.topMargin = r.bottomMargin = 10;
    r.leftMargin = r.rightMargin = 7;
    r.font = arial(8);
    // The report holds a bare pointer to the rows, so m_hojas must stay in place for as long as
    // the report is laid out.
    r.dataset = m_hojas.get();
    r.title = tr("CONTROL PERSONAL");

    report::Band &hoja = r.detail();
    // Two bands take 270.4 of an A4's 297 mm and a third would not fit, which gives two sheets to
    // a page.
    hoja.height = mmToUnits(135.2);
    const QFont normal = arial(9), negrita = arial(7, true);
    texto(hoja, tr("Control de Personal"), 0, 1, 110, 9, arial(16, true));
    texto(hoja, tr("Categoría: ___________"), 126, 3, 70, 6, normal, Qt::AlignRight);
    texto(hoja, tr("Trabajador: ________________________________________"), 0, 12, 130, 6, normal);
    texto(hoja, tr("NIF: ________________"), 136, 12, 60, 6, normal, Qt::AlignRight);

    const QString titulos[12] = {tr("Fecha"),   tr("Proyecto"), tr("Referencia"), tr("E/S AM"),
                                 tr("E/S PM"),  tr("NºHoras"),  tr("P.Hora"),     tr("Importe"),
                                 tr("H.Extras"), tr("P.Hora"),  tr("Importe"),    tr("T.Faltas")};
    // Left edges, plus one closing entry for the right edge of the last column: x[1] is 17.2 and
    // x[2] is 60.9.
    double x[13] = {};
    for (int i = 0; i < 12; ++i)
        x[i + 1] = x[i] + kAnchos[i];
    const double arriba = 20;
    for (int i = 0; i < 12; ++i)
        texto(hoja, titulos[i], x[i], arriba, kAnchos[i], 5, negrita, i < 2 ? Qt::AlignLeft : Qt::AlignHCenter);
    for (int f = 0; f < kFilas; ++f)
        for (int i = 0; i < 12; ++i)
            caja(hoja, x[i], arriba + 5.5 + f * kFila, kAnchos[i], kFila);
    // 20 + 5.5 + 14 × 5.3 + 1 puts the totals row at 100.7 mm; the signatures then start at 108
    // and end at 132, inside the 135.2 mm band.
    const double totales = arriba + 5.5 + kFilas * kFila + 1;
    texto(hoja, tr("TOTALES:"), x[3], totales, x[5] - x[3] - 1, kFila, negrita, Qt::AlignRight);
    for (int i : kTotales)
        caja(hoja, x[i], totales, kAnchos[i], kFila);
    // The signatures end inside the band, clear of the next sheet.
    const double firmas = totales + kFila + 2;
    const QString vistos[2] = {tr("Vº.Bº. Jefe de Obra"), tr("Vº.Bº. Facultativo")};
    for (int k = 0; k < 2; ++k) {
        const double izquierda = 40 + k * 70;
        caja(hoja, izquierda, firmas, 47, 24);
        texto(hoja, vistos[k], izquierda + 1, firmas + 1, 45, 5, negrita, Qt::AlignHCenter);
    }
}

// Defined here because the header merely declares MemDataset, and unique_ptr needs the full type
// to delete it.
TFormListSegObImpresoPersonal::~TFormListSegObImpresoPersonal() = default;

void TFormListSegObImpresoPersonal::Generar_NumCopias(int copias)
{
    std::vector<QVariantList> filas;
    // 3 copies give 6 rows; zero or a negative count leaves no rows.
    for (int i = 0; i < 2 * copias; ++i)
        filas.push_back({QStringLiteral("COPIAS"), QVariant()});
    m_hojas->close();
    m_hojas->openRows(filas);
}

int TFormListSegObImpresoPersonal::Hojas()
{
    return m_hojas->recordCount();
}

std::shared_ptr<report::Document> TFormListSegObImpresoPersonal::Documento()
{
    return report::layOut(m_informe);
}

QWidget *TFormListSegObImpresoPersonal::Previsualizar(int copias)
{
    // The form is gone on return, and the preview is handed the finished document alone.
    TFormListSegObImpresoPersonal listado;
    listado.Generar_NumCopias(copias);
    return core::MostrarPreview(listado.Documento());
}

} // namespace kuvo::followup
