#pragma once

#include "Corvalle/controls/SliderRange.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace corvalle {
class SettingsAdvancedSection;
class SettingsCGFloatSlider;
class SettingsToggle;
}  // namespace corvalle

namespace varomint::settingsrows {

// How the settings pages build, mark and stack their rows.

// How far indented rows and the adjust blocks sit in from the section's edge.
inline constexpr double kIndent = 24;

QString localized(const char* english, const char* comment);
// A control's title and description, localized with their translator comments.
QString named(const char* english);
QString description(const char* english);
QString sectionTitle(const char* english);

// Shows or hides a row that exists only while its condition holds. A widget without a parent is
// never shown here: it would open as a window of its own.
void showWhile(QWidget& row, bool condition);

// Makes `row` the searchable setting `id`, with its new-setting dot under the same id.
void markSearchable(QWidget& row, const QString& id);
// Makes `row` the searchable setting `id` and gives it the new-setting dot under the same id
// unless `badge` is false.
void markSearchable(QWidget& row, const QString& id, bool badge);
template <typename Row>
Row* marked(Row* row, const QString& id, bool badge = true) {
    markSearchable(*row, id, badge);
    return row;
}
// Rows stacked 8 points apart, as a section stacks them: the content of a folded block.
QWidget* column(const QList<QWidget*>& rows);
QWidget* indented(QWidget* row);

// A folded block of fine-tuning rows, header and content indented.
corvalle::SettingsAdvancedSection* adjustBlock(const QString& title, const QString& description,
                                               const QList<QWidget*>& rows);

corvalle::SettingsToggle* toggle(QObject* owner, const QString& title, const QString& description,
                                 const SettingsKey<bool>& key);
// The toggle, marked as the searchable setting `id`.
QWidget* toggle(QObject* owner, const QString& title, const QString& description, const SettingsKey<bool>& key,
                const QString& id, bool badge = true);

struct SliderShape {
    corvalle::SliderRange range;
    double step = 1;  // 0: continuous
    QString format = QStringLiteral("%.0fpt");
};
// Shows its value and resets to the key's default; zero is allowed.
corvalle::SettingsCGFloatSlider* slider(QObject* owner, const QString& title, const QString& description,
                                        const SettingsKey<double>& key, SliderShape shape);

// Shows `row` only while `holds` does: checked now and after each later write of `keys`. A row
// built before it has a parent shows with its parent when it holds.
template <StoredValue... T>
void showWhile(QWidget* row, std::function<bool()> holds, const SettingsKey<T>&... keys) {
    const auto update = [row, holds = std::move(holds)] { showWhile(*row, holds()); };
    update();
    (new SettingBinding<T>(row, keys, [update](const T&) { update(); }), ...);
}

template <StoredValue T>
T stored(const SettingsKey<T>& key) {
    return Defaults::standard().get(key);
}

}  // namespace varomint::settingsrows
