/*
 * Turns a report document into fax image files and sends them, with optional attachments and a
 * cover, through a fax program set up for the installation. Pages are rendered to files in a
 * staging folder, and m_lista, the ordered list of file paths, is what the preview, the page
 * count, saving and sending work from. Enviar puts the cover at the head of that list and hands it
 * to the fax service, whose callback ends in terminado, which takes the cover out again and closes
 * the window on success. Between those two, m_enviando blocks a second send and the closing of the
 * window.
 */
#include "core/menu/tfsendfax.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/menu/valoresinforme.h"
#include "platform/i18n/retranslate.h"
#include "platform/report/faxpages.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::core {

namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    // Gives the free functions a static tr() under the context "TfSendFax". The window's own tr()
    // looks under the qualified name "kuvo::core::TfSendFax", so moving a text from one to the
    // other changes where its translation is sought.
    Q_DECLARE_TR_FUNCTIONS(TfSendFax)
};

QString registro(const char *nombre)
{
    return LeerRegistroTexto(ClaveRegistroPrograma, QString::fromLatin1(nombre));
}

// The listing's pages, the cover and the whole fax are worked on in the staging folder.
QString staging()
{
    // An unset TEMP and an empty one give the same empty string, and both fall back to the program
    // folder. The folder is worked out again on each call, so TEMP must not change while a window
    // is open, or the destructor would look for the cover file in another place.
    const QString temp = qEnvironmentVariable("TEMP").left(511);
    return temp.isEmpty() ? sys::ProgramFolder::path() : temp;
}

// Default folder for saving and attaching fax documents. It is created on demand, and mkpath also
// succeeds when the folder already exists, so callers need no check of their own.
QString carpetaFax()
{
    const QString fax = sys::ProgramFolder::filePath(u"Fax");
    QDir().mkpath(fax);
    return fax;
}

// Builds one text item for the cover or the report. The rectangle is in the document's units, the
// ones mmToUnits gives, while puntos is a font size in points. Word wrap is not set here; Portada
// turns it on for the message body.
report::PageItem texto(double left, double top, double width, double height, const QString &t, int puntos,
                       bool negrita = false, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop,
                       const QString &familia = QStringLiteral("Liberation Sans"))
{
    report::PageItem item;
    item.rect = QRectF(left, top, width, height);
    item.text = t;
    item.font = QFont(familia, puntos, negrita ? QFont::Bold : QFont::Normal);
    item.alignment = alineacion;
    return item;
}

// A horizontal rule: the rectangle has no height, so only its top edge and its width matter.
report::PageItem linea(double left, double top, double width)
{
    report::PageItem item;
    item.kind = report::PageItem::Kind::Line;
    item.rect = QRectF(left, top, width, 0);
    return item;
}

} // namespace

// Returns a reference to the stored function, not a copy, so assigning to the result replaces the
// printing for all later callers.
std::function<void(const report::Document &)> &Impresion_Directa_Fax()
{
    static std::function<void(const report::Document &)> imprimir = [](const report::Document &d) {
        QPrinter printer(QPrinter::HighResolution);
        if (!ImpresoraActual().isEmpty())
            printer.setPrinterName(ImpresoraActual());
        // Declared after the printer so that it is destroyed first: a painter must end before the
        // device it paints on goes away.
        QPainter p;
        if (!p.begin(&printer))
            throw std::runtime_error(Tr::tr("No se puede imprimir en la impresora seleccionada.").toStdString());
        // The printer starts on a first page by itself, so a new one is asked for only between
        // pages: three pages make two newPage calls and leave no blank sheet.
        for (int i = 0; i < d.pageCount(); ++i) {
            if (i > 0)
                printer.newPage();
            // The printable area is moved to start at 0,0 because the painter's origin is already
            // its top left corner; without the shift the margins would be counted twice.
            d.paintPage(p, i, printer.pageRect(QPrinter::DevicePixel).translated(-printer.pageRect(QPrinter::DevicePixel).topLeft()));
        }
    };
    return imprimir;
}

namespace {

QString sinProgramaFax()
{
    return Tr::tr("No hay ningún programa de fax configurado. Indíquelo en el archivo «Fax.ini» de la carpeta del "
                  "programa y elíjalo con «Configurar FaxModem».");
}

} // namespace

