/*
 * Runs a modal form over one row of a master table, to consult, edit or create it. Ver, Editar and
 * Nuevo set m_modo, translate the texts, fill the lists, open the row with abrir and run the
 * dialog, while derived forms supply tabs, defaults and checks. enlace ties boxes to the columns
 * of qrFicha, so a save goes from box to row and then to SubcuentasMaestros::Grabar. m_resultado
 * keeps the last successful save and is what the three entry points return. A row still in editing
 * when the form closes is cancelled, not posted.
 */
#include "projects/maestros/fichas/tformarchivosficha.h"

#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/actions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flashbanner.h"
#include "projects/maestros/fichas/enlacecampos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kuvo::projects {
namespace {

// Throws when there is no open connection, so building a form then fails with ServerUnreachable
// before its dataset exists.
db::Connection &conexion()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return dm->dbKuvoConst2();
}

// A box that cannot be written takes the window's background colour, since setReadOnly alone does
// not change its look.
void fondo(QLineEdit *edit, bool escribible)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, escribible ? QColor(Qt::white) : edit->palette().color(QPalette::Window));
    edit->setPalette(p);
}

} // namespace

TFormArchivosFicha::TFormArchivosFicha(TipoMaestro tipo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_tipo(tipo)
{
    qrFicha = new db::QueryDataset(conexion(), this);
    qrFicha->setObjectName(QStringLiteral("qrFicha"));
    // abrir switches the section between the $IniNinguna and $EndNinguna marks: when it is on, 1 =
    // 0 gives the columns without rows, which is what a new record needs.
    qrFicha->setSql(db::SqlStatement(
        QStringLiteral("SELECT * FROM %1 WHERE NREG = :1 /*$IniNinguna*/AND 1 = 0 /*$EndNinguna*/")
            .arg(SubcuentasMaestros::Tabla(tipo))));
    qrFicha->setUpdateTable(SubcuentasMaestros::Tabla(tipo), QStringLiteral("NREG"));
    qrFicha->beforePost = [this](db::Dataset &d) { qrFichaBeforePost(d); };
    enlace = new EnlaceCampos(*qrFicha, this);

    pcFicha = new QTabWidget(this);
    pcFicha->setObjectName(QStringLiteral("pcFicha"));

    paCreada = new ui::FlashBanner(this);
    paCreada->setObjectName(QStringLiteral("paCreada"));

    bbImprimir = new QPushButton(this);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    bbImprimir->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    bbImprimir->setEnabled(false);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    bbAceptar->setDefault(true);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormArchivosFicha::bbAceptarClick);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormArchivosFicha::bbCancelarClick);
    for (QPushButton *b : {bbImprimir, bbAceptar, bbCancelar})
        b->setMinimumWidth(96);

    auto *botones = new QHBoxLayout;
    botones->addWidget(bbImprimir);
    botones->addStretch(1);
    botones->addWidget(bbAceptar);
    botones->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 8, 8, 8);
    columna->addWidget(pcFicha, 1);
    columna->addWidget(paCreada);
    columna->addLayout(botones);

    // The call is virtual, so on a finished form a language change reaches the derived retraducir.
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormArchivosFicha::~TFormArchivosFicha()
{
    // The boxes go before the row they show.
    delete enlace;
    enlace = nullptr;
    if (qrFicha && qrFicha->isEditing())
        qrFicha->cancel();
}

