#pragma once

#include "core/informes/rutinasinforme.h"
#include "core/informes/tfrm_preview.h"
#include "platform/report/document.h"

#include "clics.h"
#include "dialogscript.h"
#include "windowcheck.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace kuvo::test {

// With KUVO_TEST_SHOTS set, the window as shown, into that folder.
inline void capturar(QWidget *w, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

// The same for a document's first page, at screen resolution.
inline void capturarPagina(const report::Document &doc, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (carpeta.isEmpty() || doc.pageCount() == 0)
        return;
    QImage imagen(doc.pageSize.toSize(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    doc.paintPage(pintor, 0, QRectF(QPointF(0, 0), doc.pageSize));
    pintor.end();
    imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

// The captions, line expressions and widths of a column list, one text per entry.
inline QStringList describir(const core::TRptFieldList &l)
{
    QStringList r;
    for (const core::TRptField &f : l)
        r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(f.TituloSuperior.trimmed(), f.Titulo.trimmed(), f.ExprDetalle.text(), f.ExprProyecto.text(),
                      f.Mascara)
                 .arg(f.Ancho);
    return r;
}

// The texts of every page of a document, in reading order.
inline QStringList textosDocumento(const report::Document &doc)
{
    QStringList r;
    for (int i = 0; i < doc.pageCount(); ++i)
        r << doc.pageTexts(i);
    return r;
}

// The text items of a document that stand on the same line as the first item reading `texto`,
// left to right; empty when there is none.
inline QStringList filaDocumento(const report::Document &d, const QString &texto)
{
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::PageItem::Kind::Text && i.text == texto) {
                QList<const report::PageItem *> linea;
                for (const report::PageItem &j : p.items)
                    if (j.kind == report::PageItem::Kind::Text && !j.text.isEmpty()
                        && qAbs(j.rect.top() - i.rect.top()) < 1.0)
                        linea << &j;
                std::sort(linea.begin(), linea.end(),
                          [](const auto *a, const auto *b) { return a->rect.left() < b->rect.left(); });
                QStringList r;
                for (const auto *j : linea)
                    r << j->text;
                return r;
            }
    return {};
}

// The first text item of a document reading `texto`; null when there is none.
inline const report::PageItem *itemDocumento(const report::Document &d, const QString &texto)
{
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::PageItem::Kind::Text && i.text == texto)
                return &i;
    return nullptr;
}

// The listing chooser's option and check box n (1-based).
inline QRadioButton *opcion(QDialog *d, int n)
{
    return hijo<QRadioButton>(d, QStringLiteral("OpcionRb%1").arg(n));
}

inline QCheckBox *casilla(QDialog *d, int n)
{
    return hijo<QCheckBox>(d, QStringLiteral("CasillaCb%1").arg(n));
}

// Checks the chooser of a figures view and cancels it: its options' texts in order, those in
// `soloEnLineas` (1-based) enabled only `enLineas`, option `preseleccion` checked; the six check
// boxes, the first four enabled only `enLineas`, all unchecked. The enabled ones are ticked
// before cancelling, so that a check state surviving into the next print shows.
inline void comprobarEleccion(QDialog *d, const QStringList &opciones, const QList<int> &soloEnLineas, bool enLineas,
                              int preseleccion)
{
    const QStringList casillas = {"Medición Descompuesta", "Texto Abreviado",    "Desactivar Totales",
                                  "Capítulos por Página",  "Totales con Letras", "Imprimir Ley LOPD"};
    EXPECT_TRUE(fitsWithButtonsInView(d));
    EXPECT_TRUE(textsWhole(d));
    for (int i = 0; i < opciones.size(); ++i) {
        QRadioButton *o = opcion(d, i + 1);
        EXPECT_TRUE(o) << i;
        if (!o)
            continue;
        EXPECT_EQ(o->text(), opciones[i]);
        EXPECT_EQ(o->isEnabled(), !soloEnLineas.contains(i + 1) || enLineas) << i;
        EXPECT_EQ(o->isChecked(), i + 1 == preseleccion) << i;
    }
    EXPECT_FALSE(opcion(d, int(opciones.size()) + 2));
    for (int i = 0; i < casillas.size(); ++i) {
        QCheckBox *k = casilla(d, i + 1);
        EXPECT_TRUE(k) << i;
        if (!k)
            continue;
        EXPECT_EQ(k->text(), casillas[i]);
        EXPECT_EQ(k->isEnabled(), i >= 4 || enLineas) << i;
        EXPECT_FALSE(k->isChecked()) << i;
        if (k->isEnabled())
            pulsar(k);
    }
    pulsar(hijo<QPushButton>(d, QStringLiteral("CancelBtn")));
}

// Answers the listing chooser with option `listado` and the check boxes given (1-based), shot
// as `foto`.
inline void responderEleccion(DialogScript &guion, int listado, const QList<int> &marcadas, const QString &foto)
{
    guion.answerDialog(
        [=](QDialog *d) {
            capturar(d, foto);
            pulsar(opcion(d, listado));
            for (int c : marcadas)
                pulsar(casilla(d, c));
            pulsar(hijo<QPushButton>(d, QStringLiteral("OkBtn")));
            return d->result();
        },
        QStringLiteral("EscollirForm"));
}

// Answers the preview by closing it, after `alVer`: the window at 1366 × 768 and its first page
// shot as `nombre`, the texts of every page into `textos`.
inline void responderVista(DialogScript &guion, const QString &nombre, QStringList &textos,
                           const std::function<void()> &alVer = {})
{
    guion.answerDialog(
        [=, &textos](QDialog *d) {
            auto *p = qobject_cast<core::TFrm_Preview *>(d);
            EXPECT_TRUE(p && p->Vista()->documento());
            if (alVer)
                alVer();
            if (p && p->Vista()->documento()) {
                p->setWindowState(Qt::WindowNoState);
                p->resize(1366, 768);
                QCoreApplication::processEvents();
                capturar(p, nombre);
                capturarPagina(*p->Vista()->documento(), nombre + QStringLiteral("_pagina"));
                textos = textosDocumento(*p->Vista()->documento());
            }
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
}

} // namespace kuvo::test
