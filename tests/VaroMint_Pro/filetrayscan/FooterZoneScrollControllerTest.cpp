#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

#include <utility>

namespace varomint {
namespace {

using K = FooterZonePageKind;
using C = ShelfPageConfiguration;
namespace keys = SettingsKeys;

class FooterZoneScrollControllerTest : public ::testing::Test {
protected:
    FooterZoneScrollControllerTest() {
        defaults.set(keys::hapticIntensity(), HapticIntensity::full);
        writes = defaults.observe(keys::footerZoneLastOpenedPage(), {}, [this](const KeyChange<K>& change) {
            written.push_back(change.newValue);
        });
    }

    // The remembered page, stored as the JSON text of its raw value.
    QString storedPage() const {
        return defaults.domain().object(keys::footerZoneLastOpenedPage().name()).toString().value_or(QString());
    }
    // The pages the controller wrote since the last call.
    QList<K> takeWritten() { return std::exchange(written, {}); }
    int haptics() { return sim.journal().count("haptics.perform"); }

    platform::test::SimScope sim;
    Defaults defaults{sim.platform().defaults().standard()};
    FooterZoneScrollController controller{defaults};
    QList<K> written;
    platform::Subscription writes;
};

TEST_F(FooterZoneScrollControllerTest, RefreshTakesThePagesOfTheConfigurationAndTheRememberedPage) {
    struct Case {
        C configuration;
        K remembered;
        QList<K> pages;
        qint64 activeIndex;
    };
    const Case cases[] = {
        {C::both, K::runningApps, {K::fileTray, K::runningApps}, 1},
        {C::both, K::fileTray, {K::fileTray, K::runningApps}, 0},
        {C::openAppsOnly, K::fileTray, {K::runningApps}, 0},
        {C::fileTrayOnly, K::runningApps, {K::fileTray}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.configuration) * 10 + int(c.remembered));
        defaults.set(keys::shelfPageConfiguration(), c.configuration);
        defaults.set(keys::footerZoneLastOpenedPage(), c.remembered);
        controller.refreshPages();
        EXPECT_EQ(controller.pages(), c.pages);
        EXPECT_EQ(controller.activeIndex(), c.activeIndex);
        EXPECT_EQ(controller.activeIndexAnimation(), std::nullopt);
        // Refreshing never writes the remembered page.
        EXPECT_EQ(defaults.get(keys::footerZoneLastOpenedPage()), c.remembered);
    }
}

TEST_F(FooterZoneScrollControllerTest, GoToPageClampsAnimatesAndRemembers) {
    defaults.set(keys::shelfPageConfiguration(), C::both);
    controller.refreshPages();
    int changed = 0;
    QObject::connect(&controller, &FooterZoneScrollController::activeIndexChanged, [&changed] { ++changed; });

    takeWritten();
    controller.goToPage(5);
    EXPECT_EQ(controller.activeIndex(), 1);
    ASSERT_TRUE(controller.activeIndexAnimation());
    EXPECT_DOUBLE_EQ(controller.activeIndexAnimation()->response(), 0.3);
    EXPECT_DOUBLE_EQ(controller.activeIndexAnimation()->dampingFraction(), 1.0);
    EXPECT_EQ(storedPage(), u"\"runningApps\"");

    controller.goToPage(-3);
    EXPECT_EQ(controller.activeIndex(), 0);
    EXPECT_EQ(storedPage(), u"\"fileTray\"");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(takeWritten(), (QList<K>{K::runningApps, K::fileTray}));

    // Already there: nothing is written or signalled.
    controller.goToPage(0);
    EXPECT_EQ(takeWritten(), QList<K>{});
    EXPECT_EQ(changed, 2);
}

TEST_F(FooterZoneScrollControllerTest, TheAnimationFollowsTheGlobalSpeed) {
    defaults.set(keys::shelfPageConfiguration(), C::both);
    controller.refreshPages();
    struct Case {
        double speed;
        std::optional<double> response;
    };
    const Case cases[] = {{1.0, 0.3}, {2.0, 0.15}, {3.99, std::nullopt}, {4.0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        defaults.set(keys::globalAnimationSpeed(), c.speed);
        controller.goToPage(controller.activeIndex() == 0 ? 1 : 0);
        ASSERT_EQ(controller.activeIndexAnimation().has_value(), c.response.has_value());
        if (c.response) {
            EXPECT_DOUBLE_EQ(controller.activeIndexAnimation()->response(), *c.response);
        }
    }
}

TEST_F(FooterZoneScrollControllerTest, AdvanceWrapsWithATickAndAOnePageZoneStaysPut) {
    defaults.set(keys::shelfPageConfiguration(), C::both);
    defaults.set(keys::footerZoneLastOpenedPage(), K::runningApps);
    controller.refreshPages();
    takeWritten();
    controller.advancePage();
    EXPECT_EQ(controller.activeIndex(), 0);
    EXPECT_EQ(takeWritten(), QList<K>{K::fileTray});
    EXPECT_EQ(haptics(), 1);
    controller.advancePage();
    EXPECT_EQ(controller.activeIndex(), 1);
    EXPECT_EQ(haptics(), 2);

    defaults.set(keys::shelfPageConfiguration(), C::fileTrayOnly);
    controller.refreshPages();
    takeWritten();
    controller.advancePage();
    EXPECT_EQ(controller.activeIndex(), 0);
    EXPECT_EQ(haptics(), 2);
    EXPECT_EQ(takeWritten(), QList<K>{});
}

TEST_F(FooterZoneScrollControllerTest, SelectingTheFileTrayWritesEvenWhenInFrontAndNothingWithoutIt) {
    defaults.set(keys::shelfPageConfiguration(), C::openAppsOnly);
    controller.refreshPages();
    takeWritten();
    controller.selectFileTrayPage();
    EXPECT_EQ(controller.activeIndex(), 0);
    EXPECT_EQ(takeWritten(), QList<K>{});

    defaults.set(keys::shelfPageConfiguration(), C::both);
    controller.refreshPages();
    int changed = 0;
    QObject::connect(&controller, &FooterZoneScrollController::activeIndexChanged, [&changed] { ++changed; });
    controller.selectFileTrayPage();
    EXPECT_EQ(takeWritten(), QList<K>{K::fileTray});
    EXPECT_EQ(changed, 0);

    controller.setActiveIndex(1);
    EXPECT_EQ(takeWritten(), QList<K>{});  // a direct write is not remembered
    controller.selectFileTrayPage();
    EXPECT_EQ(controller.activeIndex(), 0);
    EXPECT_EQ(controller.activeIndexAnimation(), std::nullopt);
}

TEST_F(FooterZoneScrollControllerTest, TheActivePageIsClampedAndPagesAreNeverEmpty) {
    controller.setPages({K::fileTray, K::runningApps});
    struct Case {
        qint64 index;
        K page;
    };
    const Case cases[] = {{7, K::runningApps}, {1, K::runningApps}, {0, K::fileTray}, {-2, K::fileTray}};
    for (const Case& c : cases) {
        controller.setActiveIndex(c.index);
        EXPECT_EQ(controller.activePage(), c.page) << c.index;
    }
    int changed = 0;
    QObject::connect(&controller, &FooterZoneScrollController::pagesChanged, [&changed] { ++changed; });
    controller.setPages({});
    controller.setPages({K::fileTray, K::runningApps});
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(controller.pages().size(), 2);
}

}  // namespace
}  // namespace varomint
