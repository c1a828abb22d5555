#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/core/LocalizedText.h"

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

namespace varomint::settingsrows {

QString localized(const char* english, const char* comment) {
    return localizedText(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QString named(const char* english) { return localized(english, "Settings control title"); }
QString description(const char* english) { return localized(english, "Settings control description"); }
QString sectionTitle(const char* english) { return localized(english, "Settings section title"); }

void showWhile(QWidget& row, bool condition) {
    if (!condition) row.hide();
    else if (row.parentWidget()) row.show();
}

void markSearchable(QWidget& row, const QString& id) { markSearchable(row, id, true); }

void markSearchable(QWidget& row, const QString& id, bool badge) {
    corvalle::settingsSearchTarget(row, id);
    if (badge) corvalle::settingsNewBadge(row, id);
}

QWidget* column(const QList<QWidget*>& rows) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* row : rows) layout->addWidget(row);
    return content;
}

QWidget* indented(QWidget* row) { return corvalle::settingsIndented(row, kIndent); }

corvalle::SettingsAdvancedSection* adjustBlock(const QString& title, const QString& description,
                                               const QList<QWidget*>& rows) {
    return new corvalle::SettingsAdvancedSection(title, description, true, true, kIndent, column(rows));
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

}  // namespace varomint::settingsrows
