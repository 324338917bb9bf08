#include "core/lib/dialogos.h"
#include "core/lib/slkuvo.h"
#include "core/lib/tescollirform.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include "dialogscript.h"
#include "clics.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kuvo;
using core::slKuvo;

namespace {

using test::hijo;
using test::pulsar;

// Runs `hacer` on the shown dialog, then presses the named button; the dialog's result.
ui::ScriptedDialogs::DialogAnswer pulsando(const char *boton, std::function<void(QDialog *)> hacer = {})
{
    return [boton, hacer](QDialog *d) {
        if (hacer)
            hacer(d);
        pulsar(hijo<QPushButton>(d, QString::fromLatin1(boton)));
        return d->result();
    };
}

TEST(LibDialogos, PrepararDialogoAndButtonsStandWhereTheFormSays)
{
    struct Caso
    {
        const char *posicion;
        QRect ok, cancel;
    };
    for (const Caso &c : {Caso{"DERECHA", {125, 140, 75, 25}, {205, 140, 75, 25}},
                          Caso{"CENTRO", {70, 140, 75, 25}, {150, 140, 75, 25}}}) {
        SCOPED_TRACE(c.posicion);
        QDialog form;
        core::PrepararDialogo(&form, 10, 10, 300, 200, QStringLiteral("Título"), QStringLiteral("Texto"));
        core::AnadirBotonesAceptarCancelar(&form, QString::fromLatin1(c.posicion));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Título"));
        EXPECT_EQ(form.size(), QSize(300, 200));
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        auto *texto = hijo<QLabel>(&form, QStringLiteral("TextoLbl"));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->text(), QStringLiteral("Texto"));
        EXPECT_EQ(texto->geometry(), QRect(70, 30, 200, 13));
        EXPECT_EQ(hijo<QFrame>(&form, QStringLiteral("MarcoBvl"))->geometry(), QRect(10, 10, 270, 120));
        EXPECT_EQ(hijo<QFrame>(&form, QStringLiteral("LineaBvl"))->geometry(), QRect(20, 60, 250, 2));
        auto *ok = hijo<QPushButton>(&form, QStringLiteral("OkBtn"));
        auto *cancel = hijo<QPushButton>(&form, QStringLiteral("CancelBtn"));
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->geometry(), c.ok);
        EXPECT_EQ(cancel->geometry(), c.cancel);
        for (QPushButton *b : {ok, cancel}) {
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_FALSE(b->isDefault());
            EXPECT_FALSE(b->autoDefault());
        }
    }
}

TEST(LibDialogos, ButtonsGiveTheModalResult)
{
    for (const char *boton : {"OkBtn", "CancelBtn"}) {
        QDialog form;
        core::PrepararDialogo(&form, 10, 10, 300, 200, QStringLiteral("T"), QString());
        core::AnadirBotonesAceptarCancelar(&form, QStringLiteral("DERECHA"));
        test::DialogScript dialogs;
        dialogs.answerDialog(pulsando(boton));
        EXPECT_EQ(ui::dialogs().execDialog(&form), boton[0] == 'O' ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(LibDialogos, PicturesAreShown)
{
    QDialog form;
    QLabel *aviso = core::AnadirIconoAviso(&form, 20, 20, 32, 32);
    EXPECT_EQ(aviso->geometry(), QRect(20, 20, 32, 32));
    EXPECT_FALSE(aviso->pixmap().isNull());
    const QPixmap imagen = core::ImagenEliminar();
    ASSERT_FALSE(imagen.isNull());
    QLabel *copia = core::AnadirImagen(&form, 30, 20, imagen, 32, 32);
    EXPECT_EQ(copia->geometry(), QRect(30, 20, 32, 32));
    EXPECT_EQ(copia->pixmap().size(), imagen.size());
}

TEST(LibDialogos, ThePrintPictureIsInColourAndQtGreysItWhenDisabled)
{
    // Pixels a user reads as coloured, not as the grey of a disabled button.
    const auto coloured = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 128 && c.hsvSaturation() > 120)
                    ++n;
            }
        return n;
    };
    const QPixmap imagen = core::ImagenImprimir();
    EXPECT_EQ(imagen.size(), QSize(32, 32));
    EXPECT_EQ(core::ImagenImprimir(24).size(), QSize(24, 24));
    const QIcon icono(imagen);
    EXPECT_GT(coloured(icono.pixmap(32, QIcon::Normal).toImage()), 100);
    EXPECT_EQ(coloured(icono.pixmap(32, QIcon::Disabled).toImage()), 0);
}

