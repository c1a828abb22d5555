#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace varomint {

class PreviewNavigationSource;
class WindowPreviewPanelContent;

// What the panel's key handler keeps of the panel when it is registered: the list, the
// selection and the dock icon index as they were then; the navigation source and the hovered
// preview box are read when a key arrives.
struct PreviewPanelKeyTargetSnapshot {
    QList<WindowPreview> previews;
    std::optional<qint64> selectedWindowId;
    std::optional<int> keyboardIndex;
    const PreviewNavigationSource* navController = nullptr;
    std::shared_ptr<std::optional<QString>> keyHoveredPreviewId;

    static PreviewPanelKeyTargetSnapshot of(const WindowPreviewPanelContent& panel);
};

// The preview a bound key acts on: the selected one, else the one dock navigation selected in
// this panel, else the one under the pointer.
std::optional<WindowPreview> keyboardActionTarget(const PreviewPanelKeyTargetSnapshot& snapshot);

// Puts the panel's key handler in front of the program's others (panel priority, key presses
// forced on), replacing the panel's previous registration; without a router in the inputs it
// only cancels the previous one. A key bound to a preview action runs it on the target through
// the panel's window actions; every other key goes on. Call it when the panel comes on screen
// and whenever its visible window ids change. Main thread.
void registerKeyboardHandler(WindowPreviewPanelContent& panel,
                             PreviewPanelActionEnvironment environment = PreviewPanelActionEnvironment::standard());

// Cancels the panel's registration, if any.
void cancelKeyboardHandler(WindowPreviewPanelContent& panel);

}  // namespace varomint
