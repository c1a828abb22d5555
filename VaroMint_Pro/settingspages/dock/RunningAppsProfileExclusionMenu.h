#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include "Corvalle/controls/ValueBinding.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// "Hide on Dock Profiles": which dock profiles leave out unpinned running apps, ticked in a
// popover under a button that counts them. Each tick is stored at once; the profiles themselves
// are never changed here. [main]
class RunningAppsProfileExclusionMenu : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kRowId{"dock.runningAppsExcludedProfiles"};
    static constexpr double kListWidth = 300;
    static constexpr double kRowHeight = 32;
    static constexpr double kMaxListHeight = 288;

    RunningAppsProfileExclusionMenu(QList<DockProfile> profiles,
                                    std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> excludedProfileIds,
                                    QWidget* parent = nullptr);
    ~RunningAppsProfileExclusionMenu() override;

    // Ids in the set that name no listed profile are not counted.
    static qsizetype selectedCount(const QList<DockProfile>& profiles, const QSet<QString>& excluded);
    static QString summaryText(qsizetype count);
    static double listHeight(qsizetype profileCount);

    qsizetype selectedCount() const;
    QString summaryText() const { return summaryText(selectedCount()); }
    bool isPickerPresented() const { return popover_ != nullptr; }
    void setPickerPresented(bool presented);
    // A new profile list (the store changed): the row and an open popover follow.
    void setProfiles(QList<DockProfile> profiles);
    corvalle::SettingsSecondaryButton* button() const { return button_; }
    // The popover's checkboxes, one per profile in order; empty while it is closed.
    QList<QCheckBox*> checkBoxes() const;

private:
    void refresh();
    QFrame* makePopover();
    QWidget* profileLabel(const DockProfile& profile) const;
    void setExcluded(const QString& profileId, bool excluded);

    QList<DockProfile> profiles_;
    std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> excludedProfileIds_;
    corvalle::SettingsSecondaryButton* button_ = nullptr;
    QPointer<QFrame> popover_;
};

}  // namespace varomint
