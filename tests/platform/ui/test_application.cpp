#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kuvo;

namespace {

struct Thrower : QObject {
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::invalid_argument("bad value");
        if (e->type() == QEvent::User + 1)
            throw 42;
        return QObject::event(e);
    }
};

} // namespace

TEST(Application, AnExceptionLeavingAnEventHandlerReachesTheHandlerAndTheLoopGoesOn)
{
    QList<QPair<QObject *, QString>> caught;
    ui::Application::setExceptionHandler([&](QObject *receiver, std::exception_ptr error) {
        caught << qMakePair(receiver, ui::exceptionClassName(error) + QStringLiteral(": ") + ui::exceptionMessage(error));
    });
    Thrower t;
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&t, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::sendPostedEvents(&t);
    ui::Application::setExceptionHandler({});
    ASSERT_EQ(caught.size(), 2);
    EXPECT_EQ(caught[0].first, &t);
    EXPECT_EQ(caught[0].second, QStringLiteral("invalid_argument: bad value"));
    EXPECT_EQ(caught[1].second, QStringLiteral("Exception: "));
}
