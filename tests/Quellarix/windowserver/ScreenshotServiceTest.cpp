#include "Quellarix/windowserver/ScreenshotService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/CachedScreenCaptureGranted.h"
#include "Quellarix/system/SystemPermissions.h"

#include <gtest/gtest.h>

namespace {

using quellarix::ScreenshotError;
using quellarix::ScreenshotService;
using Status = platform::sim::PermissionStatus;

// The default desktop; window 901 is Mail's.
class ScreenshotServiceTest : public ::testing::Test {
protected:
    ScreenshotServiceTest() { quellarix::SystemPermissions::resetProcessStateForTesting(); }
    ~ScreenshotServiceTest() override { quellarix::SystemPermissions::resetProcessStateForTesting(); }

    void setScreenRecording(Status status) {
        auto permissions = sim.desktop().permissions();
        permissions.screenRecording = status;
        sim.desktop().setPermissions(permissions);
    }

    QHash<quint32, QImage> captureAll(const ScreenshotService& service, QList<quint32> ids, int limit) {
        auto handle = platform::spawn(sim.platform().executor().main(), service.captureWindows(std::move(ids), limit));
        sim.exec().runUntilIdle();
        EXPECT_TRUE(handle.isDone());
        return handle.value().value_or(QHash<quint32, QImage>{});
    }

    platform::test::SimScope sim;
};

TEST_F(ScreenshotServiceTest, CapturesAWindow) {
    const auto image = ScreenshotService{false, quellarix::WindowCaptureQuality::nominal, 1}.captureWindow(901);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), sim.desktop().window(901)->frame.size().toSize());
}

TEST_F(ScreenshotServiceTest, HeadlessRefusesWithoutAskingTheWindowServer) {
    sim.faults().on(QStringLiteral("windowServer.hwCaptureWindowList")).fail();  // would fail the capture otherwise
    EXPECT_EQ(ScreenshotService{true}.captureWindow(901).error(), ScreenshotError::permissionDenied);
    quellarix::globalHeadless.store(true);
    EXPECT_EQ(ScreenshotService{}.captureWindow(901).error(), ScreenshotError::permissionDenied);
    EXPECT_TRUE(captureAll(ScreenshotService{}, {901, 902}, 2).isEmpty());
}

TEST_F(ScreenshotServiceTest, WithoutPermissionIsDenied) {
    setScreenRecording(Status::denied);
    EXPECT_EQ(ScreenshotService{}.captureWindow(901).error(), ScreenshotError::permissionDenied);
    EXPECT_TRUE(captureAll(ScreenshotService{}, {901}, 1).isEmpty());
}

TEST_F(ScreenshotServiceTest, ALaterGrantIsPickedUpAndCached) {
    setScreenRecording(Status::denied);
    EXPECT_FALSE(quellarix::CachedScreenCaptureGranted::get());
    setScreenRecording(Status::granted);
    EXPECT_TRUE(ScreenshotService{}.captureWindow(901));
    EXPECT_TRUE(quellarix::CachedScreenCaptureGranted::get());
}

TEST_F(ScreenshotServiceTest, FailuresAreCaptureFailures) {
    EXPECT_EQ(ScreenshotService{}.captureWindow(424242).error(), ScreenshotError::captureFailure);
    platform::sim::WindowState glass;
    glass.id = 960;
    glass.frame = QRectF(0, 0, 200, 100);
    glass.content = platform::ValueMap{{"color", "transparent"}};
    ASSERT_TRUE(sim.desktop().openWindow(412, glass));
    EXPECT_EQ(ScreenshotService{}.captureWindow(960).error(), ScreenshotError::captureFailure);
}

TEST_F(ScreenshotServiceTest, DownsamplesTheCapture) {
    const QSize full = sim.desktop().window(901)->frame.size().toSize();
    const auto image = ScreenshotService{false, quellarix::WindowCaptureQuality::nominal, 2}.captureWindow(901);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), full / 2);
    EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ScreenshotServiceTest, CapturesManyLeavingFailuresOut) {
    const auto images = captureAll(ScreenshotService{}, {901, 902, 424242, 1201, 1401}, 2);
    EXPECT_EQ(QSet<quint32>(images.keyBegin(), images.keyEnd()), (QSet<quint32>{901, 902, 1201, 1401}));
    EXPECT_EQ(captureAll(ScreenshotService{}, {901, 902}, 0).size(), 2);
}

}  // namespace
