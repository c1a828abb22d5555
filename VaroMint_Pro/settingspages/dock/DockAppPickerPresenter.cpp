#include "VaroMint_Pro/settingspages/dock/DockAppPickerPresenter.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/settingspages/dock/DockAddItemMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QDialog>

namespace varomint {

namespace {

template <typename Reason>
const Reason* reasonOf(const AppPickerContext& context) {
    return std::get_if<Reason>(&context.reason);
}

QStringList bundleIdentifiersOf(const QList<DockItem>& items) {
    QStringList ids;
    for (const DockItem& item : items)
        if (const DockItem::App* app = item.as<DockItem::App>(); app && !app->bundleIdentifier.isEmpty())
            ids.append(app->bundleIdentifier);
    return ids;
}

}  // namespace

DockAppPickerPresenter::DockAppPickerPresenter(DockSettingsPage& page) : QObject(&page), page_(page) {
    connect(&page_, &DockSettingsPage::pickerContextChanged, this, &DockAppPickerPresenter::follow);
    follow();
}

DockAppPickerPresenter::~DockAppPickerPresenter() { delete sheet_.data(); }

QDialog* DockAppPickerPresenter::sheet() const { return sheet_; }

SearchableAppPickerView* DockAppPickerPresenter::view() const { return view_; }

QString DockAppPickerPresenter::contextId(const AppPickerContext& context) {
    if (const auto* group = reasonOf<AppPickerContext::AddToGroup>(context))
        return QStringLiteral("addToGroup:") + group->groupId;
    if (const auto* appSense = reasonOf<AppPickerContext::AppSense>(context))
        return QStringLiteral("appSense:") + appSense->profileId;
    if (reasonOf<AppPickerContext::AddTopLevel>(context)) return QStringLiteral("addTopLevel");
    return QStringLiteral("newGroup");
}

QString DockAppPickerPresenter::title(const AppPickerContext& context) {
    if (reasonOf<AppPickerContext::AddToGroup>(context))
        return localizedText(u"Add Apps to Group", u"App picker title for adding apps to an existing group");
    if (reasonOf<AppPickerContext::AppSense>(context))
        return localizedText(u"Link AppSense Apps", u"App picker title for linking apps to AppSense");
    if (reasonOf<AppPickerContext::AddTopLevel>(context))
        return localizedText(u"Add Applications", u"App picker title for adding apps to the dock");
    return localizedText(u"New App Group", u"App picker title for creating an app group");
}

void DockAppPickerPresenter::confirm(const AppPickerContext& context, const QList<AppLauncherResult>& results) {
    if (const auto* appSense = reasonOf<AppPickerContext::AppSense>(context)) {
        // Links are kept by bundle identifier: results without one cannot be linked.
        QStringList ids;
        for (const AppLauncherResult& result : results)
            if (result.bundleIdentifier && !result.bundleIdentifier->isEmpty()) ids.append(*result.bundleIdentifier);
        linkApps(ids, appSense->profileId);
    } else {
        apply(context, dockItemsFromPickerResults(results));
    }
    page_.setPickerContext(std::nullopt);
}

void DockAppPickerPresenter::useFinder(const AppPickerContext& context) {
    page_.setPickerContext(std::nullopt);
    chooseApplicationsWithOpenPanel(page_, [self = QPointer<DockAppPickerPresenter>(this), context](
                                               const QList<DockItem>& items) {
        if (self) self->apply(context, items);
    });
}

void DockAppPickerPresenter::moveHere(const AppPickerContext& context, const QString& appKey) {
    const auto* group = reasonOf<AppPickerContext::AddToGroup>(context);
    if (!group) return;
    if (const std::optional<DockItem> item = topLevelItem(group->groupId))
        PinnedItemEdits(page_).moveAppIntoGroup(appKey, *item);
}

void DockAppPickerPresenter::apply(const AppPickerContext& context, const QList<DockItem>& items) {
    PinnedItemEdits edits(page_);
    if (reasonOf<AppPickerContext::AddTopLevel>(context)) {
        edits.appendPinnedItems(items);
    } else if (reasonOf<AppPickerContext::NewGroup>(context)) {
        if (!items.isEmpty()) edits.addAppGroup(items);
    } else if (const auto* group = reasonOf<AppPickerContext::AddToGroup>(context)) {
        // A group ungrouped or removed meanwhile takes nothing.
        if (const std::optional<DockItem> item = topLevelItem(group->groupId)) edits.addItemsToGroup(items, *item);
    } else if (const auto* appSense = reasonOf<AppPickerContext::AppSense>(context)) {
        linkApps(bundleIdentifiersOf(items), appSense->profileId);
    }
}

void DockAppPickerPresenter::linkApps(const QStringList& bundleIds, const QString& profileId) {
    if (bundleIds.isEmpty()) return;
    runListChange(page_.linkedAppsListChange(), kDefaultSpring,
                  [&] { page_.profiles().profileEdits().addLinkedApps(bundleIds, profileId); });
}

std::optional<DockItem> DockAppPickerPresenter::topLevelItem(const QString& id) const {
    for (const DockItem& item : page_.selectedConfiguration().pinnedItems)
        if (item.id() == id) return item;
    return std::nullopt;
}

void DockAppPickerPresenter::follow() {
    const std::optional<AppPickerContext>& context = page_.pickerContext();
    if (!context) {
        dismiss();
        return;
    }
    if (shownId_ == contextId(*context) && sheet_) return;
    dismiss();
    present(*context);
}

void DockAppPickerPresenter::present(const AppPickerContext& context) {
    const bool isAppSense = reasonOf<AppPickerContext::AppSense>(context) != nullptr;
    const auto* group = reasonOf<AppPickerContext::AddToGroup>(context);
    const QPointer<DockAppPickerPresenter> self(this);
    SearchableAppPickerView::LocationOf location;
    if (isAppSense) location = [](const QString&) { return SearchableAppPickerView::Location{}; };
    else location = [self](const QString& key) {
        return self ? PinnedItemEdits(self->page_).appKeyLocation(key) : SearchableAppPickerView::Location{};
    };
    std::function<void(const QString&)> onMoveHere;
    if (group) onMoveHere = [self, context](const QString& key) {
        if (self) self->moveHere(context, key);
    };

    auto* sheet = new QDialog(page_.window());
    auto* view = new SearchableAppPickerView(
        title(context), std::move(location), group != nullptr,
        group ? std::optional<QString>(group->groupId) : std::nullopt, std::move(onMoveHere),
        [self, context](const QList<AppLauncherResult>& results) {
            if (self) self->confirm(context, results);
        },
        [self] {
            if (self) self->page_.setPickerContext(std::nullopt);
        },
        [self, context] {
            if (self) self->useFinder(context);
        },
        page_.iconMemo());
    view->placeIn(*sheet);
    // Escape or the window's close button: the page hears it as a cancel.
    connect(sheet, &QDialog::finished, this, [self, id = contextId(context)] {
        if (!self || !self->page_.pickerContext() || contextId(*self->page_.pickerContext()) != id) return;
        self->page_.setPickerContext(std::nullopt);
    });
    sheet_ = sheet;
    view_ = view;
    shownId_ = contextId(context);
    sheet->open();
}

void DockAppPickerPresenter::dismiss() {
    shownId_.reset();
    QDialog* sheet = sheet_.data();
    sheet_ = nullptr;
    view_ = nullptr;
    if (!sheet) return;
    // A closure of the sheet may be what cleared the context: it ends before the sheet goes.
    sheet->disconnect(this);
    sheet->hide();
    sheet->deleteLater();
}

}  // namespace varomint
