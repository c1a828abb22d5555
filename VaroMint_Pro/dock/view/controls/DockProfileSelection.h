#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QList>

#include <functional>

namespace varomint {

class Defaults;
class DockProfileManager;

// Which enabled profile one display's profile button shows, and settling on another: the choice
// is this display's alone and never moves the globally active profile. [main]
class DockProfileSelection {
public:
    DockProfileSelection(DockProfileManager& profiles, Defaults& defaults, DisplayKey display,
                         std::function<void()> committedHaptic);

    // One item per enabled profile, in stored order.
    static QList<PagedDockControlItem> profileItems(const QList<DockProfile>& enabled);
    // The position of the first enabled profile with `profileId`; 0 when none has it.
    static qsizetype indexOf(const QList<DockProfile>& enabled, const QString& profileId);

    QList<PagedDockControlItem> profileItems() const;
    qsizetype enabledCount() const;
    // The position of the profile this display shows now, read from the settings.
    qsizetype displayProfileIndex() const;
    // Maps this display to the enabled profile at `index`; an index outside the enabled
    // profiles, or the profile the display already shows, writes nothing and plays nothing.
    // True when it wrote.
    bool commitProfile(qsizetype index);

private:
    DockProfile displayProfile() const;

    DockProfileManager& profiles_;
    Defaults& defaults_;
    DisplayKey display_;
    std::function<void()> committedHaptic_;
};

}  // namespace varomint