void TFormArchivosFicha::retraducir()
{
    // Null entries are skipped. The casts pick the setter: label text, button text, or the tab
    // title when the widget is a page of pcFicha.
    for (const Texto &t : m_textos)
        if (t.objeto) {
            const QString texto = traducir(t.texto);
            if (auto *l = qobject_cast<QLabel *>(t.objeto))
                l->setText(texto);
            else if (auto *b = qobject_cast<QAbstractButton *>(t.objeto))
                b->setText(texto);
            else if (auto *w = qobject_cast<QWidget *>(t.objeto); w && pcFicha->indexOf(w) >= 0)
                pcFicha->setTabText(pcFicha->indexOf(w), texto);
        }
    bbImprimir->setText(tr("Ficha..."));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
    if (m_modo == QLatin1String("VER"))
        setWindowTitle(tituloVer());
    else if (m_modo == QLatin1String("EDITAR"))
        setWindowTitle(tituloEditar());
    else if (m_modo == QLatin1String("NUEVO"))
        setWindowTitle(tituloNuevo());
}

// Keeps the untranslated text with its object, so that retraducir can start from the source text
// each time, and shows the current translation at once. A page must already be in pcFicha:
// otherwise indexOf gives -1 and no title is set.
void TFormArchivosFicha::traducible(QObject *objeto, const char *texto)
{
    m_textos.append({objeto, texto});
    if (auto *l = qobject_cast<QLabel *>(objeto))
        l->setText(traducir(texto));
    else if (auto *b = qobject_cast<QAbstractButton *>(objeto))
        b->setText(traducir(texto));
    else if (auto *w = qobject_cast<QWidget *>(objeto); w && pcFicha->indexOf(w) >= 0)
        pcFicha->setTabText(pcFicha->indexOf(w), traducir(texto));
}

// The context is the class name of the actual object, so texts marked in a derived form are looked
// up under that form, even from its constructor. In the base constructor it would still be the
// base class.
QString TFormArchivosFicha::traducir(const char *texto) const
{
    return QCoreApplication::translate(metaObject()->className(), texto);
}

QLabel *TFormArchivosFicha::etiqueta(QWidget *padre, const char *texto)
{
    auto *l = new QLabel(padre);
    traducible(l, texto);
    return l;
}

QGridLayout *TFormArchivosFicha::anadirPestana(const char *titulo, const char *ayuda)
{
    auto *pestana = new QWidget(pcFicha);
    auto *columna = new QVBoxLayout(pestana);
    columna->setContentsMargins(10, 8, 10, 8);
    QLabel *linea1 = etiqueta(pestana, ayuda);
    QFont cursiva = linea1->font();
    cursiva.setItalic(true);
    linea1->setFont(cursiva);
    columna->addWidget(linea1);
    auto *linea = new QFrame(pestana);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    columna->addWidget(linea);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    columna->addLayout(grid);
    columna->addStretch(1);
    // The page goes in with an empty title because traducible can set one only once pcFicha holds
    // the page.
    pcFicha->addTab(pestana, QString());
    traducible(pestana, titulo);
    return grid;
}

// Relies on anadirPestana having placed the grid inside the page's layout; a grid attached to no
// widget would give null.
QWidget *TFormArchivosFicha::pestanaDeFila(QGridLayout *grid)
{
    return grid->parentWidget();
}

