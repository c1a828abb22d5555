#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace scriptwindows_test {

using namespace std::chrono_literals;
using quellarix::CapturedWindow;
using quellarix::Quellarix;

// The desk of these tests: Mail (412: Inbox 901, Draft 902 minimized) frontmost, Safari (523:
// Start Page 1201, Documentation 1202 on space 5), Terminal (610: zsh 1401 on the second
// display), "Notes 10" (710: 2001) and "notes 9" (720: 2101), TextEdit (655) without windows,
// and the program itself (777) with a window 1501 of its own, all tracked.
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
constexpr qint32 kTerminal = 610;
constexpr qint32 kTextEdit = 655;
constexpr qint32 kNotes10 = 710;
constexpr qint32 kNotes9 = 720;
constexpr qint32 kSelf = 777;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;
constexpr quint32 kStartPage = 1201;
constexpr quint32 kDocumentation = 1202;
constexpr quint32 kShell = 1401;
constexpr quint32 kOwnSettings = 1501;
constexpr quint32 kTen = 2001;
constexpr quint32 kNine = 2101;

inline platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/scriptwindows/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario.has_value()) << (scenario ? "" : scenario.error().toStdString());
    return scenario.value_or(platform::sim::Scenario{});
}

// The desk on virtual time with the facade tracking it; no settle() after the first scan, so
// what a test writes into the window store stays as written.
class WindowQueriesTest : public ::testing::Test {
protected:
    WindowQueriesTest() : sim(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        facade().startTracking();
        sim.exec().advance(3s);
        sim.exec().runUntilIdle();
    }
    ~WindowQueriesTest() override { windowLibrary.reset(); }

    Quellarix& facade() { return windowLibrary(); }
    quellarix::WindowRepository& store() { return facade().tracker().repository(); }
    platform::sim::Desktop& desk() { return sim.desktop(); }
    void settle() { sim.exec().runUntilIdle(); }

    // Changes the stored windows of one process in place.
    void changeWindows(qint32 pid, const std::function<void(CapturedWindow&)>& change) {
        store().modifyWindows(pid, [&](quellarix::WindowSet& set) {
            quellarix::WindowSet changed;
            for (CapturedWindow window : set) {
                change(window);
                changed.insert(window);
            }
            set = std::move(changed);
        });
    }
    // Gives a window its last interaction time.
    void touch(qint32 pid, quint32 id, const QDateTime& time) {
        changeWindows(pid, [&](CapturedWindow& w) {
            if (w.id == id) w.lastInteractionTime = time;
        });
    }
    // The stored window.
    CapturedWindow stored(quint32 id) { return store().window(id).value_or(CapturedWindow{}); }

    static QJsonObject parse(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    static QDateTime at(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
};

}  // namespace scriptwindows_test
