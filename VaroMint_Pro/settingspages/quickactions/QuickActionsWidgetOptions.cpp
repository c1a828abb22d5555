#include "VaroMint_Pro/settingspages/quickactions/QuickActionsWidgetOptions.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/ValueBinding.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

using settingsrows::description;
using settingsrows::marked;
using settingsrows::named;

constexpr double kActionSymbolSize = 12;
constexpr int kActionSymbolWidth = 20;
constexpr double kActionTitleSize = 13;
constexpr double kPinSymbolSize = 11;

ActionButtonConfigurationStore store() { return ActionButtonConfigurationStore(Defaults::standard()); }

// Reads the configuration, changes it and writes it back whole.
template <typename Change>
void edit(Change change) {
    const ActionButtonConfigurationStore s = store();
    ActionButtonConfiguration configuration = s.read();
    change(configuration);
    (void)s.write(configuration);
}

// The compact form's flag inside the stored configuration.
class SlimLayoutValue final : public corvalle::ValueBinding<bool> {
public:
    explicit SlimLayoutValue(QObject* owner)
        : follower_(std::make_shared<Follower>()) {
        new SettingBinding<ActionButtonConfiguration>(owner, SettingsKeys::actionButtonConfiguration(),
                                                      [follower = follower_](const ActionButtonConfiguration& c) {
                                                          if (*follower) (*follower)(c.slimLayout);
                                                      });
    }
    ~SlimLayoutValue() override { *follower_ = {}; }

    bool value() const override { return store().read().slimLayout; }
    void setValue(const bool& on) override {
        edit([on](ActionButtonConfiguration& c) { c.slimLayout = on; });
    }
    void follow(Follower follower) override { *follower_ = std::move(follower); }

private:
    std::shared_ptr<Follower> follower_;
};

QStringList idsOf(const QList<ActionButtonItem>& buttons) {
    QStringList ids;
    for (const ActionButtonItem& b : buttons) ids.append(b.id);
    return ids;
}

QString text(const char* english, const char* comment) { return settingsrows::localized(english, comment); }

}  // namespace

QuickActionsWidgetOptions::QuickActionsWidgetOptions(QWidget* parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    layout_->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    compact_ = marked(new corvalle::SettingsToggle(named("Compact Widget"),
                                                   description("Use a compact appearance when 2 or fewer buttons are configured"),
                                                   std::make_shared<SlimLayoutValue>(this), this),
                      QStringLiteral("widgets.quickActionsCompact"));
    layout_->addWidget(compact_);

    backgrounds_ = settingsrows::toggle(this, named("Button Backgrounds"),
                                        description("Show background fill behind action buttons"),
                                        SettingsKeys::showActionButtonBackgrounds(),
                                        QStringLiteral("widgets.quickActionsBackgrounds"));
    layout_->addWidget(backgrounds_);

    // Hovering the widget matters only while hovering a stack opens anything.
    hover_ = settingsrows::toggle(this, named("Hover to Activate"), description("Open the control panel drawer on hover"),
                                  SettingsKeys::controlPanelHoverToActivate());
    layout_->addWidget(hover_);
    settingsrows::showWhile(hover_, [] { return settingsrows::stored(SettingsKeys::hoverToActivate()); },
                            SettingsKeys::hoverToActivate());

    spacing_ = marked(settingsrows::slider(this, named("Button Spacing"), description("Space between action buttons"),
                                           SettingsKeys::actionButtonSpacing(),
                                           {.range = {0, 8}, .step = 1, .format = QStringLiteral("%.0fpt")}),
                      QStringLiteral("widgets.quickActionsSpacing"));
    layout_->addWidget(spacing_);

    pinnedSection_ = new QWidget(this);
    pinnedLayout_ = new QVBoxLayout(pinnedSection_);
    pinnedLayout_->setContentsMargins(0, 0, 0, 0);
    pinnedLayout_->setSpacing(4);
    pinnedLayout_->setAlignment(Qt::AlignTop);
    QFont headerFont = corvalle::settingsFont(corvalle::SettingsFont::subheadline, font());
    headerFont.setWeight(QFont::Medium);
    pinnedHeader_ = corvalle::settingsLabel({}, headerFont, std::nullopt, pinnedSection_);
    pinnedLayout_->addWidget(pinnedHeader_);
    QLabel* hint = corvalle::settingsLabel(
        text("Drag to reorder the actions shown in the Quick Actions widget on the dock", "Settings control description"),
        corvalle::settingsFont(corvalle::SettingsFont::caption, font()), corvalle::kIconOpacity, pinnedSection_);
    hint->setWordWrap(true);
    pinnedLayout_->addWidget(hint);
    emptyPinned_ = corvalle::settingsLabel(text("No pinned actions yet", "Quick Actions empty pinned list"),
                                           corvalle::settingsFont(corvalle::SettingsFont::caption, font()),
                                           corvalle::kSecondaryTextOpacity, pinnedSection_);
    emptyPinned_->setContentsMargins(0, 6, 0, 6);
    pinnedLayout_->addWidget(emptyPinned_);
    settingsrows::markSearchable(*pinnedSection_, QStringLiteral("widgets.quickActionsPinned"));
    layout_->addWidget(pinnedSection_);

    new SettingBinding<ActionButtonConfiguration>(this, SettingsKeys::actionButtonConfiguration(),
                                                  [this](const ActionButtonConfiguration&) { configurationChanged(); });
    configurationChanged();
}

QuickActionsWidgetOptions* QuickActionsWidgetOptions::forWidgetType(const QString& typeId, QWidget* parent) {
    if (typeId != u"controlPanelActions") return nullptr;
    return new QuickActionsWidgetOptions(parent);
}

