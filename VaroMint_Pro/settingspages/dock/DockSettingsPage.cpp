#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include "Corvalle/controls/SettingsListDetailPanel.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/SystemFileManagerItem.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/DockAppPickerPresenter.h"
#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"
#include "VaroMint_Pro/settingspages/dock/DockProfileExchange.h"
#include "VaroMint_Pro/settingspages/dock/DockProfileList.h"
#include "VaroMint_Pro/settingspages/dock/ExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/dock/ProfileDetailView.h"
#include "VaroMint_Pro/settingspages/dock/UngroupedWindowAppsSection.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"
#include "VaroMint_Pro/settingspages/root/SettingsScrollTargetWatcher.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

using settingsrows::localized;

constexpr double kPendingScrollDelay = 0.35;

// The search ids that need a selected profile to land on.
bool isProfileScoped(const QString& target) {
    static const QStringList ids{
        QStringLiteral("dock.profile"),
        QStringLiteral("dock.pinnedItems"),
        QStringLiteral("dock.appGroup"),
        QStringLiteral("dock.profileCustomIcon"),
        QStringLiteral("dock.customIconScale"),
        QStringLiteral("dock.showSeparatorAfterLeadingWidgets"),
        QStringLiteral("dock.showSeparatorBeforeTrailingWidgets"),
    };
    return ids.contains(target);
}

bool holdsWidgetStack(const QList<DockItem>& items) {
    return std::ranges::any_of(items, [](const DockItem& item) { return item.is<DockItem::WidgetStackReference>(); });
}

}  // namespace

DockSettingsPage::DockSettingsPage(AppActions* appActions, DockProfileManager& profiles,
                                   ScreenFunctionsState& screenMemory, DockItemIconMemo* iconMemo,
                                   std::optional<QString> initialSelectedItemId, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), appActions_(appActions), defaults_(Defaults::standard()),
      profiles_(profiles), screenMemory_(screenMemory), iconMemo_(iconMemo), platform_(platform::Platform::current()),
      selectedItemId_(std::move(initialSelectedItemId)), isRenaming_(corvalle::localValue(false)) {
    profileList_ = new DockProfileList(
        profiles_, {.selectedProfileId = [this] { return selectedProfileId_; },
                    .selectProfile = [this](const QString& id) { setSelectedProfileId(id); },
                    .deleteProfiles = [this](const QList<qsizetype>& positions) { deleteProfiles(positions); },
                    .addNewProfile = [this] { addNewProfile(); },
                    .exportProfiles = [this] { exportDockProfiles(); },
                    .importProfiles = [this] { importDockProfiles(); }});
    // The profile detail takes this side.
    detail_ = new QWidget;
    ProfileDetailView::fill(*this);
    auto* profilesSection = new corvalle::SettingsSection(localized("Dock Profiles", "Settings section title"));
    profilesSection->addRow(new corvalle::SettingsListDetailPanel(kListWidth, kProfilesMinimumHeight,
                                                                  corvalle::SettingsListDetailPanel::Height::minimum,
                                                                  profileList_, detail_));
    addRow(profilesSection);

    auto* contentSection = new corvalle::SettingsSection(localized("Content", "Settings section title"));
    content_ = new DockContentOptions(profiles_, {.offersLeadingSeparator = [this] {
                                                      return edgeZonesAvailable() && hasLeadingWidgetStack();
                                                  },
                                                  .offersTrailingSeparator = [this] {
                                                      return edgeZonesAvailable() && hasTrailingWidgets();
                                                  }});
    contentSection->addRow(content_);
    addRow(contentSection);

    excluded_ = new ExcludedAppsSection(settingValue(this, keys::hiddenRunningApps()),
                                        settingValue(this, keys::accessibilityExcludedApps()), iconMemo_);
    addRow(excluded_);
    ungrouped_ = new UngroupedWindowAppsSection(settingValue(this, keys::ungroupedWindowApps()),
                                                settingValue(this, keys::ungroupedWindowTitleLabels()), iconMemo_);
    addRow(ungrouped_);

    // The selected profile's zones decide the separator rows.
    connect(&profiles_, &DockProfileManager::profilesChanged, content_, &DockContentOptions::refreshProfileRows);
    content_->refreshProfileRows();
    SettingsScrollTargetWatcher::onSettingsScrollTarget(
        *this, [this](const std::optional<QString>& target) { handleScrollTarget(target); });
    followLibrarySettings();
    new DockAppPickerPresenter(*this);
}

