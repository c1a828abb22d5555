#include "Platform/bundle/Bundles.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/Locations.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/sim/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Points the XDG folders into a scratch folder for the length of a test.
class ScratchHome {
public:
    ScratchHome() {
        for (const char* name : kVariables) {
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, (dir_.path() + "/" + name).toUtf8());
            QDir().mkpath(dir_.path() + "/" + name);
        }
    }
    ~ScratchHome() {
        for (const auto& [name, value, wasSet] : saved_) {
            if (wasSet) qputenv(name, value);
            else qunsetenv(name);
        }
    }
    QString path(const char* variable) const { return dir_.path() + "/" + variable; }

private:
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir dir_;
    QList<Saved> saved_;
};

TEST(DefaultPlatform, RealAreasWithTheSimulatedDesktopSeeingTheRealProgram) {
    ScratchHome home;
    // Whatever display this runs on, the choice file asks for the simulated desktop.
    QDir().mkpath(home.path("XDG_CONFIG_HOME") + "/VaroMintPro");
    QFile choice(home.path("XDG_CONFIG_HOME") + "/VaroMintPro/platform.json");
    ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
    choice.write(R"({"desktop": "simulated"})");
    choice.close();
    const auto platform = platform::makeDefaultPlatform();
    ASSERT_TRUE(platform);

    EXPECT_EQ(platform->processInfo().processIdentifier(), qint64(::getpid()));
    EXPECT_LE(std::abs(platform->clock().now().msecsTo(QDateTime::currentDateTimeUtc())), 60'000);
    EXPECT_EQ(platform->locations().preferences(), home.path("XDG_CONFIG_HOME") + "/VaroMintPro");
    EXPECT_EQ(platform->locations().temporary().value(), home.path("XDG_RUNTIME_DIR") + "/varomint-pro");
    const auto identifier = platform->bundles().mainBundle().bundleIdentifier();
    ASSERT_TRUE(identifier);
    EXPECT_EQ(platform->defaults().standard().name(), *identifier);

    platform::sim::Desktop* desktop = platform->simulator();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->scenarioName(), "default");
    EXPECT_EQ(desktop->self().pid, qint64(::getpid()));
    const auto own = desktop->application(::getpid());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bundleIdentifier, *identifier);
}

}  // namespace
