#include "Platform/sim/SimShareableContent.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/windowserver/Constants.h"

#include <map>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kEventsQueue{"platform.sim.events"};

SCRunningApplication runningApplication(const ApplicationState& app) {
    return SCRunningApplication{qint32(app.pid), app.bundleIdentifier, app.name};
}

SCShareableContentInfo contentOf(const Desktop& desktop, bool excludeDesktopWindows, bool onScreenWindowsOnly) {
    SCShareableContentInfo info;
    std::map<quint32, std::pair<const ApplicationState*, const WindowState*>> byId;
    const QList<ApplicationState> apps = desktop.applications();
    for (const ApplicationState& app : apps) {
        info.applications.append(runningApplication(app));
        for (const WindowState& w : app.windows) byId[w.id] = {&app, &w};
    }
    for (const quint32 id : desktop.windowOrder()) {
        const auto it = byId.find(id);
        if (it == byId.end()) continue;
        const auto [app, w] = it->second;
        const bool onScreen = desktop.isOnScreen(id);
        if (onScreenWindowsOnly && !onScreen) continue;
        if (excludeDesktopWindows && w->layer <= kCGDesktopIconWindowLevel) continue;
        const QString title = w->wsTitle.value_or(w->title);
        info.windows.append(SCWindow{id, title.isEmpty() ? std::nullopt : std::optional<QString>(title), w->frame,
                                     w->layer, onScreen, runningApplication(*app)});
    }
    return info;
}

}  // namespace

SimShareableContent::SimShareableContent(Desktop& desktop, Executor& executor) : desktop_(desktop), executor_(executor) {}

void SimShareableContent::getShareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly,
                                              Cb<Result<SCShareableContentInfo>> completion) {
    if (!completion) return;
    Result<SCShareableContentInfo> result;
    const auto action = desktop_.faults().check(QString(kShareableContentGet), {});
    Duration delay{};
    if (action && action->kind == FaultAction::Kind::hang) return;  // the completion never runs
    if (action && action->kind == FaultAction::Kind::delay) delay = action->delay;
    if (action && action->kind == FaultAction::Kind::fail) {
        result = std::unexpected(action->error.value_or(Error::notPermitted()));
    } else if (desktop_.permissions().screenRecording != PermissionStatus::granted) {
        result = std::unexpected(Error::notPermitted());
    } else {
        result = contentOf(desktop_, excludeDesktopWindows, onScreenWindowsOnly);
    }
    Queue& events = executor_.serial(QString(kEventsQueue));
    auto deliver = [completion = std::move(completion), result = std::move(result)] { completion(result); };
    if (delay > Duration::zero()) events.postAfter(delay, std::move(deliver));
    else events.post(std::move(deliver));
}

}  // namespace platform::sim
