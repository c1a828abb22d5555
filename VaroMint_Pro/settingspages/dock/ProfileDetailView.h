#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;

namespace corvalle {
class SettingsRow;
class SettingsStyledCard;
class SettingsSwitch;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

class AppSenseLinkedAppPicker;
class BackgroundImageSettingsRows;
class CustomIconPickerRow;
class LabelElision;
class DockProfileManager;
class DockSettingsPage;
class PinnedItemsEditor;
class SettingsEditorCard;
class SettingsInlineActionLabel;

// The detail of the profile selected on the dock page: its symbol, name and enabled switch,
// its pinned items with the editor behind "Edit", the AppSense links, the custom icon, the dock
// background image and "Duplicate". Every change goes straight to the profile store; the view
// reads the page's selected profile again whenever the store or the selection changes. [main]
class ProfileDetailView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kEditorHeight = 420;
    static constexpr double kEditorCornerRadius = 12;
    static constexpr SpringCurve kEditorSpring{0.2, 0.85};

    explicit ProfileDetailView(DockSettingsPage& page, QWidget* parent = nullptr);
    ~ProfileDetailView() override;

    // Puts a detail into the page's detail pane.
    static ProfileDetailView* fill(DockSettingsPage& page);

    // "No items pinned", "1 item", "%lld items".
    static QString itemCountText(qsizetype count);
    // The enabled switch's write: the store flips the flag, so it is asked only when the flag
    // differs from `enabled`.
    static void setProfileEnabled(DockProfileManager& profiles, const QString& profileId, bool enabled);

    // "Rename": the field starts from the profile's name.
    void rename();
    void duplicate();
    void toggleManagingItems();

    // Shown while no profile is selected; null otherwise.
    QLabel* placeholder() const;
    QLabel* nameLabel() const;
    // The profile's name in full, whatever the label has room for.
    QString shownName() const;
    corvalle::SettingsSwitch* enabledSwitch() const;
    QAbstractButton* editButton() const;
    SettingsInlineActionLabel* editLabel() const;
    corvalle::SettingsRow* pinnedItemsRow() const;
    QWidget* helpNote() const;
    // The editor's card while the editor is shown or on its way in or out.
    SettingsEditorCard* editorCard() const;
    PinnedItemsEditor* editor() const;
    AppSenseLinkedAppPicker* appSenseLinks() const;
    CustomIconPickerRow* customIconRow() const;
    BackgroundImageSettingsRows* backgroundImageRows() const;
    QAbstractButton* duplicateButton() const;
    // Whether the editor is moving in or out.
    bool isEditorAnimating() const { return editorMotion_.isRunning(); }

private:
    template <typename T>
    class ProfileField;

    void rebuild();
    QWidget* makeIdentityRow(const DockProfile& profile);
    void refreshFromStore();
    void refreshEditButton();
    // Shows or hides the editor as the page says, moving it in from the top edge.
    void followManagingItems(bool animated);
    void refreshAppSense();

    DockSettingsPage& page_;
    DockProfileManager& profiles_;
    std::optional<QString> shownProfileId_;
    QWidget* body_ = nullptr;
    QPointer<QLabel> placeholder_;
    QPointer<QLabel> name_;
    QPointer<LabelElision> nameElision_;
    QPointer<corvalle::SettingsSwitch> switch_;
    QPointer<QAbstractButton> editButton_;
    QPointer<SettingsInlineActionLabel> editLabel_;
    QPointer<corvalle::SettingsRow> pinnedRow_;
    QPointer<QWidget> note_;
    QPointer<SettingsEditorCard> editorCard_;
    QPointer<PinnedItemsEditor> editor_;
    QPointer<AppSenseLinkedAppPicker> appSense_;
    QPointer<CustomIconPickerRow> customIcon_;
    QPointer<BackgroundImageSettingsRows> background_;
    QPointer<QAbstractButton> duplicateButton_;
    std::shared_ptr<ProfileField<QString>> symbol_;
    std::shared_ptr<ProfileField<bool>> enabled_;
    Animation editorMotion_;
    double editorReveal_ = 0;
};

}  // namespace varomint
