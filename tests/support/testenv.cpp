#include "testenv.h"

#include <QFileInfo>

namespace kuvo::test {

// The test main puts KUVO_HOME as "home" inside the process folder.
QString programFolder() { return qEnvironmentVariable("KUVO_HOME"); }
QString processRoot() { return QFileInfo(programFolder()).absolutePath(); }

} // namespace kuvo::test
