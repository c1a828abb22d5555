#pragma once

#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsdock_test {

inline varomint::DockItem appItem(const char* bundle, const char* name) {
    return varomint::DockItem(
        varomint::DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)});
}

// The dock page on its own on the simulated desktop, with the profile store it edits.
class DockPageTest : public ::testing::Test {
protected:
    ~DockPageTest() override {
        page.reset();
    }
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    varomint::DockProfileManager& store() { return dockProfiles(); }
    // Lets the springs, queued steps and Qt events of the page run their course.
    void settle() {
        for (int i = 0; i < 40; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    std::unique_ptr<varomint::DockSettingsPage> page;
};

}  // namespace settingsdock_test
