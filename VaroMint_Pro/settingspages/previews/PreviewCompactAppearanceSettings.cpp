#include "VaroMint_Pro/settingspages/previews/PreviewCompactAppearanceSettings.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

using namespace settingsrows;

constexpr corvalle::SliderRange kIconSizeRange{16, 64};

double automaticIconSizeOf(const PreviewContextKeys& keys) { return automaticIconSize(stored(keys.compactItemSize)); }

template <SettingsEnum E>
QWidget* picker(QObject* owner, const char* title, const SettingsKey<E>& key, const QString& id) {
    return marked(settingsEnumPicker<E>(named(title), {}, std::nullopt,
                                        pickerOptions<E>([](E value) { return displayName(value); }),
                                        settingValue(owner, key)),
                  id);
}

}  // namespace

PreviewCompactAppearanceSettings::PreviewCompactAppearanceSettings(PreviewContext context, QWidget* parent)
    : corvalle::SettingsSection(localized("List Appearance", "Settings section title"), parent),
      context_(context),
      keys_(PreviewContextKeys::of(context)),
      iconSizeSlot_(new QWidget) {
    const PreviewContextKeys& keys = keys_;
    const auto id = [context](const char* item) { return previewContextSearchId(context, QString::fromLatin1(item)); };

    addRow(toggle(this, named("Show App Icon"),
                  description("Use the same dock icon rendering path as dock items, including custom icons"),
                  keys.compactShowAppIcon, id("compactShowAppIcon")));

    // On exactly while no size is stored; switching off starts from the size that was in effect.
    auto automatic = computedValue<bool>([&keys] { return stored(keys.compactIconSize) <= 0; },
                                         [&keys](const bool& on) {
                                             Defaults::standard().set(keys.compactIconSize,
                                                                      on ? 0.0 : automaticIconSizeOf(keys));
                                         });
    new SettingBinding<double>(this, keys.compactIconSize, [automatic](double) { automatic->refresh(); });

    auto* iconGroup = new corvalle::SettingsSubsetting(kIndent);
    iconGroup->addWidget(marked(new corvalle::SettingsToggle(named("Automatic Icon Size"),
                                                             description("Size app icons based on the compact item size"),
                                                             automatic),
                                id("compactIconSize")));
    auto* slotLayout = new QVBoxLayout(iconSizeSlot_);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    iconGroup->addWidget(iconSizeSlot_);
    placeIconSizeSlider();
    new SettingBinding<PreviewCompactItemSize>(this, keys.compactItemSize,
                                               [this](PreviewCompactItemSize) { placeIconSizeSlider(); });
    showWhile(iconSizeSlot_, [&keys] { return stored(keys.compactIconSize) > 0; }, keys.compactIconSize);
    showWhile(iconGroup, [&keys] { return stored(keys.compactShowAppIcon); }, keys.compactShowAppIcon);
    addRow(iconGroup);

    addRow(picker(this, "Title Format", keys.compactTitleFormat, id("compactTitleFormat")));
    addRow(picker(this, "Item Size", keys.compactItemSize, id("compactItemSize")));
    addRow(picker(this, "Title Text Size", keys.compactTitleTextSize, id("compactTitleTextSize")));
    addRow(toggle(this, named("Hide Window Controls"),
                  description("Hide close, minimize, and other action buttons in compact rows"),
                  keys.compactHideControls, id("compactHideControls")));
}

void PreviewCompactAppearanceSettings::placeIconSizeSlider() {
    delete iconSizeSlider_.data();
    const PreviewContextKeys& keys = keys_;
    // Shows the size in effect; every move stores the slider's value as it is.
    auto size = computedValue<double>(
        [&keys] {
            const double stored = settingsrows::stored(keys.compactIconSize);
            return stored > 0 ? stored : automaticIconSizeOf(keys);
        },
        [&keys](const double& value) { Defaults::standard().set(keys.compactIconSize, value); });
    auto* slider = new corvalle::SettingsCGFloatSlider(
        settingsrows::named("Icon Size"), settingsrows::description("Set the app icon size used in compact preview rows"),
        size, kIconSizeRange, 1, QStringLiteral("%.0fpt"), true, false, automaticIconSizeOf(keys));
    new SettingBinding<double>(slider, keys.compactIconSize, [size](double) { size->refresh(); });
    iconSizeSlot_->layout()->addWidget(slider);
    iconSizeSlider_ = slider;
}

}  // namespace varomint
