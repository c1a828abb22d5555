#include "Quellarix/system/SystemPermissions.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/CachedScreenCaptureGranted.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quellarix::PermissionState;
using quellarix::SystemPermissions;
using Status = platform::sim::PermissionStatus;

class SystemPermissionsTest : public ::testing::Test {
protected:
    SystemPermissionsTest() { SystemPermissions::resetProcessStateForTesting(); }
    ~SystemPermissionsTest() override {
        SystemPermissions::resetProcessStateForTesting();
        quellarix::Logger::setEnabled(false);
        quellarix::Logger::setHandler({});
    }

    void setPermissions(Status accessibility, Status screenRecording) {
        auto permissions = sim.desktop().permissions();
        permissions.accessibility = accessibility;
        permissions.screenRecording = screenRecording;
        sim.desktop().setPermissions(permissions);
    }

    // Every state the object publishes.
    std::vector<PermissionState> published(SystemPermissions& permissions) {
        auto states = std::make_shared<std::vector<PermissionState>>();
        QObject::connect(&permissions, &SystemPermissions::currentStateChanged, &permissions,
                         [states](PermissionState s) { states->push_back(s); });
        permissions.refresh();
        sim.exec().runUntilIdle();
        return *states;
    }

    QStringList openedURLs() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out.append(entry.fields.value(QStringLiteral("url")).toString().value_or(QString()));
        return out;
    }

    platform::test::SimScope sim;
};

TEST_F(SystemPermissionsTest, StartsFromTheSystemsAnswers) {
    setPermissions(Status::granted, Status::denied);
    const SystemPermissions permissions(sim.platform());
    EXPECT_EQ(permissions.currentState(), (PermissionState{true, false}));
    EXPECT_FALSE(permissions.currentState().allGranted());
}

TEST_F(SystemPermissionsTest, RefreshPublishesOnlyChanges) {
    SystemPermissions permissions(sim.platform());
    EXPECT_TRUE(published(permissions).empty());

    setPermissions(Status::granted, Status::denied);
    const auto revoked = published(permissions);
    ASSERT_EQ(revoked.size(), 1u);
    EXPECT_EQ(revoked.front(), (PermissionState{true, false}));
    EXPECT_EQ(permissions.currentState(), (PermissionState{true, false}));
    // The revoked grant is no longer cached, so the next capture asks again.
    EXPECT_FALSE(quellarix::CachedScreenCaptureGranted::get());
    EXPECT_FALSE(SystemPermissions::screenCaptureAllowed());
}

TEST_F(SystemPermissionsTest, NothingIsPublishedToAnObjectThatIsGone) {
    auto permissions = std::make_unique<SystemPermissions>(sim.platform());
    setPermissions(Status::denied, Status::denied);
    permissions->refresh();
    permissions.reset();
    sim.exec().runUntilIdle();  // must not touch the destroyed object
    // The work found the object gone and left the grant cache as it was.
    EXPECT_TRUE(quellarix::CachedScreenCaptureGranted::get());
}

TEST_F(SystemPermissionsTest, HeadlessCountsScreenCaptureAsNotGranted) {
    quellarix::globalHeadless.store(true);
    EXPECT_FALSE(SystemPermissions::screenCaptureAllowed());
    SystemPermissions permissions(sim.platform());
    EXPECT_FALSE(permissions.currentState().screenCaptureGranted);
    quellarix::globalHeadless.store(false);
    SystemPermissions later(sim.platform());
    quellarix::globalHeadless.store(true);
    const auto states = published(later);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_FALSE(states.front().screenCaptureGranted);
}

TEST_F(SystemPermissionsTest, ScreenRecordingRequestInHeadlessModeOnlyLogs) {
    std::vector<QString> lines;
    quellarix::Logger::setEnabled(true);
    quellarix::Logger::setHandler(
        [&lines](quellarix::Logger::Level, const QString& message, const std::optional<QString>&) { lines.push_back(message); });
    setPermissions(Status::granted, Status::notDetermined);
    quellarix::globalHeadless.store(true);
    SystemPermissions::requestScreenRecording();
    EXPECT_EQ(lines, std::vector<QString>{QString::fromUtf8("requestScreenRecording skipped — headless mode is active")});
    EXPECT_EQ(sim.journal().count(QStringLiteral("windowServer.screenCapturePrompt")), 0);
    EXPECT_TRUE(openedURLs().isEmpty());

    quellarix::globalHeadless.store(false);
    SystemPermissions::requestScreenRecording();
    EXPECT_EQ(sim.journal().count(QStringLiteral("windowServer.screenCapturePrompt")), 1);
    EXPECT_EQ(openedURLs(),
              QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture")});
}

TEST_F(SystemPermissionsTest, AccessibilityRequestPromptsAlsoWhenHeadless) {
    setPermissions(Status::notDetermined, Status::granted);
    quellarix::globalHeadless.store(true);
    SystemPermissions::requestAccessibility();
    EXPECT_EQ(sim.journal().count(QStringLiteral("ax.trustPrompt")), 1);
    EXPECT_EQ(openedURLs(),
              QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility")});
}

TEST_F(SystemPermissionsTest, OpensThePaneOfEachPermission) {
    SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::screenRecording);
    SystemPermissions::openSystemSettings(SystemPermissions::PermissionType::accessibility);
    const QStringList urls = openedURLs();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("Privacy_ScreenCapture")));
    EXPECT_TRUE(urls[1].endsWith(QStringLiteral("Privacy_Accessibility")));
}

}  // namespace
