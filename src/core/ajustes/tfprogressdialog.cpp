#include "core/ajustes/tfprogressdialog.h"

#include "platform/i18n/retranslate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <utility>

namespace kuvo::core {

namespace {
bool g_enPasada = false;
constexpr int kPuntos = 8;
constexpr int kAltura = 133;
constexpr int kAlturaCancelar = 168;

// While the progress window offers to cancel, input goes to it and nowhere else.
class SoloVentana : public QObject
{
public:
    explicit SoloVentana(QWidget *ventana) : m_ventana(ventana) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: {
            const auto *w = qobject_cast<QWidget *>(objeto);
            return !w || w->window() != m_ventana;
        }
        default:
            return false;
        }
    }

private:
    QWidget *m_ventana;
};
} // namespace

bool ProcesarMensajesPendientes()
{
    if (g_enPasada)
        return false;
    g_enPasada = true;
    struct Fin {
        ~Fin() { g_enPasada = false; }
    } fin;
    TfProgressDialog *progreso = TfProgressDialog::instance();
    if (progreso && progreso->Cancelable() && progreso->isVisible()) {
        SoloVentana filtro(progreso);
        QCoreApplication::instance()->installEventFilter(&filtro);
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&filtro);
        return true;
    }
    // Clicks and keys wait: a loop must not be overtaken by another command meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

// ---------------------------------------------------------------- busy indicator

IndicadorOcupado::IndicadorOcupado(QWidget *parent) : QWidget(parent)
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_fase = (m_fase + 1) % kPuntos;
        update();
    });
}

void IndicadorOcupado::iniciar()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void IndicadorOcupado::detener()
{
    m_timer.stop();
}

void IndicadorOcupado::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centro = QRectF(rect()).center();
    const double lado = std::min(width(), height());
    const double radio = lado * 0.36;
    const double punto = std::max(1.5, lado * 0.09);
    const QColor color = palette().color(QPalette::Highlight);
    for (int i = 0; i < kPuntos; ++i) {
        // The dot of the current phase is the darkest; the ones behind it fade.
        const int atras = (m_fase - i + kPuntos) % kPuntos;
        QColor c = color;
        c.setAlphaF(activo() ? 1.0 - 0.11 * atras : 0.3);
        p.setBrush(c);
        const double a = 2.0 * M_PI * i / kPuntos - M_PI / 2;
        p.drawEllipse(centro + QPointF(radio * std::cos(a), radio * std::sin(a)), punto, punto);
    }
}

// ---------------------------------------------------------------- the dialog

TfProgressDialog *TfProgressDialog::s_instance = nullptr;

TfProgressDialog::TfProgressDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fProgressDialog"));
    // A dialog border without border icons, above the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(394, kAltura);

    pnlAnimate = new QWidget(this);
    pnlAnimate->setObjectName(QStringLiteral("pnlAnimate"));
    pnlAnimate->setGeometry(0, 0, 394, 76);
    pnlAnimate->hide();
    Animate = new IndicadorOcupado(pnlAnimate);
    Animate->setObjectName(QStringLiteral("Animate"));
    Animate->setGeometry(173, 14, 48, 48);

    AnimatedImage = new IndicadorOcupado(this);
    AnimatedImage->setObjectName(QStringLiteral("AnimatedImage"));
    AnimatedImage->setGeometry(10, 30, 31, 24);

    lblMissatge = new QLabel(this);
    lblMissatge->setObjectName(QStringLiteral("lblMissatge"));
    lblMissatge->setGeometry(10, 84, 375, 19);
    lblMissatge->setWordWrap(true);

    m_barra = new TVARNOProgressBar(this);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->setGeometry(5, 108, 383, 17);

    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(159, 134, 75, 25);
    btnCancelar->setAutoDefault(false);
    btnCancelar->hide();
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        m_cancelado = true;
        btnCancelar->setEnabled(false);
    });

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
    s_instance = this;
}

TfProgressDialog::~TfProgressDialog()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TfProgressDialog::retraducir()
{
    setWindowTitle(tr("Procesando..."));
    btnCancelar->setText(tr("Cancelar"));
}

void TfProgressDialog::Permitir_Cancelar()
{
    m_cancelable = true;
    m_cancelado = false;
    btnCancelar->setEnabled(true);
    btnCancelar->show();
    setFixedSize(394, kAlturaCancelar);
}

void TfProgressDialog::Fijar_Rango(int min, int max, int step)
{
    m_barra->setMin(min);
    m_barra->setMax(max < min ? min : max);
    m_barra->setPosition(min);
    m_barra->setStep(step);
}

void TfProgressDialog::Fijar_Animacion(int kind)
{
    m_animacion = kind;
    pnlAnimate->setVisible(kind != 0);
    AnimatedImage->setVisible(kind == 0);
    if (isVisible())
        animar();
}

void TfProgressDialog::Mostrar_Progreso(int min, int max, int step, const QString &text, int animation)
{
    Fijar_Animacion(animation);
    Fijar_Rango(min, max, step);
    mostrar();
    Fijar_Mensaje(text);
    m_barra->setVisible(true);
    ProcesarMensajesPendientes();
}