TEST(LibPedirNumeroCopias, ReturnsTheNumberTypedWithinItsRange)
{
    test::DialogScript dialogs;
    dialogs.answerDialog(
        pulsando("OkBtn",
                 [](QDialog *d) {
                     EXPECT_EQ(d->windowTitle(), QStringLiteral("Hoja de control"));
                     EXPECT_EQ(d->size(), QSize(320, 230));
                     EXPECT_EQ(hijo<QLabel>(d, QStringLiteral("TextoLbl"))->text(), slKuvo("IDS_17"));
                     auto *etiqueta = hijo<QLabel>(d, QStringLiteral("CopiasLbl"));
                     EXPECT_EQ(etiqueta->text(), QStringLiteral("Número de Copias:"));
                     // The label's text stands whole before the box.
                     auto *caja = hijo<QSpinBox>(d, QStringLiteral("CopiasEdt"));
                     EXPECT_EQ(etiqueta->x(), 70);
                     EXPECT_GE(etiqueta->width(), etiqueta->sizeHint().width());
                     EXPECT_GE(etiqueta->height(), etiqueta->sizeHint().height());
                     EXPECT_LT(etiqueta->geometry().right(), caja->x());
                     EXPECT_EQ(hijo<QLabel>(d, QStringLiteral("ImagenImg"))->geometry(), QRect(25, 20, 32, 32));
                     EXPECT_EQ(hijo<QPushButton>(d, QStringLiteral("OkBtn"))->pos(), QPoint(145, 170));
                     EXPECT_EQ(hijo<QPushButton>(d, QStringLiteral("CancelBtn"))->pos(), QPoint(225, 170));
                     auto *copias = hijo<QSpinBox>(d, QStringLiteral("CopiasEdt"));
                     ASSERT_NE(copias, nullptr);
                     EXPECT_GE(copias->x(), 170);
                     EXPECT_EQ(copias->y(), 85);
                     EXPECT_LE(copias->geometry().right(), d->width() - 20);
                     EXPECT_EQ(copias->width(), 60);
                     EXPECT_EQ(copias->value(), 1);
                     EXPECT_EQ(copias->minimum(), 1);
                     EXPECT_EQ(copias->maximum(), 999);
                     // A fourth digit is refused.
                     copias->selectAll();
                     QTest::keyClicks(copias, QStringLiteral("1234"));
                 }),
        QStringLiteral("PedirNumeroCopiasForm"));
    EXPECT_EQ(core::PedirNumeroCopias(QStringLiteral("Hoja de control")), 123);

    dialogs.answerDialog(
        pulsando("CancelBtn", [](QDialog *d) { hijo<QSpinBox>(d, QStringLiteral("CopiasEdt"))->setValue(5); }));
    EXPECT_EQ(core::PedirNumeroCopias(QStringLiteral("Hoja de control")), 0);
}

TEST(LibPedirNumeroCopias, TheBoxNeverCoversItsLabelInAnyLanguage)
{
    for (i18n::Language idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(int(idioma));
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(idioma));
        test::DialogScript dialogs;
        dialogs.answerDialog(pulsando("CancelBtn",
                                      [](QDialog *d) {
                                          auto *etiqueta = hijo<QLabel>(d, QStringLiteral("CopiasLbl"));
                                          auto *caja = hijo<QSpinBox>(d, QStringLiteral("CopiasEdt"));
                                          EXPECT_GE(etiqueta->width(), etiqueta->sizeHint().width());
                                          EXPECT_LT(etiqueta->geometry().right(), caja->x());
                                          EXPECT_LE(caja->geometry().right(), d->width() - 20);
                                      }),
                             QStringLiteral("PedirNumeroCopiasForm"));
        EXPECT_EQ(core::PedirNumeroCopias(QStringLiteral("Impreso de Personal")), 0);
    }
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
}

