#pragma once

#include "core/informes/rutinasinforme.h"
#include "platform/report/document.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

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

} // namespace kuvo::test
