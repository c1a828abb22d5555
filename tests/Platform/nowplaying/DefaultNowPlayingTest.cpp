#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/nowplaying/MprisNowPlaying.h"

#include "fixtures/mpris/TestPlayerProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::TrackReport;
using varomint::test::PrivateSessionBus;
using varomint::test::TestPlayerProcess;

// The program's own platform, on the simulated desktop, with `bus` as its session bus.
class SessionBusPlatform {
public:
    explicit SessionBusPlatform(const PrivateSessionBus& bus)
        : choice_(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VaroMintPro/platform.json")) {
        QDir().mkpath(QFileInfo(choice_).path());
        QFile file(choice_);
        if (file.open(QIODevice::WriteOnly)) file.write(R"({"desktop": "simulated"})");
        file.close();
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        platform_ = platform::makeDefaultPlatform();
    }
    ~SessionBusPlatform() {
        platform_.reset();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QFile::remove(choice_);
    }
    platform::Platform& operator*() { return *platform_; }

private:
    const QString choice_;
    std::unique_ptr<platform::Platform> platform_;
};

// On real time and real queues: the program hears the session bus's players, covers included.
TEST(DefaultNowPlaying, TheProgramHearsTheSessionBussPlayers) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    SessionBusPlatform platform(bus);
    platform::NowPlaying& bridge = (*platform).nowPlaying();
    ASSERT_NE(dynamic_cast<platform::MprisNowPlaying*>(&bridge), nullptr);

    const QString cover = QDir::homePath() + QStringLiteral("/default-cover.png");
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(cover, "PNG"));
    std::vector<std::optional<TrackReport>> reports;
    bridge.setTrackHandler([&](std::optional<TrackReport> report) { reports.push_back(std::move(report)); });
    bridge.startListening();

    TestPlayerProcess player({bus.address(), QStringLiteral("realtime"), QStringLiteral("Real Time"), {}});
    ASSERT_TRUE(player.isReady());
    player.track(QStringLiteral("On Real Time"), {}, {}, QStringLiteral("100"), QUrl::fromLocalFile(cover).toString());
    player.send("play");

    EXPECT_TRUE(varomint::test::pumpUntil([&] {
        return !reports.empty() && reports.back() && reports.back()->title == "On Real Time" &&
               reports.back()->artworkImage;
    }));
    bridge.stopListening();
    QFile::remove(cover);
}

}  // namespace
