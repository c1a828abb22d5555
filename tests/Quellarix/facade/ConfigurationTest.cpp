#include "FacadeFixture.h"

#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/system/GlobalHeadless.h"

namespace facade_test {
namespace {

class ConfigurationTest : public FacadeTest {};

struct LevelCase {
    quellarix::Logger::Level level;
    const char* text;
};

TEST_F(ConfigurationTest, TheLogHandlerReceivesTheLevelAsText) {
    const LevelCase cases[] = {{quellarix::Logger::Level::debug, "DEBUG"},
                               {quellarix::Logger::Level::info, "INFO"},
                               {quellarix::Logger::Level::warning, "WARN"},
                               {quellarix::Logger::Level::error, "ERROR"}};
    QStringList received;
    Quellarix::setLogHandler([&](const QString& level, const QString& message, const std::optional<QString>& detail) {
        received.append(level + u' ' + message + u' ' + detail.value_or(QStringLiteral("-")));
    });
    Quellarix::setLoggingEnabled(true);
    for (const auto& c : cases) quellarix::Logger::log(c.level, QStringLiteral("line"), QStringLiteral("pid=1"));
    quellarix::Logger::info(QStringLiteral("bare"));
    EXPECT_EQ(received, (QStringList{"DEBUG line pid=1", "INFO line pid=1", "WARN line pid=1", "ERROR line pid=1",
                                     "INFO bare -"}));

    Quellarix::setLoggingEnabled(false);
    quellarix::Logger::info(QStringLiteral("while off"));
    EXPECT_EQ(received.size(), 5);

    Quellarix::setLoggingEnabled(true);
    Quellarix::setLogHandler({});
    quellarix::Logger::info(QStringLiteral("to the system log"));
    EXPECT_EQ(received.size(), 5);
    EXPECT_FALSE(quellarix::Logger::handler());
}

TEST_F(ConfigurationTest, SettingsReachTheTrackerAndTheStore) {
    Quellarix& f = facade();
    f.setHeadless(true);
    EXPECT_TRUE(quellarix::globalHeadless.load());
    EXPECT_TRUE(f.tracker().headless());
    f.setHeadless(false);
    EXPECT_FALSE(quellarix::globalHeadless.load());

    f.setPreviewResolutionScale(3);
    EXPECT_EQ(f.tracker().previewResolutionScale(), 3);
    f.setPreviewCaptureQuality(quellarix::WindowCaptureQuality::best);
    EXPECT_EQ(f.tracker().previewCaptureQuality(), quellarix::WindowCaptureQuality::best);

    f.setPreviewCacheDuration(12.0);
    EXPECT_EQ(store().previewCacheDuration(), 12.0);
    EXPECT_EQ(f.previewCacheDuration(), 12.0);

    f.setIgnoredPIDs({42});
    EXPECT_TRUE(store().isIgnoredOrExcluded(42));
}

TEST_F(ConfigurationTest, ExcludingAnApplicationPurgesItsWindows) {
    startSettled();
    ASSERT_TRUE(facade().windowedApplicationPIDs().contains(kSafari));
    facade().setExcludedBundleIDs({QStringLiteral("com.apple.Safari")});
    advance(2s);
    EXPECT_EQ(facade().excludedBundleIDs(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    EXPECT_TRUE(store().windows(kSafari).empty());
    EXPECT_FALSE(facade().windowedApplicationPIDs().contains(kSafari));
}

TEST_F(ConfigurationTest, ReaderFlagsActOnlyWhileTracking) {
    int changes = 0;
    QObject::connect(&facade(), &Quellarix::tracksHandoffChanged, [&] { ++changes; });
    facade().setTracksHandoff(false);
    facade().setTracksHandoff(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(facade().isTrackingActive());
    facade().startTracking();
    EXPECT_TRUE(facade().isTrackingActive());
    facade().stopTracking();
    EXPECT_FALSE(facade().isTrackingActive());
}

TEST_F(ConfigurationTest, MovingAWindowToASpaceInvalidatesItsOwner) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    const auto safari = facade().appWindowStateForPID(kSafari);

    const auto moved = facade().moveWindowByIDToSpace(kInbox, 5);
    ASSERT_TRUE(moved.has_value()) << moved.error().description().toStdString();
    EXPECT_EQ(mail->windowVersion(), 1u);
    EXPECT_EQ(safari->windowVersion(), 0u);
    EXPECT_EQ(facade().spacesForWindow(*store().window(kInbox)), QList<quint64>{5});

    const auto unknown = facade().moveWindowByIDToSpace(424242, 5);
    EXPECT_TRUE(unknown.has_value());
    EXPECT_EQ(mail->windowVersion(), 2u);
    EXPECT_EQ(safari->windowVersion(), 1u);
}

}  // namespace
}  // namespace facade_test
