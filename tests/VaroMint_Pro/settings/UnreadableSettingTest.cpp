// A stored entry of another type than its key's reads as the default, and the debug log says so
// once, naming the key.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;

class UnreadableSettingTest : public varomint::test::DebugLogFixture {
protected:
    UnreadableSettingTest() {
        setLogging(true);
        launch();
    }
    QStringList linesNaming(const QString& key) {
        log->flushAndSync();
        return loggedLines().filter(QStringLiteral("Ignored \"%1\"").arg(key));
    }
};

TEST_F(UnreadableSettingTest, AWrongTypeIsSaidOnceWithTheKeyAndReadsAsTheDefault) {
    platform::DefaultsDomain& domain = sim.platform().defaults().standard();
    // The position's stored form is its JSON text ("\"right\""); the bare word is not it.
    domain.set(SettingsKeys::dockPosition().name(), QStringLiteral("right"));
    domain.set(SettingsKeys::enableAutoHide().name(), QStringLiteral("yes"));
    for (int reads = 0; reads < 3; ++reads) {
        const Defaults store(domain);  // each reader its own store, as callers make them
        EXPECT_EQ(store.get(SettingsKeys::dockPosition()), DockPosition::bottom);
        EXPECT_FALSE(store.get(SettingsKeys::enableAutoHide()));
    }
    const QStringList position = linesNaming(QStringLiteral("dockPosition"));
    ASSERT_EQ(position.size(), 1) << qPrintable(loggedLines().join(u'\n'));
    EXPECT_TRUE(position[0].contains(QStringLiteral("string"))) << qPrintable(position[0]);
    EXPECT_FALSE(position[0].contains(QStringLiteral("right"))) << "the value stays out";
    EXPECT_EQ(linesNaming(QStringLiteral("enableAutoHide")).size(), 1);

    // A readable value says nothing.
    Defaults(domain).set(SettingsKeys::dockPosition(), DockPosition::right);
    EXPECT_EQ(Defaults(domain).get(SettingsKeys::dockPosition()), DockPosition::right);
    EXPECT_EQ(linesNaming(QStringLiteral("dockPosition")).size(), 1);
}

}  // namespace
