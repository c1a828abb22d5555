#pragma once

#include "DeskProgramFixture.h"
#include "DockProgramFixture.h"

#include "Corvalle/shell/SettingsRootModel.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/sim/SimStatusBar.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

#include <chrono>
#include <optional>

// The whole program whose settings window opens for real (the shell fixture only records the
// requests), started, quit and started again on the same desktop and settings, and its window
// opened as a user opens it: from the status menu, then a tab of the sidebar. `Desk` is the
// program fixture the test's desktop comes from.
template <class Desk>
class SettingsWindowProgram : public Desk {
protected:
    using Desk::Desk;
    ~SettingsWindowProgram() override { closeSettings(); }

    void start() {
        this->make();
        this->delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            this->delegate->settingsWindow().openSettingsWindow(page, intro);
        });
        this->delegate->applicationDidFinishLaunching();
        this->settle();
        pass();
    }
    // The window closed first, as quitting closes it; what lives only for one run of the
    // program goes with it, the profiles too: the next start reads them from the settings.
    void quit() {
        closeSettings();
        this->sim.platform().application().terminate();
        this->delegate.reset();
        quellarix::SystemPermissions::resetProcessStateForTesting();
    }
    void restart() {
        quit();
        start();
    }
    void closeSettings() {
        if (!this->delegate) return;
        if (corvalle::SettingsWindowManager* manager = this->delegate->settingsWindow().manager()) manager->close();
        this->settle();
    }

    // The open settings window's view, if the window is open.
    varomint::SettingsView* settingsView() {
        if (!this->delegate) return nullptr;
        const corvalle::SettingsWindowManager* manager = this->delegate->settingsWindow().manager();
        return manager && manager->window() ? qobject_cast<varomint::SettingsView*>(manager->window()->content())
                                            : nullptr;
    }
    // The page of `tab`, in the window opened from the status menu unless it is open.
    QWidget* openTab(int tab) {
        if (!settingsView()) {
            EXPECT_TRUE(this->sim.statusBar().choose(QStringLiteral("Settings...")));
            this->settle();
        }
        if (!settingsView()) return nullptr;
        settingsView()->root().model().selectTab(tab);
        pass();
        return settingsView()->root().page();
    }
    template <class Page>
    Page* openPage(int tab) {
        return qobject_cast<Page*>(openTab(tab));
    }

    // Time passes in steps, the window system's events handled after each, as the pages'
    // animations and debounced searches need.
    void pass(std::chrono::milliseconds time = std::chrono::seconds(1)) {
        using namespace std::chrono_literals;
        for (auto passed = 0ms; passed < time; passed += 50ms) {
            this->sim.exec().advance(50ms);
            this->sim.processQtEvents();
        }
    }
};

// On the desk of two displays with Mail, Safari and Terminal running.
using SettingsWindowProgramFixture = SettingsWindowProgram<DockProgramTest>;
