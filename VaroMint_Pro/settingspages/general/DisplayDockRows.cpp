#include "VaroMint_Pro/settingspages/general/DisplayDockRows.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varomint {

namespace {

namespace K = SettingsKeys;

using settingsrows::localized;

constexpr double kRowIndent = 40;
constexpr double kHeaderIndent = 24;

const Defaults& store() { return Defaults::standard(); }

// Reads the whole map, changes the display's one entry and writes the map back.
template <typename V, typename Change>
void editMap(const SettingsKey<QMap<QString, V>>& key, Change change) {
    QMap<QString, V> map = store().get(key);
    change(map);
    (void)store().set(key, map);
}

using settingsrows::marked;

corvalle::SettingsTitleBlock* titleBlockOf(QWidget* card) { return card->findChild<corvalle::SettingsTitleBlock*>(); }

}  // namespace

DisplayDockRows::DisplayDockRows(const DisplayDockRowsState& state, const DockProfileManager& profiles, QWidget* parent)
    : QWidget(parent), state_(state), profiles_(profiles) {
    setObjectName(state.identity.stableIdentifier);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    header_ = new QLabel(state.name, this);
    QFont bold = header_->font();
    bold.setPixelSize(12);
    bold.setBold(true);
    header_->setFont(bold);
    header_->setContentsMargins(4, 6, 0, 0);
    layout->addWidget(corvalle::settingsIndented(header_, kHeaderIndent, this));

    shown_ = computedValue<bool>([this] { return state_.dockShown; },
                                 [this](const bool& on) {
                                     editMap(K::displayDockEnabledMapping(),
                                             [&](QMap<QString, bool>& map) { setPerDisplayValue(map, key(), on); });
                                 });
    showDock_ = new corvalle::SettingsToggle(localized("Show Dock", "Per-display dock enable toggle title"),
                                             QString(), shown_);
    layout->addWidget(corvalle::settingsIndented(marked(showDock_, QStringLiteral("general.displayEnabled")), kRowIndent, this));

    overrides_ = new QWidget(this);
    overridesLayout_ = new QVBoxLayout(overrides_);
    overridesLayout_->setContentsMargins(0, 0, 0, 0);
    overridesLayout_->setSpacing(8);
    layout->addWidget(overrides_);

    edgeSelection_ = computedValue<int>(
        [this] { return int(displayEdgeSelection(store().get(K::displayDockPositionMapping()), key())); },
        [this](const int& position) {
            if (position < 0 || position > int(DisplayDockPositionSelection::right)) return;
            editMap(K::displayDockPositionMapping(), [&](QMap<QString, DockPosition>& map) {
                setDisplayEdgeSelection(map, key(), DisplayDockPositionSelection(position));
            });
        });
    profileSelection_ = computedValue<int>(
        [this] {
            const QString id = perDisplayValue(store().get(K::displayProfileMapping()), key()).value_or(QString());
            if (id.isEmpty()) return 0;
            for (qsizetype i = 0; i < state_.profiles.size(); ++i)
                if (state_.profiles[i].first == id) return int(i) + 1;
            return -1;  // a profile that is gone or disabled: no option stands for it
        },
        [this](const int& position) {
            if (position < 0 || position > state_.profiles.size()) return;
            const QString id = position == 0 ? QString() : state_.profiles[position - 1].first;
            editMap(K::displayProfileMapping(), [&](QMap<QString, QString>& map) {
                if (id.isEmpty()) removePerDisplayValue(map, key());
                else setPerDisplayValue(map, key(), id);
            });
        });
    anchorOffsetValue_ = computedValue<double>(
        [this] {
            return perDisplayValue(store().get(K::displayDockPinOffsetMapping()), key()).value_or(store().get(K::dockPinOffset()));
        },
        [this](const double& offset) {
            const double global = store().get(K::dockPinOffset());
            editMap(K::displayDockPinOffsetMapping(), [&](QMap<QString, double>& map) {
                if (offset == global) removePerDisplayValue(map, key());
                else setPerDisplayValue(map, key(), offset);
            });
        });

    rebuildOverrideRows();
    refreshTexts();
}

