#include "platform/sys/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace kuvo::sys {

namespace {
DesktopOpener &opener()
{
    static DesktopOpener o;
    return o;
}
} // namespace

bool openWithDesktop(const QString &pathOrUrl)
{
    if (opener())
        return opener()(pathOrUrl);
    // A web address stays one; anything else is a local file.
    const QUrl url = pathOrUrl.contains(QLatin1String("://")) ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

void setDesktopOpener(DesktopOpener o)
{
    opener() = std::move(o);
}

} // namespace kuvo::sys
