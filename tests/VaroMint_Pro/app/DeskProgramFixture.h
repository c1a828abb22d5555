#pragma once

#include "AppShellFixture.h"
#include "DeskScenario.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/SimInput.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "support/PointerEvents.h"

#include <QApplication>

#include <chrono>

// The whole program on the desk, onboarded, its dock pinning the given applications (Mail and
// Safari unless told), and what its tests do with the dock: let time pass, find a tile, rest
// the pointer on it.
class DeskProgramTest : public AppShellTest {
protected:
    static QList<varomint::DockItem> mailAndSafari() { return {app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari")}; }
    static varomint::DockItem app(const char* bundle, const char* name) {
        return varomint::DockItem(
            varomint::DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)});
    }

    explicit DeskProgramTest(const QList<varomint::DockItem>& pinned = mailAndSafari(), bool withSystemDock = false)
        : DeskProgramTest(deskScenario(withSystemDock), pinned) {}
    // The desk as the test changed it.
    DeskProgramTest(const platform::sim::Scenario& desk, const QList<varomint::DockItem>& pinned) : AppShellTest(desk) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(varomint::SettingsKeys::hasCompletedOnboarding(), true);
        varomint::DockProfile profile(QStringLiteral("desk"), QStringLiteral("Desk"), varomint::DockConfiguration{pinned});
        withProfiles([profile](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile});
            profiles.setActiveProfile(profile.id);
        });
    }
    ~DeskProgramTest() override {
        if (delegate) sim.platform().application().terminate();
    }

    void settle(std::chrono::milliseconds time = std::chrono::seconds(1)) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }

    // The dock of the main display, as the program shows it.
    varomint::DockRootView* dock() {
        const platform::Screen main = sim.platform().screens().mainScreen().value_or(platform::Screen{});
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<varomint::DockRootView*>(widget);
                view && view->isVisible() && view->inputs().screen.displayNumber == main.displayNumber)
                return view;
        return nullptr;
    }
    // The pinned tile of `bundle` on that dock.
    varomint::AppStateIconView* tile(const QString& bundle) {
        if (!dock()) return nullptr;
        for (varomint::AppStateIconView* view : dock()->findChildren<varomint::AppStateIconView*>())
            if (view->fields().state.bundleIdentifier == bundle && view->fields().state.pinnedItem) return view;
        return nullptr;
    }
    // The pointer comes to rest on the tile, or leaves it.
    void hover(varomint::AppStateIconView& view, bool inside) {
        const std::optional<QRectF> frame = dock()->inputs().frameRegistry->screenFrame(view.iconId());
        if (frame) sim.input().moveTo(inside ? frame->center() : frame->center() + QPointF(0, 400));
        for (QWidget* target : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&view.dockIcon())}) {
            if (inside) {
                pointer::enter(*target, QPointF(10, 10));
            } else {
                pointer::leave(*target);
            }
        }
    }
};
