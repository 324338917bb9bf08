// The program block: program folder, database, main window.
#include "app/allschemas.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/sys/inifile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/secrets.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KUVO Construcción"));
    using namespace kuvo;

    app::registerAllSchemas();
    const QString home = sys::ProgramFolder::path();
    auto connection = std::make_unique<db::Connection>();
    try {
        sys::IniFile ads(sys::ProgramFolder::filePath(u"ADS.INI"));
        QString alias = ads.readString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"));
        if (alias.trimmed().isEmpty()) {
            alias = db::ConnectionSettings::defaultAdsValue();
            ads.writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), alias);
        }
        db::ConnectionSettings settings = db::ConnectionSettings::fromAdsValue(alias, home);
        settings.password = sys::Secrets().read(QStringLiteral("ClaveBaseDatos")).value_or(QString());
        connection->open(settings);
        db::schema::createDeclared(*connection);
    } catch (const std::exception &e) {
        ui::dialogs().error(QStringLiteral("KUVO Construcción"), QString::fromUtf8(e.what()));
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("Frm_Menu"));
    window.setWindowTitle(QStringLiteral("KUVO Construcción"));
    window.resize(1024, 700);
    window.show();
    const int rc = app.exec();
    connection->close();
    return rc;
}
