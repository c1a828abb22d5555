#include "VaroMint_Pro/settingspages/appearance/AppearanceRows.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QVBoxLayout>
#include <QWidget>

namespace varomint::appearance {

QWidget* marked(QWidget* row, const QString& id, bool badge) {
    corvalle::settingsSearchTarget(*row, id);
    if (badge) corvalle::settingsNewBadge(*row, id);
    return row;
}

QWidget* indented(QWidget* row) { return corvalle::settingsIndented(row, kIndent); }

corvalle::SettingsAdvancedSection* adjustBlock(const QString& title, const QString& description,
                                               const QList<QWidget*>& rows) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget* row : rows) column->addWidget(row);
    return new corvalle::SettingsAdvancedSection(title, description, true, true, kIndent, content);
}

QWidget* toggle(QObject* owner, const QString& title, const QString& description, const SettingsKey<bool>& key,
                const QString& id, bool badge) {
    return marked(new corvalle::SettingsToggle(title, description, settingValue(owner, key)), id, badge);
}

corvalle::SettingsCGFloatSlider* slider(QObject* owner, const SliderSpec& spec, const SettingsKey<double>& key) {
    return new corvalle::SettingsCGFloatSlider(spec.title, spec.description, settingValue(owner, key), spec.range,
                                               spec.step, spec.format, true, false, key.defaultValue());
}

}  // namespace varomint::appearance
