#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace glance_test {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

// The built-in desktop: Finder in front, the system Dock running.
constexpr qint64 kFinder = 180;
constexpr qint64 kMail = 412;
constexpr qint64 kSafari = 523;
constexpr qint64 kTerminal = 610;
constexpr qint64 kTextEdit = 655;  // no windows
constexpr quint32 kRecents = 101;
constexpr quint32 kInbox = 901;
constexpr quint32 kStartPage = 1201, kDocumentation = 1202, kDownloads = 1203;
constexpr quint32 kShell = 1401;

constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kLeftCommand = 55;
constexpr std::uint16_t kLeftShift = 56;
constexpr std::uint16_t kCycleKey = 0;  // the default cycle key

// Captures served by the simulated window server, through the library, one at a time in the
// order asked; completions are called on the main queue.
class SimulatedCaptures : public varomint::SwitcherCaptureRequests {
public:
    SimulatedCaptures(platform::Platform& platform, quellarix::Quellarix& library)
        : platform_(platform), library_(library) {}
    void scheduleCapture(const QList<quint32>& ids, Completion completion) override {
        for (const quint32 id : ids) {
            requested.append(id);
            platform::spawn(platform_.executor().main(), capture(library_, id, completion, generation_, &generation_));
        }
    }
    void cancelAll() override {
        ++cancels;
        ++generation_;
    }

    QList<quint32> requested;
    int cancels = 0;

private:
    static platform::Task<void> capture(quellarix::Quellarix& library, quint32 id, Completion completion, int generation,
                                        const int* current) {
        const std::optional<QImage> image = co_await library.capturePreview(id);
        if (image && completion && generation == *current) completion(id, *image);
    }
    platform::Platform& platform_;
    quellarix::Quellarix& library_;
    int generation_ = 0;
};

// The built-in desktop on virtual time with the debug log on, the preview service tracking, a
// key router on the simulated keyboard and a panel coordinator of the test's own.
class GlanceDesk : public ::testing::Test {
protected:
    GlanceDesk() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::debugModeEnabled(), true);
        log = std::make_unique<varomint::DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        sim.exec().runUntilIdle();
        service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service->startTracking();
        advance(3s);
        router = std::make_unique<varomint::KeyboardInputRouter>(sim.platform());
        panel = std::make_unique<varomint::PanelCoordinator>(screenMemory);
    }
    ~GlanceDesk() override {
        panel.reset();
        router.reset();
        service.reset();
        windowLibrary.reset();
        log.reset();
    }

    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        varomint::Defaults::standard().set(key, value);
    }
    void settle() { sim.exec().runUntilIdle(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }
    platform::sim::SimKeyboard& keys() { return sim.keyboard(); }

    quint32 focusedOnDesktop() {
        const qint64 pid = sim.desktop().frontmostPid();
        return sim.desktop().focusedWindow(pid);
    }

    // The debug log lines written so far, without time stamps, whose tag starts with `prefix`.
    QStringList logLines(const QString& prefix) {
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

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    std::unique_ptr<varomint::DebugLog> log;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
    std::unique_ptr<varomint::KeyboardInputRouter> router;
    std::unique_ptr<varomint::PanelCoordinator> panel;
};

}  // namespace glance_test