DockSettingsPage::~DockSettingsPage() {
    *alive_ = false;
    delete renameSheet_.data();
}

void DockSettingsPage::setSelectedProfileId(const QString& id) {
    if (id == selectedProfileId_) return;
    selectedProfileId_ = id;
    const bool hadItem = selectedItemId_.has_value();
    selectedItemId_.reset();
    profileList_->list().refresh();
    content_->refreshProfileRows();
    emit selectedProfileChanged();
    if (hadItem) emit selectedItemChanged();
}

void DockSettingsPage::setSelectedItemId(const std::optional<QString>& id) {
    if (id == selectedItemId_) return;
    selectedItemId_ = id;
    emit selectedItemChanged();
}

void DockSettingsPage::setPinnedListChange(QObject& owner, ListChange change) {
    pinnedListChange_ = {&owner, std::move(change)};
}

void DockSettingsPage::setLinkedAppsListChange(QObject& owner, ListChange change) {
    linkedAppsListChange_ = {&owner, std::move(change)};
}

void DockSettingsPage::setPickerContext(std::optional<AppPickerContext> context) {
    if (context == pickerContext_) return;
    pickerContext_ = std::move(context);
    emit pickerContextChanged();
}

void DockSettingsPage::setManagingItems(bool managing) {
    const bool changed = managing != isManagingItems_;
    isManagingItems_ = managing;
    for (QScrollArea* area : findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        const Qt::ScrollBarPolicy policy = managing ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        area->setVerticalScrollBarPolicy(policy);
        area->setHorizontalScrollBarPolicy(policy);
    }
    if (changed) emit managingItemsChanged();
}

void DockSettingsPage::setRenameText(const QString& text) { renameText_ = text; }

std::optional<DockProfile> DockSettingsPage::selectedProfile() const {
    for (const DockProfile& p : profiles_.profiles())
        if (p.id == selectedProfileId_) return p;
    return std::nullopt;
}

DockConfiguration DockSettingsPage::selectedConfiguration() const {
    if (const std::optional<DockProfile> p = selectedProfile()) return p->configuration;
    // What a new dock holds; writes made meanwhile are dropped by the store.
    return DockConfiguration::builtInDefault(systemFileManagerItem(platform_.workspace()));
}

void DockSettingsPage::setSelectedConfiguration(const DockConfiguration& configuration) {
    profiles_.itemEdits().replaceConfiguration(selectedProfileId_, configuration);
}

std::optional<qsizetype> DockSettingsPage::selectedItemIndex() const {
    if (!selectedItemId_) return std::nullopt;
    const QList<DockItem> items = selectedConfiguration().pinnedItems;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id() == *selectedItemId_) return i;
    return std::nullopt;
}

std::optional<DockItem> DockSettingsPage::selectedItem() const {
    const std::optional<qsizetype> index = selectedItemIndex();
    if (!index) return std::nullopt;
    return selectedConfiguration().pinnedItems[*index];
}

bool DockSettingsPage::edgeZonesAvailable() const {
    return defaults_.get(keys::dockStyle()) == DockStyle::taskbar || defaults_.get(keys::forceIdealIconSize());
}

bool DockSettingsPage::hasLeadingWidgetStack() const {
    return holdsWidgetStack(DockConfiguration::splitIntoZones(selectedConfiguration().pinnedItems).leading);
}

bool DockSettingsPage::hasTrailingWidgets() const {
    return defaults_.get(keys::showDockEndTrash()) ||
           holdsWidgetStack(DockConfiguration::splitIntoZones(selectedConfiguration().pinnedItems).trailing);
}

