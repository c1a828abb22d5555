#include "VaroMint_Pro/settingspages/dock/AppGroupEditor.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/dock/PinnedListEdgeFade.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::description;
using settingsrows::named;

constexpr int kRowSpacing = 12;
constexpr int kContentsSpacing = 6;

QStringList idsOf(const QList<DockItem>& items) {
    QStringList ids;
    for (const DockItem& item : items) ids.append(item.id());
    return ids;
}

}  // namespace

AppGroupEditor::AppGroupEditor(DockSettingsPage& page, DockItem item, QWidget* parent)
    : QWidget(parent), page_(page), item_(std::move(item)) {
    auto name = computedValue<QString>([this] { return group().displayName(); },
                                       [this](const QString& typed) {
                                           const DockItem current = group();
                                           const DockItem::AppGroup* stored = current.as<DockItem::AppGroup>();
                                           if (!stored) return;
                                           DockItem::AppGroup renamed = *stored;
                                           // Exactly as typed: an empty name is a name too.
                                           renamed.name = typed;
                                           // The write may replace this editor: only locals after it.
                                           DockSettingsPage& settingsPage = page_;
                                           if (!settingsPage.selectedItemIndex()) return;
                                           PinnedItemInspector::replaceSelectedItem(settingsPage, renamed);
                                           settingsPage.setSelectedItemId(DockItem(renamed).id());
                                       });
    name_ = new corvalle::SettingsTextField(named("Group Name"),
                                            settingsrows::localized("App Group", "Settings text field placeholder"),
                                            name, this);

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(kContentsSpacing);
    addApps_ = new corvalle::SettingsSecondaryButton(named("Add Apps..."), std::nullopt, false, false, [this] {
        page_.setPickerContext(AppPickerContext{AppPickerContext::AddToGroup{group().id()}});
    });
    buttonRow->addWidget(addApps_);
    contents_ = new corvalle::SettingsRow(named("Group Contents"), memberCountText(memberItems().size()), buttons, this);

    memberIds_ = computedValue<QStringList>([this] { return idsOf(memberItems()); },
                                            [this](const QStringList& ids) { reorderMembers(ids); });
    members_ = new corvalle::SettingsReorderableList(
        memberIds_, true, false, nullptr,
        [this](const QString& id) -> QWidget* {
            const QList<DockItem> members = memberItems();
            const auto it = std::ranges::find_if(members, [&](const DockItem& m) { return m.id() == id; });
            if (it == members.end()) return new QWidget;
            auto* row = new PinnedItemRow(page_.profiles(), *it, std::nullopt, 0, DockZonePlacement::center,
                                          [this, member = *it] { removeMember(member); });
            // A clicked member takes the keyboard, for the delete command.
            row->setFocusPolicy(Qt::ClickFocus);
            return row;
        },
        nullptr, this);
    members_->setMinimumHeight(kMemberListMinimumHeight);
    members_->setGraphicsEffect(new PinnedListEdgeFade(members_));

    auto* ungroupRow = new corvalle::SettingsRow(
        named("Ungroup"), description("Move every app in this group back into the dock"),
        ungroup_ = new corvalle::SettingsSecondaryButton(named("Ungroup"), std::nullopt, false, false,
                                                         [this] { PinnedItemEdits(page_).ungroupAppGroup(group()); }),
        this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowSpacing);
    layout->addWidget(name_);
    layout->addWidget(contents_);
    layout->addWidget(members_);
    layout->addWidget(PinnedItemInspector::customIconRow(page_, item_, this));
    if (QWidget* highlight = PinnedItemInspector::highlightAppNameRow(page_, item_, this)) layout->addWidget(highlight);
    layout->addWidget(ungroupRow);

    PinnedItemInspector::followStore(page_, this, [this, name] {
        name->refresh();
        refresh();
    });
}

QString AppGroupEditor::memberCountText(qsizetype count) {
    if (count == 1) return settingsrows::localized("1 app", "App group member count");
    return safeLocalizedFormat(QStringLiteral("%lld apps"), {qint64(count)});
}

DockItem AppGroupEditor::group() const { return PinnedItemInspector::currentItem(page_, item_); }

QList<DockItem> AppGroupEditor::memberItems() const {
    const DockItem current = group();
    const DockItem::AppGroup* stored = current.as<DockItem::AppGroup>();
    return stored ? stored->items : QList<DockItem>();
}

void AppGroupEditor::reorderMembers(const QStringList& ids) {
    // The list hands over the whole new order; the store takes moves. Each position takes the
    // member the new order puts there, from wherever it stands now.
    const QPointer<AppGroupEditor> self(this);
    QStringList order = idsOf(memberItems());
    for (qsizetype target = 0; self && target < ids.size() && target < order.size(); ++target) {
        const qsizetype source = order.indexOf(ids[target], target);
        if (source <= target) continue;
        PinnedItemEdits(page_).moveGroupMembers(group(), {source}, target);
        order.move(source, target);
    }
}

void AppGroupEditor::removeMember(DockItem member) {
    PinnedItemEdits(page_).removeItemFromGroup(member, group());
}

void AppGroupEditor::removeMembers(const QList<qsizetype>& offsets) {
    PinnedItemEdits(page_).removeGroupMembers(group(), offsets);
}

void AppGroupEditor::refresh() {
    contents_->setDescription(memberCountText(memberItems().size()));
    memberIds_->refresh();
}

void AppGroupEditor::keyPressEvent(QKeyEvent* event) {
    // The list's delete command: the member row under the keyboard focus.
    const bool deleteKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const QStringList ids = idsOf(memberItems());
    for (QWidget* w = focusWidget(); deleteKey && w && w != this; w = w->parentWidget())
        if (auto* row = qobject_cast<PinnedItemRow*>(w)) {
            if (const qsizetype offset = ids.indexOf(row->item().id()); offset >= 0) return removeMembers({offset});
        }
    QWidget::keyPressEvent(event);
}

}  // namespace varomint
