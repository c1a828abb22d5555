#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace varomint {

class DockPresenceMonitor;

// A dock container's link to the presence monitor for its display: pushes the container's
// "hideInFullscreen" into the monitor and tells the container whether its display is one the
// dock stays off. Change handlers run only after appear(). Main thread.
class FullscreenPresenceReader : public QObject {
    Q_OBJECT

public:
    using Binding = std::function<void(bool isFullscreen)>;

    FullscreenPresenceReader(DockPresenceMonitor& monitor, QString screenKey, bool hideInFullscreen,
                             bool includeMaximizedWindows, Binding isFullscreen, QObject* parent = nullptr);

    void appear();
    void setHideInFullscreen(bool hideInFullscreen);
    void setIncludeMaximizedWindows(bool includeMaximizedWindows);
    // Whether the monitor lists this reader's display now.
    bool isFullscreen() const;

private:
    void pushEnabled();
    void membershipMayHaveChanged();

    DockPresenceMonitor& monitor_;
    const QString screenKey_;
    bool hideInFullscreen_;
    bool includeMaximizedWindows_;
    const Binding isFullscreen_;
    bool appeared_ = false;
    bool lastMembership_ = false;
};

}  // namespace varomint