QComboBox *TFormArchivosFicha::campoPortes(QGridLayout *grid, int fila, int columna, const char *texto)
{
    QLabel *portes = etiqueta(pestanaDeFila(grid), texto);
    auto *combo = new QComboBox(portes->parentWidget());
    combo->setObjectName(QStringLiteral("cbPortes"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    portes->setBuddy(combo);
    grid->addWidget(portes, fila, columna, Qt::AlignRight);
    grid->addWidget(combo, fila, columna + 1);
    enlace->lista(combo, QStringLiteral("PORTES"));
    return combo;
}

void TFormArchivosFicha::traducirPortes(QComboBox *portes)
{
    // clear() empties the edit box along with the list, so the current text is kept and put back;
    // a text that matches neither item survives a change of language.
    const QString escrito = portes->currentText();
    portes->clear();
    portes->addItems({QCoreApplication::translate("TFormArchivosFicha", "Debidos"),
                      QCoreApplication::translate("TFormArchivosFicha", "Pagados")});
    portes->setEditText(escrito);
}

// The label takes one cell and the box starts in the next: at column 0 with an ancho of 5, the box
// covers columns 1 to 5.
QLineEdit *TFormArchivosFicha::campoTexto(QGridLayout *grid, int fila, int columna, const char *texto,
                                          const QString &campo, int longitud, int ancho)
{
    QWidget *pestana = pestanaDeFila(grid);
    QLabel *l = etiqueta(pestana, texto);
    auto *edit = new QLineEdit(pestana);
    edit->setObjectName(QStringLiteral("de") + campo);
    l->setBuddy(edit);
    grid->addWidget(l, fila, columna, Qt::AlignRight);
    grid->addWidget(edit, fila, columna + 1, 1, ancho);
    enlace->texto(edit, campo, longitud);
    return edit;
}

// Sets deNContable, which Editar unlocks, so a derived form must call this in its constructor.
QLineEdit *TFormArchivosFicha::campoCuenta(QGridLayout *grid, int fila, int columna, const char *texto, int ancho)
{
    QString mascara;
    // The prefix digits are escaped because 0 and 9 are codes in a Qt mask: "430" gives
    // \4\3\09999, three fixed characters followed by four required digits.
    for (const QChar c : SubcuentasMaestros::Prefijo(m_tipo))
        mascara += u'\\' + QString(c);
    mascara += QStringLiteral("9999");
    QWidget *pestana = pestanaDeFila(grid);
    QLabel *l = etiqueta(pestana, texto);
    deNContable = new QLineEdit(pestana);
    deNContable->setObjectName(QStringLiteral("deNCONTABLE"));
    deNContable->setInputMask(mascara);
    l->setBuddy(deNContable);
    grid->addWidget(l, fila, columna, Qt::AlignRight);
    grid->addWidget(deNContable, fila, columna + 1, 1, ancho);
    enlace->texto(deNContable, QStringLiteral("NCONTABLE"), 7);
    // Stays read-only until Editar holds the record lock; a new record gets its number when it is
    // saved.
    deNContable->setReadOnly(true);
    fondo(deNContable, false);
    return deNContable;
}

QLineEdit *TFormArchivosFicha::campoCuentaBancaria(QGridLayout *grid, int fila, int columna, const char *texto,
                                                   const QString &campo, int ancho)
{
    QWidget *pestana = pestanaDeFila(grid);
    QLabel *l = etiqueta(pestana, texto);
    auto *edit = new QLineEdit(pestana);
    edit->setObjectName(QStringLiteral("de") + campo);
    // In a Qt mask 0 is an optional digit, so an incomplete number can be left in the box. Groups
    // of 4, 4, 2 and 10 digits with three hyphens make 23 characters, within the 25 given below.
    edit->setInputMask(QStringLiteral("0000-0000-00-0000000000"));
    l->setBuddy(edit);
    grid->addWidget(l, fila, columna, Qt::AlignRight);
    grid->addWidget(edit, fila, columna + 1, 1, ancho);
    enlace->texto(edit, campo, 25);
    return edit;
}

QLineEdit *TFormArchivosFicha::campoNumero(QGridLayout *grid, int fila, int columna, const char *texto,
                                           const QString &campo)
{
    QWidget *pestana = pestanaDeFila(grid);
    QLabel *l = etiqueta(pestana, texto);
    auto *edit = new QLineEdit(pestana);
    edit->setObjectName(QStringLiteral("de") + campo);
    edit->setMaximumWidth(110);
    l->setBuddy(edit);
    grid->addWidget(l, fila, columna, Qt::AlignRight);
    grid->addWidget(edit, fila, columna + 1);
    enlace->numero(edit, campo, QStringLiteral("#,##0.00"));
    return edit;
}

QPlainTextEdit *TFormArchivosFicha::pestanaNotas(const char *titulo, const char *ayuda)
{
    auto *pestana = new QWidget(pcFicha);
    auto *columna = new QVBoxLayout(pestana);
    columna->setContentsMargins(10, 8, 10, 8);
    QLabel *linea1 = etiqueta(pestana, ayuda);
    QFont cursiva = linea1->font();
    cursiva.setItalic(true);
    linea1->setFont(cursiva);
    columna->addWidget(linea1);
    auto *notas = new QPlainTextEdit(pestana);
    notas->setObjectName(QStringLiteral("deNOTAS"));
    notas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    columna->addWidget(notas, 1);
    enlace->memo(notas, QStringLiteral("NOTAS"));
    pcFicha->addTab(pestana, QString());
    traducible(pestana, titulo);
    return notas;
}

// With nreg 12 the section is off and the row must exist: an empty result means it has gone, so
// the user is told and false is returned. With -1 the section is on and the empty result is
// expected.
bool TFormArchivosFicha::abrir(int nreg)
{
    qrFicha->close();
    qrFicha->statement().setSection(QStringLiteral("Ninguna"), nreg < 0);
    qrFicha->setParam(QStringLiteral("1"), nreg);
    qrFicha->open();
    if (nreg >= 0 && qrFicha->isEmpty()) {
        core::MostrarMensajeInfo(tr("La ficha a la que intenta acceder ha sido eliminada o modificada por otro "
                                    "usuario. Pruebe de nuevo. "));
        return false;
    }
    return true;
}

ResultadoFicha TFormArchivosFicha::Ver(int nreg)
{
    // The mode comes first because retraducir picks the title by it; the lists come before
    // mostrarFila, which may select among their items.
    m_modo = QStringLiteral("VER");
    retraducir();
    prepararListas();
    bbAceptar->hide();
    bbCancelar->setDefault(true);
    if (!abrir(nreg))
        return m_resultado;
    mostrarFila();
    // Typing starts no edit: the row and every box are read-only.
    qrFicha->setReadOnly(true);
    enlace->setSoloLectura(true);
    prepararVista();
    ui::dialogs().execDialog(this);
    cerrarFila();
    return m_resultado;
}

ResultadoFicha TFormArchivosFicha::Editar(int nreg)
{
    m_modo = QStringLiteral("EDITAR");
    retraducir();
    prepararListas();
    if (!abrir(nreg))
        return m_resultado;
    mostrarFila();
    // Kept for bbAceptarClick, which asks about a change of account only when the number differs
    // from this one.
    m_cuentaAnterior = qrFicha->field("NCONTABLE").asString().trimmed();
    try {
        // The record lock is held from here until the form closes.
        qrFicha->edit();
    } catch (const db::DbError &e) {
        // Only a record locked by another user is an expected outcome here; other errors go up to
        // the caller. The form has not been shown yet, so it is not shown at all.
        if (e.kind() != db::ErrorKind::RecordLocked)
            throw;
        core::MostrarMensajeInfo(
            core::TDBKUVO::Con_Titular(tr("Este registro está siendo modificado por otro usuario."), e.detail()));
        return m_resultado;
    }
    deNContable->setReadOnly(false);
    fondo(deNContable, true);
    enlace->olvidarCambios();
    prepararVista();
    ui::dialogs().execDialog(this);
    cerrarFila();
    return m_resultado;
}

ResultadoFicha TFormArchivosFicha::Nuevo()
{
    m_modo = QStringLiteral("NUEVO");
    retraducir();
    prepararListas();
    abrir(-1);
    empezarNuevaFila();
    prepararVista();
    ui::dialogs().execDialog(this);
    cerrarFila();
    return m_resultado;
}

void TFormArchivosFicha::prepararVista()
{
    pcFicha->setCurrentIndex(0);
    if (QWidget *w = campoInicial())
        w->setFocus();
}

// The defaults go into the row before the boxes load it, so that they are visible. The change
// marks are cleared last, so that only what the user enters counts as modified.
void TFormArchivosFicha::empezarNuevaFila()
{
    qrFicha->append();
    nuevaFila(*qrFicha);
    enlace->cargar();
    enlace->olvidarCambios();
}

void TFormArchivosFicha::qrFichaBeforePost(db::Dataset &)
{
}

// The test allows repeated calls: cerrar() calls this, and the entry point does so again once the
// dialog returns.
void TFormArchivosFicha::cerrarFila()
{
    if (qrFicha->isEditing())
        qrFicha->cancel();
}

void TFormArchivosFicha::bbAceptarClick()
{
    if (!qrFicha->isActive() || m_modo == QLatin1String("VER"))
        return;
    const ui::DisabledWhileRunning mientras(bbAceptar);
    // Pending entries are settled first, because validar() reads the row and not the boxes; a
    // refused one stops the save.
    if (!enlace->confirmarEdicion())
        return;
    if (!qrFicha->isEditing()) {
        accept();
        return;
    }
    const QString motivo = validar();
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return;
    }
    completarFila();
    if (m_modo == QLatin1String("EDITAR")) {
        const QString cuenta = qrFicha->field("NCONTABLE").asString().trimmed();
        // An unchanged number, say 4300012, skips the check. Changing it to 4300015 asks
        // Motivo_Cambio_Cuenta with both numbers, and a refusal keeps the form open for
        // correction.
        if (cuenta != m_cuentaAnterior) {
            const QString rechazo = SubcuentasMaestros::Motivo_Cambio_Cuenta(
                qrFicha->connection(), m_tipo, qrFicha->field("NREG").asInt(), m_cuentaAnterior, cuenta);
            if (!rechazo.isEmpty()) {
                core::MostrarMensajeInfo(rechazo);
                return;
            }
        }
    }
    if (SubcuentasMaestros::Grabar(*qrFicha, m_tipo) != SubcuentasMaestros::Resultado::Grabado)
        return;
    // NREG is read after the save because a new row receives it there.
    m_resultado = {true, qrFicha->field("NREG").asInt()};
    if (m_modo != QLatin1String("NUEVO")) {
        accept();
        return;
    }
    // In "NUEVO" the form stays open for another record. After records 12 and 13 are saved,
    // cancelling drops the third row and the result still names 13.
    paCreada->flash();
    pcFicha->setCurrentIndex(0);
    reiniciar();
    empezarNuevaFila();
    if (QWidget *w = campoInicial())
        w->setFocus();
}

void TFormArchivosFicha::bbCancelarClick()
{
    // The user's own choice: what was entered goes without a question.
    cerrar();
}

// The close box and Esc: entries not saved are asked about first.
void TFormArchivosFicha::reject()
{
    if (qrFicha->isEditing() && m_modo != QLatin1String("VER")) {
        // A refused number stays in its box for correction: the record stays open.
        if (!enlace->confirmarEdicion())
            return;
        const bool guardar = core::PermitirCierre(
            enlace->modificado(),
            [this] {
                // In "NUEVO" guardado may still be true from an earlier record, so it is cleared
                // to tell whether this save succeeds. On failure the old value returns: with 12
                // saved and the next one refused, the result stays {true, 12}.
                const bool antes = m_resultado.guardado;
                const int nreg = m_resultado.nreg;
                m_resultado.guardado = false;
                bbAceptarClick();
                if (m_resultado.guardado)
                    return true;
                m_resultado = {antes, nreg};
                return false;
            },
            [] {});
        if (!guardar)
            return;
        // Saved in "NUEVO": the form has started the next record, which has nothing of the user's.
        if (result() == QDialog::Accepted)
            return;
    }
    cerrar();
}

// The qualified QDialog::reject matters: the override above ends by calling this method, so an
// unqualified call would never finish.
void TFormArchivosFicha::cerrar()
{
    paCreada->stop();
    cerrarFila();
    QDialog::reject();
}

bool TFormArchivosFicha::destellando() const
{
    return paCreada->isFlashing();
}

} // namespace kuvo::projects