void DockSettingsPage::deleteProfiles(const QList<qsizetype>& positions) {
    QList<qsizetype> sorted = positions;
    std::ranges::sort(sorted);
    // Ids first: each deletion shifts the positions after it.
    QStringList ids;
    const QList<DockProfile>& list = profiles_.profiles();
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        if (*it >= 0 && *it < list.size() && !ids.contains(list[*it].id)) ids.append(list[*it].id);
    for (const QString& id : ids) {
        if (id == kDefaultProfileId) continue;
        if (selectedProfileId_ == id) setSelectedProfileId(QString(kDefaultProfileId));
        profiles_.profileEdits().deleteProfile(id);
    }
}

void DockSettingsPage::addNewProfile() {
    const DockProfile created = profiles_.profileEdits().createProfile(localized("New Profile", "Default profile name"), {});
    setSelectedProfileId(created.id);
}

void DockSettingsPage::setRenaming(bool renaming) {
    if (renaming && !renameSheet_) {
        renameSheet_ = new corvalle::SettingsSheet(isRenaming_, localized("Rename Dock Profile", "Rename profile sheet title"),
                                                   makeRenameForm(), window());
        renameSheet_->setMinimumSize(kRenameSheetMinimumSize);
    }
    // Each rename starts from the text the detail set.
    if (renaming && renameField_) renameField_->setText(renameText_);
    isRenaming_->setValue(renaming);
}

QWidget* DockSettingsPage::makeRenameForm() {
    auto* form = new QWidget;
    form->setMinimumWidth(kRenameSheetMinimumSize.width());
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* field = new QLineEdit(form);
    renameField_ = field;
    field->setPlaceholderText(localized("Name", "Settings control title"));
    field->setText(renameText_);
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) { renameText_ = text; });
    column->addWidget(field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(new corvalle::SettingsSecondaryButton(localized("Cancel", "Settings control title"),
                                                             std::nullopt, false, false,
                                                             [this] { setRenaming(false); }));
    buttons->addWidget(new corvalle::SettingsPrimaryButton(localized("Save", "Settings control title"), std::nullopt,
                                                           false, false, false,
                                                           corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                           [this] { saveRename(); }));
    column->addLayout(buttons);
    return form;
}

void DockSettingsPage::saveRename() {
    profiles_.profileEdits().renameProfile(selectedProfileId_, renameText_);
    setRenaming(false);
}

void DockSettingsPage::exportDockProfiles() { DockProfileExchange(profiles_, platform_).exportDockProfiles(); }

void DockSettingsPage::importDockProfiles() { DockProfileExchange(profiles_, platform_).importDockProfiles(); }

void DockSettingsPage::selectInitialProfile() {
    const corvalle::SettingsEnvironment* environment = corvalle::SettingsEnvironment::of(this);
    const std::optional<QString> target = environment ? environment->scrollTarget() : std::nullopt;
    if (PinnedItemScrollTarget::parse(target)) return;
    const std::optional<platform::Screen> main = platform_.screens().mainScreen();
    if (!main) {
        setSelectedProfileId(QString(kDefaultProfileId));
        return;
    }
    const ScreenFunctions screens(platform_.screens(), screenMemory_);
    setSelectedProfileId(
        profiles_.profileForDisplay(screens.displayKey(*main), defaults_.get(keys::displayProfileMapping())).id);
}

std::optional<PinnedItemScrollTarget> DockSettingsPage::itemWithScaledIcon(const QList<DockProfile>& profiles,
                                                                          const QString& activeProfileId,
                                                                          const QMap<QString, double>& scales) {
    // The slider lives in an item's inspector: the active profile's items are looked at first.
    QList<DockProfile> ordered;
    for (const DockProfile& profile : profiles)
        if (profile.id == activeProfileId) ordered.prepend(profile);
        else ordered.append(profile);
    for (const DockProfile& profile : ordered)
        for (const DockItem& item : profile.configuration.pinnedItems)
            if (const std::optional<QString> path = item.storedCustomIconPath(); path && scales.contains(*path))
                return PinnedItemScrollTarget{profile.id, item.id()};
    return std::nullopt;
}

