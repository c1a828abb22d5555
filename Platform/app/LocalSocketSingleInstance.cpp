#include "Platform/app/LocalSocketSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr QByteArrayView kReopen{"reopen"};
constexpr QByteArrayView kReplace{"replace"};
constexpr QByteArrayView kOk{"ok\n"};
constexpr qsizetype kMaximumLine = 256;

bool peerIsSameUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == ::getuid();
}

QByteArray requestLine(QByteArrayView verb) {
    return verb.toByteArray() + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

}  // namespace

LocalSocketSingleInstance::LocalSocketSingleInstance(QString folder)
    : LocalSocketSingleInstance(std::move(folder), Timeouts{}) {}

LocalSocketSingleInstance::LocalSocketSingleInstance(QString folder, Timeouts timeouts)
    : folder_(std::move(folder)), timeouts_(timeouts) {}

LocalSocketSingleInstance::~LocalSocketSingleInstance() { release(); }

QString LocalSocketSingleInstance::socketPath(const QString& identifier) const {
    // The identifier is ours (the bundle identifier), yet keep it to one path component.
    QString name = identifier;
    name.replace(u'/', u'_');
    return folder_ + u'/' + name + QStringLiteral(".instance");
}

LocalSocketSingleInstance::Reply LocalSocketSingleInstance::send(const QString& path, const QByteArray& line,
                                                                 bool waitForRelease) const {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(timeouts_.connect.count()))) return Reply::unreachable;
    socket.write(line);
    if (!socket.waitForBytesWritten(int(timeouts_.answer.count()))) return Reply::noAnswer;
    QByteArray answer;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!answer.contains('\n') && elapsed.elapsed() < timeouts_.answer.count()) {
        if (!socket.waitForReadyRead(int(timeouts_.answer.count() - elapsed.elapsed()))) break;
        answer += socket.readAll();
    }
    if (answer != kOk) return Reply::noAnswer;
    if (waitForRelease && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(int(timeouts_.release.count()));
    return Reply::answered;
}

bool LocalSocketSingleInstance::listen(const QString& path) {
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // A socket file nobody answers: left by an instance that is gone.
        QLocalServer::removeServer(path);
        if (!server->listen(path)) return false;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] { acceptConnections(); });
    server_ = std::move(server);
    return true;
}

SingleInstance::Claim LocalSocketSingleInstance::claim(const QString& identifier, Mode mode) {
    Claim claim;
    if (server_ || folder_.isEmpty()) return claim;
    QDir().mkpath(folder_);
    const QString path = socketPath(identifier);
    if (QFile::exists(path)) {
        const Reply reply = send(path, requestLine(mode == Mode::handOver ? kReopen : kReplace), mode == Mode::replace);
        if (reply == Reply::answered && mode == Mode::handOver) {
            claim.outcome = Outcome::handedOver;
            return claim;
        }
        claim.replacedRunning = reply == Reply::answered;
        claim.foundStale = reply != Reply::answered;
        if (claim.foundStale) QLocalServer::removeServer(path);
    }
    // Without a channel the instance still runs; it only cannot be reached by a later start.
    listen(path);
    return claim;
}

void LocalSocketSingleInstance::acceptConnections() {
    while (server_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        if (!peerIsSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaximumLine) socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaximumLine).trimmed();
            const bool replacing = line.startsWith(kReplace.toByteArray());
            socket->write(kOk.toByteArray());
            socket->flush();
            if (replacing) {
                // Free the channel before quitting, so the new instance can listen on it; the
                // open connection tells it when we have let go.
                release();
                socket->disconnectFromServer();
            }
            handle(line);
        });
    }
}

void LocalSocketSingleInstance::handle(const QByteArray& line) {
    const QList<QByteArray> parts = line.split(' ');
    std::optional<qint64> pid;
    if (parts.size() == 2) {
        bool ok = false;
        const qint64 value = parts[1].toLongLong(&ok);
        if (ok && value > 0) pid = value;
    }
    if (parts.value(0) == kReopen) reopen_.notify(pid);
    else if (parts.value(0) == kReplace) replace_.notify();
}

Subscription LocalSocketSingleInstance::onReopen(Cb<std::optional<qint64>> handler) {
    return reopen_.add(std::move(handler));
}

Subscription LocalSocketSingleInstance::onReplaceRequest(Cb<> handler) { return replace_.add(std::move(handler)); }

void LocalSocketSingleInstance::release() {
    if (!server_) return;
    server_->close();  // removes the socket file
    server_.release()->deleteLater();
}

}  // namespace platform
