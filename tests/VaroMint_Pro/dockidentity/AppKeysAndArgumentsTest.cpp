#include "IdentityTestSupport.h"

#include "Platform/exec/Clock.h"

#include <QScopeGuard>

using identity_test::IdentityFixture;
using varomint::AppRuntimeIdentity;

namespace {

struct NameCase {
    const char16_t* input;
    const char16_t* expected;
};

TEST(AppRuntimeIdentityNames, SanitizedNameTrimsWhiteSpaceAndFormatCharactersAtBothEndsOnly) {
    const NameCase cases[] = {
        {u"\u200E  Safari \uFEFF", u"Safari"},             // left-to-right mark, blanks, zero-width no-break space
        {u"Visual\u200DStudio", u"Visual\u200DStudio"},   // a joiner inside stays
        {u"  Two Words\t\n", u"Two Words"},
        {u" \u200E\u00A0 ", u""},                          // only blanks and format characters
        {u"Plain", u"Plain"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(AppRuntimeIdentity::sanitizedName(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

struct ProfileCase {
    QStringList arguments;
    QStringList expected;
};

TEST(AppRuntimeIdentityArguments, ProfileIdentifiersFollowTheOptionConventions) {
    const QString program = QStringLiteral("/Applications/Browser.app/Contents/MacOS/Browser");
    const ProfileCase cases[] = {
        {{program, "--profile-directory=Work_2024a"}, {"Work_2024a"}},
        {{program, "--profile-directory=Work_24"}, {}},                     // seven characters
        {{program, "--profile-directory=Work 2024a"}, {}},                  // a blank
        {{program, "-P", "--profile-directory=Work_2024a"}, {"Work_2024a"}},  // "-P"'s value has "=", its own turn names it
        {{program, "-P"}, {}},                                              // nothing follows
        {{program, "--profile", "Personal1", "--profile=Personal1"}, {"Personal1"}},  // each once
        {{program, "--profile=Ünïcode_ok"}, {"Ünïcode_ok"}},              // letters of any script
    };
    for (const ProfileCase& c : cases)
        EXPECT_EQ(AppRuntimeIdentity::profileIdentifiers(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

class AppRuntimeIdentityProcessTest : public IdentityFixture {};

TEST_F(AppRuntimeIdentityProcessTest, ArgumentsComeFromTheArgumentAreaWithoutEmptyOnes) {
    const auto app = launch({.pid = 501, .bundleIdentifier = "com.example.browser", .name = "Browser",
                             .bundle = "Applications/Browser.app",
                             .arguments = {"/Applications/Browser.app/Contents/MacOS/Browser", "", "--incognito"}});
    ASSERT_TRUE(app);
    EXPECT_EQ(AppRuntimeIdentity::processArguments(501),
              QStringList({"/Applications/Browser.app/Contents/MacOS/Browser", "--incognito"}));
    EXPECT_TRUE(AppRuntimeIdentity::processArguments(9999).isEmpty());
    EXPECT_EQ(AppRuntimeIdentity::parentProcessIdentifier(501), 1);
    ASSERT_TRUE(AppRuntimeIdentity::processStartDate(501).has_value());
    EXPECT_NEAR(double(AppRuntimeIdentity::processStartDate(501)->secsTo(sim.clock().now())), 600, 1);
}

TEST_F(AppRuntimeIdentityProcessTest, AppKeyAndDisplayNameFallBackToTheNameWithoutABundleIdentifier) {
    const auto named = launch({.pid = 510, .name = "  Tool\u200E "});
    const auto bundled = launch({.pid = 511, .bundleIdentifier = "com.example.mail", .name = "Mail",
                                 .bundle = "Applications/Mail.app"});
    EXPECT_EQ(AppRuntimeIdentity::appKey(named), "Tool");
    EXPECT_EQ(AppRuntimeIdentity::runningAppDisplayName(named), "Tool");
    EXPECT_EQ(AppRuntimeIdentity::appKey(bundled), "com.example.mail");
    EXPECT_EQ(AppRuntimeIdentity::runningAppDisplayName(bundled), "Mail");  // the bundle's CFBundleName
}

// On a Linux desktop an application's bundle is its desktop entry file: its tile is named by the
// entry, not by the file ("debian-xterm").
TEST_F(AppRuntimeIdentityProcessTest, ADesktopEntryNamesItsApplication) {
    const QByteArray saved = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] {
        if (saved.isNull()) qunsetenv("LC_ALL");
        else qputenv("LC_ALL", saved);
    });
    const QUrl entry = QUrl::fromLocalFile(QStringLiteral(VAROMINT_FIXTURES_DIR "/desktop-entries/debian-xterm.desktop"));
    qputenv("LC_ALL", "C");
    EXPECT_EQ(AppRuntimeIdentity::bundleDisplayName(entry), "XTerm");
    qputenv("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(AppRuntimeIdentity::bundleDisplayName(entry), "Terminal");
}

TEST_F(AppRuntimeIdentityProcessTest, ApplicationSearchFindsBundlesInTheFoldersAndRetriesAMissLater) {
    EXPECT_EQ(AppRuntimeIdentity::applicationURL("com.example.late", std::nullopt), std::nullopt);
    // Installed afterwards in the user's Applications folder, not known to the workspace.
    const QString late = makeBundle("Users/me/Applications/Tools/Late.app", "com.example.late", "Late", false);
    EXPECT_EQ(AppRuntimeIdentity::applicationURL("com.example.late", std::nullopt), std::nullopt)
        << "a fresh miss is answered from the cache";
    sim.exec().advance(std::chrono::minutes(6));
    EXPECT_EQ(AppRuntimeIdentity::applicationURL("com.example.late", std::nullopt), QUrl::fromLocalFile(late));
}

TEST_F(AppRuntimeIdentityProcessTest, AStoredPathCountsOnlyWhenItsBundleHasTheIdentifier) {
    const QString installed = makeBundle("Applications/Notes.app", "com.example.notes");
    const QString other = makeBundle("Applications/Other.app", "com.example.other", QString(), false);
    EXPECT_EQ(AppRuntimeIdentity::preferredApplicationURL("com.example.notes", other), QUrl::fromLocalFile(installed));
    EXPECT_EQ(AppRuntimeIdentity::preferredApplicationURL("com.example.other", other), QUrl::fromLocalFile(other));
}

}  // namespace