// ---------------------------------------------------------------- window

TfSendFax::TfSendFax(QWidget *parent) : QDialog(parent)
{
    // Builds the widgets and the connections only. Captions are left empty here and set in
    // retraducir, so that a change of language can write them again. Object names matter, since
    // retraducir finds the field labels by them.
    setObjectName(QStringLiteral("fSendFax"));
    resize(620, 560);
    auto *raiz = new QVBoxLayout(this);
    pcFax = new QTabWidget(this);
    pcFax->setObjectName(QStringLiteral("pcFax"));
    raiz->addWidget(pcFax, 1);

    // "Datos Fax"
    auto *datos = new QWidget(pcFax);
    auto *d = new QGridLayout(datos);
    auto *intro = new QLabel(datos);
    intro->setObjectName(QStringLiteral("lblIntro"));
    d->addWidget(intro, 0, 0, 1, 4);
    // Makes a label and its edit in neighbouring columns. The label's name is the edit's with the
    // first two letters replaced, so "edPara" gives "lblPara", the name retraducir searches for;
    // renaming a field means changing both places. The edit comes back through the reference to
    // the member pointer.
    const auto campo = [&](int row, int col, const char *nombre, QLineEdit *&edit) {
        auto *l = new QLabel(datos);
        l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nombre).mid(2));
        edit = new QLineEdit(datos);
        edit->setObjectName(QString::fromLatin1(nombre));
        d->addWidget(l, row, col);
        d->addWidget(edit, row, col + 1);
        l->setBuddy(edit);
    };
    campo(1, 0, "edPara", edPara);
    campo(1, 2, "edDe", edDe);
    campo(2, 0, "edTelf", edTelf);
    campo(2, 2, "edFax", edFax);
    campo(3, 0, "edAsunto", edAsunto);
    // campo gives each edit a single column; the subject is taken out of the grid and put back
    // across three, to fill the row.
    d->removeWidget(edAsunto);
    d->addWidget(edAsunto, 3, 1, 1, 3);
    auto *lblComunicado = new QLabel(datos);
    lblComunicado->setObjectName(QStringLiteral("lblComunicado"));
    d->addWidget(lblComunicado, 4, 0, 1, 4);
    reComunicado = new QTextEdit(datos);
    reComunicado->setObjectName(QStringLiteral("reComunicado"));
    d->addWidget(reComunicado, 5, 0, 1, 4);
    btnAdjuntar = new QPushButton(datos);
    btnAdjuntar->setObjectName(QStringLiteral("btnAdjuntar"));
    d->addWidget(btnAdjuntar, 6, 0);
    lvAdjuntos = new QListWidget(datos);
    lvAdjuntos->setObjectName(QStringLiteral("lvAdjuntos"));
    lvAdjuntos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAdjuntos->setMaximumHeight(70);
    lvAdjuntos->installEventFilter(this);
    d->addWidget(lvAdjuntos, 6, 1, 1, 3);
    cbPortada = new QCheckBox(datos);
    cbPortada->setObjectName(QStringLiteral("cbPortada"));
    cbResguardo = new QCheckBox(datos);
    cbResguardo->setObjectName(QStringLiteral("cbResguardo"));
    d->addWidget(cbPortada, 7, 0, 1, 2);
    d->addWidget(cbResguardo, 7, 2, 1, 2);
    auto *marcas = new QHBoxLayout;
    // The pairs hold the addresses of the member pointers, so the loop fills the members
    // themselves and not copies of them.
    for (auto [box, nombre] : {std::pair{&cbUrgente, "cbUrgente"}, std::pair{&cbRevisar, "cbRevisar"},
                               std::pair{&cbComentarios, "cbComentarios"}, std::pair{&cbResponder, "cbResponder"},
                               std::pair{&cbReciclar, "cbReciclar"}}) {
        *box = new QCheckBox(datos);
        (*box)->setObjectName(QString::fromLatin1(nombre));
        marcas->addWidget(*box);
    }
    d->addLayout(marcas, 8, 0, 1, 4);
    pcFax->addTab(datos, QString());

    // "Vista Previa"
    auto *vista = new QWidget(pcFax);
    auto *v = new QVBoxLayout(vista);
    auto *barra = new QHBoxLayout;
    btnAnterior = new QPushButton(QStringLiteral("<"), vista);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnSiguiente = new QPushButton(QStringLiteral(">"), vista);
    btnSiguiente->setObjectName(QStringLiteral("btnSiguiente"));
    lblPagina = new QLabel(vista);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    cbZoom = new QComboBox(vista);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("33%"),
                      QStringLiteral("25%")});
    // Starts at "33%", the fourth entry. The signal is connected further down, so this does not
    // call mostrarPagina before imgFax exists.
    cbZoom->setCurrentIndex(3);
    barra->addWidget(btnAnterior);
    barra->addWidget(btnSiguiente);
    barra->addWidget(lblPagina, 1);
    barra->addWidget(cbZoom);
    v->addLayout(barra);
    auto *scroll = new QScrollArea(vista);
    imgFax = new QLabel(scroll);
    imgFax->setObjectName(QStringLiteral("imgFax"));
    imgFax->setAlignment(Qt::AlignCenter);
    scroll->setWidget(imgFax);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    v->addWidget(scroll, 1);
    pcFax->addTab(vista, QString());

    auto *botones = new QHBoxLayout;
    btnEnviar = new QPushButton(this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setDefault(true);
    btnPortada = new QPushButton(this);
    btnPortada->setObjectName(QStringLiteral("btnPortada"));
    btnGuardar = new QPushButton(this);
    btnGuardar->setObjectName(QStringLiteral("btnGuardar"));
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(btnEnviar);
    botones->addWidget(btnPortada);
    botones->addWidget(btnGuardar);
    botones->addStretch(1);
    botones->addWidget(btnCancelar);
    raiz->addLayout(botones);

    // toggled fires only on a change, so the button has to start out matching the unticked box.
    // From then on the cover can be printed from the window only while a cover is asked for.
    btnPortada->setEnabled(false);
    connect(cbPortada, &QCheckBox::toggled, btnPortada, &QWidget::setEnabled);
    connect(btnEnviar, &QPushButton::clicked, this, &TfSendFax::Enviar);
    connect(btnPortada, &QPushButton::clicked, this, &TfSendFax::ImprimirPortada);
    connect(btnGuardar, &QPushButton::clicked, this, &TfSendFax::Guardar);
    connect(btnAdjuntar, &QPushButton::clicked, this, &TfSendFax::Adjuntar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after both tabs are in place, so adding them triggers nothing. The preview is read
    // again each time its tab is opened, which picks up attachments added or removed in the
    // meantime.
    connect(pcFax, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            MostrarVistaPrevia();
    });
    connect(btnAnterior, &QPushButton::clicked, this, [this] {
        if (m_paginaVista > 0) {
            --m_paginaVista;
            mostrarPagina();
        }
    });
    connect(btnSiguiente, &QPushButton::clicked, this, [this] {
        // m_paginaVista counts from 0, so with three pages the last step allowed is from 1 to 2.
        if (m_paginaVista + 1 < m_vista.size()) {
            ++m_paginaVista;
            mostrarPagina();
        }
    });
    connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { mostrarPagina(); });
    // These two labels are not members, so the lambda captures them, and their texts are set here
    // instead of in retraducir.
    i18n::onLanguageChange(this, [this, intro, lblComunicado] {
        retraducir();
        intro->setText(tr("Introduzca los datos necesarios para el envio del fax"));
        lblComunicado->setText(tr("Comunicado:"));
    });
}

