#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/locale/Localizer.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRows.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QHash>
#include <QVBoxLayout>

namespace varomint {

namespace {

namespace K = SettingsKeys;

using settingsrows::localized;
QString controlTitle(const char* english) { return localized(english, "Settings control title"); }
QString controlDescription(const char* english) { return localized(english, "Settings control description"); }

const Defaults& store() { return Defaults::standard(); }

using settingsrows::marked;

constexpr double kAnchorIndent = 24;
constexpr double kScreenMarginLimit = 500;
const QList<DockPosition> kEdges{DockPosition::bottom, DockPosition::left, DockPosition::right};

QWidget* column(QWidget* parent, QVBoxLayout*& layout) {
    auto* widget = new QWidget(parent);
    layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return widget;
}

}  // namespace

PerDisplayDockSettingsSection::PerDisplayDockSettingsSection(AppActions* /*appActions*/, DockProfileManager& profiles,
                                                             ScreenFunctionsState& screenMemory, QWidget* parent)
    : corvalle::SettingsSection(localized("Position & Display", "Settings section title"), parent), profiles_(profiles),
      screenMemory_(screenMemory) {
    orientationSelection_ = computedValue<int>(
        [] { return int(kEdges.indexOf(shownDockPosition(store().get(K::dockPosition())))); },
        [](const int& position) {
            if (position >= 0 && position < kEdges.size()) (void)store().set(K::dockPosition(), kEdges[position]);
        });
    orientation_ = new corvalle::SettingsPicker(
        localized("Dock Orientation", "Global dock position setting title"),
        localized("Default dock edge used unless a display override is set", "Global dock position setting description"),
        std::nullopt, {displayName(DockPosition::bottom), displayName(DockPosition::left), displayName(DockPosition::right)},
        orientationSelection_);
    addRow(marked(orientation_, QStringLiteral("general.position")));

    QWidget* anchorContent = column(this, anchorLayout_);
    anchorToggle_ = marked(new corvalle::SettingsToggle(localized("Anchor Position", "Anchor position toggle"),
                                                        localized("Fix one end of the dock to a screen position so it stays "
                                                                  "put when switching dock sets",
                                                                  "Anchor position description"),
                                                        settingValue(this, K::dockPinEnabled())),
                           QStringLiteral("appearance.anchorPosition"));
    anchorLayout_->addWidget(anchorToggle_);
    anchoredEnd_ = corvalle::settingsIndented(
        marked(new corvalle::SettingsPicker(localized("Anchored End", "Anchored end setting"),
                                            localized("Choose which end of the dock stays fixed", "Anchored end description"),
                                            std::nullopt,
                                            {displayName(DockPinEnd::header), displayName(DockPinEnd::footer)},
                                            corvalle::choiceBinding(settingValue(this, K::dockPinEnd()),
                                                                    {DockPinEnd::header, DockPinEnd::footer})),
               QStringLiteral("appearance.anchoredEnd")),
        kAnchorIndent, anchorContent);
    anchorLayout_->addWidget(anchoredEnd_);
    screenMargin_ = marked(new corvalle::SettingsCGFloatSlider(controlTitle("Screen Margin"), QString(), settingValue(this, K::dockScreenMargin()),
                                                               {0, kScreenMarginLimit}, 10, QStringLiteral("%.0fpt"), true, false,
                                                               K::dockScreenMargin().defaultValue()),
                           QStringLiteral("appearance.screenMargin"));
    anchorLayout_->addWidget(screenMargin_);
    anchor_ = new corvalle::SettingsAdvancedSection(
        controlTitle("Anchor & screen margin"),
        controlDescription("Pin one end of the dock to a screen position, or set how far it sits from the screen edge."), true, true,
        kAnchorIndent, anchorContent);
    addRow(anchor_);

    displaysNote_ = column(this, displaysNoteLayout_);
    addRow(marked(displaysNote_, QStringLiteral("general.displays")));

    screenMode_ = new corvalle::SettingsPicker(
        localized("Show Dock On", "Dock screen mode picker title"), QString(), std::nullopt,
        {displayName(DockScreenMode::mainScreen), displayName(DockScreenMode::allScreens)},
        corvalle::choiceBinding(settingValue(this, K::dockScreenMode()), {DockScreenMode::mainScreen, DockScreenMode::allScreens}));
    addRow(marked(screenMode_, QStringLiteral("general.displayMode")));

    groups_ = column(this, groupsLayout_);
    addRow(groups_);

    verticalNote_ = new corvalle::SettingsNote(
        localized("When the dock is on the left or right, scrolling and gestures use horizontal (left/right) input instead of "
                  "vertical.",
                  "Vertical dock scroll orientation note"),
        QStringLiteral("hand.draw"), corvalle::SettingsNote::NoteStyle::info, this);
    addRow(verticalNote_);

    const auto follow = [this](const auto& key) {
        using T = std::decay_t<decltype(key.defaultValue())>;
        new SettingBinding<T>(this, key, [this](const T&) { refresh(); });
    };
    follow(K::dockScreenMode());
    follow(K::dockPosition());
    follow(K::displayDockEnabledMapping());
    follow(K::displayDockPositionMapping());
    follow(K::displayProfileMapping());
    follow(K::displayDockPinOffsetMapping());
    follow(K::dockPinEnabled());
    follow(K::dockPinOffset());
    follow(K::dockStyle());
    follow(K::customAccentColor());
    connect(&profiles_, &DockProfileManager::profilesChanged, this, [this] { refresh(); });

    platform::Platform& platform = platform::Platform::current();
    QPointer<PerDisplayDockSettingsSection> self(this);
    screensChanged_ = platform.screens().onParametersChanged(platform.executor().main(), [self] {
        if (self) self->refreshScreens();
    });
    refreshScreens();
}

PerDisplayDockSettingsSection::~PerDisplayDockSettingsSection() { screensChanged_.cancel(); }

void PerDisplayDockSettingsSection::showEvent(QShowEvent* event) {
    corvalle::SettingsSection::showEvent(event);
    refreshScreens();
}

void PerDisplayDockSettingsSection::refreshScreens() {
    const ScreenFunctions functions(platform::Platform::current().screens(), screenMemory_);
    connected_.clear();
    names_.clear();
    displayIDs_.clear();
    for (const platform::Screen& screen : functions.screens()) {
        connected_.append({functions.displayKey(screen), screen.visibleFrame});
        names_.append(screen.localizedName);
        displayIDs_.append(ScreenFunctions::displayID(screen));
    }
    const std::optional<platform::Screen> main = functions.mainDisplayScreen();
    mainDisplayID_ = main ? std::optional(ScreenFunctions::displayID(*main)) : std::nullopt;
    refresh();
}

double PerDisplayDockSettingsSection::maxAnchorOffset() const {
    return varomint::maxAnchorOffset(connected_, store().get(K::displayDockPositionMapping()), store().get(K::dockPosition()));
}

QList<DisplayDockRows*> PerDisplayDockSettingsSection::displayGroups() const {
    QList<DisplayDockRows*> out;
    if (groups_->isHidden()) return out;
    for (int i = 0; i < groupsLayout_->count(); ++i)
        if (auto* rows = qobject_cast<DisplayDockRows*>(groupsLayout_->itemAt(i)->widget())) out.append(rows);
    return out;
}

void PerDisplayDockSettingsSection::refresh() {
    orientationSelection_->refresh();

    const bool pinEnabled = store().get(K::dockPinEnabled());
    anchor_->setVisible(store().get(K::dockStyle()) != DockStyle::taskbar);
    anchoredEnd_->setVisible(pinEnabled);
    screenMargin_->setVisible(!pinEnabled);
    placeAnchorOffsetSlider();
    if (anchorOffsetRow_) anchorOffsetRow_->setVisible(pinEnabled);

    const bool severalDisplays = connected_.size() >= 2;
    const QString noteText =
        severalDisplays
            ? localized("Turn the dock on or off per display, and give each its own edge and profile. \"Use Global\" follows "
                        "the orientation above; \"Active Profile\" follows whichever profile you switch to.",
                        "Per-display configuration note")
            : localized("Connect another display to set per-display visibility, edge, and profile overrides.",
                        "Single-display configuration note");
    if (noteText != displaysNoteText_) {
        retireLayoutItems(*displaysNoteLayout_);
        displaysNoteLayout_->addWidget(
            new corvalle::SettingsNote(noteText, QStringLiteral("display.2"), corvalle::SettingsNote::NoteStyle::info, displaysNote_));
        displaysNoteText_ = noteText;
    }

    const DockScreenMode mode = store().get(K::dockScreenMode());
    screenMode_->setVisible(severalDisplays);
    screenMode_->titleBlock()->setDescription(
        mode == DockScreenMode::allScreens
            ? localized("Every display, except those you turn off below.", "All-screens mode description")
            : localized("Only the main display — the dock follows whichever display is currently primary.",
                        "Main-screen-only mode description"));
    groups_->setVisible(severalDisplays);
    refreshDisplayGroups();

    verticalNote_->setVisible(
        hasVerticalDock(connected_, store().get(K::displayDockPositionMapping()), store().get(K::dockPosition())));
}

void PerDisplayDockSettingsSection::placeAnchorOffsetSlider() {
    const double range = maxAnchorOffset();
    if (anchorOffsetRow_ && range == anchorOffsetRange_) return;
    const int at = anchorOffsetRow_ ? anchorLayout_->indexOf(anchorOffsetRow_) : anchorLayout_->indexOf(anchoredEnd_) + 1;
    if (anchorOffsetRow_) {
        anchorOffsetRow_->hide();
        anchorOffsetRow_->deleteLater();
    }
    anchorOffsetRange_ = range;
    anchorOffset_ = marked(new corvalle::SettingsCGFloatSlider(localized("Anchor Offset", "Anchor offset slider"), QString(),
                                                               settingValue(this, K::dockPinOffset()), {0, range}, 10,
                                                               QStringLiteral("%.0fpt"), true, false, K::dockPinOffset().defaultValue()),
                           QStringLiteral("appearance.anchorOffset"));
    anchorOffsetRow_ = corvalle::settingsIndented(anchorOffset_, kAnchorIndent, anchor_);
    anchorLayout_->insertWidget(at, anchorOffsetRow_);
}

void PerDisplayDockSettingsSection::refreshDisplayGroups() {
    QHash<QString, DisplayDockRows*> existing;
    while (QLayoutItem* item = groupsLayout_->takeAt(0)) {
        if (auto* rows = qobject_cast<DisplayDockRows*>(item->widget())) existing.insert(rows->stableIdentifier(), rows);
        delete item;
    }
    if (connected_.size() >= 2) {
        const DockScreenMode mode = store().get(K::dockScreenMode());
        const QMap<QString, bool> enabled = store().get(K::displayDockEnabledMapping());
        std::optional<ScreenIdentity> main;
        QList<QPair<QString, QString>> profiles;
        for (const DockProfile& p : profiles_.enabledProfiles()) profiles.append({p.id, p.name});
        const bool anchorShown = store().get(K::dockPinEnabled()) && store().get(K::dockStyle()) != DockStyle::taskbar;
        for (qsizetype i = 0; i < connected_.size(); ++i)
            if (mainDisplayID_ && displayIDs_[i] == *mainDisplayID_)
                main = ScreenIdentity{connected_[i].key.stableIdentifier, displayIDs_[i], connected_[i].key.lookUpForms};
        for (qsizetype i = 0; i < connected_.size(); ++i) {
            const DisplayKey& key = connected_[i].key;
            DisplayDockRowsState state;
            state.identity = ScreenIdentity{key.stableIdentifier, displayIDs_[i], key.lookUpForms};
            state.name = names_[i];
            state.dockShown = isDockEnabledOnScreen(state.identity, main, mode, enabled);
            state.mode = mode;
            state.profiles = profiles;
            state.anchorOffsetShown = anchorShown;
            state.maxAnchorOffset = maxAnchorOffset();
            state.globalPinOffset = store().get(K::dockPinOffset());
            DisplayDockRows* rows = existing.take(key.stableIdentifier);
            if (rows) rows->update(state);
            else rows = new DisplayDockRows(state, profiles_, groups_);
            groupsLayout_->addWidget(rows);
        }
    }
    // Displays that went away; their entries stay in the settings.
    for (DisplayDockRows* gone : std::as_const(existing)) retireWidget(gone);
}

}  // namespace varomint
