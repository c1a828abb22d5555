#pragma once

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include "fixtures/QtWarnings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A simulated desktop, a delegate on it, and the settings-window requests it made. A test fails
// when Qt warns while it runs, the program's ending included.
class AppShellTest : public ::testing::Test {
protected:
    explicit AppShellTest(const platform::sim::Scenario& scenario = {}) : sim(scenario) {}
    AppShellTest(const platform::sim::Scenario& scenario, const platform::sim::SimPlatform::Options& options)
        : sim(scenario, options) {}
    ~AppShellTest() override {
        delegate.reset();
        const QStringList warned = qtWarnings.messages();
        EXPECT_TRUE(warned.isEmpty()) << "Qt warned while the program ran:\n" << qPrintable(warned.join(u'\n'));
    }

    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        varomint::Defaults(sim.platform().defaults().standard()).set(key, value);
    }
    template <typename T>
    T get(const varomint::SettingsKey<T>& key) {
        return varomint::Defaults(sim.platform().defaults().standard()).get(key);
    }

    varomint::AppDelegate& make(varomint::AppDelegate::LaunchOptions options = {}) {
        delegate = std::make_unique<varomint::AppDelegate>(sim.platform(), options);
        for (const auto& edit : std::exchange(profileEdits, {})) edit(profiles());
        delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            // "page 14, intro" or "no page"
            settingsRequests.append((page ? QStringLiteral("page %1").arg(*page) : QStringLiteral("no page")) +
                                    (intro ? QStringLiteral(", intro") : QString()));
        });
        return *delegate;
    }
    varomint::AppDelegate& launch(varomint::AppDelegate::LaunchOptions options = {}) {
        make(options).applicationDidFinishLaunching();
        sim.exec().runUntilIdle();
        return *delegate;
    }

    // The program's dock profiles, once it is made.
    varomint::DockProfileManager& profiles() { return *delegate->container().dockProfiles; }
    // The program's window library, once it is made.
    quellarix::Quellarix& windowLibrary() { return *delegate->container().windowLibrary; }
    // What the program's screen functions remember, once it is made.
    varomint::ScreenFunctionsState& screenMemory() { return *delegate->container().screenMemory; }
    // The program's shared panel, once it is made.
    varomint::PanelCoordinator& panels() { return *delegate->container().panels; }
    // The program's file tray, once it is made.
    varomint::FileTrayStorage& fileTray() { return *delegate->container().fileTray; }
    // The program's plug-in widgets, once it is made.
    varomint::WidgetMarketplace& widgetMarketplace() { return *delegate->container().widgetMarketplace; }
    // The grants the program's settings window shows, once it is made.
    quellarix::SystemPermissions& permissions() { return *delegate->container().permissions; }
    // The program's update state, once it is made.
    varomint::UpdaterState& updaterState() { return *delegate->container().updaterState; }
    // Edits the program's dock profiles: at once while there is a program, else as soon as one is
    // made, before it launches.
    void withProfiles(std::function<void(varomint::DockProfileManager&)> edit) {
        if (delegate) edit(profiles());
        else profileEdits.push_back(std::move(edit));
    }

    // The journal's entries of the given kinds, in order.
    QStringList kinds(const QStringList& wanted) {
        QStringList out;
        for (const auto& entry : sim.journal().entries())
            if (wanted.contains(entry.kind)) out.append(entry.kind);
        return out;
    }

    // Made first, so that it outlives the program.
    varomint::test::QtWarnings qtWarnings;
    platform::test::SimScope sim;
    std::unique_ptr<varomint::AppDelegate> delegate;
    std::vector<std::function<void(varomint::DockProfileManager&)>> profileEdits;
    QStringList settingsRequests;
};
