#pragma once

#include "Platform/atspi/AtspiNode.h"
#include "Platform/atspi/AtspiObject.h"
#include "Platform/core/Types.h"

#include <QHash>
#include <QList>
#include <QString>

#include <expected>
#include <mutex>
#include <optional>

namespace platform::atspi {

// The calls made on the accessibility bus (AT-SPI 2). It finds the bus through the session
// bus's org.a11y.Bus, connects to it privately, and reconnects once the bus goes and comes
// back. Every answer comes from another process and is checked and bounded: types, lengths and
// counts; every call has a timeout. Thread-safe; no lock is held while a call waits.
class AtspiClient {
public:
    enum class Failure {
        noBus,     // no accessibility bus, or no session bus to ask for it
        gone,      // the application or the object is not there (any more)
        timedOut,  // no answer within the timeout
        failed,    // an answer of the wrong form, or a refusal
    };

    // The fields a read asks of one object.
    struct Request {
        AtspiObject object;
        bool details = true;  // role, name, states
        bool children = false;
        bool keyBinding = false;
    };

    static constexpr qsizetype kMaxNameLength = 1024;
    static constexpr qsizetype kMaxKeyBindingLength = 256;
    static constexpr qsizetype kMaxChildren = 4096;

    // `sessionBusConnectionName` names a QDBusConnection to the session bus whose org.a11y.Bus
    // tells the accessibility bus; without one, a connection of its own to the environment's
    // session bus, made when first needed.
    explicit AtspiClient(std::optional<QString> sessionBusConnectionName = std::nullopt);
    ~AtspiClient();
    AtspiClient(const AtspiClient&) = delete;
    AtspiClient& operator=(const AtspiClient&) = delete;

    // The root of the process's registered application.
    [[nodiscard]] std::expected<AtspiObject, Failure> application(qint32 pid, Duration timeout);
    // Reads every request at once and waits for all answers: one per request, in order, nothing
    // for an object that is gone. A timeout or a lost application fails the whole read.
    [[nodiscard]] std::expected<QList<std::optional<AtspiNode>>, Failure> read(const QList<Request>& requests, Duration timeout);
    // org.a11y.atspi.Action.DoAction; whether the application says it did it.
    [[nodiscard]] std::expected<bool, Failure> doAction(const AtspiObject& object, qint32 index, Duration timeout);

private:
    // The connection's name once connected; tries to connect when there is none.
    std::optional<QString> connection(Duration timeout);
    std::optional<QString> sessionConnection();
    void dropConnection(const QString& name);
    [[nodiscard]] std::expected<qint32, Failure> processOf(const QString& connectionName, const QString& busName, Duration timeout);

    const std::optional<QString> sessionBus_;
    std::mutex mutex_;  // guards the three below
    QString ownSessionBus_;
    QString connectionName_;
    QHash<QString, qint32> pids_;  // unique bus names are never reused while the bus lives
};

}  // namespace platform::atspi
