#include "Platform/archive/ZipArchive.h"

#include "http/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Unpacking : ::testing::Test {
    QTemporaryDir scratch;
    QString zip() const { return scratch.filePath(QStringLiteral("in.zip")); }
    QString target() const { return scratch.filePath(QStringLiteral("out")); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(target())); }
    QStringList unpackedNames() const {
        return QDir(target()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
};

TEST_F(Unpacking, WritesFilesFoldersAndInnerLinksOverwritingWhatIsThere) {
    ZipWriter()
        .folder("Clock.bundle/")
        .folder("Clock.bundle/Contents/")
        .file("Clock.bundle/Contents/Info.plist", "<plist/>")
        .file("Clock.bundle/Contents/MacOS/clock.so", "ELF", 04777)
        .link("Clock.bundle/Contents/Current", "MacOS/clock.so")
        .write(zip());
    QDir(target()).mkpath("Clock.bundle/Contents");
    QFile stale(target() + "/Clock.bundle/Contents/Info.plist");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old contents");
    stale.close();

    const platform::ExtractionResult result = platform::extractOverwriting(zip(), target());

    ASSERT_EQ(result.status, 0) << result.reason.toStdString();
    QFile plist(target() + "/Clock.bundle/Contents/Info.plist");
    ASSERT_TRUE(plist.open(QIODevice::ReadOnly));
    EXPECT_EQ(plist.readAll(), "<plist/>");
    const QFileInfo library(target() + "/Clock.bundle/Contents/MacOS/clock.so");
    EXPECT_TRUE(library.isExecutable());
    EXPECT_FALSE(library.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
    EXPECT_EQ(QFileInfo(target() + "/Clock.bundle/Contents/Current").symLinkTarget(),
              QFileInfo(target() + "/Clock.bundle/Contents/MacOS/clock.so").absoluteFilePath());
}

// Links through links, as a bundle's current version is reached: each is written as it is.
TEST_F(Unpacking, LinksThroughInnerLinksThatStayInsideAreWritten) {
    ZipWriter()
        .file("Clock.bundle/Versions/A/clock.so", "ELF")
        .link("Clock.bundle/Versions/Current", "A")
        .link("Clock.bundle/clock.so", "Versions/Current/clock.so")
        .link("Clock.bundle/Here", "Versions/Current/../..")
        .write(zip());

    const platform::ExtractionResult result = platform::extractOverwriting(zip(), target());

    ASSERT_EQ(result.status, 0) << result.reason.toStdString();
    EXPECT_EQ(QFileInfo(target() + "/Clock.bundle/clock.so").canonicalFilePath(),
              QFileInfo(target() + "/Clock.bundle/Versions/A/clock.so").canonicalFilePath());
    EXPECT_EQ(QFileInfo(target() + "/Clock.bundle/Here").canonicalFilePath(),
              QFileInfo(target() + "/Clock.bundle").canonicalFilePath());
}

struct Hostile {
    const char* name;
    std::function<void(ZipWriter&)> build;
    platform::ArchiveLimits limits;
    friend void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }
};

class HostileArchive : public Unpacking, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileArchive, IsRefusedBeforeAnythingIsWritten) {
    ZipWriter writer;
    // A harmless entry first: a refused archive must not leave even that behind.
    writer.file("Clock.bundle/Contents/Info.plist", "<plist/>");
    GetParam().build(writer);
    ASSERT_TRUE(writer.write(zip()));

    const platform::ExtractionResult result = platform::extractOverwriting(zip(), target(), GetParam().limits);

    EXPECT_EQ(result.status, 3) << result.reason.toStdString();
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_TRUE(unpackedNames().isEmpty()) << unpackedNames().join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("escaped")));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HostileArchive,
    ::testing::Values(
        Hostile{"DotDotEntry", [](ZipWriter& w) { w.file("../escaped", "x"); }, {}},
        Hostile{"DotDotInside", [](ZipWriter& w) { w.file("Clock.bundle/../../escaped", "x"); }, {}},
        Hostile{"AbsoluteEntry", [](ZipWriter& w) { w.file("/tmp/escaped-absolute", "x"); }, {}},
        Hostile{"LinkLeavingTheFolder", [](ZipWriter& w) { w.link("Clock.bundle/out", "../../escaped"); }, {}},
        Hostile{"LinkToAbsolutePath", [](ZipWriter& w) { w.link("Clock.bundle/etc", "/etc"); }, {}},
        Hostile{"FileWrittenThroughALink",
                [](ZipWriter& w) {
                    w.link("Clock.bundle/dir", "Contents");
                    w.file("Clock.bundle/dir/planted", "x");
                },
                {}},
        // Resolved by name alone each of these stays inside; through the links it leaves.
        Hostile{"LinkClimbingThroughAnEarlierLink",
                [](ZipWriter& w) {
                    w.link("l2", ".");
                    w.link("l1", "l2/..");
                },
                {}},
        Hostile{"LinkClimbingThroughALaterLink",
                [](ZipWriter& w) {
                    w.link("Clock.bundle/l1", "l2/../..");
                    w.link("Clock.bundle/l2", ".");
                },
                {}},
        Hostile{"LinksChainedUpward",
                [](ZipWriter& w) {
                    w.link("a/l1", ".");
                    w.link("a/l2", "l1/..");
                    w.link("a/l3", "l2/..");
                },
                {}},
        Hostile{"TooLarge", [](ZipWriter& w) { w.file("Clock.bundle/big", QByteArray(4096, 'a')); }, {1024, 100}},
        Hostile{"TooManyEntries",
                [](ZipWriter& w) {
                    for (int i = 0; i < 5; ++i) w.file(QStringLiteral("Clock.bundle/f%1").arg(i), "x");
                },
                {1024, 4}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(Unpacking, AnswersLikeUnzipWhenTheArchiveIsMissingOrNotAZip) {
    EXPECT_EQ(platform::extractOverwriting(zip(), target()).status, 9);
    QFile junk(zip());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a zip file at all");
    junk.close();
    EXPECT_EQ(platform::extractOverwriting(zip(), target()).status, 3);
    EXPECT_TRUE(unpackedNames().isEmpty());
}

}  // namespace
