#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutRecorder.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/shortcuts/ShortcutRecorderField.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;

namespace {

constexpr int kSpacing = 8;
constexpr double kResetSymbolSize = 12;

}  // namespace

// The single-key field's key: the recorder's loaded shortcut, written through the kind.
class ResettableKeyboardShortcutRecorder::KeyBinding final
    : public corvalle::ValueBinding<std::optional<std::uint16_t>> {
public:
    explicit KeyBinding(ResettableKeyboardShortcutRecorder& recorder) : recorder_(&recorder) {}

    std::optional<std::uint16_t> value() const override {
        if (!recorder_ || !recorder_->currentShortcut_) return std::nullopt;
        return recorder_->currentShortcut_->keyCode;
    }
    void setValue(const std::optional<std::uint16_t>& keyCode) override {
        if (!recorder_) return;
        recorder_->record(keyCode ? std::optional(platform::Shortcut{*keyCode, 0}) : std::nullopt);
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }

    void loaded() const {
        if (follower_) follower_(value());
    }

private:
    QPointer<ResettableKeyboardShortcutRecorder> recorder_;
    Follower follower_;
};

ResettableKeyboardShortcutRecorder::ResettableKeyboardShortcutRecorder(ResettableKeyboardShortcutKind kind,
                                                                       platform::Platform& platform, QWidget* parent)
    : QWidget(parent), kind_(std::move(kind)), platform_(platform) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins({});
    column_->setSpacing(2);
    row_ = new QHBoxLayout;
    row_->setContentsMargins({});
    row_->setSpacing(kSpacing);
    column_->addLayout(row_);

    field_ = makeField();
    row_->addWidget(field_, 0, Qt::AlignVCenter);

    auto* reset = new corvalle::SettingsGlyphButton(QStringLiteral("arrow.uturn.backward"), kResetSymbolSize, [this] {
        kind_.resetToDefault(context());
        reloadShortcut();
    });
    reset->setAccessibleName(
        localizedText(u"Reset Shortcut to Default", u"Reset keyboard shortcut button accessibility label"));
    reset->setToolTip(kind_.resetHelp());
    resetButton_ = reset;
    row_->addWidget(resetButton_, 0, Qt::AlignVCenter);

    // The field's own state is not watched (it changes through reloadShortcut only), but
    // whether the shortcut sits at its default can change from anywhere.
    platform::Queue& main = platform.executor().main();
    storeChanges_ = platform.shortcuts().onChanged([&main, self = QPointer(this)](const QString&) {
        main.post([self] {
            if (self) self->refreshStatus();
        });
    });
    new SettingBinding<KeyboardInitializerModifier>(
        this, K::keyboardInitializerModifier(), [this](KeyboardInitializerModifier) {
            if (kind_.kind() != ResettableKeyboardShortcutKind::Kind::initializer) return;
            kind_.syncStoredShortcut(context());
            reloadShortcut();
        });
    new SettingBinding<QSet<QString>>(this, K::keyboardInitializerShortcutOverrides(),
                                      [this](const QSet<QString>&) { refreshStatus(); });
    new SettingBinding<bool>(this, K::windowCycleConfirmKeyDisabled(), [this](bool) { refreshStatus(); });
    new SettingBinding<bool>(this, K::controlPanelDrawerShortcutDisabled(), [this](bool) { refreshStatus(); });
    refreshStatus();
}

ResettableKeyboardShortcutRecorder::~ResettableKeyboardShortcutRecorder() { storeChanges_.cancel(); }

ShortcutContext ResettableKeyboardShortcutRecorder::context() const {
    return ShortcutContext{Defaults::standard(), platform_.shortcuts(), {}};
}

