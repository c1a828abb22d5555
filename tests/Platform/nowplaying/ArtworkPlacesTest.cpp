#include "Platform/nowplaying/ArtworkPlaces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ArtworkPlaces;
using platform::ArtworkSourceKind;

QByteArray png() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

// A folder of the user's own (the tests' home) and a folder outside every allowed one.
class ArtworkPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(outside.isValid());
        places.folders = {QDir(home.path()).canonicalPath()};
        places.owner = ::getuid();
    }

    QTemporaryDir home;
    // Not among the places: the build folder, next to the test program.
    QTemporaryDir outside{QCoreApplication::applicationDirPath() + QStringLiteral("/artwork-outside-XXXXXX")};
    ArtworkPlaces places;
};

TEST_F(ArtworkPlacesTest, OnlyTheUsersOwnFilesAndHttpsAreRead) {
    const QString cover = home.filePath("cover.png");
    const QString foreign = outside.filePath("cover.png");
    ASSERT_TRUE(write(cover, png()));
    ASSERT_TRUE(write(foreign, png()));
    ASSERT_TRUE(QFile::link(foreign, home.filePath("link-out.png")));
    ASSERT_TRUE(QFile::link("/etc/passwd", home.filePath("passwd.png")));
    ASSERT_TRUE(QDir(home.path()).mkpath("sub"));

    struct Case {
        const char* what;
        QString url;
        ArtworkSourceKind expected;
    };
    const Case cases[] = {
        {"a cover in the user's folder", fileUrl(cover), ArtworkSourceKind::localFile},
        {"the same through a dot-dot path", fileUrl(home.filePath("sub/../cover.png")), ArtworkSourceKind::localFile},
        {"a system file", "file:///etc/passwd", ArtworkSourceKind::refused},
        {"a file outside the user's folders", fileUrl(foreign), ArtworkSourceKind::refused},
        {"a link in the user's folder to a file outside", fileUrl(home.filePath("link-out.png")), ArtworkSourceKind::refused},
        {"a link to a system file", fileUrl(home.filePath("passwd.png")), ArtworkSourceKind::refused},
        {"a dot-dot path out of the user's folder", fileUrl(home.filePath("../../etc/passwd")), ArtworkSourceKind::refused},
        {"a file that does not exist", fileUrl(home.filePath("missing.png")), ArtworkSourceKind::refused},
        {"a file on another machine", "file://elsewhere" + home.filePath("cover.png"), ArtworkSourceKind::refused},
        {"a folder-named prefix is not the folder", fileUrl(home.path() + "-other/cover.png"), ArtworkSourceKind::refused},
        {"https", "https://covers.example/a.png", ArtworkSourceKind::https},
        // This machine and the networks that trust it are no place to fetch from.
        {"https to a loopback address", "https://127.0.0.1:8080/cover.png", ArtworkSourceKind::refused},
        {"https to any loopback address", "https://127.9.9.9/a.png", ArtworkSourceKind::refused},
        {"https to the IPv6 loopback", "https://[::1]/a.png", ArtworkSourceKind::refused},
        {"https to a mapped IPv4 loopback", "https://[::ffff:127.0.0.1]/a.png", ArtworkSourceKind::refused},
        {"https to the unspecified address", "https://0.0.0.0/a.png", ArtworkSourceKind::refused},
        {"https to the IPv6 unspecified address", "https://[::]/a.png", ArtworkSourceKind::refused},
        {"https to a 10/8 address", "https://10.1.2.3/a.png", ArtworkSourceKind::refused},
        {"https to a 172.16/12 address", "https://172.31.255.1/a.png", ArtworkSourceKind::refused},
        {"https to a 192.168/16 address", "https://192.168.1.1/a.png", ArtworkSourceKind::refused},
        {"https to a mapped private address", "https://[::ffff:192.168.1.1]/a.png", ArtworkSourceKind::refused},
        {"https to a link-local address", "https://169.254.169.254/a.png", ArtworkSourceKind::refused},
        {"https to an IPv6 link-local address", "https://[fe80::1]/a.png", ArtworkSourceKind::refused},
        {"https to a unique-local address", "https://[fd12:3456::1]/a.png", ArtworkSourceKind::refused},
        {"https to a site-local IPv6 address", "https://[fec0::1]/a.png", ArtworkSourceKind::refused},
        {"https to the shared address space", "https://100.64.0.1/a.png", ArtworkSourceKind::refused},
        {"https to the top of the shared address space", "https://100.127.255.254/a.png", ArtworkSourceKind::refused},
        {"https to a multicast address", "https://224.0.0.251/a.png", ArtworkSourceKind::refused},
        {"https to an IPv6 multicast address", "https://[ff02::1]/a.png", ArtworkSourceKind::refused},
        {"https to the broadcast address", "https://255.255.255.255/a.png", ArtworkSourceKind::refused},
        {"https to a public address", "https://93.184.216.34/a.png", ArtworkSourceKind::https},
        {"https to an address just outside the shared space", "https://100.128.0.1/a.png", ArtworkSourceKind::https},
        {"https to an address just outside 172.16/12", "https://172.32.0.1/a.png", ArtworkSourceKind::https},
        {"https to a public IPv6 address", "https://[2606:2800:220:1::1]/a.png", ArtworkSourceKind::https},
        {"plain http", "http://covers.example/a.png", ArtworkSourceKind::refused},
        {"a data address", "data:image/png;base64,AAAA", ArtworkSourceKind::refused},
        {"no scheme", home.filePath("cover.png"), ArtworkSourceKind::refused},
        {"garbage", "::not a url::", ArtworkSourceKind::refused},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::artworkSourceFor(c.url, places).kind, c.expected) << c.what;
    EXPECT_EQ(platform::artworkSourceFor(fileUrl(cover), places).localPath, QDir(home.path()).canonicalPath() + "/cover.png");
}

