#include "Platform/http/NetworkHttpClient.h"

#include "Platform/exec/Continuation.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <utility>

namespace platform {

namespace {

Error urlError(qint64 code, const QString& text) { return {QString(kURLErrorDomain), code, text}; }

Error transportError(QNetworkReply::NetworkError error, const QString& text) {
    switch (error) {
    case QNetworkReply::TimeoutError:
        return urlError(kURLErrorTimedOut, QStringLiteral("The request timed out."));
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
        return urlError(kURLErrorCannotConnectToHost, QStringLiteral("Could not connect to the server."));
    case QNetworkReply::SslHandshakeFailedError:
        return urlError(kURLErrorSecureConnectionFailed,
                        QStringLiteral("A TLS error caused the secure connection to fail."));
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return urlError(kURLErrorNotConnectedToInternet,
                        QStringLiteral("The Internet connection appears to be offline."));
    default:
        return urlError(kURLErrorUnknown, text);
    }
}

// What one exchange yields, before it becomes a response or a download.
struct Exchanged {
    std::optional<int> statusCode;
    QUrl url;
    QByteArray body;
    QString filePath;
};

using Done = std::function<void(Result<Exchanged>)>;

// Shared between the task (which may cancel it from any thread) and the loader's thread.
struct Pending {
    std::atomic<bool> cancelled{false};
};

}  // namespace

class NetworkHttpClient::Loader : public QObject {
public:
    ~Loader() override {
        // Answer every exchange still in flight, so no task waits for ever.
        const auto replies = inFlight_;
        for (QNetworkReply* reply : replies) reply->abort();
        const auto lookups = std::exchange(lookups_, {});
        for (const std::shared_ptr<Lookup>& lookup : lookups) {
            QHostInfo::abortHostLookup(lookup->id);
            lookup->done(std::unexpected(Error::cancelled()));
        }
    }

    // From any thread: the exchange runs on the loader's thread.
    void start(HttpRequest request, std::optional<QString> folder, std::shared_ptr<Pending> pending, Done done) {
        QMetaObject::invokeMethod(
            this,
            [this, request = std::move(request), folder = std::move(folder), pending = std::move(pending),
             done = std::move(done)]() mutable { perform(std::move(request), std::move(folder), pending, std::move(done)); },
            Qt::QueuedConnection);
    }

    void abort(std::shared_ptr<Pending> pending) {
        QMetaObject::invokeMethod(
            this,
            [this, pending] {
                for (QNetworkReply* reply : inFlight_)
                    if (reply->property("pending").value<quintptr>() == quintptr(pending.get())) reply->abort();
            },
            Qt::QueuedConnection);
    }

private:
    struct Exchange {
        HttpRequest request;
        std::shared_ptr<Pending> pending;
        Done done;
        QByteArray body;
        std::unique_ptr<QFile> file;
        qint64 received = 0;
        bool tooLarge = false;
        bool writeFailed = false;
    };

    // A request waiting for its server's addresses.
    struct Lookup {
        HttpRequest request;
        std::optional<QString> folder;
        std::shared_ptr<Pending> pending;
        Done done;
        int id = -1;
    };

