/*
 * Checks the documents the program carries as resources and their installation into a folder. The
 * list of relative paths drives both: each path names a resource and also the file it becomes.
 * Installing is repeatable, filling in what is missing and leaving what the user has changed.
 */
#include "core/copias/datosprograma.h"

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;

namespace {

// Reads a whole file or resource. One that cannot be opened gives an empty array, the same as an
// empty file.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DatosPrograma, LosDocumentosDelMenuYElManualSeEnvianComoRtf)
{
    // Only the presence of these names is required, so the list may grow without touching the
    // test.
    const QStringList enviados = core::Datos_Programa();
    for (const char *nombre :
         {"Manual.doc", "Documentos/Contrato Compraventa.doc", "Documentos/Contrato Construccion.doc",
          "Documentos/Contrato Cooperativa.doc", "Documentos/Ley de Colegios Profesionales.doc",
          "Documentos/Ley de Contratacion.doc", "Documentos/Ley de Ordenacion de la Edificacion.doc",
          "Documentos/Ley de Seguridad y Salud.doc", "Documentos/Pliego Condiciones Generales.doc",
          "Documentos/Modelo Condiciones Generales.doc", "Documentos/Modelo Seguridad y Salud.doc",
          "LogoEmpresa.jpg", "LogoRecibo.jpg"})
        EXPECT_TRUE(enviados.contains(QString::fromLatin1(nombre))) << nombre;
}

TEST(DatosPrograma, InstalaLoQueFaltaConservaLoEditadoYDejaLosArchivosEscribibles)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The result is empty although files have just been written, so it is not a list of what was
    // installed.
    EXPECT_TRUE(core::Instalar_Datos_Programa(carpeta.path()).isEmpty());
    for (const QString &rel : core::Datos_Programa()) {
        const QString ruta = QDir(carpeta.path()).filePath(rel);
        EXPECT_EQ(leer(ruta), leer(QStringLiteral(":/kuvo/datos/") + rel)) << rel.toStdString();
        if (rel.endsWith(QLatin1String(".doc"))) {
            // The documents are called .doc but hold RTF, which starts with this mark.
            EXPECT_TRUE(leer(ruta).startsWith("{\\rtf1")) << rel.toStdString();
        }
        // Qt resources are read-only, and a plain copy of one keeps that permission. Without write
        // permission for the owner the user could not edit the documents.
        EXPECT_TRUE(QFileInfo(ruta).isWritable()) << rel.toStdString();
        EXPECT_TRUE(QFile::permissions(ruta) & QFile::WriteOwner) << rel.toStdString();
    }
    // The user edits one document and removes another; the next start brings back only the
    // missing one.
    const QString editado = QDir(carpeta.path()).filePath(QStringLiteral("Documentos/Contrato Construccion.doc"));
    const QString borrado = QDir(carpeta.path()).filePath(QStringLiteral("Manual.doc"));
    {
        // Truncated and replaced by a short text that differs from the resource, so an install
        // that overwrote it would be noticed.
        QFile f(editado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\\rtf1 contrato de la empresa}");
    }
    ASSERT_TRUE(QFile::remove(borrado));
    EXPECT_TRUE(core::Instalar_Datos_Programa(carpeta.path()).isEmpty());
    EXPECT_EQ(leer(editado), QByteArray("{\\rtf1 contrato de la empresa}"));
    EXPECT_TRUE(leer(borrado).contains("Manual de Usuario"));
}

TEST(DatosPrograma, SinCarpetaInstalaEnLaCarpetaDelPrograma)
{
    // Called without a folder, it must install in the program's own, creating the "Documentos"
    // subfolder as well.
    core::Instalar_Datos_Programa();
    EXPECT_TRUE(QFileInfo::exists(QDir(test::programFolder()).filePath(QStringLiteral("Manual.doc"))));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(test::programFolder()).filePath(QStringLiteral("Documentos/Ley de Seguridad y Salud.doc"))));
}
