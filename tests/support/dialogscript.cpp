#include "dialogscript.h"

#include <gtest/gtest.h>

namespace kuvo::test {

DialogScript::DialogScript() : m_previous(kuvo::ui::setDialogs(this))
{
    setFailureHook([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
}

DialogScript::~DialogScript()
{
    verifyDone();
    kuvo::ui::setDialogs(m_previous);
}

} // namespace kuvo::test
