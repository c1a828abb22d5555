#include "Platform/trash/TrashInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::trashinfo;

TEST(TrashInfoTest, FormattedPathsComeBackWholeAndStayOnOneLine) {
    const QDateTime date(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (const QByteArray& path : {QByteArray("/home/me/plain.txt"), QByteArray("/home/me/line\nbreak"),
                                  QByteArray("/home/me/\xff\xfe.bin"), QByteArray("/home/me/a+b c%41=x"),
                                  QByteArray("relative/-rf")}) {
        const QByteArray text = format(path, date);
        EXPECT_EQ(text.count('\n'), 3) << text.constData();
        EXPECT_TRUE(text.endsWith("\nDeletionDate=2026-03-04T05:06:07\n")) << text.constData();
        const auto parsed = parse(text);
        ASSERT_TRUE(parsed) << text.constData();
        EXPECT_EQ(parsed->path, path);
        EXPECT_EQ(parsed->deletionDate, date);
    }
}

TEST(TrashInfoTest, DamagedFilesAreRefused) {
    struct Case {
        const char* contents;
        bool readable;
        const char* path;
    };
    const Case cases[] = {
        {"[Trash Info]\nPath=/a%20b\nDeletionDate=2026-01-01T00:00:00\n", true, "/a b"},
        {"# made by hand\n\n[Trash Info]\nPath=/a\n", true, "/a"},       // comments before the group
        {"[Trash Info]\nPath=/first\nPath=/second\n", true, "/first"},  // the first key counts
        {"[Trash Info]\nDeletionDate=yesterday\nPath=/a\n", true, "/a"},
        {"", false, ""},
        {"Path=/a\n", false, ""},                                 // no group
        {"[Other]\nPath=/a\n[Trash Info]\nPath=/b\n", false, ""},  // not the first group
        {"[Trash Info]\nDeletionDate=2026-01-01T00:00:00\n", false, ""},
        {"[Trash Info]\nPath=\n", false, ""},
        {"[Trash Info]\nPath=/a%00b\n", false, ""},
        {"[Trash Info]\n[Other]\nPath=/a\n", false, ""},  // a Path in a later group is not ours
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.contents);
        EXPECT_EQ(parsed.has_value(), c.readable) << c.contents;
        if (parsed) {
            EXPECT_EQ(parsed->path, QByteArray(c.path)) << c.contents;
        }
    }
    EXPECT_FALSE(parse("[Trash Info]\nPath=/a\nDeletionDate=yesterday\n")->deletionDate.isValid());
}

TEST(TrashInfoTest, PathsAreNormalisedAndRelativeOnesStayBelowTheirBase) {
    struct Case {
        const char* path;
        const char* result;  // nullptr: refused
    };
    const Case cases[] = {
        {"/a/./b//c", "/a/b/c"},
        {"/a/b/../c", "/a/c"},
        {"/../../etc/passwd", "/etc/passwd"},  // an absolute path names what it names
        {"docs/x", "/media/usb/docs/x"},
        {"docs/../x", "/media/usb/x"},
        {"../x", nullptr},
        {"docs/../../x", nullptr},
        {"..", nullptr},
        {"/", nullptr},
        {".", nullptr},
    };
    for (const Case& c : cases) {
        const auto result = normalised(c.path, "/media/usb");
        if (c.result) {
            ASSERT_TRUE(result) << c.path;
            EXPECT_EQ(*result, QByteArray(c.result)) << c.path;
        } else {
            EXPECT_FALSE(result) << c.path << " -> " << result.value_or("").constData();
        }
    }
}

}  // namespace
