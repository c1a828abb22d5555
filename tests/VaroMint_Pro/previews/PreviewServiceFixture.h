#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/files/Locations.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "tests/Quellarix/support/SimWindows.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace previews_test {

using namespace std::chrono_literals;
using quellarix::CapturedWindow;
using quellarix::Quellarix;
using varomint::PreviewService;
using varomint::WindowPreview;
namespace K = varomint::SettingsKeys;

// Pids and windows of the fixture desk: two displays, Mail frontmost.
constexpr qint32 kFinder = 180;
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
constexpr qint32 kTerminal = 610;
constexpr qint32 kTextEdit = 655;
constexpr qint32 kSelf = 777;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;  // minimized
constexpr quint32 kStartPage = 1201;
constexpr quint32 kDocumentation = 1202;  // on space 5
constexpr quint32 kShell = 1401;          // on the second display
constexpr quint32 kOwnDock = 1501;

inline platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/previews/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = platform::sim::Scenario::parse(file.readAll());
    EXPECT_TRUE(scenario.has_value()) << (scenario ? "" : scenario.error().toStdString());
    return scenario.value_or(platform::sim::Scenario{});
}

// The fixture desk on virtual time, the debug log on (its lines read from the file), a service.
class PreviewServiceTest : public ::testing::Test {
protected:
    PreviewServiceTest() : sim(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::debugModeEnabled(), true);
        log = std::make_unique<varomint::DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        settle();
    }
    ~PreviewServiceTest() override {
        service.reset();
        windowLibrary.reset();
        log.reset();
    }

    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        varomint::Defaults::standard().set(key, value);
    }

    Quellarix& facade() { return windowLibrary(); }
    PreviewService& svc() {
        if (!service) {
            service = std::make_unique<PreviewService>(windowLibrary(), screenMemory);
            service->setPointerState({[this] { return pointer; }, [this] { return buttons; }});
        }
        return *service;
    }
    void settle() { sim.exec().runUntilIdle(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    // The pointer at a point in screen coordinates (bottom-left origin), no button held.
    void pointerAt(QPointF location) { pointer = location; }

    // Tracking started and the first scan done.
    void startSettled() {
        svc().startTracking();
        advance(3s);
        settle();
    }

    template <typename T>
    T await(platform::Task<T> task) {
        auto handle = platform::spawn(sim.exec().main(), std::move(task));
        settle();
        EXPECT_TRUE(handle.isDone());
        return handle.value().value_or(T{});
    }
    void await(platform::Task<void> task) {
        auto handle = platform::spawn(sim.exec().main(), std::move(task));
        settle();
        EXPECT_TRUE(handle.isDone());
    }

    platform::RunningApplicationRef running(qint32 pid) { return sim.platform().workspace().runningApplication(pid); }

    // The debug log lines written so far, without their time stamps, whose tag starts with `prefix`.
    QStringList logLines(const QString& prefix = QString()) {
        log->flushAndSync();
        QStringList lines;
        const auto folder = sim.platform().locations().temporary();
        QFile file(folder.value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return lines;
        const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : all.mid(8)) {
            const qsizetype close = line.indexOf(QLatin1String("] "));
            const QString body = close < 0 ? line : line.mid(close + 2);
            if (body.startsWith(prefix)) lines.append(body);
        }
        return lines;
    }

    static QList<qint64> idsOf(const QList<WindowPreview>& previews) {
        QList<qint64> ids;
        for (const WindowPreview& p : previews) ids.append(p.windowId);
        return ids;
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    std::unique_ptr<varomint::DebugLog> log;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<PreviewService> service;
    QPointF pointer{700, 450};  // on the main display
    quint32 buttons = 0;
};

}  // namespace previews_test
