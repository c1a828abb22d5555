#include "Platform/thumbnails/FreedesktopThumbnailer.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/test/SimScope.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include "support/NativeTemporaryDir.h"
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FreedesktopThumbnailer;
using platform::Result;

// The tEXt chunks of a PNG file, read byte by byte so that a zTXt or iTXt chunk does not count.
QMap<QByteArray, QByteArray> textChunks(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray png = f.readAll();
    QMap<QByteArray, QByteArray> texts;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "tEXt") {
            const QByteArray data = png.mid(at + 8, length);
            texts.insert(data.left(data.indexOf('\0')), data.mid(data.indexOf('\0') + 1));
        }
        at += 12 + length;
    }
    return texts;
}

unsigned modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : ~0u;
}

class FreedesktopThumbnailerTest : public ::testing::Test {
protected:
    QString cache() const { return root.path() + "/cache/thumbnails"; }
    QString uriOf(const QString& path) const { return "file://" + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); }
    QString entry(const QString& flavour, const QString& path) const {
        const QByteArray md5 = QCryptographicHash::hash(uriOf(path).toLatin1(), QCryptographicHash::Md5).toHex();
        return cache() + "/" + flavour + "/" + QString::fromLatin1(md5) + ".png";
    }
    QString image(const QString& name, QSize size, Qt::GlobalColor colour = Qt::blue) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = root.path() + "/files/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    QString file(const QString& name, const QByteArray& bytes) const {
        const QString path = root.path() + "/files/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QString mtimeOf(const QString& path) {
        return QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch());
    }
    // A thumbnail as another program wrote it, with Qt's own text chunks.
    void cacheEntry(const QString& flavour, const QString& path, const QString& uri, const QString& mtime,
                    Qt::GlobalColor colour, QSize size = {12, 10}) const {
        QImage thumb(size, QImage::Format_RGB32);
        thumb.fill(colour);
        thumb.setText("Thumb::URI", uri);
        thumb.setText("Thumb::MTime", mtime);
        QDir().mkpath(QFileInfo(entry(flavour, path)).path());
        ASSERT_TRUE(thumb.save(entry(flavour, path), "PNG"));
    }
    std::optional<Result<QImage>> request(const QString& path, QSizeF size, double scale = 2.0) {
        std::optional<Result<QImage>> answer;
        auto subscription = thumbnailer.bestRepresentation(path, size, scale, sim.exec().main(),
                                                           [&](Result<QImage> r) { answer = std::move(r); });
        sim.exec().runUntilIdle();
        return answer;
    }

    varomint::test::NativeTemporaryDir root;
    platform::test::SimScope sim;
    FreedesktopThumbnailer thumbnailer{sim.exec(), cache()};
};

