#include "Platform/app/LocalSocketSingleInstance.h"

#include "Platform/exec/Queue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <expected>
#include <utility>

namespace platform {

namespace {

constexpr QByteArrayView kReopen{"reopen"};
constexpr QByteArrayView kReplace{"replace"};
constexpr QByteArrayView kOk{"ok\n"};
constexpr QByteArrayView kErrorPrefix{"error: "};
constexpr qsizetype kMaximumLine = 256;
constexpr qsizetype kMaximumPidDigits = 18;  // stays within qint64

bool peerIsSameUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == ::getuid();
}

QByteArray requestLine(QByteArrayView verb) {
    return verb.toByteArray() + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

struct Request {
    bool replace = false;
    std::optional<qint64> senderPid;
};

// A process id as the sender writes it: decimal digits only, not zero.
std::optional<qint64> parsePid(QByteArrayView text) {
    if (text.isEmpty() || text.size() > kMaximumPidDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const qint64 pid = text.toLongLong();
    return pid > 0 ? std::optional(pid) : std::nullopt;
}

// One request line without its line feed, matched exactly: a verb, or a verb, one space and a
// process id. Anything else is refused with the reason the peer is told.
std::expected<Request, QByteArrayView> parseRequest(QByteArrayView line) {
    if (line.isEmpty()) return std::unexpected(QByteArrayView("empty message"));
    for (const QByteArrayView verb : {kReopen, kReplace}) {
        if (!line.startsWith(verb)) continue;
        const QByteArrayView rest = line.sliced(verb.size());
        Request request{verb == kReplace, std::nullopt};
        if (rest.isEmpty()) return request;
        if (rest.front() != ' ') break;
        request.senderPid = parsePid(rest.sliced(1));
        if (!request.senderPid) break;
        return request;
    }
    return std::unexpected(QByteArrayView("unknown message"));
}

void answer(QLocalSocket& socket, QByteArrayView text) {
    socket.write(text.data(), text.size());
    socket.flush();
}

void refuse(QLocalSocket& socket, QByteArrayView reason) {
    answer(socket, kErrorPrefix.toByteArray() + reason.toByteArray() + '\n');
    socket.disconnectFromServer();
}

}  // namespace

LocalSocketSingleInstance::LocalSocketSingleInstance(QString folder, Queue& queue)
    : LocalSocketSingleInstance(std::move(folder), queue, Timeouts{}) {}

LocalSocketSingleInstance::LocalSocketSingleInstance(QString folder, Queue& queue, Timeouts timeouts)
    : folder_(std::move(folder)), queue_(queue), timeouts_(timeouts) {}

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
        wait(socket);
    }
}

void LocalSocketSingleInstance::wait(QLocalSocket* socket) {
    if (waiting_.size() >= std::size_t(kMaximumWaiting)) {
        const QPointer<QLocalSocket> oldest = waiting_.front().socket;
        stopWaiting(oldest);
        if (oldest) oldest->abort();
    }
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
        stopWaiting(socket);
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequest(socket); });
    WorkItem deadline = queue_.postAfter(timeouts_.request, [this, weak = QPointer(socket)] {
        stopWaiting(weak);
        if (weak) weak->abort();
    });
    waiting_.push_back({socket, std::move(deadline)});
    // Bytes may have come with the connection, before readyRead was connected.
    if (socket->bytesAvailable() > 0) readRequest(socket);
}

void LocalSocketSingleInstance::stopWaiting(const QLocalSocket* socket) {
    const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                 [socket](const Waiting& w) { return w.socket == socket; });
    if (it == waiting_.end()) return;
    it->deadline.cancel();
    waiting_.erase(it);
}

void LocalSocketSingleInstance::readRequest(QLocalSocket* socket) {
    if (!std::any_of(waiting_.begin(), waiting_.end(), [socket](const Waiting& w) { return w.socket == socket; }))
        return;  // answered already
    if (!socket->canReadLine() && socket->bytesAvailable() <= kMaximumLine) return;
    stopWaiting(socket);
    QByteArray line = socket->readLine(kMaximumLine + 1);
    if (!line.endsWith('\n')) return refuse(*socket, "message too long");
    line.chop(1);
    const std::expected<Request, QByteArrayView> request = parseRequest(line);
    if (!request) return refuse(*socket, request.error());
    answer(*socket, kOk);
    if (request->replace) {
        // Free the channel before quitting, so the new instance can listen on it; the closed
        // connection tells it when we have let go.
        release();
        socket->disconnectFromServer();
        replace_.notify();
        return;
    }
    socket->disconnectFromServer();
    reopen_.notify(request->senderPid);
}

Subscription LocalSocketSingleInstance::onReopen(Cb<std::optional<qint64>> handler) {
    return reopen_.add(std::move(handler));
}

Subscription LocalSocketSingleInstance::onReplaceRequest(Cb<> handler) { return replace_.add(std::move(handler)); }

void LocalSocketSingleInstance::release() {
    if (!server_) return;
    // Connections still waiting get no answer from an instance that lets go.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        waiting.deadline.cancel();
        if (waiting.socket) waiting.socket->abort();
    }
    // The accepted sockets go with the server, later; none may reach us after this.
    for (QLocalSocket* socket : server_->findChildren<QLocalSocket*>())
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
    server_->close();  // removes the socket file
    server_.release()->deleteLater();
}

}  // namespace platform
