#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace platform::test {

// An environment variable set for a test's time; the earlier value, or its absence, comes back
// when the scope ends.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironmentVariable() {
        if (had_) qputenv(name_, saved_);
        else qunsetenv(name_);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* name_;
    QByteArray saved_;
    bool had_;
};

}  // namespace platform::test