void DockSettingsPage::handleScrollTarget(const std::optional<QString>& target) {
    if (!target) return;
    if (*target == u"dock.customIconScale") {
        if (const std::optional<PinnedItemScrollTarget> item = itemWithScaledIcon(
                profiles_.profiles(), profiles_.activeProfileId(), defaults_.get(keys::customIconScales()))) {
            revealItem(*item);
            return;
        }
    }
    if (isProfileScoped(*target)) {
        if (selectedProfile() || profiles_.profiles().isEmpty()) return;
        const QString active = profiles_.activeProfileId();
        const bool activeListed = std::ranges::any_of(profiles_.profiles(),
                                                      [&](const DockProfile& p) { return p.id == active; });
        setSelectedProfileId(activeListed ? active : profiles_.profiles().first().id);
        return;
    }
    if (const std::optional<PinnedItemScrollTarget> item = PinnedItemScrollTarget::parse(target)) revealItem(*item);
}

void DockSettingsPage::revealItem(const PinnedItemScrollTarget& item) {
    if (std::ranges::none_of(profiles_.profiles(), [&](const DockProfile& p) { return p.id == item.profileId; }))
        return;
    setSelectedProfileId(item.profileId);
    platform_.executor().main().post([alive = std::weak_ptr<bool>(alive_), this, itemId = item.itemId] {
        if (!alive.lock()) return;
        pendingScrollItemId_ = itemId;
        setManagingItems(true);
        setSelectedItemId(itemId);
    });
}

void DockSettingsPage::scrollToPendingItem(const QStringList& itemIds,
                                           std::function<void(const QString&, ScrollAnchor)> scroll) {
    if (!pendingScrollItemId_ || isScrollingToPending_ || !itemIds.contains(*pendingScrollItemId_)) return;
    const QString id = *pendingScrollItemId_;
    const ScrollAnchor anchor = itemIds.last() == id ? ScrollAnchor::bottom : ScrollAnchor::center;
    isScrollingToPending_ = true;
    platform_.executor().main().postAfter(
        seconds(kPendingScrollDelay),
        [alive = std::weak_ptr<bool>(alive_), this, id, anchor, scroll = std::move(scroll)] {
            if (!alive.lock()) return;
            scroll(id, anchor);
            pendingScrollItemId_.reset();
            isScrollingToPending_ = false;
        });
}

template <typename T>
void DockSettingsPage::onChange(const SettingsKey<T>& key, std::function<void(const T&)> handler) {
    platform::Queue& main = platform_.executor().main();
    observations_.push_back(defaults_.observe(
        key, {}, [&main, alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](const KeyChange<T>& change) {
            if (change.oldValue == change.newValue) return;
            main.post([alive, handler, value = change.newValue] {
                if (alive.lock()) handler(value);
            });
        }));
}

void DockSettingsPage::followLibrarySettings() {
    // Only a page with the program behind it drives the tracking library.
    if (!appActions_) return;
    // The program's library, reached when a change comes: the program outlives its pages.
    const auto library = [actions = appActions_]() -> quellarix::Quellarix& {
        return actions->varoMintService().facade();
    };
    onChange<bool>(keys::enableNotificationBadges(), [library](const bool& on) {
        if (on) library().startBadgePolling();
        else library().stopBadgePolling();
    });
    onChange<double>(keys::notificationBadgeRefreshInterval(),
                     [library](const double& seconds) { library().setBadgePollInterval(seconds); });
    onChange<bool>(keys::showAppLessMinimizedWindows(),
                   [library](const bool& tracks) { library().setTracksOrphanedMinimizedWindows(tracks); });
    onChange<QSet<QString>>(keys::accessibilityExcludedApps(),
                            [library](const QSet<QString>& ids) { library().setExcludedBundleIDs(ids); });
}

void DockSettingsPage::showEvent(QShowEvent* event) {
    corvalle::SettingsScrollablePage::showEvent(event);
    if (event->spontaneous()) return;
    selectInitialProfile();
}

}  // namespace varomint
