#include "platform/ui/application.h"

#include "platform/ui/windowfit.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace kuvo::ui {

namespace {
Application::ExceptionHandler &handler()
{
    static Application::ExceptionHandler h;
    return h;
}

QString demangled(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    QString text = QString::fromLatin1(status == 0 && name ? name.get() : type.name());
    const qsizetype colon = text.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? text.mid(colon + 2) : text;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        // After the window's own show handling, which may still size it.
        placeWindowOnEvent(receiver, event);
        return handled;
    } catch (...) {
        handleException(receiver, std::current_exception());
    }
    return false;
}

void Application::setExceptionHandler(ExceptionHandler h)
{
    handler() = std::move(h);
}

void Application::handleException(QObject *receiver, std::exception_ptr error)
{
    try {
        if (handler()) {
            handler()(receiver, error);
            return;
        }
    } catch (...) {
        // a failing handler must not take the program down
    }
    const QByteArray text = (exceptionClassName(error) + QStringLiteral(": ") + exceptionMessage(error)).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
}

QString exceptionClassName(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return demangled(typeid(e));
    } catch (...) {
    }
    return QStringLiteral("Exception");
}

QString exceptionMessage(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}

} // namespace kuvo::ui
