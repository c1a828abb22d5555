#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QPointer>

class QWidget;

namespace corvalle {

// How a control enters and leaves: a fade alone, or a fade while it scales from nothing about
// its centre.
enum class SettingsPresenceStyle { fade, scaleAndFade };

// Shows and hides one widget with a transition on a spring: on the way in it is shown at once
// and grows or fades to full; on the way out it is hidden once the spring has taken it to
// nothing. Off screen the change is immediate. The widget keeps its place in its layout
// throughout, as it would in a stack that is still animating. [main]
class SettingsPresence {
public:
    SettingsPresence(QWidget* widget, SettingsPresenceStyle style, SettingsSpring spring);
    SettingsPresence(const SettingsPresence&) = delete;
    SettingsPresence& operator=(const SettingsPresence&) = delete;

    void setPresent(bool present);
    // The content changed in place: the new one enters from nothing (on screen only).
    void enterAgain();
    // The present state asked for last; the widget may still be on its way.
    bool isPresent() const { return motion_.target() > 0; }
    // 0 gone, 1 fully present.
    double amount() const { return motion_.value(); }

private:
    void apply();

    QPointer<QWidget> widget_;
    SettingsPresenceStyle style_;
    SettingsSpring spring_;
    SettingsMotion motion_;
};

}  // namespace corvalle