TEST(LibElegirOpcionEliminar, StartsOnTheFirstEnabledOptionAndReturnsTheChosenOne)
{
    struct Caso
    {
        bool primero, segundo;
        bool marcado1, marcado2; // at start
        const char *pulsarOpcion;
        const char *boton;
        int resultado;
    };
    const Caso casos[] = {
        {true, true, true, false, nullptr, "OkBtn", 1},    {true, true, true, false, "Opcion2Rb", "OkBtn", 2},
        {false, true, false, true, nullptr, "OkBtn", 2},   {true, false, true, false, nullptr, "OkBtn", 1},
        {false, false, false, false, nullptr, "OkBtn", 0}, {true, true, true, false, "Opcion2Rb", "CancelBtn", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.primero << c.segundo << " " << (c.pulsarOpcion ? c.pulsarOpcion : "-")
                                        << " " << c.boton);
        test::DialogScript dialogs;
        dialogs.answerDialog(
            pulsando(c.boton,
                     [&](QDialog *d) {
                         EXPECT_EQ(d->windowTitle(), QStringLiteral("Eliminar"));
                         EXPECT_EQ(d->size(), QSize(350, 240));
                         EXPECT_EQ(hijo<QLabel>(d, QStringLiteral("TextoLbl"))->text(), slKuvo("IDS_22"));
                         EXPECT_EQ(hijo<QLabel>(d, QStringLiteral("ImagenImg"))->geometry(), QRect(30, 20, 32, 32));
                         auto *uno = hijo<QRadioButton>(d, QStringLiteral("Opcion1Rb"));
                         auto *dos = hijo<QRadioButton>(d, QStringLiteral("Opcion2Rb"));
                         ASSERT_TRUE(uno && dos);
                         EXPECT_EQ(uno->geometry(), QRect(60, 80, 225, 20));
                         EXPECT_EQ(dos->geometry(), QRect(60, 110, 225, 20));
                         EXPECT_EQ(uno->text(), QStringLiteral("Certificación"));
                         EXPECT_EQ(uno->isEnabled(), c.primero);
                         EXPECT_EQ(dos->isEnabled(), c.segundo);
                         EXPECT_EQ(uno->isChecked(), c.marcado1);
                         EXPECT_EQ(dos->isChecked(), c.marcado2);
                         if (c.pulsarOpcion)
                             pulsar(hijo<QRadioButton>(d, QString::fromLatin1(c.pulsarOpcion)));
                     }),
            QStringLiteral("ElegirOpcionEliminarForm"));
        EXPECT_EQ(
            core::ElegirOpcionEliminar(QStringLiteral("Certificación"), QStringLiteral("Líneas"), c.primero, c.segundo),
            c.resultado);
    }
}

TEST(LibTEscollirForm, DesignedLayoutFollowsTheBottomEdge)
{
    core::TEscollirForm form;
    EXPECT_EQ(form.size(), QSize(342, 232));
    form.show();
    EXPECT_EQ(form.Bevel1->geometry(), QRect(10, 10, 325, 178));
    EXPECT_EQ(form.Bevel2->geometry(), QRect(16, 72, 313, 2));
    EXPECT_EQ(form.Image1->geometry(), QRect(25, 24, 32, 32));
    EXPECT_EQ(form.TexteLbl->pos(), QPoint(70, 32));
    EXPECT_EQ(form.OkBtn->geometry(), QRect(174, 199, 75, 25));
    EXPECT_EQ(form.CancelBtn->geometry(), QRect(260, 199, 75, 25));
    EXPECT_TRUE(form.OkBtn->isDefault());
    form.setFixedHeight(300);
    EXPECT_EQ(form.OkBtn->geometry(), QRect(174, 267, 75, 25));
    EXPECT_EQ(form.CancelBtn->geometry(), QRect(260, 267, 75, 25));
    EXPECT_EQ(form.Bevel1->geometry(), QRect(10, 10, 325, 246));
}

