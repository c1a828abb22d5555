#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QColor>

namespace varomint {

AppearanceStoredColorRow::AppearanceStoredColorRow(const QString& title, const QString& description,
                                                   const SettingsKey<CodableColor>& key, QWidget* parent)
    : AppearanceStoredColorRow(title, description, key, std::make_shared<std::function<void(const QColor&)>>(), parent) {}

// The well exists before the row does, so what it picks reaches the row through `sink`.
AppearanceStoredColorRow::AppearanceStoredColorRow(const QString& title, const QString& description,
                                                   const SettingsKey<CodableColor>& key, Sink sink, QWidget* parent)
    : corvalle::SettingsRow(title, description, new IconColorWell([sink](const QColor& c) { if (*sink) (*sink)(c); }),
                            parent),
      key_(key),
      well_(static_cast<IconColorWell*>(control())) {
    *sink = [this](const QColor& picked) { choose(picked); };
    new SettingBinding<CodableColor>(this, key_, [this](const CodableColor&) { refresh(); });
    refresh();
}

void AppearanceStoredColorRow::choose(const QColor& picked) {
    if (!picked.isValid()) return;
    (void)Defaults::standard().set(key_, CodableColor::fromColor(picked));
    refresh();
}

void AppearanceStoredColorRow::refresh() { well_->setColor(Defaults::standard().get(key_).color()); }

}  // namespace varomint
