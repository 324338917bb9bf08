#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kuvo::test {

// A shot of the window for a look by eye, into KUVO_TEST_SHOTS when it is set.
inline void foto(QWidget *w, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
    if (carpeta.isEmpty())
        return;
    QCoreApplication::processEvents();
    w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

} // namespace kuvo::test
