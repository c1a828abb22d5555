#include "tests/VaroMint_Pro/app/DockProgramFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include <QAbstractButton>
#include <QSlider>

namespace settingsappearance_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::RunningAppIndicatorStyle;

// The whole program with its appearance page open: what the page changes, the running dock
// shows at once.
class AppearanceProgramTest : public DockProgramTest {
protected:
    template <typename W>
    W* row(const QString& id) const {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<W*>(w);
        return nullptr;
    }
    void pickCard(const QString& id, int card) {
        auto* cards = row<varomint::SettingsChoiceCards>(id);
        ASSERT_TRUE(cards) << id.toStdString();
        cards->card(card)->click();
        settle();
        sim.processQtEvents();
    }
    // Of the application tiles: the widget and trash tiles draw no running-app mark.
    QList<RunningAppIndicatorStyle> indicatorStyles(varomint::DockContainerView& dock) const {
        QList<RunningAppIndicatorStyle> out;
        for (auto* tile : dock.findChildren<varomint::AppStateIconView*>())
            out.append(tile->dockIcon().inputs().appearance.indicatorStyle);
        return out;
    }

    std::unique_ptr<varomint::AppearanceSettingsPage> page;
};

TEST_F(AppearanceProgramTest, TheRunningDockFollowsIconSizeMagnificationAndIndicatorStyleAtOnce) {
    set(K::dockIconSize(), 48.0);
    set(K::enableMagnification(), true);
    set(K::runningAppIndicatorStyle(), RunningAppIndicatorStyle::card);
    launch();
    settle();
    varomint::DockContainerView* dock = container(mainKey());
    ASSERT_NE(dock, nullptr);
    page = std::make_unique<varomint::AppearanceSettingsPage>(*delegate->container().liquidGlass, delegate.get(),
                                                              &delegate->panels());
    page->show();
    settle();

    const double before = dock->effectiveIconSize();
    auto* size = row<corvalle::SettingsCGFloatSlider>("appearance.iconSize");
    ASSERT_NE(size, nullptr);
    size->slider()->setValue(size->slider()->value() + 4);  // 64pt
    settle();
    sim.processQtEvents();
    EXPECT_DOUBLE_EQ(get(K::dockIconSize()), 64);
    EXPECT_GT(dock->effectiveIconSize(), before);
    EXPECT_EQ(dock->magnificationConfig().iconSize, dock->effectiveIconSize());

    pickCard("appearance.magnification", 0);  // None
    EXPECT_FALSE(dock->magnificationConfig().isEnabled);
    pickCard("appearance.magnification", 3);  // Bounce
    EXPECT_TRUE(dock->magnificationConfig().isEnabled);
    EXPECT_EQ(dock->magnificationConfig().style, varomint::MagnificationStyle::bounce);

    const qsizetype tiles = indicatorStyles(*dock).size();
    ASSERT_GT(tiles, 0);
    ASSERT_EQ(indicatorStyles(*dock), QList<RunningAppIndicatorStyle>(tiles, RunningAppIndicatorStyle::card));
    pickCard("appearance.runningIndicator", 1);  // Dot
    EXPECT_EQ(indicatorStyles(*dock), QList<RunningAppIndicatorStyle>(tiles, RunningAppIndicatorStyle::dot));
}

}  // namespace
}  // namespace settingsappearance_test