    void perform(HttpRequest request, std::optional<QString> folder, const std::shared_ptr<Pending>& pending, Done done) {
        if (pending->cancelled) return done(std::unexpected(Error::cancelled()));
        if (!request.acceptAddress) return transfer(std::move(request), std::move(folder), pending, std::move(done), {});
        if (const QHostAddress literal(request.url.host()); !literal.isNull())
            return checked(Lookup{std::move(request), std::move(folder), pending, std::move(done)}, {literal});
        const QString host = request.url.host();
        auto lookup = std::make_shared<Lookup>(Lookup{std::move(request), std::move(folder), pending, std::move(done)});
        lookups_.insert(lookup);
        lookup->id = QHostInfo::lookupHost(host, this, [this, lookup](const QHostInfo& info) {
            if (lookups_.erase(lookup) == 0) return;
            checked(std::move(*lookup), info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
        });
    }

    void checked(Lookup lookup, const QList<QHostAddress>& addresses) {
        if (lookup.pending->cancelled) return lookup.done(std::unexpected(Error::cancelled()));
        const bool refused = addresses.isEmpty() || std::ranges::any_of(addresses, [&](const QHostAddress& address) {
                                 return !lookup.request.acceptAddress(address);
                             });
        if (refused)
            return lookup.done(std::unexpected(urlError(kURLErrorCannotConnectToHost,
                                                        QStringLiteral("Could not connect to the server."))));
        // A name is not resolved again: a second answer could name another address.
        const bool byName = QHostAddress(lookup.request.url.host()).isNull();
        transfer(std::move(lookup.request), std::move(lookup.folder), lookup.pending, std::move(lookup.done),
                 byName ? std::optional(addresses.first()) : std::nullopt);
    }

    // `pinned`: the checked address to connect to instead of resolving the name again.
    void transfer(HttpRequest request, std::optional<QString> folder, const std::shared_ptr<Pending>& pending, Done done,
                  const std::optional<QHostAddress>& pinned) {
        auto exchange = std::make_shared<Exchange>();
        if (folder) {
            const QString path = *folder + QStringLiteral("/download-") +
                                 QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
            exchange->file = std::make_unique<QFile>(path);
            if (!exchange->file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return done(std::unexpected(urlError(kURLErrorCannotCreateFile,
                                                     QStringLiteral("The downloaded file could not be created."))));
        }

        QUrl target = request.url;
        if (pinned) target.setHost(pinned->toString());
        QNetworkRequest r(target);
        for (const auto& [name, value] : request.headers) r.setRawHeader(name, value);
        const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(request.timeout);
        r.setTransferTimeout(int(std::max<qint64>(1, timeout.count())));
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.acceptAddress
                                                                     ? QNetworkRequest::ManualRedirectPolicy
                                                                     : QNetworkRequest::NoLessSafeRedirectPolicy);
        if (pinned) {
            // The server still learns, and its certificate must prove, the name that was asked for.
            QByteArray host = request.url.host(QUrl::FullyEncoded).toLatin1();
            if (request.url.port() != -1) host += ':' + QByteArray::number(request.url.port());
            r.setRawHeader("Host", host);
            r.setPeerVerifyName(request.url.host());
            r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        }
        if (request.ignoreLocalCache)
            r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

        exchange->request = std::move(request);
        exchange->pending = pending;
        exchange->done = std::move(done);
        QNetworkReply* reply = manager_.sendCustomRequest(r, exchange->request.method, exchange->request.body);
        reply->setProperty("pending", QVariant::fromValue(quintptr(pending.get())));
        inFlight_.insert(reply);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange] { take(*reply, *exchange); });
        QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, exchange] { finish(reply, *exchange); });
    }

    static void take(QNetworkReply& reply, Exchange& exchange) {
        // An aborted reply (cancelled, too large, or torn down as the program ends) is closed:
        // there is nothing more to read, and Qt warns of a read from it.
        if (exchange.tooLarge || exchange.writeFailed || !reply.isOpen()) return;
        const QByteArray chunk = reply.readAll();
        exchange.received += chunk.size();
        const qint64 limit = exchange.request.maxBytes;
        if (limit >= 0 && exchange.received > limit) {
            exchange.tooLarge = true;
            reply.abort();
            return;
        }
        if (!exchange.file) {
            exchange.body.append(chunk);
        } else if (exchange.file->write(chunk) != chunk.size()) {
            exchange.writeFailed = true;
            reply.abort();
        }
    }

    void finish(QNetworkReply* reply, Exchange& exchange) {
        inFlight_.remove(reply);
        reply->deleteLater();
        take(*reply, exchange);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        Result<Exchanged> result = [&]() -> Result<Exchanged> {
            if (exchange.pending->cancelled) return std::unexpected(Error::cancelled());
            if (exchange.tooLarge)
                return std::unexpected(urlError(kURLErrorDataLengthExceedsMaximum,
                                                QStringLiteral("The resource exceeds the maximum size.")));
            if (exchange.writeFailed)
                return std::unexpected(urlError(kURLErrorCannotCreateFile,
                                                QStringLiteral("The downloaded file could not be written.")));
            // An answer with an error status is still an answer.
            if (reply->error() != QNetworkReply::NoError && !status.isValid())
                return std::unexpected(transportError(reply->error(), reply->errorString()));
            Exchanged out;
            if (status.isValid()) out.statusCode = status.toInt();
            // A checked request follows no redirect: its address is the one asked for.
            out.url = exchange.request.acceptAddress ? exchange.request.url : reply->url();
            out.body = std::move(exchange.body);
            if (exchange.file) out.filePath = exchange.file->fileName();
            return out;
        }();
        if (exchange.file) {
            exchange.file->close();
            if (!result) exchange.file->remove();
        }
        exchange.done(std::move(result));
    }

    QNetworkAccessManager manager_{this};
    QSet<QNetworkReply*> inFlight_;
    std::set<std::shared_ptr<Lookup>> lookups_;
};

NetworkHttpClient::NetworkHttpClient() : loader_(std::make_unique<Loader>()) {}

NetworkHttpClient::~NetworkHttpClient() = default;

namespace {

Error refusedUrl(const QUrl& url) {
    return urlError(kURLErrorUnsupportedURL, QStringLiteral("unsupported URL: ") + url.toString());
}

}  // namespace

Task<Result<HttpResponse>> NetworkHttpClient::send(HttpRequest request) {
    if (!isPermittedHttpUrl(request.url)) co_return std::unexpected(refusedUrl(request.url));
    auto pending = std::make_shared<Pending>();
    Loader* loader = loader_.get();
    auto start = [loader, request, pending](Continuation<HttpResponse> c) {
        loader->start(request, std::nullopt, pending, [c](Result<Exchanged> r) {
            if (!r) return c.fail(r.error());
            c.resume(HttpResponse{r->statusCode, r->url, std::move(r->body)});
        });
    };
    auto cancel = [loader, pending] {
        pending->cancelled = true;
        loader->abort(pending);
    };
    co_return co_await withContinuation<HttpResponse>(start, cancel);
}

Task<Result<HttpDownload>> NetworkHttpClient::download(HttpRequest request, QString temporaryFolder) {
    if (!isPermittedHttpUrl(request.url)) co_return std::unexpected(refusedUrl(request.url));
    auto pending = std::make_shared<Pending>();
    Loader* loader = loader_.get();
    auto start = [loader, request, temporaryFolder, pending](Continuation<HttpDownload> c) {
        loader->start(request, temporaryFolder, pending, [c](Result<Exchanged> r) {
            if (!r) return c.fail(r.error());
            c.resume(HttpDownload{r->statusCode, r->url, r->filePath});
        });
    };
    auto cancel = [loader, pending] {
        pending->cancelled = true;
        loader->abort(pending);
    };
    co_return co_await withContinuation<HttpDownload>(start, cancel);
}

}  // namespace platform
