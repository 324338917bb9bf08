#include "budgets/informes/tdadesproymaterialsrpt.h"

#include "platform/db/dataset.h"
#include "projects/analisis/tmaterialsform.h"

namespace kuvo::budgets {

namespace {

constexpr double kAltoGrupo = 20;
constexpr double kAltoOperacion = 29;
constexpr double kAltoMaterial = 21;
constexpr double kAltoPie = 23;
} // namespace

TDadesProyMaterialsRpt::TDadesProyMaterialsRpt()
{
    Lbl_Titulo(tr("Presupuesto / Anexos"));
    construir();
    Establecer_Nivel(6);
}

TDadesProyMaterialsRpt::~TDadesProyMaterialsRpt() = default;

QString TDadesProyMaterialsRpt::texto(const char *campo) const
{
    db::Dataset *d = m_informe.dataset.data();
    return d && d->hasField(QLatin1String(campo)) ? d->field(QLatin1String(campo)).asString() : QString();
}

void TDadesProyMaterialsRpt::construir()
{
    // A group that is off keeps one key, so it never breaks.
    auto clave = [this](int i, std::initializer_list<const char *> campos) {
        return [this, i, nombres = QList<const char *>(campos)]() -> QVariant {
            if (!m_grupoOn[i])
                return {};
            QStringList partes;
            for (const char *n : nombres)
                partes << texto(n);
            return partes.join(u'/');
        };
    };
    m_ubase->key = clave(0, {"CODBAS"});
    m_capitulo->key = clave(1, {"CODPARTA"});
    m_uobra->key = clave(2, {"CODPARTA", "CODPARTB"});
    m_operacion = &m_informe.addGroup(QStringLiteral("Operacio"), {}, QStringLiteral("OperacioHeaderBnd"),
                                      QStringLiteral("OperacioFooterBnd"));
    m_operacion->key = clave(3, {"CODPARTA", "CODPARTB", "CODPARTC"});
    m_material = &m_informe.addGroup(QStringLiteral("Material"), {}, QStringLiteral("MaterialHeaderBnd"),
                                     QStringLiteral("MaterialFooterBnd"));
    m_material->key = [this]() -> QVariant {
        db::Dataset *d = m_informe.dataset.data();
        return d && d->hasField(m_campoMaterial) ? d->field(m_campoMaterial).asString() : QString();
    };

    report::Band &op = m_operacion->header();
    op.height = kAltoOperacion;
    op.addField(nullptr, QStringLiteral("nivel"), 0, 0, 100, 14, QStringLiteral("OpNivelTxt"));
    op.addField(nullptr, QStringLiteral("NUMPARTIDA"), 0, 15, 60, 14, QStringLiteral("OpNumPartidaTxt"));
    op.addField(nullptr, QStringLiteral("Unidad"), 0, 15, 30, 14, QStringLiteral("OpUnidadTxt"));
    report::Element &memo = op.addField(nullptr, QStringLiteral("OPMEMO"), 0, 15, 100, 14, QStringLiteral("OpMemoTxt"));
    memo.alignment = Qt::AlignJustify | Qt::AlignTop;
    memo.wordWrap = true;
    memo.autoStretch = true;

    report::Band &opPie = m_operacion->footer();
    opPie.height = kAltoPie;
    report::Element &total = opPie.addField(nullptr, QStringLiteral("NUMPARTIDA"), 0, 3, 100, 14, QStringLiteral("OpTotalLbl"));
    total.alignment = Qt::AlignRight | Qt::AlignTop;
    // The caption is a translation: it goes round the number as text.
    total.onPrint = [prefijo = tr("Total ")](report::Element &, QString &t) { t = prefijo + t; };

    m_material->header().height = 0;
    report::Band &mat = m_material->footer();
    mat.height = kAltoMaterial;
    mat.addField(nullptr, QStringLiteral("UnidadMaterial"), 0, 3, 30, 14, QStringLiteral("MatUnidadTxt"));
    report::Element &desc = mat.addField(nullptr, QStringLiteral("DESCRIP"), 0, 3, 100, 14, QStringLiteral("MatDescripTxt"));
    desc.wordWrap = true;
    desc.autoStretch = true;

    // Every row is a material: the line's own band prints nothing.
    m_detalle->height = 0;
    for (const auto &e : m_detalle->elements())
        e->enabled = false;
}

void TDadesProyMaterialsRpt::Establecer_Fuente_Detalle(int puntos)
{
    TDadesProyMedicioBaseRpt::Establecer_Fuente_Detalle(puntos);
    m_fDetalleMat = puntos;
    tamanoFuente(m_operacion->header(), puntos);
    tamanoFuente(m_material->footer(), puntos);
    m_material->footer().height = puntos * static_cast<int>(kAltoMaterial) / 10;
    const double arriba = puntos * 15 / 10;
    for (const auto &e : m_operacion->header().elements())
        if (e->name() != u"OpNivelTxt")
            e->top = arriba;
    m_detalle->height = 0;
}

void TDadesProyMaterialsRpt::Establecer_Fuente_Pies(int puntos)
{
    TDadesProyMedicioBaseRpt::Establecer_Fuente_Pies(puntos);
    m_fPiesMat = puntos;
    tamanoFuente(m_operacion->footer(), puntos);
}

void TDadesProyMaterialsRpt::Establecer_Nivel(int nivel)
{
    // The base enables at least the groups this level needs; they are narrowed here.
    TDadesProyMedicioBaseRpt::Establecer_Nivel(nivel == 6 ? 5 : nivel);
    m_nivelMat = nivel;
    aplicarNivelMateriales();
}

void TDadesProyMaterialsRpt::aplicarNivelMateriales()
{
    const int L = m_nivelMat;
    m_grupoOn[0] = L == 1;
    m_grupoOn[1] = L >= 2 && L != 6;
    m_grupoOn[2] = ModoNumeracion == 2 && L >= 3 && L != 6;
    m_grupoOn[3] = L >= 5 && L != 6;
    report::Group *grupos[] = {m_ubase, m_capitulo, m_uobra, m_operacion};
    for (int i = 0; i < 4; ++i) {
        grupos[i]->header().enabled = grupos[i]->footer().enabled = m_grupoOn[i];
        if (i < 3)
            grupos[i]->header().height = kAltoGrupo;
    }
    // The footers print "Total <number>", never their own number and description.
    for (int i = 0; i < 3; ++i)
        for (const auto &e : grupos[i]->footer().elements()) {
            const QString &n = e->name();
            if (n.endsWith(QStringLiteral("TotalLbl")))
                e->enabled = true;
            else if (n.endsWith(QStringLiteral("Num")) || n.endsWith(QStringLiteral("PieDescLbl")))
                e->enabled = false;
        }
    m_detalle->enabled = false;
    if (report::Element *num = m_cabecera3->element(QStringLiteral("NumLbl")))
        num->enabled = L != 6;
    nivelAplicado();
}

void TDadesProyMaterialsRpt::Ajustar_Columnas_Totales()
{
    if (m_ajustado)
        return;
    // The group footers print the project expression; the base reads the group ones.
    const core::TRptFieldList propias = CamposDetalle;
    for (core::TRptField &c : CamposDetalle) {
        c.ExprUBase = c.ExprCapitulo = c.ExprUObra = c.ExprProyecto;
        c.ExprDetalle = {};
    }
    TDadesProyMedicioBaseRpt::Ajustar_Columnas_Totales();
    CamposDetalle = propias;
    aplicarNivelMateriales();
    // The fonts above sized the line's own band again: it prints nothing here.
    m_detalle->height = 0;

    const QList<report::Element *> &todos = [this] {
        QList<report::Element *> r;
        for (const auto &e : m_cabecera3->elements())
            r << e.get();
        return r;
    }();
    const QList<report::Element *> titulos = todos.mid(todos.size() - propias.size());
    const report::Element &num = *m_cabecera3->element(QStringLiteral("NumLbl"));
    const report::Element &ud = *m_cabecera3->element(QStringLiteral("UnidadLbl"));
    const report::Element &desc = *m_cabecera3->element(QStringLiteral("DescripcionLbl"));
    report::Band &op = m_operacion->header();
    bajo(desc, *op.element(QStringLiteral("OpNivelTxt")));
    bajo(num, *op.element(QStringLiteral("OpNumPartidaTxt")));
    bajo(ud, *op.element(QStringLiteral("OpUnidadTxt")));
    report::Element &memo = *op.element(QStringLiteral("OpMemoTxt"));
    memo.left = desc.left;
    memo.width = m_fijaIzq + m_fijaAncho + m_valAncho - desc.left;
    report::Band &mat = m_material->footer();
    bajo(ud, *mat.element(QStringLiteral("MatUnidadTxt")));
    bajo(desc, *mat.element(QStringLiteral("MatDescripTxt")));
    report::Element &total = *m_operacion->footer().element(QStringLiteral("OpTotalLbl"));
    bajo(desc, total);

    auto valores = [&](report::Band &b, report::ExpressionText core::TRptField::*expr, double top, int puntos, bool negrita) {
        for (qsizetype i = 0; i < propias.size() && i < titulos.size(); ++i) {
            const report::ExpressionText &t = propias[i].*expr;
            report::Element &e = t.isEmpty() ? b.addLabel({}, 0, top, 10, 14) : b.addExpression(t, 0, top, 10, 14);
            bajo(*titulos[i], e);
            e.mask = propias[i].Mascara;
            e.alignment = Qt::AlignRight | Qt::AlignTop;
            e.font = fuente(puntos, negrita);
            e.resetAfterPrint = true;
        }
    };
    valores(mat, &core::TRptField::ExprUObra, 3, m_fDetalleMat, false);
    valores(m_operacion->footer(), &core::TRptField::ExprProyecto, 3, m_fPiesMat, true);
    columnasAjustadas();
}

// ------------------------------------------------------------------ band handlers

void TDadesProyMaterialsRpt::UBaseHeaderBndBeforePrint(report::Band &banda, bool &)
{
    banda.element(QStringLiteral("UBaseDescLbl"))->text = texto("Bd_ubaseDESCRI");
}

void TDadesProyMaterialsRpt::CapituloHeaderBndBeforePrint(report::Band &banda, bool &)
{
    banda.element(QStringLiteral("CapituloDescLbl"))->text = texto("PartidesgrupDescri");
}

void TDadesProyMaterialsRpt::UObraHeaderBndBeforePrint(report::Band &banda, bool &)
{
    banda.element(QStringLiteral("UObraDescLbl"))->text = texto("PartidessubgrupDescri");
}

namespace {

void totalPie(report::Band &banda, const QString &prefijo, const QString &total)
{
    const report::Element *num = banda.element(banda.name() + QStringLiteral("Num"));
    banda.element(prefijo + QStringLiteral("TotalLbl"))->text = total + num->currentText();
}

} // namespace

void TDadesProyMaterialsRpt::UBaseFooterBndBeforePrint(report::Band &banda, bool &)
{
    totalPie(banda, QStringLiteral("UBase"), tr("Total "));
}

void TDadesProyMaterialsRpt::CapituloFooterBndBeforePrint(report::Band &banda, bool &)
{
    totalPie(banda, QStringLiteral("Capitulo"), tr("Total "));
}

void TDadesProyMaterialsRpt::UObraFooterBndBeforePrint(report::Band &banda, bool &)
{
    totalPie(banda, QStringLiteral("UObra"), tr("Total "));
}

void TDadesProyMaterialsRpt::Preparar_Como_Costes(const QString &titulo, int nivel, int modoNumeracion,
                                                  const core::TRptFieldList &columnas)
{
    Lbl_Titulo(titulo);
    Establecer_Columnas(17, 370, 387, 343);
    Establecer_Opcion_B(false);
    Establecer_Totales(false);
    Establecer_Fuente_Titulo(8);
    Establecer_Fuente_Detalle(7);
    Establecer_Fuente_Totales(7);
    Establecer_Fuente_Cabeceras(8);
    Establecer_Fuente_Pies(7);
    Establecer_Interno(true);
    Ocultar_Datos_Propiedad(false);
    ModoNumeracion = modoNumeracion;
    Establecer_Opcion_A(false);
    Texto_Abreviado(false);
    Establecer_Nivel(nivel);
    CamposDetalle = columnas;
    Ajustar_Columnas_Totales();
}

std::shared_ptr<report::Document> Componer_Materiales_Presupuesto(const projects::InformeMateriales &informe)
{
    TDadesProyMaterialsRpt r;
    r.Preparar_Como_Costes(informe.titulo, informe.nivel, informe.modoNumeracion, informe.columnas);
    r.setDataset(informe.datos);
    // The pages are the preview's own: nothing it shows depends on the report afterwards.
    return r.Generar();
}

} // namespace kuvo::budgets
