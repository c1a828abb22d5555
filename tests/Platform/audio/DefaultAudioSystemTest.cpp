#include "Platform/test/PrivatePulseServer.h"

#include "Platform/audio/AudioSystem.h"
#include "Platform/audio/PulseAudioSystem.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::test::PrivatePulseServer;

// The program's own platform on the simulated desktop.
class SimulatedDesktopPlatform {
public:
    SimulatedDesktopPlatform()
        : choice_(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VaroMintPro/platform.json")) {
        QDir().mkpath(QFileInfo(choice_).path());
        QFile file(choice_);
        if (file.open(QIODevice::WriteOnly)) file.write(R"({"desktop": "simulated"})");
        file.close();
        platform_ = platform::makeDefaultPlatform();
    }
    ~SimulatedDesktopPlatform() {
        platform_.reset();
        QFile::remove(choice_);
    }
    platform::AudioSystem& audio() { return platform_->audioSystem(); }

private:
    const QString choice_;
    std::unique_ptr<platform::Platform> platform_;
};

TEST(DefaultAudioSystem, TheProgramUsesThePulseServerThatAnswers) {
    PrivatePulseServer server({{QStringLiteral("desk"), QStringLiteral("Desk")}});
    ASSERT_TRUE(server.error().isEmpty()) << qPrintable(server.error());
    SimulatedDesktopPlatform platform;
    ASSERT_NE(dynamic_cast<platform::PulseAudioSystem*>(&platform.audio()), nullptr);
    const auto output = platform.audio().defaultDevice(platform::AudioScope::output);
    ASSERT_TRUE(output);
    EXPECT_EQ(platform.audio().name(*output), QStringLiteral("Desk"));
}

// The sound server is waited for: it may start after the program.
TEST(DefaultAudioSystem, WithoutAServerThereAreNoDevicesUntilOneStarts) {
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("nobody"))).toUtf8());
    {
        SimulatedDesktopPlatform platform;
        EXPECT_NE(dynamic_cast<platform::PulseAudioSystem*>(&platform.audio()), nullptr);
        EXPECT_TRUE(platform.audio().deviceIds().isEmpty());
    }
    if (saved.isNull()) qunsetenv("PULSE_SERVER");
    else qputenv("PULSE_SERVER", saved);
}

}  // namespace
