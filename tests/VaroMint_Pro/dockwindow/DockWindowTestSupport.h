#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QFile>
#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace dockwindowtest {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

// A 1440 x 900 main display (24-point menu bar) and a 1920 x 1080 display to its right whose
// top is level with the main display's; both window-server space.
inline platform::sim::DisplayState mainDisplay() {
    return {.id = 1, .vendor = 1552, .model = 41186, .serial = 7, .uuid = QStringLiteral("A-UUID"),
            .bounds = {0, 0, 1440, 900}, .scale = 2, .insets = {}, .main = true};
}
inline platform::sim::DisplayState sideDisplay() {
    return {.id = 2, .vendor = 4268, .model = 41150, .serial = 9, .uuid = QStringLiteral("B-UUID"),
            .bounds = {1440, 0, 1920, 1080}, .scale = 1, .insets = {}, .main = false};
}

// The simulated desktop with the debug log on, the displays of the test and a coordinator
// started on demand whose windows host plain content.
class CoordinatorDesk : public ::testing::Test {
public:
    CoordinatorDesk() {
        set(K::debugModeEnabled(), true);
        log = std::make_unique<varomint::DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        sim.desktop().setDisplays({mainDisplay(), sideDisplay()});
        settle();
    }
    ~CoordinatorDesk() override {
        coordinator.reset();
        settle();
        log.reset();
    }

    void start() {
        coordinator = std::make_unique<varomint::ScreenCoordinator>(
            sim.platform(), varomint::Defaults::standard(),
            varomint::ScreenCoordinator::Services{.previews = previews,
                                                  .panel = panel,
                                                  .profiles = profiles,
                                                  .retiredWindows = retiredWindows,
                                                  .fileTray = fileTray,
                                                  .folderContents = folderContents,
                                                  .screenMemory = screenMemory,
                                                  .contentFactory =
                                                      [this](const varomint::DockWindowContext& context) {
                                                          ++contentsBuilt;
                                                          builtFor.append(context.screenIdentifier);
                                                          if (makeContent) return makeContent(context);
                                                          return varomint::DockWindowContent{
                                                              std::make_unique<QWidget>(), {}};
                                                      },
                                                  .makeOverlaySpace = {}});
        settle();
    }

    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        varomint::Defaults::standard().set(key, value);
    }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    void advance(platform::Duration d) {
        sim.exec().advance(d);
        sim.processQtEvents();
    }

    QString identifier(quint32 display) {
        varomint::ScreenFunctions functions(sim.platform().screens(), screenMemory);
        for (const platform::Screen& s : functions.screens())
            if (varomint::ScreenFunctions::displayID(s) == display) return functions.stableIdentifier(s);
        return {};
    }
    platform::Screen screenOf(quint32 display) {
        for (const platform::Screen& s : sim.platform().screens().screens())
            if (varomint::ScreenFunctions::displayID(s) == display) return s;
        return {};
    }
    QRectF frameOf(quint32 display) const {
        varomint::DockWindow* w = coordinator->window(display);
        return w ? w->frame() : QRectF();
    }

    // Debug log lines written so far, without time stamps, whose tag starts with `prefix`.
    QStringList logLines(const QString& prefix = QStringLiteral("[Screen]")) {
        log->flushAndSync();
        QStringList lines;
        const auto folder = sim.platform().locations().temporary();
        QFile file(folder.value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype close = line.indexOf(QLatin1String("] "));
            const QString body = close < 0 ? line : line.mid(close + 2);
            if (body.startsWith(prefix)) lines.append(body);
        }
        return lines;
    }

    platform::test::SimScope sim;
    std::unique_ptr<varomint::DebugLog> log;
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(sim.platform());
    varomint::ScreenFunctionsState screenMemory;
    varomint::PreviewService previews{*facade, screenMemory};
    varomint::PanelCoordinator panel{screenMemory};
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    varomint::FileTrayStorage fileTray{sim.platform()};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::RetiredDockWindows retiredWindows{sim.platform().executor().main()};
    std::unique_ptr<varomint::ScreenCoordinator> coordinator;
    // Replaces the plain content when set.
    std::function<varomint::DockWindowContent(const varomint::DockWindowContext&)> makeContent;
    int contentsBuilt = 0;
    QStringList builtFor;
};

}  // namespace dockwindowtest
