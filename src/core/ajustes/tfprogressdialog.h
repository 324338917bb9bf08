#pragma once

#include "core/ajustes/tvarnoprogressbar.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace kuvo::core {

// One pass over the pending events (paints, timers, the window system; user input waits
// until the loop ends). A pass asked for while one is running is refused (false), so a loop
// started from inside a pass never nests another.
bool ProcesarMensajesPendientes();

// A small busy indicator: dots turning while it runs.
class IndicadorOcupado : public QWidget
{
    Q_OBJECT

public:
    explicit IndicadorOcupado(QWidget *parent = nullptr);
    void iniciar();
    void detener();
    bool activo() const { return m_timer.isActive(); }
    int fase() const { return m_fase; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    int m_fase = 0;
};

// The shared progress window ("Procesando..."): modeless, always on top, hidden until a long
// loop shows it with one of its three forms; closing it only hides it. Every change repaints
// at once and every step lets pending events through, because the loops that drive it run in
// the GUI thread without returning to the event loop.
class TfProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfProgressDialog(QWidget *parent = nullptr);
    ~TfProgressDialog() override;

    static TfProgressDialog *instance() { return s_instance; }

    // Determinate progress from min to max.
    void Mostrar_Progreso(int min, int max, int step, const QString &text, int animation);
    // A wait with no known end: the bar keeps its visibility (empty).
    void Mostrar_Espera(const QString &text, int animation);
    // A message only, without the bar.
    void Mostrar_Mensaje(const QString &text, int animation);

    void Avanzar();
    void Fijar_Mensaje(const QString &text);
    // A maximum not above Min is only remembered.
    void Fijar_Maximo(int max);
    void Fijar_Posicion(int position);
    int Posicion() const { return m_barra->Position(); }
    void Fijar_Rango(int min, int max, int step);
    // 0 none; 1 to 8 the kinds of work (the callers pass 4, copying files): a busy
    // indicator on the upper panel. Without a kind the small indicator at the left turns.
    void Fijar_Animacion(int kind);
    // A "Cancelar" button under the bar, for the loops that can undo their work; every
    // Mostrar_ call hides it again and clears Cancelado. While it shows, the passes of
    // ProcesarMensajesPendientes let clicks and keys reach this window (only this one).
    void Permitir_Cancelar();
    bool Cancelable() const { return m_cancelable; }
    bool Cancelado() const { return m_cancelado; }

    QString Mensaje() const { return m_mensaje; }
    int Animacion() const { return m_animacion; }
    int Maximo() const { return m_maximo; }

    TVARNOProgressBar *barra() const { return m_barra; }
    QWidget *pnlAnimate = nullptr;
    IndicadorOcupado *Animate = nullptr;
    IndicadorOcupado *AnimatedImage = nullptr;
    QLabel *lblMissatge = nullptr;
    QPushButton *btnCancelar = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void mostrar();
    void animar();
    void retraducir();

    static TfProgressDialog *s_instance;
    TVARNOProgressBar *m_barra = nullptr;
    QString m_mensaje;
    int m_animacion = 0;
    int m_maximo = 0;
    bool m_cancelable = false;
    bool m_cancelado = false;
};

// The one instance, created at start-up (the last resident window), named after its class.
inline TfProgressDialog *fProgressDialog() { return TfProgressDialog::instance(); }

// The shared progress window over one loop: a bar from min to max in steps of one with the
// kind of work's animation, shown when the program made the window and `mostrar` is set, and
// closed however the loop ends.
class ProgresoEnCurso
{
public:
    ProgresoEnCurso(int min, int max, const QString &texto, int animacion, bool mostrar = true);
    ~ProgresoEnCurso();
    ProgresoEnCurso(const ProgresoEnCurso &) = delete;
    ProgresoEnCurso &operator=(const ProgresoEnCurso &) = delete;
    void avanzar();

private:
    TfProgressDialog *m_dialogo;
};

// The shared progress window over a step whose end is not known: its waiting form (the bar
// empty) or its message alone, shown when the program made the window and closed however the
// step ends, a failure to close it being of no consequence to the step.
class EsperaEnCurso
{
public:
    enum class Forma { Espera, Mensaje };
    EsperaEnCurso(Forma forma, const QString &texto, int animacion = 0);
    ~EsperaEnCurso();
    EsperaEnCurso(const EsperaEnCurso &) = delete;
    EsperaEnCurso &operator=(const EsperaEnCurso &) = delete;
    // Closed before the step ends (a window the user is to see next).
    void cerrar();

private:
    TfProgressDialog *m_dialogo;
};

// The shared progress window's message over a step that is mostly quick: the message shows only
// once the step has taken longer than the wait, and pending events pass now and again (one pass
// each time) so that the screen follows and a closing editor can stop the step. Closed when the
// step ends, if it was shown.
class MensajeSiTarda
{
public:
    // When pending events get their passes: only once the message shows, every `cadaMs` from the
    // step's start, or the same with a first pass at the first check.
    enum class Pasadas { TrasElAviso, DesdeElPrincipio, DesdeLaPrimeraComprobacion };
    explicit MensajeSiTarda(QString texto, Pasadas pasadas = Pasadas::TrasElAviso, int cadaMs = 100);
    ~MensajeSiTarda();
    MensajeSiTarda(const MensajeSiTarda &) = delete;
    MensajeSiTarda &operator=(const MensajeSiTarda &) = delete;
    // Called as the step goes on (each row read, say).
    void comprobar();
    bool mostrado() const { return m_mostrado; }
    // How long a step goes before the message shows, in ms.
    static int &espera();

private:
    QString m_texto;
    Pasadas m_pasadas;
    int m_cadaMs;
    QElapsedTimer m_reloj;
    qint64 m_ultimaPasada;
    bool m_mostrado = false;
};

} // namespace kuvo::core