TEST(LibTEscollirForm, EscClosesAsCancel)
{
    core::TEscollirForm form;
    test::DialogScript dialogs;
    dialogs.answerDialog([](QDialog *d) {
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    EXPECT_EQ(ui::dialogs().execDialog(&form), QDialog::Rejected);
}

// ElegirListado with the given lists; `hacer` sees the shown form, then `boton` is pressed.
struct Listado
{
    QString modo = QStringLiteral("IMPRIMIR");
    QStringList opciones;
    QList<bool> activas;
    int inicial = 0;
    QStringList casillas;
    QList<bool> casillasActivas;
    QList<bool> estados;

    int elegir(const char *boton, std::function<void(QDialog *)> hacer = {})
    {
        test::DialogScript dialogs;
        dialogs.answerDialog(pulsando(boton, std::move(hacer)), QStringLiteral("EscollirForm"));
        return core::ElegirListado(modo, opciones, activas, inicial, casillas, casillasActivas, estados);
    }
};

QRadioButton *opcion(QDialog *d, int posicion)
{
    return hijo<QRadioButton>(d, QStringLiteral("OpcionRb%1").arg(posicion));
}

QCheckBox *casilla(QDialog *d, int posicion)
{
    return hijo<QCheckBox>(d, QStringLiteral("CasillaCb%1").arg(posicion));
}

QLabel *cabecera(QDialog *d)
{
    return hijo<QLabel>(d, QStringLiteral("OpcionesLbl"));
}

TEST(LibElegirListado, CaptionInstructionAndTheChosenEntryCountingSeparators)
{
    Listado l;
    l.opciones = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("-"), QStringLiteral("C")};
    l.activas = {true, true, true, true};
    EXPECT_EQ(l.elegir("OkBtn",
                       [](QDialog *d) {
                           EXPECT_EQ(d->windowTitle(), QStringLiteral("Seleccionar"));
                           EXPECT_EQ(static_cast<core::TEscollirForm *>(d)->TexteLbl->text(),
                                     QStringLiteral("Seleccione el listado que desea imprimir."));
                           EXPECT_TRUE(opcion(d, 1)->isChecked());
                           pulsar(opcion(d, 4));
                       }),
              4);

    // Only "EXPORTAR" itself asks for an export.
    for (const char *modo : {"EXPORTAR", "exportar"}) {
        l.modo = QString::fromLatin1(modo);
        const QString esperado = slKuvo(l.modo == u"EXPORTAR" ? "IDS_328" : "IDS_329");
        EXPECT_EQ(
            l.elegir("OkBtn",
                     [&](QDialog *d) { EXPECT_EQ(static_cast<core::TEscollirForm *>(d)->TexteLbl->text(), esperado); }),
            1);
    }
}

TEST(LibElegirListado, HeadingLinesAndGapsStandWhereTheRowsGrow)
{
    Listado l;
    l.opciones = {QStringLiteral("Resumen"), QStringLiteral("Detalle"), QStringLiteral("-")};
    l.activas = {true, true, true};
    l.casillas = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("-"),
                  QStringLiteral("c3"), QStringLiteral(" "),  QStringLiteral("c4")};
    l.casillasActivas = {true, true, true, true, true, true};
    l.estados = {false, true, true, false, true, true};
    EXPECT_EQ(l.elegir("OkBtn",
                       [](QDialog *d) {
                           auto *f = static_cast<core::TEscollirForm *>(d);
                           EXPECT_EQ(opcion(d, 1)->geometry(), QRect(60, 80, 225, 20));
                           EXPECT_EQ(opcion(d, 2)->geometry(), QRect(60, 103, 225, 20));
                           ASSERT_NE(cabecera(d), nullptr);
                           EXPECT_EQ(cabecera(d)->text(), QStringLiteral("Opciones:"));
                           EXPECT_EQ(cabecera(d)->geometry(), QRect(20, 126, 300, 20));
                           EXPECT_EQ(casilla(d, 1)->geometry(), QRect(60, 149, 225, 20));
                           EXPECT_EQ(casilla(d, 2)->geometry(), QRect(60, 172, 225, 20));
                           // The second "-" is a line, the " " an empty gap of 12.
                           auto *linea = hijo<QFrame>(d, QStringLiteral("SeparadorBvl1"));
                           ASSERT_NE(linea, nullptr);
                           EXPECT_EQ(linea->geometry(), QRect(20, 197, 300, 2));
                           EXPECT_TRUE(linea->isVisible());
                           EXPECT_EQ(casilla(d, 4)->geometry(), QRect(60, 207, 225, 20));
                           auto *hueco = hijo<QFrame>(d, QStringLiteral("SeparadorBvl2"));
                           ASSERT_NE(hueco, nullptr);
                           EXPECT_FALSE(hueco->isVisible());
                           EXPECT_EQ(casilla(d, 6)->geometry(), QRect(60, 242, 225, 20));
                           EXPECT_EQ(casilla(d, 3), nullptr);
                           EXPECT_EQ(casilla(d, 5), nullptr);
                           // 265 + 86; the buttons and the frame follow the bottom edge.
                           EXPECT_EQ(d->height(), 351);
                           EXPECT_EQ(d->width(), 342);
                           // The buttons, at least 75 wide and as wide as their captions need,
                           // keep their right edges.
                           const int boton = std::max({75, f->OkBtn->sizeHint().width(),
                                                       f->CancelBtn->sizeHint().width()});
                           EXPECT_EQ(f->CancelBtn->geometry(), QRect(335 - boton, 318, boton, 25));
                           EXPECT_EQ(f->OkBtn->geometry(), QRect(335 - 11 - 2 * boton, 318, boton, 25));
                           EXPECT_EQ(f->Bevel1->geometry(), QRect(10, 10, 325, 297));
                           EXPECT_TRUE(casilla(d, 2)->isChecked());
                           pulsar(casilla(d, 1));
                           pulsar(casilla(d, 2));
                           pulsar(opcion(d, 2));
                       }),
              2);
    // Separator entries come back false whatever they held.
    EXPECT_EQ(l.estados, (QList<bool>{true, false, false, false, false, true}));
}

