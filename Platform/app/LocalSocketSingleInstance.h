#pragma once

#include "Platform/app/SingleInstance.h"
#include "Platform/core/Subscribers.h"

#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

namespace platform {

// The single-instance channel as a local socket in the user's private runtime folder (0700),
// one line per request: "reopen <pid>" or "replace <pid>", answered by "ok". Connections from
// another user are dropped. [main]
class LocalSocketSingleInstance : public SingleInstance {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{1000};
        std::chrono::milliseconds answer{2000};
        std::chrono::milliseconds release{5000};  // replace: for the old instance to let go
    };

    // `folder` holds the socket; it must be private to the user.
    explicit LocalSocketSingleInstance(QString folder);
    LocalSocketSingleInstance(QString folder, Timeouts timeouts);
    ~LocalSocketSingleInstance() override;

    Claim claim(const QString& identifier, Mode mode) override;
    Subscription onReopen(Cb<std::optional<qint64>> handler) override;
    Subscription onReplaceRequest(Cb<> handler) override;
    void release() override;

    QString socketPath(const QString& identifier) const;

private:
    enum class Reply { answered, unreachable, noAnswer };
    Reply send(const QString& path, const QByteArray& line, bool waitForRelease) const;
    bool listen(const QString& path);
    void acceptConnections();
    void handle(const QByteArray& line);

    const QString folder_;
    const Timeouts timeouts_;
    std::unique_ptr<QLocalServer> server_;
    Subscribers<std::optional<qint64>> reopen_;
    Subscribers<> replace_;
};

}  // namespace platform
