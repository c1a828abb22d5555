#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace corvalle {
class SettingsReorderableList;
class SettingsRow;
class SettingsSecondaryButton;
class SettingsSheet;
}

namespace varomint {

class AppSenseLinkedAppsSheet;
class DockProfileManager;

// The "AppSense" row of a dock profile's editor: which applications activate the profile when
// they come to the front, with buttons to add them and a sheet to manage them. [main]
class AppSenseLinkedAppPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSheetMinimumSize{380, 360};

    struct Fields {
        DockProfile profile;
        std::function<void()> onAddLinkedApps;
        std::function<void(const QString& bundleId)> onRemoveLinkedApp;
        std::function<void()> onClearLinkedApps;
    };

    explicit AppSenseLinkedAppPicker(Fields fields, QWidget* parent = nullptr);
    ~AppSenseLinkedAppPicker() override;

    // Runs a write of the links; the caller may animate what it changes.
    using LinksChange = std::function<void(const std::function<void()>& write)>;

    // The row for profile `profileId` of `profiles`: removing and clearing edit its links there,
    // through `change` when given, and the row follows the profile. `onAddLinkedApps` opens the
    // page's application picker.
    static AppSenseLinkedAppPicker* forProfile(const QString& profileId, DockProfileManager& profiles,
                                               std::function<void()> onAddLinkedApps, LinksChange change = {},
                                               QWidget* parent = nullptr);

    // The row's description for these links.
    static QString subtitle(const QStringList& linkedAppBundleIds);

    // A new value of the profile: the row and an open sheet follow it.
    void setProfile(const DockProfile& profile);
    const DockProfile& profile() const { return fields_.profile; }

    bool isManagingLinkedApps() const { return isManaging_; }
    void setManagingLinkedApps(bool managing);

    corvalle::SettingsRow* row() const { return row_; }
    // The trailing buttons' titles, in order.
    QStringList buttonTitles() const;
    AppSenseLinkedAppsSheet* sheetContent() const { return sheetContent_; }
    // The sheet's list of links while it is shown; null otherwise.
    corvalle::SettingsReorderableList* linkedAppsList() const;

private:
    void rebuildButtons();

    Fields fields_;
    corvalle::SettingsRow* row_ = nullptr;
    QWidget* buttons_ = nullptr;
    QList<corvalle::SettingsSecondaryButton*> buttonList_;
    bool isManaging_ = false;
    QPointer<corvalle::SettingsSheet> sheet_;
    QPointer<AppSenseLinkedAppsSheet> sheetContent_;
};

}  // namespace varomint
