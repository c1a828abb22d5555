#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

class QMenu;

namespace platform {

// One item in the status bar (the tray). [main]
class StatusItem {
public:
    virtual ~StatusItem() = default;
    // A symbol name ("dock.rectangle").
    virtual void setImage(const QString& symbolName) = 0;
    virtual void setAccessibilityDescription(const QString& text) = 0;
    // The menu a click opens; not owned, null for none.
    virtual void setMenu(QMenu* menu) = 0;
    // Opens the attached menu and returns when it has closed.
    virtual void performClick() = 0;
    // The user clicked the item.
    virtual Subscription onClick(Cb<> handler) = 0;
};

}  // namespace platform
