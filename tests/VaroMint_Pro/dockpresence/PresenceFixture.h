#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace varomint {
inline void PrintTo(DockPresenceMonitor::Reason reason, std::ostream* out) {
    constexpr const char* names[] = {"fullscreenSpace", "coveringWindow", "showDesktop"};
    *out << names[int(reason)];
}
}  // namespace varomint

namespace presence_test {

using namespace std::chrono_literals;
using varomint::DockIntellihideMonitor;
using varomint::DockPresenceMonitor;
using Reason = DockPresenceMonitor::Reason;
namespace K = varomint::SettingsKeys;

constexpr qint32 kMail = 412;
constexpr qint32 kDock = 150;
constexpr quint32 kInbox = 901;
constexpr quint32 kOwnDock = 1501;

// Two displays of different sizes side by side; each has a desktop and a full-screen space.
// Mail has one ordinary window on the main display; the program has its own dock window.
inline const char* kDeskScenario = R"({
  "format": "varomint-sim-scenario/1",
  "name": "presence-desk",
  "self": {"pid": 777, "bundleIdentifier": "com.varomintpro.VaroMintPro"},
  "displays": [
    {"id": 1, "vendor": 1552, "model": 41186, "serial": 11, "uuid": "0A1B2C3D-0000-4000-8000-000000000001", "bounds": [0, 0, 1440, 900], "main": true},
    {"id": 2, "vendor": 7789, "model": 30001, "serial": 22, "uuid": "0A1B2C3D-0000-4000-8000-000000000002", "bounds": [1440, 0, 1920, 1080]}
  ],
  "spaces": [
    {"display": 1, "current": 1, "spaces": [{"id": 1, "type": 0}, {"id": 3, "type": 4}]},
    {"display": 2, "current": 9, "spaces": [{"id": 9, "type": 0}, {"id": 11, "type": 4}]}
  ],
  "frontmost": 412,
  "permissions": {"accessibility": true, "screenRecording": true},
  "applications": [
    {"pid": 150, "bundleIdentifier": "com.apple.dock", "name": "Dock", "policy": "accessory"},
    {"pid": 412, "bundleIdentifier": "com.apple.mail", "name": "Mail", "policy": "regular",
     "windows": [{"id": 901, "title": "Inbox", "frame": [200, 120, 1000, 640], "subrole": "AXStandardWindow"}]},
    {"name": "VaroMint Pro", "path": "/Applications/VaroMint Pro.app", "policy": "accessory",
     "windows": [{"id": 1501, "title": "Dock", "frame": [0, 0, 1440, 900], "subrole": "AXStandardWindow"}]}
  ]
})";

inline platform::sim::Scenario deskScenario() {
    auto scenario = platform::sim::Scenario::parse(QByteArray(kDeskScenario));
    EXPECT_TRUE(scenario.has_value()) << (scenario ? "" : scenario.error().toStdString());
    return scenario.value_or(platform::sim::Scenario{});
}

// The desk on virtual time with the debug log on; the monitors are made on demand, in the
// order the dock makes them.
class PresenceTest : public ::testing::Test {
protected:
    PresenceTest() : sim(deskScenario()) {
        set(K::debugModeEnabled(), true);
        log = std::make_unique<varomint::DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        settle();
    }
    ~PresenceTest() override {
        presence.reset();
        intellihide.reset();
        windowLibrary.reset();
        log.reset();
    }

    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        varomint::Defaults::standard().set(key, value);
    }

    void makeMonitors() {
        intellihide = std::make_unique<DockIntellihideMonitor>(sim.platform());
        intellihide->setOnStateInvalidated([this] { ++invalidations; });
        presence = std::make_unique<DockPresenceMonitor>(sim.platform(), screenMemory, windowLibrary(), *intellihide);
        settle();
    }
    void makeIntellihideOnly() {
        intellihide = std::make_unique<DockIntellihideMonitor>(sim.platform());
        intellihide->setOnStateInvalidated([this] { ++invalidations; });
        settle();
    }
    void intellihideOn() {
        set(K::enableAutoHide(), true);
        set(K::dockAutoHideMode(), varomint::DockAutoHideMode::windowOverlap);
        settle();
    }

    void settle() { sim.exec().runUntilIdle(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    // The stable identifier of the main (0) or the second (1) display.
    QString key(int display) {
        varomint::ScreenFunctions functions(sim.platform().screens(), screenMemory);
        return functions.stableIdentifier(functions.screens().at(display));
    }
    // A window of Mail in front, in window-server coordinates.
    quint32 openMailWindow(QRectF frame, double alpha = 1.0) {
        platform::sim::WindowState window;
        window.id = nextWindowId++;
        window.frame = frame;
        window.alpha = alpha;
        window.subrole = QStringLiteral("AXStandardWindow");
        EXPECT_TRUE(sim.desktop().openWindow(kMail, window));
        return window.id;
    }
    // The Dock's display-sized window of Mission Control.
    quint32 showMissionControlWindow(QRectF display = {0, 0, 1440, 900}) {
        platform::sim::WindowState window;
        window.id = nextWindowId++;
        window.frame = display;
        window.layer = 20;
        EXPECT_TRUE(sim.desktop().openWindow(kDock, window));
        return window.id;
    }

    QStringList logLines(const QString& prefix) {
        log->flushAndSync();
        QStringList lines;
        const auto folder = sim.platform().locations().temporary();
        QFile file(folder.value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return lines;
        const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : all) {
            const qsizetype close = line.indexOf(QLatin1String("] "));
            const QString body = close < 0 ? line : line.mid(close + 2);
            if (body.startsWith(prefix)) lines.append(body);
        }
        return lines;
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    std::unique_ptr<varomint::DebugLog> log;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<DockIntellihideMonitor> intellihide;
    std::unique_ptr<DockPresenceMonitor> presence;
    int invalidations = 0;
    quint32 nextWindowId = 2001;
};

}  // namespace presence_test
