#include "VaroMint_Pro/settingspages/keyboard/PreviewNavigatorControlsSettings.h"

#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/core/Platform.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace varomint {

namespace K = SettingsKeys;

namespace {

using platform::kEscapeKeyCode;
using platform::kLeftArrowKeyCode;
using platform::kRightArrowKeyCode;
constexpr int kPickerWidth = 190;
constexpr double kDisabledOpacity = 0.6;

Defaults& settings() { return Defaults::standard(); }

QList<PreviewKeyboardActionBinding> storedBindings() { return settings().get(K::previewKeyboardActionBindings()); }

QList<PreviewKeyboardActionBinding> normalizedBindings() {
    const QList<PreviewKeyboardActionBinding> stored = storedBindings();
    return PreviewKeyboardActionBinding::normalized(stored).value_or(stored);
}

// The action key is mirrored into the store as a bare key for the keyboard layer to see; it is
// no hot key, so no change hook runs.
void mirrorKey(platform::ShortcutStore& store, const PreviewKeyboardActionBinding& binding) {
    const QString name = previewKeyboardActionShortcutName(binding.id);
    const platform::Shortcut bare{binding.keyCode, 0};
    if (store.shortcut(name) != bare) store.setShortcut(name, bare);
}

}  // namespace

QSet<std::uint16_t> previewActionReservedKeyCodes(const ShortcutContext& context) {
    QSet<std::uint16_t> keys{kEscapeKeyCode, kLeftArrowKeyCode, kRightArrowKeyCode};
    if (const std::optional<std::uint16_t> confirm = effectiveWindowCycleConfirmKeyCode(context)) keys.insert(*confirm);
    if (const std::optional<platform::Shortcut> back = context.store.shortcut(ShortcutNames::windowCycleBackKey))
        keys.insert(back->keyCode);
    return keys;
}

// One field of the row's binding as a control's value: read from the stored list, written back
// through the row.
template <typename T>
class PreviewKeyboardActionBindingRow::FieldBinding final : public corvalle::ValueBinding<T> {
public:
    using Member = T PreviewKeyboardActionBinding::*;
    FieldBinding(PreviewKeyboardActionBindingRow& row, Member member) : row_(row), member_(member) {}

    T value() const override { return row_.binding().*member_; }
    void setValue(const T& value) override {
        PreviewKeyboardActionBinding binding = row_.binding();
        binding.*member_ = value;
        row_.setBinding(binding);
    }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }
    void changed() const {
        if (follower_) follower_(value());
    }

private:
    PreviewKeyboardActionBindingRow& row_;
    Member member_;
    typename corvalle::ValueBinding<T>::Follower follower_;
};

PreviewKeyboardActionBindingRow::PreviewKeyboardActionBindingRow(PreviewKeyboardActionBinding defaultBinding,
                                                                 platform::Platform& platform, QWidget* parent)
    : QWidget(parent), default_(defaultBinding), platform_(platform) {
    isEnabled_ = std::make_shared<FieldBinding<bool>>(*this, &PreviewKeyboardActionBinding::isEnabled);
    keyCode_ = std::make_shared<FieldBinding<std::uint16_t>>(*this, &PreviewKeyboardActionBinding::keyCode);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(8);

    switch_ = new corvalle::SettingsSwitch(isEnabled_, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);

    picker_ = new QComboBox(this);
    picker_->setFixedWidth(kPickerWidth);
    for (const EnumCase<PreviewAction>& action : allCases<PreviewAction>())
        picker_->addItem(title(action.value), static_cast<int>(action.value));
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        PreviewKeyboardActionBinding binding = this->binding();
        binding.action = static_cast<PreviewAction>(picker_->itemData(index).toInt());
        setBinding(binding);
    });
    row->addWidget(picker_, 0, Qt::AlignVCenter);

    recorder_ = new SingleKeyRecorder(
        keyCode_, isEnabled_, [this](std::uint16_t key) { return keyIsTaken(key); }, platform, this);
    row->addWidget(recorder_, 0, Qt::AlignVCenter);

    badge_ = new KeyboardShortcutStatusBadge(
        localizedText(u"Conflict", u"Keyboard shortcut conflict status label"),
        localizedText(u"This key is already used by navigation, confirm, cancel, or another preview action.",
                      u"Keyboard shortcut conflict help"),
        this);
    row->addWidget(badge_, 0, Qt::AlignVCenter);

    opacity_ = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(opacity_);

    // A conflict can also come from the confirm and back keys.
    new SettingBinding<QList<PreviewKeyboardActionBinding>>(
        this, K::previewKeyboardActionBindings(), [this](const QList<PreviewKeyboardActionBinding>&) { refresh(); });
    new SettingBinding<bool>(this, K::windowCycleConfirmKeyDisabled(), [this](bool) { refresh(); });
    new SettingBinding<std::uint16_t>(this, K::windowCycleConfirmKeyCode(), [this](std::uint16_t) { refresh(); });
    refresh();
}

