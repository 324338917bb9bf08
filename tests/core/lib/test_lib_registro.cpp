#include "core/lib/registro.h"
#include "platform/sys/settings.h"
#include "platform/sys/syserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::core;

namespace {

class LibRegistro : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(sys::Settings().fileName()); }
    void TearDown() override { QFile::remove(sys::Settings().fileName()); }
};

TEST_F(LibRegistro, TheProgramsKeyIsTheSettingsStore)
{
    EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 42);
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CodProy"), QStringLiteral("OBRA-1, fase 2"));
    EscribirRegistroLogico(ClaveRegistroPrograma, QStringLiteral("MostrarSabiaQue"), true);

    sys::Settings s;
    EXPECT_EQ(s.readInt(QStringLiteral("lastkuvoid")), 42);
    EXPECT_EQ(s.readString(QStringLiteral("CodProy")), QStringLiteral("OBRA-1, fase 2"));
    EXPECT_EQ(s.readInt(QStringLiteral("MostrarSabiaQue")), 1);

    // However the path is written, and whatever the root.
    for (const char *clave : {"\\Software\\Varno\\Kuvo Construccion DEMO\\", "Software\\Varno\\Kuvo Construccion DEMO",
                              "\\SOFTWARE\\varno\\kuvo construccion demo", "/Software/Varno/Kuvo Construccion DEMO/"}) {
        const QString k = QString::fromLatin1(clave);
        EXPECT_EQ(LeerRegistroEntero(k, QStringLiteral("LASTKUVOID")), 42) << clave;
        EXPECT_EQ(LeerRegistroTexto(k, QStringLiteral("codproy")), QStringLiteral("OBRA-1, fase 2")) << clave;
        EXPECT_EQ(LeerRegistroTextoRaiz(RaizRegistro::MaquinaLocal, k, QStringLiteral("CodProy")),
                  QStringLiteral("OBRA-1, fase 2"));
        EXPECT_TRUE(LeerRegistroLogico(k, QStringLiteral("mostrarsabiaque"))) << clave;
    }
    EscribirRegistroTextoRaiz(RaizRegistro::UsuarioActual, QStringLiteral("software\\varno\\kuvo construccion demo"),
                              QStringLiteral("codproy"), QStringLiteral("OBRA-2"));
    EXPECT_EQ(sys::Settings().readString(QStringLiteral("CodProy")), QStringLiteral("OBRA-2"));
}

TEST_F(LibRegistro, MissingValuesReadTheDefault)
{
    const QString k = ClaveRegistroPrograma;
    EXPECT_EQ(LeerRegistroTexto(k, QStringLiteral("Descrip")), QString());
    EXPECT_FALSE(LeerRegistroLogico(k, QStringLiteral("PrimerAcceso")));
    EXPECT_TRUE(LeerRegistroLogicoDefecto(k, QStringLiteral("PrimerAcceso"), true));
    EXPECT_EQ(LeerRegistroEntero(k, QStringLiteral("IdProyect")), 0);
    EXPECT_EQ(LeerRegistroEnteroDefecto(k, QStringLiteral("IdProyect"), -7), -7);
    // Also under a key that does not exist yet.
    EXPECT_EQ(LeerRegistroEnteroDefecto(QStringLiteral("\\Software\\Varno\\Nueva\\"), QStringLiteral("X"), 9), 9);
    EXPECT_TRUE(LeerRegistroLogicoDefecto(QStringLiteral("\\Software\\Varno\\Nueva\\"), QStringLiteral("X"), true));
}

TEST_F(LibRegistro, FlagsAndIntegersKeepTheirTypes)
{
    const QString k = ClaveRegistroPrograma;
    EscribirRegistroLogico(k, QStringLiteral("SetPrint"), false);
    EXPECT_EQ(LeerRegistroEnteroDefecto(k, QStringLiteral("SetPrint"), 5), 0);
    EXPECT_FALSE(LeerRegistroLogicoDefecto(k, QStringLiteral("SetPrint"), true));
    // Any integer other than 0 is a set flag.
    EscribirRegistroEntero(k, QStringLiteral("SetPrint"), 5);
    EXPECT_TRUE(LeerRegistroLogico(k, QStringLiteral("SetPrint")));
    EscribirRegistroEntero(k, QStringLiteral("NumPrint"), std::numeric_limits<qint32>::min());
    EXPECT_EQ(LeerRegistroEntero(k, QStringLiteral("NumPrint")), std::numeric_limits<qint32>::min());

    // A value of another type than the one asked for is an error.
    EscribirRegistroTexto(k, QStringLiteral("Idioma"), QStringLiteral("Catalán"));
    EXPECT_THROW(LeerRegistroEntero(k, QStringLiteral("Idioma")), sys::SysError);
    EXPECT_THROW(LeerRegistroLogico(k, QStringLiteral("Idioma")), sys::SysError);
    EXPECT_THROW(LeerRegistroEntero(k, QStringLiteral("Mal/Nombre")), sys::SysError);
}

TEST_F(LibRegistro, OtherKeysAreGroupsOfTheirOwn)
{
    const QString otra = QStringLiteral("\\Software\\Otra Empresa\\Programa\\");
    EscribirRegistroTexto(otra, QStringLiteral("CodProy"), QStringLiteral("ajeno"));
    EscribirRegistroEntero(otra, QStringLiteral("Numero"), 3);
    EscribirRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CodProy"), QStringLiteral("propio"));

    EXPECT_EQ(LeerRegistroTexto(otra, QStringLiteral("CodProy")), QStringLiteral("ajeno"));
    EXPECT_EQ(LeerRegistroTexto(ClaveRegistroPrograma, QStringLiteral("CodProy")), QStringLiteral("propio"));
    EXPECT_FALSE(sys::Settings().contains(QStringLiteral("Numero")));
    // Key paths and value names compared without regard to case, written where they already are.
    const QString igual = QStringLiteral("software/OTRA EMPRESA/programa");
    EXPECT_EQ(LeerRegistroEntero(igual, QStringLiteral("NUMERO")), 3);
    EscribirRegistroEntero(igual, QStringLiteral("numero"), 4);
    EXPECT_EQ(LeerRegistroEntero(otra, QStringLiteral("Numero")), 4);
    QSettings ini(sys::Settings().fileName(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Software/Otra Empresa/Programa/Numero")).toInt(), 4);
    EXPECT_EQ(ini.allKeys().filter(QStringLiteral("umero"), Qt::CaseInsensitive).size(), 1);
    // A key beside the program's is not the program's.
    EXPECT_EQ(LeerRegistroTexto(QStringLiteral("\\Software\\Varno\\"), QStringLiteral("CodProy")), QString());
}

TEST_F(LibRegistro, AWriteThatCannotBeSavedThrows)
{
    // A folder where the settings file should be: nobody, not even the superuser, writes it.
    const QString fichero = sys::Settings().fileName();
    ASSERT_TRUE(QDir().mkpath(fichero));
    EXPECT_THROW(EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 1), sys::SysError);
    EXPECT_THROW(EscribirRegistroTexto(QStringLiteral("\\Otra\\"), QStringLiteral("A"), QStringLiteral("b")),
                 sys::SysError);
    QDir(fichero).removeRecursively();
}

} // namespace
