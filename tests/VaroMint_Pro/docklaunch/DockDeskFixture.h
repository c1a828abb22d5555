#pragma once

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace docklaunch_test {

using namespace std::chrono_literals;
using quellarix::Quellarix;

// The desk of the previews with the system Dock: Mail (412: Inbox 901, Draft 902 minimized) frontmost, Safari (523:
// 1201, 1202), Terminal (610: 1401), Finder (180) and TextEdit (655) without windows.
constexpr qint32 kFinder = 180;
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
constexpr qint32 kTerminal = 610;
constexpr qint32 kTextEdit = 655;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;
constexpr quint32 kStartPage = 1201;
constexpr quint32 kDocumentation = 1202;

inline platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario.has_value()) << (scenario ? "" : scenario.error().toStdString());
    return scenario.value_or(platform::sim::Scenario{});
}

// The fixture desk on virtual time with the facade tracking it.
class DockDeskTest : public ::testing::Test {
protected:
    DockDeskTest() : sim(deskScenario()) { quellarix::SystemPermissions::resetProcessStateForTesting(); }
    ~DockDeskTest() override { windowLibrary.reset(); }

    Quellarix& facade() { return windowLibrary(); }
    platform::sim::Desktop& desk() { return sim.desktop(); }
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }
    // Tracking and badge polling started and the first scan done.
    void startTracking() {
        facade().startTracking();
        facade().startBadgePolling();
        advance(3s);
        settle();
    }

    // An application that is not running yet, launched with a 2 s launch.
    static constexpr qint32 kNotes = 901'001;
    static inline const QString kNotesID = QStringLiteral("com.example.Notes");
    void launchNotes() {
        platform::sim::ApplicationState notes;
        notes.pid = kNotes;
        notes.bundleIdentifier = kNotesID;
        notes.name = QStringLiteral("Notes");
        notes.launchDelay = 2s;
        ASSERT_TRUE(desk().launchApplication(notes));
        settle();
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
};

}  // namespace docklaunch_test
