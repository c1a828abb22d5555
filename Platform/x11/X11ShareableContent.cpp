#include "Platform/x11/X11ShareableContent.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/x11/WindowLayer.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"

#include <QHash>

namespace platform::x11 {

X11ShareableContent::X11ShareableContent(std::shared_ptr<X11Session> session, Executor& executor)
    : session_(std::move(session)), executor_(executor) {}

void X11ShareableContent::getShareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly,
                                              Cb<Result<SCShareableContentInfo>> completion) {
    executor_.global(QoS::userInitiated).post([session = session_, excludeDesktopWindows, onScreenWindowsOnly,
                                               completion = std::move(completion)] {
        if (session->connection().isLost()) {
            completion(std::unexpected(Error{QStringLiteral("platform"), 3, QStringLiteral("the X server went away")}));
            return;
        }
        SCShareableContentInfo info;
        QHash<qint32, SCRunningApplication> apps;
        for (const ClientWindow& w : session->clients().windows()) {
            const qint32 layer = windowLayerOf(w, *session->connection().ewmh());
            if (onScreenWindowsOnly && !w.viewable) continue;
            if (excludeDesktopWindows && layer <= kCGDesktopIconWindowLevel) continue;
            auto app = apps.find(w.application);
            if (app == apps.end()) {
                const ApplicationIdentity identity = session->identity(w.application);
                app = apps.insert(w.application,
                                  SCRunningApplication{w.application, identity.bundleIdentifier, identity.name});
                info.applications.append(*app);
            }
            SCWindow window;
            window.windowID = w.id;
            if (!w.title.isEmpty()) window.title = w.title;
            window.frame = QRectF(w.bounds);
            window.windowLayer = layer;
            window.isOnScreen = w.viewable;
            window.owningApplication = *app;
            info.windows.append(window);
        }
        completion(std::move(info));
    });
}

}  // namespace platform::x11
