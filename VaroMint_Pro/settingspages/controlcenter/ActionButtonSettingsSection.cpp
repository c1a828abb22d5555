#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSettingsSection.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsListDetailPanel.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorHost.h"
#include "VaroMint_Pro/settingspages/root/SettingsScrollTargetWatcher.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kListWidth = 220;
constexpr double kMinimumHeight = 300;
constexpr double kSymbolSize = 14;
constexpr int kSymbolWidth = 20;
constexpr double kTitleSize = 13;
constexpr double kEmptySlotOpacity = 0.56;

QStringList idsOf(const QList<ActionButtonItem>& buttons) {
    QStringList ids;
    for (const ActionButtonItem& b : buttons) ids.append(b.id);
    return ids;
}

// One slot's icon and title; it follows its slot, so an edit in the editor shows here at once.
class SlotRow : public QWidget {
public:
    SlotRow(QString id, Defaults& defaults) : id_(std::move(id)), defaults_(defaults), layout_(new QHBoxLayout(this)) {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(8);
        title_ = corvalle::settingsLabel(QString(), systemFontOfSize(kTitleSize), std::nullopt, this);
        title_->setWordWrap(false);
        layout_->addWidget(title_, 1);
        new SettingBinding<ActionButtonConfiguration>(
            this, SettingsKeys::actionButtonConfiguration(), [this](const ActionButtonConfiguration&) { update(); },
            defaults_);
        update();
    }

private:
    void update() {
        const QList<ActionButtonItem> buttons = ActionButtonConfigurationStore(defaults_).read().buttons;
        const auto it = std::find_if(buttons.cbegin(), buttons.cend(), [this](const ActionButtonItem& b) { return b.id == id_; });
        if (it == buttons.cend()) return;
        const bool empty = it->action.is<ActionButtonAction::None>();
        const QString symbol = empty ? QStringLiteral("square.dashed")
                                     : (it->sfSymbol.isEmpty() ? QStringLiteral("questionmark") : it->sfSymbol);
        // A symbol of its own replaces the image instead of changing it.
        const QString look = symbol + (empty ? QStringLiteral("|empty") : QStringLiteral("|set"));
        if (look != look_ || !icon_) {
            delete icon_;
            const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
            icon_ = corvalle::settingsSymbol(symbol, kSymbolSize,
                                             colors.primaryAt(empty ? kEmptySlotOpacity : corvalle::kIconOpacity), this);
            icon_->setFixedWidth(kSymbolWidth);
            layout_->insertWidget(0, icon_);
            look_ = look;
        }
        // A custom title is the user's text: shown as it is, on one line.
        title_->setText(it->displayTitle());
    }

    QString id_;
    Defaults& defaults_;
    QHBoxLayout* layout_;
    QWidget* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QString look_;
};

}  // namespace

ActionButtonSettingsSection::ActionButtonSettingsSection(Defaults& defaults, QWidget* parent)
    : QWidget(parent), defaults_(defaults) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* note = new corvalle::SettingsNote(
        localizedText(u"To show Quick Actions on the dock: go to Widget Stacks, add a stack, then add the Quick Actions "
                      u"widget to it. Configure which actions are pinned below. Long-press the widget to open the full "
                      u"Control Center drawer.",
                      u"Settings control title"),
        QStringLiteral("info.circle"), corvalle::SettingsNote::NoteStyle::info);
    layout->addWidget(settingsrows::marked(note, QStringLiteral("controlCenter.quickActions")));

    auto* listPane = new QWidget;
    auto* listColumn = new QVBoxLayout(listPane);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    list_ = new ReorderableList(
        {.items = {.get = [this] { return idsOf(read().buttons); },
                   .set =
                       [this](const QStringList& ids) {
                           ActionButtonConfiguration c = read();
                           c.buttons = ReorderableList::inOrderOf(c.buttons, ids, [](const ActionButtonItem& b) { return b.id; });
                           write(c);
                       }},
         .selection = {.get = [this] { return editingSlotId_; },
                       .set = [this](const std::optional<QString>& id) { selectSlot(id); }},
         .onDelete = [this](const QList<qsizetype>& offsets) { deleteSlots(offsets); },
         .showChevron = true,
         .rowContent = [this](const QString& id) { return slotRow(id); }},
        listPane);
    // The list takes the pane's height, as a system list does, with the add button below it.
    list_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    listColumn->addWidget(list_, 1);
    add_ = new SettingsListAddButton(QStringLiteral("Add Slot"), listPane, SettingsListAddButton::kListInset);
    connect(add_, &QPushButton::clicked, this, &ActionButtonSettingsSection::addSlot);
    listColumn->addWidget(add_);

    detail_ = new ActionButtonSlotEditorHost(defaults_);
    layout->addWidget(new corvalle::SettingsListDetailPanel(kListWidth, kMinimumHeight,
                                                            corvalle::SettingsListDetailPanel::Height::minimum,
                                                            listPane, detail_));
    new SettingBinding<ActionButtonConfiguration>(
        this, SettingsKeys::actionButtonConfiguration(), [this](const ActionButtonConfiguration&) { configurationChanged(); },
        defaults_);
    SettingsScrollTargetWatcher::onSettingsScrollTarget(
        *this, [this](const std::optional<QString>& target) { revealSlotRow(target); });
}

