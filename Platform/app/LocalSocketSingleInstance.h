#pragma once

#include "Platform/app/SingleInstance.h"
#include "Platform/core/Subscribers.h"
#include "Platform/exec/WorkItem.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

class Queue;

// The single-instance channel as a local socket in the user's private runtime folder (0700).
// A connection carries one request, a line that is exactly "reopen" or "replace", optionally
// followed by a space and the sender's process id; it is answered "ok", anything else
// "error: <why>", and then closed. Connections from another user are dropped. One that sends
// no complete line within `Timeouts::request` is closed, and at most kMaximumWaiting wait at
// once (a new one closes the oldest), so held connections never use up the descriptors. [main]
class LocalSocketSingleInstance : public SingleInstance {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{2000};
        std::chrono::milliseconds answer{5000};
        std::chrono::milliseconds release{5000};  // replace: for the old instance to let go
        std::chrono::milliseconds request{5000};  // for a peer to send its whole line
    };
    static constexpr int kMaximumWaiting = 32;

    // `folder` holds the socket; it must be private to the user. `queue` (the main queue)
    // closes the connections that say nothing in time.
    LocalSocketSingleInstance(QString folder, Queue& queue);
    LocalSocketSingleInstance(QString folder, Queue& queue, Timeouts timeouts);
    ~LocalSocketSingleInstance() override;

    Claim claim(const QString& identifier, Mode mode) override;
    Subscription onReopen(Cb<std::optional<qint64>> handler) override;
    Subscription onReplaceRequest(Cb<> handler) override;
    void release() override;

    QString socketPath(const QString& identifier) const;

private:
    enum class Reply { answered, unreachable, noAnswer };
    // A connection that has not sent its request yet.
    struct Waiting {
        QPointer<QLocalSocket> socket;
        WorkItem deadline;
    };

    Reply send(const QString& path, const QByteArray& line, bool waitForRelease) const;
    bool listen(const QString& path);
    void acceptConnections();
    void wait(QLocalSocket* socket);
    void stopWaiting(const QLocalSocket* socket);
    void readRequest(QLocalSocket* socket);

    const QString folder_;
    Queue& queue_;
    const Timeouts timeouts_;
    std::unique_ptr<QLocalServer> server_;
    std::deque<Waiting> waiting_;  // oldest first
    Subscribers<std::optional<qint64>> reopen_;
    Subscribers<> replace_;
};

}  // namespace platform