ActionButtonConfiguration QuickActionsWidgetOptions::config() { return store().read(); }

QList<ActionButtonItem> QuickActionsWidgetOptions::pinned() { return config().priorityButtons(); }

QList<ActionButtonItem> QuickActionsWidgetOptions::availableActions() {
    QList<ActionButtonItem> available;
    for (const ActionButtonItem& b : config().buttons)
        if (!b.isPriority && !b.action.is<ActionButtonAction::None>()) available.append(b);
    return available;
}

void QuickActionsWidgetOptions::pin(const QString& id) {
    if (pinned().size() > maxPinnedQuickActions - 1) return;
    edit([&id](ActionButtonConfiguration& c) { c.togglePriority(id); });
}

void QuickActionsWidgetOptions::reorderPinned(const QStringList& ids) {
    edit([&ids](ActionButtonConfiguration& c) { c.reorderPriority(ids); });
}

void QuickActionsWidgetOptions::unpinAtOffsets(const QList<qsizetype>& offsets) {
    const QList<ActionButtonItem> now = pinned();
    QStringList removed;
    for (qsizetype offset : offsets)
        if (offset >= 0 && offset < now.size()) removed.append(now.at(offset).id);
    for (const QString& id : removed) edit([&id](ActionButtonConfiguration& c) { c.togglePriority(id); });
    reorderPinned(idsOf(pinned()));
}

ReorderableList* QuickActionsWidgetOptions::pinnedList() const { return list_; }

QList<QAbstractButton*> QuickActionsWidgetOptions::pinButtons() const {
    QList<QAbstractButton*> out;
    for (const QPointer<QAbstractButton>& b : pinButtons_)
        if (b) out.append(b);
    return out;
}

void QuickActionsWidgetOptions::configurationChanged() {
    const QList<ActionButtonItem> now = pinned();
    const qsizetype n = now.size();
    pinnedHeader_->setText(safeLocalizedFormat(QStringLiteral("Pinned Actions (%lld/%lld)"),
                                               {qint64(n), qint64(maxPinnedQuickActions)}));
    if (n > 0 && !list_) {
        // Kept while anything is pinned, so that a drag survives the writes it makes.
        list_ = new ReorderableList(
            {.items = {.get = [] { return idsOf(pinned()); },
                       .set = [this](const QStringList& ids) { reorderPinned(ids); }},
             .selection = {.get = [this] { return selectedPinnedId_; },
                           .set = [this](const std::optional<QString>& id) { selectedPinnedId_ = id; }},
             .onDelete = [this](const QList<qsizetype>& offsets) { unpinAtOffsets(offsets); },
             .showChevron = false,
             .rowContent = [this](const QString& id) -> QWidget* {
                 for (const ActionButtonItem& b : pinned())
                     if (b.id == id) return actionLabel(b);
                 return new QWidget;
             }},
            pinnedSection_);
        pinnedLayout_->insertWidget(pinnedLayout_->indexOf(emptyPinned_), list_);
    } else if (n == 0 && list_) {
        delete list_.data();
    }
    if (list_) {
        list_->refresh();
        list_->setFixedHeight(int(n) * kPinnedRowHeight + kPinnedListPadding);
    }
    emptyPinned_->setVisible(n == 0);
    rebuildAvailable();
}

void QuickActionsWidgetOptions::rebuildAvailable() {
    delete available_.data();
    pinButtons_.clear();
    const QList<ActionButtonItem> buttons = availableActions();
    if (buttons.isEmpty()) return;
    const bool full = pinned().size() > maxPinnedQuickActions - 1;
    available_ = new QWidget(this);
    auto* column = new QVBoxLayout(available_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    QFont headerFont = corvalle::settingsFont(corvalle::SettingsFont::subheadline, font());
    headerFont.setWeight(QFont::Medium);
    column->addWidget(corvalle::settingsLabel(text("Available Actions", "Quick Actions available list header"), headerFont,
                                              std::nullopt, available_));
    for (const ActionButtonItem& b : buttons) column->addWidget(availableRow(b, full));
    layout_->addWidget(available_);
}

QWidget* QuickActionsWidgetOptions::actionLabel(const ActionButtonItem& button) const {
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QWidget* symbol = corvalle::settingsSymbol(button.sfSymbol.isEmpty() ? QStringLiteral("questionmark") : button.sfSymbol,
                                               kActionSymbolSize, colors.primaryAt(corvalle::kIconOpacity), label);
    symbol->setFixedWidth(kActionSymbolWidth);
    row->addWidget(symbol);
    const QFont titleFont = systemFontOfSize(kActionTitleSize);
    // A custom title or a Shortcut's name is the user's text: shown as it is, on one line.
    QLabel* title = corvalle::settingsLabel(button.displayTitle(), titleFont, std::nullopt, label);
    title->setWordWrap(false);
    row->addWidget(title, 1);
    return label;
}

QWidget* QuickActionsWidgetOptions::availableRow(const ActionButtonItem& button, bool full) {
    auto* rowWidget = new QWidget;
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 2, 0, 2);
    row->addWidget(actionLabel(button), 1);
    auto* pinButton = new corvalle::SettingsGlyphButton(QStringLiteral("pin"), kPinSymbolSize,
                                                        [this, id = button.id] { pin(id); }, rowWidget);
    pinButton->setToolTip(text("Pin to the Quick Actions widget", "Quick Actions pin button tooltip"));
    pinButton->setEnabled(!full);
    row->addWidget(pinButton);
    pinButtons_.append(pinButton);
    if (full) {
        auto* dim = new QGraphicsOpacityEffect(rowWidget);
        dim->setOpacity(0.5);
        rowWidget->setGraphicsEffect(dim);
    }
    return rowWidget;
}

}  // namespace varomint
