#include "WindowQueriesFixture.h"

#include "VaroMint_Pro/scripting/WindowQueries.h"
#include "support/WindowLibraryOnFirstUse.h"

namespace scriptwindows_test {
namespace {

using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using varomint::resolveWindowSpecifier;
using Kind = AutomationCommandError::Kind;

const QString kNotANumber = u"Window specifier must be a numeric window id or \"active\"."_s;

struct Case {
    QString specifier;
    quint32 window = 0;  // 0: the failure below
    Kind kind = Kind::invalidParameter;
    QString message;
};

TEST_F(WindowQueriesTest, SpecifiersNameTheActiveWindowOrOneIdOrSayWhyNot) {
    // A later window of another application: "active" still means the frontmost application's.
    touch(kSafari, kStartPage, at("2025-03-14T10:00:00Z"));
    const Case cases[] = {
        {u"active"_s, kInbox},
        {u"  ACTIVE\n"_s, kInbox},
        {u"Àctívé"_s, kInbox},
        {u"1201"_s, kStartPage},
        {u"+1401"_s, kShell},
        {u" \t2001\n"_s, kTen},
        {u"act"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"actives"_s, 0, Kind::invalidParameter, kNotANumber},
        {u""_s, 0, Kind::invalidParameter, u"Window specifier cannot be empty."_s},
        {u" \n "_s, 0, Kind::invalidParameter, u"Window specifier cannot be empty."_s},
        {u"12a"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"1201.0"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"-1201"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"0x4b1"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"++1201"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"+"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"-"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"12 01"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"١٢٠١"_s, 0, Kind::invalidParameter, kNotANumber},  // digits of another script
        {u"4294967296"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"99999999999999999999"_s, 0, Kind::invalidParameter, kNotANumber},
        {u"4294967295"_s, 0, Kind::notFound, u"No tracked window has id 4294967295."_s},
        {u"-0"_s, 0, Kind::notFound, u"No tracked window has id -0."_s},
        {u" +077\n"_s, 0, Kind::notFound, u"No tracked window has id +077."_s},
        {u"1501"_s, 0, Kind::notFound, u"No tracked window has id 1501."_s},  // the program's own
    };
    for (const Case& c : cases) {
        const auto resolved = resolveWindowSpecifier(facade(), c.specifier);
        if (c.window != 0) {
            ASSERT_TRUE(resolved.has_value()) << c.specifier.toStdString() << ": " << resolved.error().message.toStdString();
            EXPECT_EQ(resolved->id, c.window) << c.specifier.toStdString();
        } else {
            ASSERT_FALSE(resolved.has_value()) << c.specifier.toStdString() << " named " << resolved->id;
            EXPECT_EQ(resolved.error().kind, c.kind) << c.specifier.toStdString();
            EXPECT_EQ(resolved.error().message, c.message) << c.specifier.toStdString();
        }
    }
}

// The minimized window counts like any other: "active" is the most recently used one.
TEST_F(WindowQueriesTest, ActiveIsTheFrontmostApplicationsMostRecentlyUsedWindow) {
    touch(kMail, kDraft, at("2025-03-14T10:00:00Z"));
    EXPECT_EQ(resolveWindowSpecifier(facade(), u"active"_s).value_or(CapturedWindow{}).id, kDraft);
}

TEST_F(WindowQueriesTest, ActiveFailsWhenTheFrontmostApplicationHasNoTrackedWindow) {
    ASSERT_TRUE(desk().activateApplication(kTextEdit));
    settle();
    ASSERT_EQ(facade().frontmostApplication()->processIdentifier(), kTextEdit);
    const auto resolved = resolveWindowSpecifier(facade(), u"active"_s);
    ASSERT_FALSE(resolved.has_value());
    EXPECT_EQ(resolved.error().kind, Kind::notFound);
    EXPECT_EQ(resolved.error().message, u"The frontmost application has no tracked windows."_s);
}

TEST(WindowSpecifier, ActiveFailsWithoutAFrontmostApplication) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    const auto resolved = resolveWindowSpecifier(windowLibrary(), u"active"_s);
    windowLibrary.reset();
    ASSERT_FALSE(resolved.has_value());
    EXPECT_EQ(resolved.error().kind, Kind::notFound);
    EXPECT_EQ(resolved.error().message, u"No frontmost application is available."_s);
}

}  // namespace
}  // namespace scriptwindows_test
