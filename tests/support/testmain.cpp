// Test main: gives the process private folders before the application object exists,
// runs helper children, and never opens a database while tests are only listed.
#include "testenv.h"
#include "testdb.h"

#include "app/allschemas.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteddialogs.h"
#include "platform/i18n/languagemanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace kuvo::test {
namespace {
QString g_root;
QString g_exe;

std::map<std::string, ChildMain> &children()
{
    static std::map<std::string, ChildMain> m;
    return m;
}

void setEnv(const char *name, const QString &value)
{
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

// "--kuvo-screen=1366x768": the offscreen platform gets one screen of that size, given to it
// in a configuration file; KUVO_TEST_SCREEN tells the tests what was asked for.
bool offscreenScreen(const QString &configFile, const QByteArray &size)
{
    const QList<QByteArray> wh = size.split('x');
    bool okW = false, okH = false;
    const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
    const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
    QFile f(configFile);
    if (!okW || !okH || w <= 0 || h <= 0 || !f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot set up the screen %s\n", size.constData());
        return false;
    }
    f.write(QStringLiteral(R"({"screens": [{"name": "kuvo", "x": 0, "y": 0, "width": %1, "height": %2, )"
                           R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(w)
                .arg(h)
                .toUtf8());
    f.close();
    setEnv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + configFile);
    ::setenv("KUVO_TEST_SCREEN", size.constData(), 1);
    return true;
}
} // namespace

QString executablePath() { return g_exe; }

bool registerChild(const char *name, ChildMain main)
{
    children()[name] = main;
    return true;
}

} // namespace kuvo::test

int main(int argc, char **argv)
{
    using namespace kuvo::test;
    bool listing = false;
    std::string childName;
    QByteArray screen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listing = true;
        if (std::strncmp(argv[i], "--kuvo-child=", 13) == 0)
            childName = argv[i] + 13;
        if (std::strncmp(argv[i], "--kuvo-screen=", 14) == 0)
            screen = argv[i] + 14;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::unique_ptr<QTemporaryDir> root;
    // A helper child shares the folders of the test that started it.
    if (!listing && childName.empty()) {
        const char *base = std::getenv("TMPDIR");
        QString pattern = QString::fromLocal8Bit(base && *base ? base : "/tmp") + QStringLiteral("/kuvo-test-XXXXXX");
        root = std::make_unique<QTemporaryDir>(pattern);
        if (!root->isValid()) {
            std::fprintf(stderr, "cannot create the test folder\n");
            return 2;
        }
        kuvo::test::g_root = root->path();
        QDir d(root->path());
        for (const char *sub : {"home", "config", "data", "runtime", "tmp"})
            d.mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(d.filePath(QStringLiteral("runtime"))).constData(), 0700);
        setEnv("KUVO_HOME", d.filePath(QStringLiteral("home")));
        setEnv("XDG_CONFIG_HOME", d.filePath(QStringLiteral("config")));
        setEnv("XDG_DATA_HOME", d.filePath(QStringLiteral("data")));
        setEnv("XDG_RUNTIME_DIR", d.filePath(QStringLiteral("runtime")));
        setEnv("TMPDIR", d.filePath(QStringLiteral("tmp")));
        if (!screen.isEmpty() && !offscreenScreen(d.filePath(QStringLiteral("screen.json")), screen))
            return 2;
    }

    // The program's application object; an exception that reaches it fails the running test
    // unless the test installs a handler of its own.
    kuvo::ui::Application app(argc, argv);
    kuvo::ui::Application::setExceptionHandler([](QObject *, std::exception_ptr error) {
        ADD_FAILURE() << "exception left an event handler: "
                      << kuvo::ui::exceptionMessage(error).toStdString();
    });
    // As in the program, the language manager is there from the start: Castellano's plural forms.
    kuvo::i18n::LanguageManager::instance();
    kuvo::app::registerAllSchemas();
    kuvo::test::g_exe = QCoreApplication::applicationFilePath();

    if (!childName.empty()) {
        auto it = children().find(childName);
        if (it == children().end()) {
            std::fprintf(stderr, "unknown child %s\n", childName.c_str());
            return 2;
        }
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        args.removeIf([](const QString &a) { return a.startsWith(QLatin1String("--kuvo-child=")); });
        const int rc = it->second(args);
        kuvo::test::dropFreshDatabases();
        return rc;
    }

    // No test may reach a real modal dialog: without a script of its own, any modal call fails it.
    kuvo::ui::ScriptedDialogs noDialogs;
    noDialogs.setFailureHook([](const QString &message) {
        ADD_FAILURE() << "unexpected dialog: " << message.toStdString();
    });
    kuvo::ui::setDialogs(&noDialogs);

    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    kuvo::test::dropFreshDatabases();
    return rc;
}