TEST_F(FreedesktopThumbnailerTest, AValidCachedThumbnailIsReadAsItIs) {
    const QString path = image("my photo.png", {300, 300});
    cacheEntry("large", path, uriOf(path), mtimeOf(path), Qt::red);

    const auto answer = request(path, {240, 240});
    ASSERT_TRUE(answer && answer->has_value());
    EXPECT_EQ((*answer)->size(), QSize(12, 10));
    EXPECT_EQ((*answer)->pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(FreedesktopThumbnailerTest, AStaleOrForeignCachedThumbnailIsMadeAgain) {
    struct Case { const char* name; bool otherUri; bool otherMTime; };
    for (const Case c : {Case{"changed", false, true}, Case{"foreign", true, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = image(QString::fromLatin1(c.name) + ".png", {300, 150});
        const QString mtime = c.otherMTime ? QString::number(mtimeOf(path).toLongLong() - 60) : mtimeOf(path);
        cacheEntry("large", path, c.otherUri ? uriOf(path + "x") : uriOf(path), mtime, Qt::red);

        const auto answer = request(path, {240, 240});
        ASSERT_TRUE(answer && answer->has_value());
        EXPECT_EQ((*answer)->size(), QSize(256, 128));
        EXPECT_EQ((*answer)->pixelColor(5, 5), QColor(Qt::blue));
        EXPECT_EQ(textChunks(entry("large", path)).value("Thumb::MTime"), mtimeOf(path).toLatin1());
    }
}

// An entry larger than its size class is no thumbnail of that class: it is not handed out, nor
// decoded whole, but made again at the class's size.
TEST_F(FreedesktopThumbnailerTest, ACachedThumbnailLargerThanItsSizeClassIsMadeAgain) {
    const struct {
        const char* name;
        const char* flavour;
        QSizeF requested;  // in points, at scale 2
        QSize cached;
        QSize answered;
        bool remade;
    } cases[] = {
        {"4096 px in normal", "normal", {60, 60}, {4096, 4096}, {128, 128}, true},
        {"one row too many in normal", "normal", {60, 60}, {128, 129}, {128, 128}, true},
        {"one column too many in large", "large", {120, 120}, {257, 10}, {256, 256}, true},
        {"exactly normal", "normal", {60, 60}, {128, 128}, {128, 128}, false},
        {"exactly large", "large", {120, 120}, {256, 256}, {256, 256}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = image(QStringLiteral("%1.png").arg(QLatin1String(c.name)), {300, 300});
        cacheEntry(c.flavour, path, uriOf(path), mtimeOf(path), Qt::red, c.cached);

        const auto answer = request(path, c.requested);
        ASSERT_TRUE(answer && answer->has_value());
        EXPECT_EQ((*answer)->size(), c.answered);
        EXPECT_EQ((*answer)->pixelColor(5, 5), QColor(c.remade ? Qt::blue : Qt::red));
        EXPECT_EQ(QImageReader(entry(c.flavour, path)).size(), c.answered);
    }
}

TEST_F(FreedesktopThumbnailerTest, ANewImageIsWrittenToTheFolderOfItsSizeWithTheStandardsChunks) {
    struct Case { QSizeF points; double scale; const char* flavour; QSize source; QSize thumbnail; };
    const Case cases[] = {
        {{64, 64}, 2.0, "normal", {300, 150}, {128, 64}},
        {{65, 10}, 2.0, "large", {150, 300}, {128, 256}},
        {{260, 260}, 2.0, "large", {1000, 1000}, {256, 256}},
        {{240, 240}, 2.0, "large", {50, 40}, {50, 40}},  // never enlarged
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const QString path = image(QString("sub dir/ä%1.png").arg(n++), c.source);
        const auto answer = request(path, c.points, c.scale);
        ASSERT_TRUE(answer && answer->has_value());
        EXPECT_EQ((*answer)->size(), c.thumbnail);

        const QString written = entry(c.flavour, path);
        EXPECT_EQ(QImageReader(written).size(), c.thumbnail);
        const auto texts = textChunks(written);
        EXPECT_EQ(texts.value("Thumb::URI"), uriOf(path).toLatin1());
        EXPECT_EQ(texts.value("Thumb::MTime"), mtimeOf(path).toLatin1());
        EXPECT_EQ(texts.value("Thumb::Size"), QByteArray::number(QFileInfo(path).size()));
        EXPECT_EQ(texts.value("Thumb::Mime"), "image/png");
        EXPECT_EQ(modeOf(written), 0600u);
        EXPECT_EQ(modeOf(cache() + "/" + c.flavour), 0700u);
        EXPECT_EQ(QDir(cache() + "/" + c.flavour).entryList(QDir::Files | QDir::Hidden).size(),
                  static_cast<int>(QDir(cache() + "/" + c.flavour).entryList(QDir::Files).size()))
            << "a temporary stayed behind";
    }
    EXPECT_EQ(modeOf(cache()), 0700u);
}

TEST_F(FreedesktopThumbnailerTest, AFileNoImageReaderKnowsGetsNoThumbnailAndNoFailureRecord) {
    const QString path = file("notes.txt", "just some words\n");
    const auto answer = request(path, {240, 240});
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->has_value());
    EXPECT_EQ(answer->error().domain, "QLThumbnailErrorDomain");
    EXPECT_FALSE(QDir(cache()).exists());
    EXPECT_FALSE(request(root.path() + "/files/missing.png", {240, 240})->has_value());
}

TEST_F(FreedesktopThumbnailerTest, AnImageThatCannotBeReadIsRecordedAsFailedAndNotTriedAgainUntilItChanges) {
    QByteArray broken("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const QString path = file("broken.png", broken);
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_FALSE(request(path, {240, 240})->has_value());
    const QString failed = entry("fail/varomint-pro", path);
    EXPECT_EQ(textChunks(failed).value("Thumb::URI"), uriOf(path).toLatin1());
    EXPECT_EQ(textChunks(failed).value("Thumb::MTime"), mtimeOf(path).toLatin1());
    EXPECT_EQ(modeOf(failed), 0600u);

    // Mended without a new time: the record still stands.
    image("broken.png", {20, 20});
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(request(path, {240, 240})->has_value());
    EXPECT_FALSE(QFileInfo::exists(entry("large", path)));

    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    const auto answer = request(path, {240, 240});
    ASSERT_TRUE(answer && answer->has_value());
    EXPECT_EQ((*answer)->size(), QSize(20, 20));
}

// A file whose name is not UTF-8 is read by its own bytes, never as the file whose name reads
// the same, and its cache entries are found by its URI: those bytes percent-encoded.
TEST_F(FreedesktopThumbnailerTest, AFileWhoseNameIsNotUtf8IsThumbnailedAndLookedUpByItsOwnBytes) {
    const QByteArray folder = QFile::encodeName(root.path()) + "/files";
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder)));
    const auto put = [&](const QByteArray& name, Qt::GlobalColor colour) {
        QImage picture(QSize(30, 20), QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, png.constData(), size_t(png.size())), png.size());
        ::close(fd);
        struct stat st {};
        EXPECT_EQ(::stat((folder + '/' + name).constData(), &st), 0);
        return QByteArray::number(qint64(st.st_mtim.tv_sec));
    };
    const auto entryOfUri = [&](const char* flavour, const QByteArray& uri) {
        return cache() + "/" + flavour + "/" +
               QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + ".png";
    };
    const QByteArray uri = "file://" + folder.toPercentEncoding("/") + "/a%FF.png";
    const QByteArray mtime = put("a\xff.png", Qt::blue);
    put("a\xef\xbf\xbd.png", Qt::red);

    const auto made = request(platform::pathFromNative(folder + "/a\xff.png"), {240, 240});
    ASSERT_TRUE(made && made->has_value()) << (made && !made->has_value() ? qPrintable(made->error().text) : "");
    EXPECT_EQ((*made)->pixelColor(0, 0), QColor(Qt::blue));
    const QString written = entryOfUri("large", uri);
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(textChunks(written).value("Thumb::URI"), uri);
    EXPECT_EQ(textChunks(written).value("Thumb::MTime"), mtime);

    // An entry another program made for that URI is read as it is.
    const QByteArray otherUri = "file://" + folder.toPercentEncoding("/") + "/b%FE.png";
    const QByteArray otherMtime = put("b\xfe.png", Qt::blue);
    QImage thumb(QSize(12, 10), QImage::Format_RGB32);
    thumb.fill(Qt::green);
    thumb.setText("Thumb::URI", QString::fromLatin1(otherUri));
    thumb.setText("Thumb::MTime", QString::fromLatin1(otherMtime));
    ASSERT_TRUE(thumb.save(entryOfUri("large", otherUri), "PNG"));
    const auto cached = request(platform::pathFromNative(folder + "/b\xfe.png"), {240, 240});
    ASSERT_TRUE(cached && cached->has_value());
    EXPECT_EQ((*cached)->size(), QSize(12, 10));
    EXPECT_EQ((*cached)->pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(FreedesktopThumbnailerTest, ACancelledRequestDeliversNothingAndWritesNothing) {
    const QString path = image("photo.png", {300, 300});
    bool delivered = false;
    auto subscription = thumbnailer.bestRepresentation(path, {240, 240}, 2.0, sim.exec().main(),
                                                       [&](Result<QImage>) { delivered = true; });
    subscription.cancel();
    sim.exec().runUntilIdle();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(QFileInfo::exists(entry("large", path)));
}

TEST_F(FreedesktopThumbnailerTest, TheAnswerComesOnTheRequestersQueueNotInline) {
    const QString path = image("photo.png", {30, 30});
    bool onMain = false;
    bool delivered = false;
    auto subscription = thumbnailer.bestRepresentation(path, {240, 240}, 2.0, sim.exec().main(), [&](Result<QImage>) {
        delivered = true;
        onMain = sim.exec().main().isCurrent();
    });
    EXPECT_FALSE(delivered);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(onMain);
}

}  // namespace
