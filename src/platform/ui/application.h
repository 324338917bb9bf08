#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace kuvo::ui {

// The application object: an exception that leaves an event handler stops here instead of
// crossing the event loop, and goes to the handler the program installs (logged and shown
// there). Without a handler it is written to the standard error stream.
class Application : public QApplication
{
public:
    using ExceptionHandler = std::function<void(QObject *receiver, std::exception_ptr error)>;

    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    static void setExceptionHandler(ExceptionHandler handler);
    // Hands an exception caught elsewhere (a callback, a timer) to the same handler.
    static void handleException(QObject *receiver, std::exception_ptr error);
};

// The class name of an exception as a person reads it ("DbError", "runtime_error"),
// without its namespaces; "Exception" for one that is no std::exception.
QString exceptionClassName(std::exception_ptr error);
// Its message; empty for one that is no std::exception.
QString exceptionMessage(std::exception_ptr error);

} // namespace kuvo::ui
