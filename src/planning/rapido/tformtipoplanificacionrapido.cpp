#include "planning/rapido/tformtipoplanificacionrapido.h"

#include "core/lib/mensajes.h"
#include "platform/db/connection.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grideditors.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::planning {
namespace {

const QString kCodBas = QStringLiteral("CodBas");
const QString kCodCap = QStringLiteral("CodCap");
const QString kCapituloUsuario = QStringLiteral("CapituloUsuario");
const QString kDescUsuario = QStringLiteral("DescUsuario");
const QString kCapituloKuvo = QStringLiteral("CapituloKuvo");
const QString kDescKuvo = QStringLiteral("DescKuvo");

} // namespace

TFormTipoPlanificacionRapido::TFormTipoPlanificacionRapido(db::Connection &c, int idProyecto, QWidget *parent)
    : TFormTipoPlanificacion(parent)
{
    setObjectName(QStringLiteral("FormTipoPlanificacionRapido"));
    m_reglas = GenerarPlanningRapido::Leer_Reglas(c);
    lbAyuda = new QLabel(this);
    Columna->insertWidget(0, lbAyuda);
    for (QRadioButton *b : {AutomaticaRb, LinealRb, ManualRb})
        connect(b, &QRadioButton::toggled, this, &TFormTipoPlanificacionRapido::TipoClick);

    // The budget's chapters, each to be mapped to one of the program's.
    cdsPrecedencias = new db::MemDataset(this);
    cdsPrecedencias->addField(kCodBas, db::FieldType::String, 20);
    cdsPrecedencias->addField(kCodCap, db::FieldType::String, 20);
    cdsPrecedencias->addField(kCapituloUsuario, db::FieldType::Integer);
    cdsPrecedencias->addField(kDescUsuario, db::FieldType::String, 50);
    cdsPrecedencias->addField(kCapituloKuvo, db::FieldType::Integer);
    cdsPrecedencias->addField(kDescKuvo, db::FieldType::String, 50);
    db::SqlStatement capitulos("SELECT CODBAS, CODCAP, CodPartA, Texto FROM REN_PROY WHERE IdProyect = :1 AND "
                               "TIPUS = :2 ORDER BY CodPartA");
    capitulos.bind(QStringLiteral("1"), idProyecto).bind(QStringLiteral("2"), 2);
    db::QueryDataset q(c, capitulos);
    q.open();
    std::vector<QVariantList> filas;
    for (q.first(); !q.eof(); q.next())
        filas.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asInt(),
                         q.field(3).asString().section(u'\r', 0, 0).section(u'\n', 0, 0).left(50), 0,
                         Texto_Sin_Asociar()});
    cdsPrecedencias->openRows(filas);
    cdsPrecedencias->first();
    // Rows come from the budget only.
    m_guardaInsercion = true;
    cdsPrecedencias->beforeInsert = [this](db::Dataset &) {
        if (m_guardaInsercion)
            throw db::Abort();
    };
    cdsPrecedencias->beforePost = [this](db::Dataset &d) { cdsPrecedenciasBeforePost(d); };

    PrecedenciasGd = new ui::DataGrid(this);
    PrecedenciasGd->setObjectName(QStringLiteral("PrecedenciasGd"));
    PrecedenciasGd->setEditable(true);
    PrecedenciasGd->setAllowInsert(false);
    PrecedenciasGd->setAllowAppend(false);
    PrecedenciasGd->setAllowDelete(false);
    PrecedenciasGd->setInsertDeleteKeysIgnored(true);
    PrecedenciasGd->setRowIndicatorVisible(true);
    PrecedenciasGd->setFitToWidth(true);
    PrecedenciasGd->addColumn({.field = kCapituloUsuario, .width = 40, .editable = false});
    PrecedenciasGd->addColumn({.field = kDescUsuario, .width = 250, .editable = false, .fill = true});
    auto lista = std::make_shared<ui::ComboEditor>(
        [this] {
            QStringList nombres{Texto_Sin_Asociar()};
            for (const ReglaPlanning &r : std::as_const(m_reglas))
                nombres << r.descripcion;
            return nombres;
        },
        ui::ComboEditor::Kind::FixedList);
    lista->setDropDownRows(14);
    PrecedenciasGd->addColumn({.field = kDescKuvo, .width = 250, .editor = lista, .fill = true});
    PrecedenciasGd->setDataset(cdsPrecedencias);
    PrecedenciasGd->setMinimumHeight(200);

    Botones->button(QDialogButtonBox::Ok)->setDefault(true);
    Cuerpo->addWidget(PrecedenciasGd, 1);
    setMinimumWidth(560);
    setMaximumWidth(QWIDGETSIZE_MAX);
    resize(680, 640);
    retraducir();
}

TFormTipoPlanificacionRapido::~TFormTipoPlanificacionRapido()
{
    // The grid goes before the rows it shows.
    delete PrecedenciasGd;
    PrecedenciasGd = nullptr;
}

