#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/test/SimScope.h"
#include "Platform/thumbnails/FreedesktopThumbnailer.h"
#include "Platform/thumbnails/Thumbnailer1Client.h"

#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QCryptographicHash>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include "support/NativeTemporaryDir.h"
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;
using platform::FreedesktopThumbnailer;
using platform::Result;
using platform::Thumbnailer1Client;
using varomint::test::PrivateSessionBus;

constexpr auto kService = "org.freedesktop.thumbnails.Thumbnailer1"_L1;
constexpr auto kPath = "/org/freedesktop/thumbnails/Thumbnailer1"_L1;

// What the stand-in was asked, one line per Queue call: "uri mime flavour scheduler".
struct Requests {
    QStringList seen;
    int finished = 0;  // requests the stand-in reported done
};

// The desktop's thumbnailer as tumbler serves it: PDFs for file:// URIs (and ODF text only for
// another scheme); it writes a PDF's thumbnail into the cache, then says it is ready and done,
// and fails every file whose name says so.
class StandInThumbnailer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.thumbnails.Thumbnailer1")

public:
    StandInThumbnailer(QObject* parent, QString cache, Requests& requests)
        : QDBusAbstractAdaptor(parent), cache_(std::move(cache)), requests_(requests) {}

public slots:
    uint Queue(const QStringList& uris, const QStringList& mimeTypes, const QString& flavour, const QString& scheduler,
               uint dequeue) {
        (void)dequeue;
        requests_.seen << uris.join(u',') + u' ' + mimeTypes.join(u',') + u' ' + flavour + u' ' + scheduler;
        const uint handle = ++last_;
        QTimer::singleShot(0, this, [this, handle, uris, flavour] {
            for (const QString& uri : uris) {
                // The file the URI names by its bytes, as the desktop's service reads it.
                const QString path = platform::filePathOfUrl(QUrl(uri));
                if (path.contains(u"broken")) {
                    emit Error(handle, {uri}, 1, u"cannot read"_s);
                    continue;
                }
                QImage made(flavour == u"large" ? 256 : 128, 90, QImage::Format_RGB32);
                made.fill(Qt::darkCyan);
                made.setText(u"Thumb::URI"_s, uri);
                struct stat st {};
                if (::stat(platform::nativePath(path).constData(), &st) != 0) {
                    emit Error(handle, {uri}, 1, u"no such file"_s);
                    continue;
                }
                made.setText(u"Thumb::MTime"_s, QString::number(qint64(st.st_mtim.tv_sec)));
                const QString entry = cache_ + u'/' + flavour + u'/' +
                                      QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex()) +
                                      u".png"_s;
                QDir().mkpath(QFileInfo(entry).path());
                made.save(entry, "PNG");
                emit Ready(handle, {uri});
            }
            emit Finished(handle);
            ++requests_.finished;
        });
        return handle;
    }
    QStringList GetSupported(QStringList& mimeTypes) {
        mimeTypes = {u"application/pdf"_s, u"application/vnd.oasis.opendocument.text"_s};
        return {u"file"_s, u"sftp"_s};
    }

signals:
    void Ready(uint handle, const QStringList& uris);
    void Error(uint handle, const QStringList& failedUris, int errorCode, const QString& message);
    void Finished(uint handle);

private:
    QString cache_;
    Requests& requests_;
    uint last_ = 0;
};

class Thumbnailer1ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(serviceSide.isConnected() && clientSide.isConnected());
        new StandInThumbnailer(&object, cache(), requests);
        ASSERT_TRUE(serviceSide.bus().registerObject(QString(kPath), &object, QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(serviceSide.bus().registerService(QString(kService)));
    }

    QString cache() const { return root.path() + u"/thumbnails"_s; }
    QString file(const QString& name) const {
        const QString path = root.path() + u"/files/"_s + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        return path;
    }
    static QString uriOf(const QString& path) { return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()); }

    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return varomint::test::pumpUntil(done, [&] { sim.exec().runUntilIdle(); }, timeout);
    }

    // A thumbnailer that knows the stand-in's types; nullptr when the client is left out.
    std::unique_ptr<FreedesktopThumbnailer> thumbnailer(const QString& connection) {
        auto client = std::make_unique<Thumbnailer1Client>(connection);
        const Thumbnailer1Client* seen = client.get();
        EXPECT_TRUE(pumpUntil([&] { return seen->knowsSupportedTypes(); }));
        return std::make_unique<FreedesktopThumbnailer>(sim.exec(), cache(), std::move(client));
    }

    std::optional<Result<QImage>> thumbnailOf(FreedesktopThumbnailer& t, const QString& path) {
        std::optional<Result<QImage>> answer;
        auto subscription = t.bestRepresentation(path, QSizeF(260, 260), 2, sim.exec().main(),
                                                 [&](Result<QImage> result) { answer = std::move(result); });
        pumpUntil([&] { return answer.has_value(); });
        return answer;
    }

    varomint::test::NativeTemporaryDir root;
    PrivateSessionBus bus;
    PrivateSessionBus::Connection serviceSide{bus.address(), u"varomint-thumbnailer-service"_s};
    PrivateSessionBus::Connection clientSide{bus.address(), u"varomint-thumbnailer-client"_s};
    QObject object;
    Requests requests;
    platform::test::SimScope sim;
};