TEST_F(ArtworkPlacesTest, AnOpenedCoverIsCheckedAgain) {
    const QString cover = home.filePath("cover.png");
    ASSERT_TRUE(write(cover, png()));
    const QString large = home.filePath("large.png");
    ASSERT_TRUE(write(large, QByteArray(2048, 'x')));
    const QString pipe = home.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(cover, home.filePath("link.png")));
    const QString foreign = QDir(outside.path()).canonicalPath() + "/cover.png";
    ASSERT_TRUE(write(foreign, png()));
    places.maxBytes = 1024;

    const std::optional<QByteArray> read = platform::readLocalArtwork(cover, places);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, png());
    EXPECT_EQ(platform::readLocalArtwork(large, places), std::nullopt) << "over the size limit";
    EXPECT_EQ(platform::readLocalArtwork(pipe, places), std::nullopt) << "a pipe would block the reader";
    EXPECT_EQ(platform::readLocalArtwork(home.filePath("link.png"), places), std::nullopt) << "a link swapped in";
    EXPECT_EQ(platform::readLocalArtwork(foreign, places), std::nullopt) << "a folder on the way swapped";
    places.owner = ::getuid() + 1;
    EXPECT_EQ(platform::readLocalArtwork(cover, places), std::nullopt) << "another user's file";
}

TEST(ArtworkDecoding, DecodesImagesOnly) {
    const std::optional<QImage> image = platform::decodeArtwork(png());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(4, 4));
    EXPECT_EQ(platform::decodeArtwork("root:x:0:0:root:/root:/bin/bash\n"), std::nullopt);
    EXPECT_EQ(platform::decodeArtwork({}), std::nullopt);
}

TEST(ArtworkDecoding, RefusesAnImageOfMorePixelsThanAnyCover) {
    // A few kilobytes of one-bit pixels that would decode to far more than any cover needs.
    QImage huge(7000, 7000, QImage::Format_Mono);
    huge.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(huge.save(&buffer, "PNG"));
    ASSERT_LT(bytes.size(), ArtworkPlaces::kMaxBytes);
    EXPECT_EQ(platform::decodeArtwork(bytes), std::nullopt);
}

}  // namespace
