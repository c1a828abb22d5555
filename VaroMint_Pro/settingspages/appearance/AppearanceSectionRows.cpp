#include "VaroMint_Pro/settingspages/appearance/AppearanceSectionRows.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QColor>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace varomint {

namespace appearance_rows {

constexpr double kIndent = 24;

QString localized(const char* english, const char* comment) {
    return QCoreApplication::translate("AppearanceSettingsPage", english, comment);
}

void showWhile(QWidget& row, bool condition) {
    if (!condition) row.hide();
    else if (row.parentWidget()) row.show();
}

QWidget* marked(QWidget* row, const QString& id) {
    corvalle::settingsSearchTarget(*row, id);
    corvalle::settingsNewBadge(*row, id);
    return row;
}

corvalle::SettingsToggle* toggle(QObject* owner, const QString& title, const QString& description,
                                 const SettingsKey<bool>& key) {
    return new corvalle::SettingsToggle(title, description, settingValue(owner, key));
}

corvalle::SettingsCGFloatSlider* slider(QObject* owner, const QString& title, const QString& description,
                                        const SettingsKey<double>& key, SliderShape shape) {
    return new corvalle::SettingsCGFloatSlider(title, description, settingValue(owner, key), shape.range, shape.step,
                                               QString::fromUtf8(shape.format), true, false, key.defaultValue());
}

corvalle::SettingsAdvancedSection* advancedBlock(const QString& title, const QString& description,
                                                 std::initializer_list<QWidget*> rows) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget* row : rows) column->addWidget(row);
    return new corvalle::SettingsAdvancedSection(title, description, true, true, kIndent, content);
}

}  // namespace appearance_rows

AppearanceColorRow::AppearanceColorRow(const QString& title, const QString& description,
                                       const SettingsKey<CodableColor>& key, QWidget* parent)
    : AppearanceColorRow(title, description, key, std::make_shared<std::function<void(const QColor&)>>(), parent) {}

// The well exists before the row does, so what it picks reaches the row through `sink`.
AppearanceColorRow::AppearanceColorRow(const QString& title, const QString& description,
                                       const SettingsKey<CodableColor>& key, Sink sink, QWidget* parent)
    : corvalle::SettingsRow(title, description, new IconColorWell([sink](const QColor& c) { if (*sink) (*sink)(c); }),
                            parent),
      key_(key),
      well_(static_cast<IconColorWell*>(control())) {
    *sink = [this](const QColor& picked) { choose(picked); };
    new SettingBinding<CodableColor>(this, key_, [this](const CodableColor&) { refresh(); });
    refresh();
}

void AppearanceColorRow::choose(const QColor& picked) {
    if (!picked.isValid()) return;
    (void)Defaults::standard().set(key_, CodableColor::fromColor(picked));
    refresh();
}

void AppearanceColorRow::refresh() { well_->setColor(Defaults::standard().get(key_).color()); }

}  // namespace varomint
