#include "Platform/x11/X11Platform.h"

#include "Platform/atspi/AtspiClient.h"
#include "Platform/atspi/AtspiMenus.h"
#include "Platform/compositing/Compositing.h"
#include "Platform/log/SystemLog.h"
#include "Platform/notifications/SilentDistributedNotifications.h"
#include "Platform/x11/X11AX.h"
#include "Platform/x11/X11Compositing.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Input.h"
#include "Platform/x11/X11Log.h"
#include "Platform/x11/X11MinimizedWindows.h"
#include "Platform/x11/X11Pasteboard.h"
#include "Platform/x11/X11Screens.h"
#include "Platform/x11/X11Session.h"
#include "Platform/x11/X11ShareableContent.h"
#include "Platform/x11/X11SkyLight.h"
#include "Platform/x11/X11WindowServer.h"
#include "Platform/x11/X11Workspace.h"

namespace platform::x11 {

X11DesktopAreas::X11DesktopAreas() = default;
X11DesktopAreas::X11DesktopAreas(X11DesktopAreas&&) noexcept = default;
X11DesktopAreas& X11DesktopAreas::operator=(X11DesktopAreas&&) noexcept = default;
X11DesktopAreas::~X11DesktopAreas() = default;

void X11DesktopAreas::moveInto(Platform::Areas& areas) {
    areas.screens = std::move(screens);
    areas.workspace = std::move(workspace);
    areas.ax = std::move(ax);
    areas.windowServer = std::move(windowServer);
    areas.minimizedWindows = std::move(minimizedWindows);
    areas.skyLight = std::move(skyLight);
    areas.shareableContent = std::move(shareableContent);
    areas.distributedNotifications = std::move(distributedNotifications);
    areas.input = std::move(input);
    areas.compositing = std::move(compositing);
    areas.pasteboard = std::move(pasteboard);
}

std::expected<X11DesktopAreas, QString> makeX11DesktopAreas(Executor& executor, SystemLog* log, const QString& displayName) {
    auto session = X11Session::open(displayName);
    if (!session) return std::unexpected(session.error());
    X11DesktopAreas out;
    out.session = *session;
    if (log) {
        // Kept by the session: it says once, when the server goes, that windows are no longer seen.
        out.session->keepUntilClosed(out.session->connection().onLost([log] {
            log->log(QString(kX11LogSubsystem), QString(kX11LogCategory), SystemLog::Type::error,
                     QStringLiteral("The X server connection was lost; windows are no longer tracked."));
        }));
    }
    auto screens = std::make_unique<X11Screens>(out.session);
    X11Screens* screensView = screens.get();
    out.skyLight = std::make_unique<X11SkyLight>(out.session, executor, [screensView] {
        return screensView->displayUUID(screensView->mainDisplayID()).value_or(QString());
    });
    out.input = std::make_unique<X11Input>(out.session, *screensView, executor, log);
    out.screens = std::move(screens);
    out.workspace = std::make_unique<X11Workspace>(out.session, log);
    // Menu bars come over the accessibility bus, which the session bus tells of.
    out.ax = std::make_unique<X11AX>(out.session, executor,
                                     std::make_unique<atspi::AtspiMenus>(std::make_unique<atspi::AtspiClient>()));
    out.windowServer = std::make_unique<X11WindowServer>(out.session);
    out.minimizedWindows = std::make_unique<X11MinimizedWindows>(out.session);
    out.shareableContent = std::make_unique<X11ShareableContent>(out.session, executor);
    out.distributedNotifications = std::make_unique<SilentDistributedNotifications>();
    out.compositing = std::make_unique<X11Compositing>(out.session);
    out.pasteboard = std::make_unique<X11Pasteboard>(out.session);
    return out;
}

std::expected<std::unique_ptr<Workspace>, QString> makeUnmanagedX11Workspace(SystemLog* log, const QString& displayName) {
    auto session = X11Session::open(displayName, X11Connection::WindowManager::optional);
    if (!session) return std::unexpected(session.error());
    return std::make_unique<X11Workspace>(*session, log);
}

}  // namespace platform::x11