std::optional<QString> ActionButtonSettingsSection::slotShowing(const ActionButtonConfiguration& configuration,
                                                                const QString& target,
                                                                const std::optional<QString>& preferred) {
    // The slot editor's rows that a slot's action decides.
    const auto shows = [&target](const ActionButtonItem& button) {
        if (target == u"controlCenter.quickActionsName") return true;
        if (target == u"controlCenter.quickActionsPanelVisibility") return !button.action.is<ActionButtonAction::None>();
        if (target == u"controlCenter.quickActionsConfirmation")
            return button.action.is<ActionButtonAction::QuitApp>() || button.action.is<ActionButtonAction::RestartApp>();
        return false;
    };
    if (const std::optional<qsizetype> at = slotIndex(configuration, preferred); at && shows(configuration.buttons.at(*at)))
        return preferred;
    const auto first = std::ranges::find_if(configuration.buttons, shows);
    return first == configuration.buttons.cend() ? std::nullopt : std::optional<QString>(first->id);
}

void ActionButtonSettingsSection::revealSlotRow(const std::optional<QString>& target) {
    if (!target) return;
    if (const std::optional<QString> id = slotShowing(read(), *target, editingSlotId_); id && id != editingSlotId_)
        selectSlot(id);
}

ActionButtonItem ActionButtonSettingsSection::newSlot() {
    return ActionButtonItem{.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                            .action = ActionButtonAction::None{},
                            .sfSymbol = QString(),
                            .isPriority = false,
                            .priorityOrder = std::nullopt,
                            .showsInControlPanel = true,
                            .confirmsDestructiveAction = true};
}

ActionButtonConfiguration ActionButtonSettingsSection::removingSlots(ActionButtonConfiguration configuration,
                                                                    const QList<qsizetype>& offsets) {
    configuration.buttons = ReorderableList::withoutOffsets(configuration.buttons, offsets);
    return configuration;
}

std::optional<qsizetype> ActionButtonSettingsSection::slotIndex(const ActionButtonConfiguration& configuration,
                                                                const std::optional<QString>& id) {
    if (!id) return std::nullopt;
    const qsizetype i = idsOf(configuration.buttons).indexOf(*id);
    return i < 0 ? std::nullopt : std::optional<qsizetype>(i);
}

void ActionButtonSettingsSection::addSlot() {
    ActionButtonConfiguration c = read();
    c.buttons.append(newSlot());
    write(c);
}

void ActionButtonSettingsSection::deleteSlots(const QList<qsizetype>& offsets) {
    ActionButtonConfiguration c = read();
    for (qsizetype offset : offsets)
        if (offset >= 0 && offset < c.buttons.size() && c.buttons.at(offset).id == editingSlotId_) selectSlot(std::nullopt);
    write(removingSlots(std::move(c), offsets));
}

void ActionButtonSettingsSection::selectSlot(std::optional<QString> id) {
    editingSlotId_ = std::move(id);
    detail_->setSelectedSlotId(editingSlotId_);
    list_->refresh();
}

void ActionButtonSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (editingSlotId_) return;
    const QList<ActionButtonItem> buttons = read().buttons;
    if (!buttons.isEmpty()) selectSlot(buttons.front().id);
}

ActionButtonConfiguration ActionButtonSettingsSection::read() const {
    return ActionButtonConfigurationStore(defaults_).read();
}

void ActionButtonSettingsSection::write(const ActionButtonConfiguration& configuration) {
    (void)ActionButtonConfigurationStore(defaults_).write(configuration);
    // The list follows at once, so a drag goes on over the order it just wrote.
    list_->refresh();
}

void ActionButtonSettingsSection::configurationChanged() { list_->refresh(); }

QWidget* ActionButtonSettingsSection::slotRow(const QString& id) const { return new SlotRow(id, defaults_); }

}  // namespace varomint
