#include "PreviewServiceFixture.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/previews/WindowTrackingSetup.h"

#include <cmath>
#include <limits>
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/WindowLibraryOnFirstUse.h"

namespace previews_test {
namespace {

class TrackingTest : public PreviewServiceTest {};

TEST_F(TrackingTest, StartConfiguresTheLibraryFromTheSettingsOnce) {
    set(K::windowPreviewCacheDuration(), 12.0);
    set(K::windowImageCaptureQuality(), varomint::WindowCaptureQuality::best);
    set(K::windowPreviewImageScale(), 2.5);
    set(K::showAppLessMinimizedWindows(), false);
    set(K::notificationBadgeRefreshInterval(), 7.0);
    set(K::accessibilityExcludedApps(), QSet<QString>{QStringLiteral("com.apple.Terminal")});
    EXPECT_FALSE(svc().windowEvents().hasWindowEventSubscription());  // "avoidDockOverlap" is off

    svc().startTracking();
    EXPECT_TRUE(svc().isTrackingActive());
    EXPECT_EQ(facade().ignoredPIDs(), QSet<qint32>{kSelf});
    EXPECT_DOUBLE_EQ(facade().previewCacheDuration(), 12.0);
    EXPECT_EQ(facade().previewCaptureQuality(), quellarix::WindowCaptureQuality::best);
    EXPECT_EQ(facade().previewResolutionScale(), 2);
    EXPECT_FALSE(facade().tracksOrphanedMinimizedWindows());
    EXPECT_DOUBLE_EQ(facade().badgePollInterval(), 7.0);
    EXPECT_EQ(facade().excludedBundleIDs(), QSet<QString>{QStringLiteral("com.apple.Terminal")});
    EXPECT_TRUE(facade().isTrackingActive());
    EXPECT_FALSE(facade().isBadgePolling());  // badges are off
    EXPECT_TRUE(svc().windowEvents().hasWindowEventSubscription());
    EXPECT_TRUE(svc().windowEvents().hasProcessEventSubscription());

    // A second start changes nothing, the settings included.
    set(K::windowPreviewCacheDuration(), 99.0);
    svc().startTracking();
    EXPECT_DOUBLE_EQ(facade().previewCacheDuration(), 12.0);
}

TEST_F(TrackingTest, BadgePollingStartsWithBadgesOn) {
    set(K::enableNotificationBadges(), true);
    svc().startTracking();
    EXPECT_TRUE(facade().isBadgePolling());
}

TEST_F(TrackingTest, OverlapAvoidanceSubscribesAtConstructionAndSeedsOwners) {
    facade().startTracking();
    advance(3s);
    set(K::avoidDockOverlap(), true);
    svc();
    EXPECT_TRUE(svc().windowEvents().hasWindowEventSubscription());
    EXPECT_TRUE(svc().windowEvents().hasProcessEventSubscription());
    EXPECT_FALSE(svc().isTrackingActive());
    settle();
    EXPECT_EQ(svc().windowEventState().ownerPIDByWindowID.value(kInbox), kMail);
    EXPECT_EQ(svc().windowEventState().windowIDsByPID.value(kSafari), (QSet<quint32>{kStartPage, kDocumentation}));
}

TEST_F(TrackingTest, CaptureScaleBecomesAWholeDivisorOfAtLeastOne) {
    const struct {
        double scale;
        int divisor;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.9, 1}, {2.0, 2}, {2.9, 2}, {3.9, 3}, {-4.0, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 1}, {std::numeric_limits<double>::infinity(), 1},
                 {1e300, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        set(K::windowPreviewImageScale(), c.scale);
        varomint::WindowTrackingSetup::applyCaptureSettings(windowLibrary());
        EXPECT_EQ(facade().previewResolutionScale(), c.divisor);
    }
}

TEST_F(TrackingTest, DisappearingWindowReachesTheCallbackFirstEvenWhenUnknown) {
    startSettled();
    QList<quint32> told;
    bool knownWhenTold = false;
    svc().windowEvents().setOnWindowDisappeared([&](quint32 id) {
        told.append(id);
        knownWhenTold = svc().windowEventState().ownerPIDByWindowID.contains(id);
    });
    svc().windowEvents().handleWindowEvent({quellarix::WindowEvent::WindowDisappeared{4242}});
    sim.desktop().closeWindow(kInbox);
    advance(2s);
    EXPECT_EQ(told, (QList<quint32>{4242, kInbox}));
    EXPECT_TRUE(knownWhenTold);
    EXPECT_FALSE(svc().windowEventState().ownerPIDByWindowID.contains(kInbox));
}

}  // namespace
}  // namespace previews_test
