#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settingsvalues/FileTrayTapAction.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayShareTargetSettingsSection.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QComboBox>

namespace varomint {

namespace K = SettingsKeys;

namespace {

constexpr double kOneLevel = 24;
constexpr double kTwoLevels = 40;

using settingsrows::localized;
QString controlTitle(const char* english) { return localized(english, "Settings control title"); }
QString described(const char* english) { return localized(english, "Settings control description"); }

bool showsPage(ShelfPageConfiguration configuration, FooterZonePageKind kind) {
    return pages(configuration).contains(kind);
}

// The reveal title is worked out anew each time: it follows the preferred file manager.
std::vector<PickerOption<FileTrayTapAction>> tapActionOptions() {
    return {{FileTrayTapAction::open, localized("Open", nullptr)},
            {FileTrayTapAction::showInFinder, revealMenuTitle(platform::Platform::current())}};
}

}  // namespace

FileTraySettingsPage::FileTraySettingsPage(std::function<void()> applyPersistence, PinnedFolderBookmarkCache* bookmarks,
                                           QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent) {
    QObject* owner = this;
    const auto toggle = [owner](const char* text, const char* description, const SettingsKey<bool>& key) {
        return new corvalle::SettingsToggle(controlTitle(text), described(description), settingValue(owner, key));
    };
    const auto note = [](const char* text, const char* comment, const char* symbol) {
        return new corvalle::SettingsNote(localized(text, comment), QString::fromLatin1(symbol),
                                          corvalle::SettingsNote::NoteStyle::info);
    };
    const auto symbolRow = [owner](const char* text, const char* description, const SettingsKey<QString>& key) {
        return new corvalle::SettingsRow(controlTitle(text), described(description),
                                         new SymbolPickerButton(settingValue(owner, key)));
    };

    // Shelf
    auto* shelf = new corvalle::SettingsSection(localized("Shelf", "Settings section title"));
    shelf->addRow(place(note("The shelf is the drawer that opens under the dock. It can hold two pages, File Tray and "
                             "Open Apps, with a page switcher beside them to scroll or click between the two.",
                             "Shelf settings note", "tray.and.arrow.down"),
                        QStringLiteral("shelf.overview")));
    shelf->addRow(place(toggle("Enable Shelf",
                               "Turn off to completely disable the shelf. Scrolling, file drags, shelf widgets, and "
                               "action buttons will no longer open it.",
                               K::enableFileTray()),
                        QStringLiteral("fileTray.enable")));
    shelf->addRow(place(settingsEnumPicker(controlTitle("Shelf Pages"),
                                           described("Which pages the shelf shows. With a single page, the shelf hides "
                                                     "the page switcher and gives the page the whole row."),
                                           pickerOptions<ShelfPageConfiguration>(
                                               [](ShelfPageConfiguration c) { return title(c); }),
                                           settingValue(owner, K::shelfPageConfiguration())),
                        QStringLiteral("fileTray.shelfPages"), kOneLevel));
    shelf->addRow(place(symbolRow("File Tray Symbol", "Icon shown for the File Tray shelf page",
                                  K::fileTrayShelfSymbol()),
                        QStringLiteral("fileTray.shelfSymbol"), kTwoLevels));
    shelf->addRow(place(symbolRow("Open Apps Symbol", "Icon shown for the Open Apps shelf page",
                                  K::openAppsShelfSymbol()),
                        QStringLiteral("openApps.shelfSymbol"), kTwoLevels));
    shelf->addRow(place(toggle("Scroll to Open", "Open the shelf by scrolling over the dock",
                               K::enableScrollToOpenFileTray()),
                        QStringLiteral("fileTray.scrollToOpen"), kOneLevel));
    shelf->addRow(place(toggle("Section Backgrounds",
                               "Show the card backgrounds behind shelf sections \u2014 File Tray, folders, Send to Device, and "
                               "Open Apps. Turn off for a cleaner, higher-contrast look.",
                               K::fileTrayShowBackgrounds()),
                        QStringLiteral("fileTray.sectionBackgrounds"), kOneLevel));
    addRow(shelf);

    // Open Apps
    auto* openApps = new corvalle::SettingsSection(localized("Open Apps", "Settings section title"));
    openApps->addRow(place(note("Open Apps shows your running apps. Long-press an app to see its window previews "
                                "(controlled by the dock's Window Previews setting).",
                                "Open Apps settings note", "app.dashed"),
                           QStringLiteral("openApps.overview")));
    openApps->addRow(place(settingsEnumPicker(controlTitle("Alignment"),
                                              described("How running apps line up when they don't fill the section"),
                                              pickerOptions<FooterRunningAppsAlignment>(
                                                  [](FooterRunningAppsAlignment a) { return title(a); }),
                                              settingValue(owner, K::footerRunningAppsAlignment())),
                           QStringLiteral("openApps.alignment")));
    openApps->addRow(place(toggle("Hide Pinned Apps", "Hide running apps that are pinned to the active dock profile",
                                  K::hidePinnedAppsInOpenApps()),
                           QStringLiteral("openApps.hidePinnedApps")));
    addRow(openApps);

    // File Tray
    auto* tray = new corvalle::SettingsSection(localized("File Tray", "Settings section title"));
    tray->addRow(place(settingsEnumPicker(controlTitle("Click Action"),
                                          described("What happens when you click a file in the shelf"),
                                          tapActionOptions(), settingValue(owner, K::fileTrayTapAction())),
                       QStringLiteral("fileTray.tapAction")));
    tray->addRow(place(toggle("Confirm Before Trash", "Show a confirmation before removing files from the tray",
                              K::fileTrayConfirmTrash()),
                       QStringLiteral("fileTray.confirmTrash")));
    tray->addRow(place(toggle("File Thumbnails",
                              "Show thumbnails for tray and folder files instead of file type icons",
                              K::fileTrayShowThumbnails()),
                       QStringLiteral("fileTray.thumbnails")));
    tray->addRow(place(toggle("Keep Files After Restart",
                              "Remember the file tray's contents so items stay in the tray when VaroMint Pro relaunches. "
                              "Files that were moved or deleted in the meantime drop out.",
                              K::fileTrayPersistItems()),
                       QStringLiteral("fileTray.persistItems")));
    addRow(tray);

    auto* pinned = new FileTrayPinnedFoldersSettingsSection(bookmarks);
    addRow(pinned);

    auto* airDrop = new corvalle::SettingsSection(localized("Send to Device", "Settings section title"));
    airDrop->addRow(place(toggle("Send to Device Section",
                                 "Show a drop zone in the open shelf that sends files to a paired device",
                                 K::showAirDropZone()),
                          QStringLiteral("fileTray.airDropZone")));
    auto* share = new FileTrayShareTargetSettingsSection(settingValue(owner, K::fileTrayShareTarget()),
                                                         settingValue(owner, K::fileTrayShareAppBundleId()));
    controls_.insert(QString::fromLatin1(FileTrayShareTargetSettingsSection::kRowId), share->picker());
    airDrop->addRow(share);
    addRow(airDrop);

    shelfSections_ = {openApps, tray, pinned, airDrop};

    // The tray storage follows a change of the setting, never the value the page opens with; the
    // value is stored by the time this hears it.
    new SettingBinding<bool>(this, K::fileTrayPersistItems(),
                             [apply = std::move(applyPersistence)](const bool&) { apply(); });
    new SettingBinding<bool>(this, K::enableFileTray(), [this](const bool&) { refresh(); });
    new SettingBinding<ShelfPageConfiguration>(this, K::shelfPageConfiguration(),
                                               [this](const ShelfPageConfiguration&) { refresh(); });
    new SettingBinding<PreferredFileManager>(this, K::preferredFileManager(), [this](const PreferredFileManager&) {
        refresh();
    });
    new SettingBinding<QString>(this, K::customFileManagerBundleId(), [this](const QString&) { refresh(); });
    refresh();
}

QWidget* FileTraySettingsPage::place(QWidget* control, const QString& searchId, double indent) {
    settingsrows::markSearchable(*control, searchId);
    QWidget* placement = indent > 0 ? corvalle::settingsIndented(control, indent) : control;
    controls_.insert(searchId, control);
    placements_.insert(searchId, placement);
    return placement;
}

void FileTraySettingsPage::refresh() {
    const bool enabled = settingsrows::stored(K::enableFileTray());
    const ShelfPageConfiguration shelfPages = settingsrows::stored(K::shelfPageConfiguration());
    const auto show = [this](const char* id, bool condition) {
        placements_.value(QString::fromLatin1(id))->setVisible(condition);
    };
    show("fileTray.shelfPages", enabled);
    show("fileTray.shelfSymbol", enabled && showsPage(shelfPages, FooterZonePageKind::fileTray));
    show("openApps.shelfSymbol", enabled && showsPage(shelfPages, FooterZonePageKind::runningApps));
    show("fileTray.scrollToOpen", enabled);
    show("fileTray.sectionBackgrounds", enabled);
    for (QWidget* section : shelfSections_) section->setVisible(enabled);

    // The reveal option names the preferred file manager as it is now.
    if (auto* picker = qobject_cast<corvalle::SettingsPicker*>(row(QStringLiteral("fileTray.tapAction"))))
        picker->setChoiceTitle(1, tapActionOptions().back().title);
}

QWidget* FileTraySettingsPage::row(const QString& searchId) const { return controls_.value(searchId); }

bool FileTraySettingsPage::shows(const QString& searchId) const {
    for (const QWidget* w = row(searchId); w; w = w->parentWidget()) {
        if (w == this) return true;
        if (w->isHidden()) return false;
    }
    return false;
}

}  // namespace varomint
