#include "core/lib/dialogos.h"

#include "core/lib/slkuvo.h"
#include "core/lib/tescollirform.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>

#include <vector>

namespace kuvo::core {
namespace {

QPixmap icono(QStyle::StandardPixmap estandar)
{
    return QApplication::style()->standardIcon(estandar).pixmap(32, 32);
}

QFrame *bisel(QWidget *padre, const char *nombre, int estilo, int left, int top, int width, int height)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFrameStyle(estilo);
    f->setGeometry(left, top, width, height);
    // Drawn behind the controls, and never in the way of a click.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->lower();
    return f;
}

bool bandera(const QList<bool> &lista, qsizetype i)
{
    return i < lista.size() && lista[i];
}

bool esSeparador(const QString &entrada)
{
    return entrada == u" " || entrada == u"-";
}

} // namespace

QPixmap ImagenImprimir(int lado)
{
    // Drawn in colour: the style has no printer, and its pale page passes for a disabled
    // button. An icon made from it gets its disabled look from the style.
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 24.0, lado / 24.0);
    const QColor tinta(0x20, 0x40, 0x80);
    p.setPen(QPen(tinta, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2, 11, 7));
    p.setBrush(QColor(0x3d, 0x6e, 0xb4));
    p.drawRoundedRect(QRectF(1.5, 8.5, 21, 9.5), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7.5));
    p.setPen(QPen(tinta, 1));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xc2, 0x4c));
    p.drawEllipse(QPointF(19, 11.5), 1.2, 1.2);
    return pm;
}

QPixmap ImagenEliminar()
{
    return icono(QStyle::SP_TrashIcon);
}

void PrepararDialogo(QDialog *form, int left, int top, int width, int height, const QString &caption,
                     const QString &texto)
{
    form->setWindowTitle(caption);
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Left and top are not applied: shown, the dialog centres itself on the screen.
    Q_UNUSED(left);
    Q_UNUSED(top);
    form->setFixedSize(width, height);
    QLabel *etiqueta = AnadirEtiqueta(form, 70, 30, width - 100, 13, texto);
    etiqueta->setObjectName(QStringLiteral("TextoLbl"));
    // A text wider than its room wraps, centred on the line it had, rather than be cut.
    if (etiqueta->sizeHint().width() > etiqueta->width()) {
        etiqueta->setWordWrap(true);
        const int alto = qBound(13, etiqueta->heightForWidth(etiqueta->width()), 44);
        etiqueta->setGeometry(70, qMax(14, 37 - alto / 2), etiqueta->width(), alto);
    }
    bisel(form, "MarcoBvl", QFrame::Box | QFrame::Raised, 10, 10, width - 30, height - 80);
    bisel(form, "LineaBvl", QFrame::HLine | QFrame::Sunken, 20, 60, width - 50, 2);
}

QLabel *AnadirEtiqueta(QDialog *form, int left, int top, int width, int height, const QString &texto)
{
    auto *l = new QLabel(texto, form);
    l->setGeometry(left, top, width, height);
    return l;
}

QLabel *AnadirImagen(QDialog *form, int left, int top, const QPixmap &imagen, int width, int height)
{
    auto *l = new QLabel(form);
    l->setGeometry(left, top, width, height);
    l->setPixmap(imagen);
    return l;
}

QLabel *AnadirIconoAviso(QDialog *form, int left, int top, int width, int height)
{
    const QIcon aviso = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return AnadirImagen(form, left, top, aviso.pixmap(width, height), width, height);
}

void CrearBotonesAceptarCancelar(QDialog *form, QPushButton *&aceptar, QPushButton *&cancelar)
{
    aceptar = new QPushButton(form);
    aceptar->setObjectName(QStringLiteral("AcceptarBtn"));
    aceptar->setDefault(true);
    QObject::connect(aceptar, &QPushButton::clicked, form, &QDialog::accept);
    cancelar = new QPushButton(form);
    cancelar->setObjectName(QStringLiteral("CancelBtn"));
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, form, &QDialog::reject);
    for (QPushButton *b : {aceptar, cancelar})
        b->setMinimumWidth(90);
}

