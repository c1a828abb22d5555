#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/previews/LastWindowQuitRule.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <gtest/gtest.h>

using varomint::LastWindowQuitCandidate;
using varomint::LastWindowQuitScope;
using varomint::LastWindowQuitSettings;
using varomint::lastWindowQuitDecision;

namespace {

LastWindowQuitCandidate regularApp(std::optional<QString> bundleId) {
    return {true, false, std::move(bundleId)};
}

LastWindowQuitCandidate fileManager(QString bundleId) {
    return {true, false, std::move(bundleId), true};
}

TEST(LastWindowQuitRule, FirstApplicableRuleDecides) {
    const LastWindowQuitSettings all{true, LastWindowQuitScope::allApps, {}, {}};
    const LastWindowQuitSettings selected{true, LastWindowQuitScope::selectedApps, {"com.apple.Safari"}, {}};
    const LastWindowQuitSettings except{true, LastWindowQuitScope::allAppsExcept, {}, {"com.apple.Safari"}};
    const LastWindowQuitSettings off{false, LastWindowQuitScope::allApps, {}, {}};
    const LastWindowQuitSettings selectedNone{true, LastWindowQuitScope::selectedApps, {}, {}};
    const LastWindowQuitSettings exceptNone{true, LastWindowQuitScope::allAppsExcept, {}, {}};

    struct Case {
        const char* what;
        LastWindowQuitSettings settings;
        LastWindowQuitCandidate app;
        bool quit;
    };
    const Case cases[] = {
        {"rule off", off, regularApp("com.apple.TextEdit"), false},
        {"all apps, regular app", all, regularApp("com.apple.TextEdit"), true},
        {"all apps, the file manager", all, fileManager("org.gnome.Nautilus"), false},
        {"all apps, the Finder where it is not the file manager", all, regularApp("com.apple.finder"), true},
        {"all apps, accessory app", all, {false, false, "com.example.Agent"}, false},
        {"all apps, terminated app", all, {true, true, "com.apple.TextEdit"}, false},
        {"all apps, no bundle id", all, regularApp(std::nullopt), true},
        {"selected, in list", selected, regularApp("com.apple.Safari"), true},
        {"selected, not in list", selected, regularApp("com.apple.TextEdit"), false},
        {"selected, no bundle id", selected, regularApp(std::nullopt), false},
        {"selected, empty list", selectedNone, regularApp("com.apple.Safari"), false},
        {"selected, the file manager in list", {true, LastWindowQuitScope::selectedApps, {"org.gnome.Nautilus"}, {}},
         fileManager("org.gnome.Nautilus"), false},
        {"except, excluded", except, regularApp("com.apple.Safari"), false},
        {"except, not excluded", except, regularApp("com.apple.TextEdit"), true},
        {"except, no bundle id", except, regularApp(std::nullopt), true},
        {"except, empty list", exceptNone, regularApp("com.apple.TextEdit"), true},
        {"except, empty list, the file manager", exceptNone, fileManager("org.gnome.Nautilus"), false},
        {"except, empty list, accessory", exceptNone, {false, false, "com.example.Agent"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const varomint::LastWindowQuitDecision decision = lastWindowQuitDecision(c.settings, c.app);
        EXPECT_EQ(decision.quit, c.quit);
        EXPECT_FALSE(decision.reason.isEmpty());
    }
}

TEST(LastWindowQuitRule, ReadsTheKeysAtTheMomentOfTheDecision) {
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    const LastWindowQuitCandidate safari = regularApp("com.apple.Safari");

    EXPECT_FALSE(lastWindowQuitDecision(LastWindowQuitSettings::read(defaults), safari).quit);

    domain.set("quitAppWhenLastWindowClosed", true);
    domain.set("quitAppWhenLastWindowClosedScope", "selectedApps");
    domain.set("quitAppWhenLastWindowClosedBundleIds", platform::ValueList{"com.apple.Safari"});
    EXPECT_TRUE(lastWindowQuitDecision(LastWindowQuitSettings::read(defaults), safari).quit);

    domain.set("quitAppWhenLastWindowClosedScope", "allAppsExcept");
    domain.set("quitAppWhenLastWindowClosedExcludedBundleIds", platform::ValueList{"com.apple.Safari"});
    EXPECT_FALSE(lastWindowQuitDecision(LastWindowQuitSettings::read(defaults), safari).quit);
}

}  // namespace
