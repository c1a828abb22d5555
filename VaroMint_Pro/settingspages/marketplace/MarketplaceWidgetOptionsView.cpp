#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/core/Overloaded.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"
#include "VaroMint_Pro/settingspages/marketplace/PickerRow.h"
#include "VaroMint_Pro/settingspages/marketplace/SliderRow.h"
#include "VaroMint_Pro/settingspages/marketplace/TextFieldRow.h"
#include "VaroMint_Pro/settingspages/marketplace/ToggleRow.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varomint {

MarketplaceWidgetOptionsView::MarketplaceWidgetOptionsView(std::shared_ptr<WidgetProvider> provider, QWidget* parent)
    : QWidget(parent), provider_(std::move(provider)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    const QList<WidgetSetting> settings = provider_->settings();
    if (settings.isEmpty()) {
        empty_ = corvalle::settingsLabel(platform::Platform::current().localizer().localized(QStringLiteral("No additional options")),
                                         corvalle::settingsFont(corvalle::SettingsFont::caption, font()),
                                         corvalle::kIconOpacity, this);
        layout->addWidget(empty_);
        return;
    }
    for (const WidgetSetting& setting : settings) {
        QWidget* option = row(setting);
        option->setParent(this);
        rows_.append(option);
        layout->addWidget(option);
    }
}

MarketplaceWidgetOptionsView* MarketplaceWidgetOptionsView::forWidgetType(const QString& typeId,
                                                                           const WidgetMarketplace& marketplace,
                                                                           QWidget* parent) {
    std::shared_ptr<WidgetProvider> provider = marketplace.loadedProvider(typeId);
    if (!provider) return nullptr;
    return new MarketplaceWidgetOptionsView(std::move(provider), parent);
}

QWidget* MarketplaceWidgetOptionsView::row(const WidgetSetting& setting) const {
    const QString widgetId = provider_->widgetId();
    return std::visit(
        Overloaded{
            [&](const WidgetSetting::Toggle& s) -> QWidget* {
                return new ToggleRow(s.key, widgetId, s.label, s.defaultValue);
            },
            [&](const WidgetSetting::Picker& s) -> QWidget* {
                return new PickerRow(s.key, widgetId, s.label, s.options, s.defaultValue);
            },
            [&](const WidgetSetting::Slider& s) -> QWidget* {
                return new SliderRow(s.key, widgetId, s.label, {s.minimum, s.maximum}, s.step, s.defaultValue);
            },
            [&](const WidgetSetting::TextField& s) -> QWidget* {
                return new TextFieldRow(s.key, widgetId, s.label, s.placeholder, s.defaultValue);
            },
            [&](const WidgetSetting::Table& s) -> QWidget* {
                return new MarketplaceWidgetTableEditor(
                    widgetId, s.key, s.label, s.description, s.columns,
                    PluginWidgetOptionStore::standard().tableRows(widgetId, s.key, s.defaultRows), kTableColumnWidth,
                    kTableDeleteColumnWidth);
            },
        },
        setting.value);
}

}  // namespace varomint
