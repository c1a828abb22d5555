#include "VaroMint_Pro/settingspages/appearance/AppearanceFoldersSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/cards/FolderViewGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

constexpr double kPreviewHeight = 40;

}  // namespace

AppearanceFoldersSection::AppearanceFoldersSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Folders", "Settings section title"), parent) {
    viewStyles_ = settingsChoiceCards<FolderViewStyle>(
        named("Folder View Style"),
        description("Display a pinned folder's contents as a list, a scrollable icon grid, or an accordion of "
                    "fanned-out icons"),
        settingValue(this, K::folderViewStyle()),
        {{FolderViewStyle::list, displayName(FolderViewStyle::list), [] { return new FolderViewGlyph(FolderViewStyle::list); }},
         {FolderViewStyle::grid, displayName(FolderViewStyle::grid), [] { return new FolderViewGlyph(FolderViewStyle::grid); }},
         {FolderViewStyle::accordion, displayName(FolderViewStyle::accordion), [] { return new FolderViewGlyph(FolderViewStyle::accordion); }}},
        kPreviewHeight);
    marked(viewStyles_, QStringLiteral("appearance.folderViewStyle"));
    addRow(viewStyles_);

    clickShowsContents_ = corvalle::settingsIndented(
        marked(toggle(this, named("Click Opens Folder Contents"),
                      description("Click a pinned folder to browse it in a panel instead of opening it in your file manager"),
                      K::folderClickShowsContents()),
               QStringLiteral("folders.clickShowsContents")),
        kIndent);
    hoverPreview_ = corvalle::settingsIndented(
        marked(toggle(this, named("Folder Hover Preview"),
                      description("Show a thumbnail preview when hovering over files in a folder fan-out"),
                      K::enableFolderHoverPreview()),
               QStringLiteral("appearance.folderHoverPreview")),
        kIndent);
    addRow(adjustBlock(
        named("Adjust folder browsing"), description("How folders open and whether files preview on hover."),
        {marked(toggle(this, named("Folder Fan-Out"),
                       description("Long-press a pinned folder to browse its contents in a panel. When off, folders "
                                   "open in your file manager."),
                       K::enableFolderFanOut()),
                QStringLiteral("appearance.folderFanOut")),
         clickShowsContents_, hoverPreview_,
         marked(slider(this, named("Fan-Out Icon Size"),
                       description("Size of the icons in folder grid and app group fan-out panels."), K::fanOutIconSize(),
                       {{24, 64}, 2}),
                QStringLiteral("appearance.fanOutIconSize"))}));

    new SettingBinding<bool>(this, K::enableFolderFanOut(), [this](bool) { refresh(); });
    refresh();
}

void AppearanceFoldersSection::refresh() {
    const bool fanOut = Defaults::standard().get(K::enableFolderFanOut());
    showWhile(*clickShowsContents_, fanOut);
    showWhile(*hoverPreview_, fanOut);
}

}  // namespace varomint
