/*
 * Builds, fills and previews the master-file reports. The constructor lays out the page through
 * montarPagina(), then each subclass adds its block of cells, so the report is complete before any
 * data is read. Preparar_Lista() or Preparar_Ficha() then opens the query that the fields print
 * from, and Previsualizar() lays out the pages and shows them. The m_ficha flag separates cards
 * from lists throughout: it decides the header, the dataset of the detail band and the extra rows.
 * The static functions choose the subclass for a kind and link a record form's print button to its
 * card.
 */
#include "projects/maestros/listados/tformlistarchivos.h"

#include "core/lib/funciones.h"
#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "projects/maestros/ventanas/conexionmaestros.h"
#include "platform/report/layout.h"
#include "projects/maestros/fichas/tformarchivosficha.h"
#include "projects/maestros/fichas/tformarchivosobrerosficha.h"
#include "projects/maestros/listados/tformlistarchivosbancos.h"
#include "projects/maestros/listados/tformlistarchivosbancosficha.h"
#include "projects/maestros/listados/tformlistarchivosclientes.h"
#include "projects/maestros/listados/tformlistarchivosclientesficha.h"
#include "projects/maestros/listados/tformlistarchivosobreros.h"
#include "projects/maestros/listados/tformlistarchivosobrerosficha.h"
#include "projects/maestros/listados/tformlistarchivosproveedores.h"
#include "projects/maestros/listados/tformlistarchivosproveedoresficha.h"

#include <QPushButton>