void TfProgressDialog::Mostrar_Espera(const QString &text, int animation)
{
    Fijar_Animacion(animation);
    Fijar_Rango(0, 100, 1);
    mostrar();
    Fijar_Mensaje(text);
    ProcesarMensajesPendientes();
}

void TfProgressDialog::Mostrar_Mensaje(const QString &text, int animation)
{
    Fijar_Animacion(animation);
    Fijar_Rango(0, 1, 1);
    mostrar();
    Fijar_Mensaje(text);
    m_barra->setVisible(false);
    ProcesarMensajesPendientes();
}

void TfProgressDialog::Fijar_Mensaje(const QString &text)
{
    m_mensaje = text;
    lblMissatge->setText(text);
    if (lblMissatge->isVisible())
        lblMissatge->repaint();
}

void TfProgressDialog::Avanzar()
{
    if (m_barra->Position() + m_barra->Step() < m_barra->Max())
        m_barra->Avanzar_Paso();
    else
        m_barra->setPosition(m_barra->Max());
    ProcesarMensajesPendientes();
}

void TfProgressDialog::Fijar_Maximo(int max)
{
    m_maximo = max;
    if (m_barra->Min() < max)
        m_barra->setMax(max);
}

void TfProgressDialog::Fijar_Posicion(int position)
{
    m_barra->setPosition(position > m_barra->Max() ? m_barra->Max() : position);
}

void TfProgressDialog::mostrar()
{
    m_cancelable = false;
    m_cancelado = false;
    btnCancelar->hide();
    setFixedSize(394, kAltura);
    show();
    raise();
}

void TfProgressDialog::animar()
{
    if (m_animacion != 0) {
        AnimatedImage->detener();
        Animate->iniciar();
    } else {
        Animate->detener();
        AnimatedImage->iniciar();
    }
}

void TfProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    animar();
}

void TfProgressDialog::hideEvent(QHideEvent *event)
{
    Animate->detener();
    AnimatedImage->detener();
    QDialog::hideEvent(event);
}

void TfProgressDialog::closeEvent(QCloseEvent *event)
{
    // Closing only hides: the window lives until the program ends.
    event->accept();
}

void TfProgressDialog::reject()
{
    close();
}

// ---------------------------------------------------------------- one loop's progress

ProgresoEnCurso::ProgresoEnCurso(int min, int max, const QString &texto, int animacion, bool mostrar)
    : m_dialogo(mostrar ? fProgressDialog() : nullptr)
{
    if (m_dialogo)
        m_dialogo->Mostrar_Progreso(min, max, 1, texto, animacion);
}

ProgresoEnCurso::~ProgresoEnCurso()
{
    if (m_dialogo)
        m_dialogo->close();
}

void ProgresoEnCurso::avanzar()
{
    if (m_dialogo)
        m_dialogo->Avanzar();
}

EsperaEnCurso::EsperaEnCurso(Forma forma, const QString &texto, int animacion) : m_dialogo(fProgressDialog())
{
    if (!m_dialogo)
        return;
    if (forma == Forma::Espera)
        m_dialogo->Mostrar_Espera(texto, animacion);
    else
        m_dialogo->Mostrar_Mensaje(texto, animacion);
}

EsperaEnCurso::~EsperaEnCurso()
{
    cerrar();
}

void EsperaEnCurso::cerrar()
{
    TfProgressDialog *d = std::exchange(m_dialogo, nullptr);
    try {
        if (d)
            d->close();
    } catch (...) {
    }
}

int &MensajeSiTarda::espera()
{
    static int ms = 400;
    return ms;
}

MensajeSiTarda::MensajeSiTarda(QString texto, Pasadas pasadas, int cadaMs)
    : m_texto(std::move(texto)), m_pasadas(pasadas), m_cadaMs(cadaMs),
      m_ultimaPasada(pasadas == Pasadas::DesdeLaPrimeraComprobacion ? -1 : 0)
{
    m_reloj.start();
}

MensajeSiTarda::~MensajeSiTarda()
{
    if (!m_mostrado)
        return;
    if (TfProgressDialog *d = fProgressDialog())
        d->close();
}

void MensajeSiTarda::comprobar()
{
    const qint64 pasado = m_reloj.elapsed();
    const bool tarde = pasado >= espera();
    if (tarde && !m_mostrado) {
        m_mostrado = true;
        m_ultimaPasada = pasado;
        if (TfProgressDialog *d = fProgressDialog())
            d->Mostrar_Mensaje(m_texto, 0); // lets pending events through
        else
            ProcesarMensajesPendientes();
        return;
    }
    if (!tarde && m_pasadas == Pasadas::TrasElAviso)
        return;
    if (m_ultimaPasada < 0 || pasado - m_ultimaPasada >= m_cadaMs) {
        m_ultimaPasada = pasado;
        ProcesarMensajesPendientes();
    }
}

} // namespace kuvo::core
