#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/ui/FloatingWindowEventFilter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class DockExpansionController;
class FileTrayState;
class WindowMouseTracker;

// What a dock window's content is built with: its display, keyed by stable identifier for
// records, by display key for per-display settings and by display number for the coordinator's
// own maps; the display's new
// expansion and file tray states; and the window's pointer view, which hosts the content and
// whose rectangles the content keeps up to date.
struct DockWindowContext {
    platform::Screen screen;
    QString screenIdentifier;
    DisplayKey displayKey;
    quint32 displayID = 0;
    std::shared_ptr<DockExpansionController> expansionController;
    std::shared_ptr<FileTrayState> fileTrayState;
    WindowMouseTracker* mouseTracker = nullptr;  // lives as long as the window
};

// The root view a dock window hosts.
struct DockWindowContent {
    std::unique_ptr<QWidget> view;
    // The views of `view` that take middle and secondary clicks.
    FloatingWindowEventFilter::ClickViews clickViews;
    // Whether the window's second tier has anything to show now; none when the content has no
    // second tier, which then never opens.
    std::function<bool()> secondTierHasContent;
};

// Builds the content of one dock window; called once per window, on the main thread.
using DockContentFactory = std::function<DockWindowContent(const DockWindowContext&)>;

}  // namespace varomint
