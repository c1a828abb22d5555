#include "AppsDeskFixture.h"

#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"

namespace {

using namespace scriptapps_test;
using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using Kind = AutomationCommandError::Kind;

using ApplicationSpecifierTest = AppsDeskTest;

struct Found {
    QString specifier;
    std::optional<QString> kind;
    qint32 pid;
};

TEST_F(ApplicationSpecifierTest, ReadsPidThenBundleIdThenName) {
    const Found cases[] = {
        {u"100"_s, std::nullopt, kMail},
        {u" \t100\n"_s, std::nullopt, kMail},           // trimmed
        {u"+100"_s, std::nullopt, kMail},               // one sign allowed
        {u"201"_s, std::nullopt, kNotesCopy},           // one copy of an ambiguous bundle by its pid
        {u"100"_s, u"pid"_s, kMail},
        {u"100"_s, u" PiD \n"_s, kMail},                // kinds trimmed, any case
        {u"Mail"_s, u"pid"_s, kMail},                   // not a number: by name
        {u"COM.APPLE.MAIL"_s, std::nullopt, kMail},     // bundle id, case ignored
        {u"com.apple.mail"_s, u"Bundle"_s, kMail},
        {u"com.apple.mail"_s, u"bundleID"_s, kMail},
        {u"mail"_s, u"name"_s, kMail},
        {u"Mail"_s, u"bundle id"_s, kMail},             // two words: by name
        {u"Mail"_s, u"whatever"_s, kMail},
        {u"cafe"_s, std::nullopt, kCafe},               // diacritics ignored
        {u"CAFÉ"_s, u"name"_s, kCafe},
        {u"31337"_s, std::nullopt, kDigitsName},        // no such pid: then bundle id, then name
        {u"808"_s, std::nullopt, kDigitsBundle},        // no such pid: a bundle id of digits
        {u"808"_s, u"bundle"_s, kDigitsBundle},         // not read as a pid at all
        {u"com.example.unnamed"_s, u"name"_s, kUnnamed},  // its name is its bundle id
        {u"777"_s, std::nullopt, kSelf},                // the program runs as a regular application here
    };
    for (const Found& c : cases) {
        const auto found = varomint::resolveApplicationSpecifier(c.specifier, c.kind);
        if (!found) {
            ADD_FAILURE() << c.specifier.toStdString() << " / " << c.kind.value_or(u"-"_s).toStdString() << ": "
                          << found.error().message.toStdString();
            continue;
        }
        EXPECT_EQ((*found)->processIdentifier(), c.pid) << c.specifier.toStdString() << " / "
                                                        << c.kind.value_or(u"-"_s).toStdString();
    }
}

struct Refused {
    QString specifier;
    std::optional<QString> kind;
    Kind error;
    QString message;
};

TEST_F(ApplicationSpecifierTest, FailuresSayWhichReadingFailedQuotingTheTrimmedSpecifier) {
    const Refused cases[] = {
        {u""_s, std::nullopt, Kind::invalidParameter, u"Application specifier cannot be empty."_s},
        {u" \n\t "_s, u"pid"_s, Kind::invalidParameter, u"Application specifier cannot be empty."_s},
        {u"99999"_s, u"pid"_s, Kind::notFound, u"No running application has pid 99999."_s},
        {u" -5 "_s, u"PID"_s, Kind::notFound, u"No running application has pid -5."_s},
        {u"99999"_s, std::nullopt, Kind::notFound, u"No running application matches \"99999\"."_s},
        // Beyond 32 bits, two signs, or a digit that is not ASCII: not a pid, so by name.
        {u"4294967396"_s, u"pid"_s, Kind::notFound, u"No running application matches \"4294967396\"."_s},
        {u"+-100"_s, u"pid"_s, Kind::notFound, u"No running application matches \"+-100\"."_s},
        {u"١٠٠"_s, u"pid"_s, Kind::notFound, u"No running application matches \"١٠٠\"."_s},
        {u"1e2"_s, u"pid"_s, Kind::notFound, u"No running application matches \"1e2\"."_s},
        {u"Mail"_s, u"bundleid"_s, Kind::notFound, u"No running application has bundle id \"Mail\"."_s},
        {u"com.apple.Notes"_s, std::nullopt, Kind::ambiguous, u"Multiple running applications have bundle id \"com.apple.Notes\"."_s},
        {u"com.apple.notes"_s, u"bundle"_s, Kind::ambiguous, u"Multiple running applications have bundle id \"com.apple.notes\"."_s},
        {u"com.apple.mail"_s, u"name"_s, Kind::notFound, u"No running application matches \"com.apple.mail\"."_s},
        {u"  notes "_s, std::nullopt, Kind::ambiguous, u"Multiple running applications are named \"notes\". Use a bundle id or pid."_s},
        {u"Nope"_s, u"by name"_s, Kind::notFound, u"No running application matches \"Nope\"."_s},
        // Applications that are not regular are never found.
        {u"600"_s, std::nullopt, Kind::notFound, u"No running application matches \"600\"."_s},
        {u"600"_s, u"pid"_s, Kind::notFound, u"No running application has pid 600."_s},
        {u"com.example.menuhelper"_s, std::nullopt, Kind::notFound, u"No running application matches \"com.example.menuhelper\"."_s},
        {u"Menu Helper"_s, std::nullopt, Kind::notFound, u"No running application matches \"Menu Helper\"."_s},
        {u"com.example.agent"_s, u"bundle"_s, Kind::notFound, u"No running application has bundle id \"com.example.agent\"."_s},
        {u"Sync Agent"_s, std::nullopt, Kind::notFound, u"No running application matches \"Sync Agent\"."_s},
        // A specifier is data: placeholders in it are not expanded.
        {u"%1 %2"_s, std::nullopt, Kind::notFound, u"No running application matches \"%1 %2\"."_s},
    };
    for (const Refused& c : cases) {
        const auto found = varomint::resolveApplicationSpecifier(c.specifier, c.kind);
        if (found) {
            ADD_FAILURE() << c.specifier.toStdString() << " found pid " << (*found)->processIdentifier();
            continue;
        }
        EXPECT_EQ(found.error().kind, c.error) << c.specifier.toStdString();
        EXPECT_EQ(found.error().message, c.message);
    }
}

TEST_F(ApplicationSpecifierTest, AnApplicationThatQuitIsNoLongerFound) {
    ASSERT_TRUE(varomint::resolveApplicationSpecifier(u"Café"_s, std::nullopt).has_value());
    ASSERT_TRUE(sim.desktop().terminateApplication(kCafe));
    settle();
    const auto found = varomint::resolveApplicationSpecifier(u"Café"_s, std::nullopt);
    ASSERT_FALSE(found.has_value());
    EXPECT_EQ(found.error().message, u"No running application matches \"Café\"."_s);
}

TEST_F(ApplicationSpecifierTest, NameFallsBackToBundleIdThenNothing) {
    const std::pair<qint32, QString> cases[] = {
        {kMail, u"Mail"_s},
        {kCafe, u"Café"_s},
        {kUnnamed, u"com.example.unnamed"_s},
        {kBare, u""_s},
    };
    for (const auto& [pid, name] : cases) EXPECT_EQ(varomint::applicationName(*running(pid)), name) << pid;
}

TEST_F(ApplicationSpecifierTest, RecordCarriesTheCountPassedAndTheLiveFlags) {
    const QJsonObject mail = varomint::applicationRecord(*running(kMail), 7);
    EXPECT_EQ(mail, (QJsonObject{{u"name"_s, u"Mail"_s}, {u"bundleIdentifier"_s, u"com.apple.mail"_s}, {u"pid"_s, kMail},
                                 {u"windowCount"_s, 7}, {u"isHidden"_s, false}, {u"isActive"_s, true}}));
    const QJsonObject cafe = varomint::applicationRecord(*running(kCafe), 0);
    EXPECT_TRUE(cafe[u"isHidden"_s].toBool());
    EXPECT_FALSE(cafe[u"isActive"_s].toBool());
    const QJsonObject bare = varomint::applicationRecord(*running(kBare), 0);
    EXPECT_EQ(bare[u"name"_s], u""_s);
    EXPECT_EQ(bare[u"bundleIdentifier"_s], u""_s);

    ASSERT_TRUE(sim.desktop().activateApplication(kCafe));
    settle();
    EXPECT_TRUE(varomint::applicationRecord(*running(kCafe), 0)[u"isActive"_s].toBool());
    EXPECT_FALSE(varomint::applicationRecord(*running(kMail), 0)[u"isActive"_s].toBool());
}

}  // namespace
