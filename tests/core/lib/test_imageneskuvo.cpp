#include "core/datos/tdbkuvo.h"
#include "core/lib/imageneskuvo.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using namespace kuvo;
using core::ImagenesKuvo;

namespace {

// The icon names the Breeze theme of this machine holds.
QSet<QString> nombresBreeze()
{
    QSet<QString> out;
    for (const QString &carpeta : QIcon::themeSearchPaths()) {
        QDirIterator it(carpeta + QStringLiteral("/breeze"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out.insert(QFileInfo(it.next()).completeBaseName());
    }
    return out;
}

} // namespace

TEST(ImagenesKuvo, EveryPictureIsAnIconOfTheBreezeTheme)
{
    const ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
    const QSet<QString> breeze = nombresBreeze();
    ASSERT_FALSE(breeze.isEmpty()) << "the Breeze icon theme is not installed";
    const QList<int> indices = imagenes.indices();
    ASSERT_FALSE(indices.isEmpty());
    for (qsizetype i = 1; i < indices.size(); ++i)
        EXPECT_LT(indices[i - 1], indices[i]) << "the table is looked up in index order";
    for (int i : indices) {
        SCOPED_TRACE(i);
        const QString nombre = imagenes.nombre(i);
        EXPECT_TRUE(breeze.contains(nombre)) << nombre.toStdString();
        const QIcon icono = imagenes.icono(i);
        ASSERT_FALSE(icono.isNull());
        EXPECT_EQ(icono.name(), nombre);
        EXPECT_FALSE(icono.pixmap(22, 22).isNull());
    }
}

TEST(ImagenesKuvo, ThePicturesTheWindowsNameAreThere)
{
    const ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    // The database selectors, the decomposition types 10, 20, 30 and 40, the numbering and
    // grouping buttons, a user row, and the three budget kinds.
    for (int i : {21, 79, 22, 2, 89, 65, 66, 68, 69, 5, 75, 76, 91})
        EXPECT_FALSE(imagenes.icono(i).isNull()) << i;
    // Each kind of decomposition line is told apart by its picture.
    const QSet<QString> tipos = {imagenes.nombre(79), imagenes.nombre(22), imagenes.nombre(2), imagenes.nombre(89)};
    EXPECT_EQ(tipos.size(), 4);
    for (int i : {-1, 0, 1, 99, 1000}) {
        EXPECT_TRUE(imagenes.icono(i).isNull()) << i;
        EXPECT_TRUE(imagenes.nombre(i).isEmpty()) << i;
    }
}
