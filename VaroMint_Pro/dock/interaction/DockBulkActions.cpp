#include "VaroMint_Pro/dock/interaction/DockBulkActions.h"

#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockItemApps.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include <QSet>
#include <QUuid>

namespace varomint {

namespace {

void addAppKeys(const DockItem& item, QSet<QString>& keys) {
    const QList<DockItem> apps = appItems(item);
    for (const DockItem& app : apps)
        if (const std::optional<QString> key = app.appKey()) keys.insert(*key);
}

QString counted(const char* format, qsizetype count) {
    return safeLocalizedFormat(QString::fromLatin1(format), {FormatArgument(qint64(count))});
}

}  // namespace

DockBulkActions::DockBulkActions(QList<DockAppState> selectedApps, QPointer<DockSelectionState> selection,
                                 QString profileId, DockConfiguration dockConfig, Services services,
                                 std::function<void()> onDismiss)
    : selectedApps_(std::move(selectedApps)),
      selection_(std::move(selection)),
      profileId_(std::move(profileId)),
      dockConfig_(std::move(dockConfig)),
      services_(services),
      onDismiss_(std::move(onDismiss)) {}

QList<platform::RunningApplicationRef> DockBulkActions::runningApps() const {
    QList<platform::RunningApplicationRef> out;
    for (const DockAppState& s : selectedApps_)
        if (s.runningApp) out << s.runningApp;
    return out;
}

qsizetype DockBulkActions::distinctAppCount() const {
    if (!selection_) return 0;
    QSet<QString> keys;
    for (const DockItem& item : dockConfig_.pinnedItems)
        if (selection_->selectedIds().contains(item.id())) addAppKeys(item, keys);
    for (const DockAppState& s : selection_->selectedAppStates()) {
        std::optional<DockItem> represented;
        if (s.runningApp) represented = AppRuntimeIdentity::representation(s.runningApp, s.name, false);
        if (const std::optional<QString> key = represented ? represented->appKey() : std::nullopt)
            keys.insert(*key);
        else
            keys.insert(s.bundleIdentifier.isEmpty() ? s.name : s.bundleIdentifier);
    }
    return keys.size();
}

QList<QList<DockBulkActions::Entry>> DockBulkActions::sections() const {
    QList<QList<Entry>> out;
    if (distinctAppCount() >= 2)
        out << QList<Entry>{{Row::createAppGroup, localizedText(u"Create App Group", u"Action to group selected apps"),
                             QStringLiteral("square.grid.2x2")}};
    const qsizetype k = runningApps().size();
    if (k < 1) return out;
    out << QList<Entry>{{Row::hideAll, counted("Hide All (%lld)", k), QStringLiteral("eye.slash")},
                        {Row::minimizeAll, counted("Minimize All (%lld)", k), QStringLiteral("arrow.down.to.line")},
                        {Row::closeAll, counted("Close All Windows (%lld)", k), QStringLiteral("xmark.rectangle")}};
    out << QList<Entry>{{Row::quitAll, counted("Quit All (%lld)", k), QStringLiteral("xmark.app")},
                        {Row::forceQuitAll, localizedText(u"Force", u"Force quit all button"), {}}};
    return out;
}

void DockBulkActions::finish() {
    if (selection_) selection_->clear();
    if (onDismiss_) onDismiss_();
}

bool DockBulkActions::createAppGroup() {
    if (!selection_) return false;
    const QSet<QString> selected = selection_->selectedIds();
    QSet<QString> chosen;
    QList<DockItem> members;
    for (const DockItem& item : dockConfig_.pinnedItems) {
        if (!selected.contains(item.id())) continue;
        const QList<DockItem> apps = appItems(item);
        if (apps.isEmpty()) continue;
        chosen.insert(item.id());
        members << apps;
    }
    QSet<QString> known;
    for (const DockItem& m : std::as_const(members)) known.insert(m.appKey().value_or(QString()));
    for (const DockAppState& s : selection_->selectedAppStates()) {
        std::optional<DockItem> candidate;
        if (s.runningApp) candidate = AppRuntimeIdentity::representation(s.runningApp, s.name, true);
        if (!candidate) candidate = DockItem(DockItem::App{.bundleIdentifier = s.bundleIdentifier, .name = s.name});
        const QString key = candidate->appKey().value_or(QString());
        if (known.contains(key)) continue;
        known.insert(key);
        members << *candidate;
    }
    if (members.size() < 2) return false;

    QList<DockItem> pinned;
    qsizetype insertAt = -1;
    for (const DockItem& item : dockConfig_.pinnedItems) {
        if (chosen.contains(item.id())) {
            if (insertAt < 0) insertAt = pinned.size();
            continue;
        }
        pinned << item;
    }
    if (insertAt < 0) insertAt = pinned.size();
    pinned.insert(insertAt, DockItem(DockItem::AppGroup{
                                .id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                .name = localizedText(u"App Group", u"Default name for new app group"),
                                .items = members}));
    services_.profiles.itemEdits().updateConfiguration(profileId_, [pinned](DockConfiguration& c) { c.pinnedItems = pinned; });
    return true;
}

void DockBulkActions::perform(Row row) {
    IconGestureAction action = IconGestureAction::none;
    switch (row) {
        case Row::createAppGroup:
            if (createAppGroup() && selection_) selection_->clear();
            if (onDismiss_) onDismiss_();
            return;
        case Row::hideAll: action = IconGestureAction::hide; break;
        case Row::minimizeAll: action = IconGestureAction::minimizeAll; break;
        case Row::closeAll: action = IconGestureAction::closeAll; break;
        case Row::quitAll: action = IconGestureAction::quit; break;
        case Row::forceQuitAll: action = IconGestureAction::forceQuit; break;
    }
    for (const platform::RunningApplicationRef& app : runningApps()) {
        // "Hide All" hides; the gesture's hide toggles.
        if (row == Row::hideAll)
            app->hide();
        else
            services_.performer.perform(app, action);
    }
    finish();
}

}  // namespace varomint
