// Every text the code marks for translation has a finished translation in each language's .ts
// file under the context lupdate gives it, which is the one the program asks for.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Clave = std::tuple<QString, QString, QString>; // context, source, disambiguation

// The messages of a .ts file, each with whether its translation is finished.
QMap<Clave, bool> leerTs(const QString &ruta)
{
    QMap<Clave, bool> mensajes;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "Cannot open " << ruta.toStdString();
        return mensajes;
    }
    QXmlStreamReader xml(&f);
    QString contexto, fuente, comentario;
    bool terminado = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            mensajes.insert({contexto, fuente, comentario}, terminado);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            contexto = xml.readElementText();
        } else if (xml.name() == u"message") {
            fuente.clear();
            comentario.clear();
            terminado = false;
        } else if (xml.name() == u"source") {
            fuente = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comentario = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool marcada = !xml.attributes().value(QLatin1String("type")).isEmpty();
            terminado = !marcada && !xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty();
        }
    }
    EXPECT_FALSE(xml.hasError()) << ruta.toStdString() << ": " << xml.errorString().toStdString();
    return mensajes;
}

// The texts lupdate finds in the source tree now (or only those with plural forms), read into
// a fresh .ts file.
QMap<Clave, bool> leerMarcados(const QStringList &opciones)
{
    QTemporaryDir dir;
    const QString src = QStringLiteral(KUVO_SOURCE_DIR "/src");
    const QString ts = dir.filePath(QStringLiteral("marcados.ts"));
    QProcess p;
    p.start(QStringLiteral(KUVO_LUPDATE), opciones + QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                                  QStringLiteral("none"), QStringLiteral("-I"), src, src,
                                                                  QStringLiteral("-ts"), ts});
    const bool bien = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    EXPECT_TRUE(bien) << "lupdate failed: " << p.readAllStandardError().toStdString();
    return bien ? leerTs(ts) : QMap<Clave, bool>();
}

const QMap<Clave, bool> &textosMarcados()
{
    static const QMap<Clave, bool> textos = leerMarcados({});
    return textos;
}

// Every text of the map that the .ts file lacks, and every one it holds unfinished.
void comprobarTraducidos(const QMap<Clave, bool> &marcados, const QString &ruta)
{
    const QMap<Clave, bool> traducidos = leerTs(ruta);
    QStringList faltan, sinTerminar;
    for (auto it = marcados.cbegin(); it != marcados.cend(); ++it) {
        const auto [contexto, fuente, comentario] = it.key();
        const QString nombre = contexto + QStringLiteral(" | ") + fuente +
                               (comentario.isEmpty() ? QString() : QStringLiteral(" | ") + comentario);
        const auto t = traducidos.constFind(it.key());
        if (t == traducidos.cend())
            faltan << nombre;
        else if (!t.value())
            sinTerminar << nombre;
    }
    EXPECT_TRUE(faltan.isEmpty()) << faltan.size() << " texts missing from " << ruta.toStdString()
                                  << " (run the kuvo_lupdate target):\n"
                                  << faltan.mid(0, 30).join(u'\n').toStdString();
    EXPECT_TRUE(sinTerminar.isEmpty()) << sinTerminar.size() << " texts not translated in " << ruta.toStdString()
                                       << ":\n"
                                       << sinTerminar.mid(0, 30).join(u'\n').toStdString();
}

class MarkedTextsTest : public ::testing::TestWithParam<const char *> {};

TEST_P(MarkedTextsTest, EveryMarkedTextIsTranslated)
{
    const QMap<Clave, bool> &marcados = textosMarcados();
    ASSERT_GT(marcados.size(), 1000) << "lupdate found too few texts in " KUVO_SOURCE_DIR;
    comprobarTraducidos(marcados, QStringLiteral(KUVO_SOURCE_DIR "/translations/kuvo_%1.ts").arg(QLatin1String(GetParam())));
}

// Castellano, the language of the source texts, has a file only for the singular and plural
// of the counted texts.
TEST(MarkedTextsCastellano, EveryCountedTextHasItsCastellanoForms)
{
    const QMap<Clave, bool> contados = leerMarcados({QStringLiteral("-pluralonly")});
    ASSERT_FALSE(contados.isEmpty()) << "lupdate found no counted text";
    comprobarTraducidos(contados, QStringLiteral(KUVO_SOURCE_DIR "/translations/kuvo_es.ts"));
}

// Euskera is left out: its translation is not done yet.
INSTANTIATE_TEST_SUITE_P(Languages, MarkedTextsTest, ::testing::Values("ca", "gl", "pt", "en"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