TEST(LibElegirListado, HeadingTextFollowsTheNumberOfChecks)
{
    struct Caso
    {
        QStringList casillas;
        QString cabecera;
    };
    const Caso casos[] = {
        {{QStringLiteral("Con precios")}, QStringLiteral("Opción:")},
        {{}, QString()},
        {{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("Opciones:")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.casillas.join(u',').toStdString());
        Listado l;
        l.opciones = {QStringLiteral("A"), QStringLiteral("-")};
        l.activas = {true, true};
        l.casillas = c.casillas;
        l.casillasActivas = QList<bool>(c.casillas.size(), true);
        l.elegir("OkBtn", [&](QDialog *d) {
            ASSERT_NE(cabecera(d), nullptr);
            EXPECT_EQ(cabecera(d)->text(), c.cabecera);
            // Option at 80, heading row at 103 (23 in all), a check row of 23 each, then + 86.
            EXPECT_EQ(d->height(), 126 + 23 * c.casillas.size() + 86);
        });
    }
}

TEST(LibElegirListado, NoOptionSelectedReturnsZeroAndStillWritesTheChecks)
{
    struct Caso
    {
        const char *nombre;
        QList<bool> activas;
        int inicial;
    };
    const Caso casos[] = {
        {"all disabled", {false, false, false}, 0},
        {"initial after the last enabled", {true, true, false}, 2},
        {"initial beyond the list", {true, true, true}, 7},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Listado l;
        l.opciones = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        l.activas = c.activas;
        l.inicial = c.inicial;
        l.casillas = {QStringLiteral("x"), QStringLiteral("y")};
        l.casillasActivas = {true, true};
        l.estados = {false, true};
        EXPECT_EQ(l.elegir("OkBtn",
                           [](QDialog *d) {
                               for (int i = 1; i <= 3; ++i)
                                   EXPECT_FALSE(opcion(d, i)->isChecked()) << i;
                               pulsar(casilla(d, 1));
                           }),
                  0);
        EXPECT_EQ(l.estados, (QList<bool>{true, true}));
    }
}

TEST(LibElegirListado, InitialOptionSkipsDisabledOnesAndDisabledChecksStay)
{
    Listado l;
    l.opciones = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral(" "), QStringLiteral("C")};
    l.activas = {true, false, true, true};
    l.inicial = 1;
    l.casillas = {QStringLiteral("x"), QStringLiteral("y")};
    l.casillasActivas = {false, true};
    // Fewer states than checks: the missing one starts unticked.
    l.estados = {true};
    EXPECT_EQ(l.elegir("OkBtn",
                       [](QDialog *d) {
                           EXPECT_FALSE(opcion(d, 1)->isChecked());
                           EXPECT_FALSE(opcion(d, 2)->isEnabled());
                           EXPECT_EQ(opcion(d, 4)->geometry(), QRect(60, 80 + 23 + 23 + 12, 225, 20));
                           EXPECT_TRUE(opcion(d, 4)->isChecked());
                           EXPECT_FALSE(casilla(d, 1)->isEnabled());
                           EXPECT_TRUE(casilla(d, 1)->isChecked());
                           EXPECT_FALSE(casilla(d, 2)->isChecked());
                           pulsar(casilla(d, 1)); // disabled: no effect
                       }),
              4);
    EXPECT_EQ(l.estados, (QList<bool>{true, false}));
}

TEST(LibElegirListado, CancelLeavesTheChecksAsGiven)
{
    Listado l;
    l.opciones = {QStringLiteral("A"), QStringLiteral("B")};
    l.activas = {true, true};
    l.casillas = {QStringLiteral("x"), QStringLiteral("-"), QStringLiteral("y")};
    l.casillasActivas = {true, true, true};
    l.estados = {false, true, false};
    EXPECT_EQ(l.elegir("CancelBtn",
                       [](QDialog *d) {
                           pulsar(casilla(d, 1));
                           pulsar(opcion(d, 2));
                       }),
              0);
    EXPECT_EQ(l.estados, (QList<bool>{false, true, false}));
}

} // namespace
