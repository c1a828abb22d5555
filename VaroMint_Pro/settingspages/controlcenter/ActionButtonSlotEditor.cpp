#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditor.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsLabeledContent.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/DockItemChoosers.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionGrid.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotPreview.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"
#include "VaroMint_Pro/settingspages/controlcenter/SlotEditorFieldBinding.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <vector>

namespace varomint {

namespace {

constexpr QStringView kComment = u"Action button editor";
constexpr double kIconScaleStep = 0.1;
constexpr corvalle::SliderRange kIconScaleRange{0.6, 1.6};

QString text(QStringView english) { return localizedText(english, kComment); }

// A row of the settings search and its new-setting dot.
void mark(QWidget& row, const QString& id) {
    corvalle::settingsSearchTarget(row, id);
    corvalle::settingsNewBadge(row, id);
}

// Replaces what a slot for a rebuilt row holds.
void replaceRow(QWidget& slot, QWidget* row) {
    QLayout* layout = slot.layout();
    retireLayoutItems(*layout);
    if (row) layout->addWidget(row);
}

QWidget* rowSlot(QWidget* parent) {
    auto* slot = new QWidget(parent);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    return slot;
}

}  // namespace

ActionButtonSlotEditorModel::Services ActionButtonSlotEditor::systemServices() {
    platform::Platform& platform = platform::Platform::current();
    ActionButtonSlotEditorModel::Services services;
    services.isSystemSymbol = [&platform](const QString& name) { return platform.symbols().exists(name); };
    services.chooseDockItem = [&platform](const QString& folder, std::function<void(std::optional<DockItem>)> done) {
        chooseDockItem(platform, folder, std::move(done));
    };
    services.listShortcuts = ShortcutNameList::systemSource(platform);
    return services;
}

ActionButtonSlotEditor::ActionButtonSlotEditor(Defaults& defaults, qsizetype slotIndex, QWidget* parent)
    : ActionButtonSlotEditor(std::make_unique<ActionButtonSlotEditorModel>(
                                 defaults, slotIndex, platform::Platform::current().executor().main(), systemServices()),
                             parent) {}

ActionButtonSlotEditor::ActionButtonSlotEditor(std::unique_ptr<ActionButtonSlotEditorModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    build();
    connect(model_.get(), &ActionButtonSlotEditorModel::changed, this, &ActionButtonSlotEditor::refresh);
    model_->load();
    refresh();
}

// The rows' bindings read the model: they go before it.
// One at a time: a row may take a sibling of its own with it.
ActionButtonSlotEditor::~ActionButtonSlotEditor() {
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void ActionButtonSlotEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The colours that follow the appearance: the well's default, the notice, the placeholder.
    if (event->type() == QEvent::PaletteChange && model_) refresh();
}

void ActionButtonSlotEditor::build() {
    ActionButtonSlotEditorModel& m = *model_;
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(kRowSpacing);

    noticeCard_ = new corvalle::SettingsStyledCard({}, this);
    auto* noticeLayout = new QVBoxLayout(noticeCard_);
    notice_ = new QLabel(noticeCard_);
    notice_->setWordWrap(true);
    noticeLayout->addWidget(notice_);
    layout_->addWidget(noticeCard_);

    grid_ = new ActionButtonOptionGrid([&m](const ActionButtonAction& action) { m.selectAction(action); });
    layout_->addWidget(new corvalle::SettingsLabeledContent(text(u"Action"), std::nullopt, grid_, this));

    launchRow_ = rowSlot(this);
    layout_->addWidget(launchRow_);
    shortcutRow_ = rowSlot(this);
    layout_->addWidget(shortcutRow_);

    controlCenter_ = new corvalle::SettingsToggle(
        text(u"Show in Control Center"),
        text(u"Include this action in the Control Center\u2019s Quick Actions strip. Turn off for actions you only want "
             u"on the dock\u2019s Quick Actions widget."),
        slotEditorField<bool>(m, [&m] { return m.showsInControlPanel(); },
                              [&m](const bool& on) { m.setShowsInControlPanel(on); }),
        this);
    mark(*controlCenter_, QStringLiteral("controlCenter.quickActionsPanelVisibility"));
    layout_->addWidget(controlCenter_);

    confirmation_ = new corvalle::SettingsToggle(
        text(u"Confirm Before Running"), text(u"Ask before quitting or restarting VaroMint Pro"),
        slotEditorField<bool>(m, [&m] { return m.confirmsDestructiveAction(); },
                              [&m](const bool& on) { m.setConfirmsDestructiveAction(on); }),
        this);
    mark(*confirmation_, QStringLiteral("controlCenter.quickActionsConfirmation"));
    layout_->addWidget(confirmation_);

    auto* name = name_ = new corvalle::SettingsTextField(
        text(u"Name"), m.namePlaceholder(),
        slotEditorField<QString>(m, [&m] { return m.customTitleText(); },
                                 [&m](const QString& title) { m.setCustomTitleText(title); }),
        this);
    connect(model_.get(), &ActionButtonSlotEditorModel::changed, name,
            [name, &m] { name->field()->setPlaceholderText(m.namePlaceholder()); });
    mark(*name, QStringLiteral("controlCenter.quickActionsName"));
    layout_->addWidget(name);

    layout_->addWidget(new SettingsSymbolField(
        slotEditorField<QString>(m, [&m] { return m.displayedSymbol(); },
                                 [&m](const QString& symbol) { m.setSfSymbolText(symbol); }),
        text(u"Icon"), this));

    auto* colorControls = new QWidget;
    auto* colorLayout = new QHBoxLayout(colorControls);
    colorLayout->setContentsMargins(0, 0, 0, 0);
    colorLayout->setSpacing(8);
    colorWell_ = new IconColorWell(
        [&m](const QColor& chosen) { m.setSelectedIconColor(CodableColor::fromColor(chosen)); }, colorControls);
    colorLayout->addWidget(colorWell_);
    colorReset_ = new corvalle::SettingsSecondaryButton(text(u"Reset"), std::nullopt, false, false,
                                                        [&m] { m.setSelectedIconColor(std::nullopt); }, colorControls);
    colorLayout->addWidget(colorReset_);
    layout_->addWidget(
        new corvalle::SettingsRow(text(u"Icon Color"), text(u"Defaults to the dock\u2019s text color"), colorControls, this));

    layout_->addWidget(new corvalle::SettingsCGFloatSlider(
        text(u"Icon Size"), text(u"Scale the icon relative to its default size"),
        slotEditorField<double>(m, [&m] { return m.selectedIconScale(); },
                                [&m](const double& scale) { m.setSelectedIconScale(scale); }),
        kIconScaleRange, kIconScaleStep, QStringLiteral("%.1f\u00d7"), true, false, 1.0, this));

    preview_ = new ActionButtonSlotPreview;
    layout_->addWidget(new corvalle::SettingsRow(text(u"Preview"), std::nullopt, preview_, this));

    layout_->addWidget(new corvalle::SettingsRow(
        text(u"Reset"), text(u"Clear this slot"),
        new corvalle::SettingsSecondaryButton(text(u"Clear"), std::nullopt, false, false, [&m] { m.clearSlot(); }),
        this));
}

void ActionButtonSlotEditor::refresh() {
    const ActionButtonSlotEditorModel& m = *model_;
    const ActionButtonAction& action = m.selectedAction();

    noticeCard_->setVisible(m.configurationNotice().has_value());
    notice_->setText(m.configurationNotice().value_or(QString()));
    QPalette palette = notice_->palette();
    palette.setColor(QPalette::WindowText, corvalle::SettingsNote::tint(corvalle::SettingsNote::NoteStyle::warning)
                                               .value_or(corvalle::SettingsColors::of(*this).secondaryText()));
    notice_->setPalette(palette);
    // The field keeps the placeholder tint of the scheme it was made in: it gets the current one.
    if (name_) {
        QPalette field = name_->field()->palette();
        field.setColor(QPalette::PlaceholderText, corvalle::SettingsColors::of(*this).tertiaryText());
        name_->field()->setPalette(field);
    }

    // The stored slot shows as it is; the user's choices spring.
    grid_->setSelection(action, resolvedAccentColor(), m.didLoad() && isVisible());
    launchRow_->setVisible(action.is<ActionButtonAction::LaunchItem>());
    shortcutRow_->setVisible(action.is<ActionButtonAction::RunShortcut>());
    controlCenter_->setVisible(!action.is<ActionButtonAction::None>());
    confirmation_->setVisible(action.is<ActionButtonAction::QuitApp>() || action.is<ActionButtonAction::RestartApp>());
    rebuildLaunchRow();
    rebuildShortcutRow();

    const QColor primary = corvalle::SettingsColors::of(*this).primary;
    colorWell_->setColor(m.selectedIconColor() ? m.selectedIconColor()->color() : primary);
    colorReset_->setVisible(m.selectedIconColor().has_value());

    const QString symbol = m.displayedSymbol();
    preview_->setContent({.symbol = symbol,
                          .symbolIsSystemSymbol = !symbol.isEmpty() && platform::Platform::current().symbols().exists(symbol),
                          .iconScale = m.selectedIconScale(),
                          .iconColor = m.selectedIconColor() ? std::optional(m.selectedIconColor()->color()) : std::nullopt,
                          .name = m.previewName()});
}

void ActionButtonSlotEditor::rebuildLaunchRow() {
    const std::optional<DockItem>& item = model_->selectedDockItem();
    if (shownLaunchItem_ && *shownLaunchItem_ == item) return;
    shownLaunchItem_ = item;
    ActionButtonSlotEditorModel& m = *model_;
    auto* browse = new corvalle::SettingsSecondaryButton(item ? text(u"Change") : text(u"Browse..."), std::nullopt,
                                                         false, false, [&m] { m.chooseLaunchItem(); });
    replaceRow(*launchRow_, item ? new corvalle::SettingsRow(item->displayName(), item->typeDisplayName(), browse)
                                 : new corvalle::SettingsRow(text(u"Launch Item"), text(u"No item selected"), browse));
}

void ActionButtonSlotEditor::rebuildShortcutRow() {
    using State = ActionButtonSlotEditorModel::ShortcutListState;
    const auto shown = std::pair(model_->shortcutListState(), model_->availableShortcuts());
    if (shownShortcuts_ == shown) return;
    shownShortcuts_ = shown;
    ActionButtonSlotEditorModel& m = *model_;
    switch (shown.first) {
    case State::loading: {
        auto* spinner = new QProgressBar;
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(48, 6);
        replaceRow(*shortcutRow_, new corvalle::SettingsRow(text(u"Shortcut"), text(u"Loading shortcuts..."), spinner));
        return;
    }
    case State::empty:
        replaceRow(*shortcutRow_, new corvalle::SettingsRow(text(u"Shortcut"), text(u"No shortcuts found"), new QWidget));
        return;
    case State::unavailable:
        replaceRow(*shortcutRow_, new corvalle::SettingsRow(text(u"Shortcut"), text(u"The shortcuts could not be listed"),
                                                            new QWidget));
        return;
    case State::listed: {
        QStringList labels{text(u"Select a shortcut...")};
        std::vector<QString> values{QString()};
        for (const QString& name : shown.second) {
            labels << name;
            values.push_back(name);
        }
        auto selection = corvalle::choiceBinding<QString>(
            slotEditorField<QString>(m, [&m] { return m.selectedShortcutName(); },
                                     [&m](const QString& name) { m.setSelectedShortcutName(name); }),
            std::move(values));
        replaceRow(*shortcutRow_, new corvalle::SettingsPicker(text(u"Shortcut"), QString(), std::nullopt, labels,
                                                               std::move(selection)));
        return;
    }
    }
}

}  // namespace varomint
