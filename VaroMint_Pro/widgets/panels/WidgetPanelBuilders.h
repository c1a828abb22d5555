#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace varomint {

class DockExpansionController;
class FileTrayState;
class PanelAnchorProjection;

// What a widget panel is built from: the tile's active widget and the tile's objects. Every
// object may be missing; a builder whose object is missing builds nothing.
struct WidgetPanelContext {
    WidgetInstance instance;
    DockPosition dockPosition = DockPosition::bottom;
    // The dock window's screen, and the screen the panel shows on.
    std::optional<platform::Screen> tileScreen;
    std::optional<platform::Screen> panelScreen;
    // The shared panel's shift along the dock edge, for content that follows it.
    QPointer<PanelAnchorProjection> anchorProjection;
    double longPressDelay = 0;  // seconds
    QPointer<DockExpansionController> expansionController;
    QPointer<FileTrayState> fileTrayState;
    // Hides the shared panel, animated; does nothing once the panel is gone.
    std::function<void()> hidePanel;
    // The media sources of the now-playing instance `instance.id`, read and written through
    // the tile's stack at each call.
    std::function<QList<MediaSourceApplication>()> mediaSources;
    std::function<void(const QList<MediaSourceApplication>&)> setMediaSources;
};

// A built panel and how the shared panel shows it.
struct WidgetPanelContent {
    std::unique_ptr<QWidget> view;
    bool usesBackground = true;
    bool allowsScrolling = true;
    // Along the dock's edge, measured in from the screen's ends.
    double crossAxisClampInset = 0;
};

// The panels of the widgets whose views live with their own services (now playing, the
// control panel drawer, the audio device chooser, the forecast, the calendar and the day's
// agenda). Each answers nothing when its service or its preconditions are missing; an unset
// builder means the widget's panel does not exist in this build yet.
struct WidgetPanelBuilders {
    using Builder = std::function<std::optional<WidgetPanelContent>(const WidgetPanelContext&)>;

    // Given whether something plays now (decided when the panel opens).
    std::function<std::optional<WidgetPanelContent>(const WidgetPanelContext&, bool hasMedia)> nowPlaying;
    Builder controlPanelDrawer;
    Builder audioDevice;
    Builder weather;
    Builder calendar;  // the calendar and the clock widgets
    Builder dailyAgenda;
};

}  // namespace varomint
