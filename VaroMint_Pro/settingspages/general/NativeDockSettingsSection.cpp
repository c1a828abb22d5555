#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsSegmentedPicker.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/dock/window/NativeDockTasks.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"
#include "VaroMint_Pro/settingspages/general/DockWindowsRebuild.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace std::chrono_literals;

using settingsrows::localized;
QString controlTitle(const char* english) { return localized(english, "Settings control title"); }
QString controlDescription(const char* english) { return localized(english, "Settings control description"); }

const Defaults& store() { return Defaults::standard(); }

constexpr auto kRebuildDelay = 1500ms;
// The switch's own change: what it shows and hides comes and goes on this spring.
constexpr SpringCurve kHideSwitchSpring{0.2, 0.85};

using settingsrows::marked;

// A title pair, a flexible space and `control`.
QWidget* switchRow(const QString& heading, const QString& detail, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new corvalle::SettingsTitleBlock(heading, detail, row), 1);
    control->setParent(row);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

QWidget* divider(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(new corvalle::SettingsDivider(holder));
    return holder;
}

QWidget* column(QWidget* parent, QVBoxLayout*& layout, int spacing = 0) {
    auto* widget = new QWidget(parent);
    layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

// Puts a note with `text` in `layout` in place of what it held; none for an empty text.
void replaceNote(QWidget* holder, QVBoxLayout* layout, const QString& text, const QString& symbol,
                 corvalle::SettingsNote::NoteStyle style) {
    retireLayoutItems(*layout);
    if (!text.isEmpty()) layout->addWidget(new corvalle::SettingsNote(text, symbol, style, holder));
    holder->setVisible(!text.isEmpty());
}

}  // namespace

NativeDockSettingsSection::NativeDockSettingsSection(AppActions* appActions, QWidget* parent)
    : corvalle::SettingsSection(localized("Native Dock", "Settings section title"), parent),
      appActions_(appActions),
      tasks_(std::make_unique<NativeDockTasks>(platform::Platform::current())),
      available_(NativeDockPreferences(platform::Platform::current()).isAvailable()) {
    auto* card = marked(new corvalle::SettingsStyledCard({}, this), QStringLiteral("general.hideNativeDock"));
    auto* stack = new QVBoxLayout(card);
    stack->setSpacing(0);

    // The switch runs the hide flow in place of writing the setting itself.
    hidden_ = computedValue<bool>([] { return store().get(K::nativeDockDisabled()); },
                                  [this](const bool& hidden) { setNativeDockHidden(hidden); });
    hideSwitch_ = new corvalle::SettingsSwitch(hidden_, card);
    hideSwitch_->setEnabled(available_);
    stack->addWidget(switchRow(controlTitle("Hide Native Dock"), controlDescription("Replace the system dock with VaroMint Pro"), hideSwitch_, card));
    if (!available_)
        stack->addWidget(new corvalle::SettingsNote(
            localized("This desktop has no system Dock, so there is nothing to hide or move.", "Settings control description"),
            QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::info, card));

    problemHolder_ = column(card, problemLayout_);
    problemHolder_->hide();
    stack->addWidget(problemHolder_);

    QVBoxLayout* detailsLayout = nullptr;
    details_ = column(card, detailsLayout);
    detailsLayout->addWidget(divider(details_));
    QVBoxLayout* positionLayout = nullptr;
    QWidget* position = marked(column(details_, positionLayout, 6), QStringLiteral("general.nativeDockPosition"));
    positionPicker_ = new corvalle::SettingsSegmentedPicker(
        QString(),
        {displayName(NativeDockPosition::bottom), displayName(NativeDockPosition::left), displayName(NativeDockPosition::right)},
        corvalle::choiceBinding(settingValue(this, K::nativeDockPosition()),
                                {NativeDockPosition::bottom, NativeDockPosition::left, NativeDockPosition::right}));
    if (auto* emptyTitle = positionPicker_->findChild<QLabel*>()) emptyTitle->hide();
    positionPicker_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    positionLayout->addWidget(switchRow(controlTitle("Native Dock Position"),
                                        controlDescription("Pin the native dock to a different edge so it stays out of the way when it "
                                                    "appears in fullscreen or Mission Control"),
                                        positionPicker_, position));
    recommendationHolder_ = column(position, recommendationLayout_);
    positionLayout->addWidget(recommendationHolder_);
    detailsLayout->addWidget(position);
    detailsLayout->addWidget(divider(details_));
    restoreSwitch_ = new corvalle::SettingsSwitch(settingValue(this, K::restoreNativeDockOnQuit()), details_);
    detailsLayout->addWidget(marked(switchRow(controlTitle("Restore Native Dock on Quit"),
                                              controlDescription("Re-enable the native dock when VaroMint Pro exits"), restoreSwitch_,
                                              details_),
                                    QStringLiteral("general.restoreNativeDockOnQuit")));
    stack->addWidget(details_);

    stack->addWidget(new corvalle::SettingsNote(
        controlTitle("This will restart the Dock process, expect your computer to flash briefly. *NOTE*: The native dock may not restore "
              "if the VaroMint Pro process is force-quit or crashes, which may leave the native dock disabled."),
        QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::warning, card));
    addRow(card);

    new SettingBinding<bool>(this, K::nativeDockDisabled(), [this](const bool&) { refresh(); });
    new SettingBinding<DockPosition>(this, K::dockPosition(), [this](const DockPosition&) { refresh(); });
    new SettingBinding<NativeDockPosition>(this, K::nativeDockPosition(), [this](const NativeDockPosition& chosen) {
        refresh();
        positionChanged(chosen);
    });
    refresh();
}

