#include "ClockWidgetFixture.h"

#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"

#include <memory>

namespace {

using namespace clockwidgettest;
using varomint::ClockSettings;
using varomint::ClockWidgetContent;
using varomint::ShowDesktopSettings;
using varomint::ShowDesktopWidgetContent;
using varomint::WidgetContent;
using varomint::WidgetInstance;

class SystemWidgetContentTest : public ClockWidgetTest {
protected:
    template <typename View>
    std::unique_ptr<View> make(const char* type, std::optional<varomint::BuiltInWidgetSettings> settings,
                               QSizeF size = {48, 48}) {
        std::optional<WidgetInstance> instance;
        if (settings) instance = WidgetInstance{.id = "w", .typeId = QString::fromLatin1(type), .builtInSettings = settings};
        QWidget* view = WidgetContent::make(QString::fromLatin1(type), instance, false, size, {}, nullptr);
        EXPECT_EQ(view->size(), size.toSize());
        auto* typed = qobject_cast<View*>(view);
        if (!typed) delete view;
        return std::unique_ptr<View>(typed);
    }
};

// The tile takes the instance's own settings when they are of its kind, else its defaults.
TEST_F(SystemWidgetContentTest, TheClockTileTakesItsInstancesClockSettingsOrTheDefaults) {
    ClockSettings own;
    own.use24Hour = true;
    own.timezoneIdentifier = QStringLiteral("Asia/Tokyo");
    const auto configured = make<ClockWidgetContent>("clock", own);
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->settings(), own);
    const auto bare = make<ClockWidgetContent>("clock", std::nullopt);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->settings(), ClockSettings{});
    const auto foreign = make<ClockWidgetContent>("clock", varomint::WeatherSettings{});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->settings(), ClockSettings{});
    EXPECT_TRUE(ClockSettings{}.showAnalogFace);
}

TEST_F(SystemWidgetContentTest, TheShowDesktopTileTakesItsInstancesSymbolOrTheDefault) {
    const auto own = make<ShowDesktopWidgetContent>("showDesktop", ShowDesktopSettings{.symbol = "macwindow"});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->symbol(), "macwindow");
    const auto empty = make<ShowDesktopWidgetContent>("showDesktop", ShowDesktopSettings{.symbol = ""});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->symbol(), "window.awning");
    const auto foreign = make<ShowDesktopWidgetContent>("showDesktop", ClockSettings{});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->symbol(), "window.awning");
    const auto bare = make<ShowDesktopWidgetContent>("showDesktop", std::nullopt, {150, 48});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->symbol(), "window.awning");
    EXPECT_EQ(bare->layout(), ShowDesktopWidgetContent::Layout::rowWithTitleAndHint);
}

}  // namespace