QWidget* ResettableKeyboardShortcutRecorder::makeField() {
    if (kind_.recordsSingleKey()) {
        keyBinding_ = std::make_shared<KeyBinding>(*this);
        const bool capturesModifiers = kind_.kind() == ResettableKeyboardShortcutKind::Kind::backKey;
        return new OptionalSingleKeyRecorder(
            keyBinding_, capturesModifiers,
            [this](std::uint16_t keyCode) { return kind_.reservedKeyCodes(context()).contains(keyCode); }, platform_,
            this);
    }
    auto* field = new platform::ShortcutRecorderField(platform_.shortcuts(), platform_.input(), this);
    connect(field, &platform::ShortcutRecorderField::recorded, this,
            [this](std::optional<platform::Shortcut> shortcut) { record(shortcut); });
    connect(field, &platform::ShortcutRecorderField::refused, this,
            [this](const QString& message) { showRefusal(message); });
    return field;
}

std::optional<QString> ResettableKeyboardShortcutRecorder::refusalMessage() const { return refusalMessage_; }

void ResettableKeyboardShortcutRecorder::record(const std::optional<platform::Shortcut>& shortcut) {
    showRefusal(std::nullopt);
    kind_.store(context(), shortcut);
    reloadShortcut();
}

void ResettableKeyboardShortcutRecorder::showRefusal(const std::optional<QString>& message) {
    delete refusal_;
    refusal_ = nullptr;
    refusalMessage_ = message;
    if (!message) return;
    refusal_ = new corvalle::SettingsNote(*message, QStringLiteral("exclamationmark.triangle.fill"),
                                          corvalle::SettingsNote::NoteStyle::warning, this);
    column_->addWidget(refusal_, 0, Qt::AlignRight);
}

void ResettableKeyboardShortcutRecorder::reloadShortcut() {
    currentShortcut_ = platform_.shortcuts().shortcut(kind_.shortcutName());
    shortcutLoaded_ = true;
    if (auto* field = dynamic_cast<platform::ShortcutRecorderField*>(field_)) field->setShortcut(currentShortcut_);
    if (keyBinding_) keyBinding_->loaded();
    refreshStatus();
}

void ResettableKeyboardShortcutRecorder::refreshStatus() {
    delete badge_;
    badge_ = nullptr;
    const ShortcutContext c = context();
    if (shortcutLoaded_ && !currentShortcut_) {
        badge_ = new KeyboardShortcutStatusBadge(localizedText(u"Disabled", u"Keyboard shortcut disabled status label"),
                                                 kind_.disabledHelp(), this);
    } else if (const std::optional<QString> help =
                   kind_.overriddenHelp(c.defaults.get(K::keyboardInitializerShortcutOverrides()))) {
        badge_ = new KeyboardShortcutStatusBadge(
            localizedText(u"Overridden", u"Keyboard shortcut override status label"), *help, this);
    }
    if (badge_) {
        row_->insertWidget(1, badge_, 0, Qt::AlignVCenter);
        badge_->show();
    }
    resetButton_->setVisible(!kind_.isAtDefault(c));
}

void ResettableKeyboardShortcutRecorder::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    kind_.syncStoredShortcut(context());
    reloadShortcut();
}

namespace {

ResettableKeyboardShortcutRecorder* recorderOf(ResettableKeyboardShortcutKind kind, platform::Platform& platform) {
    return new ResettableKeyboardShortcutRecorder(std::move(kind), platform);
}

}  // namespace

ConfirmKeyRecorder::ConfirmKeyRecorder(platform::Platform& platform, QWidget* parent)
    : corvalle::SettingsRow(localizedText(u"Confirm Key", u"Settings control title"),
                            localizedText(u"Confirm the selected window when confirmation mode is enabled",
                                          u"Settings control description"),
                            recorderOf(ResettableKeyboardShortcutKind::confirmKey(), platform), parent) {}

BackKeyRecorder::BackKeyRecorder(platform::Platform& platform, QWidget* parent)
    : corvalle::SettingsRow(localizedText(u"Back Key", u"Settings control title"),
                            localizedText(u"Cycle backward while the window switcher or preview navigator is open. "
                                          u"When set, this key replaces Shift with the switcher key.",
                                          u"Settings control description"),
                            recorderOf(ResettableKeyboardShortcutKind::backKey(), platform), parent) {}

}  // namespace varomint
