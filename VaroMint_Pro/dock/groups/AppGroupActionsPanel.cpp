#include "VaroMint_Pro/dock/groups/AppGroupActionsPanel.h"
#include "Platform/core/Platform.h"

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include <algorithm>

namespace varomint {

namespace {

void call(const AppGroupActionsPanel::Action& action) {
    if (action) action();
}

}  // namespace

AppGroupActionsPanel::AppGroupActionsPanel(Fields fields, DockProfileManager& profiles, const Defaults& defaults)
    : fields_(std::move(fields)), profiles_(profiles), defaults_(defaults) {}

std::optional<DockItem> AppGroupActionsPanel::currentGroup() const {
    const QList<DockProfile>& profiles = profiles_.profiles();
    const auto profile = std::find_if(profiles.cbegin(), profiles.cend(),
                                      [this](const DockProfile& p) { return p.id == fields_.profileId; });
    if (profile == profiles.cend()) return std::nullopt;
    const QString groupId = fields_.item.id();
    for (const DockItem& item : profile->configuration.pinnedItems)
        if (item.id() == groupId && item.as<DockItem::AppGroup>()) return item;
    return std::nullopt;
}

QList<DockItem> AppGroupActionsPanel::openableItems() const {
    QList<DockItem> openable;
    std::copy_if(fields_.groupItems.cbegin(), fields_.groupItems.cend(), std::back_inserter(openable),
                 [](const DockItem& item) { return item.resolvedURL().has_value(); });
    return openable;
}

QList<QList<AppGroupActionsPanel::Entry>> AppGroupActionsPanel::sections() const {
    const qsizetype n = openableItems().size();
    QList<Entry> first{
        {localizedText(u"Show Contents", u"Action to show app group contents"), QStringLiteral("square.grid.2x2"), false,
         [this] { showContents(); }},
        {safeLocalizedFormat(QStringLiteral("Open All (%lld)"), {n}), QStringLiteral("arrow.right.square"), false,
         [this] { openAll(); }}};
    QList<Entry> second{{localizedText(u"Ungroup", u"Action to ungroup items back into the dock"),
                         QStringLiteral("rectangle.expand.vertical"), true, [this] { confirmUngroup(); }}};
    if (fields_.onRemove)
        second.append({localizedText(u"Remove from Dock", u"Action to remove app group from dock"), QStringLiteral("minus.circle"),
                       true, [this] { confirmRemove(); }});
    return {first, second};
}

bool AppGroupActionsPanel::confirm(const QString& message, const QString& informative, const QString& confirmTitle,
                                   const QString& cancelTitle) const {
    platform::Alert alert{.messageText = message,
                          .informativeText = informative,
                          .style = platform::Alert::Style::warning,
                          .buttons = {confirmTitle, cancelTitle}};
    return presentAlertModally(std::move(alert)) == 1000;
}

void AppGroupActionsPanel::showContents() const {
    call(fields_.onDismiss);
    showContentsWork_->cancel();
    *showContentsWork_ = scheduleOnMainAfter(0.2, [show = fields_.onShowContents] { call(show); });
}

void AppGroupActionsPanel::openAll() const {
    const QList<DockItem> openable = openableItems();
    const qsizetype n = openable.size();
    if (n >= 2 && !confirm(safeLocalizedFormat(QStringLiteral("Open %lld Apps?"), {n}),
                           safeLocalizedFormat(QStringLiteral("You are about to open %lld apps. Proceed?"), {n}),
                           localizedText(u"Open Apps", u"Confirm bulk app launch button"),
                           localizedText(u"Cancel", u"Cancel bulk app launch button")))
        return;
    for (const DockItem& item : openable) openDockItem(platform::Platform::current(), item);
    call(fields_.onDismiss);
}

void AppGroupActionsPanel::confirmUngroup() const {
    const QString name = fields_.item.displayName();
    if (defaults_.get(SettingsKeys::confirmDockItemRemoval()) &&
        !confirm(safeLocalizedFormat(QStringLiteral("Ungroup %@?"), {name}),
                 localizedText(u"The apps in this group will return to the dock as individual items.", u"Confirm ungroup dialog message"),
                 localizedText(u"Ungroup", u"Confirm ungroup button"), localizedText(u"Cancel", u"Default cancel alert button")))
        return;
    // The members the group holds now: it may have changed while the panel or the dialog showed.
    if (const std::optional<DockItem> group = currentGroup())
        profiles_.itemEdits().ungroupItem(fields_.profileId, *group, group->as<DockItem::AppGroup>()->items);
    call(fields_.onDismiss);
}

void AppGroupActionsPanel::confirmRemove() const {
    const QString name = fields_.item.displayName();
    if (defaults_.get(SettingsKeys::confirmDockItemRemoval()) &&
        !confirm(safeLocalizedFormat(QStringLiteral("Remove %@ from Dock?"), {name}),
                 localizedText(u"This group and its apps will be removed from the dock.", u"Confirm app group removal dialog message"),
                 localizedText(u"Remove", u"Confirm dock item removal button"), localizedText(u"Cancel", u"Default cancel alert button")))
        return;
    call(fields_.onRemove);
    call(fields_.onDismiss);
}

}  // namespace varomint
