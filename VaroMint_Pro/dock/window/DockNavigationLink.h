#pragma once

#include <QString>

namespace varomint {

class DockNavController;

// One display's dock as keyboard navigation, shared by every display, sees it: whether the dock
// is hidden by hand, whether navigation runs and has a focus, and on which display. Without a
// navigation controller nothing is hidden or active and the actions do nothing. Main thread.
class DockNavigationLink {
public:
    DockNavigationLink(DockNavController* controller, QString screenIdentifier);

    bool isDockManuallyHidden() const;
    bool isActive() const;
    bool hasFocus() const;
    bool isActiveScreen() const;

    void deactivate() const;
    void setDockHovered(bool hovered) const;
    void registerKeyHandler() const;

private:
    DockNavController* controller_;
    QString screenIdentifier_;
};

}  // namespace varomint
