#pragma once

#include "Platform/screens/Screen.h"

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
};

// Builds the content of one dock window; called once per window, on the main thread.
using DockContentFactory = std::function<DockWindowContent(const DockWindowContext&)>;

}  // namespace varomint
