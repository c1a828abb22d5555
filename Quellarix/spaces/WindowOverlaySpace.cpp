#include "Quellarix/spaces/WindowOverlaySpace.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/pasteboard/Pasteboard.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/system/AgentWindowsEvent.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/windowserver/SkyLightConnectionNotifier.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <QStringList>

#include <algorithm>

namespace quellarix {

namespace {

QString describe(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

std::expected<std::shared_ptr<WindowOverlaySpace>, WindowSpaceError> WindowOverlaySpace::create(
    qint32 level, FloatingAgentWatcher* agents) {
    const qint32 connection = mainConnectionID();
    loadSkyLightSymbols();
    const SkyLightSymbols symbols = SkyLightSymbols::current();
    platform::SkyLight& skyLight = platform::Platform::current().skyLight();
    const quint64 space = symbols.SLSSpaceCreate ? skyLight.SLSSpaceCreate(connection, 1, 0) : 0;
    if (space == 0) return std::unexpected(WindowSpaceError::operationUnavailable(QStringLiteral("SLSSpaceCreate")));

    const qint32 elevated = level < 1 ? 0 : level;
    if (symbols.SLSSpaceSetAbsoluteLevel) skyLight.SLSSpaceSetAbsoluteLevel(connection, space, elevated);
    showSpaces(connection, {space});

    std::shared_ptr<WindowOverlaySpace> overlay(new WindowOverlaySpace(space, elevated, connection));
    // A space that never rises has nothing to step back from.
    if (elevated > 0) {
        overlay->installEventMonitors();
        overlay->startObserving(agents);
    }
    platform::Platform& p = platform::Platform::current();
    if (p.input().pressedMouseButtons() != 0) {
        overlay->dragPasteboardBaseline_ = p.pasteboard().dragChangeCount();
        overlay->checkDrag();
    }
    return overlay;
}

WindowOverlaySpace::WindowOverlaySpace(quint64 id, qint32 level, qint32 connection)
    : id_(id),
      elevatedLevel_(level),
      connection_(connection),
      ownPID_(platform::Platform::current().processInfo().processIdentifier()),
      popUpMenuLevel_(platform::Platform::current().windowServer().windowLevelForKey(platform::kCGPopUpMenuWindowLevelKey)),
      currentLevel_(level) {}

WindowOverlaySpace::~WindowOverlaySpace() {
    scheduledCheck_.cancel();
    // The monitors are removed on the main queue, as the system wants.
    if (!monitors_.empty()) {
        auto monitors = std::make_shared<std::vector<platform::Subscription>>(std::move(monitors_));
        platform::Platform::current().executor().main().post([monitors] {
            for (platform::Subscription& monitor : *monitors) monitor.cancel();
        });
    }
}

void WindowOverlaySpace::installEventMonitors() {
    platform::Input& input = platform::Platform::current().input();
    auto handler = [weak = weak_from_this()](const platform::NSEventData& event) {
        if (const auto self = weak.lock()) self->handleMouseEvent(event);
    };
    std::optional<platform::Subscription> global = input.addGlobalMonitor(platform::kMouseButtonEventMask, handler);
    if (!global) {
        // Without the global monitor drags go unseen: stay out of their way.
        setLevel(0);
        return;
    }
    monitors_.push_back(std::move(*global));
    monitors_.push_back(input.addLocalMonitor(platform::kMouseButtonEventMask,
                                              [handler](const platform::NSEventData& event) -> std::optional<platform::NSEventData> {
                                                  handler(event);
                                                  return event;
                                              }));
}

void WindowOverlaySpace::handleMouseEvent(const platform::NSEventData& event) {
    if (event.type == platform::kNSEventTypeLeftMouseDown || event.type == platform::kNSEventTypeRightMouseDown ||
        event.type == platform::kNSEventTypeOtherMouseDown)
        dragPasteboardBaseline_ = platform::Platform::current().pasteboard().dragChangeCount();
    checkDrag();
}

void WindowOverlaySpace::checkDrag() {
    platform::Platform& p = platform::Platform::current();
    if (p.input().pressedMouseButtons() != 0) {
        if (!dragInFlight_ && p.pasteboard().dragChangeCount() != dragPasteboardBaseline_) {
            dragInFlight_ = true;
            setLevel(0);
        }
        schedule([this] { checkDrag(); }, kDragCheckSeconds);
        return;
    }
    if (dragInFlight_) schedule([this] { finishDrag(); }, kDragFinishSeconds);
}

void WindowOverlaySpace::finishDrag() {
    if (platform::Platform::current().input().pressedMouseButtons() != 0) {
        checkDrag();
        return;
    }
    dragInFlight_ = false;
    setLevel(restingLevel());
}

void WindowOverlaySpace::schedule(std::function<void()> action, double seconds) {
    scheduledCheck_.cancel();
    scheduledCheck_ = platform::Platform::current().executor().main().postAfter(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds)),
        [weak = weak_from_this(), action = std::move(action)] {
            const auto self = weak.lock();
            if (!self) return;
            self->scheduledCheck_ = {};
            action();
        });
}

void WindowOverlaySpace::startObserving(FloatingAgentWatcher* agents) {
    membershipNotifier_ = SkyLightConnectionNotifier::create(
        {SkyLightEvent::windowAddedToSpace, SkyLightEvent::windowRemovedFromSpace},
        [weak = weak_from_this()](SkyLightEvent event, const std::optional<QByteArray>& data) {
            const auto self = weak.lock();
            const auto windowID = SkyLightConnectionNotifier::windowID(data);
            if (!self || !windowID) return;
            self->handleMembershipEvent(event == SkyLightEvent::windowAddedToSpace ? MembershipEvent::windowAddedToSpace
                                                                                 : MembershipEvent::windowRemovedFromSpace,
                                        *windowID);
        });
    if (!agents) return;
    platform::Queue& main = platform::Platform::current().executor().main();
    agentSubscription_ = agents->subscribe([weak = weak_from_this(), &main](const AgentWindowsEvent& event) {
        main.post([weak, event] {
            if (const auto self = weak.lock()) self->handleAgentWindows(event.pid, event.frames);
        });
    });
}

qint32 WindowOverlaySpace::restingLevel() const {
    if (dragInFlight_ || !coveringWindows_.isEmpty() || agentsCoverMembers()) return 0;
    return elevatedLevel_;
}

void WindowOverlaySpace::addWindow(QWidget* window) {
    if (!window) return;
    const std::optional<quint32> number = windowNumber(qint64(window->winId()));
    if (!number) return;
    moveWindowsToSpace(connection_, id_, {*number});
    members_.removeIf([](const QPointer<QWidget>& member) { return member.isNull(); });
    if (!members_.contains(window)) members_.append(window);
}

void WindowOverlaySpace::handleMembershipEvent(MembershipEvent event, quint32 windowID) {
    switch (event) {
    case MembershipEvent::windowAddedToSpace:
        if (const auto it = coveringWindows_.find(windowID); it != coveringWindows_.end()) {
            ++*it;
        } else if (isCoveringWindow(windowID)) {
            coveringWindows_.insert(windowID, 1);
            setLevel(restingLevel());
        }
        return;
    case MembershipEvent::windowRemovedFromSpace:
        if (const auto it = coveringWindows_.find(windowID); it != coveringWindows_.end()) {
            if (*it <= 1) {
                coveringWindows_.erase(it);
                setLevel(restingLevel());
            } else {
                --*it;
            }
        }
        return;
    }
}

void WindowOverlaySpace::handleAgentWindows(qint32 pid, const QList<QRectF>& frames) {
    if (frames.isEmpty()) agentFrames_.erase(pid);
    else agentFrames_[pid] = frames;
    setLevel(restingLevel());
}

bool WindowOverlaySpace::isCoveringWindow(quint32 windowID) const {
    const auto window = windowDescriptorForID(windowID);
    if (!window || window->ownerPID == ownPID_ || !window->isOnScreen || window->layer != popUpMenuLevel_) return false;
    const QList<QRectF> frames = visibleMemberFrames();
    return std::ranges::any_of(frames, [&](const QRectF& frame) { return frame.intersects(window->bounds); });
}

bool WindowOverlaySpace::agentsCoverMembers() const {
    if (agentFrames_.empty()) return false;
    const QList<QRectF> members = visibleMemberFrames();
    for (const auto& [pid, frames] : agentFrames_)
        for (const QRectF& agent : frames)
            if (std::ranges::any_of(members, [&](const QRectF& member) { return member.intersects(agent); })) return true;
    return false;
}

QList<QRectF> WindowOverlaySpace::visibleMemberFrames() const {
    // Qt's global geometry is already in window-server coordinates.
    QList<QRectF> frames;
    for (const QPointer<QWidget>& member : members_)
        if (member && member->isVisible()) frames.append(QRectF(member->frameGeometry()));
    return frames;
}

void WindowOverlaySpace::setLevel(qint32 level) {
    if (level == currentLevel_) return;
    QStringList covering;
    for (auto it = coveringWindows_.cbegin(); it != coveringWindows_.cend(); ++it) covering.append(QString::number(it.key()));
    covering.sort();
    QStringList agents;
    for (const auto& [pid, frames] : agentFrames_) {
        QStringList rects;
        for (const QRectF& frame : frames) rects.append(describe(frame));
        agents.append(QStringLiteral("%1: [%2]").arg(pid).arg(rects.join(QStringLiteral(", "))));
    }
    Logger::debug(QStringLiteral("Overlay Space level %1 -> %2").arg(currentLevel_).arg(level),
                  QStringLiteral("drag=%1, covering=[%2], agents=[%3]")
                      .arg(dragInFlight_ ? QStringLiteral("true") : QStringLiteral("false"), covering.join(QStringLiteral(", ")), agents.join(QStringLiteral(", "))));
    currentLevel_ = level;
    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLSSpaceSetAbsoluteLevel)
        platform::Platform::current().skyLight().SLSSpaceSetAbsoluteLevel(connection_, id_, level);
}

}  // namespace quellarix
