/*
 * Lets the user edit two footer lines, two logo pictures, two print margins and a switch that
 * turns logos off. Showing the dialog runs FormShow, which loads paths, lines, pictures, margins
 * and the switch; hiding it runs FormClose, which strips untouched placeholders, updates SinLogos
 * and writes the margins to the registry. Logo files are replaced as soon as a picture is picked,
 * independently of the closing button. Configurar_Pie_Y_Logos runs the dialog modally and reads
 * the edits after it has closed, so it depends on FormClose having already cleaned them.
 */
#include "core/herramientas/tfrm_fuentes.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/datos/tdbkuvo.h"
#include "core/menu/valoresinforme.h"
#include "platform/i18n/retranslate.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/syserror.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHideEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

namespace kuvo::core {

// Set by the first dialog constructed and reset to null when that same dialog is destroyed.
// Further instances neither replace nor clear it.
TFrm_Fuentes *TFrm_Fuentes::s_instance = nullptr;

namespace {

// Registry value names shared by the read in FormShow and the write in FormClose; changing one
// orphans the margins already stored on the machine.
const QString kMargenSup = QStringLiteral("Margen Cert Sup");
const QString kMargenInf = QStringLiteral("Margen Cert Inf");
// Box sizes in pixels. They match the sizes named in the help texts of retraducir, so both places
// have to change together.
const QSize kTamEmpresa(250, 150);
const QSize kTamRecibo(100, 300);

// A white box with a thin border: what shows where a logo is switched off.
QFrame *formaEnBlanco(QWidget *padre, const QRect &donde, const char *nombre)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setGeometry(donde);
    f->setFrameShape(QFrame::Box);
    // A child widget does not paint its own Window colour unless this is on; without it the box
    // would show the tab's background instead of white. WindowText colours the border.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
    f->setPalette(p);
    return f;
}

QLabel *imagen(QWidget *padre, const QRect &donde, const char *nombre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(donde);
    l->setAlignment(Qt::AlignCenter);
    // Wrapping is for the note mostrarImagen writes when there is no picture, which is wider than
    // the 100 pixel receipt box.
    l->setWordWrap(true);
    l->setCursor(Qt::PointingHandCursor);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
    return l;
}

// The picture of a file fitted to the label; without one, a note on where it should be.
void mostrarImagen(QLabel *l, const QString &ruta)
{
    // A QLabel holds either a pixmap or a text, and setting one drops the other, so each branch
    // finishes with the one it wants shown. The picture is fitted with its proportions kept:
    // 500x150 in the 250x150 box is halved to 250x75 and centred, while in the 75x45 box of the
    // margins tab it becomes about 75x22.
    QImageReader lector(ruta);
    lector.setAutoTransform(true);
    const QImage img = lector.read();
    if (img.isNull()) {
        l->setPixmap(QPixmap());
        l->setText(TFrm_Fuentes::tr("No se encuentra %1.\nHaga doble clic para elegir "
                                                               "una imagen JPG.")
                       .arg(QFileInfo(ruta).fileName()));
        return;
    }
    l->setText(QString());
    l->setPixmap(QPixmap::fromImage(img.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Whole millimetres as stored; nothing for a value the spin edits do not take.
std::optional<int> margenGuardado(const QString &nombre)
{
    // An empty text counts as 0, while a failed read, a non-integer or a number out of range gives
    // no value. So "25" yields 25, but "12,5" and "150" yield nothing and the caller leaves the
    // spin edit alone; passing 150 on would make the spin edit clamp it to 100 and FormClose would
    // then store that.
    QString texto;
    try {
        texto = LeerRegistroTexto(ClaveRegistroPrograma, nombre).trimmed();
    } catch (const sys::SysError &) {
        return std::nullopt;
    }
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok || v < TFrm_Fuentes::MargenMinimo || v > TFrm_Fuentes::MargenMaximo)
        return std::nullopt;
    return v;
}

} // namespace

TFrm_Fuentes::TFrm_Fuentes(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Only the first instance registers itself, so a second dialog cannot take over what
    // Frm_Fuentes() returns.
    if (!s_instance)
        s_instance = this;
    setObjectName(QStringLiteral("Frm_Fuentes"));
    setFixedSize(470, 432);
    m_rutaLogoEmpresa = sys::ProgramFolder::filePath(u"LogoEmpresa.jpg");
    m_rutaLogoRecibo = sys::ProgramFolder::filePath(u"LogoRecibo.jpg");

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(10, 10, 450, 372);

    // ---- company logo and footer
    TabLogoEmpresa = new QWidget;
    TabLogoEmpresa->setObjectName(QStringLiteral("TabLogoEmpresa"));
    const QRect logoEmpresa(QPoint(15, 15), kTamEmpresa);
    ShapeLogoEmpresa = formaEnBlanco(TabLogoEmpresa, logoEmpresa, "ShapeLogoEmpresa");
    // Same rectangle as the white box made just before it: aplicarSinLogos shows exactly one of
    // the two, so the layout does not shift when logos are switched.
    ImLogoEmpresa = imagen(TabLogoEmpresa, logoEmpresa, "ImLogoEmpresa");
    lblAyudaEmpresa = new QLabel(TabLogoEmpresa);
    lblAyudaEmpresa->setObjectName(QStringLiteral("lblAyudaEmpresa"));
    lblAyudaEmpresa->setGeometry(280, 15, 150, 150);
    lblAyudaEmpresa->setWordWrap(true);
    lblAyudaEmpresa->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblPiePagina = new QLabel(TabLogoEmpresa);
    lblPiePagina->setObjectName(QStringLiteral("lblPiePagina"));
    lblPiePagina->setGeometry(15, 184, 415, 18);
    lblLinea1 = new QLabel(TabLogoEmpresa);
    lblLinea1->setObjectName(QStringLiteral("lblLinea1"));
    lblLinea1->setGeometry(15, 212, 60, 22);
    edt_Pagina1 = new QLineEdit(TabLogoEmpresa);
    edt_Pagina1->setObjectName(QStringLiteral("edt_Pagina1"));
    edt_Pagina1->setGeometry(75, 212, 355, 22);
    lblLinea2 = new QLabel(TabLogoEmpresa);
    lblLinea2->setObjectName(QStringLiteral("lblLinea2"));
    lblLinea2->setGeometry(15, 242, 60, 22);
    edt_Pagina2 = new QLineEdit(TabLogoEmpresa);
    edt_Pagina2->setObjectName(QStringLiteral("edt_Pagina2"));
    edt_Pagina2->setGeometry(75, 242, 355, 22);
    for (QLineEdit *e : {edt_Pagina1, edt_Pagina2})
        e->setMaxLength(200); // PAGINA1 and PAGINA2 of the configuration row
    DesactivarLogo = new QCheckBox(TabLogoEmpresa);
    DesactivarLogo->setObjectName(QStringLiteral("DesactivarLogo"));
    DesactivarLogo->setGeometry(15, 290, 415, 22);
    connect(DesactivarLogo, &QCheckBox::clicked, this, &TFrm_Fuentes::DesactivarLogoClick);

    // ---- receipt logo
    TabLogoRecibo = new QWidget;
    TabLogoRecibo->setObjectName(QStringLiteral("TabLogoRecibo"));
    const QRect logoRecibo(QPoint(15, 15), kTamRecibo);
    ShapeLogoRecibo = formaEnBlanco(TabLogoRecibo, logoRecibo, "ShapeLogoRecibo");
    ImLogoRecibo = imagen(TabLogoRecibo, logoRecibo, "ImLogoRecibo");
    lblAyudaRecibo = new QLabel(TabLogoRecibo);
    lblAyudaRecibo->setObjectName(QStringLiteral("lblAyudaRecibo"));
    lblAyudaRecibo->setGeometry(135, 15, 295, 80);
    lblAyudaRecibo->setWordWrap(true);
    lblAyudaRecibo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- margins
    TabMargenes = new QWidget;
    TabMargenes->setObjectName(QStringLiteral("TabMargenes"));
    lblMargenes = new QLabel(TabMargenes);
    lblMargenes->setObjectName(QStringLiteral("lblMargenes"));
    lblMargenes->setGeometry(15, 15, 415, 36);
    lblMargenes->setWordWrap(true);
    lblMargenes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A page with the company logo at its head.
    ShapePagina = formaEnBlanco(TabMargenes, QRect(15, 62, 190, 268), "ShapePagina");
    ImagePagina = imagen(TabMargenes, QRect(25, 72, 75, 45), "ImagePagina");
    lblMargenSup = new QLabel(TabMargenes);
    lblMargenSup->setObjectName(QStringLiteral("lblMargenSup"));
    lblMargenSup->setGeometry(230, 90, 200, 18);
    EditMargenSup = new QSpinBox(TabMargenes);
    EditMargenSup->setObjectName(QStringLiteral("EditMargenSup"));
    EditMargenSup->setGeometry(230, 110, 90, 24);
    lblMargenInf = new QLabel(TabMargenes);
    lblMargenInf->setObjectName(QStringLiteral("lblMargenInf"));
    lblMargenInf->setGeometry(230, 250, 200, 18);
    EditMargenInf = new QSpinBox(TabMargenes);
    EditMargenInf->setObjectName(QStringLiteral("EditMargenInf"));
    EditMargenInf->setGeometry(230, 270, 90, 24);
    for (QSpinBox *s : {EditMargenSup, EditMargenInf})
        s->setRange(MargenMinimo, MargenMaximo);

    // The order fixes the indexes 0, 1 and 2 that retraducir uses for the titles and FormShow for
    // the first tab. Titles start empty because retraducir supplies them. Adding a page also hands
    // its ownership to the tab widget.
    PageControl1->addTab(TabLogoEmpresa, QString());
    PageControl1->addTab(TabLogoRecibo, QString());
    PageControl1->addTab(TabMargenes, QString());

    btnAceptar = new QPushButton(this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setGeometry(290, 393, 80, 27);
    // With auto-default off on both buttons and no default button set, Enter in a footer line does
    // not close the dialog.
    btnAceptar->setAutoDefault(false);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(380, 393, 80, 27);
    btnCancelar->setAutoDefault(false);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // QLabel has no double-click signal, so eventFilter catches the event for these three.
    for (QLabel *l : {ImLogoEmpresa, ImLogoRecibo, ImagePagina})
        l->installEventFilter(this);

    // Placed last because retraducir dereferences the widgets created above.
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFrm_Fuentes::~TFrm_Fuentes()
{
    // A dialog that never registered must leave the pointer to the registered one intact.
    if (s_instance == this)
        s_instance = nullptr;
}

// Used both to fill an empty line in FormShow and to recognise it in FormClose, so both must get
// the same text from here.
QString TFrm_Fuentes::Marcador_Linea1()
{
    return tr("<Escriba aquí el pie de página para los listados. Linea 1>");
}

QString TFrm_Fuentes::Marcador_Linea2()
{
    return tr("<Escriba aquí el pie de página para los listados. Linea 2>");
}

// Touches labels, titles and buttons but not the two footer edits, so a language change does not
// overwrite what the user typed.
void TFrm_Fuentes::retraducir()
{
    setWindowTitle(tr("Configurar Pie de Página, Logo de Empresa y  Logo de Recibo"));
    PageControl1->setTabText(0, tr("Logo de Empresa y Pie de página"));
    PageControl1->setTabText(1, tr("Logo de Recibo"));
    PageControl1->setTabText(2, tr("Márgenes"));
    lblAyudaEmpresa->setText(tr("Haga doble clic sobre el logo para elegir un archivo JPG.\n\nEl logo debe medir "
                                "250x150 píxeles."));
    lblPiePagina->setText(tr("Escriba aqui el pie de página para todos los listados:"));
    lblLinea1->setText(tr("Línea 1"));
    lblLinea2->setText(tr("Línea 2"));
    DesactivarLogo->setText(tr("Desactivar Logo Empresa, Recibo y Pie de Página"));
    lblAyudaRecibo->setText(tr("Haga doble clic sobre el logo para elegir un archivo JPG.\n\nEl logo debe medir "
                               "100x300 píxeles."));
    lblMargenes->setText(tr("Introduzca los márgenes que desea para la impresión de presupuestos y certificaciones."));
    lblMargenSup->setText(tr("Margen Superior (mm)"));
    lblMargenInf->setText(tr("Margen Inferior (mm)"));
    ImagePagina->setToolTip(tr("Haga doble clic para elegir el logo de la empresa."));
    btnAceptar->setText(tr("Aceptar"));
    btnCancelar->setText(tr("Cancelar"));
}

void TFrm_Fuentes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window.
    // Reloading on those would discard unsaved edits.
    if (!event->spontaneous())
        FormShow();
}

void TFrm_Fuentes::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising is not closing; only a hide made by the program, as accept and reject do, ends
    // the session.
    if (!event->spontaneous())
        FormClose();
}

bool TFrm_Fuentes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The small logo on the margins tab shows the company logo file, so it shares that
        // handler.
        if (watched == ImLogoEmpresa || watched == ImagePagina) {
            ImLogoEmpresaDblClick();
            return true;
        }
        if (watched == ImLogoRecibo) {
            ImLogoReciboDblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_Fuentes::FormShow()
{
    // 1. The logo files.
    m_rutaLogoEmpresa = sys::ProgramFolder::filePath(u"LogoEmpresa.jpg");
    m_rutaLogoRecibo = sys::ProgramFolder::filePath(u"LogoRecibo.jpg");

    // 2. The lines stored for every workstation.
    db::MemDataset &cfg = tb_config();
    // The edit and field calls below work on the current row, so the configuration is loaded first
    // when there is none.
    if (!cfg.isActive() || cfg.isEmpty())
        Cargar_Configuracion();
    TDBKUVO *dm = DBKUVO();
    cfg.edit();
    // Both lines are fetched again at each showing, so text abandoned with "Cancelar" does not
    // reappear. Without a DBKUVO object they become empty, and step 4 shows the placeholders.
    cfg.field("PAGINA1").setValue(dm ? dm->Leer_Pie_Pagina1() : QString());
    cfg.field("PAGINA2").setValue(dm ? dm->Leer_Pie_Pagina2() : QString());
    cfg.post();

    // 3. The pictures.
    cargarLogos();

    // 4. The lines, or what an empty line shows.
    const QString linea1 = cfg.field("PAGINA1").asString();
    const QString linea2 = cfg.field("PAGINA2").asString();
    edt_Pagina1->setText(linea1.isEmpty() ? Marcador_Linea1() : linea1);
    edt_Pagina2->setText(linea2.isEmpty() ? Marcador_Linea2() : linea2);

    // 5. The margins.
    if (const std::optional<int> v = margenGuardado(kMargenSup))
        EditMargenSup->setValue(*v);
    // When there is no usable stored value the spin edit keeps its number: 0 in a new dialog, the
    // last one shown in the resident one.
    if (const std::optional<int> v = margenGuardado(kMargenInf))
        EditMargenInf->setValue(*v);

    // 6. Logos on or off.
    DesactivarLogo->setChecked(SinLogos);
    aplicarSinLogos(SinLogos);
    PageControl1->setCurrentIndex(0);
}

void TFrm_Fuentes::FormClose()
{
    // 1. A placeholder left untouched is no footer line.
    db::MemDataset &cfg = tb_config();
    // The short-circuit keeps field() from being reached without an active row; that case counts
    // as empty. The placeholder is cleared only if the stored line was empty, so a stored line
    // that happens to equal it survives.
    const bool vacia1 = !cfg.isActive() || cfg.isEmpty() || cfg.field("PAGINA1").asString().isEmpty();
    const bool vacia2 = !cfg.isActive() || cfg.isEmpty() || cfg.field("PAGINA2").asString().isEmpty();
    if (vacia1 && edt_Pagina1->text() == Marcador_Linea1())
        edt_Pagina1->clear();
    if (vacia2 && edt_Pagina2->text() == Marcador_Linea2())
        edt_Pagina2->clear();
    // 2. Logos off for the session.
    SinLogos = DesactivarLogo->isChecked();
    // 3. The margins, whatever button closed the dialog.
    try {
        // Both writes share one try: if the first throws, the second is skipped and a single
        // message is shown. SinLogos has already been set by then.
        EscribirRegistroTexto(ClaveRegistroPrograma, kMargenSup, QString::number(EditMargenSup->value()));
        EscribirRegistroTexto(ClaveRegistroPrograma, kMargenInf, QString::number(EditMargenInf->value()));
    } catch (const sys::SysError &e) {
        MostrarMensajeError(tr("No se han podido guardar los márgenes.") + QStringLiteral("\r\n") + e.message());
    }
}

void TFrm_Fuentes::cargarLogos()
{
    // The company file feeds two labels. The 75x45 one has no room for the missing-file note, so
    // it gets a short word instead.
    mostrarImagen(ImLogoEmpresa, m_rutaLogoEmpresa);
    mostrarImagen(ImagePagina, m_rutaLogoEmpresa);
    if (ImagePagina->pixmap().isNull())
        ImagePagina->setText(tr("Logo"));
    mostrarImagen(ImLogoRecibo, m_rutaLogoRecibo);
}

// With true the white boxes replace the logos; with false the logos return. It changes visibility
// only: SinLogos is not written until FormClose.
void TFrm_Fuentes::aplicarSinLogos(bool sinLogos)
{
    ImLogoEmpresa->setVisible(!sinLogos);
    ImLogoRecibo->setVisible(!sinLogos);
    ShapeLogoEmpresa->setVisible(sinLogos);
    ShapeLogoRecibo->setVisible(sinLogos);
}

void TFrm_Fuentes::DesactivarLogoClick()
{
    aplicarSinLogos(DesactivarLogo->isChecked());
}

bool TFrm_Fuentes::elegirLogo(const QString &destino)
{
    ui::FileDialogOptions o;
    o.caption = tr("Abrir imagen");
    o.folder = QFileInfo(destino).absolutePath();
    o.filter = tr("Imagen JPG (*.jpg)");
    const std::optional<ui::FileChoice> elegido = ui::dialogs().openFile(o);
    if (!elegido || elegido->path.isEmpty())
        return false;
    // The picture is decoded and encoded again as JPG rather than copied. Auto-transform applies
    // any orientation tag to the pixels, so the saved file is already upright. Its pixel size is
    // kept; fitting happens only on display and no size is enforced.
    QImageReader lector(elegido->path);
    lector.setAutoTransform(true);
    const QImage img = lector.read();
    if (img.isNull()) {
        MostrarMensajeError(tr("No se puede leer la imagen %1.").arg(QDir::toNativeSeparators(elegido->path)));
        return false;
    }
    // Written whole or not at all: a failed save leaves the old logo as it was.
    QSaveFile archivo(destino);
    // The chain stops at the first failure, so commit is reached only after a complete encode. If
    // it is not, QSaveFile discards its temporary data when it goes out of scope.
    if (!archivo.open(QIODevice::WriteOnly) || !img.save(&archivo, "JPG", 95) || !archivo.commit()) {
        MostrarMensajeError(tr("No se puede guardar el logo en %1.").arg(QDir::toNativeSeparators(destino)));
        return false;
    }
    return true;
}

void TFrm_Fuentes::ImLogoEmpresaDblClick()
{
    // Pictures are reloaded only after a successful replacement; cancelling or failing leaves the
    // labels as they were.
    if (elegirLogo(m_rutaLogoEmpresa))
        cargarLogos();
}

void TFrm_Fuentes::ImLogoReciboDblClick()
{
    if (elegirLogo(m_rutaLogoRecibo))
        cargarLogos();
}

std::optional<PieYLogos> Configurar_Pie_Y_Logos()
{
    // Owns the dialog only when no resident one exists. Declared at function level so the passing
    // dialog outlives the reads in the final return; form itself never owns anything.
    std::unique_ptr<TFrm_Fuentes> pasajero;
    TFrm_Fuentes *form = Frm_Fuentes();
    if (!form) {
        pasajero = std::make_unique<TFrm_Fuentes>();
        form = pasajero.get();
    }
    if (ui::dialogs().execDialog(form) != QDialog::Accepted)
        return std::nullopt;
    // accept hides the dialog first, so FormClose has already emptied untouched placeholders and
    // updated SinLogos. An untouched empty line therefore comes back as an empty string, not as
    // the placeholder.
    return PieYLogos{form->edt_Pagina1->text(), form->edt_Pagina2->text(), SinLogos};
}

} // namespace kuvo::core
