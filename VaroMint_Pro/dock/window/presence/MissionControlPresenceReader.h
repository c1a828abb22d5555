#pragma once

#include <QObject>

#include <functional>

namespace varomint {

class DockPresenceMonitor;

// A dock container's link to the presence monitor for Mission Control: pushes whether the
// container reveals its hidden dock during Mission Control, and tells it whether Mission
// Control is on screen. Change handlers run only after appear(). Main thread.
class MissionControlPresenceReader : public QObject {
    Q_OBJECT

public:
    using Binding = std::function<void(bool isActive)>;

    MissionControlPresenceReader(DockPresenceMonitor& monitor, bool revealsHiddenDock, Binding isActive,
                                 QObject* parent = nullptr);

    void appear();
    void setRevealsHiddenDock(bool revealsHiddenDock);

private:
    void pushRevealWanted();

    DockPresenceMonitor& monitor_;
    bool revealsHiddenDock_;
    const Binding isActive_;
    bool appeared_ = false;
};

}  // namespace varomint
