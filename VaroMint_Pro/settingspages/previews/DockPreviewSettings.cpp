#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewHoverAction.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"
#include "VaroMint_Pro/settingspages/previews/CenterMouseInFocusedWindowSettingsRow.h"
#include "VaroMint_Pro/settingspages/previews/WholeNumberSliderRow.h"
#include "VaroMint_Pro/settingspages/search/SearchRows.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;
using namespace settingsrows;

namespace {

constexpr int kMinRows = 1;
constexpr int kMaxRows = 8;

QString hoverLinkTitle(bool hoverToActivate) {
    return hoverToActivate
               ? localized("Activate on Hover is on — icons open previews on hover. Adjust it", "Settings related link")
               : localized("Want previews to open on hover? Set up Activate on Hover", "Settings related link");
}

// Adds `row` to `section`, then shows it only while `holds` does.
template <StoredValue... T>
void addWhile(corvalle::SettingsSection* section, QWidget* row, std::function<bool()> holds,
              const SettingsKey<T>&... keys) {
    section->addRow(row);
    settingsrows::showWhile(row, std::move(holds), keys...);
}

}  // namespace

DockPreviewSettings::DockPreviewSettings(QWidget* postEnablementContent, std::function<void()> onRestart,
                                         quellarix::SystemPermissions& permissions, QWidget* parent)
    : QWidget(parent), permissions_(permissions) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QObject* owner = this;

    // Dock Previews
    auto* previews = new corvalle::SettingsSection(sectionTitle("Dock Previews"));
    windowPreviewsToggle_ =
        marked(new WindowPreviewsToggle(settingValue(owner, K::enableWindowPreviews()),
                                        permissions_.currentState(), std::move(onRestart)),
               QStringLiteral("previews.enableWindowPreviews"));
    previews->addRow(windowPreviewsToggle_);
    hoverLink_ = new SettingsRelatedLink(hoverLinkTitle(stored(K::hoverToActivate())), QStringLiteral("cursorarrow.rays"),
                                         search::tabs::interactions, QStringLiteral("interactions.hoverToActivate"));
    new SettingBinding<bool>(hoverLink_, K::hoverToActivate(),
                             [link = hoverLink_](bool on) { link->setTitle(hoverLinkTitle(on)); });
    const auto previewsOn = [] { return stored(K::enableWindowPreviews()); };
    addWhile(previews, indented(hoverLink_), previewsOn, K::enableWindowPreviews());
    layout->addWidget(previews);

    connect(&permissions_, &quellarix::SystemPermissions::currentStateChanged, this,
            [toggle = windowPreviewsToggle_](quellarix::PermissionState state) { toggle->setPermissionState(state); });

    if (postEnablementContent) layout->addWidget(postEnablementContent);

    // Windows Shown
    auto* ordering = new corvalle::SettingsSection(sectionTitle("Ordering"));
    ordering->addRow(marked(settingsEnumPicker(named("Dock Preview Order"),
                                               description("Order windows in dock preview panels"),
                                               pickerOptions<WindowPanelSortOrder>(
                                                   [](WindowPanelSortOrder o) { return displayName(o); }),
                                               settingValue(owner, K::windowPreviewSortOrder())),
                            QStringLiteral("previews.windowPreviewSort")));
    ordering->addRow(indented(toggle(owner, named("Reverse Dock Preview Order"),
                                     description("Show dock preview windows in the opposite order"),
                                     K::windowPreviewSortReversed(), QStringLiteral("previews.windowPreviewSortReversed"))));
    ordering->addRow(indented(toggle(owner, named("Keep Focused Window First"),
                                     description("Show the focused window first, then use the selected order for the "
                                                 "rest."),
                                     K::windowPreviewKeepFocusedFirst(),
                                     QStringLiteral("previews.windowPreviewKeepFocusedFirst"))));

    auto* display = new corvalle::SettingsSection(sectionTitle("Window Display"));
    display->addRow(toggle(owner, named("Current Space Only"),
                           description("Only show windows from the current virtual desktop"),
                           K::dockPreviewCurrentSpaceOnly(), QStringLiteral("previews.dockPreviewCurrentSpace")));
    display->addRow(toggle(owner, named("Current Monitor Only"),
                           description("Only show windows on the display under the pointer"),
                           K::dockPreviewCurrentMonitorOnly(), QStringLiteral("previews.dockPreviewCurrentMonitor")));
    display->addRow(toggle(owner, named("Include Hidden or Minimized Windows"), QString(),
                           K::dockPreviewIncludeHiddenWindows(), QStringLiteral("previews.dockPreviewHiddenWindows")));
    addWhile(display,
             indented(toggle(owner, named("Mark Hidden or Minimized Windows"),
                             description("Dim the thumbnail and show a badge on windows that are minimized or hidden"),
                             K::dockPreviewShowMinimizedHiddenLabels(),
                             QStringLiteral("previews.dockPreviewMinimizedHiddenLabels"))),
             [] { return stored(K::dockPreviewIncludeHiddenWindows()); }, K::dockPreviewIncludeHiddenWindows());
    display->addRow(toggle(owner, named("Ignore Single-Window Apps"),
                           description("Hide previews when an app has only one window"),
                           K::dockPreviewIgnoreSingleWindowApps(), QStringLiteral("previews.dockPreviewIgnoreSingleWindow")));
    display->addRow(toggle(owner, named("Group App Instances"),
                           description("Show windows from all instances of the same app"),
                           K::dockPreviewGroupAppInstances(), QStringLiteral("previews.dockPreviewGroupInstances")));
    display->addRow(toggle(owner, named("Keep Preview Open After App Closes"),
                           description("Keep the panel open when a previewed app quits or closes its last window"),
                           K::dockPreviewKeepOnAppTerminate(), QStringLiteral("previews.dockPreviewKeepOnTerminate")));

    auto* behavior = new corvalle::SettingsSection(sectionTitle("Behavior"));
    behavior->addRow(toggle(owner, named("Close Preview on Icon Click"),
                            description("Dismiss the window preview when you click the app's dock icon. Turn off to "
                                        "keep it open and click through windows."),
                            K::dockPreviewHideOnIconClick(), QStringLiteral("previews.dockPreviewHideOnIconClick")));
    behavior->addRow(new CenterMouseInFocusedWindowSettingsRow(QStringLiteral("previews.centerMouseInFocusedWindow")));

    windowsShown_ = marked(adjustBlock(named("Windows Shown"),
                                       description("Space and monitor filters, ordering, grouping, and hidden windows."),
                                       {ordering, display, behavior}),
                           QStringLiteral("previews.advancedDockPreviewSettings"));

    // Preview Card
    auto* cardLayout = new corvalle::SettingsSection(sectionTitle("Layout"));
    cardLayout->addRow(marked(new WholeNumberSliderRow(named("Max Preview Rows"),
                                                       description("Wrap window previews into up to this many rows to "
                                                                   "keep the panel on screen. The panel scrolls "
                                                                   "sideways only when windows still do not fit."),
                                                       K::previewMaxGridRows(), {kMinRows, kMaxRows}, true),
                              QStringLiteral("previews.dockPreviewMaxRows")));

    auto* header = new corvalle::SettingsSection(sectionTitle("App Header"));
    header->addRow(toggle(owner, named("Show App Header"), description("Display the app icon and name above dock previews"),
                          K::previewShowAppName(), QStringLiteral("previews.dockShowAppHeader")));
    addWhile(header,
             indented(toggle(owner, named("Show Process Stats"),
                             description("Display CPU and memory usage next to the dock preview app name"),
                             K::previewShowProcessStats(), QStringLiteral("previews.dockShowProcessStats"))),
             [] { return stored(K::previewShowAppName()); }, K::previewShowAppName());

    auto* hover = new corvalle::SettingsSection(sectionTitle("Hover Action"));
    hover->addRow(marked(settingsEnumPicker(named("Preview Hover Action"),
                                            description("Choose what happens after hovering over a dock preview "
                                                        "thumbnail"),
                                            pickerOptions<PreviewHoverAction>([](PreviewHoverAction a) { return title(a); }),
                                            settingValue(owner, K::previewHoverAction())),
                         QStringLiteral("previews.hoverAction")));
    const auto hoverActionSet = [] { return stored(K::previewHoverAction()) != PreviewHoverAction::none; };
    addWhile(hover,
             indented(marked(slider(owner, named("Hover Action Delay"), description("Delay before the hover action runs"),
                                    K::previewHoverActionDelay(), {.range = {0, 2}, .step = 0.1, .format = QStringLiteral("%.1f")}),
                             QStringLiteral("previews.hoverActionDelay"))),
             hoverActionSet, K::previewHoverAction());
    addWhile(hover,
             indented(toggle(owner, named("Dim Preview Panel"),
                             description("Fade the preview panel while the full-size window preview is showing"),
                             K::previewFullSizeDimPanel(), QStringLiteral("previews.fullSizeDimPanel"))),
             hoverActionSet, K::previewHoverAction());

    auto* scroll = new corvalle::SettingsSection(sectionTitle("Scroll Actions"));
    const auto scrollOptions = pickerOptions<PreviewScrollAction>([](PreviewScrollAction a) { return title(a); });
    scroll->addRow(marked(settingsEnumPicker(named("Scroll Up Action"),
                                             description("Perform this window action when you scroll up over a preview "
                                                         "thumbnail"),
                                             scrollOptions, settingValue(owner, K::previewScrollUpAction())),
                          QStringLiteral("previews.scrollUpAction")));
    scroll->addRow(marked(settingsEnumPicker(named("Scroll Down Action"),
                                             description("Perform this window action when you scroll down over a "
                                                         "preview thumbnail"),
                                             scrollOptions, settingValue(owner, K::previewScrollDownAction())),
                          QStringLiteral("previews.scrollDownAction")));

    previewCard_ = adjustBlock(named("Preview Card"),
                               description("App header, process stats, panel rows, and what hovering a thumbnail does."),
                               {cardLayout, header, hover, scroll});

    for (QWidget* group : {static_cast<QWidget*>(windowsShown_), static_cast<QWidget*>(previewCard_)}) {
        layout->addWidget(group);
        settingsrows::showWhile(group, previewsOn, K::enableWindowPreviews());
    }
}

void DockPreviewSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A grant made in the system's settings since the last look shows when the block comes up.
    if (!event->spontaneous()) permissions_.refresh();
}

}  // namespace varomint