PreviewKeyboardActionBinding PreviewKeyboardActionBindingRow::binding() const {
    const QList<PreviewKeyboardActionBinding> stored = storedBindings();
    const auto found = std::find_if(stored.cbegin(), stored.cend(),
                                    [&](const PreviewKeyboardActionBinding& b) { return b.id == default_.id; });
    return found == stored.cend() ? default_ : *found;
}

void PreviewKeyboardActionBindingRow::setBinding(const PreviewKeyboardActionBinding& value) {
    QList<PreviewKeyboardActionBinding> list = normalizedBindings();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const PreviewKeyboardActionBinding& b) { return b.id == value.id; });
    if (found == list.end()) {
        list.append(value);
    } else {
        found->action = value.action;
        found->keyCode = value.keyCode;
        found->isEnabled = value.isEnabled;
    }
    std::stable_sort(
        list.begin(), list.end(),
        [](const PreviewKeyboardActionBinding& a, const PreviewKeyboardActionBinding& b) { return a.id < b.id; });
    settings().set(K::previewKeyboardActionBindings(), list);
    refresh();
}

bool PreviewKeyboardActionBindingRow::keyIsTaken(std::uint16_t keyCode) const {
    const ShortcutContext context{settings(), platform_.shortcuts(), {}};
    if (previewActionReservedKeyCodes(context).contains(keyCode)) return true;
    const QList<PreviewKeyboardActionBinding> all = storedBindings();
    return std::any_of(all.cbegin(), all.cend(), [&](const PreviewKeyboardActionBinding& other) {
        return other.id != default_.id && other.isEnabled && other.keyCode == keyCode;
    });
}

bool PreviewKeyboardActionBindingRow::showsConflict() const {
    const PreviewKeyboardActionBinding current = binding();
    return current.isEnabled && keyIsTaken(current.keyCode);
}

void PreviewKeyboardActionBindingRow::refresh() {
    const PreviewKeyboardActionBinding current = binding();
    picker_->setCurrentIndex(picker_->findData(static_cast<int>(current.action)));
    isEnabled_->changed();
    keyCode_->changed();
    badge_->setVisible(showsConflict());
    opacity_->setOpacity(current.isEnabled ? 1.0 : kDisabledOpacity);
    if (mirroredKey_ != current.keyCode) syncShortcut();
}

void PreviewKeyboardActionBindingRow::syncShortcut() {
    const PreviewKeyboardActionBinding current = binding();
    mirrorKey(platform_.shortcuts(), current);
    mirroredKey_ = current.keyCode;
}

namespace {

QWidget* stacked(const QList<PreviewKeyboardActionBindingRow*>& rows) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(8);
    for (PreviewKeyboardActionBindingRow* row : rows) column->addWidget(row, 0, Qt::AlignRight);
    return content;
}

QList<PreviewKeyboardActionBindingRow*> makeRows(platform::Platform& platform) {
    QList<PreviewKeyboardActionBindingRow*> rows;
    for (const PreviewKeyboardActionBinding& binding : PreviewKeyboardActionBinding::defaults())
        rows.append(new PreviewKeyboardActionBindingRow(binding, platform));
    return rows;
}

}  // namespace

PreviewNavigatorControlsSettings::PreviewNavigatorControlsSettings(platform::Platform& platform, QWidget* parent)
    : PreviewNavigatorControlsSettings(platform, makeRows(platform), parent) {}

PreviewNavigatorControlsSettings::PreviewNavigatorControlsSettings(platform::Platform& platform,
                                                                   QList<PreviewKeyboardActionBindingRow*> rows,
                                                                   QWidget* parent)
    : corvalle::SettingsRow(localizedText(u"Preview Navigator Actions", u"Settings control title"),
                            localizedText(u"Assign up to three keys for actions while previews are open",
                                          u"Settings control description"),
                            stacked(rows), parent),
      platform_(platform),
      rows_(std::move(rows)) {
    settingsrows::markSearchable(*this, QStringLiteral("interactions.previewNavigatorActions"));
}

void PreviewNavigatorControlsSettings::normalizeStoredBindings() {
    const QList<PreviewKeyboardActionBinding> stored = storedBindings();
    if (const auto normalized = PreviewKeyboardActionBinding::normalized(stored); normalized && *normalized != stored)
        settings().set(K::previewKeyboardActionBindings(), *normalized);
}

void PreviewNavigatorControlsSettings::syncAllShortcuts(platform::Platform& platform) {
    for (const PreviewKeyboardActionBinding& binding : normalizedBindings()) mirrorKey(platform.shortcuts(), binding);
}

void PreviewNavigatorControlsSettings::showEvent(QShowEvent* event) {
    corvalle::SettingsRow::showEvent(event);
    normalizeStoredBindings();
    syncAllShortcuts(platform_);
    for (PreviewKeyboardActionBindingRow* row : rows_) row->refresh();
}

}  // namespace varomint
