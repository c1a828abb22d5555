#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/input/NSEventData.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <QtGlobal>

#include <expected>
#include <map>
#include <functional>
#include <memory>
#include <vector>

namespace quellarix {

class FloatingAgentWatcher;
class SkyLightConnectionNotifier;

// A private space holding the program's dock windows and panels above other applications'
// windows. It sits at its elevated level and drops to 0 while the user drags something, while
// another application's pop-up menu or a floating agent's window covers one of its members,
// and for good when the system refuses the global mouse monitor. Main thread only.
class WindowOverlaySpace : public std::enable_shared_from_this<WindowOverlaySpace> {
public:
    // Space-membership notifications of the window server, as the connection notifier
    // reports them.
    enum class MembershipEvent { windowAddedToSpace, windowRemovedFromSpace };

    static constexpr double kDragCheckSeconds = 0.06;
    static constexpr double kDragFinishSeconds = 0.25;

    // Makes, raises and shows the space; levels below 1 are 0, and a space at 0 never
    // observes anything. A space that rises watches mouse presses for drags (and checks at
    // once when a button is already held). `agents` (may be null) feeds floating-agent frames; the space
    // holds its subscription for its lifetime. operationUnavailable("SLSSpaceCreate")
    // when no space can be made.
    [[nodiscard]] static std::expected<std::shared_ptr<WindowOverlaySpace>, WindowSpaceError> create(qint32 level,
                                                                                       FloatingAgentWatcher* agents);

    ~WindowOverlaySpace();
    WindowOverlaySpace(const WindowOverlaySpace&) = delete;
    WindowOverlaySpace& operator=(const WindowOverlaySpace&) = delete;

    quint64 id() const { return id_; }
    qint32 elevatedLevel() const { return elevatedLevel_; }
    // The level last applied.
    qint32 currentLevel() const { return currentLevel_; }
    // 0 while a drag, a covering window or an overlapping agent window holds the space down.
    qint32 restingLevel() const;
    bool isDragInFlight() const { return dragInFlight_; }

    // Moves the window into the space (out of its others) and remembers it until it is
    // destroyed. Changes no level.
    void addWindow(QWidget* window);

    // Entry for the connection notifier's membership events.
    void handleMembershipEvent(MembershipEvent event, quint32 windowID);
    // Entry for floating-agent frames (window-server coordinates); an empty list forgets the pid.
    void handleAgentWindows(qint32 pid, const QList<QRectF>& frames);

    // Another process's on-screen pop-up menu window over a visible member.
    bool isCoveringWindow(quint32 windowID) const;
    bool agentsCoverMembers() const;

    // Entry for the mouse monitors: a press takes a new drag-pasteboard baseline; every event
    // then checks for a drag.
    void handleMouseEvent(const platform::NSEventData& event);
    void checkDrag();
    void finishDrag();

private:
    WindowOverlaySpace(quint64 id, qint32 level, qint32 connection);

    void startObserving(FloatingAgentWatcher* agents);
    void installEventMonitors();
    void schedule(std::function<void()> action, double seconds);
    void setLevel(qint32 level);
    QList<QRectF> visibleMemberFrames() const;

    const quint64 id_;
    const qint32 elevatedLevel_;
    const qint32 connection_;
    const qint64 ownPID_;
    const qint64 popUpMenuLevel_;  // CGWindowLevelForKey of the pop-up menu key, read once
    qint32 currentLevel_;
    QList<QPointer<QWidget>> members_;
    QHash<quint32, int> coveringWindows_;
    std::map<qint32, QList<QRectF>> agentFrames_;
    platform::Subscription agentSubscription_;
    // Absent when registration failed: covering menus then go unseen.
    std::unique_ptr<SkyLightConnectionNotifier> membershipNotifier_;
    std::vector<platform::Subscription> monitors_;
    qint64 dragPasteboardBaseline_ = 0;
    bool dragInFlight_ = false;
    platform::WorkItem scheduledCheck_;
};

}  // namespace quellarix
