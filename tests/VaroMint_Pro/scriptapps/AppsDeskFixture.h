#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace scriptapps_test {

using namespace std::chrono_literals;

// Pids of the apps desk: regular applications, two copies of Notes, one without a name, one
// with neither name nor bundle id, a menu-bar helper, a background agent and the program itself
// as a regular application (pid 777).
constexpr qint32 kMail = 100;       // frontmost, two windows
constexpr qint32 kNotes = 200;      // one window
constexpr qint32 kNotesCopy = 201;  // same bundle id and name
constexpr qint32 kCafe = 300;       // "Café", hidden
constexpr qint32 kApp10 = 410, kApp2 = 420, kApp3 = 430;
constexpr qint32 kDigitsName = 500;    // named "31337"
constexpr qint32 kDigitsBundle = 510;  // bundle id "808"
constexpr qint32 kUnnamed = 520;       // bundle id only
constexpr qint32 kBare = 530;          // neither name nor bundle id
constexpr qint32 kMenuHelper = 600;    // accessory
constexpr qint32 kAgent = 700;         // prohibited
constexpr qint32 kSelf = 777;

inline platform::sim::Scenario appsScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/scriptapps/apps.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario.has_value()) << (scenario ? "" : scenario.error().toStdString());
    return scenario.value_or(platform::sim::Scenario{});
}

// The apps desk on virtual time; window tracking starts on request.
class AppsDeskTest : public ::testing::Test {
protected:
    AppsDeskTest() : sim(appsScenario()) { quellarix::SystemPermissions::resetProcessStateForTesting(); }
    ~AppsDeskTest() override {
        service.reset();
        windowLibrary.reset();
    }

    void settle() { sim.exec().runUntilIdle(); }
    // The tracked windows are counted from here on.
    void startTracking() {
        service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service->startTracking();
        sim.exec().advance(3s);
        settle();
    }
    platform::RunningApplicationRef running(qint32 pid) { return sim.platform().workspace().runningApplication(pid); }

    static QJsonObject jsonObject(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
};

}  // namespace scriptapps_test