QString TFormTipoPlanificacionRapido::Texto_Sin_Asociar()
{
    return tr("<Seleccione el capítulo KUVO asociado>", "IDS_0");
}

void TFormTipoPlanificacionRapido::retraducir()
{
    TFormTipoPlanificacion::retraducir();
    lbAyuda->setText(tr("Seleccione el tipo de planificación deseado"));
    AyudaAutomatica->setText(
        tr("Con esta opción, KUVO realizará la planificación automáticamente en base a un sistema de prioridades y "
           "precedencias preestablecidas entre capítulos. Si tiene la posibilidad de aumentar la plantilla de "
           "obreros, en función de los solapamientos de los distintos trabajos a realizar, le recomendamos "
           "seleccionar esta opción.") +
        QLatin1Char('\n') +
        tr("Para ejecutar este tipo de planificación es necesario asociar cada capítulo definido por usted, con la "
           "nomenclatura propia de KUVO."));
    AyudaLineal->setText(tr("Si el proyecto se realizará sin la posibilidad de variaciones de plantilla, esta es la "
                            "opción recomendada."));
    AyudaManual->setText(tr("Si quiere establecer el orden de ejecución de las tareas personalmente, puede "
                            "realizarlo mediante esta opción."));
    PrecedenciasGd->setColumnCaption(kCapituloUsuario, tr("Nº"));
    PrecedenciasGd->setColumnCaption(kDescUsuario, tr("Capítulo USUARIO"));
    PrecedenciasGd->setColumnCaption(kDescKuvo, tr("Capítulo KUVO"));
    // The chapters not mapped yet say so in the new language.
    if (cdsPrecedencias->isActive() && !cdsPrecedencias->isEmpty()) {
        PrecedenciasGd->post();
        cdsPrecedencias->disableControls();
        const db::Bookmark marca = cdsPrecedencias->bookmark();
        for (cdsPrecedencias->first(); !cdsPrecedencias->eof(); cdsPrecedencias->next())
            if (cdsPrecedencias->field(kCapituloKuvo).asInt() == 0) {
                cdsPrecedencias->edit();
                cdsPrecedencias->field(kDescKuvo).setValue(Texto_Sin_Asociar());
                cdsPrecedencias->post();
            }
        cdsPrecedencias->gotoBookmark(marca);
        cdsPrecedencias->enableControls();
    }
}

void TFormTipoPlanificacionRapido::cdsPrecedenciasBeforePost(db::Dataset &fila)
{
    const QString nombre = fila.field(kDescKuvo).asString();
    for (const ReglaPlanning &r : std::as_const(m_reglas))
        if (r.descripcion == nombre) {
            fila.field(kCapituloKuvo).setValue(r.codigo);
            return;
        }
    fila.field(kCapituloKuvo).setValue(0);
    fila.field(kDescKuvo).setValue(Texto_Sin_Asociar());
}

void TFormTipoPlanificacionRapido::TipoClick()
{
    PrecedenciasGd->setEnabled(AutomaticaRb->isChecked());
}

void TFormTipoPlanificacionRapido::accept()
{
    if (!PrecedenciasGd->post())
        return;
    if (Tipo() == TipoPlanificacion::Automatica) {
        db::MemDataset &d = *cdsPrecedencias;
        d.disableControls();
        for (d.first(); !d.eof(); d.next())
            if (d.field(kCapituloKuvo).asInt() == 0)
                break;
        const bool falta = !d.eof();
        if (!falta)
            d.first();
        d.enableControls();
        if (falta) {
            core::MostrarMensajeInfo(tr("Debe indicar la relación para todos los capítulos. ", "IDS_1"));
            PrecedenciasGd->setFocus();
            return;
        }
    }
    QDialog::accept();
}

MapaCapitulos TFormTipoPlanificacionRapido::Mapa() const
{
    MapaCapitulos mapa;
    db::MemDataset &d = *cdsPrecedencias;
    d.disableControls();
    const db::Bookmark marca = d.bookmark();
    for (d.first(); !d.eof(); d.next())
        mapa << RelacionCapitulo{d.field(kCapituloUsuario).asInt(), d.field(kCapituloKuvo).asInt()};
    d.gotoBookmark(marca);
    d.enableControls();
    return mapa;
}

TFormTipoPlanificacionRapido::Eleccion TFormTipoPlanificacionRapido::Elegir_Tipo_Planificacion(db::Connection &c,
                                                                                             int idProyecto,
                                                                                             QWidget *parent)
{
    TFormTipoPlanificacionRapido form(c, idProyecto, parent);
    form.FechaInicioEdt->setDate(QDate::currentDate().addDays(1));
    form.AutomaticaRb->setChecked(true);
    Eleccion e;
    e.aceptado = ui::dialogs().execDialog(&form) == QDialog::Accepted;
    e.inicio = form.Fecha();
    e.tipo = form.Tipo();
    if (e.tipo == TipoPlanificacion::Automatica)
        e.mapa = form.Mapa();
    return e;
}

} // namespace kuvo::planning