namespace kuvo::projects {
namespace {

// Margins of the master-file reports, millimetres.
constexpr double MargenLados = 6.35;
constexpr double MargenPie = 12.7;
// The block's rows start under the separating line.
constexpr int InicioFilas = 6;

// Liberation Sans has the same character widths as Arial, so text measured for one fits the other.
QFont arial(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"), puntos);
    f.setBold(negrita);
    return f;
}

} // namespace

// montarPagina() prints the title, so m_contexto and m_titulo must already be set; the initialiser
// list does that. Both are kept as bare pointers and need texts that outlive the report, such as
// literals. The query has no statement yet.
TFormListArchivos::TFormListArchivos(TipoMaestro tipo, bool ficha, const char *contexto, const char *titulo)
    : m_tipo(tipo), m_ficha(ficha), m_contexto(contexto), m_titulo(titulo),
      m_query(std::make_unique<db::QueryDataset>(Conexion_Maestros()))
{
    m_query->setObjectName(QStringLiteral("qrListado"));
    m_query->setReadOnly(true);
    montarPagina();
}

TFormListArchivos::~TFormListArchivos() = default;

// Looks in the subclass's context, whereas tr() in this class looks in that of TFormListArchivos,
// where the cell labels are.
QString TFormListArchivos::traducir(const char *texto) const
{
    return QCoreApplication::translate(m_contexto, texto);
}

QString TFormListArchivos::titulo() const
{
    return traducir(m_titulo);
}

// Page format and margins come first, because contentWidth() is used below and again in
// anadirCeldas() to place elements at the right edge.
void TFormListArchivos::montarPagina()
{
    report::Report &r = m_informe;
    r.setPage(report::PageFormat::A4, report::Orientation::Portrait);
    r.leftMargin = r.rightMargin = r.topMargin = MargenLados;
    r.bottomMargin = MargenPie;
    r.font = arial(8);
    // A card prints its one block whether or not the key has a row: the detail then runs once
    // over no dataset and its fields read the card's query.
    r.dataset = m_ficha ? nullptr : m_query.get();
    r.printIfEmpty = true;

    report::Band &cabecera = r.pageHeader();
    cabecera.height = 170;
    core::AnadirLogoInforme(cabecera);
    core::AnadirTituloInforme(cabecera, titulo());
    if (!m_ficha) {
        // The criteria may be long (a search's whole sentence): they wrap under the title.
        const double ancho = 470;
        // A column 470 wide against the right margin, from 76 to 156, which stays inside the
        // header height of 170. The text is empty until Preparar_Lista() sets it through
        // m_criterios; on cards that pointer stays null.
        report::Element &e =
            cabecera.addLabel(QString(), r.contentWidth() - ancho, 76, ancho, 80, QStringLiteral("lbCriterios"));
        e.font = arial(10);
        e.wordWrap = true;
        e.alignment = Qt::AlignRight | Qt::AlignTop;
        m_criterios = &e;
    }

    report::Band &pie = r.pageFooter();
    pie.height = 32;
    core::AnadirPieInforme(pie);

    report::Band &detalle = r.detail();
    // Height of a block without rows; anadirCeldas() recomputes it as cells are added.
    detalle.height = InicioFilas + 4;
    report::Element &linea = detalle.add(report::ElementKind::Line, QStringLiteral("lnSeparador"));
    linea.left = 0;
    linea.top = 0;
    linea.width = r.contentWidth();
    linea.height = 4;
    linea.penColor = QColor(0x80, 0x80, 0x80);
}

namespace {
// The two columns of a block and the worker's pay column.
constexpr int Izq = 0;
// A value in the right column starts at 375 + 72 + 2 = 449, after a label of the usual width Etq.
constexpr int Der = 375;
constexpr int Medio = 240;
constexpr int Paga = 480;
constexpr int Etq = 72;
// Grouped thousands and two decimals. A value with a mask is also right-aligned by anadirCeldas(),
// so the pay figures line up.
const char *const Mascara = "#,##0.00";
} // namespace

// Fills rows 0 to 3 but leaves the right half of row 3 free: the contact block puts the bank there
// and the bank block the account number.
void TFormListArchivos::anadirContactoPrincipal()
{
    anadirCeldas({
        {QT_TR_NOOP("Ficha:"), 0, Izq, 40, {{"NCONTABLE", 90}}},
        {QT_TR_NOOP("Nombre"), 0, 150, 45, {{"NOM", 420}}},
        {QT_TR_NOOP("NIF"), 1, Izq, Etq, {{"NIF", 120}}},
        {QT_TR_NOOP("Pers.Contacto"), 1, Der, Etq, {{"PER", 280}}},
        {QT_TR_NOOP("Teléfonos"), 2, Izq, Etq, {{"TEL1", 100}, {"TEL2", 100}}},
        {QT_TR_NOOP("Fax:"), 2, Der, Etq, {{"FAX", 150}}},
        {QT_TR_NOOP("Dirección"), 3, Izq, Etq, {{"DIR", 290}}},
    });
}

// Rows 0 to 6 are common except for the right half of row 6, where lists print the shipping method
// and cards the payment document. Cards then fit shipping and carriage side by side in row 7: the
// shipping value ends at 375 + 72 + 2 + 100 = 549, just before the next label at 560.
void TFormListArchivos::anadirCeldasContacto(bool entrega)
{
    anadirContactoPrincipal();
    anadirCeldas({
        {QT_TR_NOOP("Banco/Caja"), 3, Der, Etq, {{"BANCO", 280}}},
        {QT_TR_NOOP("Población"), 4, Izq, Etq, {{"CP", 40}, {"POB", 245}}},
        {QT_TR_NOOP("Nº Cuenta"), 4, Der, Etq, {{"CUENTA", 200}}},
        {QT_TR_NOOP("Provincia"), 5, Izq, Etq, {{"PRV", 290}}},
        {QT_TR_NOOP("Forma de Pago"), 5, Der, Etq, {{"FPAGO", 280}}},
        {QT_TR_NOOP("Web"), 6, Izq, Etq, {{"WEB", 290}}},
    });
    if (!m_ficha) {
        anadirCeldas({
            {QT_TR_NOOP("Forma de Envío"), 6, Der, Etq, {{"FENVIO", 280}}},
            {QT_TR_NOOP("E-Mail"), 7, Izq, Etq, {{"MAIL", 290}}},
            {QT_TR_NOOP("Portes"), 7, Der, Etq, {{"PORTES", 280}}},
        });
        return;
    }
    anadirLineaSector();
    anadirCeldas({
        {QT_TR_NOOP("Doc. de Pago"), 6, Der, Etq, {{"DOCPAGO", 280}}},
        {QT_TR_NOOP("E-Mail"), 7, Izq, Etq, {{"MAIL", 290}}},
        {QT_TR_NOOP("Forma de Envío"), 7, Der, Etq, {{"FENVIO", 100}}},
        {QT_TR_NOOP("Portes"), 7, 560, 40, {{"PORTES", 140}}},
    });
    // With a delivery line, that line takes row 8 and the notes row 9; without it the notes move
    // up to row 8. The notes stay last because they grow downwards.
    int fila = 8;
    // The null field makes this a free text, the first one of the report, so elementoLibre(0)
    // finds it. The zero width lets it run to the right edge and wrap.
    if (entrega)
        anadirCeldas({{QT_TR_NOOP("Datos Entrega:"), fila++, Izq, Etq, {{nullptr, 0}}}});
    anadirCeldas({{QT_TR_NOOP("Historial"), fila, Izq, Etq, {{"NOTAS", 0}}}});
}

// Lists end at row 5. Cards add a blank to fill in by hand, a label without values in row 6, and
// the notes in row 7.
void TFormListArchivos::anadirCeldasBanco()
{
    anadirContactoPrincipal();
    anadirCeldas({
        {QT_TR_NOOP("Nº Cuenta"), 3, Der, Etq, {{"CUENTA", 200}}},
        {QT_TR_NOOP("Población"), 4, Izq, Etq, {{"CP", 40}, {"POB", 245}}},
        {QT_TR_NOOP("Provincia"), 4, Der, Etq, {{"PRV", 280}}},
        {QT_TR_NOOP("Web"), 5, Izq, Etq, {{"WEB", 290}}},
        {QT_TR_NOOP("E-Mail"), 5, Der, Etq, {{"MAIL", 280}}},
    });
    if (!m_ficha)
        return;
    anadirCeldas({
        {QT_TR_NOOP("Sector: __________"), 6, Izq, 300, {}},
        {QT_TR_NOOP("Historial"), 7, Izq, Etq, {{"NOTAS", 0}}},
    });
}

// The two computed fields are registered before the cells that name them, and while the query is
// still closed, since subclasses call this from their constructors. Values 390 wide in the left
// column end at 74 + 390 = 464, short of the pay column at 480.
void TFormListArchivos::anadirCeldasObrero()
{
    m_query->addCalculatedField(QStringLiteral("TotalSueldo"), db::FieldType::Money);
    m_query->addCalculatedField(QStringLiteral("Salariomaspluses"), db::FieldType::Money);
    // Runs per row. The total comes from the same function of the worker form, so paper and screen
    // share one formula; the other figure adds only salary and the three bonus columns, as social
    // security and IRPF have their own lines.
    m_query->onCalcFields = [](db::Dataset &d) {
        d.field("TotalSueldo").setValue(TFormArchivosObrerosFicha::Total_Sueldo(d));
        const Money pagas = d.field("SUELDO").asMoney() + d.field("PLUSES").asMoney() + d.field("PLUSES2").asMoney()
                            + d.field("PLUSES20").asMoney();
        d.field("Salariomaspluses").setValue(Money::fromDouble(core::RedondearValor(QVariant::fromValue(pagas), 100)));
    };
    anadirCeldas({
        {QT_TR_NOOP("Nombre"), 0, Izq, 45, {{"NOM", 250}, {"CATEGORIA", 80}}},
        {QT_TR_NOOP("Ficha:"), 0, 420, 35, {{"NREG", 60}}},
        {QT_TR_NOOP("Nº Contable"), 0, 540, 60, {{"NCONTABLE", 100}}},
        {QT_TR_NOOP("NIF"), 1, Izq, Etq, {{"NIF", 120}}},
        {QT_TR_NOOP("Nº S.S:"), 1, Medio, 50, {{"SEG_SOCIAL", 150}}},
        {QT_TR_NOOP("Dirección"), 2, Izq, Etq, {{"DIR", 390}}},
        {QT_TR_NOOP("Población"), 3, Izq, Etq, {{"CP", 40}, {"POB", 250}}},
        {QT_TR_NOOP("Salario + Pluses"), 3, Paga, 160, {{"Salariomaspluses", 90, Mascara}}},
        {QT_TR_NOOP("Provincia"), 4, Izq, Etq, {{"PRV", 290}}},
        {QT_TR_NOOP("Seg. Social"), 4, Paga, 160, {{"COST_SEG_SOCIAL", 90, Mascara}}},
        {QT_TR_NOOP("Teléfonos"), 5, Izq, Etq, {{"TEL1", 80}, {"TEL2", 80}}},
        {QT_TR_NOOP("Fax:"), 5, Medio + 80, 30, {{"FAX", 90}}},
        {QT_TR_NOOP("IRPF"), 5, Paga, 160, {{"COST_IRPF", 90, Mascara}}},
        {QT_TR_NOOP("E-Mail"), 6, Izq, Etq, {{"EMAIL", 390}}},
        {QT_TR_NOOP("Total Nómina"), 6, Paga, 160, {{"TotalSueldo", 90, Mascara}}},
        {QT_TR_NOOP("Banco/Caja"), 7, Izq, Etq, {{"BANCO", 160}}},
        {QT_TR_NOOP("Nº Cuenta"), 7, Medio, 50, {{"CUENTA", 170}}},
        {QT_TR_NOOP("Precio Hora"), 7, Paga, 160, {{"PHORA_NORMAL", 90, Mascara}}},
        {QT_TR_NOOP("Forma de Pago"), 8, Izq, Etq, {{"FPAGO", 390}}},
        {QT_TR_NOOP("P.H. Extra. Día laborable"), 8, Paga, 160, {{"PHORA_EXT_LAB", 90, Mascara}}},
        {QT_TR_NOOP("Doc. de pago"), 9, Izq, Etq, {{"DOCPAGO", 390}}},
        {QT_TR_NOOP("P.H. Extra. Día festivo"), 9, Paga, 160, {{"PHORA_EXT_FES", 90, Mascara}}},
    });
    // The pay column fills the block down to row 9, so the notes start at row 10, where they can
    // use the full width.
    if (m_ficha)
        anadirCeldas({{QT_TR_NOOP("Historial"), 10, Izq, Etq, {{"NOTAS", 0}}}});
}

// Goes in the page header, not in the block, in the area where lists have their criteria. The two
// would overlap, so only cards may call this.
void TFormListArchivos::anadirLineaSector()
{
    report::Element &e =
        m_informe.pageHeader().addLabel(tr("Sector: __________"), 80, 84, 300, 16, QStringLiteral("lbSector"));
    e.font = arial(10);
    e.autoSize = true;
    e.alignToBand = Qt::AlignRight;
}

// Turns cells into report elements; it can be called several times and each call adds to the
// block. A cell in row 3 has its top at 6 + 3 * 14 = 48. Values follow their label from left to
// right: with a label of 72 at x 0, a first value 40 wide starts at 74 and the next at 74 + 40 + 4
// = 118.
void TFormListArchivos::anadirCeldas(std::initializer_list<Celda> celdas)
{
    report::Band &detalle = m_informe.detail();
    const double derecha = m_informe.contentWidth();
    for (const Celda &c : celdas) {
        const double top = InicioFilas + c.fila * AltoFila;
        // Labels are translated here, once, so they keep the language in force when the report was
        // built.
        if (c.etiqueta) {
            report::Element &l = detalle.addLabel(tr(c.etiqueta), c.x, top, c.anchoEtiqueta, AltoFila - 2);
            l.font = arial(7, true);
            l.color = QColor(0x30, 0x30, 0x30);
        }
        double x = c.x + c.anchoEtiqueta + 2;
        for (const Valor &v : c.valores) {
            // No width: to the right edge, wrapping and growing with the text (the notes).
            const bool estira = v.ancho <= 0;
            // A stretching value takes the rest of the line, so it has to be the last one of its
            // cell.
            const double ancho = estira ? derecha - x : v.ancho;
            report::Element *e = nullptr;
            if (v.campo) {
                e = &detalle.addField(m_query.get(), QString::fromLatin1(v.campo), x, top, ancho, AltoFila - 2);
            } else {
                e = &detalle.addLabel(QString(), x, top, ancho, AltoFila - 2);
                // The order of adding gives the index for elementoLibre(), so a new free value
                // placed earlier would shift the later ones.
                m_libres.append(e);
            }
            // Row 0 is bold, as it holds the name and number that identify the record.
            e->font = arial(8, c.fila == 0);
            if (v.mascara) {
                e->mask = QString::fromLatin1(v.mascara);
                e->alignment = Qt::AlignRight | Qt::AlignTop;
            }
            if (estira) {
                e->wordWrap = true;
                e->autoStretch = true;
            }
            x += ancho + 4;
        }
        // Keeps the highest row over all calls, so cells may come in any order. A contact list
        // uses rows 0 to 7, which gives 8 rows and a height of 6 + 8 * 14 + 4 = 122.
        m_filas = qMax(m_filas, c.fila + 1);
    }
    detalle.height = InicioFilas + m_filas * AltoFila + 4;
}

report::Element *TFormListArchivos::elementoLibre(int indice) const
{
    // QList::value() gives a null pointer for an index out of range, so callers must test the
    // result.
    return m_libres.value(indice);
}

// The old result is closed before the statement changes, so the report object can be prepared
// again with other rows.
void TFormListArchivos::Preparar_Lista(const db::SqlStatement &lista, const QString &criterios)
{
    m_query->close();
    m_query->setSql(lista);
    if (m_criterios)
        m_criterios->text = criterios;
    m_query->open();
}

void TFormListArchivos::Preparar_Ficha(int nreg)
{
    // The table name cannot be a bound parameter, so it is inserted from the kind's fixed table;
    // the key is bound. A key without a row leaves an open, empty query.
    db::SqlStatement s(QStringLiteral("SELECT * FROM %1 WHERE NREG = :1").arg(SubcuentasMaestros::Tabla(m_tipo)));
    s.bind(QStringLiteral("1"), nreg);
    m_query->close();
    m_query->setSql(s);
    m_query->open();
}

std::shared_ptr<report::Document> TFormListArchivos::Documento()
{
    // Preparing already opens the query; this covers one closed since then. The title is
    // translated anew for the document, while the one printed in the header dates from
    // construction.
    if (!m_query->isActive())
        m_query->open();
    m_informe.title = titulo();
    return report::layOut(m_informe);
}

void TFormListArchivos::Previsualizar()
{
    core::MostrarPreview(Documento(), true);
}

// Banks leave the switch and share the final return, so each path yields a report; the caller owns
// it.
std::unique_ptr<TFormListArchivos> TFormListArchivos::Crear_Lista(TipoMaestro tipo)
{
    switch (tipo) {
    case TipoMaestro::Cliente:
        return std::make_unique<TFormListArchivosClientes>();
    case TipoMaestro::Proveedor:
        return std::make_unique<TFormListArchivosProveedores>();
    case TipoMaestro::Obrero:
        return std::make_unique<TFormListArchivosObreros>();
    case TipoMaestro::Banco:
        break;
    }
    return std::make_unique<TFormListArchivosBancos>();
}

// The card counterpart of Crear_Lista(), with the same fall to banks at the end.
std::unique_ptr<TFormListArchivos> TFormListArchivos::Crear_Ficha(TipoMaestro tipo)
{
    switch (tipo) {
    case TipoMaestro::Cliente:
        return std::make_unique<TFormListArchivosClientesFicha>();
    case TipoMaestro::Proveedor:
        return std::make_unique<TFormListArchivosProveedoresFicha>();
    case TipoMaestro::Obrero:
        return std::make_unique<TFormListArchivosObrerosFicha>();
    case TipoMaestro::Banco:
        break;
    }
    return std::make_unique<TFormListArchivosBancosFicha>();
}

void TFormListArchivos::Imprimir_Ficha(TipoMaestro tipo, int nreg)
{
    // The local pointer keeps the report and its query alive until the preview has closed.
    std::unique_ptr<TFormListArchivos> ficha = Crear_Ficha(tipo);
    ficha->Preparar_Ficha(nreg);
    ficha->Previsualizar();
}

void TFormListArchivos::Conectar_Ficha(TFormArchivosFicha &form)
{
    form.bbImprimir->setEnabled(true);
    // The form is the context object, so the connection ends with it and the captured reference
    // cannot dangle. The key is read at each click, not now; 0 stands for no row. Calling this
    // twice for a form would preview twice per click.
    QObject::connect(form.bbImprimir, &QPushButton::clicked, &form, [&form] {
        Imprimir_Ficha(form.tipo(),
                       form.qrFicha->isActive() && !form.qrFicha->isEmpty() ? form.qrFicha->field("NREG").asInt() : 0);
    });
}

} // namespace kuvo::projects