// Goes through m_paginasListado and not m_lista, because m_lista also holds the documents the user
// attached, and those must stay on disk. Removing a cover file that was never written simply fails
// without effect.
TfSendFax::~TfSendFax()
{
    // The page files live only as long as the window.
    for (const QString &f : std::as_const(m_paginasListado))
        QFile::remove(f);
    QFile::remove(QDir(staging()).filePath(QStringLiteral("~coverpage.tif")));
}

void TfSendFax::retraducir()
{
    setWindowTitle(tr("Enviar Fax"));
    pcFax->setTabText(0, tr("Datos Fax"));
    pcFax->setTabText(1, tr("Vista Previa"));
    // QT_TRANSLATE_NOOP only marks the literals for extraction; the translation happens in
    // tr(texto) below. The context written in the macro has to match the class's qualified name or
    // the lookup finds nothing.
    for (auto [nombre, texto] : {std::pair{"lblPara", QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Para:")},
                                 std::pair{"lblDe", QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "De:")},
                                 std::pair{"lblTelf", QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Telf:")},
                                 std::pair{"lblFax", QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Fax:")},
                                 std::pair{"lblAsunto", QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Asunto:")}})
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(nombre)))
            l->setText(tr(texto));
    btnAdjuntar->setText(tr("Adjuntar"));
    btnAdjuntar->setToolTip(tr("Adjuntar Fax"));
    cbPortada->setText(tr("Utilizar portada en el fax"));
    cbResguardo->setText(tr("Imprimir resguardo de fax"));
    cbUrgente->setText(tr("Urgente"));
    cbRevisar->setText(tr("Para Revisar"));
    cbComentarios->setText(tr("Comentarios"));
    cbResponder->setText(tr("Responder"));
    cbReciclar->setText(tr("Reciclar"));
    btnEnviar->setText(tr("Enviar"));
    btnPortada->setText(tr("Portada"));
    btnGuardar->setText(tr("Guardar"));
    btnGuardar->setToolTip(tr("Guardar fax para envio posterior"));
    btnCancelar->setText(tr("Cancelar"));
    // The page caption is translated text too, so it is rebuilt along with the rest. With no pages
    // loaded it just comes out empty.
    mostrarPagina();
}

// Writes one file per page, numbered from 1 with four digits, so the first is "~sndfx0001.tif".
// Each path goes into two lists: m_lista for what is sent, m_paginasListado for what the
// destructor deletes.
void TfSendFax::Cargar_Listado(const report::Document &listado, const QString &titulo)
{
    m_titulo = titulo;
    m_paginas = listado.pageCount();
    const QList<QImage> paginas = report::renderFaxPages(listado);
    for (int i = 0; i < paginas.size(); ++i) {
        const QString ruta = QDir(staging()).filePath(QStringLiteral("~sndfx%1.tif").arg(i + 1, 4, 10, QLatin1Char('0')));
        report::writeFaxFile({paginas[i]}, ruta);
        m_paginasListado << ruta;
        m_lista << ruta;
    }
}

void TfSendFax::Rellenar(const QString &para, const QString &de, const QString &telefono, const QString &fax)
{
    edPara->setText(para);
    edDe->setText(de);
    edTelf->setText(telefono);
    edFax->setText(fax);
}

// Restores both boxes from what done stored. A value other than "yes" leaves the box unticked, and
// a state set before the window is shown is overwritten. Ticking cbPortada here also enables
// btnPortada through its signal.
void TfSendFax::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cbPortada->setChecked(registro("UseCoverPage") == QLatin1String("yes"));
    cbResguardo->setChecked(registro("PrintReport") == QLatin1String("yes"));
}

// accept and reject both end here, so the two boxes are remembered after a cancel as well as after
// a successful send.
void TfSendFax::done(int result)
{
    if (m_enviando)
        return; // the program is still sending: its answer must find the window
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("UseCoverPage"),
                          cbPortada->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("PrintReport"),
                          cbResguardo->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    QDialog::done(result);
}

void TfSendFax::keyPressEvent(QKeyEvent *event)
{
    // Acts only while the attachment list has the focus, so Delete in other fields keeps its usual
    // meaning. The listing's own pages have no item in that list and cannot be removed this way.
    if (event->key() == Qt::Key_Delete && lvAdjuntos->hasFocus()) {
        for (QListWidgetItem *item : lvAdjuntos->selectedItems()) {
            // Takes out one entry per selected item, so a document attached twice and deleted once
            // is still sent once.
            m_lista.removeOne(item->data(Qt::UserRole).toString());
            // Deleting the item also removes it from the widget. That is fine inside the loop
            // because selectedItems returned a separate list of pointers.
            delete item;
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

QString TfSendFax::unirLista() const
{
    const QString completo = QDir(staging()).filePath(QStringLiteral("~sndfxfull.tif"));
    report::joinFaxFiles(m_lista, completo);
    return completo;
}

// Lays out the single cover page from the fields as they are now. y is the running top of the next
// row, and each block moves it down before the following one is placed.
report::Document TfSendFax::Portada() const
{
    report::Document d;
    d.title = tr("Fax");
    d.pages.resize(1);
    QList<report::PageItem> &items = d.pages[0].items;
    const double left = report::mmToUnits(12.7), top = report::mmToUnits(6.35);
    const double width = d.pageSize.width() - 2 * left;
    items << texto(left, top, width, 50, tr("Fax"), 28, true, Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("Liberation Sans"));
    // No logo never stops the cover.
    if (!SinLogos && !RutaLogoEmpresa.isEmpty()) {
        const QImage logo(RutaLogoEmpresa);
        // A missing or unreadable file gives a null image, and the cover goes out without a logo.
        // Its space stays reserved either way, because y starts 170 below the top margin, 20 under
        // the 150 high picture.
        if (!logo.isNull()) {
            report::PageItem img;
            img.kind = report::PageItem::Kind::Image;
            img.rect = QRectF(left, top, 250, 150);
            img.image = logo;
            items << img;
        }
    }
    double y = top + 170;
    // Captures y by reference, so each call uses the current row. The label takes 90 units and the
    // value width / 2 - 100, which leaves a gap of 10 before the second column.
    const auto par = [&](const QString &etiqueta, const QString &valor, double x) {
        items << texto(x, y, 90, 18, etiqueta, 10, true);
        items << texto(x + 90, y, width / 2 - 100, 18, valor, 10);
    };
    par(tr("Para:"), edPara->text(), left);
    par(tr("de:"), edDe->text(), left + width / 2);
    y += 24;
    par(tr("Fax:"), edFax->text(), left);
    par(tr("Páginas:"), QString::number(paginasFax()), left + width / 2);
    y += 24;
    par(tr("Teléfono:"), edTelf->text(), left);
    par(tr("Fecha:"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), left + width / 2);
    y += 24;
    items << texto(left, y, 90, 18, tr("Asunto:"), 10, true);
    items << texto(left + 90, y, width - 90, 18, edAsunto->text(), 10);
    y += 34;
    // A ballot box, ticked or empty, before each mark.
    double x = left;
    for (auto [box, caption] : {std::pair{cbUrgente, QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Urgente")},
                                std::pair{cbRevisar, QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Para revisar")},
                                std::pair{cbComentarios, QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Comentarios")},
                                std::pair{cbResponder, QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Responder")},
                                std::pair{cbReciclar, QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Reciclar")}}) {
        // DejaVu Sans is named here because it has the ballot box characters. Box and caption
        // share a fifth of the width: 18 for the box and width / 5 - 20 for the caption leave 2
        // units before the next mark.
        items << texto(x, y, 18, 18, box->isChecked() ? QStringLiteral("☒") : QStringLiteral("☐"), 11, false,
                       Qt::AlignLeft | Qt::AlignTop, QStringLiteral("DejaVu Sans"));
        items << texto(x + 18, y + 1, width / 5 - 20, 18, tr(caption), 9);
        x += width / 5;
    }
    y += 30;
    items << linea(left, y, width);
    y += 10;
    const QString mensaje = reComunicado->toPlainText();
    const QFont f(QStringLiteral("Liberation Sans"), 10);
    // The height is measured with the same font, size and width that texto gives the item.
    // Changing one without the other would make the rectangle too short or too tall for the
    // wrapped message.
    report::PageItem cuerpo = texto(left, y, width, report::textHeight(mensaje, f, width, true), mensaje, 10);
    cuerpo.wordWrap = true;
    items << cuerpo;
    // Footer position, counted up from the bottom edge. The second footer line and the page number
    // share one rectangle, centred and right-aligned; the number is fixed because the cover has a
    // single page.
    const double pie = d.pageSize.height() - report::mmToUnits(15) - 44;
    items << texto(left, pie, width, 14, TextoPiePagina1, 7, false, Qt::AlignHCenter | Qt::AlignTop);
    items << texto(left, pie + 15, width, 14, TextoPiePagina2, 7, false, Qt::AlignHCenter | Qt::AlignTop);
    items << texto(left, pie + 15, width, 14, QStringLiteral("1"), 7, false, Qt::AlignRight | Qt::AlignTop);
    return d;
}

// Builds the one-row report printed after a send. The state is the constant "Ok" because terminado
// reaches this only for a successful result, and the sheet count is m_paginas as Enviar set it,
// cover and attachments included.
report::Document TfSendFax::Resguardo(qint64 duracionMs, const QString &identificacion) const
{
    report::Document d;
    d.title = tr("Informe actividad");
    d.pages.resize(1);
    QList<report::PageItem> &items = d.pages[0].items;
    const double left = report::mmToUnits(15), top = report::mmToUnits(15);
    const QDateTime ahora = QDateTime::currentDateTime();
    items << texto(left, top, 400, 30, tr("Informe actividad"), 16, true);
    items << texto(left, top + 40, 60, 18, tr("Fecha:"), 10, true);
    items << texto(left + 60, top + 40, 120, 18, ahora.toString(QStringLiteral("dd/MM/yyyy")), 10);
    items << texto(left + 200, top + 40, 60, 18, tr("Hora:"), 10, true);
    items << texto(left + 260, top + 40, 120, 18, ahora.toString(QStringLiteral("hh:mm")), 10);
    const double y = top + 80;
    const double cols[] = {0, 120, 220, 340};
    const char *cabeceras[] = {QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Estado"),
                               QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Hojas"),
                               QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Duración"),
                               QT_TRANSLATE_NOOP("kuvo::core::TfSendFax", "Identificación")};
    for (int i = 0; i < 4; ++i)
        items << texto(left + cols[i], y, 110, 18, tr(cabeceras[i]), 10, true);
    items << linea(left, y + 20, 520);
    const qint64 t = duracionMs;
    // Hours, minutes and seconds, with whole seconds only. For 3725000 ms: 3725000 / 3600000 = 1,
    // 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02'05".
    const QString duracion = QStringLiteral("%1:%2'%3")
                                 .arg(t / 3600000, 2, 10, QLatin1Char('0'))
                                 .arg((t / 60000) % 60, 2, 10, QLatin1Char('0'))
                                 .arg((t / 1000) % 60, 2, 10, QLatin1Char('0'));
    const QString valores[] = {QStringLiteral("Ok"), QString::number(m_paginas), duracion, identificacion.left(20)};
    for (int i = 0; i < 4; ++i)
        items << texto(left + cols[i], y + 26, 110, 18, valores[i], 10);
    return d;
}

// Counts the cover from the checkbox and skips its file when it is already at the head of the
// list, so it is never counted twice. Three listing pages, a two-page attachment and a ticked
// cover give 6 both before and during a send.
int TfSendFax::paginasFax() const
{
    int paginas = 0;
    for (qsizetype i = m_portadaEnLista ? 1 : 0; i < m_lista.size(); ++i)
        paginas += report::faxPageCount(m_lista[i]);
    return paginas + (cbPortada->isChecked() ? 1 : 0);
}

// The flag says whether the first entry is the cover. Without that test a send with no cover would
// lose the first page of the listing here.
void TfSendFax::quitarPortada()
{
    if (m_portadaEnLista && !m_lista.isEmpty()) {
        m_lista.removeFirst();
        m_portadaEnLista = false;
    }
}

// Checks the number and the program before touching any state, so an early return leaves the list
// and the buttons as they were. The outcome arrives later, in terminado.
void TfSendFax::Enviar()
{
    if (m_enviando)
        return;
    QString numero = edFax->text();
    switch (sys::cleanFaxNumber(numero)) {
    case sys::FaxNumber::Empty:
        MostrarMensajeInfo(tr("No ha introducido el numero de fax.", "IDS_31"));
        return;
    case sys::FaxNumber::OtherCharacters:
        MostrarMensajeInfo(tr("El número de fax sólo puede contener los caracteres '0'-'9', '+', ',', '\\', '/', "
                              "'.', '-', '(', ')'.",
                              "IDS_32"));
        return;
    case sys::FaxNumber::Ok: break;
    }
    // Shows the number as cleanFaxNumber left it, so the field, the cover and the call to the
    // program all carry the same one.
    edFax->setText(numero);
    const std::optional<sys::FaxProgram> programa = Programa_Fax_Elegido();
    if (!programa) {
        MostrarMensajeInfo(sinProgramaFax());
        return;
    }
    m_paginas = paginasFax();
    if (cbPortada->isChecked()) {
        const QString portada = QDir(staging()).filePath(QStringLiteral("~coverpage.tif"));
        // Rendered and written before its path enters the list. The page total printed on it
        // already includes the cover itself, through the checkbox.
        report::writeFaxFile(report::renderFaxPages(Portada()), portada);
        m_lista.prepend(portada);
        m_portadaEnLista = true;
    }
    // Set before send is called, so that terminado can clear it even if the callback should run
    // before send returns.
    m_enviando = true;
    btnEnviar->setEnabled(false);
    // The callback may outlive the window. A QPointer turns null when the dialog is destroyed, and
    // the result is then dropped instead of reaching a dead object.
    QPointer<TfSendFax> self(this);
    sys::faxService().send(*programa, numero, m_lista, [self](const sys::FaxResult &r) {
        if (self)
            self->terminado(r);
    });
}

void TfSendFax::terminado(const sys::FaxResult &resultado)
{
    // Has to be cleared before accept below, since done returns without closing while it is set.
    m_enviando = false;
    btnEnviar->setEnabled(true);
    // Another attempt must not send two covers.
    quitarPortada();
    // A failed send keeps the window open with fields and attachments intact, ready for another
    // attempt.
    if (!resultado.ok) {
        MostrarMensajeInfo(tr("Finalizado: ", "IDS_18") + resultado.error);
        return;
    }
    if (cbResguardo->isChecked())
        Impresion_Directa_Fax()(Resguardo(resultado.elapsedMs, resultado.remoteId));
    MostrarMensajeInfo(tr("El fax se envío correctamente.", "IDS_17"));
    accept();
}

void TfSendFax::ImprimirPortada()
{
    Impresion_Directa_Fax()(Portada());
}

// Joins the send list into one document at the chosen path; cancelling writes nothing. The cover
// enters the list only for the time of a send, so a fax saved at other times holds the listing and
// the attachments.
void TfSendFax::Guardar()
{
    ui::FileDialogOptions o;
    o.caption = tr("Guardar Fax");
    // Passes a full path, so the dialog opens in the fax folder with the title as proposed name.
    // The title is free text and goes through LimpiarNombreFichero before it becomes part of a
    // path.
    o.folder = QDir(carpetaFax()).filePath(LimpiarNombreFichero(m_titulo) + QStringLiteral(".tif"));
    o.filter = tr("Archivos Fax (*.tif)");
    o.defaultSuffix = QStringLiteral("tif");
    const std::optional<ui::FileChoice> elegido = ui::dialogs().saveFile(o);
    if (!elegido || elegido->path.isEmpty())
        return;
    report::joinFaxFiles(m_lista, elegido->path);
}

void TfSendFax::Adjuntar()
{
    ui::FileDialogOptions o;
    o.caption = tr("Adjuntar Fax");
    o.folder = carpetaFax();
    o.filter = tr("Archivos Fax (*.tif)");
    const std::optional<ui::FileChoice> elegido = ui::dialogs().openFile(o);
    if (!elegido || elegido->path.isEmpty())
        return;
    try {
        // Called only to see whether the document can be read; the count is dropped. Doing it
        // first keeps a file that throws out of the list, where it would break the count, the
        // preview and the send.
        report::faxPageCount(elegido->path);
    } catch (const std::exception &e) {
        MostrarMensajeError(QString::fromUtf8(e.what()));
        return;
    }
    m_lista << elegido->path;
    auto *item = new QListWidgetItem(QFileInfo(elegido->path).fileName(), lvAdjuntos);
    // The item shows just the file name. The full path kept here is what keyPressEvent needs to
    // find the entry in m_lista.
    item->setData(Qt::UserRole, elegido->path);
    item->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
}

// Loads the pages of all files in send order into one flat list, so paging runs across file
// borders, and goes back to the first page.
void TfSendFax::MostrarVistaPrevia()
{
    m_vista.clear();
    for (const QString &f : std::as_const(m_lista))
        m_vista += report::readFaxFile(f);
    m_paginaVista = 0;
    mostrarPagina();
}

void TfSendFax::mostrarPagina()
{
    const int total = static_cast<int>(m_vista.size());
    btnAnterior->setEnabled(m_paginaVista > 0);
    btnSiguiente->setEnabled(m_paginaVista + 1 < total);
    lblPagina->setText(total == 0 ? QString()
                                  : tr("Página ", "IDS_41") + QString::number(m_paginaVista + 1) +
                                        tr(" de ", "IDS_42") + QString::number(total));
    // Must come before m_vista is indexed. This is the state until the preview tab is first
    // opened, and retraducir or a change of zoom can call in during that time.
    if (total == 0) {
        imgFax->clear();
        return;
    }
    // Drops the percent sign, so "33%" becomes 33.
    const int zoom = cbZoom->currentText().chopped(1).toInt();
    const QImage &page = m_vista[m_paginaVista];
    // Fax lines are taller than dots are wide: shown at their true proportions.
    const QSize size(page.width() * zoom / 100, qRound(page.height() * zoom / 100.0 * report::kFaxDpiX / report::kFaxDpiY));
    imgFax->setPixmap(QPixmap::fromImage(page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// ---------------------------------------------------------------- entry points

void Enviar_Fax_Listado(const report::Document &listado, const QString &titulo)
{
    // Lives on the stack for the whole call: edDe can still be read after the dialog closes, and
    // the page files are deleted on return.
    TfSendFax fax;
    fax.Cargar_Listado(listado, titulo);
    const QString de = listado.descriptionValue(QStringLiteral("DE"));
    fax.Rellenar(listado.descriptionValue(QStringLiteral("NOM")), de.isEmpty() ? registro("FaxDe") : de,
                 listado.descriptionValue(QStringLiteral("TEL")), listado.descriptionValue(QStringLiteral("FAX")));
    ui::dialogs().execDialog(&fax);
    // Stored whether the window was accepted or cancelled, but only if the listing named no
    // sender, so a listing's own "DE" never replaces the remembered one.
    if (de.isEmpty())
        EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("FaxDe"), fax.edDe->text());
}

// All pages go into one file, unlike Cargar_Listado, which writes one file per page.
void Guardar_Documento_Fax(const report::Document &listado, const QString &ruta)
{
    report::writeFaxFile(report::renderFaxPages(listado), ruta);
}

QList<sys::FaxProgram> Programas_Fax()
{
    return sys::readFaxPrograms(sys::ProgramFolder::filePath(u"Fax.ini"));
}

// Returns the first program whose name equals the stored one, case included. An empty stored name
// matches nothing, even if an entry has an empty name too.
std::optional<sys::FaxProgram> Programa_Fax_Elegido()
{
    const QString nombre = registro("FaxModem");
    for (const sys::FaxProgram &p : Programas_Fax())
        if (!nombre.isEmpty() && p.name == nombre)
            return p;
    return std::nullopt;
}

// Returns the name without storing it; writing it to "FaxModem" is left to the caller. With no
// programs configured it returns empty without opening a dialog, the same result as a cancel.
QString Elegir_Programa_Fax()
{
    const QList<sys::FaxProgram> programas = Programas_Fax();
    if (programas.isEmpty())
        return QString();
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("ElegirProgramaFax"));
    dlg.setWindowTitle(Tr::tr("Configurar FaxModem"));
    auto *layout = new QVBoxLayout(&dlg);
    layout->addWidget(new QLabel(Tr::tr("Seleccione el programa con el que se envían los faxes:"), &dlg));
    auto *lista = new QListWidget(&dlg);
    lista->setObjectName(QStringLiteral("lbProgramas"));
    const QString actual = registro("FaxModem");
    for (const sys::FaxProgram &p : programas) {
        auto *item = new QListWidgetItem(p.name, lista);
        if (p.name == actual)
            lista->setCurrentItem(item);
    }
    // Happens when nothing is chosen yet or the stored name is no longer listed. Selecting the
    // first row lets the user accept straight away.
    if (!lista->currentItem())
        lista->setCurrentRow(0);
    layout->addWidget(lista);
    auto *botones = new QHBoxLayout;
    auto *ok = new QPushButton(Tr::tr("Aceptar"), &dlg);
    ok->setObjectName(QStringLiteral("btnAceptar"));
    auto *cancel = new QPushButton(Tr::tr("Cancelar"), &dlg);
    cancel->setObjectName(QStringLiteral("btnCancelar"));
    botones->addStretch(1);
    botones->addWidget(ok);
    botones->addWidget(cancel);
    layout->addLayout(botones);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    // A double click on a program counts as choosing it and pressing the accept button.
    QObject::connect(lista, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
    if (ui::dialogs().execDialog(&dlg) != QDialog::Accepted || !lista->currentItem())
        return QString();
    return lista->currentItem()->text();
}

} // namespace kuvo::core
