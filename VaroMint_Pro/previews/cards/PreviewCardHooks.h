#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QDateTime>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

class WindowPreviewPanelContent;

// Where a preview card hands what the user does to it: the panel's window actions, the
// full-size preview and the window drag. Each empty member does nothing.
struct PreviewCardHooks {
    // A button of the card's traffic lights was pressed.
    std::function<void(WindowPreviewPanelContent&, PreviewAction, const WindowPreview&)> performAction;
    // The middle mouse button clicked the card.
    std::function<void(WindowPreviewPanelContent&, const WindowPreview&)> handleMiddleClick;
    // Hovering asks for the full-size preview after `delay` seconds, or for it to go.
    std::function<void(const WindowPreview&, bool dimsSourcePanel, double delay)> showFullSizePreview;
    std::function<void()> hideFullSizePreview;
    // A drag of the card moved past its threshold (`start` where the press was) or ended, in
    // screen coordinates.
    std::function<void(WindowPreviewPanelContent&, const WindowPreview&, double cornerRadius, QPointF start,
                       QPointF location)>
        dragChanged;
    std::function<void(WindowPreviewPanelContent&, const WindowPreview&, QPointF location)> dragEnded;

    // The inline labels of the switcher header's name line, as children of `parent`; none
    // leaves the line with the name alone.
    std::function<QWidget*(bool isEnabled, const std::optional<ProcessStats>& stats, QWidget* parent)>
        makeProcessStatsText;
    std::function<QWidget*(bool isEnabled, const std::optional<QDateTime>& lastFocused, QWidget* parent)>
        makeLastFocusedText;

    // The card's own parts: the inline labels of the header. The panel adds its routines for the
    // rest (previewPanelCardHooks).
    static PreviewCardHooks standard();
};

}  // namespace varomint
