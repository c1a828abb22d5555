#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorModel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QUuid>

#include <cmath>

namespace varomint {

namespace {

constexpr QStringView kComment = u"Action button editor";

QString trimmed(const QString& text) { return text.trimmed(); }

}  // namespace

ActionButtonSlotEditorModel::ActionButtonSlotEditorModel(Defaults& defaults, qsizetype slotIndex, platform::Queue& main,
                                                         Services services, QObject* parent)
    : QObject(parent), store_(defaults), slotIndex_(slotIndex), main_(main), services_(std::move(services)) {}

ActionButtonSlotEditorModel::~ActionButtonSlotEditorModel() { shortcutListTimeout_.cancel(); }

// --- Derived ---

ActionButtonItem ActionButtonSlotEditorModel::currentItem() const {
    const ActionButtonConfiguration configuration = store_.read();
    if (slotIndex_ >= 0 && slotIndex_ < configuration.buttons.size()) return configuration.buttons[slotIndex_];
    return ActionButtonItem{.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()};
}

ActionButtonAction ActionButtonSlotEditorModel::resolvedAction() const {
    if (selectedAction_.is<ActionButtonAction::LaunchItem>() && selectedDockItem_)
        return ActionButtonAction::LaunchItem{*selectedDockItem_};
    if (selectedAction_.is<ActionButtonAction::RunShortcut>()) return ActionButtonAction::RunShortcut{selectedShortcutName_};
    return selectedAction_;
}

ActionButtonItem ActionButtonSlotEditorModel::editedItem() const {
    const ActionButtonItem current = currentItem();
    const ActionButtonAction action = resolvedAction();
    const bool symbolNamed =
        !sfSymbolText_.isEmpty() && services_.isSystemSymbol && services_.isSystemSymbol(sfSymbolText_);
    ActionButtonItem item{.id = current.id, .action = action,
                          .sfSymbol = symbolNamed ? sfSymbolText_ : action.defaultSymbol()};
    item.isPriority = current.isPriority;
    item.priorityOrder = current.priorityOrder;
    item.showsInControlPanel = showsInControlPanel_;
    item.confirmsDestructiveAction = confirmsDestructiveAction_;
    item.iconColor = selectedIconColor_;
    if (std::abs(selectedIconScale_ - 1.0) >= 0.001) item.iconScale = selectedIconScale_;
    if (const QString title = trimmed(customTitleText_); !title.isEmpty()) item.customTitle = title;
    return item;
}

QString ActionButtonSlotEditorModel::namePlaceholder() const {
    return ActionButtonItem{.action = resolvedAction()}.defaultTitle();
}

QString ActionButtonSlotEditorModel::displayedSymbol() const {
    return sfSymbolText_.isEmpty() ? selectedAction_.defaultSymbol() : sfSymbolText_;
}

QString ActionButtonSlotEditorModel::previewName() const {
    if (const QString title = trimmed(customTitleText_); !title.isEmpty()) return title;
    if (selectedAction_.is<ActionButtonAction::LaunchItem>())
        return selectedDockItem_ ? selectedDockItem_->displayName() : localizedText(u"No item selected", kComment);
    if (selectedAction_.is<ActionButtonAction::RunShortcut>())
        return selectedShortcutName_.isEmpty() ? localizedText(u"No shortcut selected", kComment)
                                               : selectedShortcutName_;
    if (selectedAction_.is<ActionButtonAction::None>()) return localizedText(u"Empty slot", kComment);
    return ActionButtonItem{.action = selectedAction_}.defaultTitle();
}

// --- Setters ---

void ActionButtonSlotEditorModel::setSfSymbolText(const QString& text) {
    if (text == sfSymbolText_) return;
    sfSymbolText_ = text;
    stateChanged();
}

void ActionButtonSlotEditorModel::setSelectedShortcutName(const QString& name) {
    if (name == selectedShortcutName_) return;
    selectedShortcutName_ = name;
    stateChanged();
}

void ActionButtonSlotEditorModel::setConfirmsDestructiveAction(bool confirms) {
    if (confirms == confirmsDestructiveAction_) return;
    confirmsDestructiveAction_ = confirms;
    stateChanged();
}

void ActionButtonSlotEditorModel::setShowsInControlPanel(bool shows) {
    if (shows == showsInControlPanel_) return;
    showsInControlPanel_ = shows;
    stateChanged();
}

void ActionButtonSlotEditorModel::setSelectedIconColor(const std::optional<CodableColor>& color) {
    if (color == selectedIconColor_) return;
    selectedIconColor_ = color;
    stateChanged();
}

void ActionButtonSlotEditorModel::setSelectedIconScale(double scale) {
    if (scale == selectedIconScale_) return;
    selectedIconScale_ = scale;
    stateChanged();
}

void ActionButtonSlotEditorModel::setCustomTitleText(const QString& text) {
    if (text == customTitleText_) return;
    customTitleText_ = text;
    stateChanged();
}

// --- Steps ---

void ActionButtonSlotEditorModel::load() {
    const ActionButtonItem item = currentItem();
    selectedAction_ = item.action;
    sfSymbolText_ = item.sfSymbol;
    confirmsDestructiveAction_ = item.confirmsDestructiveAction;
    showsInControlPanel_ = item.showsInControlPanel;
    selectedIconColor_ = item.iconColor;
    selectedIconScale_ = item.iconScale.value_or(1.0);
    customTitleText_ = item.customTitle.value_or(QString());
    if (const auto* launch = item.action.as<ActionButtonAction::LaunchItem>()) selectedDockItem_ = launch->item;
    if (const auto* shortcut = item.action.as<ActionButtonAction::RunShortcut>()) selectedShortcutName_ = shortcut->name;
    loadShortcutNames();
    didLoad_ = true;

    loadedUnreadable_ = store_.storedValueIsUnreadable();
    if (loadedUnreadable_)
        configurationNotice_ = localizedText(u"Your saved action buttons could not be read, so the default buttons are "
                                             u"shown. The saved buttons are left as they are and kept in a copy "
                                             u"before a change here is saved.",
                                             kComment);
    emit changed();
    // Loading brings the stored slot into the form the editor writes; never over a stored set
    // that could not be read.
    if (!loadedUnreadable_) commitEditedItem();
}

void ActionButtonSlotEditorModel::selectAction(const ActionButtonAction& action) {
    selectedAction_ = action;
    sfSymbolText_ = action.defaultSymbol();
    stateChanged();
}

void ActionButtonSlotEditorModel::chooseLaunchItem() {
    if (!services_.chooseDockItem) return;
    services_.chooseDockItem(applicationsStartDirectory(platform::Platform::current()).value_or(QString()),
                             [this, alive = std::weak_ptr<bool>(lifetime_)](std::optional<DockItem> item) {
                                 if (alive.expired() || !item) return;
                                 selectedDockItem_ = std::move(*item);
                                 stateChanged();
                             });
}

void ActionButtonSlotEditorModel::clearSlot() {
    selectedAction_ = ActionButtonAction::None{};
    sfSymbolText_.clear();
    selectedShortcutName_.clear();
    selectedDockItem_.reset();
    confirmsDestructiveAction_ = true;
    selectedIconColor_.reset();
    selectedIconScale_ = 1.0;
    customTitleText_.clear();
    stateChanged();
}

void ActionButtonSlotEditorModel::loadShortcutNames() {
    if (!services_.listShortcuts) {
        setShortcutList(std::nullopt);
        return;
    }
    shortcutListState_ = ShortcutListState::loading;
    // The row never waits longer than this, whatever the tool does.
    shortcutListTimeout_.cancel();
    shortcutListTimeout_ = main_.postAfter(kShortcutListTimeout, [this, alive = std::weak_ptr<bool>(lifetime_)] {
        if (alive.expired() || shortcutListState_ != ShortcutListState::loading) return;
        shortcutListState_ = ShortcutListState::unavailable;
        emit changed();
    });
    services_.listShortcuts([this, alive = std::weak_ptr<bool>(lifetime_)](ShortcutNameList::Result names) {
        if (!alive.expired()) setShortcutList(std::move(names));
    });
}

void ActionButtonSlotEditorModel::setShortcutList(ShortcutNameList::Result names) {
    shortcutListTimeout_.cancel();
    // A list that comes late is still shown.
    availableShortcuts_ = names.value_or(QStringList());
    shortcutListState_ = !names                ? ShortcutListState::unavailable
                         : names->isEmpty()    ? ShortcutListState::empty
                                               : ShortcutListState::listed;
    emit changed();
}

void ActionButtonSlotEditorModel::stateChanged() {
    emit changed();
    commitEditedItem();
}

void ActionButtonSlotEditorModel::commitEditedItem() {
    if (!didLoad_) return;
    ActionButtonConfiguration configuration = store_.read();
    if (slotIndex_ < 0 || slotIndex_ >= configuration.buttons.size()) return;
    const ActionButtonItem edited = editedItem();
    if (configuration.buttons[slotIndex_] == edited) return;
    configuration.buttons[slotIndex_] = edited;
    const platform::Result<std::optional<QString>> written = store_.write(configuration);
    if (!written) {
        configurationNotice_ = localizedText(u"This change could not be saved: your saved action buttons could not be "
                                             u"read, and no copy of them could be kept.",
                                             kComment);
        emit changed();
        return;
    }
    if (*written) {
        configurationNotice_ = localizedText(u"Your saved action buttons could not be read. They were kept in %1 and "
                                             u"replaced by the buttons shown here.",
                                             kComment)
                                   .arg(**written);
        emit changed();
    }
}

}  // namespace varomint
