#pragma once

// Command rows and the browser over the simulated desktop's Safari, whose menus MenuBarDesk.h
// describes, read through the real service so that presses reach the simulated application.

#include "tests/VaroMint_Pro/menubarservice/MenuBarDesk.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

class MenuBrowserTest : public ::testing::Test {
protected:
    inline static const QString kSafariId = QStringLiteral("com.apple.Safari");

    ~MenuBrowserTest() override { sim.exec().runUntilIdle(); }

    platform::RunningApplicationRef safari() { return sim.platform().workspace().runningApplication(menubar_test::kSafari); }
    varomint::MenuBarSnapshot snapshot() {
        const std::optional<varomint::MenuBarSnapshot> read = service.readMenuBar(menubar_test::kSafari);
        EXPECT_TRUE(read);
        return read.value_or(varomint::MenuBarSnapshot{});
    }
    static const varomint::MenuBarItem* find(const QList<varomint::MenuBarItem>& items, const QString& title) {
        for (const varomint::MenuBarItem& item : items) {
            if (item.title == title) return &item;
            if (const varomint::MenuBarItem* below = find(item.children, title)) return below;
        }
        return nullptr;
    }
    template <typename T>
    static void set(const varomint::SettingsKey<T>& key, const T& value) {
        (void)varomint::Defaults::standard().set(key, value);
    }
    void exclude() { set(varomint::SettingsKeys::accessibilityExcludedApps(), QSet<QString>{kSafariId}); }
    // Animations run to their end.
    void settle(std::chrono::milliseconds time = std::chrono::seconds(1)) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        QCoreApplication::processEvents();
    }
    qint32 frontmost() {
        const platform::RunningApplicationRef app = sim.platform().workspace().frontmostApplication();
        return app ? app->processIdentifier() : 0;
    }

    platform::test::SimScope sim{menubar_test::deskWithMenus()};
    varomint::MenuBarService service{sim.platform()};
};