void AnadirBotonesAceptarCancelar(QDialog *form, const QString &posicion)
{
    const int w = form->width();
    const int h = form->height();
    const bool derecha = posicion == u"DERECHA";
    const int xOk = derecha ? w - 175 : w / 2 - 80;
    const int xCancel = derecha ? w - 95 : w / 2;

    auto *ok = new QPushButton(form);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setGeometry(xOk, h - 60, 75, 25);
    ok->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);

    auto *cancel = new QPushButton(form);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(xCancel, h - 60, 75, 25);
    cancel->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);

    for (QPushButton *b : {ok, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

int PedirNumeroCopias(const QString &caption)
{
    QDialog form;
    form.setObjectName(QStringLiteral("PedirNumeroCopiasForm"));
    PrepararDialogo(&form, 10, 10, 320, 230, caption, slKuvo("IDS_17"));
    AnadirImagen(&form, 25, 20, ImagenImprimir(), 32, 32)->setObjectName(QStringLiteral("ImagenImg"));
    QLabel *etiqueta = AnadirEtiqueta(&form, 70, 90, 150, 13, slKuvo("IDS_18"));
    etiqueta->setObjectName(QStringLiteral("CopiasLbl"));

    auto *copias = new QSpinBox(&form);
    copias->setObjectName(QStringLiteral("CopiasEdt"));
    copias->setGeometry(170, 85, 60, 21);
    // The box stands after the label's whole text, whatever the language and the font make of it.
    const QSize texto = etiqueta->sizeHint();
    const int x = qMin(qMax(170, 70 + texto.width() + 6), form.width() - 20 - copias->width());
    const int alto = qMax(13, texto.height());
    etiqueta->setGeometry(70, 85 + (21 - alto) / 2, x - 6 - 70, alto);
    copias->move(x, 85);
    copias->setRange(1, 999);
    copias->setValue(1);

    AnadirBotonesAceptarCancelar(&form, QStringLiteral("DERECHA"));
    if (ui::dialogs().execDialog(&form) != QDialog::Accepted)
        return 0;
    // A text typed but not yet taken by the spin box counts, within its range.
    copias->interpretText();
    return copias->value();
}

int ElegirOpcionEliminar(const QString &primero, const QString &segundo, bool primeroActivo, bool segundoActivo)
{
    QDialog form;
    form.setObjectName(QStringLiteral("ElegirOpcionEliminarForm"));
    PrepararDialogo(&form, 10, 10, 350, 240, QCoreApplication::translate("kuvo::core::Dialogos", "Eliminar"),
                    slKuvo("IDS_22"));
    AnadirImagen(&form, 30, 20, ImagenEliminar(), 32, 32)->setObjectName(QStringLiteral("ImagenImg"));
    AnadirBotonesAceptarCancelar(&form, QStringLiteral("DERECHA"));

    auto *uno = new QRadioButton(primero, &form);
    uno->setObjectName(QStringLiteral("Opcion1Rb"));
    uno->setGeometry(60, 80, 225, 20);
    uno->setEnabled(primeroActivo);
    auto *dos = new QRadioButton(segundo, &form);
    dos->setObjectName(QStringLiteral("Opcion2Rb"));
    dos->setGeometry(60, 110, 225, 20);
    dos->setEnabled(segundoActivo);
    if (primeroActivo)
        uno->setChecked(true);
    else if (segundoActivo)
        dos->setChecked(true);

    if (ui::dialogs().execDialog(&form) != QDialog::Accepted)
        return 0;
    if (uno->isChecked())
        return 1;
    if (dos->isChecked())
        return 2;
    return 0;
}

int ElegirListado(const QString &modo, const QStringList &opciones, const QList<bool> &opcionesActivas,
                  int opcionInicial, const QStringList &casillas, const QList<bool> &casillasActivas,
                  QList<bool> &estadosCasillas)
{
    TEscollirForm form;
    form.TexteLbl->setText(slKuvo(modo == u"EXPORTAR" ? "IDS_328" : "IDS_329"));
    form.TexteLbl->adjustSize();
    form.setWindowTitle(slKuvo("IDS_323"));
    form.setFixedHeight(145);

    int y = 80;
    bool cabecera = false;
    int separadores = 0;
    // A gap, a line, or the heading in place of the first line.
    const auto separador = [&](const QString &entrada) {
        if (entrada == u"-" && !cabecera) {
            const char *id = casillas.size() >= 2 ? "IDS_330" : "IDS_331";
            auto *l = new QLabel(casillas.isEmpty() ? QString() : slKuvo(id), &form);
            l->setObjectName(QStringLiteral("OpcionesLbl"));
            l->setGeometry(20, y, 300, 20);
            cabecera = true;
            y += 11;
        } else {
            auto *linea = new QFrame(&form);
            linea->setObjectName(QStringLiteral("SeparadorBvl%1").arg(++separadores));
            linea->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            linea->setGeometry(20, y + 2, 300, 2);
            linea->setAttribute(Qt::WA_TransparentForMouseEvents);
            linea->setVisible(entrada == u"-");
        }
        y += 12;
    };

    std::vector<QRadioButton *> radios(static_cast<size_t>(opciones.size()), nullptr);
    bool seleccionada = false;
    for (qsizetype i = 0; i < opciones.size(); ++i) {
        if (esSeparador(opciones[i])) {
            separador(opciones[i]);
            continue;
        }
        auto *r = new QRadioButton(opciones[i], &form);
        r->setObjectName(QStringLiteral("OpcionRb%1").arg(i + 1));
        r->setGeometry(60, y, 225, 20);
        const bool activa = bandera(opcionesActivas, i);
        r->setEnabled(activa);
        if (!seleccionada && i >= opcionInicial && activa) {
            r->setChecked(true);
            seleccionada = true;
        }
        radios[static_cast<size_t>(i)] = r;
        y += 23;
    }

    std::vector<QCheckBox *> cajas(static_cast<size_t>(casillas.size()), nullptr);
    for (qsizetype i = 0; i < casillas.size(); ++i) {
        if (esSeparador(casillas[i])) {
            separador(casillas[i]);
            continue;
        }
        auto *c = new QCheckBox(casillas[i], &form);
        c->setObjectName(QStringLiteral("CasillaCb%1").arg(i + 1));
        c->setGeometry(60, y, 225, 20);
        c->setEnabled(bandera(casillasActivas, i));
        c->setChecked(bandera(estadosCasillas, i));
        cajas[static_cast<size_t>(i)] = c;
        y += 23;
    }

    form.setFixedHeight(y + 86);
    form.Ajustar_A_Contenido();
    if (ui::dialogs().execDialog(&form) != QDialog::Accepted)
        return 0;

    QList<bool> estados(casillas.size(), false);
    for (size_t i = 0; i < cajas.size(); ++i)
        estados[static_cast<qsizetype>(i)] = cajas[i] && cajas[i]->isChecked();
    estadosCasillas = estados;
    for (size_t i = 0; i < radios.size(); ++i) {
        if (radios[i] && radios[i]->isChecked())
            return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace kuvo::core
