#include "VaroMint_Pro/settingspages/appearance/AppearanceRows.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include "VaroMint_Pro/settingspages/SettingsRowLayout.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace varomint::appearance {

QString localized(const char* english, const char* comment) {
    return localizedText(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QString named(const char* english) { return localized(english, "Settings control title"); }
QString description(const char* english) { return localized(english, "Settings control description"); }

void showWhile(QWidget& row, bool condition) {
    if (!condition) row.hide();
    else if (row.parentWidget()) row.show();
}

QWidget* marked(QWidget* row, const QString& id, bool badge) {
    if (badge) return settingsrows::marked(row, id);
    corvalle::settingsSearchTarget(*row, id);
    return row;
}

QWidget* indented(QWidget* row) { return corvalle::settingsIndented(row, kIndent); }

corvalle::SettingsAdvancedSection* adjustBlock(const QString& title, const QString& description,
                                               const QList<QWidget*>& rows) {
    return new corvalle::SettingsAdvancedSection(title, description, true, true, kIndent, settingsrows::column(rows));
}

corvalle::SettingsToggle* toggle(QObject* owner, const QString& title, const QString& description,
                                 const SettingsKey<bool>& key) {
    return new corvalle::SettingsToggle(title, description, settingValue(owner, key));
}

QWidget* toggle(QObject* owner, const QString& title, const QString& description, const SettingsKey<bool>& key,
                const QString& id, bool badge) {
    return marked(toggle(owner, title, description, key), id, badge);
}

corvalle::SettingsCGFloatSlider* slider(QObject* owner, const QString& title, const QString& description,
                                        const SettingsKey<double>& key, SliderShape shape) {
    return new corvalle::SettingsCGFloatSlider(title, description, settingValue(owner, key), shape.range, shape.step,
                                               shape.format, true, false, key.defaultValue());
}

}  // namespace varomint::appearance
