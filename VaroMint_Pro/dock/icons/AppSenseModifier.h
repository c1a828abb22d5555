#pragma once

#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/settings/AppSenseSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class AppSenseController;
class AppSenseFrontmostWatch;

// What a dock window's root view carries of AppSense: a copy of the AppSense settings kept in
// step with the store and with the controller (a switch-off of AppSense or its return drops the
// pending return), and a share of the controller's frontmost watch. [main]
class AppSenseModifier : public QObject {
    Q_OBJECT

public:
    // Starts with the settings as they are now and writes nothing to the controller until they
    // change; the settings task runs on `main`.
    AppSenseModifier(quellarix::Quellarix& facade, AppSenseController& controller, const Defaults& defaults,
                     platform::Queue& main, QObject* parent = nullptr);
    ~AppSenseModifier() override;

    const AppSenseSettings& settings() const { return settings_; }

private:
    static platform::Task<void> followSettings(QPointer<AppSenseModifier> modifier,
                                               platform::AsyncStream<Defaults::Changed> changes);
    void settingsChanged();

    AppSenseController& controller_;
    const Defaults& defaults_;
    AppSenseSettings settings_;
    const std::shared_ptr<AppSenseFrontmostWatch> frontmostWatch_;
    platform::TaskHandle<void> settingsTask_;
};

}  // namespace varomint
