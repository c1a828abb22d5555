#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include "Corvalle/controls/ValueBinding.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class Defaults;
class DockProfileManager;

// The drawer's card of the display's dock profile: collapsed it shows the profile the display
// uses, expanded the other enabled ones; choosing one maps this display to it and leaves the
// active profile and the other displays alone. The drawer stays open. [main]
class DockProfilesSection : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        DisplayKey display;
        std::function<void()> onDismiss;  // not called by a choice
        std::shared_ptr<corvalle::ValueBinding<bool>> isExpanded;
        bool enableAppSense = false;
        QMap<QString, QString> displayProfileMapping;
    };

    static constexpr double kIconSize = 22;
    static constexpr double kCardCornerRadius = 12;
    static constexpr double kCustomIconCornerRadius = 4.9214;

    // None when the display has no other enabled profile to switch to: then nothing shows, not
    // even the header.
    static std::unique_ptr<DockProfilesSection> make(Inputs inputs, DockProfileManager& profiles, Defaults& defaults,
                                                     QWidget* parent = nullptr);

    // The enabled profiles in stored order, without the current one.
    static QList<DockProfile> switchableProfiles(const QList<DockProfile>& profiles, const QString& currentId);
    // Whether the profile carries the link mark.
    static bool showsLinkMark(const DockProfile& profile, bool enableAppSense);

    const DockProfile& currentProfile() const { return current_; }
    const QList<DockProfile>& listedProfiles() const { return switchable_; }
    // The rows of the expanded list, one per listed profile.
    const QList<QWidget*>& rows() const { return rows_; }

    // Maps the display to the profile and collapses the card.
    void selectProfile(const DockProfile& profile);

private:
    DockProfilesSection(Inputs inputs, DockProfile current, QList<DockProfile> switchable, DockProfileManager& profiles,
                        Defaults& defaults, QWidget* parent);
    std::unique_ptr<QWidget> summary() const;
    std::unique_ptr<QWidget> profileList();

    Inputs inputs_;
    DockProfile current_;
    QList<DockProfile> switchable_;
    DockProfileManager& profiles_;
    Defaults& defaults_;
    QList<QWidget*> rows_;
};

}  // namespace varomint
