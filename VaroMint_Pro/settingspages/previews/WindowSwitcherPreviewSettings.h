#pragma once

#include "Corvalle/controls/SettingsPermissionToggle.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/system/PermissionState.h"
#include "VaroMint_Pro/settingsvalues/KeyboardInitializerModifier.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelScrollDirection.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace corvalle {
class SettingsAdvancedSection;
class SettingsCGFloatSlider;
class SettingsPicker;
class SettingsSection;
}  // namespace corvalle

class QVBoxLayout;

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class DockItemIconMemo;
class OffsetPercentRow;
class ScreenFunctionsState;
class SettingsRelatedLink;
class WholeNumberSliderRow;

// The switcher's switch with the permissions it needs and its restart offer.
class AltTabWindowSwitcherToggle : public corvalle::SettingsPermissionToggle {
    Q_OBJECT

public:
    AltTabWindowSwitcherToggle(std::shared_ptr<corvalle::ValueBinding<bool>> isOn,
                               quellarix::PermissionState permissionState, std::function<void()> onRestart,
                               QWidget* parent = nullptr);

    void setPermissionState(quellarix::PermissionState state);
};

// The title of the link to the switcher's shortcut: how to get Command-Tab, or that it is in use.
QString switcherKeybindLinkTitle(KeyboardInitializerModifier modifier);
// "Max Rows" for a horizontal switcher, "Max Columns" for a vertical one.
QString maxGridTracksTitle(PreviewPanelScrollDirection direction);
// "Automatic" at 0, else the number in plain digits.
QString maxGridTracksDescription(qint64 tracks);

// One option of the pinned-screen picker: the screen's name, and what choosing it stores.
struct PinnedScreenOption {
    QString title;
    QString stableIdentifier;

    bool operator==(const PinnedScreenOption&) const = default;
};
// The connected screens in the system's order, identified as the screen functions over
// `screenMemory` know them.
QList<PinnedScreenOption> pinnedScreenOptions(ScreenFunctionsState& screenMemory);

// The window switcher's pane: the switcher on or off, when its panel shows, a link to its
// shortcut, the host's content, and while on which windows it shows and where and how its panel
// is laid out. [main]
class WindowSwitcherPreviewSettings : public QWidget {
    Q_OBJECT

public:
    // The switch's note follows `permissions`; the pinned screen's picker names the screens with
    // `screenMemory`, which outlives the pane. The pinned apps' picker keeps its icons in
    // `iconMemo`, when given.
    WindowSwitcherPreviewSettings(QWidget* postEnablementContent, std::function<void()> onRestart,
                                  quellarix::SystemPermissions& permissions, ScreenFunctionsState& screenMemory,
                                  DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);

    AltTabWindowSwitcherToggle* switcherToggle() const { return toggle_; }
    SettingsRelatedLink* keybindLink() const { return keybindLink_; }
    corvalle::SettingsAdvancedSection* windowsShown() const { return windowsShown_; }
    corvalle::SettingsAdvancedSection* placementAndLayout() const { return placementAndLayout_; }
    WholeNumberSliderRow* fuzzinessRow() const { return fuzziness_; }
    corvalle::SettingsCGFloatSlider* appIconSizeSlider() const { return appIconSize_; }
    // Rebuilt whenever the screens change.
    corvalle::SettingsPicker* pinnedScreenPicker() const { return pinnedScreenPicker_; }
    QWidget* pinnedScreenRow() const { return pinnedScreenRow_; }
    OffsetPercentRow* horizontalOffsetRow() const { return horizontalOffset_; }
    OffsetPercentRow* verticalOffsetRow() const { return verticalOffset_; }
    WholeNumberSliderRow* maxGridTracksRow() const { return maxGridTracks_; }

private:
    corvalle::SettingsSection* makeSwitcherSection(std::function<void()> onRestart,
                                                   const quellarix::SystemPermissions& permissions);
    QWidget* makeWindowsShown();
    QWidget* makePlacementAndLayout();
    void rebuildPinnedScreenPicker();

    ScreenFunctionsState& screenMemory_;
    DockItemIconMemo* const iconMemo_;
    AltTabWindowSwitcherToggle* toggle_ = nullptr;
    SettingsRelatedLink* keybindLink_ = nullptr;
    corvalle::SettingsAdvancedSection* windowsShown_ = nullptr;
    corvalle::SettingsAdvancedSection* placementAndLayout_ = nullptr;
    WholeNumberSliderRow* fuzziness_ = nullptr;
    corvalle::SettingsCGFloatSlider* appIconSize_ = nullptr;
    QWidget* pinnedScreenRow_ = nullptr;
    QVBoxLayout* pinnedScreenSlot_ = nullptr;
    corvalle::SettingsPicker* pinnedScreenPicker_ = nullptr;
    OffsetPercentRow* horizontalOffset_ = nullptr;
    OffsetPercentRow* verticalOffset_ = nullptr;
    WholeNumberSliderRow* maxGridTracks_ = nullptr;
    platform::Subscription screensChanged_;
};

}  // namespace varomint
