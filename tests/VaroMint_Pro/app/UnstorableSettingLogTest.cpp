#include "DebugLogFixture.h"

#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <limits>

namespace {

using namespace std::chrono_literals;

class UnstorableSettingLogTest : public varomint::test::DebugLogFixture {};

TEST_F(UnstorableSettingLogTest, AColourJsonCannotHoldIsRefusedAndLogged) {
    setLogging(true);
    launch();
    const auto& key = varomint::SettingsKeys::panelTextColor();
    varomint::Defaults& defaults = varomint::Defaults::standard();
    const varomint::CodableColor mint{0.2, 0.8, 0.6};
    ASSERT_TRUE(defaults.set(key, mint));

    varomint::CodableColor broken = mint;
    broken.green = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(defaults.set(key, broken));
    sim.exec().advance(100ms);

    EXPECT_EQ(defaults.get(key), mint);
    const QStringList lines = loggedLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("\"panelTextColor\""))) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("no JSON form"))) << lines.last().toStdString();
}

}  // namespace
