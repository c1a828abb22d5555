#include "VaroMint_Pro/settingspages/widgets/TrashWidgetOptions.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetSettingsField.h"

#include <QVBoxLayout>

namespace varomint {

using settingsrows::description;
using settingsrows::named;

namespace {

std::optional<QString> TrashSettings::* member(TrashWidgetOptions::Field field) {
    return field == TrashWidgetOptions::Field::empty ? &TrashSettings::emptyIconPath : &TrashSettings::fullIconPath;
}

}  // namespace

TrashSettings TrashWidgetOptions::settings(const WidgetInstance& instance) {
    return widgetSettingsOr(instance, TrashSettings{});
}

TrashWidgetOptions::TrashWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent)
    : QWidget(parent), instance_(std::move(instance)) {
    const TrashSettings current = settings(instance_.get());
    empty_ = new CustomIconPickerRow(
        named("Empty Icon"),
        description("Custom image shown when the Trash is empty. Leave unset for the system icon."),
        current.emptyIconPath, [this](const QString& path) { choose(Field::empty, path); },
        [this] { reset(Field::empty); }, this);
    full_ = new CustomIconPickerRow(
        named("Full Icon"), description("Custom image shown when the Trash has items. Leave unset for the system icon."),
        current.fullIconPath, [this](const QString& path) { choose(Field::full, path); },
        [this] { reset(Field::full); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(empty_);
    layout->addWidget(full_);
}

void TrashWidgetOptions::choose(Field field, const QString& path) { replaceTrashIconPath(pathOf(field), path); }

void TrashWidgetOptions::reset(Field field) { replaceTrashIconPath(pathOf(field), std::nullopt); }

Binding<std::optional<QString>> TrashWidgetOptions::pathOf(Field field) {
    return {[this, field] { return settings(instance_.get()).*member(field); },
            [this, field](const std::optional<QString>& path) {
                TrashSettings s = settings(instance_.get());
                s.*member(field) = path;
                write(std::move(s));
            }};
}

void TrashWidgetOptions::write(TrashSettings settings) {
    empty_->setConfiguredIconPath(settings.emptyIconPath);
    full_->setConfiguredIconPath(settings.fullIconPath);
    writeWidgetSettings(instance_, std::move(settings));
}

}  // namespace varomint
