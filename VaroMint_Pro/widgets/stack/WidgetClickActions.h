#pragma once

#include "Platform/workspace/SystemDestinations.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/widgets/stack/WidgetMediaAccess.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DockExpansionController;
class DockPresenceMonitor;
class WidgetMarketplace;

// What a click on a widget stack tile does for the type of its active widget. [main]
class WidgetClickActions {
public:
    // The notification that makes the system dock show the desktop.
    static constexpr QLatin1StringView kShowDesktopNotification{"com.apple.showdesktop.awake"};

    struct Services {
        platform::Platform* platform = nullptr;  // the current one when none is given
        WidgetMarketplace* marketplace = nullptr;  // none: no plug-in widget is loaded
        std::optional<WidgetMediaAccess> media;  // none: the tile has no media service
        QPointer<DockExpansionController> expansionController;
        QPointer<DockPresenceMonitor> presenceMonitor;
        // The widget's panel (a now-playing widget opens it when it does not toggle).
        std::function<void()> openPanel;
        // Opens the preferred calendar application; nothing when unset.
        std::function<void()> openCalendarApp;
        // The action address of the built-in widget definition `typeId`, if it has one; the
        // catalogue's when unset. A widget with a place of the desktop to open and no address
        // says that nothing installed opens it.
        std::function<std::optional<QUrl>(const QString& typeId)> actionURL;
    };

    explicit WidgetClickActions(Services services);

    // The click action of `typeId`; `active` is the active instance, if any.
    void perform(const QString& typeId, const std::optional<WidgetInstance>& active) const;

private:
    platform::Platform& platform() const;
    void clickNowPlaying(const std::optional<WidgetInstance>& active) const;
    void clickShowDesktop(const std::optional<WidgetInstance>& active) const;

    Services services_;
};

}  // namespace varomint
