#pragma once

#include "VaroMint_Pro/previews/VaroMintService.h"
#include "VaroMint_Pro/settingspages/AppActions.h"

#include <QStringList>

#include <memory>

namespace settingsgeneral_test {

// The running program as the settings pages reach it, recording what they ask for. The dock is
// not running: every ask for the windows manager is recorded and answered with none.
class FakeAppActions final : public varomint::AppActions {
public:
    void initializeApp() override { calls << QStringLiteral("initializeApp"); }
    bool didInitializeApp() const override { return true; }
    void setDockOverlapAvoidanceEnabled(bool enabled) override {
        calls << QStringLiteral("setDockOverlapAvoidanceEnabled(%1)").arg(enabled ? "true" : "false");
    }
    void installStatusItem() override {
        calls << QStringLiteral("installStatusItem");
        statusItem = true;
    }
    void removeStatusItem() override {
        calls << QStringLiteral("removeStatusItem");
        statusItem = false;
    }
    bool hasStatusBarItem() const override { return statusItem; }
    varomint::ScreenCoordinator* windowsManager() const override {
        calls << QStringLiteral("windowsManager");
        return nullptr;
    }
    void restartApplication() override { calls << QStringLiteral("restartApplication"); }
    // Asked for only to re-apply the overlap correction.
    varomint::VaroMintService& varoMintService() override {
        calls << QStringLiteral("varoMintService");
        if (!service) service = std::make_unique<varomint::VaroMintService>();
        return *service;
    }

    varomint::GlanceController& glanceController() override { std::abort(); }

    QStringList take() { return std::exchange(calls, {}); }

    mutable QStringList calls;
    bool statusItem = true;
    std::unique_ptr<varomint::VaroMintService> service;
};

}  // namespace settingsgeneral_test
