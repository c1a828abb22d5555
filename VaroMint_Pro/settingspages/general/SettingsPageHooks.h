#pragma once

#include "VaroMint_Pro/settingsvalues/WidgetStackSlotSize.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class AppActions;

// Small pieces of behaviour the settings pages attach to their rows, each made once here so
// that the pages only call them. [main]

// The setup page's end of the permission preflight: starts the application's services (once per
// run; later calls do nothing). Nothing without the application actions.
std::function<void()> setupCompletionCallback(AppActions* appActions);

// The localized title of a widget stack slot size.
QString slotSizeDisplayName(WidgetStackSlotSize size);

// Stores a newly chosen Trash widget icon in `path`, deleting the icon file it replaces (only
// inside the program's custom icon folder); choosing the stored path again deletes nothing.
void replaceTrashIconPath(const Binding<std::optional<QString>>& path, const std::optional<QString>& newPath);

}  // namespace varomint
