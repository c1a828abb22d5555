// The drawer as a whole: its frame, which sections its column holds for the stored list, and
// the update banner that follows the update while the drawer shows.

#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"
#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include <QLayout>

#include <gtest/gtest.h>

namespace {

using profiles_test::profile;
using varomint::ControlPanelDrawer;
using varomint::ControlPanelSection;
using Kind = varomint::ControlPanelSection::Kind;
namespace K = varomint::SettingsKeys;

// An update that the test makes available, and the checks it was asked for.
class WaitingUpdate : public varomint::DockUpdateStatus {
public:
    varomint::UpdateOverlayLook::Phase updatePhase() const override { return varomint::UpdateOverlayLook::Phase::idle; }
    double updateProgress() const override { return 0; }
    bool isUpdateAvailable() const override { return !version.isEmpty(); }
    QString availableVersion() const override { return version; }
    void checkForUpdates() override { ++checks; }
    varomint::DockProgressFillView* makeProgressFill(varomint::DockPosition, double, QWidget*) const override {
        return nullptr;
    }
    void offer(QString v) {
        version = std::move(v);
        emit statusChanged();
    }

    QString version;
    int checks = 0;
};

class ControlPanelDrawerTest : public profiles_test::ProfileStoreFixture {
protected:
    ControlPanelDrawerTest() {
        storeProfiles({profile("home", "Home")});
        manager = makeManager();
    }
    std::unique_ptr<ControlPanelDrawer> drawer() {
        return std::make_unique<ControlPanelDrawer>(
            varomint::ControlPanelDrawerInputs{.displayKey = "D1", .onDismiss = [this] { ++dismissals; }},
            ControlPanelDrawer::Services{.updateStatus = &update, .profiles = manager.get()});
    }
    void settle() { sim.exec().runUntilIdle(); }

    std::unique_ptr<varomint::DockProfileManager> manager;
    WaitingUpdate update;
    int dismissals = 0;
};

TEST_F(ControlPanelDrawerTest, ItIs290PointsWidePaddedBy10AndItsStripCardFollowsThePanelRadius) {
    defaults().set(K::panelCornerRadius(), 0.0);
    const auto d = drawer();
    EXPECT_EQ(d->width(), 310);
    EXPECT_EQ(d->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(d->actionStrip()->cornerRadius(), 8);
    defaults().set(K::panelCornerRadius(), 22.0);
    settle();
    EXPECT_EQ(d->actionStrip()->cornerRadius(), 18) << "the strip is rebuilt for the new radius";
}

TEST_F(ControlPanelDrawerTest, AnEmptyOrAllOffListLeavesTheColumnEmptyAndOneProfileShowsNoProfilesSection) {
    const QList<QList<ControlPanelSection>> empties{
        {}, {{"apps", Kind::apps, false}, {"power", Kind::power, false}, {"system", Kind::system, false}}};
    for (const QList<ControlPanelSection>& sections : empties) {
        defaults().set(K::controlPanelSections(), sections);
        const auto d = drawer();
        EXPECT_TRUE(d->sectionViews().isEmpty());
        EXPECT_TRUE(d->mainColumn()->isHidden());
        EXPECT_TRUE(d->actionStrip()) << "the strip is always there";
    }
    // Apps with nothing to list and profiles with one profile show nothing; the power row stays.
    defaults().set(K::controlPanelSections(), {{"apps", Kind::apps, true}, {"profiles", Kind::profiles, true},
                                               {"power", Kind::power, true}, {"power2", Kind::power, true}});
    const auto d = drawer();
    ASSERT_EQ(d->sectionViews().size(), 2) << "two power rows: the list is used as stored";
    EXPECT_TRUE(qobject_cast<varomint::DrawerPowerRow*>(d->sectionViews()[0]));
    EXPECT_EQ(d->sectionViews()[1]->objectName(), QStringLiteral("power2"));
}

TEST_F(ControlPanelDrawerTest, TheBannerComesWithTheUpdateAndItsClickChecksAndCloses) {
    const auto d = drawer();
    EXPECT_FALSE(d->updateBanner());
    update.offer(QStringLiteral("4.2"));
    settle();
    auto* banner = qobject_cast<varomint::DrawerActionRow*>(d->updateBanner());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->options().title, QStringLiteral("Update v4.2"));
    EXPECT_TRUE(banner->trailing()) << "the Install badge";
    banner->options().action();
    EXPECT_EQ(update.checks, 1);
    EXPECT_EQ(dismissals, 1);
    update.offer({});
    settle();
    EXPECT_FALSE(d->updateBanner());
}

}  // namespace
