#include "Platform/test/LogindMock.h"

namespace platform::test {

using namespace Qt::StringLiterals;

LogindMock::LogindMock(const QString& busAddress, const QString& connectionName)
    : process_({busAddress, connectionName, u"logind"_s, u"org.freedesktop.login1"_s}) {}

}  // namespace platform::test