NativeDockSettingsSection::~NativeDockSettingsSection() = default;

void NativeDockSettingsSection::refresh() {
    hidden_->refresh();
    // A change from elsewhere shows at once; one the switch is springing toward is left to it.
    const double target = store().get(K::nativeDockDisabled()) ? 1 : 0;
    if (!detailsMotion_.isRunning() || detailsTarget_ != target) {
        detailsMotion_.stop();
        detailsTarget_ = detailsReveal_ = target;
        applyDetailsReveal();
    }
    const QString recommendation =
        nativeDockRecommendation(store().get(K::dockPosition()), store().get(K::nativeDockPosition())).value_or(QString());
    if (recommendation != recommendation_ || recommendationHolder_->isVisible() == recommendation.isEmpty()) {
        recommendation_ = recommendation;
        replaceNote(recommendationHolder_, recommendationLayout_, recommendation, QStringLiteral("lightbulb.fill"),
                    corvalle::SettingsNote::NoteStyle::info);
    }
}

void NativeDockSettingsSection::report(const QString& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    replaceNote(problemHolder_, problemLayout_, problem, QStringLiteral("exclamationmark.triangle.fill"),
                corvalle::SettingsNote::NoteStyle::warning);
}

void NativeDockSettingsSection::applyDetailsReveal() {
    const double reveal = std::clamp(detailsReveal_, 0.0, 1.0);
    details_->setVisible(reveal > 0);
    details_->setMaximumHeight(reveal >= 1 ? QWIDGETSIZE_MAX : int(std::lround(details_->sizeHint().height() * reveal)));
    if (reveal > 0 && reveal < 1) {
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(details_->graphicsEffect());
        if (!fade) details_->setGraphicsEffect(fade = new QGraphicsOpacityEffect(details_));
        fade->setOpacity(reveal);
    } else if (details_->graphicsEffect()) {
        details_->setGraphicsEffect(nullptr);
    }
}

void NativeDockSettingsSection::setNativeDockHidden(bool hidden) {
    ++changes_;
    detailsTarget_ = hidden ? 1 : 0;
    springTo(detailsMotion_, kHideSwitchSpring, detailsReveal_, detailsTarget_, [this] { applyDetailsReveal(); });
    (void)store().set(K::nativeDockDisabled(), hidden);
    if (available_) {
        QPointer<NativeDockSettingsSection> self(this);
        const auto done = [self](const platform::Result<void>& result) {
            if (!self) return;
            self->report(result ? QString()
                                : safeLocalizedFormat(QStringLiteral("The system Dock could not be changed: %@"),
                                                      {result.error().text}));
        };
        if (hidden) tasks_->hide(done);
        else tasks_->restore(done);
    }
    // Held by the queue, not the section: the rebuild comes due even after the window closed.
    platform::Platform::current().executor().main().postAfter(kRebuildDelay,
                                                              [appActions = appActions_] { rebuildDockWindows(appActions); });
}

void NativeDockSettingsSection::positionChanged(NativeDockPosition position) {
    if (!available_ || !isVisible() || dockPosition_ == position) return;
    dockPosition_ = position;
    ++changes_;
    QPointer<NativeDockSettingsSection> self(this);
    tasks_->setPosition(position, [self](const platform::Result<void>& result) {
        if (!self) return;
        if (!result) self->dockPosition_.reset();  // where it stands now is not known
        self->report(result ? QString()
                            : safeLocalizedFormat(QStringLiteral("The system Dock could not be moved: %@"), {result.error().text}));
    });
}

void NativeDockSettingsSection::syncNativeDockState() {
    if (!available_) return;
    QPointer<NativeDockSettingsSection> self(this);
    tasks_->readState([self, changes = changes_](const platform::Result<NativeDockTasks::State>& state) {
        // A change the user made meanwhile wins over what was read before it.
        if (!self || self->changes_ != changes) return;
        if (!state) {
            // What could not be read is not known to differ: the settings stay as they are.
            self->report(safeLocalizedFormat(QStringLiteral("The system Dock's settings could not be read: %@"),
                                             {state.error().text}));
            return;
        }
        self->dockPosition_ = state->position;
        if (store().get(K::nativeDockDisabled()) != state->hidden) (void)store().set(K::nativeDockDisabled(), state->hidden);
        if (store().get(K::nativeDockPosition()) != state->position) (void)store().set(K::nativeDockPosition(), state->position);
    });
}

}  // namespace varomint