void DisplayDockRows::update(const DisplayDockRowsState& state) {
    const DisplayDockRowsState old = std::exchange(state_, state);
    header_->setText(state_.name);
    const bool rowsChanged = old.dockShown != state_.dockShown || old.profiles != state_.profiles ||
                             old.anchorOffsetShown != state_.anchorOffsetShown ||
                             old.maxAnchorOffset != state_.maxAnchorOffset || old.globalPinOffset != state_.globalPinOffset;
    if (rowsChanged) rebuildOverrideRows();
    refreshTexts();
    shown_->refresh();
    edgeSelection_->refresh();
    profileSelection_->refresh();
    anchorOffsetValue_->refresh();
}

void DisplayDockRows::rebuildOverrideRows() {
    // The rows go later: a write from one of them is what brought us here.
    retireLayoutItems(*overridesLayout_);
    edge_ = nullptr;
    profile_ = nullptr;
    anchorOffset_ = nullptr;
    overrides_->setVisible(state_.dockShown);
    if (!state_.dockShown) return;

    edge_ = new corvalle::SettingsPicker(localized("Edge", "Per-display dock edge picker title"), QString(), std::nullopt,
                                         {localized("Use Global", "Per-display dock position global fallback option"),
                                          displayName(DockPosition::bottom), displayName(DockPosition::left),
                                          displayName(DockPosition::right)},
                                         edgeSelection_);
    overridesLayout_->addWidget(
        corvalle::settingsIndented(marked(edge_, QStringLiteral("general.displayPositions")), kRowIndent, overrides_));

    if (!state_.profiles.isEmpty()) {
        QStringList options{localized("Active Profile", "Per-display profile follows the active profile")};
        for (const auto& [id, name] : state_.profiles) options << name;
        profile_ = new corvalle::SettingsPicker(localized("Profile", "Per-display profile picker title"), QString(),
                                                std::nullopt, options, profileSelection_);
        overridesLayout_->addWidget(
            corvalle::settingsIndented(marked(profile_, QStringLiteral("general.displayProfile")), kRowIndent, overrides_));
    }

    if (state_.anchorOffsetShown) {
        anchorOffset_ = new corvalle::SettingsCGFloatSlider(
            localized("Anchor Offset", "Per-display anchor offset slider title"), QString(), anchorOffsetValue_,
            {0, state_.maxAnchorOffset}, 10, QStringLiteral("%.0fpt"), true, false, state_.globalPinOffset);
        overridesLayout_->addWidget(
            corvalle::settingsIndented(marked(anchorOffset_, QStringLiteral("general.displayPinOffset")), kRowIndent, overrides_));
    }
}

void DisplayDockRows::refreshTexts() {
    QPalette palette = header_->palette();
    palette.setColor(QPalette::WindowText, resolvedAccentColor());
    header_->setPalette(palette);

    showDock_->setEnabled(state_.mode == DockScreenMode::allScreens);
    const bool enabledEntry = perDisplayValue(store().get(K::displayDockEnabledMapping()), key()).has_value();
    showDock_->titleBlock()->setDescription(displayEnabledDescription(state_.dockShown, enabledEntry));
    if (edge_)
        edge_->titleBlock()->setDescription(displayEdgeDescription(
            perDisplayValue(store().get(K::displayDockPositionMapping()), key()), store().get(K::dockPosition())));
    if (profile_) {
        QList<DockProfile> profiles = profiles_.enabledProfiles();
        profile_->titleBlock()->setDescription(
            displayProfileDescription(perDisplayValue(store().get(K::displayProfileMapping()), key()), profiles));
    }
    if (anchorOffset_)
        if (corvalle::SettingsTitleBlock* titles = titleBlockOf(anchorOffset_))
            titles->setDescription(displayAnchorOffsetDescription(
                perDisplayValue(store().get(K::displayDockPinOffsetMapping()), key()).has_value()));
}

}  // namespace varomint