TEST_F(Thumbnailer1ServiceTest, TheTypesTheServiceServesForFilesCanGetThumbnailsBesideTheReadableImages) {
    EXPECT_TRUE(Thumbnailer1Client::isOffered(clientSide.name()));
    const auto t = thumbnailer(clientSide.name());
    const struct {
        const char* type;
        bool thumbnailed;
    } cases[] = {
        {"image/png", true},                                   // an image reader knows it
        {"application/pdf", true},                             // the service serves it for files
        {"application/vnd.oasis.opendocument.text", false},    // only for another scheme
        {"video/mp4", false},                                  // served by nobody
    };
    for (const auto& c : cases) EXPECT_EQ(t->canThumbnail(QString::fromLatin1(c.type)), c.thumbnailed) << c.type;
}

TEST_F(Thumbnailer1ServiceTest, AFileNoImageReaderKnowsGetsTheThumbnailTheServiceWroteToTheCache) {
    const auto t = thumbnailer(clientSide.name());
    const QString pdf = file(u"report.pdf"_s);
    const auto answer = thumbnailOf(*t, pdf);
    ASSERT_TRUE(answer.has_value()) << "no answer came";
    ASSERT_TRUE(answer->has_value()) << answer->error().text.toStdString();
    EXPECT_EQ((*answer)->size(), QSize(256, 90));
    EXPECT_EQ((*answer)->pixelColor(5, 5), QColor(Qt::darkCyan));
    // 260 points at scale 2 need the large flavour.
    EXPECT_EQ(requests.seen, QStringList{uriOf(pdf) + u" application/pdf large default"_s});

    // The cached entry answers the next request without the service.
    const auto again = thumbnailOf(*t, pdf);
    ASSERT_TRUE(again.has_value() && again->has_value());
    EXPECT_EQ(requests.seen.size(), 1);
}

// A file whose name is not UTF-8 is handed to the service by a URI of its own bytes, never as the
// file whose name reads the same.
TEST_F(Thumbnailer1ServiceTest, AFileWhoseNameIsNotUtf8IsAskedForByItsOwnBytes) {
    const auto t = thumbnailer(clientSide.name());
    const QString lookalike = file(u"report\uFFFD.pdf"_s);
    const QByteArray folder = QFile::encodeName(QFileInfo(lookalike).path());
    const int fd = ::open((folder + "/report\xff.pdf").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "%PDF-1.4\n", 9), 9);
    ::close(fd);
    const auto answer = thumbnailOf(*t, platform::pathFromNative(folder + "/report\xff.pdf"));
    ASSERT_TRUE(answer.has_value()) << "no answer came";
    ASSERT_TRUE(answer->has_value()) << answer->error().text.toStdString();
    EXPECT_EQ((*answer)->pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_EQ(requests.seen, QStringList{u"file://"_s + QString::fromLatin1(folder.toPercentEncoding("/")) +
                                         u"/report%FF.pdf application/pdf large default"_s});
}

TEST_F(Thumbnailer1ServiceTest, AFileTheServiceFailsOrCannotServeFailsInsteadOfWaiting) {
    const auto t = thumbnailer(clientSide.name());
    const auto broken = thumbnailOf(*t, file(u"broken.pdf"_s));
    ASSERT_TRUE(broken.has_value()) << "a failed request never answered";
    EXPECT_FALSE(broken->has_value());
    const auto video = thumbnailOf(*t, file(u"clip.mp4"_s));
    ASSERT_TRUE(video.has_value());
    EXPECT_FALSE(video->has_value());
    EXPECT_EQ(requests.seen.size(), 1) << "a type the service does not serve was sent to it";
}

TEST_F(Thumbnailer1ServiceTest, WithoutTheServiceOnlyReadableImagesCanGetThumbnails) {
    PrivateSessionBus empty;
    PrivateSessionBus::Connection other{empty.address(), u"varomint-thumbnailer-empty"_s};
    ASSERT_TRUE(other.isConnected());
    EXPECT_FALSE(Thumbnailer1Client::isOffered(other.name()));
    const auto t = thumbnailer(other.name());
    EXPECT_TRUE(t->canThumbnail(u"image/png"_s));
    EXPECT_FALSE(t->canThumbnail(u"application/pdf"_s));
    const auto answer = thumbnailOf(*t, file(u"report.pdf"_s));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
}

TEST_F(Thumbnailer1ServiceTest, ACancelledRequestDeliversNothing) {
    const auto t = thumbnailer(clientSide.name());
    bool delivered = false;
    auto subscription = t->bestRepresentation(file(u"report.pdf"_s), QSizeF(64, 64), 1, sim.exec().main(),
                                              [&](Result<QImage>) { delivered = true; });
    ASSERT_TRUE(pumpUntil([&] { return !requests.seen.isEmpty(); }));
    subscription.cancel();
    ASSERT_TRUE(pumpUntil([&] { return requests.finished == 1; }));
    // The service's signals reach the client after it sent them.
    pumpUntil([&] { return delivered; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(requests.seen.constFirst().endsWith(u" normal default"_s));
}

}  // namespace

#include "Thumbnailer1ServiceTest.moc"
