#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/ui/FloatingWindowEventFilter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

// What a dock window is built for: its display, keyed by stable identifier for settings and
// records and by display number for the coordinator's own maps.
struct DockWindowContext {
    platform::Screen screen;
    QString screenIdentifier;
    quint32 displayID = 0;
};

// The root view a dock window hosts, with the display's expansion state that the window's
// frame follows.
struct DockWindowContent {
    std::unique_ptr<QWidget> view;
    // True while the display's dock holds an open popover: the window then covers the whole
    // visible frame. Absent: never.
    std::function<bool()> hasOpenPopovers;
    // Returns the display's expansion to rest (before an update installs).
    std::function<void()> resetExpansion;
    // The dock's pointer view inside `view`, read by the window's event filter; none: pointer
    // events pass unfiltered.
    std::shared_ptr<FloatingWindowEventFilter::Tracker> tracker;
    // The views of `view` that take middle and secondary clicks.
    FloatingWindowEventFilter::ClickViews clickViews;
};

// Builds the content of one dock window; called once per window, on the main thread.
using DockContentFactory = std::function<DockWindowContent(const DockWindowContext&)>;

}  // namespace varomint
