#include "Platform/files/FolderListing.h"
#include "Platform/files/LocalFileUrl.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/RealFileSystem.h"

#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A name that is not UTF-8, and the name its U+FFFD reading would give, as UTF-8.
struct Collision {
    QByteArray raw;
    QByteArray lookalike;
};
Collision collidingNames() {
    const QList<QByteArray> names = fixture("folderlisting-names-not-utf8-collide-remove-takes-other-file.txt").split('/');
    EXPECT_EQ(names.size(), 2);
    return {names.value(0), names.value(1)};
}

TEST(NativePath, EveryByteStringComesBackAsItWasAndOnlyValidUtf8ReadsAsItself) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool validUtf8;
    } cases[] = {
        {"ascii", "notes.txt", true},
        {"two-byte", "caf\xc3\xa9", true},
        {"four-byte", "\xf0\x9f\x98\x80.png", true},
        {"four-byte ending in an escape's code unit", "\xf0\x9f\x92\x80", true},
        {"four-byte then a stray byte", "\xf0\x9f\x92\x80\xff", false},
        {"the replacement character itself", "a\xef\xbf\xbd", true},
        {"latin-1 byte", fixture("folderlisting-name-not-utf8-listed-path-names-no-file.txt"), false},
        {"lone 0xff", "a\xff", false},
        {"overlong slash", "a\xc0\xaf" "b", false},
        {"encoded surrogate", "\xed\xa0\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"cut sequence at the end", "euro\xe2\x82", false},
        {"cut sequence before ascii", "\xe2\x82z", false},
        {"valid and invalid mixed", "\xc3\xa9\xff\xc3\xa9", false},
        {"continuation bytes alone", "\x80\xbf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = pathFromNative(c.bytes);
        EXPECT_EQ(nativePath(path), c.bytes);
        EXPECT_EQ(path == QString::fromUtf8(c.bytes), c.validUtf8);
        // What is shown never holds a lone surrogate, and marks each foreign byte.
        const QString shown = shownPath(path);
        EXPECT_TRUE(shown.isValidUtf16());
        EXPECT_EQ(shown.contains(QChar(0xFFFD)), !c.validUtf8 || c.bytes.contains("\xef\xbf\xbd"));
        // Its file URL names the same bytes.
        const QString absolute = u"/folder/"_s + path;
        EXPECT_EQ(filePathOfUrl(fileUrl(absolute)), absolute);
        EXPECT_EQ(nativePath(filePathOfUrl(QUrl::fromEncoded("file:///folder/" + c.bytes.toPercentEncoding()))),
                  "/folder/" + c.bytes);
    }
}

// A path whose bytes are all UTF-8 gets the URL Qt makes of it, whatever it holds.
TEST(NativePath, AValidPathsFileUrlIsTheOneQtMakes) {
    const QString paths[] = {
        u"/a/notes.txt"_s, u"/"_s, u"/a b/c d.txt"_s, u"/a%20b/100%"_s, u"/a#b?c=d&e;f"_s, u"/caf\u00e9/\u00fcber"_s,
        u"/a//b/./../c"_s, u"//host/share/file"_s, u"relative/file.txt"_s, u"C:/x"_s, u"/[x]{y}|z^`\\"_s,
        u"/a+b,c:d@e!$'()*"_s, u"/\U0001F600.png"_s, u"/tab\there"_s,
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QUrl url = fileUrl(path), expected = QUrl::fromLocalFile(path);
        EXPECT_EQ(url, expected);
        EXPECT_EQ(url.toEncoded(), expected.toEncoded());
        EXPECT_EQ(url.toString(), expected.toString());
        EXPECT_EQ(url.isLocalFile(), expected.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), expected.toLocalFile());
    }
}

TEST(NativePath, NamesThatDifferInBytesStayDifferentPathsAndUrls) {
    const Collision names = collidingNames();
    const QString raw = pathFromNative(names.raw), lookalike = pathFromNative(names.lookalike);
    EXPECT_NE(raw, lookalike);
    EXPECT_EQ(shownPath(raw), shownPath(lookalike)) << "both read the same to the user";
    EXPECT_NE(fileUrl(u"/f/"_s + raw), fileUrl(u"/f/"_s + lookalike));
    // As the desktop's file managers write such a URL.
    EXPECT_EQ(fileUrl(u"/f/"_s + raw).toEncoded(), "file:///f/a%FF");
}

// What another program drops or hands over names the file of its own bytes.
TEST(NativePath, AFileUrlFromOutsideNamesTheFileOfItsOwnBytes) {
    const Collision names = collidingNames();
    const auto raw = localFilePath(QUrl::fromEncoded("file:///f/a%FF"));
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(nativePath(*raw), "/f/" + names.raw);
    const auto lookalike = localFilePath(QUrl::fromEncoded("file:///f/a%EF%BF%BD"));
    ASSERT_TRUE(lookalike.has_value());
    EXPECT_EQ(nativePath(*lookalike), "/f/" + names.lookalike);
}

class NativeNamesOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QByteArray native(const QByteArray& name) const { return QFile::encodeName(dir.path()) + '/' + name; }
    void put(const QByteArray& name, const QByteArray& data) {
        const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name.toHex().constData();
        ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
        ::close(fd);
    }
    bool present(const QByteArray& name) const {
        struct stat st {};
        return ::lstat(native(name).constData(), &st) == 0;
    }

    varomint::test::NativeTemporaryDir dir;
    RealFileSystem files;
};

TEST_F(NativeNamesOnDiskTest, AListedNameThatIsNotUtf8NamesItsOwnFile) {
    const Collision names = collidingNames();
    put(names.raw, "raw");
    put(names.lookalike, "lookalike");

    const auto listed = files.list(dir.path());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    QString raw;
    for (const QString& name : *listed)
        if (nativePath(name) == names.raw) raw = name;
    ASSERT_FALSE(raw.isEmpty()) << "the name is listed with its bytes";

    const QString path = dir.path() + u'/' + raw;
    EXPECT_EQ(files.read(path).value_or("<unreadable>"), "raw");
    EXPECT_TRUE(files.attributes(path).has_value());
    ASSERT_TRUE(files.remove(path));
    EXPECT_FALSE(present(names.raw));
    EXPECT_TRUE(present(names.lookalike)) << "the file whose name reads the same is left alone";
}

TEST_F(NativeNamesOnDiskTest, TheFolderListingExaminesANameThatIsNotUtf8AndShowsItReadably) {
    const QByteArray name = fixture("folderlisting-name-not-utf8-listed-path-names-no-file.txt");
    put(name, "12345");
    const auto listed = FolderListing(files).list(dir.path());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    const FolderEntry& e = listed->front();
    EXPECT_TRUE(e.valuesRead) << "the entry is examined by its own name";
    EXPECT_TRUE(e.isRegularFile);
    EXPECT_EQ(e.size, 5);
    EXPECT_EQ(nativePath(e.path), native(name));
    EXPECT_EQ(nativePath(e.name), name);
    EXPECT_EQ(e.displayName, u"caf\uFFFD"_s);

    const std::vector<FolderEntry> again = FolderListing(files).entries({e.path});
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(again.front().valuesRead);
    EXPECT_EQ(again.front().size, 5);
    EXPECT_EQ(again.front().displayName, u"caf\uFFFD"_s);
}

}  // namespace
}  // namespace platform
