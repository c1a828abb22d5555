#pragma once

#include "Platform/ui/Alert.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "Platform/ui/OpenPanelResult.h"
#include "Platform/ui/SavePanelOptions.h"
#include "Platform/ui/SavePanelResult.h"

#include <functional>
#include <optional>

class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

// Our floating panels (the dock windows and the panels) carry this property set to true; an
// alert never becomes a sheet on one of them.
inline constexpr char kFloatingPanelProperty[] = "varomintFloatingPanel";

// The window an alert or panel opens on as a sheet: the key window when suitable, else the
// first suitable one of our windows; none when there is none. Suitable: visible, can take
// focus, not itself a sheet, showing no sheet, not a floating panel. [main]
QWidget* alertHostWindow();

// The one way to show an alert and wait for the answer: a sheet on the host window, or a
// floating modal window at the modal panel level. Returns the response (1000 + button index).
// [main]
int presentAlertModally(platform::Platform& platform, platform::Alert alert);
int presentAlertModally(platform::Alert alert);

// The same for a save or an open panel.
platform::SavePanelResult presentPanelModally(platform::Platform& platform, const platform::SavePanelOptions& options);
platform::OpenPanelResult presentPanelModally(platform::Platform& platform, const platform::OpenPanelOptions& options);

// For a panel begun without blocking: on the main queue, hands `completion` the chosen path
// when the response is OK, else none. Any thread.
void completePanelSelection(platform::Platform& platform, int response, std::optional<QString> chosenPath,
                            std::function<void(std::optional<QString>)> completion);

}  // namespace varomint
