#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class AudioDeviceServiceProtocol;
class DockExpansionController;
class FileTrayState;

// What every opener of the control-panel drawer hands to it; `onDismiss` closes the drawer.
struct ControlPanelDrawerInputs {
    platform::Screen screen;
    DisplayKey displayKey;  // the same display, as the per-display settings look it up
    DockExpansionController* expansionController = nullptr;
    FileTrayState* fileTrayState = nullptr;
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    std::function<void()> onDismiss;
};

// Builds a fresh drawer for each opening (the control panel fills it in).
using ControlPanelDrawerFactory = std::function<std::unique_ptr<QWidget>(const ControlPanelDrawerInputs&)>;

}  // namespace varomint
